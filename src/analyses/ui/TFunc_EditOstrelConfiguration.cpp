/*
 * Opens the properties dialog on the global kernel configuration and saves it after a confirmed
 * edit. PrepareNode may refuse the command, ExecuteModalOK takes the mode from
 * OstrelConfigEditing, and RegisterOstrelConfigCommand ties the window class name to a factory and
 * registers the page.
 */
#include "analyses/ui/TFunc_EditOstrelConfiguration.h"

#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/TQFRM_Ostrel_Config.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"

namespace quarvo {

bool OstrelConfigEditing() {
    // Without a program configuration the answer is false, so the dialog opens for viewing.
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    return System && System->SystemEdit && System->EditOstrelConfig;
}

bool TFunc_EditOstrelConfiguration::PrepareNode() {
    if (QuarvoMethodHandler && QuarvoMethodHandler->Methods().ActiveMethodCount() >= 2) {
        MsgDlgRes(2570, 4972, TMsgDlgType::mtInformation);
        return false;
    }
    return true;
}

void TFunc_EditOstrelConfiguration::ExecuteModalOK(bool& TreeFocus) {
    using enum TPropertyEditOption;
    TreeFocus = true;
    if (!OstrelConfig) return;
    const bool Edit = OstrelConfigEditing();
    const TPropertyEditOptions Options = Edit ? TPropertyEditOptions{trpop_EffectDesign, trpop_ConfirmAbort}
                                              : TPropertyEditOptions{trpop_EffectDesign, tprop_ShowDisabled};
    // The dialog runs in both modes because it is the first operand. In view mode the second
    // operand returns even after OK, so nothing is written.
    if (!ExecutePropertiesDialog(OstrelConfig, GetText(Edit ? 4980 : 4981), nullptr, mapToGlobal(QPoint(0, 0)),
                                 TEW_PosType::ewpt_TopLeft, Options, 1200, 900, 400, nullptr, QEvent::None) ||
        !Edit)
        return;
    // Written first: an exception here leaves the method before the dictionaries are prepared.
    OstrelConfig->SaveConfigFile();
    OstrelConfig->PrepareDictionaries();
}

void RegisterOstrelConfigCommand() {
    RegisterMethodWindowClass(
        QStringLiteral("TFunc_EditOstrelConfiguration"),
        [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditOstrelConfiguration(AOwner); });
    RegisterPropertyFrameClass(TQFRM_Ostrel_Config::Class());
}

} // namespace quarvo
