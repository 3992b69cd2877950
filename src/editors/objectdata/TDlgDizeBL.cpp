// The base-line dialog of TDlgDizeBL.h.
#include "editors/objectdata/TDlgDizeBL.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

// TDlgDSCalc builds its edit here too, so a change of range or precision reaches both dialogs. The
// caller's parent widget owns the edit.
TQuarvoSpinEdit* NewBaseLineEdit(QWidget* AParent) {
    auto* edit = new TQuarvoSpinEdit(AParent);
    edit->setObjectName(QStringLiteral("BEd"));
    edit->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    edit->SetFloatDecimals(1);
    // The step is coarser than the precision: one step from 10.5 leads to 11.5, while tenths are
    // typed in.
    edit->SetIncrement(1);
    edit->SetMinValue(0);
    edit->SetMaxValue(100);
    return edit;
}

TDlgDizeBL::TDlgDizeBL(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LBAbstand(new TQuarvoLabel(this)), BEd(NewBaseLineEdit(this)),
      ButtonOK(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgDizeBL"));
    setWindowTitle(GetText(2646));   // "DIZE-Import"
    LBAbstand->setText(GetText(2645));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
    // Unlike in the group dialog, Enter confirms here, so a proposed base line can be accepted
    // without the mouse.
    ButtonOK->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(LBAbstand);
    row->addWidget(BEd);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addStretch();
    layout->addLayout(NewRightAlignedRow({ButtonOK, ButtonCancel}));
    resize(280, 110);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrOk); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
}

bool ExecuteDizeBaseLineDialog(double& ABaseLine, const QPoint& ACenter) {
    TDlgDizeBL dialog(nullptr);
    // The caller's value is the proposal, and ABaseLine is not touched again until OK.
    dialog.BEd->SetValue(ABaseLine);
    dialog.MoveToPosition(ACenter, TEW_PosType::ewpt_Center);
    if (ExecModal(dialog) != mrOk) return false;
    // The edit belongs to the local dialog, so its value has to be read before the function
    // returns.
    ABaseLine = dialog.BEd->CheckedValue();
    return true;
}

} // namespace quarvo
