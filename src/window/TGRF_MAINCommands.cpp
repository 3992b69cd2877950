// The commands of the graphics window: the six menus of its menu bar, its tool bars and drawing tools, their
// enabling, the dispatcher of every item and button, the key table and the mouse wheel.
#include "window/TGRF_MAIN.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQOM_Elementar.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/Dlg_PrintPreview.h"
#include "window/TGRF_Page.h"
#include "window/TGraphicsWindowHooks.h"
#include "window/TQGPaintForm.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <array>

namespace quarvo {

namespace {

// The dynamic property that ties an action or button to its command number. Building stores it,
// and enabling, texts and dispatch read it back through TagOf.
const char* const TagProperty = "Tag";

// Gives 0 for a null object and for one that carries no number, such as a separator. 0 is also the
// number of the sub-menu entry CmdEditQLL, so a result of 0 does not prove that the number is
// missing.
int TagOf(const QObject* AObject) {
    const QVariant Tag = AObject ? AObject->property(TagProperty) : QVariant();
    return Tag.isValid() ? Tag.toInt() : 0;
}

// The operation a command calls belongs to a part of the program that is not there yet.
[[noreturn]] void NotAvailable(const QString& AOperation) {
    // Callers test their slot and come here when it is empty. As the function does not return, the
    // code after that test can call the slot without a second check.
    throw EQuarvoError::CreateStr(QStringLiteral("%1 is not available yet.").arg(AOperation));
}

// One entry of a menu: command number (0 for a sub-menu without number, -1 for a separator), text, item name.
struct TMenuEntry {
    // Besides choosing the command, the number decides in BuildCommandControls whether an entry
    // opens a sub-menu or can carry a check mark. The text is kept as a number and looked up later
    // by CreateHintsAndTags.
    int Tag;
    quint16 Text;
    const char* Name;
};

// Both markers are negative, so they cannot collide with a command number or with the 0 of an
// unnumbered sub-menu.
constexpr int Separator = -1;
// Leads back to the top-level menu, not to the enclosing sub-menu, so the tables can describe one
// level of nesting and no more.
constexpr int SubMenuEnd = -2;

// The entries between a sub-menu entry and SubMenuEnd form its sub-menu.
constexpr TMenuEntry FileEntries[] = {
    {1002, 1672, "CmdFileNew"},
    {1001, 1673, "CmdFileOpen"},
    {1003, 1674, "CmdFileSave"},
    {1004, 1675, "CmdFileSaveAs"},
    {1005, 1731, "CmdFileClose"},
    {Separator, 0, "N1"},
    {1007, 1679, "CmdFilePage"},
    {1008, 1677, "CmdFilePrint"},
    {Separator, 0, "N2"},
    {1010, 1680, "CmdFileExport"},
    {1013, 1272, "CMDFileExportPoly"},
    {1014, 3363, "CMDFileExportReport"},
    {SubMenuEnd, 0, ""},
    {1015, 1688, "CmdFileImport"},
    {1016, 1272, "CmdFileImportPoly"},
    {1017, 1495, "CmdFileImportGOK"},
    {SubMenuEnd, 0, ""},
    {Separator, 0, "SepLayoutList"},
    {0, 1602, "CmdEditQLL"},
    {220, 1423, "CmdQLLLayout"},
    {232, 11750, "CmdQLL232"},
    {233, 11751, "CmdQLL233"},
    {234, 11752, "CmdQLL234"},
    {235, 11753, "CmdQLL235"},
    {SubMenuEnd, 0, ""},
    {Separator, 0, "SepWinClose"},
    {1018, 1659, "CmdFileWinClose"},
};
// The table order is the order on screen. Enabling and dispatch go by number alone, so entries can
// be moved without touching other code.
constexpr TMenuEntry EditEntries[] = {
    {105, 1667, "CmdEditBack"},  {106, 1723, "CmdEditRecall"},    {Separator, 0, "N3"},
    {107, 1668, "CmdEditCut"},   {108, 1669, "CmdEditCopy"},      {109, 1681, "CmdEditCopyAll"},
    {110, 1670, "CmdEditPaste"}, {111, 1671, "CmdEditDelete"},    {112, 1420, "CmdEditDuplicate"},
    {Separator, 0, "N4"},        {113, 1684, "CmdEditSelAll"},    {114, 1095, "CmdEditSelEqual"},
    {Separator, 0, "N5"},        {115, 1096, "CmdEditObjParams"},
};
// 241 is shown only for a sign graphic; UpdateMenu sets its visibility each time the menu opens.
constexpr TMenuEntry ViewEntries[] = {
    {241, 2838, "CmdSigDef"},   {226, 1103, "CmdZoomPage"}, {228, 1104, "CmdNextPage"},
    {229, 1105, "CmdPrevPage"}, {Separator, 0, "N6"},       {230, 3255, "CmdViewPal"},
};
// 206 to 209 share one enabling rule in MenuItemEnabled, and the keyboard code relies on this when
// it tests 206 on behalf of 207.
constexpr TMenuEntry ArrangeEntries[] = {
    {201, 1107, "CmdCreateGroup"}, {202, 1108, "CmdDeleteGroup"},   {203, 1573, "CmdJoinGroup"},
    {Separator, 0, "N7"},          {206, 1111, "CmdArangeForward"}, {207, 1112, "CmdArangeBackward"},
    {Separator, 0, "N8"},          {208, 1113, "CmdFix"},           {209, 1114, "CmdUnFix"},
    {Separator, 0, "N9"},          {210, 1115, "CmdSelectLayer"},   {212, 1116, "CmdArangeNN"},
};
// 213 to 216 are on/off options whose check marks UpdateMenu sets from the current state. 217 to
// 219 open dialogs through the window's hooks or the surface.
constexpr TMenuEntry OptionEntries[] = {
    {213, 1265, "CmdOptSnap"}, {214, 1264, "CmdOptPrj"},   {215, 1268, "CmdOptLay"},  {216, 1572, "CmdOptPP"},
    {Separator, 0, "N10"},     {217, 1483, "CmdOptVSnap"}, {218, 1266, "CmdOptVPrj"}, {219, 1544, "CmdOptEnv"},
};
constexpr TMenuEntry ExtrasEntries[] = {
    {908, 2382, "CmdGeoProfil"},
    {909, 2397, "CmdLageplan"},
    {910, 2745, "CmdAttribute"},
};

// Entries hidden when the File menu is opened from a tab.
bool NotFromTab(int ATag) {
    // 1017 sits inside the sub-menu of 1015 and so disappears together with that entry.
    return ATag == 1002 || ATag == 1001 || ATag == 1015 || ATag == 1017 || ATag == 1018;
}

// A tool button: command number, hint text, button name, tool (drawing tools; QLOT_Null for the others), check.
struct TButtonEntry {
    // Check makes the button stay down after a click, which the drawing tools need. Tool is what
    // the surface receives when the button goes down. Hint supplies both the tool tip and the
    // button's text.
    int Tag;
    quint16 Hint;
    const char* Name;
    TQL_OType Tool;
    bool Check;
};

using K = TQL_OType;
// None of these buttons stays down: each click goes to ExecuteCommand through its number.
constexpr TButtonEntry FileButtons[] = {
    {1001, 1379, "TB_OpenFile", K::QLOT_Null, false},    {1002, 1378, "TB_NewFile", K::QLOT_Null, false},
    {1003, 1380, "TB_SaveFile", K::QLOT_Null, false},    {1008, 1381, "TB_PrintFile", K::QLOT_Null, false},
    {1009, 2718, "TB_PrintReport", K::QLOT_Null, false},
};
// Only the zoom and pan buttons are tools that stay down; they form group 3 of InGroup. The other
// buttons run a command once.
constexpr TButtonEntry PageButtons[] = {
    {224, 1382, "TB_ZoomIn", K::QLOT_ZoomIn, true},  {225, 1383, "TB_ZoomOut", K::QLOT_ZoomOut, true},
    {227, 2876, "TB_Pan", K::QLOT_PAN, true},        {226, 1384, "TB_ZoomPage", K::QLOT_Null, false},
    {228, 1385, "TB_NextPage", K::QLOT_Null, false}, {229, 1386, "TB_PrevPage", K::QLOT_Null, false},
    {242, 3242, "TB_ViewPrev", K::QLOT_Null, false}, {243, 3243, "TB_ViewNext", K::QLOT_Null, false},
};
// 221, 222 and 236 have no menu entry. ExecuteCommand therefore tests 221 and 222 with
// GetControlStatus and lets 236 through without a test.
constexpr TButtonEntry LayoutButtons[] = {
    {220, 1423, "TB_SelectLayout", K::QLOT_Null, false},
    {221, 2708, "TB_PrevReportLayout", K::QLOT_Null, false},
    {222, 2709, "TB_NextReportLayout", K::QLOT_Null, false},
    {236, 3555, "TB_ShowLayoutOverview", K::QLOT_Null, false},
};
// 1051 is the pointer: it carries QLOT_Null, the value that means no drawing tool. 231 shares this
// bar but lies outside the number range of group 1, so code that releases the groups has to raise
// it separately.
constexpr TButtonEntry SimpleButtons[] = {
    {1051, 1389, "TB_Arrow", K::QLOT_Null, true},
    {1052, 1027, "TB_Line", K::QLOT_DrawLine, true},
    {1053, 1005, "TB_PolyLine", K::QLOT_DrawPolyLine, true},
    {1054, 1390, "TB_PolyLineEdit", K::QLOT_PolyEdit, true},
    {1055, 1004, "TB_Rectangle", K::QLOT_DrawRectangle, true},
    {1056, 1007, "TB_Circle", K::QLOT_DrawCircle, true},
    {1057, 1006, "TB_Ellipse", K::QLOT_DrawEllipse, true},
    {1058, 1008, "TB_Text", K::QLOT_DrawText, true},
    {1059, 1061, "TB_Symbol", K::QLOT_DrawSymbol, true},
    {1060, 1200, "TB_Picture", K::QLOT_DrawPicture, true},
    {231, 3268, "TB_Section", K::QLOT_SectionTool, true},
};
// The bar's order is not numeric: 1073 stands next to 1061 because both place frames. These two
// need only an editable graphic, while the others also need a selected frame, see
// GetControlStatus.
constexpr TButtonEntry ComplexButtons[] = {
    {1061, 1032, "TBtn_SObjectFrame", K::QLOT_SObjectFrame, true},
    {1073, 2998, "TBtn_MObjectFrame", K::QLOT_MObjectFrame, true},
    {1062, 1064, "TBtn_DrawBoreHole", K::QLOT_DrawLog, true},
    {1063, 3033, "TBtn_DrawReport", K::QLOT_DrawReport, true},
    {1064, 1065, "TBtn_WellDesign", K::QLOT_DrawWell, true},
    {1065, 1066, "TBtn_DataSeq", K::QLOT_DrawDataSequence, true},
    {1066, 1214, "TBtn_DepthScale", K::QLOT_DrawDepthScale, true},
    {1067, 1231, "TBtn_GroundWater", K::QLOT_DrawGWater, true},
    {1068, 1069, "TBtn_Samples", K::QLOT_DrawSamples, true},
    {1069, 1507, "TB_Sonder", K::QLOT_DrawSymbolLog, true},
    {1070, 1155, "TBtn_VarText", K::QLOT_DrawVarText, true},
    {1071, 1511, "TBtn_VarPict", K::QLOT_DrawVarPicture, true},
    {1072, 1513, "TBtn_Charts", K::QLOT_DrawQDChart, true},
    {1074, 1335, "TBtn_Legend", K::QLOT_DrawGraphicLegend, true},
};

// The groups are 1 for the simple tools, 2 for the complex tools, 3 for zoom and pan. The section
// tool 231 is in none of them. A new tool button must fall into one of these ranges or be released
// by hand like 231.
bool InGroup(int ATag, int AGroup) {
    switch (AGroup) {
    case 1:
        return ATag >= 1051 && ATag <= 1060;
    case 2:
        return ATag >= 1061 && ATag <= 1074;
    case 3:
        return ATag == 224 || ATag == 225 || ATag == 227;
    default:
        return false;
    }
}

// The three groups of InGroup plus 231. These numbers take the path through ToolButtonClicked,
// which handles the down state; all others are plain commands.
bool IsDrawingTool(int ATag) {
    return ATag == 224 || ATag == 225 || ATag == 227 || ATag == 231 || (ATag >= 1051 && ATag <= 1074);
}

// The file and layout tables are left out because they hold only QLOT_Null, which is also the
// result for an unknown number. The pointer 1051 yields QLOT_Null from its own entry.
TQL_OType ToolOf(int ATag) {
    for (const TButtonEntry& B : PageButtons)
        if (B.Tag == ATag) return B.Tool;
    // Finds the simple tools and the section tool: 1055, for instance, gives QLOT_DrawRectangle.
    for (const TButtonEntry& B : SimpleButtons)
        if (B.Tag == ATag) return B.Tool;
    for (const TButtonEntry& B : ComplexButtons)
        if (B.Tag == ATag) return B.Tool;
    return K::QLOT_Null;
}

// Gives the wheel over the window's surfaces to its wheel handler before a surface scrolls by itself.
class TWheelPreview : public QObject {
public:
    // The window is the parent, so Qt deletes the filter with it, and a deleted filter no longer
    // receives events from the application object.
    explicit TWheelPreview(TGRF_MAIN* AWindow) : QObject(AWindow), FWindow(AWindow) {}
    // Installed on the application, the filter sees the events of all its widgets, so it drops
    // foreign ones first. The widget test comes before the cast because windows and other plain
    // objects receive events too. isAncestorOf also rejects widgets in separate top-level windows,
    // such as dialogs.
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::Wheel || !Watched->isWidgetType() ||
            !FWindow->isAncestorOf(static_cast<QWidget*>(Watched)))
            return false;
        auto* Wheel = static_cast<QWheelEvent*>(Event);
        const int Delta = Wheel->angleDelta().y();
        // A purely horizontal wheel movement has no vertical part and goes on to the widget
        // unchanged.
        if (Delta == 0) return false;
        // Stays false when the handler does not run to its end, so the event then still reaches
        // the widget under the mouse.
        bool Handled = false;
        GuardedCall([&] {
            // A negative angle means the wheel was turned towards the user: -120 becomes
            // wheel_down, 120 becomes wheel_up.
            Handled = FWindow->MouseWheel(Delta < 0 ? TMouseWheelDirection::wheel_down : TMouseWheelDirection::wheel_up,
                                          Wheel->modifiers(), Wheel->globalPosition().toPoint(), Wheel->buttons());
        });
        // Returning true keeps the event from the surface, which would otherwise scroll a second
        // time by itself.
        if (Handled) Wheel->accept();
        return Handled;
    }

private:
    // Not owned. The pointer stays valid because the filter is a child of this window.
    TGRF_MAIN* FWindow;
};

} // namespace

// ---- building ----

void TGRF_MAIN::BuildCommandControls() {
    // The cast is unchecked: the top panel must already have a horizontal box layout when this
    // method runs.
    auto* TopRow = static_cast<QHBoxLayout*>(MasterTopPanel->layout());
    // The position in this array links several lists: MenuNames here, BarTexts in
    // CreateHintsAndTags, and FMenuBarButtons and FMenus, which are filled in the same order. The
    // File menu must stay first, because position 0 receives the history entries.
    static const std::array<std::pair<const TMenuEntry*, int>, 6> Tables{{
        {FileEntries, int(std::size(FileEntries))},
        {EditEntries, int(std::size(EditEntries))},
        {ViewEntries, int(std::size(ViewEntries))},
        {ArrangeEntries, int(std::size(ArrangeEntries))},
        {OptionEntries, int(std::size(OptionEntries))},
        {ExtrasEntries, int(std::size(ExtrasEntries))},
    }};
    static const std::array<const char*, 6> MenuNames{"PUFile",   "PUEdit",    "PUView",
                                                      "PUArange", "PUOptions", "PUExtras"};
    int At = 0;
    for (const auto& [Entries, Count] : Tables) {
        auto* Menu = new QMenu(this);
        Menu->setObjectName(QString::fromLatin1(MenuNames[size_t(At)]));
        // The menu that takes the next entry: the top-level menu, or a sub-menu between its
        // opening entry and SubMenuEnd.
        QMenu* Target = Menu;
        for (int i = 0; i < Count; ++i) {
            const TMenuEntry& E = Entries[i];
            // Separators get a name but no number and are not put into FMenuActions, so
            // CreateHintsAndTags gives them no text. The two that UpdateFileMenu hides are
            // remembered by name.
            if (E.Tag == Separator) {
                QAction* Sep = Target->addSeparator();
                Sep->setObjectName(QString::fromLatin1(E.Name));
                if (Sep->objectName() == QLatin1String("SepLayoutList")) FSepLayoutList = Sep;
                if (Sep->objectName() == QLatin1String("SepWinClose")) FSepWinClose = Sep;
                continue;
            }
            if (E.Tag == SubMenuEnd) {
                Target = Menu;
                continue;
            }
            // Sub-menus are recognised by number, not by a flag in the table. 1010 opens one, 1013
            // and 1014 land in it, and SubMenuEnd leads back to the File menu. A further numbered
            // sub-menu must be added here, or its entries would end up in the parent menu.
            const bool Sub = E.Tag == 0 || E.Tag == 1010 || E.Tag == 1015;
            QAction* Item = nullptr;
            if (Sub) {
                auto* SubMenu = new QMenu(this);
                Item = Target->addMenu(SubMenu);
                Target = SubMenu;
            } else {
                // The text stays empty until CreateHintsAndTags fills it from the stored text
                // number.
                Item = Target->addAction(QString());
                connect(Item, &QAction::triggered, this,
                        [this, Item] { GuardedCall([&] { ExecuteToolButtonClick(Item); }); });
            }
            Item->setObjectName(QString::fromLatin1(E.Name));
            Item->setProperty(TagProperty, E.Tag);
            Item->setProperty("TextId", int(E.Text));
            // Qt flips the mark of a checkable item when it is triggered. For 213 to 216
            // UpdateMenu sets it again from the real state at the next opening, provided a page
            // with a surface is active.
            if (E.Tag == 213 || E.Tag == 214 || E.Tag == 215 || E.Tag == 216 || E.Tag == 230) Item->setCheckable(true);
            FMenuActions.append(Item);
        }
        if (At == 0) {
            PUFile = Menu;
            FSepHistory = Menu->addSeparator();
            FSepHistory->setObjectName(QStringLiteral("SepHistory"));
            // Ten entries are created once; UpdateFileMenu only shows, hides and renames them.
            // Entry n has the number 1018 + n, so the first is 1019 and the last 1028, and
            // ExecuteCommand subtracts 1018 again to get the position.
            for (int n = 1; n <= 10; ++n) {
                QAction* Hist = Menu->addAction(QString());
                Hist->setObjectName(QStringLiteral("CmdHist%1").arg(n));
                Hist->setProperty(TagProperty, 1018 + n);
                connect(Hist, &QAction::triggered, this,
                        [this, Hist] { GuardedCall([&] { ExecuteToolButtonClick(Hist); }); });
                FHistoryActions.append(Hist);
            }
        }
        // State is computed when a menu is about to open, not whenever the document changes.
        // Sub-menus have no connection of their own; UpdateMenu reaches them from their parent.
        connect(Menu, &QMenu::aboutToShow, this, [this, Menu] { GuardedCall([&] { UpdateMenu(Menu); }); });
        // The reset waits for the next turn of the event loop, so code that runs while the menu
        // closes can still see that it was opened from a tab.
        connect(Menu, &QMenu::aboutToHide, this, [this, Menu] {
            if (Menu == PUFile) QTimer::singleShot(0, this, [this] { FilePopupFromTab = false; });
        });
        auto* Button = new QToolButton(MasterTopPanel);
        Button->setObjectName(QStringLiteral("MenuBarButton%1").arg(At));
        Button->setAutoRaise(true);
        // Clears the flag itself because the delayed reset after an earlier opening from a tab may
        // still be pending. The popup's corner is placed at the button's lower left corner.
        connect(Button, &QToolButton::clicked, this, [this, Button, Menu] {
            if (Menu == PUFile) FilePopupFromTab = false;
            Menu->popup(Button->mapToGlobal(QPoint(0, Button->height())));
        });
        // Inserting at positions 0 to 5 puts the menu buttons to the left of whatever the panel's
        // layout already holds.
        TopRow->insertWidget(At, Button);
        FMenuBarButtons.append(Button);
        FMenus.append(Menu);
        ++At;
    }

    // The context menu of the section tool button. It is not added to FMenus or FMenuActions, so
    // CreateHintsAndTags sets its text separately.
    PUTools = new QMenu(this);
    PUTools->setObjectName(QStringLiteral("PUTools"));
    QAction* Config = PUTools->addAction(QString());
    Config->setObjectName(QStringLiteral("CmdToolConfig"));
    // 1020 is also the number of the second history entry. The action therefore has its own
    // handler and must not be connected to ExecuteToolButtonClick, which would load a file from
    // the history.
    Config->setProperty(TagProperty, 1020);
    connect(Config, &QAction::triggered, this, [this] {
        GuardedCall([&] {
            // The slot is looked up at the click, not while building, so it may be installed after
            // the window was created.
            const auto& Slot = GraphicsWindowHooks().ShowSectionToolConfig;
            if (!Slot) NotAvailable(QStringLiteral("The section-tool configuration"));
            Slot(this);
        });
    });

    // The tool bars: the file, page and layout bars on top, the two drawing bars on the left.
    auto* Top = new QHBoxLayout(Controlbar_DockTop);
    Top->setContentsMargins(0, 0, 0, 0);
    Top->setSpacing(2);
    auto* Left = new QVBoxLayout(Controlbar_Left);
    Left->setContentsMargins(0, 0, 0, 0);
    Left->setSpacing(0);
    // The orientation decides three things at once: the bar's parent panel, its layout direction
    // and which of the two layouts takes it.
    const auto AddBar = [&](const char* AName, const TButtonEntry* AButtons, int ACount, Qt::Orientation AOrientation) {
        auto* Bar = new QToolBar(AOrientation == Qt::Horizontal ? Controlbar_DockTop : Controlbar_Left);
        Bar->setObjectName(QString::fromLatin1(AName));
        Bar->setOrientation(AOrientation);
        Bar->setIconSize(QSize(16, 16));
        for (int i = 0; i < ACount; ++i) {
            const TButtonEntry& E = AButtons[i];
            auto* Button = new QToolButton(Bar);
            Button->setObjectName(QString::fromLatin1(E.Name));
            Button->setProperty(TagProperty, E.Tag);
            Button->setProperty("TextId", int(E.Hint));
            Button->setCheckable(E.Check);
            Button->setAutoRaise(true);
            Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            // Connected to clicked, not toggled: the code that raises and lowers buttons uses
            // setChecked, which does not emit clicked, so it cannot call this handler again.
            connect(Button, &QToolButton::clicked, this,
                    [this, Button] { GuardedCall([&] { ToolButtonClicked(Button); }); });
            Bar->addWidget(Button);
            FToolButtons.append(Button);
            // ToolButton looks buttons up in this table. Should a number occur twice, the first
            // button built keeps it.
            if (!FToolButtonByTag.contains(E.Tag)) FToolButtonByTag.insert(E.Tag, Button);
        }
        if (AOrientation == Qt::Horizontal)
            Top->addWidget(Bar);
        else
            Left->addWidget(Bar);
        FToolBars.append(Bar);
    };
    AddBar("GRFTBFile", FileButtons, int(std::size(FileButtons)), Qt::Horizontal);
    AddBar("GRFTBPage", PageButtons, int(std::size(PageButtons)), Qt::Horizontal);
    AddBar("GRFTBLayout", LayoutButtons, int(std::size(LayoutButtons)), Qt::Horizontal);
    Top->addStretch(1);
    AddBar("Toolbar_SimpleObjects", SimpleButtons, int(std::size(SimpleButtons)), Qt::Vertical);
    AddBar("Toolbar_ComplexObjects", ComplexButtons, int(std::size(ComplexButtons)), Qt::Vertical);
    Left->addStretch(1);
    // setFixedWidth sets the lower and the upper limit together; the next line then brings the
    // lower one back to 40. The result is a panel at least 40 wide without an upper limit. In the
    // reverse order the lower limit would remain at the maximum.
    Controlbar_Left->setFixedWidth(QWIDGETSIZE_MAX);
    Controlbar_Left->setMinimumWidth(40);
    ToolButton(1009)->hide();
    // The window starts with the pointer down, the same state that SetPointerButton restores
    // later.
    ToolButton(1051)->setChecked(true);
    QToolButton* Section = ToolButton(231);
    Section->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the section button opens its configuration menu below it without switching
    // the tool.
    connect(Section, &QWidget::customContextMenuRequested, this,
            [this, Section] { PUTools->popup(Section->mapToGlobal(QPoint(0, Section->height()))); });
    qApp->installEventFilter(new TWheelPreview(this));
    FPageCt->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The commands of the File menu act on the active page, so a right click on a tab that is not
    // the current one opens nothing.
    connect(FPageCt->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
        if (FPageCt->tabBar()->tabAt(Pos) == FPageCt->currentIndex())
            PopupFileMenu(true, FPageCt->tabBar()->mapToGlobal(Pos));
    });
}

// Gives menus and buttons their texts in the current language. Each text is built anew from its
// stored number, so repeated calls do not pile up the endings added below.
void TGRF_MAIN::CreateHintsAndTags() {
    // PUFile is set by BuildCommandControls; before that there are no controls to label.
    if (!PUFile) return;
    // In the order of the menu tables: File, Edit, View, Arrange, Options, Extras.
    static const std::array<quint16, 6> BarTexts{1660, 1666, 1100, 1106, 1263, 1317};
    for (int i = 0; i < FMenuBarButtons.size(); ++i) FMenuBarButtons[i]->setText(GetText(BarTexts[size_t(i)]));
    for (QAction* Item : FMenuActions) {
        const int Id = Item->property("TextId").toInt();
        // An entry without a text number shows its command number instead.
        QString Text = Id ? GetText(quint16(Id)) : QString::number(TagOf(Item));
        // Qt shows what follows the tab character in the shortcut column. This is display only:
        // F11 itself is handled in KeyDown.
        if (TagOf(Item) == 115) Text += QStringLiteral("\tF11");
        if (TagOf(Item) == 219) Text += QStringLiteral("...");
        Item->setText(Text);
    }
    PUTools->actions().constFirst()->setText(GetText(1545));
    for (QToolButton* Button : FToolButtons) {
        const int Tag = TagOf(Button);
        QString Hint = GetText(quint16(Button->property("TextId").toInt()));
        // The hint of this tool joins two texts with a slash.
        if (Tag == 1062) Hint += QStringLiteral("/") + GetText(1081);
        Button->setToolTip(Hint);
        // The buttons are set to show text only, so the hint doubles as the label.
        Button->setText(Hint);
    }
}

// ---- the File menu ----

void TGRF_MAIN::PopupFileMenu(bool FromTab, const QPoint& GlobalPos) {
    // The flag must be set before popup, because popup triggers aboutToShow, where UpdateFileMenu
    // reads it.
    FilePopupFromTab = FromTab;
    PUFile->popup(GlobalPos);
}

// Decides only what is visible in the File menu; whether an entry is enabled follows in
// UpdateMenu. Opened from a tab, the menu is reduced to what concerns that page, without history.
void TGRF_MAIN::UpdateFileMenu() {
    const bool FromTab = FilePopupFromTab;
    for (QAction* Item : PUFile->actions()) {
        const int Tag = TagOf(Item);
        if (NotFromTab(Tag)) Item->setVisible(!FromTab);
    }
    if (FSepLayoutList) FSepLayoutList->setVisible(!FromTab);
    if (FSepWinClose) FSepWinClose->setVisible(!FromTab);
    // At most ten files are shown, and none without a configuration. With 3 stored files entries 1
    // to 3 appear and 4 to 10 are hidden; with 13 stored files the first ten appear.
    const int Entries = QuarvoConfig ? std::min(10, QuarvoConfig->GraphicHistoryList.Count()) : 0;
    FSepHistory->setVisible(Entries > 0 && !FromTab);
    for (int n = 1; n <= 10; ++n) {
        QAction* Hist = FHistoryActions[n - 1];
        const bool Shown = n <= Entries && !FromTab;
        Hist->setVisible(Shown);
        // Only a shown entry reads the list, since index n - 1 is certain to exist only for n up
        // to Entries.
        if (Shown)
            Hist->setText(
                QStringLiteral("%1 - %2").arg(n).arg(ExtractFileName(QuarvoConfig->GraphicHistoryList[n - 1])));
    }
}

// Runs just before a menu opens and brings enabling, check marks and changing texts up to date.
// Without an active surface MenuItemEnabled refuses each number, so the entries handled here are
// greyed out.
void TGRF_MAIN::UpdateMenu(QMenu* AMenu) {
    if (AMenu == PUFile) UpdateFileMenu();
    TGRF_Page* Page = GetActGRFPage();
    TQGPaintForm* Surface = Page ? Page->GRFWin.data() : nullptr;
    // The lambda receives itself as a parameter because a lambda held in an auto variable cannot
    // name itself. This is how it descends into sub-menus.
    const auto Update = [&](QMenu* M, auto&& Self) -> void {
        for (QAction* Item : M->actions()) {
            const int Tag = TagOf(Item);
            // Numbers above 1018 are the history entries, whose state UpdateFileMenu has already
            // set.
            if (Item->isSeparator() || Tag > 1018) continue;
            Item->setEnabled(MenuItemEnabled(Tag));
            if (QMenu* Sub = Item->menu()) Self(Sub, Self);
            if (Tag == 241) Item->setVisible(Surface && Surface->IsSignGraphic());
            // The rest reads from the surface, so it must stay below this test.
            if (!Surface) continue;
            if (Tag == 213) Item->setChecked(GraphicEditorSnap);
            if (Tag == 216) Item->setChecked(GraphicEditorShowPolyPoints);
            if (Tag == 214) Item->setChecked(Surface->GetPrjSystemIsOn());
            if (Tag == 215) Item->setChecked(Surface->GetShowAllLayer());
            // When only a picture of the selection can be copied, the entry says so with a
            // different text.
            if (Tag == 108) {
                bool CanCopy = false, CanDuplicate = false, CopyImageOnly = false;
                Surface->AllowEditCopyDuplicate(CanCopy, CanDuplicate, CopyImageOnly);
                Item->setText(GetText(CopyImageOnly ? 4674 : 1669));
            }
            if (Tag == 110) {
                bool PasteImageOnly = false;
                const bool CanPaste = Surface->AllowEditPaste(PasteImageOnly);
                Item->setText(GetText(CanPaste && PasteImageOnly ? 4675 : 1670));
            }
            // Relies on the enabling set above in the same pass: the name of the step to undo is
            // asked for only when there is one.
            if (Tag == 105) Item->setText(Item->isEnabled() ? Surface->GetBackStepMenuName() : GetText(1667));
        }
    };
    Update(AMenu, Update);
}

// ---- enabling ----

bool TGRF_MAIN::IsSystemQLL() const {
    // False without an active page, so callers need no test of their own.
    const TGRF_Page* Page = GetActGRFPage();
    return Page && Page->GRFWin && Page->GRFWin->IsSystemQLL();
}

// The one rule for whether a menu command may run. UpdateMenu uses it to grey out entries,
// ExecuteCommand asks again before running, and KeyDown uses it for the layer keys.
bool TGRF_MAIN::MenuItemEnabled(int ATag) {
    TGRF_Page* Page = GetActGRFPage();
    TQGPaintForm* S = Page ? Page->GRFWin.data() : nullptr;
    if (!S) return false;
    const TGraphicsWindowHooks& Hooks = GraphicsWindowHooks();
    switch (ATag) {
    case 1001:
    case 1002:
    case 1004:
    case 1005:
    case 1008:
    case 1013:
    case 1018:
    case 0:
    case 226:
    case 230:
    case 213:
    case 214:
    case 215:
    case 216:
        return true;
    case 1003:
        // A system layout list cannot be saved in place, but Save As (1004) stays available.
        return !IsSystemQLL();
    case 1007:
    case 1015:
    case 210:
    case 908:
    case 909:
    case 910:
        return S->Graphic_CanEdit();
    case 1010:
        return S->Graphic_HasElements();
    case 1014:
        return S->Graphic_HasReports();
    case 1017:
        // Commands that need an external dialog are disabled while its hook is not installed.
        // ExecuteCommand relies on this: it calls ShowSnapDialog and ShowEnvironmentDialog without
        // testing them again.
        return S->Graphic_HasSectionLine() && bool(Hooks.ExecuteImportGOKDialog);
    case 220:
        return S->IsLayoutListPage();
    case 228:
        return S->CanDoPageDown();
    case 229:
        return S->CanDoPageUp();
    case 115:
        // Showing the properties makes sense only while their panel is hidden.
        return !PNProperties->isVisible();
    case 217:
        return bool(Hooks.ShowSnapDialog);
    case 218:
        return S->Graphic_CanEdit() && bool(Hooks.ExecuteProjectionSystemDialog);
    case 1016:
        return bool(Hooks.ExecuteImportPolylinesDialog);
    case 219:
        return bool(Hooks.ShowEnvironmentDialog);
    case 105:
        return S->CanDoBackStep();
    case 106:
        return S->CanDoRecall();
    case 107:
    case 111:
        return S->AllowEditCutDelete();
    case 108: {
        bool CanCopy = false, CanDuplicate = false, CopyImageOnly = false;
        S->AllowEditCopyDuplicate(CanCopy, CanDuplicate, CopyImageOnly);
        // Copying a picture alone is enough to enable the entry; ExecuteCommand then chooses the
        // matching kind of copy.
        return CanCopy || CopyImageOnly;
    }
    case 109:
    case 113:
        return S->AllowEditAll();
    case 110: {
        bool PasteImageOnly = false;
        return S->AllowEditPaste(PasteImageOnly);
    }
    // Uses the same query as copying but only its second answer.
    case 112: {
        bool CanCopy = false, CanDuplicate = false, CopyImageOnly = false;
        S->AllowEditCopyDuplicate(CanCopy, CanDuplicate, CopyImageOnly);
        return CanDuplicate;
    }
    case 114:
        return S->CanSelectEqual();
    case 201:
        return S->CanCreateGroup();
    case 202:
        return S->CanDestroyGroup();
    case 203:
        return S->CanJoinGroups();
    case 206:
    case 207:
    case 208:
    case 209:
        return S->AllowFuncForSel();
    case 212:
        return S->AllowArangeNN();
    // layout lists and layout collections: a system layout list is neither configured nor converted
    case 232:
    case 233:
        return S->IsLayoutListPage() && !IsSystemQLL();
    case 234:
    case 235:
        return true;
    default:
        // A command without a case stays disabled and ExecuteCommand ignores it, so a new menu
        // command needs an entry here as well as in the dispatcher.
        return false;
    }
}

// The counterpart of MenuItemEnabled for buttons, with 1 for enabled and 0 for disabled. It is not
// a pure query: 228 and 229 also renew their tool tips, and 917 updates the quick view's history.
int TGRF_MAIN::GetControlStatus(int ATag) {
    TGRF_Page* Page = GetActGRFPage();
    TQGPaintForm* S = Page ? Page->GRFWin.data() : nullptr;
    if (!S) return 0;
    TQClass_Graphic* Doc = S->Graphic();
    const bool CanEdit = S->Graphic_CanEdit();
    switch (ATag) {
    case 1001:
    case 1002:
    case 1008:
    case 1051:
    case 226:
    case 227:
    case 241:
    case 912:
    case 913:
    case 914:
    case 918:
        return 1;
    case 1003:
        return IsSystemQLL() ? 0 : 1;
    case 220:
        return S->IsLayoutListPage() ? 1 : 0;
    case 224:
        return S->CanZoomIn() ? 1 : 0;
    case 225:
        return S->CanZoomOut() ? 1 : 0;
    case 228:
        // The hint is rebuilt from the base text each time, so the page count is replaced and not
        // appended again.
        if (QToolButton* B = ToolButton(228)) B->setToolTip(GetText(1385) + S->PageCountHint());
        return S->CanDoPageDown() ? 1 : 0;
    case 229:
        if (QToolButton* B = ToolButton(229)) B->setToolTip(GetText(1386) + S->PageCountHint());
        return S->CanDoPageUp() ? 1 : 0;
    case 231:
    case 1052:
    case 1053:
    case 1055:
    case 1056:
    case 1057:
    case 1058:
    case 1059:
    case 1060:
    case 1061:
    case 1073:
        return CanEdit ? 1 : 0;
    case 1054:
        // Point editing needs an editable graphic and a polyline in the selection.
        return CanEdit && Doc && Doc->Q4_SelectedElementHasType(K::QLOT_DrawPolyLine) ? 1 : 0;
    case 242:
        return S->CanDoViewPrev() ? 1 : 0;
    case 243:
        return S->CanDoViewNext() ? 1 : 0;
    case 911:
    case 916: {
        const TQOM_Elementar* Node = QOMClass();
        // Enabled when there is no class node at all, or when the node does not hide the method.
        return !Node || !Node->IsHiddenMethod(TMethodIdent::CWT_GrfMain) ? 1 : 0;
    }
    case 915:
        return QuickView_CanPrint() ? 1 : 0;
    case 917:
        // Called for its effect; the 0 it returns is no statement about a button.
        QuickView_SetHistoryStatus();
        return 0;
    // the report layouts of a layout list
    case 221:
        // -1 means there is no report layout in that direction. The argument false looks back and
        // true looks ahead, as in DoReportLayout.
        return S->GetReportLayoutIdx(false) != -1 ? 1 : 0;
    case 222:
        return S->GetReportLayoutIdx(true) != -1 ? 1 : 0;
    default:
        // These tools place their object in a frame, so a single or multiple object frame must be
        // selected. 1073 is a frame tool itself and has its own case above, as 1061 has.
        if (ATag >= 1062 && ATag <= 1074 && ATag != 1073) {
            const bool Frame = Doc && (Doc->Q4_SelectedElementHasType(K::QLOT_SObjectFrame) ||
                                       Doc->Q4_SelectedElementHasType(K::QLOT_MObjectFrame));
            return CanEdit && Frame ? 1 : 0;
        }
        // 1009 and the rest
        return 0;
    }
}

// Call this after a change that affects the buttons, since they are not updated by opening a menu.
// For each number it asks GetControlStatus and passes the answer to the button.
void TGRF_MAIN::SetControlStatus() {
    // Empty before BuildCommandControls has run; the direct use of button 236 below depends on
    // this test.
    if (FToolButtons.isEmpty()) return;
    // The order of the protocol: file buttons, the simple and complex tools, the layout, zoom, pan, view-history and
    // sheet buttons; the quick view's buttons follow when it is part of the window.
    static constexpr int Order[] = {1002, 1001, 1003, 1008, 1009, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059,
                                    1060, 231,  1061, 1073, 1062, 1063, 1064, 1065, 1066, 1067, 1068, 1069, 1070, 1071,
                                    1072, 1074, 220,  221,  222,  224,  225,  227,  226,  242,  243,  228,  229};
    for (const int Tag : Order)
        if (QToolButton* B = ToolButton(Tag)) B->setEnabled(GetControlStatus(Tag) != 0);
    for (const int Tag : {911, 916, 912, 913, 914, 918, 915}) GetControlStatus(Tag);
    GetControlStatus(917);
    // Switching the quick view is possible in any state, which matches the exception for 236 in
    // ExecuteCommand.
    ToolButton(236)->setEnabled(true);
    // quick view
    QuickView_SetControlStatus();
}

// ---- the drawing tools ----

void TGRF_MAIN::ReleaseToolButtons(int AGroup) {
    // Changes only how the buttons look. The surface keeps its tool until SetObjectType is called.
    for (QToolButton* B : FToolButtons)
        if (InGroup(TagOf(B), AGroup)) B->setChecked(false);
}

// Puts a button down and gives the surface the matching tool. Without an active surface only the
// button changes. Other buttons are not raised here; the callers do that first.
void TGRF_MAIN::SetToolButtonDown(int ATag, TQL_OType ATool) {
    if (QToolButton* B = ToolButton(ATag)) B->setChecked(true);
    TGRF_Page* Page = GetActGRFPage();
    if (Page && Page->GRFWin) Page->GRFWin->SetObjectType(ATool);
}

// Shows the pointer as the current tool without telling the surface; ResetDrawTool does both. 231
// belongs to no group and is released on its own. The arrow goes down last because it is itself a
// member of group 1.
void TGRF_MAIN::SetPointerButton() {
    ReleaseToolButtons(2);
    ReleaseToolButtons(3);
    if (QToolButton* Section = ToolButton(231)) Section->setChecked(false);
    ReleaseToolButtons(1);
    if (QToolButton* Arrow = ToolButton(1051)) Arrow->setChecked(true);
}

// Used by many commands before they act, so that a half-chosen drawing tool does not remain active
// during or after them.
void TGRF_MAIN::ResetDrawTool() {
    SetPointerButton();
    TGRF_Page* Page = GetActGRFPage();
    if (Page && Page->GRFWin) Page->GRFWin->SetObjectType(K::QLOT_Null);
}

// Group 1 includes the pointer, so the arrow is raised as well before the section button goes
// down.
void TGRF_MAIN::SetSectionToolButton() {
    ReleaseToolButtons(2);
    ReleaseToolButtons(3);
    ReleaseToolButtons(1);
    SetToolButtonDown(231, K::QLOT_SectionTool);
}

void TGRF_MAIN::SetPanToolButton() {
    ReleaseToolButtons(1);
    ReleaseToolButtons(2);
    if (QToolButton* Section = ToolButton(231)) Section->setChecked(false);
    SetToolButtonDown(227, K::QLOT_PAN);
}

// Runs after Qt has already toggled a checkable button, so isChecked gives the new state.
void TGRF_MAIN::ToolButtonClicked(QToolButton* AButton) {
    const int Tag = TagOf(AButton);
    // Plain commands go on to ExecuteToolButtonClick, which sends back only drawing tools, so the
    // two methods cannot call each other endlessly.
    if (!IsDrawingTool(Tag)) {
        ExecuteToolButtonClick(AButton);
        return;
    }
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin) {
        // Takes back the toggle Qt has made, since there is no surface that could use the tool.
        AButton->setChecked(false);
        return;
    }
    // A second click on a pressed tool ends it. The pointer is included because clicking it while
    // it is down raises it; ResetDrawTool puts it down again.
    if (!AButton->isChecked() || Tag == 1051) {
        // The section tool has its own ending instead of the plain return to the pointer.
        if (Tag == 231)
            DoSectionToolEnd();
        else
            ResetDrawTool();
        return;
    }
    // Raises the tools of the other groups; the loop below handles the button's own bar. With pan
    // active, a click on the rectangle 1055 raises 227 here and the neighbours in the simple bar
    // below, then ToolOf supplies QLOT_DrawRectangle. 231 takes the last branch.
    if (InGroup(Tag, 3)) {
        ReleaseToolButtons(1);
        ReleaseToolButtons(2);
    } else if (InGroup(Tag, 2)) {
        ReleaseToolButtons(1);
        ReleaseToolButtons(3);
    } else {
        ReleaseToolButtons(2);
        ReleaseToolButtons(3);
    }
    // Within its own tool bar one button at most is down.
    for (QToolButton* B : FToolButtons)
        if (B != AButton && B->parentWidget() == AButton->parentWidget() && B->isCheckable()) B->setChecked(false);
    SetToolButtonDown(Tag, ToolOf(Tag));
}

// ---- the dispatcher ----

QAction* TGRF_MAIN::CommandAction(int ATag) const {
    // Searches the menu entries before the history entries and gives null when neither list has
    // the number.
    for (QAction* Item : FMenuActions)
        if (TagOf(Item) == ATag) return Item;
    for (QAction* Item : FHistoryActions)
        if (TagOf(Item) == ATag) return Item;
    return nullptr;
}

// Gives null for a number without a button, which callers with a variable number must expect.
QToolButton* TGRF_MAIN::ToolButton(int ATag) const {
    return FToolButtonByTag.value(ATag, nullptr);
}

// The common entry for menu items and buttons; other senders are ignored. The type test also
// covers a null sender.
void TGRF_MAIN::ExecuteToolButtonClick(QObject* Sender) {
    if (!qobject_cast<QAction*>(Sender) && !qobject_cast<QToolButton*>(Sender)) return;
    const int Tag = TagOf(Sender);
    if (auto* Button = qobject_cast<QToolButton*>(Sender); Button && IsDrawingTool(Tag)) {
        ToolButtonClicked(Button);
        return;
    }
    ExecuteCommand(Tag);
}

// Runs a command by number, for menus, buttons and keys alike. Without an active page with a
// surface nothing runs, and that includes creating or opening a file.
void TGRF_MAIN::ExecuteCommand(int ATag) {
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin) return;
    TQGPaintForm& S = *Page->GRFWin;
    if (IsDrawingTool(ATag)) {
        // A tool is started by clicking its button, so the key or caller gets the same toggling
        // and group handling as the mouse. A disabled button refuses.
        if (QToolButton* B = ToolButton(ATag)) {
            if (!B->isEnabled()) return;
            B->click();
        }
        return;
    }
    if (ATag == 1009) {
        // The report button is hidden and disabled: it only returns to the pointer.
        ResetDrawTool();
        return;
    }
    // Each command tests its enabling again: the menu may have been opened before the state changed.
    const bool History = ATag >= 1019 && ATag <= 1028;
    // These four have no case in MenuItemEnabled, which would refuse them, so their test is the
    // one of the buttons.
    const bool ButtonOnly = ATag == 221 || ATag == 222 || ATag == 242 || ATag == 243;
    // History entries and the quick view switch run without a test. All others end here when they
    // are not enabled.
    if (!History && ATag != 236 && (ButtonOnly ? GetControlStatus(ATag) == 0 : !MenuItemEnabled(ATag))) return;
    switch (ATag) {
    case 1002:
        DoFileNew(true);
        break;
    case 1001:
        DoFileOpen();
        break;
    case 1003:
        ResetDrawTool();
        DoFileSave(*Page);
        break;
    case 1004:
        ResetDrawTool();
        DoFileSaveAs(*Page);
        break;
    case 1005:
        DoFileClose();
        break;
    case 1018:
        // The request to close is posted rather than carried out here, so the handling of the
        // current click or key can finish first.
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_TryCloseMethod, LPARAM(MIdent));
        break;
    case 1013:
    case 1014:
        break; // the exports have no action in this window
    case 226:
        ResetDrawTool();
        S.ZoomToPage();
        break;
    case 228:
        S.PageDown();
        break;
    case 229:
        S.PageUp();
        break;
    case 242:
        S.ViewPrev();
        break;
    case 243:
        S.ViewNext();
        break;
    case 213:
        // The option is global, so ApplyEditorOptions passes it to all open graphics and not only
        // to the shown one.
        GraphicEditorSnap = !GraphicEditorSnap;
        ApplyEditorOptions();
        break;
    case 216:
        GraphicEditorShowPolyPoints = !GraphicEditorShowPolyPoints;
        ApplyEditorOptions();
        S.FullScreenRedraw();
        break;
    case 217:
        ResetDrawTool();
        // Called without a test because MenuItemEnabled has already refused 217 when this hook is
        // missing.
        GraphicsWindowHooks().ShowSnapDialog(this);
        break;
    // The dialog receives the undo steps and their memory summed over all open pages, so two pages
    // with 5 and 7 steps are reported as 12.
    case 219: {
        int Steps = 0;
        qint64 Memory = 0;
        for (int i = 0; i < FGRFPages->Count(); ++i)
            if (TQClass_Graphic* G = FGRFPages->Page(i)->Graphic()) {
                Steps += G->GetBackStepCount();
                Memory += G->GetBackStepMemory();
            }
        // Remembered before the dialog opens, as this is the only way to notice afterwards that
        // the side was changed.
        const bool WasRight = GraphicEditorPropsRight;
        GraphicsWindowHooks().ShowEnvironmentDialog(this, Steps, Memory);
        // a panel that changed its side moves there at once
        if (GraphicEditorPropsRight != WasRight && Props_PageActive()) PROP_SetPanelPos();
        for (int i = 0; i < FGRFPages->Count(); ++i)
            if (TQClass_Graphic* G = FGRFPages->Page(i)->Graphic()) G->FreezeBackStream();
        S.FullScreenRedraw();
        break;
    }
    case 1007:
        DoFilePage();
        break;
    case 1008:
        ResetDrawTool();
        ExecutePrintPreviewDialog(S, QOMClass(), this);
        break;
    case 1016:
        S.ImportPolys();
        break;
    case 1017:
        S.ImportGOK();
        break;
    case 115:
        ResetDrawTool();
        if (!Props_PageActive()) Props_Show();
        break;
    case 210:
        DoSelectLayer();
        break;
    // The property panel is disconnected while undo changes the elements it may be showing. The
    // guard reconnects it on leaving the block, even when the operation throws; the braces around
    // the case limit its lifetime.
    case 105: {
        StopPropsElementConnection();
        const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
        S.RestoreFromBackStream();
        break;
    }
    case 106: {
        StopPropsElementConnection();
        const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
        S.RecallFromBackStream();
        break;
    }
    // The copy must come first: after the deletion there would be no selection left to copy.
    case 107: {
        StopPropsElementConnection();
        const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
        S.DoCopyToClipboard(true, true, false);
        S.DeleteSelected(true);
        break;
    }
    // Asks for the kind of copy again, because enabling only says that one of the two is possible.
    // Picture-only wins when it is reported.
    case 108: {
        bool CanCopy = false, CanDuplicate = false, CopyImageOnly = false;
        S.AllowEditCopyDuplicate(CanCopy, CanDuplicate, CopyImageOnly);
        if (CopyImageOnly)
            S.DoCopyToClipboard(false, true, false);
        else if (CanCopy)
            S.DoCopyToClipboard(true, true, false);
        break;
    }
    // Differs from a normal copy in the last argument, which extends it to the whole graphic.
    case 109:
        S.DoCopyToClipboard(true, true, true);
        break;
    case 110:
        ResetDrawTool();
        S.PasteFromClipboard();
        break;
    case 111: {
        StopPropsElementConnection();
        const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
        S.DeleteSelected(false);
        break;
    }
    case 112:
        S.Duplicate();
        break;
    case 113:
        ResetDrawTool();
        S.SelectAll();
        break;
    case 114:
        ResetDrawTool();
        S.SelectEqualObj();
        break;
    // Three commands share one disconnected stretch; the number picks the operation.
    case 201:
    case 202:
    case 203: {
        StopPropsElementConnection();
        const auto Restart = qScopeGuard([this] { StartPropsElementConnection(); });
        if (ATag == 201) S.CreateGroup();
        if (ATag == 202) S.DestroyGroup();
        if (ATag == 203) S.JoinGroups();
        break;
    }
    case 206:
        S.ArangeForward();
        break;
    case 207:
        S.ArangeBackward();
        break;
    case 208:
        ResetDrawTool();
        S.Fixieren(true);
        break;
    case 209:
        ResetDrawTool();
        S.UnFixieren(true);
        break;
    case 212:
        ResetDrawTool();
        S.ArangeNN();
        break;
    case 214:
        // Switches to the opposite of the current state. The status line is refreshed because its
        // coordinates depend on this system.
        S.SetPrjSysOn(!S.GetPrjSystemIsOn());
        RefreshStatusCoords();
        break;
    case 215:
        S.ChangeShowAllLayer(!S.GetShowAllLayer());
        // the layers' frame, when the panel shows it, shows the new state
        if (Props_PageActive() && FGraphicFrameHandler && S.Graphic())
            FGraphicFrameHandler->RefreshFrameData(S.Graphic()->GraphicLayers());
        break;
    case 218:
        S.ChangePrjSysParams();
        break;
    case 230:
        DoPalette();
        break;
    case 220:
        DoSelectLayout(*Page);
        break;
    case 236:
        QuickView_SwitchMode();
        break;
    case 908:
        DoGeoProfil(false);
        break;
    case 909:
        DoLageplan(false);
        break;
    case 910:
        DoAttribute();
        break;
    // layout lists and layout collections
    case 221:
        DoReportLayout(*Page, false);
        break;
    case 222:
        DoReportLayout(*Page, true);
        break;
    case 232:
        DoEditQllConfig(*Page);
        break;
    case 233:
        DoEditQLLConvert(*Page);
        break;
    case 234:
        DoEditQLC();
        break;
    case 235:
        DoNewQLC();
        break;
    default:
        // The history numbers are mapped back to positions: 1019 loads entry 1, 1028 loads entry
        // 10.
        if (ATag >= 1019 && ATag <= 1028) LoadFileFromHistory(ATag - 1018);
        break;
    }
}

// Copies the two global options into the graphic of each open page, skipping pages without one.
void TGRF_MAIN::ApplyEditorOptions() {
    for (int i = 0; i < FGRFPages->Count(); ++i)
        if (TQClass_Graphic* G = FGRFPages->Page(i)->Graphic()) {
            G->UISnap = GraphicEditorSnap;
            G->UIShowAllPolyPoints = GraphicEditorShowPolyPoints;
        }
}

// Returns false only when the user cancels the dialog. With no graphic or surface there is nothing
// to save, which counts as success. A failed save leaves by exception.
bool TGRF_MAIN::DoFileSaveAs(TGRF_Page& APage) {
    TQClass_Graphic* Shown = APage.Graphic();
    if (!Shown || !APage.GRFWin) return true;
    const bool ListPage = APage.GRFWin->IsLayoutListPage();
    // Goes into the dialog as the suggestion and comes back as the chosen name.
    QString FileName = APage.GRFWin->GetGraphicFullFileName();
    // The file filter follows the content: a layout list, a single layout or an ordinary graphic.
    // The list is tested first, because its page also shows a layout.
    const int Filter = ListPage ? 1435 : Shown->IsLayout() ? 1407 : 1564;
    if (!ExecuteSaveDialogFilter(GetText(Filter), FileName, QStringLiteral("Graphics"), false)) return false;
    if (ListPage) {
        // the whole list goes to the new file, which the page shows from now on
        APage.GRFWin->StoreLayoutList(FileName);
    } else {
        Shown->SaveToFile(FileName);
        // The marks are cleared only after writing, so a save that throws leaves the graphic
        // marked as changed.
        Shown->IsChangedGraph = false;
        Shown->IsNewGraph = false;
    }
    const int Index = FGRFPages->IndexOf(&APage);
    if (Index >= 0) FPageCt->setTabText(Index, APage.TabCaption());
    // the caption names the file the page shows from now on
    SetControlText();
    // Reached only after a completed save, so a cancelled dialog adds nothing to the history.
    AddToGraphicHistory(FileName);
    return true;
}

// ---- keys ----

bool TGRF_MAIN::FormKeyDown(QKeyEvent* Event) {
    // The base form sees the key first; what it consumes does not reach the key table.
    if (TQuarvoMethodForm::FormKeyDown(Event)) return true;
    const bool Consumed = KeyDown(Event);
    if (Consumed) Event->accept();
    return Consumed;
}

bool TGRF_MAIN::FormKeyUp(QKeyEvent* Event) {
    const int Key = Event->key();
    const bool Arrow = Key == Qt::Key_Left || Key == Qt::Key_Right || Key == Qt::Key_Up || Key == Qt::Key_Down;
    // An arrow released while Shift or Ctrl is still held belongs to a keyboard move in progress,
    // so the position aligns stay visible. Any other release removes them.
    const bool Held = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    TGRF_Page* Page = GetActGRFPage();
    if (Page && Page->GRFWin && !(Arrow && Held)) Page->GRFWin->UnDrawPositionAligns();
    // The release is not consumed and goes on to the focused control.
    return false;
}

// The key table. True means the key is used up, false passes it on to the focused control. Keys
// with their own modifier rules come first, then the Ctrl combinations, some of which depend on
// the interface language.
bool TGRF_MAIN::KeyDown(QKeyEvent* Event) {
    TGRF_Page* Page = GetActGRFPage();
    if (!Page || !Page->GRFWin) return false;
    Page->GRFWin->UnDrawPositionAligns();
    const Qt::KeyboardModifiers Mods = Event->modifiers();
    const bool Ctrl = Mods.testFlag(Qt::ControlModifier);
    const bool Shift = Mods.testFlag(Qt::ShiftModifier);
    const bool Alt = Mods.testFlag(Qt::AltModifier);
    const bool QV = QuickView_Visible();
    const bool PropsField = PropsEditFieldActive();
    const bool German = CurrentUILanguage == TResourceLanguage::gstr_german;
    const bool Dutch = CurrentUILanguage == TResourceLanguage::gstr_dutch;
    // A consumed key's command reports its own failure: the key does not go on to the focused control.
    const auto Run = [&](int ATag) {
        // The key counts as consumed even when ExecuteCommand finds the command disabled and does
        // nothing.
        GuardedCall([&] { ExecuteCommand(ATag); });
        return true;
    };
    const auto Enabled = [&](int ATag) {
        QToolButton* B = ToolButton(ATag);
        return B && B->isEnabled();
    };
    const int Key = Event->key();
    if (Ctrl && (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)) {
        const int Tag = Key == Qt::Key_PageUp ? 229 : 228;
        // A disabled page button leaves the key to the focused control, unlike Run on its own.
        if (!Enabled(Tag)) return false;
        return Run(Tag);
    }
    if (Shift && !Ctrl && (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown)) {
        // One test serves both directions, since 206 and 207 have the same condition.
        if (QV || !MenuItemEnabled(206)) return false;
        return Run(Key == Qt::Key_PageUp ? 206 : 207);
    }
    switch (Key) {
    case Qt::Key_F5:
        if (Ctrl || Alt) return false;
        // F5 calculates only in the quick view but is consumed in either case.
        if (QV) GuardedCall([&] { QuickView_Calculate(); });
        return true;
    case Qt::Key_F10:
        if (Ctrl || Alt) return false;
        GuardedCall([&] { ExecuteCommand(236); });
        return true;
    case Qt::Key_F11:
        if (Ctrl || Alt) return false;
        // Without effect while the quick view is shown, yet still consumed.
        if (!QV) GuardedCall([&] { Props_SwitchVisible(); });
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // arrows without Shift or Ctrl stay with the surface
        if (PropsField || QV || (!Shift && !Ctrl)) return false;
        // Ctrl alone moves by 1, Shift by 10, and Shift wins when both are held. Shift+Left gives
        // -10, 0 and Ctrl+Down gives 0, 1, as y grows downwards.
        const int Step = Shift ? 10 : 1;
        const int DX = Key == Qt::Key_Left ? -Step : Key == Qt::Key_Right ? Step : 0;
        const int DY = Key == Qt::Key_Up ? -Step : Key == Qt::Key_Down ? Step : 0;
        GuardedCall([&] { Page->GRFWin->KeyboardMoveSelected(DX, DY); });
        return true;
    }
    case Qt::Key_Delete:
        // In a property field the key must delete text, so it is passed on.
        if (QV || PropsField || Ctrl) return false;
        // while a polygon is edited the key takes its selected node, not the polygon
        if (Page->GRFWin->InPolyEdit()) {
            GuardedCall([&] { Page->GRFWin->DeleteKnoten(); });
            return true;
        }
        // Shift+Delete cuts and Delete alone deletes.
        return Run(Shift ? 107 : 111);
    case Qt::Key_Insert:
        if (QV || PropsField) return false;
        // The older clipboard keys: Ctrl+Insert copies, Shift+Insert pastes; both modifiers
        // together do nothing here.
        if (Ctrl && !Shift) return Run(108);
        if (Shift && !Ctrl) return Run(110);
        return false;
    default:
        break;
    }
    // From here on Ctrl is required. Alt is excluded because AltGr arrives as Ctrl+Alt on Windows,
    // and characters typed that way must reach the focused field.
    if (!Ctrl || Alt || QV) return false;
    switch (Key) {
    case Qt::Key_F4:
        return Run(1005);
    case Qt::Key_Tab:
        return WechsleGRFPage(Shift);
    // Qt reports Shift+Tab as a key of its own, so the direction is fixed here instead of being
    // read from Shift.
    case Qt::Key_Backtab:
        return WechsleGRFPage(true);
    case Qt::Key_A:
        // In a property field the expression ends before Run, so the field keeps Ctrl+A for its
        // own text. Copy, paste, cut and undo below work the same way.
        return !PropsField && Run(113);
    case Qt::Key_B:
        // Releasing a fixed object is on B in German and Dutch and on M in the other languages.
        return (German || Dutch) && Run(209);
    case Qt::Key_C:
        return !PropsField && Run(108);
    case Qt::Key_D:
        return Run(112);
    case Qt::Key_E:
        // Selecting the layer is on E, except in Dutch, where it is on L.
        return !Dutch && Run(210);
    case Qt::Key_F:
        return Run(208);
    case Qt::Key_G:
        return Run(201);
    case Qt::Key_H:
        // Zooming to the page is on H in Dutch and on T elsewhere, because T ungroups in Dutch;
        // the other languages ungroup with U.
        return Dutch && Enabled(226) && Run(226);
    case Qt::Key_J:
        return Run(214);
    case Qt::Key_K:
        return Run(213);
    case Qt::Key_L:
        return Dutch && Run(210);
    case Qt::Key_M:
        return !German && !Dutch && Run(209);
    case Qt::Key_N:
        return Run(1002);
    case Qt::Key_O:
        return Run(1001);
    case Qt::Key_P:
        return Run(1008);
    case Qt::Key_S:
        return Run(1003);
    case Qt::Key_T:
        if (Dutch) return Run(202);
        return Enabled(226) && Run(226);
    case Qt::Key_U:
        return !Dutch && Run(202);
    case Qt::Key_V:
        return !PropsField && Run(110);
    case Qt::Key_X:
        return !PropsField && Run(107);
    case Qt::Key_Y:
        return Dutch && Run(106);
    case Qt::Key_Z:
        // Outside Dutch, Shift turns undo into redo. Dutch has redo on Y, so there Ctrl+Shift+Z
        // undoes as well.
        return !PropsField && Run(Shift && !Dutch ? 106 : 105);
    default:
        return false;
    }
}

// ---- the wheel ----

bool TGRF_MAIN::MouseWheel(TMouseWheelDirection ADirection, Qt::KeyboardModifiers Shift, const QPoint& MousePos,
                           Qt::MouseButtons Buttons) {
    TGRF_Page* Page = GetActGRFPage();
    // the quick view's thumbnails take the wheel themselves; a layout it shows zooms and scrolls as any page
    if (!Page || !Page->GRFWin || QVThumbsBorder->isVisibleTo(this)) return false;
    TQGPaintForm& S = *Page->GRFWin;
    // The wheel counts only over the drawing area itself; over tool bars or panels false lets the
    // widget there handle it.
    if (!S.viewport()->rect().contains(S.viewport()->mapFromGlobal(MousePos))) return false;
    if (Shift.testFlag(Qt::ControlModifier)) {
        S.MouseWheelZoom(MousePos, ADirection);
    } else {
        // Turning down scrolls by 8 and up by -8. With the middle button held the same amount goes
        // sideways.
        const int Delta = ADirection == TMouseWheelDirection::wheel_down ? 8 : -8;
        if (Buttons.testFlag(Qt::MiddleButton))
            S.Scroll(Delta, 0);
        else
            S.Scroll(0, Delta);
    }
    return true;
}

// For callers that pass no button state: it is read from the application at this moment, while
// TWheelPreview hands over the state stored in the event.
void TGRF_MAIN::HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) {
    Handled = MouseWheel(TMouseWheelDirection::wheel_down, Shift, MousePos, QApplication::mouseButtons());
}

void TGRF_MAIN::HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) {
    Handled = MouseWheel(TMouseWheelDirection::wheel_up, Shift, MousePos, QApplication::mouseButtons());
}

} // namespace quarvo
