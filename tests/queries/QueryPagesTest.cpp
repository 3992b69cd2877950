// The property pages of object queries, single queries and publication SQL parameters, each bound to a small
// object and driven through its controls as the user would.
#include "queries/ui/TQFRM_QQQuery.h"
#include "queries/ui/TQFRM_QQSingleQuery.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_QQWhere.h"
#include "document/TQClass_QQFrameQuery.h"
#include "exchange/TQClass_SQLParam.h"
#include "exchange/TQFRM_SQLParam.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/NodeViewSupport.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/QuarvoValueListEditor.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQFRM_HintEigenschaften.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// Drives property pages through their controls and compares the bound object after each step.
// Bound attaches a page to an object; from then on a click or an edit writes straight into that
// object, and no test asks a page to save. The object belongs to the test and is declared ahead of
// its page, so it outlives the page. Where a page would open a dialog or the statement preview,
// the test first installs a handler that records the call.
class QueryPagesTest : public QuarvoTest {
protected:
    template <class Page> std::unique_ptr<Page> Bound(TQ_Quarvo* AObject) {
        // The object is set before SetupEdits, and the tests rely on the controls showing its
        // state as soon as this returns. The caller keeps ownership of the object and must hold it
        // as long as the page.
        auto page = std::make_unique<Page>(nullptr);
        page->SetPropertyClassObject(AObject, nullptr);
        page->SetupEdits();
        return page;
    }
    static void Retype(QLineEdit* AEdit, const QString& AText) {
        // Typing replaces the selection, and keyClicks sends one character at a time. A page that
        // stores on change therefore sees each intermediate text, such as "  We" on the way to "
        // Wells  ", and trimming must not disturb the typing that follows.
        AEdit->selectAll();
        QTest::keyClicks(AEdit, AText);
    }
    // A system query with one template single query: FROM LOC, destination fields, the condition LOC.X = :?.
    std::unique_ptr<TQClass_QQQuery> SystemQuery() {
        auto query = CreateRoot<TQClass_QQQuery>();
        // The kind matters to the tests: the query page must open with RBTSys checked, and the
        // preview test relies on this type for its first statement pair.
        query->SetQueryType(TQQ_QueryType::qqqqt_SysExecute);
        TQClass_QQSingleQuery& single = *query->Queries()->SingleQueries()->AddSingleQuery();
        single.SetQueryName(QStringLiteral("Wells"));
        single.SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
        TQClass_QQTemplateDef& def = *single.TemplateDef();
        def.TemplateJoin()->SetFrom(QStringLiteral("LOC"));
        // The preview test finds these two columns again in the SELECT list and in the restriction
        // to the object.
        def.TemplateDestFields()->SetDestPRJIDField(QStringLiteral("LOC.PRJ_ID"));
        def.TemplateDestFields()->SetDestLOCIDField(QStringLiteral("LOC.LOCID"));
        def.TemplateWhereFields()->SetWherePRJIDField(QStringLiteral("LOC.PRJ_ID"));
        def.TemplateWhereFields()->SetWhereLOCIDField(QStringLiteral("LOC.LOCID"));
        // Both conditions go into one group, and the tests address them by position: And(0) is
        // LOC.X with the fixed value 1000, And(1) is LOC.NAME with the open parameter :?. Changing
        // the order would break the condition page test, which starts from a condition without a
        // parameter.
        TQClass_QQOr& group = *single.Where()->AddOr();
        group.AddAnd(QStringLiteral("LOC.X"), QStringLiteral(">=1000"), true);
        group.AddAnd(QStringLiteral("LOC.NAME"), QStringLiteral("= :?"), true);
        return query;
    }
};

} // namespace

TEST_F(QueryPagesTest, EveryPageIsFoundThroughTheFrameRegistry) {
    // The lookup below reads the registry that this call fills, so it has to come first.
    RegisterProgramPropertyFrames();
    const std::pair<TQ_QuarvoClass, TQ3PropertyFrameClass> pairs[] = {
        {TQClass_QQQuery::Class(), TQFRM_QQQuery::Class()},
        {TQClass_QQConfig::Class(), TQFRM_QQConfig::Class()},
        {TQClass_QQConfigSysExecute::Class(), TQFRM_QQConfigSysExecute::Class()},
        {TQClass_QQConfigQOM::Class(), TQFRM_QQConfigQOM::Class()},
        {TQClass_QQSingleQuery::Class(), TQFRM_QQSingleQuery::Class()},
        {TQClass_QQAnd::Class(), TQFRM_QQAnd::Class()},
        {TQClass_QQVisual::Class(), TQFRM_QQVisual::Class()},
        {TQClass_QQVisuals::Class(), TQFRM_QQVisuals::Class()},
        {TQClass_QQOrder::Class(), TQFRM_QQOrder::Class()},
        {TQClass_QQResultField::Class(), TQFRM_QQResultField::Class()},
        {TQClass_QQTemplateDef::Class(), TQFRM_QQTemplateDef::Class()},
        {TQClass_QQTemplateJoin::Class(), TQFRM_QQTemplateJoin::Class()},
        {TQClass_QQTemplateWhereFields::Class(), TQFRM_QQTemplateWhereFields::Class()},
        {TQClass_QQTemplateDestFields::Class(), TQFRM_QQTemplateDestFields::Class()},
        {TQClass_QQUserSQL::Class(), TQFRM_QQUserSQL::Class()},
        {TQClass_UserSQLFieldMapping::Class(), TQFRM_UserSQLFieldMapping::Class()},
        {TQClass_SQLParam::Class(), TQFRM_SQLParam::Class()},
        {TQFrame_QuerySimple::Class(), TQFRM_HintEigenschaften::Class()}};
    // The comparison asks for exactly the listed page class; the name of the object class is
    // printed to tell which pair failed.
    for (const auto& [key, frame] : pairs)
        EXPECT_EQ(QuarvoFrameClasses().FindClassType(key), frame) << key->Name.toStdString();
}

TEST_F(QueryPagesTest, SystemQueryPageEnablesByTypeAndStoresNamesTrimmedAtTheEnd) {
    auto query = SystemQuery();
    auto page = Bound<TQFRM_QQQuery>(query.get());
    EXPECT_TRUE(page->RBTSys->isChecked());
    EXPECT_TRUE(page->EDName->isEnabled());
    EXPECT_FALSE(page->EDRepName->isEnabled());

    // The name and sequence controls belong to the executable type: choosing the template type
    // disables them, and going back enables them again.
    QTest::mouseClick(page->RBTSysTemplate, Qt::LeftButton);
    EXPECT_EQ(query->QueryType(), TQQ_QueryType::qqqqt_SysTemplate);
    EXPECT_FALSE(page->EDName->isEnabled());
    EXPECT_FALSE(page->CBSeq->isEnabled());
    QTest::mouseClick(page->RBTSys, Qt::LeftButton);
    EXPECT_TRUE(page->EDName->isEnabled());
    EXPECT_TRUE(page->CBSeq->isEnabled());

    // Blanks are cut at the end only, so the two in front of "Wells" stay. The default query's
    // name further down loses them on both sides.
    Retype(page->EDName, QStringLiteral("  Wells  "));
    EXPECT_EQ(query->QueryName(), QStringLiteral("  Wells"));
    // The replacement name can be edited only while this box is checked, which is why the click
    // comes before the typing.
    page->CBReplaceDefQuery->click();
    EXPECT_TRUE(query->ReplaceDefaultQuarvoQuery());
    EXPECT_TRUE(page->EDRepName->isEnabled());
    Retype(page->EDRepName, QStringLiteral(" Default "));
    EXPECT_EQ(query->DefaultQuarvoQueryName(), QStringLiteral("Default"));
    page->RBResMes->click();
    EXPECT_EQ(query->QueryResultType(), TQQ_QueryResultType::qqqrt_mes);
}

TEST_F(QueryPagesTest, PlacementPageMapsNodeTypesAndRoundsTheSortOrder) {
    auto query = SystemQuery();
    TQClass_QQConfigSysExecute& config = *query->GetQueryConfig()->ConfigSysExecute();
    // The raw write by property index gets past the typed setter, so the page has to cope with a
    // stored 7; it falls back to RB6.
    config.SetPVByte(1, 7); // a value no button stands for
    auto page = Bound<TQFRM_QQConfigSysExecute>(&config);
    EXPECT_TRUE(page->RB6->isChecked());
    // RB6 is already checked for the stored 7. Going through RB2 first makes the later click on
    // RB6 a real change, which then stores 5 and not the former 7.
    page->RB2->click();
    EXPECT_EQ(config.ParentNodeType(), TQQ_QueryParentNodeType::qqqn_DatabaseQueries);
    page->RB6->click();
    EXPECT_EQ(int(config.ParentNodeType()), 5);
    // 41.6 tells rounding from cutting off: rounding gives 42, cutting off would give 41.
    page->EDSortOrder->setText(QStringLiteral("41.6"));
    EXPECT_EQ(config.OrderID(), 42);
    // The text ends in a line break, which must not add an empty third condition.
    page->EDCondition->setPlainText(QStringLiteral("DBTYPE=1\nPRJ=2\n"));
    ASSERT_EQ(config.NodeConditions()->Count(), 2);
    EXPECT_EQ(config.NodeConditions()->GetString(1), QStringLiteral("PRJ=2"));
}

TEST_F(QueryPagesTest, ObjectManagerPageReadsCommandIdsAndReportsWhatIsNoId) {
    auto query = SystemQuery();
    TQClass_QQConfigQOM& config = *query->GetQueryConfig()->ConfigQOM();
    auto page = Bound<TQFRM_QQConfigQOM>(&config);
    // The typed id is one lower than the method it hides: 12 hides method 13, while 40 leaves
    // method 40 visible.
    page->EDListQ->setText(QStringLiteral("12,40"));
    EXPECT_TRUE(config.IsHiddenQueryMethod(13));
    EXPECT_FALSE(config.IsHiddenQueryMethod(40));
    // An empty list is valid input and takes back what was hidden before.
    page->EDListQ->clear();
    EXPECT_FALSE(config.IsHiddenQueryMethod(13));

    int shown = 0;
    // The handler stands in for the modal loop. It counts the dialog and answers Accepted at once,
    // so the call that caused the error returns without a user.
    ExecModalHandler = [&](QDialog&) {
        ++shown;
        return int(QDialog::Accepted);
    };
    // setText delivers the text as one change, so one conversion fails and one dialog is counted.
    page->EDListR->setText(QStringLiteral("5,x"));
    EXPECT_EQ(shown, 1); // the conversion error reaches the error display
}

TEST_F(QueryPagesTest, ConditionPageEnablesParameterControlsAndClearsTheTreeOnADefault) {
    auto query = SystemQuery();
    TQClass_QQWhere& where = *query->FirstSingleQuery()->Where();
    // The page is bound to the first condition only; the second, from the same group, shows later
    // whether a change reaches beyond the bound object.
    TQClass_QQAnd& condition = *where.Or(0)->Ands()->And(0);
    TQClass_QQAnd& other = *where.Or(0)->Ands()->And(1);
    auto page = Bound<TQFRM_QQAnd>(&condition);
    // The condition reads ">=1000" and has no :?, so nothing that concerns a parameter can be
    // edited yet.
    EXPECT_FALSE(page->CBParamRequired->isEnabled());
    EXPECT_FALSE(page->EDDefaultValue->isEnabled());
    EXPECT_FALSE(page->CBDistance->isEnabled());
    EXPECT_FALSE(page->EDDistance->isEnabled());

    // The cursor goes to the end without selecting, so the typed :? is appended and ">=1000"
    // becomes ">=1000:?".
    page->EDCondition->end(false);
    QTest::keyClicks(page->EDCondition, QStringLiteral(":?"));
    EXPECT_EQ(condition.Condition(), QStringLiteral(">=1000:?"));
    EXPECT_TRUE(page->CBParamRequired->isEnabled());
    EXPECT_TRUE(page->EDDefaultValue->isEnabled());
    // The distance value needs two things, a parameter in the condition and the checked distance
    // box; the first alone is not enough.
    EXPECT_FALSE(page->EDDistance->isEnabled());
    page->CBDistance->click();
    EXPECT_TRUE(page->EDDistance->isEnabled());

    // Both conditions get leftovers of an earlier run, so that the clearing can be seen.
    for (TQClass_QQAnd* each : {&condition, &other}) {
        each->FinalCondition = QStringLiteral("= 'x'");
        each->RuntimeParam = QStringLiteral("x");
    }
    // The default value keeps its blanks, unlike the names on other pages. The change also empties
    // the runtime values of both conditions, since a final condition built from the old default
    // would no longer match.
    QTest::keyClicks(page->EDDefaultValue, QStringLiteral(" 5 "));
    EXPECT_EQ(condition.DefaultValue(), QStringLiteral(" 5 "));
    for (TQClass_QQAnd* each : {&condition, &other}) {
        EXPECT_TRUE(each->FinalCondition.isEmpty());
        EXPECT_TRUE(each->RuntimeParam.isEmpty());
    }
}

TEST_F(QueryPagesTest, SingleQueryPageSwitchesToTheAlternativeCommand) {
    auto query = SystemQuery();
    TQClass_QQSingleQuery& single = *query->FirstSingleQuery();
    auto page = Bound<TQFRM_QQSingleQuery>(&single);
    EXPECT_TRUE(page->BTSQL1->isEnabled());
    // With the alternative command chosen, the condition tree settings and the preview button are
    // disabled; going back to the template enables the button again.
    page->RBUserSQL->click();
    EXPECT_EQ(single.QueryType(), TQQ_SingleQueryType::qqsqt_UserSQL);
    EXPECT_FALSE(page->GBTree->isEnabled());
    EXPECT_FALSE(page->BTSQL1->isEnabled());
    page->RBTemplate->click();
    EXPECT_EQ(single.QueryType(), TQQ_SingleQueryType::qqsqt_UserTemplate);
    EXPECT_TRUE(page->BTSQL1->isEnabled());
    Retype(page->EDName, QStringLiteral("Deep wells  "));
    EXPECT_EQ(single.QueryName(), QStringLiteral("Deep wells"));
    page->RBAnd->click();
    EXPECT_TRUE(single.AndTree());
}

TEST_F(QueryPagesTest, SwitchingTheKindRebuildsTheSingleQueryNodes) {
    auto query = SystemQuery();
    TQClass_QQSingleQuery& single = *query->FirstSingleQuery();
    TQuarvoTreeView tree;
    single.TreeViewUI_AddRootClassTree(tree.TreeViewHandler());
    ASSERT_EQ(tree.TopLevelCount(), 1);
    // The captions are copied as strings before the switch, because the nodes themselves are
    // replaced when the kind changes. For the same reason the top node is fetched anew each time.
    const QStringList structured = test::ChildCaptions(*tree.TopLevelNode(0));
    auto page = Bound<TQFRM_QQSingleQuery>(&single);
    page->RBUserSQL->click();
    const QStringList alternative = test::ChildCaptions(*tree.TopLevelNode(0));
    EXPECT_TRUE(alternative.contains(single.UserSQL()->GetUserClassName()));
    EXPECT_FALSE(structured.contains(single.UserSQL()->GetUserClassName()));
    // These four parts describe a structured query, so they must be there before the switch and
    // gone after it, the reverse of the user SQL node.
    for (TQ_Quarvo* part : std::initializer_list<TQ_Quarvo*>{single.TemplateDef(), single.Where(), single.Visuals(),
                                                             single.ResultFields()}) {
        EXPECT_TRUE(structured.contains(part->GetUserClassName())) << part->GetUserClassName().toStdString();
        EXPECT_FALSE(alternative.contains(part->GetUserClassName())) << part->GetUserClassName().toStdString();
    }
    page->RBTemplate->click();
    // Comparing the whole list also checks the order and that no node is left over or doubled.
    EXPECT_EQ(test::ChildCaptions(*tree.TopLevelNode(0)), structured);
}

TEST_F(QueryPagesTest, PreviewShowsBothLevelsWithTheirPlaceholders) {
    struct Shown {
        QStringList Lines;
        QString Caption, Comment;
    };
    QList<Shown> shown;
    // The preview arrives through this hook and not in a window. The lines are copied out one by
    // one, because the list is only passed in by reference.
    QuarvoUIBridge().UIOnShowProtokoll = [&](const TStringList& ALines, const QString& ACaption,
                                             const QString& AComment) {
        QStringList lines;
        for (int i = 0; i < ALines.Count(); ++i) lines << ALines.Strings(i);
        shown.append({lines, ACaption, AComment});
    };
    auto query = SystemQuery();
    TQClass_QQSingleQuery& single = *query->FirstSingleQuery();
    // an executable system query placed below objects restricts both levels to the object
    query->GetQueryConfig()->ConfigSysExecute()->SetParentNodeType(TQQ_QueryParentNodeType::qqqn_Location);
    auto page = Bound<TQFRM_QQSingleQuery>(&single);
    page->BTSQL1->click();
    // a user query restricts the project level to the project
    query->SetQueryType(TQQ_QueryType::qqqqt_User);
    page->BTSQL1->click();
    // Without both entries the indexing below would run past the end, so the test stops here if
    // one is missing.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].Caption, GetText(1951));
    EXPECT_EQ(shown[0].Comment, GetText(3467) + QStringLiteral(": Wells"));

    const QString objectRestriction = QStringLiteral("(LOC.PRJ_ID = '$PRJID') AND (LOC.LOCID = $LOCID)");
    const QStringList& placed = shown[0].Lines;
    // A preview holds two blocks, one per level: headings at 0 and 6, statements at 3 and 9.
    ASSERT_EQ(placed.size(), 10);
    EXPECT_EQ(placed[0], GetText(3479) + QLatin1Char(' ') + GetTextColon(2084));
    // The underline is as long as the heading but at most 50 characters: a heading of 30 gets 30
    // underscores, one of 62 gets 50.
    EXPECT_EQ(placed[1], QString(placed[0].size() < 50 ? placed[0].size() : 50, u'_'));
    EXPECT_EQ(placed[6], GetText(3479) + QLatin1Char(' ') + GetTextColon(2324));
    // Both levels must carry the same object restriction. The placeholders and the open :? stay in
    // the text as they are, since a preview has no values to put in.
    for (const int statement : {3, 9}) {
        EXPECT_TRUE(
            placed[statement].startsWith(QStringLiteral("SELECT DISTINCT LOC.PRJ_ID, LOC.LOCID FROM LOC WHERE ")))
            << placed[statement].toStdString();
        EXPECT_TRUE(placed[statement].contains(objectRestriction)) << placed[statement].toStdString();
        EXPECT_TRUE(placed[statement].contains(QStringLiteral("LOC.NAME = :?"))) << placed[statement].toStdString();
    }
    const QStringList& user = shown[1].Lines;
    // For a user query only the project level names the project; the statement at 9 must run
    // without that restriction.
    EXPECT_TRUE(user[3].contains(QStringLiteral("= '$ProjectGUID'"))) << user[3].toStdString();
    EXPECT_FALSE(user[9].contains(QStringLiteral("$ProjectGUID"))) << user[9].toStdString();
}

TEST_F(QueryPagesTest, TemplatePartsAreStoredAsTheUserTypedThem) {
    auto query = SystemQuery();
    TQClass_QQTemplateDef& def = *query->FirstSingleQuery()->TemplateDef();
    auto join = Bound<TQFRM_QQTemplateJoin>(def.TemplateJoin());
    // The input mixes both kinds of line break and ends in one. Each inner break becomes a single
    // blank and the last one disappears, so the stored FROM part is one line.
    join->EDFrom->setPlainText(QStringLiteral("LOC\r\nINNER JOIN DAT\nON LOC.LOCID = DAT.LOCID\n"));
    EXPECT_EQ(def.TemplateJoin()->From(), QStringLiteral("LOC INNER JOIN DAT ON LOC.LOCID = DAT.LOCID"));

    def.TemplateDestFields()->SetDestOIDField(QStringLiteral("LOC.INVID"));
    auto dest = Bound<TQFRM_QQTemplateDestFields>(def.TemplateDestFields());
    // RowCount includes the header row, so eight fixed keys give 9, and Keys and Values count the
    // data rows from 1.
    ASSERT_EQ(dest->ValueList->RowCount(), 9);
    const QStringList keys = {"PRJ_ID", "LOCID", "INVID", "XCOORD", "YCOORD", "GEOWKT", "OID", "EPSG"};
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(dest->ValueList->Keys(row), keys[row - 1]);
    // Row 7 is OID, so the value set before binding must appear there and not in the INVID row 3,
    // although the column is called LOC.INVID.
    EXPECT_EQ(dest->ValueList->Values(7), QStringLiteral("LOC.INVID"));
    // An empty cell clears the stored field.
    dest->ValueList->SetValues(7, QString());
    EXPECT_EQ(def.TemplateDestFields()->DestOIDField(), QString());
    dest->ValueList->SetValues(4, QStringLiteral(" LOC.X "));
    EXPECT_EQ(def.TemplateDestFields()->DestXCOORDField(), QStringLiteral("LOC.X"));
    // Editing one row must leave the fields of the other rows alone.
    EXPECT_EQ(def.TemplateDestFields()->DestPRJIDField(), QStringLiteral("LOC.PRJ_ID"));
}

TEST_F(QueryPagesTest, TheDestinationGridKeepsItsKeysAndTheMappingGridLetsThemBeEdited) {
    auto query = SystemQuery();
    TQClass_QQTemplateDef& def = *query->FirstSingleQuery()->TemplateDef();
    auto dest = Bound<TQFRM_QQTemplateDestFields>(def.TemplateDestFields());
    EXPECT_TRUE(dest->ValueList->KeyOptions().IsEmpty());
    EXPECT_TRUE(dest->ValueList->ColSizing());
    EXPECT_TRUE(dest->ValueList->Editing());
    // No key options are set, so Insert and Ctrl+Delete must change nothing: the rows stand for
    // fixed fields of the object.
    dest->ValueList->setCurrentCell(7, 1);
    QTest::keyClick(dest->ValueList, Qt::Key_Insert);
    QTest::keyClick(dest->ValueList, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dest->ValueList->RowCount(), 9);

    TQClass_UserSQLFieldMapping& mapping = *query->FirstSingleQuery()->UserSQL()->UserSQLFieldMapping();
    // Two mappings, so RowCount must report 3 with the header.
    mapping.SetFieldMapping(QStringLiteral("DEPTH=TIEFE\r\nNAME=BEZ"));
    auto page = Bound<TQFRM_UserSQLFieldMapping>(&mapping);
    TQuarvoValueListEditor& grid = *page->FVLEditor;
    EXPECT_EQ(grid.KeyOptions(), (TKeyOptions{TKeyOption::keyEdit, TKeyOption::keyAdd, TKeyOption::keyDelete,
                                              TKeyOption::keyUnique}));
    EXPECT_EQ(grid.columnWidth(0), 150);
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), GetText(8604));
    ASSERT_EQ(grid.RowCount(), 3);
    // isVisible is true only if the parents are shown as well; without this the search for the
    // open editor would find nothing.
    page->show();
    grid.setFocus();
    // setCurrentCell counts the data rows from 0, SetValues from 1. Row 1 here is NAME, the last
    // mapping, and the inserted row comes after it.
    grid.setCurrentCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_Insert);
    QLineEdit* key = nullptr;
    // The grid may hold hidden editors too, so the visible one is taken as the open key cell.
    for (QLineEdit* edit : grid.viewport()->findChildren<QLineEdit*>())
        if (edit->isVisible()) key = edit;
    ASSERT_NE(key, nullptr) << "the new row's key opens for typing";
    key->setText(QStringLiteral("COLOUR"));
    QTest::keyClick(key, Qt::Key_Return);
    QCoreApplication::processEvents(); // Enter commits the edit through the event loop
    // Row 3 is the new COLOUR row, after DEPTH and NAME.
    grid.SetValues(3, QStringLiteral("FARBE"));
    EXPECT_EQ(mapping.FieldMapping(), QStringLiteral("DEPTH=TIEFE\r\nNAME=BEZ\r\nCOLOUR=FARBE"));
    // Data row 0 is DEPTH, so Ctrl+Delete removes that mapping and the other two keep their order.
    grid.setCurrentCell(0, 1);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(mapping.FieldMapping(), QStringLiteral("NAME=BEZ\r\nCOLOUR=FARBE"));
}

TEST_F(QueryPagesTest, SqlParameterPageKeepsTheKindOnAnInvalidPrefixAndTrimsNames) {
    auto param = CreateRoot<TQClass_SQLParam>();
    param->SetParamType(int(TSQLParamType::SQLParamType_Date));
    // The refused number must leave the earlier kind in place, not a half-changed parameter.
    EXPECT_THROW(param->SetParamType(5), EArgumentOutOfRangeException);
    EXPECT_EQ(param->ParamType(), TSQLParamType::SQLParamType_Date);
    auto page = Bound<TQFRM_SQLParam>(param.get());
    EXPECT_EQ(page->CBNamePrefix->currentText(), QStringLiteral("%DATEPARAM"));
    // Index -1 means that nothing is selected in the combo box. It stands for no kind, so the date
    // kind is kept.
    page->CBNamePrefix->setCurrentIndex(-1);
    EXPECT_EQ(param->ParamType(), TSQLParamType::SQLParamType_Date);
    page->CBNamePrefix->setCurrentIndex(1);
    EXPECT_EQ(param->ParamType(), TSQLParamType::SQLParamType_String);

    // Name and hint are trimmed on both sides, the default value is kept as typed, because blanks
    // can be part of a value. The full name is the prefix of the kind plus the typed part:
    // "%STRINGPARAM" and "DEPTH".
    QTest::keyClicks(page->EDName, QStringLiteral(" DEPTH "));
    QTest::keyClicks(page->EDDefault, QStringLiteral(" 5 "));
    QTest::keyClicks(page->EDHint, QStringLiteral(" Depth? "));
    EXPECT_EQ(param->ParamExt(), QStringLiteral("DEPTH"));
    EXPECT_EQ(param->ParamName(), QStringLiteral("%STRINGPARAMDEPTH"));
    EXPECT_EQ(param->DefaultValue(), QStringLiteral(" 5 "));
    // The hint is stored per language; the page writes the entry of the current one.
    EXPECT_EQ(param->HintTextLocalizeStrings()->GetString(CurrentUILanguage), QStringLiteral("Depth?"));
}

// The page of an object frame's queries lists the frame's own, not those that an embedded layout brought along.
TEST_F(QueryPagesTest, TheFrameQueriesPageLeavesOutTheQueriesOfAnEmbeddedLayout) {
    auto frameQueries = CreateRoot<TQClass_QQFrameQueries>();
    TQClass_QQSingleQueries& queries = *frameQueries->Queries();
    queries.AddSingleQuery()->SetQueryName(QStringLiteral("Own"));
    TQClass_QQSingleQuery* embedded = queries.AddSingleQuery();
    embedded->SetQueryName(QStringLiteral("Embedded"));
    // This field marks the middle query as part of an embedded layout; the other two are left as
    // created.
    embedded->EmbeddedLayoutLayer = 3;
    queries.AddSingleQuery()->SetQueryName(QStringLiteral("Own too"));
    const auto page = Bound<TQFRM_QQFrameQueries>(frameQueries.get());
    const TQuarvoListView& list = *page->CollectionFrame->SeriesView;
    QStringList rows;
    for (int i = 0; i < list.ItemCount(); ++i) rows << list.Item(i)->Texts(0);
    // The expected rows are queries 0 and 2, so the list must skip the middle one without losing
    // the one behind it.
    EXPECT_EQ(rows, QStringList({queries.SingleQuery(0)->GetUserClassName(), queries.SingleQuery(2)->GetUserClassName()}));
}
