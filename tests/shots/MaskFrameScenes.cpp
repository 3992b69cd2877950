// The scenes of the input-mask frames: in the properties dialog over the object-type definitions of the session's
// system library, the "Input forms" list of the borehole object type and the borehole's registered general-data
// mask; and that mask itself, loaded from the library, in the properties dialog.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo::shots {

namespace {

const QString BoreholeType = QStringLiteral("QVBORE");
const QString GeneralDataMask = QStringLiteral("QVBMGEN");

// The definitions of the session's system library, loaded apart from the program's own.
std::unique_ptr<TQClass_ObjectTypeDefinitionsHolder> LoadMaskDefinitions(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto Holder = CreateRoot<TQClass_ObjectTypeDefinitionsHolder>();
    Holder->LoadStructures(QuarvoConfig->GetConfigSystem()->SyslibFolder);
    return Holder;
}

QImage NodeInDialog(TQ_Quarvo* ARoot, TQ_Quarvo* ASelected) {
    if (!ASelected) throw EQuarvoError::CreateStr(QStringLiteral("nothing to show in the definitions"));
    return PictureOfModal([&] {
        ExecutePropertiesDialog(ARoot, QString(), ASelected, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 1100, 700,
                                300, nullptr, QEvent::None);
    });
}

} // namespace

QImage MaskListFrameScene(TShotSession& Session) {
    auto Holder = LoadMaskDefinitions(Session);
    TQClass_ObjectType* Type = Holder->ObjectTypeDefinitions()->ObjectTypes()->ObjectTypeByDescriptor(BoreholeType);
    return NodeInDialog(Holder.get(), Type ? Type->InputMasksRef() : nullptr);
}

QImage MaskRegistrationFrameScene(TShotSession& Session) {
    auto Holder = LoadMaskDefinitions(Session);
    return NodeInDialog(Holder.get(),
                        Holder->InputMaskRegistration()->GetRegistrationItemByDescriptor(GeneralDataMask));
}

QImage MaskFrameScene(TShotSession& Session) {
    auto Holder = LoadMaskDefinitions(Session);
    TQClass_Mask* Mask = Holder->InputMaskRegistration()->LoadQuarvoMask(GeneralDataMask);
    return NodeInDialog(Mask, Mask);
}

} // namespace quarvo::shots
