// The scenes of the dictionary frames: the registration item of the soil dictionary and one code of that
// dictionary, each in the properties dialog.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"

namespace quarvo::shots {

namespace {

constexpr QLatin1String SoilDictionary("QSOIL");

QImage FrameDialogPicture(TQ_Quarvo* AObject) {
    return PictureOfModal([&] {
        ExecutePropertiesDialog(AObject, QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 1000, 640,
                                260, nullptr, QEvent::None);
    });
}

TQClass_DictionaryRegistration& SystemRegistration(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    if (!QuarvoDictionaryRegistration) throw EQuarvoError::CreateStr(QStringLiteral("no dictionary registration"));
    return *QuarvoDictionaryRegistration;
}

} // namespace

QImage DictionaryRegistrationItemScene(TShotSession& Session) {
    TQClass_DictionaryRegistration& Registration = SystemRegistration(Session);
    TQClass_DictionaryRegistrationItem* Item = Registration.GetRegistrationItemByDescriptor(SoilDictionary);
    if (!Item) throw EQuarvoError::CreateStr(QStringLiteral("no registration item QSOIL"));
    return FrameDialogPicture(Item);
}

QImage DictionaryCodeScene(TShotSession& Session) {
    TQClass_Dictionary* Dictionary = SystemRegistration(Session).LoadStreamDictionary(SoilDictionary);
    if (!Dictionary || !Dictionary->Codes()->CollectionItemClass(0))
        throw EQuarvoError::CreateStr(QStringLiteral("the dictionary QSOIL has no codes"));
    // the dialog gives the code back its state when it is closed without OK
    return FrameDialogPicture(Dictionary->Codes()->CollectionItemClass(0));
}

} // namespace quarvo::shots
