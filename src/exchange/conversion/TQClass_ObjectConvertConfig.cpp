/*
 * Sets up the stored tree of a conversion configuration and fills it from the standard file or
 * from built-in rules. The configuration holds a collection of conversions, and a conversion holds
 * its options and three transformers; InitProperties gives them the property numbers on which the
 * accessors rely. Initialize reads the standard file if there is one, else it adds a conversion
 * that imports its layer codes and then appends the general-data rules. A lookup by object type
 * passes from the configuration through the collection to the conversions and gives null if none
 * lists the type.
 */
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ObjectConvertOptions)
QUARVO_CLASS_IMPL(TQClass_ObjectConversion)
QUARVO_CLASS_IMPL(TQClass_ObjectConversions)
QUARVO_CLASS_IMPL(TQClass_ObjectConvertConfig)

namespace {

struct TGeneralDataCode {
    const char* Input;
    const char* Output;
};

// An empty DefaultValue leaves the destination alone when the source lacks the field, and an empty
// Codes list makes TransferWithTransformer take the value over uncoded. The initializer_list does
// not own its pairs: they live as long as the static table below, so a rule built inside a
// function must not be kept beyond it.
struct TGeneralDataRule {
    const char* InputField;
    const char* OutputField;
    const char* DefaultValue;
    std::initializer_list<TGeneralDataCode> Codes;
};

// The general-data fields of an older layer-description object and their fields in the destination's "S3STAMM".
// Codes are compared as they stand: "U" and "un" are two rules.
const TGeneralDataRule GeneralDataRules[] = {
    {"BRGTYP", "ARFACH", "", {}},
    {"ARNUMMER", "ARNUM", "", {}},
    {"SHORTNAME", "AKBEZ", "", {}},
    {"LONGNAME", "ANAME", "", {}},
    {"BRGORT", "ORTSBEZ", "", {}},
    {"KOORDFIN", "KFIND", "UN", {{"A", "M"}, {"L", "D"}, {"un", "UN"}, {"U", "UN"}}},
    {"KOORDSYS", "KSYS", "", {{"1", "GK3"}, {"2", "UTM"}, {"3", "GEO"}}},
    {"HOEHENFIN", "HFIND", "UN", {{"A", "M"}, {"K", "K25"}, {"L", "K50"}, {"S", "V"}}},
    {"HOEHENSYS", "HSYS", "", {{"1", "NN"}, {"2", "SKN"}, {"3", "NAP"}}},
    {"BOHRVERF", "BVER", "UN", {{"BT", "TB"}, {"SS", "SA"}, {"TP", "PS"}, {"un", "UN"}, {"U", "UN"}}},
    {"BOHRZ_VON", "BZEITA", "", {}},
    {"BOHRZ_BIS", "BZEITE", "", {}},
    {"AUTOR", "AUTOR", "", {}},
    {"PROJEKT", "PROJEKT", "", {}},
    {"BOHRFIRMA", "BFIRMA", "", {}},
    {"AUFTRAG", "AUFGEB", "", {}},
    {"BEARBEITER", "ERFNAME", "", {}},
    {"BEARB_DAT", "ERFDATUM", "", {}},
    {"BRGZWECK",
     "BZW",
     "UN",
     {{"A", "AAO"},
      {"B", "BRK"},
      {"E", "ERZ"},
      {"F", "SWF"},
      {"G", "ERD"},
      {"K", "KAV"},
      {"M", "MOO"},
      {"O", "OEL"},
      {"P", "POS"},
      {"S", "SAL"},
      {"T", "SKT"},
      {"U", "UTS"},
      {"un", "UN"}}},
    {"BRGART", "BART", "AA", {{"NH", "AAGH"}, {"NV", "AAGV"}}},
    {"DATENSICHERH", "VERTR", "V", {{"0", "F"}, {"1", "F"}, {"2", "N"}, {"3", "N"}}},
    {"TK25", "TK25", "", {}},
};

// TransferWithTransformer compares a dictionary's input table name with the descriptor of the
// destination table, so this names the table being filled, not the one being read.
const QString GeneralDataTable = QStringLiteral("S3STAMM");

QString ProgramConfigFolder() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->ConfigFolder() : QString();
}

} // namespace

// ---- options

void TQClass_ObjectConvertOptions::InitProperties() {
    inherited::InitProperties();
    // A default is set only where InitProperty answers true. The number must match the accessor in
    // the header: HandleIncompleteTexts reads number 1.
    if (InitProperty<TQ_PropertyByte>(1)) SetHandleIncompleteTexts(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetMainRockCorrection(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetExtractErrata(true);
    if (InitProperty<TQ_PropertyByte>(4)) SetExtractSublayers(true);
    if (InitProperty<TQ_PropertyString>(5)) SetReportPath(QString());
    if (InitProperty<TQ_PropertyByte>(6)) SetCasing(true);
    if (InitProperty<TQ_PropertyByte>(7)) SetSampling(true);
    if (InitProperty<TQ_PropertyByte>(8)) SetDataSequences(true);
}

QString TQClass_ObjectConvertOptions::GetUserClassName() const {
    return GetText(6611);
}

// ---- a conversion

void TQClass_ObjectConversion::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetName(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetObjectTypes(QString());
    // The second argument is the number under which the accessors fetch the object, from 3 for
    // ObjectConvertOptions to 6 for DictTransformers.
    InitQuarvoClass(TQClass_ObjectConvertOptions::Class(), 3, 1);
    InitQuarvoClass(TQClass_DictCodeTransformer::Class(), 4, 2);
    InitQuarvoClass(TQClass_SvzCodeTransformer::Class(), 5, 3);
    InitQuarvoClass(TQClass_DictCodeTransformers::Class(), 6, 4);
}

void TQClass_ObjectConversion::TreeViewUI_CreateChildNodes() {
    const auto* Config = GetParentClass<TQClass_ObjectConvertConfig>();
    if (!Config) return;
    // The type decides only what the tree shows. All four objects are set up in either case, and
    // CONVERT_ObjectConvert uses DictTransformers without asking for the type, so table
    // transformers hidden here still take effect.
    if (Config->ConversionType() == TObjConvType::cotSep3) {
        TreeViewUI_AddChildClass(ObjectConvertOptions());
        TreeViewUI_AddChildClass(GenCodeTransformer());
        TreeViewUI_AddChildClass(SvzCodeTransformer());
    } else {
        TreeViewUI_AddChildClass(GenCodeTransformer());
        TreeViewUI_AddChildClass(SvzCodeTransformer());
        TreeViewUI_AddChildClass(DictTransformers());
    }
}

TQClass_ObjectConvertOptions* TQClass_ObjectConversion::ObjectConvertOptions() const {
    return GetObjectAs<TQClass_ObjectConvertOptions>(3);
}

TQClass_DictCodeTransformer* TQClass_ObjectConversion::GenCodeTransformer() const {
    return GetObjectAs<TQClass_DictCodeTransformer>(4);
}

TQClass_SvzCodeTransformer* TQClass_ObjectConversion::SvzCodeTransformer() const {
    return GetObjectAs<TQClass_SvzCodeTransformer>(5);
}

TQClass_DictCodeTransformers* TQClass_ObjectConversion::DictTransformers() const {
    return GetObjectAs<TQClass_DictCodeTransformers>(6);
}

bool TQClass_ObjectConversion::HasObjectType(const QString& AObjectType) const {
    TStringList Types;
    // The text is split anew on each call, so a change through SetObjectTypes counts at once.
    Types.SetText(ObjectTypes());
    for (int i = 0; i < Types.Count(); ++i)
        if (SameText(Types.Strings(i), AObjectType)) return true;
    return false;
}

void TQClass_ObjectConversion::Initialize(const QString& AConfigFolder) {
    const QString File = ResolveFileCase(IncludeTrailingPathDelimiter(AConfigFolder) + FieldTransformerFileName);
    // An empty folder is turned down by itself, so that a file reached through the bare name is
    // not taken for the configured one.
    if (AConfigFolder.isEmpty() || !QFileInfo(File).isFile()) return;
    // If the import raises, the general-data rules are not appended either; the two steps go
    // together.
    SvzCodeTransformer()->ImportDictCodeTransformer(File);
    AddGeneralDataRules();
}

void TQClass_ObjectConversion::Initialize() {
    Initialize(ProgramConfigFolder());
}

// Existing dictionaries are not looked for, so a second call appends a second set and
// TransferWithTransformer then runs through both.
void TQClass_ObjectConversion::AddGeneralDataRules() {
    TQClass_DictCodeTransformDictionaries* Dicts = GenCodeTransformer()->DictCodeTransformDictionaries();
    // One rule becomes one dictionary. The rule for "DATENSICHERH" gives a dictionary that writes
    // "VERTR", with the default "V" and four items: "0" and "1" become "F", "2" and "3" become
    // "N".
    for (const TGeneralDataRule& Rule : GeneralDataRules) {
        auto* Dict = Dicts->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
        Dict->SetInputTableName(GeneralDataTable);
        // These names carry no "TABLE." prefix, so TransferWithTransformer skips the rules when it
        // is called with AQualifiedOnly.
        Dict->SetInputFieldName(QLatin1String(Rule.InputField));
        Dict->SetOutputFieldName(QLatin1String(Rule.OutputField));
        Dict->SetDefaultValue(QLatin1String(Rule.DefaultValue));
        for (const TGeneralDataCode& Code : Rule.Codes)
            Dict->AddSimpleTransformItem(QLatin1String(Code.Input), QLatin1String(Code.Output));
    }
}

// ---- the conversions

void TQClass_ObjectConversions::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_ObjectConversion::Class());
}

void TQClass_ObjectConversions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CodeTransformListOptions(CollectionOptions, TQClass_ObjectConversion::Class());
}

QString TQClass_ObjectConversions::GetUserClassName() const {
    return GetText(6087);
}

TQClass_ObjectConversion* TQClass_ObjectConversions::Conversion(int AIndex) const {
    // An index out of range and an entry of another class both give null, which is why
    // GetObjectConversion tests the item before asking it.
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_ObjectConversion*>(At(AIndex)) : nullptr;
}

TQClass_ObjectConversion* TQClass_ObjectConversions::GetObjectConversion(const QString& AObjectType) const {
    // The order of the collection decides: if two conversions list the same type, the later one is
    // not reached from here.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_ObjectConversion* Item = Conversion(i); Item && Item->HasObjectType(AObjectType)) return Item;
    return nullptr;
}

// ---- the configuration

void TQClass_ObjectConvertConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ObjectConversions::Class(), 1, 1);
}

void TQClass_ObjectConvertConfig::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7178);
}

QString TQClass_ObjectConvertConfig::GetUserClassName() const {
    return GetText(6093);
}

TSTMIdf TQClass_ObjectConvertConfig::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_ObjectConversion, OldStreamClassID);
}

void TQClass_ObjectConvertConfig::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 OldStreamClassID = 0;
    // The header has to be read first because its version selects the string mode, and the mode
    // has to be set before the inherited loader reads the content. The low byte is the major
    // version: 2.2 gives 2 and so mode 3, while 1 gives mode 0.
    const quint16 Version = S.CheckStream(GetStmIdf(OldStreamClassID));
    // files of major version 1 and lower hold single-byte texts
    ScopedValue<quint8> Mode(StreamStringMode, (Version & 0xFF) <= 1 ? quint8(0) : quint8(3));
    inherited::LoadQuarvoClassFromStream(S);
}

TQClass_ObjectConversions* TQClass_ObjectConvertConfig::ObjectConversions() const {
    return GetObjectAs<TQClass_ObjectConversions>(1);
}

QString TQClass_ObjectConvertConfig::StandardFile() {
    const QString Folder = ProgramConfigFolder();
    return Folder.isEmpty() ? QString() : ResolveFileCase(Folder + StandardConversionFileName);
}

void TQClass_ObjectConvertConfig::LoadFromFile(const QString& AFileName) {
    if (AFileName.isEmpty() || !QFileInfo(AFileName).isFile()) throw EQuarvoError::CreateResFmt(1044, {AFileName});
    // a damaged file must not leave a half-replaced configuration behind
    const auto Loaded = CreateRoot<TQClass_ObjectConvertConfig>();
    Loaded->LoadQuarvoClassFromFile(AFileName, true);
    AssignClass(Loaded.get());
}

void TQClass_ObjectConvertConfig::LoadStandard() {
    // Before the program's configuration is read the path is empty, and LoadFromFile answers that
    // with error 1044.
    LoadFromFile(StandardFile());
}

void TQClass_ObjectConvertConfig::SaveStandard() {
    SaveQuarvoClassToFile(StandardFile());
}

void TQClass_ObjectConvertConfig::Initialize(const QString& AConfigFolder) {
    const QString File = ResolveFileCase(IncludeTrailingPathDelimiter(AConfigFolder) + StandardConversionFileName);
    // Only a missing file leads to the new conversion below. A standard file that exists but
    // cannot be read raises from LoadFromFile, and no replacement is built.
    if (!AConfigFolder.isEmpty() && QFileInfo(File).isFile()) {
        LoadFromFile(File);
        return;
    }
    // The conversion is added to those already present, so a repeated call adds another one. Its
    // name and object types stay empty here; until SetObjectTypes is called, GetObjectConversion
    // does not find it by a descriptor.
    ObjectConversions()->AddClassToCollection<TQClass_ObjectConversion>()->Initialize(AConfigFolder);
}

void TQClass_ObjectConvertConfig::Initialize() {
    Initialize(ProgramConfigFolder());
}

TQClass_ObjectConversion* TQClass_ObjectConvertConfig::GetObjectConversion(const QString& AObjectType) const {
    return ObjectConversions()->GetObjectConversion(AObjectType);
}

} // namespace quarvo
