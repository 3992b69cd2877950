// The section tool in the graphics window of the real main window: a layer clicked in each of two log columns side
// by side, the tool button released, and the join-layers dialog deciding whether the joining polygon is drawn; the
// marked choice kept over panning and forgotten with another tool.
#include "editors/EditorTestSupport.h"

#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TWO_System.h"
#include "logs/DrawLogFixture.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "window/DLG_GRF_SectionTool.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Builds a document with two calculated log columns, hands it to the page of the main window and
// works the section tool through real mouse events. OpenWindow must run first, since it fills
// Graphic and Logs, which Click and the tests use. Click turns a column and a depth into a
// viewport position, and the tests then read the section tool's item list, the document's objects
// and grabbed pixels. The modal dialog is answered by a handler installed in ExecModalHandler, so
// nothing waits for a user.
class SectionToolMainTest : public EditorTest {
protected:
    void TearDown() override {
        // The handler is a global whose lambda refers to locals of the test body, so it must not
        // outlive the test.
        ExecModalHandler = nullptr;
        EditorTest::TearDown();
    }
    // The graphics window with a graphic of two B1 columns side by side on a new page in front.
    TQGPaintForm* OpenWindow() {
        StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        if (!Graphic) return nullptr;
        Graphic->QuickView_Off(true);
        QCoreApplication::processEvents();
        QTest::keyClick(Graphic->GetActGRFPage()->GRFWin->viewport(), Qt::Key_N, Qt::ControlModifier);
        QCoreApplication::processEvents();
        TB1Layout<TFixedPictureLog> layout(Fixture);
        // The third and fourth values are width and height: the frames span 100 to 1000 and 1100
        // to 2000 across, and the columns inside them 200 to 700 and 1200 to 1700. The gap between
        // the columns is thus 700 to 1200, which the pixel check of the joining polygon relies on.
        layout.Frame->SetElementPosition(100, 100, 900, 2700);
        layout.Log->SetElementPosition(200, 200, 500, 2200);
        auto frame = CreateRuntime<TQClass_SObjectFrame>(layout.Layout->GraphicObjects());
        // The raw pointer is taken before the move below, because the unique_ptr is null once the
        // group owns the frame.
        TQClass_SObjectFrame* second = frame.get();
        layout.Layout->GraphicObjects()->Insert(std::move(frame));
        PlaceB1Frame(*second);
        second->SetElementPosition(1100, 100, 900, 2700);
        second->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
        second->QuarvoObjectsCache()->AddObjectFrameEmbeddedQuarvoObject(Fixture.NewB1());
        auto log = CreateRuntime<TFixedPictureLog>(second->GroupObjects());
        // Index 0 is the left column and index 1 the right; the pointer is stored before the group
        // takes the log over.
        Logs = {layout.Log, log.get()};
        second->GroupObjects()->Insert(std::move(log));
        Logs[1]->SetElementPosition(1200, 200, 500, 2200);
        Logs[1]->GetBasic()->SetLayer(1);
        layout.Layout->SetIsLayout(false);
        layout.Calculate();
        second->CALC_CreateAllPictures();
        {
            // The canvas is dropped at the end of the block, so its pixels and size do not matter;
            // only the effect of CalcDraw on the frame is kept. The declaration order lets the
            // device context and the painter end before the image they draw on.
            QImage canvas(8, 8, QImage::Format_RGB32);
            QPainter painter(&canvas);
            TQuarvoDC dc(&painter);
            second->CalcDraw(&dc);
        }
        TQGPaintForm* surface = Graphic->GetActGRFPage()->GRFWin;
        // as the window's own loaders do: the property panel lets go of the page's document before it goes
        Graphic->StopPropsElementConnection();
        // The page becomes owner of the document here, and layout.Layout is empty afterwards. Logs
        // keeps pointing at the columns inside that document.
        surface->AssignGraphicInstance(std::move(layout.Layout), QString());
        Graphic->StartPropsElementConnection();
        surface->ZoomToPage();
        QCoreApplication::processEvents();
        return surface;
    }
    // A click with the section tool into the column at the depth in metres.
    void Click(TQGPaintForm* S, int ALog, double ADepth) {
        // The mapping is made anew for each click, so it follows the current zoom and scroll
        // position.
        const auto world = S->CreateScreenWorld();
        const TQClass_GraphicBasic* basic = Logs[ALog]->GetBasic();
        // One unit of height stands for 0.0025 m, so a depth of 2.0 m lies 800 units below the
        // column's top and 4.5 m lies 1800 below; the column's 2200 units reach 5.5 m. The 50
        // units across keep the click inside the column's left edge.
        const QPoint at(world->ConWX(basic->BeginPX() + 50), world->ConWY(basic->BeginPY() + int(ADepth / 0.0025)));
        QTest::mousePress(S->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(S->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    TB1Fixture Fixture;
    TGRF_MAIN* Graphic = nullptr;
    // Not owned: the pointers are valid only while the document holding the columns lives.
    std::vector<TQClass_DrawLog*> Logs;
    // A copy of the chosen layer's rectangle, needed after the item itself has left the list.
    TRect Marked;
};

TEST_F(SectionToolMainTest, JoiningTwoLayersAsksTheDialogAndDrawsThePolygonOnOk) {
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    TQGPaintForm* S = OpenWindow();
    ASSERT_NE(S, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Logs[0]->CalcOK && Logs[1]->CalcOK);
    TQClass_Graphic* doc = S->Graphic();
    const int before = doc->GraphicObjects()->Count();

    // Cancel goes first because it adds no object, so the count taken before the loop still holds
    // for the OK pass.
    for (const int answer : {int(mrCancel), int(mrOk)}) {
        QToolButton* button = Graphic->ToolButton(231);
        // After the first pass the tool has restarted with its button down; a click then would
        // release it and end the choice instead of starting one.
        if (!button->isChecked()) button->click();
        ASSERT_EQ(S->QLObjType, TQL_OType::QLOT_SectionTool);
        Click(S, 0, 2.0); // layer 2 of the left column
        Click(S, 1, 4.5); // layer 4 of the right one
        ASSERT_EQ(doc->SectionTool()->SectionToolItems.Count(), 2);
        // the menu offers to end the choice
        QTest::mousePress(S->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(S->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_TRUE(S->PopupMenu->isVisible() && S->PopupMenu->actions()[2]->isVisible());
        S->PopupMenu->close();

        std::vector<const TQ_Quarvo*> joined;
        int asked = 0;
        // Stands in for the modal run and returns the answer at once. A dialog of another kind is
        // cancelled and leaves joined empty, so the comparison below fails. The captures refer to
        // locals of this pass, hence the reset right after the click.
        ExecModalHandler = [&](QDialog& D) {
            ++asked;
            auto* dialog = qobject_cast<TDlgSectionTool*>(&D);
            if (!dialog) return int(mrCancel);
            joined = {dialog->LeftItem()->GraphicElement, dialog->RightItem()->GraphicElement};
            return answer;
        };
        button->click(); // released: the tool ends
        QCoreApplication::processEvents();
        ExecModalHandler = nullptr;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(joined, (std::vector<const TQ_Quarvo*>{Logs[0], Logs[1]})) << "left the first, right the last";
        EXPECT_EQ(doc->SectionTool()->SectionToolItems.Count(), 0) << "the choice is done with";
        EXPECT_TRUE(doc->SectionToolStarted());
        EXPECT_TRUE(Graphic->ToolButton(231)->isChecked()) << "and the tool starts again";
        if (answer == mrCancel) {
            EXPECT_EQ(doc->GraphicObjects()->Count(), before) << "Cancel draws nothing";
            continue;
        }
        // This has to stop the test on failure, since the new object is then fetched at index
        // before, the place just past the old last one.
        ASSERT_EQ(doc->GraphicObjects()->Count(), before + 1);
        TQClass_GraphicElementar* polygon = doc->GraphicObjects()->ElementAt(before);
        EXPECT_EQ(TQClass_MultiSelectedObjects::KindOf(polygon), TQL_OType::QLOT_DrawPolyLine);
        EXPECT_TRUE(polygon->IsFixed());
        EXPECT_EQ(polygon->KnotenCount(), 5) << "contained edges: two points on each side and the closing one";
        EXPECT_EQ(polygon->GetSignOutLine()->Sign()->SignDefs()->SignType(), TQLBT_FillType::FTQL_Vector);
        // between the columns the polygon shows the left layer's colour
        S->viewport()->repaint();
        const auto world = S->CreateScreenWorld();
        // At 3.6 m the sample is 1440 units below the column's top, and 950 is the middle of the
        // gap from 700 to 1200, so neither column can supply the colour. Colour index 1 belongs to
        // layer 2, counted from zero.
        const int y = Logs[0]->GetBasic()->BeginPY() + int(3.6 / 0.0025);
        EXPECT_EQ(S->viewport()->grab().toImage().pixelColor(world->ConWX(950), world->ConWY(y)),
                  TColorToQColor(B1LayerColor(1)));
    }
}

TEST_F(SectionToolMainTest, TheMarkedLayersStayOverPanningAndGoWithAnotherTool) {
    TQGPaintForm* S = OpenWindow();
    ASSERT_NE(S, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    // A reference to the live list, so the later counts show what each change of tool did to it.
    const TQO_SectionToolItems& chosen = S->Graphic()->SectionTool()->SectionToolItems;
    Graphic->ToolButton(231)->click();
    Click(S, 0, 2.0);
    ASSERT_EQ(chosen.Count(), 1);
    // the chosen layer's corners are marked (not-xor with the section tool's colour)
    const auto corner = [&] {
        S->viewport()->repaint();
        const auto world = S->CreateScreenWorld();
        // Reads one pixel inside the top left corner of Marked. The mapping is rebuilt on each
        // call, so the same spot of the document is found again after the pan has shifted the
        // view.
        return S->viewport()->grab().toImage().pixelColor(world->ConWX(Marked.Left) + 1, world->ConWY(Marked.Top) + 1);
    };
    // Must be set before corner() is first called, and while the item still exists.
    Marked = chosen.Item(0)->RightInfo.RightRect;
    const QColor marked = corner();
    Graphic->ToolButton(227)->click();
    ASSERT_EQ(S->QLObjType, TQL_OType::QLOT_PAN);
    // the end of the pan brings the section tool back
    QTest::mousePress(S->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    QTest::mouseMove(S->viewport(), QPoint(320, 310));
    QTest::mouseRelease(S->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(320, 310));
    QCoreApplication::processEvents();
    ASSERT_EQ(S->QLObjType, TQL_OType::QLOT_SectionTool);
    EXPECT_EQ(chosen.Count(), 1) << "the pan tool keeps the choice";
    Graphic->ToolButton(1058)->click();
    ASSERT_EQ(S->QLObjType, TQL_OType::QLOT_DrawText);
    EXPECT_EQ(chosen.Count(), 0) << "the text tool forgets it";
    const QColor plain = corner();
    EXPECT_EQ(plain, TColorToQColor(B1LayerColor(1))) << "and its marks";
    const QColor tool = TColorToQColor(SectionToolColor);
    // The marked pixel can be checked only now that the plain one is known. Per channel, a plain
    // 0xC0 under a tool value of 0x00 would give 0x3F, and under 0xFF it would stay 0xC0. The mask
    // cuts the inverted int back to one byte, as it would otherwise be negative.
    EXPECT_EQ(marked, QColor(~(tool.red() ^ plain.red()) & 0xFF, ~(tool.green() ^ plain.green()) & 0xFF,
                             ~(tool.blue() ^ plain.blue()) & 0xFF));
}

} // namespace
} // namespace quarvo::test
