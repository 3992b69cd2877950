// The tree nodes over an opened SQLite database: what their queries load and run, the object register they read and
// the documents they rebuild.
#include "shell/TQOM_Elementar.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_UserRights.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "database/object/TQClass_PrjDefItems.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/MethodTestSupport.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_Documents.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The main window (not shown) over the opened SQLite database "Site" with the projects "Harbour" (PRJ001) and
// "Bridge" (PRJ002).
class TreeNodeDatabaseTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Answers every modal dialog with OK, so that none waits for a user. It is installed
        // before the window, whose start could already open one.
        ExecModalHandler = [](QDialog&) { return mrOk; };
        // The settings file is saved into this folder further down, so it has to exist by then.
        QDir(Folder.path()).mkpath(QStringLiteral("CONFIG"));
        const QString File = Folder.filePath(QStringLiteral("Site.db"));
        // The temporary QFile creates the file and closes it again at the end of the statement.
        // SQLite takes an empty file as an empty database.
        QFile(File).open(QIODevice::WriteOnly);
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase,
                                      QStringLiteral("DriverID=SQLite;Database=") + File);
        // Must be on disk before the window is created, because the window is given this folder
        // and finds its databases there.
        Settings->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("CONFIG/Site.CON")));
        GLOBAL_Images = new TGLOBAL_Images;
        // The folder follows the switch directly, in one argument without a space.
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        // Each step needs the one before: expanding the databases node creates the node Site, and
        // expanding Site opens the database. Without the first, Site() throws.
        Window->DatabaseRoot()->TreeViewUI_ExpandNode(false);
        Site().TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(Site().DatabaseIsOpen());
        for (const auto& [ID, Name] : {std::pair{"PRJ001", "Harbour"}, std::pair{"PRJ002", "Bridge"}}) {
            QString Error;
            // The projects are created through the node and not by SQL, so they get the GUID that
            // AddObject later asks for.
            ASSERT_TRUE(Site().CreateProject(QLatin1String(ID), QLatin1String(Name), QStringLiteral("Ann"), {}, {}, {},
                                             {}, {}, {}, {}, {}, Error))
                << Error.toStdString();
        }
    }
    void TearDown() override {
        // The window goes first; forms that were released but not yet deleted are freed after it.
        Window.reset();
        FreeReleasedForms();
    }

    // Looks the node up on every call instead of keeping a pointer. A missing node throws, which
    // GoogleTest reports as a failure, because a reference cannot stand for nothing.
    TQOMDB_Database& Site() const {
        TQOMDB_Database* Found = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Site"));
        if (!Found) throw Exception(QStringLiteral("no node Site"));
        return *Found;
    }
    // Valid only while the database is open, which SetUp has asserted before any test body runs.
    TQClass_Database& Database() const { return *Site().FDatabase; }
    TQOMDB_Project& Project(const QString& AID) const {
        TQOMDB_Project* Found = Site().SearchProjektKnoten(AID);
        if (!Found) throw Exception(QStringLiteral("no project ") + AID);
        return *Found;
    }
    // The project's objects node, expanded.
    TQOMDB_Objects& ObjectsOf(const QString& AID) const {
        TQOMDB_Project& Node = Project(AID);
        // The objects node is a child of the project and exists only after this expansion; its own
        // expansion then creates the query nodes the tests ask for.
        Node.TreeViewUI_ExpandNode(false);
        auto* Objects = dynamic_cast<TQOMDB_Objects*>(Node.GetLocationsNode());
        if (!Objects) throw Exception(QStringLiteral("no objects node"));
        Objects->TreeViewUI_ExpandNode(false);
        return *Objects;
    }
    // A row of the object register with the project's GUID, as the program writes it.
    void AddObject(const QString& AProjectID, int ANumber, const QString& AName, const QString& AType = QString()) {
        TQDOBASDatabase& Connection = Database().Connection();
        // The values are bound by position, :W0 to :W5, so their order must match the column list.
        // The row goes straight into the table without telling the tree: nodes show it only if
        // they are expanded or refreshed afterwards.
        Connection.QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Connection.QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")) +
                QStringLiteral(" (PRJ_ID, LOCID, LONGNAME, LOCTYPE, INVID, ProjectGUID) VALUES (:W0, :W1, :W2, :W3, "
                               ":W4, :W5)"),
            {AProjectID, ANumber, AName, AType, Key(AProjectID, ANumber), Database().GetProjectGUID(AProjectID)}));
    }
    static QString Key(const QString& AProjectID, int ANumber) {
        return AProjectID + QStringLiteral("%1???000").arg(ANumber, 4, 10, QLatin1Char('0'));
    }
    static QStringList Captions(const TQ_Quarvo& ANode) {
        QStringList Result;
        for (TQ_Object* Item : ANode.Items()) Result << static_cast<TQ_Quarvo*>(Item)->UserClassName();
        return Result;
    }
    // Project parameters of that id, their database named.
    static std::unique_ptr<TQClass_ProjectParams> ProjectOf(const QString& AID, const QString& ADatabaseName) {
        auto Params = CreateRoot<TQClass_ProjectParams>();
        Params->SetPrjID(AID);
        Params->SetPrjDatabaseName(ADatabaseName);
        return Params;
    }

    // Declared before Window and so destroyed after it: the database file is still there while the
    // window closes.
    QTemporaryDir Folder;
    std::unique_ptr<TQuarvoOM> Window;
};

// A group stored at database level holds objects of two projects, collected in a database of another name; the
// user rights hide the second project. Loaded by its node, the group shows only the first project's object, and
// its projects carry this database's name.
TEST_F(TreeNodeDatabaseTest, AStoredGroupLosesTheObjectsOfHiddenProjectsAndTakesTheDatabasesName) {
    auto Group = CreateRoot<TQClass_QQQuery>();
    Group->SetQueryName(QStringLiteral("Wells"));
    // A group carries its objects in its own result, so they are put in by hand here and no query
    // has to run.
    Group->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    // Both objects have the number 1. Only the project ID tells them apart, so hiding by number
    // alone would be noticed.
    Group->QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"));
    Group->QueryResult()->Objects()->AddLocationObject(QStringLiteral("PRJ002"), 1, QStringLiteral("Other"));
    for (const char* ID : {"PRJ001", "PRJ002"})
        Group->QueryResult()->CheckAddProject(*ProjectOf(QLatin1String(ID), QStringLiteral("Elsewhere")));
    // DBDEF takes the place of a project ID for what belongs to the database itself; the documents
    // of the database use it too.
    const TQClass_PrjDefItem* Stored =
        Database().QUERY_AddQuery(*Group, QStringLiteral("DBDEF"), *Database().DatabaseQueries());
    ASSERT_NE(Stored, nullptr);
    ASSERT_TRUE(Stored->IsDBLocGroup());
    // Set after storing, so the stored group still holds both objects and the filtering has to
    // happen while it is loaded.
    Database().UserRights()->HiddenProjects.Add(QStringLiteral("PRJ002"));

    // The definition as a fresh start reads it: its query not loaded yet.
    auto Definition = CreateRoot<TQClass_PrjDefItem>();
    // Only identity, kind and name are copied. The query stays absent, which forces the node to
    // fetch it from the database.
    Definition->SetObj_Ident(Stored->Obj_Ident());
    Definition->SetObj_Desc(Stored->Obj_Desc());
    Definition->SetObj_Name(Stored->Obj_Name());
    TQOMDB_ObjectQuery* Node = Site().AddLocQueryKnoten(Definition.get(), -1);
    ASSERT_NE(Node, nullptr);
    // Loads the stored query on demand, as the definition has none yet; the hidden objects are
    // dropped and the database name is replaced on this way.
    const TQClass_QQQuery* Loaded = Node->ObjectQueryNeeded();
    ASSERT_NE(Loaded, nullptr);
    QStringList Names, Databases;
    for (int i = 0; i < Loaded->QueryResult()->Objects()->Count(); ++i)
        Names << Loaded->QueryResult()->Objects()->ResultObject(i)->VisName();
    const TQClass_ProjectList& Projects = *Loaded->QueryResult()->Projects();
    for (int i = 0; i < Projects.Count(); ++i) Databases << Projects.Project(i)->PrjDatabaseName();
    EXPECT_EQ(Names, QStringList({QStringLiteral("B1")}));
    // Two entries are expected although only one object is left: the hidden project loses its
    // objects but stays in the project list, renamed like the other.
    EXPECT_EQ(Databases, QStringList({QStringLiteral("Site"), QStringLiteral("Site")}));
    // The node refers to Definition, which this test owns. It must leave the tree before
    // Definition is destroyed at the end of the scope.
    Site().TreeViewUI_RemoveChildNode(Node);
}

// The all-objects query of a project finds the project's objects; one that admits objects of other projects runs
// for the whole database. A stored user query of the project, collected in a database of another name, takes this
// database's name for its projects when the objects node shows it.
TEST_F(TreeNodeDatabaseTest, AQueryAdmittingForeignObjectsRunsForEveryProjectAndStoredQueriesTakeTheDatabasesName) {
    AddObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"));
    AddObject(QStringLiteral("PRJ002"), 1, QStringLiteral("Other"));
    // The item is added to the project's list in memory only, and before the objects node is
    // expanded, because that expansion makes nodes from the list.
    TQClass_PrjDefItems& Queries = *Project(QStringLiteral("PRJ001")).GetProjekt()->ProjectQueries();
    TQClass_PrjDefItem* Mine = Queries.AddItem();
    Mine->SetObj_Ident(77);
    Mine->SetObj_Desc(QStringLiteral("LOCQUERY"));
    Mine->SetObj_Name(QStringLiteral("Mine"));
    auto Query = CreateRoot<TQClass_QQQuery>();
    Query->QueryResult()->CheckAddProject(*ProjectOf(QStringLiteral("PRJ001"), QStringLiteral("Elsewhere")));
    // Gives the item its query directly; nothing is stored under its number that could be loaded.
    Mine->InitializeQuery(Query.get());

    TQOMDB_Objects& Objects = ObjectsOf(QStringLiteral("PRJ001"));
    ASSERT_TRUE(Captions(Objects).contains(QStringLiteral("Mine")));
    // The name was Elsewhere until ObjectsOf expanded the objects node. The node Mine itself has
    // not been expanded, so showing it is enough for the change.
    EXPECT_EQ(Mine->Query()->QueryResult()->Projects()->Project(0)->PrjDatabaseName(), QStringLiteral("Site"));

    TQOMDB_ObjectQuery& AllObjects = *Objects.GetDescLocQuery({});
    AllObjects.TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Captions(AllObjects), QStringList({QStringLiteral("B1")}));
    // The switch alone changes nothing on screen; the refresh after it runs the query again, now
    // for both projects.
    AllObjects.GetObjectQuery()->SetAllowForeignObjects(true);
    AllObjects.Refresh(true, false);
    QStringList Found = Captions(AllObjects);
    // Sorted because the order in which objects of different projects arrive is not what is
    // checked here.
    Found.sort();
    EXPECT_EQ(Found, QStringList({QStringLiteral("B1"), QStringLiteral("Other")}));
}

// An object node reads its object's register row; a node without result object, or an object whose row is gone,
// leaves the register empty.
TEST_F(TreeNodeDatabaseTest, AnObjectNodeReadsItsRegisterRowAndOtherNodesReadNothing) {
    AddObject(QStringLiteral("PRJ001"), 3, QStringLiteral("B3"));
    TQOMDB_ObjectQuery& AllObjects = *ObjectsOf(QStringLiteral("PRJ001")).GetDescLocQuery({});
    AllObjects.TreeViewUI_ExpandNode(false);
    TQOMDB_Object* Object = AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 3);
    ASSERT_NE(Object, nullptr);
    TObjectLOCRegistry Register;
    // AddObject writes no SHORTNAME, so this old value would survive if the read filled only the
    // fields it finds. It must come back empty.
    Register.SHORTNAME = QStringLiteral("stale");
    Object->ReadLOCREG(Register);
    EXPECT_EQ(Register.PRJ_ID, QStringLiteral("PRJ001"));
    EXPECT_EQ(Register.LOCID, 3);
    EXPECT_EQ(Register.LONGNAME, QStringLiteral("B3"));
    EXPECT_EQ(Register.INVID, Key(QStringLiteral("PRJ001"), 3));
    EXPECT_TRUE(Register.SHORTNAME.isEmpty());

    // Register still holds the row of B3 from the read before, so an empty LONGNAME proves that it
    // was cleared and not just left alone.
    AllObjects.ReadLOCREG(Register);
    EXPECT_TRUE(Register.LONGNAME.isEmpty()) << "a query node has no result object";
    // Empties the register behind the tree's back: the object node stays and still knows its
    // project and number, but finds no row.
    Database().Connection().QDO_ExecDirect(
        QStringLiteral("DELETE FROM ") +
        Database().Connection().QDO_GetSchemaPrefixTabName(QStringLiteral("LOC_LOCREG")));
    Register.LONGNAME = QStringLiteral("stale");
    Object->ReadLOCREG(Register);
    EXPECT_TRUE(Register.LONGNAME.isEmpty()) << "the row is gone";
}

// The sample import at an object query lists the objects whose type holds the sample table, key TAB caption.
TEST_F(TreeNodeDatabaseTest, TheSampleImportListsTheObjectsWhoseTypeHoldsTheSampleTable) {
    TQClass_ObjectTypeDefinitions& Definitions = *Database().ObjectTypeDefinitions();
    for (const char* Descriptor : {"BORE", "WELL"})
        Definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>()->SetDescriptor(QLatin1String(Descriptor));
    // The structure is added to the definitions first, then BORE refers to it by its descriptor.
    // WELL does not get it, which is the only difference between the two types.
    Definitions.AddCoreTableStructure(QStringLiteral("SMPLAB"));
    Definitions.FindObjectType(QStringLiteral("BORE"), false)->AddCoreTableDescriptor(QStringLiteral("SMPLAB"));
    AddObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"), QStringLiteral("BORE"));
    AddObject(QStringLiteral("PRJ001"), 2, QStringLiteral("W2"), QStringLiteral("WELL"));
    TQOMDB_ObjectQuery& AllObjects = *ObjectsOf(QStringLiteral("PRJ001")).GetDescLocQuery({});
    TStringList Names;
    // The node has not been expanded here. The call does it itself, as the count of 2 afterwards
    // shows, since the objects are taken from its children.
    AllObjects.MESImportSamples_GetInvIDList(QStringLiteral("SMPLAB"), Names);
    EXPECT_EQ(AllObjects.Count(), 2) << "expanded";
    EXPECT_EQ(Names.ToQStringList(), QStringList({Key(QStringLiteral("PRJ001"), 1) + QStringLiteral("\tB1")}));
}

// The project manager's object-type queries of a project become query nodes with definitions of their own.
TEST_F(TreeNodeDatabaseTest, TheProjectManagersObjectTypeQueriesBecomeNodesOwningTheirDefinitions) {
    TQClass_ObjectTypeDefinitions& Definitions = *Database().ObjectTypeDefinitions();
    auto* Bores = Definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Bores->SetDescriptor(QStringLiteral("BORE"));
    Bores->SetPVString(2, QStringLiteral("Boreholes"));
    Definitions.AddCoreTableStructure(QStringLiteral("BOREGEN"))->GetDescription()->SetTab_Type(1);
    // The type gets its table before AddLocationDBQueries is called, which builds the nodes from
    // the object types.
    Bores->AddCoreTableDescriptor(QStringLiteral("BOREGEN"));
    AddObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"), QStringLiteral("BORE"));
    TQDOBASDatabase& Connection = Database().Connection();
    const QString GUID = Database().GetProjectGUID(QStringLiteral("PRJ001"));
    // An empty GUID would make the inserted row and the call below agree without identifying the
    // project.
    ASSERT_FALSE(GUID.isEmpty());
    Connection.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO LOCPRMGR (QUARVOGUID) VALUES (:W0)"), {GUID}));

    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    // Taken before the call, so it serves twice: as the old count and as the index of the node
    // appended at the end.
    const int Before = Harbour.Count();
    Harbour.AddLocationDBQueries(GUID);
    ASSERT_EQ(Harbour.Count(), Before + 1);
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(Harbour.At(Before));
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Node->GetImageIndex(), 222);
    // The expected caption is asked from the type and not written out, so it follows the rules by
    // which the type forms its display name.
    EXPECT_EQ(Node->UserClassName(), Bores->DisplayNameCLDefault());
    ASSERT_NE(Node->QPrjDefItem(), nullptr);
    // The definition belongs to no list of the project, so the flag has to tell the node that it
    // must free it.
    EXPECT_TRUE(Node->QPrjDefItem()->Obj_Free);
    EXPECT_EQ(Node->QPrjDefItem()->Obj_Name(), Bores->DisplayNameCLDefault());
    EXPECT_EQ(static_cast<TQuarvoTreeNode*>(Node->TreeViewUI_TreeNode())->Texts(0), Bores->DisplayNameCLDefault());
    Harbour.TreeViewUI_RemoveChildNode(Node);
}

// Documents added at an object, a project or the database reach the documents sub-trees of the nodes that show
// that owner; the nodes of other owners keep theirs.
TEST_F(TreeNodeDatabaseTest, AChangeOfAnOwnersDocumentsRebuildsTheDocumentsNodesOfThatOwner) {
    auto* Description = Database().ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Description->SetDescriptor(QStringLiteral("QVDOCDSC"));
    // Sets bit 7 of the options, the value 128. The type and this bit have to be in place before
    // the check in the next statement, which must succeed before the tables are created.
    Description->SetOptions(1u << 7);
    ASSERT_TRUE(Database().DOCUMENTS_CheckDocumentRefresh());
    Database().DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    // A document of the owner at the top of its folder tree, as the document manager stores it.
    const auto AddDocument = [&](const QString& AProjectID, const QString& AKey, const QString& AName) {
        auto Item = CreateRoot<TQClass_DocumentItem>();
        Item->SetADC_NAME(AName);
        Item->SetADC_TYPE(QStringLiteral("PDF"));
        Item->SetADCLink_PRJID(AProjectID);
        Item->SetADCLink_INVID(AKey);
        Item->ADC_DATA = std::make_unique<TQuarvoStream>(AName.toUtf8());
        // Counts characters, while the data holds UTF-8 bytes. The two agree because the names
        // used here are plain ASCII: Photo gives 5 for both.
        Item->SetADC_SIZE(int(AName.size()));
        Database().DOCUMENTS_AddDocument(*Item, true);
        auto Set = CreateRoot<TQClass_DocumentsOfObject>();
        Set->PRJID = AProjectID;
        Set->INVID = AKey;
        // The owner's present folder tree is read before the document is added and written back
        // after it. Without the read, a second document would replace the first: Log sheet and
        // then Photo must give two.
        Database().DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, *Set);
        TQClass_DocumentStructure& Structure = *Set->GetDocumentStructure();
        // The ID is taken from the item after DOCUMENTS_AddDocument has stored it, so this step
        // cannot come earlier.
        Structure.AddDocument(*Structure.GetRootNode(), Item->ADC_ID());
        Database().DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *Set);
    };
    const auto DocumentCount = [](const TQ_Quarvo& ANode) {
        for (TQ_Object* Item : ANode.Items())
            if (auto* Documents = dynamic_cast<TQOMDB_Documents*>(Item)) return Documents->Count();
        // Tells a node without a documents child, -1, from one whose documents child is empty, 0.
        return -1;
    };
    const auto Changed = [&](const QString& AProjectID, const QString& AKey) {
        // Only the two keys of the owner are filled in. The set carries no documents, so the nodes
        // have to read them from the database.
        auto Set = CreateRoot<TQClass_DocumentsOfObject>();
        Set->PRJID = AProjectID;
        Set->INVID = AKey;
        Site().ADCGeneralChange(*Set);
    };
    const QString ObjectKey = Key(QStringLiteral("PRJ001"), 2);
    AddDocument(QStringLiteral("PRJ001"), ObjectKey, QStringLiteral("Log sheet"));
    AddObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B1"));
    AddObject(QStringLiteral("PRJ001"), 2, QStringLiteral("B2"));
    // Makes the tree read the rows and tables written so far. The node references are taken after
    // it, because a refresh may replace the nodes below Site.
    Site().Refresh(true, false);
    TQOMDB_Project& Harbour = Project(QStringLiteral("PRJ001"));
    TQOMDB_Project& Bridge = Project(QStringLiteral("PRJ002"));
    // Bridge is expanded here by hand; Harbour is expanded by ObjectsOf below. Both need their
    // documents child for the counts.
    Bridge.TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery& AllObjects = *ObjectsOf(QStringLiteral("PRJ001")).GetDescLocQuery({});
    AllObjects.TreeViewUI_ExpandNode(false);
    TQOMDB_Object& WithDocuments = *AllObjects.GetLocationNode(QStringLiteral("PRJ001"), 2);
    // Has to be set before the expansion, so that the object node may have children at all.
    WithDocuments.AllowChilds = true;
    WithDocuments.TreeViewUI_ExpandNode(false);
    // The starting point: one document at the object, none elsewhere. Zero and not -1 shows that
    // the other three nodes already have their documents child.
    ASSERT_EQ(DocumentCount(WithDocuments), 1);
    ASSERT_EQ(DocumentCount(Harbour), 0);
    ASSERT_EQ(DocumentCount(Bridge), 0);
    ASSERT_EQ(DocumentCount(Site()), 0);

    // All four documents are stored before the first change is announced, so a count that rises
    // too early shows a node reacting to another owner. PROJECT and DATABASE take the place of the
    // object key for those two kinds of owner.
    AddDocument(QStringLiteral("PRJ001"), ObjectKey, QStringLiteral("Photo"));
    AddDocument(QStringLiteral("PRJ001"), QStringLiteral("PROJECT"), QStringLiteral("Contract"));
    AddDocument(QStringLiteral("PRJ002"), QStringLiteral("PROJECT"), QStringLiteral("Permit"));
    AddDocument(QStringLiteral("DBDEF"), QStringLiteral("DATABASE"), QStringLiteral("Site plan"));
    Changed(QStringLiteral("PRJ001"), ObjectKey);
    // Goes from 1 to 2, while the project's own count stays 0 although the object belongs to that
    // project.
    EXPECT_EQ(DocumentCount(WithDocuments), 2);
    EXPECT_EQ(DocumentCount(Harbour), 0) << "not the project's documents";
    Changed(QStringLiteral("PRJ001"), QStringLiteral("PROJECT"));
    EXPECT_EQ(DocumentCount(Harbour), 1);
    // Bridge has its own document, Permit, in the database by now. It stays at 0 because the
    // change named PRJ001, although both use the key PROJECT.
    EXPECT_EQ(DocumentCount(Bridge), 0) << "another project";
    EXPECT_EQ(DocumentCount(Site()), 0);
    Changed(QStringLiteral("DBDEF"), QStringLiteral("DATABASE"));
    EXPECT_EQ(DocumentCount(Site()), 1);
}

} // namespace
