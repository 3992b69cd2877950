// The font pages chosen by the font's parent and their alignment codings, and the line, tick-line and axis pages
// with their unit conversions, each opened through the frame registry with the codes the window would receive.
#include "pages/GraphicPagesTestSupport.h"

#include "charts/timelines/TQClass_QDTimeAxisText.h"
#include "definitions/TQClass_Font.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_QReportCells.h"
#include "logs/TQClass_TickLine.h"
#include "logs/TQClass_ValueAxis.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "pages/graphic/TQFRM_LinePages.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace quarvo::test {
namespace {

class FontLinePagesTest : public GraphicPagesTest {};

TEST_F(FontLinePagesTest, TheFontsParentChoosesItsPage) {
    auto Plain = CreateRoot<TQClass_Font>();
    // Open is asked for the page class expected for this font, so a result other than null means
    // that the registry chose that page. A font without a parent gets the plain one.
    EXPECT_NE(Open<TQFRM_FontBasic>(Plain.get()), nullptr);
    auto Axis = CreateRoot<TQClass_QDTimeAxisText>();
    auto* Angle = Open<TQFRM_FontBasicAngleHorAlign>(Axis->Font());
    ASSERT_NE(Angle, nullptr);
    EXPECT_EQ(Angle->BasicFrame->objectName(), QStringLiteral("SubFrameBasic"));
    EXPECT_EQ(Angle->AngleFrame->objectName(), QStringLiteral("SubFrameAngle"));
    auto Cell = CreateRoot<TQClass_QReportCellDesign>();
    auto* Special = Open<TQFRM_FontBasicSpecialAlign>(Cell->Font());
    ASSERT_NE(Special, nullptr);
    EXPECT_EQ(Special->AlignFrame->objectName(), QStringLiteral("SubFrameAlign"));
}

TEST_F(FontLinePagesTest, TheBasicPartStoresFaceSizeStyleAndColour) {
    auto F = CreateRoot<TQClass_Font>();
    // A character set other than the default, so that the reset to 1 by the new face can be seen.
    F->SetFontCharSet(204);
    auto* Page = Open<TQFRM_FontBasic>(F.get());
    ASSERT_NE(Page, nullptr);
    Page->CBFontName->SetGDIFontName(QStringLiteral("DejaVu Sans"));
    // The signal is sent by hand to stand for the user's choice; the single 202 below shows that
    // the change is handled once.
    emit Page->CBFontName->Change();
    // Compared with what the box reports, not with the literal, so the test does not depend on the
    // face being installed.
    EXPECT_EQ(F->FontName(), Page->CBFontName->GDIFontName());
    EXPECT_EQ(F->FontCharSet(), 1) << "a new face takes the default character set";
    EXPECT_EQ(Posted(), QList<int>{202});

    Page->EdSize->setText(QStringLiteral("14"));
    EXPECT_EQ(F->FontSize(), 14);
    EXPECT_EQ(Page->PVPanel->CaptionLabel()->font().pointSize(), 14) << "the sample follows";
    Page->EdSize->clear();
    EXPECT_EQ(F->FontSize(), 8) << "an empty size stores the default";
    EXPECT_EQ(Posted(), (QList<int>{202, 202}));

    Page->BBold->click();
    Page->BUnderline->click();
    EXPECT_TRUE(F->FontBold());
    EXPECT_TRUE(F->FontUnderline());
    // Bold posts 202 like face and size, while underline posts 201 like the colour.
    EXPECT_EQ(Posted(), (QList<int>{202, 201}));
    // A GDI colour keeps red in its lowest byte, so 0x0000FF is pure red and matches QColor(255,
    // 0, 0).
    Page->CBFontColor->SetGDIColor(0x0000FF);
    emit Page->CBFontColor->Change();
    EXPECT_EQ(F->FontColor(), TColor(0x0000FF));
    EXPECT_EQ(Page->PVPanel->CaptionLabel()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Posted(), QList<int>{201});
}

TEST_F(FontLinePagesTest, TheSampleIsDrawnInTheChosenColour) {
    auto F = CreateRoot<TQClass_Font>();
    // Large bold letters have strokes wide enough to hold pixels in the full colour, not just
    // blended edges.
    F->SetFontSize(28);
    F->SetFontBold(true);
    auto* Page = Open<TQFRM_FontBasic>(F.get());
    ASSERT_NE(Page, nullptr);
    Page->CBFontColor->SetGDIColor(0x0000FF);
    emit Page->CBFontColor->Change();
    Window.show();
    QCoreApplication::processEvents();
    TQuarvoLabel* Sample = Page->PVPanel->CaptionLabel();
    const QImage Picture = Sample->grab().toImage();
    ASSERT_FALSE(Picture.isNull());
    // the glyphs around the label's centre are red
    const QPoint Centre = Picture.rect().center();
    int Red = 0;
    // Looks at 25 by 13 pixels around the centre. Blended edge pixels fail the limits below, so
    // more than five hits mean solid red strokes.
    for (int y = Centre.y() - 6; y <= Centre.y() + 6; ++y)
        for (int x = Centre.x() - 12; x <= Centre.x() + 12; ++x) {
            const QColor C = Picture.pixelColor(x, y);
            if (C.red() > 200 && C.green() < 60 && C.blue() < 60) ++Red;
        }
    EXPECT_GT(Red, 5);
}

TEST_F(FontLinePagesTest, AlignmentAndAngleKeepTheirCodings) {
    TQClass_Font* F =
        Document->OBJECTS_AddText(Document->GraphicObjects(), 100, 100, 1, QStringLiteral("T"), 0, nullptr)->GetFont();
    // Angles are stored in tenths of a degree. The field shows whole degrees and drops the rest,
    // so 455 appears as 45.
    F->SetFontAngle(455);
    F->SetTextAlign(4);
    auto* Page = Open<TQFRM_Font>(F);
    ASSERT_NE(Page, nullptr);
    TQFRM_FontExtended* Ext = Page->ExtendedFrame;
    EXPECT_EQ(Ext->objectName(), QStringLiteral("SubFrameExtended"));
    EXPECT_EQ(Ext->EdAngle->text(), QStringLiteral("45"));
    EXPECT_TRUE(Ext->RB2->isChecked()) << "4 is neither left nor right";
    EXPECT_FALSE(Ext->CBOpaque->isChecked()) << "a new font is transparent";
    // The detour over 30 is needed: the field already shows 45, and setting the same text would
    // send no change, leaving 455 stored.
    Ext->EdAngle->setText(QStringLiteral("30"));
    Ext->EdAngle->setText(QStringLiteral("45"));
    EXPECT_EQ(F->FontAngle(), 450);
    Ext->EdAngle->setText(QStringLiteral("400"));
    // 400 is cut to 359 degrees, which is 3590 in tenths.
    EXPECT_EQ(F->FontAngle(), 3590) << "held within 0 to 359";
    // RB5 sets the bottom alignment, stored as 8, and RB1 adds nothing to it. RB3 then adds 2 for
    // right, which gives 10.
    Ext->RB5->click();
    Ext->RB1->click();
    EXPECT_EQ(F->TextAlign(), 8);
    Ext->RB3->click();
    EXPECT_EQ(F->TextAlign(), 10);
    // Six codes: three from the angle edits and three from the alignment clicks.
    EXPECT_EQ(Posted(), QList<int>(6, 202));
    Ext->CBOpaque->click();
    EXPECT_FALSE(F->Transparent());
    EXPECT_EQ(Posted(), QList<int>{201});

    // the angle part keeps a bottom alignment it cannot show
    auto Axis = CreateRoot<TQClass_QDTimeAxisText>();
    Axis->Font()->SetTextAlign(8);
    auto* AnglePage = Open<TQFRM_FontBasicAngleHorAlign>(Axis->Font());
    ASSERT_NE(AnglePage, nullptr);
    // The centre button changes only the horizontal part: the bottom value 8 stays and 6 for
    // centre is added, giving 14.
    AnglePage->AngleFrame->RB2->click();
    EXPECT_EQ(Axis->Font()->TextAlign(), 14);
    EXPECT_EQ(Posted(), QList<int>{202});

    // the special coding: low byte horizontal, high byte vertical
    auto Cell = CreateRoot<TQClass_QReportCellDesign>();
    // 258 is 0x0102: the low byte 2 checks RB3 and the high byte 1 checks RB5.
    Cell->Font()->SetTextAlign(258);
    auto* SpecialPage = Open<TQFRM_FontBasicSpecialAlign>(Cell->Font());
    ASSERT_NE(SpecialPage, nullptr);
    TQFRM_FontSpecialAlign* Special = SpecialPage->AlignFrame;
    EXPECT_TRUE(Special->RB3->isChecked());
    EXPECT_TRUE(Special->RB5->isChecked());
    // Each click replaces its own byte and keeps the other: RB6 turns the high byte into 2, then
    // RB1 clears the low byte, leaving 0x0200.
    Special->RB6->click();
    EXPECT_EQ(Cell->Font()->TextAlign(), 0x0202);
    Special->RB1->click();
    EXPECT_EQ(Cell->Font()->TextAlign(), 0x0200);
    EXPECT_EQ(Posted(), (QList<int>{201, 201}));
}

TEST_F(FontLinePagesTest, LineWidthsConvertBetweenTheirUnits) {
    auto L = CreateRoot<TQClass_Line>();
    L->SetExtendedPen(false);
    L->SetWidth(0);
    auto* Page = Open<TQFRM_BasicLineHorz>(L.get());
    ASSERT_NE(Page, nullptr);
    // The pixel field shows one more than is stored, so a width of 0 reads as 1.
    EXPECT_EQ(Page->EdWidthPixel->text(), QStringLiteral("1"));
    EXPECT_TRUE(Page->EdWidthPixel->isEnabled());
    EXPECT_FALSE(Page->EdWidthHMM->isEnabled());
    // Choosing millimetres switches the line to the extended pen and changes over which of the two
    // width fields is enabled.
    Page->RBMM->click();
    EXPECT_TRUE(L->ExtendedPen());
    EXPECT_TRUE(Page->EdWidthHMM->isEnabled());
    struct Row {
        const char* Typed;
        quint16 Stored;
    };
    // Millimetres are stored as hundredths between 1 and 5000: 0.35 becomes 35, 0.005 is raised to
    // 1 and 60 is cut to 5000.
    for (const Row& R : {Row{"0.005", 1}, Row{"60", 5000}, Row{"0.35", 35}}) {
        Page->EdWidthHMM->setText(QLatin1String(R.Typed));
        EXPECT_EQ(L->WidthHMM(), R.Stored) << R.Typed;
    }
    // Pixels are held between 1 and 50 and stored less one: 3 becomes 2, 80 becomes 49 and 0
    // becomes 0. Setting the text works although this field is disabled by now.
    for (const Row& R : {Row{"3", 2}, Row{"80", 49}, Row{"0", 0}}) {
        Page->EdWidthPixel->setText(QLatin1String(R.Typed));
        EXPECT_EQ(L->Width(), R.Stored) << R.Typed;
    }
    // One code for the change of unit and one for each of the six widths.
    EXPECT_EQ(Posted().size(), 7);
}

TEST_F(FontLinePagesTest, TickLinesAndAxes) {
    auto Axis = CreateRoot<TQClass_Axis>();
    auto* Page = Open<TQFRM_Axis>(Axis.get());
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->AxisFrame->objectName(), QStringLiteral("SubFrameAxis"));
    EXPECT_EQ(Page->MainTickFrame->objectName(), QStringLiteral("SubFrameMain"));
    EXPECT_EQ(Page->HelpTickFrame->objectName(), QStringLiteral("SubFrameHelp"));
    // each tick length field is followed by its unit
    for (auto [Name, Tick] : {std::pair{"LBMM1", Page->MainTickFrame}, std::pair{"LBMM2", Page->HelpTickFrame}}) {
        auto* Unit = Page->findChild<TQuarvoLabel*>(QLatin1String(Name));
        ASSERT_NE(Unit, nullptr) << Name;
        EXPECT_EQ(Unit->Caption(), QStringLiteral("mm"));
        // The label has to lie inside its own tick frame; finding it somewhere on the page would
        // not show that it follows the right field.
        EXPECT_TRUE(Tick->isAncestorOf(Unit)) << Name;
    }
    EXPECT_EQ(Page->HelpTickFrame->EDTickLen->text(), QStringLiteral("0.0")) << "new minor ticks have no length";
    EXPECT_FALSE(Page->MainTickFrame->grp_Align->isVisibleTo(Page)) << "no anchors outside diagrams";
    ASSERT_NE(Page->MainTickFrame->LineFrame, nullptr);
    // The inner line frame must edit the very line object of the main tick, so pointers are
    // compared.
    EXPECT_EQ(Page->MainTickFrame->LineFrame->GetPropertyClassObject(), Axis->MainTick()->Line());

    TQClass_TickLine* Tick = Axis->MainTick();
    TQFRM_BasicTickLineHorz* TickPage = Page->MainTickFrame;
    // Brings the tick into the manual state whatever its start value is. The codes this may cause
    // are thrown away below, so the next list does not depend on it.
    if (Tick->AutoLength()) TickPage->CBAuto->click();
    EXPECT_FALSE(Tick->AutoLength());
    EXPECT_TRUE(TickPage->EDTickLen->isEnabled());
    Posted();
    // Tick lengths are kept in tenths of a millimetre, so the default of 25 is shown as 2.5 once
    // the automatic length takes it over.
    Tick->DefaultLength = 25;
    TickPage->CBAuto->click();
    EXPECT_EQ(TickPage->EDTickLen->text(), QStringLiteral("2.5"));
    EXPECT_EQ(Tick->TickLength(), 25);
    EXPECT_FALSE(TickPage->EDTickLen->isEnabled());
    EXPECT_EQ(Posted(), QList<int>{202});
    // Leaving the automatic mode keeps the length it had set and opens the field for editing.
    TickPage->CBAuto->click();
    EXPECT_EQ(Tick->TickLength(), 25);
    EXPECT_TRUE(TickPage->EDTickLen->isEnabled());
    TickPage->EDTickLen->setText(QStringLiteral("1.5"));
    EXPECT_EQ(Tick->TickLength(), 15);
    // 40 mm would be 400 tenths, so the value is cut to 255, which is 25.5 mm.
    TickPage->EDTickLen->setText(QStringLiteral("40"));
    EXPECT_EQ(Tick->TickLength(), 255) << "held at the most a stored byte of tenths holds";
    // The 202 belongs to leaving the automatic mode, the two 201 to the typed lengths.
    EXPECT_EQ(Posted(), (QList<int>{202, 201, 201}));
}

} // namespace
} // namespace quarvo::test
