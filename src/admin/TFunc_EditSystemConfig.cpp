#include "admin/TFunc_EditSystemConfig.h"

#include "admin/TQFRM_HTTP_Pages.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_SystemConfig.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"

namespace quarvo {

bool TFunc_EditSystemConfig::PrepareNode() {
    return dynamic_cast<TQOMSY_System*>(QOMClass()) != nullptr;
}

void TFunc_EditSystemConfig::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    auto Config = CreateRoot<TQClass_SystemConfig>();
    Config->LoadFromConfig();
    // captioned by the object's own name
    if (!ExecutePropertiesDialog(Config.get(), QString(), nullptr, GetLeftTopPos(), TEW_PosType::ewpt_TopLeft,
                                 {TPropertyEditOption::trpop_EffectDesign}, 700, 500, 220, nullptr, QEvent::None))
        return;
    Config->SaveToConfig();
}

void RegisterSystemConfigCommand() {
    RegisterMethodWindowClass(QStringLiteral("TFunc_EditSystemConfig"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_EditSystemConfig(AOwner); });
    RegisterHTTPPages();
}

} // namespace quarvo
