/*
 * Assembles the SQL fragments of a stored query from its child objects and hands out result tables
 * already loaded for frame objects. Persistent state sits in numbered properties: InitProperties
 * creates them, and the child accessors read them back by the same numbers. Run-time state is set
 * up separately by InitRuntime, which must run before the loaded results are used. The
 * restrictions exist as a text builder and a bound builder with the same terms in the same order,
 * so a change to one belongs in the other too. The list classes at the end hold such queries and
 * pick out or remove those that came from an embedded layout.
 */
#include "queries/objectqueries/TQClass_QQSingleQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/QuarvoQuerySQL.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQSingleQuery)
QUARVO_CLASS_IMPL(TQFrame_QQSingleQueryGraphicFrame)
QUARVO_CLASS_IMPL(TQClass_QQSingleQueries)
QUARVO_CLASS_IMPL(TQClass_QQQueries)

namespace {

// Class numbers of the ancestors that matter: the single-query list of an object query and the query list of an
// object frame.
constexpr quint16 ObjectQuerySingleQueries = 414;
constexpr quint16 GraphicFrameQueries = 520;
// Options of GetActFrameResult: the value interpretation and the combined sample time.
constexpr int InterpretValues = 1 << 0;
// Bit 11 has the value 2048, so an option word of 2049 asks for both the combined sample time and
// the interpretation.
constexpr int CombineSampleTime = 1 << 11;

// Used bare as the fallback field name in the two node restrictions, and behind a table name in
// SetDefaultTemplateFieldsToTable.
const QString ProjectGUIDField = QStringLiteral("ProjectGUID");

// Table "A" and field "LOCID" give "A.LOCID". The table name goes in as it stands, without
// quoting.
QString FieldOf(const QString& ATable, const char* AField) {
    return ATable + QLatin1Char('.') + QLatin1String(AField);
}

// Dropping empty parts first keeps a joiner from standing at either end or twice in a row: {"",
// "A.X"} gives "A.X", and a list of empty parts gives an empty text.
QString JoinNonEmpty(const QStringList& AParts, const QString& AJoiner) {
    QStringList parts;
    for (const QString& part : AParts)
        if (!part.isEmpty()) parts << part;
    return parts.join(AJoiner);
}

// The location number of a template object id: characters 7 to 10 as an integer (EConvertError otherwise).
int LocationNumber(const QString& ATemplateObjID) {
    // mid counts from 0, so position 6 is the seventh character, directly behind the six that the
    // callers take as the project id with left(6). "ABCDEF0012" gives 12, without the leading
    // zeros.
    return StrToInt(ATemplateObjID.mid(6, 4));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Loaded results

TLoadedSingleQueryResult::TLoadedSingleQueryResult() : ResultTable(CreateRoot<TQClass_Table>()) {}

// Defined here because the unique_ptr member needs the complete TQClass_Table to delete it, and
// the header only declares that class.
TLoadedSingleQueryResult::~TLoadedSingleQueryResult() = default;

// The returned pointer still belongs to the list. It must not be kept across ClearLoadedResults or
// ClearEmptyINVIDResults, which free the entries.
TLoadedSingleQueryResult* TLoadedSingleQueryResults::FindResult(TQQResultObjectType AObjectType,
                                                                const QString& AINVID) const {
    for (int i = 0; i < Count(); ++i)
        if (TLoadedSingleQueryResult* result = At(i);
            result->ResultObjectType == AObjectType && result->ResultINVID == AINVID)
            return result;
    return nullptr;
}

void TLoadedSingleQueryResults::ClearEmptyINVIDResults() {
    // Runs from the end because freeing an entry moves the later ones down. When entry 1 of 3
    // goes, the old entry 2 takes its place, and that one has already been checked.
    for (int i = Count() - 1; i >= 0; --i)
        if (At(i)->ResultINVID.isEmpty()) AtFree(i);
}

// ---------------------------------------------------------------------------------------------------------------
// Single query

TQClass_QQSingleQuery::~TQClass_QQSingleQuery() = default;

// The numbers tie this method to the accessors: Tables() reads object 3, Orders() object 10 and so
// on, so a number changed here must change there as well. A default is written only when
// InitProperty returns true. Properties 9, 13 and 14 are given no default value here.
void TQClass_QQSingleQuery::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetQueryName(GetText(1955));
    if (InitProperty<TQ_PropertyByte>(2)) SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    InitQuarvoClass(TQClass_QQTables::Class(), 3);
    InitQuarvoClass(TQClass_QQTemplateDef::Class(), 4);
    InitQuarvoClass(TQClass_QQWhere::Class(), 5);
    InitQuarvoClass(TQClass_QQVisuals::Class(), 6);
    InitQuarvoClass(TQClass_QQUserSQL::Class(), 7);
    if (InitProperty<TQ_PropertyByte>(8)) SetPreviewTableValues(false);
    InitProperty<TQ_PropertyString>(9);
    InitQuarvoClass(TQClass_QQOrders::Class(), 10);
    InitQuarvoClass(TQClass_QQResultFields::Class(), 11);
    if (InitProperty<TQ_PropertyByte>(12)) SetAndTree(false);
    InitProperty<TQ_PropertyString>(13);
    InitProperty<TQ_PropertyString>(14);
    if (InitProperty<TQ_PropertyByte>(15)) SetDetectDateTimeFields(false);
}

// Creates LoadedResults, which is null until then and which the result methods use without asking,
// so this has to run before them. Running it again replaces the list and thereby frees the results
// loaded so far.
void TQClass_QQSingleQuery::InitRuntime() {
    inherited::InitRuntime();
    TempTemplateName.clear();
    TempTemplateLocType.clear();
    TempTemplateTabDesc.clear();
    TempTemplateTabType = 0;
    Inserted = 0;
    RecCnt = 0;
    LastExecuteSQL.clear();
    QOMBuildMethod = false;
    ParentTemplateObjID.clear();
    ParentNodeType = TQQ_QueryParentNodeType::qqqn_Database;
    LoadedResults = std::make_unique<TLoadedSingleQueryResults>();
    // -1 marks a query outside an embedded layout. Layer 0 already counts as embedded, because
    // IsInEmbeddedLayout compares with -1 only.
    EmbeddedLayoutLayer = -1;
    PortalFieldList.reset();
    PortalQueryParams.reset();
    PortalObjectType.clear();
    PortalObjectQueryType = -1;
}

// For a source of another class, or none, the cast gives null and only the inherited part applies.
// LoadedResults is not taken over, so the receiving query keeps its own results and does not show
// the rows of the source.
void TQClass_QQSingleQuery::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_QQSingleQuery*>(Source)) {
        ParentTemplateObjID = source->ParentTemplateObjID;
        ParentNodeType = source->ParentNodeType;
        RecCnt = source->RecCnt;
    }
}

// Dereferences the children, so InitProperties must have created them before this runs.
void TQClass_QQSingleQuery::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6975);
    Tables()->SetHelpClassID(6894);
    TemplateDef()->SetHelpClassID(6898);
    Where()->SetHelpClassID(6920);
    Visuals()->SetHelpClassID(6934);
    Orders()->SetHelpClassID(6951);
    ResultFields()->SetHelpClassID(6958);
}

QString TQClass_QQSingleQuery::GetUserClassName() const {
    return QueryName().isEmpty() ? GetText(3467) : QueryName();
}

// The identity handed out is the same name that GetUniqueCollectionItemName returns, which is why
// the uniqueness of names matters within a list.
bool TQClass_QQSingleQuery::CollectionCompareItemID(QString& ID) const {
    ID = QueryName();
    return true;
}

// Asks the ancestors at each call instead of storing the answer, so it follows the query when its
// parent changes. The frame class, the display column node and the paste behaviour depend on it.
bool TQClass_QQSingleQuery::InGraphicFrame() const {
    return HasAsParent(GraphicFrameQueries);
}

TQ_QuarvoClass TQClass_QQSingleQuery::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (InGraphicFrame()) return TQFrame_QQSingleQueryGraphicFrame::Class();
    return inherited::GetFrameClass(ReferenzType);
}

// The children shown: an alternative command its tables and the command (the display columns only while built in
// the object-manager query window); every other kind its tables, template, conditions, display columns (not inside
// a graphic frame), sort columns and result fields (the conditions and the three lists only, in that window).
void TQClass_QQSingleQuery::TreeViewUI_CreateChildNodes() {
    const bool userSQL = QueryType() == TQQ_SingleQueryType::qqsqt_UserSQL;
    std::vector<TQ_Quarvo*> children;
    if (QOMBuildMethod) {
        if (userSQL) {
            children = {Visuals()};
        } else {
            children = {Where(), Visuals(), Orders(), ResultFields()};
        }
    } else if (userSQL) {
        children = {Tables(), UserSQL()};
    } else {
        children = {Tables(), TemplateDef(), Where()};
        // Added in steps so that the display columns, where shown, stand between the conditions
        // and the sort columns.
        if (!InGraphicFrame()) children.push_back(Visuals());
        children.push_back(Orders());
        children.push_back(ResultFields());
    }
    for (TQ_Quarvo* child : children) TreeViewUI_AddChildClass(child);
}

// The name check searches upwards for the list, so it can only work once the query has its place
// in the collection. That is why it comes in this hook.
void TQClass_QQSingleQuery::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    CheckUniqueNames();
}

// Without an ancestor of that class nothing happens, and equal names are left as they are.
void TQClass_QQSingleQuery::CheckUniqueNames() {
    if (TQ_Quarvo* list = GetParentClass(ObjectQuerySingleQueries)) list->NeedUniqueCollectionItemNames();
}

void TQClass_QQSingleQuery::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    if (!PasteClass || static_cast<TClipInsertOption>(InsertOption) != TClipInsertOption::tclpo_PasteClass) return;
    AssignClass(PasteClass);
    // Has to follow AssignClass, which brings in the display columns of the pasted query. Emptied
    // beforehand, they would be back after the assignment.
    if (InGraphicFrame()) Visuals()->FreeAll();
}

// This accessor and the ones below must name the property number and class used in InitProperties.
TQClass_QQTables* TQClass_QQSingleQuery::Tables() const {
    return GetObjectAs<TQClass_QQTables>(3);
}

TQClass_QQTemplateDef* TQClass_QQSingleQuery::TemplateDef() const {
    return GetObjectAs<TQClass_QQTemplateDef>(4);
}

TQClass_QQWhere* TQClass_QQSingleQuery::Where() const {
    return GetObjectAs<TQClass_QQWhere>(5);
}

TQClass_QQVisuals* TQClass_QQSingleQuery::Visuals() const {
    return GetObjectAs<TQClass_QQVisuals>(6);
}

TQClass_QQUserSQL* TQClass_QQSingleQuery::UserSQL() const {
    return GetObjectAs<TQClass_QQUserSQL>(7);
}

TQClass_QQOrders* TQClass_QQSingleQuery::Orders() const {
    return GetObjectAs<TQClass_QQOrders>(10);
}

TQClass_QQResultFields* TQClass_QQSingleQuery::ResultFields() const {
    return GetObjectAs<TQClass_QQResultFields>(11);
}

// The two options are independent: a query of another kind with DetectDateTimeFields set gets only
// the time stamp option, and without it an empty set.
TQQ_DetectTableStructureOptions TQClass_QQSingleQuery::DetectTableStructureOptions() const {
    TQQ_DetectTableStructureOptions options;
    const TQQ_SingleQueryType type = QueryType();
    if (type == TQQ_SingleQueryType::qqsqt_UserSQL || type == TQQ_SingleQueryType::qqsqt_UserTemplate)
        options.Include(TQQ_DetectTableStructureOption::dtsopt_LongTableNames);
    if (DetectDateTimeFields()) options.Include(TQQ_DetectTableStructureOption::dtsopt_DetectExternalTimeStampFields);
    return options;
}

// ---------------------------------------------------------------------------------------------------------------
// Statement parts

QString TQClass_QQSingleQuery::AppendWhere(const QString& AWhere, TQQ_QueryBuildSQLOptions Options) const {
    // No parentheses are added around either side here. AND binds tighter than OR in SQL, so a
    // side with an OR at its top level has to bring its own.
    const QString clause = Where()->GetWhereClausel(Options, false);
    if (clause.isEmpty()) return AWhere;
    return AWhere.isEmpty() ? clause : AWhere + QStringLiteral(" AND ") + clause;
}

void TQClass_QQSingleQuery::GetVisualSelectList(TStringList& AList) const {
    Visuals()->AddToSelectList(AList);
    // The fields of the conditions come after the display columns, so the display columns keep
    // their places at the front of the list.
    if (Where()->UseExtendedSyntax()) Where()->AddToSelectList(AList);
}

QString TQClass_QQSingleQuery::GetVisualAndOrderOrderBy(bool ForQOM) const {
    return JoinNonEmpty({Orders()->GetOrderBy(ForQOM), Visuals()->GetOrderBy()}, QStringLiteral(", "));
}

// The display columns lead here, the reverse of the variant without a field list: when both fields
// are in the list, the same query gives "T.B, T.A".
QString TQClass_QQSingleQuery::GetVisualAndOrderOrderBy(bool ForQOM, const TStringList& AFieldList) const {
    return JoinNonEmpty({Visuals()->GetOrderBy(AFieldList), Orders()->GetOrderBy(ForQOM, AFieldList)},
                        QStringLiteral(", "));
}

// The leading blank lets the text be appended directly to a statement. Own sort terms win even
// when ATables is empty. Without them, a first table "A" and a location result give " ORDER BY
// A.LOCID".
QString TQClass_QQSingleQuery::GetOrderBy(TQQResultObjectType AResultType, const TStringList& ATables) const {
    QString terms = GetVisualAndOrderOrderBy(true);
    if (terms.isEmpty()) {
        if (ATables.Count() == 0) return QString();
        terms = ATables[0] + (AResultType == TQQResultObjectType::tmofot_mespoint ? QStringLiteral(".INVID")
                                                                                  : QStringLiteral(".LOCID"));
    }
    return QStringLiteral(" ORDER BY ") + terms;
}

// Tables A and B with project P1 give "(A.PRJ_ID = 'P1') AND (B.PRJ_ID = 'P1') AND (A.LOCID =
// B.LOCID)". Every later table is joined to the first one, not to its neighbour. One table leaves
// only its project term, and no table gives an empty text.
QString TQClass_QQSingleQuery::GetProjectJoinedWhere(const QString& APrjID, const TStringList& ATables) const {
    QStringList projects;
    for (int i = 0; i < ATables.Count(); ++i)
        projects << QLatin1Char('(') + FieldOf(ATables[i], "PRJ_ID") + QStringLiteral(" = ") + QuotedStr(APrjID) +
                        QLatin1Char(')');
    QStringList joins;
    for (int i = 1; i < ATables.Count(); ++i)
        joins << QLatin1Char('(') + FieldOf(ATables[0], "LOCID") + QStringLiteral(" = ") +
                     FieldOf(ATables[i], "LOCID") + QLatin1Char(')');
    return JoinNonEmpty({projects.join(QStringLiteral(" AND ")), joins.join(QStringLiteral(" AND "))},
                        QStringLiteral(" AND "));
}

// Builds the terms in the order of the text form: first the project terms, then the joins on
// LOCID. The project id goes in as a value instead of quoted text. Without tables the clause comes
// back as it was constructed.
TQDO_SQLClause TQClass_QQSingleQuery::GetProjectJoinedWhereBound(const QString& APrjID,
                                                                 const TStringList& ATables) const {
    TQDO_SQLClause clause;
    for (int i = 0; i < ATables.Count(); ++i)
        clause =
            QDO_ClauseAnd(clause, QDO_QueryConditionTerm(FieldOf(ATables[i], "PRJ_ID"), QStringLiteral("="), APrjID));
    for (int i = 1; i < ATables.Count(); ++i)
        clause =
            QDO_ClauseAnd(clause, QDO_QueryFieldsEqualTerm(FieldOf(ATables[0], "LOCID"), FieldOf(ATables[i], "LOCID")));
    return clause;
}

// Names no project: equating PRJ_ID between the tables pairs rows of the same project across the
// whole database. LOCID alone would also pair rows of different projects that share a number.
// Since one table gives an empty text, a caller has to check before putting a keyword in front.
QString TQClass_QQSingleQuery::GetDatabaseJoinedWhere(const TStringList& ATables) const {
    QStringList pairs;
    for (int i = 1; i < ATables.Count(); ++i)
        pairs << QLatin1Char('(') + FieldOf(ATables[0], "PRJ_ID") + QStringLiteral(" = ") +
                     FieldOf(ATables[i], "PRJ_ID") + QStringLiteral(") AND (") + FieldOf(ATables[0], "LOCID") +
                     QStringLiteral(" = ") + FieldOf(ATables[i], "LOCID") + QLatin1Char(')');
    return pairs.join(QStringLiteral(" AND "));
}

// Adds two terms for each later table, project first and then LOCID, so three tables give four
// terms.
TQDO_SQLClause TQClass_QQSingleQuery::GetDatabaseJoinedWhereBound(const TStringList& ATables) const {
    TQDO_SQLClause clause;
    for (int i = 1; i < ATables.Count(); ++i) {
        clause = QDO_ClauseAnd(clause,
                               QDO_QueryFieldsEqualTerm(FieldOf(ATables[0], "PRJ_ID"), FieldOf(ATables[i], "PRJ_ID")));
        clause =
            QDO_ClauseAnd(clause, QDO_QueryFieldsEqualTerm(FieldOf(ATables[0], "LOCID"), FieldOf(ATables[i], "LOCID")));
    }
    return clause;
}

// With a table A in Tables, "Max(A.DEPTH)" gives "A.DEPTH". Tables are tried in their list order,
// so when the expression names several, the one listed first wins, not the leftmost.
// IsFieldFunction stays true even when no table is found and the whole expression is returned.
QString TQClass_QQSingleQuery::CheckFieldFunction(const QString& AExpression, bool& IsFieldFunction) const {
    IsFieldFunction = AExpression.contains(QLatin1Char('('));
    if (!IsFieldFunction) return AExpression;
    const TQClass_QQTables& tables = *Tables();
    for (int i = 0; i < tables.Count(); ++i) {
        const TQClass_QQTable* table = tables.Table(i);
        // An empty name has to be skipped: indexOf finds an empty text at position 0, so the start
        // of the expression would be returned as if it were a field.
        if (!table || table->TableName().isEmpty()) continue;
        const qsizetype start = AExpression.indexOf(table->TableName(), 0, Qt::CaseInsensitive);
        if (start < 0) continue;
        // The scan starts on the table name itself and runs over the dot into the field name,
        // stopping for instance at ")" or a blank. An owner in front is left out:
        // "Max(dbo.A.DEPTH)" still gives "A.DEPTH".
        qsizetype end = start;
        while (end < AExpression.size() &&
               (AExpression[end].isLetterOrNumber() || AExpression[end] == QLatin1Char('_') ||
                AExpression[end] == QLatin1Char('.')))
            ++end;
        return AExpression.mid(start, end - start);
    }
    return AExpression;
}

// ---------------------------------------------------------------------------------------------------------------
// Loaded results of object frames

void TQClass_QQSingleQuery::GetActFrameResult(TQQResultObjectType AObjectType, const QString& AINVID,
                                              const TQClass_PreSelection* APreSelection, const QString& ATableSelection,
                                              int AOptions, TQClass_Table& AResultTable) const {
    // Emptied before the lookup, so an object without a loaded result leaves the caller with an
    // empty table and not with the rows of an earlier call.
    AResultTable.ClearRecords();
    AResultTable.TableStructure()->GetFieldDefs()->FreeAll();
    const TLoadedSingleQueryResult* loaded = LoadedResults->FindResult(AObjectType, AINVID);
    if (!loaded) return;
    // The structure comes first so that the appended records find their fields. All later steps
    // work on AResultTable, which leaves the loaded result unchanged for the next call with other
    // selections.
    AResultTable.TableStructure()->AssignClass(loaded->ResultTable->TableStructure());
    AResultTable.AppendTable(loaded->ResultTable.get(), false);
    // Comes before the selections, so they run on a table in which the combined sample time has
    // already been built.
    if (AOptions & CombineSampleTime) AResultTable.BuildSMPDATTIM();
    if (APreSelection) {
        TStringList selections;
        APreSelection->AddSelectorsToList(selections);
        for (int i = 0; i < selections.Count(); ++i)
            AResultTable.TryMakeSelection(selections[i], QLatin1Char('%'), QLatin1Char('_'));
    }
    if (!ATableSelection.isEmpty()) AResultTable.TryMakeSelection(ATableSelection, QLatin1Char('%'), QLatin1Char('_'));
    // Comes last, so the selections above compare the values as loaded and not their
    // interpretation. The whole option word is passed on, not just bit 0.
    if (AOptions & InterpretValues) AResultTable.MakeInterpretation(AOptions);
}

// Clears nothing, unlike GetActFrameResult, so calls for several objects collect their field
// definitions in one table. No records are added.
void TQClass_QQSingleQuery::AddActResultStructure(TQQResultObjectType AObjectType, const QString& AINVID,
                                                  TQClass_Table& AResultTable) const {
    const TLoadedSingleQueryResult* loaded = LoadedResults->FindResult(AObjectType, AINVID);
    if (!loaded) return;
    AResultTable.TableStructure()->GetFieldDefs()->AddCollectionClassItems(
        loaded->ResultTable->TableStructure()->GetFieldDefs());
}

void TQClass_QQSingleQuery::ClearLoadedResults() {
    LoadedResults->FreeAll();
}

// ---------------------------------------------------------------------------------------------------------------
// Template and alternative command

void TQClass_QQSingleQuery::SetDefaultTemplateFieldsToTable(const QString& ATableName, TWhatFields AWhatFields) {
    // Only the Where kind is tested; the code after this block serves the destination fields.
    if (AWhatFields == TWhatFields::templateFields_Where) {
        TQClass_QQTemplateWhereFields& fields = *TemplateDef()->TemplateWhereFields();
        fields.SetWherePRJIDField(FieldOf(ATableName, "PRJ_ID"));
        fields.SetWhereLOCIDField(FieldOf(ATableName, "LOCID"));
        fields.SetWhereINVIDField(FieldOf(ATableName, "INVID"));
        fields.SetWhereProjectGUIDField(ATableName + QLatin1Char('.') + ProjectGUIDField);
        return;
    }
    TQClass_QQTemplateDestFields& fields = *TemplateDef()->TemplateDestFields();
    fields.SetDestPRJIDField(FieldOf(ATableName, "PRJ_ID"));
    fields.SetDestLOCIDField(FieldOf(ATableName, "LOCID"));
    fields.SetDestINVIDField(FieldOf(ATableName, "INVID"));
    fields.SetDestXCOORDField(FieldOf(ATableName, "XCOORD"));
    fields.SetDestYCOORDField(FieldOf(ATableName, "YCOORD"));
    // The object id field is bound to the same column as the INVID field above.
    fields.SetDestOIDField(FieldOf(ATableName, "INVID"));
    fields.SetDestEPSGField(FieldOf(ATableName, "EPSG"));
}

// Prefix "P" gives the table "P_LOC_LOCREG". Nothing is cleared first, so tables and columns
// already in the query remain beside the added ones.
void TQClass_QQSingleQuery::InitLocRegQuery(const QString& ATableSetPrefix) {
    SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    const QString table = ATableSetPrefix + QStringLiteral("_LOC_LOCREG");
    Tables()->AddTable(table);
    Visuals()->AddVisual(FieldOf(table, "LONGNAME"));
    ResultFields()->AddResultField(FieldOf(table, "LONGNAME"));
    TemplateDef()->TemplateJoin()->SetFrom(table);
    SetDefaultTemplateFieldsToTable(table, TWhatFields::templateFields_Where);
    SetDefaultTemplateFieldsToTable(table, TWhatFields::templateFields_Dest);
}

QString TQClass_QQSingleQuery::GetUserTemplateObjIDWhere(TQQ_QueryParentNodeType AParentNodeType,
                                                         const QString& ATemplateObjID, const QString& AProjectGUID,
                                                         bool APreview) {
    TQClass_QQTemplateWhereFields& fields = *TemplateDef()->TemplateWhereFields();
    // Writes the fallback into the template itself, so it is still there after the call; this is
    // why the method is not const. The other fields have no fallback and are used as set.
    if (fields.WhereProjectGUIDField().isEmpty()) fields.SetWhereProjectGUIDField(ProjectGUIDField);
    const auto term = [](const QString& AField, const QString& AValue) {
        return QLatin1Char('(') + AField + QStringLiteral(" = ") + AValue + QLatin1Char(')');
    };
    using enum TQQ_QueryParentNodeType;
    // Node kinds without a case of their own give an empty text, which means no restriction.
    switch (AParentNodeType) {
    case qqqn_Project:
    case qqqn_ProjectQueries:
        return term(fields.WhereProjectGUIDField(),
                    QuotedStr(APreview ? QStringLiteral("$ProjectGUID") : AProjectGUID));
    case qqqn_Location:
        // Id "ABCDEF0012" with the fields A.PRJ_ID and A.LOCID gives "(A.PRJ_ID = 'ABCDEF') AND
        // (A.LOCID = 12)"; the location is a number and therefore stands without quotes. In a
        // preview the id is not converted, so one without a number there raises nothing.
        return term(fields.WherePRJIDField(), QuotedStr(APreview ? QStringLiteral("$PRJID") : ATemplateObjID.left(6))) +
               QStringLiteral(" AND ") +
               term(fields.WhereLOCIDField(),
                    APreview ? QStringLiteral("$LOCID") : QString::number(LocationNumber(ATemplateObjID)));
    case qqqn_Mespoint:
        return term(fields.WhereINVIDField(), QuotedStr(APreview ? QStringLiteral("$INVID") : ATemplateObjID));
    default:
        return QString();
    }
}

// Has no preview form, so a location node always converts its id and can raise. The fallback for
// the GUID field is stored in the template here as well.
TQDO_SQLClause TQClass_QQSingleQuery::GetUserTemplateObjIDWhereBound(TQQ_QueryParentNodeType AParentNodeType,
                                                                     const QString& ATemplateObjID,
                                                                     const QString& AProjectGUID) {
    TQClass_QQTemplateWhereFields& fields = *TemplateDef()->TemplateWhereFields();
    if (fields.WhereProjectGUIDField().isEmpty()) fields.SetWhereProjectGUIDField(ProjectGUIDField);
    const QString equals = QStringLiteral("=");
    using enum TQQ_QueryParentNodeType;
    switch (AParentNodeType) {
    case qqqn_Project:
    case qqqn_ProjectQueries:
        return QDO_QueryConditionTerm(fields.WhereProjectGUIDField(), equals, AProjectGUID);
    case qqqn_Location: {
        // Converted before any term is built and passed on as an int, so LOCID is compared with a
        // number and not with a text.
        const int location = LocationNumber(ATemplateObjID);
        return QDO_ClauseAnd(QDO_QueryConditionTerm(fields.WherePRJIDField(), equals, ATemplateObjID.left(6)),
                             QDO_QueryConditionTerm(fields.WhereLOCIDField(), equals, location));
    }
    case qqqn_Mespoint:
        return QDO_QueryConditionTerm(fields.WhereINVIDField(), equals, ATemplateObjID);
    default:
        return {};
    }
}

void TQClass_QQSingleQuery::GetTemplateSQLParams(const QString& AOwner, TStringList& AList, const QSqlDriver* ADriver) {
    if (QueryType() != TQQ_SingleQueryType::qqsqt_UserTemplate) return;
    const TQClass_QQTables& tables = *Tables();
    // Runs before the clause is formed, so whatever it changes in the conditions is part of the
    // WHERE text.
    Where()->CheckFinalConditions();
    // Every part is formed before the first item is appended: a refusal leaves the list as it was.
    const QString where =
        QDO_ClauseTextWithLiterals(Where()->GetWhereClauselBound({TQQ_QueryBuildSQLOption::qbusqlo_Execute}), ADriver);
    // Each item has the form key=value, so the sort part comes from GetVisualAndOrderOrderBy,
    // which adds no " ORDER BY " of its own. All four items are added even when a part is empty.
    const QStringList items = {
        QStringLiteral("SELECT=") + tables.AddDBOwnerNames(AOwner, tables.TablesSelectAll()),
        QStringLiteral("FROM=") + tables.AddDBOwnerNames(AOwner, TemplateDef()->TemplateJoin()->From()),
        QStringLiteral("WHERE=") + tables.AddDBOwnerNames(AOwner, where),
        QStringLiteral("ORDER BY=") + tables.AddDBOwnerNames(AOwner, GetVisualAndOrderOrderBy(false))};
    for (const QString& item : items) AList.Add(item);
}

// Compares only the start of the command and returns it unchanged, in its own upper and lower
// case. An empty command matches no keyword and raises too.
QString TQClass_QQSingleQuery::CheckAlternateSQL() const {
    const QString sql = UserSQL()->SQL();
    for (const char* keyword : {"SELECT", "EXEC", "TRANSFORM"})
        if (sql.startsWith(QLatin1String(keyword), Qt::CaseInsensitive)) return sql;
    throw EQuarvoError::CreateRes(2566);
}

void TQClass_QQSingleQuery::ChangeQueryPrjID(const QString& AOldPrjID, const QString& ANewPrjID) {
    const QString sql = UserSQL()->SQL();
    if (AOldPrjID == ANewPrjID || sql.isEmpty()) return;
    // The quotes belong to the search text, so a longer id stays untouched: changing P1 to P2
    // turns 'P1' into 'P2' but leaves 'P10' alone. The replacement works on a copy because replace
    // changes the string in place.
    UserSQL()->SetSQL(QString(sql).replace(QuotedStr(AOldPrjID), QuotedStr(ANewPrjID), Qt::CaseSensitive));
}

// ---------------------------------------------------------------------------------------------------------------
// Lists

void TQClass_QQSingleQueries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQSingleQuery::Class());
}

QString TQClass_QQSingleQueries::GetUserClassName() const {
    const TQClass_QQQuery* query = GetParentClass<TQClass_QQQuery>();
    return GetText(!query || query->QueryType() == TQQ_QueryType::qqqqt_SysExecute ? 2398 : 3489);
}

// The inherited values are filled in first so that the ones set here have the last word.
void TQClass_QQSingleQueries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QQSingleQuery::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 305;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.OrderImportant = false;
}

// An item of another class gives null, which is why the loops below test the pointer before using
// it.
TQClass_QQSingleQuery* TQClass_QQSingleQueries::SingleQuery(int AIndex) const {
    return dynamic_cast<TQClass_QQSingleQuery*>(CollectionItemClass(AIndex));
}

TQClass_QQSingleQuery* TQClass_QQSingleQueries::AddSingleQuery() {
    return AddClassToCollection<TQClass_QQSingleQuery>();
}

bool TQClass_QQSingleQueries::HasParams() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQSingleQuery* query = SingleQuery(i); query && query->Where()->HasParams()) return true;
    return false;
}

// Besides the queries of embedded layouts, those with SortID 0 are left out as well.
void TQClass_QQSingleQueries::ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QQSingleQuery* query = SingleQuery(i); query && query->SortID != 0 && !query->IsInEmbeddedLayout())
            ListViewClasses->AddToCollector(query);
}

// Needs the number of a real layer: -1 is the default of every query outside an embedded layout,
// so passing it would free exactly those. The loop runs backwards so that freeing an item does not
// shift the ones still to be checked.
void TQClass_QQSingleQueries::RemoveEmbeddedLayoutQueries(int AEmbeddedLayoutLayer) {
    for (int i = Count() - 1; i >= 0; --i)
        if (const TQClass_QQSingleQuery* query = SingleQuery(i);
            query && query->EmbeddedLayoutLayer == AEmbeddedLayoutLayer)
            AtFree(i);
}

// Properties 1 and 4 hold lists of the same class, so only the number tells the ordinary queries
// from the sequence queries. A query in either list has an ancestor of class 414, so the name
// check applies in both.
void TQClass_QQQueries::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQSingleQueries::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetSortType(TQQ_SingleQueriesSort::qqsqs_NoSort);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, false);
    InitQuarvoClass(TQClass_QQSingleQueries::Class(), 4);
}

TQClass_QQSingleQueries* TQClass_QQQueries::SingleQueries() const {
    return GetObjectAs<TQClass_QQSingleQueries>(1);
}

TQClass_QQSingleQueries* TQClass_QQQueries::SequenceQueries() const {
    return GetObjectAs<TQClass_QQSingleQueries>(4);
}

} // namespace quarvo
