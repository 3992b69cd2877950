#include "admin/commands/TMethSendSysData.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "editors/management/ArchiveFileChoice.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace quarvo {

namespace {

constexpr int WindowImage = 163;

} // namespace

TMethSendSysData::TMethSendSysData(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethSendSysData"));
    setWindowTitle(GetText(10427));
    TracingCaption->setText(GetText(10427));
    SetMethodPicture(WindowImage);
    if (MethodImages48 && WindowImage < MethodImages48->size()) setWindowIcon(MethodImages48->at(WindowImage));
    lbl_help = AddLabel(QStringLiteral("lbl_help"), GetTextFmt(5462, {GetText(5471)}));
    FileChoice = std::make_unique<TArchiveFileChoice>(this, Body, QStringLiteral("ExportSysData"),
                                                      [this] { SetControlStatus(); });

    auto* Step2 = new QHBoxLayout;
    Step2->addWidget(new QLabel(QStringLiteral("2)"), this), 0, Qt::AlignTop);
    pan_Layouts = new QGroupBox(GetTextColon(2713), this);
    pan_Layouts->setObjectName(QStringLiteral("pan_Layouts"));
    auto* PanelLayout = new QVBoxLayout(pan_Layouts);
    cbx_layouts = new QCheckBox(pan_Layouts);
    cbx_layouts->setObjectName(QStringLiteral("cbx_layouts"));
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    cbx_layouts->setText(GetTextFmt(5473, {System ? System->LayoutFolder() : QString()}));
    PanelLayout->addWidget(cbx_layouts);
    Step2->addWidget(pan_Layouts, 1);
    Body->addLayout(Step2);
    Body->addStretch(1);

    ButtonOK = AddButton(QStringLiteral("ButtonOK"), 1651);
    ButtonCancel = AddButton(QStringLiteral("ButtonCancel"), 1652);
    ButtonOK->setDefault(true);
    ButtonOK->setEnabled(false);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ExportSystemFiles(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    resize(520, 320);
}

TMethSendSysData::~TMethSendSysData() = default;

QString TMethSendSysData::FileName() const {
    return FileChoice->FileName();
}

void TMethSendSysData::SetControlStatus() {
    if (!FileChoice) return;
    FileChoice->RefreshState();
    ButtonOK->setEnabled(FileChoice->FolderExists());
}

void TMethSendSysData::ExportSystemFiles() {
    if (!FileChoice->FolderExists()) return;
    ProgressCancelled = false;
    ZipSystemFolders(QString(), FileChoice->FileName(), cbx_layouts->isChecked());
    if (ProgressCancelled) return;
    MsgDlgRes(10426, 5855, TMsgDlgType::mtInformation);
}

void RegisterSendSysDataClass() {
    RegisterMethodWindowClass(QStringLiteral("TMethSendSysData"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethSendSysData(AOwner); });
}

} // namespace quarvo
