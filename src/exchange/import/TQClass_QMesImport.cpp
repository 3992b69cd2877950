/*
 * Sets up a measurement import job and answers the questions its formulas ask while records are
 * calculated. InitRuntime builds the measurement loader, the object cache and the search index,
 * and ties the loader's events to the job. InitializeFromParams then works through a parameter
 * text in a fixed order: database, data type, import file, links, options. Each stage relies on
 * the one before it, and a failed check ends the sequence with the earlier results left in place.
 * The links come either from the text or from an older definition, which is translated into the
 * same child objects. The event answers share the current database, the current formula INVID and
 * the records already loaded.
 */
#include "exchange/import/TQClass_QMesImport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "exchange/import/TQClass_StringSearchIDs.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "shell/TQuarvoOM.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace quarvo {

namespace {

const QString ParamsSection = QStringLiteral("Params");
const QString DataSourceSection = QStringLiteral("DataSource");
const QString OptionsSection = QStringLiteral("ImportOptions");

// The automation error code of a database that could not be opened.
constexpr int DatabaseOpenFailedCode = 6;

// The message lines of the exception, newest first.
void AddExceptionLines(const std::exception& E, TStringList& ALines) {
    // Errors are stored oldest first, so the loop runs from the last index down: a list of "open",
    // "login" gives "login", then "open". An EQuarvoError with an empty list falls through to the
    // general text below, so the caller gets a line in that case too.
    if (const auto* Q = dynamic_cast<const EQuarvoError*>(&E); Q && Q->Errors().Count() > 0) {
        for (int i = Q->Errors().Count() - 1; i >= 0; --i) ALines.Add(Q->Errors().Strings(i));
        return;
    }
    ALines.Add(ExceptionMessage(E));
}

// Raises when there is no application object. InitializeFromParams calls this inside its try
// block, so the error becomes a line for the caller. The database belongs to the application's
// list or its users: the job keeps a plain pointer and does not delete it.
TQClass_Database* OpenNamedDatabase(const QString& AName, const QString& AUser, const QString& APassword) {
    if (!QuarvoApplication) throw Exception(GetTextFmt(2465, {AName}));
    return QuarvoApplication->Databases()->WebServiceDataBaseNeeded(AName, AUser, APassword);
}

// True for "true" or "1" without regard to case; the default when the key is missing.
bool OptionBool(const TStringList& AValues, const QString& AName, bool ADefault) {
    // Tests for the key rather than for an empty value, because the default applies only to a
    // missing key. A key that is present with other text, such as "yes", gives false even where
    // ADefault is true.
    if (AValues.IndexOfName(AName) < 0) return ADefault;
    const QString Value = Trim(AValues.Values(AName));
    return SameText(Value, QStringLiteral("true")) || Value == QStringLiteral("1");
}

// The most of the first line that the separator test reads.
constexpr qint64 CsvFirstLineLimit = 64 * 1024;

// ";" when the first line of the file holds one, else ","; an empty file gives ",". Only the first line is read,
// up to its line break or CsvFirstLineLimit bytes, so a large file or one without line break is never read whole.
QString CsvSeparator(const QString& AFileName) {
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly)) throw EFOpenError(GetTextFmt(1686, {AFileName}));
    const QByteArray First = File.readLine(CsvFirstLineLimit + 1);
    // One semicolon is enough, wherever it stands in the line: "Id;Date" and "Id,Date;Value" both
    // give ";", while "Id,Date" gives ",".
    return First.contains(';') ? QStringLiteral(";") : QStringLiteral(",");
}

// The name=value lines of the section.
TStringList SectionLines(const TExtMemIniFile& AIni, const QString& ASection) {
    // The list is filled by the call and returned by value, so callers such as ReadOptions can
    // look up several keys without going back to the INI object.
    TStringList Lines;
    AIni.ReadSectionValues(ASection, Lines);
    return Lines;
}

// The first ten characters of an INVID name the site object: the project id and a four-digit object number.
constexpr int ObjectKeyLength = 10;
// The index of the cached object-type descriptor in a measuring-point link record.
constexpr int LinkObjectTypeField = 2;

} // namespace

QString MeasurementImportNotAvailableText() {
    return QStringLiteral("The measurement import is not available yet.");
}

// ---------------------------------------------------------------------------------------------------------------
// Data source

QUARVO_CLASS_IMPL_EX(TQClass_QMesImportDataSource,
                     {{1, "TableName", "TQ_PropertyString"},
                      {2, "FirstLineHeader", "TQ_PropertyByte"},
                      {3, "DateFormat", "TQ_PropertyString"},
                      {4, "ImportFormat", "TQ_PropertyByte"},
                      {5, "OptionsLDM", "TQClass_QMesImportDataSourceLDM"}})

void TQClass_QMesImportDataSource::InitProperties() {
    // The inherited properties are set up first. The indexes used below must agree with the class
    // table above and with the getters, which address properties by the same numbers.
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    // A default is written only when InitProperty returns true, so a call that returns false
    // leaves the present value alone.
    if (InitProperty<TQ_PropertyByte>(2)) SetFirstLineHeader(true);
    if (InitProperty<TQ_PropertyString>(3))
        SetDateFormat(QString(LocaleDateFormatText).replace(QLatin1Char('/'), FormatSettings.DateSeparator));
    if (InitProperty<TQ_PropertyByte>(4)) SetImportFormat(TQMesImportFormat::qmipfo_sdm);
    InitQuarvoClass(TQClass_QMesImportDataSourceLDM::Class(), 5);
}

TQClass_QMesImportDataSourceLDM* TQClass_QMesImportDataSource::OptionsLDM() const {
    return GetObjectAs<TQClass_QMesImportDataSourceLDM>(5);
}

// ---------------------------------------------------------------------------------------------------------------
// The job

QUARVO_CLASS_IMPL_EX(TQClass_QMesImport,
                     {{1, "DataSource", "TQClass_QMesImportDataSource"},
                      {2, "MesPointLink", "TQClass_QMesImportMesPointLink"},
                      {3, "ParameterLink", "TQClass_QMesImportParameterLink"},
                      {4, "Options", "TQClass_QMesImportOptions"},
                      {5, "DestinationMesPoint", "TQ_PropertyString"}})

TQClass_QMesImport::~TQClass_QMesImport() = default;

void TQClass_QMesImport::InitProperties() {
    // The child numbers are the ones that DataSource, MesPointLink, ParameterLink and Options read
    // back. Changing one here means changing the class table and the getter with it.
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QMesImportDataSource::Class(), 1);
    InitQuarvoClass(TQClass_QMesImportMesPointLink::Class(), 2);
    InitQuarvoClass(TQClass_QMesImportParameterLink::Class(), 3);
    InitQuarvoClass(TQClass_QMesImportOptions::Class(), 4);
    InitProperty<TQ_PropertyString>(5);
}

void TQClass_QMesImport::InitRuntime() {
    inherited::InitRuntime();
    // The mode, the database pointer, the preview and the project id go back to their empty state
    // before the helpers are created, so nothing of them carries over when this runs on a job that
    // was used before.
    FImportMode = TQMesImportMode::QMesImport_Undefined;
    FDatabase = nullptr;
    FImportData.reset();
    FCurrentProjectID.clear();
    FDBData_Measurements = CreateRuntime<TQClass_DBData_Measurements>();
    // The handlers capture this. That holds because the job owns the loader through a unique_ptr,
    // so the loader ends with the job.
    FDBData_Measurements->OnGetQuarvoObject = [this](TObject*, const QString& AINVID) {
        return GetQuarvoObject(AINVID);
    };
    FDBData_Measurements->OnGetQuarvoObjectDescriptor = [this](TObject*, const QString& AINVID) {
        return GetQuarvoObjectDescriptor(AINVID);
    };
    FDBData_Measurements->OnGetOriginalRecord = [this](TObject*, const TQClass_Record* ARecord) {
        return GetOriginalRecord(ARecord);
    };
    // The first text the event passes is not used: GetDataTypeData takes the INVID from
    // FCurrentFormulaRecINVID. That field must therefore be set before the formulas of a record
    // are calculated.
    FDBData_Measurements->OnGetDataTypeData = [this](TObject*, const QString&, const QString& ARelated) {
        return GetDataTypeData(ARelated);
    };
    FQuarvoObjectsCache = CreateRuntime<TQClass_QuarvoObjectsCache>();
    FSearchIndex = std::make_unique<TQClass_StringSearchIDs>();
    FImportProtocol.Clear();
    LoadConfigs = {TQMesImportLoadConfig::qmilcfg_DataSource, TQMesImportLoadConfig::qmilcfg_MesPointLinks,
                   TQMesImportLoadConfig::qmilcfg_ParameterLinks, TQMesImportLoadConfig::qmilcfg_Options};
    PARSMPID = 0;
}

QString TQClass_QMesImport::GetUserClassName() const {
    return GetText(3219);
}

TSTMIdf TQClass_QMesImport::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_MESIMPORTCFG, OldStreamClassID);
}

TQClass_QMesImportDataSource* TQClass_QMesImport::DataSource() const {
    return GetObjectAs<TQClass_QMesImportDataSource>(1);
}

TQClass_QMesImportMesPointLink* TQClass_QMesImport::MesPointLink() const {
    return GetObjectAs<TQClass_QMesImportMesPointLink>(2);
}

TQClass_QMesImportParameterLink* TQClass_QMesImport::ParameterLink() const {
    return GetObjectAs<TQClass_QMesImportParameterLink>(3);
}

TQClass_QMesImportOptions* TQClass_QMesImport::Options() const {
    return GetObjectAs<TQClass_QMesImportOptions>(4);
}

quint16 TQClass_QMesImport::MethodCaptionID() const {
    // The default branch serves both the undefined mode and the import of measurement records, so
    // a mode added to the enumeration shares caption 7125 until it gets its own case.
    switch (FImportMode) {
    case TQMesImportMode::QMesImportMesData_Samples: return 6125;
    case TQMesImportMode::QMesImportGenData_NewObjects: return 4143;
    case TQMesImportMode::QMesImportGenData_UpdateObjects: return 4034;
    default: return 7125;
    }
}

// ADatabase is passed by reference because a database opened here is handed back to the caller,
// and it stays set even when a later check fails. Values read before a failure also remain in the
// job, so the caller has to look at AErrorMessages before it uses them.
void TQClass_QMesImport::InitializeFromParams(TQClass_Database*& ADatabase, const QString& AParams,
                                              TStringList& AErrorMessages) {
    TExtMemIniFile Ini;
    Ini.SetStringsFromString(AParams);
    // 1. the report file and the database
    FParamsImpRepFile = Ini.ReadString(ParamsSection, QStringLiteral("ImpRepFile"), QString());
    // A database given by the caller wins: the keys Database, Username and Password are then not
    // read at all.
    if (!ADatabase) {
        const QString Password = Ini.ReadString(ParamsSection, QStringLiteral("Password"), QString());
        try {
            // When the opening raises, the assignment does not take place, so ADatabase stays null
            // and the caller can see that there is no database.
            ADatabase = OpenNamedDatabase(Ini.ReadString(ParamsSection, QStringLiteral("Database"), QString()),
                                          Ini.ReadString(ParamsSection, QStringLiteral("Username"), QString()),
                                          Password);
        } catch (const std::exception& E) {
            // The lines go into a local list first, because they are changed before they reach the
            // caller. The test for an empty password is needed: replacing an empty text in a
            // QString would put "***" between all characters of the message.
            TStringList Lines;
            AddExceptionLines(E, Lines);
            // A driver's message may quote its connection settings: the password never reaches the lines.
            for (int i = 0; i < Lines.Count(); ++i)
                AErrorMessages.Add(Password.isEmpty() ? Lines.Strings(i)
                                                      : QString(Lines.Strings(i)).replace(Password, QStringLiteral("***")));
            AutomationErrorCode = DatabaseOpenFailedCode;
            return;
        }
    }
    FDatabase = ADatabase;
    // 2. the data type
    FDataTypeDesc = Ini.ReadString(ParamsSection, QStringLiteral("DatType"), QString());
    // Set before the type is looked up, so the descriptor stays in the link even when the type
    // turns out to be unknown. GetOriginalRecord later uses it to find the loaded records.
    ParameterLink()->SetDataObjectTypeDesc(FDataTypeDesc);
    // A missing database or description is not an error of its own: it leaves Type null and is
    // reported below as an unknown data type.
    TQClass_MeasurementDescription* Description = FDatabase ? FDatabase->MeasurementDescription() : nullptr;
    const TQClass_MeasurementDataType* Type =
        Description ? Description->DATATYPE_ROOT_FindDataType(FDataTypeDesc) : nullptr;
    if (!Type) {
        AErrorMessages.Add(GetTextFmt(6852, {FDataTypeDesc}));
        return;
    }
    // Such a type exists but may not be written by an import, so it gets a message other than the
    // one for an unknown type.
    if (Type->Option_ReadOnly() || Type->Option_Hidden()) {
        AErrorMessages.Add(GetText(6197));
        return;
    }
    // The structure check may raise. Its lines are added to the caller's list, and the import file
    // is not looked at in that case.
    try {
        FDatabase->MEASUREMENTS_CheckDataTypeStructures(*Type);
    } catch (const std::exception& E) {
        AddExceptionLines(E, AErrorMessages);
        return;
    }
    // 3. and 4. the import file
    if (!ReadImportFile(Ini, AErrorMessages)) return;
    // 5. the links, from an older definition or from the text
    const QString ImpType = Ini.ReadString(ParamsSection, QStringLiteral("ImpType"), QString());
    // ImpType may hold several marks, because both this test and ReadImportFile only look for a
    // part of the text. "CSVCOL" is read as a CSV file and takes its links from the sections, even
    // when ImpCmdFile is given.
    const QString CommandFile = ImpType.contains(QStringLiteral("COL"))
                                    ? QString()
                                    : Ini.ReadString(ParamsSection, QStringLiteral("ImpCmdFile"), QString());
    // The two sources exclude each other: with a definition file, the DataSource, MesPointLink and
    // ParameterLink sections are not read.
    if (!CommandFile.isEmpty()) ReadDefinitionFile(CommandFile);
    else ReadLinks(Ini);
    // Runs after the links have been filled from either source. Type is not null here, since an
    // unknown type has already ended the method.
    ParameterLink()->SetupDataTypeFields(Type, false);
    // 6. the options
    ReadOptions(Ini);
}

bool TQClass_QMesImport::ReadImportFile(const TExtMemIniFile& AIni, TStringList& AErrorMessages) {
    const QString ImpType = AIni.ReadString(ParamsSection, QStringLiteral("ImpType"), QString());
    const QString DataFile = AIni.ReadString(ParamsSection, QStringLiteral("ImpDatFile"), QString());
    // The marks are tested in the order ACC, DBF, CSV and the first one found decides, so a text
    // with both ACC and CSV is treated as ACC.
    if (ImpType.contains(QStringLiteral("ACC"))) {
        // Splits at the first bar: "data.mdb|Values" gives the file "data.mdb" and the table
        // "Values". Without a bar both parts become empty, and the file check at the end then
        // reports the file as missing.
        const int Bar = DataFile.indexOf(QLatin1Char('|'));
        FParamsImportFile = Bar < 0 ? QString() : DataFile.left(Bar);
        FParamsImportTable = Bar < 0 ? QString() : DataFile.mid(Bar + 1);
        FParamsFirstLineHeader = false;
    } else if (ImpType.contains(QStringLiteral("DBF"))) {
        FParamsImportFile = DataFile;
        // The table name keeps the extension: "import/points.dbf" gives "points.dbf".
        FParamsImportTable = ExtractFileName(DataFile);
        FParamsFirstLineHeader = false;
    } else if (ImpType.contains(QStringLiteral("CSV"))) {
        FParamsImportFile = DataFile;
        FParamsFirstLineHeader = true;
        // A missing file is reported below as missing, not as unreadable.
        const QString Local = DataFile.isEmpty() ? QString() : ToLocalPath(DataFile);
        // The separator takes the place of a table name, since a CSV file has no tables.
        // CsvSeparator raises for a file that exists but cannot be opened, and that error passes
        // through to the caller of InitializeFromParams.
        if (!Local.isEmpty() && QFileInfo(Local).isFile()) FParamsImportTable = CsvSeparator(Local);
    } else {
        AErrorMessages.Add(GetTextFmt(7882, {ImpType}));
        return false;
    }
    // Shared by the three import types. Only the test uses the local path; the member keeps the
    // path as it was given, so later readers have to convert it themselves. A directory does not
    // pass, because isFile is asked.
    if (FParamsImportFile.isEmpty() || !QFileInfo(ToLocalPath(FParamsImportFile)).isFile()) {
        AErrorMessages.Add(GetTextFmt(3692, {FParamsImportFile}));
        return false;
    }
    return true;
}

void TQClass_QMesImport::ReadLinks(const TExtMemIniFile& AIni) {
    TQClass_QMesImportDataSource& Source = *DataSource();
    // Only "Col", in upper or lower case, switches to the long format. Other texts or a missing
    // key leave the present format, which is qmipfo_sdm by default.
    if (SameText(AIni.ReadString(DataSourceSection, QStringLiteral("ImportFormat"), QString()), QStringLiteral("Col")))
        Source.SetImportFormat(TQMesImportFormat::qmipfo_ldm);
    TQClass_QMesImportDataSourceLDM& LDM = *Source.OptionsLDM();
    TQClass_StringList& Groups = *LDM.GroupFields();
    // The group fields are replaced, not extended, so reading a second text does not add to the
    // fields of the first.
    Groups.FreeAll();
    // Reads GroupField0 to GroupField9 and closes gaps: with only GroupField0 and GroupField2
    // filled, the list holds two entries at positions 0 and 1. The position in the list is thus
    // not the number in the key.
    for (int i = 0; i <= 9; ++i) {
        const QString Field = AIni.ReadString(DataSourceSection, QStringLiteral("GroupField%1").arg(i), QString());
        if (!Field.isEmpty()) Groups.AddString(Field);
    }
    LDM.SetParameterField(AIni.ReadString(DataSourceSection, QStringLiteral("ParameterField"), QString()));
    LDM.SetValueField(AIni.ReadString(DataSourceSection, QStringLiteral("ValueField"), QString()));
    TQClass_QMesImportMesPointLink& Points = *MesPointLink();
    // The links are imported before PrepareAddedLinks is called with the name of the link column.
    // AssignDefinitions keeps the same order.
    Points.ImportLinks(SectionLines(AIni, QStringLiteral("MesPointLink")), true);
    Points.PrepareAddedLinks(AIni.ReadString(DataSourceSection, QStringLiteral("MesPointLink"), QString()));
    ParameterLink()->ImportLinks(SectionLines(AIni, QStringLiteral("ParameterLink")));
}

void TQClass_QMesImport::ReadDefinitionFile(const QString& AFileName) {
    // The older definition lives only within this method. AssignDefinitions takes what the job
    // needs from it before it is released. Loading errors are not caught here or in
    // InitializeFromParams.
    auto Definition = CreateRoot<TQClass_MesImport>();
    Definition->LoadFromClassXMLFile(ToLocalPath(AFileName));
    AssignDefinitions(*Definition);
}

void TQClass_QMesImport::ReadOptions(const TExtMemIniFile& AIni) {
    // The section is read once into a list, because the code must tell a missing key from an empty
    // value, which IndexOfName allows.
    const TStringList Values = SectionLines(AIni, OptionsSection);
    TQClass_QMesImportOptionsRecords& Records = *Options()->Records();
    Records.SetAddRecords(OptionBool(Values, QStringLiteral("AddRecords"), true));
    Records.SetUpdateRecords(OptionBool(Values, QStringLiteral("UpdateRecords"), false));
    const QString Search = Values.IndexOfName(QStringLiteral("SearchRecords")) < 0
                               ? QStringLiteral("SMPDATE")
                               : Trim(Values.Values(QStringLiteral("SearchRecords")));
    // "SMPDATE", which also stands in for a missing key, matches neither branch, and the same goes
    // for an unknown text. In these cases the search setting keeps the value it already has.
    if (SameText(Search, QStringLiteral("SMPNAME"))) Records.SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpName);
    else if (SameText(Search, QStringLiteral("SMPID"))) Records.SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpID);
    const QString Update = Values.IndexOfName(QStringLiteral("UpdateType")) < 0
                               ? QStringLiteral("Replace")
                               : Trim(Values.Values(QStringLiteral("UpdateType")));
    // Works like the search setting: "Replace", a missing key and an unknown text write nothing,
    // so the present update type stays.
    if (SameText(Update, QStringLiteral("Extend"))) Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Extend);
    else if (SameText(Update, QStringLiteral("Ignore")))
        Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Ignore);

    TQClass_QMesImportOptionsValidation& Validation = *Options()->Validation();
    Validation.SetCutText(OptionBool(Values, QStringLiteral("CutText"), false));
    Validation.SetIgnorePlausibilityErrors(OptionBool(Values, QStringLiteral("IgnorePlausibilityErrors"), false));
    Validation.SetCalcRecordChanges(OptionBool(Values, QStringLiteral("CalcRecordChanges"), false));
    Validation.SetDetailProtocol(OptionBool(Values, QStringLiteral("DetailProtocol"), true));
    Validation.SetUseAutoDate(OptionBool(Values, QStringLiteral("AddMissingSmpDate"), false));
    // Expects day, month and four-digit year separated by dots. A missing key, another order or an
    // impossible day such as the 31st of February gives an invalid date.
    const QDate Missing = QDate::fromString(Trim(Values.Values(QStringLiteral("MissingSmpDate"))), QStringLiteral("d.M.yyyy"));
    // Only a valid date is taken over, as the start of that day; otherwise the earlier AutoDate
    // stays.
    if (Missing.isValid()) Validation.SetAutoDate(FromQDateTime(Missing.startOfDay()));
    Validation.SetUseAutoName(OptionBool(Values, QStringLiteral("AddMissingSmpName"), false));
    // Unlike the search and update texts, the name is taken without Trim, and it is written even
    // when the key is missing.
    Validation.SetAutoName(Values.Values(QStringLiteral("MissingSmpName")));
}

void TQClass_QMesImport::AssignDefinitions(const TQClass_MesImport& MesImport) {
    TQClass_QMesImportOptionsRecords& Records = *Options()->Records();
    // The older definition expresses adding and updating through two flags. Without DoUpdate,
    // records are added and not updated. With DoUpdate they are updated, and new ones are added as
    // well unless RecordHandlingIgnore is set.
    const TQClass_MesImportOptions& Old = *MesImport.MesImportOptions();
    // 1. to 4. the options
    Records.SetAddRecords(!Old.DoUpdate() || !Old.RecordHandlingIgnore());
    Records.SetUpdateRecords(Old.DoUpdate());
    // The older definition knows only two ways to search, so a search by sample id never results
    // from it.
    Records.SetSearchBy(Old.SearchDateTime() ? TQMesImportRecordSearchBy::qmirsb_SmpDate
                                             : TQMesImportRecordSearchBy::qmirsb_SmpName);
    // Two older modes fall together in Replace. The default branch turns the remaining modes into
    // Ignore, the choice that leaves existing values alone.
    switch (Old.RecordHandlingType()) {
    case IV_upMode::IV_upExistChange:
    case IV_upMode::IV_upImportParams: Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Replace); break;
    case IV_upMode::IV_upExistComplete: Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Extend); break;
    default: Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Ignore); break;
    }
    // 5. the parameter assignments
    TQClass_QMesImportParameterLink& Parameters = *ParameterLink();
    const TQClass_MesImportParams& Params = *MesImport.MesImportParams();
    // Empty entries of the list are skipped. AddLink takes the destination field first and the
    // source field second, and the factor is passed as text.
    for (int i = 0; i < Params.Count(); ++i)
        if (const TQClass_MesImportParam* Param = Params.Param(i))
            Parameters.AddLink(Param->DestField(), Param->SourceField(), LinkFactorText(Param->Factor()));
    // 6. and 7. the measuring-point assignments and the link column
    TQClass_QMesImportMesPointLink& Points = *MesPointLink();
    const TQClass_MesImportInvids& Invids = *MesImport.MesImportInvids();
    const TQClass_MesImportInvidlist& List = *Invids.MesImportInvidList();
    // Here the INVID comes first and the value found in the import file second, again destination
    // before source.
    for (int i = 0; i < List.Count(); ++i)
        if (const TQClass_MesImportInvid* Invid = List.Invid(i)) Points.AddLink(Invid->InvId(), Invid->Value());
    // Called once, after the loop has added the links, with the name of the source column that
    // identifies the measuring point.
    Points.PrepareAddedLinks(Invids.SourceField());
}

// ---- formula events

TQ_Quarvo* TQClass_QMesImport::GetQuarvoObject(const QString& AINVID) {
    // An empty answer rather than an error: a formula may ask before a database is set or for a
    // record without an INVID.
    if (!FDatabase || AINVID.isEmpty()) return nullptr;
    // the tables that formulas of measurement records read, as the measurement editor loads them
    TLTO_TabSet Tabs;
    for (quint8 Type : {1, 8, 9, 10, 31}) Tabs.Include(Type);
    // The cache receives the whole table set with each request, so the set above has to name what
    // the formulas may read. The object comes from the cache, not from the import data.
    return FQuarvoObjectsCache->FormelQuarvoObjectNeeded(*FDatabase, AINVID, Tabs);
}

QString TQClass_QMesImport::GetQuarvoObjectDescriptor(const QString& AINVID) {
    // The link record doubles as the cache of the descriptor, so an INVID without a link record
    // gets no answer, even when the database knows the object.
    TQClass_Record* Link = MesPointLink()->FindMesPointRecord(AINVID);
    if (!Link) return QString();
    QString Descriptor = Link->GetValue(LinkObjectTypeField);
    // A stored descriptor is returned without touching the database. Without a database the empty
    // text is returned and nothing is stored, so a later call can still look it up.
    if (!Descriptor.isEmpty() || !FDatabase) return Descriptor;
    QString Project;
    int Number = 0;
    // The length is tested first, so a shorter INVID is refused before it is split. Project and
    // Number serve only to check the form of the key; the lookup below is given the full INVID.
    if (AINVID.size() < ObjectKeyLength || !SplitLocID(AINVID.left(ObjectKeyLength), Project, Number)) return QString();
    Descriptor = FDatabase->OBJECT_GetObjectTypeDesc(AINVID);
    // An empty result is stored too, but it reads like a missing entry, so the next call for that
    // INVID asks the database again.
    Link->SetValue(LinkObjectTypeField, Descriptor);
    return Descriptor;
}

TQClass_Record* TQClass_QMesImport::GetOriginalRecord(const TQClass_Record* ACurrentMesRecord) {
    const QString SampleId = ACurrentMesRecord ? ACurrentMesRecord->GetValue(QStringLiteral("SMPID")) : QString();
    // A record without a sample id has no counterpart to look for. Stopping here also keeps an
    // empty id from matching a loaded record whose SMPID is empty.
    if (SampleId.isEmpty()) return nullptr;
    const TQClass_DBData_DataType* Entry =
        FDBData_Measurements->DBData_DataTypes()->FindMesdataDataType(ParameterLink()->DataObjectTypeDesc());
    // Only records already in the loader are searched; nothing is read from the database here.
    // Without an entry or a table for the linked data type there is no original record.
    const TQClass_Table* Loaded = Entry ? Entry->LoadedDataTypeTable() : nullptr;
    if (!Loaded) return nullptr;
    // field 2 of the complete data-type table is SMPID
    constexpr int SampleIdField = 2;
    // Goes through the records in order and returns the first match. The ids are compared as
    // texts, so "7" and "07" count as different. The result points into the loaded table and stays
    // owned by it.
    for (int i = 0; i < Loaded->RecordCount(); ++i)
        if (Loaded->GetRecord(i)->GetValue(SampleIdField) == SampleId) return Loaded->GetRecord(i);
    return nullptr;
}

TQ_Quarvo* TQClass_QMesImport::GetDataTypeData(const QString& ARelatedDataTypeDescriptor) {
    if (!FDatabase || !FDatabase->MeasurementDescription()) return nullptr;
    // Uses the complex lookup, whereas InitializeFromParams uses the root lookup for the type that
    // is imported.
    const TQClass_MeasurementDataType* Related =
        FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(ARelatedDataTypeDescriptor);
    if (!Related) return nullptr;
    TQClass_DBData_DataType* Entry = FDBData_Measurements->DBData_DataTypes()->NeedMesdataDataType(*Related, true);
    TStringList& LoadedIds = *Entry->LoadedIDs();
    // Returns the entry unchanged in two cases: no current INVID, where there is nothing to load
    // for, and an INVID already listed. Formulas that ask repeatedly for the same measuring point
    // thus cause one load.
    if (FCurrentFormulaRecINVID.isEmpty() || LoadedIds.IndexOf(FCurrentFormulaRecINVID) >= 0) return Entry;
    // The records are loaded into a separate object and then appended, so those of INVIDs loaded
    // earlier stay in the shared entry.
    auto Loader = CreateRoot<TQClass_DBData_DataType>();
    Loader->InitializeDataType(*Related, true);
    Loader->LoadDataType(*FDatabase, *Related, FCurrentFormulaRecINVID, {TMESLoadOption::mlopt_LoadExtMesVal});
    if (const TQClass_Table* Loaded = Loader->LoadedDataTypeTable()) {
        TQClass_Table& Target = *Entry->LoadedDataTypeTable();
        for (int i = 0; i < Loaded->RecordCount(); ++i) Target.AddRecord(Loaded->GetRecord(i));
    }
    Entry->StateLoaded = true;
    // Noted only after loading and appending have succeeded: if the load raises, the INVID stays
    // unlisted and the next call tries again. It is also noted when no records were found, so an
    // empty result is not loaded a second time.
    LoadedIds.Add(FCurrentFormulaRecINVID);
    return Entry;
}

} // namespace quarvo
