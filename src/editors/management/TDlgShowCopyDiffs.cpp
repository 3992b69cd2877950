/*
 * Shows which projects or objects stand in the way of a copy because of their GUIDs.
 * CheckCopyGUIDs collects the differences and, if the check fails, hands them to ShowCopyDiffs,
 * which fills the dialog before running it modally.
 */
#include "editors/management/TDlgShowCopyDiffs.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TDlgShowCopyDiffs::TDlgShowCopyDiffs(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), lbl_Hint(new QLabel(GetText(8770), this)), OTList(new TQuarvoCxTreeList(this)),
      BtnOK(new QPushButton(GetText(1651), this)) {
    setObjectName(QStringLiteral("DlgShowCopyDiffs"));
    setWindowTitle(GetText(8771));
    resize(506, 297);
    lbl_Hint->setObjectName(QStringLiteral("lbl_Hint"));
    lbl_Hint->setWordWrap(true);
    OTList->setObjectName(QStringLiteral("OTList"));
    OTList->SimpleView();
    // The 70 is only a starting width; FillTV fits the columns to their contents.
    OTList->AddColumn(3564, 70);
    OTList->AddColumn(4139, 70);
    OTList->setRootIsDecorated(false);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(lbl_Hint);
    Layout->addWidget(OTList, 1);
    Layout->addLayout(NewRightAlignedRow({BtnOK}));
}

void TDlgShowCopyDiffs::FillTV(const TQClass_CopyGUIDsDiffs& ADiffs) {
    // The rows are built between BeginUpdate and EndUpdate as one change; Clear lets the method be
    // called again without doubling rows.
    OTList->BeginUpdate();
    OTList->Clear();
    for (int i = 0; i < ADiffs.Count(); ++i) {
        const TQClass_CopyGUIDsDiff& Diff = *ADiffs.Diff(i);
        TQuarvoCxTreeListNode* Row = OTList->AddItem();
        Row->SetTexts(0, Diff.SourceName());
        Row->SetTexts(1, Diff.DestName());
        Row->SetImageIndex(Diff.GetImageIndex());
    }
    OTList->EndUpdate();
    // Fitted last, when the texts that decide the widths are in place.
    for (int Column = 0; Column < OTList->ColumnCount(); ++Column) OTList->resizeColumnToContents(Column);
}

void ShowCopyDiffs(const TQClass_CopyGUIDsDiffs& ADiffs) {
    TDlgShowCopyDiffs Dialog(QApplication::activeWindow());
    Dialog.FillTV(ADiffs);
    ExecModal(Dialog);
}

bool CheckCopyGUIDs(TQClass_Database& ASource, TQClass_Database& ATarget, const QString& AProjectID) {
    auto Diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
    // The check both answers and fills Diffs, so the list is ready for display when the answer is
    // false.
    if (ATarget.OBJECT_QuarvoGUIDSOK(ASource, *Diffs, AProjectID)) return true;
    ShowCopyDiffs(*Diffs);
    // The dialog offers no way to go on regardless: closing it with OK still leaves the answer
    // false.
    return false;
}

} // namespace quarvo
