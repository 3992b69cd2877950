// Reading the document archive of a database: items, document sets, the links of the document-tree levels, map
// lookup by name and stored file names through aliases, on each of the four systems.
#include "DatabaseObjectTestSupport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
#include "database/object/TQClass_DocumentLink.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <QScopeGuard>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Checks the reading side of the document archive against real databases, once for each system the
// suite is instantiated with. SetUp creates the archive tables, AddDocument and AddObject write
// rows, and the DOCUMENTS_ calls then read them back as items, table rows, links or file names.
// Link lists are compared as texts of project, owner and name, and errors as their numbers. Alias
// names are kept in memory by the database object, so rows added to the alias table count only
// after they have been read again.
class DocumentReadingTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        // A skip or fatal failure in the base SetUp merely returns from that function, so its
        // outcome is asked for before Database is touched.
        if (SetUpStopped()) return;
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    }

    // A document of the owner, stored in the database.
    int AddDocument(const QString& AINVID, const QString& AName, const QString& AType = QStringLiteral("PDF"),
                    const QString& APrjID = QStringLiteral("ABC123")) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(AType);
        item->SetADC_DATETIME(EncodeDateTime(2026, 3, 4, 9, 7, 0, 0));
        item->SetADCLink_PRJID(APrjID);
        item->SetADCLink_INVID(AINVID);
        // The name doubles as content, which makes the size predictable: "Report" is stored with 6
        // bytes.
        const QByteArray content = AName.toUtf8();
        item->ADC_DATA = std::make_unique<TQuarvoStream>(content);
        item->SetADC_SIZE(int(content.size()));
        Database->DOCUMENTS_AddDocument(*item, true);
        // The id is read from the item after the insert, since DOCUMENTS_AddDocument puts it
        // there.
        return item->ADC_ID();
    }

    // Registers an object of type BOH under project ABC123, so that tree levels can show its long
    // name. The values are bound, not pasted into the statement, so a name with an apostrophe such
    // as O'Neil pit needs no quoting.
    void AddObject(int ALocID, const QString& AINVID, const QString& AName, int AOptions) {
        Database->Connection().QDO_ExecuteBound(QDO_SQLText(
            QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_LOC_LOCREG")) +
                QStringLiteral(" (PRJ_ID, LOCID, LOCTYPE, INVID, OPT_PARAM, LONGNAME) VALUES (:W0, :W1, 'BOH', :W2, "
                               ":W3, :W4)"),
            {QStringLiteral("ABC123"), ALocID, AINVID, AOptions, AName}));
    }

    // Gives one line per link in list order, so a comparison checks the order as well as the
    // content.
    static QStringList Describe(const TQClass_DocumentLinks& ALinks) {
        QStringList result;
        for (int i = 0; i < ALinks.Count(); ++i) {
            const TQClass_DocumentLink& link = *ALinks.Link(i);
            result << link.ADC_PRJID() + QLatin1Char('|') + link.ADC_INVID() + QLatin1Char('|') + link.ADC_NAME();
        }
        return result;
    }

    // Returns 0 when the call raises nothing, which no expected error number here equals; AMessage
    // then keeps its former text. Exceptions of other types pass through and fail the test.
    static int ErrorOf(const std::function<void()>& ACall, QString* AMessage = nullptr) {
        try {
            ACall();
        } catch (const EQuarvoError& E) {
            if (AMessage) *AMessage = E.Message;
            return E.QDError();
        }
        return 0;
    }
};

TEST_P(DocumentReadingTest, ItemsAndSetsReadBackWithoutRowsThatHaveNoType) {
    const int report = AddDocument(QStringLiteral("ABC1230001BOH001"), QStringLiteral("Report"));
    // A row with an empty type, under the same owner as the report. The readers below differ in
    // how they treat it: an error, a silent omission or an ordinary row.
    const int untyped = AddDocument(QStringLiteral("ABC1230001BOH001"), QStringLiteral("Untyped"), QString());
    AddDocument(QStringLiteral("ABC1230001BOH002"), QStringLiteral("Elsewhere"));

    const std::unique_ptr<TQClass_DocumentItem> item = Database->DOCUMENTS_ReadDocumentItem(report);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ADC_NAME(), QStringLiteral("Report"));
    EXPECT_EQ(item->ADC_TYPE(), QStringLiteral("PDF"));
    EXPECT_EQ(item->ADC_DATETIME(), EncodeDateTime(2026, 3, 4, 9, 7, 0, 0));
    EXPECT_EQ(item->ADC_SIZE(), 6);
    // 38 characters is the length of a GUID written with hyphens and braces: 32 digits, 4 hyphens
    // and 2 braces.
    EXPECT_EQ(item->ADC_GUID().size(), 38);
    EXPECT_EQ(item->ADCLink_DatabaseName(), Database->DatabaseName());
    // Reading an item brings its description without the content; the stream stays empty although
    // bytes were stored.
    EXPECT_FALSE(item->ADC_DATA);

    QString message;
    // A single read treats a row without a type like an id that does not exist: both raise 2132,
    // with the id in the message.
    EXPECT_EQ(ErrorOf([&] { Database->DOCUMENTS_ReadDocumentItem(untyped); }, &message), 2132);
    EXPECT_TRUE(message.contains(GetTextFmt(2132, {untyped})));
    EXPECT_EQ(ErrorOf([&] { Database->DOCUMENTS_ReadDocumentItem(999); }), 2132);

    auto items = CreateRoot<TQClass_DocumentItems>();
    // The list reader leaves out the untyped and the unknown id without an error, so callers may
    // get fewer items than they asked for.
    Database->DOCUMENTS_ReadDocumentItems({untyped, report, 999}, *items);
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(items->Item(0)->ADC_ID(), report);

    // Rows come in the order of the asked ids, an id asked twice twice; the links of a selection read theirs.
    auto rows = CreateRoot<TQClass_Table>();
    // Plain rows do include the untyped document. Of four ids asked, 999 has no row and the
    // untyped one counts twice, which leaves 3.
    EXPECT_EQ(Database->DOCUMENTS_ReadDocumentRows({untyped, 999, report, untyped}, *rows), 3);
    EXPECT_EQ(rows->GetRecord(0)->GetValueInt(0), untyped);
    EXPECT_EQ(rows->GetRecord(1)->GetValueInt(0), report);
    EXPECT_EQ(rows->GetRecord(2)->GetValueInt(0), untyped);
    auto links = CreateRoot<TQClass_DocumentLinks>();
    links->AddLink(report, QStringLiteral("ABC123"), QStringLiteral("ABC1230001BOH001"));
    auto linked = CreateRoot<TQClass_Table>();
    EXPECT_EQ(Database->DOCUMENTS_ReadLinkedDocumentRows(*linked, *links), 1);
    EXPECT_EQ(linked->GetRecord(0)->GetValue(4).trimmed(), QStringLiteral("Report"));

    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = QStringLiteral("ABC123");
    set->INVID = QStringLiteral("ABC1230001BOH001");
    // PRJID and INVID must be set before this call, as they select the documents. Of the three
    // stored, one is dropped for its missing type and one for its other owner.
    Database->DOCUMENTS_ReadDocumentsOfObject(*set);
    ASSERT_EQ(set->GetDocumentItems()->Count(), 1);
    EXPECT_EQ(set->GetDocumentItems()->Item(0)->ADC_NAME(), QStringLiteral("Report"));
    EXPECT_EQ(set->GetDocumentItems()->Item(0)->ADCLink_INVID(), QStringLiteral("ABC1230001BOH001"));
    // No document tree was stored for this object, and the structure comes back marked as new.
    EXPECT_TRUE(set->GetDocumentStructure()->NewDocTree);
}

TEST_P(DocumentReadingTest, TreeLevelsListTheOwnersOfDocuments) {
    // Object 1 has no documents of its own, but two measuring points with documents; object 2 has its own.
    AddDocument(QStringLiteral("ABC1230001BOH001"), QStringLiteral("a"));
    AddDocument(QStringLiteral("ABC1230001BOH002"), QStringLiteral("b"));
    // Owner ids are built from the project id, four digits for the object, the type and three
    // digits for the point. ABC1230002BOH000 is thus object 2 itself, while 001 and 002 at the end
    // are points below an object.
    AddDocument(QStringLiteral("ABC1230002BOH000"), QStringLiteral("c"));
    AddDocument(QStringLiteral("ABC1230003BOH000"), QStringLiteral("unregistered"));
    AddDocument(QStringLiteral("ABC12300"), QStringLiteral("short id"));
    AddDocument(QStringLiteral("PROJECT"), QStringLiteral("project's own"));
    AddDocument(QStringLiteral("XYZ9990001BOH001"), QStringLiteral("other project"), QStringLiteral("PDF"),
                QStringLiteral("XYZ999"));
    AddDocument(QStringLiteral("DATABASE"), QStringLiteral("database's own"), QStringLiteral("PDF"),
                QStringLiteral("DBDEF"));
    AddObject(1, QStringLiteral("ABC1230001BOH000"), QStringLiteral("North well"), 0);
    AddObject(2, QStringLiteral("ABC1230002BOH000"), QStringLiteral("O'Neil pit"), 1);

    auto links = CreateRoot<TQClass_DocumentLinks>();
    // Documents a and b belong to points 001 and 002, but at project level they merge into one
    // link to their object, ABC1230001BOH000. Object 3 is not registered and shows its digits 0003
    // as name. The short id, the project's own document and those of other projects do not appear.
    Database->DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType::AdcTet_Project, QStringLiteral("ABC123"), -1, false,
                                              *links);
    EXPECT_EQ(Describe(*links), QStringList({"ABC123|ABC1230001BOH000|North well", "ABC123|ABC1230002BOH000|O'Neil pit",
                                             "ABC123|ABC1230003BOH000|0003"}));
    EXPECT_EQ(links->Link(0)->ObjectID(), 1);
    EXPECT_EQ(links->Link(0)->INVType(), QStringLiteral("BOH"));

    // One level down, the points of object 1 are listed under their full ids, as they have no
    // registered name.
    Database->DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType::AdcTet_Location, QStringLiteral("ABC123"), 1, false,
                                              *links);
    EXPECT_EQ(Describe(*links),
              QStringList({"ABC123|ABC1230001BOH001|ABC1230001BOH001", "ABC123|ABC1230001BOH002|ABC1230001BOH002"}));
    // Object 2 has a document of its own but no points, so nothing lies below it. The zero also
    // shows that the call empties the list, which still held two links.
    Database->DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType::AdcTet_Location, QStringLiteral("ABC123"), 2, false,
                                              *links);
    EXPECT_EQ(links->Count(), 0);

    // This list keeps to registered objects: 1 and 2 appear with their long names, while the
    // unregistered object 3 is missing although it has a document.
    Database->DOCUMENTS_GetAllDocumentsList(TADC_TreeEntryType::AdcTet_Project, QStringLiteral("ABC123"), -1, false,
                                            *links);
    EXPECT_EQ(Describe(*links),
              QStringList({"ABC123|ABC1230001BOH000|North well", "ABC123|ABC1230002BOH000|O'Neil pit"}));
    // The archive is not enabled in this database: nothing may be edited below the project.
    for (int i = 0; i < links->Count(); ++i) EXPECT_TRUE(links->Link(i)->ADC_READONLY());

    // Here the links are the documents themselves, not their owners: object 1 has two through its
    // points. An empty project id selects the database's own document, and a project id with
    // object -1 the project's own.
    EXPECT_EQ(Database->DOCUMENTS_ReadDocumentLinks(QStringLiteral("ABC123"), 1, *links), 2);
    // Cleared between the reads, so that Link(0) is surely the one read last.
    links->Clear();
    EXPECT_EQ(Database->DOCUMENTS_ReadDocumentLinks(QString(), -1, *links), 1);
    EXPECT_EQ(links->Link(0)->ADC_PRJID(), QStringLiteral("DBDEF"));
    links->Clear();
    EXPECT_EQ(Database->DOCUMENTS_ReadDocumentLinks(QStringLiteral("ABC123"), -1, *links), 1);

    TStringList values;
    // Six documents belong to ABC123, yet the project is listed once. DBDEF, which holds the
    // database's own documents, is no project and is left out.
    Database->DOCUMENTS_ReadLinkLevelValues(TADC_TreeEntryType::AdcTet_Database, QString(), -1, values);
    EXPECT_EQ(values.Count(), 2);
    EXPECT_EQ(values[0], QStringLiteral("ABC123"));
    EXPECT_EQ(values[1], QStringLiteral("XYZ999"));
}

TEST_P(DocumentReadingTest, TheDatabaseLevelListsTheProjectsWithDocuments) {
    Database->PRJMAN_Prepare();
    // BBB222 differs by its option value 1, which makes its link read-only below. CCC333 gets no
    // documents and must not be listed.
    for (const auto& [id, name, options] : {std::tuple{"AAA111", "Bridge", 0u}, std::tuple{"BBB222", "Airport", 1u},
                                            std::tuple{"CCC333", "No documents", 0u}}) {
        auto project = CreateRoot<TQClass_ProjectParams>();
        project->SetPrjID(QLatin1String(id));
        project->SetPrjName(QLatin1String(name));
        project->SetPrjOptions(options);
        Database->PRJMAN_HandleProjectParams(TExeCmdAction::tecmd_insert, *project);
    }
    AddDocument(QStringLiteral("PROJECT"), QStringLiteral("a"), QStringLiteral("PDF"), QStringLiteral("AAA111"));
    // BBB222 has a document on an object only; that is enough for the project to appear.
    AddDocument(QStringLiteral("BBB2220001BOH000"), QStringLiteral("b"), QStringLiteral("PDF"), QStringLiteral("BBB222"));
    // ZZZ999 has documents but no project record, so its id has to serve as the name.
    AddDocument(QStringLiteral("PROJECT"), QStringLiteral("c"), QStringLiteral("PDF"), QStringLiteral("ZZZ999"));
    AddDocument(QStringLiteral("DATABASE"), QStringLiteral("d"), QStringLiteral("PDF"), QStringLiteral("DBDEF"));
    // Documents may be kept on projects once the database has a document-description type.
    auto* type = Database->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("AD_DOC"));
    type->SetOptions(1u << 7);

    const auto listed = [&](bool AParentReadOnly) {
        auto links = CreateRoot<TQClass_DocumentLinks>();
        Database->DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType::AdcTet_Database, QString(), -1, AParentReadOnly,
                                                  *links);
        QStringList result;
        for (int i = 0; i < links->Count(); ++i) {
            const TQClass_DocumentLink& link = *links->Link(i);
            result << link.ADC_PRJID() + QLatin1Char('|') + link.ADC_INVID() + QLatin1Char('|') + link.ADC_NAME() +
                          QLatin1Char('|') + (link.ADC_READONLY() ? QLatin1Char('R') : QLatin1Char('W'));
        }
        // Sorted, because the test does not depend on the order in which the projects come.
        result.sort();
        return result;
    };
    EXPECT_EQ(listed(false), QStringList({"AAA111|PROJECT|Bridge|W", "BBB222|PROJECT|Airport|R",
                                          "ZZZ999|PROJECT|ZZZ999|W"}));
    // A read-only parent makes all three projects read-only, including those that were writable
    // before.
    EXPECT_EQ(listed(true), QStringList({"AAA111|PROJECT|Bridge|R", "BBB222|PROJECT|Airport|R",
                                         "ZZZ999|PROJECT|ZZZ999|R"}));
}

TEST_P(DocumentReadingTest, MapsAreFoundByTheirOneName) {
    const int map = AddDocument(QStringLiteral("PROJECT"), QStringLiteral("O'Neil"), QStringLiteral("QGM"));
    AddDocument(QStringLiteral("PROJECT"), QStringLiteral("M"), QStringLiteral("QGM"));
    // The second map named M hangs on an object, not on the project. The lookup goes by name
    // across owners, so the two collide.
    AddDocument(QStringLiteral("ABC1230001BOH000"), QStringLiteral("M"), QStringLiteral("QGM"));
    AddDocument(QStringLiteral("PROJECT"), QStringLiteral("Plan"), QStringLiteral("PDF"));

    EXPECT_EQ(Database->DOCUMENTS_GetADCIDByMapName(QStringLiteral("O'Neil")), map);
    QString message;
    // An ambiguous name is an error that reports the count, 2, rather than a pick of one map.
    EXPECT_EQ(ErrorOf([&] { Database->DOCUMENTS_GetADCIDByMapName(QStringLiteral("M")); }, &message), 10143);
    EXPECT_TRUE(message.contains(GetTextFmt(10143, {QStringLiteral("2"), QStringLiteral("M")})))
        << message.toStdString();
    // A document named Plan exists, but as PDF; the lookup considers maps only and raises 1370.
    EXPECT_EQ(ErrorOf([&] { Database->DOCUMENTS_GetADCIDByMapName(QStringLiteral("Plan")); }, &message), 1370);
    EXPECT_TRUE(message.contains(GetTextFmt(1370, {QStringLiteral("Plan")})));
}

TEST_P(DocumentReadingTest, StoredPathsTakeAnAliasOnlyForTheWholeLeadingFolder) {
    Database->Connection().QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_ADC_ADCALIAS")) +
                        QStringLiteral(" (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (:W0, :W1, :W2)"),
                    {1, QStringLiteral("DOC"), QStringLiteral("/data/docs")}));
    // An alias with an empty path would be a prefix of any file name. It must be dropped on
    // reading, and the counts below include no entry for it.
    Database->Connection().QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_ADC_ADCALIAS")) +
                        QStringLiteral(" (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (:W0, :W1, :W2)"),
                    {2, QStringLiteral("EMPTY"), QString()}));
    // Has to follow the inserts, as the aliases in memory are filled here.
    Database->DOCUMENTS_GetAliasNames();
    const TADCAliasNames& aliases = *Database->DocumentAliasNames();
    ASSERT_GE(aliases.Count(), 1);
    EXPECT_EQ(aliases.Item(0)->Alias, QStringLiteral("$DOC$"));
    EXPECT_EQ(aliases.Item(0)->Param, QStringLiteral("/data/docs"));

    struct Case {
        const char* File;
        const char* Stored;
    };
    // The path must match from the start, in exact case and up to a folder boundary:
    // /data/docs2/a.pdf begins with the text /data/docs but lies in another folder, so it stays as
    // it is. The folder itself becomes the bare alias.
    for (const Case& c : {Case{"/data/docs/a.pdf", "$DOC$/a.pdf"}, Case{"/data/docs", "$DOC$"},
                          Case{"/Data/docs/a.pdf", "/Data/docs/a.pdf"}, Case{"/data/docs2/a.pdf", "/data/docs2/a.pdf"},
                          Case{"/other/data/docs/a.pdf", "/other/data/docs/a.pdf"}}) {
        const QString file = QString::fromUtf8(c.File);
        EXPECT_EQ(Database->DOCUMENTS_GetAliasFileName(file), QString::fromUtf8(c.Stored)) << c.File;
        // Resolving undoes the replacement, and a path that took no alias comes back unchanged.
        EXPECT_EQ(Database->DOCUMENTS_GetDocumentFileName(Database->DOCUMENTS_GetAliasFileName(file)), file) << c.File;
    }

    if (Sqlite()) {
        // A file database names its own folder.
        ASSERT_EQ(aliases.Count(), 2);
        EXPECT_EQ(aliases.Item(1)->Alias, QStringLiteral("$%DBROOT$"));
        EXPECT_EQ(aliases.Item(1)->RemoveFolders, QStringLiteral("0"));
        EXPECT_EQ(aliases.Item(1)->Param, QFileInfo(Database->Connection().DesktopDBFileName()).absolutePath());
    } else {
        EXPECT_EQ(aliases.Count(), 1);
    }

    // Linked files are found again through their resolved names.
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    TQClass_DocumentItem& linked = *set->GetDocumentItems()->AddItem();
    linked.SetADC_ID(7);
    linked.SetADC_TYPE(QStringLiteral("PDF"));
    linked.SetADC_FILE(QStringLiteral("$DOC$/a.pdf"));
    // The stored name is resolved to /data/docs/a.pdf before it is compared, and case is ignored
    // here, unlike in the alias replacement above. The result is the id of the document found.
    EXPECT_EQ(Database->DOCUMENTS_CheckAlreadyInsertedFile(*set, QStringLiteral("/DATA/docs/A.pdf")), 7);
    TStringList files;
    files.Add(QStringLiteral("/data/docs/a.pdf"));
    files.Add(QStringLiteral("/data/docs/b.pdf"));
    TStringList fresh;
    TStringList already;
    // Splits the files in two: new ones keep their path, known ones are reported by document id as
    // text.
    Database->DOCUMENTS_CheckAlreadyInserted(set.get(), files, fresh, already);
    EXPECT_EQ(fresh.Count(), 1);
    EXPECT_EQ(fresh[0], QStringLiteral("/data/docs/b.pdf"));
    EXPECT_EQ(already.Count(), 1);
    EXPECT_EQ(already[0], QStringLiteral("7"));
}

// A database opened anew knows its alias names at once: stored paths resolve, new paths take the alias.
TEST_P(DocumentReadingTest, OpeningADatabaseReadsItsAliasNames) {
    Database->Connection().QDO_ExecuteBound(
        QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_ADC_ADCALIAS")) +
                        QStringLiteral(" (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (:W0, :W1, :W2)"),
                    {1, QStringLiteral("DOCS"), QStringLiteral("/data/docs")}));
    // A second database object on the same data, which has not yet read any alias names.
    auto fresh = CreateRoot<TQClass_Database>();
    fresh->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    OpenSecondConnection(fresh->Connection(), SecondConnectionString());
    // The guard closes the connection even if the assertion below leaves the test early, and it
    // runs before the database object is freed.
    const auto close = qScopeGuard([&] { fresh->Connection().QDO_CloseDataBase(); });
    // This is the step under test: no separate call reads the alias names, so the two paths below
    // resolve only if it has done so.
    fresh->DOCUMENTS_CheckTablesOnOpen(false);
    ASSERT_TRUE(fresh->HasDocumentTables());
    EXPECT_EQ(fresh->DOCUMENTS_GetDocumentFileName(QStringLiteral("$DOCS$/a.pdf")), QStringLiteral("/data/docs/a.pdf"));
    EXPECT_EQ(fresh->DOCUMENTS_GetAliasFileName(QStringLiteral("/data/docs/b.pdf")), QStringLiteral("$DOCS$/b.pdf"));
    EXPECT_EQ(fresh->DocumentAliasNames()->Count(), Sqlite() ? 2 : 1); // a file database adds $%DBROOT$
}

TEST_P(DocumentReadingTest, AliasPathsExpandTheProgramDataFolderWithOneDelimiter) {
    // The folder is a global that other tests may use, so it is saved here. It is put back right
    // after the reading and before the first assertion that could leave the test.
    const QString saved = CurrentProgramDataFolder;
    CurrentProgramDataFolder = QStringLiteral("/data/");
    struct Case {
        const char* Stored;
        const char* Param;
    };
    // With the folder /data/ the first row has no delimiter after the marker and the second has
    // one more than needed; both must end with exactly one. The marker is recognised in any case,
    // and a path without it is kept.
    const Case cases[] = {{"$%QUARVOROOT$DOCS", "/data/DOCS"},
                          {"$%quarvoroot$/LAYOUTS", "/data/LAYOUTS"},
                          {"/plain/folder", "/plain/folder"}};
    for (int id = 1; const Case& c : cases) {
        Database->Connection().QDO_ExecuteBound(
            QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_ADC_ADCALIAS")) +
                            QStringLiteral(" (ALIAS_ID, ALIAS_NAME, ALIAS_TEXT) VALUES (:W0, :W1, :W2)"),
                        {id, QStringLiteral("A%1").arg(id), QString::fromUtf8(c.Stored)}));
        ++id;
    }
    Database->DOCUMENTS_GetAliasNames();
    // The paths were expanded while reading, so restoring the folder does not change the values
    // compared below.
    CurrentProgramDataFolder = saved;
    const TADCAliasNames& aliases = *Database->DocumentAliasNames();
    // At least three, not exactly three, because a file database adds an alias for its own folder.
    ASSERT_GE(aliases.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(aliases.Item(i)->Param, QString::fromUtf8(cases[i].Param)) << cases[i].Stored;
}

TEST_P(DocumentReadingTest, NothingIsReadWithoutTheArchiveTables) {
    auto database = CreateRoot<TQClass_Database>();
    database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
    OpenSecondConnection(database->Connection(), SecondConnectionString());
    // Written through the fixture's database object, so the tables and a row do exist. The second
    // object was connected without DOCUMENTS_CheckTablesOnOpen and therefore treats the archive as
    // absent.
    AddDocument(QStringLiteral("PROJECT"), QStringLiteral("M"), QStringLiteral("QGM"));
    // Without the archive the answer is a null pointer, not the error 2132 that an unknown id
    // raises otherwise, so callers have to check for it.
    EXPECT_EQ(database->DOCUMENTS_ReadDocumentItem(1), nullptr);
    auto links = CreateRoot<TQClass_DocumentLinks>();
    database->DOCUMENTS_GetChildDocumentsList(TADC_TreeEntryType::AdcTet_Project, QStringLiteral("ABC123"), -1, false,
                                              *links);
    EXPECT_EQ(links->Count(), 0);
    database->DOCUMENTS_GetAliasNames();
    // Zero on file databases too: the alias for the database's own folder is not added either.
    EXPECT_EQ(database->DocumentAliasNames()->Count(), 0);
}

// Parameterised tests need an instantiation to run; this one supplies the database systems.
QUARVO_INSTANTIATE_DATABASES(DocumentReadingTest);

} // namespace
