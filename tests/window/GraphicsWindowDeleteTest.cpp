// Every way the graphics window frees elements, with all of them selected at once: the delete and cut commands, a
// layer's deletion (the layers page, the section and site-plan tools, embedded layouts), an undo step and the element
// list page. Afterwards the multiple selection and the selected element name
// only elements the document still holds, and the selection can be used (under the sanitizer a freed one read
// there is a failure).
#include "GraphicsWindowTestSupport.h"
#include "pages/PageHost.h"

#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "pages/graphic/TQFRM_ElementList.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QSet>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

constexpr int mrYes = 6;

class GraphicsWindowDeleteTest : public GraphicsWindowTest {
public:
    void SetUp() override {
        GraphicsWindowTest::SetUp();
        RegisterProgramPropertyFrames();
        StartWindow();
    }
    // A window of its own, in the editing layout, with a layout of three rectangles on layer 1 open.
    void StartWindow() {
        Window.reset();
        Window = std::make_unique<TGRF_MAIN>();
        Window->resize(800, 600);
        Window->SetStartWithQV(false);
        Window->show();
        Window->InitAfterShow();
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        for (int i = 0; i < 3; ++i)
            Layout->OBJECTS_AddRectangle(Layout->GraphicObjects(), 300 + 700 * i, 500, 500, 500, 1, nullptr);
        const QString Path = PathOf(QStringLiteral("Three.QLO"));
        Layout->SaveToFile(Path);
        Window->LoadFile(Path, true, false, false);
        QCoreApplication::processEvents();
        Surface().EnableBackSteps();
    }
    TQGPaintForm& Surface() const { return *Window->GetActGRFPage()->GRFWin; }
    TQClass_Graphic& Doc() const { return *Surface().Graphic(); }
    TQClass_GraphicObjects& Elements() const { return *Doc().GraphicObjects(); }

    void SelectAll() {
        Surface().SelectAll();
        QCoreApplication::processEvents();
        ASSERT_EQ(Doc().Q4_MultiSelected->Count(), 3);
    }
    // The selection names only elements of the document, and the window can show and measure it.
    void ExpectOnlyLivingElementsSelected() {
        QSet<const void*> Living;
        TAllElementsEnumerator All(Doc().GraphicObjects());
        while (All.MoveNext()) Living.insert(All.GetCurrent());
        for (int i = 0; i < Doc().Q4_MultiSelected->Count(); ++i)
            EXPECT_TRUE(Living.contains(Doc().Q4_MultiSelected->Element(i))) << "entry " << i;
        if (Doc().Q4_SelectedElement) {
            EXPECT_TRUE(Living.contains(Doc().Q4_SelectedElement));
        }
        TRect Extent;
        Doc().Q4_MultiSelected->GetExtRSumme(Extent);
        int Layer = 0;
        Doc().Q4_MultiSelected->GetMultiSelectedLayerName(Layer);
        Window->HandleGraphicMessage(1, 0);
        Surface().repaint();
        QCoreApplication::processEvents();
    }
};

TEST_F(GraphicsWindowDeleteTest, EveryDeletePathLeavesTheSelectionOnlyWithElementsOfTheDocument) {
    struct TDeletePath {
        const char* Name;
        std::function<void(GraphicsWindowDeleteTest&)> Delete;
        int ElementsLeft;
    };
    const TDeletePath Paths[] = {
        {"delete command", [](GraphicsWindowDeleteTest& T) { T.Surface().DeleteSelected(false); }, 0},
        {"cut", [](GraphicsWindowDeleteTest& T) { T.Surface().DeleteSelected(true); }, 0},
        {"layer", [](GraphicsWindowDeleteTest& T) { T.Doc().OBJECTS_DeleteByLayer(1); }, 0},
        {"undo",
         [](GraphicsWindowDeleteTest& T) {
             T.Surface().KeyboardMoveSelected(100, 0);
             T.SelectAll();
             T.Surface().RestoreFromBackStream();
         },
         3},
        {"element list page",
         [](GraphicsWindowDeleteTest& T) {
             TPageHost Host;
             auto* Page = Host.Open<TQFRM_GroupElements>(&T.Elements());
             ASSERT_NE(Page, nullptr);
             Page->GroupView->selectionModel()->select(Page->GroupView->IndexOfNode(Page->GroupView->Item(1)),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
             Host.AnswerNextDialog([](QDialog&) { return mrYes; });
             Page->SB_Delete->click();
             delete Page;
         },
         2},
    };
    for (const TDeletePath& Path : Paths) {
        SCOPED_TRACE(Path.Name);
        StartWindow();
        ASSERT_EQ(Elements().Count(), 3);
        SelectAll();
        Path.Delete(*this);
        EXPECT_EQ(Elements().Count(), Path.ElementsLeft);
        ExpectOnlyLivingElementsSelected();
    }
}

} // namespace
} // namespace quarvo::test
