// Fill signs as stored data: the index rules of main and additional signs, intensities read back, a new sign and a
// vector sign built from numbers, and the flat form that sign libraries read.
#include "definitions/TQClass_GraphicSign.h"

#include "core/TQ_ClassRegistry.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <array>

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

// Only the first MainSignC main signs and AddSignC additional signs of a flat record are taken; counts beyond the
// four places of its arrays (older files, layer data) are read as four.
TEST_F(GraphicSignTest, BuildingFromTheFlatFormTakesOnlyTheCountedSigns) {
    struct Case {
        int mainCount;
        int addCount;
        std::array<int, 4> mains;
        std::array<int, 4> adds;
    };
    const Case cases[] = {
        {2, 1, {4, 7, 0, 0}, {31, 0, 0, 0}},
        {7, 200, {4, 7, 9, 3}, {31, 32, 33, 34}},
        {0, -3, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainCount);
        TDrawSign flat;
        flat.Reset();
        flat.MainSign = {TSignQ{4, 2}, TSignQ{7, 3}, TSignQ{9, 4}, TSignQ{3, 5}};
        flat.MainSignC = quint8(c.mainCount);
        flat.SubSign = {6, 2};
        flat.AddSign = {31 | 0x10000, 32, 33, 34};
        flat.AddSignC = c.addCount;
        flat.BackColor = 0x00FF00;
        flat.SignColor = 0x0000FF;
        flat.Transparent = true;
        auto sign = CreateRoot<TQClass_GraphicSign>();
        sign->SignDefs()->SetSignType(TQLBT_FillType::FTQL_Vector);
        sign->SignDefs()->MainSign(4)->SetIndex(99);
        sign->BuildFromDrawSign(flat);
        TQClass_MergedSign* defs = sign->SignDefs();
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(defs->MainSign(i)->Index(), c.mains[size_t(i - 1)]) << i;
            EXPECT_EQ(defs->GetAddSign(i), c.adds[size_t(i - 1)]) << i;
        }
        EXPECT_EQ(defs->MainSign(2)->Intensity(), c.mainCount >= 2 ? 3 : 1);
        EXPECT_EQ(defs->HelpSign()->Index(), 6);
        EXPECT_EQ(defs->SignType(), TQLBT_FillType::FTQL_Vector);
        EXPECT_EQ(sign->Colors()->BackColor(), 0x00FF00u);
        EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FFu);
        EXPECT_TRUE(sign->Colors()->Transparent());
        EXPECT_TRUE(sign->Colors()->UserDefined());
    }
}

TEST_F(GraphicSignTest, AnswersForDrawingByKindAndTransparency) {
    auto sign = CreateRoot<TQClass_GraphicSign>();
    EXPECT_FALSE(sign->HasSolidHatch());
    EXPECT_FALSE(sign->HasVectorSign());
    EXPECT_EQ(sign->GetMasterColor(), 0u);   // a brush sign's sign colour

    sign->SignDefs()->MainSign(1)->SetIndex(3);
    EXPECT_TRUE(sign->HasSolidHatch());
    EXPECT_FALSE(sign->HasVectorSign());
    sign->SignDefs()->HelpSign()->SetIndex(2);
    EXPECT_TRUE(sign->HasVectorSign());   // a help sign is drawn as a vector sign whatever the kind
    sign->Colors()->SetTransparent(true);
    EXPECT_FALSE(sign->HasSolidHatch());

    TLegendSign legend;
    legend.SignIndex1 = 14;
    legend.SignIndex2 = 15;
    legend.BackColor = 0x00FFFF;
    legend.SignColor = 0x0000FF;
    sign->BuildFromLegendSign(QStringLiteral("GEOL"), legend);
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("GEOL"));
    EXPECT_EQ(sign->SignDefs()->MainSign(2)->Index(), 15);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Intensity(), 3);
    EXPECT_EQ(sign->SignDefs()->HelpSign()->Index(), 0);
    EXPECT_EQ(sign->GetMasterColor(), 0x00FFFFu);   // a vector sign's background
    EXPECT_TRUE(sign->HasVectorSign());
    EXPECT_FALSE(sign->HasSolidHatch());   // still transparent
    sign->Colors()->SetTransparent(false);
    sign->SignDefs()->MainSign(1)->SetIndex(0);
    EXPECT_TRUE(sign->HasSolidHatch());    // a vector sign paints its background even without a sign
    EXPECT_FALSE(sign->HasVectorSign());
}

// Inside layer queries and graphic symbols the sign is edited with the simple frame, whose paste hides the two
// children from the property tree; elsewhere paste keeps them.
TEST_F(GraphicSignTest, PasteAndFrameFollowTheOwner) {
    auto source = CreateRoot<TQClass_GraphicSign>();
    source->SetVectorSign(QStringLiteral("SIGNS"), 4, 0xFF, 0xFFFF, 0);

    auto plain = CreateRoot<TQClass_GraphicSign>();
    EXPECT_EQ(plain->GetFrameClass(nullptr), TQClass_GraphicSign::Class());
    plain->ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_AddItems));
    EXPECT_EQ(plain->MainSignIndex(), 0);   // only a paste of the whole class copies
    plain->ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(plain->MainSignIndex(), 4);
    EXPECT_EQ(plain->SignDefs()->SortID, 1);
    EXPECT_EQ(plain->Colors()->SortID, 2);

    for (quint16 owner : {quint16(757), quint16(768)}) {
        SCOPED_TRACE(owner);
        std::unique_ptr<TQ_Quarvo> parent = CreateRoot(QuarvoClassRegistry().GetQuarvoClass(owner));
        ASSERT_TRUE(parent);
        auto inner = CreateRuntime<TQClass_GraphicSign>(parent.get());
        EXPECT_EQ(inner->GetFrameClass(nullptr), TQFrame_SimpleVectorSign::Class());
        inner->ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_PasteClass));
        EXPECT_EQ(inner->MainSignIndex(), 4);
        EXPECT_EQ(inner->SignDefs()->SortID, 0);
        EXPECT_EQ(inner->Colors()->SortID, 0);
    }
}
