// The kernel configuration command: the properties dialog with the configuration's root page, in edit mode.
#include "ShotScenes.h"

#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"

namespace quarvo::shots {

QImage KernelConfigurationScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    if (!OstrelConfig) throw EQuarvoError::CreateStr(QStringLiteral("no kernel configuration"));
    // the configuration of the installation is empty: one analysis and a version to show
    if (OstrelConfig->Ostrel_Analyses()->Count() == 0)
        OstrelConfig->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>()->SetName(
            QStringLiteral("Bearing capacity"));
    OstrelConfig->SetConfigFileVersion(QStringLiteral("1.2"));
    TQClass_QuarvoConfigSystem* System = QuarvoConfig->GetConfigSystem();
    const bool Edit = System->SystemEdit;
    const bool EditOstrel = System->EditOstrelConfig;
    System->SystemEdit = true;
    System->EditOstrelConfig = true;
    QImage Image = PictureOfModal([&] {
        Window.SystemRoot()->TreeViewUI_SelectNode();
        Window.QOM_StartMethod(TMethodIdent::CWT_OstrelConfig, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                               nullptr);
    });
    System->SystemEdit = Edit;
    System->EditOstrelConfig = EditOstrel;
    return Image;
}

} // namespace quarvo::shots
