#include "admin/dialogs/TDlg_Sys_ObjectTypeWeb.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoObjectTypeOnline.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

TDlg_Sys_ObjectTypeWeb::TDlg_Sys_ObjectTypeWeb(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("Dlg_Sys_ObjectTypeWeb"));
    setWindowTitle(GetText(1994));
    auto* Main = new QHBoxLayout(this);
    MethodIcon = new QLabel(this);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setFixedSize(48, 48);
    if (MethodImages48 && MethodImages48->size() > 38) MethodIcon->setPixmap(MethodImages48->at(38).pixmap(48, 48));
    Main->addWidget(MethodIcon, 0, Qt::AlignTop);
    auto* Texts = new QVBoxLayout;
    LB1 = new QLabel(GetText(4606), this);
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->setWordWrap(true);
    LTName = new QLabel(this);
    LTName->setObjectName(QStringLiteral("LTName"));
    QFont Bold = LTName->font();
    Bold.setBold(true);
    LTName->setFont(Bold);
    LTName->setStyleSheet(QStringLiteral("color: navy"));
    LB2 = new QLabel(this);
    LB2->setObjectName(QStringLiteral("LB2"));
    LB2->setWordWrap(true);
    Texts->addWidget(LB1);
    Texts->addWidget(LTName);
    Texts->addWidget(LB2);
    auto* Buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setAutoDefault(false);
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Texts->addLayout(Buttons);
    Main->addLayout(Texts, 1);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    resize(420, 200);
}

void TDlg_Sys_ObjectTypeWeb::Prepare(const QString& AObjectTypeDesc, const QString& ACaption) {
    const QString Break = QStringLiteral("\r\n");
    if (!QuarvoConfig || QuarvoConfig->GetConfigSystem()->SystemEdit) {
        LB2->setText(GetText(4607) + Break + GetText(4608) + Break + GetText(4609));
        ButtonOK->setText(GetText(1718));
        ButtonOK->show();
        ButtonCancel->setText(GetText(1652));
    } else {
        LB2->setText(GetText(4607) + Break + Break + GetText(4715));
        ButtonOK->hide();
        ButtonCancel->setText(GetText(2884));
    }
    LTName->setText(ACaption);
    NeededObjectType = AObjectTypeDesc;
}

void TDlg_Sys_ObjectTypeWeb::ButtonOKClick() {
    QDialog* Busy = QAction ? QAction->Window() : nullptr;
    const int NotedTop = Busy ? Busy->y() : 0;
    if (Busy) Busy->move(Busy->x(), y() + height());
    ButtonOK->setEnabled(false);
    ButtonCancel->setEnabled(false);
    const auto Restore = [&] {
        if (Busy) Busy->move(Busy->x(), NotedTop);
        ButtonOK->setEnabled(true);
        ButtonCancel->setEnabled(true);
    };
    bool Installed = false;
    try {
        TStringList Types;
        Types.Add(NeededObjectType);
        Installed = InstallObjectTypesFromWeb(Types);
    } catch (...) {
        Restore();
        throw;
    }
    Restore();
    if (Installed) done(mrOk);
}

bool ExecuteInstallObjectTypeDialog(const QString& AObjectTypeDesc, const QString& ACaption) {
    if (SilentAutomation) return false;
    TDlg_Sys_ObjectTypeWeb Dialog(nullptr);
    Dialog.Prepare(AObjectTypeDesc, ACaption);
    return ExecModal(Dialog) == mrOk;
}

} // namespace quarvo
