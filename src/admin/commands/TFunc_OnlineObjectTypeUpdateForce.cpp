#include "admin/commands/TFunc_OnlineObjectTypeUpdateForce.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeUpdates.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMSY_System.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace quarvo {

namespace {

constexpr WPARAM MQ3_CloseMainWindow = 19;
constexpr int DialogWidth = 670;
constexpr int DialogHeight = 250;
// the property panel's width as the properties dialog is designed
constexpr int DefaultPropertyPanelWidth = 290;

} // namespace

bool TFunc_OnlineObjectTypeUpdateForce::PrepareNode() {
    if (QOMDB_Databases && QOMDB_Databases->HasOpenDatabase()) {
        MsgDlgRes(8783, 8794, TMsgDlgType::mtInformation);
        return false;
    }
    return dynamic_cast<TQOMSY_ObjectTypes*>(QOMClass()) != nullptr;
}

void TFunc_OnlineObjectTypeUpdateForce::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    TQClass_ObjectTypeUpdates* Updates = QuarvoObjectTypeUpdates;
    if (!Updates) return;
    Updates->ForceUpdate = true;
    const auto Reset = qScopeGuard([Updates] { Updates->ForceUpdate = false; });
    if (ExecutePropertiesDialog(Updates, GetText(8794), nullptr, GetLeftTopPos(), TEW_PosType::ewpt_TopLeft,
                                {TPropertyEditOption::trpop_RemoveTopPanel}, DialogWidth, DialogHeight,
                                DefaultPropertyPanelWidth, nullptr, QEvent::None))
        return;
    // the critical updates were refused: the program must not go on with the old object types
    if (ApplicationMainForm)
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_CloseMainWindow, 0);
    else
        QCoreApplication::exit(0);
}

void RegisterOnlineObjectTypeUpdateForceClass() {
    RegisterMethodWindowClass(
        QStringLiteral("TFunc_OnlineObjectTypeUpdateForce"),
        [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_OnlineObjectTypeUpdateForce(AOwner); });
}

} // namespace quarvo
