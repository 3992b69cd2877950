#include "config/TQClass_DatabaseSettings.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/QuarvoClassFiles.h"
#include "platform/SysUtils.h"

#include <iterator>

namespace quarvo {

namespace {
using TDDL = TQClass_DatabaseSettingsDDL;
// A keyword property, readable and writable by name (the managed bindings of the DDL page).
template <QString (TDDL::*Get)() const, void (TDDL::*Set)(const QString&)>
PublishedProperty DDLKeywordProperty(const char* AName) {
    return {QLatin1String(AName),
            TTypeKind::tkUString,
            QStringLiteral("string"),
            [](const TObject* o) { return QVariant((static_cast<const TDDL*>(o)->*Get)()); },
            nullptr,
            [](TObject* o, const QVariant& v) { (static_cast<TDDL*>(o)->*Set)(v.toString()); }};
}
} // namespace

QUARVO_CLASS_IMPL_EX(TQClass_DatabaseSettingsDDL, {},
                     {DDLKeywordProperty<&TDDL::UserDDLSMALLINT, &TDDL::SetUserDDLSMALLINT>("UserDDLSMALLINT"),
                      DDLKeywordProperty<&TDDL::UserDDLINTEGER, &TDDL::SetUserDDLINTEGER>("UserDDLINTEGER"),
                      DDLKeywordProperty<&TDDL::UserDDLFLOAT, &TDDL::SetUserDDLFLOAT>("UserDDLFLOAT"),
                      DDLKeywordProperty<&TDDL::UserDDLVARCHAR, &TDDL::SetUserDDLVARCHAR>("UserDDLVARCHAR"),
                      DDLKeywordProperty<&TDDL::UserDDLBLOB, &TDDL::SetUserDDLBLOB>("UserDDLBLOB"),
                      DDLKeywordProperty<&TDDL::UserDDLDATE, &TDDL::SetUserDDLDATE>("UserDDLDATE"),
                      DDLKeywordProperty<&TDDL::UserDDLTIMESTAMP, &TDDL::SetUserDDLTIMESTAMP>("UserDDLTIMESTAMP"),
                      DDLKeywordProperty<&TDDL::UserDDLMEMO, &TDDL::SetUserDDLMEMO>("UserDDLMEMO"),
                      DDLKeywordProperty<&TDDL::UserDDLADDCOLUMN, &TDDL::SetUserDDLADDCOLUMN>("UserDDLADDCOLUMN"),
                      DDLKeywordProperty<&TDDL::UserDDLALTERCOLUMN, &TDDL::SetUserDDLALTERCOLUMN>("UserDDLALTERCOLUMN"),
                      DDLKeywordProperty<&TDDL::UserDDLDROPCOLUMN, &TDDL::SetUserDDLDROPCOLUMN>("UserDDLDROPCOLUMN"),
                      {QStringLiteral("UserDefined"), TTypeKind::tkEnumeration, QStringLiteral("Boolean"),
                       [](const TObject* o) { return QVariant(static_cast<const TDDL*>(o)->UserDefined()); }, nullptr,
                       [](TObject* o, const QVariant& v) { static_cast<TDDL*>(o)->SetUserDefined(v.toBool()); }}})
namespace {
const TQClass_DatabaseSettings* SettingsOf(const TObject* o) {
    return static_cast<const TQClass_DatabaseSettings*>(o);
}
} // namespace

// The JSON export is a report for outside readers: the connection string goes out with its password masked.
QUARVO_CLASS_IMPL_EX(
    TQClass_DatabaseSettings, {},
    {{"DisplayName", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(SettingsOf(o)->DisplayName); }},
     {"ConnectionString", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(QDO_MaskPassword(SettingsOf(o)->ConnectionString())); }},
     {"Schema", TTypeKind::tkUString, "string", [](const TObject* o) { return QVariant(SettingsOf(o)->Schema()); }},
     {"QOMGroup", TTypeKind::tkUString, "string", [](const TObject* o) { return QVariant(SettingsOf(o)->QOMGroup()); }},
     {"AutoOpen", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) { return QVariant(SettingsOf(o)->AutoOpen()); }},
     {"HideLocationTypes", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) { return QVariant(SettingsOf(o)->HideLocationTypes()); }},
     {"HideEmptyLocationTypes", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) { return QVariant(SettingsOf(o)->HideEmptyLocationTypes()); }},
     {"HideMesPointTypes", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) { return QVariant(SettingsOf(o)->HideMesPointTypes()); }},
     {"HideEmptyMesPointTypes", TTypeKind::tkEnumeration, "Boolean",
      [](const TObject* o) { return QVariant(SettingsOf(o)->HideEmptyMesPointTypes()); }}})

namespace {

using enum TQDO_ProviderType;

// The keywords of the DDL object: property number, INI key, built-in keyword.
struct TDDLKeywordRow {
    int PropertyIdent;
    const char* IniKey;
    const char* BuiltIn;
};
constexpr TDDLKeywordRow DDLKeywordRows[] = {
    {1, "DDL_SMALLINT", "SMALLINT"},
    {2, "DDL_INTEGER", "INTEGER"},
    {3, "DDL_FLOAT", "FLOAT"},
    {4, "DDL_VARCHAR", "VARCHAR"},
    {5, "DDL_BLOB", "BLOB"},
    {6, "DDL_DATE", "DATE"},
    {7, "DDL_DATETIME", "DATETIME"},
    {8, "DDL_MEMO", "MEMO"},
    {9, "DDL_ADDCOLUMN", "ADD COLUMN"},
    {10, "DDL_ALTERCOLUMN", "ALTER COLUMN"},
    {11, "DDL_DROPCOLUMN", "DROP COLUMN"},
};
// The order in which a database section's DDL keys are read.
constexpr int DDLReadOrder[] = {1, 2, 3, 4, 5, 8, 6, 7, 9, 10, 11};

const TDDLKeywordRow& DDLKeywordRow(int PropertyIdent) {
    return DDLKeywordRows[PropertyIdent - 1];
}

// The keywords of the database systems, scanned in this order.
struct TDDLFieldType {
    TQDO_ProviderType ProviderType;
    const char* DDL_Type;
    const char* DDL_ValueDefault;
    const char* DDL_ValueFD;
};
constexpr TDDLFieldType DDLFieldTypes[] = {
    {ProviderType_Oracle, "DDL_VARCHAR", "NVARCHAR", ""},
    {ProviderType_Oracle, "DDL_BLOB", "BLOB", ""},
    {ProviderType_Oracle, "DDL_MEMO", "CLOB", ""},
    {ProviderType_Oracle, "DDL_DATETIME", "DATE", ""},
    {ProviderType_Oracle, "DDL_ADDCOLUMN", "ADD", ""},
    {ProviderType_Oracle, "DDL_ALTERCOLUMN", "MODIFY", ""},
    {ProviderType_Oracle, "DDL_DROPCOLUMN", "", ""},
    {ProviderType_MSSQLServer, "DDL_VARCHAR", "NVARCHAR", ""},
    {ProviderType_MSSQLServer, "DDL_DATETIME", "DATETIME", ""},
    {ProviderType_MSSQLServer, "DDL_BLOB", "VARBINARY(MAX)", ""},
    {ProviderType_MSSQLServer, "DDL_MEMO", "NVARCHAR(MAX)", ""},
    {ProviderType_MSSQLServer, "DDL_ADDCOLUMN", "ADD", ""},
    {ProviderType_PostGre, "DDL_VARCHAR", "CHARACTER VARYING", ""},
    {ProviderType_PostGre, "DDL_DATETIME", "TIMESTAMP", ""},
    {ProviderType_PostGre, "DDL_BLOB", "BYTEA", ""},
    {ProviderType_PostGre, "DDL_FLOAT", "DOUBLE PRECISION", ""},
    {ProviderType_PostGre, "DDL_MEMO", "TEXT", ""},
    {ProviderType_PostGre, "DDL_ALTERCOLUMN", "ALTER COLUMN %s TYPE %s", ""},
    {ProviderType_MySQL, "DDL_FLOAT", "DOUBLE", ""},
    {ProviderType_MySQL, "DDL_BLOB", "LONGBLOB", ""},
    {ProviderType_MySQL, "DDL_MEMO", "LONGTEXT", ""},
    {ProviderType_MySQL, "DDL_ALTERCOLUMN", "MODIFY COLUMN", ""},
    {ProviderType_SQLite, "DDL_DATE", "DATETIME", ""},
    {ProviderType_SQLite, "DDL_BLOB", "BLOB", ""},
    {ProviderType_MSAccess, "DDL_VARCHAR", "TEXT", "TEXT"},
    {ProviderType_MSAccess, "DDL_BLOB", "IMAGE", ""},
    {ProviderType_Firebird, "DDL_DATETIME", "TIMESTAMP", ""},
    {ProviderType_Firebird, "DDL_FLOAT", "DOUBLE PRECISION", ""},
    {ProviderType_Firebird, "DDL_MEMO", "BLOB SUB_TYPE TEXT", ""},
    {ProviderType_Firebird, "DDL_BLOB", "BLOB SUB_TYPE BINARY", ""},
    {ProviderType_Firebird, "DDL_ADDCOLUMN", "ADD", ""},
    {ProviderType_Firebird, "DDL_ALTERCOLUMN", "ALTER COLUMN %s TYPE %s", ""},
    {ProviderType_Firebird, "DDL_DROPCOLUMN", "DROP", ""},
};
static_assert(std::size(DDLFieldTypes) == 33);

// The names that the INI form reads itself and that never stay among the configuration parameters.
constexpr const char* CompatibilityExcludedNames[] = {
    "ADOConnection",
    "FireDACConnection",
    "AutoOpen",
    "HideLocationTypes",
    "HideEmptyLocationTypes",
    "HideMesPointTypes",
    "HideEmptyMesPointTypes",
    "HideDBSysQueries",
    "PasswordEncrypt",
    "QOMGroup",
    "Owner",
};
static_assert(std::size(CompatibilityExcludedNames) == 11);

QString WithoutExcludedNames(const QString& AText) {
    TStringList lines;
    lines.SetText(AText);
    for (const char* name : CompatibilityExcludedNames)
        if (const int i = lines.IndexOfName(QString::fromLatin1(name)); i >= 0) lines.Delete(i);
    return lines.Text();
}

const TQClass_DatabaseSettings* EnclosingSettings(const TQ_Quarvo* Obj) {
    return Obj->GetParentClass<TQClass_DatabaseSettings>();
}

// A login value of an ADO string: empty and the text made of two double quotes count as none.
bool IsLoginValue(const QString& Value) {
    return !Value.isEmpty() && Value != QStringLiteral("\"\"");
}

} // namespace

// ---- TQClass_DatabaseSettingsDDL

void TQClass_DatabaseSettingsDDL::InitProperties() {
    inherited::InitProperties();
    for (const TDDLKeywordRow& row : DDLKeywordRows) InitProperty<TQ_PropertyString>(row.PropertyIdent);
    if (InitProperty<TQ_PropertyByte>(12)) SetUserDefined(false);
}

QString TQClass_DatabaseSettingsDDL::GetUserClassName() const {
    return GetText(11044);
}

QString TQClass_DatabaseSettingsDDL::DDLKeyword(int PropertyIdent) const {
    if (UserDefined()) return GetPVString(PropertyIdent);
    const TDDLKeywordRow& row = DDLKeywordRow(PropertyIdent);
    return GetProviderSecificDDL(QString::fromLatin1(row.IniKey), QString::fromLatin1(row.BuiltIn));
}

QString TQClass_DatabaseSettingsDDL::GetProviderSecificDDL(const QString& ADDLType,
                                                           const QString& ADefaultValue) const {
    const TQClass_DatabaseSettings* settings = EnclosingSettings(this);
    if (!settings || !settings->QDODatabasePointer) return ADefaultValue;
    const TQDO_ProviderType provider = settings->QDODatabasePointer->ProviderType();
    for (const TDDLFieldType& row : DDLFieldTypes) {
        if (row.ProviderType != provider || !SameText(QString::fromLatin1(row.DDL_Type), ADDLType)) continue;
        if (settings->DatabaseType() != TQDO_DataBaseType::FDC_DataBase) return ADefaultValue;
        const QString value = QString::fromLatin1(row.DDL_ValueFD);
        return value.isEmpty() ? QString::fromLatin1(row.DDL_ValueDefault) : value;
    }
    return ADefaultValue;
}

bool TQClass_DatabaseSettingsDDL::HasUserDDLSetting() const {
    for (const TDDLKeywordRow& row : DDLKeywordRows)
        if (!GetPVString(row.PropertyIdent).isEmpty()) return true;
    return false;
}

// ---- TQClass_DatabaseSettings

// The tree of a connection's editor shows the DDL keywords, the user restriction and the document settings, in this
// order (their sort ids).
void TQClass_DatabaseSettings::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    if (InitProperty<TQ_PropertyByte>(2)) SetDatabaseType(TQDO_DataBaseType::FDC_DataBase);
    InitQuarvoClass(TQClass_DatabaseSettingsDocuments::Class(), 3, 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetAutoOpen(false);
    if (InitProperty<TQ_PropertyByte>(5)) SetHideLocationTypes(false);
    if (InitProperty<TQ_PropertyByte>(6)) SetHideEmptyLocationTypes(true);
    if (InitProperty<TQ_PropertyByte>(7)) SetHideMesPointTypes(false);
    if (InitProperty<TQ_PropertyByte>(8)) SetHideEmptyMesPointTypes(true);
    if (InitProperty<TQ_PropertyByte>(9)) SetHideDBSysQueries(false);
    if (InitProperty<TQ_PropertyByte>(10)) SetUseStoredPassword(false);
    if (InitProperty<TQ_PropertyString>(11)) SetUserName(QStringLiteral(" "));
    if (InitProperty<TQ_PropertyString>(12)) SetPassword(QStringLiteral(" "));
    InitQuarvoClass(TQClass_DatabaseSettingsDDL::Class(), 13, 1);
    InitProperty<TQ_PropertyString>(14);
    InitQuarvoClass(TQClass_UserRestrictions::Class(), 15, 2);
    InitProperty<TQ_PropertyString>(16);
    InitProperty<TQ_PropertyString>(17);
}

void TQClass_DatabaseSettings::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11212);
}

TSTMIdf TQClass_DatabaseSettings::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DatabaseConnectionConfig, OldStreamClassID);
}

QString TQClass_DatabaseSettings::GetUserClassName() const {
    return GetText(7666);
}

void TQClass_DatabaseSettings::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    auto* source = dynamic_cast<TQClass_DatabaseSettings*>(Source);
    if (!source) return;
    UserRegistry = source->UserRegistry;
    DisplayName = source->DisplayName;
    FConfigParams = std::make_unique<TStringList>(source->ConfigParams());
}

void TQClass_DatabaseSettings::GetJSONExportPropertyNames(TStringList& AList) const {
    inherited::GetJSONExportPropertyNames(AList);
    for (const char* name : {"DisplayName", "ConnectionString", "Schema", "QOMGroup", "AutoOpen", "HideLocationTypes",
                             "HideEmptyLocationTypes", "HideMesPointTypes", "HideEmptyMesPointTypes"})
        AList.Add(QString::fromLatin1(name));
}

QString TQClass_DatabaseSettings::ConnectionString() const {
    return GetPVPathString(1);
}

void TQClass_DatabaseSettings::SetConnectionString(const QString& Value) {
    QString text = Value;
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    SetPVPathString(1, text);
}

void TQClass_DatabaseSettings::SetConnectionString(TQDO_DataBaseType AConfiguredConnectionType,
                                                   const QString& AConnectionString) {
    switch (AConfiguredConnectionType) {
    case TQDO_DataBaseType::ADO_DataBase:
        SetConnectionString(BuildFDCConnectionStringFromADO(AConnectionString));
        break;
    case TQDO_DataBaseType::FDC_DataBase:
        SetConnectionString(AConnectionString);
        break;
    default:
        break;
    }
    SetDatabaseType(TQDO_DataBaseType::FDC_DataBase);
}

QString TQClass_DatabaseSettings::FinalConnectionString() const {
    return ExpandQuarvoRootPath(ConnectionString());
}

QString TQClass_DatabaseSettings::ConnectionParam(const QString& ParamName) const {
    return QDO_ConnectionStringValue(ConnectionString(), ParamName);
}

TQClass_DatabaseSettingsDocuments* TQClass_DatabaseSettings::DocumentSettings() const {
    return GetObjectAs<TQClass_DatabaseSettingsDocuments>(3);
}

QString TQClass_DatabaseSettings::UserName() const {
    return UseStoredPassword() ? GetPVString(11) : QString();
}

QString TQClass_DatabaseSettings::Password() const {
    return UseStoredPassword() ? GetPVString(12) : QString();
}

TQClass_DatabaseSettingsDDL* TQClass_DatabaseSettings::DDL() const {
    return GetObjectAs<TQClass_DatabaseSettingsDDL>(13);
}

QString TQClass_DatabaseSettings::CompatibilityString() const {
    return WithoutExcludedNames(GetPVString(14));
}

void TQClass_DatabaseSettings::SetCompatibilityString(const QString& Value) {
    SetPVString(14, WithoutExcludedNames(Value));
}

TQClass_UserRestrictions* TQClass_DatabaseSettings::UserRestrictions() const {
    return GetObjectAs<TQClass_UserRestrictions>(15);
}

TStringList& TQClass_DatabaseSettings::ConfigParams() {
    if (!FConfigParams) FConfigParams = std::make_unique<TStringList>();
    FConfigParams->SetText(CompatibilityString());
    return *FConfigParams;
}

void TQClass_DatabaseSettings::GetDatabaseGroups(TStringList& AList) const {
    if (QuarvoConfig)
        AList.Assign(QuarvoConfig->SystemDatabasesGroups);
    else
        AList.Clear();
}

void TQClass_DatabaseSettings::ReadFromConfigFile(const TExtIniFile& AIniFile, const QString& ASectionName,
                                                  bool APriorityDDLOnly) {
    auto readString = [&](const char* Key, const QString& Default = QString()) {
        return AIniFile.ReadString(ASectionName, QString::fromLatin1(Key), Default);
    };
    auto readBool = [&](const char* Key, bool Default) {
        return AIniFile.ReadBool(ASectionName, QString::fromLatin1(Key), Default);
    };
    auto readInteger = [&](const char* Key) { return AIniFile.ReadInteger(ASectionName, QString::fromLatin1(Key), 0); };

    if (!APriorityDDLOnly) {
        TStringList lines;
        AIniFile.ReadSectionValues(ASectionName, lines);
        SetCompatibilityString(lines.Text());

        if (ConnectionString().isEmpty()) {
            const QString ado = readString("ADOConnection");
            if (!ado.isEmpty()) {
                SetConnectionString(TQDO_DataBaseType::ADO_DataBase, ado);
            } else {
                const QString fireDAC = readString("FireDACConnection");
                if (!fireDAC.isEmpty()) SetConnectionString(TQDO_DataBaseType::FDC_DataBase, fireDAC);
            }
        }
        // Once more through the setter, so that the program-data folder is folded into the path macro.
        if (QuarvoConfig) SetConnectionString(ConnectionString());

        SetQOMGroup(readString("QOMGroup"));
        SetSchema(readString("Owner").section(QLatin1Char(','), 0, 0));
        if (SameText(readString("ObjOwner", QStringLiteral("DBLOGIN")), QStringLiteral("WORKSTATIONLOGIN")))
            ObjOwnerWSLogin = true;
        SysQueryOwner = readString("SysQueryOwner", QStringLiteral("SYSTEM"));
        if (SysQueryOwner.isEmpty()) SysQueryOwner = QStringLiteral("SYSTEM");
        ProjectListDataSource = readString("ProjectListDataSource");
        StatusFlag = readInteger("StatusFlag");
        SetAutoOpen(readBool("AutoOpen", false));
        AutoOpenMethodID = readInteger("AutoOpenMethodID");
        SetHideLocationTypes(readBool("HideLocationTypes", false));
        SetHideEmptyLocationTypes(readBool("HideEmptyLocationTypes", true));
        SetHideMesPointTypes(readBool("HideMesPointTypes", false));
        SetHideEmptyMesPointTypes(readBool("HideEmptyMesPointTypes", true));
        SetHideDBSysQueries(readBool("HideDBSysQueries", false));
        AllowedObjectTypes = readString("AllowedObjectTypes");
        LoginProc = readString("LoginProc");
        LocLoadProc = readString("LocLoadProc");
        LocEditProc = readString("LocEditProc");
    }

    TQClass_DatabaseSettingsDDL* ddl = DDL();
    for (const int ident : DDLReadOrder) {
        const QString key = QString::fromLatin1(DDLKeywordRow(ident).IniKey);
        if (AIniFile.ValueExists(ASectionName, key))
            ddl->SetPVString(ident, Trim(AIniFile.ReadString(ASectionName, key, QString())));
    }

    const QString dateFormatKey = QStringLiteral("ParamDateFormat");
    ParamDateFormat = AIniFile.ValueExists(ASectionName, dateFormatKey)
                          ? AIniFile.ReadString(ASectionName, dateFormatKey, QString())
                          : QStringLiteral("#mm/dd/yyyy#");
    if (ParamDateFormat.startsWith(QStringLiteral("''"))) ParamDateFormat = ParamDateFormat.mid(1).chopped(1);

    ddl->SetUserDefined(ddl->HasUserDDLSetting());
    DocumentSettings()->ReadFromConfigFile(AIniFile);
}

QString TQClass_DatabaseSettings::BuildFDCConnectionStringFromADO(const QString& AADOConnectionString) {
    TStringList ado;
    SplitTextByChar(AADOConnectionString, QLatin1Char(';'), ado, true, true);
    if (ado.Count() == 0) return QString();
    auto value = [&ado](const char* Name) { return ado.Values(QString::fromLatin1(Name)); };
    const QString provider = value("PROVIDER");
    auto providerIs = [&provider](const char* Prefix) {
        return provider.startsWith(QString::fromLatin1(Prefix), Qt::CaseInsensitive);
    };

    TStringList fdc;
    if (providerIs("MICROSOFT.JET.OLEDB") || providerIs("MICROSOFT.ACE.OLEDB")) {
        fdc.SetValues(QStringLiteral("DRIVERID"), QStringLiteral("MSACC"));
        fdc.SetValues(QStringLiteral("Database"), value("DATA SOURCE"));
        if (SameText(value("MODE"), QStringLiteral("Share Deny Write")))
            fdc.SetValues(QStringLiteral("ReadOnly"), QStringLiteral("True"));
    }
    if (providerIs("SQLOLEDB.1")) {
        fdc.SetValues(QStringLiteral("DRIVERID"), QStringLiteral("MSSQL"));
        fdc.SetValues(QStringLiteral("Server"), value("DATA SOURCE"));
        fdc.SetValues(QStringLiteral("Database"), value("Initial Catalog"));
    }
    if (providerIs("ORAOLEDB.ORACLE.1") || providerIs("MSDAORA.1")) {
        fdc.SetValues(QStringLiteral("DRIVERID"), QStringLiteral("ORA"));
        fdc.SetValues(QStringLiteral("Database"), value("DATA SOURCE"));
    }
    if (providerIs("OleSQLite.SQLiteSource.1")) {
        fdc.SetValues(QStringLiteral("DRIVERID"), QStringLiteral("SQLite"));
        fdc.SetValues(QStringLiteral("Database"), value("DATA SOURCE"));
    }
    if (providerIs("MSDASQL.1")) throw EQuarvoError::CreateRes(10327);

    if (const QString user = value("USER ID"); IsLoginValue(user)) fdc.SetValues(QStringLiteral("USER_NAME"), user);
    if (const QString password = value("Password"); IsLoginValue(password))
        fdc.SetValues(QStringLiteral("Password"), password);
    return JoinStrings(fdc, QStringLiteral(";"));
}

} // namespace quarvo
