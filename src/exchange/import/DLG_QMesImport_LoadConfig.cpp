/*
 * Builds a fixed-size modal dialog with four check boxes and turns its answer into the set of
 * parts that a job takes. OK and Cancel do no more than end the dialog with mrOk or mrCancel;
 * ExecuteLoadConfigDialog reads the boxes afterwards, while the dialog object still lives on its
 * stack. The job is touched at a single point after OK, so a cancelled dialog has no effect on it.
 */
#include "exchange/import/DLG_QMesImport_LoadConfig.h"

#include "base/QuarvoTexts.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

TDLG_QMesImport_LoadConfig::TDLG_QMesImport_LoadConfig(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("TDLG_QMesImport_LoadConfig"));
    setWindowTitle(GetText(8943));
    setFixedSize(326, 175);
    GB = new TQuarvoGroupBox(this);
    GB->setTitle(GetText(8945));
    auto* Boxes = new QVBoxLayout(GB);
    // Each call appends its box to GB's layout, so the order of the four calls below is also the
    // order on screen.
    const auto Box = [&](quint16 AText) {
        auto* Check = new TQuarvoCheckBox(GB);
        Check->setText(GetText(AText));
        Check->setChecked(true);
        Boxes->addWidget(Check);
        return Check;
    };
    CBDataSource = Box(3141);
    CBMespoint = Box(6509);
    CBParameter = Box(8888);
    CBExecute = Box(4468);
    ButtonHelp = new TQuarvoButton(this);
    ButtonHelp->setText(GetText(2684));
    ButtonOK = new TQuarvoButton(this);
    ButtonOK->setText(GetText(1651));
    ButtonOK->setDefault(true);
    ButtonCancel = new TQuarvoButton(this);
    ButtonCancel->setText(GetText(1652));
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(ButtonHelp);
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    auto* Column = new QVBoxLayout(this);
    Column->addWidget(GB, 1);
    Column->addLayout(Buttons);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

bool ExecuteLoadConfigDialog(TQClass_QMesImport& ALoadedJob) {
    TDLG_QMesImport_LoadConfig Dialog;
    Dialog.MoveToParentCenter();
    if (ExecModal(Dialog) != mrOk) return false;
    TQMesImportLoadConfigs Parts;
    if (Dialog.CBDataSource->isChecked()) Parts.Include(TQMesImportLoadConfig::qmilcfg_DataSource);
    if (Dialog.CBMespoint->isChecked()) Parts.Include(TQMesImportLoadConfig::qmilcfg_MesPointLinks);
    if (Dialog.CBParameter->isChecked()) Parts.Include(TQMesImportLoadConfig::qmilcfg_ParameterLinks);
    if (Dialog.CBExecute->isChecked()) Parts.Include(TQMesImportLoadConfig::qmilcfg_Options);
    // The set is replaced, not merged: with just CBDataSource and CBExecute checked the job holds
    // qmilcfg_DataSource and qmilcfg_Options, whatever it held before.
    ALoadedJob.LoadConfigs = Parts;
    return true;
}

} // namespace quarvo
