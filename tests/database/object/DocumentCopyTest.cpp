// Copying documents from an SQLite database into the fixture's database (SQLite and PostgreSQL) and within one
// database: contents, description rows, folder trees, aliases, new ids and GUIDs, merging into documents the
// destination has, and a failed copy that the caller rolls back.
#include "DatabaseObjectTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "database/object/TQClass_DocumentLink.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectType.h"
#include "document/TQClass_Graphic.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Copies archived documents between databases and checks what arrives by reading the destination
// afresh. The tests fill a database with Add and StoreTree, call DOCUMENTS_CopyADCs on the source
// with the projects, the object numbers and option bits, and translate source ids through the info
// it returns. ReadSet, Content and FolderOf then look at the stored result. The id map in that
// info holds the documents added as new, so a replaced document has to be looked up by the id it
// already had.
const QString Project = QStringLiteral("ABC123");
// The id is the project, a four-digit number and BOH000. The number 1 passed to the copy selects
// this object, and a copy to project XYZ999 with number 7 lands at XYZ9990007BOH000.
const QString Object1 = QStringLiteral("ABC1230001BOH000");

// A document-description object type with a kind-33 table of ADC_ID and NOTE.
void AddDescriptionType(TQClass_Database& ADatabase, const QString& ADescriptor = QStringLiteral("AD_DOC"),
                        const QString& ATable = QStringLiteral("ADDOC")) {
    TQClass_ObjectTypeDefinitions& definitions = *ADatabase.ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(ADescriptor);
    type->SetOptions(1u << 7);
    TQClass_TableStructure* structure = definitions.AddCoreTableStructure(ATable);
    structure->GetDescription()->SetTab_Type(33);
    // The order of the fields matters: ADC_ID gets index 0 and NOTE index 1, and the tests write
    // and read the note by index 1.
    structure->GetFieldDefs()->AddField(QStringLiteral("ADC_ID"), QStringLiteral("N"), 10, 0);
    structure->GetFieldDefs()->AddField(QStringLiteral("NOTE"), QStringLiteral("C"), 20, 0);
    type->AddCoreTableDescriptor(ATable);
}

// Works with two databases: the inherited Database is the usual destination and Source the second
// one. Both get the document tables and the AD_DOC type, so a copy finds the description table at
// either end unless a test adds a type to one side only.
class DocumentCopyTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        AddDescriptionType(*Database);
        Source = CreateRoot<TQClass_Database>();
        // The physical link comes first, because the calls below reach the connection through it.
        // The file is new for each test, so Source starts without documents.
        Source->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("SRCDB"));
        Source->Connection().SetShowQDOCursor(false);
        Source->Connection().QDO_Open(SQLiteConnectionString(NewDatabaseFile(QStringLiteral("source.db"))), true);
        Source->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        AddDescriptionType(*Source);
    }
    void TearDown() override {
        // Source is closed and released while the base fixture is still complete.
        Source.reset();
        DatabaseObjectTestBase::TearDown();
    }

    // A document of the owner stored in the database (packed on request), with a description row.
    static int Add(TQClass_Database& ADatabase, const QString& AINVID, const QString& AName, const QString& AType,
                   const QByteArray& AContent, TDateTime ADate, bool APacked = false,
                   const QString& APrjID = Project, const QString& ADescription = QStringLiteral("AD_DOC")) {
        // Builds the document in memory first and stores it with a single call at the end, so
        // content, owner and description row have to be in place before DOCUMENTS_AddDocument.
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(AType);
        item->SetADC_DESC(ADescription);
        item->SetADC_DATETIME(ADate);
        item->SetADCLink_PRJID(APrjID);
        item->SetADCLink_INVID(AINVID);
        item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
        // The size is taken from the raw content, ahead of the optional packing in the next step,
        // so it is set from the unpacked length.
        item->SetADC_SIZE(int(AContent.size()));
        if (APacked) item->ZipData();
        item->ADC_DESCRecord = CreateRoot<TQClass_Record>();
        // Only NOTE is filled here. The document has no id yet at this point, so ADC_ID at index 0
        // is left alone.
        item->ADC_DESCRecord->SetValue(1, QStringLiteral("note ") + AName);
        ADatabase.DOCUMENTS_AddDocument(*item, true);
        // The add gives the item its id, so it can be read only after that call.
        return item->ADC_ID();
    }

    // The stored tree of the owner: the documents by name in their folders ("Folder/Name", "Name" at the root).
    static void StoreTree(TQClass_Database& ADatabase, const QString& APrjID, const QString& AINVID,
                          const QList<QPair<QString, int>>& AFoldersAndIDs) {
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = APrjID;
        set->INVID = AINVID;
        TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
        for (const auto& [folder, id] : AFoldersAndIDs) {
            TQClass_DocumentStructureNode* parent = tree.GetRootNode();
            if (!folder.isEmpty()) {
                // Looks for the folder before making it, so entries with the same folder share one
                // node. With Report and Missing both under Reports, the first creates the folder
                // and the second finds it.
                parent = tree.GetRootNode()->FindChildFolder(folder);
                if (!parent) parent = tree.AddFolder(*tree.GetRootNode(), folder);
            }
            tree.AddDocument(*parent, id);
        }
        // The whole tree is written with an insert, so the tests call this once for an owner in a
        // database.
        ADatabase.DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_insert, *set);
    }

    // Starts from an empty set that knows just its project and owner. The result therefore shows
    // what the database holds, not what an earlier set still had in memory.
    static std::unique_ptr<TQClass_DocumentsOfObject> ReadSet(TQClass_Database& ADatabase, const QString& APrjID,
                                                              const QString& AINVID) {
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = APrjID;
        set->INVID = AINVID;
        ADatabase.DOCUMENTS_ReadDocumentsOfObject(*set);
        return set;
    }

    // Loads the data into the item itself and returns it unpacked: a document stored packed
    // compares equal to its raw bytes. Whether it was stored packed has to be asked before this
    // call.
    static QByteArray Content(TQClass_Database& ADatabase, TQClass_DocumentItem& AItem) {
        ADatabase.DOCUMENTS_ReadDocumentData(AItem, true);
        return AItem.ADC_DATA->Bytes();
    }

    // The folder of a document's node ("" at the root).
    static QString FolderOf(const TQClass_DocumentsOfObject& ASet, int AID) {
        const QString path = ASet.GetFullDocumentPath(AID);
        const QString root = QStringLiteral("\\\\") + GetText(2857) + QLatin1Char('\\');
        return path.startsWith(root) ? path.mid(root.size()).chopped(path.size() > root.size() ? 1 : 0) : path;
    }

    // Gives the program's error number, or 0 when the call ends normally, so a missing exception
    // fails the comparison just as a wrong number does. Exceptions of other types pass through.
    static int ErrorOf(const std::function<void()>& ACall) {
        try {
            ACall();
        } catch (const EQuarvoError& E) {
            return E.QDError();
        }
        return 0;
    }

    std::unique_ptr<TQClass_Database> Source;
};

TEST_P(DocumentCopyTest, AnObjectsDocumentsArriveWithContentsTreeDescriptionsAndAliases) {
    // 70000 bytes are more than 65536, so a length cut to 16 bits would show as a shortened
    // report. The photo below has 12 bytes repeated 500 times, 6000 in all, and is stored packed.
    const QByteArray report(70000, 'r');
    const QByteArray photo = QByteArray("photo bytes ").repeated(500);
    const int reportID = Add(*Source, Object1, QStringLiteral("Report"), QStringLiteral("PDF"), report,
                             EncodeDate(2026, 1, 5));
    const int photoID = Add(*Source, Object1, QStringLiteral("Photo"), QStringLiteral("JPG"), photo,
                            EncodeDate(2026, 1, 6), true);
    // Belongs to object 2 of the same project. It must stay behind, which the count of two in the
    // id map confirms.
    Add(*Source, QStringLiteral("ABC1230002BOH000"), QStringLiteral("Other object"), QStringLiteral("PDF"), "x",
        EncodeDate(2026, 1, 6));
    StoreTree(*Source, Project, Object1, {{QStringLiteral("Reports"), reportID}, {QString(), photoID}});
    // The alias row is written straight to the table, so the list in memory does not know it until
    // DOCUMENTS_GetAliasNames reads it.
    Source->Connection().QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("INSERT INTO ") +
                        Source->Connection().QDO_GetSchemaTabName(QStringLiteral("QUARVO_ADC_ADCALIAS")) +
                        QStringLiteral(" (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (:W0, :W1, :W2)"),
                    {1, QStringLiteral("DOC"), QStringLiteral("/data/docs")}));
    Source->DOCUMENTS_GetAliasNames();
    // This alias is in the list without having been inserted above. The check on the destination's
    // table further down shows that it is not copied as a row.
    ASSERT_TRUE(Source->DocumentAliasNames()->HasAlias(QStringLiteral("$%DBROOT$")));
    // The destination already holds a document, so the copies get other ids.
    Add(*Database, QStringLiteral("PROJECT"), QStringLiteral("Existing"), QStringLiteral("PDF"), "e",
        EncodeDate(2026, 1, 1), false, QStringLiteral("XYZ999"));
    Database->DOCUMENTS_GetAliasNames();

    // Copies object 1 of the source project to object 7 of XYZ999. With options 0 the documents
    // are added as new ones, without merging.
    const auto info = Source->DOCUMENTS_CopyADCs(*Database, Project, QStringLiteral("XYZ999"), 1, 7, 0);

    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DstProjectID(), QStringLiteral("XYZ999"));
    EXPECT_EQ(info->DstObjectID(), 7);
    ASSERT_EQ(info->ADCIDMap()->Count(), 2);
    const int newReport = info->NewDocumentID(reportID);
    const int newPhoto = info->NewDocumentID(photoID);
    EXPECT_NE(newReport, -1);
    EXPECT_NE(newPhoto, -1);
    // Ids are given by each database on its own, so code that needs a copied document has to go
    // through NewDocumentID and cannot reuse the source id.
    EXPECT_NE(newReport, reportID);

    const auto copied = ReadSet(*Database, QStringLiteral("XYZ999"), QStringLiteral("XYZ9990007BOH000"));
    ASSERT_EQ(copied->GetDocumentItems()->Count(), 2);
    TQClass_DocumentItem& copiedReport = *copied->FindADCObjectByID(newReport);
    TQClass_DocumentItem& copiedPhoto = *copied->FindADCObjectByID(newPhoto);
    EXPECT_EQ(Content(*Database, copiedReport), report);
    // The packed state is asked before Content unpacks the data: the copy keeps the packing, and
    // the bytes still match.
    EXPECT_TRUE(copiedPhoto.DataCompressed());
    EXPECT_EQ(Content(*Database, copiedPhoto), photo);
    // Into another database the GUIDs are kept.
    EXPECT_EQ(copiedReport.ADC_GUID(), Source->DOCUMENTS_ReadDocumentItem(reportID)->ADC_GUID());
    EXPECT_EQ(FolderOf(*copied, newReport), QStringLiteral("Reports"));
    EXPECT_FALSE(copied->GetDocumentStructure()->NewDocTree);
    Database->DOCUMENTS_LoadDocumentDescription(copiedReport);
    // The character column may come back padded with blanks, hence the trimming before the
    // comparison.
    EXPECT_EQ(copiedReport.ADC_DESCRecord->GetValue(1).trimmed(), QStringLiteral("note Report"));

    const QStringList aliases = Column(QStringLiteral("SELECT ALIAS_NAME FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCALIAS")));
    // DOC is the only row, so the $%DBROOT$ alias known to the source was left out.
    EXPECT_EQ(aliases, QStringList({"DOC"}));
    EXPECT_EQ(Column(QStringLiteral("SELECT ALIAS_TEXT FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCALIAS"))),
              QStringList({"/data/docs"}));
    // The table holds the bare name DOC, while the list in memory is asked with dollar signs
    // around it. That it is found shows the copy also updates the destination's loaded list.
    EXPECT_TRUE(Database->DocumentAliasNames()->HasAlias(QStringLiteral("$DOC$")));
    // A second copy adds the alias no second time.
    Source->DOCUMENTS_CopyADCs(*Database, Project, QStringLiteral("XYZ998"), 1, 7, 0);
    EXPECT_EQ(Column(QStringLiteral("SELECT ALIAS_NAME FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCALIAS"))).size(), 1);
}

// Source and destination are the same database here, so keeping the GUID would leave two documents
// with one identity.
TEST_P(DocumentCopyTest, WithinOneDatabaseTheCopiesGetNewGUIDs) {
    if (!Sqlite()) GTEST_SKIP() << "the copy within one database runs on the SQLite fixture";
    const int reportID = Add(*Database, Object1, QStringLiteral("Report"), QStringLiteral("PDF"), "report",
                             EncodeDate(2026, 1, 5));
    const auto info = Database->DOCUMENTS_CopyADCs(*Database, Project, Project, 1, 2, 0);
    ASSERT_EQ(info->ADCIDMap()->Count(), 1);
    const int copyID = info->NewDocumentID(reportID);
    const auto original = Database->DOCUMENTS_ReadDocumentItem(reportID);
    const auto copy = Database->DOCUMENTS_ReadDocumentItem(copyID);
    EXPECT_EQ(copy->ADC_NAME(), QStringLiteral("Report"));
    // A GUID in text form has 36 characters with its hyphens, and the enclosing braces make 38.
    // The length check rules out an empty GUID, which would also differ from the original.
    EXPECT_EQ(copy->ADC_GUID().size(), 38);
    EXPECT_NE(copy->ADC_GUID(), original->ADC_GUID());
    const auto set = ReadSet(*Database, Project, QStringLiteral("ABC1230002BOH000"));
    ASSERT_EQ(set->GetDocumentItems()->Count(), 1);
    EXPECT_EQ(Content(*Database, *set->GetDocumentItems()->Item(0)), QByteArray("report"));
}

// Three documents cover the cases. Report is newer in the source, 1 February against 1 January,
// and is replaced. Photo is older there, 1 January against 1 March, and stays. Missing has no
// counterpart and waits for the option that adds it.
TEST_P(DocumentCopyTest, MergingReplacesOnlyOlderDocumentsAndAddsMissingOnesOnRequest) {
    const QString target = QStringLiteral("XYZ9990007BOH000");
    const int sourceReport = Add(*Source, Object1, QStringLiteral("Report"), QStringLiteral("PDF"), "new report",
                                 EncodeDate(2026, 2, 1));
    const int sourcePhoto = Add(*Source, Object1, QStringLiteral("Photo"), QStringLiteral("JPG"), "old photo",
                                EncodeDate(2026, 1, 1));
    const int sourceMissing = Add(*Source, Object1, QStringLiteral("Missing"), QStringLiteral("PDF"), "missing",
                                  EncodeDate(2026, 1, 1));
    StoreTree(*Source, Project, Object1,
              {{QStringLiteral("Reports"), sourceReport}, {QString(), sourcePhoto}, {QStringLiteral("Reports"), sourceMissing}});
    const int olderReport = Add(*Database, target, QStringLiteral("Report"), QStringLiteral("PDF"), "old report",
                                EncodeDate(2026, 1, 1), false, QStringLiteral("XYZ999"));
    const int newerPhoto = Add(*Database, target, QStringLiteral("Photo"), QStringLiteral("JPG"), "new photo",
                               EncodeDate(2026, 3, 1), false, QStringLiteral("XYZ999"));
    StoreTree(*Database, QStringLiteral("XYZ999"), target,
              {{QStringLiteral("Reports"), olderReport}, {QString(), newerPhoto}});
    // The GUIDs are noted before the merge, since a replaced document must keep its own and not
    // take over that of the source.
    const QString photoGUID = Database->DOCUMENTS_ReadDocumentItem(newerPhoto)->ADC_GUID();
    const QString reportGUID = Database->DOCUMENTS_ReadDocumentItem(olderReport)->ADC_GUID();

    // Merge and replace, without adding what is missing.
    auto info = Source->DOCUMENTS_CopyADCs(*Database, Project, QStringLiteral("XYZ999"), 1, 7,
                                           TQClass_Database::DocumentCopy_Merge |
                                               TQClass_Database::DocumentCopy_ReplaceOlder);
    // Report was replaced but is not in the map, because it kept its id and no document was added.
    EXPECT_EQ(info->ADCIDMap()->Count(), 0);
    auto merged = ReadSet(*Database, QStringLiteral("XYZ999"), target);
    // Still two documents: Missing was passed over, and the newer Report took the place of the old
    // one instead of standing beside it.
    ASSERT_EQ(merged->GetDocumentItems()->Count(), 2);
    TQClass_DocumentItem& report = *merged->FindADCObjectByID(olderReport);
    // Content and date come from the source, while id and GUID remain those of the destination, so
    // references to the document stay valid.
    EXPECT_EQ(Content(*Database, report), QByteArray("new report"));
    EXPECT_EQ(report.ADC_DATETIME(), EncodeDate(2026, 2, 1));
    EXPECT_EQ(report.ADC_GUID(), reportGUID);
    TQClass_DocumentItem& photo = *merged->FindADCObjectByID(newerPhoto);
    EXPECT_EQ(Content(*Database, photo), QByteArray("new photo"));
    EXPECT_EQ(photo.ADC_DATETIME(), EncodeDate(2026, 3, 1));
    EXPECT_EQ(photo.ADC_GUID(), photoGUID);

    // Missing documents come only with the option to add them, into the destination's folder.
    info = Source->DOCUMENTS_CopyADCs(*Database, Project, QStringLiteral("XYZ999"), 1, 7,
                                      TQClass_Database::DocumentCopy_Merge | TQClass_Database::DocumentCopy_AddMissing);
    // Only Missing is new. Report and Photo have counterparts already and are not added a second
    // time.
    ASSERT_EQ(info->ADCIDMap()->Count(), 1);
    const int added = info->NewDocumentID(sourceMissing);
    merged = ReadSet(*Database, QStringLiteral("XYZ999"), target);
    ASSERT_EQ(merged->GetDocumentItems()->Count(), 3);
    EXPECT_EQ(Content(*Database, *merged->FindADCObjectByID(added)), QByteArray("missing"));
    // Reports existed in the destination's tree, and the added document is filed in that folder as
    // it was in the source.
    EXPECT_EQ(FolderOf(*merged, added), QStringLiteral("Reports"));
    // Two merges have changed the tree, yet the owner still has a single structure row, so the
    // stored tree is updated and not inserted again.
    EXPECT_EQ(Column(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCSTRUC"))).size(), 1);
}

TEST_P(DocumentCopyTest, ADescriptionTypeTheDestinationLacksIsInstalledThere) {
    // These tables have to exist before the copy, which installs the type and registers it in the
    // destination.
    CreateObjectTypeSystemTables();
    AddDescriptionType(*Source, QStringLiteral("AD_PHO"), QStringLiteral("ADPHO"));
    const int photo = Add(*Source, Object1, QStringLiteral("Photo"), QStringLiteral("JPG"), "photo",
                          EncodeDate(2026, 1, 1), false, Project, QStringLiteral("AD_PHO"));
    // Makes sure the type is unknown beforehand. Otherwise the checks after the copy would pass
    // without any installation.
    ASSERT_EQ(Database->ObjectTypeDefinitions()->FindObjectType(QStringLiteral("AD_PHO"), false), nullptr);

    const auto info = Source->DOCUMENTS_CopyADCs(*Database, Project, QStringLiteral("XYZ999"), 1, 7, 0);

    EXPECT_NE(Database->ObjectTypeDefinitions()->FindObjectType(QStringLiteral("AD_PHO"), false), nullptr);
    // The type must be registered in the database as well as present in the loaded definitions
    // checked above.
    EXPECT_TRUE(Database->OBJECTTYPE_IsRegistered(QStringLiteral("AD_PHO")));
    const auto copy = Database->DOCUMENTS_ReadDocumentItem(info->NewDocumentID(photo));
    Database->DOCUMENTS_LoadDocumentDescription(*copy);
    // The note arrives only if the table of the new type was created before the description row
    // was copied.
    EXPECT_EQ(copy->ADC_DESCRecord->GetValue(1).trimmed(), QStringLiteral("note Photo"));
}

TEST_P(DocumentCopyTest, AStoredLayoutIsRewrittenAndStoredAgain) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(QStringLiteral("Sheet"));
    TQuarvoStream bytes;
    // Uses a real serialised layout, because the copy has to load the graphic and write it out
    // again.
    layout->SaveQuarvoClassToStream(bytes);
    const int stored = Add(*Source, Object1, QStringLiteral("Layout"), QStringLiteral("QLO"), bytes.Bytes(),
                           EncodeDate(2026, 1, 2));

    const auto info = Source->DOCUMENTS_CopyADCs(*Database, Project, QStringLiteral("XYZ999"), 1, 7, 0);

    const auto copy = Database->DOCUMENTS_ReadDocumentItem(info->NewDocumentID(stored));
    const QByteArray copied = Content(*Database, *copy);
    // The 15 characters of the signature follow four leading bytes, hence the offset 4.
    EXPECT_EQ(copied.mid(4, 15), QByteArray("Quarvo20-CADSHB"));
    TQuarvoStream reread(copied);
    auto document = CreateRoot<TQClass_Graphic>();
    // Loading the copied bytes again shows that they form a complete stream, and that the layout
    // flag and the description survived the rewriting.
    document->LoadQuarvoClassFromStream(reread);
    EXPECT_TRUE(document->IsLayout());
    EXPECT_EQ(document->Description(), QStringLiteral("Sheet"));
}

TEST_P(DocumentCopyTest, AGraphicThatCannotBeRewrittenEndsTheCopyAndTheCallerRollsBack) {
    Add(*Source, Object1, QStringLiteral("Plain"), QStringLiteral("PDF"), "plain", EncodeDate(2026, 1, 1));
    // The content is no graphic stream, so the rewriting fails. The PDF beside it could be copied
    // without trouble, and the rollback has to cover it too.
    Add(*Source, Object1, QStringLiteral("Layout"), QStringLiteral("QGF"), "graphic stream", EncodeDate(2026, 1, 2));
    const QString rows = QStringLiteral("SELECT ADC_ID FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCDATA"));
    const QStringList before = Column(rows);

    TQDOBASDatabase& destination = Database->Connection();
    // The transaction belongs to the caller and has to begin before the copy, because the error
    // can come after rows were already written.
    destination.QDO_BeginTransaction();
    EXPECT_EQ(ErrorOf([&] { Source->DOCUMENTS_CopyADCs(*Database, Project, QStringLiteral("XYZ999"), 1, 7, 0); }),
              1633);
    destination.QDO_RollbackTransaction();
    EXPECT_EQ(Column(rows), before);
    // This test adds no document to the destination itself, so any link row left here would come
    // from the failed copy.
    EXPECT_TRUE(Column(QStringLiteral("SELECT ADC_ID FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCLINK"))).isEmpty());
}

// The parameter also serves as the test's name suffix, as in
// Databases/DocumentCopyTest.WithinOneDatabaseTheCopiesGetNewGUIDs/SQLite.
INSTANTIATE_TEST_SUITE_P(Databases, DocumentCopyTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
