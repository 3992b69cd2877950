// The document archive of a database: adding, reading, replacing, moving and deleting documents and their folder
// trees, on each of the four systems.
#include "DatabaseObjectTestSupport.h"
#include "DocumentTreeLines.h"

#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/SystemLibraryFixture.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The same seed gives the same bytes on every run, so a failure can be repeated. Random bytes
// hardly shrink when packed, which the size limit test depends on.
QByteArray RandomBytes(qsizetype ASize, quint32 ASeed) {
    QByteArray bytes(ASize, Qt::Uninitialized);
    QRandomGenerator generator(ASeed);
    for (qsizetype i = 0; i < ASize; ++i) bytes[i] = char(generator.generate() & 0xFF);
    return bytes;
}

// The tests run against a real database of the system given as the parameter. SetUp creates the
// document tables, NewItem builds items that belong to one fixed object, and the tests write them
// through the DOCUMENTS_ methods. They then check the outcome by reading through fresh items or by
// plain SQL, so that an item's own memory can't hide a wrong row.
class DocumentsTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // When the base set-up has stopped, there may be no database to work with, so no table is
        // created.
        if (SetUpStopped()) return;
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    }

    // A document of the object ABC123/0001 with the content as stored.
    std::unique_ptr<TQClass_DocumentItem> NewItem(const QString& AName, const QByteArray& AContent) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(QStringLiteral("PDF"));
        item->SetADC_DATETIME(EncodeDateTime(2026, 3, 4, 9, 7, 0, 0));
        item->SetADCLink_PRJID(QStringLiteral("ABC123"));
        item->SetADCLink_INVID(QStringLiteral("ABC1230001BOH000"));
        // Content and size are set together, because adding a document compares the stored length
        // with the item's size and fails if they differ.
        item->ADC_DATA = std::make_unique<TQuarvoStream>(AContent);
        item->SetADC_SIZE(int(AContent.size()));
        return item;
    }

    // A new item with nothing but the id is read, so the bytes come from the database. The option
    // is set by hand, as the item has not read its row: 1 goes with unpacking, and 0 returns the
    // bytes as they are stored.
    QByteArray ReadBack(int AID, bool AUnzip) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_ID(AID);
        item->SetADC_OPT(AUnzip ? 1 : 0);
        Database->DOCUMENTS_ReadDocumentData(*item, AUnzip);
        return item->ADC_DATA->Bytes();
    }

    // ATable is the name without the QUARVO_ prefix. A query that returns no row also counts as 0,
    // because value(0) then gives an empty text.
    int Count(const char* ATable) {
        return Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(QStringLiteral("QUARVO_") + QLatin1String(ATable)))
            .value(0)
            .toInt();
    }

    void EnableArchive() { Database->DOCUMENTS_GetObjectTypeDefs()->SetEnabled(true); }

    // Answers every message dialog with AAnswer and keeps its text.
    void AnswerMessages(int AAnswer) {
        ExecModalHandler = [this, AAnswer](QDialog& d) {
            // The dialog must have a label named Message; without one findChild returns null and
            // the call fails hard. simplified() turns line breaks into single blanks, so the
            // expected texts are joined by one blank.
            Messages << d.findChild<QLabel*>(QStringLiteral("Message"))->text().simplified();
            return AAnswer;
        };
    }

    // Texts pile up over several dialogs. A test clears the list before it counts the messages of
    // its next step.
    QStringList Messages;
};

TEST_P(DocumentsTest, AddedContentReadsBackByteForBytePlainAndPacked) {
    EXPECT_TRUE(Database->HasDocumentTables());
    const QByteArray content = RandomBytes(1024 * 1024, 7);
    auto plain = NewItem(QStringLiteral("Report"), content);
    Database->DOCUMENTS_AddDocument(*plain, true);
    EXPECT_EQ(plain->ADC_ID(), 1);
    // This document was never packed, so it is read without unpacking and must give the same
    // 1,048,576 bytes.
    EXPECT_EQ(ReadBack(plain->ADC_ID(), false), content);
    EXPECT_EQ(Column(QStringLiteral("SELECT ADC_SIZE FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCDATA"))),
              QStringList({QString::number(content.size())}));
    EXPECT_EQ(Column(QStringLiteral("SELECT ADC_TIME FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCDATA"))),
              QStringList({"09:07"}));
    // A GUID in text form has 32 hex digits, 4 hyphens and 2 braces, which makes 38 characters.
    EXPECT_EQ(plain->ADC_GUID().size(), 38);
    EXPECT_EQ(Column(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCLINK"))),
              QStringList({"ABC1230001BOH000"}));

    // 18 characters repeated 5000 times make 90,000 bytes that pack very well, unlike the random
    // content above.
    const QByteArray text = QByteArray("layer description ").repeated(5000);
    auto packed = NewItem(QString(), text);
    // ZipData returns the length before packing, here 90,000. The item's own size changes to the
    // packed length, and that is the size stored with the document.
    EXPECT_EQ(packed->ZipData(), text.size());
    EXPECT_TRUE(packed->DataCompressed());
    EXPECT_LT(packed->ADC_SIZE(), text.size());
    Database->DOCUMENTS_AddDocument(*packed, true);
    EXPECT_EQ(packed->ADC_ID(), 2);
    EXPECT_EQ(ReadBack(packed->ADC_ID(), true), text);
    // Read without unpacking, the content has the packed length, which shows that it lies packed
    // in the database and was not unpacked on the way in.
    EXPECT_EQ(ReadBack(packed->ADC_ID(), false).size(), packed->ADC_SIZE());

    // A document linked to a file stores no content and size 0.
    auto linked = NewItem(QStringLiteral("Plan"), QByteArray());
    linked->SetADC_FILE(QStringLiteral("$PLANS$\\plan.pdf"));
    Database->DOCUMENTS_AddDocument(*linked, false);
    EXPECT_EQ(Column(QStringLiteral("SELECT ADC_SIZE FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCDATA")) +
                     QStringLiteral(" WHERE ADC_ID = 3")),
              QStringList({"0"}));
    try {
        ReadBack(3, false);
        ADD_FAILURE() << "empty content was read";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors().Strings(0), GetText(2886));
        // The name in the message is empty, because ReadBack's item knows its id and nothing else.
        EXPECT_EQ(LastLine(e), GetTextFmt(2859, {QString(), 3}));
    }
}

TEST_P(DocumentsTest, AFailedContentWriteLeavesNoRowAndTheCallersWorkStands) {
    // The size check after the write fails: the stored size differs from the item's.
    auto broken = NewItem(QStringLiteral("Broken"), RandomBytes(1000, 3));
    // The content has 1000 bytes and the item now claims 1001. The mismatch is noticed after the
    // write, so rows already exist that have to be taken back.
    broken->SetADC_SIZE(1001);
    try {
        Database->DOCUMENTS_AddDocument(*broken, true);
        ADD_FAILURE() << "a document with a wrong size was added";
    } catch (const EQuarvoError& e) {
        EXPECT_EQ(e.Errors().Strings(0), GetText(2872));
        EXPECT_EQ(LastLine(e), GetTextFmt(2873, {QStringLiteral("Broken"), broken->ADC_ID()}));
        EXPECT_EQ(e.ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
    }
    // Both tables must be empty again. A link row left behind would point to a document that does
    // not exist.
    EXPECT_EQ(Count("ADC_ADCDATA"), 0);
    EXPECT_EQ(Count("ADC_ADCLINK"), 0);
    // The item keeps its content after the failure, so the caller still has the data.
    EXPECT_EQ(broken->ADC_DATA->Size(), 1000);

    // Inside the caller's transaction only the failed document goes.
    Database->Connection().QDO_BeginTransaction();
    auto good = NewItem(QStringLiteral("Good"), RandomBytes(500, 4));
    Database->DOCUMENTS_AddDocument(*good, true);
    // The failed add may undo just its own rows. If it rolled back the whole transaction, Good
    // would be lost and the commit below would have nothing to store.
    EXPECT_THROW(Database->DOCUMENTS_AddDocument(*broken, true), EQuarvoError);
    Database->Connection().QDO_CommitTransaction();
    EXPECT_EQ(Column(QStringLiteral("SELECT ADC_NAME FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCDATA"))),
              QStringList({"Good"}));
    EXPECT_EQ(Count("ADC_ADCLINK"), 1);
}

TEST_P(DocumentsTest, DescriptionRowsComeAndGoWithTheirDocument) {
    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("AD_FOTO"));
    TQClass_TableStructure* structure = definitions.AddCoreTableStructure(QStringLiteral("ADFOTO"));
    // The description table is defined after SetUp has created the document tables. No call in
    // this test creates QUARVO_ADC_ADFOTO, so adding the first document with this description has
    // to bring it about.
    structure->GetDescription()->SetTab_Type(33);
    // The first letter chooses the field type: NOTE starts with N and becomes a C field, the other
    // three become N fields. Another field beginning with N would be a C field as well.
    for (const char* field : {"ADC_ID", "NOTE", "DEPTHFROM", "DEPTHTO"})
        structure->GetFieldDefs()->AddField(QLatin1String(field), QLatin1String(field[0] == 'N' ? "C" : "N"), 10, 2);
    type->AddCoreTableDescriptor(QStringLiteral("ADFOTO"));

    auto item = NewItem(QStringLiteral("Core box"), RandomBytes(100, 5));
    item->SetADC_DESC(QStringLiteral("AD_FOTO"));
    // The depth range travels on the item and ends up in the DEPTHFROM and DEPTHTO fields of the
    // description row.
    item->ADC_DepthInfo = std::make_unique<TADC_DepthInfo>(TADC_DepthInfo{1.5, 3.25});
    Database->DOCUMENTS_AddDocument(*item, true);
    const QString rows = QStringLiteral("SELECT ADC_ID, DEPTHFROM, DEPTHTO FROM ") + Table(QStringLiteral("QUARVO_ADC_ADFOTO"));
    EXPECT_EQ(Column(rows), QStringList({"1"}));
    auto read = CreateRoot<TQClass_DocumentItem>();
    read->SetADC_ID(1);
    // The descriptor has to be set before the description is loaded, since the item has not read
    // its own row and the id alone does not name a description table.
    read->SetADC_DESC(QStringLiteral("AD_FOTO"));
    Database->DOCUMENTS_LoadDocumentDescription(*read);
    ASSERT_NE(read->ADC_DESCRecord, nullptr);
    // Fields count from 0 in the order they were added: ADC_ID, NOTE, DEPTHFROM, DEPTHTO. Index 3
    // is therefore DEPTHTO with 3.25.
    EXPECT_DOUBLE_EQ(read->ADC_DESCRecord->GetValueReal(3), 3.25);
    Database->DOCUMENTS_DeleteDocument(*item);
    EXPECT_EQ(Column(rows), QStringList());
    EXPECT_EQ(Count("ADC_ADCDATA"), 0);
    EXPECT_EQ(Count("ADC_ADCLINK"), 0);
}

TEST_P(DocumentsTest, TwoConnectionsAddingAtOnceTakeDistinctIds) {
    constexpr int PerConnection = 50;
    const QString connectionString = SecondConnectionString();
    EXPECT_EQ(RunOnTwoThreads([&](int AThread) {
                  // Each thread works with its own database object and its own connection. They
                  // share no counter in memory, so distinct ids have to come from the database
                  // itself.
                  auto database = CreateRoot<TQClass_Database>();
                  database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
                  OpenSecondConnection(database->Connection(), connectionString);
                  database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_Check);
                  for (int i = 0; i < PerConnection; ++i) {
                      // NewItem runs on both threads at once. It works on local data alone and
                      // touches no member of the fixture, and it has to stay that way.
                      auto item = NewItem(QStringLiteral("T%1-%2").arg(AThread).arg(i), RandomBytes(64, i));
                      database->DOCUMENTS_AddDocument(*item, true);
                  }
                  // The connection is closed on the thread that opened it, before its database
                  // object goes.
                  database->Connection().QDO_CloseDataBase();
              }),
              0);
    QStringList ids = Column(QStringLiteral("SELECT ADC_ID FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCDATA")));
    // 2 times 50 rows must be there, and still 100 ids after duplicates are removed. The first
    // check finds lost documents, the second shared ids.
    EXPECT_EQ(ids.size(), 2 * PerConnection);
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 2 * PerConnection);
    EXPECT_EQ(Count("ADC_ADCLINK"), 2 * PerConnection);
}

// A layout's picture names an archived document by its id ("%ADC_ID=n"). Deleting that document must not hand its
// id to the next one, or the layout would show a document it never named: not while the database object is open,
// not after the newest document was deleted, and not for a database object that opens the database anew.
TEST_P(DocumentsTest, ADeletedDocumentsIdIsNeverGivenToTheNextDocument) {
    auto first = NewItem(QStringLiteral("Site photo"), RandomBytes(100, 1));
    Database->DOCUMENTS_AddDocument(*first, true);
    auto second = NewItem(QStringLiteral("Core box"), RandomBytes(100, 2));
    Database->DOCUMENTS_AddDocument(*second, true);
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    auto* picture = dynamic_cast<TQClass_DrawVarPicture*>(
        layout->GraphicObjects()->AddClassToCollection(TQClass_DrawVarPicture::ClassNumber));
    ASSERT_NE(picture, nullptr);
    // The picture knows the document by nothing but this number. With the ids 1 and 2 given so far
    // the macro is "%ADC_ID=2", and it stays so after document 2 is deleted.
    picture->GetDataSource()->SetPictureSourceMacro(QStringLiteral("%ADC_ID=") + QString::number(second->ADC_ID()));
    // the documents that the layout's id reads, as the picture reads an id its object's set lacks
    const auto named = [&](TQClass_Database& ADatabase) {
        // The id is taken from the text behind the equals sign, so "%ADC_ID=2" gives 2. The lookup
        // thus follows the layout and not a variable of the test.
        const int id = picture->GetDataSource()->PictureSourceMacro().section(QLatin1Char('='), 1).toInt();
        auto items = CreateRoot<TQClass_DocumentItems>();
        // An id without a document is no error here; the list just stays empty, which is the
        // result wanted after the delete.
        ADatabase.DOCUMENTS_ReadDocumentItems({id}, *items);
        QStringList names;
        for (int i = 0; i < items->Count(); ++i) names << items->Item(i)->ADC_NAME();
        return names;
    };
    EXPECT_EQ(named(*Database), QStringList{QStringLiteral("Core box")});

    Database->DOCUMENTS_DeleteDocument(*second);
    auto third = NewItem(QStringLiteral("Pump test"), RandomBytes(100, 3));
    Database->DOCUMENTS_AddDocument(*third, true);
    // Document 2 was the newest when it was deleted. Taking the highest remaining id plus one
    // would give 2 again; the next id has to be 3.
    EXPECT_EQ(third->ADC_ID(), second->ADC_ID() + 1);
    EXPECT_EQ(named(*Database), QStringList());

    Database->DOCUMENTS_DeleteDocument(*third);
    // The new database object has seen none of the earlier ids. With document 3 deleted, the table
    // holds just document 1, so the last number given out must be kept in the database for the
    // next one to be 4.
    auto reopened = CreateRoot<TQClass_Database>();
    reopened->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    OpenSecondConnection(reopened->Connection(), SecondConnectionString());
    reopened->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_Check);
    auto fourth = NewItem(QStringLiteral("Log"), RandomBytes(100, 4));
    reopened->DOCUMENTS_AddDocument(*fourth, true);
    EXPECT_EQ(fourth->ADC_ID(), third->ADC_ID() + 1);
    EXPECT_EQ(named(*reopened), QStringList());
    // The ids 2 and 3 stay unused; the gap is intended.
    EXPECT_EQ(Column(QStringLiteral("SELECT ADC_ID FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCDATA")) +
                     QStringLiteral(" ORDER BY ADC_ID")),
              QStringList({QString::number(first->ADC_ID()), QString::number(fourth->ADC_ID())}));
    reopened->Connection().QDO_CloseDataBase();
}

TEST_P(DocumentsTest, ReplacedContentKeepsToTheSizeLimitAndNeverLosesTheUsersData) {
    EnableArchive();
    auto item = NewItem(QStringLiteral("Scan"), QByteArray("old"));
    // The item is packed before it is stored, so the replacement content is expected to be packed
    // as well.
    item->ZipData();
    Database->DOCUMENTS_AddDocument(*item, true);
    // The packed bytes are kept, so that the check after the refused update compares exactly what
    // is in the database.
    const QByteArray stored = ReadBack(item->ADC_ID(), false);

    // 5,000,000 packed bytes are above the 4096 KB of a type without settings: asked, No, nothing stored.
    AnswerMessages(7);
    const TDateTime newDate = EncodeDateTime(2026, 5, 6, 12, 0, 0, 0);
    // True does not mean stored. Declining the question is a settled outcome, and in this test
    // false comes just from Cancel.
    EXPECT_TRUE(Database->DOCUMENTS_UpdateDocumentData(*item, RandomBytes(5000000, 1), newDate));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages.at(0), GetText(2887) + QLatin1Char(' ') + GetText(2888));
    EXPECT_EQ(ReadBack(item->ADC_ID(), false), stored);

    // 4,000,000 bytes are stored, packed; the item holds them unpacked.
    Messages.clear();
    // The limit is 4096 times 1024, or 4,194,304 bytes. 4,000,000 random bytes stay below it even
    // though packing hardly shrinks them.
    const QByteArray fourMillion = RandomBytes(4000000, 2);
    EXPECT_TRUE(Database->DOCUMENTS_UpdateDocumentData(*item, fourMillion, newDate));
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(ReadBack(item->ADC_ID(), true), fourMillion);
    // The item ends up with the plain bytes while the row holds packed ones, so the caller can go
    // on using the content without unpacking it.
    EXPECT_EQ(item->ADC_DATA->Bytes(), fourMillion);
    EXPECT_EQ(item->ADC_DATETIME(), newDate);

    // A failed write (no row of that id) keeps the item as it was and offers the file: Cancel gives false, Yes
    // saves the new data.
    auto missing = NewItem(QStringLiteral("Gone"), QByteArray("kept"));
    missing->SetADC_ID(999);
    AnswerMessages(2);
    EXPECT_FALSE(Database->DOCUMENTS_UpdateDocumentData(*missing, QByteArray("new"), newDate));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages.at(0), GetText(2889) + QLatin1Char(' ') + GetText(2888));
    // Content, size and date must all be the old ones. If one had already changed, the item would
    // describe a state that is stored nowhere.
    EXPECT_EQ(missing->ADC_DATA->Bytes(), QByteArray("kept"));
    EXPECT_EQ(missing->ADC_SIZE(), 4);
    EXPECT_EQ(missing->ADC_DATETIME(), EncodeDateTime(2026, 3, 4, 9, 7, 0, 0));

    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("saved.pdf"));
    QString filter;
    // The handler stands in for the file dialog: it keeps the filter it is given and hands back
    // the path in the temporary folder. It refers to the locals above, so they have to outlive its
    // calls.
    QuarvoUIBridge().UIOnGetSaveFileName = [&](const QString& AFilter, QString& AFileName, const QString&, bool) {
        filter = AFilter;
        AFileName = fileName;
        return true;
    };
    AnswerMessages(6);
    EXPECT_TRUE(Database->DOCUMENTS_UpdateDocumentData(*missing, QByteArray("new"), newDate));
    QFile saved(fileName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file gets the new data unpacked, ready to be opened, and not the old content that the
    // item still holds.
    EXPECT_EQ(saved.readAll(), QByteArray("new"));
    // The filter is built from the item's type, here PDF.
    EXPECT_TRUE(filter.endsWith(QStringLiteral(" (*.PDF)|*.PDF"))) << filter.toStdString();
    // An update of a missing row must not insert one; the single row is that of Scan.
    EXPECT_EQ(Count("ADC_ADCDATA"), 1);
}

TEST_P(DocumentsTest, TypeInformation) {
    TADCAddObjectInfo info;
    Database->DOCUMENTS_GetObjectTypeDefs()->SetEnabled(false);
    Database->DOCUMENTS_GetTypeInfo(QStringLiteral("PDF"), info);
    EXPECT_FALSE(info.CanAdd);
    // With the archive disabled the limit is 0, the same value that a type without a limit gives
    // at the end of this test. CanAdd has to be asked first to tell the two apart.
    EXPECT_EQ(Database->DOCUMENTS_MaxDocumentSize(QStringLiteral("PDF")), 0);
    EnableArchive();
    struct Case {
        const char* Type;
        bool InDB;
        bool Favoured;
    };
    // Types are written in both cases on purpose. None of the four has settings of its own: shp
    // can't be stored in the database, while ecw and CSV can but should rather be linked.
    for (const Case& c : {Case{"PDF", true, false}, Case{"shp", false, false}, Case{"ecw", true, true},
                          Case{"CSV", true, true}}) {
        TADCAddObjectInfo typeInfo;
        Database->DOCUMENTS_GetTypeInfo(QLatin1String(c.Type), typeInfo);
        EXPECT_TRUE(typeInfo.CanAdd) << c.Type;
        EXPECT_EQ(typeInfo.CanStoreInDB, c.InDB) << c.Type;
        EXPECT_EQ(typeInfo.FavouredLink, c.Favoured) << c.Type;
        // The default limit is reported even for shp, which can't be stored at all, so a limit
        // above 0 does not mean that storing is allowed.
        EXPECT_EQ(typeInfo.MaxDBSize, 4096) << c.Type;
    }
    // A configured type without a limit stores anything.
    auto* type = Database->DOCUMENTS_GetObjectTypeDefs()
                     ->DatabaseSettingsDocTypes()
                     ->AddClassToCollection<TQClass_DatabaseSettingsDocType>();
    type->SetDocExtension(QStringLiteral("TIF"));
    type->SetAllowStoreDB(true);
    type->SetAllowStoreLink(false);
    type->SetMaxDBSize(0);
    // The type was entered as TIF and is asked for as tif, so the settings must be found
    // regardless of case.
    Database->DOCUMENTS_GetTypeInfo(QStringLiteral("tif"), info);
    EXPECT_TRUE(info.CanAdd);
    EXPECT_FALSE(info.CanStoreLink);
    EXPECT_EQ(Database->DOCUMENTS_MaxDocumentSize(QStringLiteral("TIF")), 0);
}

TEST_P(DocumentsTest, PhotosFolderTreesMovesAndDeletes) {
    // The new database holds its system tables; the default borehole is registered with its LOC tables.
    EXPECT_TRUE(Database->TABLE_Exists(QStringLiteral("QUARVO_SYS_LOCTYPES")));
    QTemporaryDir library;
    const QString folder = library.path() + QStringLiteral("/SYSLIB/");
    GenerateDefaultSystemLibrary(folder);
    UseSystemLibraryFolder(folder);
    // release() hands the definitions over to the global pointer. If the unique_ptr kept them,
    // they would be destroyed at once and the pointer left dangling.
    QuarvoObjectTypeDefinitions = CreateRoot<TQClass_ObjectTypeDefinitions>().release();
    QuarvoObjectTypeDefinitions->LoadQuarvoClassFromFile(folder + QStringLiteral("LTPDEF.SYS"), true);
    ASSERT_TRUE(Database->OBJECTTYPE_Register(QStringLiteral("QVBORE"), nullptr,
                                              {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries}));
    Database->OBJECTTYPE_CheckObjectTypeLOCTables(QStringLiteral("QVBORE"));
    // The table name is looked up from the type's definitions, so the check does not depend on how
    // the default library names it.
    const QString head = Database->ObjectTypeDefinitions()->FindObjectTypeCoreStructureDescriptor(QStringLiteral("QVBORE"), 1);
    EXPECT_TRUE(Database->TABLE_Exists(QStringLiteral("QUARVO_LOC_") + head)) << head.toStdString();

    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = QStringLiteral("ABC123");
    set->INVID = QStringLiteral("ABC1230001BOH000");
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    // The dollar signs around the last part are not kept: "Site\$Photos$" gives a folder Photos
    // inside a folder Site.
    TQClass_DocumentStructureNode* photos = tree.AddPath(QStringLiteral("Site\\$Photos$"),
                                                         TADC_TreeEntryType::AdcTet_Location, nullptr,
                                                         TADC_StructureNodeSourceType::AdcNode_User);
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(photos->NodeName(), QStringLiteral("Photos"));
    EXPECT_EQ(tree.FindFolder(QStringLiteral("photos")), photos);
    const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + RandomBytes(20000, 9);
    TQClass_DocumentItem* photo = Database->DOCUMENTS_AddPhoto(*set, *photos, QStringLiteral("North wall"), jpeg);
    // AddPhoto stores the tree along with the photograph. The tree was new until then and is not
    // any more, so a later write has to be an update.
    EXPECT_FALSE(tree.NewDocTree);
    EXPECT_EQ(photo->ADC_DESC(), QStringLiteral("AD_FOTO"));

    // A fresh connection reads the photograph and the tree back.
    auto fresh = CreateRoot<TQClass_Database>();
    fresh->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    OpenSecondConnection(fresh->Connection(), SecondConnectionString());
    // This connection has not created the tables itself and must find out from the database that
    // they are there.
    fresh->DOCUMENTS_CheckTablesOnOpen(false);
    ASSERT_TRUE(fresh->HasDocumentTables());
    auto readItem = CreateRoot<TQClass_DocumentItem>();
    readItem->SetADC_ID(photo->ADC_ID());
    fresh->DOCUMENTS_ReadDocumentData(*readItem, true);
    EXPECT_EQ(readItem->ADC_DATA->Bytes(), jpeg);
    auto readSet = CreateRoot<TQClass_DocumentsOfObject>();
    readSet->PRJID = set->PRJID;
    readSet->INVID = set->INVID;
    fresh->DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, *readSet);
    EXPECT_FALSE(readSet->GetDocumentStructure()->NewDocTree);
    const TQClass_DocumentStructureNode* readFolder = readSet->GetDocumentStructure()->FindFolder(QStringLiteral("Photos"));
    ASSERT_NE(readFolder, nullptr);
    ASSERT_EQ(readFolder->ChildCount(), 1);
    // The node holds no more than the document's id, so it must be the id the database gave to the
    // photograph.
    EXPECT_EQ(readFolder->ChildNode(0)->DocumentID(), photo->ADC_ID());
    fresh->Connection().QDO_CloseDataBase();

    // A second tree update writes the tree only; a set without a stored tree reads back empty and new.
    tree.AddFolder(*tree.GetRootNode(), QStringLiteral("Reports"));
    Database->DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *set);
    // The changed tree replaces the stored one. A second row for the same object would leave open
    // which tree is valid.
    EXPECT_EQ(Count("ADC_ADCSTRUC"), 1);
    auto other = CreateRoot<TQClass_DocumentsOfObject>();
    other->PRJID = QStringLiteral("ABC123");
    other->INVID = QStringLiteral("ABC1230002BOH000");
    Database->DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, *other);
    // No stored tree is no error. The flag remains set, which tells the caller that the first
    // write has to be an insert.
    EXPECT_TRUE(other->GetDocumentStructure()->NewDocTree);
    EXPECT_EQ(other->GetDocumentStructure()->GetRootNode()->ChildCount(), 0);

    // Moving: only ids that the source holds move.
    Database->DOCUMENTS_ChangeDocumentsLinks({photo->ADC_ID(), 77}, *set, *other);
    EXPECT_EQ(set->GetDocumentItems()->Count(), 0);
    ASSERT_EQ(other->GetDocumentItems()->Count(), 1);
    // The move has to reach three places: the lists of both sets, the link in the item and the
    // link row. If one were missed, memory and database would name different owners.
    EXPECT_EQ(other->GetDocumentItems()->Item(0)->ADCLink_INVID(), QStringLiteral("ABC1230002BOH000"));
    EXPECT_EQ(Column(QStringLiteral("SELECT INVID FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCLINK"))),
              QStringList({"ABC1230002BOH000"}));

    // Deleting the project's documents removes every object's documents and trees.
    auto projectDocument = NewItem(QStringLiteral("Project"), QByteArray("p"));
    // This document hangs on the project itself and not on one of its objects, and it has to go
    // with the project too.
    projectDocument->SetADCLink_INVID(QStringLiteral("PROJECT"));
    Database->DOCUMENTS_AddDocument(*projectDocument, true);
    auto foreign = NewItem(QStringLiteral("Other project"), QByteArray("o"));
    foreign->SetADCLink_PRJID(QStringLiteral("XYZ999"));
    foreign->SetADCLink_INVID(QStringLiteral("XYZ9990001BOH000"));
    Database->DOCUMENTS_AddDocument(*foreign, true);
    // The photograph now belongs to a second object of the project, so the delete can't stop at
    // one object. Documents of XYZ999 must stay.
    Database->DOCUMENTS_DeleteDocumentsOfObject(QStringLiteral("ABC123"), -1);
    EXPECT_EQ(Column(QStringLiteral("SELECT ADC_NAME FROM ") + Table(QStringLiteral("QUARVO_ADC_ADCDATA"))),
              QStringList({"Other project"}));
    EXPECT_EQ(Count("ADC_ADCLINK"), 1);
    EXPECT_EQ(Count("ADC_ADCSTRUC"), 0);
}

TEST_P(DocumentsTest, AStoredTreeLeavesOutTheAutomaticallyLinkedFolders) {
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = QStringLiteral("ABC123");
    set->INVID = QStringLiteral("ABC1230001BOH000");
    TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
    const auto addPath = [&](const char* APath, TADC_StructureNodeSourceType AType, const char* APhysical) {
        return tree.AddPath(QLatin1String(APath), TADC_TreeEntryType::AdcTet_Location, nullptr, AType,
                            QLatin1String(APhysical));
    };
    using enum TADC_StructureNodeSourceType;
    addPath("Photos", AdcNode_User, "");
    // The second call finds the folder of the first, so there is still one Photos, now both a user
    // folder and a linked one.
    addPath("Photos", AdcNode_AutoLink, "D:\\Photos"); // a user folder that is also linked
    TQClass_DocumentStructureNode* drilling = addPath("Scans\\Drilling", AdcNode_AutoLink, "D:\\Scans");
    ASSERT_NE(drilling, nullptr);
    // Mine is the user's own folder, but it sits inside a linked one. Without Scans and Drilling
    // it would have no parent, so it isn't stored either.
    tree.AddFolder(*drilling, QStringLiteral("Mine"));
    addPath("Reports", AdcNode_User, "");
    const auto names = [](const TQClass_DocumentStructure& ATree) {
        QStringList names;
        const std::function<void(const TQClass_DocumentStructureNode&, int)> visit =
            [&](const TQClass_DocumentStructureNode& ANode, int ADepth) {
                names << QString(ADepth, QLatin1Char(' ')) + ANode.NodeName();
                for (int i = 0; i < ANode.ChildCount(); ++i) visit(*ANode.ChildNode(i), ADepth + 1);
            };
        visit(*ATree.GetRootNode(), 0);
        return names;
    };
    // The tree is noted before the first write. Comparing it afterwards shows that leaving out the
    // links for the stored form does not take them from the tree on screen.
    const QStringList live = names(tree);

    // The insert creates the row and the update rewrites it. Both ways have to leave out the
    // links, and one row remains in the end.
    for (const TExeCmdAction action : {TExeCmdAction::tecmd_insert, TExeCmdAction::tecmd_update}) {
        Database->DOCUMENTS_HandleStructure(action, *set);
        auto read = CreateRoot<TQClass_DocumentsOfObject>();
        read->PRJID = set->PRJID;
        read->INVID = set->INVID;
        Database->DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, *read);
        const QString root = tree.GetRootNode()->NodeName();
        // Three lines of six are left: Scans, Drilling and Mine are gone, while Photos stays
        // because the user created it too.
        EXPECT_EQ(names(*read->GetDocumentStructure()), QStringList({root, " Photos", " Reports"}));
        const TQClass_DocumentStructureNode* photos = read->GetDocumentStructure()->FindFolder(QStringLiteral("Photos"));
        ASSERT_NE(photos, nullptr);
        EXPECT_EQ(photos->NodeSourceType, AdcNode_User);
        // the shown tree keeps them
        EXPECT_EQ(names(tree), live);
        EXPECT_EQ(tree.FindFolder(QStringLiteral("Scans"))->NodeSourceType, AdcNode_AutoLink);
    }
    EXPECT_EQ(Count("ADC_ADCSTRUC"), 1);
}

TEST_P(DocumentsTest, ACompletedSetIsStoredWithItsOwnFoldersAndReadsBackAsTheSameTree) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString iniPath = dir.filePath(QStringLiteral("DOCTREE.INI"));
    {
        // The inner block closes the file before it is read. Otherwise the settings could still be
        // in the write buffer and the file seem empty.
        QFile ini(iniPath);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The number after the first equals sign names the parent, counted from 1, with 0 for the
        // root. F3=2 therefore puts Drilling under the second entry, Photos, and not under
        // Reports, which stands right above it.
        ini.write("[Location_DocumentTree]\nF0=0=Root\nF1=1=Photos\nF2=1=Reports\nF3=2=Drilling=D:\\Scans\n");
    }
    Database->DOCUMENTS_GetObjectTypeDefs()->ReadFromConfigFile(TExtIniFile(iniPath));

    auto stored = NewItem(QStringLiteral("Stored"), QByteArray("abc"));
    Database->DOCUMENTS_AddDocument(*stored, true);
    auto linked = NewItem(QStringLiteral("Linked"), QByteArray());
    linked->ADC_DATA.reset();
    linked->SetADC_FILE(QStringLiteral("/data/site/plan.pdf"));
    Database->DOCUMENTS_AddDocument(*linked, false);

    // Every call builds a new set and reads it from the database, so nothing carries over from one
    // read to the next.
    const auto read = [&] {
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = QStringLiteral("ABC123");
        set->INVID = QStringLiteral("ABC1230001BOH000");
        set->LinkType = TADC_TreeEntryType::AdcTet_Location;
        Database->DOCUMENTS_ReadDocumentsOfObject(*set);
        return set;
    };
    auto first = read();
    const QString root = GetText(2857);
    const QStringList completed = DocumentTreeLines(*first->GetDocumentStructure());
    // No tree is stored yet, so this one is completed from two sources. The folders data and site
    // come from the path of the linked document, Photos, Drilling and Reports from the settings.
    // The stored document has no path and goes directly below the root.
    EXPECT_EQ(completed, QStringList({root, " data", "  site", "   #" + QString::number(linked->ADC_ID()),
                                      " Photos (user+auto) -> D:\\Scans", "  Drilling (auto) -> D:\\Scans",
                                      " Reports", " #" + QString::number(stored->ADC_ID())}));

    Database->DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_insert, *first);
    // The stored tree lacks the links, and reading adds them again. The result has to be the same
    // tree, without a second Photos or a document listed twice.
    EXPECT_EQ(DocumentTreeLines(*read()->GetDocumentStructure()), completed);

    // as stored: the user's folders and the documents, no automatic link
    auto raw = CreateRoot<TQClass_DocumentsOfObject>();
    raw->PRJID = first->PRJID;
    raw->INVID = first->INVID;
    // Reading just the structure does not complete it, so this shows what the row holds.
    Database->DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, *raw);
    EXPECT_EQ(DocumentTreeLines(*raw->GetDocumentStructure()),
              QStringList({root, " data", "  site", "   #" + QString::number(linked->ADC_ID()), " Photos", " Reports",
                           " #" + QString::number(stored->ADC_ID())}));
}

// The tests above are written once and run for each database system named by this macro. It stays
// in the same namespace as the fixture, whose name it needs.
QUARVO_INSTANTIATE_DATABASES(DocumentsTest);

} // namespace
