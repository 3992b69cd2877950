// Publications in the running program: the files of the configuration folder in the system tree's publications node
// and its refresh, where a publication is offered, and the node ids in element texts.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "database/TQDODatabase.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMSY_System.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "support/RaisedErrorText.h"
#include "support/RegisteredHooks.h"

#include "editors/EditorTestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// A publication file of the configuration folder, offered at the listed node classes.
void WritePublicationFile(const QString& AConfigFolder, const QString& AFileName,
                          std::initializer_list<quint32> AClasses, const QString& AConditions = QString()) {
    // The file name doubles as the English name, so the caption in the tree equals the name of the
    // file without its extension.
    auto publication = CreateRoot<TQClass_Publication>();
    publication->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, AFileName);
    publication->Config()->QOMClassIDs()->AddIDs(AClasses);
    publication->Config()->SetDatabaseConditions(AConditions);
    // The parts are joined as they are, so the folder must end with a slash: ".../CONFIG/" and
    // "Wells" give ".../CONFIG/Wells.QPC".
    publication->SaveQuarvoClassToFile(AConfigFolder + AFileName + QStringLiteral(".QPC"));
}

// Puts two publication files into the site's configuration folder while the connection is being
// set up, so they are there when a test first expands the publications node. Tests may add files
// through ConfigFolder afterwards and must then refresh the node.
class PublicationTreeTest : public EditorTest {
protected:
    void MakeSiteConnection(TQClass_DatabaseSettings& ASettings, const QString& AFolder) override {
        EditorTest::MakeSiteConnection(ASettings, AFolder);
        RestoreRegisteredHooks();
        ConfigFolder = AFolder + QStringLiteral("/CONFIG/");
        // Wells is written before Layers, the reverse of the expected listing, so the first test
        // also shows that the captions are sorted.
        WritePublicationFile(ConfigFolder, QStringLiteral("Wells"), {1112});
        WritePublicationFile(ConfigFolder, QStringLiteral("Layers"), {1108});
    }
    // The captions of the publications node's children, the node expanded.
    QStringList PublicationNodes() const {
        auto* node = dynamic_cast<TQOMSY_Publications*>(
            Window->SystemRoot()->GetSystemClass(TQOMSY_Publications::Class()));
        // A missing node gives a marker text instead of a null access, so the failed comparison
        // names the cause.
        if (!node) return {QStringLiteral("no publications node")};
        node->TreeViewUI_ExpandNode(false);
        QStringList names;
        for (int i = 0; i < node->Count(); ++i)
            if (const TQ_Quarvo* child = node->CollectionItemClass(i)) names << child->GetUserClassName();
        return names;
    }
    // For callers that know the node is in the system tree; PublicationNodes is the variant that
    // copes without it.
    TQOMSY_Publications& PublicationsNode() const {
        return *dynamic_cast<TQOMSY_Publications*>(Window->SystemRoot()->GetSystemClass(TQOMSY_Publications::Class()));
    }
    QString ConfigFolder;
};

TEST_F(PublicationTreeTest, TheSystemTreeListsThePublicationFilesAndReadsThemAgainOnARefresh) {
    Window->SystemRoot()->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(PublicationNodes(), (QStringList{QStringLiteral("Layers"), QStringLiteral("Wells")}));
    // Written after the first listing and sorted before both older files, so the second list shows
    // a new reading of the folder and not an entry added at the end.
    WritePublicationFile(ConfigFolder, QStringLiteral("Depths"), {1112});
    PublicationsNode().Refresh(true, false);
    EXPECT_EQ(PublicationNodes(),
              (QStringList{QStringLiteral("Depths"), QStringLiteral("Layers"), QStringLiteral("Wells")}));
}

TEST_F(PublicationTreeTest, APublicationIsOfferedAtItsNodesForTheDatabasesThatMeetItsConditions) {
    // AtDatabaseNode picks the database node instead of the object query, and ClosedDatabase
    // passes a database without a connection. Offered is the expected answer and, at the query
    // node, also the expected expansion.
    struct Case {
        const char* Title;
        std::initializer_list<quint32> Classes;
        const char* Conditions;
        bool AtDatabaseNode;
        bool ClosedDatabase;
        bool Offered;
    };
    // The node class must be listed, and an empty list matches no node. Types after LOCTYPE are
    // alternatives: "NOSUCHTYPE,QVBORE" passes because the second one is installed. A listed
    // database node still fails when its connection is closed. The last row shows that the
    // upper-case key USERNAME is evaluated, not ignored.
    const Case cases[] = {
        {"query node listed", {1112}, "", false, false, true},
        {"query node not listed", {1108, 1113}, "", false, false, false},
        {"no node listed", {}, "", false, false, false},
        {"database node, open", {1108}, "", true, false, true},
        {"database node, closed connection", {1108}, "", true, true, false},
        {"installed object type", {1112}, "LOCTYPE=QVBORE", false, false, true},
        {"object type not installed", {1112}, "LOCTYPE=NOSUCHTYPE", false, false, false},
        {"one of two listed types installed", {1112}, "LOCTYPE=NOSUCHTYPE,QVBORE", false, false, true},
        {"owner in another case of the key", {1112}, "USERNAME=nobody-here", false, false, false},
    };
    auto closed = CreateRoot<TQClass_Database>();
    for (const Case& c : cases) {
        auto publication = CreateRoot<TQClass_Publication>();
        publication->Config()->QOMClassIDs()->AddIDs(c.Classes);
        publication->Config()->SetDatabaseConditions(QString::fromLatin1(c.Conditions));
        // The cast gives both branches the common base type; two different node classes would not
        // fit one conditional expression.
        TQOM_Elementar& node = c.AtDatabaseNode ? static_cast<TQOM_Elementar&>(Site()) : Query();
        // Collapsed before each case, so that an expanded node afterwards is the work of the check
        // below and not left over from the case before.
        if (!c.AtDatabaseNode) node.TreeViewUI_CollapseNode(false);
        EXPECT_EQ(publication->CheckPublicationConditions(c.ClosedDatabase ? closed.get() : &Database(), &node),
                  c.Offered)
            << c.Title;
        // The check has a side effect: an offered publication leaves the query node expanded, a
        // refused one leaves it collapsed. With {1112} the node opens, with {1108, 1113} it stays
        // closed. The database node is left out because it was not collapsed first.
        if (!c.AtDatabaseNode) {
            EXPECT_EQ(node.TreeViewUI_NodeIsExpanded(), c.Offered) << c.Title;
        }
    }
}

TEST_F(PublicationTreeTest, NodeIdsInElementTextsAreReplacedInAnyCaseAndOnlyWhenTheyAreIds) {
    const int number = AddBorehole(QStringLiteral("BH 4"));
    // The borehole was added to the database; the refresh brings it into the tree, where Borehole
    // can find its node.
    Query().Refresh(true, false);
    TQOMDB_Object& node = Borehole(number);
    // Lower, mixed and upper case in one text, one spelling for each of the three ids.
    const QString text = QStringLiteral("P=$prjid$ L=$LocId$ I=$INVID$");
    EXPECT_EQ(TQClass_PublicationElement::ParseIDs(&node, text),
              QStringLiteral("P=TST001 L=%1 I=%2").arg(number).arg(node.INV_ID()));
    // An object that is not a tree node has no ids to give, so the text comes back with its
    // placeholders untouched.
    auto notANode = CreateRoot<TQ_Quarvo>();
    EXPECT_EQ(TQClass_PublicationElement::ParseIDs(notANode.get(), text), text);

    // With this value the quoted placeholder would become 'TST001' OR '1'='1', which changes the
    // meaning of a statement. ParseIDs has to raise text 2005 instead of inserting it.
    node.PrivPRJID = QStringLiteral("TST001' OR '1'='1");
    EXPECT_EQ(ErrorText([&] { TQClass_PublicationElement::ParseIDs(&node, QStringLiteral("'$PRJID$'")); }),
              GetText(2005) + QStringLiteral("\r\n"));
    // The project id is still malformed, but this text does not use it. An id is checked where its
    // placeholder occurs, so the borehole number is inserted as usual.
    EXPECT_EQ(TQClass_PublicationElement::ParseIDs(&node, QStringLiteral("L=$LOCID$")), QStringLiteral("L=%1").arg(number));
}

TEST_F(PublicationTreeTest, TheMethodListHoldsACopyOfEveryOfferedPublicationSortedByName) {
    // Drops the publications read from the fixture's files, so the list holds just the ones added
    // below.
    QuarvoPublications->FreeAll();
    const auto add = [](const QString& AName, quint32 AClass) {
        auto* publication = QuarvoPublications->AddClassToCollection<TQClass_Publication>();
        publication->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, AName);
        publication->Config()->QOMClassIDs()->AddID(AClass);
        return publication;
    };
    // "beta" and "Beta" differ in case alone. A case-sensitive sort would put "Beta" first; the
    // expected list keeps the order of adding, so "beta" stays ahead.
    TQClass_Publication* first = add(QStringLiteral("beta"), 1113);
    add(QStringLiteral("Alpha"), 1113);
    add(QStringLiteral("Other node"), 1112);
    TQClass_Publication* second = add(QStringLiteral("Beta"), 1113);
    // Marks this publication, because its name is too close to the other one to tell the two apart
    // safely after sorting.
    second->FileName = QStringLiteral("second");
    // The node class fits, but a publication with a load error must not be offered, so "Broken" is
    // missing from the expected names.
    add(QStringLiteral("Broken"), 1113)->LoadException = QStringLiteral("damaged");
    TQOMDB_Object& node = Borehole(1);
    auto methods = CreateRoot<TQClass_PublicationMethods>();
    methods->SetupMethods(&Database(), &node);
    QStringList names;
    for (int i = 0; i < methods->Count(); ++i) names << methods->Method(i)->QOMName();
    // the built-in transfer data and XML export, which an object node offers, come before the publications
    EXPECT_EQ(names, (QStringList{GetText(10441), GetText(5703), QStringLiteral("Alpha"), QStringLiteral("beta"),
                                  QStringLiteral("Beta")}));
    // One image for each entry: two built-in exports and three publications make five.
    EXPECT_EQ(methods->MethodImages().size(), 5);
    // Index 4 is the last entry, "Beta", after the two built-in methods, "Alpha" and "beta".
    auto* run = dynamic_cast<TQClass_PublicationMethodUserConfig*>(methods->Method(4));
    ASSERT_TRUE(run);
    EXPECT_EQ(run->MethodVUID(), -1);
    EXPECT_EQ(run->Database, &Database());
    EXPECT_EQ(run->PublicationConfig()->FileName, QStringLiteral("second"));
    EXPECT_NE(run->PublicationConfig(), second) << "the method runs a copy";
    // Renaming the method's publication must leave the one in the global list alone; otherwise
    // settings made for one run would leak into the shared list.
    run->PublicationConfig()->QOMNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QStringLiteral("x"));
    EXPECT_EQ(second->GetUserClassName(), QStringLiteral("Beta"));
    EXPECT_EQ(first->GetUserClassName(), QStringLiteral("beta"));
}

// The capabilities by kind of node: measurement data at the measuring-point nodes, XML and AGS at object-query and
// object nodes, ground descriptions at object-query nodes only and not while the object data are read only.
TEST_F(PublicationTreeTest, EachNodeAnswersWhichExportsItOffers) {
    const int number = AddBorehole(QStringLiteral("BH 4"));
    Query().Refresh(true, false);
    // Adds a query with measuring points as its result, since the tree needs one before it can
    // show a measuring-point query node.
    ASSERT_NE(Database().QUERY_AddDatabaseQuery(TQQ_QueryExecuteType::qqqet_sqlselect, TQQ_QueryResultType::qqqrt_mes,
                                                QStringLiteral("Wells")),
              nullptr);
    Site().Refresh(true, false);
    TQOMDB_MesQuery* mesQuery = nullptr;
    // The query nodes sit one level below the measuring-points node, which is expanded before its
    // children are read.
    for (TQ_Object* item : Site().Items())
        if (auto* points = dynamic_cast<TQOMDB_MesPoints*>(item)) {
            points->TreeViewUI_ExpandNode(false);
            for (TQ_Object* child : points->Items())
                if (auto* node = dynamic_cast<TQOMDB_MesQuery*>(child)) mesQuery = node;
        }
    ASSERT_NE(mesQuery, nullptr);
    // Measurement export depends on the data types of the database: with none the node refuses.
    // One is added right after this, because the rows below expect the node to offer it.
    ASSERT_EQ(Database().MeasurementDescription()->DataTypes()->Count(), 0);
    EXPECT_FALSE(mesQuery->Publication_CanMesExport()) << "no measurement data type";
    Database().MeasurementDescription()->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();

    // The expected answers of one node in one database state.
    struct Row {
        const char* Title;
        const TQOM_Elementar* Node;
        bool Mes, XML, AGS, GroundDescriptions;
        int SendData; // -1: the node's own rule, not asked here
    };
    const auto check = [](const Row& ARow, const char* AState) {
        const TQOM_Elementar& node = *ARow.Node;
        const std::string title = std::string(ARow.Title) + ", " + AState;
        EXPECT_EQ(node.Publication_CanMesExport(), ARow.Mes) << title;
        EXPECT_EQ(node.Publication_CanXMLExport(), ARow.XML) << title;
        EXPECT_EQ(node.Publication_CanAGSExport(), ARow.AGS) << title;
        EXPECT_EQ(node.Publication_CanGroundDescriptionsExport(), ARow.GroundDescriptions) << title;
        if (ARow.SendData >= 0) {
            EXPECT_EQ(node.Publication_CanSendData(), ARow.SendData == 1) << title;
        }
    };
    // Builds the expectations for a state. The structure switches AGS on at the object query and
    // the object; ground descriptions also need a writable database and stay limited to the query.
    // With structure and read only, the query answers true for AGS and false for ground
    // descriptions.
    const auto rows = [&](bool AStructure, bool AReadOnly) {
        return std::vector<Row>{
            {"object query", &Query(), false, true, AStructure, AStructure && !AReadOnly, 1},
            {"object", &Borehole(number), false, true, AStructure, false, 1},
            {"measuring-point query", mesQuery, true, false, false, false, 0},
            {"objects", &Objects(), false, false, false, false, 0},
            {"database", &Site(), false, false, false, false, -1},
        };
    };
    for (const Row& row : rows(false, false)) check(row, "no ground-description structure");

    // a ground description kept as class data of a layer structure of the database's definitions
    TQClass_TableStructure* descriptions =
        Database().ObjectTypeDefinitions()->AddCoreTableStructure(QStringLiteral("UGLDESC"));
    // Type and option bit must both be set before the assertion below, which confirms that the
    // definitions now recognise the structure.
    descriptions->GetDescription()->SetTab_Type(2);
    descriptions->GetDescription()->SetTab_Opt(1u << 10);
    ASSERT_TRUE(Database().ObjectTypeDefinitions()->GroundDescription_HasObjectStructure());
    for (const Row& row : rows(true, false)) check(row, "with the structure");
    Database().Connection().SetStatusFlag(QDO_Status_ReadOnly);
    for (const Row& row : rows(true, true)) check(row, "read only");
    // Clears the read-only flag, so the checks that follow run on a writable database again.
    Database().Connection().SetStatusFlag(0);

    // the layer-query export asks the program's global definitions, not the database's
    TQClass_ObjectTypeDefinitions* const global = QuarvoObjectTypeDefinitions;
    auto layerTypes = CreateRoot<TQClass_ObjectTypeDefinitions>();
    // This descriptor is enough for HasQLQTypes to answer true, as the next line confirms.
    layerTypes->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>()->SetDescriptor(QStringLiteral("Q1BORLOG"));
    ASSERT_TRUE(layerTypes->HasQLQTypes());
    // The cast gives both list entries the same pointer type; a bare nullptr would keep the
    // compiler from deducing the list. The null entry stands for a program without global
    // definitions, where even the object query must answer false.
    for (TQClass_ObjectTypeDefinitions* definitions : {static_cast<TQClass_ObjectTypeDefinitions*>(nullptr),
                                                       layerTypes.get()}) {
        QuarvoObjectTypeDefinitions = definitions;
        const bool offered = definitions != nullptr;
        EXPECT_EQ(Query().Publication_CanGMSExport(), offered);
        EXPECT_FALSE(Borehole(number).Publication_CanGMSExport());
        EXPECT_FALSE(mesQuery->Publication_CanGMSExport());
        EXPECT_FALSE(Objects().Publication_CanGMSExport());
    }
    // The global must be put back before layerTypes is destroyed at the end of the test, or it
    // would point to a deleted object.
    QuarvoObjectTypeDefinitions = global;
}

} // namespace
} // namespace quarvo::test
