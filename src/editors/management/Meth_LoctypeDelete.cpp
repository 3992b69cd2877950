/*
 * Uninstalls an object type from the system tree. PrepareNode looks the type up by the node's
 * descriptor and keeps it in FObjectType only when deletion is allowed. The OK button runs
 * UninstallObjectType before the window closes, so ExecuteModalOK has no deletion left to do and
 * just refreshes the system nodes for dictionaries, data types and object types.
 */
#include "editors/management/Meth_LoctypeDelete.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMSY_System.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The system node of that class, refreshed (expanded again when AExpand asks).
void RefreshSystemNode(TQOMSY_System* ASystem, TQ_QuarvoClass ANodeClass, bool AExpand) {
    if (!ASystem) return;
    // The two flags are opposites: with AExpand the call is Refresh(true, false), otherwise
    // Refresh(false, true). A system without such a node is passed over.
    if (TQOM_Elementar* Node = ASystem->GetSystemClass(ANodeClass)) Node->Refresh(AExpand, !AExpand);
}

} // namespace

TLTDelete::TLTDelete(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("LTDelete"));
    setWindowTitle(GetText(1983));
    TracingCaption->setText(GetText(2037));
    SetMethodPicture(40);
    LTName = AddNameLabel(QStringLiteral("LTName"), true);
    Body->addStretch(1);
    LB2 = AddLabel(QStringLiteral("LB2"), GetText(2499));
    CB1 = new QCheckBox(GetText(2500), this);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setChecked(true);
    Body->addWidget(CB1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 3628, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] {
                      UninstallObjectType();
                      done(mrOk);
                  });
    resize(420, 260);
}

bool TLTDelete::PrepareNode() {
    auto* Node = dynamic_cast<TQOMSY_ObjectType*>(QOMClass());
    if (!Node || !QuarvoObjectTypeDefinitions) return false;
    TQClass_ObjectType* ObjectType = QuarvoObjectTypeDefinitions->ObjectTypes()->ObjectTypeByDescriptor(Node->ObjectTypeDesc);
    if (!ObjectType) return false;
    // An empty reason means the type may be deleted; otherwise the reason is shown after text 8728
    // and the preparation fails.
    const QString Reason = QuarvoObjectTypeDefinitions->CanDeleteObjectType(ObjectType->Descriptor());
    if (!Reason.isEmpty()) {
        MsgDlg(GetText(8728) + QLatin1Char(' ') + Reason, GetText(1983), TMsgDlgType::mtError);
        return false;
    }
    FObjectType = ObjectType;
    LTName->setText(ObjectType->DisplayNameCLDefault());
    return true;
}

bool TLTDelete::UninstallObjectType() {
    // The right to edit the system is checked at the moment of deletion. A missing configuration
    // counts as no right.
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    if (!System || !System->SystemEdit) {
        MsgDlg(GetText(5250) + QStringLiteral("\r\n") + GetText(2909), GetText(1983), TMsgDlgType::mtError);
        return false;
    }
    // The field is cleared before the call so that the form keeps no pointer to a type that is
    // being deleted.
    TQClass_ObjectType* ObjectType = FObjectType;
    FObjectType = nullptr;
    DeleteObjectType(ObjectType, CB1->isChecked());
    return true;
}

void TLTDelete::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    RefreshSystemNode(QOMSY_System, TQOMSY_Dictionaries::Class(), false);
    RefreshSystemNode(QOMSY_System, TQOMSY_DataTypes::Class(), false);
    // Of the three nodes only this one is asked to expand again.
    RefreshSystemNode(QOMSY_System, TQOMSY_ObjectTypes::Class(), true);
}

void TLTDelete::SetHelpCtrlClassMode() {
    LTName->setText(QStringLiteral("SEP3"));
}

} // namespace quarvo
