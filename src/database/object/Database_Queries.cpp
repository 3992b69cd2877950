// The stored queries and groups of TQClass_Database (SYS_PRJDEFS) and the default queries of a project.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "database/QuarvoQuerySQL.h"
#include "database/QuarvoMemTable.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "platform/Variants.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <QBuffer>

namespace quarvo {

namespace {

const QString PrjDefsTable = QStringLiteral("SYS_PRJDEFS");
// The descriptor finds the table's structure in FDatabaseStructures; the name above is the one
// that goes into the SQL statements, with a prefix.
const QString PrjDefsDescriptor = QStringLiteral("PRJDEFS");
const QString ObjIdField = QStringLiteral("OBJ_ID");
const QString ObjDataField = QStringLiteral("OBJ_DATA");
// Stands in the place of a project id: the queries that belong to the database itself lie in the
// same table as those of the projects, under this id.
const QString DatabaseDefinitions = QStringLiteral("DBDEF");
// Rows of this kind are listed by QUERY_LoadInfo, but their data is not decoded.
const QString ExecutedLayerQuery = QStringLiteral("QLQEXEC");
// The display name of a measuring-point type that has none.
const QString UnnamedInvType = QStringLiteral("????????");

// A value of a read row as a number; a blank value is 0.
int RowInt(const QVariant& AValue) {
    return VariantIsBlank(AValue) ? 0 : VarAsInt32(AValue);
}

QString RowText(const QVariant& AValue) {
    return VariantIsBlank(AValue) ? QString() : VarAsString(AValue);
}

// The condition of one item's row: the project condition and the item's number, both bound.
TQDO_SQLClause ItemCondition(const QString& AProjectID, int AObjIdent) {
    // Update, delete and both blob accesses go through this condition, so a number that occurs
    // under another project id does not match.
    return QDO_ClauseAnd(TQDOBASDatabase::SQL_GetProjectIDCondition(AProjectID),
                         QDO_ClauseWithValue({}, QStringLiteral("(") + ObjIdField + QStringLiteral(" = %1)"), AObjIdent));
}

QString ParamMarker(int AFieldNr) {
    // Field 3 gives :P3. The number has to be the field index under which QUERY_HandleData sets
    // the value in the data record.
    return QStringLiteral(":P") + QString::number(AFieldNr);
}

// The kind of a new item.
QString NewItemKind(TQQ_QueryExecuteType AExecuteType, TQQ_QueryResultType AResultType) {
    // Whatever is not a group counts as a query, and whatever is not qqqrt_mes counts as a
    // location result, so one of four kinds comes out for each combination.
    const bool group = AExecuteType == TQQ_QueryExecuteType::qqqet_group;
    if (AResultType == TQQ_QueryResultType::qqqrt_mes)
        return group ? QStringLiteral("MESGROUP") : QStringLiteral("MESQUERY");
    return group ? QStringLiteral("LOCGROUP") : QStringLiteral("LOCQUERY");
}

// A sorted list that ignores repetitions.
void MakeSortedUnique(TStringList& AList) {
    // Has to be called before the list is filled. Ignoring repetitions depends on the sorting,
    // because equal lines are found through the sorted order.
    AList.SetSorted(true);
    AList.SetDuplicates(TDuplicates::dupIgnore);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Loading

void TQClass_Database::QUERY_LoadInfo(const QString& APRJ_ID, const TQDO_SQLClause& AExtClausel,
                                      TQClass_PrjDefItems& ADestPrjDef) {
    TQDOBASDatabase& connection = Connection();
    // Other connection types are no error: the destination simply stays as it is.
    if (connection.QuarvoDBType() != TQDO_DataBaseType::FDC_DataBase) return;
    TQDO_SQLClause condition = TQDOBASDatabase::SQL_GetProjectIDCondition(APRJ_ID);
    // The parentheses keep an OR in the extra clause inside the project: P AND (a OR b) instead of
    // P AND a OR b, which would also return rows of other projects.
    if (!AExtClausel.IsEmpty()) condition = QDO_ClauseAnd(condition, QDO_ClauseInParentheses(AExtClausel));
    QString sql;
    // The loop below reads the first four columns by position, so the order of this list and the
    // indexes 0 to 3 belong together. Only OBJ_DATA is found by name.
    connection.QDO_CreateSimpleSelect(connection.QDO_GetPrefixTabName(PrjDefsTable), false,
                                      QStringLiteral("OBJ_ID,OBJ_DESC,OBJ_NAME,OBJ_OPT,OBJ_OWNER,OBJ_DATA"),
                                      condition.Text(), QStringLiteral("OBJ_NAME"), sql);
    TQuarvoMemTable rows;
    // The text holds the markers and Values() what is bound to them; both must come from the same
    // clause.
    rows.ReadFullTable(QDO_SQLText(sql, condition.Values()), connection);
    const int data = rows.FieldIndex(ObjDataField);
    for (int r = 0; r < rows.RecordCount(); ++r) {
        rows.SetRecNo(r);
        // Items are added to what the destination already holds; nothing is cleared first. The
        // item is entered before its data is decoded, so a decoding error leaves the items read so
        // far in the collection.
        TQClass_PrjDefItem* item = ADestPrjDef.AddItem();
        item->SetObj_Ident(RowInt(rows.FieldValue(0)));
        item->SetObj_Desc(RowText(rows.FieldValue(1)));
        item->SetObj_Name(RowText(rows.FieldValue(2)));
        item->SetObj_Opt(RowInt(rows.FieldValue(3)));
        if (item->Obj_Desc() == ExecutedLayerQuery) continue;
        // Each row gets a new object that is destroyed at the end of the pass. InitializeQuery
        // must therefore take over the content and not keep the pointer.
        std::unique_ptr<TQ_Quarvo> query = CreateQuarvoClassByGUID(PrjDefQueryClassNumber);
        rows.RecordValueToQuarvoClass(data, *query);
        item->InitializeQuery(query.get());
    }
}

void TQClass_Database::QUERY_LoadDatabaseQueries() {
    try {
        QUERY_LoadInfo(DatabaseDefinitions, {}, *FDatabaseQueries);
    } catch (const std::exception&) {
        // A database whose stored queries cannot be read opens without them.
    }
}

void TQClass_Database::QUERY_LoadData(const QString& APRJ_ID, TQClass_PrjDefItem& APrjDefItem,
                                      TStreamIdentifier ASTMIdf) {
    try {
        TQDOBASDatabase& connection = Connection();
        QBuffer blob;
        blob.open(QIODevice::ReadWrite);
        // The item's number must be the one of the stored row, since it selects the blob together
        // with the project id.
        connection.QDO_GetBlobData(connection.QDO_GetSchemaPrefixTabName(PrjDefsTable), ObjDataField,
                                   ItemCondition(APRJ_ID, APrjDefItem.Obj_Ident()), blob);
        // For other stream kinds the blob is fetched but the item is left unchanged.
        if (ASTMIdf != TStreamIdentifier::stmid_LOCMESQUERY) return;
        // The stream is built from the buffer's bytes, so the position at which the fetch left the
        // buffer plays no part.
        TQuarvoStream stream(blob.data());
        APrjDefItem.LoadQueryStream(stream);
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 2343, {APrjDefItem.Obj_Name(), APrjDefItem.Obj_Desc(), APrjDefItem.Obj_Ident()},
                              TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

void TQClass_Database::QUERY_HandleData(TExeCmdAction ACmdAction, const QString& Bedingung,
                                        TQClass_PrjDefItem*& APrjDefItem, TQClass_PrjDefItems* FromPrjDefs) {
    using enum TExeCmdAction;
    // The pointer is passed by reference because a delete sets the caller's variable to null. The
    // item's number has to be set before the call for each of the three actions.
    TQClass_PrjDefItem& item = *APrjDefItem;
    try {
        TQDOBASDatabase& connection = Connection();
        const TQClass_TableStructure* structure =
            FDatabaseStructures ? FDatabaseStructures->TableStructureByDescriptor(PrjDefsDescriptor) : nullptr;
        if (!structure) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBNOPRJDEFS"));
        const TQClass_FieldDefs& fields = *structure->GetFieldDefs();
        // OBJ_DATA is the last field: the statements name the fields before it.
        const int last = fields.Count() - 2;
        const QString table = QDO_SQLTableName(connection.QDO_GetSchemaPrefixTabName(PrjDefsTable));
        const TQDO_SQLClause condition = ItemCondition(Bedingung, item.Obj_Ident());

        TQDO_DF_ExecuteCommandSet set;
        auto owned = std::make_unique<TQDO_DF_ExecuteCommand>();
        // The reference is taken before the set becomes the owner. Moving the unique_ptr does not
        // move the command itself, so the reference stays valid as long as the set lives.
        TQDO_DF_ExecuteCommand& command = *owned;
        set.CommandSet.Add(std::move(owned));
        QStringList lines;
        switch (ACmdAction) {
        case tecmd_insert:
            // If last were 4, the values would come out as the clause marker 0 followed by :P1,
            // :P2, :P3 and :P4, with the closing parenthesis after the last one. Column list and
            // value list run over the same indexes, which keeps them aligned.
            lines << QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (");
            for (int i = 0; i <= last; ++i)
                lines << QDO_SQLName(fields.GetFieldName(i)) + (i < last ? QStringLiteral(",") : QStringLiteral(")"));
            lines << QStringLiteral(" VALUES (");
            // The project id is bound like every other value.
            lines << QDO_ClauseMarker(0) + QLatin1Char(',');
            command.ClauseValues << Bedingung;
            for (int i = 1; i <= last; ++i)
                lines << ParamMarker(i) + (i < last ? QStringLiteral(",") : QStringLiteral(")"));
            break;
        case tecmd_update:
            lines << QStringLiteral("UPDATE ") + table + QLatin1Char(' ') + QStringLiteral(" SET ");
            // Starts at field 2: the project id and the number identify the row in the WHERE
            // clause and are not changed by an update.
            for (int i = 2; i <= last; ++i)
                lines << QDO_SQLName(fields.GetFieldName(i)) + QStringLiteral(" = ") + ParamMarker(i) +
                             (i < last ? QStringLiteral(",") : QString());
            lines << QStringLiteral(" WHERE ") + condition.Text();
            command.ClauseValues = condition.Values();
            break;
        case tecmd_delete:
            lines << QStringLiteral("DELETE FROM ") + table + QLatin1Char(' ') + QStringLiteral(" WHERE ") +
                         condition.Text();
            command.ClauseValues = condition.Values();
            break;
        // Reached before anything has been sent to the database.
        default:
            throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBPRJDEFACTION"));
        }
        command.SQLCmd = lines.join(QStringLiteral("\r\n"));
        // A delete has no :P markers, only the values of its condition, and so needs no data
        // record.
        if (ACmdAction != tecmd_delete) {
            fields.AssignToDFTabDef(command.TabDef);
            TQDO_DF_DataRecord* record = command.AppendRecord();
            // The numbers 1 to 4 are the field indexes behind :P1 to :P4. The project id, field 0,
            // is bound through ClauseValues instead.
            record->SetIntValue(1, item.Obj_Ident());
            record->SetStringValue(2, item.Obj_Desc());
            record->SetStringValue(3, item.Obj_Name());
            record->SetIntValue(4, item.Obj_Opt());
        }
        // The row is written before anything in memory changes. If a delete fails here, the item
        // is still in its collection and the caller's pointer is still valid.
        connection.QDO_ExecuteCommandSet(set);

        if (ACmdAction == tecmd_delete) {
            // Without a collection the object is not freed here, but the caller's pointer becomes
            // null all the same; a caller that passes none must hold the object in another
            // variable.
            if (FromPrjDefs) FromPrjDefs->FreeCollectionItem(APrjDefItem);
            APrjDefItem = nullptr;
            return;
        }
        const TQClass_FieldDef* blobField = fields.FindFieldDef(ObjDataField);
        // An item without data is complete at this point: only its row is written and the blob is
        // left alone.
        if (!item.Obj_Data() || !blobField) return;
        QBuffer stream;
        stream.open(QIODevice::ReadWrite);
        item.Obj_Data()->SaveQuarvoClassToStream(stream);
        // Saving leaves the position at the end of the buffer; without going back to the start,
        // reading would find no bytes.
        stream.seek(0);
        // A second step after the insert or update, because the blob is put into an existing row
        // that the condition has to find.
        connection.QDO_PutBlobData(table, ObjDataField, condition, blobField->PhysicalDataType(), stream);
    } catch (const std::exception& E) {
        // Insert and unknown actions share message 2344.
        const quint16 line = ACmdAction == tecmd_update ? 2345 : ACmdAction == tecmd_delete ? 2349 : 2344;
        ReRaiseWithMessageRes(E, 2, line, {item.Obj_Name(), item.Obj_Desc(), item.Obj_Ident()},
                              TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
}

int TQClass_Database::QUERY_GetFirstFreeID() {
    TQDOBASDatabase& connection = Connection();
    // The number is sought over the whole table, not per project. It is reserved only by the
    // insert that follows, so the callers run both inside one QDO_FreeIDWrite.
    return connection.GetFreeID(connection.QDO_GetPrefixTabName(PrjDefsTable), ObjIdField);
}

TQClass_PrjDefItem* TQClass_Database::QUERY_AddQuery(TQQ_QueryExecuteType ExecuteType, TQQ_QueryResultType ResultType,
                                                     const QString& AName, const QString& Pool,
                                                     TQClass_PrjDefItems& Destination) {
    TQDOBASDatabase& connection = Connection();
    TQClass_PrjDefItem* item = nullptr;
    // May be called repeatedly: after the first time item is null and nothing happens. An error
    // can therefore pass through both the inner and the outer catch without freeing the item
    // twice.
    const auto removeItem = [&] {
        if (item) Destination.FreeCollectionItem(item);
        item = nullptr;
    };
    try {
        // The free id is read and stored in one unit: another program cannot take the same id in between.
        connection.QDO_FreeIDWrite(connection.QDO_GetPrefixTabName(PrjDefsTable), [&] {
            removeItem(); // a repeated attempt starts afresh
            int id = 0;
            try {
                id = QUERY_GetFirstFreeID();
            } catch (const std::exception& E) {
                ReRaiseWithMessageRes(E, 1, 2347, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
            }
            const QString kind = NewItemKind(ExecuteType, ResultType);
            // Declared outside the inner try so that its handler can name the query, and inside
            // the unit so that a repeated attempt starts again from the caller's name.
            QString name = AName;
            try {
                auto query = CreateRoot<TQClass_QQQuery>();
                query->SetQueryExecuteType(ExecuteType);
                query->SetQueryResultType(ResultType);
                // An empty name is replaced by a text of the program: 2350 for a group, 2341 for a
                // query.
                if (name.isEmpty()) name = GetText(ExecuteType == TQQ_QueryExecuteType::qqqet_group ? 2350 : 2341);
                query->SetQueryName(name);
                item = Destination.AddItem();
                item->SetObj_Ident(id);
                item->SetObj_Desc(kind);
                item->SetObj_Name(query->QueryName());
                item->InitializeQuery(query.get());
                // With the number 0 the item exists in memory only and no row is written.
                if (id != 0) {
                    // QUERY_HandleData takes the pointer by reference and may change it; the
                    // separate variable keeps item intact for the return value and for removeItem.
                    TQClass_PrjDefItem* stored = item;
                    QUERY_HandleData(TExeCmdAction::tecmd_insert, Pool, stored, &Destination);
                }
            } catch (const std::exception& E) {
                removeItem();
                ReRaiseWithMessageRes(E, 2, 2346, {name, kind, id}, TQuarvoErrorCategorie::EC_DataStructureError, -1);
            }
        });
    } catch (...) {
        // Also covers errors that arise after the unit's body has finished, when the item is
        // already in the collection but its write did not succeed.
        removeItem();
        throw;
    }
    return item;
}

TQClass_PrjDefItem* TQClass_Database::QUERY_AddQuery(const TQClass_QQQuery& Query, const QString& Pool,
                                                     TQClass_PrjDefItems& Destination) {
    TQClass_PrjDefItem* item =
        QUERY_AddQuery(Query.QueryExecuteType(), Query.QueryResultType(), Query.QueryName(), Pool, Destination);
    // The first call stored an empty query of the same type and name. The content is filled in
    // here, and the update then writes it to that row under the number already assigned.
    item->InitializeQuery(&Query);
    TQClass_PrjDefItem* stored = item;
    QUERY_HandleData(TExeCmdAction::tecmd_update, Pool, stored, &Destination);
    return item;
}

TQClass_PrjDefItem* TQClass_Database::QUERY_AddDatabaseQuery(TQQ_QueryExecuteType ExecuteType,
                                                             TQQ_QueryResultType ResultType, const QString& AName) {
    // The pool id and the collection go together: rows stored under this id are the ones that
    // QUERY_LoadDatabaseQueries reads into FDatabaseQueries.
    return QUERY_AddQuery(ExecuteType, ResultType, AName, DatabaseDefinitions, *FDatabaseQueries);
}

// ---------------------------------------------------------------------------------------------------------------
// Copying

void TQClass_Database::QUERY_CopyDatabaseDEFs(TQClass_Database& ADestinationDatabase) {
    // The 100 is provisional; QUERY_CopyDEFs replaces it with the number of items once they are
    // read.
    if (QAction) QAction->Start(2373, 100, {TQDActionOption::qdaOpt_AllowCancel});
    try {
        auto items = CreateRoot<TQClass_PrjDefItems>();
        // Read anew into a temporary collection, so the copy follows the stored rows and
        // FDatabaseQueries is not touched.
        QUERY_LoadInfo(DatabaseDefinitions, {}, *items);
        QUERY_CopyDEFs(*items, ADestinationDatabase, DatabaseDefinitions, DatabaseDefinitions);
    } catch (...) {
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
}

void TQClass_Database::QUERY_CopyDEFs(TQClass_PrjDefItems& APrjDefItems, TQClass_Database& ADestinationDatabase,
                                      const QString& SourcePRJID, const QString& DestPRJID) {
    if (APrjDefItems.Count() == 0) return;
    if (QAction) QAction->SetMax(APrjDefItems.Count());
    TQDOBASDatabase& destination = ADestinationDatabase.Connection();
    for (int i = 0; i < APrjDefItems.Count(); ++i) {
        // Cancelling takes effect between two items and is not reported as an error. Items already
        // copied remain in the destination.
        if (QAction && ProgressCancelled) break;
        TQClass_PrjDefItem* item = APrjDefItems.Item(i);
        if (!item || !(item->IsDBLocQueryOrGroup() || item->IsDBMesQueryOrGroup())) continue;
        // Runs on the source database and fetches the query's content again from its row. An error
        // ends the whole copying, not just this item.
        QUERY_LoadData(SourcePRJID, *item, TStreamIdentifier::stmid_LOCMESQUERY);
        // The changes below go into a separate item, so the source item keeps its number and its
        // project references.
        auto copy = CreateRoot<TQClass_PrjDefItem>();
        copy->SetObj_Desc(item->Obj_Desc());
        copy->SetObj_Name(item->Obj_Name());
        copy->SetObj_Opt(item->Obj_Opt());
        if (item->Obj_Data()) copy->InitializeQuery(item->Obj_Data());
        // A query's content refers to its project. When the database's own definitions are copied,
        // both ids are the same and nothing needs changing. Groups are switched to the destination
        // database and project, while in single queries the source id is replaced by the new one.
        if (SourcePRJID != DestPRJID && copy->Query()) {
            if (copy->IsLocGroup() || copy->IsMesGroup())
                copy->Query()->ChangeGroupProjectParams(ADestinationDatabase.DatabaseName(), DestPRJID);
            else
                copy->Query()->ChangeQueryPrjID(SourcePRJID, DestPRJID);
        }
        // The copy takes a number that is free in the destination: its own may belong to another row there.
        destination.QDO_FreeIDWrite(destination.QDO_GetPrefixTabName(PrjDefsTable), [&] {
            copy->SetObj_Ident(ADestinationDatabase.QUERY_GetFirstFreeID());
            TQClass_PrjDefItem* stored = copy.get();
            // The copy belongs to no collection, hence the null. If the unit is repeated, number
            // and insert are both done again.
            ADestinationDatabase.QUERY_HandleData(TExeCmdAction::tecmd_insert, DestPRJID, stored, nullptr);
        });
        if (QAction) QAction->IncProgressPosition();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The object manager

QString TQClass_Database::QUERY_GetQOMName(const TQClass_PrjDefItem* APrjDefItem) const {
    if (!APrjDefItem) return QString();
    if (const TQClass_QQQuery* query = APrjDefItem->Query()) {
        // Names of default queries come from the program's texts and the current definitions, not
        // from the stored item. If the type is no longer defined, the switch is left and the
        // stored name is used.
        switch (query->QueryType()) {
        case TQQ_QueryType::qqqqt_AllObjects:
        case TQQ_QueryType::qqqqt_AllObjectsReplace:
            return GetText(2316);
        case TQQ_QueryType::qqqqt_LocTypes:
            if (const TQClass_ObjectType* type = FObjectTypeDefinitions->FindObjectType(query->ObjectDescriptor, false))
                return type->DisplayNameCLDefault();
            break;
        case TQQ_QueryType::qqqqt_InvTypes:
            if (const TQClass_MeasurementInvType* type =
                    FMeasurementDescription->InvTypes()->FindInvType(query->ObjectDescriptor))
                return type->DisplayNameCLDefault();
            break;
        default:
            break;
        }
    }
    return APrjDefItem->Obj_Name();
}

bool TQClass_Database::QUERY_AddQOMDatabaseQueries() const {
    return FObjectTypeDefinitions->ObjectTypes()->Count() > 0;
}

bool TQClass_Database::QUERY_IsNodeSysExecuteQuery(const TQClass_QQQuery& AQuery,
                                                   TQQ_QueryParentNodeType ParentNodeType) const {
    const TQClass_QQConfig* Config = AQuery.GetQueryConfig();
    // The null test of Config has to stay ahead of the two uses after it; && stops at the first
    // false part.
    return AQuery.QueryType() == TQQ_QueryType::qqqqt_SysExecute && Config &&
           Config->ConfigSysExecute()->ParentNodeType() == ParentNodeType &&
           INFO_CheckConfigConditions(*Config->QueryConditions());
}

bool TQClass_Database::QUERY_HasNodeQueries(TQQ_QueryParentNodeType ParentNodeType) const {
    // A missing list of system queries ends the loop before its first pass, and the answer is
    // false.
    for (int i = 0; QuarvoSystemQueries && i < QuarvoSystemQueries->Count(); ++i)
        if (const TQClass_QQSystemQuery* SystemQuery = QuarvoSystemQueries->SystemQuery(i);
            SystemQuery && QUERY_IsNodeSysExecuteQuery(*SystemQuery->GetQQQuery(), ParentNodeType))
            return true;
    return false;
}

bool TQClass_Database::QUERY_CanAddQueryToQOM(const TQClass_QQQuery& AQQQuery, TQQ_QueryParentNodeType ParentNodeType,
                                              TQQ_QueryResultTypes ResultTypes, const QString& ACondition) const {
    // Besides filtering, this test ensures that the query has a configuration. The last statement
    // relies on that and uses GetQueryConfig() without testing it.
    if (!ResultTypes.Contains(AQQQuery.QueryResultType()) || !QUERY_IsNodeSysExecuteQuery(AQQQuery, ParentNodeType))
        return false;
    // Only location and measuring-point nodes are restricted by type. For other nodes ACondition
    // is ignored, which is why QUERY_FindReplaceDefaultQuery can pass an empty one.
    if (ParentNodeType != TQQ_QueryParentNodeType::qqqn_Location &&
        ParentNodeType != TQQ_QueryParentNodeType::qqqn_Mespoint)
        return true;
    return AQQQuery.GetQueryConfig()->ConfigSysExecute()->NodeConditions()->ConditionOR(QStringLiteral("LOCTYPE"),
                                                                                        ACondition);
}

const TQClass_QQQuery* TQClass_Database::QUERY_FindReplaceDefaultQuery(TQQ_QueryResultTypes ResultTypes,
                                                                       const QString& AName) const {
    if (!QuarvoSystemQueries) return nullptr;
    // A name that is a number other than 0 stands for the program's text of that number.
    const auto textOrName = [](const QString& AText) {
        // The name "2316" becomes the program's text 2316, while "Pumps" converts to 0 and stays
        // as it is.
        const int number = TextToIntOrZero(AText);
        return number != 0 ? GetText(quint16(number)) : AText;
    };
    for (int i = 0; i < QuarvoSystemQueries->Count(); ++i) {
        const TQClass_QQSystemQuery* entry = QuarvoSystemQueries->SystemQuery(i);
        TQClass_QQQuery* query = entry ? entry->GetQQQuery() : nullptr;
        if (!query || !query->ReplaceDefaultQuarvoQuery()) continue;
        // Both sides are compared as texts and without regard to case, so an entry given by number
        // matches the default query's name in the language of the program's texts.
        if (!SameText(textOrName(query->DefaultQuarvoQueryName()), AName)) continue;
        if (!QUERY_CanAddQueryToQOM(*query, TQQ_QueryParentNodeType::qqqn_ProjectQueries, ResultTypes, QString()))
            continue;
        // Changes the shared system query itself, although the method is const: a number is
        // replaced by its text for later readers too. The first match wins, and callers copy the
        // returned query before adapting it.
        query->SetQueryName(textOrName(query->QueryName()));
        return query;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// Default queries

namespace {

// The per-user switch below "Database\<database name>": 0 off, anything else (or none) on.
bool UserSwitchOn(const QString& ADatabaseName, const QString& AIdent) {
    return UserRegReadInteger(QStringLiteral("Database"), ADatabaseName, AIdent, 1) != 0;
}

// The measuring-point type in the database's measurement description. The program's own description is looked in
// when it exists; until then it finds nothing.
const TQClass_MeasurementInvType* FindInvTypeOf(const TQClass_MeasurementDescription& ADescription,
                                                const QString& AInvTypeDesc) {
    return ADescription.InvTypes()->FindInvType(AInvTypeDesc);
}

} // namespace

void TQClass_Database::QUERY_AddProjectDefaultQueries(const QString&, TQClass_PrjDefItems& AItems) {
    // The empty descriptor stands for the query over all objects, which comes first. The project
    // id is not used, so the defaults depend on the database's definitions and settings and not on
    // the project.
    QUERY_AddObjectTypeQuery(QString(), AItems);
    const TQClass_ObjectTypes* types = FObjectTypeDefinitions->ObjectTypes();
    for (int i = 0; i < types->Count(); ++i)
        if (const auto* type = dynamic_cast<const TQClass_ObjectType*>(types->CollectionItemClass(i)))
            QUERY_AddObjectTypeQuery(type->Descriptor(), AItems);
    TStringList invTypes;
    FObjectTypeDefinitions->GetAllInvTypes(invTypes);
    TStringList lines;
    MakeSortedUnique(lines);
    // Each line is the display name, a tab and the descriptor, so the list sorts by what the user
    // reads. Two types of the same name keep separate lines because their descriptors differ.
    // Types without a description are dropped.
    for (int i = 0; i < invTypes.Count(); ++i)
        if (const TQClass_MeasurementInvType* type = FindInvTypeOf(*FMeasurementDescription, invTypes[i]))
            lines.Add(type->DisplayNameCLDefault() + QLatin1Char('\t') + type->Descriptor());
    for (int i = 0; i < lines.Count(); ++i) {
        const QString& line = lines[i];
        // For the line "Flow", tab, "F01" the tab is at index 4, so the text from index 5 on,
        // "F01", is the descriptor.
        QUERY_AddInvTypeQuery(line.mid(line.indexOf(QLatin1Char('\t')) + 1), AItems);
    }
}

void TQClass_Database::QUERY_AddObjectTypeQuery(const QString& ObjectTypeDesc, TQClass_PrjDefItems& AItems) {
    // Makes repeated calls harmless: a type that already has its query in the collection gets no
    // second one.
    if (AItems.QUERREL_HasObjectTypeQuery(ObjectTypeDesc)) return;
    const TQClass_DatabaseSettings& settings = Connection().DatabaseSettings();
    auto query = CreateRoot<TQClass_QQQuery>();
    if (ObjectTypeDesc.isEmpty()) {
        query->SetQueryName(GetText(2316));
    } else {
        // The database setting and the user's switch can each hide the type queries. The query
        // over all objects does not pass through here and is added regardless.
        if (settings.HideLocationTypes() || !UserSwitchOn(DatabaseName(), QStringLiteral("QShowLocationTypes"))) return;
        const TQClass_ObjectType* type = FObjectTypeDefinitions->FindObjectType(ObjectTypeDesc, false);
        if (!type || type->IsGraphicAttribute() || type->IsDocumentDescription()) return;
        query->SetQueryName(type->DisplayNameCLDefault());
    }
    // The replacement is searched by the query's name, so the name has to be set before this
    // point.
    const TQClass_QQQuery* replacing =
        QUERY_FindReplaceDefaultQuery({TQQ_QueryResultType::qqqrt_loc}, query->QueryName());
    if (replacing)
        query->AssignClass(replacing);
    else
        query->InitLocTypeQuery(ObjectTypeDesc, QLatin1String(QuarvoTableSet));
    // Type and descriptor are set after the branch above because AssignClass overwrites the query
    // with the system query's content, its name included.
    if (!ObjectTypeDesc.isEmpty()) {
        query->SetQueryType(TQQ_QueryType::qqqqt_LocTypes);
        query->ObjectDescriptor = ObjectTypeDesc;
        if (settings.HideEmptyLocationTypes())
            query->GetQueryConfig()->ConfigSysExecute()->SetOnlyIfResultsExists(true);
    } else {
        query->SetQueryType(replacing ? TQQ_QueryType::qqqqt_AllObjectsReplace : TQQ_QueryType::qqqqt_AllObjects);
    }
    TQClass_PrjDefItem* item = AItems.AddItem();
    // Default queries are built anew for each opened project and have no row in the table; -1
    // takes the place of a stored number.
    item->SetObj_Ident(-1);
    item->SetObj_Desc(QStringLiteral("LOCQUERY"));
    item->SetObj_Name(query->QueryName());
    // Has to follow the last change to the query: the local object ends with this method, and the
    // item holds what it was given here.
    item->InitializeQuery(query.get());
    // Only the first eight characters are kept: "PUMPSTATION" becomes "PUMPSTAT". Measuring-point
    // types below keep their descriptor in full.
    item->Obj_EnhDesc = ObjectTypeDesc.left(8);
}

void TQClass_Database::QUERY_AddInvTypeQuery(const QString& InvTypeDesc, TQClass_PrjDefItems& AItems) {
    if (AItems.QUERREL_HasInvTypeQuery(InvTypeDesc)) return;
    if (Connection().DatabaseSettings().HideMesPointTypes() ||
        !UserSwitchOn(DatabaseName(), QStringLiteral("QShowMesPointTypes")))
        return;
    const TQClass_MeasurementInvType* invType = FindInvTypeOf(*FMeasurementDescription, InvTypeDesc);
    // A type that is not described, or that has only the placeholder as its name, gets no query.
    if (!invType || invType->DisplayNameCLDefault() == UnnamedInvType) return;
    auto query = CreateRoot<TQClass_QQQuery>();
    query->SetQueryName(invType->DisplayNameCLDefault());
    query->SetQueryType(TQQ_QueryType::qqqqt_InvTypes);
    query->ObjectDescriptor = InvTypeDesc;
    if (const TQClass_QQQuery* replacing =
            QUERY_FindReplaceDefaultQuery({TQQ_QueryResultType::qqqrt_mes}, query->QueryName())) {
        query->AssignClass(replacing);
        // the copy brings the system query's run-time descriptor (none); the query stays the one of the type
        query->ObjectDescriptor = InvTypeDesc;
    } else {
        query->InitInvTypeQuery(InvTypeDesc, invType->GetRegTyp(), QLatin1String(QuarvoTableSet));
    }
    // Placed after both branches, since the configuration copied from a system query would
    // otherwise replace this setting.
    if (Connection().DatabaseSettings().HideEmptyMesPointTypes())
        query->GetQueryConfig()->ConfigSysExecute()->SetOnlyIfResultsExists(true);
    TQClass_PrjDefItem* item = AItems.AddItem();
    item->SetObj_Ident(-1);
    item->SetObj_Desc(QStringLiteral("MESQUERY"));
    item->SetObj_Name(query->QueryName());
    item->InitializeQuery(query.get());
    item->Obj_EnhDesc = InvTypeDesc;
}

void TQClass_Database::QUERY_AddObjectTypeInvTypeQueries(const QString& AObjectTypeDescriptor,
                                                         TQClass_PrjDefItems& AItems) {
    TStringList invTypes;
    // Sorted by descriptor here, unlike the project defaults, which are sorted by display name.
    MakeSortedUnique(invTypes);
    FObjectTypeDefinitions->GetObjectTypeInvTypes(AObjectTypeDescriptor, invTypes);
    // Types that already have a query are skipped inside the call, so object types that share
    // measuring-point types can be handled one after another with the same collection.
    for (int i = 0; i < invTypes.Count(); ++i) QUERY_AddInvTypeQuery(invTypes[i], AItems);
}

// ---------------------------------------------------------------------------------------------------------------
// What the query engine reads of the database

const TQClass_ObjectTypeDefinitions* TQClass_Database::QueryObjectTypeDefinitions() const {
    // The database remains the owner of the object; the engine gets a plain pointer that is valid
    // only while the database keeps these definitions.
    return FObjectTypeDefinitions.get();
}

const TQClass_MeasurementDescription* TQClass_Database::QueryMeasurementDescription() const {
    return FMeasurementDescription.get();
}

const TQClass_TableStructure* TQClass_Database::QueryOwnStructure(const QString& ADescriptor) const {
    // Null when the structures are not loaded, so callers have to test the result.
    return FDatabaseStructures ? FDatabaseStructures->TableStructureByDescriptor(ADescriptor) : nullptr;
}

bool TQClass_Database::QueryIsHiddenProject(const QString& APrjID) const {
    // Without user rights no project is hidden.
    return FUserRights && FUserRights->IsHiddenProject(APrjID);
}

void TQClass_Database::QueryLoadDictionaries(TStringList& AList, TDictionaryLoadOptions AOptions) {
    DICTIONARY_LoadDictionaries(AList, AOptions);
}

bool TQClass_Database::QueryCheckConfigConditions(const TQClass_StringList& AConditions) const {
    return INFO_CheckConfigConditions(AConditions);
}

void TQClass_Database::QUERY_Execute(TQClass_QQQuery& AQQQuery, const TQClass_ProjectParams* ProjectParams,
                                     TQQ_ParamsSourceOptions ParamsSourceOptions, const QString& AUnitSystem,
                                     TConvertValuesOptions ConvertValuesOptions) {
    // A new engine for each execution, so no state passes from one query to the next. It receives
    // this database as its source and works on the caller's query object.
    auto engine = CreateRoot<TQClass_QQQOMQuery>();
    engine->ExecuteQOMQuery(*this, AQQQuery, ProjectParams, ParamsSourceOptions, AUnitSystem, ConvertValuesOptions);
}

} // namespace quarvo
