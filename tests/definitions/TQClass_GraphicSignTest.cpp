// Fill signs as stored data: the index rules of main and additional signs, intensities read back, a new sign and a
// vector sign built from numbers.
#include "definitions/TQClass_GraphicSign.h"

#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class GraphicSignTest : public QuarvoTest {};

} // namespace

TEST_F(GraphicSignTest, IndexesIntensitiesAndVectorSigns) {
    auto sign = CreateRoot<TQClass_GraphicSign>();
    EXPECT_TRUE(sign->IsEmptySign());
    EXPECT_EQ(sign->Colors()->BackColor(), 0xFFFFFFu);
    TQClass_MergedSign* defs = sign->SignDefs();
    EXPECT_EQ(defs->MainSign(0), defs->MainSign(1));
    EXPECT_EQ(defs->MainSign(7), defs->MainSign(1));
    defs->SetAddSign(9, 5);
    EXPECT_EQ(defs->GetAddSign(1), 5);
    EXPECT_EQ(defs->AddSignC(), 1);

    // a stored intensity of 0 or above 5 reads back as 1
    for (quint8 intensity : {0, 9, 4}) {
        SCOPED_TRACE(intensity);
        defs->MainSign(2)->SetIntensity(intensity);
        EXPECT_EQ(Reloaded(*sign)->SignDefs()->MainSign(2)->Intensity(), intensity == 4 ? 4 : 1);
    }

    sign->SetVectorSign(QStringLiteral("SIGNS"), 12, 0xFF, 0x00FF00, 0);
    EXPECT_FALSE(sign->IsEmptySign());
    EXPECT_EQ(defs->SignType(), TQLBT_FillType::FTQL_Vector);
    EXPECT_EQ(defs->MainSign(1)->Intensity(), 1);
    EXPECT_EQ(defs->MainSign(2)->Index(), 0);
    EXPECT_EQ(defs->AddSignC(), 0);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    sign->SetVectorSign(QStringLiteral("SIGNS"), 12, 0xFF, 0x00FF00, 13);
    EXPECT_EQ(defs->MainSignC(), 2);
    EXPECT_EQ(defs->MainSign(1)->Intensity(), 3);
    EXPECT_EQ(defs->MainSign(2)->Intensity(), 3);
    EXPECT_TRUE(Reloaded(*sign)->Compare_ClassIdenticalWith(sign.get()));
}
