// The system tree over the program's own system library and a temporary program-data folder.
#include "shell/tree/TQOMSY_System.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQSystemQuery.h"
#include "core/QuarvoRegistry.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TreeNodeTestSupport.h"
#include "support/SystemLibraryFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Every test works on a fresh temporary program-data folder with a generated system library below
// it, and on one root node hung into the tree of the base fixture. A test first sets the
// configuration switches and writes the files it needs, then expands a node or asks it for its
// commands, and compares the result with texts or definitions fetched directly. Nodes are reached
// through the root, so the root has to be expanded before a container is looked up. The teardown
// takes everything apart in the reverse order.
class SystemTreeTest : public TreeNodeFixture {
protected:
    void SetUp() override {
        TreeNodeFixture::SetUp();
        // A failure here leaves SetUp at once. GoogleTest then skips the test body but still runs
        // TearDown, where Root is null and its reset does nothing.
        ASSERT_TRUE(FTemp.isValid());
        Data = FTemp.path() + QStringLiteral("/DATA/");
        // The library must be written before LoadSystemLibrary reads it. Data and the folders
        // built from it end with a slash, because file names are appended to them without a
        // separator.
        GenerateDefaultSystemLibrary(Data + QStringLiteral("SYSLIB/"));
        UseSystemLibraryFolder(Data + QStringLiteral("SYSLIB/"));
        // Set before the load, so that whatever is created while loading already finds the
        // temporary folder.
        System()->SetProgramDataFolder(Data);
        LoadSystemLibrary(false);
        Root = CreateRuntime<TQOMSY_System>();
        Root->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
    }
    void TearDown() override {
        // The node hangs in the base fixture's tree and shows definitions of the library, so it
        // goes before both. The temporary folder outlives all three, as FTemp is destroyed only
        // with the fixture.
        Root.reset();
        FreeSystemLibrary();
        TreeNodeFixture::TearDown();
    }
    static TQClass_QuarvoConfigSystem* System() { return QuarvoConfig->GetConfigSystem(); }
    void WriteFile(const QString& AFileName) {
        QDir().mkpath(QFileInfo(AFileName).path());
        QFile File(AFileName);
        // The file stays empty, since the callers only need its name to be found. A failed
        // assertion returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    }
    // The root expanded, then its child of that class expanded.
    template <class T> T* Expanded() {
        Tree.TopLevelNode(0)->SetExpanded(true);
        // The lookup gives null when the root has no child of the class, and dynamic_cast passes
        // null on. Callers therefore assert the result before using it.
        auto* Node = dynamic_cast<T*>(Root->GetSystemClass(T::Class()));
        if (Node) Node->TreeViewUI_ExpandNode(false);
        return Node;
    }
    // Captions come in child order, so comparing two lists also checks the sorting. The
    // static_cast relies on every child being a TQ_Quarvo.
    static QStringList Captions(const TQ_Quarvo& ANode) {
        QStringList Result;
        for (TQ_Object* Item : ANode.Items()) Result << static_cast<TQ_Quarvo*>(Item)->GetUserClassName();
        return Result;
    }
    static QStringList MethodNames(TQOM_Elementar& ANode) {
        // The list is built anew on every call, so a test may change a right or a file between two
        // calls and see the effect on the same node.
        ANode.GetMethodList();
        TStringList Names;
        ANode.GetMethodNames(Names);
        return Names.ToQStringList();
    }

    QTemporaryDir FTemp;
    QString Data;
    std::unique_ptr<TQOMSY_System> Root;
};

TEST_F(SystemTreeTest, TheRootListsItsContainersInOrderWithLayerQueriesOnlyForLayerQueryObjectTypes) {
    Tree.TopLevelNode(0)->SetExpanded(true);
    QStringList Expected{GetText(11034), GetText(1982), GetText(7065), GetText(2426), GetText(2556),
                         GetText(2557),  GetText(4601)};
    // The expected list follows the loaded definitions: 12 captions without layer query object
    // types, 13 with them, the additional one in eighth place.
    if (QuarvoObjectTypeDefinitions->HasLayerQueryObjectTypes()) Expected << GetText(4084);
    Expected << GetText(2135) << GetText(3981) << GetText(5775) << GetText(5859) << GetText(8674);
    EXPECT_EQ(Captions(*Root), Expected);
    EXPECT_EQ(Tree.TopLevelNode(0)->Count(), Expected.size());
    // The search by class includes the root itself, and gives null for a class that has no node
    // among those present.
    EXPECT_EQ(Root->GetSystemClass(TQOMSY_System::Class()), Root.get());
    EXPECT_EQ(Root->GetSystemClass(TQOMSY_LayerQuery::Class()), nullptr);
}

TEST_F(SystemTreeTest, TheRootOffersItsCommandsByTheConfiguration) {
    const QString Ostrel = System()->OstrelConfFile();
    struct Case {
        bool Edit, PasswordOK, EditOstrel, OstrelFile;
        QList<int> Texts;
    };
    // In these rows text 4981 needs the file to exist while EditOstrel is off: rows two and four
    // have it, row three has the file but shows 4972 instead. Without editing, 2507 appears only
    // with the password accepted, and 2501 gives way to the editing commands once Edit is on.
    const QList<Case> Cases{
        {false, true, false, false, {2507, 1545, 2501}},
        {false, false, false, true, {1545, 2501, 4981}},
        {true, false, true, true, {1545, 5643, 4972, 4207, 11080, 10427, 8385}},
        {true, false, false, true, {1545, 5643, 4207, 11080, 10427, 8385, 4981}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(QStringLiteral("edit %1 password %2 ostrel %3 file %4")
                         .arg(C.Edit).arg(C.PasswordOK).arg(C.EditOstrel).arg(C.OstrelFile).toStdString());
        System()->SystemEdit = C.Edit;
        System()->SystemPasswordOK = C.PasswordOK;
        System()->EditOstrelConfig = C.EditOstrel;
        // A file left by the preceding row would change the commands of this one. Removing a file
        // that does not exist merely returns false, which is ignored.
        QFile::remove(Ostrel);
        if (C.OstrelFile) WriteFile(Ostrel);
        QStringList Expected;
        for (int Text : C.Texts) Expected << GetText(quint16(Text));
        // This command depends on the loaded definitions and not on the row. It stands third:
        // 1545, 5643, 5853, then the rest of the row.
        if (C.Edit && QuarvoObjectTypeDefinitions->GroundDescription_HasObjectStructure())
            Expected.insert(2, GetText(5853));
        EXPECT_EQ(MethodNames(*Root), Expected);
    }
}

TEST_F(SystemTreeTest, SignLibrariesNeedOneToEightCharactersSymbolLibrariesAnyName) {
    // The four names cover one case each: nine characters are too long for a sign library, three
    // are accepted, nine are fine for a symbol library, and XY has a valid length but lies in a
    // subfolder, which is not searched.
    for (const char* Name : {"ABCDEFGHI.SGA", "ABC.SGA", "ABCDEFGHI.SYA", "SUB/XY.SGA"})
        WriteFile(System()->SourceFolder() + QLatin1String(Name));
    auto* Signs = Expanded<TQOMSY_Signs>();
    ASSERT_NE(Signs, nullptr);
    EXPECT_EQ(Captions(*Signs), QStringList(QStringLiteral("ABC")));
    auto* Sign = static_cast<TQOMSY_Sign*>(Signs->At(0));
    // The node keeps the full path with its extension, while its caption is the bare name.
    EXPECT_EQ(Sign->PhysFileName, System()->SourceFolder() + QStringLiteral("ABC.SGA"));
    EXPECT_EQ(Sign->DefaultMethod, TMethodIdent::CWT_EditSgn);
    auto* Symbols = Expanded<TQOMSY_Symbols>();
    ASSERT_NE(Symbols, nullptr);
    EXPECT_EQ(Captions(*Symbols), QStringList(QStringLiteral("ABCDEFGHI")));
}

TEST_F(SystemTreeTest, ObjectTypesAreListedByDisplayNameAndOpenTheirProperties) {
    auto* ObjectTypes = Expanded<TQOMSY_ObjectTypes>();
    ASSERT_NE(ObjectTypes, nullptr);
    TStringList Names;
    QuarvoObjectTypeDefinitions->GetObjectTypeNames(Names, -1, -1, false, QString());
    QStringList Expected = Names.ToQStringList();
    // With an empty list the comparisons below would pass without checking anything.
    ASSERT_FALSE(Expected.isEmpty());
    QStringList Shown = Captions(*ObjectTypes);
    // The order is checked first, ignoring case, on neighbouring pairs; equal neighbours are
    // allowed. Only then are both lists sorted alike, so that the last comparison is about content
    // alone.
    for (int i = 1; i < Shown.size(); ++i) EXPECT_LE(Shown[i - 1].compare(Shown[i], Qt::CaseInsensitive), 0);
    Expected.sort();
    Shown.sort();
    EXPECT_EQ(Shown, Expected);
    for (TQ_Object* Item : ObjectTypes->Items()) {
        auto* Node = static_cast<TQOMSY_ObjectType*>(Item);
        EXPECT_EQ(Node->DefaultMethod, TMethodIdent::CWT_LTProp);
        EXPECT_FALSE(Node->ObjectTypeDesc.isEmpty());
    }
}

TEST_F(SystemTreeTest, QueryFoldersAreNestedAndOnlyExecutableOrTemplateQueriesAreShownInTheirFolder) {
    const QString QueryDef = System()->QueryDefFolder();
    // Creates Wells on the way to Deep. The folders have to exist before the queries are saved
    // into them.
    QDir().mkpath(QueryDef + QStringLiteral("Wells/Deep"));
    QDir().mkpath(QueryDef + QStringLiteral("Maps"));
    const auto SaveQuery = [&](const QString& AFile, TQQ_QueryType AType) {
        auto Query = CreateRoot<TQClass_QQQuery>();
        Query->SetQueryType(AType);
        Query->SaveQuarvoClassToFile(QueryDef + AFile);
    };
    SaveQuery(QStringLiteral("Wells/Deep/Run.QSQ"), TQQ_QueryType::qqqqt_SysExecute);
    SaveQuery(QStringLiteral("Top.QSQ"), TQQ_QueryType::qqqqt_SysTemplate);
    SaveQuery(QStringLiteral("Maps/Mine.QSQ"), TQQ_QueryType::qqqqt_User);

    auto* Queries = Expanded<TQOMSY_SystemQueries>();
    ASSERT_NE(Queries, nullptr);
    // Folders come before queries: by plain alphabet Top would stand between Maps and Wells.
    EXPECT_EQ(Captions(*Queries), QStringList({QStringLiteral("Maps"), QStringLiteral("Wells"), QStringLiteral("Top")}));
    auto* Maps = static_cast<TQOMSY_Folder*>(Queries->At(0));
    auto* Wells = static_cast<TQOMSY_Folder*>(Queries->At(1));
    EXPECT_EQ(Maps->Count(), 0) << "a user query is not shown";
    // Only the queries node was expanded, yet Wells and Deep already have their children, so one
    // expansion reads the nested folders as well.
    ASSERT_EQ(Captions(*Wells), QStringList(QStringLiteral("Deep")));
    auto* Deep = static_cast<TQOMSY_Folder*>(Wells->At(0));
    EXPECT_EQ(Deep->FolderName, QueryDef + QStringLiteral("Wells/Deep/"));
    EXPECT_EQ(Captions(*Deep), QStringList(QStringLiteral("Run")));

    // The folder search ignores case and descends into subfolders. The node's own folder gives the
    // node itself, an unknown one gives null.
    EXPECT_EQ(Queries->FindFolder(QueryDef.toLower() + QStringLiteral("wells/deep/")), Deep);
    EXPECT_EQ(Queries->FindFolder(QueryDef), Queries);
    EXPECT_EQ(Queries->FindFolder(QueryDef + QStringLiteral("None/")), nullptr);
    EXPECT_NE(Queries->FindQueryByFileName(QueryDef + QStringLiteral("top.qsq")), nullptr);
    EXPECT_EQ(Queries->FindQueryByFileName(QueryDef + QStringLiteral("Wells/Deep/Run.QSQ")), nullptr)
        << "queries inside folders are not direct children";
}

TEST_F(SystemTreeTest, ADictionaryNameWithoutRegistrationItemStopsTheExpansionAndKeepsTheButton) {
    auto* Dictionaries = Expanded<TQOMSY_Dictionaries>();
    ASSERT_NE(Dictionaries, nullptr);
    const int Registered = QuarvoDictionaryRegistration->RegistrationItems()->Count();
    EXPECT_EQ(Dictionaries->Count(), Registered);

    // A descriptor holding a bracket names no item in its names-list line.
    auto* Bad = QuarvoDictionaryRegistration->RegistrationItems()->AddClassToCollection<TQClass_DictionaryRegistrationItem>();
    Bad->SetDescriptor(QStringLiteral("ZZ[Q"));
    QStringList Shown;
    // An exception raised while a node expands ends in this hook, so its text can be collected
    // here instead of leaving SetExpanded.
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    // The node was filled while the registration was sound. It has to be refreshed before an
    // expansion reads the items again and meets the new one.
    Dictionaries->Refresh(false, true);
    auto* Item = static_cast<TQuarvoTreeNode*>(Dictionaries->TreeViewUI_TreeNode());
    ASSERT_NE(Item, nullptr);
    Item->SetExpanded(true);
    EXPECT_EQ(Shown, QStringList(QStringLiteral("Internal Error: 515A/091109")));
    // The mark must survive the failure, or the user would have no button left for another
    // attempt.
    EXPECT_EQ(Item->HasChildrenMark(), true);
    EXPECT_EQ(Dictionaries->Count(), 0) << "nothing half-filled stays";

    // Once the registration is sound again, the next expansion fills the node.
    Shown.clear();
    Bad->SetDescriptor(QStringLiteral("ZZQ"));
    // No collapse or refresh comes between the two attempts, so a failed expansion must not leave
    // the item counted as expanded.
    Item->SetExpanded(true);
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_EQ(Dictionaries->Count(), Registered + 1);
    EXPECT_EQ(Item->Count(), Registered + 1);
}

TEST_F(SystemTreeTest, DictionaryCommandsFollowTheEditRightsAndTheUsage) {
    auto* Dictionaries = Expanded<TQOMSY_Dictionaries>();
    ASSERT_NE(Dictionaries, nullptr);
    ASSERT_GT(Dictionaries->Count(), 0);
    auto* Node = static_cast<TQOMSY_Dictionary*>(Dictionaries->At(0));
    ASSERT_NE(Node->RegistrationItem, nullptr);
    // Compares addresses: the change made to the node's item further down must not reach the
    // registration.
    EXPECT_NE(Node->RegistrationItem.get(),
              QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(Node->RegistrationItem->Descriptor()))
        << "the node holds its own copy";

    System()->SystemEdit = true;
    bool Used = false;
    // The hook captures the flag by reference, so setting Used later changes its answer without
    // installing it again.
    QuarvoDictionaryRegistration->OnGLOBAL_MeasurementDescription_DictionaryUsed =
        [&](const TQClass_DictionaryRegistrationItem&) { return Used; };
    EXPECT_EQ(MethodNames(*Node), QStringList({GetText(2427), GetText(10547), GetText(2438), GetText(4175)}));
    EXPECT_EQ(Node->DefaultMethod, TMethodIdent::CWT_EditDic);
    Used = true;
    // Only the last command, 4175, disappears once the dictionary is in use.
    EXPECT_EQ(MethodNames(*Node), QStringList({GetText(2427), GetText(10547), GetText(2438)}));

    System()->SystemEdit = false;
    // With editing off and the item marked as a database dictionary, a single command is left and
    // the default method changes with it.
    Node->RegistrationItem->SetIsDatabaseDictionary(true);
    EXPECT_EQ(MethodNames(*Node), QStringList(GetText(2430)));
    EXPECT_EQ(Node->DefaultMethod, TMethodIdent::CWT_ExtDicProp);
}

TEST_F(SystemTreeTest, ALayerQueryOutsideTheSystemFolderCanBeEditedWithoutSystemEditing) {
    // The node stands alone, without tree or file: the path and the SystemEdit switch are enough
    // to decide about editing.
    auto Node = CreateRuntime<TQOMSY_LayerQuery>();
    System()->SystemEdit = false;
    // The lower-case path shows that the folder comparison ignores case; otherwise this file would
    // count as lying outside and be editable.
    Node->PhysFileName = System()->QueryDefFolder().toLower() + QStringLiteral("A.QLQ");
    EXPECT_FALSE(Node->AllowEdit());
    EXPECT_EQ(MethodNames(*Node), QStringList(GetText(2430)));
    Node->PhysFileName = Data + QStringLiteral("OWN/A.QLQ");
    EXPECT_TRUE(Node->AllowEdit());
    EXPECT_EQ(MethodNames(*Node), QStringList({GetText(2427), GetText(4426)}));
    EXPECT_EQ(Node->GetUserClassName(), QStringLiteral("A"));
}

TEST_F(SystemTreeTest, LayerQueriesListTheFilesOfTheSearchPathAndARefreshSearchesAgain) {
    const QString System = TSVQ_LayerQueries::GetSystemFolder();
    const QString Own = Data + QStringLiteral("OWN/");
    // The empty entry ends the search path. U.QLQ in the first folder is found, X.QLQ in the
    // folder after the gap is not.
    TStringList UserFolders;
    UserFolders.Add(Own);
    UserFolders.Add(QString());
    UserFolders.Add(Data + QStringLiteral("AFTER_THE_GAP/"));
    UserRegWriteStringList(QStringLiteral("ChildWindows\\QLQEDIT"), QStringLiteral("SearchPath"), QStringLiteral("P"),
                           UserFolders);
    // Sub/C.QLQ must stay out, as subfolders are not searched. The names a and B show that sorting
    // ignores case, since by character code B would come first.
    for (const QString& File : {System + QStringLiteral("B.QLQ"), System + QStringLiteral("a.qlq"),
                                System + QStringLiteral("Sub/C.QLQ"), Own + QStringLiteral("U.QLQ"),
                                Data + QStringLiteral("AFTER_THE_GAP/X.QLQ")})
        WriteFile(File);
    // The registry is made at load time; this one reads the search path written above.
    delete QuarvoLayerQueries;
    QuarvoLayerQueries = new TSVQ_LayerQueries;

    // A node of its own is used because the root has this container only when the definitions hold
    // layer query object types.
    auto Node = CreateRuntime<TQOMSY_LayerQueries>();
    Node->TreeViewUI_AddRootClassNode(Tree.TreeViewHandler());
    Node->TreeViewUI_ExpandNode(false);
    // Full paths in order: the user's folder "OWN" before the system folder "QUERYDEF".
    EXPECT_EQ(Captions(*Node), QStringList({QStringLiteral("U"), QStringLiteral("a"), QStringLiteral("B")}));
    EXPECT_NE(Node->GetSVQueryByFileName(Own.toLower() + QStringLiteral("u.qlq")), nullptr);
    EXPECT_EQ(static_cast<TQOMSY_LayerQuery*>(Node->At(0))->DefaultMethod, TMethodIdent::CWT_QLQEdit);

    WriteFile(Own + QStringLiteral("V.QLQ"));
    // Cleared so that the refresh itself has to ask for a new search; a flag still set would find
    // V.QLQ without its help.
    QuarvoLayerQueries->DoNewSearch = false;
    Node->Refresh(true, false);
    EXPECT_EQ(Captions(*Node),
              QStringList({QStringLiteral("U"), QStringLiteral("V"), QStringLiteral("a"), QStringLiteral("B")}));
}

} // namespace
