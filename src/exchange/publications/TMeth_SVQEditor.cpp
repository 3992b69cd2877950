/*
 * Edits a layer query in a property panel, with save, undo and a question about unsaved changes
 * when the node is left. PrepareNode loads the query from QuarvoLayerQueries, connects the panel
 * to it and keeps a copy in SaveQuery; the panel works directly on the loaded object, and
 * comparing it with the copy tells whether something changed. Saving renews the copy and undo
 * writes it back. Wherever the query is saved, replaced or dropped as a whole, the panel is
 * disconnected first and, if the query stays, connected again afterwards. CanEdit governs the
 * buttons, saving, undo and the change test alike.
 */
#include "exchange/publications/TMeth_SVQEditor.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TSGN_SgnReg.h"
#include "exchange/publications/TQFRM_SVQ_Layer.h"
#include "platform/DateTime.h"
#include "base/EQuarvoError.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QStatusBar>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int SaveImage = 447;
constexpr int UndoImage = 573;

// The time cut to whole minutes.
TDateTime WholeMinute(TDateTime AValue) {
    quint16 Year, Month, Day, Hour, Min, Sec, MSec;
    DecodeDateTime(AValue, Year, Month, Day, Hour, Min, Sec, MSec);
    return EncodeDateTime(Year, Month, Day, Hour, Min, 0, 0);
}

// The query's change time as text. A query written without one (0) shows the time its file was written, and
// nothing without a file: day 0 is no change anybody made.
QString ModifiedText(const TQClass_SVQ_LayerQuery& AQuery) {
    if (AQuery.ModifyTimeStamp() != 0) return DateTimeToStr(AQuery.ModifyTimeStamp());
    const QFileInfo File(AQuery.SourceFile);
    // The file time is cut to minutes as well, so it looks like the stamps that WriteQuery sets.
    return !AQuery.SourceFile.isEmpty() && File.exists() ? DateTimeToStr(WholeMinute(FromQDateTime(File.lastModified())))
                                                         : QString();
}

} // namespace

TMeth_SVQEditor::TMeth_SVQEditor(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_SVQEditor"));
    // Qt::Widget takes away the window type, so with a parent the form lies inside it instead of
    // opening as a window of its own.
    setWindowFlags(Qt::Widget);
    resize(760, 560);
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);
    CaptionPanel = NewCaptionLine(this, Main);
    ToolBar = new TQuarvoToolbar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    auto* Tools = new QHBoxLayout(ToolBar);
    Tools->setContentsMargins(0, 0, 0, 0);
    Tools->setSpacing(0);
    TBtn_Save = NewToolbarButton(ToolBar, QStringLiteral("TBtn_Save"), false);
    TBtn_Undo = NewToolbarButton(ToolBar, QStringLiteral("TBtn_Undo"), false);
    Tools->addStretch(1);
    Main->addWidget(ToolBar);
    ScrollBox = new TQuarvoScrollBox(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(true);
    EditClass = new TQuarvoClassEditPanel;
    EditClass->setObjectName(QStringLiteral("EditClass"));
    // EditClass is created without a parent; the scroll area takes ownership of it here.
    ScrollBox->setWidget(EditClass);
    Main->addWidget(ScrollBox, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("MethodStatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        StatusPanels[i] = new QLabel(StatusBar);
        StatusPanels[i]->setMinimumWidth(i == 0 ? 300 : 120);
        // The first panel keeps its own width of at least 300 pixels, and the second, with stretch
        // 1, takes the rest of the bar.
        StatusBar->addWidget(StatusPanels[i], i == 0 ? 0 : 1);
    }
    Main->addWidget(StatusBar);
    EditClass->InitLink(this, QClassPropertyChangeMessage(), false);
    EditClass->SetPropertyPanelWidth(450);
    // Turns a member function into a click handler that ignores clicks while a progress run is
    // busy and otherwise calls the member through GuardedCall.
    const auto Clicked = [this](void (TMeth_SVQEditor::*AHandler)()) {
        return [this, AHandler] {
            if (!ProgressBusy) GuardedCall([&] { (this->*AHandler)(); });
        };
    };
    connect(TBtn_Save, &QToolButton::clicked, this, Clicked(&TMeth_SVQEditor::SaveClick));
    connect(TBtn_Undo, &QToolButton::clicked, this, Clicked(&TMeth_SVQEditor::UndoClick));
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
}

TMeth_SVQEditor::~TMeth_SVQEditor() {
    // SaveQuery and the child widgets are destroyed after this body, so the panel lets go of the
    // query while everything still exists.
    EditClass->ClearClassConnection();
}

void TMeth_SVQEditor::CreateHintsAndTags() {
    SetTag(TBtn_Save, TagSave);
    SetTag(TBtn_Undo, TagUndo);
    TBtn_Save->setToolTip(GetText(2428));
    TBtn_Undo->setToolTip(GetText(3563));
    // Testing the higher index is enough: a list that reaches 573 also holds 447.
    if (PropertyImages && UndoImage < PropertyImages->size()) {
        TBtn_Save->setIcon(PropertyImages->at(SaveImage));
        TBtn_Undo->setIcon(PropertyImages->at(UndoImage));
    }
}

void TMeth_SVQEditor::LanguageChanged() {
    TQuarvoMethodForm::LanguageChanged();
    if (EditClass->FrameHandler()) EditClass->FrameHandler()->LanguageChanged();
}

int TMeth_SVQEditor::GetHelpID() {
    return EditClass->FrameHandler() ? EditClass->FrameHandler()->GetHelpID() : -1;
}

bool TMeth_SVQEditor::CanEdit() const {
    return LayerQuery && CurrentSVQ && CurrentSVQ->AllowEdit();
}

bool TMeth_SVQEditor::Modified() const {
    // The loaded query is compared with the copy of its last loaded or saved state, so a change
    // that was taken back by hand no longer counts. A query that may not be edited is never
    // reported as modified.
    return CanEdit() && SaveQuery && !LayerQuery->Compare_ClassIdenticalWith(SaveQuery.get());
}

void TMeth_SVQEditor::ForgetQuery() {
    // The panel goes first because it is connected to LayerQuery. That object is only borrowed and
    // is not freed here; SaveQuery is owned and is.
    EditClass->ClearClassConnection();
    CurrentSVQ = nullptr;
    LayerQuery = nullptr;
    SaveQuery.reset();
}

void TMeth_SVQEditor::ConnectPanel() {
    EditClass->InitClassConnection(LayerQuery);
    LayerQuery->ExpandNodesForEdit();
}

bool TMeth_SVQEditor::PrepareNode() {
    // The old query is let go before anything is checked, and the members are set only after the
    // checks below. A refusal or an exception there leaves an empty editor, not one that still
    // shows the previous node.
    ForgetQuery();
    auto* Node = dynamic_cast<TQOMSY_LayerQuery*>(QOMClass());
    if (!Node || !QuarvoLayerQueries) return false;
    TQClass_SVQ_LayerQuery* Query = QuarvoLayerQueries->LoadLayerQuery(Node->PhysFileName, true);
    if (!Query) return false;
    const QString ObjectType = Query->ObjectTypeDesc();
    // An unknown object type raises an error that names it, while a wrong node or a query that
    // cannot be loaded is refused with a plain false.
    if (!QuarvoObjectTypeDefinitions || !QuarvoObjectTypeDefinitions->HasObjectType(ObjectType, false))
        throw EQuarvoError::CreateResFmt(4092, {ObjectType});
    LoadSignLib(Query->SignDesc(), false);
    CurrentSVQ = Node;
    LayerQuery = Query;
    // Can be asked only now, since CanEdit reads the LayerQuery and CurrentSVQ set just above.
    const bool Edit = CanEdit();
    EditClass->FrameHandler()->SetShowDisabled(!Edit);
    ConnectPanel();
    EditClass->SetEditMode(Edit);
    SaveQuery = CreateRoot<TQClass_SVQ_LayerQuery>();
    // Copied after ConnectPanel, so whatever ExpandNodesForEdit did to the query is in the copy
    // too and does not count as a change by the user.
    SaveQuery->AssignClass(LayerQuery);
    return true;
}

void TMeth_SVQEditor::DisplayNode() {
    SetControlStatus();
    SetControlText();
}

void TMeth_SVQEditor::SetControlStatus() {
    const bool Edit = CanEdit();
    // The buttons follow the permission to edit, not the presence of changes: saving an unchanged
    // query writes the file again with a new change time.
    TBtn_Save->setEnabled(Edit);
    TBtn_Undo->setEnabled(Edit);
}

void TMeth_SVQEditor::SetControlText() {
    setWindowTitle(GetText(4084));
    if (!LayerQuery) {
        CaptionPanel->SetCaption(QString());
        StatusPanels[0]->clear();
        StatusPanels[1]->clear();
        return;
    }
    CaptionPanel->SetCaption(QStringLiteral("  ") + LayerQuery->SourceFile);
    const QString ObjectType = LayerQuery->ObjectTypeDesc();
    StatusPanels[0]->setText(QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->HasObjectType(ObjectType, false)
                                 ? QLatin1Char(' ') + QuarvoObjectTypeDefinitions->ObjectTypeDisplayNameUILocalized(ObjectType)
                                 : QString());
    const QString Date = ModifiedText(*LayerQuery);
    QString Modified = Date.isEmpty() ? QString() : GetTextColonSpace(2777) + Date;
    // A query that cannot be edited gets text 2612 in brackets, following the change time after "
    // - ", or standing alone when there is no time to show.
    if (!CanEdit())
        Modified += (Modified.isEmpty() ? QStringLiteral("(") : QStringLiteral(" - (")) + GetText(2612) + QLatin1Char(')');
    StatusPanels[1]->setText(Modified);
}

void TMeth_SVQEditor::WriteQuery() {
    // Remembered before the panel is disconnected, so that the same node can be opened again once
    // it is reconnected.
    TQ_Quarvo* Selected = EditClass->FrameHandler()->FrameSelectedClass();
    EditClass->ClearClassConnection();
    // Runs on success and on failure, because the new change time is set before the file is
    // written and the status line has to show the query as it now is.
    const auto Refresh = qScopeGuard([this] { SetControlText(); });
    try {
        LayerQuery->SetModifyTimeStamp(WholeMinute(Now()));
        LayerQuery->SaveQuarvoClassToFile(LayerQuery->SourceFile);
    } catch (...) {
        // After a failed write the panel is connected again and SaveQuery stays as it was, so the
        // edits remain on screen, still differ from the copy, and can be saved again or undone.
        ConnectPanel();
        if (Selected) EditClass->CheckExpandNode(Selected);
        throw;
    }
    ConnectPanel();
    if (Selected) EditClass->CheckExpandNode(Selected);
    // Renewed only after a successful write; from here on Modified answers false until the next
    // edit.
    SaveQuery->AssignClass(LayerQuery);
}

void TMeth_SVQEditor::SaveClick() {
    if (!CanEdit()) return;
    if (!EditClass->FrameHandler()->CheckValid()) {
        BringMeToFront();
        EditClass->FrameHandler()->ShowValidMsg(true);
        return;
    }
    WriteQuery();
}

void TMeth_SVQEditor::UndoClick() {
    if (!CanEdit() || !SaveQuery) return;
    if (MsgDlgButtonsRes(2736, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    EditClass->ClearClassConnection();
    // Only the contents go back to the last loaded or saved state. The object stays the one that
    // QuarvoLayerQueries handed out, so pointers to it remain valid.
    LayerQuery->AssignClass(SaveQuery.get());
    ConnectPanel();
    SetControlText();
}

bool TMeth_SVQEditor::CanChangeNode(bool ShowMessage) {
    if (!Modified()) return true;
    // Invalid changes are not offered for saving or dropping: the user has to correct them or use
    // undo before the node can be left.
    if (!EditClass->FrameHandler()->CheckValid()) {
        if (ShowMessage) {
            BringMeToFront();
            EditClass->FrameHandler()->ShowValidMsg(true);
        }
        return false;
    }
    // Without permission to ask, valid but unsaved changes also hold the node, since dropping or
    // writing them needs an answer.
    if (!ShowMessage) return false;
    BringMeToFront();
    switch (MsgDlgButtonsRes(1685, 1929, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel},
                             TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation)) {
    case mrYes:
        // If writing raises, the exception leaves this method before it can answer true, and the
        // query stays loaded.
        WriteQuery();
        return true;
    case mrNo: {
        // ForgetQuery sets LayerQuery to null, so the pointer is kept for the unloading, which
        // must wait until the panel has let go of the query.
        TQClass_SVQ_LayerQuery* Dropped = LayerQuery;
        ForgetQuery();
        if (QuarvoLayerQueries) QuarvoLayerQueries->UnLoadLayerQuery(Dropped);
        SetControlStatus();
        SetControlText();
        return true;
    }
    // Cancel, or any other way of closing the question, keeps the node and its changes.
    default:
        return false;
    }
}

bool TMeth_SVQEditor::CanDestroyMethod() {
    return CanChangeNode(true);
}

void TMeth_SVQEditor::QOMEvent_RemoveObject() {
    // The node is going away, so nothing is asked and unsaved edits are not written. CurrentSVQ is
    // cleared before the base class handles the removal.
    ForgetQuery();
    TQuarvoMethodForm::QOMEvent_RemoveObject();
}

void RegisterLayerQueryEditor() {
    // The frames for layer queries are registered together with the window, so they are known
    // before an editor connects its panel to a query.
    RegisterLayerQueryFrames();
    RegisterMethodWindowClass(QStringLiteral("TMeth_SVQEditor"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_SVQEditor(AOwner); });
}

} // namespace quarvo
