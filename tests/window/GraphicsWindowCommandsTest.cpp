// The commands of the graphics window: enabling of tool buttons and menu entries, the drawing-tool groups, the File
// menu's entries, the keys with their language variants, the wheel and saving.
#include "GraphicsWindowTestSupport.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "window/Dlg_PrintPreview.h"
#include "window/TGraphicsWindowHooks.h"
#include "window/TPageManager.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace quarvo::test {
namespace {

class GraphicsWindowCommandsTest : public GraphicsWindowTest {
protected:
    void SetUp() override {
        GraphicsWindowTest::SetUp();
        Window->show();
        QCoreApplication::processEvents();
    }
    TQGPaintForm& Surface() const { return *Window->GetActGRFPage()->GRFWin; }
    TQClass_Graphic& Doc() const { return *Surface().Graphic(); }
    bool Down(int ATag) const { return Window->ToolButton(ATag)->isChecked(); }
    // The key through the window's key preview; true when the window consumed it.
    bool Key(int AKey, Qt::KeyboardModifiers AMods = Qt::ControlModifier) {
        QKeyEvent Event(QEvent::KeyPress, AKey, AMods);
        return Window->FormKeyDown(&Event);
    }
    // Opens a layout with a rectangle on a new page; the selection is empty.
    void OpenLayout() {
        Window->LoadFile(WriteLayout(QStringLiteral("Sheet.QLO")), false, true, false);
        QCoreApplication::processEvents();
    }
    template <class T> void SelectNew() {
        auto* Element = Doc().GraphicObjects()->AddClassToCollection<T>();
        Doc().Q4_SelectedElement = Element;
    }
    // The menu of the menu-bar button, dropped down by a click as the user does; hide it when done.
    QMenu& OpenMenu(int AButton) {
        static const char* const Names[] = {"PUFile", "PUEdit", "PUView", "PUArange", "PUOptions", "PUExtras"};
        QToolButton* Button = Window->MenuBarButtons().at(AButton);
        auto* Menu = Window->findChild<QMenu*>(QLatin1String(Names[AButton]));
        QTest::mouseClick(Button, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Menu->isVisible());
        return *Menu;
    }
    void Wheel(int ADelta, Qt::KeyboardModifiers AMods) {
        QWidget* Port = Surface().viewport();
        const QPointF Local(Port->width() / 2.0, Port->height() / 2.0);
        QWheelEvent Event(Local, Port->mapToGlobal(Local), QPoint(), QPoint(0, ADelta), Qt::NoButton, AMods,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Port, &Event);
    }
};

// The tool buttons over three pages: the empty first page, a layout with nothing selected, with a polyline and with
// an object frame selected. Code 1009 is never enabled.
TEST_F(GraphicsWindowCommandsTest, ToolButtonsFollowThePageAndTheSelection) {
    struct Row {
        int Tag;
        bool Empty, Layout, Polyline, Frame;
    };
    const Row Rows[] = {
        {1001, true, true, true, true},    {1003, true, true, true, true},    {1009, false, false, false, false},
        {1052, true, true, true, true},    {1054, false, false, true, false}, {1061, true, true, true, true},
        {1062, false, false, false, true}, {1074, false, false, false, true}, {1073, true, true, true, true},
        {220, false, false, false, false}, {221, false, false, false, false}, {224, true, true, true, true},
        {243, false, false, false, false}, {917, false, false, false, false},
    };
    const auto Check = [&](bool Row::*AColumn, const char* AName) {
        Window->SetControlStatus();
        for (const Row& R : Rows) {
            EXPECT_EQ(Window->GetControlStatus(R.Tag), R.*AColumn ? 1 : 0) << AName << " code " << R.Tag;
            if (QToolButton* B = Window->ToolButton(R.Tag)) {
                EXPECT_EQ(B->isEnabled(), R.*AColumn) << AName << R.Tag;
            }
        }
    };
    Check(&Row::Empty, "empty page");
    OpenLayout();
    Check(&Row::Layout, "layout");
    SelectNew<TQClass_DrawPolyLine>();
    Check(&Row::Polyline, "polyline selected");
    SelectNew<TQClass_SObjectFrame>();
    Check(&Row::Frame, "frame selected");
    EXPECT_TRUE(Window->ToolButton(1009)->isHidden());
    EXPECT_TRUE(Window->ToolButton(236)->isEnabled());
}

TEST_F(GraphicsWindowCommandsTest, MenuEntriesFollowTheDocumentAndUnbuiltOperationsStayDisabled) {
    struct Row {
        int Tag;
        bool Empty, Layout;
    };
    // 1010 export needs elements; undo, cut, group and fix need a step or a selection; 217 and 219 open their
    // registered dialogs.
    const Row Rows[] = {{1002, true, true},   {1003, true, true},   {1004, true, true},  {1010, false, true},
                        {1014, false, false}, {1017, false, false}, {105, false, false}, {107, false, false},
                        {201, false, false},  {208, false, false},  {226, true, true},   {228, false, false},
                        {217, true, true},    {219, true, true},    {908, true, true},   {1007, true, true}};
    for (const Row& R : Rows) EXPECT_EQ(Window->MenuItemEnabled(R.Tag), R.Empty) << "empty page, code " << R.Tag;
    OpenLayout();
    for (const Row& R : Rows) EXPECT_EQ(Window->MenuItemEnabled(R.Tag), R.Layout) << "layout, code " << R.Tag;
    // with the rectangle selected: fixing and order follow the selection, undo the step that fixing stores
    Window->ExecuteCommand(113);
    struct SelRow {
        int Tag;
        bool Selected;
    };
    const SelRow SelRows[] = {{113, true},  {108, true},  {208, true},  {209, true}, {206, true},
                              {105, false}, {106, false}, {201, false}, {202, false}};
    for (const SelRow& R : SelRows) EXPECT_EQ(Window->MenuItemEnabled(R.Tag), R.Selected) << "selected, code " << R.Tag;
    Window->ExecuteCommand(208);
    EXPECT_TRUE(Window->MenuItemEnabled(105)) << "fixing stored an undo step";
    Window->ExecuteCommand(105);
    EXPECT_FALSE(Window->MenuItemEnabled(105));
    EXPECT_TRUE(Window->MenuItemEnabled(106));
    // an empty slot disables its command
    const auto Snap = std::exchange(GraphicsWindowHooks().ShowSnapDialog, nullptr);
    EXPECT_FALSE(Window->MenuItemEnabled(217));
    GraphicsWindowHooks().ShowSnapDialog = Snap;

    // the projection and the polyline import follow their dialogs' slots
    EXPECT_TRUE(Window->MenuItemEnabled(218));
    EXPECT_TRUE(Window->MenuItemEnabled(1016));
    const TGraphicsWindowHooks Registered = GraphicsWindowHooks();
    GraphicsWindowHooks().ExecuteProjectionSystemDialog = nullptr;
    GraphicsWindowHooks().ExecuteImportPolylinesDialog = nullptr;
    EXPECT_FALSE(Window->MenuItemEnabled(218));
    EXPECT_FALSE(Window->MenuItemEnabled(1016));
    GraphicsWindowHooks() = Registered;
    // the captions come from the text table, the key after the tab
    EXPECT_EQ(Window->CommandAction(1002)->text(), GetText(1672));
    EXPECT_TRUE(Window->CommandAction(1002)->text().contains(QLatin1Char('\t')));
    EXPECT_TRUE(Window->CommandAction(1002)->shortcut().isEmpty());
    EXPECT_EQ(Window->MenuBarButtons().at(0)->text(), GetText(1660));
}

// A document that cannot be edited (a quick layout) offers none of the entries that change it; the same document
// made editable again offers them all.
TEST_F(GraphicsWindowCommandsTest, ADocumentThatCannotBeEditedOffersNoEntryThatChangesIt) {
    OpenLayout();
    const int Tags[] = {1007, 1015, 210, 218, 908, 909, 910};
    for (int Tag : Tags) EXPECT_TRUE(Window->MenuItemEnabled(Tag)) << "editable, code " << Tag;
    Doc().SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
    ASSERT_FALSE(Doc().CanEdit());
    for (int Tag : Tags) EXPECT_FALSE(Window->MenuItemEnabled(Tag)) << "quick layout, code " << Tag;
    Doc().SetGraphicOption(TQClass_Graphic::OptionQuickLayout, false);
    for (int Tag : Tags) EXPECT_TRUE(Window->MenuItemEnabled(Tag)) << "editable again, code " << Tag;
}

// The system layout list cannot be saved, configured nor converted, while its layouts can still be chosen and
// edited; without an active report neither report step is offered.
TEST_F(GraphicsWindowCommandsTest, TheSystemLayoutListDisablesSavingAndItsConfiguration) {
    struct Row {
        int Tag;
        bool Status; // GetControlStatus, else the menu entry
        bool Enabled;
    };
    const Row Rows[] = {
        {1001, true, true}, {1003, true, false}, {1008, true, true},   {220, true, true},   {221, true, false},
        {222, true, false}, {1052, true, true},  {1003, false, false}, {1004, false, true}, {1007, false, true},
        {220, false, true}, {232, false, false}, {233, false, false},  {226, false, true},
    };
    auto List = CreateRoot<TQClass_LayoutList>();
    auto Layout = CreateRoot<TQClass_Graphic>();
    Layout->SetIsLayout(true);
    Layout->SetLListID(1);
    List->AtInsertLayout(0, std::move(Layout));
    const QString Path = PathOf(QStringLiteral("System.QLL"));
    List->SaveQuarvoClassToFile(Path);
    QuarvoConfig->GetConfigSystem()->SystemLayoutList = Path;
    const auto Reset = qScopeGuard([] { QuarvoConfig->GetConfigSystem()->SystemLayoutList.clear(); });
    Window->LoadFile(Path, false, true, true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Surface().IsLayoutListPage());
    Window->SetControlStatus();
    for (const Row& R : Rows) {
        const bool Enabled = R.Status ? Window->GetControlStatus(R.Tag) == 1 : Window->MenuItemEnabled(R.Tag);
        EXPECT_EQ(Enabled, R.Enabled) << (R.Status ? "button " : "menu ") << R.Tag;
    }
    EXPECT_FALSE(Window->ToolButton(1003)->isEnabled());
    // the layout list's sub-menu names its commands
    for (const auto& [Tag, Caption] : {std::pair{232, "Configure layout list..."},
                                       {233, "Convert to layout collection..."},
                                       {234, "Edit layout collection..."},
                                       {235, "New layout collection..."}})
        EXPECT_EQ(Window->CommandAction(Tag)->text().remove(QLatin1Char('&')), QLatin1String(Caption)) << Tag;
}

TEST_F(GraphicsWindowCommandsTest, DrawingToolsReleaseTheirGroups) {
    OpenLayout();
    // the section tool stays down while a complex tool and then zoom-in are chosen
    Window->SetSectionToolButton();
    EXPECT_TRUE(Down(231));
    EXPECT_FALSE(Down(1051));
    Window->ToolButton(1061)->click();
    EXPECT_TRUE(Down(1061));
    EXPECT_TRUE(Down(231));
    EXPECT_EQ(Surface().QLObjType, TQL_OType::QLOT_SObjectFrame);
    Window->ToolButton(224)->click();
    EXPECT_TRUE(Down(224));
    EXPECT_FALSE(Down(1061)) << "the complex tool is released";
    EXPECT_FALSE(Down(1051)) << "the simple tools are released";
    EXPECT_TRUE(Down(231)) << "the section button is not in group 1";
    EXPECT_EQ(Surface().QLObjType, TQL_OType::QLOT_ZoomIn);

    // a simple tool releases zoom and complex tools; clicking it again returns to the pointer
    Window->ToolButton(1055)->click();
    EXPECT_TRUE(Down(1055));
    EXPECT_FALSE(Down(224));
    EXPECT_FALSE(Down(231)) << "one button of a tool bar is down";
    Window->ToolButton(1055)->click();
    EXPECT_FALSE(Down(1055));
    EXPECT_TRUE(Down(1051));
    EXPECT_EQ(Surface().QLObjType, TQL_OType::QLOT_Null);

    // the menu item and the button of the same code do the same
    Surface().SetZoom(0, 0, 4.0, 0, 0);
    Window->CommandAction(226)->trigger();
    const double PageZoom = Surface().ZoomFactor;
    Surface().SetZoom(0, 0, 4.0, 0, 0);
    Window->ToolButton(226)->click();
    EXPECT_DOUBLE_EQ(Surface().ZoomFactor, PageZoom);
}

TEST_F(GraphicsWindowCommandsTest, TheFileMenuFromATabAndTheHistory) {
    const QString A = WriteLayout(QStringLiteral("A.QLO"));
    const QString B = WriteLayout(QStringLiteral("B.QLO"));
    Window->LoadFile(A, false, true, false);
    Window->LoadFile(B, false, true, false);
    QMenu* File = Window->Menus().at(0);
    Window->PopupFileMenu(false, QPoint(10, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->CommandAction(1002)->isVisible());
    EXPECT_EQ(Window->CommandAction(1019)->text(), QStringLiteral("1 - B.QLO"));
    EXPECT_EQ(Window->CommandAction(1020)->text(), QStringLiteral("2 - A.QLO"));
    EXPECT_FALSE(Window->CommandAction(1021)->isVisible());
    File->hide();
    Window->PopupFileMenu(true, QPoint(10, 10));
    QCoreApplication::processEvents();
    for (const int Tag : {1002, 1001, 1015, 1018, 1019}) EXPECT_FALSE(Window->CommandAction(Tag)->isVisible()) << Tag;
    EXPECT_TRUE(Window->CommandAction(1005)->isVisible());
    File->hide();

    // history entry 2 opens A again (its page is shown); an entry beyond the history does nothing
    Window->CommandAction(1020)->trigger();
    EXPECT_EQ(FileOf(Active()), QStringLiteral("A.QLO"));
    const int Pages = PageCount();
    Window->ExecuteCommand(1025);
    EXPECT_EQ(PageCount(), Pages);
}

// The Edit and Arrange entries with and without a selection, and the clipboard and Delete keys through the window.
TEST_F(GraphicsWindowCommandsTest, EditCommandsFollowTheSelectionAndChangeTheDocument) {
    OpenLayout();
    QGuiApplication::clipboard()->clear();
    struct Row {
        int Tag;
        bool Unselected, Selected;
    };
    // cut and delete, duplicate, select-equal and the order need a selection; paste needs something to paste;
    // frames by elevation need two single-object frames
    const Row Rows[] = {{107, false, true}, {111, false, true}, {112, false, true},  {114, false, true},
                        {206, false, true}, {207, false, true}, {110, false, false}, {212, false, false}};
    for (const Row& R : Rows) EXPECT_EQ(Window->MenuItemEnabled(R.Tag), R.Unselected) << "unselected, code " << R.Tag;
    Window->ExecuteCommand(113);
    for (const Row& R : Rows) EXPECT_EQ(Window->MenuItemEnabled(R.Tag), R.Selected) << "selected, code " << R.Tag;

    TQClass_GraphicObjects& List = *Doc().GraphicObjects();
    const int Count = List.Count();
    EXPECT_TRUE(Key(Qt::Key_C));
    EXPECT_TRUE(Window->MenuItemEnabled(110)) << "the copied elements can be pasted";
    EXPECT_TRUE(Key(Qt::Key_V));
    EXPECT_EQ(List.Count(), Count + 1);
    EXPECT_TRUE(Key(Qt::Key_D));
    EXPECT_EQ(List.Count(), Count + 2);
    EXPECT_TRUE(Key(Qt::Key_Delete, Qt::NoModifier));
    EXPECT_EQ(List.Count(), Count + 1);
    EXPECT_TRUE(Key(Qt::Key_Z));
    EXPECT_EQ(Doc().GraphicObjects()->Count(), Count + 2) << "undo brings the deleted copy back";
    QGuiApplication::clipboard()->clear();
}

// The keys with their language; "consumed" tells whether the key stays away from the focused control.
TEST_F(GraphicsWindowCommandsTest, KeysFollowTheLanguage) {
    OpenLayout();
    struct Row {
        TResourceLanguage Language;
        int Key;
        Qt::KeyboardModifiers Mods;
        bool Consumed;
        bool ZoomsToPage;
    };
    const auto Ctrl = Qt::ControlModifier;
    const Row Rows[] = {
        {TResourceLanguage::gstr_german, Qt::Key_B, Ctrl, true, false},
        {TResourceLanguage::gstr_german, Qt::Key_M, Ctrl, false, false},
        {TResourceLanguage::gstr_english, Qt::Key_M, Ctrl, true, false},
        {TResourceLanguage::gstr_english, Qt::Key_T, Ctrl, true, true},
        {TResourceLanguage::gstr_english, Qt::Key_H, Ctrl, false, false},
        {TResourceLanguage::gstr_dutch, Qt::Key_T, Ctrl, true, false},
        {TResourceLanguage::gstr_dutch, Qt::Key_H, Ctrl, true, true},
        {TResourceLanguage::gstr_dutch, Qt::Key_L, Ctrl, true, false},
        {TResourceLanguage::gstr_english, Qt::Key_L, Ctrl, false, false},
        {TResourceLanguage::gstr_dutch, Qt::Key_Y, Ctrl, true, false},
        {TResourceLanguage::gstr_english, Qt::Key_Y, Ctrl, false, false},
        {TResourceLanguage::gstr_dutch, Qt::Key_E, Ctrl, false, false},
        {TResourceLanguage::gstr_english, Qt::Key_T, Ctrl | Qt::AltModifier, false, false},
        {TResourceLanguage::gstr_english, Qt::Key_Left, Qt::NoModifier, false, false},
    };
    // the commands not yet part of the program report it in a message
    int Reports = 0;
    ExecModalHandler = [&](QDialog&) { return ++Reports, int(mrOk); };
    for (const Row& R : Rows) {
        CurrentUILanguage = R.Language;
        Surface().SetZoom(0, 0, 4.0, 0, 0);
        const bool Consumed = Key(R.Key, R.Mods);
        EXPECT_EQ(Consumed, R.Consumed) << int(R.Language) << " key " << R.Key;
        EXPECT_EQ(Surface().ZoomFactor != 4.0, R.ZoomsToPage) << int(R.Language) << " key " << R.Key;
    }

    ExecModalHandler = nullptr;
    EXPECT_EQ(Reports, 0) << "Ctrl+L and F10 run their commands";

    // Ctrl+N adds a page after the active one, Ctrl+Tab goes round, Ctrl+F4 closes, Ctrl+K toggles snapping
    CurrentUILanguage = TResourceLanguage::gstr_english;
    const int Pages = PageCount();
    EXPECT_TRUE(Key(Qt::Key_N));
    EXPECT_EQ(PageCount(), Pages + 1);
    const int New = Active();
    EXPECT_TRUE(Key(Qt::Key_Tab));
    EXPECT_NE(Active(), New);
    EXPECT_TRUE(Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_EQ(Active(), New);
    EXPECT_TRUE(Key(Qt::Key_F4));
    EXPECT_EQ(PageCount(), Pages);
    const bool Snap = GraphicEditorSnap;
    EXPECT_TRUE(Key(Qt::Key_K));
    EXPECT_NE(GraphicEditorSnap, Snap);
    EXPECT_EQ(Doc().UISnap, GraphicEditorSnap);
}

TEST_F(GraphicsWindowCommandsTest, CtrlOOpensTheChosenFile) {
    const QString A = WriteLayout(QStringLiteral("Chosen.QLO"));
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Files = qobject_cast<QFileDialog*>(&ADialog);
        if (!Files) return int(mrCancel);
        Files->selectFile(A);
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(Key(Qt::Key_O));
    ExecModalHandler = nullptr;
    EXPECT_EQ(FileOf(Active()), QStringLiteral("Chosen.QLO"));
}

TEST_F(GraphicsWindowCommandsTest, TheWheelZoomsOnceWithCtrlAndScrollsOtherwise) {
    OpenLayout();
    Surface().SetZoom(0, 0, 2.0, 0, 0);
    Wheel(240, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Surface().ZoomFactor, 2.4) << "one zoom step for one message";
    QScrollBar* V = Surface().verticalScrollBar();
    V->setValue(100);
    Wheel(-120, Qt::NoModifier);
    EXPECT_EQ(V->value(), 108);
    Wheel(120, Qt::NoModifier);
    EXPECT_EQ(V->value(), 100);
    // outside the surface the wheel is not handled
    bool Handled = true;
    Window->HandleMouseWheelDown(Qt::NoModifier, Surface().viewport()->mapToGlobal(QPoint(-50, -50)), Handled);
    EXPECT_FALSE(Handled);
}

TEST_F(GraphicsWindowCommandsTest, CtrlSRewritesTheChangedLayout) {
    const QString File = WriteLayout(QStringLiteral("Edit.QLO"));
    Window->LoadFile(File, false, true, false);
    Doc().OBJECTS_AddRectangle(Doc().GraphicObjects(), 100, 100, 200, 200, 1, nullptr);
    Doc().IsChangedGraph = true;
    EXPECT_TRUE(Key(Qt::Key_S));
    EXPECT_FALSE(Doc().IsChangedGraph);
    auto Reread = CreateRoot<TQClass_Graphic>();
    Reread->LoadFromFileExt(File);
    EXPECT_EQ(Reread->GraphicObjects()->Count(), 2);
    EXPECT_EQ(Reread->GraphicObjects()->Count(), Doc().GraphicObjects()->Count());
}

TEST_F(GraphicsWindowCommandsTest, PrintOpensThePrintPreviewWithThePagesOfTheActiveDocument) {
    OpenLayout();
    int Pages = -1;
    bool Preview = false;
    ExecModalHandler = [&](QDialog& Dialog) {
        if (auto* P = qobject_cast<TDlgPrintPreview*>(&Dialog)) Preview = true, Pages = P->PageManager().Count();
        return mrCancel;
    };
    Window->ExecuteCommand(1008);
    ExecModalHandler = nullptr;
    EXPECT_TRUE(Preview);
    EXPECT_EQ(Pages, 1);
    EXPECT_FALSE(Surface().PrintEvent_OnPageRendered) << "the surface's receiver is unbound afterwards";
}

// The Edit menu names a paste that can only take a picture; the View menu offers the fill-pattern definition only for
// a sign drawing; the Options menu ticks projection and all layers from the active page, not from the last click.
TEST_F(GraphicsWindowCommandsTest, MenuCaptionsTicksAndTheSignEntryFollowTheActivePage) {
    OpenLayout();
    struct Row {
        const char* What;
        bool Picture;
        quint16 Text;
    };
    const Row Rows[] = {{"a picture only", true, 4675}, {"elements", false, 1670}};
    for (const Row& R : Rows) {
        if (R.Picture) {
            QImage Image(4, 4, QImage::Format_RGB32);
            Image.fill(Qt::green);
            QGuiApplication::clipboard()->setImage(Image);
        } else {
            Window->ExecuteCommand(113);
            Window->ExecuteCommand(108);
        }
        QMenu& Edit = OpenMenu(1);
        EXPECT_EQ(Window->CommandAction(110)->text(), GetText(R.Text)) << R.What;
        EXPECT_EQ(Window->CommandAction(108)->text(), GetText(1669)) << R.What;
        Edit.hide();
    }
    QGuiApplication::clipboard()->clear();

    QMenu& View = OpenMenu(2);
    EXPECT_FALSE(Window->CommandAction(241)->isVisible()) << "a plain layout";
    View.hide();
    TQClass_Layers* Layers = Doc().GraphicLayers()->Layers();
    const int Cell = Layers->AddNewLayer(SignCellLayerName)->Number();
    Layers->AddNewLayer(SignStrokeLayerName);
    Doc().OBJECTS_AddRectangle(Doc().GraphicObjects(), 100, 200, 1500, 1000, Cell, nullptr);
    ASSERT_TRUE(Surface().IsSignGraphic());
    OpenMenu(2).hide();
    EXPECT_TRUE(Window->CommandAction(241)->isVisible()) << "a sign drawing";
    EXPECT_EQ(Window->CommandAction(241)->text(), GetText(2838));

    // all layers and the projection switched on the first layout, then a second layout with neither
    QMenu& Options = OpenMenu(4);
    const auto Click = [&](int ATag) {
        QTest::mouseClick(&Options, Qt::LeftButton, {}, Options.actionGeometry(Window->CommandAction(ATag)).center());
        QCoreApplication::processEvents();
    };
    Click(215);
    const bool AllLayers = Surface().GetShowAllLayer();
    OpenMenu(4);
    Click(214);
    const bool Projection = Surface().GetPrjSystemIsOn();
    OpenMenu(4).hide();
    EXPECT_EQ(Window->CommandAction(215)->isChecked(), AllLayers);
    EXPECT_EQ(Window->CommandAction(214)->isChecked(), Projection);
    Window->LoadFile(WriteLayout(QStringLiteral("Other.QLO")), false, true, false);
    QCoreApplication::processEvents();
    ASSERT_NE(Surface().GetShowAllLayer(), AllLayers);
    ASSERT_NE(Surface().GetPrjSystemIsOn(), Projection);
    OpenMenu(4).hide();
    EXPECT_EQ(Window->CommandAction(215)->isChecked(), !AllLayers) << "the page's layers, not the last click";
    EXPECT_EQ(Window->CommandAction(214)->isChecked(), !Projection) << "the page's projection, not the last click";
}

// Delete while the polygon tool edits a polyline takes the selected knot; the polyline stays.
TEST_F(GraphicsWindowCommandsTest, DeleteWhileAPolygonIsEditedTakesItsSelectedKnot) {
    OpenLayout();
    auto* Poly = Doc().GraphicObjects()->AddClassToCollection<TQClass_DrawPolyLine>();
    for (const TPoint& P : {TPoint{100, 100}, TPoint{500, 100}, TPoint{300, 400}})
        Poly->PolyPoints()->AddSimplePoint(P, false);
    Poly->SetExtention();
    Doc().Q4_SelectedElement = Poly;
    const int Count = Doc().GraphicObjects()->Count();
    Window->SetControlStatus();
    Window->ToolButton(1054)->click();
    ASSERT_TRUE(Surface().InPolyEdit());
    Poly->ActSelPunkt = 2;
    for (const Qt::KeyboardModifiers Mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)})
        EXPECT_TRUE(Key(Qt::Key_Delete, Mods));
    EXPECT_EQ(Doc().GraphicObjects()->Count(), Count) << "the polyline is not deleted";
    EXPECT_EQ(Poly->KnotenCount(), 2) << "one knot went, the last two stay";
}

// The preferences that put the property panel on the other side move the shown panel at once.
TEST_F(GraphicsWindowCommandsTest, PreferencesThatMoveThePropertyPanelMoveItAtOnce) {
    OpenLayout();
    Window->Props_Show();
    const bool WasRight = GraphicEditorPropsRight;
    const auto Restore = qScopeGuard([WasRight] { GraphicEditorPropsRight = WasRight; });
    const auto Dialog = std::exchange(GraphicsWindowHooks().ShowEnvironmentDialog, [](QWidget*, int, qint64) {
        GraphicEditorPropsRight = !GraphicEditorPropsRight;
    });
    const auto Back = qScopeGuard([&] { GraphicsWindowHooks().ShowEnvironmentDialog = Dialog; });
    QWidget* Panel = Window->PropertiesPanel();
    const int Before = Panel->mapTo(Window.get(), QPoint()).x();
    Window->CommandAction(219)->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(Panel->mapTo(Window.get(), QPoint()).x(), Before) << "the panel moved to the other side";
}

// A language change reaches the cross-section and site-plan tool dialogs, which the main window owns.
TEST_F(GraphicsWindowCommandsTest, ALanguageChangeReachesTheToolDialogs) {
    std::vector<QWidget*> Tools{Window->CrossSectionObjectsTool(), Window->CrossSectionLineTool(),
                                Window->SitePlanObjectsTool()};
    for (QWidget* Tool : Tools) {
        ASSERT_NE(Tool, nullptr);
        Tool->setWindowTitle(QStringLiteral("stale"));
    }
    Window->LanguageChanged();
    for (QWidget* Tool : Tools)
        EXPECT_NE(Tool->windowTitle(), QStringLiteral("stale")) << Tool->objectName().toStdString();
}

} // namespace
} // namespace quarvo::test
