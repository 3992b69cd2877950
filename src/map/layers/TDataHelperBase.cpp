/*
 * Moves rows between the database, memory tables and the local SQL engine, and writes them out as
 * JSON or comma-separated text. For joins the caller first attaches the register with
 * SQL_Action_LOCREG and its own memory table, since the join statements refer to both;
 * SQL_Action_JoinTables then adds one database table after another. Each join goes to a callback,
 * and OnQueryOpenAndAddToContainer is one that stores it as JSON.
 */
#include "map/layers/TDataHelperBase.h"

#include "database/QDO_DataHelperStatements.h"
#include "database/QDO_LocalSQL.h"
#include "database/QuarvoMemTable.h"
#include "runtime/TQClass_QuarvoDataContainer.h"

#include <QSqlField>

namespace quarvo {

const QStringList& TDataHelperBase::ExcludedJSONFields() {
    // Built once, at the first call, and shared by all later ones.
    static const QStringList fields = {QStringLiteral("PRJ_ID"), QStringLiteral("LOCID"), QStringLiteral("INVID"),
                                       QStringLiteral("INVID_1"), QStringLiteral("RECID")};
    return fields;
}

bool TDataHelperBase::internal_DatasetContainsFields(const TQuarvoMemTable& ADataset, const QStringList& AFieldNames) {
    for (int i = 0; i < ADataset.FieldCount(); ++i)
        if (AFieldNames.contains(ADataset.Fields().fieldName(i), Qt::CaseInsensitive)) return true;
    return false;
}

QString TDataHelperBase::BuildJSON(const TQuarvoMemTable& ADataset) {
    // Without a field to leave out the data set is written directly, which saves copying every
    // record.
    if (!internal_DatasetContainsFields(ADataset, ExcludedJSONFields())) return ADataset.SaveToJSONString();
    QSqlRecord fields;
    QList<int> kept;
    for (int i = 0; i < ADataset.FieldCount(); ++i) {
        if (ExcludedJSONFields().contains(ADataset.Fields().fieldName(i), Qt::CaseInsensitive)) continue;
        QSqlField field = ADataset.Fields().field(i);
        // Only the description of the field is wanted here; its value is dropped, and the rows are
        // filled in below.
        field.clear();
        fields.append(field);
        // Maps positions in the copy to those in the source. With the fields INVID, NAME, RECID,
        // SIZE this holds 1 and 3, so field 0 of the copy reads column 1 of each row.
        kept << i;
    }
    TQuarvoMemTable copy;
    copy.SetFields(fields);
    for (int r = 0; r < ADataset.RecordCount(); ++r) {
        const QSqlRecord& row = ADataset.Record(r);
        copy.AppendRecord();
        // SetFieldValue takes no record number: it relies on the record that AppendRecord has just
        // added being the current one.
        for (int k = 0; k < kept.size(); ++k) copy.SetFieldValue(k, row.value(kept[k]));
    }
    return copy.SaveToJSONString();
}

namespace {

QString CSVValue(const QString& AText) {
    if (!AText.contains(QLatin1Char(',')) && !AText.contains(QLatin1Char('"')) && !AText.contains(QLatin1Char('\n')) &&
        !AText.contains(QLatin1Char('\r')))
        return AText;
    QString quoted = AText;
    // The inner quotes are doubled before the outer ones are added, otherwise those would be
    // doubled too. The text 5" pipe, steel becomes "5"" pipe, steel".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

QString TDataHelperBase::BuildCSV(const TQuarvoMemTable& ADataset) {
    QStringList lines;
    QStringList names;
    for (int i = 0; i < ADataset.FieldCount(); ++i) names << CSVValue(ADataset.Fields().fieldName(i));
    lines << names.join(QLatin1Char(','));
    for (int r = 0; r < ADataset.RecordCount(); ++r) {
        const QSqlRecord& row = ADataset.Record(r);
        QStringList values;
        // NULL and an empty text both give nothing between the commas, so a reader cannot tell
        // them apart.
        for (int i = 0; i < row.count(); ++i) values << (row.isNull(i) ? QString() : CSVValue(row.value(i).toString()));
        lines << values.join(QLatin1Char(','));
    }
    // The last line ends with a line break as well; a table without records gives just the line of
    // names.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString TDataHelperBase::GetEmptyRecord(const QString& ATableName, TQDODatabase& ADatabase) {
    TQuarvoMemTable table;
    table.ReadFullTable(QDO_SelectAllStatement(ATableName), ADatabase);
    return BuildJSON(table);
}

void TDataHelperBase::SQL_Action_UpdateRecordByMemTableRecord(TQDODatabase& ADatabase, const QString& ATableName,
                                                              const QSqlRecord& ADestination,
                                                              const TQuarvoMemTable& AMemTable,
                                                              const TQDO_SQLClause& ACondition,
                                                              const QStringList& ASkipFields) {
    // ADestination decides which columns are named in the statement, while the values come from
    // AMemTable.
    SQL_Action_ExecuteQuery(ADatabase, QDO_UpdateByRecordStatement(ATableName, ADestination, ASkipFields, ACondition),
                            AMemTable);
}

void TDataHelperBase::SQL_Action_ExecuteQuery(TQDODatabase& ADatabase, const TQDO_SQLClause& AStatement,
                                              const TQuarvoMemTable& AMemTable) {
    QDO_ExecuteWithRecordValues(ADatabase, AStatement, AMemTable);
}

void TDataHelperBase::SQL_Action_LOCREG(const QString& ARegisterTable, TQDODatabase& ADatabase,
                                        TQDOLocalSQL& ALocalSQL) {
    TQuarvoMemTable rows;
    rows.ReadFullTable(TQDOLocalSQL::RegisterStatement(ARegisterTable), ADatabase);
    // The name is fixed, whatever the register table is called in the database, so that statements
    // can refer to it.
    ALocalSQL.AttachTable(QStringLiteral("LOCREG"), rows);
}

void TDataHelperBase::SQL_Action_LOCTYPES(const QString& AMemTableName, TQDOLocalSQL& ALocalSQL,
                                          TQuarvoMemTable& AResult) {
    ALocalSQL.Open(TQDOLocalSQL::ObjectTypesStatement(AMemTableName), AResult);
}

void TDataHelperBase::SQL_Action_JoinTables(const QString& AMemTableName, TQDODatabase& ADatabase,
                                            const QStringList& ATables, const TDataHelperQueryOpened& AOnQueryOpened,
                                            TObject* AContainer, TQDOLocalSQL& ALocalSQL, bool AWithProjectGUID,
                                            const TQDO_SQLClause& ACondition) {
    for (const QString& table : ATables) {
        TQuarvoMemTable rows;
        // The whole table is read; ACondition applies only in the local join below, so it does not
        // reduce what the database sends.
        rows.ReadFullTable(QDO_SelectAllStatement(table), ADatabase);
        ALocalSQL.AttachTable(table, rows);
        TQuarvoMemTable joined;
        ALocalSQL.Open(TQDOLocalSQL::JoinStatement(table, AMemTableName, AWithProjectGUID, ACondition), joined);
        // Called for a join without rows too. The check matters because calling an empty
        // std::function throws.
        if (AOnQueryOpened) AOnQueryOpened(ObjectTypeNameOfTable(table), joined, AContainer);
    }
}

void TDataHelperBase::OnQueryOpenAndAddToContainer(const QString& ATableName, const TQuarvoMemTable& AJoin,
                                                   TObject* AContainer) {
    // The cast gives null both for no container and for another class, so one test covers both.
    if (auto* container = dynamic_cast<TQClass_QuarvoDataContainer*>(AContainer))
        container->GetQuarvoDatasets()->AddJSONDataset(ATableName, BuildJSON(AJoin));
}

QString TDataHelperBase::ObjectTypeNameOfTable(const QString& ATableName) {
    const qsizetype at = ATableName.indexOf(QLatin1String("LOC_"), 0, Qt::CaseInsensitive);
    // Skips the four characters of the marker: PRJ_LOC_PIPE has it at 4 and gives PIPE. Only the
    // first marker counts, so LOC_LOC_A gives LOC_A.
    return at < 0 ? ATableName : ATableName.mid(at + 4);
}

} // namespace quarvo
