#include "config/TQClass_DatabaseSettingsDocuments.h"

#include "base/QuarvoStringLists.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DatabaseSettingsDocType)
QUARVO_CLASS_IMPL(TQClass_DatabaseSettingsDocTypes)
QUARVO_CLASS_IMPL(TQClass_DatabaseSettingsDocuments)

namespace {

constexpr quint32 DefaultMaxDBSize = 2048;

TStringList SectionLines(const TExtIniFile& AIniFile, const QString& ASection) {
    TStringList lines;
    AIniFile.ReadSectionValues(ASection, lines);
    return lines;
}

// The trimmed value of a line of the section; Present tells whether the section has the name.
QString LineValue(const TStringList& Lines, const QString& Name, bool& Present) {
    const int i = Lines.IndexOfName(Name);
    Present = i >= 0;
    return Present ? Trim(Lines.ValueFromIndex(i)) : QString();
}

// A value of the section's lines equals ALevel (letters A to Z without regard to case).
bool HasLevelValue(const TStringList& Lines, const QString& ALevel) {
    for (int i = 0; i < Lines.Count(); ++i)
        if (SameText(Trim(Lines.ValueFromIndex(i)), ALevel)) return true;
    return false;
}

// The settings of one document type from its own section.
void ReadDocTypeSection(const TExtIniFile& AIniFile, TQClass_DatabaseSettingsDocType& AType) {
    const TStringList lines = SectionLines(AIniFile, AType.DocExtension());
    bool present = false;
    const QString compression = LineValue(lines, QStringLiteral("Compression"), present);
    if (SameText(compression, QStringLiteral("TRUE")))
        AType.SetZipType(TADCZipOption::zo_compressedOnly);
    else if (SameText(compression, QStringLiteral("FALSE")))
        AType.SetZipType(TADCZipOption::zo_uncompressedOnly);

    const QString storeInDB = LineValue(lines, QStringLiteral("StoreInDB"), present);
    if (present) AType.SetAllowStoreDB(SameText(storeInDB, QStringLiteral("TRUE")));
    const QString linkToFile = LineValue(lines, QStringLiteral("LinkToFile"), present);
    if (present) AType.SetAllowStoreLink(SameText(linkToFile, QStringLiteral("TRUE")));
    const QString editDocument = LineValue(lines, QStringLiteral("EditDocument"), present);
    if (present) AType.SetAllowEdit(SameText(editDocument, QStringLiteral("TRUE")));

    // A size that is no number, or a negative one, keeps the size as it is.
    const QString maxSize = LineValue(lines, QStringLiteral("MaxDBDocSize"), present);
    int size = 0;
    if (present && TryStrToInt(maxSize, size) && size >= 0) AType.SetMaxDBSize(quint32(size));
}

// The section's lines as a default folder tree; none when it has no lines.
std::unique_ptr<TStringList> ReadDefTree(const TExtIniFile& AIniFile, const QString& ASection,
                                         std::unique_ptr<TStringList> ACurrent) {
    TStringList lines = SectionLines(AIniFile, ASection);
    if (lines.Count() == 0) return ACurrent;
    return std::make_unique<TStringList>(std::move(lines));
}

} // namespace

// ---- TQClass_DatabaseSettingsDocType

void TQClass_DatabaseSettingsDocType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetZipType(TADCZipOption::zo_Userdefined);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetAllowStoreDB(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetAllowStoreLink(true);
    if (InitProperty<TQ_PropertyByte>(6)) SetAllowEdit(true);
    if (InitProperty<TQ_PropertyWord32>(7)) SetMaxDBSize(DefaultMaxDBSize);
}

void TQClass_DatabaseSettingsDocType::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11375);
}

QString TQClass_DatabaseSettingsDocType::GetUserClassName() const {
    return DocExtension();
}

bool TQClass_DatabaseSettingsDocType::CanAdd() const {
    return AllowStoreDB() || AllowStoreLink();
}

// ---- TQClass_DatabaseSettingsDocTypes

void TQClass_DatabaseSettingsDocTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DatabaseSettingsDocType::Class());
}

void TQClass_DatabaseSettingsDocTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DatabaseSettingsDocType::Class();
}

QString TQClass_DatabaseSettingsDocTypes::GetUserClassName() const {
    return GetText(11036);
}

// ---- TQClass_DatabaseSettingsDocuments

void TQClass_DatabaseSettingsDocuments::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetEnabled(true);
    if (InitProperty<TQ_PropertyByte>(2)) SetQOMHideEmptyAutoFolders(false);
    if (InitProperty<TQ_PropertyByte>(3)) SetFolderStructureReadOnly(false);
    if (InitProperty<TQ_PropertyByte>(4)) SetAllowOnDatabase(true);
    if (InitProperty<TQ_PropertyByte>(5)) SetAllowOnProject(true);
    if (InitProperty<TQ_PropertyByte>(6)) SetAllowOnLocation(true);
    if (InitProperty<TQ_PropertyByte>(7)) SetAllowOnMeasurementpoint(true);
    InitProperty<TQ_PropertyString>(8);
    InitQuarvoClass(TQClass_DatabaseSettingsDocTypes::Class(), 9, 1); // a node of the editor's tree
    if (InitProperty<TQ_PropertyByte>(10)) SetRegisteredDocTypesOnly(false);
    if (InitProperty<TQ_PropertyByte>(11)) SetAllowURL(true);
    if (InitProperty<TQ_PropertyByte>(12)) SetAllowLinks(true);
    if (InitProperty<TQ_PropertyByte>(13)) SetAllowNULL(true);
}

void TQClass_DatabaseSettingsDocuments::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11370);
}

QString TQClass_DatabaseSettingsDocuments::GetUserClassName() const {
    return GetText(3812);
}

TQClass_DatabaseSettingsDocTypes* TQClass_DatabaseSettingsDocuments::DatabaseSettingsDocTypes() const {
    return GetObjectAs<TQClass_DatabaseSettingsDocTypes>(9);
}

TADCObjectNodes TQClass_DatabaseSettingsDocuments::ObjectNodes() const {
    using enum TADCObjectNode;
    TADCObjectNodes nodes;
    if (AllowOnDatabase()) nodes.Include(adcn_DataBase);
    if (AllowOnProject()) nodes.Include(adcn_Project);
    if (AllowOnLocation()) nodes.Include(adcn_Location);
    if (AllowOnMeasurementpoint()) nodes.Include(adcn_Measurementpoint);
    return nodes;
}

const TStringList* TQClass_DatabaseSettingsDocuments::GetDefTree(TADC_TreeEntryType LinkType) const {
    switch (LinkType) {
    case TADC_TreeEntryType::AdcTet_Database:
        return FDefTreeDatabase.get();
    case TADC_TreeEntryType::AdcTet_Project:
        return FDefTreeProject.get();
    case TADC_TreeEntryType::AdcTet_Location:
        return FDefTreeLocation.get();
    case TADC_TreeEntryType::AdcTet_InvId:
        return FDefTreeMeasurementpoint.get();
    default:
        return nullptr;
    }
}

IQuarvoDatabaseSettingsDocType* TQClass_DatabaseSettingsDocuments::GetDocTypeIntf(const QString& ADocTypeDesc) const {
    return dynamic_cast<TQClass_DatabaseSettingsDocType*>(DatabaseSettingsDocTypes()->CollectionClassItemByStringValue(
        1, ADocTypeDesc, TStringSearchType::stst_IgnoreCase));
}

void TQClass_DatabaseSettingsDocuments::ReadFromConfigFile(const TExtIniFile& AIniFile) {
    // Documents: one lenient and two strict Booleans; missing keys keep the values.
    const TStringList documents = SectionLines(AIniFile, QStringLiteral("Documents"));
    SetQOMHideEmptyAutoFolders(
        GetStringsBoolValueNotFalse(documents, QStringLiteral("QOMHideEmptyAutoFolders"), QOMHideEmptyAutoFolders()));
    SetFolderStructureReadOnly(
        GetStringsBoolValue(documents, QStringLiteral("FolderStructureReadOnly"), FolderStructureReadOnly()));
    AllowEditAutoDocuments =
        GetStringsBoolValue(documents, QStringLiteral("AllowEditAutoDocuments"), AllowEditAutoDocuments);

    // DocumentLinks: the levels named by the values, when the section has lines.
    const TStringList links = SectionLines(AIniFile, QStringLiteral("DocumentLinks"));
    if (links.Count() > 0) {
        SetAllowOnDatabase(HasLevelValue(links, QStringLiteral("Database")));
        SetAllowOnProject(HasLevelValue(links, QStringLiteral("Project")));
        SetAllowOnLocation(HasLevelValue(links, QStringLiteral("Location")));
        SetAllowOnMeasurementpoint(HasLevelValue(links, QStringLiteral("Measurementpoint")));
    }

    // DocumentTypes: one new type per non-empty value, each read from its own section.
    const TStringList types = SectionLines(AIniFile, QStringLiteral("DocumentTypes"));
    for (int i = 0; i < types.Count(); ++i) {
        const QString extension = Trim(types.ValueFromIndex(i));
        if (extension.isEmpty()) continue;
        auto* type = DatabaseSettingsDocTypes()->AddClassToCollection<TQClass_DatabaseSettingsDocType>();
        type->SetDocExtension(extension);
        ReadDocTypeSection(AIniFile, *type);
    }

    FDefTreeDatabase = ReadDefTree(AIniFile, QStringLiteral("DataBase_DocumentTree"), std::move(FDefTreeDatabase));
    FDefTreeProject = ReadDefTree(AIniFile, QStringLiteral("Project_DocumentTree"), std::move(FDefTreeProject));
    FDefTreeLocation = ReadDefTree(AIniFile, QStringLiteral("Location_DocumentTree"), std::move(FDefTreeLocation));
    FDefTreeMeasurementpoint =
        ReadDefTree(AIniFile, QStringLiteral("Measurementpoint_DocumentTree"), std::move(FDefTreeMeasurementpoint));
}

} // namespace quarvo
