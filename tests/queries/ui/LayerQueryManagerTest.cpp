// The executed layer queries of the fixture's objects node in the layer query manager, started from the real main
// window: the four states of a run and the deletion of one with its rows and definition.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "platform/DateTime.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/ui/TMeth_QLQ_Manager.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QPushButton>
#include <QTreeWidget>

namespace quarvo::test {
namespace {

// Fixture with two stored query files and helpers that write runs straight into the database. The
// state of a run comes from comparing its date with the stamp in the query file, or from the file
// or the row being absent.
class LayerQueryManagerTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        if (HasFatalFailure()) return;
        // The tables have to exist before AddRun asks for their structure and inserts rows.
        Database().LAYERQUERIES_PrepareTables(TDDLAction::tddl_CheckOrCreate);
        Items = Objects().GetObjectPrjDefs(Pool);
        ASSERT_NE(Items, nullptr);
        Present = FTempFolder.path() + QStringLiteral("/Present.QLQ");
        Changed = FTempFolder.path() + QStringLiteral("/Changed.QLQ");
        // AddRun dates its rows between these two stamps, so Present was last changed before its
        // run and Changed after it.
        WriteQuery(Present, EncodeDate(2020, 1, 1));
        WriteQuery(Changed, EncodeDate(2030, 1, 1));
    }

    // The stamp is set by hand and saved in the file, so the state of a run does not hang on when
    // the test wrote the file.
    static void WriteQuery(const QString& AFile, TDateTime AStamp) {
        auto Query = CreateRoot<TQClass_SVQ_LayerQuery>();
        Query->SetObjectTypeDesc(QStringLiteral("ABDBSEP3"));
        Query->SetModifyTimeStamp(AStamp);
        Query->SaveQuarvoClassToFile(AFile);
    }
    // A run row (unless ARow is false) and its "QLQEXEC" definition.
    void AddRun(int AID, const QString& AFile, int AOption, const QString& AComment, bool ARow = true) {
        // Without the row only the definition is written, which gives a partly deleted run: an id
        // with no name, comment or date.
        if (ARow) {
            auto Run = CreateRoot<TQClass_Table>();
            // The record gets its fields from this structure, so it comes before AppendRecord. A
            // failed ASSERT leaves only AddRun, and the calling test goes on.
            ASSERT_TRUE(Database().TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQEXEC"), *Run));
            TQClass_Record& Row = *Run->AppendRecord();
            Row.SetValue(QStringLiteral("QLQ_ID"), QString::number(AID));
            Row.SetValue(QStringLiteral("QLQ_NAME"), AFile);
            Row.SetValue(QStringLiteral("OP_TYPE"), QStringLiteral("1"));
            Row.SetValue(QStringLiteral("OP_NAME"), QStringLiteral("Class %1").arg(AID));
            Row.SetValue(QStringLiteral("OP_COMMENT"), AComment);
            Row.SetValue(QStringLiteral("OP_OPT"), QString::number(AOption));
            Row.SetValueDate(Row.FindFieldIndex(QStringLiteral("OP_DATE")), EncodeDate(2025, 6, 1));
            Row.SetValueTime(Row.FindFieldIndex(QStringLiteral("OP_TIME")), EncodeTime(10, 30, 0, 0));
            // The structure is known as QLQEXEC, but the rows go into the prefixed table
            // QLQ_EXECUTE.
            Database().Connection().InsertTableData(
                Database().Connection().QDO_GetPrefixTabName(QStringLiteral("QLQ_EXECUTE")), *Run, true);
        }
        TQClass_PrjDefItem* Item = Items->AddItem();
        // The definition has an id of its own, taken from the free ones. The run id is kept as
        // text in Obj_Name and ties the definition to its row.
        Item->SetObj_Ident(Database().QUERY_GetFirstFreeID());
        Item->SetObj_Desc(QStringLiteral("QLQEXEC"));
        Item->SetObj_Name(QString::number(AID));
        Database().QUERY_HandleData(TExeCmdAction::tecmd_insert, Pool, Item, Items);
    }
    // The stored run ids, read again from the database.
    QStringList StoredRuns() {
        // Column 0 holds the run id. The ids are sorted as text, so 10 comes before 3 and expected
        // lists have to follow that order.
        auto Table = CreateRoot<TQClass_Table>();
        Database().LAYERQUERIES_GetExecutedQueries(*Table);
        QStringList IDs;
        for (int r = 0; r < Table->RecordCount(); ++r) IDs << Table->GetRecord(r)->GetValue(0).trimmed();
        IDs.sort();
        return IDs;
    }
    int Definitions() const {
        int N = 0;
        // Each comparison adds 0 or 1. Items is the list in memory that the manager changes as
        // well, so its deletions show here without a reload.
        for (int i = 0; i < Items->Count(); ++i) N += Items->Item(i)->Obj_Desc() == QLatin1String("QLQEXEC");
        return N;
    }

    // Starts the manager on the objects node and hands the window to ACheck; messages are answered with Answer.
    void WithManager(const std::function<void(TMeth_QLQ_Manager&)>& ACheck) {
        // The first manager window goes to ACheck. Dialogs opened after it, such as the question
        // on deletion, are logged in Shown and get the value Answer has at that moment, so a check
        // can change it between two clicks.
        bool Seen = false;
        ExecModalHandler = [&](QDialog& Dialog) -> int {
            if (auto* Form = dynamic_cast<TMeth_QLQ_Manager*>(&Dialog); Form && !Seen) {
                Seen = true;
                Form->show();
                // Called by hand, since the handler stands in for the modal run; the checks expect
                // the filled list right after it.
                Form->InitAfterShow();
                ACheck(*Form);
                return int(mrOk);
            }
            Shown << DialogText(Dialog);
            return Answer;
        };
        StartAt(Objects(), TMethodIdent::CWT_QLQManager);
        // If the manager did not open, the texts of the dialogs that came up instead are printed.
        EXPECT_TRUE(Seen) << Shown.join(QLatin1Char('\n')).toStdString();
    }
    // "caption image name comment" of every row.
    static QStringList Rows(const TMeth_QLQ_Manager& AForm) {
        QStringList Lines;
        for (int i = 0; i < AForm.ListQueries->topLevelItemCount(); ++i) {
            // The image value sits in the user data of column 0. Trimming drops the blanks of
            // empty parts: run 3 without a comment gives "3 92 Class 3", and a run with nothing
            // but its id gives "4".
            const QTreeWidgetItem* Row = AForm.ListQueries->topLevelItem(i);
            Lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(Row->text(0), Row->data(0, Qt::UserRole).toString(), Row->text(1), Row->text(2))
                         .trimmed();
        }
        return Lines;
    }

    TQClass_PrjDefItems* Items = nullptr;
    QString Pool;
    QString Present;
    QString Changed;
    int Answer = mrYes;
};

TEST_F(LayerQueryManagerTest, WithoutRunsTheListIsEmpty) {
    // The fixture has written two query files but no run, so files alone must not produce rows.
    WithManager([](TMeth_QLQ_Manager& Form) {
        EXPECT_EQ(Form.windowTitle(), GetText(1145));
        EXPECT_EQ(Form.GetHelpID(), 1736);
        EXPECT_EQ(Form.ListQueries->topLevelItemCount(), 0);
        EXPECT_EQ(Form.QLQInfo->RecordCount(), 0);
        EXPECT_FALSE(Form.ButtonDelete->isEnabled());
    });
}

TEST_F(LayerQueryManagerTest, ShowsTheStateOfEachRunAndDeletesOne) {
    // Runs 1 to 4 cover the states: file unchanged (image 90), file changed after the run (91),
    // file missing (92), row missing. Run 10 has option 1 and no file name, yet is expected with
    // 90; its id also tests the sorting.
    AddRun(1, Present, 0, QStringLiteral("Sands"));
    AddRun(2, Changed, 0, QStringLiteral("Clays"));
    AddRun(3, FTempFolder.path() + QStringLiteral("/Missing.QLQ"), 0, QString());
    AddRun(4, QString(), 0, QString(), false);
    AddRun(10, QString(), 1, QStringLiteral("Single"));
    WithManager([&](TMeth_QLQ_Manager& Form) {
        // sorted by the id as text; the partly deleted run has no image data and no columns
        EXPECT_EQ(Rows(Form), QStringList({"1 90 Class 1 Sands", "10 90 Class 10 Single", "2 91 Class 2 Clays",
                                           "3 92 Class 3", "4"}));
        EXPECT_FALSE(Form.ButtonDelete->isEnabled());
        // Index 2 is run 2, because the order by text is 1, 10, 2, 3, 4.
        Form.ListQueries->setCurrentItem(Form.ListQueries->topLevelItem(2));
        ASSERT_TRUE(Form.ButtonDelete->isEnabled());
        // Answering no has to leave all 5 rows, and the question has to name run 2.
        Answer = mrNo;
        Form.ButtonDelete->click();
        EXPECT_EQ(Form.ListQueries->topLevelItemCount(), 5);
        EXPECT_TRUE(Shown.back().contains(Format(GetText(4421), {QStringLiteral("2")}))) << Shown.back().toStdString();
        Answer = mrYes;
        // Selected again, so the second click does not depend on what the refused deletion left
        // selected.
        Form.ListQueries->setCurrentItem(Form.ListQueries->topLevelItem(2));
        Form.ButtonDelete->click();
        EXPECT_EQ(Rows(Form).size(), 4);
        // the run without row: its definition goes
        Form.ListQueries->setCurrentItem(Form.ListQueries->topLevelItem(3));
        // With run 2 gone the rows are 1, 10, 3, 4, so index 3 is now run 4.
        Form.ButtonDelete->click();
        EXPECT_EQ(Rows(Form), QStringList({"1 90 Class 1 Sands", "10 90 Class 10 Single", "3 92 Class 3"}));
    });
    // Run 4 never had a row, so the table goes from four rows to three, while the definitions go
    // from five to three.
    EXPECT_EQ(StoredRuns(), QStringList({"1", "10", "3"}));
    EXPECT_EQ(Definitions(), 3);
}

TEST_F(LayerQueryManagerTest, DeletingARunRemovesItsResultQueryNodeAndDefinition) {
    AddRun(2, Changed, 0, QStringLiteral("Clays"));
    // the object query a run made of its result, named by the comment and the run id
    auto Found = CreateRoot<TQClass_QQQuery>();
    Found->SetQueryName(QStringLiteral("Clays [2]"));
    Found->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
    Found->SetQueryType(TQQ_QueryType::qqqqt_User);
    // The 2 is the id of the run added above and ties the result query to it.
    Found->InitQLQQuery(2, true);
    TQClass_PrjDefItem* Item = Database().QUERY_AddQuery(*Found, Pool, *Items);
    ASSERT_NE(Item, nullptr);
    ASSERT_NE(Objects().AddLocQueryKnoten(Item, -1), nullptr);
    // Counted once both definitions exist, the run's and the result query's, so that deleting the
    // run has to lower it by exactly 2.
    const int Before = Items->Count();
    // Searches the tree anew on each call; a kept pointer would be left dangling once the node is
    // deleted.
    const auto ResultNode = [&] {
        return Objects().FindChildClassByUserClassName(TQOMDB_ObjectQuery::Class(), QStringLiteral("Clays [2]"), false);
    };
    // Shows that the node can be found by this name, without which the null after the deletion
    // would prove nothing.
    ASSERT_NE(ResultNode(), nullptr);
    WithManager([&](TMeth_QLQ_Manager& Form) {
        ASSERT_EQ(Form.ListQueries->topLevelItemCount(), 1);
        Form.ListQueries->setCurrentItem(Form.ListQueries->topLevelItem(0));
        Form.ButtonDelete->click();
        EXPECT_EQ(Form.ListQueries->topLevelItemCount(), 0);
    });
    EXPECT_EQ(ResultNode(), nullptr);
    EXPECT_EQ(Items->Count(), Before - 2) << "the run's and the result query's definitions";
    EXPECT_TRUE(StoredRuns().isEmpty());
    EXPECT_EQ(Definitions(), 0);
}

} // namespace
} // namespace quarvo::test
