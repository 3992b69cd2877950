// The folder tree of a document set in memory: folder references and finder ids, the documents a reference names,
// graphic documents of a folder, links to files already in a folder, the rights of a node, and the class file of the
// tree.
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "platform/StringList.h"
#include "support/OlderStreamBuilder.h"
#include "support/QuarvoTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using quarvo::test::OlderBytes;

namespace {

// The fixture holds one document set in memory, with no database behind it. Below the root lies
// Photos, whose children are, in this order, the folder Drilling and the documents 1, 2 and 3;
// Drilling holds document 4. The tests count on these positions, so a new entry in SetUp shifts
// indexes such as ChildNode(1), which is document 1.
class DocumentTreeTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Set = CreateRoot<TQClass_DocumentsOfObject>();
        Tree = Set->GetDocumentStructure();
        Photos = Tree->AddFolder(Root(), QStringLiteral("Photos"));
        Drilling = Tree->AddFolder(*Photos, QStringLiteral("Drilling"));
        // Document 1 is the one with a linked file, which the file name search needs. The names
        // mix .jpg and .JPG so that masks and lookups show whether they ignore case.
        Add(*Photos, 1, QStringLiteral("Site.jpg"), QStringLiteral("JPG"), QStringLiteral("/scans/site.jpg"));
        Add(*Photos, 2, QStringLiteral("core.JPG"), QStringLiteral("JPG"));
        Add(*Photos, 3, QStringLiteral("Report.pdf"), QStringLiteral("PDF"));
        Add(*Drilling, 4, QStringLiteral("Rig.jpg"), QStringLiteral("JPG"));
    }
    TQClass_DocumentStructureNode& Root() const { return *Tree->GetRootNode(); }
    // A document has two halves joined by nothing but the id: the item in the set's list and the
    // node in the tree. Tests that call AddDocument on the tree directly get a node whose document
    // does not exist.
    void Add(TQClass_DocumentStructureNode& AFolder, int AID, const QString& AName, const QString& AType,
             const QString& AFile = QString()) {
        TQClass_DocumentItem& item = *Set->GetDocumentItems()->AddItem();
        item.SetADC_ID(AID);
        item.SetADC_NAME(AName);
        item.SetADC_TYPE(AType);
        item.SetADC_FILE(AFile);
        Tree->AddDocument(AFolder, AID);
    }
    static QStringList Names(const TQClass_DocumentItems& AItems) {
        QStringList names;
        for (int i = 0; i < AItems.Count(); ++i) names << AItems.Item(i)->ADC_NAME();
        return names;
    }

    // The three raw pointers below lead into the objects reached through Set and are not deleted
    // here. They must not be used once Set is gone, and the folder pointers not after a load has
    // replaced the tree's nodes.
    std::unique_ptr<TQClass_DocumentsOfObject> Set;
    TQClass_DocumentStructure* Tree = nullptr;
    TQClass_DocumentStructureNode* Photos = nullptr;
    TQClass_DocumentStructureNode* Drilling = nullptr;
};

} // namespace

TEST_F(DocumentTreeTest, FoldersAndDocumentsHaveTheirReferencesAndFinderIds) {
    const QString root = GetText(2857);
    EXPECT_EQ(Tree->GetFullFolderName(*Photos), QStringLiteral("\\\\") + root + QStringLiteral("\\Photos\\"));
    EXPECT_EQ(Drilling->FullFolderName(), QStringLiteral("\\\\") + root + QStringLiteral("\\Photos\\Drilling\\"));
    EXPECT_EQ(Tree->GetADCFinderID(Root()), QStringLiteral("\\\\") + root + QStringLiteral("\\"));
    // A folder's finder id is its full path, while a document's is "@doc" and its id. Index 1 is
    // document 1, because Drilling takes index 0.
    EXPECT_EQ(Tree->GetADCFinderID(*Photos->ChildNode(1)), QStringLiteral("@doc1"));
    // A folder path exists just for folders that hang in a tree: a document node gives an empty
    // text, and so does a node created on its own.
    EXPECT_TRUE(Photos->ChildNode(1)->FullFolderName().isEmpty());
    EXPECT_TRUE(CreateRoot<TQClass_DocumentStructureNode>()->FullFolderName().isEmpty());

    TStringList folders;
    Tree->CreateFolderList(Root(), folders);
    // List entries start with one backslash and have none at the end, unlike the full folder name
    // with two in front and one behind. A caller can't compare the two forms directly.
    EXPECT_EQ(folders.ToQStringList(), QStringList({QLatin1Char('\\') + root, QLatin1Char('\\') + root + "\\Photos",
                                                    QLatin1Char('\\') + root + "\\Photos\\Drilling"}));
    // The entry's object is the node itself, so a caller gets from the text to the folder without
    // searching for the path.
    EXPECT_EQ(folders.Objects(2), Drilling);

    auto ids = CreateRoot<TQClass_IDList>();
    Tree->GetChildDocuments(*Photos, *ids);
    // The ids come in tree order, subfolders included. Drilling is the first child of Photos, so
    // its document 4 stands before 1, 2 and 3.
    EXPECT_EQ(ids->GetSeparatedIDs(QLatin1Char(',')), QStringLiteral("4,1,2,3"));
}

TEST_F(DocumentTreeTest, AFolderReferenceNamesAWholeFolderAMaskOrOneDocument) {
    const QString photos = QStringLiteral("\\\\") + GetText(2857) + QStringLiteral("\\Photos\\");
    struct Case {
        QString Reference;
        bool WildCards;
        bool Result;
        QStringList Found;
    };
    // Result does not tell whether something was found. It is true when the reference is taken as
    // a folder or a mask, even for the missing folder Maps with its empty list. For a single name
    // with a list it is false, although site.JPG does put Site.jpg into the list. The whole-folder
    // case leaves out Rig.jpg, which lies one level deeper.
    const QList<Case> cases = {
        {photos, false, true, {"Site.jpg", "core.JPG", "Report.pdf"}},
        {photos + "*.JPG", true, true, {"Site.jpg", "core.JPG"}},
        {photos + "*.JPG", false, false, {}}, // a document literally named *.JPG
        {photos + "site.JPG", true, false, {"Site.jpg"}},
        {QStringLiteral("\\\\") + GetText(2857) + "\\Maps\\", true, true, {}},
        {QStringLiteral("\\\\") + GetText(2857) + "\\Maps\\*.jpg", true, true, {}},
        {QStringLiteral("\\\\Dokumente\\Photos\\"), true, true, {}}, // the root carries the language's name
        {QStringLiteral("\\Documents\\Photos\\"), true, false, {}},
        {QStringLiteral("\\\\"), true, false, {}},
    };
    // The list is created anew for each case, so documents found by one reference can't show up in
    // the next one's result.
    for (const Case& c : cases) {
        auto items = CreateRoot<TQClass_DocumentItems>();
        EXPECT_EQ(Tree->GetFolderDocuments(c.Reference, items.get(), c.WildCards), c.Result)
            << c.Reference.toStdString();
        EXPECT_EQ(Names(*items), c.Found) << c.Reference.toStdString();
    }
    // without a list: whether the document of that name is there
    EXPECT_TRUE(Tree->GetFolderDocuments(photos + "REPORT.pdf", nullptr, true));
    // The search stays in the named folder. Rig.jpg exists, but in Photos\Drilling, so the
    // reference to it in Photos fails.
    EXPECT_FALSE(Tree->GetFolderDocuments(photos + "Rig.jpg", nullptr, true));

    // a document node without its document ends the walk
    Tree->AddDocument(*Photos, 99);
    // The new node is appended behind document 3, at index 4. Moved to index 1 it stands before
    // documents 1 to 3, so a walk that stops there has collected nothing yet; left at the end, it
    // would hide nothing.
    Photos->ChildNodes()->MoveItem(Photos->ChildCount() - 1, 1);
    ASSERT_EQ(Photos->ChildNode(1)->DocumentID(), 99);
    auto items = CreateRoot<TQClass_DocumentItems>();
    // The result is still true, since the reference names a whole folder. A caller can't tell from
    // it that the list was cut short.
    EXPECT_TRUE(Tree->GetFolderDocuments(photos, items.get(), false));
    EXPECT_EQ(Names(*items), QStringList());
}

TEST_F(DocumentTreeTest, OnlyGraphicDocumentsCountAsGraphics) {
    TQClass_DocumentStructureNode& plans = *Tree->AddFolder(Root(), QStringLiteral("Plans"));
    Add(plans, 10, QStringLiteral("Site plan"), QStringLiteral("QGF"));
    Add(plans, 11, QStringLiteral("Layout"), QStringLiteral("QLO"));
    Add(plans, 12, QStringLiteral("List"), QStringLiteral("QLL"));
    // This document checks two things at once: the type is compared without regard to case, and
    // documents of subfolders belong to the folder's list.
    Add(*Tree->AddFolder(plans, QStringLiteral("Old")), 13, QStringLiteral("Old plan"), QStringLiteral("qgf"));
    TStringList graphics;
    EXPECT_TRUE(plans.GetFolderDocumentsList(&graphics, true));
    EXPECT_EQ(graphics.ToQStringList(), QStringList({"10", "13"}));
    TStringList all;
    EXPECT_TRUE(plans.GetFolderDocumentsList(&all, false));
    EXPECT_EQ(all.ToQStringList(), QStringList({"10", "11", "12", "13"}));
    // Without a list the call just answers whether there is a matching document. Drilling holds a
    // JPG alone, which does not count as a graphic.
    EXPECT_FALSE(Drilling->GetFolderDocumentsList(nullptr, true));
}

TEST_F(DocumentTreeTest, FilesAlreadyLinkedInAFolderAreTakenOutOfAList) {
    // The linked file is /scans/site.jpg. Folder, path style and case all differ from the name
    // asked for, so the match rests on the bare file name.
    EXPECT_EQ(Photos->FindDocumentByFileName(QStringLiteral("D:\\Scans\\SITE.JPG")), Photos->ChildNode(1));
    // The whole file name has to match; a name that merely begins with site.jpg is another file.
    EXPECT_EQ(Photos->FindDocumentByFileName(QStringLiteral("site.jpg.bak")), nullptr);
    TStringList files;
    files.Add(QStringLiteral("/new/a.jpg"));
    files.Add(QStringLiteral("/other/Site.jpg"));
    files.Add(QStringLiteral("/new/b.jpg"));
    // The text starts filled to show that the call replaces it and does not append to it.
    QString removed = QStringLiteral("old");
    EXPECT_TRUE(Photos->RemoveExistingFileLinks(files, removed));
    EXPECT_EQ(files.ToQStringList(), QStringList({"/new/a.jpg", "/new/b.jpg"}));
    // The removed names are listed without their folder, and a line break follows the last one
    // too.
    EXPECT_EQ(removed, QStringLiteral("Site.jpg\r\n"));
    // The second call finds nothing to remove. It returns false and empties the text, so a caller
    // never shows names from an earlier call.
    EXPECT_FALSE(Photos->RemoveExistingFileLinks(files, removed));
    EXPECT_TRUE(removed.isEmpty());
}

TEST_F(DocumentTreeTest, TheClassFileIsWrittenAsVersion2Point2AndOlderVersionsStillRead) {
    // The tree is written to memory and its bytes returned, which lets the test compare two writes
    // and patch the version.
    const auto Write = [](TQClass_DocumentStructure& ATree) {
        TQuarvoStream stream;
        stream.open(QIODevice::ReadWrite);
        ATree.SaveQuarvoClassToStream(stream);
        return stream.data();
    };
    const QByteArray bytes = Write(*Tree);
    // Two writes of an unchanged tree must agree byte for byte, so nothing that varies from one
    // write to the next may go into the stream.
    EXPECT_EQ(Write(*Tree), bytes);
    ASSERT_GE(bytes.indexOf("Quarvo-ADCSTRUC"), 0);
    // The version follows directly on the class id: first the major byte, then the minor one. Read
    // relies on this position when it patches the minor byte.
    const qsizetype version = bytes.indexOf("Quarvo-ADCSTRUC") + qsizetype(qstrlen("Quarvo-ADCSTRUC"));
    EXPECT_EQ(bytes.mid(version, 2), QByteArray("\x02\x02", 2));

    // ABytes is taken by value, so the patch changes a copy and the same good bytes serve for the
    // next version.
    const auto Read = [](QByteArray ABytes, qsizetype AAt, char AMinor) {
        ABytes[AAt + 1] = AMinor;
        TQuarvoStream stream(ABytes);
        stream.open(QIODevice::ReadWrite);
        auto tree = CreateRoot<TQClass_DocumentStructure>();
        tree->LoadQuarvoClassFromStream(stream);
        return tree;
    };
    // The content is that of 2.2 and just the number says 2.0, so this shows that a lower minor
    // version is accepted, down to document 4 two folders deep.
    const auto older = Read(bytes, version, 0);
    ASSERT_NE(older->FindFolder(QStringLiteral("Drilling")), nullptr);
    EXPECT_NE(older->FindDocument(4), nullptr);
    try {
        // 2.3 is one above the version written. It must be refused with error 1627 and not read as
        // far as it goes.
        Read(bytes, version, 3);
        FAIL() << "a newer tree was read";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 1627);
    }
}

TEST_F(DocumentTreeTest, ALegacyTreeConvertsWithItsStoredNamesAndADamagedOneChangesNothing) {
    // One legacy entry: its id, the id of its parent (0 for the root), its place among its
    // siblings, its type (1 is a folder, 2 a document) and its name. A document's name is its id
    // in digits, so "17" becomes document 17.
    const auto Entry = [](quint32 AId, quint32 AParent, quint32 ASort, quint8 AType,
                          const QByteArray& AName) -> QByteArray {
        return OlderBytes().Obj(2092, OlderBytes().U32(AId).U32(AParent).U32(ASort).U8(AType).Ansi(AName));
    };
    const auto Legacy = [](const std::vector<QByteArray>& AEntries) -> QByteArray {
        return OlderBytes().Obj(
            2094, OlderBytes().RootHeader("Quarvo-ADCSTRUC", 1, 0).Obj(2093, OlderBytes::CollBody(AEntries)).U8(0));
    };
    // children by ascending sort id, whatever their order in the stream
    TQuarvoStream stream(
        Legacy(std::vector<QByteArray>{Entry(1, 0, 1, 1, "Dokumente"), Entry(3, 1, 2, 1, "Scans"),
                                       Entry(2, 1, 1, 1, "Fotos"), Entry(4, 2, 1, 2, "17"), Entry(5, 3, 1, 2, "18")}));
    stream.open(QIODevice::ReadWrite);
    // The load replaces the nodes built in SetUp, which is why the test no longer touches Photos
    // or Drilling from here on.
    Tree->LoadQuarvoClassFromStream(stream);
    const TQClass_DocumentStructureNode& root = Root();
    // The root keeps the name in the stream, even if the current language would call it something
    // else.
    EXPECT_EQ(root.NodeName(), QStringLiteral("Dokumente"));
    ASSERT_EQ(root.ChildCount(), 2);
    // Scans comes before Fotos in the stream, but with sort id 2 against 1 it has to end up
    // second.
    EXPECT_EQ(root.ChildNode(0)->NodeName(), QStringLiteral("Fotos"));
    EXPECT_EQ(root.ChildNode(1)->NodeName(), QStringLiteral("Scans"));
    ASSERT_EQ(root.ChildNode(0)->ChildCount(), 1);
    EXPECT_EQ(root.ChildNode(0)->ChildNode(0)->GetNodeType(), TADC_TreeEntryType::AdcTet_Document);
    EXPECT_EQ(root.ChildNode(0)->ChildNode(0)->DocumentID(), 17);
    // Going up from a node to its folder takes two steps, first to the list of children and then
    // to the node owning that list. Document 18 has parent id 3, which is Scans.
    EXPECT_EQ(Tree->FindDocument(18)->ParentQuarvo->ParentQuarvo, root.ChildNode(1));

    // without a root entry, or cut short: refused, the tree as it was
    for (const QByteArray& bytes :
         std::vector<QByteArray>{Legacy(std::vector<QByteArray>{Entry(2, 1, 1, 1, "Fotos")}),
                                 Legacy(std::vector<QByteArray>{Entry(1, 0, 1, 1, "Root")}).chopped(4),
                                 QByteArray("Quarvo-ADCSTRUCgarbage")}) {
        TQuarvoStream damaged(bytes);
        damaged.open(QIODevice::ReadWrite);
        // The three streams fail at different places: no entry for the root, the last four bytes
        // gone, and no readable content after the class id. The kind of exception is left open.
        EXPECT_THROW(Tree->LoadQuarvoClassFromStream(damaged), std::exception);
        // A failed load must leave the tree of the load before it, name and children alike, so a
        // half-read tree may never take its place.
        EXPECT_EQ(Root().NodeName(), QStringLiteral("Dokumente"));
        EXPECT_EQ(Root().ChildCount(), 2);
    }
}

TEST_F(DocumentTreeTest, ANodesRightsFollowTheSetTheDocumentAndWhereTheFolderCameFrom) {
    using enum TADC_StructureNodeSourceType;
    struct Case {
        bool DocumentsReadOnly;
        bool FolderStructureReadOnly;
        bool DocumentReadOnly;
        TADC_StructureNodeSourceType Source;
        bool ModifyFolder;
        bool AddDocument;
        bool ModifyDocument;
    };
    TQClass_DocumentStructureNode& site = *Tree->FindDocument(1);
    // A read-only set or a read-only document denies all three rights. A read-only folder
    // structure, or a folder that is also linked, takes away just the change of the folder. A
    // purely automatic link denies changing the document too, but still lets documents be added.
    for (const Case& c : {Case{false, false, false, AdcNode_User, true, true, true},
                          Case{false, false, false, AdcNode_UserWithAutoLink, false, true, true},
                          Case{false, false, false, AdcNode_AutoLink, false, true, false},
                          Case{false, true, false, AdcNode_User, false, true, true},
                          Case{true, false, false, AdcNode_User, false, false, false},
                          Case{false, false, true, AdcNode_User, false, false, false}}) {
        // All four settings are written on every pass, so no case depends on what the one before
        // it left behind.
        Set->DocumentsReadOnly = c.DocumentsReadOnly;
        Set->FolderStructureReadOnly = c.FolderStructureReadOnly;
        Set->FindADCObjectByID(1)->SetIsReadOnly(c.DocumentReadOnly);
        site.NodeSourceType = c.Source;
        SCOPED_TRACE(testing::Message() << c.DocumentsReadOnly << c.FolderStructureReadOnly << c.DocumentReadOnly
                                        << " source " << int(c.Source));
        EXPECT_EQ(site.CanModifyFolder(), c.ModifyFolder);
        EXPECT_EQ(site.CanAddDocumentToFolder(), c.AddDocument);
        EXPECT_EQ(site.CanModifyDocument(), c.ModifyDocument);
        EXPECT_EQ(site.FolderStructureReadOnly(), c.FolderStructureReadOnly);
    }
    // a folder's rights do not look at a document
    Set->DocumentsReadOnly = false;
    Set->FolderStructureReadOnly = false;
    // The last case has left document 1 read-only. Photos contains it and can still be changed.
    EXPECT_TRUE(Photos->CanModifyFolder());

    EXPECT_EQ(site.Folder(), Photos);
    EXPECT_EQ(Drilling->Folder(), Drilling);
    EXPECT_EQ(site.DocumentName(), QStringLiteral("Site.jpg"));
    EXPECT_EQ(Photos->DocumentName(), QString());
    EXPECT_EQ(Tree->AddDocument(*Drilling, 77)->DocumentName(), QString()); // no such document
    // a node outside a set has no set flags and no document
    auto loose = CreateRoot<TQClass_DocumentStructure>();
    TQClass_DocumentStructureNode& document = *loose->AddDocument(*loose->GetRootNode(), 1);
    // With no set to ask, the flag counts as not set, so the node can be changed.
    EXPECT_FALSE(document.FolderStructureReadOnly());
    EXPECT_TRUE(document.CanModifyFolder());
    EXPECT_EQ(document.DocumentName(), QString());
    EXPECT_EQ(document.Folder(), loose->GetRootNode());
}

TEST_F(DocumentTreeTest, TheStoredTreeLeavesOutAutomaticLinksAndTheShownTreeKeepsThem) {
    using enum TADC_StructureNodeSourceType;
    // Photos: a user folder also linked; Scans\Drilling linked only, with a user folder inside that goes with it
    ASSERT_EQ(Tree->AddPath(QStringLiteral("Photos"), TADC_TreeEntryType::AdcTet_Location, nullptr, AdcNode_AutoLink,
                            QStringLiteral("D:\\Photos")),
              Photos);
    // AddPath creates the missing folders along the path and returns the last one. scans is
    // therefore the folder Drilling inside Scans, not Scans itself.
    TQClass_DocumentStructureNode* scans = Tree->AddPath(QStringLiteral("Scans\\Drilling"),
                                                         TADC_TreeEntryType::AdcTet_Location, nullptr,
                                                         AdcNode_AutoLink, QStringLiteral("D:\\Scans"));
    ASSERT_NE(scans, nullptr);
    Tree->AddFolder(*scans, QStringLiteral("Mine"));
    // Linking a path that already exists as a user folder creates no second folder. It marks the
    // existing one as both, and that mark later decides that Photos is stored while Scans is not.
    ASSERT_EQ(Photos->NodeSourceType, AdcNode_UserWithAutoLink);

    // a copy keeps where each folder came from
    auto copy = CreateRoot<TQClass_DocumentStructure>();
    copy->AssignClass(Tree);
    const TQClass_DocumentStructureNode* copiedScans = copy->FindFolder(QStringLiteral("Scans"));
    ASSERT_NE(copiedScans, nullptr);
    EXPECT_EQ(copiedScans->NodeSourceType, AdcNode_AutoLink);
    // The physical folder is recorded on Scans as well, although the path given to AddPath ended
    // at Drilling.
    EXPECT_EQ(copiedScans->PhysicalFolder, QStringLiteral("D:\\Scans"));
    EXPECT_EQ(copy->FindFolder(QStringLiteral("Photos"))->NodeSourceType, AdcNode_UserWithAutoLink);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath(QStringLiteral("first.adc"));
    const QString second = dir.filePath(QStringLiteral("second.adc"));
    Tree->SaveQuarvoClassToFile(first);
    // Saving a second time shows that leaving out the links has no lasting effect on what is
    // written.
    Tree->SaveQuarvoClassToFile(second);
    QFile a(first);
    QFile b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    EXPECT_EQ(bytes, b.readAll());

    // the shown tree is whole again, the same nodes with their sources
    EXPECT_EQ(Tree->FindFolder(QStringLiteral("Scans")), scans->ParentQuarvo->ParentQuarvo);
    EXPECT_EQ(scans->NodeSourceType, AdcNode_AutoLink);
    EXPECT_NE(Tree->FindFolder(QStringLiteral("Mine")), nullptr);
    EXPECT_EQ(Root().ChildCount(), 2);

    // read by the independent class-stream reader: the tree (child 2 of its set), its root, the root's children;
    // Photos and its documents, no Scans
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), QStringLiteral("--header"),
                  first});
    ASSERT_TRUE(python.waitForFinished(30000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
    const QString dump = QString::fromUtf8(python.readAllStandardOutput());
    QStringList nodes;
    // Lines are picked by their trimmed start but kept with their indentation, which shows the
    // nesting. The item counts and the version are cut off, since section returns the whole line
    // when the separator is missing.
    for (const QString& line : dump.split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QStringLiteral("node ")) || line.trimmed().startsWith(QStringLiteral("header ")))
            nodes << line.section(QStringLiteral(" items="), 0, 0).section(QStringLiteral(" version="), 0, 0);
    EXPECT_EQ(nodes.mid(0, 4), (QStringList{QStringLiteral("header old-id=2094 id=\"Quarvo-ADCSTRUC\""),
                                            QStringLiteral("node ident=2 class=946"),
                                            QStringLiteral("  node ident=1 class=944"),
                                            QStringLiteral("    node ident=3 class=945")}));
    EXPECT_TRUE(dump.contains(QStringLiteral("version=2.2"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Photos\"")));
    // This is the user's folder Photos\Drilling. The linked folder of the same name went with
    // Scans, so the name alone does not tell them apart.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Drilling\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"Scans\"")));
    EXPECT_FALSE(dump.contains(QStringLiteral("\"Mine\"")));

    // read back: user folders without physical folders
    auto read = CreateRoot<TQClass_DocumentStructure>();
    read->LoadQuarvoClassFromFile(first, true);
    EXPECT_EQ(read->FindFolder(QStringLiteral("Scans")), nullptr);
    const TQClass_DocumentStructureNode* photos = read->FindFolder(QStringLiteral("Photos"));
    ASSERT_NE(photos, nullptr);
    // The stream has no trace of the link: a folder that was both comes back as a plain user
    // folder, and its physical folder has to be found anew.
    EXPECT_EQ(photos->NodeSourceType, AdcNode_User);
    EXPECT_TRUE(photos->PhysicalFolder.isEmpty());
    EXPECT_NE(read->FindDocument(4), nullptr);
}
