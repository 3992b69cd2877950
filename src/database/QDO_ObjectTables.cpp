/*
 * Turns the changes of one object's table rows into parameterized commands, and reads lists of
 * objects and analysis results. Changes are either appended to a command set that the caller
 * executes later, or written at once in batches by QDO_ReplaceObjectTableRows. Commands carry two
 * kinds of values: clause values (":W" markers), the same for the whole command, and row values
 * (":P" markers), numbered by field. Fields 0 and 1 have fixed roles, the object number and RECID,
 * so the order of the field definitions matters.
 */
#include "database/QDO_ObjectTables.h"

#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace quarvo {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The number is the field's index in the table definition, not its place in the statement. With a
// blob at index 2, the field after it is still ":P3", so rows need no renumbering when fields are
// left out.
QString Marker(int AFieldNr) {
    return QStringLiteral(":P") + QString::number(AFieldNr);
}

// The numbers of the fields from AFrom to ALast that a statement names: blob fields left out, names checked.
QList<int> StatementFields(const TQDO_DF_TabDef& AFields, int AFrom, int ALast) {
    QList<int> numbers;
    // Both limits apply, so a last field beyond the definition cannot read past its end.
    for (int i = AFrom; i <= ALast && i < AFields.Count(); ++i) {
        const TQDO_DF_FldEntry* field = AFields.At(i);
        if (field->FldType == TQuarvoFieldType::quarft_Blob || field->FldBDETyp == TQDO_FieldDataType::qdoft_Blob)
            continue;
        // Called for its check alone: it raises on a name that is not plain before the name gets
        // into a statement.
        QDO_SQLName(field->FldName);
        numbers << i;
    }
    return numbers;
}

int LastField(const TQDO_ObjectTableChanges& AChanges) {
    // A negative LastField means all fields. With 10 fields, -1 gives 9, 4 gives 4 and 20 is cut
    // to 9.
    return AChanges.LastField < 0 ? AChanges.Fields.Count() - 1 : qMin(AChanges.LastField, AChanges.Fields.Count() - 1);
}

std::unique_ptr<TQDO_DF_ExecuteCommand> NewCommand(const TQDO_ObjectTableChanges& AChanges, const QString& ASQL,
                                                   const QVariantList& AClauseValues) {
    auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
    command->SQLCmd = ASQL;
    // The definition is assigned whole, blobs and fields after the last one included, so that the
    // field numbers in the markers still fit it.
    command->TabDef.Assign(AChanges.Fields);
    command->ClauseValues = AClauseValues;
    return command;
}

// The row with its value 1 (RECID) set to its record id. A row that is not needed again gives its values up, so
// that setting the id copies none of them.
std::unique_ptr<TQDO_DF_DataRecord> ParameterRow(TQDO_DF_DataRecord& ARow, bool ALastUse) {
    // With ALastUse the source row loses its column values and keeps just its RecID, so it must
    // not be used for another command afterwards. Otherwise the row is copied and stays intact.
    auto row = std::make_unique<TQDO_DF_DataRecord>();
    if (ALastUse) {
        row->RecID = ARow.RecID;
        row->ColEntries = std::move(ARow.ColEntries);
    } else {
        row->Assign(ARow);
    }
    row->SetIntValue(1, ARow.RecID);
    return row;
}

// The insert statement of the table's fields up to ALast.
QString InsertText(const QString& ATable, const TQDO_DF_TabDef& AFields, int ALast) {
    // For the fields LOCID, RECID, a blob and NAME, the statement names PRJ_ID,LOCID,RECID,NAME
    // with the values :W0,:W1,:P1,:P3. PRJ_ID is put in front here, so the field definitions must
    // not contain it again.
    const QList<int> fields = StatementFields(AFields, 0, ALast);
    QStringList names{QStringLiteral("PRJ_ID")};
    QStringList values{QDO_ClauseMarker(0)};
    for (const int i : fields) {
        names << AFields.At(i)->FldName;
        // Field 0 takes the object number from the clause values; whatever the row holds in its
        // value 0 is not used.
        values << (i == 0 ? QDO_ClauseMarker(1) : Marker(i));
    }
    return QStringLiteral("INSERT INTO ") + ATable + QStringLiteral(" (") + names.join(QLatin1Char(',')) +
           QLatin1Char(')') + CRLF + QStringLiteral("VALUES (") + values.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The same text for the same table and fields: every object of a type inserts into its tables with the same
// statement, so each thread keeps the texts of the last tables and fields it met, found by all that the text is
// made of (the table, and each field's name and whether it is a blob).
QString KeptInsertText(const QString& ATable, const TQDO_DF_TabDef& AFields, int ALast) {
    // The store is per thread and needs no lock. When it is full it is emptied as a whole, which
    // costs no more than building the texts again.
    constexpr qsizetype KeptTexts = 256;
    thread_local QHash<QString, QString> known;
    // The key ends at ALast, so the same table with a shorter range of fields gets an entry of its
    // own. "#" before a name marks a blob: if a field of the same name changes to or from a blob,
    // the text differs and must not be reused.
    QString key = ATable;
    for (int i = 0; i <= ALast && i < AFields.Count(); ++i) {
        const TQDO_DF_FldEntry* field = AFields.At(i);
        const bool blob =
            field->FldType == TQuarvoFieldType::quarft_Blob || field->FldBDETyp == TQDO_FieldDataType::qdoft_Blob;
        key += QLatin1Char(blob ? '#' : ',') + field->FldName;
    }
    if (const auto found = known.constFind(key); found != known.constEnd()) return *found;
    if (known.size() >= KeptTexts) known.clear();
    // InsertText checks the names and may raise before anything is stored, so a text found by its
    // key has been through that check.
    return *known.insert(key, InsertText(ATable, AFields, ALast));
}

std::unique_ptr<TQDO_DF_ExecuteCommand> InsertCommand(TQDOBASDatabase& ADatabase, const QString& ATable,
                                                      const QString& AProjectID, int AObjectID,
                                                      const TQDO_ObjectTableChanges& AChanges) {
    // The project id and object number are the same in every row: clause values bound once beside the rows' own
    // values, so that the statement's text is the same for every object of the table.
    return NewCommand(AChanges, KeptInsertText(ATable, AChanges.Fields, LastField(AChanges)), {AProjectID, AObjectID});
}

// The rows as parameter rows of the command; ALastUse when the source rows are freed afterwards.
void MoveRows(TQDO_DF_DataRecords& ASource, int AFrom, int ACount, TQDO_DF_ExecuteCommand& ACommand, bool ALastUse) {
    for (int i = AFrom; i < AFrom + ACount; ++i) ACommand.DataRecords.Add(ParameterRow(*ASource.At(i), ALastUse));
}

} // namespace

// Queues deletes first, then updates, then inserts, and executes nothing itself. If the set runs
// in that order, a new row can take the RECID of a deleted one. Updated and Inserted are emptied
// on the way, DeletedIDs is left as it is, so a second call with the same changes would queue the
// deletes again.
void QDO_AppendObjectTableChanges(TQDOBASDatabase& ADatabase, const QString& AProjectID, int AObjectID,
                                  TQDO_ObjectTableChanges& AChanges, TQDO_DF_ExecuteCommandSet& ASet) {
    // The name is checked before the schema is added, because it becomes part of every statement
    // below.
    const QString table = ADatabase.QDO_GetSchemaTabName(QDO_SQLTableName(AChanges.PrefixTableName));
    // the object's condition of deletes and updates (inserts bind the object's keys as values)
    const TQDO_SQLClause condition = AChanges.DeletedIDs.isEmpty() && AChanges.Updated.Count() == 0
                                         ? TQDO_SQLClause()
                                         : TQDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, AObjectID);
    const int last = LastField(AChanges);

    for (const int id : AChanges.DeletedIDs) {
        // Each deleted record gets a command of its own. The object's condition stays in front of
        // RECID, since record numbers are counted within an object and RECID alone could hit rows
        // of other objects.
        ASet.CommandSet.Add(NewCommand(AChanges,
                                       QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") +
                                           condition.Text() + QStringLiteral(" AND RECID = ") + QString::number(id),
                                       condition.Values()));
    }

    if (AChanges.Updated.Count() > 0) {
        // The groups of fields, each one statement.
        QList<std::pair<int, int>> groups;
        // For Access a wide update is split into several statements over consecutive fields.
        // Fields 0 and 1 identify the row and are never assigned, hence the start at 2.
        if (ADatabase.ProviderType() == TQDO_ProviderType::ProviderType_MSAccess &&
            last - 2 > QDO_AccessUpdateFields) {
            // If QDO_AccessUpdateFields were 100 and the last field 250, the groups would be 2 to
            // 101, 102 to 201 and 202 to 250.
            for (int from = 2; from <= last; from += QDO_AccessUpdateFields)
                groups.append({from, qMin(from + QDO_AccessUpdateFields - 1, last)});
        } else {
            groups.append({2, last});
        }
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const auto& [from, to] = groups[g];
            QStringList assignments;
            for (const int i : StatementFields(AChanges.Fields, from, to))
                assignments << AChanges.Fields.At(i)->FldName + QStringLiteral(" = ") + Marker(i);
            // ":P1" in the condition is the RECID that ParameterRow writes into value 1 of each
            // row, so one statement serves all updated rows.
            auto command =
                NewCommand(AChanges,
                           QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                               assignments.join(QLatin1Char(',')) + CRLF + QStringLiteral("WHERE ") + condition.Text() +
                               QStringLiteral(" AND (RECID = ") + Marker(1) + QLatin1Char(')'),
                           condition.Values());
            // Every group needs all the rows, so they are copied for each group but the last,
            // which takes their values over. Moving them earlier would leave the later statements
            // without values.
            MoveRows(AChanges.Updated, 0, AChanges.Updated.Count(), *command, g == groups.size() - 1);
            ASet.CommandSet.Add(std::move(command));
        }
        AChanges.Updated.FreeAll();
    }

    if (AChanges.Inserted.Count() > 0) {
        auto command = InsertCommand(ADatabase, table, AProjectID, AObjectID, AChanges);
        MoveRows(AChanges.Inserted, 0, AChanges.Inserted.Count(), *command, true);
        // The rows have given their values to the command by now; freeing them keeps the emptied
        // rows from being taken for pending inserts.
        AChanges.Inserted.FreeAll();
        ASet.CommandSet.Add(std::move(command));
    }
}

// Queues a single row with the keys alone and the fixed RECID 1; the other columns are not named
// and get their defaults. The command has neither field definitions nor data rows, just the two
// clause values.
void QDO_AppendGeometryRowInsert(TQDOBASDatabase& ADatabase, const QString& APrefixTableName, const QString& AProjectID,
                                 int AObjectID, TQDO_DF_ExecuteCommandSet& ASet) {
    auto command = std::make_unique<TQDO_DF_ExecuteCommand>();
    command->SQLCmd = QStringLiteral("INSERT INTO ") +
                      ADatabase.QDO_GetSchemaTabName(QDO_SQLTableName(APrefixTableName)) +
                      QStringLiteral(" (PRJ_ID,LOCID,RECID) VALUES (:W0,:W1,1)");
    command->ClauseValues = {AProjectID, AObjectID};
    ASet.CommandSet.Add(std::move(command));
}

// Uses just the table name, the fields and Inserted; DeletedIDs and Updated are not looked at, as
// all rows of the object are replaced. The delete and each batch are executed directly, and this
// function starts no transaction around them.
void QDO_ReplaceObjectTableRows(TQDOBASDatabase& ADatabase, const QString& AProjectID, int AObjectID,
                                TQDO_ObjectTableChanges& AChanges, const std::function<void()>& AAfterBatch) {
    const QString table = ADatabase.QDO_GetSchemaTabName(QDO_SQLTableName(AChanges.PrefixTableName));
    ADatabase.DeleteTableData(AChanges.PrefixTableName,
                              TQDOBASDatabase::SQL_GetObjectIDCondition(AProjectID, AObjectID));
    const int count = AChanges.Inserted.Count();
    // With batches of 500, 1200 rows would go out as 500, 500 and 200. Without rows the loop does
    // not run: the object's old rows are deleted and AAfterBatch is not called.
    for (int from = 0; from < count; from += QDO_ReplaceBatchRows) {
        TQDO_DF_ExecuteCommandSet set;
        auto command = InsertCommand(ADatabase, table, AProjectID, AObjectID, AChanges);
        // The rows are copied, not moved, so Inserted is still complete if a batch raises; it is
        // freed after the last batch has gone through.
        MoveRows(AChanges.Inserted, from, qMin(QDO_ReplaceBatchRows, count - from), *command, false);
        set.CommandSet.Add(std::move(command));
        ADatabase.QDO_ExecuteCommandSet(set);
        if (AAfterBatch) AAfterBatch();
    }
    AChanges.Inserted.FreeAll();
}

int QDO_ReadKernelObjects(TQDOBASDatabase& ADatabase, const QString& AProjectID, const QString& AObjectType,
                          int AObjectOpt, const QString& AObjectGUID, TQClass_Table& ARows) {
    const QString registryName = ADatabase.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const QString registry = ADatabase.QDO_GetSchemaTabName(registryName).trimmed();
    const QString options = ADatabase.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_Q1GROOPT")).trimmed();
    TQDO_SQLClause condition = QDO_ClauseWithValue({}, registry + QStringLiteral(".LOCTYPE = %1"), AObjectType);
    // An object GUID replaces the project as the criterion: with a GUID given, AProjectID has no
    // effect and the object is found in whichever project it lies.
    condition = AObjectGUID.isEmpty()
                    ? QDO_ClauseWithValue(condition, QStringLiteral(" AND ") + registry + QStringLiteral(".PRJ_ID = %1"),
                                          AProjectID)
                    : QDO_ClauseWithValue(condition, QStringLiteral(" AND ") + options + QStringLiteral(".OBJECTGUID = %1"),
                                          AObjectGUID);
    // 0 means no filter on OBJECTOPT, so this function cannot ask for objects whose option is 0.
    if (AObjectOpt != 0)
        condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND ") + options + QStringLiteral(".OBJECTOPT = %1"),
                                        AObjectOpt);
    // The table names are filled in before the condition is appended, so arg() does not touch the
    // condition's text. PRJ_ID and LOCID exist in both tables and need the table name in front.
    const TQDO_SQLClause statement =
        QDO_SQLText(QStringLiteral("SELECT %1.PRJ_ID,%1.LOCID FROM %2 INNER JOIN %3 ON (%2.LOCID = %3.LOCID) AND "
                                   "(%2.PRJ_ID = %3.PRJ_ID) WHERE ")
                            .arg(registryName, registry, options) +
                        condition.Text() + QStringLiteral(" ORDER BY LONGNAME"),
                    condition.Values());
    return ADatabase.ReadTableContent(statement, ARows, {TReadTableContentOption::rtcoo_ExpandStructure});
}

// Finds the direct children, one level down; for a whole tree the caller repeats the call with
// each OBJECTGUID returned. An empty parent GUID gets no special treatment and is compared like
// any other value.
int QDO_ReadKernelChildObjects(TQDOBASDatabase& ADatabase, const QString& AParentGUID, TQClass_Table& ARows) {
    const QString options = ADatabase.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_Q1GROOPT")).trimmed();
    const TQDO_SQLClause condition = QDO_ClauseWithValue({}, QStringLiteral("PARENTGUID = %1"), AParentGUID);
    const TQDO_SQLClause statement =
        QDO_SQLText(QStringLiteral("SELECT PRJ_ID,LOCID,OBJECTGUID FROM ") + options + QStringLiteral(" WHERE ") +
                        condition.Text() + QStringLiteral(" ORDER BY LOCID"),
                    condition.Values());
    return ADatabase.ReadTableContent(statement, ARows, {TReadTableContentOption::rtcoo_ExpandStructure});
}

int QDO_ReadAnalysisResults(TQDOBASDatabase& ADatabase, const QString& AProjectID, const QStringList& ATypeGUIDs,
                            TQClass_Table& ARows) {
    const QString registryName = ADatabase.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const QString registry = ADatabase.QDO_GetSchemaTabName(registryName).trimmed();
    const QString optionsName = ADatabase.QDO_GetPrefixTabName(QStringLiteral("LOC_Q1GROOPT"));
    const QString options = ADatabase.QDO_GetSchemaTabName(optionsName).trimmed();
    // This is an alias, not a table: the options table is joined twice, once for the analysis
    // object and once, under this name, for the result rows whose PARENTGUID is the object's
    // OBJECTGUID.
    const QString results = QDO_SQLName(optionsName + QStringLiteral("_1"));
    TQDO_SQLClause condition = QDO_ClauseWithValue({}, registryName + QStringLiteral(".LOCTYPE = %1"),
                                                   QStringLiteral("Q1GRANLY"));
    condition = QDO_ClauseWithValue(condition, QStringLiteral(" AND ") + registryName + QStringLiteral(".PRJ_ID = %1"),
                                    AProjectID);
    // An empty list means every type, not none.
    if (!ATypeGUIDs.isEmpty()) {
        TQDO_SQLClause types;
        for (qsizetype i = 0; i < ATypeGUIDs.size(); ++i)
            types = QDO_ClauseWithValue(types, (i == 0 ? QString() : QStringLiteral(" OR ")) + results +
                                                   QStringLiteral(".ANTYPEGUID = %1"),
                                        ATypeGUIDs.at(i));
        // The parentheses are needed because AND binds tighter than OR: without them, the second
        // type of "type = A OR type = B" would also match rows of other projects.
        condition = QDO_ClauseAnd(condition, QDO_ClauseInParentheses(types));
    }
    // The inner joins leave out analysis objects without a result row, and an object with three
    // results gives three rows. The columns are qualified by the aliases, so the condition above
    // has to use these too, not the schema names.
    const TQDO_SQLClause statement = QDO_SQLText(
        QStringLiteral("SELECT %1.INVID,%1.LONGNAME,%4.ANTYPEGUID,%4.RESOBJNAME,%4.OBJECTGUID FROM %2 %1 INNER JOIN "
                       "%3 %5 ON (%1.PRJ_ID = %5.PRJ_ID) AND (%1.LOCID = %5.LOCID) INNER JOIN %3 %4 ON "
                       "(%4.PARENTGUID = %5.OBJECTGUID) WHERE ")
                .arg(registryName, registry, options, results, optionsName) +
            condition.Text() + QStringLiteral(" ORDER BY %1.LONGNAME,%1.INVID,%2.ANTYPEGUID").arg(registryName, results),
        condition.Values());
    return ADatabase.ReadTableContent(statement, ARows, {TReadTableContentOption::rtcoo_ExpandStructure});
}

} // namespace quarvo
