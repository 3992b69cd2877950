/*
 * Shows the data of the tree node the user selects: one object in one of several editor kinds, or
 * the general-data grid of an object query. PrepareNode drops the old node, judges the new one and
 * records the verdict in FValidQOMClass; DisplayNode then opens the object or loads the grid on
 * that verdict. Tool buttons, keys and external callers meet in Event_ToolButtonClick or the same
 * Action_ methods, with a numeric tag tying button, status and command together. A form can be
 * closed for good by DoneMethodForm, or kept by CloseKeptMethodForm and brought back by
 * ReopenKeptMethodForm, which must first reset the per-session members. Views point into the
 * tables and objects, so they are released before these throughout.
 */
#include "editors/objectdata/TBAS_EDITOR.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "base/TDataInputLanguageScope.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TDlgSelMaske.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxViewSettingsController.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

namespace quarvo {

// While no hook is registered the version is an empty string, so callers need not test the hook
// themselves.
QString OstrelConfigVersion() {
    return OstrelConfigVersionHook ? OstrelConfigVersionHook() : QString();
}

// Just two font names pass, compared with case: "FixedSys" stays, while "fixedsys", an empty
// string or any other font becomes "Courier New".
QString EditorFontNameFromRegistry(const QString& AStored) {
    if (AStored == QLatin1String("FixedSys") || AStored == QLatin1String("Courier New")) return AStored;
    return QStringLiteral("Courier New");
}

// Stored values from -13 to -9, both ends included, become 10; everything else passes unchanged.
// So -11 gives 10, 12 stays 12 and -14 stays -14.
int EditorFontSizeFromRegistry(int AStored) {
    return AStored >= -13 && AStored <= -9 ? 10 : AStored;
}

// Leaves at least 80 pixels of the form beside the preview: with a form 671 high, a stored 300
// stays 300 and a stored 700 becomes 591. A form lower than 80 pixels gives a negative result,
// which the calls in InitMethodForm raise to 0.
int EditorPreviewHeight(int AStored, int AFormHeight) {
    return qMin(AStored, AFormHeight - 80);
}

namespace {

// InitMethodForm reads the settings under this key and section and ReleaseForClose writes them
// back there; both sides must keep using the same pair, or the stored values are no longer found.
const QString RegKey = QLatin1String(EditorRegistryKey);
const QString RegSection = QLatin1String(EditorRegistrySection);
const QString StartParamBaseEditQuery = QStringLiteral("BaseEditQuery");
// The client size of the form as designed.
constexpr QSize DesignedFormSize(831, 671);

// The tool buttons of the form: name, tag, check button, the bar they sit in (0 main, 1 tools on the right) and the
// icon of the theme.
struct TToolButtonDef {
    const char* Name;
    // The number that ties a button to its work: AddToolButton files the button under it,
    // CreateHintsAndTags sets it on the widget, and Event_ToolButtonClick and
    // EditorToolCommandBuilt switch on it. A new button therefore needs a tag of its own and an
    // entry in both switches, unless KindOfTag covers it.
    int Tag;
    bool Check;
    // BuildForm tests for 0 only; any other value puts the button into the vertical tool bar.
    int Bar;
    const char* Icon;
};

// clang-format off
constexpr TToolButtonDef ToolButtonDefs[] = {
    {"TBtn_Edit", 102, true, 0, "document-edit"},           {"TBtn_Save", 103, false, 0, "document-save"},         {"TBtn_Undo", 104, false, 0, "edit-undo"},
    {"TBtn_NewLoc", 135, false, 0, "document-new"},        {"TBtn_Layout", 101, false, 0, "document-print-preview"},       {"TBtn_Docs", 145, false, 0, "folder-documents"},
    {"TBtn_Export", 185, false, 0, "document-export"},        {"TBtn_JumpToObject", 188, false, 0, "go-jump"}, {"TBtn_CreateGroup", 191, false, 0, "user-group-new"},
    {"TBtn_Help", 146, false, 0, "help-contents"},          {"TBtn_EditorGenDataGrid", 192, true, 0, "view-list-details"},
    {"TBtn_EditorGenData", 151, true, 0, "document-properties"},  {"TBtn_EditorLayer", 155, true, 0, "format-list-unordered"},   {"TBtn_EditorSample", 156, true, 0, "package"},
    {"TBtn_EditorWell", 157, true, 0, "quarvo-borehole"},     {"TBtn_EditorDataSeq", 158, true, 0, "office-chart-line"},
    {"TBtn_EditorPumpingtest", 153, true, 0, "view-statistics"}, {"TBtn_EditorOne2N", 152, true, 0, "view-list-text"},
    {"TBtn_EditorObjectLink", 154, true, 0, "insert-link"},  {"TBtn_EditorDynMesData", 159, true, 0, "view-table-of-contents-ltr"},
    {"TBtn_EditorGWSingle", 127, true, 0, "weather-showers"},
    {"TBtn_SelectTable", 116, false, 1, "table"},   {"TBtn_SelectInputMask", 117, false, 1, "view-form"}, {"TBtn_CoordCalculator", 193, false, 1, "accessories-calculator"},
    {"TBtn_StammDef", 119, true, 1, "document-properties"},      {"TBtn_NavigateFirst", 141, false, 1, "go-first"}, {"TBtn_NavigatePrev", 120, false, 1, "go-previous"},
    {"TBtn_NavigateNext", 121, false, 1, "go-next"},  {"TBtn_NavigateLast", 142, false, 1, "go-last"},  {"TBtn_InsertRecord", 122, false, 1, "list-add"},
    {"TBtn_DuplicateRecord", 123, false, 1, "edit-copy"}, {"TBtn_DeleteRecord", 124, false, 1, "list-remove"},
    {"TBtn_NewBarCodeRecord", 190, false, 1, "view-barcode"}, {"TBtn_CheckSyntax", 125, false, 1, "tools-check-spelling"}, {"TBtn_ShortCuts", 144, false, 1, "configure-shortcuts"},
    {"TBtn_SelectStyleSheet", 181, false, 1, "format-text-color"}, {"TBtn_MERAXCopyLayers", 179, false, 1, "edit-copy"},
    {"TBtn_InputLanguage", 187, false, 1, "preferences-desktop-locale"}, {"TBtn_PrevGraph", 126, true, 1, "view-preview"},    {"TBtn_PrevMap", 189, true, 1, "map-globe"},
    {"TBtn_PrevSEP3", 128, false, 1, "view-list-tree"},      {"TBtn_SVQuery", 143, false, 1, "edit-find"},
};
// clang-format on

// The kind of each kind button's tag.
TObjectEditorType KindOfTag(int ATag) {
    // NoEditor is also the test for "not a kind button": AddToolButton then leaves the button out
    // of FEditorButtons, and the dispatcher does nothing more with the tag. For example 155 gives
    // Layer_Editor, while 103, the save command, gives NoEditor.
    switch (ATag) {
    case 192:
        return TObjectEditorType::GenDataGrid_Editor;
    case 151:
        return TObjectEditorType::GenData_Editor;
    case 155:
        return TObjectEditorType::Layer_Editor;
    case 156:
        return TObjectEditorType::Sample_Editor;
    case 157:
        return TObjectEditorType::Well_Editor;
    case 158:
        return TObjectEditorType::DataSeq_Editor;
    case 153:
        return TObjectEditorType::Pumpingtest_Editor;
    case 152:
        return TObjectEditorType::One2N_Editor;
    case 154:
        return TObjectEditorType::ObjectLink_Editor;
    case 159:
        return TObjectEditorType::DynMesData_Editor;
    case 127:
        return TObjectEditorType::GWSingle_Editor;
    default:
        return TObjectEditorType::NoEditor;
    }
}

} // namespace

// Whether the dispatcher runs something for the tool: Help, editing, the record commands, the group of the query
// grid, and the kinds whose views are built. Every other tool stays disabled, whatever its state asks, so that no
// button looks ready and does nothing.
bool EditorToolCommandBuilt(int ATag) {
    // Works in two steps: the tags listed here are commands and answer true at once, the rest are
    // judged by their kind. Tag 155 is not in this list, becomes Layer_Editor below and answers
    // true; a tag unknown to both, such as 999, ends as NoEditor and answers false. A command
    // added to Event_ToolButtonClick needs its tag here too, or its button stays disabled.
    switch (ATag) {
    case 102: // edit mode
    case 103: // save
    case 104: // undo
    case 119: // project defaults
    case 120: // navigation
    case 121:
    case 141:
    case 142:
    case 122: // records
    case 123:
    case 124:
    case 190:
    case 125: // syntax check
    case 146: // help
    case 191: // group of the query grid
    case 129: // data sequences
    case 130:
    case 131:
    case 132:
    case 133:
    case 134:
    case 244:
    case 101: // graphics window
    case 135: // new object
    case 145: // documents
    case 188: // jump to the object
    case 185: // grid export
    case 126: // previews
    case 189:
    case 128: // SEP3 tree
    case 143: // layer-query preview
    case 144: // short cuts
    case 193: // coordinates
    case 181: // layer-description style
    case 116: // layer or 1:n table
    case 179: // field layers into the laboratory layers
    case 117: // input mask
    case 187: // input language
    case 160: // well details
    case 161:
    case 162:
    case 163:
    case 164:
    case 166:
    case 167: // well design of another object
    case 169: // layer switches
    case 170:
    case 171:
    case 172:
    case 173: // pumping-test switches
    case 174:
        return true;
    default:
        break;
    }
    // The kinds are named one by one, so a kind newly added to KindOfTag answers false until it is
    // listed here as well.
    switch (KindOfTag(ATag)) {
    case TObjectEditorType::GenDataGrid_Editor:
    case TObjectEditorType::GenData_Editor:
    case TObjectEditorType::Sample_Editor:
    case TObjectEditorType::One2N_Editor:
    case TObjectEditorType::ObjectLink_Editor:
    case TObjectEditorType::DynMesData_Editor:
    case TObjectEditorType::GWSingle_Editor:
    case TObjectEditorType::Well_Editor:
    case TObjectEditorType::Layer_Editor:
    case TObjectEditorType::DataSeq_Editor:
    case TObjectEditorType::Pumpingtest_Editor:
        return true;
    default:
        return false;
    }
}

namespace {

// The database's own definitions win over the global ones. The global pointer is also the answer
// while no database is set, and it can be null, so callers test the result before using it.
TQClass_ObjectTypeDefinitions* DefinitionsOf(const TQClass_Database* ADatabase) {
    if (ADatabase && ADatabase->ObjectTypeDefinitions()) return ADatabase->ObjectTypeDefinitions();
    return QuarvoObjectTypeDefinitions;
}

} // namespace

// ---- the preview splitter

TQuarvoPreviewSplitter::TQuarvoPreviewSplitter(QWidget* AParent) : QFrame(AParent) {
    setFixedHeight(3);
    setCursor(Qt::SplitVCursor);
}

// A positive delta makes the target lower, as when the splitter above it moves down: from a height
// of 300, DragBy(50) gives 250 unless MinSize is larger. There is no upper limit here, and without
// a target nothing happens.
void TQuarvoPreviewSplitter::DragBy(int ADelta) {
    if (Target) Target->setFixedHeight(qMax(MinSize, Target->height() - ADelta));
}

// Remembers the start of the drag in screen coordinates. The splitter itself moves when the layout
// follows the new height, so positions relative to the widget would shift under the pointer and
// the height would jump.
void TQuarvoPreviewSplitter::mousePressEvent(QMouseEvent* Event) {
    FPressY = qRound(Event->globalPosition().y());
    FPressHeight = Target ? Target->height() : 0;
}

// The height is worked out from the press position each time, not from the last move: pressed at y
// 500 with a height of 300, the pointer at 460 gives 340. So the MinSize limit leaves no offset
// behind, and moving the pointer back restores the same height.
void TQuarvoPreviewSplitter::mouseMoveEvent(QMouseEvent* Event) {
    if (Target && (Event->buttons() & Qt::LeftButton))
        Target->setFixedHeight(qMax(MinSize, FPressHeight - (qRound(Event->globalPosition().y()) - FPressY)));
}

// ---- creation and destruction

TBAS_EDITOR::TBAS_EDITOR(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    // The order is fixed: InitMethodForm uses the label, panels and buttons that BuildForm
    // creates, and CreateHintsAndTags needs the filled button map to set the tags that
    // Event_ToolButtonClick reads.
    BuildForm();
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
}

TBAS_EDITOR::~TBAS_EDITOR() {
    // Does nothing when the form was closed before, because DoneMethodForm returns at once without
    // FDBData_Object.
    DoneMethodForm();
}

TQuarvoToolButton* TBAS_EDITOR::AddToolButton(TQuarvoToolbar* ABar, const QString& AName, int ATag, bool ACheckable) {
    auto* Button = NewToolbarButton(ABar, AName, ACheckable);
    // The handler hangs on clicked, which Qt does not emit for setChecked. The code can therefore
    // correct check marks, as SetEditorTypeButtons does, without starting the command again.
    connect(Button, &QToolButton::clicked, this,
            [this, Button] { GuardedCall([&] { Event_ToolButtonClick(Button); }); });
    FToolButtons.insert(ATag, Button);
    // Kind buttons are filed a second time by kind, for SetEditorTypeButtons and
    // Editor_SetExternal, which look for a button by editor kind and not by tag.
    if (const TObjectEditorType Kind = KindOfTag(ATag); Kind != TObjectEditorType::NoEditor)
        FEditorButtons.insert(int(Kind), Button);
    return Button;
}

// Creates the widgets once per window and loads no data. A kept form that is reopened goes on
// using them, so whatever state a session changes here must be put back in ResetForOpening.
void TBAS_EDITOR::BuildForm() {
    setWindowFlags(Qt::Widget);
    resize(DesignedFormSize);
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);

    FCaptionPanel = NewCaptionLine(this, Main);

    FControlBar1 = new QWidget(this);
    FControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    FControlBar1->setFixedHeight(65);
    auto* Bar1 = new QVBoxLayout(FControlBar1);
    Bar1->setContentsMargins(0, 0, 0, 0);
    Bar1->setSpacing(0);
    auto* Bars = new QHBoxLayout;
    Bar1->addLayout(Bars);
    const auto NewBar = [&](const char* AName, QWidget* AParent, bool AVertical) {
        auto* Bar = new TQuarvoToolbar(AParent);
        Bar->setObjectName(QLatin1String(AName));
        // The cast gives both branches a common type; QVBoxLayout* and QHBoxLayout* do not convert
        // to each other, so the conditional expression would not compile without it.
        auto* Layout = AVertical ? static_cast<QBoxLayout*>(new QVBoxLayout(Bar)) : new QHBoxLayout(Bar);
        Layout->setContentsMargins(0, 0, 0, 0);
        Layout->setSpacing(0);
        return Bar;
    };
    FToolBar_Main = NewBar("ToolBar_Main", FControlBar1, false);
    FToolBar_WellDesign = NewBar("ToolBar_WellDesign", FControlBar1, false);
    FToolbar_Layers = NewBar("Toolbar_Layers", FControlBar1, false);
    FToolbar_PumpingTest = NewBar("Toolbar_PumpingTest", FControlBar1, false);
    for (TQuarvoToolbar* Bar : {FToolBar_Main, FToolBar_WellDesign, FToolbar_Layers, FToolbar_PumpingTest})
        Bars->addWidget(Bar);
    Bars->addStretch();
    FToolBar_WellDesign->hide();
    FToolbar_Layers->hide();
    FToolbar_PumpingTest->hide();
    auto* Selectors = new QHBoxLayout;
    Bar1->addLayout(Selectors);
    FObjectGridViewSettings = new TQuarvoCxViewSettingsController2(FControlBar1);
    FGenDataGridViewSettings = new TQuarvoCxViewSettingsController2(FControlBar1);
    Selectors->addWidget(FObjectGridViewSettings);
    Selectors->addWidget(FGenDataGridViewSettings);
    Selectors->addStretch();
    FObjectGridViewSettings->hide();
    FGenDataGridViewSettings->hide();
    Main->addWidget(FControlBar1);

    auto* Body = new QHBoxLayout;
    Body->setSpacing(0);
    Main->addLayout(Body, 1);

    FSNDPanel = new QWidget(this);
    FSNDPanel->setObjectName(QStringLiteral("SNDPanel"));
    FSNDPanel->setFixedWidth(317);
    BuildDataSeqPanel();
    FSNDPanel->hide();
    Body->addWidget(FSNDPanel);

    FScrollWinComponentBorder = new QWidget(this);
    FScrollWinComponentBorder->setObjectName(QStringLiteral("ScrollWinComponentBorder"));
    auto* Client = new QVBoxLayout(FScrollWinComponentBorder);
    Client->setContentsMargins(0, 0, 0, 0);
    Client->setSpacing(0);
    FEditScroll = new QScrollArea(FScrollWinComponentBorder);
    FEditScroll->setObjectName(QStringLiteral("SingleObjectEditAreaScroll"));
    // The scroll area must not size its content itself: Event_SingleObjectEditAreaResize does so
    // and may make the content larger than the viewport, which is what brings up the scroll bars.
    FEditScroll->setWidgetResizable(false);
    FEditScroll->setFrameShape(QFrame::NoFrame);
    FSingleObjectEditArea = new QWidget;
    FSingleObjectEditArea->setObjectName(QStringLiteral("SingleObjectEditArea"));
    FEditScroll->setWidget(FSingleObjectEditArea);
    // The viewport is watched, not the scroll area, because its size is what remains for the
    // content once scroll bars have taken their space. eventFilter turns its resize events into
    // Event_SingleObjectEditAreaResize.
    FEditScroll->viewport()->installEventFilter(this);
    Client->addWidget(FEditScroll, 1);
    FLabMessage = new TQuarvoLabel(FSingleObjectEditArea);
    FLabMessage->setObjectName(QStringLiteral("LabMessage"));
    FLabMessage->SetAutoSize(false);
    FLabMessage->SetWordWrap(true);
    FLabMessage->setAlignment(Qt::AlignCenter);
    FLabMessage->resize(270, 60);
    FLBStartQuery = new TQuarvoLabel(FSingleObjectEditArea);
    FLBStartQuery->setObjectName(QStringLiteral("LBStartQuery"));
    FLBStartQuery->setCursor(Qt::PointingHandCursor);
    FLBStartQuery->move(20, 20);
    FLBStartQuery->hide();
    connect(FLBStartQuery, &QLabel::linkActivated, this,
            [this] { GuardedCall([&] { Event_StartObjectQueryClick(); }); });
    FPNGenDataGrid = new TQuarvoPanel(FScrollWinComponentBorder);
    FPNGenDataGrid->setObjectName(QStringLiteral("PNGenDataGrid"));
    auto* GridLayout = new QVBoxLayout(FPNGenDataGrid);
    GridLayout->setContentsMargins(0, 0, 0, 0);
    FPNGenDataGrid->hide();
    Client->addWidget(FPNGenDataGrid, 1);
    FPNLayerPreview = new TQuarvoPanel(FScrollWinComponentBorder);
    FPNLayerPreview->setObjectName(QStringLiteral("PNLayerPreview"));
    FPNLayerPreview->hide();
    Client->addWidget(FPNLayerPreview);
    auto* PreviewLayout = new QVBoxLayout(FPNLayerPreview);
    PreviewLayout->setContentsMargins(0, 0, 0, 0);
    FLayerPreviewGrid = new TLayerPreviewCxGrid(FPNLayerPreview);
    FLayerPreviewGrid->setObjectName(QStringLiteral("LayerPreviewGrid"));
    PreviewLayout->addWidget(FLayerPreviewGrid);
    // The preview asks here before its focus leaves a row, and a false AAllow keeps it there. The
    // second callback below comes after the move and carries the row's object, which is a record
    // or a ground-description layer depending on the preview's mode.
    FLayerPreviewGrid->OnCanFocusClass = [this](TLayerPreviewCxGrid*, TObject*, bool& AAllow) {
        Event_PreviewCanFocusRecord(AAllow);
    };
    FLayerPreviewGrid->OnFocusedClassChanged = [this](TLayerPreviewCxGrid*, TObject* AObject) {
        Event_PreviewFocusedRecordChanged(AObject);
    };
    FBottomPreviewSplitter = new TQuarvoPreviewSplitter(FScrollWinComponentBorder);
    FBottomPreviewSplitter->setObjectName(QStringLiteral("BottomPreviewSplitter"));
    FBottomPreviewSplitter->hide();
    Client->addWidget(FBottomPreviewSplitter);
    FPNMapPreview = new TQuarvoPanel(FScrollWinComponentBorder);
    FPNMapPreview->setObjectName(QStringLiteral("PNMapPreview"));
    FPNMapPreview->hide();
    Client->addWidget(FPNMapPreview);
    Body->addWidget(FScrollWinComponentBorder, 1);

    FControlBar2 = new QWidget(this);
    FControlBar2->setObjectName(QStringLiteral("ControlBar2"));
    FControlBar2->setFixedWidth(43);
    auto* Bar2 = new QVBoxLayout(FControlBar2);
    Bar2->setContentsMargins(0, 0, 0, 0);
    FToolbar_Tools = NewBar("Toolbar_Tools", FControlBar2, true);
    Bar2->addWidget(FToolbar_Tools);
    Bar2->addStretch();
    Body->addWidget(FControlBar2);

    // Both bars must exist by now. The table's order is the order of the buttons within each bar,
    // and the calls to ToolButton further down and in InitMethodForm rely on this loop having run.
    for (const TToolButtonDef& Def : ToolButtonDefs)
        AddToolButton(Def.Bar == 0 ? FToolBar_Main : FToolbar_Tools, QLatin1String(Def.Name), Def.Tag, Def.Check)
            ->setIcon(QIcon::fromTheme(QLatin1String(Def.Icon)));
    BuildSubViewButtons();

    FPUM_Syntax = new QMenu(this);
    FPUM_Syntax->setObjectName(QStringLiteral("PUM_Syntax"));
    FCmdErrorUnderline = AddNamedPopupItem(FPUM_Syntax, QStringLiteral("CmdErrorUnderline"), QString(),
                                           [this](::QAction*) { GuardedCall([&] { CmdErrorUnderlineClick(); }); });
    FCmdErrorChar = AddNamedPopupItem(FPUM_Syntax, QStringLiteral("CmdErrorChar"), QString(),
                                      [this](::QAction*) { GuardedCall([&] { CmdErrorCharClick(); }); });
    for (::QAction* Item : {FCmdErrorUnderline, FCmdErrorChar}) Item->setCheckable(true);
    connect(FPUM_Syntax, &QMenu::aboutToShow, this, [this] { GuardedCall([&] { Event_SyntaxPopup(); }); });
    ToolButton(125)->installEventFilter(this);

    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    FStatusBar->setSizeGripEnabled(false);
    // The index doubles as the stretch factor: the first panel gets 0 and keeps to its content
    // with at least 80 pixels, the second gets 1 and takes the remaining width.
    for (int i = 0; i < 2; ++i) {
        FStatusPanels[i] = new QLabel(FStatusBar);
        FStatusPanels[i]->setMinimumWidth(i == 0 ? 80 : 50);
        FStatusBar->addWidget(FStatusPanels[i], i);
    }
    Main->addWidget(FStatusBar);

    FBalloonTimer = new QTimer(this);
    FBalloonTimer->setSingleShot(true);
    FBalloonTimer->setInterval(5000);
    connect(FBalloonTimer, &QTimer::timeout, this, [this] {
        GuardedCall([&] {
            if (FBalloonHint) FBalloonHint->hide();
        });
    });
}

// Creates what one session needs and reads the stored settings. FDBData_Object, made here and
// freed in ReleaseForClose, also marks the form as open for the two closing methods.
void TBAS_EDITOR::InitMethodForm() {
    FDataEditNodeInfo = CreateRuntime<TQClass_DataEditNodeInfo>();
    FDBData_Object = CreateRuntime<TQClass_DBData_Object>();
    FDBData_Object->InitQuarvoObjectsCache();
    FFontName = EditorFontNameFromRegistry(
        UserRegReadString(RegKey, RegSection, QStringLiteral("FontName"), QStringLiteral("Courier New")));
    FFontSize = EditorFontSizeFromRegistry(UserRegReadInteger(RegKey, RegSection, QStringLiteral("FontSize"), 10));
    FFontBold = UserRegReadBool(RegKey, RegSection, QStringLiteral("FontBold"), true);
    FEditDimension = UserRegReadInteger(RegKey, RegSection, QStringLiteral("EditDimension"), 0);
    // The last 1:n table lives in the shared registration object, not in the form, so without that
    // object it is neither read here nor written in ReleaseForClose.
    if (QuarvoInputMaskRegistration)
        QuarvoInputMaskRegistration->LastUsed1ToManyTable =
            UserRegReadString(RegKey, RegSection, QStringLiteral("Last1NTable"), QString());
    FLabMessage->clear();
    FCurrentEditorType = TObjectEditorType::GenData_Editor;
    SetEditorTypeButtons();
    ToolButton(146)->setVisible(true);
    if (ToolButton(126))
        ToolButton(126)->setChecked(UserRegReadBool(RegKey, RegSection, QStringLiteral("GraphicPreview"), true));
    if (ToolButton(189))
        ToolButton(189)->setChecked(UserRegReadBool(RegKey, RegSection, QStringLiteral("MapPreview"), false));
    // The height is cut to the form's present height, so the form must already have its size. qMax
    // catches very low forms: a stored 300 with a form 60 high gives min(300, -20) = -20 and then
    // 0.
    FPNLayerPreview->setFixedHeight(
        qMax(0, EditorPreviewHeight(UserRegReadInteger(RegKey, RegSection, QStringLiteral("TextPreviewHeight"), 300),
                                    height())));
    FPNMapPreview->setFixedHeight(
        qMax(0, EditorPreviewHeight(UserRegReadInteger(RegKey, RegSection, QStringLiteral("MapPreviewHeight"), 300),
                                    height())));
    // Both callbacks capture this form but sit in a shared object that can outlive it.
    // ReleaseForClose has to clear them, or a later call would reach a form that is closed or
    // freed.
    if (QuarvoInputMaskRegistration) {
        QuarvoInputMaskRegistration->OnGetInputCategory = [this](TObject*, QString& ACategory, QString& AName) {
            // The definitions are looked up at call time, because the database changes with the
            // node. If there are none, both strings stay as the caller passed them.
            if (const TQClass_ObjectTypeDefinitions* Definitions = DefinitionsOf(FDatabase))
                Definitions->ObjectTypeInputCategoryInfo(CurrentObjectType(), ACategory, AName);
        };
        QuarvoInputMaskRegistration->OnSelectInputMask = [this](TObject*, TStringList& AMasks,
                                                                TQuarvoMaskType AMaskType,
                                                                const QString& ACategoryName) {
            // the chosen mask is read anew and the one loaded before freed: no kept editor may hold it
            FreeKeptMaskEditors();
            return SelectInputMask(AMasks, AMaskType, ACategoryName);
        };
    }
}

TQClass_Mask* TBAS_EDITOR::SelectInputMask(TStringList& AMasks, TQuarvoMaskType AMaskType,
                                           const QString& ACategoryName) {
    return SelectInputMaskDialog(AMasks, AMaskType, ACategoryName);
}

void TBAS_EDITOR::DoneMethodForm() {
    // FDBData_Object stands for an open form. A second call, or the destructor after
    // CloseKeptMethodForm, finds it null and returns, so the settings are not written again.
    if (!FDBData_Object) return;
    // The views let go of the table and the objects before these are freed; no mask editor is kept, as the
    // masks may be gone already (the window is freed after the system library at the program's end).
    FreeKeptMaskEditors();
    // The shown editor is deleted before ReleaseForClose, because ReleaseViews would otherwise put
    // it among the kept ones. The pointer is cleared at once, since ReleaseViews and
    // Event_SingleObjectEditAreaResize test it.
    delete FMaskEditor;
    FMaskEditor = nullptr;
    ReleaseForClose();
}

void TBAS_EDITOR::CloseKeptMethodForm() {
    if (!FDBData_Object) return;
    // the mask editor shown goes to the kept ones with the others (ReleaseViews)
    ReleaseForClose();
    FMapPreview.reset();
    // ReopenKeptMethodForm compares these values with the current ones to learn whether the kept
    // editors and labels still fit.
    FKeptLanguages = {CurrentUILanguage, DataInputLanguage};
    FKeptUnitSystem = CurrentUnitSystem;
}

// The reset comes first so that the base class opens a form without traces of the last session,
// and unfit mask editors go before it could show one again. A change of either language drops the
// editors and renews the form's texts; a change of the unit system alone only drops the editors.
void TBAS_EDITOR::ReopenKeptMethodForm() {
    ResetForOpening();
    const bool LanguageChanged_ = FKeptLanguages != std::pair(CurrentUILanguage, DataInputLanguage);
    // their labels, pages and lists are in the language and carry the unit symbols they were built with
    if (LanguageChanged_ || FKeptUnitSystem != CurrentUnitSystem) FreeKeptMaskEditors();
    TQuarvoMethodForm::ReopenKeptMethodForm();
    if (LanguageChanged_) LanguageChanged();
}

// Gives the members the values a new form would have. A new member that holds the state of one
// session has to be added here, or a reopened form starts with the value of the session before.
void TBAS_EDITOR::ResetForOpening() {
    FCurrentQOMClass = nullptr;
    FDatabase = nullptr;
    FDatabaseProject = nullptr;
    FSummaryGenDataMask = nullptr;
    FQueryCount = 0;
    FQueryCountLoaded = 0;
    FStartFromQuery = false;
    FValidQOMClass = TValidQOMClass::validgc_NoValidClass;
    FNewQuarvoObject = nullptr;
    FInSetPreviewRecord = false;
    FInSetEditRecord = false;
    FInSetupDataSeqNames = false;
    FInChangeEditorType = false;
    FInEditMode = false;
    FSVZTitleDown = true;
    FSVZMainDown = true;
    FHNMTitleDown = true;
    FDataSeqTypeDP = false;
    FDataSeqTypePCPT = false;
    FInvalidOstrelConfigFile = false;
    FInvalidUGLConfigFile = false;
    FWell_DetailEditorType = 0;
    FWell_PiezometerINVID.clear();
    FWell_LastPiezometer = 0;
    FWell_CurrentVersion = -1;
    FWell_FilterEnabled = false;
    FDataSeq_LastDescriptor.clear();
    FLayers_CurrentLayerID = -1;
    FLayers_CurrentVersion = -1;
    FLayers_LastMainLayer = -1;
    FPumping_CurrentVersion = -1;
    // the controls as BuildForm left them; the form at its designed size, which the preview heights are read
    // against (InitMethodForm) before the docked area sizes it
    ToolButton(102)->setChecked(false);
    // The link, the message and the balloon note belong to the node shown last and would otherwise
    // be visible until a new node is prepared.
    FLBStartQuery->hide();
    FLabMessage->clear();
    FSNDRB_PCPT->setChecked(true);
    FCBAutoTiefe->setChecked(false);
    FRETiefe->SetValue(0.1);
    SetPiezometerTab(0);
    FPiezometerTabSet->hide();
    FBalloonTimer->stop();
    if (FBalloonHint) FBalloonHint->hide();
    FEditScroll->horizontalScrollBar()->setValue(0);
    FEditScroll->verticalScrollBar()->setValue(0);
    resize(DesignedFormSize);
}

// Shared end of both ways to close. The views go first because they point to the records and
// objects, then the tables and FQuarvoObject, and FDBData_Object last. Code that still needs the
// open object must run before the resets.
void TBAS_EDITOR::ReleaseForClose() {
    if (QuarvoInputMaskRegistration) {
        QuarvoInputMaskRegistration->OnGetInputCategory = nullptr;
        QuarvoInputMaskRegistration->OnSelectInputMask = nullptr;
    }
    ReleaseViews();
    FDefaultQuarvoObject.reset();
    SuspendRequiredFieldChecks = false;
    ReleaseGeneralDataGrid();
    FDataEditNodeInfo.reset();
    FSummaryGenDataTable.reset();
    FQuarvoObject.reset();
    FDBData_Object.reset();
    FToolBar_WellDesign->hide();
    FToolbar_Layers->hide();
    FToolbar_PumpingTest->hide();
    // The panel's present height is stored, so a value that InitMethodForm cut down replaces the
    // larger one: a stored 700 in a form 671 high comes back here as 591 if nobody drags the
    // splitter.
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("TextPreviewHeight"), FPNLayerPreview->height());
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("MapPreviewHeight"), FPNMapPreview->height());
    UserRegWriteString(RegKey, RegSection, QStringLiteral("FontName"), FFontName);
    UserRegWriteInteger(RegKey, RegSection, QStringLiteral("FontSize"), FFontSize);
    UserRegWriteBool(RegKey, RegSection, QStringLiteral("FontBold"), FFontBold);
    if (QuarvoInputMaskRegistration)
        UserRegWriteString(RegKey, RegSection, QStringLiteral("Last1NTable"),
                           QuarvoInputMaskRegistration->LastUsed1ToManyTable);
}

void TBAS_EDITOR::CreateHintsAndTags() {
    setWindowTitle(GetText(2314));
    // The text is wrapped in an anchor because QLabel emits linkActivated only for a link. The
    // translated text is escaped first, so that a "<" or "&" in it is shown and not read as
    // markup.
    FLBStartQuery->setText(QStringLiteral("<a href=\"query\">%1</a>").arg(GetText(1454).toHtmlEscaped()));
    // The tags come from the map's keys, so the number the dispatcher reads is the same one that
    // ToolButton looks up.
    for (auto It = FToolButtons.begin(); It != FToolButtons.end(); ++It) SetTag(It.value(), It.key());
    SetToolHints();
}

// ---- node check and showing

void TBAS_EDITOR::ShowNodeMessage(const QString& AText) {
    // Leaves just the message visible among the controls that depend on the node. It does not
    // refresh tool status or texts; the callers do that afterwards.
    FToolBar_WellDesign->hide();
    FToolbar_Layers->hide();
    FToolbar_PumpingTest->hide();
    FObjectGridViewSettings->hide();
    FGenDataGridViewSettings->hide();
    FLabMessage->setText(AText);
    // Called after the text is set, because it centres the label and shows it only when the text
    // is not empty.
    Event_SingleObjectEditAreaResize();
    // A start request applies to the node it was made for. Left set, it would make a later query
    // load its grid at once instead of showing the link.
    FStartFromQuery = false;
}

// Releases everything of the old node, then judges the new one. Each refusal shows a message and
// returns false with FValidQOMClass still at validgc_NoValidClass, as the valid values are set
// only after the checks of their branch have passed. DisplayNode relies on that to do nothing for
// a refused node.
bool TBAS_EDITOR::PrepareNode() {
    FLBStartQuery->hide();
    FLabMessage->clear();
    // Must come before ClearMethod, which handles pending events and refreshes the tool status:
    // both then meet a form without a valid node, for which ReadyEditorType answers NoEditor.
    FValidQOMClass = TValidQOMClass::validgc_NoValidClass;
    ClearMethod();
    FLayers_CurrentVersion = -1;
    FPumping_CurrentVersion = -1;
    FWell_CurrentVersion = -1;
    FWell_PiezometerINVID.clear();
    // Freed only after ClearMethod has released the views and grids that refer to the object and
    // the summary table.
    FQuarvoObject.reset();
    FSummaryGenDataTable.reset();
    FCurrentQOMClass = nullptr;
    FDatabase = nullptr;
    FDatabaseProject = nullptr;
    // Emptied because the node info is reused from node to node; left-over types would defeat the
    // test for a count of 0 below.
    FDataEditNodeInfo->NodeInvTypes()->FreeAll();
    FDataEditNodeInfo->SetObjectTypeDesc(QString());
    FDataEditNodeInfo->SetNodeReadOnly(false);

    TQOM_Elementar* Node = QOMClass();
    const bool SingleNode = dynamic_cast<TQOMDB_Object*>(Node) || dynamic_cast<TQOMDB_MesPoint*>(Node);
    auto* QueryNode = dynamic_cast<TQOMDB_ObjectQuery*>(Node);
    // Returns false in every case, so that a failed check can be written as one return statement
    // with the number of its message.
    const auto Refuse = [this](int AText) {
        ShowNodeMessage(GetText(quint16(AText)));
        SetControlStatus();
        SetControlText();
        return false;
    };
    // a measuring-point query (an object query by its class) lists measuring points: it has no general-data grid
    if (!SingleNode && !(QueryNode && !dynamic_cast<TQOMDB_MesQuery*>(Node))) return Refuse(2576);
    FCurrentQOMClass = Node;
    FDatabase = Node->GetDatabase();
    if (!FDatabase) return Refuse(2576);
    if (QuarvoInputMaskRegistration) {
        // The rights are set with an empty name and then under the node's own: a query named Wells
        // gives "Query=Wells", or "Group=Wells" when ParentIsGroup is true.
        QuarvoInputMaskRegistration->SetUserRights(FDatabase->UserRights(), QString());
        QuarvoInputMaskRegistration->SetUserRights(
            FDatabase->UserRights(),
            (Node->ParentIsGroup() ? QStringLiteral("Group=") : QStringLiteral("Query=")) + Node->GetQueryName());
    }
    if (SingleNode) {
        // A project that cannot be fetched counts as missing: the exception ends here and the node
        // is refused with a message, instead of breaking off the change of node halfway.
        try {
            FDatabaseProject = FDatabase->PROJECT_Needed(Node->PRJ_ID());
        } catch (const std::exception&) {
            FDatabaseProject = nullptr;
        }
        if (!FDatabaseProject) return Refuse(2576);
        FValidQOMClass = TValidQOMClass::validgc_SingleObject;
    } else {
        // A query must pass several checks in turn: the grid is not hidden for it, it yields at
        // least one object type, that type allows the grid, and a general-data mask exists. The
        // node is prepared before its info is read, and the type found there serves the later
        // checks.
        if (Node->IsHiddenMethod(TMethodIdent::CWT_GeneralDataGrid)) return Refuse(2576);
        Node->DataEdit_Prepare();
        Node->DataEdit_GetNodeInfo(*FDataEditNodeInfo, TNodeInvTypeCollection::ColNodeInvTypeFirstOnly);
        if (FDataEditNodeInfo->NodeInvTypes()->Count() == 0) return Refuse(1438);
        const QString ObjectType = FDataEditNodeInfo->ObjectTypeDesc();
        const TQClass_ObjectTypeDefinitions* Definitions = DefinitionsOf(FDatabase);
        if (!Definitions || !Definitions->GeneralDataGridAllowed(ObjectType)) {
            // Not done through Refuse, because this text names the object type. Without
            // definitions there is no display name, so the raw descriptor is shown.
            ShowNodeMessage(GetTextFmt(
                1440, {Definitions ? Definitions->ObjectTypeDisplayNameIPLocalized(ObjectType) : ObjectType}));
            SetControlStatus();
            SetControlText();
            return false;
        }
        FSummaryGenDataMask = QuarvoInputMaskRegistration
                                  ? QuarvoInputMaskRegistration->LoadQuarvoEditMask(
                                        ObjectType, TQuarvoMaskType::qmaskt_GeneralData, TMaskSelectionOptions{})
                                  : nullptr;
        if (!FSummaryGenDataMask) return Refuse(2679);
        FDatabaseProject = Node->GetProjekt();
        // A query is shown in the grid whatever kind was active before. The kind is set directly,
        // without ChangeEditorType, so the buttons have to be brought into line by hand.
        FCurrentEditorType = TObjectEditorType::GenDataGrid_Editor;
        SetEditorTypeButtons();
        FValidQOMClass = TValidQOMClass::validgc_ObjectQuery;
    }
    FDatabase->DICTIONARY_RefreshExternalDBDictionaries();
    return true;
}

// Expects PrepareNode to have run. A single object opens at once; a query loads its grid only when
// a start request is pending, and otherwise just shows the link, so that a large query does not
// run merely because its node was selected.
void TBAS_EDITOR::DisplayNode() {
    try {
        if (FValidQOMClass == TValidQOMClass::validgc_SingleObject) {
            OpenQuarvoObject(FCurrentQOMClass->PRJ_ID(), FCurrentQOMClass->LOC_ID(), false);
            ShowEditorView(false);
        } else if (FValidQOMClass == TValidQOMClass::validgc_ObjectQuery) {
            if (FStartFromQuery) {
                LoadGeneralDataGrid();
                ShowEditorView(false);
            } else {
                FLBStartQuery->show();
                // The label sits in no layout, so it has to be sized to its text here.
                FLBStartQuery->adjustSize();
            }
            FStartFromQuery = false;
        }
    } catch (...) {
        // Marked invalid before the status refresh, so that the tools do not offer commands for a
        // half-opened node. The exception then goes on to the caller.
        FValidQOMClass = TValidQOMClass::validgc_NoValidClass;
        ShowNodeMessage(GetText(2576));
        SetControlStatus();
        SetControlText();
        throw;
    }
    SetControlStatus();
    SetControlText();
}

void TBAS_EDITOR::Event_StartObjectQueryClick() {
    FLBStartQuery->hide();
    try {
        LoadGeneralDataGrid();
        ShowEditorView(false);
    } catch (...) {
        FStartFromQuery = false;
        throw;
    }
    FStartFromQuery = false;
}

// Reacts only to the one known parameter, and only while no editor is ready. If a query is already
// prepared, its grid is shown now and loaded just when there is no table yet; otherwise the wish
// is kept in FStartFromQuery for DisplayNode.
void TBAS_EDITOR::AssignStartParams(TQ_Quarvo* Params) {
    const auto* Text = dynamic_cast<const TQClass_String*>(Params);
    if (!Text || Text->StringValue() != StartParamBaseEditQuery || ReadyEditorType() != TObjectEditorType::NoEditor)
        return;
    if (FValidQOMClass == TValidQOMClass::validgc_ObjectQuery) {
        if (!FSummaryGenDataTable) LoadGeneralDataGrid();
        FLBStartQuery->hide();
        ShowEditorView(false);
    } else {
        FStartFromQuery = true;
    }
}

void TBAS_EDITOR::ReloadNode() {
    ClearMethod();
    // The node check shows the node itself when the window is visible (else when it comes to the front), a query
    // with its grid at once. The flag stays only for a query still to be shown, so that no later query node skips
    // its link.
    FStartFromQuery = true;
    // The order of the two tests matters: TreeViewChange runs first and can change FValidQOMClass,
    // which the second test then reads.
    if (!TreeViewChange(QOMClass()) || FValidQOMClass != TValidQOMClass::validgc_ObjectQuery) FStartFromQuery = false;
    SetControlStatus();
}

// SenderType is the TMethodIdent of the method that changed the data. Measurement senders lead to
// marking locked records of the open object, calculations and general-data imports to a full
// reload. With a query grid there is no open object, so a measurement sender matches neither
// branch and nothing happens.
void TBAS_EDITOR::HandleObjDataChange(quint8 SenderType) {
    if (!FCurrentQOMClass || !FDatabaseProject) return;
    const auto Sender = static_cast<TMethodIdent>(SenderType);
    if (FQuarvoObject && (Sender == TMethodIdent::CWT_MESEditor || Sender == TMethodIdent::CWT_ADCManager ||
                          Sender == TMethodIdent::CWT_ImportMeasurementData)) {
        // The measurement editor in edit mode still changes the records: they are marked when it is done.
        if (Sender == TMethodIdent::CWT_MESEditor)
            if (TQuarvoMethodForm* Measurements = QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MESEditor);
                Measurements && Measurements->IsInEditMode())
                return;
        FDBData_Object->OBJECT_MarkLockedINV(*FDatabase, *FQuarvoObject, TPJO_LockInvMode::lim_OnRuntime);
        return;
    }
    if (Sender == TMethodIdent::CWT_CalcSyn || Sender == TMethodIdent::CWT_ImportGeneralData) ReloadNode();
}

void TBAS_EDITOR::QOMEvent_RemoveObject() {
    EndEditDefaults();
    // ReleaseViews may keep the mask editor for later use, so its object pointer is cleared first;
    // otherwise the kept editor would point to the object freed below.
    if (FMaskEditor) FMaskEditor->QuarvoObject = nullptr;
    FLayerPreviewGrid->DeInitialize();
    ReleaseViews();
    ReleaseGeneralDataGrid();
    FQuarvoObject.reset();
    FSummaryGenDataTable.reset();
    // The tests matter because a form that is kept but closed has no FDBData_Object. The cache is
    // emptied only after the form has let go of its own object.
    if (FDBData_Object && FDBData_Object->QuarvoObjectsCache()) FDBData_Object->QuarvoObjectsCache()->ClearCache();
    ClearMethod();
    TQuarvoMethodForm::QOMEvent_RemoveObject();
}

void TBAS_EDITOR::ForgetQOMClass(const TQOM_Elementar* ANode) {
    // The form does not own the node. With the pointer cleared, HandleObjDataChange returns at its
    // first test instead of using a node that is gone.
    if (ANode == FCurrentQOMClass) FCurrentQOMClass = nullptr;
    TQuarvoMethodForm::ForgetQOMClass(ANode);
}

void TBAS_EDITOR::ClearMethod() {
    ReleaseViews();
    ReleaseGeneralDataGrid();
    // Handlers can run here, in the middle of a change of node. The views and grids must be
    // released before this point, so that none of these handlers works on data about to be freed.
    QCoreApplication::processEvents();
    TQuarvoMethodForm::ClearMethod();
    SetControlStatus();
    SetControlText();
}

// ---- views

void TBAS_EDITOR::SetEditorTypeButtons() {
    // Sets each button from FCurrentEditorType, so at most one is checked. This also undoes the
    // toggle Qt makes when the user clicks the button of the kind already active.
    for (auto It = FEditorButtons.begin(); It != FEditorButtons.end(); ++It)
        It.value()->setChecked(TObjectEditorType(It.key()) == FCurrentEditorType);
}

// Tells what is really on display, whereas FCurrentEditorType is just the chosen kind. With
// Layer_Editor chosen and an object open, but neither mask editor, grid nor class editor built,
// the answer is NoEditor. KeyDown, AssignStartParams and UnitSystemChanged depend on this
// difference.
TObjectEditorType TBAS_EDITOR::ReadyEditorType() const {
    if (FValidQOMClass == TValidQOMClass::validgc_NoValidClass) return TObjectEditorType::NoEditor;
    if (FCurrentEditorType == TObjectEditorType::GenDataGrid_Editor)
        return FGenDataGrid ? FCurrentEditorType : TObjectEditorType::NoEditor;
    return FQuarvoObject && (FMaskEditor || FObjectGrid || FClassEditor) ? FCurrentEditorType
                                                                         : TObjectEditorType::NoEditor;
}

TObjectEditorType TBAS_EDITOR::KindOfEditorTag(int ATag) {
    return KindOfTag(ATag);
}

QString TBAS_EDITOR::CurrentObjectType() const {
    // The open object decides; without one, the type found for the query node is used, and the
    // result is empty after the form is closed.
    if (FQuarvoObject) return FQuarvoObject->ObjectDescriptor();
    return FDataEditNodeInfo ? FDataEditNodeInfo->ObjectTypeDesc() : QString();
}

void TBAS_EDITOR::Event_SingleObjectEditAreaResize() {
    const QSize Area = FEditScroll->viewport()->size();
    int Horz = Area.width();
    int Vert = Area.height();
    // The mask editor gets the viewport's size and reports the size it needs in the last two
    // arguments; without one, both stay at the viewport's size.
    if (FMaskEditor) FMaskEditor->DoResize(Area.width(), Area.height(), Horz, Vert);
    // The area is never smaller than the viewport, and a mask gets 20 extra pixels below it. For a
    // viewport of 800 x 600 and a mask of 900 x 700 the area becomes 900 x 720; a mask of 500 x
    // 590 still gives a height of 610 and so a vertical scroll bar.
    FSingleObjectEditArea->resize(qMax(Area.width(), Horz), qMax(Area.height(), Vert + (FMaskEditor ? 20 : 0)));
    // Centres the label in the area: with a width of 800 and a label of 270 it starts at 400 - 135
    // = 265.
    FLabMessage->move(qRound(FSingleObjectEditArea->width() / 2.0) - qRound(FLabMessage->width() / 2.0),
                      qRound(FSingleObjectEditArea->height() / 2.0) - qRound(FLabMessage->height() / 2.0));
    FLabMessage->setVisible(!FLabMessage->text().isEmpty());
}

// ---- texts and tool status

QString TBAS_EDITOR::ObjectDescription(TQClass_QuarvoObject& AObject) const {
    QString Text = QStringLiteral("  ") + AObject.GENDATA_GetLongName();
    // The two configuration flags describe the open object, so the address is compared: any other
    // object is marked read-only by its own state alone. An object B1 in project North with the ID
    // P7 reads "  B1     (North - P7)" when it may be edited.
    const bool InvalidConfiguration =
        &AObject == FQuarvoObject.get() && (FInvalidOstrelConfigFile || FInvalidUGLConfigFile);
    if (AObject.GENDATA_ObjectReadOnly() || InvalidConfiguration)
        Text += QStringLiteral("  (") + GetText(2612) + QLatin1Char(')');
    if (FDatabaseProject)
        Text += QStringLiteral("     (") + FDatabaseProject->ProjectName() + QStringLiteral(" - ") +
                FDatabaseProject->DatabaseProject_ProjectID() + QLatin1Char(')');
    return Text;
}

QString TBAS_EDITOR::StatusPanelText(int AIndex) const {
    return AIndex >= 0 && AIndex < 2 ? FStatusPanels[AIndex]->text() : QString();
}

int TBAS_EDITOR::GetHelpID() {
    // The object type is tested before the kind, so an object of this type gets the same help page
    // in each editor, and upper or lower case does not matter.
    if (CurrentObjectType().compare(QLatin1String("ABDBSEP3"), Qt::CaseInsensitive) == 0) return 2099;
    switch (FCurrentEditorType) {
    case TObjectEditorType::GenDataGrid_Editor:
    case TObjectEditorType::GenData_Editor:
        return 145;
    case TObjectEditorType::Layer_Editor:
        return 337;
    case TObjectEditorType::Sample_Editor:
        return 147;
    case TObjectEditorType::Well_Editor:
        return 148;
    case TObjectEditorType::DataSeq_Editor:
        return 412;
    default:
        return 144;
    }
}

void TBAS_EDITOR::CallHelp() {
    TQuarvoMethodForm::CallHelp();
}

// Each BeginUpdate here is matched by the EndUpdate in AfterLanguageChanged. No grid may be
// created or released in between, or the calls no longer pair up.
void TBAS_EDITOR::BeforeLanguageChanged() {
    for (TQuarvoCxGrid* Grid : {FGenDataGrid, FObjectGrid})
        if (Grid) Grid->BeginUpdate();
}

void TBAS_EDITOR::AfterLanguageChanged() {
    for (TQuarvoCxGrid* Grid : {FGenDataGrid, FObjectGrid})
        if (Grid) Grid->EndUpdate();
}

void TBAS_EDITOR::LocalizeClassEditorFrames() {
    if (!FClassEditor || !FClassEditor->FrameHandler()) return;
    // the frames speak the language the class data are entered in
    const TDataInputLanguageScope InputLanguage;
    // The named scope object above lives until the end of the method and so covers this call; as
    // an unnamed temporary it would end before the call.
    FClassEditor->FrameHandler()->LanguageChanged();
}

void TBAS_EDITOR::LanguageChanged() {
    TQuarvoMethodForm::LanguageChanged();
    if (!FLabMessage->text().isEmpty()) FLabMessage->setText(GetText(2576));
    LocalizeClassEditorFrames();
    for (TQuarvoCxGrid* Grid : {FGenDataGrid, FObjectGrid})
        if (Grid) Grid->LanguageChanged();
    FObjectGridViewSettings->LanguageChanged();
    FGenDataGridViewSettings->LanguageChanged();
    if (FMaskEditor) FMaskEditor->LanguageChanged();
    FLayerPreviewGrid->LanguageChanged();
    if (FMapPreview) FMapPreview->LanguageChanged();
}

void TBAS_EDITOR::UnitSystemChanged() {
    // Asked before anything is released, since the answer is NoEditor afterwards. The shown view
    // is then built anew, as its values and symbols were made for the former unit system.
    if (ReadyEditorType() == TObjectEditorType::NoEditor) return;
    ReleaseViews();
    ReleaseGeneralDataGrid();
    ShowEditorView(false);
}

void TBAS_EDITOR::SetFocusToEditElement() {
    if (FMaskEditor) FMaskEditor->FocusFirstEditEntry();
}

void TBAS_EDITOR::HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) {
    Q_UNUSED(Shift);
    HandleMouseWheel(-8, MousePos, Handled);
}

void TBAS_EDITOR::HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) {
    Q_UNUSED(Shift);
    HandleMouseWheel(8, MousePos, Handled);
}

// Both wheel directions arrive here as -8 for down and 8 for up. Handled becomes true only when a
// view under the pointer was scrolled; otherwise the wheel remains for whoever comes next.
void TBAS_EDITOR::HandleMouseWheel(int ADelta, const QPoint& AMousePos, bool& Handled) {
    Handled = false;
    if (FClassEditor) {
        // A field of the frames that takes the wheel itself keeps it.
        if (FClassEditor->FrameHandler() && FClassEditor->FrameHandler()->MouseWheelFieldActive()) return;
        if (FClassEditor->FrameBoxScreenRectangle().contains(AMousePos)) {
            // The frame box counts the other way round: wheel down arrives as -8 and is passed on
            // as 8. The preview below takes the value unchanged, because there a negative delta
            // means one line down.
            FClassEditor->ScrollFrameBox(-ADelta);
            Handled = true;
        }
    }
    if (FPNLayerPreview->isVisible())
        if (TLayerPreviewCxGrid* Preview = FLayerPreviewGrid;
            Preview && Preview->rect().contains(Preview->mapFromGlobal(AMousePos))) {
            Preview->ScrollView(ADelta);
            Handled = true;
        }
}

// ---- keys

bool TBAS_EDITOR::FormKeyDown(QKeyEvent* Event) {
    // The base class gets the key first. The event is accepted only if KeyDown used the key, so
    // unused keys go on to the focused widget.
    if (TQuarvoMethodForm::FormKeyDown(Event)) return true;
    if (!KeyDown(Event->key(), Event->modifiers())) return false;
    Event->accept();
    return true;
}

// Returns true when the key is used up. The order of the tests matters: form-wide keys come first,
// then the general-data mask takes its branch and leaves, then record and navigation keys, and
// last the mask editor gets what remains.
bool TBAS_EDITOR::KeyDown(int AKey, Qt::KeyboardModifiers AShift) {
    // A key asks for its tool's status only; F8, F4 and F7 also want their button visible (the vertical tool bar
    // is hidden for result tables, whose class editor still checks its input with F3).
    const auto Enabled = [this](int ATag) {
        const TQuarvoToolButton* Button = ToolButton(ATag);
        return Button && Button->isEnabled();
    };
    const auto Offered = [this, &Enabled](int ATag) { return Enabled(ATag) && ToolButton(ATag)->isVisibleTo(this); };
    if (AKey == Qt::Key_F3 && FClassEditor && FInEditMode && Enabled(125)) {
        Action_CheckSyntax();
        return true;
    }
    if (AKey == Qt::Key_F8 && Offered(190)) {
        Action_NewBarCodeRecord();
        return true;
    }
    const TObjectEditorType Ready = ReadyEditorType();
    // Ctrl together with Alt does not count, because Windows reports AltGr that way and a typed
    // special character would otherwise start a command.
    const bool Ctrl = (AShift & Qt::ControlModifier) && !(AShift & Qt::AltModifier);
    // Detail type 6 is the one that tool 164 opens. Ctrl+1 to Ctrl+9 select the tabs counted from
    // 0, so Ctrl+3 asks for tab 2.
    if (Ctrl && AKey >= Qt::Key_1 && AKey <= Qt::Key_9 && Ready == TObjectEditorType::Well_Editor && FObjectGrid &&
        FWell_DetailEditorType == 6) {
        Well_PiezometerTabSetChange(AKey - Qt::Key_1);
        return true;
    }
    // A mask editor that has the focus gets its keys from Qt already; passing them on again would
    // handle them twice. No focused widget at all counts as unfocused, so the key is passed on.
    const auto MaskUnfocused = [this] {
        QWidget* Focus = QApplication::focusWidget();
        return FMaskEditor && Focus != FMaskEditor && !FMaskEditor->isAncestorOf(Focus);
    };
    // Leaves in both cases, so the record and navigation keys below never apply to general data.
    if (Ready == TObjectEditorType::GenData_Editor && FMaskEditor) {
        if (MaskUnfocused()) return FMaskEditor->KeyDown(AKey, AShift);
        return false;
    }
    const bool Layers = Ready == TObjectEditorType::Layer_Editor;
    const bool LayerOrPumping = (Layers || Ready == TObjectEditorType::Pumpingtest_Editor) && FMaskEditor;
    const bool KeypadPlus = AKey == Qt::Key_Plus && (AShift & Qt::KeypadModifier);
    if (Layers && Ctrl && (AKey == Qt::Key_K || KeypadPlus) && Enabled(171) && Enabled(172)) {
        // main layers <-> sub-layers, as a click on the other button
        TQuarvoToolButton* Main = ToolButton(171);
        TQuarvoToolButton* Sub = ToolButton(172);
        // Picks the button that is not checked: with sub-layers on and main layers off it is the
        // main one. If both or neither are checked there is no clear other side, and nothing is
        // switched.
        TQuarvoToolButton* Target = Sub->isChecked() && !Main->isChecked()   ? Main
                                    : Main->isChecked() && !Sub->isChecked() ? Sub
                                                                             : nullptr;
        if (Target) {
            // setChecked emits no click, so the check mark is set first and the handler then
            // called by hand, in the order of a real click.
            Target->setChecked(true);
            Event_ToolButtonClick(Target);
        }
    } else if (Layers && !(AShift & Qt::AltModifier) && AKey == Qt::Key_F4 && Offered(126)) {
        // Action_Previews is given just the tag, so the button has to be toggled beforehand, as Qt
        // does on a click.
        ToolButton(126)->setChecked(!ToolButton(126)->isChecked());
        Action_Previews(126);
        return true;
    } else if (Layers && !(AShift & Qt::AltModifier) && AKey == Qt::Key_F7 && Offered(143)) {
        Action_LayerQueryPreview();
        return true;
    }
    // Ctrl+Insert and Shift+Insert are left out because Qt's edit fields use them for copy and
    // paste.
    if (LayerOrPumping && AKey == Qt::Key_Insert && !(AShift & (Qt::ControlModifier | Qt::ShiftModifier))) {
        // consumed also when no record may be added, so that the focused field never sees it
        if (Enabled(122)) Action_InsertRecord();
        return true;
    }
    // Ctrl+Delete is used up even when the tool is disabled; otherwise a focused edit field would
    // delete text instead.
    if (LayerOrPumping && AKey == Qt::Key_Delete && (AShift & Qt::ControlModifier)) {
        if (Enabled(124)) Action_DeleteRecord();
        return true;
    }
    if (Layers && FMaskEditor && Ctrl && AKey == Qt::Key_D) {
        if (Enabled(123)) Action_DuplicateRecord();
        return true;
    }
    const bool MaskKinds = LayerOrPumping || (Ready == TObjectEditorType::Well_Editor && FMaskEditor);
    if (MaskKinds && (AShift & Qt::ControlModifier)) {
        // Each entry holds the key, the tag of its button and the move: Ctrl+PageDown checks tool
        // 121 and goes to the next record. If that tool is disabled the key is not used up here
        // and may still reach the mask editor.
        const std::pair<int, std::pair<int, TEditorNavigation>> Moves[] = {
            {Qt::Key_PageUp, {120, TEditorNavigation::engd_GotoPrev}},
            {Qt::Key_PageDown, {121, TEditorNavigation::engd_GotoNext}},
            {Qt::Key_End, {142, TEditorNavigation::engd_GotoLast}},
            {Qt::Key_Home, {141, TEditorNavigation::engd_GotoFirst}}};
        for (const auto& [Key, Move] : Moves)
            if (AKey == Key && Enabled(Move.first)) {
                Action_Navigate(Move.second);
                return true;
            }
    }
    if (MaskKinds && MaskUnfocused()) return FMaskEditor->KeyDown(AKey, AShift);
    return false;
}

// ---- external entry points and the dispatcher

void TBAS_EDITOR::Editor_SetExternal(TObjectEditorType AEditor) {
    // Sets the check marks and then acts as if the button had been clicked. A kind already active
    // is thus only refreshed, while another one is changed through ChangeEditorType. For NoEditor,
    // all kind buttons end up unchecked and no command runs.
    TQuarvoToolButton* Button = nullptr;
    for (auto It = FEditorButtons.begin(); It != FEditorButtons.end(); ++It) {
        It.value()->setChecked(TObjectEditorType(It.key()) == AEditor);
        if (TObjectEditorType(It.key()) == AEditor) Button = It.value();
    }
    if (AEditor != TObjectEditorType::NoEditor && Button) Event_ToolButtonClick(Button);
}

void TBAS_EDITOR::Editor_SetExternalCOMEditor(int AEditor) {
    // The numbers are neither tags nor enum values but a list of their own, so callers' numbers
    // must keep their meaning here: 4 opens the well editor although its tag is 157. Numbers
    // outside 1 to 6 are ignored.
    switch (AEditor) {
    case 1:
        Editor_SetExternal(TObjectEditorType::GenData_Editor);
        break;
    case 2:
        Editor_SetExternal(TObjectEditorType::Layer_Editor);
        break;
    case 3:
        Editor_SetExternal(TObjectEditorType::Sample_Editor);
        break;
    case 4:
        Editor_SetExternal(TObjectEditorType::Well_Editor);
        break;
    case 5:
        Editor_SetExternal(TObjectEditorType::DataSeq_Editor);
        break;
    case 6:
        Editor_SetExternal(TObjectEditorType::One2N_Editor);
        break;
    default:
        break;
    }
}

void TBAS_EDITOR::Event_ToolButtonClick(QObject* Sender) {
    const int Tag = int(GetTag(Sender));
    const bool IsToolButton = qobject_cast<QToolButton*>(Sender) != nullptr;
    // In the range of the form's tools, only a real tool button may start a command; any other
    // object that happens to carry such a tag is turned away. Tag 244 lies outside the range and
    // is not tested.
    if (Tag >= 101 && Tag <= 193 && !IsToolButton) return;
    switch (Tag) {
    case 146:
        CallHelp();
        return;
    case 102:
        if (FInEditMode)
            Action_EditEnd(true);
        else
            Action_EditStart();
        // Qt has already toggled the button on the click, but the action may not have changed the
        // mode. The check mark is therefore set from the real state; tool 119 does the same.
        ToolButton(102)->setChecked(FInEditMode);
        return;
    case 103:
        Action_EditSave();
        return;
    case 104:
        Action_EditUndo();
        return;
    case 119:
        Action_EditDefaults();
        ToolButton(119)->setChecked(EditGeneralDefaults());
        return;
    case 141:
        Action_Navigate(TEditorNavigation::engd_GotoFirst);
        return;
    case 142:
        Action_Navigate(TEditorNavigation::engd_GotoLast);
        return;
    case 120:
        Action_Navigate(TEditorNavigation::engd_GotoPrev);
        return;
    case 121:
        Action_Navigate(TEditorNavigation::engd_GotoNext);
        return;
    case 122:
        Action_InsertRecord();
        return;
    case 123:
        Action_DuplicateRecord();
        return;
    case 124:
        Action_DeleteRecord();
        return;
    case 190:
        Action_NewBarCodeRecord();
        return;
    case 125:
        Action_CheckSyntax();
        return;
    case 167:
        Action_GetWellDesign();
        return;
    case 160:
    case 161:
    case 162:
    case 163:
    case 164:
    case 165:
    case 166: {
        // Translates the tag into the detail type, which follows no pattern: 160 gives 3, but 162
        // gives 15. The case labels above must match the keys, since a missing key would yield 0.
        static const QHash<int, int> Types = {{160, 3}, {161, 4}, {162, 15}, {163, 5}, {164, 6}, {165, 8}, {166, 7}};
        Action_WellDetail(Types.value(Tag));
        SetWellDetailButtons();
        return;
    }
    case 169:
    case 170:
        Action_LayerTitleData(Tag == 169);
        return;
    case 171:
    case 172:
        Action_SubLayers(Tag == 172);
        return;
    case 191:
        Action_CreateObjectGroup();
        return;
    case 173:
    case 174:
        Action_PumpingTitleData(Tag == 173);
        return;
    case 116:
        Action_SelectTable();
        return;
    case 179:
        Action_CopyFieldLayers();
        return;
    case 129:
    case 130:
    case 131:
    case 132:
    case 133:
    case 134:
    case 244:
        DataSeq_ToolClick(Tag);
        return;
    case 101:
        Action_ShowGraphics();
        return;
    case 135:
        Action_NewObject();
        return;
    case 145:
        Action_Documents();
        return;
    case 188:
        Action_JumpToObject();
        return;
    case 185:
        Action_ExportGrid();
        return;
    case 126:
    case 189:
        Action_Previews(Tag);
        return;
    case 128:
        Action_PrevSEP3();
        return;
    case 143:
        Action_LayerQueryPreview();
        return;
    case 144:
        Action_ShortCuts();
        return;
    case 193:
        Action_CoordCalculator();
        return;
    case 117:
        Action_SelectInputMask();
        return;
    case 187:
        Action_InputLanguage();
        return;
    case 181:
        Action_SelectStyleSheet();
        return;
    default:
        break;
    }
    if (const TObjectEditorType Kind = KindOfTag(Tag); Kind != TObjectEditorType::NoEditor) {
        if (Kind != FCurrentEditorType) {
            ChangeEditorType(Kind);
            return;
        }
        // Clicking the active kind has toggled its button off, so the check mark is restored and
        // only status and texts are refreshed; the view stays as it is.
        SetEditorTypeButtons();
        SetControlStatus();
        SetControlText();
    }
}

// ---- messages and the balloon note

bool TBAS_EDITOR::event(QEvent* Event) {
    // The base class handles the event first. The cast further down is valid only because the type
    // was compared before, and without an open object the message is left with the base result.
    const bool Result = TQuarvoMethodForm::event(Event);
    if (Event->type() == QClassPropertyChangeMessage() && FQuarvoObject) {
        const auto* Message = static_cast<const QuarvoMessageEvent*>(Event);
        GuardedCall([&] { HandleClassPropertyChange(int(Message->WParam), int(Message->LParam)); });
        return true;
    }
    return Result;
}

bool TBAS_EDITOR::eventFilter(QObject* Watched, QEvent* Event) {
    // Does not return true: the viewport still needs its own resize event.
    if (Watched == FEditScroll->viewport() && Event->type() == QEvent::Resize)
        GuardedCall([&] { Event_SingleObjectEditAreaResize(); });
    // Opens the menu on a right press and uses the press up, so the button never sees it.
    if (Watched == ToolButton(125) && Event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(Event)->button() == Qt::RightButton) {
        GuardedCall([&] { Event_CheckSyntaxMouseDown(); });
        return true;
    }
    return TQuarvoMethodForm::eventFilter(Watched, Event);
}

// ---- the options of the syntax check

void TBAS_EDITOR::Event_CheckSyntaxMouseDown() {
    const TQuarvoToolButton* Button = ToolButton(125);
    FPUM_Syntax->popup(Button->mapToGlobal(QPoint(0, Button->height())));
}

// The check marks are read from the global switches each time the menu opens, so they are right
// even if the switches were changed elsewhere.
void TBAS_EDITOR::Event_SyntaxPopup() {
    FCmdErrorUnderline->setChecked(SpellChecker);
    FCmdErrorChar->setChecked(SpellCheckerWord);
}

void TBAS_EDITOR::CmdErrorUnderlineClick() {
    // The switch is global and is stored at once, not when the form closes. It has to be changed
    // before SpellCheckChanged, which passes the new value to the mask editor.
    SpellChecker = !SpellChecker;
    UserRegWriteBool(RegKey, RegSection, QStringLiteral("SpellChecker"), SpellChecker);
    SpellCheckChanged();
}

void TBAS_EDITOR::CmdErrorCharClick() {
    SpellCheckerWord = !SpellCheckerWord;
    UserRegWriteBool(RegKey, RegSection, QStringLiteral("SpellCheckerWord"), SpellCheckerWord);
    SpellCheckChanged();
}

void TBAS_EDITOR::SpellCheckChanged() {
    if (FMaskEditor) FMaskEditor->SpellCheckChanged(SpellChecker);
    for (TQuarvoCxGrid* Grid : {FObjectGrid, FGenDataGrid})
        if (Grid) Grid->SpellCheckChanged();
    // The class editor's frames are refreshed through their change of language; there is no
    // separate spell-check call for them here.
    LocalizeClassEditorFrames();
}

void TBAS_EDITOR::ShowBalloonHint(const QString& AText) {
    // The note is built on first use and then reused. As a tool-tip window it is positioned in
    // screen coordinates although the form is its parent, hence mapToGlobal below.
    if (!FBalloonHint) {
        FBalloonHint = new QFrame(this, Qt::ToolTip | Qt::FramelessWindowHint);
        FBalloonHint->setObjectName(QStringLiteral("BalloonHint"));
        FBalloonHint->setFrameStyle(QFrame::Box | QFrame::Plain);
        auto* Layout = new QHBoxLayout(FBalloonHint);
        auto* Image = new QLabel(FBalloonHint);
        Image->setObjectName(QStringLiteral("BalloonImage"));
        if (GLOBAL_Images) Image->setPixmap(GLOBAL_Images->VIL_PropertyImages_Classic.value(145).pixmap(16, 16));
        Layout->addWidget(Image, 0, Qt::AlignTop);
        auto* Text = new QLabel(FBalloonHint);
        Text->setObjectName(QStringLiteral("BalloonText"));
        Layout->addWidget(Text);
    }
    FBalloonHint->findChild<QLabel*>(QStringLiteral("BalloonText"))->setText(AText);
    // The size is fitted to the new text before showing, since a reused note still has the size of
    // the last one. It is then placed with its left edge under the middle of the caption line.
    FBalloonHint->adjustSize();
    FBalloonHint->move(FCaptionPanel->mapToGlobal(QPoint(FCaptionPanel->width() / 2, FCaptionPanel->height())));
    FBalloonHint->show();
    // Starting a running timer restarts it: a second note after three seconds is shown for its
    // full five seconds.
    FBalloonTimer->start();
}

QString TBAS_EDITOR::BalloonHintText() const {
    // The label keeps its last text after the note is hidden, so visibility decides whether there
    // is a text to report.
    if (!FBalloonHint || !FBalloonHint->isVisible()) return QString();
    return FBalloonHint->findChild<QLabel*>(QStringLiteral("BalloonText"))->text();
}

} // namespace quarvo
