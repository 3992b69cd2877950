#include "plugins/TFunc_EditPluginConfig.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "plugins/TQFRM_PluginContainer.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"

namespace quarvo {

namespace {

bool SystemEditOn() {
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    return System && System->SystemEdit;
}

} // namespace

bool TFunc_EditPluginConfig::PrepareNode() {
    return dynamic_cast<TQOMSY_PluginConfig*>(QOMClass()) != nullptr;
}

void TFunc_EditPluginConfig::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    auto Container = CreateRoot<TQClass_PluginContainer>();
    Container->InitFromConfig();
    const bool Editable = SystemEditOn();
    TPropertyEditOptions Options{TPropertyEditOption::trpop_EffectDesign};
    if (!Editable) Options.Include(TPropertyEditOption::tprop_ShowDisabled);
    if (!ExecutePropertiesDialog(Container.get(), GetText(10365), nullptr, GetLeftTopPos(), TEW_PosType::ewpt_TopLeft,
                                 Options, 1050, 700, 300, nullptr, QEvent::None))
        return;
    if (!Editable) return;
    Container->SaveToConfig();
    MsgDlgRes(2669, 3189, TMsgDlgType::mtInformation);
}

void RegisterPluginConfigCommand() {
    RegisterMethodWindowClass(QStringLiteral("TFunc_EditPluginConfig"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditPluginConfig(AOwner); });
    RegisterPluginCatalogueFrame();
}

} // namespace quarvo
