/*
 * Lets the user pick one of the export methods offered for a node, edit its settings in a panel
 * and run it, or does the same unattended from a start text. PrepareNode sets up the method list,
 * InitAfterShow fills the view from it, and a selection goes through SelectMethod, which connects
 * the panel to the chosen method. FSelectedMethod is a borrowed pointer into FMethods and decides
 * what the execute button, the help and the refresh messages act on. An automation start is
 * triggered by the window's first activation and ends by closing the window. Panel and list items
 * point to the methods too, so they have to go before FMethods is freed.
 */
#include "exchange/publications/TMeth_Publication.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_UserRights.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "database/object/TQClass_Database.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TQOM_Elementar.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

namespace {

// The automation names of the methods that an automation start may run, with their class numbers.
struct TAutomationMethod {
    const char* Name;
    quint16 ClassNumber;
};
constexpr TAutomationMethod AutomationMethods[] = {
    {"FeatureCollection", 1243},
    {"XMLExport", 1248},
    {"AGSExport", 1273},
};

// The property-change code and kind by which the method frames ask for the execute button to be refreshed.
constexpr WPARAM PropertyChangeCode = 100;
constexpr LPARAM ExecuteButtonChangeKind = 340;

// The width of the method list, and the most it widens to for a long method name.
constexpr int MethodListWidth = 161;
constexpr int MethodListMaxWidth = 231;

} // namespace

TMeth_Publication::TMeth_Publication(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_Publication"));
    MethodListView = new TQuarvoListView(this);
    MethodListView->setObjectName(QStringLiteral("MethodListView"));
    MethodListView->setFixedWidth(MethodListWidth);
    MethodListView->setHeaderHidden(true);
    MethodListView->setRootIsDecorated(false);
    MethodListView->setIconSize(QSize(48, 48));
    MethodListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MethodListView->setSelectionMode(QAbstractItemView::SingleSelection);
    PNClass = new TQuarvoPanel(this);
    PNClass->setObjectName(QStringLiteral("PNClass"));
    PNClass->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    Btn_Help = new QPushButton(this);
    Btn_Help->setObjectName(QStringLiteral("Btn_Help"));
    Btn_Ok = new QPushButton(this);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Ok->setEnabled(false);
    Btn_Cancel = new QPushButton(this);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    // Push buttons in a dialog are auto-default, so Enter pressed in a settings field could
    // otherwise set one of them off.
    for (QPushButton* button : {Btn_Help, Btn_Ok, Btn_Cancel}) button->setAutoDefault(false);

    auto* main = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    body->addWidget(MethodListView);
    body->addWidget(PNClass, 1);
    main->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_Help);
    buttons->addWidget(Btn_Ok);
    buttons->addWidget(Btn_Cancel);
    main->addLayout(buttons);
    auto* classLayout = new QVBoxLayout(PNClass);
    classLayout->setContentsMargins(0, 0, 0, 0);

    // Needs PNClass and the method list, and creates ClassEditPanel, which the next line puts into
    // the layout; the order of these lines is therefore fixed.
    InitMethodForm();
    classLayout->addWidget(ClassEditPanel);
    CreateHintsAndTags();
    resize(694, 652);

    // The selection decides: the list may make its first item current without selecting it.
    connect(MethodListView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { MethodListViewChange(); }); });
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtOkClick(); }); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(Btn_Help, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

TMeth_Publication::~TMeth_Publication() {
    // Called here because the child widgets still exist at this point; Qt deletes them only in the
    // base class destructor, after this body.
    DoneMethodForm();
}

void TMeth_Publication::InitMethodForm() {
    // FMethods doubles as the mark that the form is set up: a second call does nothing until
    // DoneMethodForm has reset it.
    if (!MethodListView || FMethods) return;
    FMethods = CreateRoot<TQClass_PublicationMethods>();
    MethodListView->SetImages(&FMethods->MethodImages());
    ClassEditPanel = new TQuarvoClassEditPanel(PNClass);
    ClassEditPanel->setObjectName(QStringLiteral("ClassEditPanel"));
    ClassEditPanel->SetClassTreeVisible(false);
    FAutomationText.clear();
}

void TMeth_Publication::DoneMethodForm() {
    // Makes a repeated call harmless, for instance an explicit one followed by the destructor's.
    if (!FMethods) return;
    if (FSelectedMethod) {
        TQClass_PublicationMethod* method = FSelectedMethod;
        // Cleared before the callback, so that a refresh message arriving meanwhile finds no
        // selected method and is ignored.
        FSelectedMethod = nullptr;
        try {
            method->AfterDestroyUserUI();
        } catch (const std::exception&) {
            // the window goes in any case
        }
    }
    if (ClassEditPanel) {
        ClassEditPanel->ClearClassConnection();
        delete ClassEditPanel;
        ClassEditPanel = nullptr;
    }
    // The items carry method pointers as their data, so they are removed before the methods
    // themselves are freed.
    MethodListView->Clear();
    FMethods.reset();
}

void TMeth_Publication::CreateHintsAndTags() {
    if (!Btn_Ok) return;
    setWindowTitle(GetText(2277));
    Btn_Cancel->setText(GetText(3195));
    Btn_Ok->setText(GetText(3526));
    Btn_Help->setText(GetText(2684));
}

bool TMeth_Publication::PrepareNode() {
    TQOM_Elementar* node = QOMClass();
    TQClass_Database* database = node ? node->GetDatabase() : nullptr;
    if (!database) return false;
    FMethods->SetupMethods(database, node);
    return true;
}

void TMeth_Publication::InitAfterShow() {
    // Relies on PrepareNode having set up FMethods for the node. Until a method is selected, the
    // panel is connected to the method list object itself.
    FillMethodList();
    ClassEditPanel->InitLink(this, QClassPropertyChangeMessage(), false);
    ClassEditPanel->InitClassConnection(FMethods.get());
}

void TMeth_Publication::FillMethodList() {
    MethodListView->Clear();
    TQOM_Elementar* node = QOMClass();
    const TQClass_Database* database = node ? node->GetDatabase() : nullptr;
    const TQClass_UserRights* rights = database ? database->UserRights() : nullptr;
    for (int i = 0; i < FMethods->Count(); ++i) {
        TQClass_PublicationMethod* method = FMethods->Method(i);
        if (!method) continue;
        const int vuid = method->MethodVUID();
        // A negative number is tested against neither kind of hiding, so such a method is always
        // listed.
        if (vuid >= 0 && ((rights && rights->IsHiddenMethod(vuid)) || (node && node->IsHiddenQueryMethod(vuid))))
            continue;
        TQuarvoTreeNode* item = MethodListView->AddObject(method->QOMName(), method);
        // The image follows the index in FMethods, not the row: if method 1 is hidden, method 2
        // stands in the second row and still gets image 2.
        item->SetImageIndex(i);
    }
    // the list is as wide as its longest name needs (beside its icon, with the item's margins and room for the
    // scroll bar), at least its 161 pixels and at most a third of the window
    int needed = 0;
    for (int i = 0; i < MethodListView->TopLevelCount(); ++i)
        needed = std::max(needed, MethodListView->fontMetrics().horizontalAdvance(MethodListView->TopLevelNode(i)->Texts(0)));
    needed += MethodListView->iconSize().width() + 16 + 2 * MethodListView->frameWidth() +
              MethodListView->verticalScrollBar()->sizeHint().width();
    // With a 48 pixel icon, a frame of 1 and a scroll bar of 17, a name of 60 pixels needs 60 + 48
    // + 16 + 2 + 17 = 143 and is raised to 161; a name of 200 needs 283 and is cut to 231, a third
    // of the initial window width of 694.
    MethodListView->setFixedWidth(std::clamp(needed, MethodListWidth, MethodListMaxWidth));
}

void TMeth_Publication::SelectMethod(TQClass_PublicationMethod* AMethod) {
    // Spares a rebuild of the panel when the method is already selected, as happens in
    // RunAutomation if choosing the list item has already brought the selection here.
    if (AMethod == FSelectedMethod) return;
    TQClass_PublicationMethod* previous = FSelectedMethod;
    FSelectedMethod = nullptr;
    if (previous) {
        // The panel moves back to the method list first, so that the previous method is told of
        // the end of its user interface only after the panel has let go of it.
        ClassEditPanel->InitClassConnection(FMethods.get());
        previous->AfterDestroyUserUI();
    }
    if (!AMethod) {
        Btn_Ok->setEnabled(false);
        return;
    }
    AMethod->BeforeCreateUserUI();
    // Set only after BeforeCreateUserUI has returned: if that raises, no method counts as selected
    // and BtOkClick does nothing.
    FSelectedMethod = AMethod;
    ClassEditPanel->InitClassConnection(AMethod);
    RefreshExecuteButton();
}

void TMeth_Publication::MethodListViewChange() {
    TQuarvoTreeNode* item = MethodListView->Selected();
    // No selected item, or an item whose data is no publication method, both arrive as null and
    // clear the selection.
    SelectMethod(item ? dynamic_cast<TQClass_PublicationMethod*>(item->Data()) : nullptr);
}

void TMeth_Publication::RefreshExecuteButton() {
    if (!FSelectedMethod) {
        Btn_Ok->setEnabled(false);
        return;
    }
    Btn_Ok->setText(FSelectedMethod->GetExecuteCaption());
    Btn_Ok->setEnabled(FSelectedMethod->GetExecuteEnabled());
}

void TMeth_Publication::BtOkClick() {
    // A method lets messages through while it runs, so the selection may change meanwhile; the
    // local pointer makes sure that the method that ran is the one asked about closing.
    TQClass_PublicationMethod* method = FSelectedMethod;
    if (!method) return;
    TTQ_ValidInfo validInfo;
    if (!method->CheckClassValid(validInfo, true)) {
        MsgDlg(validInfo.ErrorMessage, GetText(1635), TMsgDlgType::mtError);
        return;
    }
    method->Run();
    if (method->CloseMethodAfterExecute()) done(mrOk);
}

int TMeth_Publication::GetHelpID() {
    if (FSelectedMethod) {
        // A help number of 0 or less counts as none and falls through to -1.
        const int help = FSelectedMethod->GetHelpClassID(FSelectedMethod);
        if (help > 0) return help;
    }
    return -1;
}

void TMeth_Publication::AssignStartParams(TQ_Quarvo* Params) {
    // The shell hands start parameters over as a list of lines (a value property is no object that it can hand on).
    if (const auto* lines = dynamic_cast<const TQClass_StringList*>(Params)) FAutomationText = lines->Text();
}

void TMeth_Publication::RunAutomation() {
    if (FAutomationText.isEmpty() || FAutomationDone || !FMethods) return;
    // Every activation of the window leads here, also one that arrives during the run below.
    // Setting the flag before anything else keeps it to a single run.
    FAutomationDone = true;
    TStringList lines;
    lines.SetText(FAutomationText);
    const QString name = lines.Values(QStringLiteral("Method"));
    TQClass_PublicationMethod* found = nullptr;
    for (const TAutomationMethod& candidate : AutomationMethods) {
        // The comparison ignores case: "Method=agsexport" leads to class 1273, and the first
        // method of that class in FMethods is taken.
        if (!SameText(name, QLatin1String(candidate.Name))) continue;
        for (int i = 0; i < FMethods->Count() && !found; ++i)
            if (TQClass_PublicationMethod* method = FMethods->Method(i);
                method && method->IsClassType(candidate.ClassNumber))
                found = method;
        break;
    }
    // The window closes with OK once the application is idle after the run, whether a method ran or not (or
    // failed); the method lets messages through while it runs, so the close is armed only when it has returned.
    const auto closeWhenIdle = qScopeGuard([this] { QTimer::singleShot(0, this, [this] { done(mrOk); }); });
    if (!found) return;
    // Handed over before the selection, so the parameters are in place when BeforeCreateUserUI and
    // Run are called.
    FMethods->FAutomationParams = FAutomationText;
    MethodListView->SelectItemByCaption(found->QOMName());
    // Makes the selection certain whether or not the list has reported its change; if it has, this
    // call returns at once.
    SelectMethod(found);
    RefreshExecuteButton();
    found->Run();
}

bool TMeth_Publication::event(QEvent* Event) {
    if (Event->type() == QClassPropertyChangeMessage()) {
        // The cast relies on the event type: events of this registered type have to be
        // QuarvoMessageEvent objects.
        const auto* message = static_cast<const QuarvoMessageEvent*>(Event);
        if (message->WParam == PropertyChangeCode && message->LParam == ExecuteButtonChangeKind && FSelectedMethod)
            GuardedCall([&] { RefreshExecuteButton(); });
        // The message counts as handled even when its code or kind is a different one. An
        // activation, by contrast, is passed on to the base class after the automation.
        return true;
    }
    if (Event->type() == QEvent::WindowActivate && !FAutomationText.isEmpty())
        GuardedCall([&] { RunAutomation(); });
    return TQuarvoMethodForm::event(Event);
}

} // namespace quarvo
