// Fill signs as stored data: the index rules of main and additional signs, intensities read back, a new sign and a
// vector sign built from numbers, and the flat form that sign libraries read.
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

TEST_F(GraphicSignTest, TheFlatFormKeepsTheMainSignsInTheirPlaces) {
    auto sign = CreateRoot<TQClass_GraphicSign>();
    TQClass_MergedSign* defs = sign->SignDefs();
    defs->MainSign(2)->SetIndex(5);
    defs->MainSign(2)->SetIntensity(4);
    defs->HelpSign()->SetIndex(8);
    defs->HelpSign()->SetIntensity(2);
    defs->SetAddSign(1, 21);
    defs->SetAddSign(2, 22);
    sign->Colors()->SetBackColor(0x00FF00);
    sign->Colors()->SetSignColor(0x0000FF);
    sign->Colors()->SetTransparent(true);
    const TDrawSign flat = sign->DrawSign();
    EXPECT_EQ(flat.MainSignC, 1);
    EXPECT_EQ(flat.MainSign[0].Index, 0);
    EXPECT_EQ(flat.MainSign[1].Index, 5);
    EXPECT_EQ(flat.MainSign[1].Quantity, 4);
    EXPECT_EQ(flat.SubSign.Index, 8);
    EXPECT_EQ(flat.SubSign.Quantity, 2);
    EXPECT_EQ(flat.BackColor, TColor(0x00FF00));
    EXPECT_EQ(flat.SignColor, TColor(0x0000FF));
    EXPECT_TRUE(flat.Transparent);
    EXPECT_EQ(flat.AddSignC, 2);
    EXPECT_EQ(flat.AddSign[0], 21);
    EXPECT_EQ(flat.AddSign[1], 22);
    EXPECT_EQ(flat.AddSign[2], 0);
    // a new sign: no main sign, white on black, opaque
    const TDrawSign empty = CreateRoot<TQClass_GraphicSign>()->DrawSign();
    EXPECT_EQ(empty.MainSignC, 0);
    EXPECT_EQ(empty.BackColor, TColor(0xFFFFFF));
    EXPECT_EQ(empty.SignColor, TColor(0));
    EXPECT_FALSE(empty.Transparent);
    EXPECT_EQ(empty.AddSignC, 0);
}
