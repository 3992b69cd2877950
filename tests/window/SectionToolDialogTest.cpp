// The join-layers dialog of the section tool: the fills of the left and right layer as a log column draws them, the
// fill of a layer taken with a double click, and a colour of the user palette going to the sign colour of a brush
// result or the background colour of a vector result.
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoColors.h"
#include "support/QuarvoTest.h"
#include "ui/controls/SignBox.h"
#include "window/DLG_GRF_SectionTool.h"

#include <QTest>

namespace quarvo::test {
namespace {

// Drives the dialog without running it modally. A test first fills the document's section tool
// with layers, then gives the dialog the document and the result sign, and finally compares
// grabbed widget pixels or the fields of the sign. Doc carries the input and Result the output;
// the fixture creates both anew for each test. The dialog changes Result while it is still open,
// so the tests read the sign directly and need no OK.
class SectionToolDialogTest : public QuarvoTest {
protected:
    void SetUp() override {
        // The palettes and the registry are globals that may survive from an earlier test, so each
        // is made only while it is null; the user palettes are created before every test.
        QuarvoTest::SetUp();
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        if (!SignRegistry()) QuarvoSignRegistry = new TSGN_SgnReg;
        CreateUserPalettes();
    }
    // A chosen layer of one back colour, at the left of a log column.
    void Choose(TColor ABackColor, int ALeft, const QString& ASignTab = QString()) {
        auto item = std::make_unique<TQO_SectionToolItem>();
        // A left edge of 100 gives 100 to 300 and one of 600 gives 600 to 800, so two chosen
        // layers never overlap and their insertion order is also their order from left to right.
        item->RightInfo.RightRect = {ALeft, 100, ALeft + 200, 400};
        item->SignTab = ASignTab;
        item->LayerSign.Reset();
        item->LayerSign.MergeSignAndBackColor(ABackColor);
        // The list takes ownership and item is null afterwards, so every field has to be filled
        // before this.
        Doc->SectionTool()->SectionToolItems.Insert(std::move(item));
    }
    // Samples a single pixel, halfway across and 45 pixels down; the box must be higher than that
    // for the reading to mean anything.
    static QColor Centre(QWidget* ABox) { return ABox->grab().toImage().pixelColor(ABox->width() / 2, 45); }

    std::unique_ptr<TQClass_Graphic> Doc = CreateRoot<TQClass_Graphic>();
    std::unique_ptr<TQClass_SignOutLine> Result = CreateRoot<TQClass_SignOutLine>();
};

TEST_F(SectionToolDialogTest, ASingleLayerShowsOnBothSides) {
    Choose(0x0000C0, 100);
    TDlgSectionTool dialog;
    dialog.SetGraphic(Doc.get());
    dialog.SetResultSign(Result.get());
    EXPECT_EQ(dialog.size(), QSize(506, 394));
    // With one chosen layer both sides resolve to the same item, not to two equal ones.
    EXPECT_EQ(dialog.LeftItem(), dialog.RightItem());
    EXPECT_EQ(Centre(dialog.LeftSign), TColorToQColor(0x0000C0));
    EXPECT_EQ(dialog.LeftSign->grab().toImage(), dialog.RightSign->grab().toImage());
}

TEST_F(SectionToolDialogTest, ADoubleClickTakesTheLayersFill) {
    Choose(0x0000C0, 100, QStringLiteral("GEOL"));
    Choose(0x00C000, 600, QStringLiteral("ROCK"));
    TDlgSectionTool dialog;
    dialog.SetGraphic(Doc.get());
    dialog.SetResultSign(Result.get());
    EXPECT_EQ(Centre(dialog.LeftSign), TColorToQColor(0x0000C0));
    EXPECT_EQ(Centre(dialog.RightSign), TColorToQColor(0x00C000));
    // The dialog stays open after this; the checks below see what the double click alone wrote
    // into Result.
    QTest::mouseDClick(dialog.RightSign, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    const TQClass_GraphicSign* sign = Result->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), TQLBT_FillType::FTQL_Vector);
    EXPECT_EQ(sign->SignDefs()->SignTab(), QStringLiteral("ROCK"));
    EXPECT_EQ(sign->Colors()->BackColor(), 0x00C000u);
    EXPECT_EQ(Centre(dialog.ResSign), TColorToQColor(0x00C000)) << "the result shows the taken fill";
}

TEST_F(SectionToolDialogTest, APaletteColourGoesToTheSignColourOfABrushAndTheBackgroundOfAVector) {
    Choose(0x0000C0, 100);
    Choose(0x00C000, 600);
    ActiveUserPalette()->ColorPalette()->AddColor(QStringLiteral("Red"), 0x0000FF);
    for (const TQLBT_FillType type : {TQLBT_FillType::FTQL_Brush, TQLBT_FillType::FTQL_Vector}) {
        TQClass_GraphicSign* sign = Result->Sign();
        // Both passes share one Result, so its type, colours and flag are set afresh; otherwise
        // the red from the brush pass would still be there in the vector pass.
        sign->SignDefs()->SetSignType(type);
        sign->Colors()->SetSignColor(0);
        sign->Colors()->SetBackColor(0xFFFFFF);
        sign->Colors()->SetUserDefined(false);
        TDlgSectionTool dialog;
        dialog.SetGraphic(Doc.get());
        dialog.SetResultSign(Result.get());
        dialog.ColorBox->SetSgnIndex(1);
        dialog.ColorBoxChange();
        const bool brush = type == TQLBT_FillType::FTQL_Brush;
        EXPECT_EQ(UserPaletteSelection.Style, TSignStyle::sbsUsrColor);
        // The brush pass turns the sign colour from 0 to 0x0000FF and leaves the background at
        // 0xFFFFFF; the vector pass leaves the sign colour at 0 and turns the background to
        // 0x0000FF.
        EXPECT_EQ(sign->Colors()->SignColor(), brush ? 0x0000FFu : 0u);
        EXPECT_EQ(sign->Colors()->BackColor(), brush ? 0xFFFFFFu : 0x0000FFu);
        EXPECT_TRUE(sign->Colors()->UserDefined());
    }
}

} // namespace
} // namespace quarvo::test
