#include "config/TQClass_QuarvoConfig.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoSystemHelpers.h"
#include "config/QuarvoCommandLine.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DataseqCalculations.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFiles.h"

#include <QCoreApplication>
#include <QUrl>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QuarvoConfigSystem)
QUARVO_CLASS_IMPL(TQClass_QuarvoConfigDatabase)
QUARVO_CLASS_IMPL(TQClass_QuarvoConfigSpecialFunctions)
QUARVO_CLASS_IMPL(TQClass_QuarvoConfigDictionaryEdit)
QUARVO_CLASS_IMPL(TQClass_QuarvoConfigInputCategories)
QUARVO_CLASS_IMPL(TQClass_QuarvoConfig)

namespace {

// The name=value lines of a section.
TStringList SectionLines(const TExtIniFile& IniFile, const QString& Section) {
    TStringList lines;
    IniFile.ReadSectionValues(Section, lines);
    return lines;
}

// The macro replaced by the program-data folder (any case), as a local path.
QString LocalPathWithRoot(const QString& Text, const QString& ProgramDataFolder) {
    return ToLocalPath(ReplaceAllTextIgnoreCase(Text, QuarvoRootMacro, ProgramDataFolder));
}

// A folder as a local path with a trailing "/"; "" stays "".
QString LocalFolder(const QString& Text) {
    return Text.isEmpty() ? QString() : IncludeTrailingPathDelimiter(ToLocalPath(Text));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// TQClass_QuarvoConfigSystem

QString TQClass_QuarvoConfigSystem::ProgramDataFolder() const {
    return FProgramDataFolder.isEmpty() ? FApplicationFolder : FProgramDataFolder;
}

void TQClass_QuarvoConfigSystem::SetProgramDataFolder(const QString& Value) {
    FProgramDataFolder = Value.isEmpty() ? QString() : IncludeTrailingPathDelimiter(Value);
}

void TQClass_QuarvoConfigSystem::SetApplicationFolder(const QString& Value) {
    FApplicationFolder = Value.isEmpty() ? QString() : IncludeTrailingPathDelimiter(Value);
}

QString TQClass_QuarvoConfigSystem::LayoutFolder() const {
    return ProgramDataFolder() + QStringLiteral("LAYOUTS/");
}
QString TQClass_QuarvoConfigSystem::QueryDefFolder() const {
    return ProgramDataFolder() + QStringLiteral("QUERYDEF/");
}
QString TQClass_QuarvoConfigSystem::SourceFolder() const {
    return ProgramDataFolder() + QStringLiteral("SOURCE/");
}
QString TQClass_QuarvoConfigSystem::CGMLibFolder() const {
    return ProgramDataFolder() + QStringLiteral("CGMLIB/");
}
QString TQClass_QuarvoConfigSystem::ConfigFolder() const {
    return ProgramDataFolder() + QStringLiteral("CONFIG/");
}
QString TQClass_QuarvoConfigSystem::PluginFolder() const {
    return ProgramDataFolder() + QStringLiteral("PLUGIN/");
}
QString TQClass_QuarvoConfigSystem::PortalFolder() const {
    return ProgramDataFolder() + QStringLiteral("PORTAL/");
}
QString TQClass_QuarvoConfigSystem::WebSitesFolder() const {
    return PortalFolder() + QStringLiteral("WEBSITES/");
}
QString TQClass_QuarvoConfigSystem::WebTemplatesFolder() const {
    return PortalFolder() + QStringLiteral("TEMPLATES/");
}
QString TQClass_QuarvoConfigSystem::SRTMCacheFolder() const {
    return ProgramDataFolder() + QStringLiteral("VYRA/SRTMCACHE/");
}
QString TQClass_QuarvoConfigSystem::VYRALayoutFolder() const {
    return ProgramDataFolder() + QStringLiteral("VYRA/LAYOUTS/");
}
QString TQClass_QuarvoConfigSystem::UpdateFolder() const {
    return ProgramDataFolder() + QStringLiteral("UPDATE/");
}
QString TQClass_QuarvoConfigSystem::UpdateShuttleFolder() const {
    return ProgramDataFolder() + QStringLiteral("UPDATESHUTTLE/");
}
QString TQClass_QuarvoConfigSystem::ShuttleFolder() const {
    return ProgramDataFolder() + QStringLiteral("SHUTTLE/");
}
QString TQClass_QuarvoConfigSystem::XMLTemplateFile() const {
    return ConfigFolder() + QStringLiteral("XMLTemplates.qxc");
}
QString TQClass_QuarvoConfigSystem::GrainConfFile() const {
    return ConfigFolder() + QStringLiteral("GrainConf.qxc");
}
QString TQClass_QuarvoConfigSystem::QuarvoGrainConfFile() const {
    return GrainConfFile();
}
QString TQClass_QuarvoConfigSystem::OstrelConfFile() const {
    return ConfigFolder() + QStringLiteral("OstrelConfig.set");
}
QString TQClass_QuarvoConfigSystem::UsersAndGroupsConfFile() const {
    return ConfigFolder() + QStringLiteral("UsersAndGroups.set");
}
QString TQClass_QuarvoConfigSystem::MethodRestrictionConfig() const {
    return ConfigFolder() + QStringLiteral("MethodRestrictions.set");
}
QString TQClass_QuarvoConfigSystem::SEP3ConvConf() const {
    return ConfigFolder() + QStringLiteral("ABDBSEP3.CNV");
}
QString TQClass_QuarvoConfigSystem::SurferTemplateFile() const {
    return ConfigFolder() + QStringLiteral("InterpolationTemplates.set");
}

void TQClass_QuarvoConfigSystem::ReadFromQuarvoIni(const TExtIniFile& IniFile) {
    const TStringList values = SectionLines(IniFile, QStringLiteral("System"));
    auto value = [&values](const char* Key) { return values.Values(QString::fromLatin1(Key)); };

    const QString programData = value("ProgramData");
    if (!programData.isEmpty()) SetProgramDataFolder(ToLocalPath(programData));
    const QString pd = ProgramDataFolder();

    QString sysPath = value("SysPath");
    if (sysPath.isEmpty()) sysPath = pd + QStringLiteral("SYSLIB");
    sysPath = ReplaceAllTextIgnoreCase(sysPath, QuarvoRootMacro, pd);
    while (!sysPath.isEmpty() && (sysPath.back() == QLatin1Char('\\') || sysPath.back() == QLatin1Char('/')))
        sysPath.chop(1);
    SyslibFolder = ToLocalPath(sysPath) + QLatin1Char('/');

    SystemEdit = GetStringsBoolValueNotFalse(values, QStringLiteral("SysObjChange"), SystemEdit);
    SystemPassword = value("SysPassword");
    ExecuteFolder = ToLocalPath(value("ExecutePath"));
    SystemLayoutList = ToLocalPath(value("SysQLL"));
    ComServerPlugins = GetStringsBoolValue(values, QStringLiteral("ComServerPlugins"), ComServerPlugins);
    ChangeUGLGUID = GetStringsBoolValue(values, QStringLiteral("ChangeUGLGUID"), ChangeUGLGUID);
    EditOstrelConfig = GetStringsBoolValue(values, QStringLiteral("EditOstrelConfig"), EditOstrelConfig);
    InstallSource = LocalFolder(value("InstallSource"));

    const QString shortCut = value("LongHelpShortCut");
    if (shortCut.startsWith(QLatin1Char('F'))) {
        int n = 0;
        if (TryStrToInt(shortCut.mid(1, 2), n) && n >= 1 && n <= 12) LongHelpShortCut = quint16(111 + n);
    }

    UseOnlineUpdate = GetStringsBoolValue(values, QStringLiteral("UseOnlineUpdate"), UseOnlineUpdate);
    UserInterfaceEffects =
        GetStringsBoolValueNotFalse(values, QStringLiteral("UserInterfaceEffects"), UserInterfaceEffects);
    GoogleAPIKey = value("GoogleAPIKey");
    UpdateServer = CheckedUpdateServer(value("UpdateServer"));
    ReleaseNotesServer = CheckedUpdateServer(value("ReleaseNotesServer"));
    SupportMail = value("SupportMail");
    WebAddress = value("WebAddress");
}

QString TQClass_QuarvoConfigSystem::CheckedUpdateServer(const QString& AAddress) {
    QString address = AAddress.trimmed();
    while (address.endsWith(QLatin1Char('/'))) address.chop(1);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        url.hasQuery() || url.hasFragment() || !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QString();
    return address;
}

bool TQClass_QuarvoConfigSystem::FileIsSystemLayoutList(const QString& FileName) const {
    return !FileName.isEmpty() && FileName.compare(SystemLayoutList, Qt::CaseInsensitive) == 0;
}

void TQClass_QuarvoConfigSystem::FreeLookSysObjects() {
    SystemEdit = true;
    SystemPasswordOK = true;
}

// ---------------------------------------------------------------------------------------------------------------
// TQClass_QuarvoConfigDatabase

void TQClass_QuarvoConfigDatabase::ReadFromQuarvoIni(const TExtIniFile& IniFile) {
    const TStringList values = SectionLines(IniFile, QStringLiteral("Database"));
    DefaultDatabase = values.Values(QStringLiteral("DefaultDB"));
    AutoSave = GetStringsBoolValueNotFalse(values, QStringLiteral("AutoSave"), AutoSave);
    AutoCalcTK25 = GetStringsBoolValue(values, QStringLiteral("AutoCalcTK25"), AutoCalcTK25);
    AutoCalcTK25SetFalse = IsStringsValueFalse(values, QStringLiteral("AutoCalcTK25"));
    CheckLastLayerDepth = GetStringsBoolValue(values, QStringLiteral("CheckLastLayerDepth"), CheckLastLayerDepth);
    UserDatabases = GetStringsBoolValueNotFalse(values, QStringLiteral("UserADODatabases"), UserDatabases);
    GeotechnicalProjectDialog =
        GetStringsBoolValue(values, QStringLiteral("GeotechnicalProjectDialog"), GeotechnicalProjectDialog);
    GroundDescriptionUnitSymbol =
        GetStringsBoolValue(values, QStringLiteral("GroundDescriptionUnitSymbol"), GroundDescriptionUnitSymbol);
    QueryMesEditCount = StrToIntDef(values.Values(QStringLiteral("QueryMesEditCount")), 0);
    UseG78 = GetStringsBoolValueNotFalse(values, QStringLiteral("UseG78"), UseG78);
}

// ---------------------------------------------------------------------------------------------------------------
// TQClass_QuarvoConfigSpecialFunctions

void TQClass_QuarvoConfigSpecialFunctions::ReadFromQuarvoIni(const TExtIniFile& IniFile) {
    const TStringList values = SectionLines(IniFile, QStringLiteral("SpecialFunctions"));
    auto read = [&values](const char* Key, bool& Field) {
        Field = GetStringsBoolValue(values, QString::fromLatin1(Key), Field);
    };
    read("NetworkHOX", NetworkHOX);
    read("NetworkKolven", NetworkKolven);
    read("NetworkMIRT", NetworkMIRT);
    read("NetworkDOLK", NetworkDOLK);
    read("NetworkWESKB", NetworkWESKB);
    read("NetworkPEKO", NetworkPEKO);
    read("NetworkWUSK", NetworkWUSK);
    read("NetworkWEKRLP", NetworkWEKRLP);
    read("NetworkTARV", NetworkTARV);
    read("Lindquell", Lindquell);
    ROTEXGetHoehe = values.Values(QStringLiteral("ROTEXGetHoehe"));
    ROTEXGetGemarkung = values.Values(QStringLiteral("ROTEXGetGemarkung"));
    KolvenImportDatabases = values.Values(QStringLiteral("KolvenImportDatabases"));
    read("NetworkPelkana", NetworkPelkana);
    read("NetworkKQ", NetworkKQ);
    read("NetworkKUBHH", NetworkKUBHH);
    read("ConvertSep2Vuke", ConvertSep2Vuke);
    read("VozivOzeviror", VozivOzeviror);
    read("DBSep3Convert", DBSep3Convert);
    read("ObjectCompare", ObjectCompare);
    read("FormulaExceptions", SF_FormulaExceptions);

    const TStringList merax = SectionLines(IniFile, QStringLiteral("MERAX_WFM"));
    MERAX_WFM_FireDACConnection = merax.Values(QStringLiteral("FireDACConnection"));
    MERAX_WFM_Procedure = merax.Values(QStringLiteral("QuarvoProjectInfoProcedure"));
}

void TQClass_QuarvoConfigSpecialFunctions::ReadKolvenSettings(const TExtIniFile& IniFile) {
    const TStringList values = SectionLines(IniFile, QStringLiteral("SpecialFunctions"));
    auto file = [&values](const char* Key) {
        const QString text = values.Values(QString::fromLatin1(Key));
        return text.isEmpty() ? text : ToLocalPath(ExpandQuarvoRootPath(text));
    };
    KolvenSettings.URL_MAPKioskStreetList = values.Values(QStringLiteral("URL_MapKiosk_Streets"));
    KolvenSettings.URL_MAPKioskAdressList = values.Values(QStringLiteral("URL_MapKiosk_AdressList"));
    KolvenSettings.XTR_XML2DS_Streets = file("XTR_XmlToDS_Streets");
    KolvenSettings.XTR_DS2XML_Streets = file("XTR_DSToXML_Streets");
    KolvenSettings.XTR_XML2DS_Adress = file("XTR_XmlToDS_Adress");
    KolvenSettings.XTR_DS2XML_Adress = file("XTR_DSToXML_Adress");
}

// ---------------------------------------------------------------------------------------------------------------
// TQClass_QuarvoConfigDictionaryEdit, TQClass_QuarvoConfigInputCategories

void TQClass_QuarvoConfigDictionaryEdit::ReadFromQuarvoIni(const TExtIniFile& IniFile) {
    const TStringList lines = SectionLines(IniFile, QStringLiteral("DictionaryEdit"));
    Dictionaries.Clear();
    const QString user = GetWindowsUserNameUpper();
    if (user.isEmpty()) return;
    TStringList users;
    for (int i = 0; i < lines.Count(); ++i) {
        SplitTextByChar(lines.ValueFromIndex(i), QLatin1Char(','), users, true, true);
        for (const QString& name : users)
            if (AnsiSameText(name, user)) {
                Dictionaries.Add(lines.Names(i));
                break;
            }
    }
}

bool TQClass_QuarvoConfigDictionaryEdit::CanEditDictionary(const QString& Desc) const {
    return Dictionaries.IndexOf(Desc) >= 0;
}

void TQClass_QuarvoConfigInputCategories::ReadFromQuarvoIni(const TExtIniFile& IniFile) {
    IniFile.ReadSectionValues(QStringLiteral("InputCategories"), Categories);
}

QString TQClass_QuarvoConfigInputCategories::ObjectTypeInputCategory(const QString& ObjectTypeDesc) const {
    return Categories.Values(ObjectTypeDesc);
}

// ---------------------------------------------------------------------------------------------------------------
// TQClass_QuarvoConfig

void TQClass_QuarvoConfig::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QuarvoConfigSystem::Class(), 1);
    InitQuarvoClass(TQClass_QuarvoConfigDatabase::Class(), 2);
    InitQuarvoClass(TQClass_QuarvoConfigSpecialFunctions::Class(), 3);
    InitQuarvoClass(TQClass_QuarvoConfigDictionaryEdit::Class(), 4);
    InitQuarvoClass(TQClass_QuarvoConfigInputCategories::Class(), 5);
}

void TQClass_QuarvoConfig::InitRuntime() {
    inherited::InitRuntime();
    SystemDatabasesGroups.SetDuplicates(TDuplicates::dupAccept);
    DataseqCalculations = CreateRoot<TQClass_DataseqCalculations>();
}

TQClass_QuarvoConfigSystem* TQClass_QuarvoConfig::GetConfigSystem() const {
    return GetObjectAs<TQClass_QuarvoConfigSystem>(1);
}
TQClass_QuarvoConfigDatabase* TQClass_QuarvoConfig::GetConfigDatabase() const {
    return GetObjectAs<TQClass_QuarvoConfigDatabase>(2);
}
TQClass_QuarvoConfigSpecialFunctions* TQClass_QuarvoConfig::GetConfigSpecialFunctions() const {
    return GetObjectAs<TQClass_QuarvoConfigSpecialFunctions>(3);
}
TQClass_QuarvoConfigDictionaryEdit* TQClass_QuarvoConfig::GetConfigDictionaryEdit() const {
    return GetObjectAs<TQClass_QuarvoConfigDictionaryEdit>(4);
}
TQClass_QuarvoConfigInputCategories* TQClass_QuarvoConfig::GetConfigInputCategories() const {
    return GetObjectAs<TQClass_QuarvoConfigInputCategories>(5);
}

QString TQClass_QuarvoConfig::ExecuteFolder() const {
    return IncludeTrailingPathDelimiter(QCoreApplication::applicationDirPath());
}

QString TQClass_QuarvoConfig::SystemConfigFile() const {
    return GetConfigSystem()->ConfigFolder() + QStringLiteral("SystemConfig.sys");
}

const TStringList& TQClass_QuarvoConfig::SystemDataBases() {
    FSystemDataBases.Clear();
    TStringList files;
    FindFilesByMasks(GetConfigSystem()->ConfigFolder(), QStringLiteral("*.CON"), files, false);
    for (const QString& file : files) {
        const QString name = ExtractFileName(file);
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        FSystemDataBases.Add(dot < 0 ? QString() : name.left(dot));
    }
    return FSystemDataBases;
}

void TQClass_QuarvoConfig::InitIniFileName(const QStringList& Arguments) {
    InitFolders(Arguments);
    FQuarvoIniFileName = GetConfigSystem()->ProgramDataFolder() + QStringLiteral("QUARVO.INI");
}

void TQClass_QuarvoConfig::InitFolders(const QStringList& Arguments) {
    TQClass_QuarvoConfigSystem* system = GetConfigSystem();
    const QString programFolder = QCoreApplication::applicationDirPath();
    system->SetApplicationFolder(programFolder.left(programFolder.lastIndexOf(QLatin1Char('/')) + 1));
    // The start as automation server, which takes the folder from the registry, does not exist on this platform.
    QUARVO_StartInfo info;
    ReadStartInfo(info, Arguments);
    if (!info.AF_Folder.isEmpty()) system->SetProgramDataFolder(info.AF_Folder);
}

void TQClass_QuarvoConfig::ReadIniFile() {
    FIniFile.reset();
    FIniFile = std::make_unique<TExtIniFile>(FQuarvoIniFileName);
    const TExtIniFile& ini = *FIniFile;

    GetConfigSystem()->ReadFromQuarvoIni(ini);
    GetConfigDatabase()->ReadFromQuarvoIni(ini);
    TQClass_QuarvoConfigSpecialFunctions* special = GetConfigSpecialFunctions();
    special->ReadFromQuarvoIni(ini);
    if (special->NetworkKolven) special->ReadKolvenSettings(ini);
    GetConfigDictionaryEdit()->ReadFromQuarvoIni(ini);
    GetConfigInputCategories()->ReadFromQuarvoIni(ini);

    ini.ReadSectionValuesReduced(QStringLiteral("SystemDataBasesGroups"), &SystemDatabasesGroups);
    SystemDatabasesGroups.Sort();
    ini.ReadSectionValuesReduced(QStringLiteral("DBHiddenList"), &DBHiddenList);
    ini.ReadSectionValues(QStringLiteral("DatTypesOrder"), DatTypesOrder);
    ini.ReadSectionValues(QStringLiteral("TextMacros"), TextMacros);
    ini.ReadSectionValues(QStringLiteral("Pellox"), PelloxCommands);

    ReadDataseqCalculations();

    const QString pd = GetConfigSystem()->ProgramDataFolder();
    const QString rtf = ReplaceAllTextIgnoreCase(
        ini.ReadString(QStringLiteral("Help"), QStringLiteral("LocalRTF"), QString()), QuarvoRootMacro, pd);
    LocalRTFFolder = LocalFolder(rtf);
    OstrelDefaultUnitSystem = ini.ReadString(QStringLiteral("Ostrel"), QStringLiteral("DefaultUnitSystem"), QString());

    for (auto [section, list] :
         {std::pair{"LayoutLists", &SystemLayoutLists}, std::pair{"LayoutFolders", &SystemLayoutFolders}}) {
        TStringList values;
        ini.ReadSectionValuesReduced(QString::fromLatin1(section), &values);
        list->Clear();
        for (const QString& value : values) list->Add(LocalPathWithRoot(value, pd));
    }
}

void TQClass_QuarvoConfig::ReadDataseqCalculations() {
    DataseqCalculations->FreeAll();
    TStringList values;
    FIniFile->ReadSectionValuesReduced(QStringLiteral("DataSequenceCalculation"), &values);
    const QString pd = GetConfigSystem()->ProgramDataFolder();
    for (const QString& value : values) {
        auto* item = DataseqCalculations->AddClassToCollection<TQClass_DataseqCalculation>();
        if (value.contains(QStringLiteral(".QLO"), Qt::CaseInsensitive)) {
            item->SetCalculationType(TDataseqCalculationType::tdsct_layout);
            item->SetName(LocalPathWithRoot(value, pd));
        } else {
            item->SetCalculationType(TDataseqCalculationType::tdsct_formula);
            item->SetName(value);
        }
    }
}

void TQClass_QuarvoConfig::RefreshSystemDatabases() {
    SystemDatabasesGroups.Clear();
    const TExtIniFile ini(FQuarvoIniFileName);
    ini.ReadSectionValuesReduced(QStringLiteral("SystemDataBasesGroups"), &SystemDatabasesGroups);
}

bool TQClass_QuarvoConfig::CanEditDictionary(const QString& Desc) const {
    return GetConfigSystem()->SystemEdit || GetConfigDictionaryEdit()->CanEditDictionary(Desc);
}

void TQClass_QuarvoConfig::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    if (!FIniFile) FIniFile = std::make_unique<TExtIniFile>(FQuarvoIniFileName);
    FIniFile->WriteString(Section, Ident, Value);
}

void TQClass_QuarvoConfig::SaveQuarvoIniFile(const QString& AFileName) {
    Q_UNUSED(AFileName);
    if (FIniFile) FIniFile->UpdateFile();
}

// ---------------------------------------------------------------------------------------------------------------
// The global configuration

void InitQuarvoConfig(const QStringList& Arguments) {
    DoneQuarvoConfig();
    QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
    QuarvoConfig->InitIniFileName(Arguments);
    QuarvoConfig->ReadIniFile();
    InitLocaleDateOrder();
    FormatSettings.ShortDateFormat = LocaleDateFormatText;
}

void InitQuarvoConfig() {
    InitQuarvoConfig(QCoreApplication::arguments().mid(1));
}

void DoneQuarvoConfig() {
    delete QuarvoConfig;
    QuarvoConfig = nullptr;
}

} // namespace quarvo
