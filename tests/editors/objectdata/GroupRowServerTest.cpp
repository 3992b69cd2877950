// A new row of the general-data grid on each database system of the test servers: under an object group the new
// object is written into the stored group, under the object type's query it joins the result as found by the
// query's first single query.
#include "../ServerEditorTestSupport.h"

#include "database/object/TQClass_PrjDefItems.h"
#include "editors/objectdata/TDlgBaseEdit_CreateGroup.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Both tests get the new object's number from PostNewRow and look it up by that number. The group
// test searches definitions loaded afresh from the database, the other test searches the result
// held by the open query node. Each test runs once per database name listed at the end.
class GroupRowServerTest : public ServerEditorTest {
protected:
    // A new row in the grid of the node, posted; the new object's number.
    int PostNewRow(TQOM_Elementar& ANode) {
        StartAt(ANode, TMethodIdent::CWT_GeneralDataGrid);
        TBAS_EDITOR* Form = Editor();
        // Throws instead of using ASSERT_NE, because gtest's fatal assertions can only stand in
        // functions that return void and this one returns the number.
        if (!Form || !Form->GenDataGrid()) throw Exception(QStringLiteral("no general-data grid"));
        Form->SetEditMode(true);
        Form->GenDataGrid()->InsertRecord();
        TQClass_QuarvoEditObject* Made = Form->NewQuarvoObject();
        if (!Made) throw Exception(QStringLiteral("no new object: ") + Shown.join(QLatin1Char('\n')));
        // The number is read before the post, so nothing depends on Made still being valid after
        // PostDataEdit.
        const int Number = int(Made->ObjectID());
        Form->GenDataGrid()->PostDataEdit();
        return Number;
    }
    // The stored group of that name, read back from the database.
    std::unique_ptr<TQClass_PrjDefItems> StoredGroups() {
        // A new root is filled on each call, so the test sees what the database holds and not the
        // groups kept by the editor's own tree.
        auto Stored = CreateRoot<TQClass_PrjDefItems>();
        Database().QUERY_LoadInfo(EditorProjectID, {}, *Stored);
        return Stored;
    }
};

TEST_P(GroupRowServerTest, TheNewObjectOfAGroupRowIsStoredInTheGroup) {
    std::vector<TQClass_Record*> Rows;
    {
        StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
        TBAS_EDITOR* Form = Editor();
        ASSERT_NE(Form, nullptr);
        ASSERT_NE(Form->SummaryGenDataTable(), nullptr);
        // One record goes into the group, which is why the stored group must hold two objects at
        // the end: this one and the posted one.
        Rows.push_back(Form->SummaryGenDataTable()->GetRecord(0));
    }
    TQOMDB_Objects& ObjectsNode = Objects();
    {
        // Answers the dialog in place of a user. The cast to a reference throws std::bad_cast if
        // another dialog opens, and the block ends the override before the row is inserted.
        ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
            auto& Dialog = dynamic_cast<TDlgBaseEdit_CreateGroup&>(ADialog);
            Dialog.EDName->setText(QStringLiteral("Row group"));
            Dialog.ButtonOK->click();
            return Dialog.result();
        });
        ASSERT_TRUE(ExecuteCreateGroupDlg(ObjectsNode, Rows, QStringLiteral("Borehole"), QPoint(100, 100)));
    }
    // The created group is expected as the last child: with four children it is At(3).
    auto* GroupNode = dynamic_cast<TQOMDB_ObjectQuery*>(ObjectsNode.At(ObjectsNode.Count() - 1));
    ASSERT_NE(GroupNode, nullptr);
    ASSERT_TRUE(GroupNode->ParentIsGroup());

    const int Number = PostNewRow(*GroupNode);

    const auto Stored = StoredGroups();
    TQClass_PrjDefItem* Item = nullptr;
    // There is no break, so the last item of that name wins; without a match Item stays null and
    // the assertion below stops the test.
    for (int i = 0; i < Stored->Count(); ++i)
        if (auto* Candidate = dynamic_cast<TQClass_PrjDefItem*>(Stored->At(i));
            Candidate && Candidate->Obj_Name() == QStringLiteral("Row group"))
            Item = Candidate;
    ASSERT_NE(Item, nullptr);
    // The item's query is loaded in a step of its own before its result is read.
    Database().QUERY_LoadData(EditorProjectID, *Item, TStreamIdentifier::stmid_LOCMESQUERY);
    ASSERT_NE(Item->Query(), nullptr);
    const TQClass_QQResultObjects& Members = *Item->Query()->QueryResult()->Objects();
    EXPECT_EQ(Members.Count(), 2);
    EXPECT_NE(Members.FindLocationObject(EditorProjectID, Number), nullptr) << "the stored group holds the new object";
}

TEST_P(GroupRowServerTest, TheNewObjectOfTheTypesQueryCountsAsFoundByItsFirstSingleQuery) {
    TQOMDB_ObjectQuery& Node = Query();
    const int Number = PostNewRow(Node);
    TQClass_QQQuery* NodeQuery = Node.ObjectQueryNeeded();
    ASSERT_NE(NodeQuery, nullptr);
    const TQClass_QQResultObject* Result = NodeQuery->QueryResult()->Objects()->FindLocationObject(EditorProjectID, Number);
    ASSERT_NE(Result, nullptr);
    // Index 0 is the first single query and -1 means none. The next check demands that a first
    // single query exists, so a pass always means index 0.
    EXPECT_EQ(Result->SingleQueryIndex, NodeQuery->FirstSingleQuery() ? 0 : -1);
    EXPECT_NE(NodeQuery->FirstSingleQuery(), nullptr) << "the object type's query has its single query";
}

// The database name becomes the end of the test's name, for example ".../PG"; gtest allows only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Databases, GroupRowServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
