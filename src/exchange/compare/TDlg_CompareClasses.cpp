/*
 * Runs two modal dialogs: one shows the differences between two object trees and lets the user
 * synchronise or delete, the other shows the properties of a single pair. ShowCompareClassesDialog
 * backs up the left object, and the first show event runs the comparison and connects the left
 * result tree to the view. The action buttons collect objects from the view and pass them to
 * SynchronizeClasses; a confirmed properties dialog ends there too. Work happens while the dialog
 * is open, so leaving without OK assigns the backup to the left object again. Each dialog must
 * have its objects set before it is shown.
 */
#include "exchange/compare/TDlg_CompareClasses.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQ_ClassRegistry.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

using enum TClassCompareState;
using enum TClassCompareDisplay;

namespace {

// The states that the synchronise tools 4 and 5 collect. New classes are absent because they are
// handled by the delete tools 6 and 7.
const TClassCompareStates SyncStates{ccmpst_SameClassPropsDifferent, ccmpst_MissingClass,
                                     ccmpst_DifferentItemsOrder};

TQuarvoLabel* NewLabel(QWidget* AParent, const QString& AName, const QString& AText) {
    auto* label = new TQuarvoLabel(AParent);
    label->setObjectName(AName);
    label->SetCaption(AText);
    return label;
}

TQuarvoSpeedButton* NewSpeedButton(QWidget* AParent, const QString& AName, int AImage, const QString& AHint) {
    auto* button = new TQuarvoSpeedButton(AParent);
    button->setObjectName(AName);
    button->setAutoRaise(true);
    button->SetImageIndex(AImage);
    button->setToolTip(AHint);
    return button;
}

QFrame* NewLine(QWidget* AParent, const QString& AName) {
    auto* line = new QFrame(AParent);
    line->setObjectName(AName);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Items that are not TQ_Quarvo objects are skipped; null means that there is no such child.
// RunComparison uses it to get from the result root to the top of the compared tree.
TQ_Quarvo* FirstChild(const TQ_Quarvo* AQuarvo) {
    for (TQ_Object* item : *AQuarvo)
        if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) return child;
    return nullptr;
}

// The partner of an object in the other result tree, or null when the object has no compare info.
TQ_Quarvo* CounterpartResult(const TQ_Quarvo* AQuarvo) {
    return AQuarvo->Compare_CompareInfo() ? AQuarvo->Compare_CompareInfo()->FCompareResultClass : nullptr;
}

} // namespace

// ---- the compare-classes dialog ----

TDlg_CompareClasses::TDlg_CompareClasses(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("Dlg_CompareClasses"));
    auto* main = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GBTop"));
    main->addWidget(group);
    auto* top = new QVBoxLayout(group);
    top->setContentsMargins(7, 7, 7, 7);
    LBMainTitle = NewLabel(group, QStringLiteral("LBMainTitle"), QString());
    QFont bold = LBMainTitle->font();
    bold.setBold(true);
    LBMainTitle->setFont(bold);
    LBHintTitle = NewLabel(group, QStringLiteral("LBHintTitle"), QString());
    LBHintTitle->SetAutoSize(false);
    LBHintTitle->SetWordWrap(true);
    top->addWidget(LBMainTitle);
    top->addWidget(LBHintTitle);

    auto* optionsRow = new QHBoxLayout;
    LBOptions = NewLabel(group, QStringLiteral("LBOptions"), GetText(5814));
    optionsRow->addWidget(LBOptions);
    optionsRow->addWidget(NewLine(group, QStringLiteral("BVLine2")), 1);
    top->addLayout(optionsRow);
    auto* viewRow = new QHBoxLayout;
    // Every click leads to ApplyViewButtons, which reads the checked states itself, so the buttons
    // need not know which view they stand for.
    const auto viewButton = [&](const QString& AName, quint16 AText, int AImage) {
        TQuarvoSpeedButton* button = NewSpeedButton(group, AName, AImage, GetText(AText));
        button->setText(GetText(AText));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->SetGroupIndex(1);
        button->setFixedSize(190, 24);
        connect(button, &QToolButton::clicked, this, [this] { ApplyViewButtons(); });
        viewRow->addWidget(button);
        return button;
    };
    BTView_All = viewButton(QStringLiteral("BTView_All"), 1347, 456);
    BTView_AllDiffs = viewButton(QStringLiteral("BTView_AllDiffs"), 1348, 457);
    BTView_Diffs = viewButton(QStringLiteral("BTView_Diffs"), 1349, 458);
    BTView_New = viewButton(QStringLiteral("BTView_New"), 1350, 459);
    // Checking a button in code does not emit clicked, so no view is applied here;
    // ClassCompareView does not exist yet at this point.
    BTView_All->setChecked(true);
    viewRow->addStretch(1);
    top->addLayout(viewRow);
    LBDetails = NewLabel(group, QStringLiteral("LBDetails"), GetTextFmt(1369, {GetText(1201)}));
    LBDetails->SetAutoSize(false);
    LBDetails->setAlignment(Qt::AlignCenter);
    top->addWidget(LBDetails);

    auto* actionsRow = new QHBoxLayout;
    LBActions = NewLabel(group, QStringLiteral("LBActions"), GetText(3526));
    actionsRow->addWidget(LBActions);
    actionsRow->addWidget(NewLine(group, QStringLiteral("BVLine1")), 1);
    top->addLayout(actionsRow);
    // Three groups of two, one above the other: deleting on the left, expanding in the middle, synchronising on
    // the right.
    auto* buttons = new QGridLayout;
    // Each group takes three grid columns: the button at 3 * AGroup, its label next to it and a
    // gap. Group 2, for example, uses columns 6 and 7. The tool number is the one that ActionClick
    // and EnableActionButtons work with.
    const auto actionButton = [&](const QString& AName, const QString& ALabelName, quint16 AText, int AImage,
                                  TQuarvoLabel*& ALabel, int ATool, int ARow, int AGroup) {
        TQuarvoSpeedButton* button = NewSpeedButton(group, AName, AImage, GetText(AText));
        button->setFixedSize(25, 25);
        ALabel = NewLabel(group, ALabelName, GetText(AText));
        // ATool is captured by value because the slot runs long after this lambda's parameters are
        // gone.
        connect(button, &QToolButton::clicked, this, [this, ATool] { ActionClick(ATool); });
        buttons->addWidget(button, ARow, 3 * AGroup);
        buttons->addWidget(ALabel, ARow, 3 * AGroup + 1);
        return button;
    };
    btn_Action_DeleteSelected = actionButton(QStringLiteral("btn_Action_DeleteSelected"),
                                             QStringLiteral("LB_DeleteSelected"), 1354, 256, LB_DeleteSelected, 6, 0, 0);
    btn_Action_DeleteAll = actionButton(QStringLiteral("btn_Action_DeleteAll"), QStringLiteral("LB_DeleteAll"), 1361,
                                        684, LB_DeleteAll, 7, 1, 0);
    btn_Action_Expand =
        actionButton(QStringLiteral("btn_Action_Expand"), QStringLiteral("LB_Expand"), 5193, 127, LB_Expand, 11, 0, 1);
    btn_Action_Collapse = actionButton(QStringLiteral("btn_Action_Collapse"), QStringLiteral("LB_Collapse"), 5194, 628,
                                       LB_Collapse, 12, 1, 1);
    btn_Action_SyncSelected = actionButton(QStringLiteral("btn_Action_SyncSelected"),
                                           QStringLiteral("LB_SyncSelected"), 1352, 647, LB_SyncSelected, 4, 0, 2);
    btn_Action_SyncAll =
        actionButton(QStringLiteral("btn_Action_SyncAll"), QStringLiteral("LB_SyncAll"), 1353, 648, LB_SyncAll, 5, 1, 2);
    // Columns 2 and 5 are the gaps after the first two groups; stretching them spreads the three
    // groups over the width.
    buttons->setColumnStretch(2, 1);
    buttons->setColumnStretch(5, 1);
    top->addLayout(buttons);

    PNView = new TQuarvoPanel(this);
    PNView->setObjectName(QStringLiteral("PNView"));
    auto* viewLayout = new QVBoxLayout(PNView);
    viewLayout->setContentsMargins(8, 6, 8, 0);
    ClassCompareView = new TQuarvoClassCompareView(PNView);
    viewLayout->addWidget(ClassCompareView);
    ClassCompareView->SetVisibleItemsOnly(true);
    ClassCompareView->SetSupportsDragDrop(false);
    ClassCompareView->SetShowHeaderPanel(false);
    ClassCompareView->SetShowToolsPanel(false);
    // The view reports changes of its tool states here, so the action buttons follow the selection
    // and the tree without polling.
    ClassCompareView->OnToolStateChanged = [this](QWidget*) { EnableActionButtons(); };
    ClassCompareView->OnShowDetails = [this](QWidget*, TQ_Quarvo* AQuarvoClass) { ShowDetails(AQuarvoClass); };
    main->addWidget(PNView, 1);

    ButtonHelp = new QPushButton(GetText(2684), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonOK = new QPushButton(GetText(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(GetText(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ButtonHelp);
    bottom->addStretch(1);
    bottom->addWidget(ButtonOK);
    bottom->addWidget(ButtonCancel);
    main->addLayout(bottom);

    resize(840, 700);
    setMinimumSize(840, 700);
    // Comes last because it reads ClassCompareView and four of the buttons made above.
    EnableActionButtons();
}

// The result trees are members and go before the base class deletes the child widgets, so the view
// would outlive the objects it shows. The connection is therefore cut here, while both still
// exist, and the left objects lose their tree view handler. LeftResult is null when no comparison
// has run.
TDlg_CompareClasses::~TDlg_CompareClasses() {
    ClassCompareView->ClearClassConnection();
    if (LeftResult) LeftResult->ProcessClass(TQ_Quarvo::Class(), [](TQ_Quarvo* AObject) {
            AObject->SetTreeViewUI_Handler(nullptr);
        });
}

void TDlg_CompareClasses::SetReadOnly(bool AValue) {
    FIsReadOnly = AValue;
    EnableActionButtons();
}

void TDlg_CompareClasses::CallHelp() {
    PostClassHelpRequest(HelpClassID);
}

// Fills the dialog with two small example trees for the help, unless a class has been set already.
// It has to run before the dialog is shown, since the first show event compares whatever LeftClass
// and RightClass hold.
void TDlg_CompareClasses::SetHelpCtrlClassMode() {
    FIsHelp = true;
    LBMainTitle->SetCaption(GetText(5525));
    LBHintTitle->SetCaption(QString());
    if (LeftClass || RightClass) return;
    // Each tree gets three entries. The first is left as created on both sides, the second has a
    // formula on the right side alone, and the third is named with 3 on the left and 4 on the
    // right, so the example contains both equal and unequal entries.
    const auto build = [](const QString& ASecondFormula, const QString& AThirdSuffix) {
        std::unique_ptr<TQ_Quarvo> formulas = CreateQuarvoClassByGUID(823);
        formulas->AddClassToCollection(822);
        TQ_Quarvo* second = formulas->AddClassToCollection(822);
        second->SetPVString(1, GetText(6948) + QStringLiteral(" 2"));
        if (!ASecondFormula.isEmpty()) second->SetPVString(2, ASecondFormula);
        formulas->AddClassToCollection(822)->SetPVString(1, GetText(6948) + AThirdSuffix);
        return formulas;
    };
    FHelpLeft = build(QString(), QStringLiteral(" 3"));
    FHelpRight = build(QStringLiteral("hauptsache anders als init, wird nicht angezeigt"), QStringLiteral(" 4"));
    // The dialog's own members keep the example trees alive; LeftClass and RightClass merely point
    // at them.
    LeftClass = FHelpLeft.get();
    RightClass = FHelpRight.get();
    // The constructor set a minimum height of 700, which would hold the resize to 450 back if it
    // were not lowered first.
    setMinimumHeight(450);
    resize(width(), 450);
}

// The new-classes view is the fallback, so it applies when BTView_New is checked and also when no
// button is.
void TDlg_CompareClasses::ApplyViewButtons() {
    TClassCompareDisplay display = ccmpstd_New;
    if (BTView_All->isChecked()) display = ccmpstd_All;
    else if (BTView_AllDiffs->isChecked()) display = ccmpstd_AllDiffs;
    else if (BTView_Diffs->isChecked()) display = ccmpstd_Diffs;
    ClassCompareView->SetClassCompareDisplay(display);
}

// Read-only mode switches off the four tools that change data, whatever the view reports.
// Expanding and collapsing are not in the list and stay available.
void TDlg_CompareClasses::EnableActionButtons() {
    const std::pair<TQuarvoSpeedButton*, int> buttons[] = {
        {btn_Action_SyncSelected, 4}, {btn_Action_SyncAll, 5}, {btn_Action_DeleteSelected, 6}, {btn_Action_DeleteAll, 7}};
    for (const auto& [button, tool] : buttons)
        button->setEnabled(!FIsReadOnly && ClassCompareView->ToolEnabled(tool));
}

void TDlg_CompareClasses::RunComparison() {
    // The view lets go of the previous result trees before the next two lines replace them.
    ClassCompareView->ClearClassConnection();
    LeftResult = CreateRoot<TQClass_QuarvoCompareResult>();
    RightResult = CreateRoot<TQClass_QuarvoCompareResult>();
    // Set before the early returns, so a comparison with a missing side is not tried again at each
    // show event.
    FCompared = true;
    if (!LeftClass || !RightClass) return;
    LeftClass->Compare_CompareClasses(RightClass, LeftResult.get(), RightResult.get());
    // The view is given the left tree alone; the right side is reached through the compare info of
    // its objects, as CounterpartResult does.
    TQ_Quarvo* shown = FirstChild(LeftResult.get());
    if (!shown) return;
    ClassCompareView->InitClassConnection(shown);
    shown->TreeViewUI_ExpandNode(true);
    ClassCompareView->CheckDisplayOption();
    EnableActionButtons();
}

// The comparison waits for the first show because the classes are assigned after construction.
// Later show events, such as after a restore, keep the existing result and what the user has done
// in it.
void TDlg_CompareClasses::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    if (!FCompared) RunComparison();
}

// An empty list counts as not confirmed and brings up no question, so ActionClick ends there.
bool TDlg_CompareClasses::ConfirmDelete(const std::vector<TQ_Quarvo*>& AClasses) const {
    if (AClasses.empty()) return false;
    const QString message = GetTextFmt(1338, {int(AClasses.size()), ClassCompareView->LeftCaption()}) +
                            QLatin1Char('\n') + GetText(5172);
    return MsgDlgButtons(message, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

void TDlg_CompareClasses::ActionClick(int ATool) {
    if (ATool == 11) {
        ClassCompareView->Expand();
        return;
    }
    if (ATool == 12) {
        ClassCompareView->Collapse();
        return;
    }
    std::vector<TQ_Quarvo*> classes;
    const bool selectedOnly = ATool == 4 || ATool == 6;
    // Tools 4 and 5 take the synchronise states, 6 and 7 new classes alone. Tool 6, for example,
    // collects the selected new classes, while tool 5 collects everything that SyncStates names.
    const TClassCompareStates states = ATool <= 5 ? SyncStates : TClassCompareStates{ccmpst_NewClass};
    ClassCompareView->GetSyncClasses(&classes, selectedOnly ? CollectSelectedOnly : 0, states);
    // Deleting asks first; synchronising starts at once.
    if (ATool >= 6 && !ConfirmDelete(classes)) return;
    SynchronizeClasses(classes);
    // Synchronising everything ends with a second round for item order. The objects are collected
    // afresh, so the list reflects the tree as the first round left it; if none is found,
    // SynchronizeClasses returns at once.
    if (ATool == 5) {
        classes.clear();
        ClassCompareView->GetSyncClasses(&classes, 0, {ccmpst_DifferentItemsOrder});
        SynchronizeClasses(classes);
    }
}

// Handles synchronising and deleting alike, in four steps whose order matters: take the tree nodes
// away, change the data, rebuild the nodes, and release new classes at the end. After the call the
// list may hold pointers to released objects, so callers must not use them again.
void TDlg_CompareClasses::SynchronizeClasses(const std::vector<TQ_Quarvo*>& AClasses) {
    if (AClasses.empty()) return;
    // Tells ShowCompareClassesDialog that a cancel has something to undo.
    UserAction = true;
    ClassCompareView->BeginUpdate();
    // The guard ends the update on every way out of the function, an exception included, so
    // BeginUpdate is always matched.
    const auto endUpdate = qScopeGuard([this] { ClassCompareView->EndUpdate(); });
    for (TQ_Quarvo* object : AClasses) {
        // A new class loses its own node, as it is about to go; any other object keeps its node
        // and loses the child nodes, which are created again below.
        if (object->Compare_GetCompareState() == ccmpst_NewClass) object->TreeViewUI_RemoveClass();
        else object->TreeViewUI_DeleteChildNodes();
    }
    // A separate loop, so that the nodes of all listed objects are gone before the first object
    // changes. The counterpart passed may be null.
    for (TQ_Quarvo* object : AClasses) object->Compare_SynchronizeRightClass(CounterpartResult(object));
    for (TQ_Quarvo* object : AClasses) {
        // The node of a new class was removed above, so there is nothing to rebuild.
        if (object->Compare_GetCompareState() == ccmpst_NewClass) continue;
        object->TreeViewUI_CreateChildNodes();
        object->TreeViewUI_ExpandNode(true);
    }
    // Comes last because the loops above still call methods on every object of the list. An object
    // without a parent is left alone.
    for (TQ_Quarvo* object : AClasses)
        if (object->Compare_GetCompareState() == ccmpst_NewClass && object->ParentQuarvo)
            object->ParentQuarvo->FreeI(object);
    // The changes can alter which objects belong in the chosen view, so the display option is
    // applied once more.
    ClassCompareView->CheckDisplayOption();
}

void TDlg_CompareClasses::ShowDetails(TQ_Quarvo* AQuarvoClass) {
    if (!AQuarvoClass) return;
    // The left caption becomes the class description, which the properties dialog puts into its
    // delete question. That dialog changes nothing itself: its OK result triggers the
    // synchronisation here, and for a new class this means deletion.
    if (ShowComparePropertiesDialog(AQuarvoClass, CounterpartResult(AQuarvoClass), ClassCompareView->LeftCaption(),
                                    {TComparePropertiesDlgOption::CmpPropDlg_AllowSynchronize}))
        SynchronizeClasses({AQuarvoClass});
}

bool ShowCompareClassesDialog(TQ_Quarvo* LeftQuarvoClass, TQ_Quarvo* RightQuarvoClass, const QString& Caption,
                              const QString& MainTitle, const QString& HintTitle, const QString& LeftColumnCaption,
                              const QString& RightColumnCaption, int HelpClassID, TClassCompareDisplay AStartView,
                              bool AReadOnly) {
    // The copy is made before the dialog can touch the left object; a null left object has no
    // backup.
    std::unique_ptr<TQ_Quarvo> backup;
    if (LeftQuarvoClass) {
        backup = CreateRoot(LeftQuarvoClass->ClassType());
        backup->AssignClass(LeftQuarvoClass);
    }
    TDlg_CompareClasses dialog(QApplication::activeWindow());
    dialog.setWindowTitle(Caption);
    dialog.LBMainTitle->SetCaption(MainTitle);
    dialog.LBHintTitle->SetCaption(HintTitle);
    dialog.ClassCompareView->SetLeftCaption(LeftColumnCaption);
    dialog.ClassCompareView->SetRightCaption(RightColumnCaption);
    TQuarvoSpeedButton* start = dialog.BTView_New;
    if (AStartView == ccmpstd_All) start = dialog.BTView_All;
    if (AStartView == ccmpstd_AllDiffs) start = dialog.BTView_AllDiffs;
    if (AStartView == ccmpstd_Diffs) start = dialog.BTView_Diffs;
    // This does not emit clicked, hence the explicit ApplyViewButtons call further down.
    start->setChecked(true);
    dialog.SetReadOnly(AReadOnly);
    dialog.ApplyViewButtons();
    // Must be set before ExecModal, because the first show event starts the comparison with these
    // two pointers.
    dialog.LeftClass = LeftQuarvoClass;
    dialog.RightClass = RightQuarvoClass;
    dialog.HelpClassID = HelpClassID;
    const bool ok = ExecModal(dialog) == mrOk;
    // Every result other than mrOk counts as a cancel. The left object is restored when an action
    // has run; without one it is not reassigned. A backup exists only if LeftQuarvoClass is not
    // null, so the call needs no further test.
    if (!ok && dialog.UserAction && backup) LeftQuarvoClass->AssignClass(backup.get());
    return ok;
}

// ---- the compare-properties dialog ----

TComparePropertiesLook ComparePropertiesLook(const TQ_Quarvo* ALeftElement, TComparePropertiesDlgOptions AOptions) {
    // Chooses comment, colour, action text and action image by the state of the left element. An
    // action text of 0 means no action button, and -1 as image goes with it.
    const bool sync = AOptions.Contains(TComparePropertiesDlgOption::CmpPropDlg_AllowSynchronize);
    // Names the ancestor whose state explains that of the element, for example the new class above
    // a new child; a question mark stands in when there is none.
    const auto parentName = [ALeftElement](TClassCompareState AState) {
        const TQ_Quarvo* parent = ALeftElement->Compare_FindParentClass(AState);
        return parent ? parent->GetUserClassName() : QStringLiteral("?");
    };
    // TColor keeps red in the lowest byte and blue in the highest, so 0x0000FF is red and 0xFF0000
    // is blue.
    constexpr TColor green = 0x008000, red = 0x0000FF, blue = 0xFF0000;
    TComparePropertiesLook look;
    switch (ALeftElement->Compare_GetCompareState()) {
    case ccmpst_Unknown: break;
    case ccmpst_SameClass: look = {GetText(1336), green, 0, -1}; break;
    case ccmpst_SameClassChildsDifferent:
    case ccmpst_SameClassPropsDifferent: look = {GetText(1340), red, 1318, 362}; break;
    case ccmpst_NewClass: look = {GetText(1362), blue, 1346, 256}; break;
    case ccmpst_NewChildClass: look = {GetTextFmt(1365, {parentName(ccmpst_NewClass)}), blue, 0, -1}; break;
    case ccmpst_MissingClass: look = {GetText(sync ? 1341 : 1339), blue, 1366, 453}; break;
    case ccmpst_MissingChildClass:
        look = {sync ? GetTextFmt(1343, {parentName(ccmpst_MissingClass)}) : GetText(1339), blue, 0, -1};
        break;
    case ccmpst_DifferentItemsOrder: look = {GetText(1396), red, 1397, 362}; break;
    }
    // Without the synchronise option the button is dropped for every state. A new class then still
    // shows its comment in blue, but its action text changes from 1346 to 0.
    if (!sync) look.ActionText = 0;
    return look;
}

TDlg_CompareProperties::TDlg_CompareProperties(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LeftFrameHandler(std::make_unique<TQuarvoFrameHandler>()),
      RightFrameHandler(std::make_unique<TQuarvoFrameHandler>()) {
    setObjectName(QStringLiteral("Dlg_CompareProperties"));
    DifferentProperties.SetSorted(true);
    // With duplicates ignored, a property that is reported more than once is held once.
    DifferentProperties.SetDuplicates(TDuplicates::dupIgnore);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    PNTop = new TQuarvoPanel(this);
    PNTop->setObjectName(QStringLiteral("PNTop"));
    PNTop->setFixedHeight(50);
    auto* topLayout = new QGridLayout(PNTop);
    LBComment = NewLabel(PNTop, QStringLiteral("LBComment"), QString());
    LBComment->SetAutoSize(false);
    LBComment->setAlignment(Qt::AlignCenter);
    LBDest = NewLabel(PNTop, QStringLiteral("LBDest"), GetText(4139) + QLatin1Char(':'));
    LBSource = NewLabel(PNTop, QStringLiteral("LBSource"), GetText(3564) + QLatin1Char(':'));
    for (TQuarvoLabel* label : {LBDest, LBSource}) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->SetAutoSize(false);
        label->setAlignment(Qt::AlignCenter);
    }
    topLayout->addWidget(LBComment, 0, 0, 1, 2);
    topLayout->addWidget(LBDest, 1, 0);
    topLayout->addWidget(LBSource, 1, 1);
    main->addWidget(PNTop);

    PNProperties = new TQuarvoPanel(this);
    PNProperties->setObjectName(QStringLiteral("PNProperties"));
    auto* propsLayout = new QHBoxLayout(PNProperties);
    propsLayout->setContentsMargins(0, 0, 0, 0);
    // Builds one half of the dialog with two alternatives in it, a panel for property frames and a
    // plain list. Both start hidden, and PrepareShow shows the one that suits the compare state.
    const auto side = [&](const QString& AName, TQuarvoPanel*& AProps, QListWidget*& AList) {
        auto* panel = new TQuarvoPanel(PNProperties);
        panel->setObjectName(AName);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        AProps = new TQuarvoPanel(panel);
        AProps->setObjectName(AName + QStringLiteral("Props"));
        // The frames stand in a scroll box of their own, whose width the frame handler gives them.
        auto* box = new TQuarvoScrollBox(AProps);
        box->setObjectName(AName + QStringLiteral("Box"));
        auto* boxLayout = new QVBoxLayout(AProps);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        boxLayout->addWidget(box);
        AList = new QListWidget(panel);
        AList->setObjectName(AName == QLatin1String("PNLeft") ? QStringLiteral("LeftCollView")
                                                              : QStringLiteral("RightCollView"));
        AList->hide();
        layout->addWidget(AProps, 1);
        layout->addWidget(AList, 1);
        propsLayout->addWidget(panel, 1);
        AProps->hide();
        return panel;
    };
    PNLeft = side(QStringLiteral("PNLeft"), PNLeftProps, LeftCollView);
    PNRight = side(QStringLiteral("PNRight"), PNRightProps, RightCollView);
    LeftFrameHandler->InitTreeViewLink(nullptr, nullptr, PNLeftProps, PNLeftProps->findChild<TQuarvoScrollBox*>());
    RightFrameHandler->InitTreeViewLink(nullptr, nullptr, PNRightProps, PNRightProps->findChild<TQuarvoScrollBox*>());
    // Not part of any layout, so PrepareShow has to place it over the property area itself.
    TransparentPanel = new TQuarvoTransparentPanel(PNProperties);
    TransparentPanel->setObjectName(QStringLiteral("TransparentPanel"));
    main->addWidget(PNProperties, 1);

    PNBottom = new TQuarvoPanel(this);
    PNBottom->setObjectName(QStringLiteral("PNBottom"));
    auto* bottomLayout = new QHBoxLayout(PNBottom);
    BT_Action = new TQuarvoSpeedButton(PNBottom);
    BT_Action->setObjectName(QStringLiteral("BT_Action"));
    BT_Action->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BT_Action->setFixedSize(220, 17 + 6);
    BT_Action->hide();
    ButtonCancel = new QPushButton(GetText(3195), PNBottom);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // As the default button it takes the Enter key, which thus closes the dialog without running
    // the action.
    ButtonCancel->setDefault(true);
    connect(BT_Action, &QToolButton::clicked, this, [this] { ActionClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    bottomLayout->addStretch(1);
    bottomLayout->addWidget(BT_Action);
    bottomLayout->addWidget(ButtonCancel);
    main->addWidget(PNBottom);
}

// Defined here, where TQuarvoFrameHandler is a complete type, as deleting the two handlers
// requires.
TDlg_CompareProperties::~TDlg_CompareProperties() = default;

// Fills and sizes the dialog from the fields that ShowComparePropertiesDialog has set. A different
// item order is shown as two lists of child names, every other state as property frames on both
// sides. Without a left element the dialog stays empty.
void TDlg_CompareProperties::PrepareShow() {
    FPrepared = true;
    if (!LeftCompareWork) return;
    const TClassCompareState state = LeftCompareWork->Compare_GetCompareState();
    int frameHeight = 400;
    int sideWidth = 400;
    if (state == ccmpst_DifferentItemsOrder) {
        // Lists the children of the object that the element's compare info names as its compare
        // class. A null element or missing compare info gives an empty list, which is still shown.
        const auto fill = [](QListWidget* AList, const TQ_Quarvo* AElement) {
            AList->clear();
            const TQ_Quarvo* other = AElement && AElement->Compare_CompareInfo()
                                         ? AElement->Compare_CompareInfo()->FCompareClass
                                         : nullptr;
            if (other)
                for (TQ_Object* item : *other)
                    if (auto* child = dynamic_cast<TQ_Quarvo*>(item)) AList->addItem(child->GetUserClassName());
            AList->show();
        };
        // The arguments are crossed because FCompareClass leads from an element to the object on
        // the opposite side.
        fill(LeftCollView, RightCompareWork);
        fill(RightCollView, LeftCompareWork);
        TransparentPanel->hide();
    } else {
        PNLeftProps->show();
        PNRightProps->show();
        int leftHeight = 0;
        int rightHeight = 0;
        const auto contents = [](TQuarvoPanel* AProps) {
            return AProps->findChild<TQuarvoScrollBox*>()->widget();
        };
        LeftFrameHandler->MakePropertyFrame(contents(PNLeftProps), LeftCompareWork, nullptr, leftHeight);
        if (RightCompareWork)
            RightFrameHandler->MakePropertyFrame(contents(PNRightProps), RightCompareWork, nullptr, rightHeight);
        // Highlighting comes after both MakePropertyFrame calls, since it works on the frames they
        // create.
        LeftFrameHandler->HighlightProperties(DifferentProperties);
        RightFrameHandler->HighlightProperties(DifferentProperties);
        // The taller side decides, with 100 as the lower limit: heights of 60 and 80 give 100,
        // heights of 240 and 310 give 310.
        frameHeight = qMax(qMax(leftHeight, rightHeight), 100);
        // The frames' design width when the handler knows one, else the width their layout asks for.
        int designWidth = LeftFrameHandler->MaxDesignWidth;
        for (TQuarvoCaptionPanel* panel : LeftFrameHandler->ActivePropertyFrames())
            if (TQ3PropertyFrame* frame = TQuarvoFrameHandler::PanelFrame(panel))
                designWidth = qMax(designWidth, qMax(frame->width(), frame->sizeHint().width()));
        // A design width of 350 gives 380 for one side and, through the resize below, 760 for the
        // whole dialog.
        sideWidth = designWidth + 10 + 20;
        TransparentPanel->setGeometry(PNProperties->rect());
        TransparentPanel->raise();
    }
    // Fixing the left half is enough, as the right half takes the remaining width.
    PNLeft->setFixedWidth(sideWidth);
    resize(2 * sideWidth, PNTop->height() + frameHeight + PNBottom->sizeHint().height());
    // The dialog is centred on UICenter if that point lies on a screen. With a centre of 1000, 500
    // and a size of 800 by 600, the top left corner goes to 600, 200.
    if (QGuiApplication::screenAt(UICenter)) move(UICenter - QPoint(width() / 2, height() / 2));
    // The boxes are adjusted once the dialog has its new size; the item order view has no frames
    // to adjust.
    if (state != ccmpst_DifferentItemsOrder) {
        LeftFrameHandler->AdjustPropsBox();
        RightFrameHandler->AdjustPropsBox();
    }
    const TComparePropertiesLook look = ComparePropertiesLook(LeftCompareWork, DlgOptions);
    // For an unknown state the look has no comment, so the label keeps its caption and colour.
    if (state != ccmpst_Unknown) {
        LBComment->SetCaption(look.Comment);
        QPalette palette = LBComment->palette();
        palette.setColor(QPalette::WindowText, TColorToQColor(look.CommentColor));
        LBComment->setPalette(palette);
    }
    BT_Action->setVisible(look.ActionText != 0);
    if (look.ActionText != 0) {
        BT_Action->setText(GetText(look.ActionText));
        BT_Action->SetImageIndex(look.ActionImage);
    }
}

void TDlg_CompareProperties::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // Runs once, so showing the dialog again does not build the frames a second time.
    if (!FPrepared) PrepareShow();
}

void TDlg_CompareProperties::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape) {
        done(mrCancel);
        return;
    }
    // Tab and Backtab are swallowed, which together with focusNextPrevChild keeps the keyboard
    // focus from moving into the property frames.
    if (Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab) return;
    TQuarvoDlgForm::keyPressEvent(Event);
}

// Returning true reports the focus change as done although nothing has moved.
bool TDlg_CompareProperties::focusNextPrevChild(bool) {
    return true;
}

// Only a new class leads to a question, since its action is a deletion; the count in the message
// is fixed at 1 because the dialog deals with one element. Answering no keeps the dialog open. The
// change itself is left to the caller, which sees mrOk.
void TDlg_CompareProperties::ActionClick() {
    if (LeftCompareWork && LeftCompareWork->Compare_GetCompareState() == ccmpst_NewClass) {
        const QString message = GetTextFmt(1338, {1, ClassDescription}) + QLatin1Char('\n') + GetText(5172);
        if (MsgDlgButtons(message, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                          TMsgDlgType::mtConfirmation) != mrYes)
            return;
    }
    done(mrOk);
}

bool ShowComparePropertiesDialog(TQ_Quarvo* ALeftElement, TQ_Quarvo* ARightElement, const QString& AClassDescription,
                                 TComparePropertiesDlgOptions AOptions) {
    TDlg_CompareProperties dialog(QApplication::activeWindow());
    dialog.UICenter = QuarvoUIBridge().GetUICurrentActiveCenter();
    dialog.setWindowTitle(GetText(1337) + QStringLiteral(": ") +
                          (ALeftElement ? ALeftElement->GetUserClassName() : QString()));
    dialog.LeftCompareWork = ALeftElement;
    dialog.RightCompareWork = ARightElement;
    dialog.ClassDescription = AClassDescription;
    dialog.DlgOptions = AOptions;
    // The differing properties must be known before ExecModal, as PrepareShow highlights them on
    // the first show. With one side missing there is nothing to compare and the list stays empty.
    if (ALeftElement && ARightElement) {
        ALeftElement->Compare_ClassPropertiesDifferent(ARightElement, dialog.DifferentProperties);
    }
    return ExecModal(dialog) == mrOk;
}

} // namespace quarvo
