/*
 * Two pages for database actions: one lists stored definitions and lets their permissions be
 * edited or the definition deleted, the other only sorts its action's children. In the list, each
 * definition row carries its query object as data and its database ID as text in a hidden column,
 * and both are needed to write a change back. SetupEdits has the action fill the list;
 * EditSelected and DeleteSelected then work on the selected row. Both go to the database first and
 * touch the row only after that has succeeded. Clicks run inside GuardedCall, to which a failure
 * is passed on.
 */
#include "admin/frames/TQFRM_DatabaseActions.h"

#include "admin/TQClass_DatabaseActions.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/TQuarvoStream.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/frames/FrameSetupScope.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_DatabaseAction_QueryGroupRestrictionView)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DatabaseAction_ADC_Optimize)

namespace {

constexpr int DeleteImage = 93;
constexpr int EditImage = 33;
constexpr int QueryImage = 90;
// The numbers follow the order of the AddColumn calls in the constructor. Column 2, between the
// name and the permissions, has no constant.
constexpr int IdColumn = 0;
constexpr int NameColumn = 1;
constexpr int PermissionsColumn = 3;

} // namespace

// ---- the permissions of the stored queries and groups ----

TQFRM_DatabaseAction_QueryGroupRestrictionView::TQFRM_DatabaseAction_QueryGroupRestrictionView(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQFRM_DatabaseAction_QueryGroupRestrictionView"));
    SetAlignClient(true);
    auto* Main = new QVBoxLayout(this);
    LB_Info = new QLabel(GetText(11075), this);
    LB_Info->setObjectName(QStringLiteral("LB_Info"));
    Main->addWidget(LB_Info);
    ToolBar = new TQuarvoToolbar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    TBtn_Delete = ToolBar->AddToolButton(
        0, DeleteImage, quint16(1086), [this](QWidget*) { GuardedCall([&] { DeleteSelected(); }); },
        TToolButtonStyle::tbsButton);
    TBtn_Delete->setObjectName(QStringLiteral("TBtn_Delete"));
    TBtn_EditProperties = ToolBar->AddToolButton(
        1, EditImage, quint16(6439), [this](QWidget*) { GuardedCall([&] { EditSelected(); }); },
        TToolButtonStyle::tbsButton);
    TBtn_EditProperties->setObjectName(QStringLiteral("TBtn_EditProperties"));
    // the tool bar places its buttons itself: the layout keeps its size
    ToolBar->setFixedSize(ToolBar->LastUsedPos() + 5, TQuarvoToolbar::ButtonHeight);
    Main->addWidget(ToolBar);
    Panel_ListView = new TQuarvoPanel(this);
    Panel_ListView->setObjectName(QStringLiteral("Panel_ListView"));
    auto* ListLayout = new QVBoxLayout(Panel_ListView);
    ListLayout->setContentsMargins(0, 0, 0, 0);
    ListView = new TQuarvoCxTreeList(Panel_ListView);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->SimpleView();
    ListView->setRootIsDecorated(false);
    ListView->AddColumn(QString());
    ListView->AddColumn(quint16(2051), 200);
    ListView->AddColumn(quint16(2084), 200);
    ListView->AddColumn(quint16(11076), 80);
    // Hidden but still filled: editing and deleting read the database ID from this column.
    ListView->setColumnHidden(IdColumn, true);
    ListView->header()->setStretchLastSection(true);
    ListLayout->addWidget(ListView);
    Main->addWidget(Panel_ListView, 1);
    connect(ListView, &QAbstractItemView::doubleClicked, this, [this] { GuardedCall([&] { EditSelected(); }); });
    // Keeps the buttons in step with selections made by mouse, keyboard or code alike.
    connect(ListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { UpdateButtons(); }); });
    resize(560, 380);
    // Nothing is selected yet, so both buttons start disabled.
    UpdateButtons();
}

TQClass_DatabaseAction_QueryGroupRestrictionView* TQFRM_DatabaseAction_QueryGroupRestrictionView::Action() const {
    return dynamic_cast<TQClass_DatabaseAction_QueryGroupRestrictionView*>(GetPropertyClassObject());
}

void TQFRM_DatabaseAction_QueryGroupRestrictionView::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
    if (TQClass_DatabaseAction_QueryGroupRestrictionView* View = Action()) {
        ListView->BeginUpdate();
        // A failure while filling must still end the update begun above; the exception then goes
        // on to the caller.
        try {
            View->BuildList(*ListView);
        } catch (...) {
            ListView->EndUpdate();
            throw;
        }
        ListView->EndUpdate();
    }
    // Also runs without an action, since the refilled or unchanged list decides the button state.
    UpdateButtons();
}

void TQFRM_DatabaseAction_QueryGroupRestrictionView::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Real rows are dropped first. The sample row gets no data object, so SelectedWithQuery
    // rejects it and editing or deleting does nothing.
    ListView->Clear();
    TQuarvoCxTreeListNode* Sample = ListView->AddItem();
    Sample->SetImageIndex(QueryImage);
    Sample->SetTexts(NameColumn, GetText(2384) + QStringLiteral(" 1"));
    Sample->SetTexts(2, QStringLiteral("Demo Project"));
    Sample->SetTexts(PermissionsColumn, GetText(11077));
    UpdateButtons();
}

void TQFRM_DatabaseAction_QueryGroupRestrictionView::UpdateButtons() {
    const bool One = ListView->SelectedNodes().size() == 1;
    TBtn_Delete->setEnabled(One);
    TBtn_EditProperties->setEnabled(One);
}

TQuarvoCxTreeListNode* TQFRM_DatabaseAction_QueryGroupRestrictionView::SelectedWithQuery() const {
    TQuarvoCxTreeListNode* Node = ListView->Selected();
    // Only a row whose data really is a query is returned, which is what makes the static_cast in
    // EditSelected valid.
    return Node && dynamic_cast<TQClass_QQQuery*>(Node->Data()) ? Node : nullptr;
}

void TQFRM_DatabaseAction_QueryGroupRestrictionView::EditSelected() {
    TQClass_DatabaseAction_QueryGroupRestrictionView* View = Action();
    TQuarvoCxTreeListNode* Node = SelectedWithQuery();
    if (!View || !Node) return;
    auto* Query = static_cast<TQClass_QQQuery*>(Node->Data());
    // The dialog edits this object, so without it there is nothing to open.
    if (!Query->UserRestrictions()) return;
    const int ObjID = StrToInt(Node->Texts(IdColumn));
    // Taken before the dialog opens, because the dialog works on the query's own restrictions. It
    // is the only copy of the earlier state if the write fails.
    const QByteArray Before = TQClass_DatabaseAction_QueryGroupRestrictionView::QueryData(*Query);
    if (!ExecutePropertiesDialog(Query->UserRestrictions(), GetTextColon(11053), nullptr, GetCenterPos(),
                                 TEW_PosType::ewpt_Center, {}, 800, 500, 200, nullptr, QEvent::None))
        return;
    try {
        // The ID names the stored definition, the query supplies the new content. On an exception
        // the column text below is not reached and still matches the restored query.
        View->UpdateQuery(ObjID, *Query);
    } catch (...) {
        // the definition in the list goes back to what the database still holds
        TQuarvoStream Stream(Before);
        Query->LoadQuarvoClassFromStream(Stream);
        throw;
    }
    Node->SetTexts(PermissionsColumn, TQClass_DatabaseAction_QueryGroupRestrictionView::PermissionsText(*Query));
}

void TQFRM_DatabaseAction_QueryGroupRestrictionView::DeleteSelected() {
    TQClass_DatabaseAction_QueryGroupRestrictionView* View = Action();
    TQuarvoCxTreeListNode* Node = SelectedWithQuery();
    if (!View || !Node) return;
    // The text holds "%s" where the name belongs; for a definition called "Wells" the question
    // shows Wells in that place.
    const QString Question = GetText(11125).replace(QStringLiteral("%s"), Node->Texts(NameColumn));
    // No is the preset button, so a hasty Enter deletes nothing.
    if (MsgDlgButtons(Question, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    // The database comes first: if this throws, the row is still in the list and matches the
    // stored definition.
    View->DeleteQuery(StrToInt(Node->Texts(IdColumn)));
    ListView->DeleteNode(Node);
    // The deleted row was the selected one, so the button state has to be worked out again.
    UpdateButtons();
}

// ---- the optimisation of the document tables ----

TQFRM_DatabaseAction_ADC_Optimize::TQFRM_DatabaseAction_ADC_Optimize(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    setObjectName(QStringLiteral("TQFRM_DatabaseAction_ADC_Optimize"));
    SetAlignClient(true);
    auto* Main = new QVBoxLayout(this);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* Box = new QVBoxLayout(GroupBox1);
    Label1 = new QLabel(GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Box->addWidget(Label1);
    Main->addWidget(GroupBox1);
    Main->addStretch(1);
}

void TQFRM_DatabaseAction_ADC_Optimize::SetupEdits() {
    // There are no values to show here; setting up the page just sorts the action, if one is
    // bound.
    if (TQ_Quarvo* Action = GetPropertyClassObject()) Action->SortUp(false);
}

} // namespace quarvo
