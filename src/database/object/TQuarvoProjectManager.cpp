/*
 * Reads the LOCPRMGR rows of one database into memory and answers lookups by GUID and by index
 * from that copy. Initialize comes first: it keeps the connection and fills the list that the
 * lookups search, and each further call replaces that list. The object queries do not use the
 * list; they ask the kept connection which object types occur and turn each one into a ready SQL
 * template query. Object types that the definitions do not know are passed over without an error.
 */
#include "database/object/TQuarvoProjectManager.h"

#include "database/QDO_SQLText.h"
#include "database/QuarvoMemTable.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "tables/TQClass_TableStructure.h"

#include <QSqlRecord>

namespace quarvo {

// The old rows go before the connection is tested, so a call with null leaves an empty list and no
// connection. Items handed out earlier are destroyed here, and their pointers must not be used
// afterwards.
void TQuarvoProjectManager::Initialize(TQDOBASDatabase* AQDODatabase) {
    FDatabase = AQDODatabase;
    FProjectList.clear();
    if (!FDatabase) return;
    const QString table = FDatabase->QDO_GetSchemaTabName(QStringLiteral("LOCPRMGR"));
    if (!FDatabase->QDO_TableExists(table)) return;
    TQuarvoMemTable rows;
    rows.ReadFullTable(QDO_SQLText(QStringLiteral("SELECT * From ") + table + QStringLiteral(" ORDER BY ") +
                                   QStringLiteral("PRJ_NAME")),
                       *FDatabase);
    for (int row = 0; row < rows.RecordCount(); ++row) {
        // The row number in PRJ_NAME order becomes the item's Index and equals its position in
        // FProjectList.
        auto item = std::make_unique<TQuarvoProjectItem>(row);
        const QSqlRecord& record = rows.Record(row);
        for (int column = 0; column < record.count(); ++column)
            item->FieldValues().Add(record.fieldName(column) + QLatin1Char('=') + record.value(column).toString());
        FProjectList.push_back(std::move(item));
    }
}

// Searches the rows in list order. The list keeps ownership of the item it returns.
TQuarvoProjectItem* TQuarvoProjectManager::FindProjectItem(const QString& AProjectGUID) const {
    for (const auto& item : FProjectList)
        if (SameText(item->GUID(), AProjectGUID)) return item.get();
    return nullptr;
}

TQuarvoProjectItem* TQuarvoProjectManager::GetProjectItemByIndex(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return FProjectList[size_t(AIndex)].get();
}

void TQuarvoProjectManager::BuildObjectTypeProjectQueries(const QString&,
                                                          std::vector<std::unique_ptr<TQClass_QQQuery>>& AQueryList,
                                                          const TQClass_ObjectTypeDefinitions& AOTDefinitions) const {
    AQueryList.clear();
    if (!FDatabase) return;
    const QString l = FDatabase->QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const QString m = FDatabase->QDO_GetSchemaTabName(QStringLiteral("LOCPRMGR"));
    TStringList descriptors;
    // The inner join drops register rows whose project is not in LOCPRMGR, and Distinct yields
    // each LOCTYPE once, so a type gets one query however many objects it has.
    FDatabase->ReadFieldValues(QStringLiteral("SELECT Distinct(%1) FROM %2 INNER JOIN %3 ON %4 = %5")
                                   .arg(l + QStringLiteral(".LOCTYPE"), m, l, m + QStringLiteral(".QUARVOGUID"),
                                        l + QStringLiteral(".ProjectGUID")),
                               descriptors);
    const auto field = [](const QString& ATable, const char* AField) {
        return ATable + QLatin1Char('.') + QLatin1String(AField);
    };
    for (const QString& descriptor : descriptors) {
        const TQClass_ObjectType* objectType = AOTDefinitions.FindObjectType(descriptor, false);
        // An unknown type leaves mainTable null as well, so the single test below covers both
        // cases and objectType can be used after it.
        const TQClass_TableStructure* mainTable =
            objectType ? AOTDefinitions.FindObjectTypeDataStructure(descriptor, 1, false, -1) : nullptr;
        if (!mainTable) continue;
        auto query = CreateRoot<TQClass_QQQuery>();
        query->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
        query->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_sqlselect);
        query->SetQueryName(objectType->DisplayNameCLDefault());
        // The objects of the type in the projects of the project manager: its main table T with the register and
        // LOCPRMGR.
        const QString t =
            FDatabase->QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_") + mainTable->GetStructureDescriptor());
        TQClass_QQSingleQuery* single = query->Queries()->SingleQueries()->AddSingleQuery();
        single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
        // The join and the fields below are built from these same three strings, so the table
        // names in the SQL text match the ones added here.
        for (const QString& table : {t, l, m}) single->Tables()->AddTable(table);
        TQClass_QQTemplateDef& templateDef = *single->TemplateDef();
        // Register and project manager are joined first, inside the parentheses, by project GUID.
        // The main table is then matched on PRJ_ID and LOCID together, so a LOCID that occurs in
        // two projects does not mix their objects.
        templateDef.TemplateJoin()->SetFrom(
            t + QStringLiteral(" INNER JOIN (") + l + QStringLiteral(" INNER JOIN ") + m + QStringLiteral(" ON ") +
            field(l, "ProjectGUID") + QStringLiteral(" = ") + field(m, "QUARVOGUID") + QStringLiteral(") ON (") +
            field(t, "PRJ_ID") + QStringLiteral(" = ") + field(l, "PRJ_ID") + QStringLiteral(") AND (") +
            field(t, "LOCID") + QStringLiteral(" = ") + field(l, "LOCID") + QLatin1Char(')'));
        single->SetDefaultTemplateFieldsToTable(l, TWhatFields::templateFields_Dest);
        single->Visuals()->AddVisual(field(l, "LONGNAME"));
        for (const char* result : {"INVID", "LONGNAME", "SHORTNAME"})
            single->ResultFields()->AddResultField(field(l, result));
        AQueryList.push_back(std::move(query));
    }
}

} // namespace quarvo
