#include "document/TQClass_QQFrameQuery.h"

#include "base/QuarvoTexts.h"
#include "database/QuarvoQuerySQL.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/Exceptions.h"
#include "platform/LeastForm.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQFrameQueries)
QUARVO_CLASS_IMPL(TQClass_QQFrameQuery)

namespace {

// Every condition of the tree with its number among the parameter conditions of its OR term (from 1; 0 for a
// condition that is no parameter).
template <class F>
void ForEachConditionNumbered(const TQClass_QQWhere& AWhere, F AVisit) {
    for (int g = 0; g < AWhere.Count(); ++g) {
        const TQClass_QQOr* group = AWhere.Or(g);
        if (!group) continue;
        int n = 0;
        for (int a = 0; a < group->Ands()->Count(); ++a)
            if (TQClass_QQAnd* condition = group->Ands()->And(a)) AVisit(*condition, condition->IsParam() ? ++n : 0);
    }
}

// The value of the line "AName=value" (name without regard to case); empty without one.
QString LineValue(const TStringList& Lines, const QString& AName) {
    for (int i = 0; i < Lines.Count(); ++i) {
        const QString& line = Lines.Strings(i);
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && SameText(line.left(equals), AName)) return line.mid(equals + 1);
    }
    return QString();
}

bool IsFrameQueryKind(const TQClass_QQSingleQuery& AQuery) {
    return AQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL ||
           AQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserTemplate;
}

} // namespace

// ---- TQClass_QQFrameQueries ----

void TQClass_QQFrameQueries::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQSingleQueries::Class(), 1);
}

QString TQClass_QQFrameQueries::GetUserClassName() const {
    return GetText(2991);
}

TQClass_QQSingleQueries* TQClass_QQFrameQueries::Queries() const {
    return GetObjectAs<TQClass_QQSingleQueries>(1);
}

// ---- statements ----

TQDO_SQLClause TQClass_QQFrameQuery::ReplaceObjectPlaceholders(const QString& AStatement, const QString& AObjectID,
                                                               const QString& AOwner) {
    return TQClass_QQQOMQuery::ReplaceObjectPlaceholders(AStatement, AObjectID, AOwner);
}

void TQClass_QQFrameQuery::BuildSelectList(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                                           const TStringList* AFields, QString& S, QString& O) {
    S.clear();
    O.clear();
    if (AQQSingleQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL) return;
    TStringList fields;
    const TQClass_QQResultFields* resultFields = AQQSingleQuery.ResultFields();
    if (resultFields && resultFields->Count() > 0) {
        for (int i = 0; i < resultFields->Count(); ++i)
            if (const TQClass_QQResultField* field = resultFields->ResultField(i)) fields.Add(field->FieldName());
    } else if (AFields) {
        for (int i = 0; i < AFields->Count(); ++i) fields.Add(AFields->Strings(i));
    } else {
        return;
    }
    QUARVO_LEAST_FORM("the query's sort columns join the select list (TQClass_QQOrders.AddToSelectList)");
    const TQClass_QQTables& tables = *AQQSingleQuery.Tables();
    const TQQ_DetectTableStructureOptions options = AQQSingleQuery.DetectTableStructureOptions();
    auto structureOf = [&](const QString& ATable, TQClass_TableStructure& AStructure) {
        QString display;
        QString datType;
        try {
            return FindTableStructureExt(ADataBase, ATable, options, display, datType, AStructure);
        } catch (const std::exception&) {
            return false; // an unreadable structure is left out
        }
    };
    QStringList names;
    TStringList added;
    for (int i = 0; i < fields.Count(); ++i) {
        const QString& entry = fields.Strings(i);
        const qsizetype dot = entry.indexOf(u'.');
        QString table = dot < 0 ? entry : entry.left(dot);
        const QString field = dot < 0 ? QString() : entry.mid(dot + 1);
        if (table.size() == 3) {
            const QString mes = tables.GetFullMESTableName(QStringLiteral("QUARVO"), table);
            if (!mes.isEmpty()) table = mes;
        }
        if (!tables.HasTable(table)) continue;
        auto structure = CreateRoot<TQClass_TableStructure>();
        if (!structureOf(table, *structure)) continue;
        const TQClass_FieldDefs* defs = structure->FieldDefs();
        if (field == QStringLiteral("*")) {
            for (int f = 0; f < defs->Count(); ++f) names << table + u'.' + defs->FieldDef(f)->Field_Name();
        } else if (defs->HasField(field)) {
            names << table + u'.' + field;
        }
    }
    names.removeDuplicates();
    for (const QString& name : names) added.Add(QDO_SQLTableName(name));
    S = names.join(u',');
    if (!S.isEmpty()) {
        O = AQQSingleQuery.GetVisualAndOrderOrderBy(true, added);
        return;
    }
    S = QStringLiteral("*");
    if (tables.Count() > 0) {
        auto structure = CreateRoot<TQClass_TableStructure>();
        const QString first = tables.Table(0)->TableName();
        if (structureOf(first, *structure) && structure->FieldDefs()->Count() > 0)
            S = QDO_SQLTableName(first + u'.' + structure->FieldDefs()->FieldDef(0)->Field_Name());
    }
}

TQDO_SQLClause TQClass_QQFrameQuery::BuildTemplateSQL(IQuarvoQueryDatabase& ADataBase,
                                                      TQClass_QQSingleQuery& AQQSingleQuery, const QString& S,
                                                      const QString& O, TQQResultObjectType AActFrameObjectType,
                                                      const QString& AActFrameObjectID, bool AUseDistinct,
                                                      bool AWithConditions) {
    const QString owner = ADataBase.QueryConnection().DBOwner();
    const TQClass_QQTables& tables = *AQQSingleQuery.Tables();
    const TQClass_QQTemplateDef& templateDef = *AQQSingleQuery.TemplateDef();
    TQDO_SelectParts parts;
    parts.Distinct = AUseDistinct && !S.isEmpty();
    parts.SelectList = tables.AddDBOwnerNames(owner, S.isEmpty() ? tables.TablesSelectAll() : S);
    parts.From = tables.AddDBOwnerNames(owner, templateDef.TemplateJoin()->From());
    if (!AWithConditions) return QDO_SelectStatement(parts);

    const QString templateID = AQQSingleQuery.ParentTemplateObjID;
    const TQDO_SQLClause restriction = AQQSingleQuery.GetUserTemplateObjIDWhereBound(
        AQQSingleQuery.ParentNodeType, templateID, ADataBase.QueryProjectGUID(templateID.left(6)));
    TQDO_SQLClause objectCondition;
    if (!AActFrameObjectID.isEmpty()) {
        const TQClass_QQTemplateDestFields& dest = *templateDef.TemplateDestFields();
        const bool location = AActFrameObjectType == TQQResultObjectType::tmofot_location;
        if (location && !dest.DestPRJIDField().isEmpty() && !dest.DestLOCIDField().isEmpty()) {
            // characters 7 to 10 are the object number in decimal digits; anything else there (also a hex
            // prefix such as "X042") raises the conversion error
            const QString digits = AActFrameObjectID.mid(6, 4);
            bool ok = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
            const int objectNumber = ok ? digits.toInt(&ok, 10) : 0;
            if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
            objectCondition =
                QDO_ClauseAnd(QDO_QueryConditionTerm(dest.DestPRJIDField(), QStringLiteral("="), AActFrameObjectID.left(6)),
                              QDO_QueryConditionTerm(dest.DestLOCIDField(), QStringLiteral("="), objectNumber));
        } else if (!dest.DestINVIDField().isEmpty()) {
            objectCondition = QDO_QueryConditionTerm(dest.DestINVIDField(), QStringLiteral("="), AActFrameObjectID);
        }
    }
    const TQQ_QueryBuildSQLOptions execute{TQQ_QueryBuildSQLOption::qbusqlo_Execute};
    parts.Where = QDO_ClauseAnd(QDO_ClauseAnd(restriction, objectCondition),
                                AQQSingleQuery.Where()->GetWhereClauselBound(execute));
    parts.OrderBy = tables.AddDBOwnerNames(owner, S.isEmpty() ? AQQSingleQuery.GetVisualAndOrderOrderBy(true) : O);
    // the conditions name the tables as the FROM list does without the schema: every server resolves them there,
    // and the database layer checks such names only in the table.field form
    QUARVO_LEAST_FORM("object placeholders inside a template's FROM text");
    return QDO_SelectStatement(parts);
}

TQDO_SQLClause TQClass_QQFrameQuery::BuildUserSQL(IQuarvoQueryDatabase& ADataBase,
                                                  const TQClass_QQSingleQuery& AQQSingleQuery,
                                                  const QString& AActFrameObjectID) {
    const QString owner = ADataBase.QueryConnection().DBOwner();
    QDO_CheckOneStatement(AQQSingleQuery.CheckAlternateSQL());
    // the schema before the query's table names; the placeholders' values are bound, never written into the text
    const QString sql = AQQSingleQuery.Tables()->AddDBOwnerNames(owner, AQQSingleQuery.CheckAlternateSQL());
    QUARVO_LEAST_FORM("portal parameter lines bound into a user statement together with the object placeholders");
    return ReplaceObjectPlaceholders(sql, AActFrameObjectID, owner);
}

// ---- the result of the current object ----

TLoadedSingleQueryResult* TQClass_QQFrameQuery::CurrentFrameResultNeeded(
    IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery, TQQResultObjectType AActFrameObjectType,
    const QString& AActFrameObjectID, const TStringList* AFieldList, bool AUseDistinct, const QString& AUnitSystem,
    TConvertValuesOptions AConvertValuesOptions) {
    if (!IsFrameQueryKind(AQQSingleQuery)) return nullptr;
    if (!AQQSingleQuery.LoadedResults) AQQSingleQuery.LoadedResults = std::make_unique<TLoadedSingleQueryResults>();
    if (TLoadedSingleQueryResult* loaded =
            AQQSingleQuery.LoadedResults->FindResult(AActFrameObjectType, AActFrameObjectID))
        return loaded;

    QString S;
    QString O;
    QUARVO_LEAST_FORM("a portal field list maps its requested fields first (MapPortalFieldNames)");
    BuildSelectList(ADataBase, AQQSingleQuery, AFieldList, S, O);

    auto result = std::make_unique<TLoadedSingleQueryResult>();
    result->ResultObjectType = AActFrameObjectType;
    result->ResultINVID = AActFrameObjectID;
    result->ResultTable = CreateRoot<TQClass_Table>();
    TQClass_Table& table = *result->ResultTable;
    AssignDefaultParams(ADataBase, AQQSingleQuery);

    TQDOBASDatabase& connection = ADataBase.QueryConnection();
    if (AQQSingleQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserTemplate) {
        LastStatement =
            BuildTemplateSQL(ADataBase, AQQSingleQuery, S, O, AActFrameObjectType, AActFrameObjectID, AUseDistinct, true);
        LastStatementText = QDO_ClauseTextWithLiterals(LastStatement, QueryDriver(ADataBase));
        QDO_ReadQueryRows(connection, LastStatement, table, {TReadTableContentOption::rtcoo_ExpandStructure});
        // the fields are named and described after the select list; without one they keep the names read
        QUARVO_LEAST_FORM("the result structure of a template without a select list named table:field");
        TStringList tableNames;
        for (int i = 0; i < AQQSingleQuery.Tables()->Count(); ++i)
            tableNames.Add(AQQSingleQuery.Tables()->Table(i)->TableName());
        if (!S.isEmpty() && S != QStringLiteral("*"))
            MakeGoodTableStructure(ADataBase, table, tableNames, AQQSingleQuery.DetectTableStructureOptions(),
                               {TGoodTableStructureOption::mgoodtso_ExtendFieldNames,
                                TGoodTableStructureOption::mgoodtso_ExtendUnitDefs},
                               S,
                               QStringLiteral(":"));
    } else {
        LastStatement = BuildUserSQL(ADataBase, AQQSingleQuery, AActFrameObjectID);
        LastStatementText = QDO_ClauseTextWithLiterals(LastStatement, QueryDriver(ADataBase));
        TReadTableContentOptions options{TReadTableContentOption::rtcoo_ExpandStructure};
        if (AQQSingleQuery.DetectDateTimeFields()) options.Include(TReadTableContentOption::rtcoo_DetectDateTimeFields);
        QDO_ReadQueryRows(connection, LastStatement, table, options);
        QUARVO_LEAST_FORM("the user statement's field mapping (UserSQLFieldMapping) renames the result fields");
        table.TableStructure()->FieldDefs()->RenameDotFieldNames();
    }
    AQQSingleQuery.LastExecuteSQL = LastStatementText;
    QUARVO_LEAST_FORM("unit conversion of the result (UNITSYSTEM_ConvertValues) and the portal result corrections");
    (void)AUnitSystem;
    (void)AConvertValuesOptions;
    TLoadedSingleQueryResult* kept = result.get();
    AQQSingleQuery.LoadedResults->Add(std::move(result));
    return kept;
}

// ---- parameters and portal requests ----

void TQClass_QQFrameQuery::AssignDefaultParams(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery) {
    ForEachConditionNumbered(*AQQSingleQuery.Where(), [&](TQClass_QQAnd& ACondition, int AParamNumber) {
        if (AParamNumber == 0) {
            ACondition.FinalCondition = ACondition.Condition();
            return;
        }
        const bool open = ACondition.FinalCondition.isEmpty() || ACondition.FinalCondition.contains(QStringLiteral(":?"));
        if (open && !ACondition.DefaultValue().isEmpty())
            AssignDefaultParamValue(ADataBase, ACondition,
                                    GetParamFieldType(ADataBase, AQQSingleQuery, ACondition.FieldName()),
                                    ACondition.DefaultValue());
    });
}

void TQClass_QQFrameQuery::SetPortalFieldList(TQClass_QQSingleQuery& AQQSingleQuery, const TStringList& Lines) {
    auto list = std::make_unique<TStringList>();
    for (int i = 0; i < Lines.Count(); ++i) {
        const QString& line = Lines.Strings(i);
        if (!SameText(line.left(3), QStringLiteral("Fld"))) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        const QString field = line.mid(equals + 1);
        if (!field.isEmpty()) list->Add(field);
    }
    AQQSingleQuery.PortalFieldList = list->Count() > 0 ? std::move(list) : nullptr;
}

void TQClass_QQFrameQuery::SetPortalParams(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                                           const TStringList& Lines) {
    ForEachConditionNumbered(*AQQSingleQuery.Where(), [&](TQClass_QQAnd& ACondition, int AParamNumber) {
        ACondition.RuntimeParam.clear();
        ACondition.FinalValue = QVariant();
        ACondition.FinalCondition = ACondition.Condition();
        if (AParamNumber == 0) return;
        const QString value = LineValue(Lines, QStringLiteral("Param%1").arg(AParamNumber));
        if (value.isEmpty()) return;
        // the value is bound with the type of its field, never written into the statement
        AssignDefaultParamValue(ADataBase, ACondition,
                                GetParamFieldType(ADataBase, AQQSingleQuery, ACondition.FieldName()), value);
    });
    if (AQQSingleQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL && Lines.Count() > 0) {
        AQQSingleQuery.PortalQueryParams = std::make_unique<TStringList>();
        for (int i = 0; i < Lines.Count(); ++i) AQQSingleQuery.PortalQueryParams->Add(Lines.Strings(i));
    }
}

void TQClass_QQFrameQuery::SetFrameQueriesParams(
    IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQueries& AFrameQueries,
    const std::vector<std::pair<QString, const TStringList*>>& APortalQueries) {
    for (const auto& [name, lines] : APortalQueries) {
        if (!lines) continue;
        for (int i = 0; i < AFrameQueries.Count(); ++i) {
            TQClass_QQSingleQuery* query = AFrameQueries.SingleQuery(i);
            if (!query || !SameText(query->QueryName(), name)) continue;
            QUARVO_LEAST_FORM("object and measurement-data queries built from a portal request (BuildPortalObjectQuery)");
            query->PortalObjectQueryType = -1;
            query->PortalObjectType = LineValue(*lines, QStringLiteral("BuildObjectQuery"));
            SetPortalFieldList(*query, *lines);
            SetPortalParams(ADataBase, *query, *lines);
            break;
        }
    }
    for (int i = 0; i < AFrameQueries.Count(); ++i)
        if (TQClass_QQSingleQuery* query = AFrameQueries.SingleQuery(i)) AssignDefaultParams(ADataBase, *query);
}

} // namespace quarvo
