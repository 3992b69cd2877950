// The scenes of the dictionary frames: the registration item of the soil dictionary, one code of that dictionary
// and a field dictionary of a code transformer, each in the properties dialog.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"

namespace quarvo::shots {

namespace {

constexpr QLatin1String SoilDictionary("QSOIL");

TQClass_DictionaryRegistration& SystemRegistration(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    if (!QuarvoDictionaryRegistration) throw EQuarvoError::CreateStr(QStringLiteral("no dictionary registration"));
    return *QuarvoDictionaryRegistration;
}

} // namespace

QImage FrameDialogPicture(TQ_Quarvo* AObject, TQ_Quarvo* ASelected, QSize ASize, int APanelWidth) {
    return PictureOfModal([&] {
        ExecutePropertiesDialog(AObject, QString(), ASelected, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                ASize.width(), ASize.height(), APanelWidth, nullptr, QEvent::None);
    });
}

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

QImage CodeTransformDictionaryScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    // a field dictionary of a transformer of its own, so that its table rules show, with two code pairs
    auto Transformer = CreateRoot<TQClass_DictCodeTransformer>();
    Transformer->SetName(QStringLiteral("Layers"));
    auto* Dictionary =
        Transformer->DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    Dictionary->SetInputFieldName(QStringLiteral("PETRO"));
    Dictionary->SetOutputFieldName(QStringLiteral("S3PETRO"));
    Dictionary->SetInputTableName(QStringLiteral("LAYERS"));
    Dictionary->SetNeedDestEmpty(true);
    Dictionary->SetRemarks(QStringLiteral("Rock names of the old standard"));
    TStringList Pairs;
    Pairs.Add(QStringLiteral("fS;fs;;0"));
    Pairs.Add(QStringLiteral("G;g;REMARK;1"));
    Dictionary->DictCodeTransformItems()->AddFromCsv(Pairs);
    return FrameDialogPicture(Dictionary);
}

} // namespace quarvo::shots
