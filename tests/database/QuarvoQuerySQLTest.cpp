// The bound condition tree of a single query on every database of the fixture: a text parameter that would end
// the statement if it were pasted and an interval parameter find exactly their rows and change nothing.
#include "database/QuarvoQuerySQL.h"

#include "database/QDO_SQLText.h"
#include "database/TQDODatabase.h"
#include "definitions/TQClass_QQWhere.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTemplateDef.h"

#include "CommandSetTestSupport.h"

#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;
using enum TQuarvoFieldType;

namespace {

const QString Register = QStringLiteral("QUARVO_LOC_LOCREG");
// The text is also stored as the name of two rows, so a query finds them only if the whole value,
// quotes included, arrives as data.
const QString Hostile = QStringLiteral("O'Neil'); DELETE FROM QUARVO_LOC_LOCREG; --");

} // namespace

class QuarvoQuerySQLTest : public CommandSetDatabaseTest {
protected:
    void SetUp() override {
        CommandSetDatabaseTest::SetUp();
        // A skip in the base SetUp only leaves that function. Without this return the code below
        // would go on to use a database that is not there.
        if (IsSkipped()) return;
        TQDO_DF_TabDef def;
        AddEntry(def, "LOCID", quarft_Int, 10);
        AddEntry(def, "LONGNAME", quarft_Text, 60);
        AddEntry(def, "DEPTH", quarft_Double, 12);
        CreateTable(Register, def);
        const struct {
            int Id;
            QString Name;
            double Depth;
        } rows[] = {{1, Hostile, 10.0},
                    {2, Hostile, 20.0},
                    {3, QStringLiteral("O'Neil"), 10.5},
                    {4, QStringLiteral("B"), 11.5}};
        // Rows 1 and 2 share their name and differ in depth, so only the depth condition can tell
        // them apart.
        for (const auto& row : rows)
            Db->QDO_OpenForwardQuery(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(Register) +
                                                     QStringLiteral(" (LOCID, LONGNAME, DEPTH) VALUES (:W0, :W1, :W2)"),
                                                 {row.Id, row.Name, row.Depth}));
    }

    // The LOCID of every row the clause selects, in order.
    QStringList Selected(const TQDO_SQLClause& AClause) {
        // The conditions in the tests name their columns with the alias R given here. Text and
        // values of the clause must be passed on together, because the placeholders in the text
        // refer to the values.
        QSqlQuery rows = Db->QDO_OpenForwardQuery(QDO_SQLText(QStringLiteral("SELECT R.LOCID FROM ") + Table(Register) +
                                                                  QStringLiteral(" R WHERE ") + AClause.Text() +
                                                                  QStringLiteral(" ORDER BY R.LOCID"),
                                                              AClause.Values()));
        QStringList ids;
        while (rows.next()) ids << rows.value(0).toString();
        return ids;
    }
};

TEST_P(QuarvoQuerySQLTest, ParametersOfTheConditionTreeAreBoundAndFindTheirRows) {
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    TQClass_QQWhere& where = *single->Where();
    TQClass_QQOr& group = *where.AddOr();
    TQClass_QQAnd& name = *group.AddAnd(QStringLiteral("R.LONGNAME"), QStringLiteral("= :?"), true);
    name.RuntimeParam = Hostile;
    name.SetFinalConditionParam(TQClass_QQAnd::TextCondition(QString(), Hostile), Hostile);
    // The depth parameter 10.5 gets a distance of 1. Row 1 at 10.0 lies within it and row 2 at
    // 20.0 does not, while a plain comparison with 10.5 would find neither.
    TQClass_QQAnd& depth = *group.AddAnd(QStringLiteral("R.DEPTH"), QStringLiteral("= :?"), true);
    depth.SetAddDistanceValue(true);
    depth.SetDistanceValue(1);
    depth.RuntimeParam = QStringLiteral("10,5");
    depth.SetFinalConditionParam(QStringLiteral("10.5"));
    EXPECT_FALSE(where.CheckFinalConditions());

    EXPECT_EQ(Selected(where.GetWhereClauselBound({TQQ_QueryBuildSQLOption::qbusqlo_Execute})), QStringList({"1"}));

    // A second group of the default layout: either group; the plain condition's literal is bound as well.
    where.AddOr()->AddAnd(QStringLiteral("R.LONGNAME"), QStringLiteral("IN ('O''Neil', 'B')"), true);
    where.CheckFinalConditions();
    // Row 1 comes from the first group, which needs both name and depth; rows 3 and 4 come from
    // the name list of the second.
    EXPECT_EQ(Selected(where.GetWhereClauselBound({})), QStringList({"1", "3", "4"}));
    // The swapped layout: both groups.
    single->SetAndTree(true);
    // Now one condition is enough within a group. Row 3 passes the first group by its depth 10.5
    // and row 4 by 11.5, exactly 10.5 + 1, so the end of the interval belongs to it. Rows 1 and 2
    // fail the name list.
    EXPECT_EQ(Selected(where.GetWhereClauselBound({})), QStringList({"3", "4"}));
    single->SetAndTree(false);

    // The restriction to an object binds its number.
    single->TemplateDef()->TemplateWhereFields()->SetWherePRJIDField(QStringLiteral("R.LONGNAME"));
    single->TemplateDef()->TemplateWhereFields()->SetWhereLOCIDField(QStringLiteral("R.LOCID"));
    // The object number splits into the project part "O'Neil" and the location number 0003, which
    // match LONGNAME and LOCID of row 3.
    EXPECT_EQ(Selected(single->GetUserTemplateObjIDWhereBound(TQQ_QueryParentNodeType::qqqn_Location,
                                                              QStringLiteral("O'Neil0003"), QString())),
              QStringList({"3"}));

    // All four rows are still there, so no part of the stored or bound text ran as a statement.
    EXPECT_EQ(Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(Register)), QStringList({"4"}));
}

QUARVO_INSTANTIATE_DATABASES(QuarvoQuerySQLTest);
