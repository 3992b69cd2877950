// The conversion of object queries of the older program generation (TQQ_ObjQuery and its parts) into the current
// query model. The older object is read whole first; only then is the query changed.
#include "queries/objectqueries/TQClass_QQQuery.h"

#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"

#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacyQueries.h"
#include "definitions/QuarvoLegacyConversion.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"

#include <array>

namespace quarvo {

namespace {

// Both lqa_User and a value that matches no case leave the switch and end as a user query, so the
// conversion has a type for whatever the older object holds.
TQQ_QueryType QueryTypeOf(TQQ_ObjQueryArt AArt) {
    using enum TQQ_ObjQueryArt;
    switch (AArt) {
    case lqa_AllLocs:
        return TQQ_QueryType::qqqqt_AllObjects;
    case lqa_LocTypes:
        return TQQ_QueryType::qqqqt_LocTypes;
    case lqa_InvTypes:
        return TQQ_QueryType::qqqqt_InvTypes;
    case lqa_SysConfig:
        return TQQ_QueryType::qqqqt_UserSys;
    case lqa_ExtObj:
        return TQQ_QueryType::qqqqt_ExtObj;
    case lqa_User:
        break;
    }
    return TQQ_QueryType::qqqqt_User;
}

// The parts of one condition line of a filter: field, operator and value.
struct TOlderFilterCondition {
    QString Field;
    QString Operator;
    QString Value;
};

// Operators are found by their first occurrence (0-based, -1 for none). The end of the operator comes from the
// last of "<", ">", "=", " LIKE ", " HAS ", "IS NULL", "IS NOT NULL" found, its start from the last of "=", ">",
// "<", " LIKE ", " HAS ", "IS NULL", "IS NOT NULL" found; so "<=" and "<>" are one operator, and "IS NULL" is the
// operator "IS " with the value "NULL". Positions are full string positions, so long lines split where their
// operator is.
TOlderFilterCondition SplitFilterCondition(const QString& ALine) {
    struct Probe {
        const char* Text;
        int EndOffset;
    };
    // Later probes overwrite earlier ones, so the order decides. In "CODE <= 5" the "<" at 5 gives
    // the end 6, then "=" at 6 moves it to 7; the start goes from 6 ("=") back to 5 ("<"). The
    // operator is the text from 5 to 7, "<=". With "=" last among the starts it would lose its
    // first character.
    static constexpr std::array<Probe, 7> EndProbes = {
        {{"<", 1}, {">", 1}, {"=", 1}, {" LIKE ", 6}, {" HAS ", 5}, {"IS NULL", 3}, {"IS NOT NULL", 7}}};
    static constexpr std::array<const char*, 7> StartProbes = {"=",     ">",       "<",          " LIKE ",
                                                               " HAS ", "IS NULL", "IS NOT NULL"};
    // A line without an operator leaves both positions at 0: field and operator come out empty and
    // the whole text becomes the value.
    qsizetype opEnd = 0;
    for (const Probe& probe : EndProbes)
        if (const qsizetype at = ALine.indexOf(QLatin1String(probe.Text)); at >= 0) opEnd = at + probe.EndOffset;
    qsizetype opStart = 0;
    for (const char* probe : StartProbes)
        if (const qsizetype at = ALine.indexOf(QLatin1String(probe)); at >= 0) opStart = at;

    qsizetype fieldStart = 0;
    while (fieldStart < ALine.size() && (ALine[fieldStart] == u' ' || ALine[fieldStart] == u'(')) ++fieldStart;
    TOlderFilterCondition parts;
    // The length is held at 0 or more because mid takes a length of -1 as "up to the end of the
    // string", which would turn the whole rest of the line into the field name.
    parts.Field = ALine.mid(fieldStart, std::max<qsizetype>(0, opStart - fieldStart)).trimmed();
    // The operator is not trimmed: " LIKE " and " HAS " keep their blanks, and ConvertFilterValue
    // compares with exactly these texts.
    parts.Operator = ALine.mid(opStart, std::max<qsizetype>(0, opEnd - opStart));
    QString value = ALine.mid(opEnd).trimmed();
    while (!value.isEmpty() && (value.endsWith(u')') || value.endsWith(u' '))) value.chop(1);
    parts.Value = value;
    return parts;
}

// The type letter of the field among the data type's fields, else among those of the system structure "DATTABS";
// a null character when neither knows it.
QChar FieldTypeLetter(const TQClass_FieldDefs& ADataTypeFields, const QString& AField) {
    if (const TQClass_FieldDef* def = ADataTypeFields.FindFieldDef(AField)) return def->Field_TypeC();
    if (const TQClass_TableStructure* header = GetSystemStructure(QStringLiteral("DATTABS")))
        if (const TQClass_FieldDefs* defs = header->GetFieldDefs())
            if (const TQClass_FieldDef* def = defs->FindFieldDef(AField)) return def->Field_TypeC();
    return {};
}

// The value in the form of the record-condition language: a date "dd.mm.yyyy" as 'yyyymmdd', a character value in
// quotes (inner quotes doubled; for LIKE with the wildcards "%" and "_", for HAS with commas a list of quoted
// parts in parentheses), any other value unchanged.
QString ConvertFilterValue(QChar AType, const QString& AOperator, const QString& AValue) {
    // The parts are cut at fixed positions, so the date needs two-digit days and months:
    // "24.12.2003" gives "2003", "12" and "24", together '20031224'.
    if (AType == u'D') return QuotedStr(AValue.mid(6, 4) + AValue.mid(3, 2) + AValue.mid(0, 2));
    if (AType != u'C') return AValue;
    if (AOperator == QLatin1String(" LIKE ")) {
        // The older wildcards become those of the LIKE operator before quoting: AB*? turns into
        // 'AB%_'.
        QString value = AValue;
        value.replace(u'*', u'%').replace(u'?', u'_');
        return QuotedStr(value);
    }
    if (AOperator == QLatin1String(" HAS ") && AValue.contains(u',')) {
        // "A,B" becomes ('A','B'). The parts are quoted as they stand, blanks included; a HAS
        // value without a comma takes the plain quoting at the end.
        QStringList parts = AValue.split(u',');
        for (QString& part : parts) part = QuotedStr(part);
        return QLatin1Char('(') + parts.join(u',') + QLatin1Char(')');
    }
    return QuotedStr(AValue);
}

} // namespace

QString OlderSelectorFilterExpression(const TStringList& AFilter, const QString& ADataTypeDescriptor) {
    const TQClass_MeasurementDataType* dataType =
        QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADataTypeDescriptor)
                                     : nullptr;
    if (!dataType) return {};
    auto fields = CreateRoot<TQClass_FieldDefs>();
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable, *fields);
    const bool bracketed = AFilter.Count() > 1;
    QString expression;
    for (int i = 0; i < AFilter.Count(); ++i) {
        const QString& line = AFilter.Strings(i);
        // Connectors are copied unchanged, with whatever blanks they carry; nothing is put between
        // them and the brackets.
        if (i % 2 == 1) {
            expression += line;
            continue;
        }
        const TOlderFilterCondition parts = SplitFilterCondition(line);
        const QChar type = FieldTypeLetter(*fields, parts.Field);
        if (type.isNull()) continue;
        const QString condition = QLatin1Char('$') + parts.Field + QLatin1Char('$') + parts.Operator +
                                  ConvertFilterValue(type, parts.Operator, parts.Value);
        expression += bracketed ? QLatin1Char('(') + condition + QLatin1Char(')') : condition;
    }
    return expression;
}

// Sets the plain values first, then rebuilds the single queries, then takes over the stored
// content of a group, and last the data selections, which a group and a select can both have. Only
// the single queries are emptied beforehand; projects, result objects and selections are added to
// what the query already holds.
void TQClass_QQQuery::AssignFromOlderQuery(const TQQ_ObjQuery& AOlder) {
    SetQueryName(AOlder.LocQueryName);
    SetQueryType(QueryTypeOf(AOlder.ObjQueryArt));
    const bool group = AOlder.ObjQueryType == TQQ_ObjQueryType::lqt_Group;
    SetQueryExecuteType(group ? TQQ_QueryExecuteType::qqqet_group : TQQ_QueryExecuteType::qqqet_sqlselect);
    SetQueryResultType(AOlder.ObjQuerySubType == TQQ_ObjQuerySubType::lqst_MES ? TQQ_QueryResultType::qqqrt_mes
                                                                               : TQQ_QueryResultType::qqqrt_loc);

    TQClass_QQSingleQueries& singles = *Queries()->SingleQueries();
    singles.FreeAll();
    for (const TQQ_Abfrage* older : LegacyItemsOf<TQQ_Abfrage>(AOlder.TeilAbfragen.get())) {
        TQClass_QQSingleQuery& single = *singles.AddSingleQuery();
        single.SetQueryName(older->QName);
        single.SetPreviewTableValues(AOlder.ShowValues);
        // The type text is a list of tables joined by "-", with "$U" in front for a join made by
        // the user. "$U-A-B" gives a user join of A and B, "A-B" a default join of the same
        // tables. An empty text adds no table and leaves the type a new single query starts with.
        if (!older->QType.isEmpty()) {
            QStringList tables = older->QType.split(u'-');
            if (tables.first() == QLatin1String("$U")) {
                single.SetQueryType(TQQ_SingleQueryType::qqsqt_UserJoin);
                tables.removeFirst();
            } else {
                single.SetQueryType(TQQ_SingleQueryType::qqsqt_DefaultJoin);
            }
            for (const QString& table : tables) single.Tables()->AddTable(table);
        }
        // Comes after the join type because it has to win: a query with its own SQL is a user SQL
        // query whatever its type text said. Tables added above stay.
        if (older->UseAlternateSQL) {
            single.SetQueryType(TQQ_SingleQueryType::qqsqt_UserSQL);
            single.UserSQL()->SetSQL(older->AlternateSQL);
        }
        for (const TQQ_OrClausel* orClause : LegacyItemsOf<TQQ_OrClausel>(older->Where.get())) {
            // Within this loop "group" is the OR branch and hides the bool of the same name, which
            // is in force again for the test after the loops. The AND terms of a branch belong
            // together; the branches are alternatives.
            TQClass_QQOr& group = *single.Where()->AddOr();
            for (const TQQ_AndClausel* andClause : LegacyItemsOf<TQQ_AndClausel>(orClause->AndClausels.get())) {
                TQClass_QQAnd& term = *group.AddAnd();
                term.SetFieldName(andClause->TabField);
                term.SetCondition(andClause->Clausel);
            }
        }
        for (const TQQ_VisualField* field : LegacyItemsOf<TQQ_VisualField>(older->VisFields.get())) {
            TQClass_QQVisual& column = *single.Visuals()->AddVisual(field->VisField, field->ExtText);
            // Indexed by the older sort number: 0 ascending, 1 descending, 2 unsorted. A larger
            // number leaves the column as AddVisual made it.
            static constexpr std::array<TQQ_VisualSort, 3> Sorts = {
                TQQ_VisualSort::qqvs_AscSort, TQQ_VisualSort::qqvs_DescSort, TQQ_VisualSort::qqvs_NoSort};
            if (field->SortOrder < Sorts.size()) column.SetSortType(Sorts[field->SortOrder]);
        }
    }
    // Here the older number is cast without a table, so the values 0 to 2 of TQQ_SingleQueriesSort
    // must keep the older numbering. A larger number is ignored.
    if (AOlder.TeilQuerySortO <= 2) Queries()->SetSortType(static_cast<TQQ_SingleQueriesSort>(AOlder.TeilQuerySortO));

    if (group) {
        TQClass_QQResult& result = *QueryResult();
        for (const TPJO_BasicPrjParam* project : LegacyItemsOf<TPJO_BasicPrjParam>(AOlder.QueryPrjList.get())) {
            // CheckAddProject would keep the first project of an id as well; asking here saves
            // filling parameters that would then be dropped.
            if (result.Projects()->FindProjectParams(project->PrjId)) continue;
            auto params = CreateRoot<TQClass_ProjectParams>();
            params->SetPrjID(project->PrjId);
            params->SetPrjName(project->PrjName);
            params->SetPrjAlias(project->PrjAlias);
            params->SetPrjOptions(quint32(project->PrjOpt));
            params->SetPrjAuthor(project->PrjAutor);
            params->SetPrjCreateDate(project->PrjDate);
            params->SetPrjDatabaseName(project->DBIdent);
            if (const auto* withInfo = dynamic_cast<const TPJO_PrjID*>(project); withInfo && withInfo->ExtPrjInfo)
                params->EnhancedProjectParams()->SetItems(*withInfo->ExtPrjInfo);
            // The result gets a copy, so the parameters built here are needed only for this pass
            // of the loop.
            result.CheckAddProject(*params);
        }
        TQClass_QQResultObjects& objects = *result.Objects();
        // The list may be missing and may mix both kinds; entries of other classes are passed
        // over. A location comes as project id and number, from which the result builds the full
        // id, so a number outside 0..9999 ends the conversion with error 5931. A measuring point
        // brings its id as text.
        if (AOlder.QueryObjList)
            for (const TSObject* entry : AOlder.QueryObjList->Items()) {
                if (const auto* location = dynamic_cast<const TQQ_Location*>(entry))
                    objects.AddLocationObject(location->FPrjID, location->FLocID, location->LocName);
                else if (const auto* point = dynamic_cast<const TQQ_InvID*>(entry))
                    objects.AddMesPointObject(point->InvIDAsString(), point->MesName);
            }
    }

    if (!AOlder.Selections) return;
    for (const TIVO_DatSelection* selection : LegacyItemsOf<TIVO_DatSelection>(AOlder.Selections.get()))
        AssignOlderDataSelection(*selection, *QuerySelections()->AddClassToCollection<TQClass_PreSelection>());
}

// A selection for all data types is reduced to its first selector, stored without an object. The
// loop then stops after index 0 even if that selector has no filter, so with three selectors and
// an empty first one nothing is added.
void AssignOlderDataSelection(const TIVO_DatSelection& AOlder, TQClass_PreSelection& APreSelection) {
    APreSelection.SetSelectionName(AOlder.IV_Name);
    const std::vector<const TIVO_Selector*> selectors = LegacyItemsOf<TIVO_Selector>(AOlder.Selectors.get());
    const bool forAll = AOlder.IsForAllDatTypes();
    for (size_t i = 0; i < selectors.size() && (!forAll || i == 0); ++i) {
        const TIVO_Selector& older = *selectors[i];
        if (!older.Filter || older.Filter->Count() == 0) continue;
        auto* selector = APreSelection.Selectors()->AddClassToCollection<TQClass_Selector>();
        selector->SetSelectionObject(forAll ? QString() : older.IV_Desc);
        selector->SetSelectorName(older.IV_Name);
        // The descriptor is passed on even when the selection is for all data types and the object
        // was left empty: the field types for quoting the values still have to come from a data
        // type.
        selector->SetExpressionMacro(OlderSelectorFilterExpression(*older.Filter, older.IV_Desc));
    }
}

} // namespace quarvo
