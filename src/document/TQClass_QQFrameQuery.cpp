/*
 * Runs the queries attached to a graphic frame for the object the frame currently shows and keeps
 * each result with its query. A portal request comes first: its lines may replace a query's tables
 * and conditions, then set its field list, then its parameter values, in that order, since
 * parameters are numbered over the conditions present. CurrentFrameResultNeeded later builds the
 * statement, from a template or from the user's own SQL, reads the rows, names and converts the
 * columns and stores the table. The request state it relies on is held in the query object itself.
 */
#include "document/TQClass_QQFrameQuery.h"

#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "database/QuarvoQuerySQL.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQOMQuery.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQFrameQueries)
QUARVO_CLASS_IMPL(TQClass_QQFrameQuery)

namespace {

// Every condition of the tree with its number among the parameter conditions of its OR term (from 1; 0 for a
// condition that is no parameter).
template <class F>
void ForEachConditionNumbered(const TQClass_QQWhere& AWhere, F AVisit) {
    // The count restarts with each OR term, so a number can occur once per term. A term with a
    // fixed condition and two parameters is visited with 0, 1, 2, and the next term starts again
    // at 1; a portal value "Param1" thus reaches the first parameter of every term.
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
        // The split is at the first equals sign and the whole name must match: "Param1=a=b" gives
        // "a=b", and "Param10=x" is no match for "Param1". The first matching line wins. A line
        // without a value looks the same to the caller as a missing line.
        if (equals >= 0 && SameText(line.left(equals), AName)) return line.mid(equals + 1);
    }
    return QString();
}

// The columns that "SELECT T1.*,T2.*" reads, as "table.column" joined with ",": every table of the query in order,
// each with its columns in the database's own order. Empty when one table's columns cannot be read.
QString DatabaseColumnsOfTables(TQDOBASDatabase& AConnection, const TQClass_QQTables& ATables) {
    QStringList names;
    for (int i = 0; i < ATables.Count(); ++i) {
        const TQClass_QQTable* queryTable = ATables.Table(i);
        if (!queryTable) return QString();
        auto structure = CreateRoot<TQClass_TableStructure>();
        try {
            AConnection.CreateTabStructureFromTable(queryTable->TableName(), *structure, {});
        } catch (const std::exception&) {
            return QString(); // a table that cannot be read leaves every name as read
        }
        const TQClass_FieldDefs& defs = *structure->FieldDefs();
        // All or nothing: the names are later matched to the result columns by position, so
        // leaving out one table would shift the names of those after it.
        if (defs.Count() == 0) return QString();
        for (int f = 0; f < defs.Count(); ++f) names << queryTable->TableName() + u'.' + defs.GetFieldName(f);
    }
    return names.join(u',');
}

// Characters 7 to 10 of a frame object id are the object number in decimal digits; anything else there (also a hex
// prefix such as "X042") raises the conversion error.
int ObjectNumberOf(const QString& AObjectID) {
    // An id "ABC1230042" gives the digits "0042" and the number 42. An id of six characters or
    // fewer gives an empty text, which needs its own test because all_of is true for an empty
    // range.
    const QString digits = AObjectID.mid(6, 4);
    bool ok = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    const int objectNumber = ok ? digits.toInt(&ok, 10) : 0;
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return objectNumber;
}

// The registers of the portal object queries of table types 8, 9 and 10.
const char* const RegisterTables[] = {"LOC_FILREG", "LOC_PRBREG", "LOC_SNDREG"};

// Other query types are not run here; CurrentFrameResultNeeded answers them with null.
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
    // An empty S is a signal, not an error: BuildTemplateSQL then selects every column of every
    // table and builds the order itself. Past this line S never stays empty.
    if (AQQSingleQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL || !AFields) return;
    // The fields are copied because the order fields are added next, and the caller's list must
    // stay as it is.
    TStringList fields;
    for (int i = 0; i < AFields->Count(); ++i) fields.Add(AFields->Strings(i));
    // Order fields must be in the select list too, as SQL requires for SELECT DISTINCT with ORDER
    // BY.
    AQQSingleQuery.Orders()->AddToSelectList(true, fields);
    const TQClass_QQTables& tables = *AQQSingleQuery.Tables();
    auto structureOf = [&](const QString& ATable, TQClass_TableStructure& AStructure) {
        return ReadableStructure(ADataBase, AQQSingleQuery, ATable, AStructure);
    };
    QStringList names;
    TStringList added;
    for (int i = 0; i < fields.Count(); ++i) {
        const QString& entry = fields.Strings(i);
        // An entry splits at its first dot: "T1.NAME" gives table T1 and field NAME. Without a dot
        // the whole entry counts as the table and the field stays empty.
        const qsizetype dot = entry.indexOf(u'.');
        QString table = dot < 0 ? entry : entry.left(dot);
        const QString field = dot < 0 ? QString() : entry.mid(dot + 1);
        // A three-character table part may be a measurement data-type descriptor and is replaced
        // by the full table name if the query has one for it; otherwise it is kept as a plain
        // table name.
        if (table.size() == 3) {
            const QString mes = tables.GetFullMESTableName(QStringLiteral("QUARVO"), table);
            if (!mes.isEmpty()) table = mes;
        }
        // A field of a table outside the query is dropped, since a select list may only name
        // tables of the FROM list. The same goes for a table without a readable structure and,
        // below, for a field the structure does not have.
        if (!tables.HasTable(table)) continue;
        auto structure = CreateRoot<TQClass_TableStructure>();
        if (!structureOf(table, *structure)) continue;
        const TQClass_FieldDefs* defs = structure->FieldDefs();
        if (field == QStringLiteral("*")) {
            // A star is written out as single fields, so that the select list can later name the
            // result columns one by one.
            for (int f = 0; f < defs->Count(); ++f) names << table + u'.' + defs->FieldDef(f)->Field_Name();
        } else if (defs->HasField(field)) {
            names << table + u'.' + field;
        }
    }
    // The first occurrence keeps its place, so a field both requested and used for ordering is
    // read once, at the requested position. The comparison heeds case.
    names.removeDuplicates();
    for (const QString& name : names) added.Add(QDO_SQLTableName(name));
    S = names.join(u',');
    if (!S.isEmpty()) {
        // The order is built against the fields actually selected, so it has to wait until the
        // list is complete.
        O = AQQSingleQuery.GetVisualAndOrderOrderBy(true, added);
        return;
    }
    // None of the wanted fields could be resolved. One column, the first field of the first table,
    // is enough to make the statement valid and still return the rows; the star remains only if
    // even that structure cannot be read. O stays empty here.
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
    // The owner is put before table names in the select, FROM and order texts alike, which must
    // agree on how they name a table.
    const QString owner = ADataBase.QueryConnection().DBOwner();
    const TQClass_QQTables& tables = *AQQSingleQuery.Tables();
    const TQClass_QQTemplateDef& templateDef = *AQQSingleQuery.TemplateDef();
    TQDO_SelectParts parts;
    // DISTINCT is used only with an explicit field list, not when all columns are read.
    parts.Distinct = AUseDistinct && !S.isEmpty();
    parts.SelectList = tables.AddDBOwnerNames(owner, S.isEmpty() ? tables.TablesSelectAll() : S);
    parts.From = tables.AddDBOwnerNames(owner, templateDef.TemplateJoin()->From());
    // the object placeholders of the stored FROM text are bound like those of a user's statement
    parts.FromPlaceholders = TQClass_QQQOMQuery::ObjectPlaceholders(parts.From, AActFrameObjectID, owner);
    // Without conditions the statement ends after SELECT and FROM, with neither the object
    // restriction nor an order.
    if (!AWithConditions) return QDO_SelectStatement(parts);

    // The first restriction comes from the node the template hangs under; the first six characters
    // of that node's object id pick the project whose GUID is passed along.
    const QString templateID = AQQSingleQuery.ParentTemplateObjID;
    const TQDO_SQLClause restriction = AQQSingleQuery.GetUserTemplateObjIDWhereBound(
        AQQSingleQuery.ParentNodeType, templateID, ADataBase.QueryProjectGUID(templateID.left(6)));
    TQDO_SQLClause objectCondition;
    // With an empty object id there is no object condition, and the rows are limited only by the
    // template restriction and the query's own conditions.
    if (!AActFrameObjectID.isEmpty()) {
        const TQClass_QQTemplateDestFields& dest = *templateDef.TemplateDestFields();
        const bool location = AActFrameObjectType == TQQResultObjectType::tmofot_location;
        // A location is matched by project and number if the template names both destination
        // fields: "ABC1230042" becomes project "ABC123" and number 42, compared as an integer.
        // Otherwise the complete id is compared with the INVID field, and with no such field the
        // condition stays empty.
        if (location && !dest.DestPRJIDField().isEmpty() && !dest.DestLOCIDField().isEmpty()) {
            // An id without four decimal digits at that place throws here, and the exception
            // leaves the method before anything is read.
            const int objectNumber = ObjectNumberOf(AActFrameObjectID);
            objectCondition =
                QDO_ClauseAnd(QDO_QueryConditionTerm(dest.DestPRJIDField(), QStringLiteral("="), AActFrameObjectID.left(6)),
                              QDO_QueryConditionTerm(dest.DestLOCIDField(), QStringLiteral("="), objectNumber));
        } else if (!dest.DestINVIDField().isEmpty()) {
            objectCondition = QDO_QueryConditionTerm(dest.DestINVIDField(), QStringLiteral("="), AActFrameObjectID);
        }
    }
    const TQQ_QueryBuildSQLOptions execute{TQQ_QueryBuildSQLOption::qbusqlo_Execute};
    // Template restriction, object condition and the user's conditions must all hold. The query's
    // conditions come in their final form, so AssignDefaultParams has to run before this.
    parts.Where = QDO_ClauseAnd(QDO_ClauseAnd(restriction, objectCondition),
                                AQQSingleQuery.Where()->GetWhereClauselBound(execute));
    // O belongs to the field list in S; with no list the order is asked from the query directly.
    parts.OrderBy = tables.AddDBOwnerNames(owner, S.isEmpty() ? AQQSingleQuery.GetVisualAndOrderOrderBy(true) : O);
    // the conditions name the tables as the FROM list does without the schema: every server resolves them there,
    // and the database layer checks such names only in the table.field form
    return QDO_SelectStatement(parts);
}

TQDO_SQLClause TQClass_QQFrameQuery::BuildUserSQL(IQuarvoQueryDatabase& ADataBase,
                                                  const TQClass_QQSingleQuery& AQQSingleQuery,
                                                  const QString& AActFrameObjectID) {
    const QString owner = ADataBase.QueryConnection().DBOwner();
    // The check comes first, on the text as the user stored it, so a text it rejects is not
    // processed any further.
    QDO_CheckOneStatement(AQQSingleQuery.CheckAlternateSQL());
    // the schema before the query's table names; the placeholders' values are bound, never written into the text
    QString sql = AQQSingleQuery.Tables()->AddDBOwnerNames(owner, AQQSingleQuery.CheckAlternateSQL());
    // one pass for the object placeholders and the portal request's parameters, each value bound
    std::vector<TQDO_UserSQLPlaceholder> items = TQClass_QQQOMQuery::ObjectPlaceholders(sql, AActFrameObjectID, owner);
    // Only a portal request sets these parameters. Both placeholder lists are taken from the same
    // text that is bound at the end, so a change to sql belongs before the first of them.
    if (AQQSingleQuery.PortalQueryParams) {
        std::vector<TQDO_UserSQLPlaceholder> params = UserSQLParamPlaceholders(*AQQSingleQuery.PortalQueryParams, sql);
        items.insert(items.end(), params.begin(), params.end());
    }
    return QDO_UserSQLWithPlaceholders(sql, items);
}

bool TQClass_QQFrameQuery::ReadableStructure(IQuarvoQueryDatabase& ADataBase, const TQClass_QQSingleQuery& AQQSingleQuery,
                                             const QString& ATable, TQClass_TableStructure& AStructure) {
    // The call below needs these two outputs, but only the structure is of interest here.
    QString display;
    QString datType;
    try {
        // False means either that no structure was found or that reading it failed; AStructure
        // should be used only after true.
        return FindTableStructureExt(ADataBase, ATable, AQQSingleQuery.DetectTableStructureOptions(), display, datType,
                                     AStructure);
    } catch (const std::exception&) {
        return false; // an unreadable structure is left out
    }
}

void TQClass_QQFrameQuery::MapPortalFieldNames(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                                               const TStringList& Fields, TStringList& ASelectFields,
                                               TStringList& Requested) {
    // Two lists are filled: ASelectFields holds what the statement reads, Requested the names
    // under which the caller expects the columns. They differ for register fields and measurement
    // tables, and RemoveUnrequestedFields later goes by Requested.
    const TQClass_QQTables& tables = *AQQSingleQuery.Tables();
    const QString mesPrefix = QStringLiteral("QUARVO_MES_");
    // The check keeps a field from being read twice when two requested names lead to the same
    // column; Requested still gets both.
    auto addOnce = [&](const QString& AName) {
        if (ASelectFields.IndexOf(AName) < 0) ASelectFields.Add(AName);
    };
    for (int i = 0; i < Fields.Count(); ++i) {
        const QString& name = Fields.Strings(i);
        if (name.contains(u'.')) {
            Requested.Add(name);
            // a register field of a portal object query is read from the object type's data table
            const int tableType = AQQSingleQuery.PortalObjectQueryType;
            // The range test must stay in front, because the table type minus 8 is the index into
            // the three register names: type 8 takes the first, type 10 the last.
            if (tableType >= 8 && tableType <= 10 &&
                SameText(name.section(u'.', 0, 0),
                         ADataBase.QueryConnection().QDO_GetPrefixTabName(QLatin1String(RegisterTables[tableType - 8])))) {
                const QString dataTable = PortalDataTable(ADataBase, AQQSingleQuery.PortalObjectType, tableType);
                if (!dataTable.isEmpty()) {
                    // The field moves to the data table while Requested keeps the register name;
                    // AddRegisterAliasFields later supplies a column under that name. Without a
                    // data table the field is read as it was requested.
                    addOnce(dataTable + u'.' + name.section(u'.', 1));
                    continue;
                }
            }
            addOnce(name);
            continue;
        }
        // A name without a dot is searched in the query's tables in their order and the first
        // table having it wins. A name found nowhere is left out of both lists.
        for (int t = 0; t < tables.Count(); ++t) {
            const QString table = tables.Table(t)->TableName();
            auto structure = CreateRoot<TQClass_TableStructure>();
            if (!ReadableStructure(ADataBase, AQQSingleQuery, table, *structure) ||
                !structure->FieldDefs()->HasField(name))
                continue;
            // The prefix has 11 characters, so the three after it are the descriptor. It is used
            // only if it leads back to this same table; another table with the same descriptor
            // keeps its full name in Requested.
            const QString selectName = table + u'.' + name;
            // a measurement table answers under its data-type descriptor
            const bool mes = table.startsWith(mesPrefix, Qt::CaseInsensitive) &&
                             SameText(tables.GetFullMESTableName(QStringLiteral("QUARVO"), table.mid(mesPrefix.size(), 3)), table);
            Requested.Add(mes ? table.mid(mesPrefix.size(), 3) + u'.' + name : selectName);
            addOnce(selectName);
            break;
        }
    }
}

// Finds the physical name of an object type's data table from its structure descriptor. The result
// is empty without definitions or without a descriptor for the type, and callers test for that
// before joining it to a field name.
QString TQClass_QQFrameQuery::PortalDataTable(IQuarvoQueryDatabase& ADataBase, const QString& AObjectType,
                                              int ATableType) {
    const TQClass_ObjectTypeDefinitions* definitions = ADataBase.QueryObjectTypeDefinitions();
    const QString desc =
        definitions ? definitions->FindObjectTypeDataStructureDesc(AObjectType, ATableType, false, -1) : QString();
    if (desc.isEmpty()) return QString();
    return ADataBase.QueryConnection().QDO_GetPrefixTabName(QStringLiteral("LOC_") + desc);
}

void TQClass_QQFrameQuery::BuildPortalObjectQuery(IQuarvoQueryDatabase& ADataBase,
                                                  TQClass_QQSingleQuery& AQQSingleQuery, const TStringList& Lines) {
    TQDOBASDatabase& connection = ADataBase.QueryConnection();
    // Both portal members are reset first, so a query used for an earlier request does not keep
    // its type. With -1, the later steps for types 8 to 10 and for type 11 do nothing.
    AQQSingleQuery.PortalObjectQueryType = -1;
    AQQSingleQuery.PortalObjectType = LineValue(Lines, QStringLiteral("BuildObjectQuery"));
    const QString objectType = AQQSingleQuery.PortalObjectType;
    TQClass_QQWhere& where = *AQQSingleQuery.Where();
    // An object request takes precedence over a measurement request. With neither line, or with a
    // descriptor that is not three characters long, the query keeps its own tables and conditions.
    if (!objectType.isEmpty()) {
        // The template found below belongs to this local collection, so tables and join are taken
        // over into the query before the block ends.
        auto templates = CreateRoot<TQClass_QQQuery>();
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        PrepareTemplates(ADataBase, *templates, *tree, {});
        bool numeric = false;
        // toInt gives 0 for a missing or non-numeric line as well as for "0", so the flag decides:
        // only the first two become type 1.
        int tableType = LineValue(Lines, QStringLiteral("ObjectQueryType")).toInt(&numeric);
        if (!numeric) tableType = 1;
        AQQSingleQuery.PortalObjectQueryType = tableType;
        // Type 11 has no template lookup of its own: it uses the type 10 template without a table
        // descriptor, and LoadSoundingDataSequence turns the rows read into the data sequence
        // afterwards.
        const TQClass_QQSingleQuery* found =
            tableType == 11 ? templates->FindObjectDataQueryTemplate(objectType, QString(), 10)
                            : templates->FindObjectDataQueryTemplate(objectType, LineValue(Lines, QStringLiteral("TAB_DESC")),
                                                                     tableType);
        // With no template the query's tables, join and conditions are left as they were.
        if (!found) return;
        AQQSingleQuery.Tables()->AssignClass(found->Tables());
        AQQSingleQuery.TemplateDef()->AssignClass(found->TemplateDef());
        where.FreeAll();
        // The order of these conditions is part of the request format, since parameter values are
        // assigned by position within the term: project first, then object id.
        TQClass_QQOr* group = where.AddOr();
        const QString registerTable = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
        group->AddAnd(registerTable + QStringLiteral(".PRJ_ID"), QStringLiteral("=:?"), false);
        group->AddAnd(registerTable + QStringLiteral(".INVID"), QStringLiteral("=:?"), false);
        if (tableType == 11) {
            // LoadSoundingDataSequence makes the same choice between a qualified and a bare SNDID
            // when it looks for the column, so the two places must be changed together.
            const QString soundings = PortalDataTable(ADataBase, objectType, 10);
            group->AddAnd(soundings.isEmpty() ? QStringLiteral("SNDID") : soundings + QStringLiteral(".SNDID"),
                          QStringLiteral("=") + LineValue(Lines, QStringLiteral("SNDID")), true);
        }
        return;
    }
    const QString descriptor = LineValue(Lines, QStringLiteral("BuildMesdataQuery"));
    if (descriptor.size() != 3) return;
    const QString table =
        connection.QDO_GetPrefixTabName(QStringLiteral("MES_") + descriptor + QStringLiteral("TAB01")) +
        LineValue(Lines, QStringLiteral("QueryExt"));
    // The table is set twice, in the table list used to resolve fields and owner names and in the
    // FROM text used for the statement.
    AQQSingleQuery.Tables()->FreeAll();
    AQQSingleQuery.Tables()->AddTable(table);
    AQQSingleQuery.TemplateDef()->TemplateJoin()->SetFrom(table);
    where.FreeAll();
    TQClass_QQOr* group = where.AddOr();
    // Again the order decides the parameter numbers: object id, start date, end date. Both date
    // limits are inclusive.
    group->AddAnd(table + QStringLiteral(".INVID"), QStringLiteral("=:?"), true);
    group->AddAnd(table + QStringLiteral(".SMPDATE"), QStringLiteral(">=:?"), false);
    group->AddAnd(table + QStringLiteral(".SMPDATE"), QStringLiteral("<=:?"), false);
    TQClass_QQOrders& orders = *AQQSingleQuery.Orders();
    // Stored orders may name tables the query no longer has, so they are cleared before the date
    // order is added.
    orders.FreeAll();
    orders.AddOrder(table + QStringLiteral(".SMPDATE"));
    const TQClass_MeasurementDescription* description = ADataBase.QueryMeasurementDescription();
    const TQClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(descriptor) : nullptr;
    // The time of day becomes the second order key only for a known data type that keeps date and
    // time apart.
    if (dataType && !dataType->INFO_UseTimeStamp()) orders.AddOrder(table + QStringLiteral(".SMPTIME"));
}

void TQClass_QQFrameQuery::AddRegisterAliasFields(IQuarvoQueryDatabase& ADataBase,
                                                  const TQClass_QQSingleQuery& AQQSingleQuery, TQClass_Table& ATable,
                                                  const TStringList& Requested) {
    // Second half of the register mapping begun in MapPortalFieldNames: the columns were read from
    // the data table and are now repeated under the register's name. The same range test protects
    // the index into the register names.
    const int tableType = AQQSingleQuery.PortalObjectQueryType;
    if (tableType < 8 || tableType > 10) return;
    const QString dataTable = PortalDataTable(ADataBase, AQQSingleQuery.PortalObjectType, tableType);
    if (dataTable.isEmpty()) return;
    const QString reg = ADataBase.QueryConnection().QDO_GetPrefixTabName(QLatin1String(RegisterTables[tableType - 8]));
    // Only these fields are offered under the register name; which set applies depends on the
    // table type.
    const QStringList fields = tableType == 10 ? QStringList{QStringLiteral("SNDID"), QStringLiteral("SNDNAME")}
                                               : QStringList{QStringLiteral("INVID"), QStringLiteral("INVZBEG"),
                                                             QStringLiteral("INVZEND"), QStringLiteral("INVNAME")};
    TQClass_FieldDefs& defs = *ATable.TableStructure()->FieldDefs();
    for (const QString& field : fields) {
        // Without a list of requested names each of the fields is wanted.
        bool wanted = Requested.Count() == 0;
        for (int i = 0; i < Requested.Count() && !wanted; ++i)
            wanted = SameText(Requested.Strings(i), reg + u'.' + field);
        const QString alias = reg + u':' + field;
        // Result columns separate table and field with a colon while requested names use a dot,
        // hence the two spellings in this loop. A source of -1 means the column was not read.
        const int source = defs.FindFieldIndex(dataTable + u':' + field);
        if (!wanted || source < 0 || (tableType == 10 && defs.FindFieldIndex(alias) >= 0)) continue;
        // Copying the whole definition keeps type and unit of the source column; only the name
        // changes.
        auto* copy = static_cast<TQClass_FieldDef*>(defs.AddClassCopyToCollection(defs.FieldDef(source)));
        copy->SetField_Name(alias);
        // The copy is the last field. With five columns before, it gets index 5, and every record
        // then takes the value of the source column at that index.
        const int target = defs.Count() - 1;
        for (int r = 0; r < ATable.RecordCount(); ++r)
            ATable.GetRecord(r)->SetValue(target, ATable.GetRecordFieldData(r, source));
    }
}

void TQClass_QQFrameQuery::LoadSoundingDataSequence(IQuarvoQueryDatabase& ADataBase,
                                                    const TQClass_QQSingleQuery& AQQSingleQuery, TQClass_Table& ATable) {
    // For type 11 the rows read so far only identify a sounding. This method replaces structure
    // and records of the table with the values of its data sequence.
    if (AQQSingleQuery.PortalObjectQueryType != 11) return;
    const QString objectType = AQQSingleQuery.PortalObjectType;
    TQDOBASDatabase& connection = ADataBase.QueryConnection();
    const TQClass_ObjectTypeDefinitions* definitions = ADataBase.QueryObjectTypeDefinitions();
    const QString soundingDesc =
        definitions ? definitions->FindObjectTypeDataStructureDesc(objectType, 10, false, -1) : QString();
    const QString registerTable = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"));
    const TQClass_FieldDefs& defs = *ATable.TableStructure()->FieldDefs();
    // The three key columns are searched under their colon names, as given by
    // MakeGoodTableStructure; a missing one yields -1 and prevents the read below.
    const int project = defs.FindFieldIndex(registerTable + QStringLiteral(":PRJ_ID"));
    const int location = defs.FindFieldIndex(registerTable + QStringLiteral(":LOCID"));
    const int sounding = defs.FindFieldIndex(
        soundingDesc.isEmpty() ? QStringLiteral("SNDID")
                               : connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + soundingDesc) +
                                     QStringLiteral(":SNDID"));
    int soundingID = 0;
    QString content;
    // Only the first record is used, so the conditions should lead to a single sounding. If there
    // is no record or a key column is missing, the number stays 0 and the content empty.
    if (ATable.RecordCount() > 0 && project >= 0 && location >= 0 && sounding >= 0) {
        // the data sequences are read by the object database; another query database has none to read
        if (auto* database = dynamic_cast<TQClass_Database*>(&ADataBase)) {
            soundingID = ATable.GetRecordFieldData(0, sounding).toInt();
            content = database->OBJECT_ReadDataSequenceBlob(ATable.GetRecordFieldData(0, project),
                                                            ATable.GetRecordFieldData(0, location).toInt(), soundingID,
                                                            soundingDesc);
        }
    }
    // The keys had to be read before this point. The old records go before the structure changes,
    // because their values belong to the old columns.
    ATable.ClearRecords();
    const TQClass_TableStructure* values =
        definitions ? definitions->FindObjectTypeDataStructure(objectType, 11, false, -1) : nullptr;
    // Without a structure for type 11 the table keeps its old columns but has no records.
    if (!values) return;
    ATable.TableStructure()->AssignClass(values);
    ATable.AddDataSequenceBlobString(soundingID, content);
    // The first two columns are removed after the data has been split into them, leaving only the
    // columns that follow.
    TIntegerList leading;
    leading.Add(0);
    leading.Add(1);
    ATable.RemoveFields(leading);
}

void TQClass_QQFrameQuery::RemoveUnrequestedFields(TQClass_Table& ATable, const TStringList& Requested) {
    // An empty list means no restriction, not that nothing is wanted.
    if (Requested.Count() == 0) return;
    QStringList wanted;
    // Both sides are put in upper case, and below the colon of a column name becomes a dot, so
    // column "T1:Name" is kept for a request "t1.NAME".
    for (int i = 0; i < Requested.Count(); ++i) wanted << Requested.Strings(i).toUpper();
    const TQClass_FieldDefs& defs = *ATable.TableStructure()->FieldDefs();
    TIntegerList unrequested;
    for (int i = 0; i < defs.Count(); ++i)
        if (!wanted.contains(defs.GetFieldName(i).replace(u':', u'.').toUpper())) unrequested.Add(i);
    // The indexes are collected first and removed in one call, since removing inside the loop
    // would shift those still to be checked.
    if (unrequested.Count() > 0) ATable.RemoveFields(unrequested);
}

// ---- the result of the current object ----

TLoadedSingleQueryResult* TQClass_QQFrameQuery::CurrentFrameResultNeeded(
    IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery, TQQResultObjectType AActFrameObjectType,
    const QString& AActFrameObjectID, const TStringList* AFieldList, bool AUseDistinct, const QString& AUnitSystem,
    TConvertValuesOptions AConvertValuesOptions) {
    if (!IsFrameQueryKind(AQQSingleQuery)) return nullptr;
    if (!AQQSingleQuery.LoadedResults) AQQSingleQuery.LoadedResults = std::make_unique<TLoadedSingleQueryResults>();
    // Object type and id alone identify a kept result. On a hit it is returned as first loaded,
    // whatever field list, DISTINCT flag or unit system this call passes.
    if (TLoadedSingleQueryResult* loaded =
            AQQSingleQuery.LoadedResults->FindResult(AActFrameObjectType, AActFrameObjectID))
        return loaded;

    QString S;
    QString O;
    // Filled only for a portal request; otherwise it stays empty, and RemoveUnrequestedFields then
    // keeps all columns.
    TStringList requested;
    // the fields a portal request asked for, else the query's result fields, else those the caller needs
    const TQClass_QQResultFields* resultFields = AQQSingleQuery.ResultFields();
    TStringList fields;
    if (AQQSingleQuery.PortalFieldList) {
        MapPortalFieldNames(ADataBase, AQQSingleQuery, *AQQSingleQuery.PortalFieldList, fields, requested);
        BuildSelectList(ADataBase, AQQSingleQuery, &fields, S, O);
    } else if (resultFields && resultFields->Count() > 0) {
        resultFields->AddToSelectList(fields);
        BuildSelectList(ADataBase, AQQSingleQuery, &fields, S, O);
    } else {
        // AFieldList may be null, which leads to a statement that reads all columns.
        BuildSelectList(ADataBase, AQQSingleQuery, AFieldList, S, O);
    }

    auto result = std::make_unique<TLoadedSingleQueryResult>();
    result->ResultObjectType = AActFrameObjectType;
    result->ResultINVID = AActFrameObjectID;
    result->ResultTable = CreateRoot<TQClass_Table>();
    TQClass_Table& table = *result->ResultTable;
    // Open parameters need their default values before the statement is built, since the WHERE
    // clause is made from the final conditions.
    AssignDefaultParams(ADataBase, AQQSingleQuery);

    TQDOBASDatabase& connection = ADataBase.QueryConnection();
    if (AQQSingleQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserTemplate) {
        LastStatement =
            BuildTemplateSQL(ADataBase, AQQSingleQuery, S, O, AActFrameObjectType, AActFrameObjectID, AUseDistinct, true);
        // The text with the values written in is kept only for showing; the statement that is run
        // is the one with bound values.
        LastStatementText = QDO_ClauseTextWithLiterals(LastStatement, QueryDriver(ADataBase));
        QDO_ReadQueryRows(connection, LastStatement, table, {TReadTableContentOption::rtcoo_ExpandStructure});
        // The fields are named and described after the select list. Without one the statement reads every column
        // of each table, in the database's order, which need not be that of the program's structures: the names
        // come from the database's own columns. Fields whose columns cannot be told keep the names read.
        const QString names = S.isEmpty() ? DatabaseColumnsOfTables(connection, *AQQSingleQuery.Tables()) : S;
        TStringList tableNames;
        for (int i = 0; i < AQQSingleQuery.Tables()->Count(); ++i)
            tableNames.Add(AQQSingleQuery.Tables()->Table(i)->TableName());
        // Names are assigned by position. Names taken from the database are therefore used only if
        // their number fits: "T1.A,T1.B" counts as two and is skipped for a result of three
        // columns. A plain star names nothing and is skipped as well.
        if (!names.isEmpty() && names != QStringLiteral("*") &&
            (!S.isEmpty() || names.count(u',') + 1 == table.TableStructure()->FieldDefs()->Count()))
            MakeGoodTableStructure(ADataBase, table, tableNames, AQQSingleQuery.DetectTableStructureOptions(),
                               {TGoodTableStructureOption::mgoodtso_ExtendFieldNames,
                                TGoodTableStructureOption::mgoodtso_ExtendUnitDefs},
                               names,
                               QStringLiteral(":"));
    } else {
        // The user's text decides its own columns, so S, O and AUseDistinct play no part here.
        LastStatement = BuildUserSQL(ADataBase, AQQSingleQuery, AActFrameObjectID);
        LastStatementText = QDO_ClauseTextWithLiterals(LastStatement, QueryDriver(ADataBase));
        TReadTableContentOptions options{TReadTableContentOption::rtcoo_ExpandStructure};
        if (AQQSingleQuery.DetectDateTimeFields()) options.Include(TReadTableContentOption::rtcoo_DetectDateTimeFields);
        QDO_ReadQueryRows(connection, LastStatement, table, options);
        // The mapping describes the columns the statement returned, so it can be applied only
        // after the rows and their structure have been read.
        const QString mapping = AQQSingleQuery.UserSQL()->UserSQLFieldMapping()->FieldMapping();
        if (const TQClass_ObjectTypeDefinitions* definitions = ADataBase.QueryObjectTypeDefinitions();
            definitions && !mapping.isEmpty())
            definitions->UserSQLFieldMapping(mapping, table.TableStructure());
    }
    AQQSingleQuery.LastExecuteSQL = LastStatementText;
    // Conversion follows the naming step because that step adds the unit definitions to the
    // fields. An empty unit system leaves the values as read.
    if (!AUnitSystem.isEmpty()) {
        table.UNITSYSTEM_ConvertValues(AUnitSystem, AConvertValuesOptions);
        table.TableStructure()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
    }
    if (AQQSingleQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL)
        table.TableStructure()->FieldDefs()->RenameDotFieldNames();
    // The order of these three calls matters. The register columns are copied from data table
    // columns, which the last call may remove as not requested; run first, it would take away the
    // source of the copies.
    AddRegisterAliasFields(ADataBase, AQQSingleQuery, table, requested);
    LoadSoundingDataSequence(ADataBase, AQQSingleQuery, table);
    RemoveUnrequestedFields(table, requested);
    // The query's result list owns the table from here on, so the plain pointer is valid only as
    // long as the list keeps the entry. If a step above throws, nothing is stored and the next
    // call tries again.
    TLoadedSingleQueryResult* kept = result.get();
    AQQSingleQuery.LoadedResults->Add(std::move(result));
    return kept;
}

// ---- parameters and portal requests ----

void TQClass_QQFrameQuery::AssignDefaultParams(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery) {
    ForEachConditionNumbered(*AQQSingleQuery.Where(), [&](TQClass_QQAnd& ACondition, int AParamNumber) {
        // A fixed condition is final as it stands; it is copied so that the statement can be built
        // from FinalCondition alone.
        if (AParamNumber == 0) {
            ACondition.FinalCondition = ACondition.Condition();
            return;
        }
        // A parameter is open while it has no final condition or still contains the placeholder,
        // as in "=:?". Values already set by a portal request are therefore not overwritten, and
        // calling this again does no harm. An open one without a default stays open.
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
        // A line "Fld1=T1.NAME" adds "T1.NAME". The text between the prefix and the equals sign is
        // not looked at, so the order of the lines gives the order of the fields.
        if (!SameText(line.left(3), QStringLiteral("Fld"))) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0) continue;
        const QString field = line.mid(equals + 1);
        if (!field.isEmpty()) list->Add(field);
    }
    // Null rather than an empty list, because CurrentFrameResultNeeded takes any list as a portal
    // request and would pass over the query's own result fields.
    AQQSingleQuery.PortalFieldList = list->Count() > 0 ? std::move(list) : nullptr;
}

void TQClass_QQFrameQuery::SetPortalParams(IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQuery& AQQSingleQuery,
                                           const TStringList& Lines) {
    ForEachConditionNumbered(*AQQSingleQuery.Where(), [&](TQClass_QQAnd& ACondition, int AParamNumber) {
        // Values of an earlier request are cleared before new ones are set, also for parameters
        // this request does not mention.
        ACondition.RuntimeParam.clear();
        ACondition.FinalValue = QVariant();
        ACondition.FinalCondition = ACondition.Condition();
        if (AParamNumber == 0) return;
        const QString value = LineValue(Lines, QStringLiteral("Param%1").arg(AParamNumber));
        // The condition keeps its placeholder and so counts as open, which lets
        // AssignDefaultParams fill in the default later.
        if (value.isEmpty()) return;
        // the value is bound with the type of its field, never written into the statement
        AssignDefaultParamValue(ADataBase, ACondition,
                                GetParamFieldType(ADataBase, AQQSingleQuery, ACondition.FieldName()), value);
    });
    // A user's statement can have parameters in its text as well, outside the condition tree. The
    // lines are copied because the caller owns them and BuildUserSQL needs them only when the
    // statement is built.
    if (AQQSingleQuery.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL && Lines.Count() > 0) {
        AQQSingleQuery.PortalQueryParams = std::make_unique<TStringList>();
        for (int i = 0; i < Lines.Count(); ++i) AQQSingleQuery.PortalQueryParams->Add(Lines.Strings(i));
    }
}

void TQClass_QQFrameQuery::SetFrameQueriesParams(
    IQuarvoQueryDatabase& ADataBase, TQClass_QQSingleQueries& AFrameQueries,
    const std::vector<std::pair<QString, const TStringList*>>& APortalQueries) {
    for (const auto& [name, lines] : APortalQueries) {
        // A request without lines changes nothing, and its query just gets its default values
        // below.
        if (!lines) continue;
        for (int i = 0; i < AFrameQueries.Count(); ++i) {
            TQClass_QQSingleQuery* query = AFrameQueries.SingleQuery(i);
            // Names are compared without regard to case, and only the first query of that name
            // receives the request.
            if (!query || !SameText(query->QueryName(), name)) continue;
            // This call has to come first: it may replace all conditions, and values set before it
            // would be lost with them.
            BuildPortalObjectQuery(ADataBase, *query, *lines);
            SetPortalFieldList(*query, *lines);
            SetPortalParams(ADataBase, *query, *lines);
            break;
        }
    }
    // The defaults come last and for every query, including those without a request, so portal
    // values take precedence.
    for (int i = 0; i < AFrameQueries.Count(); ++i)
        if (TQClass_QQSingleQuery* query = AFrameQueries.SingleQuery(i)) AssignDefaultParams(ADataBase, *query);
}

} // namespace quarvo
