// The fill sign and legend pages in the graphics window of the real main window, on a layout with a filled rectangle
// and a legend of a log: the rectangle's fill shows the merged sign page on the default library, two main signs are
// stored by their slots and read back into them, and the window receives 201; the legend's options store the
// enclosing object frame and a fixed width limited to 5000 mm, and the window receives 202.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawRectangle.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "pages/MainWindowPages.h"
#include "pages/legends/TQFRM_LegendPages.h"
#include "pages/legends/TQFRM_MergedSign.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/QuarvoControls.h"
#include "primitives/TSGN_SgnReg.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Each test calls OpenLayout first, which fills the pointers below. They own nothing: the elements
// belong to the document shown in the window's page, so they are valid just as long as that
// document stays loaded.
class LegendSignPagesMainWindowTest : public EditorTest {
protected:
    // A fatal assertion in here ends this function but not the calling test, which is why the
    // tests check their element pointer again before they use it.
    void OpenLayout() {
        const QString file = Folder.filePath(QStringLiteral("Legend.QLO"));
        {
            // This layout is freed at the end of the block. The tests work on the copy that the
            // window loads from the file, so the stored form is covered as well.
            auto layout = CreateRoot<TQClass_Graphic>();
            layout->SetIsLayout(true);
            // The order of the two additions counts: the rectangle becomes element 0 and the
            // legend element 1, and both are fetched by these positions after loading.
            auto* rectangle = layout->GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
            rectangle->SetElementPosition(200, 200, 800, 600);
            rectangle->GetBasic()->SetLayer(1);
            TQClass_MergedSign& fill = *rectangle->GetSignOutLine()->Sign()->SignDefs();
            fill.SetSignType(TQLBT_FillType::FTQL_Vector);
            fill.SetSignTab(DefaultSignLibDescriptor);
            fill.MainSign(1)->SetIndex(3);
            auto* legend = layout->GraphicObjects()->AddClassToCollection<TQClass_DrawGraphicLegend>();
            legend->SetElementPosition(1000, 200, 600, 800);
            legend->GetBasic()->SetLayer(1);
            legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("B1 log"));
            layout->SaveToFile(file);
        }
        StartGraphicsAt(Borehole(1));
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
        Graphic->LoadFile(file, true, false, false);
        // Lets the events queued by loading run before the page and its elements are asked for.
        QCoreApplication::processEvents();
        TGRF_Page* shown = Graphic->GetActGRFPage();
        ASSERT_TRUE(shown && shown->Graphic());
        Page = shown;
        Rectangle = dynamic_cast<TQClass_DrawRectangle*>(shown->Graphic()->GraphicObjects()->ElementAt(0));
        Legend = dynamic_cast<TQClass_DrawGraphicLegend*>(shown->Graphic()->GraphicObjects()->ElementAt(1));
        ASSERT_TRUE(Rectangle && Legend);
        Graphic->Props_Show();
        // Installed last, so the messages sent while the window starts and loads are not recorded.
        Graphic->installEventFilter(&Codes);
    }
    // The filter comes off before the base class tears down, so nothing sent to the window during
    // the teardown reaches Codes. Graphic is still null when OpenLayout stopped before it found
    // the window.
    void TearDown() override {
        if (Graphic) Graphic->removeEventFilter(&Codes);
        EditorTest::TearDown();
    }
    // The element selected in the window, then the object's node in its property tree.
    template <class F> F* Show(TQClass_GraphicElementar* AElement, TQ_Quarvo* AObject) {
        // The element has to be selected before its property tree is brought up to date, because
        // the node of AObject is then looked for in that tree.
        Page->GRFWin->SetSelectionToThisElement(AElement);
        Graphic->CheckPropsElement();
        QCoreApplication::processEvents();
        // the nodes below the element's settings are made when they are expanded
        for (TQ_Quarvo* parent = AObject->ParentQuarvo; parent && parent != AElement; parent = parent->ParentQuarvo)
            parent->TreeViewUI_ExpandNode(false);
        if (auto* tree = Graphic->findChild<TQuarvoTreeView*>(QStringLiteral("PropsTV"))) tree->FullExpand();
        Graphic->GraphicFrameHandler()->DoTVSelectNodeByObject(AObject);
        QCoreApplication::processEvents();
        return ShownPage<F>(*Graphic, AObject);
    }
    // The button is checked first because the page stores a picked sign for the checked slot. The
    // box works with positions in the library, so the sign number is converted, and the test
    // raises the change signal itself.
    static void Pick(TQFRM_MergedSign& APage, QAbstractButton* ASlot, int ANumber) {
        ASlot->setChecked(true);
        APage.TheSignBox->SetSgnIndex(GetSignIndexByNumber(DefaultSignLibDescriptor, ANumber));
        emit APage.TheSignBox->SgnChange();
        QCoreApplication::processEvents();
    }

    QTemporaryDir Folder;
    TGRF_MAIN* Graphic = nullptr;
    TGRF_Page* Page = nullptr;
    TQClass_DrawRectangle* Rectangle = nullptr;
    TQClass_DrawGraphicLegend* Legend = nullptr;
    TChangeCodes Codes;
};

TEST_F(LegendSignPagesMainWindowTest, TheRectanglesFillStoresItsMainSignsBySlotAndReadsThemBack) {
    OpenLayout();
    ASSERT_NE(Rectangle, nullptr);
    TQClass_MergedSign* fill = Rectangle->GetSignOutLine()->Sign()->SignDefs();
    auto* page = Show<TQFRM_MergedSign>(Rectangle, fill);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CBSignTabs->currentText(), QStringLiteral("QUARDEF"));
    EXPECT_TRUE(page->RBVector->isChecked());
    // Drops the codes recorded while the page was opened, so that a 201 found later can only come
    // from the pick.
    Codes.Codes.clear();
    // The file already holds sign 3 as the first main sign. Sign 6 in slot 3 leaves slot 2 empty
    // between them, which stores intensity 2 (75%) for the first and 4 (25%) for the second.
    Pick(*page, page->RB3, 6);
    EXPECT_EQ(fill->MainSign(1)->Index(), 3);
    EXPECT_EQ(fill->MainSign(1)->Intensity(), 2);
    EXPECT_EQ(fill->MainSign(2)->Index(), 6);
    EXPECT_EQ(fill->MainSign(2)->Intensity(), 4);
    EXPECT_TRUE(Codes.Codes.contains(201));

    // read back through another node: slots 1 and 3
    Show<TQFRM_LegendOptions>(Legend, Legend->GetGraphicLegend()->LegendOptions());
    page = Show<TQFRM_MergedSign>(Rectangle, fill);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->WorkSgnV, (TMergedWorkSgn{3, 0, 6, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(page->RB1->text(), QStringLiteral("75%"));
    EXPECT_EQ(page->RB3->text(), QStringLiteral("25%"));
    // Without the reset sign 6 would stay in slot 3 and there would be three main signs. With
    // slots 1 and 2 alone the two share the area equally, intensity 3 each.
    page->BTReset->click();
    Pick(*page, page->RB1, 3);
    Pick(*page, page->RB2, 6);
    EXPECT_EQ(fill->MainSign(1)->Intensity(), 3);
    EXPECT_EQ(fill->MainSign(2)->Index(), 6);
    EXPECT_EQ(fill->MainSign(2)->Intensity(), 3);
}

TEST_F(LegendSignPagesMainWindowTest, TheLegendsOptionsStoreTheObjectFrameAndALimitedFixedWidth) {
    OpenLayout();
    ASSERT_NE(Legend, nullptr);
    TQClass_LegendOptions* options = Legend->GetGraphicLegend()->LegendOptions();
    auto* page = Show<TQFRM_LegendOptions>(Legend, options);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EDLinkTo->text(), QStringLiteral("B1 log"));
    Codes.Codes.clear();
    // The handler answers the modal dialog, so it must be set before the click that runs it. It
    // enters the display text for the object frame and returns 1 to accept.
    ExecModalHandler = [](QDialog& D) {
        if (auto* name = D.findChild<QComboBox*>()) name->setEditText(GetText(1032));
        return 1;
    };
    page->EDLinkTo->Button()->click();
    QCoreApplication::processEvents();
    // The fixed internal name is stored, not the display text that was entered.
    EXPECT_EQ(options->SourceElementName(), QStringLiteral("%ObjectFrameLegend"));
    page->EDFWidth->setText(QStringLiteral("6000"));
    QCoreApplication::processEvents();
    // The width is kept in tenths of a millimetre: 6000 is cut to 5000 mm and stored as 50000.
    EXPECT_EQ(options->FixedWidth(), 50000);
    // One message comes from the link and one from the width. On failure the number of all
    // recorded codes is printed.
    EXPECT_EQ(Codes.Codes.count(202), 2) << Codes.Codes.size();
}

} // namespace
} // namespace quarvo::test
