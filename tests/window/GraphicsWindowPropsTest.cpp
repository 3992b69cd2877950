// The property panel of the graphics window: what it connects to for none, one and several selected elements, the
// kind of page it keeps open from one element to the next, the stored sizes and their bounds, the side it stands
// on, the stop around document changes (also when they fail), and the palette tool's stored position.
#include "GraphicsWindowTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawRectangle.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/DLG_GRF_RU_Palette.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// A rectangle whose settings tree cannot be built: connecting the panel to it fails.
class BrokenTreeRectangle : public TQClass_DrawRectangle {
    QUARVO_CLASS(BrokenTreeRectangle, TQClass_DrawRectangle)
public:
    TQ_Quarvo* TreeViewUI_DefaultClass() const override {
        throw EQuarvoError::CreateStr(QStringLiteral("no settings tree"));
    }
};

QUARVO_CLASS_IMPL(BrokenTreeRectangle)

class GraphicsWindowPropsTest : public GraphicsWindowTest {
protected:
    void SetUp() override {
        GraphicsWindowTest::SetUp();
        StartWindow();
    }
    // The window as its first show leaves it, in the editing layout, with a layout of three rectangles open.
    void StartWindow() {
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
    }
    void RestartWindow() {
        Window.reset();
        Window = std::make_unique<TGRF_MAIN>();
        Window->resize(800, 600);
        StartWindow();
    }
    TQGPaintForm& Surface() const { return *Window->GetActGRFPage()->GRFWin; }
    TQClass_Graphic& Doc() const { return *Surface().Graphic(); }
    TQClass_GraphicElementar* Element(int i) const { return Doc().GraphicObjects()->ElementAt(i); }
    TQuarvoFrameHandler& Handler() const { return *Window->GraphicFrameHandler(); }
    TQ_Quarvo* Shown() const { return Handler().PropertyObject(); }
    // As a click does: on an element it selects that one alone, beside the elements nothing.
    void Select(TQClass_GraphicElementar* AElement) {
        if (AElement)
            Doc().SetSelectionToThis(AElement);
        else
            Doc().UI_UnselectAll();
        QCoreApplication::processEvents();
    }
    // The first node of the property tree; a new tree gives a new node.
    TQuarvoTreeNode* FirstNode() const {
        auto* Tree = Window->findChild<TQuarvoTreeView*>(QStringLiteral("PropsTV"));
        return Tree && Tree->TopLevelCount() > 0 ? Tree->TopLevelNode(0) : nullptr;
    }
};

TEST_F(GraphicsWindowPropsTest, ThePanelShowsTheDocumentTheElementOrTheMultiSelection) {
    ASSERT_EQ(Doc().GraphicObjects()->Count(), 3);
    EXPECT_FALSE(Window->Props_PageActive()) << "hidden at start";
    EXPECT_EQ(Shown(), nullptr) << "a hidden panel connects to nothing";
    Window->Props_Show();
    EXPECT_EQ(Shown(), &Doc()) << "nothing selected";
    Select(Element(1));
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(Element(1)));
    // a selection message for the same element keeps its tree
    TQuarvoTreeNode* Node = FirstNode();
    ASSERT_NE(Node, nullptr);
    Window->HandleGraphicMessage(1, 0);
    EXPECT_EQ(FirstNode(), Node);

    Surface().SelectAll();
    QCoreApplication::processEvents();
    ASSERT_GE(Doc().Q4_CountSelected, 2);
    ASSERT_NE(Doc().Q4_MultiSelected, nullptr);
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(Doc().Q4_MultiSelected.get()));
    // the multi-selection is connected again on every change of the set
    int Rebuilt = 0;
    QAbstractItemModel* Model = Window->findChild<TQuarvoTreeView*>(QStringLiteral("PropsTV"))->model();
    const QMetaObject::Connection Reset = QObject::connect(Model, &QAbstractItemModel::modelReset, [&] { ++Rebuilt; });
    const QMetaObject::Connection Removed =
        QObject::connect(Model, &QAbstractItemModel::rowsRemoved, [&] { ++Rebuilt; });
    Window->HandleGraphicMessage(1, 0);
    QObject::disconnect(Reset);
    QObject::disconnect(Removed);
    EXPECT_GT(Rebuilt, 0);
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(Doc().Q4_MultiSelected.get()));

    Select(nullptr);
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(&Doc()));
    Window->Props_Close();
    EXPECT_EQ(Shown(), nullptr) << "hiding lets go";
}

TEST_F(GraphicsWindowPropsTest, TheNextElementOpensOnTheSameKindOfPage) {
    Window->Props_Show();
    Select(Element(0));
    TQClass_GraphicBasic* Basic = Element(0)->GetBasic();
    ASSERT_NE(Basic, nullptr);
    Handler().DoTVSelectNodeByObject(Basic);
    QCoreApplication::processEvents();
    ASSERT_EQ(Handler().FrameSelectedClass(), static_cast<TQ_Quarvo*>(Basic));
    Select(Element(2));
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(Element(2)));
    EXPECT_EQ(Handler().FrameSelectedClass(), static_cast<TQ_Quarvo*>(Element(2)->GetBasic()))
        << "the second element's position page";
    // from the element's own page the next element opens on its own page
    Handler().DoTVSelectNodeByObject(Element(2));
    QCoreApplication::processEvents();
    Select(Element(1));
    EXPECT_NE(Handler().FrameSelectedClass(), static_cast<TQ_Quarvo*>(Element(1)->GetBasic()));
}

TEST_F(GraphicsWindowPropsTest, StoredSizesOutsideTheirBoundsKeepTheDesignedOnes) {
    const QString Key = GRFMainRegKey;
    struct Case {
        int Height, Width, ShownHeight, ShownWidth;
    };
    // designed: tree 200 high, panel 260 wide; bounds 120 to the window's height - 120, 255 to its width - 255
    for (const Case& C :
         {Case{0, 0, 200, 260}, Case{5000, 5000, 200, 260}, Case{119, 254, 200, 260}, Case{300, 300, 300, 300}}) {
        UserRegWriteInteger(Key, QStringLiteral("Graphic"), QStringLiteral("PropertyTreeViewHeight"), C.Height);
        UserRegWriteInteger(Key, QStringLiteral("Graphic"), QStringLiteral("PropertyTreeViewWidth"), C.Width);
        RestartWindow();
        Window->Props_Show();
        QCoreApplication::processEvents();
        const auto* Tree = Window->findChild<QWidget*>(QStringLiteral("PropsTV"));
        EXPECT_EQ(Tree->height(), C.ShownHeight) << "stored height " << C.Height;
        EXPECT_EQ(Window->PropertiesPanel()->width(), C.ShownWidth) << "stored width " << C.Width;
    }
    // what the window writes back when it closes: the sizes and the compact view
    Window->findChild<QToolButton*>(QStringLiteral("spd_PropExpand"))->click();
    ASSERT_TRUE(Window->CanDestroyMethod());
    EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("Graphic"), QStringLiteral("PropertyTreeViewHeight"), 0), 300);
    EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("Graphic"), QStringLiteral("PropertyTreeViewWidth"), 0), 300);
    EXPECT_FALSE(UserRegReadBool(Key, QStringLiteral("Graphic"), QStringLiteral("CompactPropertyView"), true));
    EXPECT_FALSE(Window->Props_PageActive());
}

TEST_F(GraphicsWindowPropsTest, TheCompactViewIsTheDefaultAndTheButtonSwitchesIt) {
    auto* Compact = Window->findChild<QToolButton*>(QStringLiteral("spd_PropExpand"));
    ASSERT_NE(Compact, nullptr);
    EXPECT_TRUE(Compact->isChecked());
    EXPECT_FALSE(Handler().AutoExpand());
    Compact->click();
    EXPECT_TRUE(Handler().AutoExpand());
    // the header's hints
    const QStringList Hints{GetText(3005), GetText(3198), GetText(3197), GetText(3196), GetText(3195)};
    QStringList Shown;
    for (const char* Name : {"spd_PropHelp", "spd_PropHome", "spd_PropUp", "spd_PropExpand", "spd_PropCloser"})
        Shown << Window->findChild<QToolButton*>(QString::fromLatin1(Name))->toolTip();
    EXPECT_EQ(Shown, Hints);
}

TEST_F(GraphicsWindowPropsTest, ThePanelStandsOnTheConfiguredSideWithTheSplitterBesideIt) {
    QSplitter* Splitter = Window->PropsSplitter();
    for (const bool Right : {false, true, false}) {
        GraphicEditorPropsRight = Right;
        Window->Props_Close();
        Window->Props_Show();
        QCoreApplication::processEvents();
        const QRect Panel = Window->PropertiesPanel()->geometry();
        const QRect Handle = Splitter->handle(1)->geometry();
        EXPECT_EQ(Splitter->indexOf(Window->PropertiesPanel()), Right ? 1 : 0);
        if (Right)
            EXPECT_LE(Handle.right(), Panel.left()) << "the splitter left of the panel";
        else
            EXPECT_GE(Handle.left(), Panel.right()) << "the splitter right of the panel";
        EXPECT_EQ(Window->PropertiesPanel()->width(), 260);
    }
}

TEST_F(GraphicsWindowPropsTest, KeysAndCommandsShowHideAndSelectInThePanel) {
    // F11 toggles; command 115 and a double click (code 25) only show
    Window->ExecuteCommand(115);
    EXPECT_TRUE(Window->Props_PageActive());
    Window->ExecuteCommand(115);
    Window->HandleGraphicMessage(25, 0);
    EXPECT_TRUE(Window->Props_PageActive()) << "a double click never hides";
    QKeyEvent F11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    EXPECT_TRUE(Window->KeyDown(&F11));
    EXPECT_FALSE(Window->Props_PageActive());
    Window->HandleGraphicMessage(25, 0);
    EXPECT_TRUE(Window->Props_PageActive());
    Window->findChild<QToolButton*>(QStringLiteral("spd_PropCloser"))->click();
    EXPECT_FALSE(Window->Props_PageActive());

    // 1007 the page parameters and 210 the drawing layers of the document, the selection left
    Select(Element(0));
    Window->ExecuteCommand(1007);
    EXPECT_TRUE(Window->Props_PageActive());
    EXPECT_EQ(Handler().FrameSelectedClass(), static_cast<TQ_Quarvo*>(Doc().GetGraphicPage()->PageParams()));
    Window->ExecuteCommand(210);
    EXPECT_EQ(Doc().Q4_SelectedElement, nullptr);
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(&Doc()));
    EXPECT_EQ(Handler().FrameSelectedClass(), static_cast<TQ_Quarvo*>(Doc().GraphicLayers()));
    // Up from an element outside any group reaches the document, Home its layers
    Select(Element(1));
    Window->PropsGoUp();
    EXPECT_EQ(Doc().Q4_SelectedElement, nullptr);
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(&Doc()));
    Select(Element(1));
    Window->PropsGoHome();
    EXPECT_EQ(Doc().Q4_SelectedElement, nullptr);
    EXPECT_EQ(Handler().FrameSelectedClass(), static_cast<TQ_Quarvo*>(Doc().GraphicLayers()));
}

TEST_F(GraphicsWindowPropsTest, TheConnectionStopsAroundADocumentChangeAndComesBackAfterAFailure) {
    Window->Props_Show();
    Select(Element(0));
    ASSERT_EQ(Shown(), static_cast<TQ_Quarvo*>(Element(0)));
    // deleting the selection lets go of the element before it goes, and connects the document afterwards
    Window->ExecuteCommand(111);
    QCoreApplication::processEvents();
    EXPECT_EQ(Doc().GraphicObjects()->Count(), 2);
    EXPECT_FALSE(Window->PropConnectionStopped);
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(&Doc()));
    // a file that cannot be read fails, and the panel follows again
    EXPECT_THROW(Window->LoadFile(PathOf(QStringLiteral("Missing.QLO")), false, true, true), std::exception);
    EXPECT_FALSE(Window->PropConnectionStopped);
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(Surface().Graphic()));
    // while stopped the panel follows nothing
    Window->StopPropsElementConnection();
    EXPECT_EQ(Shown(), nullptr);
    Select(Element(1));
    EXPECT_EQ(Shown(), nullptr);
    Window->StartPropsElementConnection();
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(Element(1)));
}

TEST_F(GraphicsWindowPropsTest, AFailingRestartAfterAFailedOperationLeavesTheFirstFailure) {
    QStringList Reported;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Reported << QString::fromUtf8(E.what()); };
    auto* Broken = Doc().GraphicObjects()->AddClassToCollection<BrokenTreeRectangle>();
    Broken->SetElementPosition(300, 1500, 500, 500);
    Broken->GetBasic()->SetLayer(1);
    Window->Props_Show();
    Select(Broken);
    EXPECT_EQ(Reported, QStringList{QStringLiteral("no settings tree")});
    // the load fails, and the restart of the connection, run while that failure unwinds, fails too
    try {
        Window->LoadFile(PathOf(QStringLiteral("Missing.QLO")), false, true, true);
        ADD_FAILURE() << "the load did not fail";
    } catch (const std::exception& E) {
        EXPECT_FALSE(QString::fromUtf8(E.what()).contains(QStringLiteral("no settings tree"))) << E.what();
    }
    EXPECT_FALSE(Window->PropConnectionStopped);
    // the next selection connects
    Select(Element(0));
    EXPECT_EQ(Shown(), static_cast<TQ_Quarvo*>(Element(0)));
}

TEST_F(GraphicsWindowPropsTest, ThePaletteOpensWhereItOpensByDefaultForAPositionOffTheScreen) {
    const auto OpenAt = [&](int ALeft) {
        UserRegWriteInteger(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("PalLeft"), ALeft);
        UserRegWriteInteger(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("PalTop"), 0);
        Window->ShowPalette();
        const QPoint At = Window->ToolPalette()->pos();
        Window->ClosePalette();
        return At;
    };
    const QPoint Default = OpenAt(0);
    const int ScreenWidth = Window->screen()->size().width();
    EXPECT_EQ(OpenAt(-5), Default);
    EXPECT_EQ(OpenAt(ScreenWidth), Default);
    EXPECT_EQ(OpenAt(40).x(), 40);

    // the View menu's tick follows the tool, and the tool's own close removes it
    Window->ExecuteCommand(230);
    ASSERT_NE(Window->ToolPalette(), nullptr);
    EXPECT_TRUE(Window->CommandAction(230)->isChecked());
    Window->ToolPalette()->close();
    Window->MsgFromPalette(22, 1);
    EXPECT_FALSE(Window->CommandAction(230)->isChecked());
    EXPECT_EQ(UserRegReadInteger(GRFMainRegKey, QStringLiteral("UserPalOpt"), QStringLiteral("PalLeft"), -1),
              Window->ToolPalette()->x())
        << "its close stored its position";
}

// "All layers" while the property panel shows the layers: their frame shows the new state at once.
TEST_F(GraphicsWindowPropsTest, AllLayersRefreshesTheShownLayersFrame) {
    RegisterProgramPropertyFrames();
    Window->ExecuteCommand(210);
    QCoreApplication::processEvents();
    auto* AllLayers = Window->findChild<QCheckBox*>(QStringLiteral("CBAllLayers"));
    ASSERT_NE(AllLayers, nullptr) << "the panel shows the layers";
    const bool Before = AllLayers->isChecked();
    Window->ExecuteCommand(215);
    ASSERT_NE(Doc().GraphicLayers()->UseAllLayers(), Before);
    EXPECT_EQ(AllLayers->isChecked(), Doc().GraphicLayers()->UseAllLayers());
}

} // namespace
} // namespace quarvo::test
