// Property changes, undo and element commands of the drawing surface: the dispatch of the property actions, the
// undo and redo of whole-document snapshots (what a restore keeps, a corrupted snapshot), one undo step per element
// visit of the property pages, and the commands that need a selection.
#include "window/PaintFormFixture.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawRectangle.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayers.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "shell/QuarvoShellDialogs.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScopeGuard>

namespace quarvo::test {
namespace {

class PaintFormEditTest : public PaintFormTest {
protected:
    void SetUp() override {
        PaintFormTest::SetUp();
        Surface->AssignGraphicInstance(RectangleLayout(), Folder.filePath(QStringLiteral("Sheet.QLO")));
        Surface->EnableBackSteps();
        Deliver();
    }
    TQClass_Graphic& Doc() const { return *Surface->Graphic(); }
    TQClass_GraphicElementar* Rectangle() const { return Doc().GraphicObjects()->ElementAt(0); }
    void Select() { Doc().SetSelectionToThis(Rectangle()); }
    // Moves the rectangle by the keyboard, which stores an undo step.
    void MoveRectangle(int ADX) {
        Select();
        Surface->KeyboardMoveSelected(ADX, 0);
    }
};

TEST_F(PaintFormEditTest, UndoAndRedoShowTheSnapshotsAndKeepTheDocumentsIdentity) {
    const int left = Rectangle()->ExtR.Left;
    // one snapshot only: nothing to undo
    EXPECT_FALSE(Surface->CanDoBackStep());
    TQClass_Graphic* first = Surface->Graphic();
    Surface->RestoreFromBackStream();
    EXPECT_EQ(Surface->Graphic(), first);
    EXPECT_EQ(Doc().BackSteps->ActStep, 1);

    MoveRectangle(100);
    ASSERT_EQ(Rectangle()->ExtR.Left, left + 100);
    ASSERT_EQ(Doc().GetBackStepCount(), 2);
    Doc().IsBadGraph = true;
    Doc().IsNewGraph = false;
    Doc().SessionID = 4711;
    const QString name = Doc().GetClassFileName();
    Surface->RestoreFromBackStream();
    EXPECT_EQ(Rectangle()->ExtR.Left, left) << "undo shows the first snapshot";
    EXPECT_EQ(Doc().BackSteps->ActStep, 1);
    EXPECT_EQ(Doc().GetBackStepCount(), 2) << "the stack went over to the restored document";
    EXPECT_EQ(Doc().GetClassFileName(), name);
    EXPECT_TRUE(Doc().IsBadGraph);
    EXPECT_FALSE(Doc().IsNewGraph);
    EXPECT_EQ(Doc().SessionID, 4711);
    EXPECT_TRUE(Doc().IsLayout());
    EXPECT_FALSE(Doc().IsChangedGraph);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(paint_form_codes::ElementsChanged));
    EXPECT_TRUE(Window->Has(paint_form_codes::ActiveLayerDisplay));

    ASSERT_TRUE(Surface->CanDoRecall());
    Surface->RecallFromBackStream();
    EXPECT_EQ(Rectangle()->ExtR.Left, left + 100) << "redo shows the later snapshot";
    EXPECT_EQ(Doc().BackSteps->ActStep, 2);
    EXPECT_FALSE(Surface->CanDoRecall());

    // a new change after an undo drops the later snapshot
    Surface->RestoreFromBackStream();
    MoveRectangle(-50);
    EXPECT_FALSE(Surface->CanDoRecall());
    EXPECT_EQ(Doc().GetBackStepCount(), 2);
    Surface->RestoreFromBackStream();
    EXPECT_EQ(Rectangle()->ExtR.Left, left);
}

TEST_F(PaintFormEditTest, ACorruptedSnapshotLeavesTheShownDocumentWithItsStack) {
    MoveRectangle(100);
    TQClass_Graphic* shown = Surface->Graphic();
    const int left = Rectangle()->ExtR.Left;
    // the first snapshot becomes unreadable
    TQuarvoStream& stream = *Doc().BackSteps->Step(0)->TheStream;
    stream.Clear();
    stream.write(QByteArray(64, '\x7f'));
    EXPECT_THROW(Surface->RestoreFromBackStream(), std::exception);
    EXPECT_EQ(Surface->Graphic(), shown);
    EXPECT_EQ(Rectangle()->ExtR.Left, left);
    ASSERT_TRUE(Doc().BackSteps);
    EXPECT_EQ(Doc().GetBackStepCount(), 2);
    EXPECT_EQ(Doc().BackSteps->ActStep, 2);
    EXPECT_FALSE(Surface->InBackRestore);
}

TEST_F(PaintFormEditTest, ThePropertyPagesMakeOneUndoStepPerElementVisit) {
    Select();
    // edits in the pages mark the document changed
    Surface->DoPropChange(Rectangle(), Rectangle(), 201, 0);
    EXPECT_TRUE(Doc().IsChangedGraph);
    EXPECT_TRUE(Doc().IsBadGraph);
    Surface->DoPropChange(Rectangle(), Rectangle(), 201, 0);
    Surface->CheckClosePropsElementConnection(Rectangle());
    EXPECT_EQ(Doc().GetBackStepCount(), 2);
    EXPECT_EQ(Doc().BackSteps->Step(1)->StepName, BackStepName(Rectangle()->GetObjName(), 1520));
    EXPECT_FALSE(Doc().IsChangedGraph);
    // leaving without a change stores nothing
    Surface->CheckClosePropsElementConnection(Rectangle());
    EXPECT_EQ(Doc().GetBackStepCount(), 2);

    // a position typed into the position page is a step of its own; leaving the element then adds none
    const int left = Rectangle()->ExtR.Left;
    Rectangle()->SetPosPoint(1, 0, 0, 0);
    TQL_ObjPKoord& position = Doc().GraphicPage()->ObjPosPoint;
    position.ObjPointX1 += 100;
    position.ObjPointX2 += 100;
    Surface->DoPropChange(Rectangle(), Rectangle(), 250, 0);
    ASSERT_EQ(Rectangle()->ExtR.Left, left + 100);
    EXPECT_EQ(Doc().GetBackStepCount(), 3);
    Surface->CheckClosePropsElementConnection(Rectangle());
    EXPECT_EQ(Doc().GetBackStepCount(), 3);
}

TEST_F(PaintFormEditTest, AnElementChosenInThePropertyTreeBlinksUnlessItIsTheSelectionOrOutsideIt) {
    auto* group = Doc().GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    group->SetElementPosition(1000, 1000, 400, 400);
    auto* child = group->GroupObjects()->AddClassToCollection<TQClass_DrawRectangle>();
    child->SetElementPosition(1100, 1100, 100, 100);
    for (TQClass_GraphicElementar* element : {static_cast<TQClass_GraphicElementar*>(group),
                                              static_cast<TQClass_GraphicElementar*>(child)})
        element->GetBasic()->SetLayer(Rectangle()->GetBasic()->Layer());
    struct TCase {
        const char* What;
        TQClass_GraphicElementar* Selected;
        TQClass_GraphicElementar* Chosen;
        LPARAM Times;
        int LoopStop;   // 0: no blinking
    };
    const TCase cases[] = {
        {"nothing selected, three turns by default", nullptr, Rectangle(), 0, 3},
        {"nothing selected, the turns asked for", nullptr, Rectangle(), 5, 5},
        {"inside the selected group", group, child, 2, 2},
        {"the selection itself", Rectangle(), Rectangle(), 0, 0},
        {"outside the selected group", group, Rectangle(), 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        Doc().Q4_ResetAllSelection();
        if (c.Selected) Doc().SetSelectionToThis(c.Selected);
        ASSERT_EQ(Doc().Q4_SelectedElement, c.Selected);
        Surface->DoPropChange(c.Chosen, c.Chosen, 101, c.Times);
        EXPECT_EQ(Surface->HighlightedElement(), c.LoopStop ? c.Chosen : nullptr);
        if (c.LoopStop) {
            EXPECT_EQ(Surface->HighlightLoopStop, c.LoopStop);
        }
        EXPECT_FALSE(Doc().IsChangedGraph) << "blinking changes nothing";
        Surface->ClearHighlightElement();
    }
}

TEST_F(PaintFormEditTest, PropertyActionsFollowTheirTable) {
    // no object chosen in the tree: nothing
    Surface->DoPropChange(nullptr, nullptr, 291, 0);
    EXPECT_FALSE(Doc().IsBadGraph);
    // 201 needs a selection, 205 does not
    Surface->DoPropChange(Rectangle(), Rectangle(), 201, 0);
    EXPECT_FALSE(Doc().IsChangedGraph);
    Surface->DoPropChange(Rectangle(), Rectangle(), 205, 0);
    EXPECT_TRUE(Doc().IsChangedGraph);

    // 206: the scale, then code 26 with reason 2
    Select();
    Deliver();
    Surface->DoPropChange(Rectangle(), Rectangle(), 206, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(paint_form_codes::StateChanged, paint_form_codes::ReasonScale));

    // 263: the page anew, zoomed to it, one undo step "Change page layout"
    Surface->SetZoom(1000, 1000, 8.0, 0, 0);
    Surface->DoPropChange(Rectangle(), Rectangle(), 263, 0);
    EXPECT_DOUBLE_EQ(Surface->ZoomFactor, 1.0);
    EXPECT_EQ(Doc().BackSteps->Step(Doc().GetBackStepCount() - 1)->StepName, GetText(1521));

    // 254 redraws only with anchor points shown; 270 stores "New drawing layer"
    Surface->DoPropChange(Rectangle(), Rectangle(), 270, 0);
    EXPECT_EQ(Doc().BackSteps->Step(Doc().GetBackStepCount() - 1)->StepName, GetText(1088));
    // 210, 211 and 213 without a selected log column or data sequence do nothing
    Doc().IsChangedGraph = false;
    Surface->DoPropChange(Rectangle(), Rectangle(), 210, 0);
    Surface->DoPropChange(Rectangle(), Rectangle(), 211, 0);
    Surface->DoPropChange(Rectangle(), Rectangle(), 213, 0);
    EXPECT_FALSE(Doc().IsChangedGraph);
    // 213 on a selected data sequence brings its axes together and recalculates it
    Doc().Q4_SelectedElement = Doc().GraphicObjects()->AddClassToCollection<TQClass_DrawDataSequence>();
    Surface->DoPropChange(Rectangle(), Rectangle(), 213, 0);
    EXPECT_TRUE(Doc().IsChangedGraph);
    EXPECT_TRUE(Doc().IsBadGraph);
    // 210 on a selected log column applies a changed log width (the right edge stays) and only then marks the
    // document; 211 moves the column for its drawing type so that its right edge keeps its place
    auto* Log = Doc().GraphicObjects()->AddClassToCollection<TQClass_DrawLog>();
    Log->SetElementPosition(1000, 1000, 400, 2000);
    Doc().Q4_SelectedElement = Log;
    TQClass_GraphicBasic& Basic = *Log->GetBasic();
    const auto RightEdge = [&] { return Basic.XPos() + Basic.XWide(); };
    const qint32 Right = RightEdge();
    Doc().IsChangedGraph = false;
    Surface->DoPropChange(Log, Log, 210, 0);
    EXPECT_FALSE(Doc().IsChangedGraph) << "the width did not change";
    Log->LogParams()->LogGraphic()->LogBorhole()->LogLayers()->SetPVInt16(4, 160);
    Surface->DoPropChange(Log, Log, 210, 0);
    EXPECT_TRUE(Doc().IsChangedGraph);
    EXPECT_EQ(Basic.XWide(), 460);
    EXPECT_EQ(RightEdge(), Right);
    Basic.SetBasePX(-12345);
    const qint32 Left = Basic.XPos();
    Doc().IsChangedGraph = false;
    Surface->DoPropChange(Log, Log, 211, 0);
    EXPECT_NE(Basic.XPos(), Left);
    EXPECT_EQ(RightEdge(), Right);
    EXPECT_TRUE(Doc().IsChangedGraph);
    Doc().Q4_SelectedElement = nullptr;
    // 301 reloads the layout snippets and stores "Layout snippet changed"; 300 only for a snippet
    const int steps = Doc().GetBackStepCount();
    Surface->DoPropChange(Rectangle(), Rectangle(), 300, 0);
    EXPECT_EQ(Doc().GetBackStepCount(), steps);
    Surface->DoPropChange(Rectangle(), Rectangle(), 301, 0);
    EXPECT_EQ(Doc().BackSteps->Step(Doc().GetBackStepCount() - 1)->StepName, GetText(2004));
}

TEST_F(PaintFormEditTest, SelectionCommandsNeedASelection) {
    EXPECT_FALSE(Surface->AllowFuncForSel());
    bool canCopy = true, canDuplicate = true, imageOnly = true;
    Surface->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
    EXPECT_FALSE(canCopy);
    EXPECT_FALSE(imageOnly);
    Surface->SelectAll();
    EXPECT_TRUE(Surface->AllowFuncForSel());
    Surface->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
    EXPECT_TRUE(canCopy);
    Surface->Fixieren(true);
    EXPECT_EQ(Doc().GetBackStepCount(), 2);
    Surface->UnSelectAll();
    EXPECT_FALSE(Surface->AllowFuncForSel());
    EXPECT_TRUE(Surface->AllowEditAll());

    // while a polyline is drawn, delete and duplicate do nothing
    Surface->QLObjType = TQL_OType::QLOT_DrawPolyLine;
    EXPECT_NO_THROW(Surface->DeleteSelected(false));
    EXPECT_NO_THROW(Surface->Duplicate());
}

// The element commands on a layout with a second rectangle beside the first, each from a selection of the first.
TEST_F(PaintFormEditTest, ElementCommandsChangeTheDocument) {
    TQClass_GraphicObjects& list = *Doc().GraphicObjects();
    auto* second = list.AddClassToCollection<TQClass_DrawRectangle>();
    second->SetElementPosition(2000, 500, 1000, 1000);
    second->GetBasic()->SetLayer(1);
    TQClass_GraphicElementar* first = Rectangle();
    const int left = first->ExtR.Left;
    ASSERT_EQ(list.Count(), 2);

    // without a selection every command that needs one is disabled
    bool canCopy = true, canDuplicate = true, imageOnly = true;
    Surface->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
    EXPECT_FALSE(canDuplicate);
    EXPECT_FALSE(Surface->AllowEditCutDelete());
    EXPECT_FALSE(Surface->CanSelectEqual());
    EXPECT_FALSE(Surface->AllowArangeNN());

    // the first rectangle to the front and back again
    Doc().SetSelectionToThis(first);
    Surface->AllowEditCopyDuplicate(canCopy, canDuplicate, imageOnly);
    EXPECT_TRUE(canDuplicate);
    EXPECT_TRUE(Surface->AllowEditCutDelete());
    EXPECT_TRUE(Surface->CanSelectEqual());
    EXPECT_FALSE(Surface->AllowArangeNN()) << "no single-object frames selected";
    Surface->ArangeForward();
    EXPECT_EQ(list.ElementAt(1), first);
    Surface->ArangeBackward();
    EXPECT_EQ(list.ElementAt(0), first);
    EXPECT_EQ(Doc().BackSteps->Step(Doc().GetBackStepCount() - 1)->StepName, GetText(1536));

    // select-equal takes in the other rectangle
    Surface->SelectEqualObj();
    EXPECT_EQ(Doc().Q4_CountSelectedObjects(), 2);

    // duplicate: a copy moved right by the duplicate offset becomes the selection
    Surface->UnSelectAll();
    Doc().SetSelectionToThis(first);
    Deliver();
    Surface->Duplicate();
    ASSERT_EQ(list.Count(), 3);
    TQClass_GraphicElementar* copy = list.ElementAt(2);
    EXPECT_EQ(copy->ExtR.Left, left + TQClass_Graphic::DuplicateOffset(*Surface->CreateScreenWorld()));
    EXPECT_EQ(copy->ExtR.Top, first->ExtR.Top);
    EXPECT_EQ(Doc().Q4_SelectedElement, copy);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(paint_form_codes::ElementsChanged));

    // delete removes the selection
    Deliver();
    Surface->DeleteSelected(false);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOf(copy), -1);
    EXPECT_EQ(Doc().BackSteps->Step(Doc().GetBackStepCount() - 1)->StepName, GetText(1519));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(paint_form_codes::ElementsChanged));

    // copy and paste adds the copied element
    Surface->UnSelectAll();
    Doc().SetSelectionToThis(first);
    ASSERT_EQ(Doc().Q4_CountSelectedObjects(), 1);
    Surface->DoCopyToClipboard(true, false, false);
    bool pasteImageOnly = true;
    EXPECT_TRUE(Surface->AllowEditPaste(pasteImageOnly));
    EXPECT_FALSE(pasteImageOnly);
    Surface->PasteFromClipboard();
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(Doc().BackSteps->Step(Doc().GetBackStepCount() - 1)->StepName, GetText(1527));

    // a picture of another program can be pasted on its own
    auto* mime = new QMimeData;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    mime->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(mime);
    EXPECT_TRUE(Surface->AllowEditPaste(pasteImageOnly));
    EXPECT_TRUE(pasteImageOnly);
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Surface->AllowEditPaste(pasteImageOnly));

    // a drawing without the cell and stroke layers is no sign drawing
    EXPECT_FALSE(Surface->IsSignGraphic());
}

TEST_F(PaintFormEditTest, ThePaletteColourGoesToEverySelectedElementInOneUndoStep) {
    auto* second = Doc().GraphicObjects()->AddClassToCollection<TQClass_DrawRectangle>();
    second->SetElementPosition(2000, 500, 1000, 1000);
    second->GetBasic()->SetLayer(1);
    CreateUserPalettes();
    ActiveUserPalette()->ColorPalette()->AddColor(QStringLiteral("Green"), 0x00FF00);
    UserPaletteSelection = {TSignStyle::sbsUsrColor, 1};
    const auto restore = qScopeGuard([] { UserPaletteSelection = {}; });
    const int steps = Doc().GetBackStepCount();
    Doc().IsBadGraph = false;

    Surface->SelectAll();
    ASSERT_EQ(Doc().Q4_CountSelectedObjects(), 2);
    EXPECT_TRUE(Surface->AssignPropsFromPalette());
    for (TQClass_GraphicElementar* element : {Rectangle(), static_cast<TQClass_GraphicElementar*>(second)})
        EXPECT_EQ(element->GetSignOutLine()->Sign()->Colors()->SignColor(), 0x00FF00u);
    EXPECT_TRUE(Doc().IsBadGraph);
    ASSERT_EQ(Doc().GetBackStepCount(), steps + 1);
    EXPECT_EQ(Doc().BackSteps->Step(steps)->StepName, GetText(1528));
}

TEST_F(PaintFormEditTest, LayerBoundariesFromATextAreDrawnThroughTheMasterSectionInOneUndoStep) {
    auto* section = dynamic_cast<TQClass_Section*>(Doc().SECTION_Master());
    ASSERT_NE(section, nullptr);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}})
        section->GetSectionPoints()->AddPoint(x, y, 0, 0, QString(), -1);
    section->CalcSectionPointsDistance();
    section->GetSectionParams()->GetScaleParams()->SetScale(100);
    section->GetSectionParams()->PrepareProjectionParams(*Doc().GraphicPage()->ProjectionParams(), 10);
    const int elements = Doc().GraphicObjects()->Count();
    const int steps = Doc().GetBackStepCount();
    Doc().IsBadGraph = false;

    // the second layer lies off the line
    Surface->ImportGOKFromASCII(QStringLiteral("[LAYER_1]\n10 0 10\n60 0 9\n[LAYER_2]\n500 500 0\n600 600 0\n"),
                                nullptr);
    EXPECT_EQ(Doc().GraphicObjects()->Count(), elements + 1);
    EXPECT_TRUE(Doc().IsBadGraph);
    ASSERT_EQ(Doc().GetBackStepCount(), steps + 1);
    EXPECT_EQ(Doc().BackSteps->Step(steps)->StepName, GetText(1543));
}

// A drawing with the cell and stroke layers shows its fill-pattern definition in the text window.
TEST_F(PaintFormEditTest, TheFillPatternDefinitionOfASignDrawingIsShown) {
    TQClass_Layers* layers = Doc().GraphicLayers()->Layers();
    const int cell = layers->AddNewLayer(SignCellLayerName)->Number();
    layers->AddNewLayer(SignStrokeLayerName);
    Doc().OBJECTS_AddRectangle(Doc().GraphicObjects(), 100, 200, 1500, 1000, cell, nullptr);
    ASSERT_TRUE(Surface->IsSignGraphic());
    QString caption, text;
    QSize size;
    ExecModalHandler = [&](QDialog& ADialog) {
        caption = ADialog.windowTitle();
        size = ADialog.size();
        if (auto* memo = dynamic_cast<TDlgShowMemo*>(&ADialog)) text = memo->AMemo->toPlainText();
        return int(mrOk);
    };
    const auto reset = qScopeGuard([] { ExecModalHandler = nullptr; });
    Surface->ShowAsciiSignDef();
    EXPECT_EQ(caption, GetText(2838));
    EXPECT_EQ(size, QSize(459, 331));
    EXPECT_TRUE(text.contains(QStringLiteral("[150,100]"))) << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Symbol1:"))) << text;
}

// The surface switches its document to the default sign table of the palette options: without one set nothing
// changes; with one the fills take that table and one undo step names the switch.
TEST_F(PaintFormEditTest, TheDefaultSignTableOfThePaletteOptionsSwitchesTheFills) {
    const bool ownRegistry = !SignRegistry();
    if (ownRegistry) QuarvoSignRegistry = new TSGN_SgnReg;
    const auto freeRegistry = qScopeGuard([ownRegistry] {
        if (ownRegistry) FreeSignRegistry();
    });
    SignRegistry()->RefreshSignLib(QStringLiteral("OTHER"), CreateRuntime<TQClass_SignLib>());
    const QString before = Rectangle()->GetFillSign()->SignDefs()->SignTab();
    const int steps = Surface->GetBackStepCount();
    Surface->ChangeQUARDEFSign();
    EXPECT_EQ(Rectangle()->GetFillSign()->SignDefs()->SignTab(), before);
    EXPECT_EQ(Surface->GetBackStepCount(), steps);

    UserRegWriteString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                       QStringLiteral("ChangeQUARDEF"), QStringLiteral("OTHER"));
    Surface->ChangeQUARDEFSign();
    EXPECT_EQ(Rectangle()->GetFillSign()->SignDefs()->SignTab(), QStringLiteral("OTHER"));
    EXPECT_EQ(Surface->GetBackStepCount(), steps + 1);
    EXPECT_TRUE(Surface->GetBackStepMenuName().contains(GetText(4594))) << Surface->GetBackStepMenuName().toStdString();
}

} // namespace
} // namespace quarvo::test
