// The object registry and the object-details caches of a database: register rows of LOC_LOCREG loaded on demand,
// project by project, and the inventory ids that have measurement rows (MES_MESREG) or document links
// (ADC_ADCLINK). Every value reaches SQL bound.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoRegistry.h"
#include "database/QDO_SQLText.h"
#include "database/QDO_SQLiteRows.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/Format.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QSqlError>
#include <QSqlQuery>

namespace quarvo {

namespace {

// Bare table names: the connection's prefix is added where they are used. They also form part of
// the rollback keys below, where no prefix is needed.
const QString LocationRegister = QStringLiteral("LOC_LOCREG");
const QString MeasurementRegister = QStringLiteral("MES_MESREG");
const QString DocumentLinks = QStringLiteral("ADC_ADCLINK");
const QString INVIDField = QStringLiteral("INVID");

// The column of a read register table by name; -1 when the table lacks it (its values then read empty).
struct TRegisterColumns {
    // Looks the columns up once per table, so that a loop over many rows reads by index instead of
    // searching by name for every value.
    explicit TRegisterColumns(const TQClass_Table& ATable)
        : LOCTYPE(ATable.FindFieldIndex(QStringLiteral("LOCTYPE"))),
          INVID(ATable.FindFieldIndex(INVIDField)),
          OPT_PARAM(ATable.FindFieldIndex(QStringLiteral("OPT_PARAM"))),
          PHYSFILE(ATable.FindFieldIndex(QStringLiteral("PHYSFILE"))),
          PRJ_ID(ATable.FindFieldIndex(QStringLiteral("PRJ_ID"))),
          ProjectGUID(ATable.FindFieldIndex(QStringLiteral("ProjectGUID"))) {}
    int LOCTYPE, INVID, OPT_PARAM, PHYSFILE, PRJ_ID, ProjectGUID;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Object registry

void TQClass_Database::INIT_FollowRollbacks() {
    // The steps look the caches up when they run: the definitions may have been made anew meanwhile.
    FObjectRegistry->OnChange = [this](const QString& AProjectGUID) {
        // Without a connection there is no transaction whose rollback could matter. The rollback
        // drops the whole project from the cache instead of undoing single entries;
        // OBJECT_LOCRegistryItemNeeded loads it again when it is next asked for.
        if (!FQDODatabase) return;
        FQDODatabase->QDO_OnRollback(QStringLiteral("LOCREG:") + AProjectGUID, [this, AProjectGUID] {
            if (FObjectRegistry) FObjectRegistry->DeleteProject(AProjectGUID);
        });
    };
    // Takes the member's address besides the object itself: the object receives the handler now,
    // and the member is looked up at rollback time, when another object may stand there or none.
    const auto follow = [this](TQClass_ObjectDetails* ADetails, std::unique_ptr<TQClass_ObjectDetails> TQClass_Database::*AMember,
                               const QString& ATable) {
        ADetails->OnChange = [this, AMember, ATable] {
            if (!FQDODatabase) return;
            FQDODatabase->QDO_OnRollback(QStringLiteral("DETAILS:") + ATable, [this, AMember, ATable] {
                TQClass_ObjectDetails* details = (this->*AMember).get();
                if (!details) return;
                // Noted before Reset so that only a cache that had been filled is read again. One
                // that was never asked for stays empty and costs no query.
                const bool initialized = details->Initialized();
                details->Reset();
                if (initialized) PrepareObjectDetails(*details, ATable);
            });
        };
    };
    // The handlers are set on the objects that exist now, so both caches must have been made
    // before this runs. Caches made anew later need the call again.
    follow(FObjectDetailsMeasurements.get(), &TQClass_Database::FObjectDetailsMeasurements, MeasurementRegister);
    follow(FObjectDetailsDocuments.get(), &TQClass_Database::FObjectDetailsDocuments, DocumentLinks);
}

// Looks in three places, the cheapest first: the cached project, the project loaded as a whole,
// and then the single row. An object without a row ends in the exception of OBJECT_ReadLOCREG and
// not in a null result. The item belongs to the registry and goes when a rollback drops its
// project, so callers should not hold on to it.
TObjectLOCRegistryItem* TQClass_Database::OBJECT_LOCRegistryItemNeeded(const QString& AProjectID, int AObjectID) {
    const QString guid = GetProjectGUID(AProjectID);
    if (!FObjectRegistry->HasProject(guid)) OBJECT_LoadProjectLOCRegistry(AProjectID);
    if (TObjectLOCRegistryItem* item = FObjectRegistry->FindObjectLOCRegistryItem(guid, AProjectID, AObjectID))
        return item;
    // Reached when the project is cached but the object is not, for example because its row was
    // added after the project was loaded, or because the row carries another GUID.
    TObjectLOCRegistry registry;
    OBJECT_ReadLOCREG(AProjectID, AObjectID, registry, QString());
    // A row that carries another GUID than the project list (or none) is cached under its own: it may be there.
    if (TObjectLOCRegistryItem* item =
            FObjectRegistry->FindObjectLOCRegistryItem(registry.ProjectGUID, AProjectID, AObjectID))
        return item;
    return FObjectRegistry->AddObjectLOCRegistryItem(registry);
}

// The first six characters of an inventory id are the project id. An id from which no object
// number can be read, or whose number is 0, gives nullptr, whereas a well-formed id without a
// register row raises the exception of the overload above.
TObjectLOCRegistryItem* TQClass_Database::OBJECT_LOCRegistryItemNeeded(const QString& AINVID) {
    int objectID = 0;
    if (!INVIDObjectNumber(AINVID, objectID) || objectID == 0) return nullptr;
    return OBJECT_LOCRegistryItemNeeded(AINVID.left(6), objectID);
}

// An object that is not in the register raises an exception here; the empty result covers just a
// null item.
QString TQClass_Database::OBJECT_GetObjectTypeDesc(const QString& AProjectID, int AObjectID) {
    const TObjectLOCRegistryItem* item = OBJECT_LOCRegistryItemNeeded(AProjectID, AObjectID);
    return item ? item->ObjectType() : QString();
}

// Empty and malformed ids give an empty type, so callers may pass a field value unchecked. An id
// that names an object missing from the register still raises.
QString TQClass_Database::OBJECT_GetObjectTypeDesc(const QString& AINVID) {
    if (AINVID.isEmpty()) return QString();
    const TObjectLOCRegistryItem* item = OBJECT_LOCRegistryItemNeeded(AINVID);
    return item ? item->ObjectType() : QString();
}

// Reads six columns alone, so the entries made here carry no coordinates or names; those come with
// OBJECT_ReadLOCREG. The rows are selected by the project's GUID, and the project id is taken from
// each row.
void TQClass_Database::OBJECT_LoadProjectLOCRegistry(const QString& AProjectID) {
    TQDOBASDatabase& connection = Connection();
    auto table = CreateRoot<TQClass_Table>();
    connection.ReadUnstructuredTableData(connection.QDO_GetPrefixTabName(LocationRegister),
                                         QStringLiteral("LOCTYPE,INVID,OPT_PARAM,PHYSFILE,PRJ_ID,ProjectGUID"),
                                         TQDOBASDatabase::SQL_GetProjectGUIDCondition(GetProjectGUID(AProjectID)),
                                         QString(), false, *table, {TReadTableContentOption::rtcoo_ExpandStructure});
    const TRegisterColumns columns(*table);
    TObjectLOCRegistry registry;
    for (int i = 0; i < table->RecordCount(); ++i) {
        const TQClass_Record* record = table->GetRecord(i);
        const QString invid = record->GetValue(columns.INVID);
        int objectID = 0;
        // A row whose inventory id holds no object number could not be found by its key, so it is
        // left out and the rest of the project still loads.
        if (!INVIDObjectNumber(invid, objectID)) continue;
        // One variable serves all rows; clearing it keeps the values of the row before from
        // showing through.
        registry.Clear();
        registry.LOCTYPE = record->GetValue(columns.LOCTYPE);
        registry.INVID = invid;
        registry.OPT_PARAM = record->GetValueInt(columns.OPT_PARAM);
        // Filled from PHYSFILE, just as in OBJECT_ReadLOCREG. The two must agree, since either of
        // them may supply the cached entry.
        registry.CREADATE = record->GetValue(columns.PHYSFILE);
        registry.PRJ_ID = record->GetValue(columns.PRJ_ID);
        registry.ProjectGUID = record->GetValue(columns.ProjectGUID);
        registry.LOCID = objectID;
        FObjectRegistry->AddObjectLOCRegistryItem(registry);
    }
}

// Selects by project id and object number or, when ASelectINVID is given, by that inventory id
// alone. LOCRegistry is cleared first, so it holds no old values if the read raises.
void TQClass_Database::OBJECT_ReadLOCREG(const QString& AProjectID, int AObjectID, TObjectLOCRegistry& LOCRegistry,
                                         const QString& ASelectINVID) {
    LOCRegistry.Clear();
    auto table = CreateRoot<TQClass_Table>();
    OBJECT_ReadREGTable(LocationRegister, *table, AProjectID, AObjectID,
                        {TReadTableContentOption::rtcoo_ExpandStructure}, ASelectINVID);
    if (table->RecordCount() == 0) throw EQuarvoError::CreateResFmt(2025, {AObjectID});
    const TQClass_Record* record = table->GetRecord(0);
    const auto real = [&](const char* AName) {
        return record->GetValueRealZero(table->FindFieldIndex(QString::fromLatin1(AName)));
    };
    LOCRegistry.PRJ_ID = AProjectID;
    // With an inventory id given, AObjectID took no part in the selection, so the number is taken
    // from the row. PRJ_ID remains the caller's in both cases.
    LOCRegistry.LOCID = ASelectINVID.isEmpty() ? AObjectID : record->GetValueInt(QStringLiteral("LOCID"));
    LOCRegistry.LOCTYPE = record->GetValue(QStringLiteral("LOCTYPE"));
    LOCRegistry.INVID = record->GetValue(INVIDField);
    LOCRegistry.OPT_PARAM = record->GetValueInt(QStringLiteral("OPT_PARAM"));
    LOCRegistry.XCOORD = real("XCOORD");
    LOCRegistry.YCOORD = real("YCOORD");
    LOCRegistry.ZCOORDB = real("ZCOORDB");
    LOCRegistry.ZCOORDE = real("ZCOORDE");
    LOCRegistry.SHORTNAME = record->GetValue(QStringLiteral("SHORTNAME"));
    LOCRegistry.LONGNAME = record->GetValue(QStringLiteral("LONGNAME"));
    LOCRegistry.EPSG = record->GetValueInt(QStringLiteral("EPSG"));
    LOCRegistry.ProjectGUID = record->GetValue(QStringLiteral("ProjectGUID"));
    LOCRegistry.CREADATE = record->GetValue(QStringLiteral("PHYSFILE"));
}

int TQClass_Database::OBJECT_ReadRegisterObjectTypes(TStringList& ATypes) {
    TQDOBASDatabase& connection = Connection();
    return connection.ReadFieldValues(connection.QDO_GetPrefixTabName(LocationRegister), QStringLiteral("LOCTYPE"), {},
                                      true, ATypes);
}

// Reads all rows of the type into a table in memory. OBJECT_VisitRegisterPositions gives the same
// eight columns row by row, for callers that need no table.
int TQClass_Database::OBJECT_ReadRegisterPositions(const QString& AObjectType, TQClass_Table& ATable) {
    TQDOBASDatabase& connection = Connection();
    TQDO_SQLClause statement = QDO_SQLText(
        QStringLiteral("SELECT INVID, SHORTNAME, LONGNAME, LOCTYPE, XCOORD, YCOORD, EPSG, ProjectGUID FROM ") +
        QDO_SQLTableName(connection.QDO_GetSchemaPrefixTabName(LocationRegister)) + QStringLiteral(" WHERE "));
    statement = QDO_ClauseWithValue(statement, QStringLiteral("LOCTYPE=%1"), AObjectType);
    return connection.ReadTableContent(statement, ATable, {TReadTableContentOption::rtcoo_ExpandStructure});
}

namespace {

// The rows in the order of their inventory ids (project and object number) on every database system: a server
// gives a row it updated back at another place than SQLite does, and the map draws (and labels) the points in the
// order they were read.
void VisitRegisterPositions(TQDOBASDatabase& AConnection, const TQDO_SQLClause& ACondition,
                            const TQClass_Database::TRegisterPositionVisit& AVisit,
                            const QString& AOrder = QStringLiteral("INVID")) {
    // AOrder is spliced into the text, as column names cannot be bound; callers must pass fixed
    // text and no outside input. The columns are read by position further down, so a change to
    // this list must be made there too.
    const TQDO_SQLClause statement = QDO_SQLText(
        QStringLiteral("SELECT INVID, SHORTNAME, LONGNAME, LOCTYPE, XCOORD, YCOORD, EPSG, ProjectGUID FROM ") +
            QDO_SQLTableName(AConnection.QDO_GetSchemaPrefixTabName(LocationRegister)) + QStringLiteral(" WHERE ") +
            ACondition.Text() + QStringLiteral(" ORDER BY ") + AOrder,
        ACondition.Values());
    // The result can be walked once, from front to back, and the rows are not gathered here, so a
    // large register does not have to fit into memory.
    QSqlQuery query = AConnection.QDO_OpenForwardQuery(statement);
    // an SQLite result is read from the driver's statement, as the table reader reads it
    TQDO_SQLiteRows sqliteRows;
    const bool direct = sqliteRows.Open(query);
    // Hides which of the two sources is read. Stepping, reading and the error check at the end
    // must all follow the same flag, or rows of one source would be paired with the state of the
    // other.
    const auto value = [&](int AColumn) { return direct ? sqliteRows.Value(AColumn) : query.value(AColumn); };
    // Refilled for every row, so a visitor that wants to keep a position has to copy it.
    TObjectRegisterPosition position;
    while (direct ? sqliteRows.Next() : query.next()) {
        position.INVID = value(0).toString();
        position.SHORTNAME = value(1).toString();
        position.LONGNAME = value(2).toString();
        position.LOCTYPE = value(3).toString();
        // Coordinates and code are passed on as variants without conversion, so a visitor can tell
        // a null from a stored 0.
        position.XCOORD = value(4);
        position.YCOORD = value(5);
        position.EPSG = value(6);
        position.ProjectGUID = value(7).toString();
        AVisit(position);
    }
    // The loop ends in the same way after the last row and after a failure, so the error has to be
    // asked for here. The visitor has already been given the rows before the failure when the
    // exception is raised.
    if (const QSqlError error = direct ? sqliteRows.Error() : query.lastError(); error.isValid())
        AConnection.QDO_RaiseFDCError(error);
}

} // namespace

void TQClass_Database::OBJECT_VisitRegisterPositions(const QString& AObjectType, const TRegisterPositionVisit& AVisit) {
    VisitRegisterPositions(Connection(), QDO_ClauseWithValue({}, QStringLiteral("LOCTYPE=%1"), AObjectType), AVisit);
}

// All four borders belong to the box: with XMin 10 and XMax 20, the values 10 and 20 are found and
// 20.5 is not. A box whose minimum lies above its maximum finds nothing. The code is compared as
// well, since numbers from different coordinate systems cannot be compared with one box. The order
// brings the rows of one object type together.
void TQClass_Database::OBJECT_VisitRegisterPositionsInBox(int AEPSG, const TRegisterBox& ABox,
                                                          const TRegisterPositionVisit& AVisit) {
    TQDO_SQLClause condition = QDO_ClauseWithValue({}, QStringLiteral("EPSG=%1"), AEPSG);
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND XCOORD>=%1"), ABox.XMin);
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND XCOORD<=%1"), ABox.XMax);
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND YCOORD>=%1"), ABox.YMin);
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND YCOORD<=%1"), ABox.YMax);
    VisitRegisterPositions(Connection(), condition, AVisit, QStringLiteral("LOCTYPE, INVID"));
}

// The bracket opens in the first fragment and closes in the second, so the two belong together.
// For code 5, rows with 4 or 6 count; a row whose code is null fulfils neither comparison and is
// not counted.
bool TQClass_Database::OBJECT_RegisterHasOtherEPSG(int AEPSG) {
    TQDOBASDatabase& connection = Connection();
    // two ranges of the code's column, which its index answers without reading the rows of the code itself
    TQDO_SQLClause condition = QDO_ClauseWithValue({}, QStringLiteral("(EPSG<%1"), AEPSG);
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" OR EPSG>%1)"), AEPSG);
    return connection.GetRecordCount(connection.QDO_GetPrefixTabName(LocationRegister), QStringLiteral("*"),
                                     condition) > 0;
}

// For an object without a row the visitor is simply not called, where OBJECT_ReadLOCREG would
// raise.
void TQClass_Database::OBJECT_VisitRegisterPosition(const QString& AProjectID, int AObjectID,
                                                    const TRegisterPositionVisit& AVisit) {
    VisitRegisterPositions(Connection(), TQDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, AObjectID), AVisit);
}

// The list keeps weak references, so the caller must hold the shared pointer for as long as it
// wants to be told; releasing it ends the registration. A null pointer is ignored, and a listener
// added twice is told twice.
void TQClass_Database::OBJECT_AddRegisterListener(const std::shared_ptr<TRegisterChangeListener>& AListener) {
    if (AListener) FRegisterListeners.push_back(AListener);
}

void TQClass_Database::TellRegisterListeners(const QString& AProjectID, int AObjectID) {
    // a listener may add one while it is told: the list as it was, each taken once
    const std::vector<std::weak_ptr<TRegisterChangeListener>> listeners = FRegisterListeners;
    // Cleans the member list and not the copy, so the loop below is not disturbed. It also lets
    // OBJECT_RegisterChanged return early once all listeners are gone.
    std::erase_if(FRegisterListeners, [](const std::weak_ptr<TRegisterChangeListener>& AListener) {
        return AListener.expired();
    });
    // The locked pointer keeps the listener alive while it runs, even if the call makes its owner
    // release it. A listener that was released earlier in this round is passed over.
    for (const std::weak_ptr<TRegisterChangeListener>& listener : listeners)
        if (const std::shared_ptr<TRegisterChangeListener> alive = listener.lock()) (*alive)(AProjectID, AObjectID);
}

// Listeners are told at once, inside a running transaction too, and should therefore read the row
// through this database. The rollback step captures the ids by value, because it runs long after
// the parameters are gone.
void TQClass_Database::OBJECT_RegisterChanged(const QString& AProjectID, int AObjectID) {
    if (FRegisterListeners.empty()) return;
    TellRegisterListeners(AProjectID, AObjectID);
    // a rollback gives the row back as it was: told again then
    if (FQDODatabase)
        FQDODatabase->QDO_OnRollback(QStringLiteral("LOCREGROW:%1:%2").arg(AProjectID).arg(AObjectID),
                                     [this, AProjectID, AObjectID] { TellRegisterListeners(AProjectID, AObjectID); });
}

void TQClass_Database::OBJECT_ReadREGTable(const QString& REGTableName, TQClass_Table& DestinationTable,
                                           const QString& AProjectID, int AObjectID,
                                           TReadTableContentOptions ReadTableContentOptions,
                                           const QString& SelectINVID) {
    TQDOBASDatabase& connection = Connection();
    // A given inventory id replaces the condition on project and object number; the two are not
    // combined.
    const TQDO_SQLClause condition =
        SelectINVID.isEmpty() ? TQDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, AObjectID)
                              : QDO_ClauseWithValue({}, INVIDField + QStringLiteral(" = %1"), SelectINVID);
    // The statement starts with the condition's values and an empty text, which the next call
    // fills in. The condition's text and values must come from the same clause, or the
    // placeholders would not match what is bound.
    TQDO_SQLClause statement = QDO_SQLText(QString(), condition.Values());
    connection.QDO_CreateSimpleSelect(QDO_SQLName(connection.QDO_GetPrefixTabName(REGTableName)), true,
                                      QStringLiteral("*"), condition.Text(), QString(), QDO_SQLTextOf(statement));
    connection.ReadTableContent(statement, DestinationTable, ReadTableContentOptions);
}

// ---------------------------------------------------------------------------------------------------------------
// Object details

bool TQClass_Database::INFO_DetailsInObjectManager() const {
    return UserRegReadBool(QStringLiteral("Database"), DatabaseName(), QStringLiteral("DetailsInObjectManager"), true);
}

void TQClass_Database::INFO_PrepareObjectDetails() {
    PrepareObjectDetails(*FObjectDetailsMeasurements, MeasurementRegister);
    PrepareObjectDetails(*FObjectDetailsDocuments, DocumentLinks);
}

// Does nothing for a cache that is already filled, so it can be called before each use. Initialize
// comes after the read: when the read fails, the cache remains unfilled and is not mistaken for
// one without entries.
void TQClass_Database::PrepareObjectDetails(TQClass_ObjectDetails& ADetails, const QString& ATable) {
    if (ADetails.Initialized()) return;
    try {
        TStringList invids;
        Connection().ReadDistinctFieldValues(Connection().QDO_GetPrefixTabName(ATable), INVIDField, invids);
        ADetails.Initialize(invids);
    } catch (const std::exception&) {
        // A database without the table (or one that cannot be read now) is asked again next time.
    }
}

// Replaces the object's entries instead of adding to them: the delete comes first, so ids whose
// measurement rows are gone disappear. The early return saves the three joins when details are
// switched off or no data types are defined.
void TQClass_Database::INFO_RefreshObjectMeasurementDetails(const QString& AProjectID, int AObjectID) {
    if (!INFO_DetailsInObjectManager() || FMeasurementDescription->DataTypes()->Count() == 0) return;
    FObjectDetailsMeasurements->DeleteObject(AProjectID, AObjectID);
    TStringList invids;
    INFO_ObjectDetailsINVIDs(AProjectID, AObjectID, invids);
    for (int i = 0; i < invids.Count(); ++i) FObjectDetailsMeasurements->AddINVID(invids[i]);
}

// Asks the three registers one after the other, since an object's measurements may hang on the
// object itself or on rows of the other two. The join keeps just the ids that really have
// measurement rows. AList is emptied first and the result is its length.
int TQClass_Database::INFO_ObjectDetailsINVIDs(const QString& AProjectID, int AObjectID, TStringList& AList) {
    AList.Clear();
    const QString measurements = SQL_GetTableName(MeasurementRegister);
    for (const char* registerTable : {"LOC_LOCREG", "LOC_FILREG", "LOC_PRBREG"}) {
        const QString r = SQL_GetTableName(QString::fromLatin1(registerTable));
        // The "%1" is appended after Format has run, because Format reads percent signs as its own
        // placeholders. The value is then bound in its place.
        TQDO_SQLClause statement = QDO_ClauseWithValue(
            {},
            Format(QStringLiteral("SELECT DISTINCT %s.INVID from %s inner join %s on %s.INVID=%s.INVID WHERE %s.PRJ_ID="),
                   {measurements, measurements, r, measurements, r, r}) +
                QStringLiteral("%1"),
            AProjectID);
        statement = QDO_ClauseWithValue(statement, QStringLiteral(" and ") + r + QStringLiteral(".LOCID=%1"), AObjectID);
        TStringList values;
        Connection().ReadFieldValues(statement, values);
        AList.AddStrings(values);
    }
    return AList.Count();
}

// Finds the ids by their beginning and needs no join. The object number is padded to four digits:
// project "ABCDEF", object 12 and type "X" give "ABCDEF0012X".
int TQClass_Database::INFO_ObjectDetailsINVIDs_Kolven(const QString& AProjectID, int AObjectID, TStringList& AList,
                                                      const QString& ARegTyp) {
    TQDOBASDatabase& connection = Connection();
    return connection.ReadFieldValues(
        connection.QDO_GetPrefixTabName(MeasurementRegister), INVIDField,
        connection.SQL_GetINVIDLike(AProjectID + Format(QStringLiteral("%.4d"), {AObjectID}) + ARegTyp, 3), AList);
}

// Matches the ids of the link table by a pattern made from project and object, without going
// through the registers as INFO_ObjectDetailsINVIDs does.
int TQClass_Database::INFO_ObjectDetailsADCIDs(const QString& AProjectID, int AObjectID, TStringList& AList) {
    TQDOBASDatabase& connection = Connection();
    return connection.ReadFieldValues(connection.QDO_GetPrefixTabName(DocumentLinks), INVIDField,
                                      connection.SQL_GetINVIDJoker(AProjectID, AObjectID), AList);
}

} // namespace quarvo
