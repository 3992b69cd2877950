/*
 * Writes the measured values of one data type, for one measuring point or all points of an object
 * query, to an Excel file, an Access table or a CSV file. Execute looks up the data type and hands
 * over to one of three writers, which share ForEachPointTable and differ in the callback they give
 * it. For each point that loop loads the rows, rebuilds them as a table with location columns in
 * front, drops unwanted columns, converts units and then calls the writer. The order inside that
 * chain matters, because the location columns are filled by position and not by name. Choices such
 * as the data type and the Excel options are read from the user's settings at start and written
 * back after a run.
 */
#include "exchange/publications/TQClass_PublicationMethodExportMES.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Property.h"
#include "database/QDO_ExportDatabase.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TExcelAdapter.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/publications/TQClass_ExportOptions.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QScopeGuard>

#include <functional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PublicationMethodExportMES)

namespace {

const QString SettingsKey = QStringLiteral("ChildWindows\\MesExport");
const QString ExcelSettingsKey = QStringLiteral("ChildWindows\\MesExport\\Excel");

// The order is a contract: BuildExportStructure places these nine columns first, the register is
// read in the same order, and FillObjectColumns writes the values to columns 0 to 8. A field
// added, removed or moved here shifts the start of PointFields, which FillObjectColumns gives as
// the literal 9.
const QStringList LocationFields = {QStringLiteral("PRJ_ID"),   QStringLiteral("LOCID"),   QStringLiteral("INVID"),
                                    QStringLiteral("SHORTNAME"), QStringLiteral("LONGNAME"), QStringLiteral("XCOORD"),
                                    QStringLiteral("YCOORD"),   QStringLiteral("ZCOORDB"), QStringLiteral("ZCOORDE")};
// These follow the nine location columns as columns 9 to 11, and are present only when the run
// covers filter or sample registers.
const QStringList PointFields = {QStringLiteral("INVNAME"), QStringLiteral("INVZBEG"), QStringLiteral("INVZEND")};

// The busy window of one export, stopped on every way out.
class TExportProgress {
public:
    // Without a QAction the whole class does nothing, so an export also runs with no progress
    // window. The maximum of 100 stands until SetMax replaces it.
    TExportProgress() {
        if (!QAction) return;
        QAction->Start(7206, 100, {TQDActionOption::qdaOpt_AllowCancel});
        QAction->SetActionRes(2370);
    }
    ~TExportProgress() {
        if (QAction) QAction->Stop();
    }
    // A copy would call Stop a second time when it is destroyed.
    TExportProgress(const TExportProgress&) = delete;
    TExportProgress& operator=(const TExportProgress&) = delete;
    void SetMax(int AMax) const {
        if (QAction) QAction->SetMax(AMax);
    }
    void Step(const QString& AText) const {
        if (QAction) QAction->SetActionTxtInc(AText);
    }
};

// A copy of the field of the structure under the name; nothing when the structure lacks it.
void AddFieldCopy(TQClass_FieldDefs& AFields, const TQClass_FieldDefs* ASource, const QString& AName,
                  const QString& ANewName = QString()) {
    // A null source is accepted and adds nothing, so callers can pass the result of SystemFields
    // without a check.
    const TQClass_FieldDef* source = ASource ? ASource->FindFieldDef(AName) : nullptr;
    if (!source) return;
    auto* copy = AFields.AddClassToCollection<TQClass_FieldDef>();
    copy->AssignClass(source);
    // The new name has to come after AssignClass, which takes over the source's definition
    // including its name.
    if (!ANewName.isEmpty()) copy->SetField_Name(ANewName);
}

// Gives null when the system has no structure under this descriptor.
const TQClass_FieldDefs* SystemFields(const QString& ADescriptor) {
    const TQClass_TableStructure* structure = GetSystemStructure(ADescriptor);
    return structure ? structure->GetFieldDefs() : nullptr;
}

// The first row of the register's fields under the condition; none when it has none.
std::unique_ptr<TQClass_Table> ReadRegisterRow(TQDOBASDatabase& AConnection, const QString& ATable,
                                               const QStringList& AFields, const TQDO_SQLClause& AWhere) {
    // The select list keeps the order of AFields, and that order is what lets the caller copy
    // values by position. The result is never null but may hold no record, so callers test
    // RecordCount before they take record 0.
    auto rows = CreateRoot<TQClass_Table>();
    AConnection.ReadUnstructuredTableData(AConnection.QDO_GetPrefixTabName(ATable), AFields.join(QLatin1Char(',')),
                                          AWhere, QString(), false, *rows, {});
    return rows;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Properties and settings

TQClass_PublicationMethodExportMES::~TQClass_PublicationMethodExportMES() = default;

// The numbers identify the properties: the option objects created under 9, 10 and 11 are fetched
// by the same numbers in the three GetExportOptions methods, so both places must change together.
// Plain values get their default only when InitProperty returns true. The defaults are Excel as
// format and property 15 switched on.
void TQClass_PublicationMethodExportMES::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(6)) SetPVString(6, QString());
    if (InitProperty<TQ_PropertyByte>(7)) SetPVByte(7, quint8(TExportFileFormat::meff_Excel));
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
    InitQuarvoClass(TQClass_ExportOptions_Excel::Class(), 9);
    InitQuarvoClass(TQClass_ExportOptions_Access::Class(), 10);
    InitQuarvoClass(TQClass_ExportOptions_CSV::Class(), 11);
    if (InitProperty<TQ_PropertyString>(14)) SetPVString(14, QString());
    if (InitProperty<TQ_PropertyByte>(15)) SetPVBoolean(15, true);
    if (InitProperty<TQ_PropertyByte>(16)) SetPVBoolean(16, false);
}

void TQClass_PublicationMethodExportMES::InitRuntime() {
    inherited::InitRuntime();
    FExportCount = 0;
    // Holds an optional choice of parameters. As long as its descriptor is empty,
    // BuildExportStructure exports all loaded fields.
    FParameterSelection = CreateRoot<TQClass_MeasurementDataType>();
}

void TQClass_PublicationMethodExportMES::DoneRuntime() {
    FParameterSelection.reset();
    inherited::DoneRuntime();
}

// The settings are read only after the inherited step, since LoadSettings writes into properties
// and into the Excel option object, which must exist by then.
void TQClass_PublicationMethodExportMES::AfterInitProperties() {
    inherited::AfterInitProperties();
    LoadSettings();
}

QString TQClass_PublicationMethodExportMES::GetUserClassName() const {
    return GetText(7206);
}

TQClass_ExportOptions_Excel* TQClass_PublicationMethodExportMES::GetExportOptions_Excel() const {
    return GetObjectAs<TQClass_ExportOptions_Excel>(9);
}

TQClass_ExportOptions_Access* TQClass_PublicationMethodExportMES::GetExportOptions_Access() const {
    return GetObjectAs<TQClass_ExportOptions_Access>(10);
}

TQClass_ExportOptions_CSV* TQClass_PublicationMethodExportMES::GetExportOptions_CSV() const {
    return GetObjectAs<TQClass_ExportOptions_CSV>(11);
}

// The current value is passed as the default of nearly every read, so an entry that is absent
// leaves the property as it is. The header type is the exception and falls back to 0. If a read
// throws, the values set before it stay and the remaining ones are not touched.
void TQClass_PublicationMethodExportMES::LoadSettings() {
    try {
        SetDataTypeDescriptor(UserRegReadString(SettingsKey, QString(), QStringLiteral("DATATYPE"), DataTypeDescriptor()));
        SetExportIdFields(UserRegReadBool(SettingsKey, QString(), QStringLiteral("ExportIDFields"), ExportIdFields()));
        SetExportObjectFields(
            UserRegReadBool(SettingsKey, QString(), QStringLiteral("ExportObjectFields"), ExportObjectFields()));
        TQClass_ExportOptions_Excel* excel = GetExportOptions_Excel();
        const int header = UserRegReadInteger(ExcelSettingsKey, QString(), QStringLiteral("HeaderType"), 0);
        // The stored number is checked before the cast, so a value outside the enumeration, for
        // instance -1, leaves the header type unchanged.
        if (header >= 0 && header <= int(TExportHeaderType::meh_UserDefined))
            excel->SetHeaderType(static_cast<TExportHeaderType>(header));
        excel->SetMesPointWorkSheets(
            UserRegReadBool(ExcelSettingsKey, QString(), QStringLiteral("MesPointWorkSheets"), excel->MesPointWorkSheets()));
        excel->SetStartExcel(UserRegReadBool(ExcelSettingsKey, QString(), QStringLiteral("StartExcel"), excel->StartExcel()));
    } catch (const std::exception&) {
        // settings that cannot be read keep the values they have
    }
}

// Keys and value names must match those in LoadSettings. Output file names, the Access table name
// and the CSV options are not stored here.
void TQClass_PublicationMethodExportMES::SaveSettings() const {
    UserRegWriteString(SettingsKey, QString(), QStringLiteral("DATATYPE"), DataTypeDescriptor());
    UserRegWriteBool(SettingsKey, QString(), QStringLiteral("ExportIDFields"), ExportIdFields());
    UserRegWriteBool(SettingsKey, QString(), QStringLiteral("ExportObjectFields"), ExportObjectFields());
    const TQClass_ExportOptions_Excel* excel = GetExportOptions_Excel();
    UserRegWriteInteger(ExcelSettingsKey, QString(), QStringLiteral("HeaderType"), int(excel->GetHeaderType()));
    UserRegWriteBool(ExcelSettingsKey, QString(), QStringLiteral("MesPointWorkSheets"), excel->MesPointWorkSheets());
    UserRegWriteBool(ExcelSettingsKey, QString(), QStringLiteral("StartExcel"), excel->StartExcel());
}

// A data type is needed for every format, plus the target of the chosen format. Access needs two
// entries, the database file and the table name, where Excel and CSV need just the file.
bool TQClass_PublicationMethodExportMES::GetExecuteEnabled() const {
    if (DataTypeDescriptor().isEmpty()) return false;
    switch (GetOutputFormat()) {
    case TExportFileFormat::meff_Excel:
        return !GetExportOptions_Excel()->OutFileName().isEmpty();
    case TExportFileFormat::meff_Access:
        return !GetExportOptions_Access()->OutFileName().isEmpty() && !GetExportOptions_Access()->Tablename().isEmpty();
    case TExportFileFormat::meff_CSV:
        return !GetExportOptions_CSV()->OutFileName().isEmpty();
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The run

void TQClass_PublicationMethodExportMES::Execute() {
    // The count starts anew with each run, and ForEachPointTable adds the rows of every point
    // written.
    FExportCount = 0;
    const TQClass_MeasurementDescription* description = Database ? Database->MeasurementDescription() : nullptr;
    const TQClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_ROOT_FindDataType(DataTypeDescriptor()) : nullptr;
    // Without a database, a measurement description or a known data type the run ends here, and
    // the settings are not saved either.
    if (!dataType) return;
    switch (GetOutputFormat()) {
    case TExportFileFormat::meff_Excel:
        ExportToExcel(*dataType);
        break;
    case TExportFileFormat::meff_Access:
        ExportToAccess(*dataType);
        break;
    case TExportFileFormat::meff_CSV:
        ExportToCSV(*dataType);
        break;
    default:
        break;
    }
    // Reached after a cancelled export too, but not when a writer throws, so the stored settings
    // then stay as they were.
    SaveSettings();
}

// Turns the selected tree node into a list of points. A measuring point gives one entry and sets
// ASingle; a selection or a query gives the objects of its executed query. ASelectors is set only
// for a selection and still belongs to it, so the caller must not delete it. False means that no
// source was found, and APoints is then left as it was passed in.
bool TQClass_PublicationMethodExportMES::CollectMesPoints(std::vector<TMesPoint>& APoints, bool& AFileOrSample,
                                                          const TQClass_Selectors*& ASelectors, bool& ASingle) {
    AFileOrSample = false;
    ASelectors = nullptr;
    ASingle = false;
    const TQClass_MeasurementDescription* description = Database ? Database->MeasurementDescription() : nullptr;
    if (!QOMClass || !description) return false;
    if (auto* point = dynamic_cast<TQOMDB_MesPoint*>(QOMClass)) {
        const TQClass_QQResultObject* result = point->GetQueryResultObject();
        if (!result) return false;
        const TMesPointRegType kind = description->GetRegType(result->INVTYPE());
        // Filter and sample points have register columns of their own (PointFields); this flag
        // decides whether the export gets them.
        AFileOrSample = kind == TMesPointRegType::mprt_FilReg || kind == TMesPointRegType::mprt_PrbReg;
        APoints.push_back({result->INVID(), result->VisName()});
        ASingle = true;
        return true;
    }
    TQOM_Elementar* queryNode = nullptr;
    if (auto* selection = dynamic_cast<TQOMDB_MesSelection*>(QOMClass)) {
        queryNode = selection->GetMesQueryKnoten();
        // The selection narrows the rows loaded per point, not the list of points, which still
        // comes from the query node above it.
        if (selection->PSelection) ASelectors = selection->PSelection->Selectors();
    } else if (dynamic_cast<TQOMDB_MesQuery*>(QOMClass)) {
        queryNode = QOMClass;
    }
    TQClass_QQQuery* query = queryNode ? queryNode->ExecutedObjectQueryNeeded() : nullptr;
    if (!query || !query->QueryResult()) return false;
    // One flag serves the whole query, so all points share the same columns even when their
    // register types differ. FillObjectColumns then picks the register point by point.
    AFileOrSample = query->ObjectsHasFILPRBRegType(*description);
    const TQClass_QQResultObjects* results = query->QueryResult()->Objects();
    for (int i = 0; i < results->Count(); ++i)
        if (const TQClass_QQResultObject* result = results->ResultObject(i))
            APoints.push_back({result->INVID(), result->VisName()});
    return true;
}

// Builds the target columns in a fixed order: location fields, then point fields if asked for,
// then the data. The first two blocks must stay in front, because FillObjectColumns addresses them
// by position.
void TQClass_PublicationMethodExportMES::BuildExportStructure(const TQClass_MeasurementDataType& ADataType,
                                                              const TQClass_Table& ALoaded, bool AFileOrSample,
                                                              TQClass_FieldDefs& AFields) const {
    const TQClass_ObjectTypeDefinitions* definitions = Database->ObjectTypeDefinitions();
    const TQClass_FieldDefs* locations = SystemFields(QStringLiteral("LOCREG"));
    // The location's INVID is renamed to LOCREG_INVID so that the name INVID stays free for the
    // measuring point's own field, which addData would otherwise skip as already present.
    for (const QString& name : LocationFields)
        AddFieldCopy(AFields, locations, name, name == QLatin1String("INVID") ? QStringLiteral("LOCREG_INVID") : QString());
    if (AFileOrSample) {
        const TQClass_FieldDefs* points = SystemFields(QStringLiteral("FILREG"));
        for (const QString& name : PointFields) AddFieldCopy(AFields, points, name);
    }
    // Works on the copies in AFields, so the system structures keep their own units. INVZBEG and
    // INVZEND are not found when the point fields were left out, and are then passed over.
    if (definitions)
        for (const char* name : {"ZCOORDB", "ZCOORDE", "INVZBEG", "INVZEND"})
            if (TQClass_FieldDef* field = AFields.FindFieldDef(QLatin1String(name)))
                definitions->ApplyDepthRegisterFieldUnits(field);
    const TQClass_FieldDefs* loaded = ALoaded.TableStructure()->GetFieldDefs();
    // A name already in the structure is not added again, so the location and point columns win
    // over a loaded field of the same name.
    const auto addData = [&](const TQClass_FieldDefs* ASource, const QString& AName) {
        if (AFields.FindFieldIndex(AName) < 0) AddFieldCopy(AFields, ASource, AName);
    };
    // With a parameter choice the export holds four identifying fields and the chosen parameters;
    // other loaded fields are dropped. The parameter definitions come from the choice itself and
    // not from the loaded table.
    if (!FParameterSelection->Descriptor().isEmpty()) {
        for (const char* name : {"INVID", "SMPNAME", "SMPDATE", "SMPTIME"}) addData(loaded, QLatin1String(name));
        auto parameters = CreateRoot<TQClass_FieldDefs>();
        FParameterSelection->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly,
                                                                    *parameters);
        for (int i = 0; i < parameters->Count(); ++i) addData(parameters.get(), parameters->FieldDef(i)->Field_Name());
    } else {
        for (int i = 0; i < loaded->Count(); ++i) addData(loaded, loaded->FieldDef(i)->Field_Name());
    }
    Q_UNUSED(ADataType);
}

// Writes the register values of the point and its location into every row. The ID is cut by
// position: characters 1 to 6 are the project, 7 to 10 the object number, 11 to 13 the type.
// "ABC1230042XYZ" gives project "ABC123", object 42 and type "XYZ". A register without a matching
// row leaves its columns unfilled.
void TQClass_PublicationMethodExportMES::FillObjectColumns(const QString& AInvID, bool AFileOrSample,
                                                           TQClass_Table& ATable) const {
    TQDOBASDatabase& connection = Database->Connection();
    if (AFileOrSample) {
        const TQClass_MeasurementDescription* description = Database->MeasurementDescription();
        // The type decides between the two registers for each point, since a query may mix both.
        // Everything that is not a sample is looked up in LOC_FILREG.
        const bool sample = description && description->GetRegType(AInvID.mid(10, 3)) == TMesPointRegType::mprt_PrbReg;
        const std::unique_ptr<TQClass_Table> row =
            ReadRegisterRow(connection, sample ? QStringLiteral("LOC_PRBREG") : QStringLiteral("LOC_FILREG"), PointFields,
                            QDO_ClauseWithValue(TQDO_SQLClause(), QStringLiteral("(INVID = %1)"), AInvID));
        // Start column 9 is the number of location fields. It holds only while all nine are in the
        // structure and RemoveColumns has not yet run.
        if (row->RecordCount() > 0) ATable.AddValuesToAllRecords(row->GetRecord(0), PointFields.size(), 9, false);
    }
    const std::unique_ptr<TQClass_Table> row =
        ReadRegisterRow(connection, QStringLiteral("LOC_LOCREG"), LocationFields,
                        TQDOBASDatabase::SQL_GetObjectIDCondition(AInvID.left(6), AInvID.mid(6, 4).toInt()));
    if (row->RecordCount() > 0) ATable.AddValuesToAllRecords(row->GetRecord(0), LocationFields.size(), 0, false);
}

// Collects the names to drop from the data type's options and the two user switches, then removes
// them together. LONGNAME and INVNAME are in none of the lists and so stay under either switch.
void TQClass_PublicationMethodExportMES::RemoveColumns(const TQClass_MeasurementDataType& ADataType,
                                                       TQClass_Table& ATable) const {
    QStringList names = {QStringLiteral("INVTYPE"), QStringLiteral("PARSMPID")};
    if (ADataType.Option_WithoutName()) names << QStringLiteral("SMPNAME");
    // Without date and time both columns go. Where only the time is unwanted, or the data type
    // uses a time stamp, SMPDATE stays and SMPTIME goes.
    if (ADataType.Option_WithoutDateTime())
        names << QStringLiteral("SMPDATE") << QStringLiteral("SMPTIME");
    else if (ADataType.Option_WithoutTime() || ADataType.Option_UseTimpStamp())
        names << QStringLiteral("SMPTIME");
    if (!ExportIdFields())
        names << QStringLiteral("INVID") << QStringLiteral("SMPID") << QStringLiteral("QUARVOGUID")
              << QStringLiteral("LOCREG_INVID") << QStringLiteral("PRJ_ID") << QStringLiteral("LOCID");
    if (!ExportObjectFields())
        names << QStringLiteral("INVZBEG") << QStringLiteral("INVZEND") << QStringLiteral("SHORTNAME")
              << QStringLiteral("XCOORD") << QStringLiteral("YCOORD") << QStringLiteral("ZCOORDB")
              << QStringLiteral("ZCOORDE");
    TIntegerList indexes;
    // Names that the table lacks are skipped, and an index is noted once at most.
    for (const QString& name : names)
        if (const int index = ATable.FindFieldIndex(name); index >= 0 && indexes.IndexOf(index) < 0) indexes.Add(index);
    // All indexes go in one call because they refer to the table as it is now. Removing column 2
    // on its own would turn column 5 into column 4 and make the noted index point at the wrong
    // field.
    if (indexes.Count() > 0) ATable.RemoveFields(indexes);
    // Once identifying columns are gone, rows may repeat, so a unique index could no longer be
    // kept by the target.
    ATable.TableStructure()->GetFieldDefs()->RemoveUniqueIndexes();
}

// Prepares the finished table of one point. On false the point has no rows and ATable is null; on
// true the caller owns the table. The loader is shared by all points of a run, so its table is
// emptied before loading and again after use, which keeps rows of one point out of the next.
bool TQClass_PublicationMethodExportMES::LoadMesPointData(const TQClass_MeasurementDataType& ADataType,
                                                          const QString& AInvID, bool AFileOrSample,
                                                          const TQClass_Selectors* ASelectors,
                                                          TQClass_DBData_DataTypes& ALoader,
                                                          std::unique_ptr<TQClass_Table>& ATable) {
    ATable.reset();
    TQClass_DBData_DataType* entry = ALoader.NeedMesdataDataType(ADataType, true);
    TQClass_Table* loaded = entry->LoadedDataTypeTable();
    loaded->ClearRecords();
    entry->LoadDataType(*Database, ADataType, AInvID, {TMESLoadOption::mlopt_SortByDepth}, nullptr, ASelectors);
    if (loaded->RecordCount() == 0) return false;
    auto fields = CreateRoot<TQClass_FieldDefs>();
    BuildExportStructure(ADataType, *loaded, AFileOrSample, *fields);
    auto table = CreateRoot<TQClass_Table>();
    // The new table first takes the loaded structure so that the appended rows fit it.
    // MapToStructure then rearranges the values while the old definitions are still there to match
    // by, and only after that are the definitions replaced.
    table->TableStructure()->AssignClass(loaded->TableStructure());
    table->AppendTable(loaded, false);
    table->MapToStructure(fields.get());
    table->TableStructure()->GetFieldDefs()->AssignClass(fields.get());
    loaded->ClearRecords();
    // Must come before RemoveColumns, which shifts the column positions used for filling.
    FillObjectColumns(AInvID, AFileOrSample, *table);
    RemoveColumns(ADataType, *table);
    // Runs after the register values are in, so that depths and coordinates are converted along
    // with the measured values. An empty unit system leaves the values as loaded.
    if (!UnitSystem().isEmpty()) table->UNITSYSTEM_ConvertValues(UnitSystem(), {});
    ATable = std::move(table);
    return true;
}

// Puts the visible name in front as column 0, so fields A, B become VISNAME, A, B. It may run only
// on a finished table, because the shift by one would break the fixed positions in
// FillObjectColumns.
void TQClass_PublicationMethodExportMES::AddVisNameColumn(TQClass_Table& ATable, const QString& AVisName) {
    TQClass_FieldDefs* fields = ATable.TableStructure()->GetFieldDefs();
    auto moved = CreateRoot<TQClass_FieldDefs>();
    moved->AddTextFieldDef(QStringLiteral("VISNAME"), 254, GetText(5519));
    for (int i = 0; i < fields->Count(); ++i) moved->AddClassToCollection<TQClass_FieldDef>()->AssignClass(fields->FieldDef(i));
    // The values are moved while the table still has its old definitions; the assignment after it
    // brings the definitions in line with the moved values.
    ATable.MapToStructure(moved.get());
    fields->AssignClass(moved.get());
    for (int i = 0; i < ATable.RecordCount(); ++i) ATable.GetRecord(i)->SetValue(0, AVisName);
}

// Calls AWrite once for each point that has data, in the order of the list. The table lives only
// for that call, so a writer must take what it needs before it returns. The result is false only
// after a cancel; with no points at all it is true.
bool TQClass_PublicationMethodExportMES::ForEachPointTable(
    const TQClass_MeasurementDataType& ADataType,
    const std::function<void(const TMesPoint&, TQClass_Table&, bool ASingle)>& AWrite) {
    const TExportProgress progress;
    std::vector<TMesPoint> points;
    bool fileOrSample = false;
    bool single = false;
    const TQClass_Selectors* selectors = nullptr;
    CollectMesPoints(points, fileOrSample, selectors, single);
    // The extra step keeps the bar from being full while the last point is still being worked on:
    // 5 points give a maximum of 6.
    if (!single) progress.SetMax(int(points.size()) + 1);
    auto loader = CreateRoot<TQClass_DBData_DataTypes>();
    for (const TMesPoint& point : points) {
        progress.Step(point.VisName);
        std::unique_ptr<TQClass_Table> table;
        // Points without rows are neither written nor counted, so the writers never see an empty
        // table.
        if (!LoadMesPointData(ADataType, point.InvID, fileOrSample, selectors, *loader, table)) continue;
        if (ExportVisName()) AddVisNameColumn(*table, point.VisName);
        AWrite(point, *table, single);
        FExportCount += quint32(table->RecordCount());
        // Checked after the write, so a cancelled run still has complete points behind it. What
        // becomes of them is up to the writer: Excel and CSV save no file, while rows already
        // inserted into Access stay there.
        if (ProgressCancelled) return false;
    }
    return true;
}

// Fills the workbook in memory and saves it only after a complete run. A query goes either to one
// sheet per point or to one common sheet.
void TQClass_PublicationMethodExportMES::ExportToExcel(const TQClass_MeasurementDataType& ADataType) {
    TExcelAdapter adapter;
    const TQClass_ExportOptions_Excel* options = GetExportOptions_Excel();
    int withData = 0;
    const bool complete = ForEachPointTable(ADataType, [&](const TMesPoint& APoint, TQClass_Table& ATable, bool ASingle) {
        if (ASingle) {
            adapter.ConnectTable(ATable, options->GetHeaderType(), UnitSystem());
        } else if (options->MesPointWorkSheets()) {
            // The index counts points with data, not points of the query. If the second of three
            // points is empty, the third gets sheet 1 and no blank sheet lies between.
            adapter.SetActiveWorksheet(withData);
            adapter.SetActiveWorkSheetCaption(APoint.VisName);
            // Each new sheet begins at the top again; in the common sheet the row index is left
            // alone so that the points follow one another.
            adapter.SetRowIndex(0);
            adapter.ConnectTable(ATable, options->GetHeaderType(), UnitSystem());
            adapter.ApplyBestFit();
        } else {
            // In the common sheet only the first point brings the header; the later ones add rows
            // beneath it.
            adapter.ConnectTable(ATable, withData == 0 ? options->GetHeaderType() : TExportHeaderType::meh_None,
                                 UnitSystem());
        }
        ++withData;
    });
    if (!complete) return;
    if (!options->MesPointWorkSheets()) adapter.ApplyBestFit();
    ForceFileFolder(options->OutFileName());
    adapter.SaveToFile(options->OutFileName());
    if (options->StartExcel()) TExcelAdapter::CheckShowExcelFile(options->OutFileName());
}

// Writes point by point straight into the database, so there is no common save at the end as in
// the other two formats. The table is created with the first point that has data; if none has any,
// no table is created.
void TQClass_PublicationMethodExportMES::ExportToAccess(const TQClass_MeasurementDataType& ADataType) {
    const TQClass_ExportOptions_Access* options = GetExportOptions_Access();
    const QString tableName = QDO_SQLName(options->Tablename());
    TQDOBASDatabase connection(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MDBEXPORT"));
    QDO_OpenExportDatabase(connection, options->OutFileName());
    // Placed after the opening, so it closes only a connection that was opened, including when the
    // user declines or an insert throws.
    const auto close = qScopeGuard([&connection] { connection.QDO_CloseDataBase(); });
    if (connection.QDO_TableExists(tableName)) {
        // Only an explicit Yes drops the existing table; No is preselected, and any other answer
        // ends the export with the table untouched.
        if (MsgDlgButtonsResFmt(7650, {tableName}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                TMsgDlgType::mtConfirmation) != mrYes)
            return;
        connection.DoNotUse_DropTableInDB(tableName);
    }
    // the first point with data creates the table; later points take its field definitions
    std::unique_ptr<TQClass_FieldDefs> created;
    ForEachPointTable(ADataType, [&](const TMesPoint&, TQClass_Table& ATable, bool) {
        TQClass_FieldDefs* fields = ATable.TableStructure()->GetFieldDefs();
        if (!created) {
            connection.CreateTableInDB(*fields, tableName);
            created = CreateRoot<TQClass_FieldDefs>();
            created->AssignClass(fields);
        } else {
            // Makes the rows fit the table created earlier. This relies on each point having the
            // same column order, which follows from one data type, one register flag and one set
            // of switches per run.
            fields->AssignClass(created.get());
        }
        connection.InsertTableData(tableName, ATable, true);
    });
}

// Gathers all points in one table and saves it once, so the file has a single header setting and a
// cancel leaves no new file. All rows of the run are held in memory until then.
void TQClass_PublicationMethodExportMES::ExportToCSV(const TQClass_MeasurementDataType& ADataType) {
    const TQClass_ExportOptions_CSV* options = GetExportOptions_CSV();
    auto combined = CreateRoot<TQClass_Table>();
    bool first = true;
    const bool complete = ForEachPointTable(ADataType, [&](const TMesPoint&, TQClass_Table& ATable, bool) {
        // The first point with data fixes the columns. This has to happen before its rows are
        // appended, as the combined table starts without any structure.
        if (first) combined->TableStructure()->AssignClass(ATable.TableStructure());
        first = false;
        combined->AppendTable(&ATable, false);
    });
    if (!complete) return;
    ForceFileFolder(options->OutFileName());
    combined->SaveToSimpleCSV(options->OutFileName(), options->GetHeaderType(), UnitSystem());
}

} // namespace quarvo
