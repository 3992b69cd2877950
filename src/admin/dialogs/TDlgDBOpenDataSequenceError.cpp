/*
 * Shows a flat list of text triples as a tree of three levels and returns whether the user
 * answered OK. ExecuteDataSequenceRepairDialog sets IsAccess, fills the tree, completes the hint
 * and runs the dialog; IsAccess must be set before the hint is completed, since the text is chosen
 * just once. The dialog changes no data, it only asks.
 */
#include "admin/dialogs/TDlgDBOpenDataSequenceError.h"

#include "admin/commands/AdminFormParts.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TDlgDBOpenDataSequenceError::TDlgDBOpenDataSequenceError(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DlgDBOpenDataSequenceError"));
    setWindowTitle(GetText(10564));
    auto* Main = new QVBoxLayout(this);
    lbl_Hint = new QLabel(GetText(10565) + QLatin1Char(' ') + GetText(10568), this);
    lbl_Hint->setObjectName(QStringLiteral("lbl_Hint"));
    lbl_Hint->setWordWrap(true);
    Main->addWidget(lbl_Hint);
    TreeList = ListInPanel(this, pan_OT, QStringLiteral("TreeList"), 6);
    // The order of the columns fixes the indexes used in Fill: 0 for the project, 1 for the
    // object, 2 for the sequence.
    TreeList->AddColumn(quint16(2084));
    TreeList->AddColumn(quint16(2226));
    TreeList->AddColumn(quint16(1066));
    Main->addWidget(pan_OT, 1);
    auto* Buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(GetText(1651), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonCancel = new QPushButton(GetText(1652), this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Main->addLayout(Buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    resize(560, 360);
}

TDlgDBOpenDataSequenceError::~TDlgDBOpenDataSequenceError() = default;

// Each node is compared only with the one before it, so equal names must follow each other to
// share a node. A,X,S1, A,X,S2, A,Y,S3 gives one A with X (S1, S2) and Y (S3).
void TDlgDBOpenDataSequenceError::Fill(const TStringList& AErrorList) {
    TreeList->Clear();
    TQuarvoCxTreeListNode* Project = nullptr;
    TQuarvoCxTreeListNode* Object = nullptr;
    // An incomplete triple at the end is left out: with 7 entries i takes 0 and 3, and at 6 the
    // test 8 < 7 fails.
    for (int i = 0; i + 2 < AErrorList.Count(); i += 3) {
        const QString ProjectName = AErrorList[i];
        const QString ObjectName = AErrorList[i + 1];
        if (!Project || Project->Texts(0).compare(ProjectName, Qt::CaseInsensitive) != 0) {
            Project = TreeList->Root()->AddChild();
            Project->SetTexts(0, ProjectName);
            Project->SetImageIndex(99);
            // Without this an object of the same name in the next project would be hung under the
            // previous project's node.
            Object = nullptr;
        }
        if (!Object || Object->Texts(1).compare(ObjectName, Qt::CaseInsensitive) != 0) {
            Object = Project->AddChild();
            Object->SetTexts(1, ObjectName);
            Object->SetImageIndex(97);
        }
        TQuarvoCxTreeListNode* Sequence = Object->AddChild();
        Sequence->SetTexts(2, AErrorList[i + 2]);
        Sequence->SetImageIndex(57);
    }
    TreeList->expandAll();
}

// Called both before the dialog runs and from showEvent; the flag keeps the sentence from being
// appended twice.
void TDlgDBOpenDataSequenceError::CompleteHint() {
    if (FHintCompleted) return;
    FHintCompleted = true;
    lbl_Hint->setText(lbl_Hint->text() + QLatin1Char(' ') + GetText(IsAccess ? 10567 : 10566));
}

void TDlgDBOpenDataSequenceError::showEvent(QShowEvent* AEvent) {
    CompleteHint();
    TQuarvoDlgForm::showEvent(AEvent);
}

// True only for OK; any other way of closing gives false.
bool ExecuteDataSequenceRepairDialog(const TStringList& AErrorList, bool AIsAccess) {
    TDlgDBOpenDataSequenceError Dialog(nullptr);
    Dialog.IsAccess = AIsAccess;
    Dialog.Fill(AErrorList);
    Dialog.CompleteHint();
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
