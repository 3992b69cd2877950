/*
 * Runs the combine dialog: it asks the table for groups, shows them and gives the kept ones to the
 * caller. The search button refills FGroups and the list box together, the delete button takes the
 * same row out of both, and ExecuteCompactDlg reads FGroups once the dialog has ended with OK. The
 * table is held by const reference, so it must outlive the dialog. A handler that changes FGroups
 * has to end with SetButtonState, because OK depends on that list.
 */
#include "editors/measurement/TFrmCompact.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_Table.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {
constexpr int HelpTopic = 3827;
}

TFrmCompact::TFrmCompact(const TQClass_Table& ATable, QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), LabCompact(new TQuarvoLabel(this)), CBxUseSmpName(new TQuarvoCheckBox(this)),
      BtnRecordsForCompact(new TQuarvoButton(this)), LBxCompactRecords(new TQuarvoListBox(this)),
      BtnDelete(new TQuarvoSpeedButton(this)), BtnOk(new TQuarvoButton(this)), BtnCancel(new TQuarvoButton(this)),
      BtnHelp(new TQuarvoButton(this)), FTable(ATable) {
    setObjectName(QStringLiteral("FrmCompact"));
    const std::pair<QWidget*, const char*> Names[] = {{LabCompact, "LabCompact"},
                                                      {CBxUseSmpName, "CBxUseSmpName"},
                                                      {BtnRecordsForCompact, "BtnRecordsForCompact"},
                                                      {LBxCompactRecords, "LBxCompactRecords"},
                                                      {BtnDelete, "BtnDelete"},
                                                      {BtnOk, "BtnOk"},
                                                      {BtnCancel, "BtnCancel"},
                                                      {BtnHelp, "BtnHelp"}};
    for (const auto& [Control, Name] : Names) Control->setObjectName(QLatin1String(Name));
    resize(382, 336);
    setWindowTitle(GetText(7404));
    LabCompact->SetCaption(GetText(7405));
    LabCompact->SetAutoSize(false);
    LabCompact->SetWordWrap(true);
    CBxUseSmpName->setText(GetText(7406));
    BtnRecordsForCompact->setText(GetText(7407));
    BtnDelete->SetImageIndex(93);
    BtnOk->setText(GetText(1651));
    BtnCancel->setText(GetText(1652));
    BtnHelp->setText(GetText(2684));
    BtnOk->setDefault(true);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LabCompact);
    Layout->addWidget(CBxUseSmpName);
    Layout->addWidget(BtnRecordsForCompact, 0, Qt::AlignLeft);
    auto* ListRow = new QHBoxLayout;
    ListRow->addWidget(LBxCompactRecords, 1);
    ListRow->addWidget(BtnDelete, 0, Qt::AlignTop);
    Layout->addLayout(ListRow, 1);
    Layout->addLayout(NewRightAlignedRow({BtnOk, BtnCancel, BtnHelp}));

    // The search handler rethrows what the table raises, so this click goes through GuardedCall.
    connect(BtnRecordsForCompact, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { BtnRecordsForCompactClick(); }); });
    connect(BtnDelete, &QToolButton::clicked, this, [this] { BtnDeleteClick(); });
    connect(LBxCompactRecords, &QListWidget::itemSelectionChanged, this, [this] { SetButtonState(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(BtnHelp, &QPushButton::clicked, this, [] { PostClassHelpRequest(HelpTopic); });
    // No group and no selection exist yet, so Delete and OK both start disabled.
    SetButtonState();
}

void TFrmCompact::BtnRecordsForCompactClick() {
    TStringList Names;
    // Qt stacks override cursors, so each set needs one restore. The failing path restores too
    // before it rethrows, otherwise the wait cursor would stay on the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        FTable.FindMultipleMesRecords(FGroups, Names, CBxUseSmpName->isChecked());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    LBxCompactRecords->clear();
    for (int i = 0; i < Names.Count(); ++i) LBxCompactRecords->addItem(Names.Strings(i));
    SetButtonState();
    if (FGroups.Count() == 0) MsgDlgRes(8819, 7404, TMsgDlgType::mtInformation);
}

void TFrmCompact::BtnDeleteClick() {
    const int Row = LBxCompactRecords->currentRow();
    // A current row can exist without being selected, and it is -1 when there is none, so both are
    // tested. The bound comes from FGroups, which is indexed next.
    if (Row < 0 || Row >= FGroups.Count() || LBxCompactRecords->selectedItems().isEmpty()) return;
    // With groups A, B, C and row 1, both lists keep A and C, and C moves to row 1 in each.
    // takeItem hands the item to the caller, hence the delete.
    FGroups.Delete(Row);
    delete LBxCompactRecords->takeItem(Row);
    // Qt may move the current row to a neighbour; without a selection, Delete stays disabled until
    // the user picks a line again.
    LBxCompactRecords->clearSelection();
    SetButtonState();
}

void TFrmCompact::SetButtonState() {
    BtnDelete->setEnabled(!LBxCompactRecords->selectedItems().isEmpty());
    // Once the last group has been dropped, the dialog can no longer end with OK.
    BtnOk->setEnabled(FGroups.Count() > 0);
}

bool ExecuteCompactDlg(const TQClass_Table& ATable, TStringList& AGroups) {
    TFrmCompact Dialog(ATable, ApplicationMainForm);
    Dialog.MoveToParentCenter();
    // With a result other than OK, AGroups is left untouched.
    if (ExecModal(Dialog) != mrOk) return false;
    for (int i = 0; i < Dialog.Groups().Count(); ++i) AGroups.Add(Dialog.Groups().Strings(i));
    return true;
}

} // namespace quarvo
