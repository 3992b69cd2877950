// A single query with all its parts: stored and loaded without loss, copied with its run-time fields, and the
// statement parts, restrictions and checks it assembles from its parts.
#include "queries/objectqueries/TQClass_QQSingleQuery.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "platform/Variants.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/NodeViewSupport.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using enum TQQ_QueryBuildSQLOption;

namespace {

// Order and duplicates are kept. This matters because GetOrderBy and the joined WHERE clauses give
// the first table of a list a special role.
TStringList Lines(const QStringList& ALines) {
    TStringList list;
    for (const QString& line : ALines) list.Add(line);
    return list;
}

// Turns a filled list back into a QStringList, so one comparison covers count, order and text, and
// a failing test prints both lists.
QStringList Texts(const TStringList& AList) {
    QStringList texts;
    for (int i = 0; i < AList.Count(); ++i) texts << AList[i];
    return texts;
}

// A single query with every part: tables, template, two groups (one with a parameter and an interval condition),
// display columns, sort columns, result fields and an alternative command with a field mapping.
std::unique_ptr<TQClass_QQSingleQuery> FullSingleQuery() {
    // The values below mostly differ from those of a new single query, because a part that got
    // lost in storing or copying would otherwise come back as its default and go unnoticed.
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    single->SetQueryName(QStringLiteral("Wells"));
    single->SetQueryDescription(QStringLiteral("all wells"));
    single->SetPreviewTableValues(true);
    single->SetAndTree(true);
    single->SetVisualMacro(QStringLiteral("$LONGNAME$"));
    single->SetVisualUpdateMacro(QStringLiteral("$SHORTNAME$"));
    single->SetDetectDateTimeFields(true);
    // InitLocRegQuery writes its own tables, FROM text, display column and fields. It has to run
    // before the setters below, or it would replace the join set there. It also brings one result
    // field and no sort column, which is why later tests find two result fields but address the
    // added sort column as Order(0).
    single->InitLocRegQuery(QStringLiteral("QUARVO"));
    single->Tables()->AddTable(QStringLiteral("QUARVO_LOC_FILREG"));
    single->TemplateDef()->TemplateJoin()->SetFrom(QStringLiteral("QUARVO_LOC_LOCREG INNER JOIN QUARVO_LOC_FILREG"));
    single->TemplateDef()->TemplateDestFields()->SetDestWKTField(QStringLiteral("QUARVO_LOC_LOCREG.WKT"));
    // A new template definition has QOMDistinct true and IgnoreSQLError false, so both flags are
    // turned round here.
    single->TemplateDef()->SetQOMDistinct(false);
    single->TemplateDef()->SetIgnoreSQLError(true);
    TQClass_QQOr& first = *single->Where()->AddOr();
    first.AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.LOCTYPE"), QStringLiteral("= 'BORE'"), true);
    // The condition with the marker ":?" is Or(0), And(1). The copy test reaches it by these
    // indexes, so conditions may not be added in front of it without adapting that test.
    TQClass_QQAnd& param =
        *first.AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"), QStringLiteral("LIKE :?"), false);
    param.SetDefaultValue(QStringLiteral("B%"));
    param.SetLastParamValue(QStringLiteral("B1%"));
    param.SetLastOperator(QStringLiteral("LIKE "));
    // The interval condition sits alone in the second group, as Or(1), And(0). The storage test
    // reads its distance of 2.5 back from there.
    TQClass_QQAnd& interval =
        *single->Where()->AddOr()->AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.DEPTH"), QStringLiteral("= :?"), true);
    interval.SetAddDistanceValue(true);
    interval.SetDistanceValue(2.5);
    single->Visuals()->AddVisual(QStringLiteral("QUARVO_LOC_LOCREG.DEPTH"), QStringLiteral(" m"),
                                 TQQ_VisualSort::qqvs_DescSort);
    TQClass_QQOrder& order = *single->Orders()->AddOrder(QStringLiteral("QUARVO_LOC_LOCREG.SHORTNAME"));
    // A new sort column sorts ascending and has UseQOM set. Descending order and a cleared flag
    // therefore prove that both values were really loaded.
    order.SetSortType(TQQ_OrderSort::qqvo_DescSort);
    order.SetUseQOM(false);
    single->ResultFields()->AddResultField(QStringLiteral("QUARVO_LOC_FILREG.INVID"));
    // The query type stays that of a user template. The alternative command is filled all the
    // same, because it must be stored whether or not the type uses it.
    single->UserSQL()->SetSQL(QStringLiteral("SELECT * FROM QUARVO_LOC_LOCREG WHERE PRJ_ID = 'P00001'"));
    // The mapping contains a CR LF pair, so the round trip also shows that line breaks inside a
    // text survive unchanged.
    single->UserSQL()->UserSQLFieldMapping()->SetFieldMapping(QStringLiteral("DEPTH=LOCREG.DEPTH\r\nX=LOCREG.XCOORD"));
    return single;
}

// The defaults are a contract with stored data and with the other tests, which only set what
// differs from them. Changing a default here changes what a query without that value means.
TEST(SingleQuery, ANewSingleQueryIsAnUnnamedTemplate) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    EXPECT_EQ(single->QueryName(), QStringLiteral("Unnamed"));
    EXPECT_EQ(single->QueryType(), TQQ_SingleQueryType::qqsqt_UserTemplate);
    EXPECT_FALSE(single->AndTree());
    // Minus one stands for no layer, since zero would be a valid-looking index. IsInEmbeddedLayout
    // is false with this value.
    EXPECT_EQ(single->EmbeddedLayoutLayer, -1);
    EXPECT_FALSE(single->IsInEmbeddedLayout());
    const TQClass_QQTemplateDef& templateDef = *single->TemplateDef();
    EXPECT_TRUE(templateDef.QOMDistinct());
    EXPECT_FALSE(templateDef.IgnoreSQLError());
    EXPECT_TRUE(templateDef.TemplateJoin()->From().isEmpty());
    const TQClass_QQTemplateDestFields& dest = *templateDef.TemplateDestFields();
    // The destination fields start with plain column names without a table, whereas the
    // restricting fields checked below start empty.
    EXPECT_EQ(QStringList({dest.DestXCOORDField(), dest.DestYCOORDField(), dest.DestOIDField(), dest.DestEPSGField()}),
              QStringList({"XCOORD", "YCOORD", "INVID", "EPSG"}));
    EXPECT_TRUE(templateDef.TemplateWhereFields()->WherePRJIDField().isEmpty());
    // A condition added without arguments counts as required. If its parameter has no value, it is
    // reported as empty instead of being left out quietly.
    EXPECT_TRUE(single->Where()->AddOr()->AddAnd()->ParamRequired());
    EXPECT_EQ(single->Visuals()->AddVisual()->SortType(), TQQ_VisualSort::qqvs_AscSort);
    const TQClass_QQOrder& order = *single->Orders()->AddOrder();
    EXPECT_EQ(order.SortType(), TQQ_OrderSort::qqvo_AscSort);
    EXPECT_TRUE(order.UseQOM() && order.UseDB());
    EXPECT_EQ(single->GetUserClassName(), QStringLiteral("Unnamed"));
    // With a name the caption is the name itself. An empty name is accepted by the setter and only
    // the caption falls back to a general text.
    single->SetQueryName(QString());
    EXPECT_EQ(single->GetUserClassName(), QStringLiteral("Sub-query"));
    EXPECT_EQ(single->GetHelpClassID(nullptr), 6975);
    EXPECT_EQ(single->Orders()->GetHelpClassID(nullptr), 6951);
    EXPECT_EQ(single->UserSQL()->GetHelpClassID(nullptr), 11505);
}

// The stored bytes serve as the reference: the query is stored, loaded into a fresh object, and
// stored again.
TEST(SingleQuery, EveryPartIsStoredAndLoadedByteForByte) {
    auto single = FullSingleQuery();
    // Run-time values that are never stored.
    single->RecCnt = 7;
    // The runtime value goes on the interval condition, so that the check on the loaded condition
    // further down would see it if it had found its way into the stream.
    single->Where()->Or(1)->Ands()->And(0)->RuntimeParam = QStringLiteral("10");
    const QByteArray bytes = test::StoredBytes(*single);

    auto loaded = CreateRoot<TQClass_QQSingleQuery>();
    TQuarvoStream stream(bytes);
    loaded->LoadQuarvoClassFromStream(stream);
    // Equal bytes show that loading lost nothing that was in the stream. They can't show a part
    // that was never written, because it would be absent both times; the comparison with the
    // source in the next line covers that.
    EXPECT_EQ(test::StoredBytes(*loaded), bytes);
    // The source has RecCnt 7 and a runtime parameter, the loaded query has neither, and they
    // still compare as identical. Run-time fields do not take part in the comparison.
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(single.get()));
    EXPECT_EQ(loaded->UserSQL()->UserSQLFieldMapping()->FieldMapping(),
              QStringLiteral("DEPTH=LOCREG.DEPTH\r\nX=LOCREG.XCOORD"));
    EXPECT_EQ(loaded->Orders()->Order(0)->SortType(), TQQ_OrderSort::qqvo_DescSort);
    EXPECT_FALSE(loaded->Orders()->Order(0)->UseQOM());
    // One field comes from InitLocRegQuery and one was added by hand, which makes two.
    EXPECT_EQ(loaded->ResultFields()->Count(), 2);
    // And(0) of the second group is the interval condition. A distance of 2.5 has an exact binary
    // form, so nothing is rounded on the way.
    EXPECT_DOUBLE_EQ(loaded->Where()->Or(1)->Ands()->And(0)->DistanceValue(), 2.5);
    // Every run-time field starts empty.
    EXPECT_EQ(loaded->RecCnt, 0);
    EXPECT_TRUE(loaded->ParentTemplateObjID.isEmpty());
    EXPECT_EQ(loaded->LoadedResults->Count(), 0);
    const TQClass_QQAnd& loadedInterval = *loaded->Where()->Or(1)->Ands()->And(0);
    EXPECT_TRUE(loadedInterval.RuntimeParam.isEmpty() && loadedInterval.FinalCondition.isEmpty() &&
                loadedInterval.FinalOperator.isEmpty() && !loadedInterval.FinalValue.isValid());

    // A single query stored before the alternative command, the sort columns and the result fields were declared
    // reads with those parts empty.
    auto older = FullSingleQuery();
    // Freeing the child objects before storing yields a stream without them, which imitates the
    // older format without keeping a stored sample. The indexes depend on the order in which the
    // single query declares its parts.
    older->FreeObject(7);
    older->FreeObject(10);
    older->FreeObject(11);
    TQuarvoStream olderStream(test::StoredBytes(*older));
    auto fromOlder = CreateRoot<TQClass_QQSingleQuery>();
    fromOlder->LoadQuarvoClassFromStream(olderStream);
    // The part must exist even though the stream had none, since callers use UserSQL() without a
    // null check. ASSERT stops the test here because the next line dereferences the pointer.
    ASSERT_NE(fromOlder->UserSQL(), nullptr);
    EXPECT_TRUE(fromOlder->UserSQL()->SQL().isEmpty());
    EXPECT_EQ(fromOlder->Orders()->Count(), 0);
    EXPECT_EQ(fromOlder->ResultFields()->Count(), 0);
    // Both condition groups still arrive, so the absent parts do not shift the reading of those
    // that are present.
    EXPECT_EQ(fromOlder->Where()->Count(), 2);
}

// Every run-time field set below gets a value other than its default. The expectations after
// AssignClass then fall into two groups: fields that travel with the copy and fields that start
// afresh.
TEST(SingleQuery, ACopyTakesOnlyTheListedRunTimeFields) {
    auto single = FullSingleQuery();
    single->ParentTemplateObjID = QStringLiteral("P000010042");
    single->ParentNodeType = TQQ_QueryParentNodeType::qqqn_Location;
    single->RecCnt = 12;
    single->Inserted = 3;
    single->LastExecuteSQL = QStringLiteral("statement");
    single->QOMBuildMethod = true;
    single->EmbeddedLayoutLayer = 4;
    single->TempTemplateName = QStringLiteral("template");
    // The list takes over ownership through the unique_ptr. A copy sharing or repeating these
    // results would show up as a count other than zero.
    single->LoadedResults->Add(std::make_unique<TLoadedSingleQueryResult>());
    TQClass_QQAnd& param = *single->Where()->Or(0)->Ands()->And(1);
    param.RuntimeParam = QStringLiteral("B2");
    // The operator must be set before the final condition, which is put together from both: "LIKE
    // " and "'B2'" give "LIKE 'B2'". The second argument of the next call is the typed value, kept
    // separately in FinalValue.
    param.FinalOperator = QStringLiteral("LIKE ");
    param.SetFinalConditionParam(QStringLiteral("'B2'"), QStringLiteral("B2"));
    // The address only has to be non-null, and the condition itself is at hand. The pointer
    // belongs to the source's surroundings, so a copy must not carry it along.
    param.DistanceEdit = &param;

    auto copy = CreateRoot<TQClass_QQSingleQuery>();
    copy->AssignClass(single.get());
    EXPECT_EQ(copy->ParentTemplateObjID, QStringLiteral("P000010042"));
    EXPECT_EQ(copy->ParentNodeType, TQQ_QueryParentNodeType::qqqn_Location);
    EXPECT_EQ(copy->RecCnt, 12);
    // From here to the loaded results the copy shows the values of a new query. Execution
    // counters, the last statement and the build method describe a run of the source, which the
    // copy has not had.
    EXPECT_EQ(copy->Inserted, 0);
    EXPECT_TRUE(copy->LastExecuteSQL.isEmpty());
    EXPECT_FALSE(copy->QOMBuildMethod);
    // The default to expect is minus one, not zero.
    EXPECT_EQ(copy->EmbeddedLayoutLayer, -1);
    EXPECT_TRUE(copy->TempTemplateName.isEmpty());
    EXPECT_EQ(copy->LoadedResults->Count(), 0);
    // The conditions are children of the query, so their run-time fields only arrive if the
    // copying reaches down through groups and conditions.
    const TQClass_QQAnd& copied = *copy->Where()->Or(0)->Ands()->And(1);
    EXPECT_EQ(copied.RuntimeParam, QStringLiteral("B2"));
    EXPECT_EQ(copied.FinalCondition, QStringLiteral("LIKE 'B2'"));
    EXPECT_EQ(copied.FinalOperator, QStringLiteral("LIKE "));
    EXPECT_EQ(VarAsString(copied.FinalValue), QStringLiteral("B2"));
    EXPECT_EQ(copied.DistanceEdit, nullptr);
}

// Two methods build the sort text. GetOrderBy returns a complete " ORDER BY ..." with a leading
// blank and has a fallback, while GetVisualAndOrderOrderBy returns the bare column list. Sort
// columns come before display columns in both when no list restricts them.
TEST(SingleQuery, OrderByUsesSortAndDisplayColumnsOrFallsBackToTheFirstTable) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    const TStringList tables = Lines({"A", "B"});
    // Without any usable column the first table and the object type decide: LOCID for a location,
    // INVID for a measuring point. Table B plays no part, so the order of the list matters.
    EXPECT_EQ(single->GetOrderBy(TQQResultObjectType::tmofot_location, tables), QStringLiteral(" ORDER BY A.LOCID"));
    EXPECT_EQ(single->GetOrderBy(TQQResultObjectType::tmofot_mespoint, tables), QStringLiteral(" ORDER BY A.INVID"));
    // A display column without sorting does not count as a sort column, so the fallback still
    // applies although a column now exists.
    single->Visuals()->AddVisual(QStringLiteral("A.N"), QString(), TQQ_VisualSort::qqvs_NoSort);
    EXPECT_EQ(single->GetOrderBy(TQQResultObjectType::tmofot_location, tables), QStringLiteral(" ORDER BY A.LOCID"));
    single->Visuals()->AddVisual(QStringLiteral("A.V"), QString(), TQQ_VisualSort::qqvs_DescSort);
    single->Visuals()->AddVisual(QStringLiteral("A.W"));
    // A.O has UseQOM cleared and is therefore missing from GetOrderBy, yet it appears when
    // GetVisualAndOrderOrderBy is called with false.
    single->Orders()->AddOrder(QStringLiteral("A.O"))->SetUseQOM(false);
    single->Orders()->AddOrder(QStringLiteral("A.P"))->SetSortType(TQQ_OrderSort::qqvo_DescSort);
    // The sort column without a field name is skipped in both sort texts, where it would leave a
    // stray comma. The select list below does take it, as an empty entry.
    single->Orders()->AddOrder(QString());
    EXPECT_EQ(single->GetOrderBy(TQQResultObjectType::tmofot_location, tables),
              QStringLiteral(" ORDER BY A.P DESC, A.V DESC, A.W"));
    EXPECT_EQ(single->GetVisualAndOrderOrderBy(false), QStringLiteral("A.O, A.P DESC, A.V DESC, A.W"));
    // Restricted to a list, the display columns come first.
    EXPECT_EQ(single->GetVisualAndOrderOrderBy(false, Lines({"a.w", "A.O"})), QStringLiteral("A.W, A.O"));

    // Display columns repeat fields in the select list; sort columns and result fields add only new ones.
    TStringList select;
    single->Visuals()->AddToSelectList(select);
    single->Visuals()->AddToSelectList(select);
    // Three display columns added twice make six entries. The unsorted A.N is among them, because
    // the sort setting has no influence on the selection.
    EXPECT_EQ(select.Count(), 6);
    single->Orders()->AddToSelectList(true, select);
    // The first six entries are the display columns. Passing true leaves out A.O, whose UseQOM is
    // off, so A.P and the empty name are what is added.
    EXPECT_EQ(Texts(select).mid(6), QStringList({"A.P", ""}));
    // "a.p" equals the existing A.P when case is ignored and is not added again. Only A.R is new,
    // so the count goes from eight to nine.
    single->ResultFields()->AddResultField(QStringLiteral("a.p"));
    single->ResultFields()->AddResultField(QStringLiteral("A.R"));
    single->ResultFields()->AddToSelectList(select);
    EXPECT_EQ(select.Count(), 9);
    EXPECT_EQ(single->Visuals()->GetFieldList(), QStringLiteral("A.N, A.V, A.W"));
}

// AppendWhere joins a clause that the caller already has with the one from the condition tree. The
// join word may only appear when both sides have text.
TEST(SingleQuery, TheWhereClauseIsAppendedAndExtendedConditionsJoinTheSelectList) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    // The tree is still empty, so the given clause comes back unchanged, without a trailing AND.
    EXPECT_EQ(single->AppendWhere(QStringLiteral("(P = 1)"), {qbusqlo_Preview}), QStringLiteral("(P = 1)"));
    single->Visuals()->AddVisual(QStringLiteral("A.N"));
    single->Where()->AddOr()->AddAnd(QStringLiteral("A.X"), QStringLiteral(">1"), true);
    // The opposite case: with no clause given, the result starts directly with the tree's own
    // text.
    EXPECT_EQ(single->AppendWhere(QString(), {qbusqlo_Preview}), QStringLiteral("(A.X >1)"));
    EXPECT_EQ(single->AppendWhere(QStringLiteral("(P = 1)"), {qbusqlo_Preview}),
              QStringLiteral("(P = 1) AND (A.X >1)"));
    TStringList select;
    // A.X >1 is an ordinary condition that the database can evaluate by itself, so its field is
    // not needed in the result and only the display column is selected.
    single->GetVisualSelectList(select);
    EXPECT_EQ(Texts(select), QStringList({"A.N"}));
    // The in-memory evaluation of an extended condition needs its field in the result.
    single->Where()->Or(0)->AddAnd(QStringLiteral("A.C"), QStringLiteral("INTREE ('G')"), true);
    TStringList extended;
    single->GetVisualSelectList(extended);
    // A single extended condition is enough to bring in the fields of the whole tree. A.X is
    // selected too, although its own condition is an ordinary one.
    EXPECT_EQ(Texts(extended), QStringList({"A.N", "A.X", "A.C"}));
}

// Both restrictions use the first table as the centre. Every further table is joined to T0, not to
// its neighbour, so T2 is compared with T0 and not with T1.
TEST(SingleQuery, ProjectAndDatabaseRestrictionsOfTheTables) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    // With one table there is nothing to join, which leaves the project condition alone here and
    // an empty database restriction in the next line.
    EXPECT_EQ(single->GetProjectJoinedWhere(QStringLiteral("P1"), Lines({"T0"})), QStringLiteral("(T0.PRJ_ID = 'P1')"));
    EXPECT_TRUE(single->GetDatabaseJoinedWhere(Lines({"T0"})).isEmpty());
    const TStringList three = Lines({"T0", "T1", "T2"});
    EXPECT_EQ(single->GetProjectJoinedWhere(QStringLiteral("P1"), three),
              QStringLiteral("(T0.PRJ_ID = 'P1') AND (T1.PRJ_ID = 'P1') AND (T2.PRJ_ID = 'P1') AND "
                             "(T0.LOCID = T1.LOCID) AND (T0.LOCID = T2.LOCID)"));
    // The quote in P'1 would have to be doubled in a literal. As a bound value it stays as it is,
    // and it is supplied once per table because each placeholder has its own number.
    const TQDO_SQLClause bound = single->GetProjectJoinedWhereBound(QStringLiteral("P'1"), three);
    EXPECT_EQ(bound.Text(), QStringLiteral("(T0.PRJ_ID = :W0) AND (T1.PRJ_ID = :W1) AND (T2.PRJ_ID = :W2) AND "
                                           "(T0.LOCID = T1.LOCID) AND (T0.LOCID = T2.LOCID)"));
    EXPECT_EQ(bound.Values(), QVariantList({"P'1", "P'1", "P'1"}));
    // No project is given here, so PRJ_ID must be joined as well. LOCID alone would mix locations
    // of different projects that have the same number.
    EXPECT_EQ(single->GetDatabaseJoinedWhere(three),
              QStringLiteral("(T0.PRJ_ID = T1.PRJ_ID) AND (T0.LOCID = T1.LOCID) AND (T0.PRJ_ID = T2.PRJ_ID) AND "
                             "(T0.LOCID = T2.LOCID)"));
    // The restriction compares columns with columns only, so there is no value to bind and both
    // forms have the same text.
    EXPECT_EQ(single->GetDatabaseJoinedWhereBound(three).Text(), single->GetDatabaseJoinedWhere(three));
    // A table name cannot be bound and goes into the statement as text. A name with a blank and a
    // comment mark is therefore refused by an exception.
    EXPECT_ANY_THROW(single->GetProjectJoinedWhereBound(QStringLiteral("P1"), Lines({"T0 --"})));
}

// The kind of the parent node selects which fields restrict the query. The same case table checks
// three outputs: text with literals, preview with placeholders, and bound text with its values.
TEST(SingleQuery, TheRestrictionToTheNodeBindsItsValuesAndPreviewsPlaceholders) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    TQClass_QQTemplateWhereFields& fields = *single->TemplateDef()->TemplateWhereFields();
    fields.SetWherePRJIDField(QStringLiteral("L.PRJ_ID"));
    fields.SetWhereLOCIDField(QStringLiteral("L.LOCID"));
    fields.SetWhereINVIDField(QStringLiteral("L.INVID"));
    using enum TQQ_QueryParentNodeType;
    // For a location the identifier is cut by position: the first six characters "ABC123" are the
    // project, and characters 7 to 10, "0042", become the number 42 without leading zeros.
    const QString id = QStringLiteral("ABC1230042");
    const QString guid = QStringLiteral("{G}");
    // Text holds literals, Preview holds "$" names in their place, and Bound belongs together with
    // Values, whose order follows the placeholder numbers.
    struct Case {
        TQQ_QueryParentNodeType Kind;
        QString Text;
        QString Preview;
        QString Bound;
        QVariantList Values;
    };
    // One query object serves all cases. The project cases fill the empty GUID field with its
    // default name, and the later cases run with that change in place. Database nodes restrict
    // nothing, so their texts and values are empty.
    for (const Case& c :
         {Case{qqqn_Database, "", "", "", {}}, Case{qqqn_DatabaseQueries, "", "", "", {}},
          Case{qqqn_Project, "(ProjectGUID = '{G}')", "(ProjectGUID = '$ProjectGUID')", "(ProjectGUID = :W0)", {guid}},
          Case{qqqn_ProjectQueries,
               "(ProjectGUID = '{G}')",
               "(ProjectGUID = '$ProjectGUID')",
               "(ProjectGUID = :W0)",
               {guid}},
          Case{qqqn_Location,
               "(L.PRJ_ID = 'ABC123') AND (L.LOCID = 42)",
               "(L.PRJ_ID = '$PRJID') AND (L.LOCID = $LOCID)",
               "(L.PRJ_ID = :W0) AND (L.LOCID = :W1)",
               {"ABC123", 42}},
          Case{qqqn_Mespoint, "(L.INVID = 'ABC1230042')", "(L.INVID = '$INVID')", "(L.INVID = :W0)", {id}}}) {
        SCOPED_TRACE(c.Text.toStdString());
        EXPECT_EQ(single->GetUserTemplateObjIDWhere(c.Kind, id, guid, false), c.Text);
        // The preview has the same fields and the same quoting as the executed text: $LOCID stands
        // without quotes because the number does, $PRJID with them.
        EXPECT_EQ(single->GetUserTemplateObjIDWhere(c.Kind, id, guid, true), c.Preview);
        const TQDO_SQLClause bound = single->GetUserTemplateObjIDWhereBound(c.Kind, id, guid);
        EXPECT_EQ(bound.Text(), c.Bound);
        EXPECT_EQ(bound.Values(), c.Values);
    }
    // The empty project GUID field became "ProjectGUID" and stays so.
    EXPECT_EQ(fields.WhereProjectGUIDField(), QStringLiteral("ProjectGUID"));
    // No number in characters 7 to 10.
    EXPECT_THROW(single->GetUserTemplateObjIDWhere(qqqn_Location, QStringLiteral("ABC1230A42"), guid, false),
                 EConvertError);
    // Characters 7 to 10 are "0A42" here. The bound form has to fail in the same way as the text
    // form, so that no statement is built with a wrong location.
    EXPECT_THROW(single->GetUserTemplateObjIDWhereBound(qqqn_Location, QStringLiteral("ABC1230A42"), guid),
                 EConvertError);
}

// The check looks at the first word of the command, while the project change works on quoted
// values anywhere in its text.
TEST(SingleQuery, TheAlternativeCommandIsCheckedAndItsProjectIdRewritten) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    // SELECT, EXEC and TRANSFORM are accepted in different spellings, so case does not matter. The
    // command is returned exactly as it was entered.
    for (const char* accepted : {"select * from T", "Exec proc", "TRANSFORM x"}) {
        single->UserSQL()->SetSQL(QLatin1String(accepted));
        EXPECT_EQ(single->CheckAlternateSQL(), QLatin1String(accepted));
    }
    // The word must stand at the very start: a leading blank is enough for a refusal. A command
    // beginning with WITH is refused as well, although it ends in a SELECT, and so is an empty
    // one.
    for (const char* refused : {" SELECT * FROM T", "WITH X AS (SELECT 1) SELECT * FROM X", ""}) {
        single->UserSQL()->SetSQL(QLatin1String(refused));
        try {
            single->CheckAlternateSQL();
            // Reached only if no exception came. ADD_FAILURE records the accepted text and lets
            // the loop go on with the next one.
            ADD_FAILURE() << refused;
        } catch (const EQuarvoError& E) {
            // The type alone would also fit other errors, so the number is compared to make sure
            // that it was this check that refused the command.
            EXPECT_EQ(E.QDError(), 2566);
        }
    }
    const QString sql = QStringLiteral("SELECT * FROM T WHERE PRJ_ID = 'P1' OR X = 'P1' OR Y = P1 OR Z = 'p1'");
    single->UserSQL()->SetSQL(sql);
    // Replacing an identifier by itself must leave the text alone.
    single->ChangeQueryPrjID(QStringLiteral("P1"), QStringLiteral("P1"));
    EXPECT_EQ(single->UserSQL()->SQL(), sql);
    single->ChangeQueryPrjID(QStringLiteral("P1"), QStringLiteral("Q2"));
    // Each 'P1' in quotes is replaced, including the one compared with X, because the column is
    // not looked at. P1 without quotes and 'p1' in small letters stay as they are.
    EXPECT_EQ(single->UserSQL()->SQL(),
              QStringLiteral("SELECT * FROM T WHERE PRJ_ID = 'Q2' OR X = 'Q2' OR Y = P1 OR Z = 'p1'"));
}

// The parts are returned as NAME=value items without the SQL keywords in the values, so a plug-in
// can put them together itself.
TEST(SingleQuery, PlugInsGetTheStatementPartsWithOwnerAndLiterals) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    single->InitLocRegQuery(QStringLiteral("QUARVO"));
    TQClass_QQOr& group = *single->Where()->AddOr();
    // The doubled quote stands for one quote in the value O'Neil. It must still be doubled in the
    // WHERE item, which is plain text and not a bound form.
    group.AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.LONGNAME"), QStringLiteral("= 'O''Neil'"), true);
    // Numbers stay numbers: a plug-in compares them as such.
    group.AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.LOCID"), QStringLiteral(">=1000"), true);
    // The minus sign belongs to the number and not to the operator, so "< -2.5" has to be split
    // after "<".
    group.AddAnd(QStringLiteral("QUARVO_LOC_LOCREG.XCOORD"), QStringLiteral("< -2.5"), true);
    single->Orders()->AddOrder(QStringLiteral("QUARVO_LOC_LOCREG.LOCID"));
    TStringList items;
    single->GetTemplateSQLParams(QStringLiteral("OWN."), items);
    // The owner is put before each table name, its point being part of the argument. Operator and
    // value are set apart by one blank, turning ">=1000" into ">= 1000". In the last item LOCID is
    // the sort column added above and LONGNAME comes from the display column of the template.
    EXPECT_EQ(Texts(items), QStringList({"SELECT=OWN.QUARVO_LOC_LOCREG.*", "FROM=OWN.QUARVO_LOC_LOCREG",
                                         "WHERE=((OWN.QUARVO_LOC_LOCREG.LONGNAME = 'O''Neil') AND "
                                         "(OWN.QUARVO_LOC_LOCREG.LOCID >= 1000) AND (OWN.QUARVO_LOC_LOCREG.XCOORD < -2.5))",
                                         "ORDER BY=OWN.QUARVO_LOC_LOCREG.LOCID, OWN.QUARVO_LOC_LOCREG.LONGNAME"}));
    // Every item even when its part is empty; nothing for an alternative command.
    auto empty = CreateRoot<TQClass_QQSingleQuery>();
    TStringList emptyItems;
    empty->GetTemplateSQLParams(QString(), emptyItems);
    EXPECT_EQ(Texts(emptyItems), QStringList({"SELECT=", "FROM=", "WHERE=", "ORDER BY="}));
    // The type decides here, not the content: the same empty query returned four items as a
    // template and returns none as an alternative command.
    empty->SetQueryType(TQQ_SingleQueryType::qqsqt_UserSQL);
    TStringList none;
    empty->GetTemplateSQLParams(QString(), none);
    EXPECT_EQ(none.Count(), 0);
    // An owner that is no plain name adds nothing.
    TStringList refused;
    // The owner ends up in the text of the statement, so it is checked before the first item is
    // added. The list stays empty and not half filled when the exception comes.
    EXPECT_ANY_THROW(single->GetTemplateSQLParams(QStringLiteral("x;DROP."), refused));
    EXPECT_EQ(refused.Count(), 0);
}

// The two table names are chosen so that one is the beginning of the other, which a simple text
// replacement would get wrong.
TEST(SingleQuery, TablesListsAndFieldFunctions) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    TQClass_QQTables& tables = *single->Tables();
    EXPECT_TRUE(tables.TablesSelectAll().isEmpty());
    tables.AddTables(Lines({"QUARVO_LOC_LOCREG", "QUARVO_LOC_LOCREGEXT"}));
    EXPECT_EQ(tables.TablesSelectAll(), QStringLiteral("QUARVO_LOC_LOCREG.*,QUARVO_LOC_LOCREGEXT.*"));
    EXPECT_TRUE(tables.HasTable(QStringLiteral("quarvo_loc_locreg")));
    // QUARVO_LOC_LOCREG is also contained in QUARVO_LOC_LOCREGEXT. Only whole names may match, or
    // the longer one would receive the owner twice. The match ignores case, and the result takes
    // the spelling from the table list.
    EXPECT_EQ(tables.AddDBOwnerNames(
                  QStringLiteral("OWN."),
                  QStringLiteral("SELECT QUARVO_LOC_LOCREG.X FROM quarvo_loc_locreg, QUARVO_LOC_LOCREGEXT")),
              QStringLiteral("SELECT OWN.QUARVO_LOC_LOCREG.X FROM OWN.QUARVO_LOC_LOCREG, OWN.QUARVO_LOC_LOCREGEXT"));
    // An empty owner means that no owner is wanted, and the statement comes back unchanged.
    EXPECT_EQ(tables.AddDBOwnerNames(QString(), QStringLiteral("SELECT 1")), QStringLiteral("SELECT 1"));
    // The owner is checked even though this statement contains no table name it could be added to.
    EXPECT_ANY_THROW(tables.AddDBOwnerNames(QStringLiteral("x;DROP"), QStringLiteral("SELECT 1")));

    auto mes = CreateRoot<TQClass_QQTables>();
    // The names differ from the wanted one in one respect each: another code (ABD), no VAL after
    // the code, and a small "p" in the prefix. The last entry matches, so the prefix is compared
    // with case and the remainder without.
    mes->AddTables(Lines({"P_MES_ABDTAB01", "P_MES_ABCXXX01", "p_MES_ABCVAL01", "P_MES_abcval01"}));
    EXPECT_EQ(mes->GetFullMESTableName(QStringLiteral("P"), QStringLiteral("ABC")), QStringLiteral("P_MES_abcval01"));
    EXPECT_TRUE(mes->GetFullMESTableName(QStringLiteral("P"), QStringLiteral("XYZ")).isEmpty());

    // Starts as true so that the false after the first call can only have been written by that
    // call.
    bool isFunction = true;
    EXPECT_EQ(single->CheckFieldFunction(QStringLiteral("QUARVO_LOC_LOCREG.DEPTH"), isFunction),
              QStringLiteral("QUARVO_LOC_LOCREG.DEPTH"));
    EXPECT_FALSE(isFunction);
    // The field is taken out of the parentheses in the spelling used there, and the flag tells the
    // caller that a function was around it.
    EXPECT_EQ(single->CheckFieldFunction(QStringLiteral("SUM(quarvo_loc_locreg.DEPTH)"), isFunction),
              QStringLiteral("quarvo_loc_locreg.DEPTH"));
    EXPECT_TRUE(isFunction);
    // There is no field inside COUNT(*), so the whole text is returned. The caller must look at
    // the flag, because the returned text is not a field name in this case.
    EXPECT_EQ(single->CheckFieldFunction(QStringLiteral("COUNT(*)"), isFunction), QStringLiteral("COUNT(*)"));
    EXPECT_TRUE(isFunction);

    // Display columns, sort columns and result fields name their tables by the part before the first point.
    single->Visuals()->AddVisual(QStringLiteral("V.X"));
    // With two points in the name the table is "O" and not "O.X", since the first point ends it.
    single->Orders()->AddOrder(QStringLiteral("O.X.Y"));
    // A name without a point has no table part. It counts as belonging to the empty table name,
    // which is why HasTable with an empty text is true below.
    single->ResultFields()->AddResultField(QStringLiteral("NOPOINT"));
    EXPECT_TRUE(single->Visuals()->HasTable(QStringLiteral("v")));
    EXPECT_TRUE(single->Orders()->HasTable(QStringLiteral("O")));
    EXPECT_TRUE(single->ResultFields()->HasTable(QString()));
    EXPECT_EQ(single->ResultFields()->GetUserClassName(), QStringLiteral("Result fields (Export)"));

    EXPECT_TRUE(single->DetectTableStructureOptions().Contains(TQQ_DetectTableStructureOption::dtsopt_LongTableNames));
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_DefaultJoin);
    single->SetDetectDateTimeFields(true);
    // The set is compared as a whole, so this also shows that the option for long table names,
    // present for a user template, is absent for a default join.
    EXPECT_EQ(single->DetectTableStructureOptions(),
              TQQ_DetectTableStructureOptions({TQQ_DetectTableStructureOption::dtsopt_DetectExternalTimeStampFields}));
}

// The short prefix "Q" makes it visible that every table name is formed from the argument plus
// "_LOC_LOCREG" and is not fixed to one database.
TEST(SingleQuery, DestinationFieldsAndTheLocationRegisterTemplate) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    single->InitLocRegQuery(QStringLiteral("Q"));
    EXPECT_EQ(single->TemplateDef()->TemplateJoin()->From(), QStringLiteral("Q_LOC_LOCREG"));
    EXPECT_EQ(single->Visuals()->Visual(0)->FieldName(), QStringLiteral("Q_LOC_LOCREG.LONGNAME"));
    const TQClass_QQTemplateDestFields& dest = *single->TemplateDef()->TemplateDestFields();
    EXPECT_EQ(dest.DestOIDField(), QStringLiteral("Q_LOC_LOCREG.INVID"));
    EXPECT_EQ(dest.DestEPSGField(), QStringLiteral("Q_LOC_LOCREG.EPSG"));
    EXPECT_EQ(single->TemplateDef()->TemplateWhereFields()->WhereProjectGUIDField(),
              QStringLiteral("Q_LOC_LOCREG.ProjectGUID"));

    // A fresh definition without the location register template, because that template fills the
    // destination fields and the check could not start from an undefined state.
    auto templateDef = CreateRoot<TQClass_QQTemplateDef>();
    TQClass_QQTemplateDestFields& fields = *templateDef->TemplateDestFields();
    fields.SetDestPRJIDField(QStringLiteral("T.PRJ_ID"));
    // The project field alone does not identify an object. The default names of the coordinate and
    // OID fields are present as well and do not count either.
    EXPECT_FALSE(templateDef->Dest_Fields_Defined());
    fields.SetDestLOCIDField(QStringLiteral("T.LOCID"));
    EXPECT_TRUE(templateDef->Dest_Fields_Defined());
    // Project and location are cleared again, so that the next check shows that INVID is
    // sufficient by itself.
    fields.SetDestPRJIDField(QString());
    fields.SetDestLOCIDField(QString());
    fields.SetDestINVIDField(QStringLiteral("T.INVID"));
    EXPECT_TRUE(templateDef->Dest_Fields_Defined());
}

// A frame asks for the result of one object. The loaded table is filtered into the caller's table,
// and the caller's former fields and records must not survive the call.
TEST(SingleQuery, FramesGetTheLoadedResultOfTheirObject) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    auto loaded = std::make_unique<TLoadedSingleQueryResult>();
    // The result type is left at its default, which the lookups below find as a location. Type and
    // identifier together form the key, so the call for a measuring point with the same identifier
    // finds nothing.
    loaded->ResultINVID = QStringLiteral("P000010001???000");
    TQClass_FieldDefs& fields = *loaded->ResultTable->TableStructure()->GetFieldDefs();
    fields.AddField(QStringLiteral("NAME"), QStringLiteral("C"), 20, 0);
    fields.AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    // Two of the three names begin with "A", and they are not neighbours. This lets the filter
    // show that it skips a record in the middle.
    for (const char* name : {"A1", "B2", "A3"}) loaded->ResultTable->AppendRecord()->SetValue(0, QLatin1String(name));
    // The list owns the result from here on and the local pointer is empty. Later checks must go
    // through LoadedResults.
    single->LoadedResults->Add(std::move(loaded));

    // The table starts with an old field and an old record, so that a call without a match has
    // something to clear.
    auto result = CreateRoot<TQClass_Table>();
    result->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("OLD"), QStringLiteral("C"), 5, 0);
    result->AppendRecord();
    // No loaded result for the object: no fields, no records.
    single->GetActFrameResult(TQQResultObjectType::tmofot_mespoint, QStringLiteral("P000010001???000"), nullptr,
                              QString(), 0, *result);
    EXPECT_EQ(result->RecordCount(), 0);
    EXPECT_EQ(result->TableStructure()->GetFieldDefs()->Count(), 0);
    single->GetActFrameResult(TQQResultObjectType::tmofot_location, QStringLiteral("P000010001???000"), nullptr,
                              QStringLiteral("$NAME$ LIKE 'A%'"), 0, *result);
    // Both fields arrive although the filter names only one of them: it selects records, not
    // columns.
    EXPECT_EQ(result->TableStructure()->GetFieldDefs()->Count(), 2);
    // ASSERT protects the access to record 1 below. That record is A3, as B2 was dropped and the
    // order of the source was kept.
    ASSERT_EQ(result->RecordCount(), 2);
    EXPECT_EQ(result->GetRecord(1)->GetValue(0), QStringLiteral("A3"));
    // The loaded result stays as it was and serves the next call again.
    EXPECT_EQ(single->LoadedResults->At(0)->ResultTable->RecordCount(), 3);
    // This method appends and does not clear first: the two fields from the previous call plus the
    // two of the loaded result make four.
    single->AddActResultStructure(TQQResultObjectType::tmofot_location, QStringLiteral("P000010001???000"), *result);
    EXPECT_EQ(result->TableStructure()->GetFieldDefs()->Count(), 4);

    // A result without an identifier can't be found for any object. The clean-up removes this one
    // and keeps the one with an identifier.
    single->LoadedResults->Add(std::make_unique<TLoadedSingleQueryResult>());
    single->LoadedResults->ClearEmptyINVIDResults();
    EXPECT_EQ(single->LoadedResults->Count(), 1);
    // The identifier is compared with case: a small "p" at the start is enough to find nothing,
    // unlike table and field names, where case is ignored.
    EXPECT_EQ(
        single->LoadedResults->FindResult(TQQResultObjectType::tmofot_location, QStringLiteral("p000010001???000")),
        nullptr);
    single->ClearLoadedResults();
    EXPECT_EQ(single->LoadedResults->Count(), 0);
}

// Uniqueness depends on the list the query belongs to: both queries would be called "Unnamed", and
// the second gets a number while it is being added.
TEST(SingleQuery, NamesInAnObjectQueryAreMadeUniqueAndPasteTakesEverything) {
    auto query = CreateRoot<TQClass_QQQuery>();
    TQClass_QQSingleQueries& singles = *query->Queries()->SingleQueries();
    singles.AddSingleQuery();
    TQClass_QQSingleQuery& second = *singles.AddSingleQuery();
    EXPECT_EQ(second.QueryName(), QStringLiteral("Unnamed (1)"));

    auto source = FullSingleQuery();
    // A single query has no items of its own kind to take in, so this mode changes nothing. The
    // check on the tables makes sure that the paste is not carried out in part.
    second.ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_AddItems));
    EXPECT_EQ(second.Tables()->Count(), 0);
    // Pasting the class replaces the whole content, and the result compares as identical with the
    // source in all stored parts.
    second.ExecutePasteFromClipboard(source.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_TRUE(second.Compare_ClassIdenticalWith(source.get()));
}

using quarvo::test::ChildCaptions;

// The query type and the build method together decide which parts appear. The conditions are
// checked in depth for the user template only.
TEST_F(QuarvoTest, TheTreeShowsThePartsOfTheKindAndTheConditionsBelowTheirGroup) {
    struct Case {
        TQQ_SingleQueryType Type;
        bool QOMBuild;
        QStringList Children;
    };
    // The list gives the captions in tree order. For an alternative command the flag changes the
    // whole set, from tables and command to the display columns alone.
    for (const Case& c :
         {Case{TQQ_SingleQueryType::qqsqt_UserTemplate,
               false,
               {"Tables", "Configuration", "Condition", "View fields", "Sorting fields", "Result fields (Export)"}},
          Case{TQQ_SingleQueryType::qqsqt_DefaultJoin,
               true,
               {"Condition", "View fields", "Sorting fields", "Result fields (Export)"}},
          Case{TQQ_SingleQueryType::qqsqt_UserSQL, false, {"Tables", "Alternative SQL-Command"}},
          Case{TQQ_SingleQueryType::qqsqt_UserSQL, true, {"View fields"}}}) {
        auto single = CreateRoot<TQClass_QQSingleQuery>();
        single->SetQueryType(c.Type);
        // The build method is a run-time field, so it has to be set before the tree is filled,
        // which reads it to select the parts.
        single->QOMBuildMethod = c.QOMBuild;
        single->Where()->AddOr()->AddAnd(QStringLiteral("A.X"), QStringLiteral(">1"), true);
        single->Where()->Or(0)->AddAnd(QStringLiteral("A.Y"), QStringLiteral("<2"), true);
        TQuarvoTreeView tree;
        single->TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
        // ASSERT is needed because the next line takes node 0 without checking that there is one.
        ASSERT_EQ(tree.TopLevelCount(), 1);
        const TQuarvoTreeNode& node = *tree.TopLevelNode(0);
        EXPECT_EQ(ChildCaptions(node), c.Children) << int(c.Type) << c.QOMBuild;
        // The indexes used below fit the user template only. Other types have different parts in
        // these places or too few children.
        if (c.Type != TQQ_SingleQueryType::qqsqt_UserTemplate) continue;
        const TQuarvoTreeNode& templateNode = *node.Items(1);
        EXPECT_EQ(ChildCaptions(templateNode), QStringList({"Link (FROM)", "Result fields", "Restricting fields"}));
        // Child 2 is the condition part, and its child 0 is the single group. The group's own
        // children are the conditions.
        const TQuarvoTreeNode& groupNode = *node.Items(2)->Items(0);
        // The first condition stands without a join word and the next begins with "And", since
        // conditions within a group are joined by AND in the normal layout.
        EXPECT_EQ(ChildCaptions(groupNode), QStringList({"A.X >1", "And A.Y <2"}));
    }
}

} // namespace
