/*
 * Builds object queries, runs them and turns the rows read into location or mes point objects.
 * ExecuteQOMQuery starts a run and hands its single queries to ExecuteQOMSingleQuery, which gets
 * its statement from GetExecuteStatement, reads the rows, converts and names them and adds them to
 * the result of the parent query. Outside a sequence the single queries add up their objects;
 * within one, the later queries only narrow what the first one found. FBuildPrjID and
 * FBuildFurtherPrjIDs are object state set around a build, so runs on one instance must not
 * overlap. GetHint stands apart: it describes a query in words and reads no rows.
 */
#include "queries/objectqueries/TQClass_QQQOMQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoSystemHelpers.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SelectParts.h"
#include "database/QuarvoQuerySQL.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "queries/sql/QuarvoQueryRecordNames.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TUnitValueConversion.h"

#include <QScopeGuard>

#include <exception>
#include <optional>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQQOMQuery)

bool IsProjectID(const QString& AID) {
    // The length test also refuses an empty id. Lower case fails too: "ABC012" passes, "abc012"
    // and "ABC-12" do not. A caller that permits an empty id has to let it through itself, as
    // ObjectPlaceholders does.
    if (AID.size() != 6) return false;
    for (QChar c : AID)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

bool IsObjectID(const QString& AID) {
    // isLetterOrNumber also accepts letters of other scripts, so the limit of 128 is what keeps an
    // "Ä" out. A quote, a blank or a line break fails as well, which is why an id that passes can
    // stand inside a quoted SQL literal.
    if (AID.size() != 16) return false;
    for (QChar c : AID)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('?') && c != QLatin1Char('_'))
            return false;
    return true;
}

namespace {


int FieldCount(const TQClass_Table& ATable) {
    return ATable.GetFieldDefsCount_Intf();
}

// The lines of a hint: each one followed by a line break.
class THintLines {
public:
    // The break follows the last line too, so a hint that has lines ends in a break, and Empty
    // gives a blank line between two blocks.
    THintLines& operator<<(const QString& ALine) {
        FText += ALine + QStringLiteral("\r\n");
        return *this;
    }
    void Empty() { *this << QString(); }
    void Text(quint16 AText) { *this << GetText(AText); }
    // The field names of a structure, one a line; nothing without one.
    void Fields(const TQClass_TableStructure* AStructure) {
        // GetHint hands over the result of a structure lookup without testing it. A table whose
        // structure is not found adds no names, and the rest of the hint is still written.
        if (!AStructure) return;
        const TQClass_FieldDefs& fields = *AStructure->GetFieldDefs();
        for (int i = 0; i < fields.Count(); ++i) *this << fields.GetFieldName(i);
    }
    const QString& Result() const { return FText; }

private:
    QString FText;
};

// Decides in GetHint where the fields of a table come from: these three are read from the system
// structures, other tables from the object type definitions.
bool IsRegisterName(const QString& AName) {
    return SameText(AName, QStringLiteral("LOCREG")) || SameText(AName, QStringLiteral("FILREG")) ||
           SameText(AName, QStringLiteral("PRBREG"));
}

// " - " + each display name of a ", "-joined list.
void AddDashed(THintLines& ALines, const QString& ANames) {
    // Empty parts are skipped, so the empty list that GetHint passes when it has no definitions
    // adds no line at all. "Site, Well" gives " - Site" and " - Well".
    for (const QString& name : ANames.split(QStringLiteral(", "), Qt::SkipEmptyParts)) ALines << QStringLiteral(" - ") + name;
}

} // namespace

QString TQClass_QQQOMQuery::TResultRow::Cell(int AColumn) const {
    // A row is backed either by a record of the table or by a run of FCount cells in a shared
    // array. In the second case a column past the end reads as empty instead of running into the
    // cells of the next row.
    if (FRecord) return FRecord->GetValue(AColumn);
    return AColumn >= 0 && AColumn < FCount ? FCells[AColumn] : QString();
}

// Works in two ways at once: the owner is written straight into sql, which is why that is taken by
// reference, while the three ids are returned as items with a value and a text for use inside
// quotes. The owner is looked at only when $Schema$ occurs in the statement.
std::vector<TQDO_UserSQLPlaceholder> TQClass_QQQOMQuery::ObjectPlaceholders(QString& sql, const QString& AObjectID,
                                                                          const QString& AOwner) {
    // The owner stands in the statement as a name, never as a value: a plain name with its point, or nothing.
    if (sql.contains(QStringLiteral("$Schema$"), Qt::CaseInsensitive)) {
        // With the owner "QDB." the text "$Schema$LOCREG" becomes "QDB.LOCREG", and with an empty
        // owner plain "LOCREG". An owner without its point raises an error, as it would run into
        // the table name and give "QDBLOCREG".
        if (!AOwner.isEmpty()) {
            if (!AOwner.endsWith(QLatin1Char('.')))
                throw EQuarvoError::CreateStr(QStringLiteral("IERR:QQSCHEMA ") + AOwner);
            QDO_SQLName(AOwner.chopped(1));
        }
        sql.replace(QStringLiteral("$Schema$"), AOwner, Qt::CaseInsensitive);
    }
    // The first six characters of an object id are the project, the next four the location number:
    // an id starting with "ABC0120042" gives "ABC012" and 42. The number is written anew, so its
    // text is "42" without the zeros. Four characters that are no number, or an empty id, give
    // location 0.
    const QString projectID = AObjectID.left(6);
    bool numeric = false;
    const int location = AObjectID.mid(6, 4).toInt(&numeric);
    const QString locationText = numeric ? QString::number(location) : QStringLiteral("0");
    // Inside quotes an id is written only when it cannot end the literal: it passes the id check (an empty id
    // writes nothing).
    const auto quoted = [](const QString& AID, bool AValid, quint16 AText) {
        // Text 5931 has a place for the id and needs it as an argument; the other text is raised
        // without one.
        if (!AID.isEmpty() && !AValid) {
            if (AText == 5931) throw EQuarvoError::CreateResFmt(5931, {AID});
            throw EQuarvoError::CreateRes(AText);
        }
        return AID;
    };
    // The id checks depend on these two flags: an id is checked here only when its placeholder
    // stands inside quotes. Otherwise its quoted text stays empty and the item carries the id as a
    // value.
    const bool objectInQuotes = QDO_HasQuotedPlaceholder(sql, QStringLiteral("$INVID$"));
    const bool projectInQuotes = QDO_HasQuotedPlaceholder(sql, QStringLiteral("$PRJID$"));
    return {{QStringLiteral("$INVID$"), AObjectID,
             objectInQuotes ? quoted(AObjectID, IsObjectID(AObjectID), 5931) : QString(), true},
            {QStringLiteral("$PRJID$"), projectID,
             projectInQuotes ? quoted(projectID, IsProjectID(projectID), 2005) : QString(), true},
            {QStringLiteral("$LOCID$"), numeric ? QVariant(location) : QVariant(0), locationText, true}};
}

TQDO_SQLClause TQClass_QQQOMQuery::ReplaceObjectPlaceholders(const QString& ASQL, const QString& AObjectID,
                                                             const QString& AOwner) {
    // A copy is needed because ObjectPlaceholders changes the text. The items must be made before
    // the clause, so that the clause is built from the statement with the owner already in place.
    QString sql = ASQL;
    const std::vector<TQDO_UserSQLPlaceholder> items = ObjectPlaceholders(sql, AObjectID, AOwner);
    return QDO_UserSQLWithPlaceholders(sql, items);
}

bool TQClass_QQQOMQuery::NeedsDuplicateCheck(const TQClass_QQSingleQuery&) const {
    // A "DISTINCT" template still returns an object once for each different display or sort value: every row is
    // looked up, through the result's hash index.
    return true;
}

// Joins and templates are put together from parts, user SQL from its own text. An empty APrjID
// asks for the whole database, another value for that project. The user SQL branch uses neither
// this level nor the result type nor the options. The clause comes back empty when a template
// yields no parts.
TQDO_SQLClause TQClass_QQQOMQuery::GetExecuteStatement(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                                       const QString& APrjID, TQQ_QueryResultType AResultType,
                                                       TQQ_QueryBuildSQLOptions AOptions) {
    const TQQ_QueryDestNodeLevel level =
        APrjID.isEmpty() ? TQQ_QueryDestNodeLevel::qqqnl_database : TQQ_QueryDestNodeLevel::qqqnl_project;
    TQDOBASDatabase& connection = ADatabase.QueryConnection();
    const QString owner = connection.DBOwner();
    // Set before any of the builders below is called. Unlike the list of further projects, it
    // keeps its value after the return, until the next build replaces it.
    FBuildPrjID = APrjID;
    switch (ASingle.QueryType()) {
    case TQQ_SingleQueryType::qqsqt_DefaultJoin:
    case TQQ_SingleQueryType::qqsqt_UserJoin: {
        TQDO_SelectParts parts;
        TStringList select;
        parts.SelectList = GetSelectList(ADatabase, ASingle, level, AResultType, select, AOptions);
        // GetSelectTables fills this list, and the FROM part, the join conditions and the sort
        // order all read it afterwards. Moving one of them ahead of that call would give it an
        // empty list.
        TStringList tables;
        GetSelectTables(ADatabase, ASingle, AResultType, tables);
        parts.From = GetFromTables(ADatabase, tables);
        const TQDO_SQLClause join = level == TQQ_QueryDestNodeLevel::qqqnl_project
                                        ? ASingle.GetProjectJoinedWhereBound(APrjID, tables)
                                        : ASingle.GetDatabaseJoinedWhereBound(tables);
        parts.Where = QDO_ClauseAnd(join, ASingle.Where()->GetWhereClauselBound(AOptions));
        const QString orderBy = ASingle.GetOrderBy(AResultType == TQQ_QueryResultType::qqqrt_mes
                                                       ? TQQResultObjectType::tmofot_mespoint
                                                       : TQQResultObjectType::tmofot_location,
                                                   tables);
        // The prefix " ORDER BY " is ten characters long, so " ORDER BY NAME" becomes "NAME". A
        // text without the prefix, an empty one included, is taken as it is.
        parts.OrderBy = orderBy.startsWith(QStringLiteral(" ORDER BY ")) ? orderBy.mid(10) : orderBy;
        return QDO_SelectStatement(parts);
    }
    case TQQ_SingleQueryType::qqsqt_UserSQL: {
        const QString sql = ASingle.CheckAlternateSQL();
        // The check sees the text before anything is put into it. Owner names go in next, then the
        // placeholders, which need the template object id of the parent query; without a parent
        // the placeholders stay as they are.
        QDO_CheckOneStatement(sql);
        const TQClass_QQQuery* query = ParentQueryOf(ASingle);
        const QString withOwner = ASingle.Tables()->AddDBOwnerNames(owner, sql);
        if (!query) return TQDO_SQLClause::UserSQL(withOwner);
        return ReplaceObjectPlaceholders(withOwner, query->TemplateObjID, owner);
    }
    case TQQ_SingleQueryType::qqsqt_UserTemplate: {
        TQDO_SelectParts parts;
        if (!GetUserTemplateParts(ADatabase, ASingle, level, AOptions, nullptr, nullptr, parts)) return {};
        return QDO_SelectStatement(parts);
    }
    }
    return {};
}

QString TQClass_QQQOMQuery::GetExecuteSQL(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                          const QString& APrjID, TQQ_QueryResultType AResultType,
                                          TQQ_QueryBuildSQLOptions AOptions) {
    // The values are written into the text as literals, which makes it readable as a whole. A run
    // executes the clause itself and keeps this form only in LastExecuteSQL.
    return QDO_ClauseTextWithLiterals(GetExecuteStatement(ADatabase, ASingle, APrjID, AResultType, AOptions),
                                      QueryDriver(ADatabase));
}

QString TQClass_QQQOMQuery::ObjectName(const TQClass_QQSingleQuery& ASingle, int AFieldCount, const TResultRow& ARow,
                                       int AFirstColumn) const {
    const TQClass_QQVisuals& visuals = *ASingle.Visuals();
    const int fields = AFieldCount;
    // User SQL shows every column from AFirstColumn to the last field, since its columns need not
    // match the visuals. The other types show one column for each visual: from column 2 on, three
    // visuals give columns 2 to 4. Without visuals the range is empty and so is the name.
    const int last = ASingle.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL ? fields - 1
                                                                              : AFirstColumn + visuals.Count() - 1;
    QString name;
    for (int column = AFirstColumn; column <= last && column < fields; ++column) {
        const TQClass_QQVisual* visual = visuals.Visual(column - AFirstColumn);
        // The extending text is added even after an empty cell, and a name made of such text alone
        // counts as a name, so the caller's fallback does not apply. The cells " B1 " and "Sand",
        // with " / " extending the first, give "B1 / Sand".
        name += ARow.Cell(column).trimmed() + (visual ? visual->ExtendText() : QString());
    }
    return name;
}

void TQClass_QQQOMQuery::ApplyExtendedWhere(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                                            TQClass_Table& ATable) {
    // Without records there is nothing to select, and the dictionaries need not be loaded.
    if (ATable.RecordCount() == 0) return;
    TStringList dictionaries;
    if (ATable.TableStructure()->GetFieldDefs()->GetDictionaryList(&dictionaries) > 0)
        ADatabase.QueryLoadDictionaries(dictionaries, {});
    // The in-memory form holds every condition (the statement left the extended ones out), the fields named
    // between dollars as the result table names them.
    const QString selection = ASingle.Where()->GetWhereClausel({TQQ_QueryBuildSQLOption::qbusqlo_Preview}, true);
    const TQDOBASDatabase& connection = ADatabase.QueryConnection();
    // The selection leaves fewer records in the table, so a caller has to ask for RecordCount
    // again. The jokers are those of the connection, so that a pattern is read in memory with the
    // same signs as on the server.
    ATable.MakeSelection(selection, connection.MultiJoker(), connection.SingleJoker());
}

bool TQClass_QQQOMQuery::ReadsAnObjectRegister(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle) {
    if (ASingle.QueryType() != TQQ_SingleQueryType::qqsqt_UserTemplate) return false;
    // The whole FROM text must be the prefixed name of one register, apart from case and outer
    // blanks. With an alias or a second table it does not match and DISTINCT stays, which costs
    // time but does not change the objects found.
    const QString from = ASingle.TemplateDef()->TemplateJoin()->From().trimmed();
    const TQDOBASDatabase& connection = ADatabase.QueryConnection();
    for (const char* name : {"LOC_LOCREG", "LOC_FILREG", "LOC_PRBREG"})
        if (SameText(from, connection.QDO_GetPrefixTabName(QString::fromLatin1(name)))) return true;
    return false;
}

// The steps depend on their order: the fields get their full names before the extended conditions
// look for them, the conditions see stored values before units are converted, and objects are
// named from converted values. Null AProjectParams means a run over the whole database. Without a
// parent query there is no result to fill and nothing happens.
void TQClass_QQQOMQuery::ExecuteQOMSingleQuery(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                               const TQClass_ProjectParams* AProjectParams,
                                               TQQ_ParamsSourceOptions AParamsSourceOptions,
                                               const QString& AUnitSystem,
                                               TConvertValuesOptions AConvertValuesOptions) {
    using enum TQQ_ParamsSourceOption;
    // Reset ahead of the early returns, so that a single query that does not run adds 0 to the
    // count its caller sums up.
    ASingle.Inserted = 0;
    TQClass_QQQuery* query = ParentQueryOf(ASingle);
    if (!query) return;
    // With the dialog disabled the conditions are taken as they stand and checked, except for user
    // SQL. Otherwise a false answer from ParamsNeeded ends the call before the result is touched.
    if (AParamsSourceOptions.Contains(tsqps_DisableDialog)) {
        if (ASingle.QueryType() != TQQ_SingleQueryType::qqsqt_UserSQL) ASingle.Where()->CheckFinalConditions();
    } else if (!ParamsNeeded(ADatabase, ASingle, {tsqps_DefaultValue})) {
        return;
    }
    TQClass_QQResult& result = *query->QueryResult();
    if (AProjectParams) result.CheckAddProject(*AProjectParams);
    const TQClass_QQSingleQueries& sequence = *query->Queries()->SequenceQueries();
    // True for the second and later queries of a sequence. The parent is compared as well because
    // an index above 0 also occurs in the plain list, whose queries must go on adding objects.
    const bool follows = query->Queries()->ExecuteSequence() && ASingle.GetParentClass<TQClass_QQSingleQueries>() ==
                                                                    &sequence && ASingle.CollectionIndex() > 0;
    const bool mes = query->QueryResultType() == TQQ_QueryResultType::qqqrt_mes;
    // A mes row starts with the object id in column 0, a location row with project and number in
    // columns 0 and 1. The display columns begin after these.
    const int firstColumn = mes ? 1 : 2;
    const QString prjID = AProjectParams ? AProjectParams->PrjID() : QString();
    const TQQ_QueryDestNodeLevel level =
        prjID.isEmpty() ? TQQ_QueryDestNodeLevel::qqqnl_database : TQQ_QueryDestNodeLevel::qqqnl_project;
    // Holds the listed projects other than the main one, compared without regard to case: with
    // "ABC012" as main project, the list ABC012, DEF034 leaves DEF034.
    FBuildFurtherPrjIDs.clear();
    if (AProjectParams) {
        const TQClass_StringList& listed = *AProjectParams->PrjIDs();
        for (int i = 0; i < listed.Count(); ++i)
            if (!SameText(listed.GetString(i), prjID)) FBuildFurtherPrjIDs << listed.GetString(i);
    }
    // Clears the list on every way out, a throw included, so that a later build for another
    // project does not find it. It must last to the end of the method, as GetSelectList is called
    // again after the read.
    const auto clearFurther = qScopeGuard([this] { FBuildFurtherPrjIDs.clear(); });
    // The rows are looked up by object below, which gives each object once whatever the statement returns: a
    // template on an object register (one row per object) is read without DISTINCT, which would make the server
    // sort every row once more. Over other tables DISTINCT stays, as it may leave far fewer rows to read.
    TQQ_QueryBuildSQLOptions buildOptions{TQQ_QueryBuildSQLOption::qbusqlo_Execute};
    if (ReadsAnObjectRegister(ADatabase, ASingle)) buildOptions.Include(TQQ_QueryBuildSQLOption::qbusqlo_NoDistinct);
    const TQDO_SQLClause statement =
        GetExecuteStatement(ADatabase, ASingle, prjID, query->QueryResultType(), buildOptions);
    // Stored before the read, so that the text is there to look at when the statement fails.
    ASingle.LastExecuteSQL = QDO_ClauseTextWithLiterals(statement, QueryDriver(ADatabase));
    const bool duplicateCheck = NeedsDuplicateCheck(ASingle);
    TQClass_QQResultObjects& objects = *result.Objects();
    const int index = ASingle.CollectionIndex();
    // The text macro names the objects through the site objects' translation, when that is bound.
    const TQuarvoQueryTranslateRecordData translate =
        ASingle.VisualMacro().isEmpty() ? TQuarvoQueryTranslateRecordData() : QuarvoQueryTranslateRecordData();
    // The rows pass from the read one at a time and only their values are kept, unless conditions of extended
    // syntax (which the statement leaves out) must select among the records, or a text macro reads them: then the
    // whole result is read into the table.
    const bool wholeTable = ASingle.Where()->UseExtendedSyntax() || bool(translate);

    auto table = CreateRoot<TQClass_Table>();
    // The values of the rows passed on, row after row, each row as many as the result has fields.
    std::vector<QString> cells;
    int columns = 0;
    // The field count is taken from the table when the first row arrives and then kept. Row r
    // starts at cell r * columns: with 4 columns, row 2 starts at cell 8. Without rows, columns
    // stays 0 and cells stays empty.
    const auto keepRow = [&](const TQClass_Record& ARecord) {
        if (columns == 0) columns = FieldCount(*table);
        for (int c = 0; c < columns; ++c) cells.push_back(ARecord.GetValue(c));
    };
    int rows = 0;
    try {
        rows = wholeTable ? QDO_ReadQueryRows(ADatabase.QueryConnection(), statement, *table,
                                              {TReadTableContentOption::rtcoo_ExpandStructure})
                          : QDO_ReadQueryRowsEach(ADatabase.QueryConnection(), statement, *table, keepRow);
    } catch (const std::exception&) {
        // When errors are to be ignored, the rows read before the failure stay in use. For loose
        // cells their number is worked out: 12 cells in 4 columns are 3 rows. The test of columns
        // avoids a division by zero when not even one row came.
        if (!ASingle.TemplateDef()->IgnoreSQLError()) throw;
        rows = wholeTable ? table->RecordCount() : (columns > 0 ? int(cells.size()) / columns : 0);
    }
    // Counts the rows as read, before extended conditions, hidden projects and duplicates take
    // some away. Inserted counts the objects that were really added.
    ASingle.RecCnt = rows;
    // The fields named "table.field" and described by their definitions; a failure here leaves them as read.
    try {
        TStringList select;
        TStringList tables;
        ASingle.Tables()->GetTableNames(tables);
        const QString selectList = GetSelectList(ADatabase, ASingle, level, query->QueryResultType(), select,
                                                 {TQQ_QueryBuildSQLOption::qbusqlo_Execute});
        MakeGoodTableStructure(ADatabase, *table, tables, ASingle.DetectTableStructureOptions(),
                               {TGoodTableStructureOption::mgoodtso_ExtendFieldNames,
                                TGoodTableStructureOption::mgoodtso_ExtendUnitDefs},
                               selectList, QStringLiteral("."));
    } catch (const std::exception&) {
    }

    StartWaitCursor();
    const auto stopWaitCursor = qScopeGuard([] { StopWaitCursor(); });
    // The conditions compare stored values: they are evaluated before the values are converted.
    if (ASingle.Where()->UseExtendedSyntax()) ApplyExtendedWhere(ADatabase, ASingle, *table);
    // The values and the structure in the run's unit system (the names and the text macro read them).
    if (!AUnitSystem.isEmpty()) {
        try {
            // Rows held in the table are converted there; loose cells are converted in place, row
            // by row, with one conversion made from the field definitions. An error here does not
            // end the run, which goes on with the values as they then stand.
            if (wholeTable) {
                table->UNITSYSTEM_ConvertValues(AUnitSystem, AConvertValuesOptions);
            } else if (const TUnitValueConversion conversion(*table->TableStructure()->GetFieldDefs(), AUnitSystem,
                                                             AConvertValuesOptions);
                       !conversion.IsEmpty()) {
                for (int r = 0; r < rows; ++r) conversion.ConvertValues(cells.data() + qsizetype(r) * columns, columns);
            }
            table->TableStructure()->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
        } catch (const std::exception&) {
        }
    }
    // The translation takes "TABLE.FIELD" for a table of the object: the result fields and their items in the macro
    // are written "TABLE:FIELD".
    QString macro = ASingle.VisualMacro();
    if (translate) {
        TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
        // For a field LOCREG.NAME, "$LOCREG.NAME" in the macro becomes "$LOCREG:NAME". The loop
        // needs the names with their points, so the fields themselves are renamed only after it.
        for (int i = 0; i < fields.Count(); ++i) {
            const QString field = fields.GetFieldName(i);
            if (field.contains(QLatin1Char('.')))
                macro.replace(QLatin1Char('$') + field, QLatin1Char('$') + QString(field).replace(QLatin1Char('.'), QLatin1Char(':')),
                              Qt::CaseInsensitive);
        }
        fields.RenameDotFieldNames();
    }
    // Asked again for a whole table, because the extended conditions may have removed records
    // since the read.
    const int rowCount = wholeTable ? table->RecordCount() : rows;
    // Room for the objects already there and one more for each row is the upper limit, as hidden
    // and repeated rows add none.
    objects.ReserveLookups(mes ? TQQResultObjectType::tmofot_mespoint : TQQResultObjectType::tmofot_location,
                           objects.Count() + rowCount);
    const int fieldCount = FieldCount(*table);
    for (int r = 0; r < rowCount; ++r) {
        TQClass_Record* record = wholeTable ? table->GetRecord(r) : nullptr;
        const TResultRow row = wholeTable ? TResultRow(record)
                                          : TResultRow(cells.data() + qsizetype(r) * columns, columns);
        QString projectID;
        QString objectID;
        int location = 0;
        if (mes) {
            objectID = row.Cell(0).left(16);
            projectID = objectID.left(6);
        } else {
            // A number that cannot be read becomes location 0; the row is kept.
            projectID = row.Cell(0).trimmed();
            bool ok = false;
            location = row.Cell(1).trimmed().toInt(&ok);
            if (!ok) location = 0;
        }
        if (ADatabase.QueryIsHiddenProject(projectID)) continue;
        TQClass_QQResultObject* existing = nullptr;
        if (duplicateCheck)
            existing = mes ? objects.FindObject(TQQResultObjectType::tmofot_mespoint, objectID)
                           : objects.FindLocationObject(projectID, location);
        // A later query of a sequence adds nothing, it marks what it finds again, and the unmarked
        // objects are removed after the loop. If the first query found locations 1, 2 and 3 and
        // this one returns 2, 3 and 4, then 2 and 3 remain.
        if (follows) {
            if (existing) existing->KeepSequence = true;
            continue;
        }
        // An object found before, by this query or an earlier one of the run, keeps its first name
        // and its first SingleQueryIndex.
        if (existing) continue;
        ++ASingle.Inserted;
        // In a run over the whole database the projects are not known beforehand, so each is
        // entered in the result with its first new object.
        if (!AProjectParams && !result.Projects()->FindProjectParams(projectID)) {
            auto project = CreateRoot<TQClass_ProjectParams>();
            project->SetPrjID(projectID);
            project->SetPrjDatabaseName(ADatabase.QueryDatabaseName());
            result.CheckAddProject(*project);
        }
        QString name;
        bool translated = false;
        if (translate && record) {
            // A failing translation names the object by its columns, as an unbound one does.
            try {
                name = translate(ADatabase, macro, AUnitSystem, *record, *table->TableStructure(), projectID,
                                 mes ? objectID.mid(6, 4).toInt() : location);
                translated = true;
            } catch (const std::exception&) {
                name.clear();
            }
        }
        // An empty name is the value of the column before the display columns (the number or the object id).
        if (!translated) name = ObjectName(ASingle, fieldCount, row, firstColumn);
        // This also covers a translation that succeeded but gave an empty text.
        if (name.isEmpty()) name = row.Cell(firstColumn - 1).trimmed();
        TQClass_QQResultObject* object = mes ? objects.AddMesPointObject(objectID, name)
                                             : objects.AddLocationObject(projectID, location, name);
        object->SingleQueryIndex = index;
    }
    if (follows) objects.RemoveUnkeepedSequenceObjects();
}

// User SQL gets a fixed text and a template its own description; for joins the hint is put
// together from the tables. ADefinitions may be null: tables then appear under their plain names,
// and object types and the fields of tables outside the registers are left out.
QString TQClass_QQQOMQuery::GetHint(const TQClass_QQSingleQuery& ASingle,
                                    const TQClass_ObjectTypeDefinitions* ADefinitions) const {
    const TQClass_QQQuery* query = ParentQueryOf(ASingle);
    if (!query) return {};
    switch (ASingle.QueryType()) {
    case TQQ_SingleQueryType::qqsqt_UserSQL:
        return GetText(3490);
    case TQQ_SingleQueryType::qqsqt_UserTemplate:
        return ASingle.QueryDescription();
    default:
        break;
    }
    TStringList tables;
    ASingle.Tables()->GetTableNames(tables);
    const bool userJoin = ASingle.QueryType() == TQQ_SingleQueryType::qqsqt_UserJoin;
    const auto displayName = [&](const QString& ATable) {
        return ADefinitions ? ADefinitions->GetTableDisplayName(ATable) : ATable;
    };
    const auto objectTypes = [&](int AFirst) {
        return ADefinitions ? ADefinitions->GetObjectTypesByTabList(tables, nullptr, AFirst, true) : QString();
    };
    const auto coreStructure = [&](const QString& ATable) -> const TQClass_TableStructure* {
        return ADefinitions ? ADefinitions->FindDefinitionsCoreStructure(ATable) : nullptr;
    };
    THintLines hint;
    if (query->QueryResultType() == TQQ_QueryResultType::qqqrt_loc) {
        if (tables.Count() == 1) {
            hint.Text(1961);
            hint.Text(1962);
            hint.Empty();
            if (ADefinitions)
                for (int i = 0; i < ADefinitions->ObjectTypes()->Count(); ++i)
                    if (const auto* type = dynamic_cast<const TQClass_ObjectType*>(ADefinitions->ObjectTypes()->At(i)))
                        hint << QStringLiteral(" - ") + type->DisplayNameCLDefault();
            hint.Empty();
            hint.Text(1967);
            hint.Empty();
            hint << QStringLiteral("LOCREG");
            hint.Empty();
            hint.Text(1968);
            hint.Empty();
            hint.Fields(GetSystemStructure(QStringLiteral("LOCREG")));
        } else if (userJoin) {
            hint.Text(2413);
            hint.Empty();
            for (int i = 0; i < tables.Count(); ++i) hint << QStringLiteral(" - ") + displayName(tables.Strings(i));
        } else {
            hint.Text(tables.Count() < 3 ? 1963 : 1965);
            hint.Empty();
            for (int i = 1; i < tables.Count(); ++i) hint << QStringLiteral(" - ") + displayName(tables.Strings(i));
            hint.Empty();
            hint.Text(1964);
            hint.Text(1966);
            hint.Empty();
            AddDashed(hint, objectTypes(1));
            hint.Empty();
            hint.Text(1969);
            hint.Empty();
            for (int i = 0; i < tables.Count(); ++i) hint << tables.Strings(i);
            hint.Empty();
            hint.Text(1968);
            hint.Empty();
            hint.Fields(GetSystemStructure(QStringLiteral("LOCREG")));
            // Starts at 1 because the line above has already given the fields of the first table
            // from the LOCREG structure.
            for (int i = 1; i < tables.Count(); ++i) hint.Fields(coreStructure(tables.Strings(i)));
        }
        return hint.Result();
    }
    if (tables.Count() == 1) {
        const QString table = tables.Strings(0);
        const quint16 text = SameText(table, QStringLiteral("FILREG"))   ? 1971
                             : SameText(table, QStringLiteral("PRBREG")) ? 1972
                             : SameText(table, QStringLiteral("LOCREG")) ? 1973
                                                                         : 0;
        // A single table other than the three registers has no text, so the hint is empty.
        if (text == 0) return {};
        hint.Text(text);
        hint.Empty();
        hint.Text(1967);
        hint.Empty();
        hint << table;
        hint.Empty();
        hint.Text(1968);
        hint.Empty();
        hint.Fields(GetSystemStructure(table.toUpper()));
    } else if (userJoin) {
        hint.Text(2413);
        hint.Empty();
        for (int i = 1; i < tables.Count(); ++i) hint << QStringLiteral(" - ") + displayName(tables.Strings(i));
    } else {
        hint.Text(1965);
        hint.Empty();
        for (int i = 0; i < tables.Count(); ++i) hint << QStringLiteral(" - ") + displayName(tables.Strings(i));
        hint.Empty();
        hint.Text(1974);
        hint.Text(1975);
        hint.Empty();
        // When LOCREG comes first, the object types are looked up from the second table on;
        // otherwise the first table counts as well.
        AddDashed(hint, objectTypes(tables.Count() > 0 && SameText(tables.Strings(0), QStringLiteral("LOCREG")) ? 1 : 0));
        hint.Empty();
        hint.Text(1967);
        hint.Empty();
        for (int i = 0; i < tables.Count(); ++i) hint << tables.Strings(i);
        hint.Empty();
        hint.Text(1968);
        hint.Empty();
        for (int i = 0; i < tables.Count(); ++i) {
            const QString table = tables.Strings(i);
            hint.Fields(IsRegisterName(table) ? GetSystemStructure(table.toUpper()) : coreStructure(table));
        }
    }
    return hint.Result();
}

void TQClass_QQQOMQuery::ExecuteQOMQuery(IQuarvoQueryDatabase& ADatabase, TQClass_QQQuery& AQuery,
                                         const TQClass_ProjectParams* AProjectParams,
                                         TQQ_ParamsSourceOptions AParamsSourceOptions, const QString& AUnitSystem,
                                         TConvertValuesOptions AConvertValuesOptions) {
    // A query that has run is not run again until its Executed flag is reset. The flag is set
    // after the last single query, so a run ended by an exception can be repeated.
    if (AQuery.Executed) return;
    if (AQuery.Queries()->ExecuteSequence()) {
        // The parameters of all steps are settled here, before the old result is cleared, so a
        // refusal leaves that result in place. The steps can then run with the dialog disabled.
        if (!CheckSequenceParams(ADatabase, AQuery, AParamsSourceOptions)) return;
        AQuery.ClearResult();
        const TQClass_QQSingleQueries& sequence = *AQuery.Queries()->SequenceQueries();
        for (int i = 0; i < sequence.Count(); ++i) {
            TQClass_QQSingleQuery* single = sequence.SingleQuery(i);
            if (!single) continue;
            ExecuteQOMSingleQuery(ADatabase, *single, AProjectParams, {TQQ_ParamsSourceOption::tsqps_DisableDialog},
                                  AUnitSystem, AConvertValuesOptions);
            AQuery.RecCnt += single->Inserted;
        }
        AQuery.Executed = true;
        return;
    }
    // The result is made anew; its objects are refilled in place rather than freed and made again, as a run again
    // mostly finds what the run before found.
    TQClass_QQResult& result = *AQuery.QueryResult();
    result.Projects()->FreeAll();
    AQuery.RecCnt = 0;
    TQClass_QQResultObjects& objects = *result.Objects();
    // Must be paired with EndRefill. The handler below calls it too before passing the exception
    // on, so the object list is not left in the middle of a refill.
    objects.BeginRefill();
    try {
        const TQClass_QQSingleQueries& singles = *AQuery.Queries()->SingleQueries();
        for (int i = 0; i < singles.Count(); ++i) {
            TQClass_QQSingleQuery* single = singles.SingleQuery(i);
            if (!single) continue;
            ExecuteQOMSingleQuery(ADatabase, *single, AProjectParams, AParamsSourceOptions, AUnitSystem,
                                  AConvertValuesOptions);
            AQuery.RecCnt += single->Inserted;
        }
    } catch (...) {
        objects.EndRefill();
        throw;
    }
    objects.EndRefill();
    AQuery.Executed = true;
    // The single queries add their objects one after the other, so the joint list is put in order
    // once all of them are in.
    AQuery.ReSortResultObjects();
    AQuery.GetNewParams = false;
}

} // namespace quarvo
