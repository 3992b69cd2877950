// The selection commands of a stored measuring-point query of the database, through the real main window, on the
// four database systems: each writes the query's definition row again, which reloads with the selections.
#include "../management/ManagementTestSupport.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "editors/measurement/SelectionCommands.h"
#include "queries/objectqueries/TQClass_QQConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "tables/TQClass_Selectors.h"
#include "database/QDO_SQLClause.h"

#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs every test once for each database system named by the parameter. The handler set in SetUp
// plays the user for all dialogs: OnWindow answers method forms, Rename and Answer control the
// properties dialog, and other dialogs end up in Messages.
class SelectionCommandTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        UseSystem(QLatin1String(GetParam()));
        // SetUp of the base and UseSystem can stop the test; no database or window may be made
        // after that.
        if (SetUpStopped()) return;
        MakeDatabase(0);
        OpenWindow();
        // The window's start read the configuration again.
        UseSystemLibraryFolder(Library->path() + QStringLiteral("/SYSLIB/"));
        Site().TreeViewUI_ExpandNode(false);
        // The database shows its measuring points once it has an object type.
        ASSERT_TRUE(Database().OBJECTTYPE_Register(BoreholeType, nullptr, {}));
        Site().Refresh(true, false);
        TQClass_PrjDefItem* Item = Database().QUERY_AddDatabaseQuery(
            TQQ_QueryExecuteType::qqqet_sqlselect, TQQ_QueryResultType::qqqrt_mes, QStringLiteral("Wells"));
        ASSERT_NE(Item, nullptr);
        // Only the id is kept. Each command writes the definition again and reloads it, so the
        // helpers below find the node and the row by this id every time.
        QueryId = Item->Obj_Ident();
        ASSERT_NE(MesPoints(), nullptr);
        // Brings the query just added into the tree, where QueryNode looks for it.
        MesPoints()->Refresh(true, false);
        ExecModalHandler = [this](QDialog& Dialog) -> int {
            // Without an OnWindow a method form is cancelled, so a test that expects to delete has
            // to set it first.
            if (auto* Form = dynamic_cast<TQuarvoMethodForm*>(&Dialog)) return OnWindow ? OnWindow(*Form) : int(mrCancel);
            if (auto* Properties = dynamic_cast<TDlg_TGProp*>(&Dialog)) {
                // The new name goes into the object the dialog works on, and Answer decides
                // whether it is kept. With mrCancel the stored selection must not see it.
                auto* Selection = dynamic_cast<TQClass_PreSelection*>(Properties->WorkParams);
                EXPECT_NE(Selection, nullptr);
                Shown << (Selection ? Selection->SelectionName() : QString());
                if (Selection && !Rename.isEmpty()) Selection->SetSelectionName(Rename);
                return Answer;
            }
            Messages << DialogText(Dialog);
            return int(mrOk);
        };
    }
    TQOM_Elementar* MesPoints() const {
        for (TQ_Object* Item : Site().Items())
            if (auto* Node = dynamic_cast<TQOMDB_MesPoints*>(Item)) return Node;
        return nullptr;
    }
    // Expands the node first and searches its children anew on each call. It returns a reference,
    // so a missing node is an exception and not a null. Don't keep the reference across a command.
    TQOMDB_MesQuery& QueryNode() const {
        MesPoints()->TreeViewUI_ExpandNode(false);
        for (TQ_Object* Item : MesPoints()->Items())
            if (auto* Node = dynamic_cast<TQOMDB_MesQuery*>(Item); Node && Node->GetObjectPrjDef() &&
                                                                   Node->GetObjectPrjDef()->Obj_Ident() == QueryId)
                return *Node;
        throw Exception(QStringLiteral("no query node"));
    }
    // Keeps the order of the tree, which the tests rely on: after duplicating, index 0 is the
    // original and index 1 the copy.
    std::vector<TQOMDB_MesSelection*> SelectionNodes() const {
        std::vector<TQOMDB_MesSelection*> Nodes;
        for (TQ_Object* Item : QueryNode().Items())
            if (auto* Node = dynamic_cast<TQOMDB_MesSelection*>(Item)) Nodes.push_back(Node);
        return Nodes;
    }
    // The stored definition row's data.
    QByteArray StoredData() const {
        // Reads the column by plain SQL, past the definition objects, so the comparison sees what
        // the database holds and not what the program remembers.
        TQDOBASDatabase& Db = Database().Connection();
        QSqlQuery Query(Db.QDO_SqlDatabase());
        Query.prepare(QStringLiteral("SELECT OBJ_DATA FROM ") +
                      Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(QStringLiteral("SYS_PRJDEFS"))) +
                      QStringLiteral(" WHERE OBJ_ID = ?"));
        Query.addBindValue(QueryId);
        // A failed statement and a missing row both throw, so an empty result can only come from
        // the row itself.
        if (!Query.exec() || !Query.next()) throw Exception(Query.lastError().text());
        return Query.value(0).toByteArray();
    }
    // The selection names of the query as the database holds it, read into fresh definitions.
    QStringList StoredSelections() const {
        // A new collection, so that nothing changed in the tree's own objects can pass for stored.
        auto Items = CreateRoot<TQClass_PrjDefItems>();
        Database().QUERY_LoadInfo(QStringLiteral("DBDEF"), TQDO_SQLClause(), *Items);
        for (int i = 0; i < Items->Count(); ++i)
            if (TQClass_PrjDefItem* Item = Items->Item(i); Item->Obj_Ident() == QueryId) {
                // The first load only lists the definitions; the data of the one wanted has to be
                // loaded before its query and selections can be read.
                Database().QUERY_LoadData(QStringLiteral("DBDEF"), *Item, TStreamIdentifier::stmid_LOCMESQUERY);
                QStringList Names;
                if (TQClass_QQQuery* Query = Item->Query())
                    for (TQ_Object* Selection : Query->QuerySelections()->Items())
                        Names << static_cast<TQClass_PreSelection*>(Selection)->SelectionName();
                return Names;
            }
        throw Exception(QStringLiteral("no stored query"));
    }

    int QueryId = -1;
    // By default the properties dialog is confirmed and, with Rename empty, the name stays as
    // offered.
    int Answer = mrOk;
    QString Rename;
    QStringList Shown;
};

} // namespace

TEST_P(SelectionCommandTest, CreateDuplicateAndDeleteRewriteTheDefinition) {
    // New: named "new selection" unless renamed.
    StartOn(QueryNode(), TMethodIdent::CWT_AddSelection);
    // The offered name and the stored name are the same text, since nothing renamed it in the
    // dialog.
    EXPECT_EQ(Shown, QStringList{GetText(7252)});
    EXPECT_EQ(StoredSelections(), QStringList{GetText(7252)});
    ASSERT_EQ(SelectionNodes().size(), 1u);
    EXPECT_EQ(Window->QOM_GetSelectedNode(Window->DatabaseTree()), SelectionNodes()[0]);

    Rename = QStringLiteral("Winter");
    StartOn(*SelectionNodes()[0], TMethodIdent::CWT_EditSelection);
    EXPECT_EQ(StoredSelections(), QStringList{QStringLiteral("Winter")});
    EXPECT_EQ(SelectionNodes()[0]->UserClassName(), QStringLiteral("Winter"));

    // Nodes are fetched again for every command, because the one before has reloaded the query.
    StartOn(*SelectionNodes()[0], TMethodIdent::CWT_DuplSelection);
    // Names need not be unique: the copy keeps "Winter". That it is a selection of its own is
    // shown by the different PSelection below.
    EXPECT_EQ(StoredSelections(), (QStringList{QStringLiteral("Winter"), QStringLiteral("Winter")}));
    ASSERT_EQ(SelectionNodes().size(), 2u);
    EXPECT_EQ(Window->QOM_GetSelectedNode(Window->DatabaseTree()), SelectionNodes()[1]);
    EXPECT_NE(SelectionNodes()[1]->PSelection, SelectionNodes()[0]->PSelection);

    QString Asked;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        // The cast to a reference throws if any other form opens, so the test cannot confirm the
        // wrong window.
        auto& Form = dynamic_cast<TFrmDeleteSelection&>(AForm);
        Asked = Form.QueryName->text();
        Form.ButtonOK->click();
        return int(mrOk);
    };
    StartOn(*SelectionNodes()[0], TMethodIdent::CWT_DelSelection);
    EXPECT_EQ(Asked, QStringLiteral("Winter"));
    EXPECT_EQ(StoredSelections(), QStringList{QStringLiteral("Winter")});
    EXPECT_EQ(SelectionNodes().size(), 1u);
    // With the selection gone, its query becomes the selected node.
    EXPECT_EQ(Window->QOM_GetSelectedNode(Window->DatabaseTree()), &QueryNode());
}

TEST_P(SelectionCommandTest, CancelAndNoLeaveTheStoredRowByteIdentical) {
    StartOn(QueryNode(), TMethodIdent::CWT_AddSelection);
    // Taken after one selection was really stored, so there is something that a cancelled command
    // could damage.
    const QByteArray Before = StoredData();
    Answer = mrCancel;
    // Set so that a cancelled dialog that is applied all the same would leave "Changed" behind.
    Rename = QStringLiteral("Changed");
    StartOn(QueryNode(), TMethodIdent::CWT_AddSelection);
    StartOn(*SelectionNodes()[0], TMethodIdent::CWT_EditSelection);
    OnWindow = [](TQuarvoMethodForm&) { return int(mrCancel); };
    StartOn(*SelectionNodes()[0], TMethodIdent::CWT_DelSelection);
    // One comparison covers the cancelled new, edit and delete. The checks after it make sure that
    // the objects in memory were not changed either.
    EXPECT_EQ(StoredData(), Before);
    ASSERT_EQ(SelectionNodes().size(), 1u);
    EXPECT_EQ(SelectionNodes()[0]->PSelection->SelectionName(), GetText(7252));
    EXPECT_EQ(QueryNode().GetObjectQuery()->QuerySelections()->Count(), 1);
}

// The last argument uses the system's name as the suffix of the test name instead of a number;
// such a suffix may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Systems, SelectionCommandTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
