// The element pages in the property panel of the graphics window started from the real main window: a text
// element of a layout is renamed, moved to another layer and placed through the coordinate dialog, and its font
// size is changed, each reaching the document through the window's change codes.
#include "editors/EditorTestSupport.h"

#include "definitions/TQClass_Font.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawText.h"
#include "pages/graphic/TQFRM_BasicRectPos.h"
#include "pages/graphic/TQFRM_ElementarBasic.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ElementPagesMainTest : public EditorTest {
protected:
    // The first frame of the class that the panel shows; none when it shows none.
    template <class F> F* Panel(TGRF_MAIN& AGraphic) const {
        for (TQuarvoCaptionPanel* Panel : AGraphic.GraphicFrameHandler()->ActivePropertyFrames())
            if (auto* Frame = dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(Panel))) return Frame;
        return nullptr;
    }
    // Lists the class names of the frames shown, for the messages of failed checks: they then tell
    // which pages the panel had instead of the expected one.
    QString ShownFrames(TGRF_MAIN& AGraphic) const {
        QStringList Names;
        for (TQuarvoCaptionPanel* Panel : AGraphic.GraphicFrameHandler()->ActivePropertyFrames())
            if (TQ3PropertyFrame* Frame = TQuarvoFrameHandler::PanelFrame(Panel)) Names << Frame->FrameClassType()->Name;
        return Names.join(QLatin1Char(' '));
    }
    // Brings the panel to the node of an object, such as the element, its basic data or its font.
    // A failed ASSERT in here leaves only this helper and the test goes on, so callers check the
    // frame they fetch next.
    void SelectNode(TGRF_MAIN& AGraphic, TQ_Quarvo* AObject) {
        auto* Tree = AGraphic.findChild<TQuarvoTreeView*>(QStringLiteral("PropsTV"));
        ASSERT_NE(Tree, nullptr);
        if (Tree->isVisible()) Tree->FullExpand();
        ASSERT_NE(Tree->SearchNodeByData(AObject, true), nullptr) << AObject->ClassName().toStdString();
        // The panel follows the change of node through events; they have to run before Panel looks
        // for the new frame.
        QCoreApplication::processEvents();
    }
};

TEST_F(ElementPagesMainTest, TheTextElementsPagesEditItThroughTheWindow) {
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("Pages.QLO"));
    {
        // The layout lives in a block of its own and is gone before the window starts. Only the
        // saved file carries it over, so every object checked later comes from loading.
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        // The order of adding matters: the text becomes element 0 and the rectangle element 1, and
        // the test finds them by these indexes after loading.
        Layout->OBJECTS_AddText(Layout->GraphicObjects(), 400, 300, 1, QStringLiteral("Site plan"), 0, nullptr)
            ->GetBasic()
            ->SetElementName(QStringLiteral("Title"));
        // movable, as a text placed by the user is
        Layout->GraphicObjects()->ElementAt(0)->GetBasic()->SetStyle(31);
        Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 300, 600, 1200, 800, 1, nullptr)
            ->GetBasic()
            ->SetStyle(31);
        // The elements lie on layer 1; this second layer gives the text somewhere to move to.
        Layout->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("Notes"));
        Layout->SaveToFile(File);
    }
    StartGraphicsAt(Borehole(1));
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    Graphic->LoadFile(File, true, false, false);
    QCoreApplication::processEvents();
    TGRF_Page* Page = Graphic->GetActGRFPage();
    TQClass_Graphic* Doc = Page ? Page->Graphic() : nullptr;
    ASSERT_NE(Doc, nullptr);
    auto* Text = dynamic_cast<TQClass_DrawText*>(Doc->GraphicObjects()->ElementAt(0));
    ASSERT_NE(Text, nullptr);
    if (!Graphic->Props_PageActive()) Graphic->ExecuteCommand(115);
    Page->GRFWin->SetSelectionToThisElement(Text);
    QCoreApplication::processEvents();
    ASSERT_EQ(Graphic->GraphicFrameHandler()->PropertyObject(), Text);

    // the base page: name and layer, on the element's own node
    SelectNode(*Graphic, Text);
    auto* Base = Panel<TQFRM_ElementarBasic>(*Graphic);
    ASSERT_NE(Base, nullptr) << ShownFrames(*Graphic).toStdString();
    EXPECT_EQ(Base->EDName->text(), QStringLiteral("Title"));
    EXPECT_EQ(Base->OtherLayerFrame->LBAuf->Caption(), Doc->LAYER_GetName(1));
    // The flag is cleared first, so that finding it set below can come only from the new name.
    Doc->IsChangedGraph = false;
    // The blanks at the end are there on purpose: the element has to receive the name without
    // them. Setting the text is enough, no further confirmation is needed.
    Base->EDName->setText(QStringLiteral("Heading  "));
    QCoreApplication::processEvents();
    EXPECT_EQ(Text->GetBasic()->ElementName(), QStringLiteral("Heading"));
    EXPECT_TRUE(Doc->IsChangedGraph) << "the window took code 208";

    // The number is looked up by name in the loaded document, so the test does not assume which
    // number the new layer received.
    const int Notes = Doc->GraphicLayers()->Layers()->NumberByName(QStringLiteral("Notes"));
    ExecModalHandler = [&](QDialog& D) {
        auto* Layers = dynamic_cast<TGRF_SelectLayer*>(&D);
        if (!Layers) return 2;
        // The row is chosen by its text, which keeps the test free of the order in which the
        // dialog lists the layers.
        for (int i = 0; i < Layers->LayerView->count(); ++i)
            if (Layers->LayerView->item(i)->text() == QStringLiteral("Notes"))
                Layers->LayerView->setCurrentItem(Layers->LayerView->item(i));
        Layers->BtOKClick();
        return D.result();
    };
    Base->OtherLayerFrame->BTOtherLayer->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Text->GetBasic()->Layer(), Notes) << "the window moved it on code 274";
    // the window rebuilt the panel for the redrawn view
    Page->GRFWin->SetSelectionToThisElement(Text);
    QCoreApplication::processEvents();
    SelectNode(*Graphic, Text);
    // The frame is fetched again because the earlier pointer belongs to the panel before it was
    // rebuilt and must not be used any more.
    Base = Panel<TQFRM_ElementarBasic>(*Graphic);
    ASSERT_NE(Base, nullptr) << ShownFrames(*Graphic).toStdString();
    EXPECT_EQ(Base->OtherLayerFrame->LBAuf->Caption(), QStringLiteral("Notes"));

    // the position page: X through the coordinate dialog
    SelectNode(*Graphic, Text->GetBasic());
    auto* Position = Panel<TQFRM_BasicRectPos>(*Graphic);
    ASSERT_NE(Position, nullptr);
    // The count is taken before the move, so that the check below proves exactly one new undo step
    // for one change of position.
    const int Steps = Doc->GetBackStepCount();
    bool Opened = false;
    ExecModalHandler = [&](QDialog& D) {
        auto* Dialog = dynamic_cast<TGRF_BasicRectPos*>(&D);
        if (!Dialog) return 2;
        Opened = true;
        // The box takes the coordinate with two decimals and the element holds it in hundredths:
        // 5.00 becomes 500.
        Dialog->REX1->setText(QStringLiteral("5.00"));
        Dialog->BtOKClick();
        return D.result();
    };
    // The move is meant for the element selected in the document. Were it another one, the checks
    // below would fail without pointing at the cause.
    ASSERT_EQ(Doc->Q4_SelectedElement, Text);
    Position->CoordinateEnter(1);
    QCoreApplication::processEvents();
    // Tells a dialog that did not open from one whose value was not taken over.
    ASSERT_TRUE(Opened);
    EXPECT_EQ(Text->GetBasic()->XPos(), 500) << "the window moved it on code 250";
    EXPECT_EQ(Doc->GetBackStepCount(), Steps + 1);

    // the font node
    SelectNode(*Graphic, Text->GetFont());
    auto* Font = Panel<TQFRM_Font>(*Graphic);
    ASSERT_NE(Font, nullptr);
    Font->BasicFrame->EdSize->setText(QStringLiteral("16"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Text->GetFont()->FontSize(), 16);

    // the preview of a rectangle's new place: the window draws the dotted outline
    TQClass_GraphicElementar* Box = Doc->GraphicObjects()->ElementAt(1);
    Page->GRFWin->SetSelectionToThisElement(Box);
    QCoreApplication::processEvents();
    SelectNode(*Graphic, Box->GetBasic());
    auto* BoxPosition = Panel<TQFRM_BasicRectPos>(*Graphic);
    ASSERT_NE(BoxPosition, nullptr) << ShownFrames(*Graphic).toStdString();
    // These start with values that fail the checks, so a dialog that does not open cannot let the
    // test pass.
    int OutlinePixels = 0;
    bool InsideUnchanged = false;
    bool EdgesChanged = false;
    ExecModalHandler = [&](QDialog& D) {
        auto* Dialog = dynamic_cast<TGRF_BasicRectPos*>(&D);
        if (!Dialog) return 2;
        QWidget* View = Page->GRFWin->viewport();
        // The first picture has to be taken before the box changes. The events are then handled
        // before the second one, so that the preview has reached the view.
        const QImage Before = View->grab().toImage();
        Dialog->REX1->setText(QStringLiteral("8.00"));
        QCoreApplication::processEvents();
        // changed pixels around an unchanged inside
        const QImage After = View->grab().toImage();
        // Collects the smallest rectangle around all changed pixels. It starts empty, and uniting
        // it with the first pixel gives just that pixel. The comma in the loop below keeps the
        // counting under the same condition as the uniting.
        QRect Changed;
        int Count = 0;
        for (int y = 0; y < std::min(Before.height(), After.height()); ++y)
            for (int x = 0; x < std::min(Before.width(), After.width()); ++x)
                if (Before.pixel(x, y) != After.pixel(x, y)) Changed |= QRect(x, y, 1, 1), ++Count;
        OutlinePixels = Count;
        if (Count > 0) {
            // An outline leaves the middle of the changed area as it was, whereas a filled shape
            // or a redrawn view would change it too.
            const QPoint Inside = Changed.center();
            InsideUnchanged = Before.pixel(Inside) == After.pixel(Inside);
            int Left = 0, Right = 0;
            // Counts the changed pixels in the outermost columns. More than two on each side are
            // asked for, not the full height, because a dotted line leaves gaps.
            for (int y = Changed.top(); y <= Changed.bottom(); ++y) {
                Left += Before.pixel(Changed.left(), y) != After.pixel(Changed.left(), y);
                Right += Before.pixel(Changed.right(), y) != After.pixel(Changed.right(), y);
            }
            EdgesChanged = Left > 2 && Right > 2;
        }
        Dialog->BtCancelClick();
        return D.result();
    };
    BoxPosition->CoordinateEnter(1);
    QCoreApplication::processEvents();
    EXPECT_GT(OutlinePixels, 20) << "code 255 drew the preview";
    EXPECT_TRUE(InsideUnchanged);
    EXPECT_TRUE(EdgesChanged) << "dotted lines down both sides";
    // 300 is the left edge given when the rectangle was added; the 8.00 typed in the dialog was
    // only previewed and would have made it 800.
    EXPECT_EQ(Box->GetBasic()->XPos(), 300) << "a cancelled dialog moves nothing";
    // The handler holds references to variables of this test and has to be cleared before they go
    // out of scope, because it is stored outside the test.
    ExecModalHandler = nullptr;
    Graphic->Props_Close();
}

} // namespace
} // namespace quarvo::test
