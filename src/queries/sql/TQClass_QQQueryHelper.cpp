/*
 * Turns query definitions into the parts of SQL statements and supplies what they need: table
 * structures, field types and parameter values. Look-ups by table name go through
 * FindTableStructureExt, which tries the program's own tables first and then reads the table from
 * the database. Structures obtained that way, and those of user SQL statements, are kept in
 * FExternalTableStrucs, which exists between InitRuntime and DoneRuntime. The parameter methods
 * write their values into the conditions of the single query. GetUserTemplateParts builds its
 * WHERE clause from the same conditions, so values have to be assigned before a statement is
 * built.
 */
#include "queries/sql/TQClass_QQQueryHelper.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "database/QuarvoQuerySQL.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_QQWhere.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "runtime/Q3_TCConstants.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQQueryDefs.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/sql/IQuarvoQueryDatabase.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <cmath>
#include <memory>
#include <vector>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQQueryHelper)

namespace {

// Start of the long table names: a family part such as "_LOC_" and then the short table name
// follow it.
const QString ProductPrefix = QStringLiteral("QUARVO");
// Allowed inside a default value, also as part of a formula such as "$%SYSDATE$-7";
// AssignDefaultParamValue puts today's day number in its place and calculates the result.
const QString SysDatePlaceholder = QStringLiteral("$%SYSDATE$");
// As long as this marker stands in a final condition, IsOpenParam takes the condition as not yet
// filled.
const QString ParamMarker = QStringLiteral(":?");

// Tables that GetSelectTables accepts as the key table of a measurement result by their name
// alone, without a look at their structure. Case does not matter.
bool IsRegisterTable(const QString& AName) {
    return SameText(AName, QStringLiteral("LOCREG")) || SameText(AName, QStringLiteral("FILREG")) ||
           SameText(AName, QStringLiteral("PRBREG"));
}

// Every condition of the tree in tree order.
template <class F>
void ForEachCondition(const TQClass_QQWhere& AWhere, F AVisit) {
    for (int g = 0; g < AWhere.Count(); ++g) {
        const TQClass_QQOr* group = AWhere.Or(g);
        // Missing groups and missing conditions are passed over, so the visitor can take its
        // condition by reference.
        if (!group) continue;
        // The tree comes in as const, but its conditions are handed out changeable: the parameter
        // methods store values in them through this visit.
        for (int a = 0; a < group->Ands()->Count(); ++a)
            if (TQClass_QQAnd* condition = group->Ands()->And(a)) AVisit(*condition);
    }
}

// A parameter condition still waiting for its value.
bool IsOpenParam(const TQClass_QQAnd& ACondition) {
    return ACondition.IsParam() &&
           (ACondition.FinalCondition.isEmpty() || ACondition.FinalCondition.contains(ParamMarker));
}

// The typed value of a parameter as it is bound: a number, a date, a time stamp or the text; a text that does not
// read as its type stays a text (the server then compares texts or refuses).
QVariant TypedParamValue(const QString& AValue, TQuarvoFieldType AFieldType) {
    using enum TQuarvoFieldType;
    // Trimmed for reading only; where the text does not fit the type, the value goes back exactly
    // as it was entered, blanks included.
    const QString text = AValue.trimmed();
    switch (AFieldType) {
    case quarft_Int:
    case quarft_Double: {
        bool ok = false;
        // Accepts a decimal comma: "3,5" becomes "3.5" and is bound as 3.5. Thousands separators
        // do not read: "1.234,5" turns into "1.234.5", the conversion fails and the text is
        // returned. Whole numbers are bound as double too.
        const double number = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? QVariant(number) : QVariant(AValue);
    }
    case quarft_Date: {
        // The form is fixed and does not follow the locale. A day that does not exist, such as
        // 31.02.2020, gives an invalid date and so stays a text.
        const QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        return date.isValid() ? QVariant(date) : QVariant(AValue);
    }
    case quarft_TimeStamp: {
        // The whole text has to match a form, so "05.03.2020 14:30" fails the first one and is
        // read by the second. A date without a time is read by the third and stands for the start
        // of that day.
        for (const char* form : {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"}) {
            const QDateTime stamp = QDateTime::fromString(text, QLatin1String(form));
            if (stamp.isValid()) return stamp;
        }
        return AValue;
    }
    default:
        return AValue;
    }
}

// The entries of a select list, separated by the commas outside double quotes and parentheses, each trimmed; an
// entry in double quotes loses them and its doubled inner quotes become one.
QStringList SelectListEntries(const QString& AList) {
    // Example: the list "a,b", f(x,y), c with the first entry in double quotes gives three
    // entries: a,b then f(x,y) then c.
    QStringList entries;
    QString entry;
    bool quoted = false;
    int depth = 0;
    const auto finish = [&] {
        QString text = entry.trimmed();
        // The size check keeps an entry that is a single quote character as it is; that one
        // character would otherwise count as both the opening and the closing quote.
        if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
            text = text.mid(1, text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        entries << text;
        entry.clear();
    };
    for (QChar c : AList) {
        // A doubled quote inside a quoted name switches the state twice, so the text after it
        // still counts as quoted. The quotes stay in the entry until finish removes them.
        if (c == QLatin1Char('"')) quoted = !quoted;
        if (!quoted && c == QLatin1Char('(')) ++depth;
        if (!quoted && c == QLatin1Char(')')) --depth;
        // Testing for <= 0 rather than 0 lets commas go on separating after a surplus closing
        // parenthesis has made the depth negative.
        if (c == QLatin1Char(',') && !quoted && depth <= 0) {
            finish();
            continue;
        }
        entry += c;
    }
    // A blank rest adds no entry, but an empty place between two commas does: "a,b," gives two
    // entries, "a,,b" gives three with an empty one in the middle.
    if (!entry.trimmed().isEmpty()) finish();
    return entries;
}

} // namespace

// Null while the connection is closed, so callers have to pass the result on as optional. The
// driver belongs to the connection and is only borrowed here.
const QSqlDriver* QueryDriver(IQuarvoQueryDatabase& ADatabase) {
    TQDOBASDatabase& connection = ADatabase.QueryConnection();
    return connection.IsOpen() ? connection.QDO_SqlDatabase().driver() : nullptr;
}

namespace {

// The select entries of a user template: the destination fields of the result kind (for the GIS layer query the
// object, coordinate, EPSG, geometry and object-id fields and the result fields), then the display columns and, for
// a distinct template, the sort columns of the object manager.
void AddTemplateSelectList(const TQClass_QQSingleQuery& ASingle, bool AMesPoints, TQQ_QueryBuildSQLOptions AOptions,
                           TStringList& AList) {
    const TQClass_QQTemplateDef& templateDef = *ASingle.TemplateDef();
    const TQClass_QQTemplateDestFields& dest = *templateDef.TemplateDestFields();
    // The GIS list takes precedence over AMesPoints and returns early: neither the display columns
    // nor the sort columns of the object manager go into it.
    if (AOptions.Contains(TQQ_QueryBuildSQLOption::qbusqlo_GIS)) {
        AList.Add(dest.DestOIDField());
        AList.Add(dest.DestXCOORDField());
        AList.Add(dest.DestYCOORDField());
        AList.Add(dest.DestEPSGField());
        // The geometry column is optional. The columns before it are added without a test; should
        // one be empty, JoinedSelectList leaves it out of the text.
        if (!dest.DestWKTField().isEmpty()) AList.Add(dest.DestWKTField());
        // Templates may use one column for both ids; adding it again would select it twice.
        if (!SameText(dest.DestINVIDField(), dest.DestOIDField())) AList.Add(dest.DestINVIDField());
        ASingle.ResultFields()->AddToSelectList(AList);
        return;
    }
    if (AMesPoints) {
        // A measurement point is identified by one id, an object by its project id together with
        // its object id.
        AList.Add(dest.DestINVIDField());
    } else {
        AList.Add(dest.DestPRJIDField());
        AList.Add(dest.DestLOCIDField());
    }
    ASingle.GetVisualSelectList(AList);
    // Many databases accept an ORDER BY column in a SELECT DISTINCT only if the select list has it
    // as well, so the sort columns have to be selected too.
    if (templateDef.QOMDistinct()) ASingle.Orders()->AddToSelectList(true, AList);
}

// The non-empty entries joined by ", ".
QString JoinedSelectList(const TStringList& AList) {
    QStringList entries;
    // Blank is judged on the trimmed text, yet the entry itself is joined as written.
    for (int i = 0; i < AList.Count(); ++i)
        if (!AList.Strings(i).trimmed().isEmpty()) entries << AList.Strings(i);
    return entries.join(QStringLiteral(", "));
}

// Where a template runs: below the project or database queries of the level, an executable system query where its
// configuration places it.
TQQ_QueryParentNodeType TemplateNodeType(const TQClass_QQQuery& AQuery, TQQ_QueryDestNodeLevel ALevel) {
    // For an executable system query the configuration decides alone; ALevel has no influence on
    // it.
    if (AQuery.QueryType() == TQQ_QueryType::qqqqt_SysExecute)
        return AQuery.GetQueryConfig()->ConfigSysExecute()->ParentNodeType();
    // Every level other than the project level counts as database level.
    return ALevel == TQQ_QueryDestNodeLevel::qqqnl_project ? TQQ_QueryParentNodeType::qqqn_ProjectQueries
                                                           : TQQ_QueryParentNodeType::qqqn_DatabaseQueries;
}

} // namespace

// Null when the single query has no parent query. The callers have to allow for that:
// GetUserTemplateParts then reports failure, and ParamsNeeded asks for nothing.
TQClass_QQQuery* ParentQueryOf(const TQClass_QQSingleQuery& ASingle) {
    return ASingle.GetParentClass<TQClass_QQQuery>();
}

TQClass_QQQueryHelper::~TQClass_QQQueryHelper() = default;

void TQClass_QQQueryHelper::InitRuntime() {
    inherited::InitRuntime();
    // From here on the look-ups may run; they use this cache without testing whether it exists.
    FExternalTableStrucs = CreateRoot<TQClass_TableStructures>();
}

void TQClass_QQQueryHelper::DoneRuntime() {
    // Released before the inherited part shuts down, the reverse of the order in InitRuntime.
    FExternalTableStrucs.reset();
    inherited::DoneRuntime();
}

// Makes the next look-up read its table again. Until then a structure changed in the database
// keeps its cached form. The cache also holds measurement tables built from their data type and
// user SQL statements stored under their text, so these go as well.
void TQClass_QQQueryHelper::ClearExternalTableStrucs() {
    if (FExternalTableStrucs) FExternalTableStrucs->FreeAll();
}

// ---------------------------------------------------------------------------------------------------------------
// Table structures

bool TQClass_QQQueryHelper::FindTableStructureExt(IQuarvoQueryDatabase& ADatabase, const QString& ATableName,
                                                  TQQ_DetectTableStructureOptions AOptions, QString& ADisplayName,
                                                  QString& ADatTypeDesc, TQClass_TableStructure& AStructure) {
    using enum TQQ_DetectTableStructureOption;
    // Both are results that may stay empty, and callers test for that: BuildTableParameters then
    // takes the display name from the description and treats the table as one without a data type.
    ADisplayName.clear();
    ADatTypeDesc.clear();
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.QueryObjectTypeDefinitions();
    const TQClass_MeasurementDescription* description = ADatabase.QueryMeasurementDescription();
    // Both are needed before anything is sought; without them not even an external table is read.
    if (!definitions || !description) return false;
    const QString name = ATableName.toUpper();
    // Short names are matched against two families, in this order, and end here with hit or miss:
    // the prefixes below and the read from the database apply to long names only.
    if (!AOptions.Contains(dtsopt_LongTableNames))
        return definitions->FindQuarvoLOCTab(name, &AStructure) || definitions->FindQuarvoQLQTab(name, &AStructure);

    // Program tables of the families, each tried with its look-up; a miss goes on with the next.
    struct Family {
        // What follows the product prefix, with its underscores on both sides.
        const char* Part;
        // The look-up of the family as a member pointer, so one loop can serve the four look-ups,
        // which share their signature.
        bool (TQClass_ObjectTypeDefinitions::*Find)(const QString&, TQClass_TableStructure*) const;
    };
    static const Family families[] = {{"_LOC_", &TQClass_ObjectTypeDefinitions::FindQuarvoLOCTab},
                                      {"_HIS_", &TQClass_ObjectTypeDefinitions::FindQuarvoHISTab},
                                      {"_QLQ_", &TQClass_ObjectTypeDefinitions::FindQuarvoQLQTab},
                                      {"_ADC_", &TQClass_ObjectTypeDefinitions::FindQuarvoADCTab}};
    for (const Family& family : families) {
        const QString prefix = ProductPrefix + QLatin1String(family.Part);
        // QUARVO_HIS_ABC matches the prefix QUARVO_HIS_ and is sought as ABC. A name with the
        // right prefix but no definition goes on to the steps below and may still be read as an
        // external table.
        if (name.startsWith(prefix) && (definitions->*family.Find)(name.mid(prefix.size()), &AStructure)) return true;
    }
    const QString mesPrefix = ProductPrefix + QStringLiteral("_MES_");
    if (name.startsWith(mesPrefix)) {
        const QString rest = name.mid(mesPrefix.size());
        if (rest == QStringLiteral("MESREG")) {
            if (QuarvoSystemStructures) {
                QuarvoSystemStructures->GetSystemStructureWithExt(QStringLiteral("MESREG"), &AStructure);
                // The fields of the extension are appended one by one, so the caller sees the
                // register and its extension as one table. Without an extension structure the
                // register stands alone.
                if (const TQClass_TableStructure* ext = GetSystemStructure(QStringLiteral("MESREGEXT")))
                    for (int i = 0; i < ext->GetFieldDefs()->Count(); ++i)
                        AStructure.GetFieldDefs()->AddClassCopyToCollection(ext->GetFieldDefs()->FieldDef(i));
                return true;
            }
        } else if (rest.size() == 8) {
            // Eight characters are split three and five: ABCTAB01 is kind TAB01 of the data type
            // ABC.
            const QString dataType = rest.left(3).toUpper();
            const TQClass_MeasurementDataType* type = description->DATATYPE_COMPLEX_FindDataType(dataType);
            if (rest.endsWith(QStringLiteral("TAB01"))) {
                // Set before the type is tested. For a data type without a definition the search
                // goes on, and a table then read from the database still carries this data type.
                ADatTypeDesc = dataType;
                if (type) {
                    TQClass_TableStructure* cached = FExternalTableStrucs->TableStructureByName(name);
                    if (!cached) {
                        auto structure = CreateRoot<TQClass_TableStructure>();
                        // The name has to be in the description before the structure goes into the
                        // cache, because later look-ups ask for it by this name.
                        structure->GetDescription()->SetPVString(2, name);
                        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_DatabaseTable,
                                                                     *structure->GetFieldDefs());
                        // The cache keeps a copy of its own and hands back a pointer to it; the
                        // local structure ends with this block, so the pointer must not be taken
                        // from there.
                        cached = static_cast<TQClass_TableStructure*>(
                            FExternalTableStrucs->AddClassCopyToCollection(structure.get()));
                    }
                    AStructure.AssignClass(cached);
                    ADisplayName = type->DisplayName();
                    return true;
                }
            } else if (type) {
                // The remaining kinds have one system structure each, shared by the data types:
                // ABCVAL01 and XYZVAL01 both get LDMVAL. Any other kind gives an empty name, and
                // the search goes on.
                const QString kind = rest.mid(3).toUpper();
                const QString system = kind == QStringLiteral("VAL01")   ? QStringLiteral("LDMVAL")
                                       : kind == QStringLiteral("TXT01") ? QStringLiteral("LDMTXT")
                                       : kind == QStringLiteral("DAT01") ? QStringLiteral("LDMDAT")
                                                                         : QString();
                if (const TQClass_TableStructure* found = system.isEmpty() ? nullptr : GetSystemStructure(system)) {
                    AStructure.AssignClass(found);
                    return true;
                }
            }
        }
    }
    const QString sysPrefix = ProductPrefix + QStringLiteral("_SYS_");
    // QUARVO_SYS_ABC asks the database object for its own structure ABC; a miss falls through to
    // the external tables.
    if (name.startsWith(sysPrefix))
        if (const TQClass_TableStructure* own = ADatabase.QueryOwnStructure(name.mid(sysPrefix.size()))) {
            AStructure.AssignClass(own);
            return true;
        }
    // Last exit before the database is read. With this option an unknown name is a plain miss,
    // which suits callers that only guess at table names, such as MakeGoodTableStructureSQL.
    if (AOptions.Contains(dtsopt_DetectQuarvoTablesOnly)) return false;

    // An external table: its structure is read once from the database.
    TQClass_TableStructure* cached = FExternalTableStrucs->TableStructureByName(name);
    // The time stamp option counts at this first read only; later look-ups get the cached
    // structure whatever options they pass.
    if (!cached) {
        auto structure = CreateRoot<TQClass_TableStructure>();
        TReadTableContentOptions options;
        if (AOptions.Contains(dtsopt_DetectExternalTimeStampFields))
            options.Include(TReadTableContentOption::rtcoo_DetectDateTimeFields);
        // The database is asked with the name as the caller wrote it, since its names may depend
        // on case; the upper-case form serves as cache key and display name.
        ADatabase.QueryConnection().CreateTabStructureFromTable(ATableName, *structure, options);
        structure->GetDescription()->SetPVString(2, name);
        cached = static_cast<TQClass_TableStructure*>(FExternalTableStrucs->AddClassCopyToCollection(structure.get()));
    }
    AStructure.AssignClass(cached);
    ADisplayName = name;
    return true;
}

bool TQClass_QQQueryHelper::FindTableStructure(IQuarvoQueryDatabase& ADatabase, const QString& ATableName,
                                               TQQ_DetectTableStructureOptions AOptions, QString& ADatTypeDesc,
                                               TQClass_TableStructure& AStructure) {
    QString displayName;
    return FindTableStructureExt(ADatabase, ATableName, AOptions, displayName, ADatTypeDesc, AStructure);
}

bool TQClass_QQQueryHelper::FieldDefNeeded(IQuarvoQueryDatabase& ADatabase, const QString& AFieldName,
                                           TQQ_DetectTableStructureOptions AOptions, TQClass_FieldDef& AFieldDef) {
    // Expects TABLE.FIELD and splits at the first dot: LOCREG.LOCID asks the structure of LOCREG
    // for LOCID. A name without a dot is a miss.
    const qsizetype dot = AFieldName.indexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    auto structure = CreateRoot<TQClass_TableStructure>();
    QString dataType;
    if (!FindTableStructure(ADatabase, AFieldName.left(dot), AOptions, dataType, *structure)) return false;
    const TQClass_FieldDef* found = structure->GetFieldDefs()->FindFieldDef(AFieldName.mid(dot + 1));
    if (!found) return false;
    // The definition found lies in the local structure, which ends with this method, so its
    // content is taken over. On a miss AFieldDef stays untouched, which MakeGoodTableStructureSQL
    // relies on.
    AFieldDef.AssignClass(found);
    return true;
}

bool TQClass_QQQueryHelper::FieldDefNeeded(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                                           const QString& AExpression, TQClass_FieldDef& AFieldDef,
                                           bool& AFieldFunctionDetected) {
    // The expression may wrap the field in a function, so the bare field is taken out first. The
    // flag tells the caller that the definition describes the field and not the function's result.
    const QString field = ASingle.CheckFieldFunction(AExpression, AFieldFunctionDetected);
    return FieldDefNeeded(ADatabase, field, ASingle.DetectTableStructureOptions(), AFieldDef);
}

bool TQClass_QQQueryHelper::FieldDefNeeded(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                                           const QString& AExpression, TQClass_FieldDef& AFieldDef) {
    bool function = false;
    return FieldDefNeeded(ADatabase, ASingle, AExpression, AFieldDef, function);
}

namespace {

// The first table of the list that has the field (a table part of AFieldName must name it), each table's structure
// given by AStructureOf(index, data type), none when the table has none.
template <typename TStructureOf>
bool FieldDefInTables(const QString& AFieldName, const TStringList& ATables, const TStructureOf& AStructureOf,
                      QString& ATableName, QString& ADatTypeDesc, TQClass_FieldDef* AFieldDef) {
    const qsizetype dot = AFieldName.indexOf(QLatin1Char('.'));
    const QString tablePart = dot < 0 ? QString() : AFieldName.left(dot);
    // Without a dot indexOf gives -1, so mid(0) keeps the whole name.
    const QString field = AFieldName.mid(dot + 1);
    for (int i = 0; i < ATables.Count(); ++i) {
        // Set for each table tried, so it is meaningful only when the method returns true; after a
        // miss it names the last table.
        ATableName = ATables.Strings(i);
        // An empty table part restricts nothing. ".LOCID" is therefore sought in all tables like
        // "LOCID"; MakeGoodTableStructure builds such names on purpose.
        if (!tablePart.isEmpty() && !SameText(tablePart, ATableName)) continue;
        const TQClass_TableStructure* structure = AStructureOf(i, ADatTypeDesc);
        if (!structure) continue;
        const TQClass_FieldDef* found = structure->GetFieldDefs()->FindFieldDef(field);
        if (!found) continue;
        // Null is allowed for callers that only want to know which table has the field.
        if (AFieldDef) AFieldDef->AssignClass(found);
        return true;
    }
    return false;
}

} // namespace

bool TQClass_QQQueryHelper::FindFieldDefInTables(IQuarvoQueryDatabase& ADatabase, const QString& AFieldName,
                                                 const TStringList& ATables, TQQ_DetectTableStructureOptions AOptions,
                                                 QString& ATableName, QString& ADatTypeDesc,
                                                 TQClass_FieldDef* AFieldDef) {
    // Declared outside the lambda because FieldDefInTables still reads the fields after the lambda
    // has returned its pointer. The next table replaces the structure, so the pointer holds for
    // one step of the loop.
    std::unique_ptr<TQClass_TableStructure> structure;
    return FieldDefInTables(
        AFieldName, ATables,
        [&](int AIndex, QString& ADataType) -> const TQClass_TableStructure* {
            structure = CreateRoot<TQClass_TableStructure>();
            return FindTableStructure(ADatabase, ATables.Strings(AIndex), AOptions, ADataType, *structure)
                       ? structure.get()
                       : nullptr;
        },
        ATableName, ADatTypeDesc, AFieldDef);
}

TQuarvoFieldType TQClass_QQQueryHelper::GetParamFieldType(IQuarvoQueryDatabase& ADatabase,
                                                          const TQClass_QQSingleQuery& ASingle,
                                                          const QString& AExpression) {
    auto definition = CreateRoot<TQClass_FieldDef>();
    bool function = false;
    // A function can change the type, as a text function over a date does, so the field's type is
    // used only when the field stands alone. Functions and unknown fields give text, and
    // TypedParamValue then binds the value unchanged.
    if (FieldDefNeeded(ADatabase, ASingle, AExpression, *definition, function) && !function)
        return definition->FieldTypeType();
    return TQuarvoFieldType::quarft_Text;
}

void TQClass_QQQueryHelper::MakeGoodTableStructure(IQuarvoQueryDatabase& ADatabase, TQClass_Table& ATable,
                                                   const TStringList& ATables, TQQ_DetectTableStructureOptions AOptions,
                                                   TGoodTableStructureOptions AGoodOptions, const QString& ASelectList,
                                                   const QString& ASeparator) {
    // Each table's structure is found once for all the fields (a miss too).
    struct TFoundStructure {
        // Tells "not yet sought" from "sought and not found"; the structure pointer is null in
        // both cases.
        bool Looked = false;
        QString DataType;
        std::unique_ptr<TQClass_TableStructure> Structure;
    };
    // Sized once and not changed afterwards, so the pointers handed out by structureOf stay valid
    // for the whole method. qMax keeps a negative count from turning into a huge unsigned size.
    std::vector<TFoundStructure> structures(std::size_t(qMax(ATables.Count(), 0)));
    const auto structureOf = [&](int AIndex, QString& ADataType) -> const TQClass_TableStructure* {
        TFoundStructure& entry = structures[std::size_t(AIndex)];
        if (!entry.Looked) {
            entry.Looked = true;
            entry.Structure = CreateRoot<TQClass_TableStructure>();
            if (!FindTableStructure(ADatabase, ATables.Strings(AIndex), AOptions, entry.DataType, *entry.Structure))
                entry.Structure.reset();
        }
        // Passed on for a miss as well, since the look-up may have recognised the data type
        // without finding a structure.
        ADataType = entry.DataType;
        return entry.Structure.get();
    };
    QStringList names;
    // names is matched with the result columns by position: names[i] belongs to column i. Blank
    // places would shift the entries after them and are dropped.
    for (const QString& entry : SelectListEntries(ASelectList))
        if (!entry.isEmpty()) names << entry;
    // No select list means the columns of all tables in table order. With tables of 3 and 5
    // fields, names[3] is the first field of the second table.
    if (ASelectList.trimmed().isEmpty()) {
        for (int t = 0; t < ATables.Count(); ++t) {
            QString dataType;
            const TQClass_TableStructure* structure = structureOf(t, dataType);
            if (!structure) {
                // One table without a structure makes the positions after it unknown. All names
                // are given up then, and the columns keep those reported by the database.
                names.clear();
                break;
            }
            for (int f = 0; f < structure->GetFieldDefs()->Count(); ++f)
                names << ATables.Strings(t) + QLatin1Char('.') + structure->GetFieldDefs()->GetFieldName(f);
        }
    }
    TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
    const TQClass_MeasurementDescription* measurements = ADatabase.QueryMeasurementDescription();
    bool timeStamps = false;
    TStringList dictionaries;
    // Several fields may share a dictionary; it is to appear in the list once.
    dictionaries.SetSorted(true);
    dictionaries.SetDuplicates(TDuplicates::dupIgnore);
    for (int i = 0; i < fields.Count(); ++i) {
        TQClass_FieldDef& field = *fields.FieldDef(i);
        // Done before the look-up because an entry can carry the table part, which the column name
        // reported by a database usually lacks. Columns beyond the known names keep their own.
        if (i < names.size()) field.SetField_Name(names[i]);
        const QString fieldName = field.Field_Name();
        // Created anew for each column, so nothing of an earlier column can remain in it.
        auto definition = CreateRoot<TQClass_FieldDef>();
        QString table;
        QString dataType;
        bool found = FieldDefInTables(fieldName, ATables, structureOf, table, dataType, definition.get());
        if (!found) {
            QString qualified;
            if (fieldName.contains(QLatin1Char('.'))) {
                qualified = fieldName;
            } else if (i < names.size()) {
                // The table part of the entry, empty when it has none: the field is then sought in every table.
                const qsizetype dot = names[i].indexOf(QLatin1Char('.'));
                // An entry without a dot gives ".NAME", which has an empty table part and so
                // matches every table.
                qualified = (dot < 0 ? QString() : names[i].left(dot)) + QLatin1Char('.') + fieldName;
            }
            // Empty for a column with a plain name and no entry in names; that column gets no
            // second attempt.
            if (!qualified.isEmpty()) {
                found = FieldDefInTables(qualified, ATables, structureOf, table, dataType, definition.get());
                // A column that occurs twice may come back with a number: LOCREG.NAME_2 is cut at
                // the last underscore and sought as LOCREG.NAME. The full name is tried first, so
                // a field really called NAME_2 is not shortened. An ending that is no number, as
                // in MY_NAME, leaves the name alone.
                const qsizetype underscore = qualified.lastIndexOf(QLatin1Char('_'));
                bool number = false;
                if (!found && underscore > 0) qualified.mid(underscore + 1).toInt(&number);
                if (!found && number)
                    found = FieldDefInTables(qualified.left(underscore), ATables, structureOf, table, dataType,
                                             definition.get());
            }
        }
        // Columns without a definition, such as calculated ones, keep the type the database
        // reported.
        if (!found) continue;
        // The data type takes precedence over the table name. With ":" as separator, field X of a
        // table of data type ABC is named ABC:X, and field X of LOCREG is named LOCREG:X.
        if (AGoodOptions.Contains(TGoodTableStructureOption::mgoodtso_ExtendFieldNames))
            field.SetField_Name((dataType.isEmpty() ? table : dataType) + ASeparator + definition->Field_Name());
        // From here the program's definition replaces what was read from the statement: type,
        // length, texts, unit and format.
        field.SetField_Type(definition->Field_Type());
        field.SetField_Opt(definition->Field_Opt());
        field.SetField_Long(definition->Field_Long());
        field.SetField_Dic(definition->Field_Dic());
        field.SetField_Grp(definition->Field_Grp());
        field.SetField_Unit(definition->Field_Unit());
        field.SetField_Fmt(definition->Field_Fmt());
        field.SetField_Def(definition->Field_Def());
        // The parameter views are taken over on request only.
        if (AGoodOptions.Contains(TGoodTableStructureOption::mgoodtso_ExtendUnitDefs))
            field.Field_ParameterViews()->AssignClass(definition->Field_ParameterViews());
        // The names are only collected here; loading them once after the loop spares a load per
        // field.
        if (!definition->Field_Dic().trimmed().isEmpty()) dictionaries.Add(definition->Field_Dic().trimmed());
        if (dataType.isEmpty()) {
            field.SetMesParamNegativeAllowed(true);
        } else if (measurements) {
            // One data type with time stamps among the columns is enough to change the sample date
            // below.
            const TQClass_MeasurementDataType* type = measurements->DATATYPE_COMPLEX_FindDataType(dataType);
            if (type && type->INFO_UseTimeStamp()) timeStamps = true;
        }
    }
    // A data type with time stamps keeps its sample time in the register's sample date, whichever separator names
    // the fields: the object manager's "." as the object frames' ":".
    if (timeStamps) {
        // Runs after the loop because the column is sought under the name it got there. A
        // statement that does not select the sample date has no such column, and nothing changes.
        const QString sampleDate = ADatabase.QueryConnection().QDO_GetPrefixTabName(QStringLiteral("MES_MESREG")) +
                                   ASeparator + QStringLiteral("SMPDATE");
        if (TQClass_FieldDef* field = fields.FindFieldDef(sampleDate)) field->MES_SMPDateToTimeStamp();
    }
    // The dictionaries of the fields, loaded once for the whole table; one that does not load leaves its codes.
    if (dictionaries.Count() > 0)
        ADatabase.QueryLoadDictionaries(dictionaries, {TDictionaryLoadOption::dilopt_IgnoreException});
}

void TQClass_QQQueryHelper::MakeGoodTableStructureSQL(IQuarvoQueryDatabase& ADatabase, const TStringList& ATables,
                                                      TQClass_Table& ATable) {
    using enum TQQ_DetectTableStructureOption;
    // Program tables only, so trying a name against several tables does not make the database read
    // unknown ones.
    const TQQ_DetectTableStructureOptions options{dtsopt_LongTableNames, dtsopt_DetectQuarvoTablesOnly};
    TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
    for (int i = 0; i < fields.Count(); ++i) {
        TQClass_FieldDef& field = *fields.FieldDef(i);
        // Held separately because a hit overwrites the field, including possibly its name.
        const QString name = field.Field_Name();
        if (name.contains(QLatin1Char('.'))) {
            FieldDefNeeded(ADatabase, name, options, field);
            continue;
        }
        // The first table in the list that has the field wins, so the order of ATables decides for
        // a name that occurs in several. On a miss the field stays as the database reported it.
        for (int t = 0; t < ATables.Count(); ++t)
            if (FieldDefNeeded(ADatabase, ATables.Strings(t) + QLatin1Char('.') + name, options, field)) break;
    }
}

void TQClass_QQQueryHelper::BuildTableParameters(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                                                 TQClass_QuarvoTree& ATree, TLTO_BuildFieldListOptions AOptions,
                                                 const QString& AUnitSystem) {
    using enum TLTO_BuildFieldListOption;
    const auto addFields = [&](TQClass_QuarvoTreeNode* ANode, const TQClass_TableStructure& AStructure,
                               const QString& ATableName, const QString& ADatTypeDesc) {
        // A copy for each table: the delimiter option set below must not carry over to a table
        // without a prefix.
        TLTO_BuildFieldListOptions itemOptions = AOptions;
        QString prefix;
        // The data type wins when both options are set; the table name then serves the tables that
        // have no data type.
        if (AOptions.Contains(lbtvo_AppendDatTypeDesc) && !ADatTypeDesc.isEmpty())
            prefix = ADatTypeDesc;
        else if (AOptions.Contains(lbtvo_AppendTabDesc))
            prefix = ATableName;
        if (!prefix.isEmpty()) itemOptions.Include(lbtvo_PrefixDelCharDD);
        AStructure.GetFieldDefs()->AddFieldNamesToTree(&ATree, ANode, itemOptions, prefix);
    };
    if (ASingle.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL) {
        auto structure = CreateRoot<TQClass_TableStructure>();
        // User SQL has no table list to walk through, so its columns come from the statement
        // itself and hang under one node named after the query. If they cannot be found, the tree
        // stays as it is.
        if (!GetUserSQLTableStructure(ADatabase, ASingle, *structure)) return;
        addFields(ATree.AddNameNode(nullptr, ASingle.QueryName(), 163, nullptr), *structure, QString(), QString());
        return;
    }
    const bool userTemplate = ASingle.QueryType() == TQQ_SingleQueryType::qqsqt_UserTemplate;
    TStringList tables;
    ASingle.Tables()->GetTableNames(tables);
    for (int t = 0; t < tables.Count(); ++t) {
        const QString tableName = tables.Strings(t);
        auto structure = CreateRoot<TQClass_TableStructure>();
        QString displayName;
        QString dataType;
        if (!FindTableStructureExt(ADatabase, tableName, ASingle.DetectTableStructureOptions(), displayName, dataType,
                                   *structure))
            continue;
        // Has to happen before the fields are added, because the tree is filled from this
        // structure. The structure belongs to this loop step alone, so other callers do not see
        // the converted units.
        if (userTemplate && !AUnitSystem.isEmpty()) structure->UNITSYSTEM_PrepareGraphicStructure(AUnitSystem);
        // A table with a data type is left out by lbtvo_DatTypeTabsExcluse, one without by
        // lbtvo_DatTypeTabsOnly. With both options set, no table remains.
        if (!dataType.isEmpty() ? AOptions.Contains(lbtvo_DatTypeTabsExcluse) : AOptions.Contains(lbtvo_DatTypeTabsOnly))
            continue;
        if (displayName.isEmpty()) displayName = structure->GetDescription()->DisplayNameCLDefault();
        // The node shows the display name but also carries the table name, which identifies the
        // table behind it.
        TQClass_QuarvoTreeNode* node =
            ATree.AddNameDescriptorNode(nullptr, displayName, tableName, structure->GetImageIndex(), nullptr);
        addFields(node, *structure, tableName, dataType);
    }
}

void TQClass_QQQueryHelper::ReadSQLTableStructure(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                                                  const QString& AStatement, TQClass_Table& ADest,
                                                  TGoodTableStructureOptions AGoodOptions, const QString& ASelectList,
                                                  const QString& ASeparator) {
    // Reads the columns in the order of the statement. MakeGoodTableStructure matches them with
    // ASelectList by position, so the list has to describe this same statement.
    QDO_ReadQueryStructure(ADatabase.QueryConnection(), TQDO_SQLClause::UserSQL(AStatement), ADest);
    TStringList tables;
    ASingle.Tables()->GetTableNames(tables);
    MakeGoodTableStructure(ADatabase, ADest, tables, ASingle.DetectTableStructureOptions(), AGoodOptions, ASelectList,
                           ASeparator);
}

bool TQClass_QQQueryHelper::GetUserSQLTableStructure(IQuarvoQueryDatabase& ADatabase,
                                                     const TQClass_QQSingleQuery& ASingle,
                                                     TQClass_TableStructure& AStructure) {
    QString sql = ASingle.CheckAlternateSQL();
    // The text comes from the user and is about to go to the database, so it has to be one single
    // statement.
    QDO_CheckOneStatement(sql);
    sql.replace(QStringLiteral("$INVID$"), QString(), Qt::CaseInsensitive);
    sql.replace(QStringLiteral("$PRJID$"), QString(), Qt::CaseInsensitive);
    // The object id can stand in the text as a plain number: LOCID = $LOCID$ becomes LOCID = 0 and
    // still reads as SQL. The statement serves to learn its columns, so the value itself does not
    // matter.
    sql.replace(QStringLiteral("$LOCID$"), QStringLiteral("0"), Qt::CaseInsensitive);
    TQDOBASDatabase& connection = ADatabase.QueryConnection();
    // Sample values of the program in place of the typed placeholders, as the database writes their literals.
    for (int n = 1; n <= 9; ++n)
        for (const TParamMapItem& row : ParamMapItems()) {
            // Names such as PARAM1 to PARAM9 are tried, each behind the prefixes of the map; the
            // prefix found in the text decides the type of the sample value.
            const QString placeholder = row.Prefix + QStringLiteral("PARAM") + QString::number(n);
            if (QDO_IndexOfPlaceholder(sql, placeholder) < 0) continue;
            using enum TQuarvoFieldType;
            const QString sample = row.QuarvoFieldType == quarft_Text     ? QStringLiteral("QZ")
                                   : row.QuarvoFieldType == quarft_Double ? QStringLiteral("0")
                                                                          : QStringLiteral("03.01.1964");
            QString unused;
            sql = QDO_ReplacePlaceholder(sql, placeholder,
                                         connection.QDO_FormatPortalParameter(sample, row.QuarvoFieldType, unused));
            // One prefix per number: after the first hit the next number follows.
            break;
        }
    // Done before the look-up in the cache, since the finished text is the key. A changed
    // statement therefore has another key and is read anew, while the same text is read once.
    sql = ASingle.Tables()->AddDBOwnerNames(connection.DBOwner(), sql);
    if (const TQClass_TableStructure* cached = FExternalTableStrucs->TableStructureByName(sql)) {
        AStructure.AssignClass(cached);
        return true;
    }
    auto table = CreateRoot<TQClass_Table>();
    QDO_ReadQueryStructure(connection, TQDO_SQLClause::UserSQL(sql), *table);
    TQClass_TableStructure& structure = *table->TableStructure();
    // Field mapping and renaming come before the structure is stored, so a hit in the cache needs
    // neither of them again.
    if (const TQClass_ObjectTypeDefinitions* definitions = ADatabase.QueryObjectTypeDefinitions())
        definitions->UserSQLFieldMapping(ASingle.UserSQL()->UserSQLFieldMapping()->FieldMapping(), &structure);
    structure.GetFieldDefs()->RenameDotFieldNames();
    structure.GetDescription()->SetPVString(2, sql);
    FExternalTableStrucs->AddClassCopyToCollection(&structure);
    AStructure.AssignClass(&structure);
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Statement parts

void TQClass_QQQueryHelper::GetSelectTables(IQuarvoQueryDatabase& ADatabase, const TQClass_QQSingleQuery& ASingle,
                                            TQQ_QueryResultType AResultType, TStringList& AList) {
    AList.Clear();
    TStringList tables;
    ASingle.Tables()->GetTableNames(tables);
    if (ASingle.QueryType() == TQQ_SingleQueryType::qqsqt_UserJoin) {
        // A user join names its tables freely; only those used by a condition, a display, sort or
        // result column go into the statement.
        for (int i = 0; i < tables.Count(); ++i) {
            const QString& table = tables.Strings(i);
            if (ASingle.Where()->HasTable(table) || ASingle.Visuals()->HasTable(table) ||
                ASingle.Orders()->HasTable(table) || ASingle.ResultFields()->HasTable(table))
                AList.Add(table);
        }
        // Keeps the list from being empty when no column or condition names a table, since
        // GetSelectList takes its key columns from the first entry.
        if (AList.Count() == 0 && tables.Count() > 0) AList.Add(tables.Strings(0));
    } else {
        for (int i = 0; i < tables.Count(); ++i) AList.Add(tables.Strings(i));
        // The unused object register goes; a first table of another name may be one the conditions need.
        const QString register_ = QStringLiteral("LOCREG");
        // Example: LOCREG and a second table, with neither conditions nor display columns on
        // LOCREG, leaves the second table alone. It then comes first and supplies PRJ_ID and
        // LOCID. The count check keeps LOCREG when it is the only table.
        if (AResultType == TQQ_QueryResultType::qqqrt_loc && AList.Count() > 1 && SameText(AList.Strings(0), register_) &&
            !ASingle.Where()->HasTable(register_) && !ASingle.Visuals()->HasTable(register_))
            AList.Delete(0);
    }
    // The rest is for measurement results: GetSelectList reads INVID from the first table, so a
    // table that can supply it has to stand there.
    if (AResultType != TQQ_QueryResultType::qqqrt_mes) return;
    const TQClass_ObjectTypeDefinitions* definitions = ADatabase.QueryObjectTypeDefinitions();
    for (int i = 0; i < AList.Count(); ++i) {
        const QString table = AList.Strings(i);
        bool key = IsRegisterTable(table);
        if (!key && definitions)
            if (const TQClass_TableStructure* core = definitions->FindDefinitionsCoreStructure(table)) {
                const int type = core->GetDescription()->Tab_Type();
                key = type == 6 || type == 8 || type == 9 || type == 31;
            }
        if (!key) continue;
        // table is a copy, so it outlives the deletion. The other tables keep their order, and the
        // return leaves the loop before the shifted index could matter.
        AList.Delete(i);
        AList.Insert(0, table);
        return;
    }
    // No table of the list can supply the measurement key, which includes an empty list; a
    // statement without it could not identify its results.
    throw EQuarvoError::CreateRes(2414);
}

QString TQClass_QQQueryHelper::GetFromTables(IQuarvoQueryDatabase& ADatabase, const TStringList& ATables) {
    QStringList entries;
    TQDOBASDatabase& connection = ADatabase.QueryConnection();
    for (int i = 0; i < ATables.Count(); ++i) {
        QString pool;
        QString variable;
        TQClass_ObjectTypeDefinitions::GetPoolAndTabVar(ATables.Strings(i), pool, variable);
        // The name in the database gets the query's table name as alias. Select list and
        // conditions can therefore write LOCREG.LOCID whatever schema and prefix the table has in
        // this database.
        entries << QDO_SQLTableName(connection.QDO_GetSchemaPrefixTabName(pool + variable)) + QLatin1Char(' ') +
                       QDO_SQLName(ATables.Strings(i));
    }
    return entries.join(QStringLiteral(", "));
}

QString TQClass_QQQueryHelper::GetSelectList(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                             TQQ_QueryDestNodeLevel, TQQ_QueryResultType AResultType,
                                             TStringList& AList, TQQ_QueryBuildSQLOptions AOptions) {
    AList.Clear();
    const bool mes = AResultType == TQQ_QueryResultType::qqqrt_mes;
    switch (ASingle.QueryType()) {
    case TQQ_SingleQueryType::qqsqt_DefaultJoin:
    case TQQ_SingleQueryType::qqsqt_UserJoin: {
        TStringList tables;
        GetSelectTables(ADatabase, ASingle, AResultType, tables);
        // Without a table there is no key column to name; the list stays empty.
        if (tables.Count() == 0) break;
        // GetSelectTables has already put the right table first, so the key columns can be taken
        // from it without a further test.
        const QString key = QDO_SQLName(tables.Strings(0));
        if (mes) {
            AList.Add(key + QStringLiteral(".INVID"));
        } else {
            AList.Add(key + QStringLiteral(".PRJ_ID"));
            AList.Add(key + QStringLiteral(".LOCID"));
        }
        ASingle.GetVisualSelectList(AList);
        break;
    }
    // User SQL brings its own select list, so the result is empty.
    case TQQ_SingleQueryType::qqsqt_UserSQL:
        break;
    case TQQ_SingleQueryType::qqsqt_UserTemplate:
        AddTemplateSelectList(ASingle, mes, AOptions, AList);
        break;
    }
    // AList keeps the entries one by one for callers that need the names; the returned text leaves
    // out the blank ones.
    return JoinedSelectList(AList);
}

bool TQClass_QQQueryHelper::GetUserTemplateParts(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                                 TQQ_QueryDestNodeLevel ALevel, TQQ_QueryBuildSQLOptions AOptions,
                                                 TSQLGisParams* AGISParams, TStringList* AQuarvoFieldNames,
                                                 TQDO_SelectParts& AParts) {
    using enum TQQ_QueryBuildSQLOption;
    TQClass_QQQuery* query = ParentQueryOf(ASingle);
    if (!query) return false;
    TQDOBASDatabase& connection = ADatabase.QueryConnection();
    const QString owner = connection.DBOwner();
    const TQClass_QQTables& tables = *ASingle.Tables();
    const TQClass_QQTemplateDef& templateDef = *ASingle.TemplateDef();

    TStringList select;
    const QString selectList =
        GetSelectList(ADatabase, ASingle, ALevel, query->QueryResultType(), select, AOptions);
    // Copied from the list before the owner is added, so the caller gets the names as the template
    // writes them. They are appended to what AQuarvoFieldNames already holds.
    if (AQuarvoFieldNames)
        for (int i = 0; i < select.Count(); ++i) AQuarvoFieldNames->Add(select.Strings(i));
    // The owner goes before the table names of every part, so that the statement names its tables as its FROM does.
    AParts.Distinct = templateDef.QOMDistinct() && !AOptions.Contains(qbusqlo_NoDistinct);
    AParts.SelectList = tables.AddDBOwnerNames(owner, selectList);
    const QString join = templateDef.TemplateJoin()->From();
    AParts.From = tables.AddDBOwnerNames(owner, join);

    using enum TQQ_QueryParentNodeType;
    const TQQ_QueryParentNodeType nodeType = TemplateNodeType(*query, ALevel);
    // Stored on the single query as well, so building a statement changes ASingle.
    ASingle.ParentNodeType = nodeType;
    // An object id set on the query goes before the project of the current build. The first six
    // characters of either are the project id.
    const QString objectID = query->TemplateObjID.isEmpty() ? FBuildPrjID : query->TemplateObjID;
    const QString projectGUID = ADatabase.QueryProjectGUID(objectID.left(6));
    TQDO_SQLClause restriction;
    if ((nodeType == qqqn_Project || nodeType == qqqn_ProjectQueries) && projectGUID.isEmpty()) {
        // A project that the project list does not hold has no GUID to compare with: its objects are those with
        // its id.
        if (!templateDef.TemplateDestFields()->DestPRJIDField().isEmpty())
            restriction = QDO_QueryConditionTerm(templateDef.TemplateDestFields()->DestPRJIDField(),
                                                 QStringLiteral("="), objectID.left(6));
    } else {
        restriction = ASingle.GetUserTemplateObjIDWhereBound(nodeType, objectID, projectGUID);
        const QString prjIDField = templateDef.TemplateDestFields()->DestPRJIDField();
        if ((nodeType == qqqn_Project || nodeType == qqqn_ProjectQueries) && !FBuildFurtherPrjIDs.isEmpty() &&
            !prjIDField.isEmpty()) {
            // Held as single values, so the IN list binds each id separately instead of carrying
            // them as text in the statement.
            QVariantList ids;
            for (const QString& id : FBuildFurtherPrjIDs) ids << id;
            restriction = QDO_QueryJoinTerms({restriction, QDO_QueryConditionTerm(prjIDField, QStringLiteral("IN"), ids)},
                                             true);
        }
    }
    // Restriction and conditions are joined first, so one pass puts the owner before the tables of
    // both. This needs the clause variant, because the clause carries bound values beside its
    // text.
    AParts.Where = QDO_ClauseWithOwner(QDO_ClauseAnd(restriction, ASingle.Where()->GetWhereClauselBound(AOptions)),
                                       owner, tables.OwnerTableNames());
    if (AGISParams) {
        // Here DISTINCT follows the option alone, whereas AParts.Distinct also asks the template.
        AGISParams->Select =
            (AOptions.Contains(qbusqlo_NoDistinct) ? QString() : QStringLiteral("DISTINCT ")) + AParts.SelectList;
        AGISParams->From = AParts.From;
        // These parts are passed on as plain texts without a place for bound values, so the values
        // are written into the clause.
        AGISParams->Where = QDO_ClauseTextWithLiterals(AParts.Where, nullptr);
        AGISParams->XField = tables.AddDBOwnerNames(owner, templateDef.TemplateDestFields()->DestXCOORDField());
        AGISParams->YField = tables.AddDBOwnerNames(owner, templateDef.TemplateDestFields()->DestYCOORDField());
        // Takes the object id column, the first entry of the GIS select list.
        AGISParams->INVIDField = tables.AddDBOwnerNames(owner, templateDef.TemplateDestFields()->DestOIDField());
    }
    AParts.OrderBy = tables.AddDBOwnerNames(owner, ASingle.GetVisualAndOrderOrderBy(true));
    return true;
}

QString TQClass_QQQueryHelper::GetUserTemplatePreviewSQL(TQClass_QQSingleQuery& ASingle,
                                                         TQQ_QueryDestNodeLevel ALevel) {
    const TQClass_QQQuery* query = ParentQueryOf(ASingle);
    if (!query) return {};
    const TQQ_QueryBuildSQLOptions options{TQQ_QueryBuildSQLOption::qbusqlo_Preview};
    const TQClass_QQTemplateDef& templateDef = *ASingle.TemplateDef();
    TStringList select;
    // Called directly because GetSelectList needs a database, which a preview does not have. For
    // the same reason the table names stay without owner.
    AddTemplateSelectList(ASingle, query->QueryResultType() == TQQ_QueryResultType::qqqrt_mes, options, select);
    TQDO_SelectParts parts;
    parts.Distinct = templateDef.QOMDistinct();
    parts.SelectList = JoinedSelectList(select);
    parts.From = templateDef.TemplateJoin()->From();
    // No object and project are known here, so both ids are passed empty and the last argument
    // asks for the preview form.
    const QString restriction = ASingle.GetUserTemplateObjIDWhere(TemplateNodeType(*query, ALevel), QString(),
                                                                  QString(), true);
    const QString where = ASingle.Where()->GetWhereClausel(options, false);
    QString condition = restriction;
    // AND is set only between two existing parts; a restriction or a condition alone stands
    // without it.
    if (!where.isEmpty()) condition = condition.isEmpty() ? where : condition + QStringLiteral(" AND ") + where;
    // a text to read, never sent
    parts.Where = TQDO_SQLClause::UserSQL(condition);
    parts.OrderBy = ASingle.GetVisualAndOrderOrderBy(true);
    return QDO_SelectStatement(parts).Text();
}

QString TQClass_QQQueryHelper::GetUserTemplateSQL(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                                  TQQ_QueryDestNodeLevel ALevel, TQQ_QueryBuildSQLOptions AOptions,
                                                  TSQLGisParams* AGISParams, TStringList* AQuarvoFieldNames) {
    TQDO_SelectParts parts;
    if (!GetUserTemplateParts(ADatabase, ASingle, ALevel, AOptions, AGISParams, AQuarvoFieldNames, parts)) return {};
    // Gives the statement as one text with its values written in; the driver may be null when the
    // connection is closed. A single query without a parent gives an empty text.
    return QDO_ClauseTextWithLiterals(QDO_SelectStatement(parts), QueryDriver(ADatabase));
}

// ---------------------------------------------------------------------------------------------------------------
// Parameters

void TQClass_QQQueryHelper::AssignDefaultParamValue(IQuarvoQueryDatabase& ADatabase, TQClass_QQAnd& ACondition,
                                                    TQuarvoFieldType AFieldType, const QString& AUsedDefault) {
    QString value = AUsedDefault;
    if (value.contains(SysDatePlaceholder, Qt::CaseInsensitive)) {
        // A date counts in days, so a formula can add and subtract them: if today is 45000,
        // "$%SYSDATE$-7" becomes "45000-7" and then the day 44993. Written as a whole number it
        // has neither decimal point nor exponent.
        const double today = std::floor(double(Date()));
        value.replace(SysDatePlaceholder, QString::number(qint64(today)), Qt::CaseInsensitive);
        double day = 0;
        // A formula that cannot be calculated falls back to the current day.
        const TDateTime when = TryCalculateFormula(value, day) ? TDateTime(day) : Now();
        // Gives the form in which TypedParamValue reads dates.
        value = FormatDateTime(QStringLiteral("dd.mm.yyyy"), when);
    }
    // A value already present wins over the default, so repeated calls do not overwrite an entry.
    if (ACondition.RuntimeParam.isEmpty()) ACondition.RuntimeParam = value;
    // Without a value the condition stays open, and a dialog can still ask for it.
    if (ACondition.RuntimeParam.isEmpty()) return;
    const QString operator_ = ACondition.FinalOperator.isEmpty() ? ACondition.ParamOperator() : ACondition.FinalOperator;
    // Comparing the end of the operator covers NOT IN as well as IN.
    if (ACondition.LastOperator().toUpper().trimmed() == QStringLiteral("IN") ||
        operator_.toUpper().trimmed().endsWith(QStringLiteral("IN"))) {
        // A value list as typed: its entries are bound one by one; a list that does not read is refused.
        QString op;
        QVariant list;
        // The operator is put before the list so that it reads as a complete condition: "(1, 2)"
        // becomes "IN (1, 2)". What counts is the list that comes back.
        QDO_SplitQueryCondition(QStringLiteral("IN ") + ACondition.RuntimeParam, op, list);
        ACondition.SetFinalConditionParam(ACondition.RuntimeParam, list);
        return;
    }
    // The condition receives the value twice: as formatted text and as typed value for binding.
    ACondition.SetFinalConditionParam(
        ADatabase.QueryConnection().QDO_FormatSQLParameter(ACondition.RuntimeParam, AFieldType),
        TypedParamValue(ACondition.RuntimeParam, AFieldType));
}

void TQClass_QQQueryHelper::AssignSourceParamValues(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                                    TQQ_ParamsSourceOptions AOptions) {
    const bool defaults = AOptions.Contains(TQQ_ParamsSourceOption::tsqps_DefaultValue);
    ForEachCondition(*ASingle.Where(), [&](TQClass_QQAnd& ACondition) {
        if (!ACondition.IsParam()) return;
        QString value;
        if (defaults) {
            value = ACondition.DefaultValue();
        } else {
            value = ACondition.LastParamValue();
            // The last value was entered together with its operator, so both are restored
            // together; a default goes with the operator of the definition.
            ACondition.FinalOperator = ACondition.LastOperator();
        }
        // Conditions that already have their value are left alone, and an empty source value
        // leaves the condition open.
        if (!value.isEmpty() && IsOpenParam(ACondition))
            AssignDefaultParamValue(ADatabase, ACondition, GetParamFieldType(ADatabase, ASingle, ACondition.FieldName()),
                                    value);
    });
}

bool TQClass_QQQueryHelper::ParamsNeeded(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                         TQQ_ParamsSourceOptions AOptions) {
    using enum TQQ_ParamsSourceOption;
    // Returns true when the query may run. User SQL has no condition tree here whose values could
    // be asked for.
    if (ASingle.QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL) return true;
    TQClass_QQQuery* query = ParentQueryOf(ASingle);
    if (!query) return true;
    // Comes before the check, so a dialog appears only for what the stored values leave open.
    // tsqps_LastValue starts this step; if tsqps_DefaultValue is set too, the defaults are used
    // instead of the last values.
    if (AOptions.Contains(tsqps_LastValue)) AssignSourceParamValues(ADatabase, ASingle, AOptions);
    const bool open = ASingle.Where()->CheckFinalConditions();
    // GetNewParams brings up the dialog even if it is disabled or nothing is open. With the dialog
    // disabled and no such request, the query goes on although conditions may still be open.
    if ((open && !AOptions.Contains(tsqps_DisableDialog)) || query->GetNewParams) {
        const TUIOnInputQueryParams& dialog = QuarvoUIBridge().UIOnInputQueryParams;
        // Without a registered dialog the answer is false, as if the user had cancelled. The cast
        // gives null for a database object of another class.
        return dialog && dialog(dynamic_cast<TQ_Quarvo*>(&ADatabase), &ASingle);
    }
    return true;
}

bool TQClass_QQQueryHelper::CheckSequenceParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQQuery& AQuery,
                                                TQQ_ParamsSourceOptions AOptions) {
    using enum TQQ_ParamsSourceOption;
    const TQClass_QQSingleQueries& sequence = *AQuery.Queries()->SequenceQueries();
    // The single queries prepared in order up to the first with an open parameter.
    const auto prepare = [&] {
        for (int i = 0; i < sequence.Count(); ++i) {
            TQClass_QQSingleQuery* single = sequence.SingleQuery(i);
            // User SQL steps have no conditions to prepare and do not stop the run.
            if (!single || single->QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL) continue;
            if (AOptions.Contains(tsqps_LastValue)) AssignSourceParamValues(ADatabase, *single, AOptions);
            // Ends at the first open condition; the steps after it get no stored values from this
            // pass.
            if (single->Where()->CheckFinalConditions()) return true;
        }
        return false;
    };
    bool ask = false;
    if (AQuery.GetNewParams) {
        // The request counts once and is taken back before the dialog opens.
        AQuery.GetNewParams = false;
        ask = true;
    } else if (AOptions.Contains(tsqps_DisableDialog)) {
        // Run for the values it assigns; its answer does not matter because no dialog may follow.
        prepare();
    } else {
        // An empty sequence also goes to the dialog. Otherwise it opens only if a parameter stayed
        // open.
        ask = sequence.Count() == 0 || prepare();
    }
    if (!ask) return true;
    const TUIOnQuerySequence& dialog = QuarvoUIBridge().UIOnQuerySequence;
    return dialog && dialog(dynamic_cast<TQ_Quarvo*>(&ADatabase), &AQuery);
}

void TQClass_QQQueryHelper::AssignExternalParams(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                                 const TStringList& AQueryParams) {
    // Lines and open conditions are paired by position in tree order, and the name before "=" is
    // not compared. With "A=1" and "B=2" the first open condition gets 1 and the second gets 2.
    int k = 0;
    ForEachCondition(*ASingle.Where(), [&](TQClass_QQAnd& ACondition) {
        // Tested as each condition is reached, so conditions that already had a value use up no
        // line.
        if (!IsOpenParam(ACondition)) return;
        if (k < AQueryParams.Count()) {
            const QString line = AQueryParams.Strings(k);
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            // Everything after the first "=" is the value, further equals signs included; a line
            // without one gives an empty value.
            AssignDefaultParamValue(ADatabase, ACondition, GetParamFieldType(ADatabase, ASingle, ACondition.FieldName()),
                                    equals < 0 ? QString() : line.mid(equals + 1));
        }
        ++k;
    });
}

TQDO_SQLClause TQClass_QQQueryHelper::AssignUserSQLQueryParams(IQuarvoQueryDatabase&, const TStringList& AQueryParams,
                                                               const QString& AUserSQL) {
    // The values stay apart from the text as typed placeholders instead of being pasted into the
    // statement.
    return QDO_UserSQLWithPlaceholders(AUserSQL, UserSQLParamPlaceholders(AQueryParams, AUserSQL));
}

std::vector<TQDO_UserSQLPlaceholder> TQClass_QQQueryHelper::UserSQLParamPlaceholders(const TStringList& AQueryParams,
                                                                                     const QString& AUserSQL) {
    std::vector<TQDO_UserSQLPlaceholder> placeholders;
    for (int i = 0; i < AQueryParams.Count(); ++i) {
        const QString line = AQueryParams.Strings(i);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // "PARAM1=5" gives the name PARAM1 and the value 5; a line without "=" is a name with an
        // empty value.
        const QString name = equals < 0 ? line : line.left(equals);
        const QString value = equals < 0 ? QString() : line.mid(equals + 1);
        for (const TParamMapItem& row : ParamMapItems()) {
            const QString placeholder = row.Prefix + name;
            // The map holds one prefix per field type, and the first one whose placeholder occurs
            // in the statement decides how the value is read. A parameter the statement does not
            // use gets no entry.
            if (QDO_IndexOfPlaceholder(AUserSQL, placeholder) < 0) continue;
            placeholders.push_back({placeholder, TypedParamValue(value, row.QuarvoFieldType), QString(), false});
            break;
        }
    }
    return placeholders;
}

void TQClass_QQQueryHelper::BuildParamsInfo(IQuarvoQueryDatabase& ADatabase, TQClass_QQSingleQuery& ASingle,
                                            TQClass_QueryParameterInfos& AParamInfos) {
    AParamInfos.FreeAll();
    // One definition serves all conditions, as it is read only after a look-up has succeeded and
    // filled it.
    auto definition = CreateRoot<TQClass_FieldDef>();
    ForEachCondition(*ASingle.Where(), [&](TQClass_QQAnd& ACondition) {
        // Data type and display name come from the field definition, so an open condition on an
        // unknown field gets no entry.
        if (!IsOpenParam(ACondition) || !FieldDefNeeded(ADatabase, ASingle, ACondition.FieldName(), *definition)) return;
        auto info = CreateRoot<TQClass_QueryParameterInfo>();
        info->SetDataType(definition->Field_Type());
        info->SetName(ACondition.FieldName());
        info->SetDisplayName(definition->Field_Long());
        info->SetDefaultValue(ACondition.DefaultValue());
        info->SetFilterOperator(ACondition.ParamOperator());
        AParamInfos.AddClassCopyToCollection(info.get());
    });
}

QString TQClass_QQQueryHelper::GetConditionDescription(IQuarvoQueryDatabase& ADatabase,
                                                       TQClass_QQSingleQuery& ASingle) {
    const QString lineEnd = QStringLiteral("\r\n");
    // Decides which of the texts 2401 and 2402 joins the groups and which joins the conditions
    // inside a group: an AND tree uses 2402 between groups and 2401 within them, any other tree
    // the reverse.
    const bool andTree = ASingle.AndTree();
    QString text;
    const TQClass_QQWhere& where = *ASingle.Where();
    auto definition = CreateRoot<TQClass_FieldDef>();
    for (int g = 0; g < where.Count(); ++g) {
        const TQClass_QQOr* group = where.Or(g);
        if (!group) continue;
        if (g > 0) text += lineEnd;
        // The first group opens with the heading 2400, the following ones with the connecting
        // word.
        text += GetText(g == 0 ? 2400 : andTree ? 2402 : 2401) + lineEnd + lineEnd;
        for (int a = 0; a < group->Ands()->Count(); ++a) {
            TQClass_QQAnd* condition = group->Ands()->And(a);
            if (!condition) continue;
            if (a > 0) text += QStringLiteral("    ") + GetText(andTree ? 2401 : 2402) + lineEnd;
            QString label = condition->FieldName();
            // The label is the field's long name; for a project id without a definition it is text
            // 2126, and failing both the name as written in the condition.
            if (FieldDefNeeded(ADatabase, ASingle, condition->FieldName(), *definition))
                label = definition->Field_Long();
            else if (condition->FieldName().contains(QStringLiteral(".PRJ_ID"), Qt::CaseInsensitive))
                label = GetText(2126);
            if (condition->IsParam()) {
                // The description changes the query here: an unfilled parameter takes its default
                // as its value, so that the text shows what would apply. A value already present
                // is kept.
                AssignDefaultParamValue(ADatabase, *condition,
                                        GetParamFieldType(ADatabase, ASingle, condition->FieldName()),
                                        condition->DefaultValue());
                const QString op = condition->FinalOperator.isEmpty() ? condition->ParamOperator()
                                                                      : condition->FinalOperator;
                // A parameter without value and default shows as "---", so the reader sees that it
                // is still open.
                text += QStringLiteral("    ") + label + QStringLiteral("   ") + op + QStringLiteral("   ") +
                        (condition->RuntimeParam.isEmpty() ? QStringLiteral("---") : condition->RuntimeParam) + lineEnd;
            } else {
                text += QStringLiteral("    ") + label + QStringLiteral("  ") + condition->Condition() + lineEnd;
            }
        }
    }
    // A query without conditions gives this dash text, so callers do not get an empty description.
    return text.isEmpty() ? QStringLiteral("----") : text;
}

} // namespace quarvo
