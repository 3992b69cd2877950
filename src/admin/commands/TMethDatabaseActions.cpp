#include "admin/commands/TMethDatabaseActions.h"

#include "admin/TQClass_DatabaseActions.h"
#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TMethDatabaseActions::TMethDatabaseActions(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethDatabaseActions"));
    ActionListView = new TQuarvoListView(this);
    ActionListView->setObjectName(QStringLiteral("ActionListView"));
    ActionListView->setFixedWidth(161);
    ActionListView->setHeaderHidden(true);
    ActionListView->setRootIsDecorated(false);
    ActionListView->setIconSize(QSize(48, 48));
    ActionListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ActionListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ActionListView->setWordWrap(true);
    ActionListView->SetImages(MethodImages48);
    PNClass = new TQuarvoPanel(this);
    PNClass->setObjectName(QStringLiteral("PNClass"));
    PNClass->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    ButtonHelp = new QPushButton(this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    Btn_Ok = new QPushButton(this);
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    Btn_Ok->setEnabled(false);
    ButtonClose = new QPushButton(this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    for (QPushButton* Button : {ButtonHelp, Btn_Ok, ButtonClose}) Button->setAutoDefault(false);

    auto* Main = new QVBoxLayout(this);
    auto* Body = new QHBoxLayout;
    Body->addWidget(ActionListView);
    Body->addWidget(PNClass, 1);
    Main->addLayout(Body, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(ButtonHelp);
    Buttons->addStretch(1);
    Buttons->addWidget(Btn_Ok);
    Buttons->addWidget(ButtonClose);
    Main->addLayout(Buttons);
    auto* ClassLayout = new QVBoxLayout(PNClass);
    ClassLayout->setContentsMargins(0, 0, 0, 0);

    InitMethodForm();
    ClassLayout->addWidget(FClassEditPanel);
    CreateHintsAndTags();
    resize(760, 520);

    connect(ActionListView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { ActionListViewChange(); }); });
    connect(Btn_Ok, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnOkClick(); }); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

TMethDatabaseActions::~TMethDatabaseActions() {
    DoneMethodForm();
}

void TMethDatabaseActions::InitMethodForm() {
    if (!ActionListView || FActions) return;
    FActions = CreateRoot<TQClass_DatabaseActions>();
    FCurrentAction = nullptr;
    FClassEditPanel = new TQuarvoClassEditPanel(PNClass);
    FClassEditPanel->setObjectName(QStringLiteral("FClassEditPanel"));
    FClassEditPanel->SetClassTreeVisible(false);
}

void TMethDatabaseActions::DoneMethodForm() {
    if (!FActions) return;
    TQuarvoTreeNode* Item = ActionListView->Selected();
    if (auto* Selected = Item ? dynamic_cast<TQClass_DatabaseAction*>(Item->Data()) : nullptr) {
        try {
            Selected->AfterDestroyUI();
        } catch (const std::exception&) {
            // the window goes in any case
        }
    }
    FCurrentAction = nullptr;
    if (FClassEditPanel) {
        FClassEditPanel->ClearClassConnection();
        delete FClassEditPanel;
        FClassEditPanel = nullptr;
    }
    ActionListView->Clear();
    FActions.reset();
}

void TMethDatabaseActions::CreateHintsAndTags() {
    if (!Btn_Ok) return;
    setWindowTitle(GetText(11029) + QStringLiteral("..."));
    ButtonClose->setText(GetText(3195));
    ButtonHelp->setText(GetText(2684));
    Btn_Ok->setText(GetText(3526));
}

bool TMethDatabaseActions::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Database*>(QOMClass());
    if (!Node || !FActions) return false;
    FActions->SetupActions(Node->FDatabase);
    return true;
}

void TMethDatabaseActions::InitAfterShow() {
    ActionListView->Clear();
    for (int i = 0; i < FActions->Count(); ++i) {
        TQClass_DatabaseAction* Action = FActions->Item(i);
        TQuarvoTreeNode* Item = ActionListView->AddObject(Action->GetUserClassName(), Action);
        Item->SetImageIndex(Action->GetActionImageIndex());
    }
    ActionListView->clearSelection();
    if (FActions->Count() == 0) return;
    FClassEditPanel->InitLink(this, QClassPropertyChangeMessage(), false);
    TQClass_DatabaseAction* First = FActions->Item(0);
    First->BeforeCreateUI();
    FClassEditPanel->InitClassConnection(First);
}

void TMethDatabaseActions::SelectAction(TQClass_DatabaseAction* AAction) {
    if (AAction == FCurrentAction) return;
    TQClass_DatabaseAction* Previous = FCurrentAction;
    FCurrentAction = AAction;
    if (Previous) Previous->AfterDestroyUI();
    if (AAction) {
        AAction->BeforeCreateUI();
        FClassEditPanel->InitClassConnection(AAction);
    }
    RefreshExecuteButton();
}

void TMethDatabaseActions::ActionListViewChange() {
    TQuarvoTreeNode* Item = ActionListView->Selected();
    SelectAction(Item ? dynamic_cast<TQClass_DatabaseAction*>(Item->Data()) : nullptr);
}

void TMethDatabaseActions::RefreshExecuteButton() {
    if (!FCurrentAction) {
        Btn_Ok->setEnabled(false);
        return;
    }
    Btn_Ok->setText(FCurrentAction->GetExecuteCaption());
    Btn_Ok->setEnabled(FCurrentAction->GetExecuteEnabled());
}

void TMethDatabaseActions::BtnOkClick() {
    TQClass_DatabaseAction* Action = FCurrentAction;
    if (!Action) {
        done(mrOk);
        return;
    }
    const bool Close = Action->ExecuteAction();
    Action->AfterExecuteAction();
    RefreshExecuteButton();
    if (Close) done(mrOk);
}

void RegisterDatabaseActionsClass() {
    RegisterMethodWindowClass(QStringLiteral("TMethDatabaseActions"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethDatabaseActions(AOwner); });
}

} // namespace quarvo
