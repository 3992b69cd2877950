/*
 * Loads stored objects from the project database: table rows, data-sequence blobs, map geometry
 * and class data. OBJECT_LoadData prepares the object type, initialises the object and calls
 * OBJECT_LoadTables, where StructureRead picks the way each structure is read.
 * OBJECT_LoadDataOfObjects sends many objects down the same path, but first reads their plain rows
 * with few statements into a batch that FObjectsBatch points to, and OBJECT_LoadTables takes them
 * from there. Both ways must leave a table in the same form, so a change to ReadTableRows concerns
 * ReadRowsOfObjects and TakeTableRows too.
 */
#include "objects/persistence/TQClass_DBData_Object.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/WellVersionStructures.h"
#include "definitions/TQClass_UnitSystems.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QBuffer>
#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DBData_Object)

TQClass_DBData_Object::~TQClass_DBData_Object() = default;

// The cached objects go before the definitions cache is replaced, because objects can share the
// definitions of their type and may still refer to them.
void TQClass_DBData_Object::InitQuarvoObjectsCache() {
    FQuarvoObjectsCache.reset();
    FObjectTypeDefinitionsCache = CreateRuntimeClass<TQClass_ObjectTypeDefinitionsCache>();
    FQuarvoObjectsCache = CreateRuntimeClass<TQClass_QuarvoObjectsCache>();
}

// Empties the whole cache without testing whether a definition is still in use, so pointers got
// from it must not be used afterwards. Does nothing before InitQuarvoObjectsCache.
void TQClass_DBData_Object::RemoveUselessObjectTypeDefinitions() {
    if (FObjectTypeDefinitionsCache) FObjectTypeDefinitionsCache->FreeAll();
}

// The GUID is cleared first, so a caller without a cache gets nullptr together with an empty GUID
// and not a leftover value.
TQClass_ObjectTypeDefinitions* TQClass_DBData_Object::AddDifferentObjectTypeDefinitions(
    const TQClass_ObjectTypeDefinitions* ASourceDefinition, TObjectTypeDefinitionsCacheOptions ACacheOptions,
    QString& AResultGUID) {
    AResultGUID.clear();
    return FObjectTypeDefinitionsCache
               ? FObjectTypeDefinitionsCache->AddDifferentObjectTypeDefinitions(ASourceDefinition, ACacheOptions,
                                                                                 AResultGUID)
               : nullptr;
}

TQClass_ObjectTypeDefinitions* TQClass_DBData_Object::FindObjectTypeDefinitions(const QString& AGUID) const {
    return FObjectTypeDefinitionsCache ? FObjectTypeDefinitionsCache->FindObjectTypeDefinitions(AGUID) : nullptr;
}

namespace {

// Table types as Tab_Type returns them. Values of type 11 may be stored as blobs, one for each
// data sequence listed in the table of type 10.
constexpr int RegisterType = 10;
constexpr int ValuesType = 11;
constexpr int ProgramClassType = 37;
const QString ClassDataField = QStringLiteral("QCLASSDATA");
// The order matters: RECID is the second column, which is why the geometry read passes 1 as the
// record id's index.
const QString GeometryFields = QStringLiteral("LOCID, RECID, GEOWKT");

// Ignores case. When true, the table types 2, 18 and 19 are not read as rows and
// CustomerLoadProcedure runs after the other tables.
bool IsCustomerLoadProcedure(const TQClass_Database& ADatabase) {
    return SameText(ADatabase.Connection().LocLoadProc(), QStringLiteral("KESBAY"));
}

// PRJ_ID in front of the structure's fields for one read, removed again on every path.
class TProjectIDField {
public:
    // While this object lives, the fields of the structure stand one place further back: LOCID
    // moves from 0 to 1 and RECID from 1 to 2. The structure is held by reference and must outlive
    // this object.
    explicit TProjectIDField(TQClass_TableStructure& AStructure) : FStructure(AStructure) {
        FStructure.GetFieldDefs()->AddFieldPrjID();
        FStructure.RestoreFieldPrjIDIndex();
    }
    ~TProjectIDField() { FStructure.GetFieldDefs()->RemoveFieldPrjID(); }
    // A copy would take the field out a second time when it is destroyed.
    TProjectIDField(const TProjectIDField&) = delete;
    TProjectIDField& operator=(const TProjectIDField&) = delete;

private:
    TQClass_TableStructure& FStructure;
};

// The rows of one structure read into a new table of the object; whether any came back.
bool ReadTableRows(TQClass_Database& ADatabase, TQClass_QuarvoObject& AObject, TQClass_TableStructure& AStructure,
                   const QString& APrefix, const TQDO_SQLClause& ACondition) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    const QString descriptor = AStructure.GetStructureDescriptor();
    // The old table goes first, so an object that has no rows in the database ends without this
    // table.
    AObject.TABLES_DeleteTable(descriptor);
    // An object that shares its type's definitions leaves them as they are: the field goes into the table's own
    // copy of the structure, which the removal of the column below keeps.
    const bool sharing = AObject.SharesObjectTypeDefinitions();
    std::optional<TProjectIDField> projectID;
    if (!sharing) projectID.emplace(AStructure);
    // Without sharing, the table must be created after PRJ_ID went into AStructure, so that it
    // starts with the field. With sharing, the field is added to the table's own copy afterwards.
    TQClass_Table* table = AObject.TABLES_CreateObjectTable(&AStructure);
    if (sharing) {
        TQClass_TableStructure* own = table->OwnTableStructure();
        own->GetFieldDefs()->AddFieldPrjID();
        own->RestoreFieldPrjIDIndex();
    }
    // the record id's column in the structure with the project id, as read
    const int recordIDIndex = table->TableStructure()->FieldRECIDPhysicalIndex();
    if (APrefix == QLatin1String("DEF_")) {
        // the object's copy of the definitions may lack what the database's check of its tables found
        const TQClass_FieldDefs* defaults = AStructure.DefaultTableFieldDefs.get();
        // The structure's own default fields win; the definitions of the database are asked only
        // when there are none.
        if (!defaults)
            if (const TQClass_TableStructure* checked = ADatabase.ObjectTypeDefinitions()->FindObjectTypeDataStructure(
                    AObject.ObjectDescriptor(), descriptor))
                defaults = checked->DefaultTableFieldDefs.get();
        if (!defaults) return false;
        // the default fields replace the table's own copy of the structure, never a shared one
        if (AObject.FindSharedTableStructure(descriptor))
            throw Exception(QStringLiteral("IERR:the default table %1 of shared definitions cannot be read")
                                .arg(descriptor));
        TQClass_FieldDefs* fields = table->OwnTableStructure()->GetFieldDefs();
        fields->FreeAll();
        fields->AppendFields(*defaults);
    }
    QString order =
        AObject.QuarvoObjectDefinitions()->GetObjectTypeVarsSQLOrder(AObject.ObjectDescriptor(), descriptor);
    // The order defined for the object type goes before the general sort field of the structure.
    if (order.isEmpty()) order = AStructure.GetDatabaseReadSortFieldName();
    const int rows = connection.ReadTableContentRecID(
        connection.QDO_GetPrefixTabName(APrefix + descriptor), QStringLiteral("*"), ACondition, order, *table,
        recordIDIndex, {TReadTableContentOption::rtcoo_AllowAlternateOrder});
    if (rows == 0) {
        AObject.TABLES_DeleteTable(descriptor);
        return false;
    }
    if (const int prjID = table->FindFieldIndex(QStringLiteral("PRJ_ID")); prjID >= 0) {
        // a table that names its structure by descriptor shares it: only the values move
        if (AObject.FindSharedTableStructure(descriptor))
            for (int i = 0; i < table->RecordCount(); ++i) table->GetRecord(i)->RemoveColumn(prjID);
        else
            table->RemoveColumn(prjID);
    }
    // without the project id the copy is the type's structure again: the object shares it rather than keep a copy
    if (sharing && APrefix != QLatin1String("DEF_")) AObject.TABLES_ShareTypeStructureAgain(*table, AStructure);
    // This empties LOCID and RECID. It must follow the removal of PRJ_ID, since before it the
    // columns 0 and 1 are PRJ_ID and LOCID.
    table->ClearColumn(0);
    table->ClearColumn(1);
    if (AStructure.GetDescription()->Tab_Type() == ValuesType) table->SortByField(2, 3, false, false);
    return true;
}

// The object numbers one statement of a read of several objects names: far below the parameter limits of every
// system.
constexpr int ObjectsPerStatement = 500;

// The records of one object in the rows of a read of several objects: [First, Last).
struct TObjectRows {
    int ObjectID = 0;
    int First = 0;
    int Last = 0;
};

// The rows of one statement of a read of several objects, as the load of one object leaves them (PRJ_ID taken out,
// LOCID and RECID emptied, data-sequence values sorted), and the part of each object, in the order of the numbers.
struct TRowsOfObjects {
    // Held through a pointer, so the table keeps its address when the vector grows or when the
    // batch takes the table over.
    std::unique_ptr<TQClass_Table> Rows;
    std::vector<TObjectRows> Objects;
};

// The rows of the structure's object table of the objects of the project id (every object of it without numbers):
// one statement per ObjectsPerStatement objects, ordered by object number and then as the load of one object reads.
std::vector<TRowsOfObjects> ReadRowsOfObjects(TQClass_Database& ADatabase, const QString& AProjectID,
                                              const QList<int>& AObjectIDs, const QString& AObjectTypeDesc,
                                              const TQClass_TableStructure& AStructure) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + AStructure.GetStructureDescriptor());
    QString order;
    if (const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions())
        order = definitions->GetObjectTypeVarsSQLOrder(AObjectTypeDesc, AStructure.GetStructureDescriptor());
    if (order.isEmpty()) order = AStructure.GetDatabaseReadSortFieldName();
    // LOCID has to lead the order: the loop that finds the part of each object expects its rows
    // next to one another.
    order = order.isEmpty() ? QStringLiteral("LOCID") : QStringLiteral("LOCID,") + order;
    // PRJ_ID in front, as the load of one object reads
    auto structure = CreateRoot<TQClass_TableStructure>();
    // Works on a copy, because AStructure belongs to the type's definitions and must not gain the
    // PRJ_ID field.
    structure->AssignClass(&AStructure);
    structure->GetFieldDefs()->AddFieldPrjID();
    structure->RestoreFieldPrjIDIndex();
    const bool values = AStructure.GetDescription()->Tab_Type() == ValuesType;

    std::vector<TRowsOfObjects> result;
    const auto read = [&](const QList<int>& AIDs) {
        // The reference stays valid during the call because result gets no further element before
        // the lambda ends.
        TRowsOfObjects& part = result.emplace_back();
        part.Rows = CreateRoot<TQClass_Table>();
        TQClass_Table& rows = *part.Rows;
        rows.TableStructure()->AssignClass(structure.get());
        connection.ReadTableContentRecID(table, QStringLiteral("*"),
                                         TQDOBASDatabase::SQL_GetObjectIDsCondition(AProjectID, AIDs), order, rows,
                                         structure->FieldRECIDPhysicalIndex(),
                                         {TReadTableContentOption::rtcoo_AllowAlternateOrder});
        if (const int prjID = rows.FindFieldIndex(QStringLiteral("PRJ_ID")); prjID >= 0) rows.RemoveColumn(prjID);
        const int objectField = rows.FindFieldIndex(QStringLiteral("LOCID"));
        // Cuts the rows wherever the object number changes. Rows with the LOCIDs 3, 3, 7 give the
        // parts {3, 0, 2} and {7, 2, 3}, the last index being exclusive.
        for (int first = 0; first < rows.RecordCount();) {
            const int objectID = rows.GetRecord(first)->GetValueInt(objectField);
            int last = first + 1;
            while (last < rows.RecordCount() && rows.GetRecord(last)->GetValueInt(objectField) == objectID) ++last;
            part.Objects.push_back({objectID, first, last});
            first = last;
        }
        // Emptying LOCID has to wait until the parts are known, since they are found by that
        // column.
        rows.ClearColumn(0);
        rows.ClearColumn(1);
        // the values of each object by themselves, as the load of one object sorts them
        if (values)
            for (const TObjectRows& object : part.Objects) {
                // The rows of one object are sorted in a table of their own and written back to
                // the same places. Sorting the whole table instead could mix the objects and make
                // First and Last wrong.
                auto own = CreateRoot<TQClass_Table>();
                own->TableStructure()->AssignClass(rows.TableStructure());
                for (int i = object.First; i < object.Last; ++i) own->AddRecord(rows.GetRecord(i));
                own->SortByField(2, 3, false, false);
                for (int i = object.First; i < object.Last; ++i)
                    rows.GetRecord(i)->AssignClass(own->GetRecord(i - object.First));
            }
    };
    // An empty list means all objects of the project, read by one statement, and not "no objects".
    // A caller whose selection may be empty has to test for that itself.
    if (AObjectIDs.isEmpty()) {
        read({});
        return result;
    }
    QList<int> ids = AObjectIDs;
    std::sort(ids.begin(), ids.end());
    // A number given twice could otherwise fall into two statements, and its object would appear
    // in two parts.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // 1200 different numbers give three statements, for 500, 500 and 200 objects. As the numbers
    // are sorted, the parts follow one another in ascending order too.
    for (qsizetype start = 0; start < ids.size(); start += ObjectsPerStatement) read(ids.mid(start, ObjectsPerStatement));
    return result;
}

// A new table of the structure for the object holding the records [AFirst, ALast) of the rows of a read of several
// objects, as ReadTableRows leaves it; false without records (and then no table).
bool TakeTableRows(TQClass_QuarvoObject& AObject, TQClass_TableStructure& AStructure, const TQClass_Table& ARows,
                   int AFirst, int ALast) {
    const QString descriptor = AStructure.GetStructureDescriptor();
    AObject.TABLES_DeleteTable(descriptor);
    if (ALast <= AFirst) return false;
    TQClass_Table* table = nullptr;
    {
        // as ReadTableRows: an object that shares its type's definitions leaves them as they are, the field goes
        // into the table's own copy of the structure
        const bool sharing = AObject.SharesObjectTypeDefinitions();
        // Adding PRJ_ID and taking it out again brings the table's structure to the state a single
        // read leaves. The enclosing block ends before the records are added, so AStructure has
        // its own fields back by then.
        std::optional<TProjectIDField> projectID;
        if (!sharing) projectID.emplace(AStructure);
        table = AObject.TABLES_CreateObjectTable(&AStructure);
        if (sharing) {
            TQClass_TableStructure* own = table->OwnTableStructure();
            own->GetFieldDefs()->AddFieldPrjID();
            own->RestoreFieldPrjIDIndex();
        }
        // a table that names its structure by descriptor shares it: the values alone have no PRJ_ID
        if (!AObject.FindSharedTableStructure(descriptor))
            if (const int prjID = table->FindFieldIndex(QStringLiteral("PRJ_ID")); prjID >= 0) table->RemoveColumn(prjID);
        if (sharing) AObject.TABLES_ShareTypeStructureAgain(*table, AStructure);
    }
    // The records come without PRJ_ID, so the table must have lost that field by now; otherwise
    // each value would stand one field too early.
    for (int i = AFirst; i < ALast; ++i) table->AddRecord(ARows.GetRecord(i));
    return true;
}

// The register options of an object's load.
TObjectTypeRegisterOptions LoadRegisterOptions(TObjectLoadOptions AObjectLoadOptions) {
    // An unknown object type is not accepted in any load. The two dictionary options are tested
    // separately, so both can end up in the set.
    TObjectTypeRegisterOptions options{TObjectTypeRegisterOption::otrop_MustExist};
    if (AObjectLoadOptions.Contains(TObjectLoadOption::oblopt_LoadTabsDictionaries))
        options.Include(TObjectTypeRegisterOption::otrop_LoadTabsDictionaries);
    if (AObjectLoadOptions.Contains(TObjectLoadOption::oblopt_NoRegisterDictionaries))
        options.Include(TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries);
    return options;
}

// How OBJECT_LoadTables takes the table of a structure: not at all, only its table type (the customer's layer
// tables, class data that is no class-data table), the values from the data-sequence blobs, the map geometry, the
// class data, or the rows.
enum class TStructureRead { Skip, TypeOnly, ValuesFromBlobs, Geometry, ClassData, Rows };

// The first test that matches decides, so their order is part of the rule. The batch read and
// OBJECT_LoadTables both ask this function, which keeps them agreed on what counts as rows.
TStructureRead StructureRead(const TQClass_TableStructure& AStructure, const TLTO_TabSet& ALoadTabs,
                             const TLTO_TabSet& ASkipTabs, bool ARegisterAsRows, const QString& ASingleTable,
                             bool ACustomer, bool ABlobs) {
    // the structures that stand for the well-design versions have no table in the database
    if (IsWellVersionStructure(AStructure.GetStructureDescriptor())) return TStructureRead::Skip;
    const TQClass_TableDescription* description = AStructure.GetDescription();
    const int type = description->Tab_Type();
    // A type in both sets is skipped, unless ARegisterAsRows lifts the skip set, which it does for
    // all types. With load {10} and skip {10, 11}, type 10 passes here and type 11 is stopped by
    // the load set below.
    if (ASkipTabs.Contains(quint8(type)) && !ARegisterAsRows) return TStructureRead::Skip;
    // An empty load set lets all types through.
    if (!ALoadTabs.IsEmpty() && !ALoadTabs.Contains(quint8(type))) return TStructureRead::Skip;
    if (!ASingleTable.isEmpty() && !SameText(AStructure.GetStructureDescriptor(), ASingleTable))
        return TStructureRead::Skip;
    // The type still counts as loaded, although no rows are read for it here.
    if (ACustomer && (type == 2 || type == 18 || type == 19)) return TStructureRead::TypeOnly;
    // The blob path walks the rows of the register, so it is not taken when the values are asked
    // for and the register is skipped. Load {11} with skip {10} therefore reads rows, while load
    // {11} with an empty skip set reads blobs.
    if (type == ValuesType && ABlobs && !(ALoadTabs.Contains(ValuesType) && ASkipTabs.Contains(RegisterType)))
        return TStructureRead::ValuesFromBlobs;
    if (description->IsVYRAGeometryData()) return TStructureRead::Geometry;
    if (description->HasClassData())
        return description->IsClassData() ? TStructureRead::ClassData : TStructureRead::TypeOnly;
    return TStructureRead::Rows;
}

// The class data of a class-data table from the object's QCLASSDATA blob; nothing for a missing or empty blob.
void ReadClassData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AObject, TQClass_TableStructure& AStructure,
                   const TQDO_SQLClause& ACondition) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    QBuffer blob;
    blob.open(QIODevice::ReadWrite);
    connection.QDO_GetBlobData(
        connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + AStructure.GetStructureDescriptor()),
        ClassDataField, ACondition, blob);
    // This comes before the delete, so without stored data a table the object already has stays as
    // it is.
    if (blob.data().isEmpty()) return;
    AObject.TABLES_DeleteTable(AStructure.GetStructureDescriptor());
    TQClass_Table* table = AObject.TABLES_CreateObjectTable(&AStructure);
    TQuarvoStream stream(blob.data());
    UnzipStreamInPlace(stream);
    TQ_Quarvo* classData = table->TableClassData();
    if (!classData)
        throw Exception(QStringLiteral("IERR:the table %1 has no class data to load")
                            .arg(AStructure.GetStructureDescriptor()));
    // Reading must start at the first byte again, wherever unzipping left the position.
    stream.SetPosition(0);
    // Program class data is stored in the class's own stream format, the class data of the other
    // types as XML.
    if (AStructure.GetDescription()->Tab_Type() == ProgramClassType)
        classData->LoadQuarvoClassFromStream(stream);
    else
        classData->LoadFromClassXMLStream(stream);
    // Called after either format, when the data is complete.
    classData->QObjectClassData_AfterLoad();
}

// The layer descriptions of the customer's borehole information system (three tables of the same database) as
// versioned layer tables of the object.
void CustomerLoadProcedure(TQClass_Database& ADatabase, TQClass_QuarvoObject& AObject) {
    // The key comes from the object's general data, so those must be loaded before this runs.
    // Without a key nothing is created.
    const QString key = AObject.GENDATA_GetFieldContent(QStringLiteral("PKEY"));
    if (key.isEmpty()) return;
    const bool varno = SameText(AObject.ObjectDescriptor(), QStringLiteral("VARNOBAY"));
    const QString headerDesc = varno ? QStringLiteral("VARNOTYP") : QStringLiteral("TOLMATYP");
    const QString layerDesc = varno ? QStringLiteral("VARNOSCH") : QStringLiteral("TOLMASCH");
    const QString source = varno ? QStringLiteral("KES_BOSCH") : QStringLiteral("KES_BKSCH");
    const QString order = varno ? QStringLiteral("TEUFE_BIS,SBESTFOLGE") : QStringLiteral("TEUFE_BIS");
    // One source gives its depths in hundredths: 250 becomes 250 / 100 = 2.5 and is stored with 3
    // decimals. The other source is taken as it stands, with 2 decimals.
    const double divisor = varno ? 1.0 : 100.0;
    const int decimals = varno ? 2 : 3;
    TQClass_Table* header = AObject.TABLES_CreateObjectTable(headerDesc);
    TQClass_Table* layers = AObject.TABLES_CreateObjectTable(layerDesc);
    if (!header || !layers) return;

    TQDOBASDatabase& connection = ADatabase.Connection();
    auto types = CreateRoot<TQClass_Table>();
    connection.ReadUnstructuredTableData(connection.QDO_GetPrefixTabName(QStringLiteral("KES_TYP")),
                                         QStringLiteral("*"),
                                         QDO_ClauseWithValue({}, QStringLiteral("(MASTERKEY = %1)"), key), QString(),
                                         false, *types, {});
    const int headerFields = header->TableStructure()->GetFieldDefs()->Count();
    for (int j = 0; j < types->RecordCount(); ++j) {
        const TQClass_Record* row = types->GetRecord(j);
        TQClass_Record* record = header->AppendObjectRecord();
        // The versions are numbered from 1 in the order read. The loop over the versions below
        // uses the same numbers.
        record->SetValueInt(2, j + 1);
        // The first source column is the key of this version; the layers are selected by it
        // further down.
        record->SetValue(3, row->GetValue(0));
        // the row's second column is not taken
        for (int field = 4, column = 2; field < headerFields && column < types->TableStructure()->GetFieldDefs()->Count(); ++field, ++column)
            record->SetValue(field, row->GetValue(column));
    }

    // Stays -1 for the object type without this field, and the numbering at the end of the loop is
    // then left out.
    const int sequenceField = varno ? layers->FindFieldIndex(QStringLiteral("SBESTFOLGE")) : -1;
    for (int i = 1; i <= header->RecordCount(); ++i) {
        int index = -1;
        TQClass_Table* version =
            AObject.CATTABS_VersionNeeded(TCategorieTableType::CatT_LayerDescription, i, index);
        const TQClass_Table* master = AObject.CATTABS_FindMasterTable(TCategorieTableType::CatT_LayerDescription);
        // index is the row of the version in the master table, as CATTABS_VersionNeeded returned
        // it. A version that has no table or row there is passed over and the others still load.
        if (!version || !master || index < 0) continue;
        auto rows = CreateRoot<TQClass_Table>();
        connection.ReadUnstructuredTableData(
            connection.QDO_GetPrefixTabName(source), QStringLiteral("*"),
            QDO_ClauseWithValue({}, QStringLiteral("(FKEY = %1)"), master->GetRecord(index)->GetValue(3)), order,
            false, *rows, {});
        const TQClass_TableStructure* structure = version->TableStructure();
        const int depthFrom = structure->GetDepthFromFldNr();
        const int depthTo = structure->GetDepthToFldNr();
        const int layerIDField = structure->GetDepthLayerIDFld();
        // With 12 fields in the structure there are 5 extra ones: the source columns 7 to 11 go to
        // the five fields behind the lower depth. The loop in fill also stops at the last source
        // column, so a narrower source leaves the remaining fields alone.
        const int extraFields = structure->GetFieldDefs()->Count() - 7;
        const auto fill = [&](TQClass_Record* ARecord, const TQClass_Record* ARow) {
            ARecord->SetValueReal(depthFrom, ARow->GetValue(4).toDouble() / divisor, decimals);
            ARecord->SetValueReal(depthTo, ARow->GetValue(5).toDouble() / divisor, decimals);
            for (int k = 0; k < extraFields && 7 + k < rows->TableStructure()->GetFieldDefs()->Count(); ++k)
                ARecord->SetValue(depthTo + 1 + k, ARow->GetValue(7 + k));
        };
        // main layers first, each remembering its own key; then the parts of a main layer that was found
        std::vector<std::pair<QString, int>> mainLayers;
        // Column 6 holds the key of the layer a row belongs to, and "0" marks a main layer. Two
        // passes are needed because the rows come in order of depth, so a part can stand before
        // its main layer.
        for (int r = 0; r < rows->RecordCount(); ++r)
            if (const TQClass_Record* row = rows->GetRecord(r); row->GetValue(6).trimmed() == QLatin1String("0")) {
                TQClass_Record* record = version->CreateLayerRecord(-1, -1);
                fill(record, row);
                // Links the key of the source row to the layer id that the new record received,
                // which the parts need as their parent.
                mainLayers.emplace_back(row->GetValue(0), record->GetValueInt(layerIDField));
            }
        for (int r = 0; r < rows->RecordCount(); ++r) {
            const TQClass_Record* row = rows->GetRecord(r);
            const QString mainKey = row->GetValue(6).trimmed();
            if (mainKey == QLatin1String("0")) continue;
            // The list holds main layers only, so a part whose key names no main layer read here,
            // or names another part, is not taken over.
            for (const auto& [ownKey, layerID] : mainLayers)
                if (ownKey == mainKey) {
                    fill(version->CreateLayerRecord(layerID, -1), row);
                    break;
                }
        }
        // The layers of all versions end up in one table. Field 2 tells them apart by version
        // number, and the sequence field, where there is one, is numbered anew from 1 within the
        // version.
        for (int r = 0; r < version->RecordCount(); ++r) {
            TQClass_Record* record = layers->AddRecord(version->GetRecord(r));
            record->SetValueInt(2, i);
            if (sequenceField >= 0) record->SetValueInt(sequenceField, r + 1);
        }
    }
    // Runs once the rows of all versions are in the table, so the recount covers them together.
    layers->TableData()->RecordIDs_RecountIDs();
    // The temporary version tables served as a workplace; their rows have been taken into the
    // layer table by now.
    AObject.TTABS_RemoveTempTables(TCategorieTableType::CatT_LayerDescription);
}

} // namespace

// Lives on the stack of OBJECT_LoadDataOfObjects for one call. RowTables owns the rows and the
// parts only point into them, so no table may leave RowTables while objects are still loading.
struct TQClass_DBData_Object::TObjectsBatch {
    // An object's part of the rows of a read of several objects: the records [First, Last) of Rows.
    struct TPart {
        const TQClass_Table* Rows = nullptr;
        int First = 0;
        int Last = 0;
    };
    // The parts of the objects with rows, by number.
    using TTableRows = std::map<int, TPart>;

    // Types and structure descriptors are kept in upper case, so each lookup has to convert its
    // name first.
    QSet<QString> PreparedTypes;
    std::vector<std::unique_ptr<TQClass_Table>> RowTables;
    // A structure without an entry was not read for the batch, and the object then reads it by
    // itself. An entry that lacks an object's number means that the object has no rows, and no
    // query follows.
    QHash<QString, TTableRows> Tables;

    // The parts of the structure's table when its rows were read for the batch; none otherwise.
    const TTableRows* Rows(const TQClass_TableStructure& AStructure) const {
        const auto found = Tables.constFind(AStructure.GetStructureDescriptor().toUpper());
        return found == Tables.constEnd() ? nullptr : &*found;
    }
};

// The steps build on one another: the type must be known before the object is initialised, and the
// object must have its project, number and type before OBJECT_LoadTables, which takes all three
// from it.
void TQClass_DBData_Object::OBJECT_LoadData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                            const QString& AProjectID, int AObjectID, const TLTO_TabSet& ALoadTabs,
                                            const TLTO_TabSet& ASkipTabs, TObjectLoadOptions AObjectLoadOptions,
                                            const QString& AUnitSystem) {
    StartWaitCursor();
    // Resets the cursor on each way out, also when a step throws.
    const auto cursor = qScopeGuard([] { StopWaitCursor(); });
    try {
        const TObjectLOCRegistryItem* item = ADatabase.OBJECT_LOCRegistryItemNeeded(AProjectID, AObjectID);
        const TObjectTypeRegisterOptions registerOptions = LoadRegisterOptions(AObjectLoadOptions);
        // The registry values are copied out here, so the later steps do not depend on the item
        // pointer while the type is being prepared.
        const QString objectType = item->ObjectType();
        const QString createDate = item->CreaDate();
        const int options = item->ObjectOpt();
        // a batch makes each object type known once
        if (!FObjectsBatch || !FObjectsBatch->PreparedTypes.contains(objectType.toUpper())) {
            ADatabase.OBJECT_PrepareLinkedObjectTypes(objectType, nullptr, AProjectID, registerOptions, ALoadTabs,
                                                      ASkipTabs);
            if (FObjectsBatch) FObjectsBatch->PreparedTypes.insert(objectType.toUpper());
        }
        if (!AObjectLoadOptions.Contains(TObjectLoadOption::oblopt_WithoutGeneralDataDefaults))
            LOCDEF_GetDefaults(ADatabase, objectType, AProjectID);
        AQuarvoObject.RUNTIME_InitialisationLoadFromProject(ADatabase.PROJECT_ProjectGUID(AProjectID), AProjectID,
                                                            quint32(AObjectID), ADatabase.ObjectTypeDefinitions(),
                                                            objectType, createDate, options);
        OBJECT_LoadTables(ADatabase, AQuarvoObject, ALoadTabs, ASkipTabs, QStringLiteral("LOC_"));
        // False only when type 11 is in the skip set; the load set is not looked at.
        // OBJECT_CheckLoadDataSeqData reads the values later when this is false.
        AQuarvoObject.DataSeqDataLoaded = !ASkipTabs.Contains(ValuesType);
        AQuarvoObject.TABLES_RemoveEmptyTables();
        AQuarvoObject.TABLES_ResetUpdateFlags();
        if (!AUnitSystem.isEmpty()) {
            // The name is checked before anything is converted. An unknown unit system fails the
            // whole load.
            if (!QuarvoUnitSystemsHolder || !QuarvoUnitSystemsHolder->UnitSystems()->FindUnitSystem(AUnitSystem))
                throw EQuarvoError::CreateResFmt(8713, {AUnitSystem});
            AQuarvoObject.UNITSYSTEM_ConvertValues(AUnitSystem);
        }
        if (AObjectLoadOptions.Contains(TObjectLoadOption::oblopt_RemoveParameterViews))
            AQuarvoObject.UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
        if (AObjectLoadOptions.Contains(TObjectLoadOption::oblopt_LockMeasurementPoints))
            OBJECT_MarkLockedINV(ADatabase, AQuarvoObject, TPJO_LockInvMode::lim_OnLoad);
        // Comes after the unit conversion, so the temporary tables are prepared from the converted
        // values.
        AQuarvoObject.RUNTIME_PrepareTempTables();
        AQuarvoObject.RUNTIME_SpecialInitsAfterLoad();
    } catch (const std::exception& E) {
        // The error goes on to the caller with a message of the load added.
        // OBJECT_LoadDataOfObjects catches it and leaves out just this object.
        ReRaiseWithMessageRes(E, 1, 2014, {}, TQuarvoErrorCategorie::EC_Unknown, -1);
    }
}

void TQClass_DBData_Object::OBJECT_LoadData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                            const QString& AProjectID, int AObjectID, const TLTO_TabSet& ALoadTabs,
                                            const TLTO_TabSet& ASkipTabs) {
    OBJECT_LoadData(ADatabase, AQuarvoObject, AProjectID, AObjectID, ALoadTabs, ASkipTabs, {}, QString());
}

void TQClass_DBData_Object::OBJECT_LoadData(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                            const QString& AProjectID, int AObjectID) {
    // Two empty sets mean no restriction: each table type is loaded and none is skipped.
    OBJECT_LoadData(ADatabase, AQuarvoObject, AProjectID, AObjectID, {}, {});
}

// Rows and geometry are read inside the loop, while blobs and class data are just noted there and
// read after it. The result tells whether rows or geometry were found; values from blobs, class
// data and the customer's layers do not change it.
bool TQClass_DBData_Object::OBJECT_LoadTables(TQClass_Database& ADatabase, TQClass_QuarvoObject& AQuarvoObject,
                                              const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs,
                                              const QString& APrefix) {
    const bool customer = IsCustomerLoadProcedure(ADatabase);
    const bool blobs = AQuarvoObject.DATASEQ_HasBlobs();
    const bool registerAsRows = ALoadTabs.Contains(RegisterType) && ASkipTabs.Contains(RegisterType);
    TQDO_SQLClause condition =
        TQDOBASDatabase::SQL_GetObjectIDCondition(AQuarvoObject.ProjectID(), int(AQuarvoObject.ObjectID()));
    // Narrows the read to one record when the object asks for it; 0 stands for no such limit.
    if (AQuarvoObject.LoadSingleTableRecordID != 0)
        condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND (RECID = %1)"),
                                        AQuarvoObject.LoadSingleTableRecordID);

    // the view of the definitions is shared: the structures are taken first
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure :
         AQuarvoObject.QuarvoObjectDefinitions()->ObjectTypeCoreStructures(AQuarvoObject.ObjectDescriptor(), -1))
        structures.push_back(structure);

    bool result = false;
    // The blobs have to wait for the end of the loop, because they need the register's rows and
    // its structure may come after that of the values.
    bool valuesFromBlobs = false;
    std::vector<TQClass_TableStructure*> classTables;
    for (TQClass_TableStructure* structure : structures) {
        const TStructureRead read = StructureRead(*structure, ALoadTabs, ASkipTabs, registerAsRows,
                                                  AQuarvoObject.LoadSingleTableDescriptor, customer, blobs);
        if (read == TStructureRead::Skip) continue;
        // Notes the type as loaded even when no rows turn up, so the set tells what was asked for
        // and not what was found.
        AQuarvoObject.LoadedTableTypes.Include(quint8(structure->GetDescription()->Tab_Type()));
        switch (read) {
        case TStructureRead::Skip:
        case TStructureRead::TypeOnly:
            break;
        case TStructureRead::ValuesFromBlobs:
            valuesFromBlobs = true;
            break;
        case TStructureRead::Geometry: {
            // the three columns read fill the structure's first three fields in order: no PRJ_ID in front
            AQuarvoObject.TABLES_DeleteTable(structure->GetStructureDescriptor());
            TQClass_Table* table = AQuarvoObject.TABLES_CreateObjectTable(structure);
            TQDOBASDatabase& connection = ADatabase.Connection();
            // Unlike the row reads, this leaves the table in place when nothing comes back;
            // OBJECT_LoadData removes empty tables later.
            if (connection.ReadTableContentRecID(
                    connection.QDO_GetPrefixTabName(APrefix + structure->GetStructureDescriptor()), GeometryFields,
                    condition, QString(), *table, 1, {}) > 0)
                result = true;
            break;
        }
        case TStructureRead::ClassData:
            classTables.push_back(structure);
            break;
        case TStructureRead::Rows:
            // the rows of a batch's objects are read for all of them before
            if (const TObjectsBatch::TTableRows* rows = FObjectsBatch ? FObjectsBatch->Rows(*structure) : nullptr) {
                // The batch has read this structure for all its objects, so a missing number means
                // no rows and the object's table is dropped without a query.
                const auto part = rows->find(int(AQuarvoObject.ObjectID()));
                if (part == rows->end())
                    AQuarvoObject.TABLES_DeleteTable(structure->GetStructureDescriptor());
                else if (TakeTableRows(AQuarvoObject, *structure, *part->second.Rows, part->second.First,
                                       part->second.Last))
                    result = true;
            } else if (ReadTableRows(ADatabase, AQuarvoObject, *structure, APrefix, condition)) {
                result = true;
            }
            break;
        }
    }

    // Stands after the loop because it looks up its key in the general data, which the loop reads.
    if (customer) CustomerLoadProcedure(ADatabase, AQuarvoObject);
    if (valuesFromBlobs) {
        // The register may have been loaded by this call or by an earlier one. Without it the
        // sequence numbers are unknown and no blob is read.
        TQClass_Table* reg = AQuarvoObject.TABLES_FindTableByType(RegisterType);
        TQClass_Table* values = AQuarvoObject.TABLES_TableNeeded(ValuesType);
        if (reg && values) {
            // The blobs are appended below, so rows from an earlier load would otherwise appear
            // twice.
            values->ClearRecords();
            const QString regDescriptor = reg->StructureDescriptor();
            // Reads one blob per register row, using the sequence number in field 2.
            for (int i = 0; i < reg->RecordCount(); ++i) {
                const int sequence = reg->GetRecord(i)->GetValueInt(2);
                values->AddDataSequenceBlobString(
                    sequence, ADatabase.OBJECT_ReadDataSequenceBlob(AQuarvoObject.ProjectID(),
                                                                    int(AQuarvoObject.ObjectID()), sequence,
                                                                    regDescriptor));
            }
            // The rows were appended sequence by sequence; this puts the whole table in the order
            // of DEPTH.
            values->SortBySingleField(values->FindFieldIndex(QStringLiteral("DEPTH")), QLatin1Char('N'));
        }
    }
    for (TQClass_TableStructure* structure : classTables) ReadClassData(ADatabase, AQuarvoObject, *structure, condition);
    return result;
}

// Reads the data-sequence values on first need, after a load that skipped them. Once they are
// loaded, further calls return at once.
void TQClass_DBData_Object::OBJECT_CheckLoadDataSeqData(TQClass_Database& ADatabase,
                                                        TQClass_QuarvoObject& AQuarvoObject) {
    if (AQuarvoObject.DataSeqDataLoaded) return;
    // Remembered in a variable, so that Stop is called exactly when Start was.
    const bool progress = QAction != nullptr;
    if (progress) {
        QAction->Start(2364, 2);
        QAction->SetActionTxt(GetText(2171) + QStringLiteral("..."));
    }
    const auto stop = qScopeGuard([progress] {
        if (progress) QAction->Stop();
    });
    TLTO_TabSet values;
    // Type 10 is not in the load set, so the register is not read again here. When the values are
    // stored as blobs, the register table must already be in the object.
    values.Include(ValuesType);
    OBJECT_LoadTables(ADatabase, AQuarvoObject, values, {}, QStringLiteral("LOC_"));
    if (TQClass_Table* table = AQuarvoObject.TABLES_FindTableByType(ValuesType))
        table->STATE_ResetUpdateFlags(AQuarvoObject.WELL_HasVersions(), AQuarvoObject.DATASEQ_HasBlobs());
    // The temporary tables follow the values, since they are made for the data sequences just
    // read.
    AQuarvoObject.TTABS_CreateTempTableSet(TCategorieTableType::CatT_DataSequence);
    // Set last: when a step above throws, the flag stays false and the next call tries again.
    AQuarvoObject.DataSeqDataLoaded = true;
}

// Replaces the values of the first record in each of these tables by the stored ones. It adds no
// table and no record, and what exists in the database only is passed over.
void TQClass_DBData_Object::OBJECT_RefreshGeneralDataFromDatabase(TQClass_Database& ADatabase,
                                                                  TQClass_QuarvoObject& AQuarvoObject) {
    std::vector<TQClass_TableStructure*> structures;
    for (TQClass_TableStructure* structure :
         AQuarvoObject.QuarvoObjectDefinitions()->ObjectTypeCoreStructures(AQuarvoObject.ObjectDescriptor(), 1))
        structures.push_back(structure);
    TQDOBASDatabase& connection = ADatabase.Connection();
    const TQDO_SQLClause condition =
        TQDOBASDatabase::SQL_GetObjectIDCondition(AQuarvoObject.ProjectID(), int(AQuarvoObject.ObjectID()));
    for (TQClass_TableStructure* structure : structures) {
        TQClass_Table* table = AQuarvoObject.TABLES_FindTable(structure->GetStructureDescriptor());
        TQClass_Record* first = table ? table->FindRecord(0) : nullptr;
        if (!first) continue;
        // PRJ_ID goes into the scratch table's own copy of the structure: the object type's structure may be
        // shared by other objects and stays as it is
        auto scratch = CreateRoot<TQClass_Table>();
        TQClass_TableStructure& read = *scratch->OwnTableStructure();
        read.AssignClass(structure);
        read.GetFieldDefs()->AddFieldPrjID();
        read.RestoreFieldPrjIDIndex();
        connection.ReadTableContentRecID(
            connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + structure->GetStructureDescriptor()),
            QStringLiteral("*"), condition, QString(), *scratch, read.FieldRECIDPhysicalIndex(),
            {TReadTableContentOption::rtcoo_AllowAlternateOrder});
        const TQClass_Record* stored = scratch->FindRecord(0);
        // When the database has no row for the object, the values in memory stay as they are.
        if (!stored) continue;
        // Column 0 is PRJ_ID here. Once it is gone, LOCID and RECID are the columns 0 and 1 and
        // are emptied, so the values line up with the fields of the object's record.
        scratch->RemoveColumn(0);
        scratch->ClearColumn(0);
        scratch->ClearColumn(1);
        // Only the values are exchanged. The record itself stays, and with it any pointer to it.
        first->MEMValues()->AssignClass(*scratch->GetRecord(0)->MEMValues());
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Several objects at once

void TQClass_DBData_Object::OBJECT_ReadTableOfObjects(TQClass_Database& ADatabase, const QString& AProjectID,
                                                      const QList<int>& AObjectIDs, const QString& AObjectTypeDesc,
                                                      const TQClass_TableStructure& AStructure,
                                                      const std::function<void(int AObjectID, TQClass_Table& ARows)>& AVisit) {
    // the table handed on: the structure as the load of one object leaves it, PRJ_ID taken out again
    auto structure = CreateRoot<TQClass_TableStructure>();
    structure->AssignClass(&AStructure);
    structure->GetFieldDefs()->AddFieldPrjID();
    // This one table is filled anew for each object, so AVisit must take what it needs and not
    // keep a reference to it.
    auto rows = CreateRoot<TQClass_Table>();
    rows->TableStructure()->AssignClass(structure.get());
    if (const int prjID = rows->FindFieldIndex(QStringLiteral("PRJ_ID")); prjID >= 0) rows->RemoveColumn(prjID);
    // All statements have run before the first visit, so the rows of all objects are in memory
    // together. Objects without rows are not visited, and an empty id list visits each object of
    // the project that has rows.
    for (const TRowsOfObjects& part : ReadRowsOfObjects(ADatabase, AProjectID, AObjectIDs, AObjectTypeDesc, AStructure))
        for (const TObjectRows& object : part.Objects) {
            rows->ClearRecords();
            for (int i = object.First; i < object.Last; ++i) rows->AddRecord(part.Rows->GetRecord(i));
            AVisit(object.ObjectID, *rows);
        }
}

// Returns the objects that loaded, under their numbers. The map is taken by value, so an object
// whose load fails is destroyed with it and is simply absent from the result.
std::map<int, std::unique_ptr<TQClass_QuarvoObject>> TQClass_DBData_Object::OBJECT_LoadDataOfObjects(
    TQClass_Database& ADatabase, const QString& AProjectID, std::map<int, std::unique_ptr<TQClass_QuarvoObject>> AObjects,
    const TLTO_TabSet& ALoadTabs, const TLTO_TabSet& ASkipTabs, TObjectLoadOptions AObjectLoadOptions,
    const QString& AUnitSystem) {
    TObjectsBatch batch;
    FObjectsBatch = &batch;
    // Clears the pointer on each way out, because the batch is a local variable. A pointer left
    // behind would make the next single load read from freed memory.
    const auto done = qScopeGuard([this] { FObjectsBatch = nullptr; });
    // the objects by type; one that the registry lacks is left to its own load
    std::map<QString, QList<int>> types;
    for (const auto& [objectID, object] : AObjects) {
        try {
            types[ADatabase.OBJECT_LOCRegistryItemNeeded(AProjectID, objectID)->ObjectType()] << objectID;
        } catch (const std::exception&) {
            // its own load tells why
        }
    }
    const bool customer = IsCustomerLoadProcedure(ADatabase);
    const bool registerAsRows = ALoadTabs.Contains(RegisterType) && ASkipTabs.Contains(RegisterType);
    for (const auto& [type, ids] : types) {
        // An error here or in the row reads below is not caught and ends the call for all objects.
        // Errors in the loop at the end cost just the object concerned.
        ADatabase.OBJECT_PrepareLinkedObjectTypes(type, nullptr, AProjectID, LoadRegisterOptions(AObjectLoadOptions),
                                                  ALoadTabs, ASkipTabs);
        // OBJECT_LoadData finds the type here and does not prepare it again for each of its
        // objects.
        batch.PreparedTypes.insert(type.toUpper());
        const TQClass_ObjectTypeDefinitions* definitions = ADatabase.ObjectTypeDefinitions();
        const TQClass_TableStructure* sequences =
            definitions->FindObjectTypeDataStructure(type, RegisterType, false, -1);
        // No object is initialised yet that could be asked by DATASEQ_HasBlobs, so the register
        // structure has to tell. Should the two answers differ, the values are either read by the
        // object itself or stay unused in the batch.
        const bool blobs = sequences && sequences->GetDescription()->IsMainTab();
        for (const TQClass_TableStructure* structure : definitions->ObjectTypeCoreStructures(type, -1)) {
            if (StructureRead(*structure, ALoadTabs, ASkipTabs, registerAsRows, QString(), customer, blobs) !=
                TStructureRead::Rows)
                continue;
            // The entry is made before the read, so a structure without any rows still counts as
            // read. Types with a structure of the same name share the entry, where the object
            // numbers keep their rows apart.
            TObjectsBatch::TTableRows& parts = batch.Tables[structure->GetStructureDescriptor().toUpper()];
            for (TRowsOfObjects& read : ReadRowsOfObjects(ADatabase, AProjectID, ids, type, *structure)) {
                for (const TObjectRows& object : read.Objects)
                    parts[object.ObjectID] = {read.Rows.get(), object.First, object.Last};
                // The parts above have stored the table's address. Moving the owning pointer does
                // not change that address, so they stay valid.
                batch.RowTables.push_back(std::move(read.Rows));
            }
        }
    }
    std::map<int, std::unique_ptr<TQClass_QuarvoObject>> loaded;
    // Each object now takes the normal way through OBJECT_LoadData, which also reads what the
    // batch does not hold: blobs, geometry and class data.
    for (auto& [objectID, object] : AObjects) {
        try {
            OBJECT_LoadData(ADatabase, *object, AProjectID, objectID, ALoadTabs, ASkipTabs, AObjectLoadOptions,
                            AUnitSystem);
        } catch (const std::exception&) {
            continue;
        }
        // Reached only after a complete load, so no half-loaded object gets into the result.
        loaded.emplace(objectID, std::move(object));
    }
    return loaded;
}

} // namespace quarvo
