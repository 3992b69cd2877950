// The object group made from the rows of the general-data grid, on SQLite and on the PostgreSQL test server: the
// stored group, read back through its query definition, holds the rows' objects, and its node appears below the
// objects node.
#include "../ServerEditorTestSupport.h"

#include "database/object/TQClass_PrjDefItems.h"
#include "editors/objectdata/TDlgBaseEdit_CreateGroup.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Creates an object group from the rows of the general-data grid and checks it twice, as a node in
// the tree and as a query definition loaded back from the database. The test keeps the project and
// number of the rows' objects, lets a handler name the group and confirm the dialog, and then
// looks for the same objects in the stored result. It runs once per database named at the end.
class CreateGroupServerTest : public ServerEditorTest {};

TEST_P(CreateGroupServerTest, TheGroupOfThreeGridRowsIsStoredWithItsObjectsAndGetsItsNode) {
    StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(Form->SummaryGenDataTable(), nullptr);
    std::vector<TQClass_Record*> Rows;
    std::vector<std::pair<QString, int>> Members;
    for (int i = 0; i < Form->SummaryGenDataTable()->RecordCount(); ++i) {
        TQClass_Record* Record = Form->SummaryGenDataTable()->GetRecord(i);
        Rows.push_back(Record);
        // Each record of this table carries its object in QuarvoTag. The cast is unchecked, so it
        // relies on that holding for the rows read here.
        const auto* Object = static_cast<const TQClass_QuarvoObject*>(Record->QuarvoTag);
        Members.emplace_back(Object->ProjectID(), int(Object->ObjectID()));
    }
    ASSERT_EQ(Rows.size(), 3u);
    TQOMDB_Objects& ObjectsNode = Objects();
    // The comparison is relative, so nodes that already exist do not matter; the new one is
    // expected at the end.
    const int NodesBefore = ObjectsNode.Count();
    ScopedValue<TExecModalHandler> Handler(ExecModalHandler, [&](QDialog& ADialog) {
        auto& Dialog = dynamic_cast<TDlgBaseEdit_CreateGroup&>(ADialog);
        Dialog.EDName->setText(QStringLiteral("Server group"));
        Dialog.ButtonOK->click();
        return Dialog.result();
    });
    ASSERT_TRUE(ExecuteCreateGroupDlg(ObjectsNode, Rows, QStringLiteral("Borehole"), QPoint(100, 100)));

    ASSERT_EQ(ObjectsNode.Count(), NodesBefore + 1);
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(ObjectsNode.At(ObjectsNode.Count() - 1));
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Node->GetQueryName(), QStringLiteral("Server group"));
    EXPECT_TRUE(Node->ParentIsGroup());
    auto Stored = CreateRoot<TQClass_PrjDefItems>();
    // Loading takes two steps: this call brings the list of definitions, and QUERY_LoadData below
    // fills the query of the one item found.
    Database().QUERY_LoadInfo(EditorProjectID, {}, *Stored);
    TQClass_PrjDefItem* Item = nullptr;
    // The cast skips entries of other types. The loop has no break, so with two equal names the
    // last one would be taken.
    for (int i = 0; i < Stored->Count(); ++i)
        if (auto* Candidate = dynamic_cast<TQClass_PrjDefItem*>(Stored->At(i));
            Candidate && Candidate->Obj_Name() == QStringLiteral("Server group"))
            Item = Candidate;
    ASSERT_NE(Item, nullptr);
    Database().QUERY_LoadData(EditorProjectID, *Item, TStreamIdentifier::stmid_LOCMESQUERY);
    ASSERT_NE(Item->Query(), nullptr);
    EXPECT_EQ(Item->Query()->QueryExecuteType(), TQQ_QueryExecuteType::qqqet_group);
    const TQClass_QQResultObjects& Group = *Item->Query()->QueryResult()->Objects();
    // The count and the lookups belong together: three entries among which the three members are
    // found leave no room for a foreign object.
    EXPECT_EQ(Group.Count(), 3);
    for (const auto& [Project, Number] : Members)
        EXPECT_NE(Group.FindLocationObject(Project, Number), nullptr) << Number;
}

// The parameter becomes the end of the test's name, where googletest accepts just letters, digits
// and underscores; a new database name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Databases, CreateGroupServerTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
