/*
 * Builds the program's masks from the JSON sources in the folder "masks" and writes them, followed
 * by the mask registration. GenerateInputMasks drives the work: MaskFromSource makes a mask with
 * its pages, AddItem fills in the items, and RegistrationFromSource handles registration.json at
 * the end. The definitions must already hold the core tables, because a mask looks up its table
 * there and an edit item its field. An error while an object is being built is raised again with
 * the name of the source in front. Masks are saved one at a time, so an error leaves the ones
 * saved before it in the destination.
 */
#include "definitions/QuarvoSystemLibraryMaskSources.h"

#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

namespace quarvo {

namespace {

// The longest descriptor of a mask.
constexpr int MaxMaskDescriptorLength = 8;

// A missing key or a value of another JSON type reads as the empty string, so callers cannot tell
// an absent text from an empty one.
QString Text(const QJsonObject& AObject, const char* AKey) {
    return AObject.value(QLatin1String(AKey)).toString();
}

// A missing key, a text or a number with a fraction reads as 0: both "7" in quotes and 7.5 give 0.
int Number(const QJsonObject& AObject, const char* AKey) {
    return AObject.value(QLatin1String(AKey)).toInt();
}

// A JSON true is needed for true; the number 1 or the text "true" reads as false.
bool Flag(const QJsonObject& AObject, const char* AKey) {
    return AObject.value(QLatin1String(AKey)).toBool();
}

// Both languages are set even when the source lacks one; the absent one becomes empty.
void SetNames(TQClass_LocalizeStrings* ANames, const QJsonObject& ASource) {
    ANames->SetString(TResourceLanguage::gstr_english, Text(ASource, "en"));
    ANames->SetString(TResourceLanguage::gstr_german, Text(ASource, "de"));
}

// GenerateInputMasks forms a file name from the descriptor, hence the narrow character set.
// "GRND_01" passes, "GRND-01" fails on the hyphen, a name of nine letters fails on its length, and
// an umlaut fails because the letters are ASCII.
QString CheckedDescriptor(const QString& ADescriptor) {
    if (ADescriptor.isEmpty() || ADescriptor.size() > MaxMaskDescriptorLength ||
        ADescriptor.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]"))))
        throw Exception(QStringLiteral("the mask descriptor \"%1\" is not a plain name of at most 8 characters")
                            .arg(ADescriptor));
    return ADescriptor;
}

void SetBounds(TQClass_MaskItem_Basic& AItem, const QJsonObject& ASource) {
    // Reading past the end of a QJsonArray gives an undefined value, which converts to 0. So [10,
    // 20, 100] yields a height of 0, and absent bounds yield four zeros.
    const QJsonArray bounds = ASource.value(QLatin1String("bounds")).toArray();
    AItem.Position()->SetBounds(bounds.at(0).toInt(), bounds.at(1).toInt(), bounds.at(2).toInt(),
                                bounds.at(3).toInt());
}

void SetValidation(TQClass_MaskItem_Edit& AEdit, const QJsonObject& AValidation) {
    // Without a "validation" object the type is empty and the item keeps the validation type it
    // was created with; AddItem depends on this for its dictionary fallback. A type that is named
    // but unknown raises.
    const QString type = Text(AValidation, "type");
    if (type == QLatin1String("range")) {
        AEdit.SetValidationType(TVAL_VType::VRangeV);
        AEdit.EditValidRange()->SetMin(Number(AValidation, "min"));
        AEdit.EditValidRange()->SetMax(Number(AValidation, "max"));
    } else if (type == QLatin1String("decimals")) {
        AEdit.SetValidationType(TVAL_VType::VRealV);
        AEdit.EditValidFloat()->SetMaxPreDecimals(quint8(Number(AValidation, "maxPre")));
        AEdit.EditValidFloat()->SetMaxDecimals(quint8(Number(AValidation, "maxDecimals")));
        AEdit.EditValidFloat()->SetSigned(Flag(AValidation, "signed"));
    } else if (type == QLatin1String("dictionary")) {
        AEdit.SetValidationType(TVAL_VType::VDictV);
        // The source number is cast straight to the enumeration, so sources depend on the numeric
        // values of TVAL_InpFldType; renumbering them would change what existing sources mean.
        AEdit.EditValidDictionary()->SetDictionaryInputType(TVAL_InpFldType(Number(AValidation, "input")));
    } else if (!type.isEmpty()) {
        throw Exception(QStringLiteral("unknown validation \"%1\"").arg(type));
    }
}

void AddItem(TQClass_MaskItems& AItems, const TQClass_FieldDefs& AFields, const QJsonObject& ASource) {
    const QString kind = Text(ASource, "kind");
    if (kind == QLatin1String("label")) {
        auto* label = AItems.AddClassToCollection<TQClass_MaskItem_Label>();
        SetBounds(*label, ASource);
        SetNames(label->LabelLocalizeStrings(), ASource);
    } else if (kind == QLatin1String("bevel")) {
        SetBounds(*AItems.AddClassToCollection<TQClass_MaskItem_Bevel>(), ASource);
    } else if (kind == QLatin1String("edit")) {
        const QString field = Text(ASource, "field");
        // The field is looked up before the item is created, so a wrong name adds nothing to the
        // page. The definition found here also supplies the dictionary fallback further down.
        const TQClass_FieldDef* fieldDef = AFields.FindFieldDef(field);
        if (!fieldDef) throw Exception(QStringLiteral("the table has no field \"%1\"").arg(field));
        auto* edit = AItems.AddClassToCollection<TQClass_MaskItem_Edit>();
        SetBounds(*edit, ASource);
        edit->SetFieldName(field);
        edit->SetMultiline(Flag(ASource, "multiline"));
        edit->SetRequired(Flag(ASource, "required"));
        SetValidation(*edit, ASource.value(QLatin1String("validation")).toObject());
        // A coded field without a validation of its own is entered through its dictionary, as its field says.
        if (edit->ValidationType() == TVAL_VType::VNoV && !fieldDef->Field_Dic().isEmpty()) {
            // For example, a field with a dictionary and no "validation" ends as VDictV with the
            // input type of the field, while the same field with a "range" validation keeps its
            // range.
            edit->SetValidationType(TVAL_VType::VDictV);
            edit->EditValidDictionary()->SetDictionaryInputType(fieldDef->DictionaryInputType());
        }
    } else {
        throw Exception(QStringLiteral("unknown item kind \"%1\"").arg(kind));
    }
}

std::unique_ptr<TQClass_Mask> MaskFromSource(const TQClass_ObjectTypeDefinitions& ADefinitions,
                                             const QJsonObject& ASource) {
    const QString table = Text(ASource, "table");
    // The structure belongs to the definitions and is only read here, for the field list that
    // AddItem checks names against.
    const TQClass_TableStructure* structure = ADefinitions.FindDefinitionsCoreStructure(table);
    if (!structure) throw Exception(QStringLiteral("no table \"%1\"").arg(table));
    auto mask = CreateRoot<TQClass_Mask>();
    mask->SetDescriptor(CheckedDescriptor(Text(ASource, "descriptor")));
    const QJsonObject names = ASource.value(QLatin1String("names")).toObject();
    mask->SetName(Text(names, "en"));
    SetNames(mask->CaptionLocalizeStrings(), names);
    mask->SetWidth(qint16(Number(ASource, "width")));
    mask->SetHeight(qint16(Number(ASource, "height")));
    mask->SetMaskCategories(Text(ASource, "categories"));
    // Pages and their items are added in the order of the source arrays. A mask without "pages" is
    // accepted and stays without pages.
    for (const QJsonValue& pageValue : ASource.value(QLatin1String("pages")).toArray()) {
        const QJsonObject pageSource = pageValue.toObject();
        auto* page = mask->MaskPages()->AddClassToCollection<TQClass_MaskPage>();
        SetNames(page->CaptionLocalizeStrings(), pageSource.value(QLatin1String("names")).toObject());
        for (const QJsonValue& item : pageSource.value(QLatin1String("items")).toArray())
            AddItem(*page->MaskItems(), *structure->GetFieldDefs(), item.toObject());
    }
    return mask;
}

std::unique_ptr<TQClass_InputMaskRegistration> RegistrationFromSource(const QJsonObject& ASource) {
    auto registration = CreateRoot<TQClass_InputMaskRegistration>();
    for (const QJsonValue& value : ASource.value(QLatin1String("items")).toArray()) {
        const QJsonObject source = value.toObject();
        auto* item = registration->RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>();
        item->SetDescriptor(CheckedDescriptor(Text(source, "descriptor")));
        // The kind is stored by its number, and an absent "type" gives the kind numbered 0.
        item->SetMaskType(TQuarvoMaskType(Number(source, "type")));
        item->SetIsPrimaryMask(Flag(source, "primary"));
        item->SetIsMapsModuleMask(Flag(source, "mapsModule"));
        SetNames(item->DisplayName_LocalizeStrings(), source.value(QLatin1String("names")).toObject());
    }
    for (const QJsonValue& value : ASource.value(QLatin1String("lists")).toArray()) {
        const QJsonObject source = value.toObject();
        // Each mask of a list is passed on by its own call: a list with two masks makes two calls
        // with the same list descriptor, and a list with no masks makes none.
        for (const QJsonValue& mask : source.value(QLatin1String("masks")).toArray())
            registration->AddToMaskLists(Text(source, "descriptor"), CheckedDescriptor(mask.toString()));
    }
    return registration;
}

} // namespace

void GenerateInputMasks(const TQClass_ObjectTypeDefinitions& ADefinitions, const QString& ASourceFolder,
                        const QString& ADestinationFolder) {
    const QDir folder(IncludeTrailingPathDelimiter(ASourceFolder) + QStringLiteral("masks"));
    const QString destination = IncludeTrailingPathDelimiter(ADestinationFolder);
    const QString registrationFile = QStringLiteral("registration.json");
    const QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        // The registration matches the *.json filter too, but it describes no mask and is handled
        // after the loop.
        if (name == registrationFile) continue;
        const QString fileName = folder.filePath(name);
        // This read stays outside the try block because ReadJsonSource already puts the file name
        // into its errors; inside, the name would appear twice.
        const QJsonObject source = ReadJsonSource(fileName);
        std::unique_ptr<TQClass_Mask> mask;
        try {
            mask = MaskFromSource(ADefinitions, source);
        } catch (const std::exception& E) {
            throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
        }
        // The output is named after the descriptor and not after the source: a source ground.json
        // with the descriptor GRND is written as GRND.QBM.
        mask->SaveQuarvoClassToFile(destination + mask->Descriptor() + QStringLiteral(".QBM"));
    }
    // The registration source is required. If it is absent, the read raises, by which time the
    // masks have been written.
    const QString fileName = folder.filePath(registrationFile);
    const QJsonObject source = ReadJsonSource(fileName);
    std::unique_ptr<TQClass_InputMaskRegistration> registration;
    try {
        registration = RegistrationFromSource(source);
    } catch (const std::exception& E) {
        throw Exception(fileName + QStringLiteral(": ") + QString::fromUtf8(E.what()));
    }
    registration->SaveInputMaskRegistration(destination);
}

} // namespace quarvo
