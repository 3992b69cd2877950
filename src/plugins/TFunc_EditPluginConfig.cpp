#include "plugins/TFunc_EditPluginConfig.h"

#include "base/QuarvoTexts.h"
#include "plugins/TQFRM_PluginContainer.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"

namespace quarvo {

bool TFunc_EditPluginConfig::PrepareNode() {
    return dynamic_cast<TQOMSY_PluginConfig*>(QOMClass()) != nullptr;
}

void TFunc_EditPluginConfig::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    auto Container = CreateRoot<TQClass_PluginContainer>();
    Container->InitFromConfig();
    const bool Editable = SystemEditOn();
    if (!EditInDialog(Container.get(), GetText(10365), false, LockDependent({TPropertyEditOption::trpop_EffectDesign}),
                      1050, 700, 300))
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
