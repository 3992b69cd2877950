// The scenes of the unit-systems editor, opened from the system tree of the main window with the edit lock open: the
// collection page with the update button, and the page of a user-defined unit system that nothing maps, with its
// warning. Then the page of a value-transform pair of an XML template.
#include "ShotScenes.h"

#include "admin/frames/TQFRM_UnitSystems.h"
#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_UnitSystems.h"
#include "exchange/publications/TQClass_XML_KeyLists.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QScopeGuard>

namespace quarvo::shots {

namespace {

// The unit-systems editor with a user-defined unit system added for the scene; Prepare acts on the dialog.
QImage UnitSystemsEditorPicture(TShotSession& Session, const std::function<void(TDlg_TGProp&)>& Prepare) {
    TQuarvoOM& Window = Session.MainWindow();
    RegisterProgramPropertyFrames();
    if (!QuarvoUnitSystemsHolder) throw EQuarvoError::CreateStr(QStringLiteral("no unit systems loaded"));
    const ScopedValue Open(QuarvoConfig->GetConfigSystem()->SystemEdit, true);
    auto* User = QuarvoUnitSystemsHolder->UnitSystems()->AddClassToCollection<TQClass_UnitSystem>();
    User->Name()->SetUIString(QStringLiteral("North site"));
    User->SetCreatedBy(QStringLiteral("Site office"));
    const auto Remove = qScopeGuard([&] { User->FreeMySelf(); });
    return PictureOfModal(
        [&] {
            Window.SystemRoot()->TreeViewUI_SelectNode();
            Window.QOM_StartMethod(TMethodIdent::CWT_UnitSystemsConfig, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore,
                                   {}, nullptr);
        },
        [&](QDialog& ADialog) {
            if (auto* Form = dynamic_cast<TDlg_TGProp*>(&ADialog)) Prepare(*Form);
        });
}

} // namespace

QImage UnitSystemsFrameScene(TShotSession& Session) {
    return UnitSystemsEditorPicture(Session, [](TDlg_TGProp&) {});
}

QImage UnitSystemFrameScene(TShotSession& Session) {
    return UnitSystemsEditorPicture(Session, [](TDlg_TGProp& AForm) {
        auto* Systems = dynamic_cast<TQClass_UnitSystems*>(AForm.WorkParams);
        if (!Systems || Systems->Count() < 4) return;
        TQuarvoFrameHandler* Handler = AForm.ClassEditPanel->FrameHandler();
        Handler->DoTVSelectNodeByObject(Systems->UnitSystem(Systems->Count() - 1));
    });
}

QImage XMLTransformNodeFrameScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto Pairs = CreateRoot<TQClass_XML_TransformNodes>();
    Pairs->AddTransformNode(QStringLiteral("Sand"), QStringLiteral("S"));
    return FrameDialogPicture(Pairs->Node(0));
}

} // namespace quarvo::shots
