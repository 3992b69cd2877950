// The key lists of the XML templates read from their key-list database: an SQLite file written here with QtSql's own
// driver, and files named as Access databases that the read-only Access source refuses.
#include "exchange/publications/TQClass_XML_Document.h"

#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Each test gets its own folder with a newly written key file and a document set up to read it.
// Tests that need another setting change it through Config(), and call NewDocument() to return to
// the working one.
class XMLKeyListTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // A failed assertion in SetUp() ends it and keeps GoogleTest from running the test body,
        // so no test meets a half-written key file.
        ASSERT_TRUE(FTemp.isValid());
        KeyFile = FTemp.filePath(QStringLiteral("keys.sqlite"));
        {
            // The inner block ends the life of the query and the connection object before
            // removeDatabase() is called, as QtSql requires; otherwise it warns that the
            // connection is still in use. The connection has a name of its own and so does not
            // become the default one.
            QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("xml-keys-setup"));
            Db.setDatabaseName(KeyFile);
            ASSERT_TRUE(Db.open());
            QSqlQuery Q(Db);
            ASSERT_TRUE(Q.exec(QStringLiteral("CREATE TABLE KEYS (LISTNAME TEXT, SRC TEXT, DST TEXT)")));
            // The rows are not in sorted order, hold the key "a" twice in one list, and have keys
            // that differ in case alone. The list names contain quotes and SQL words and begin
            // alike, so a name that was matched in part or read as part of the statement would
            // bring in rows of another list.
            const char* Rows[][3] = {
                {"List 'B'", "b", "2"}, {"List 'B'", "a", "first"}, {"List 'B'", "A", "upper"},
                {"List 'B'", "a", "second"}, {"List", "a", "other list"}, {"List 'B' OR 1=1", "c", "injected"},
            };
            for (const auto& Row : Rows) {
                Q.prepare(QStringLiteral("INSERT INTO KEYS VALUES (?, ?, ?)"));
                // The values are bound by position and so must follow the column order LISTNAME,
                // SRC, DST.
                for (const char* Value : Row) Q.addBindValue(QString::fromUtf8(Value));
                ASSERT_TRUE(Q.exec()) << Q.lastError().text().toStdString();
            }
            Db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("xml-keys-setup"));
        NewDocument();
    }

    // A template whose key-list configuration names the key file.
    void NewDocument() {
        // The assignment destroys the previous document, so a reference taken earlier from
        // Config() or RuntimeList() must not be used after this call.
        Document = CreateRoot<TQClass_XML_Document>();
        Config().SetDBFileName(KeyFile);
        Config().SetKeyTableName(QStringLiteral("KEYS"));
        Config().SetFld_SourceKey(QStringLiteral("SRC"));
        Config().SetFld_DestKey(QStringLiteral("DST"));
        Config().SetFld_ListDescriptor(QStringLiteral("LISTNAME"));
    }

    TQClass_XML_KeyListConfig& Config() const { return *Document->KeyListConfig(); }
    // The run-time list of a code transformation of the root node.
    TQClass_XML_TransformNodes& RuntimeList() const {
        return *Document->RootNode()->XML_TransformItem()->XML_TransformItem_Simple()->RuntimeNodes();
    }

    // Gives each pair as "source --> target" in the order of the list, so one comparison covers
    // content, order and count.
    static QStringList Pairs(const TQClass_XML_TransformNodes& AList) {
        QStringList Texts;
        for (int i = 0; i < AList.Count(); ++i) Texts << AList.Node(i)->GetUserClassName();
        return Texts;
    }

    // Members are destroyed in reverse order, so the document goes before the folder that holds
    // its key file. Keep this declared above Document.
    QTemporaryDir FTemp;
    QString KeyFile;
    std::unique_ptr<TQClass_XML_Document> Document;
};

} // namespace

// The upper-case "A" sorts before "a", and the two rows for "a" keep the order in which they were
// inserted. Both stay in the list, but a search gives "first".
TEST_F(XMLKeyListTest, AListReadsItsOwnRowsSortedAndTheFirstOfEqualKeysWins) {
    TQClass_XML_TransformNodes& List = RuntimeList();
    List.InitNodesFromDB(QStringLiteral("List 'B'"), true);
    EXPECT_EQ(Pairs(List), QStringList({QStringLiteral("A --> upper"), QStringLiteral("a --> first"),
                                        QStringLiteral("a --> second"), QStringLiteral("b --> 2")}));
    EXPECT_EQ(List.TryTransform(QStringLiteral("a")), QStringLiteral("first"));
    EXPECT_EQ(List.FindSorted(QStringLiteral("a"))->DestKey(), QStringLiteral("first"));
    // Upper and lower case are different keys: the list has "b" but no "B", and a key that is not
    // found gives an empty string.
    EXPECT_EQ(List.TryTransform(QStringLiteral("B")), QString());
    EXPECT_TRUE(Config().KeyListDatabaseOpen()) << "the connection stays open for later lists";

    // a filled list is not read again; a list name that matches no row gives an empty list
    List.InitNodesFromDB(QStringLiteral("List"), true);
    EXPECT_EQ(List.Count(), 4);
    auto Other = CreateRuntime<TQClass_XML_TransformNodes>();
    Config().PrepareRuntimeNodes(*Other, QStringLiteral("List"), true);
    EXPECT_EQ(Pairs(*Other), QStringList({QStringLiteral("a --> other list")}));
    // Unlike InitNodesFromDB, this call replaces what the list holds: Other has one pair before it
    // and none after it.
    Config().PrepareRuntimeNodes(*Other, QStringLiteral("nothing"), true);
    EXPECT_EQ(Other->Count(), 0);

    // a list outside a template document is never filled
    auto Loose = CreateRoot<TQClass_XML_TransformNodes>();
    // Errors are asked for here as well, but none is raised: without a document there is no
    // configuration to read from, and the call just leaves the list empty.
    Loose->InitNodesFromDB(QStringLiteral("List 'B'"), true);
    EXPECT_EQ(Loose->Count(), 0);

    TStringList Tables;
    Config().GetTableNames(Tables, false);
    EXPECT_EQ(Tables.Count(), 0) << "nothing before the first reload";
    // The second argument asks for the names to be read from the database; without it the call
    // gives what an earlier reload found.
    Config().GetTableNames(Tables, true);
    EXPECT_EQ(Tables.Text(), QStringLiteral("KEYS\r\n"));
}

// Each case spoils one setting of a working configuration and runs twice, once with errors raised
// and once quietly. The missing file is the one case in which no connection is opened, since the
// other settings are looked at after opening.
TEST_F(XMLKeyListTest, BrokenSettingsRaiseOnlyWhenAskedAndLeaveTheListEmpty) {
    const struct {
        const char* What;
        std::function<void(TQClass_XML_KeyListConfig&)> Break;
        QString ListName;
        const char* Expected;
        bool Opened; // the connection is opened on an existing file before the settings are tested
    } Cases[] = {
        {"missing file", [](TQClass_XML_KeyListConfig& C) { C.SetDBFileName(C.DBFileName() + ".gone"); },
         QStringLiteral("List"), "does not exist.", false},
        {"source field", [](TQClass_XML_KeyListConfig& C) { C.SetFld_SourceKey({}); }, QStringLiteral("List"),
         "No Field name (Source code) selected. Please check the XML configuration!", true},
        {"target field", [](TQClass_XML_KeyListConfig& C) { C.SetFld_DestKey({}); }, QStringLiteral("List"),
         "No Field name (Target code) selected.", true},
        {"list field", [](TQClass_XML_KeyListConfig& C) { C.SetFld_ListDescriptor({}); }, QStringLiteral("List"),
         "No Field name (List name) selected.", true},
        {"list name", [](TQClass_XML_KeyListConfig&) {}, QString(), "No Code list selected.", true},
        {"unknown table", [](TQClass_XML_KeyListConfig& C) { C.SetKeyTableName(QStringLiteral("NOKEYS")); },
         QStringLiteral("List"), "error in the connection options for the code list database", true},
        // a name that is no plain name never reaches a statement
        {"quoted field", [](TQClass_XML_KeyListConfig& C) { C.SetFld_SourceKey(QStringLiteral("SRC\" FROM x --")); },
         QStringLiteral("List"), "error in the connection options for the code list database", true},
    };
    for (const auto& Case : Cases) {
        NewDocument();
        Case.Break(Config());
        auto List = CreateRuntime<TQClass_XML_TransformNodes>();
        // The old pair makes the count meaningful: the list is empty afterwards because the failed
        // call cleared it, not because it was empty before.
        List->AddTransformNode(QStringLiteral("old"), QStringLiteral("pair"));
        const QString Text = ErrorText([&] { Config().PrepareRuntimeNodes(*List, Case.ListName, true); });
        EXPECT_TRUE(Text.contains(QLatin1String(Case.Expected))) << Case.What << ": " << Text.toStdString();
        EXPECT_EQ(List->Count(), 0) << Case.What;
        // Filled again for the quiet run, which has to clear the list just the same.
        List->AddTransformNode(QStringLiteral("old"), QStringLiteral("pair"));
        EXPECT_EQ(Config().KeyListDatabaseOpen(), Case.Opened) << Case.What;
        // A new document starts without a connection, so the last check of the loop shows what the
        // quiet call did and not what the raising one left open.
        NewDocument();
        Case.Break(Config());
        EXPECT_EQ(ErrorText([&] { Config().PrepareRuntimeNodes(*List, Case.ListName, false); }), QString())
            << Case.What;
        EXPECT_EQ(List->Count(), 0) << Case.What;
        EXPECT_EQ(Config().KeyListDatabaseOpen(), Case.Opened) << Case.What << ", quietly";
    }
    // the missing file is named with its path
    Config().SetDBFileName(KeyFile + QStringLiteral(".gone"));
    // The document still has the unusable source field of the last case, yet the missing file is
    // what gets reported, because the file is tested before the field names.
    EXPECT_TRUE(ErrorText([&] { RuntimeList().InitNodesFromDB(QStringLiteral("List"), true); })
                    .contains(QStringLiteral("The file %1.gone does not exist.").arg(KeyFile)));
    // without a key-list database every list is empty, silently
    Config().SetDBFileName(QString());
    // The empty file name is accepted before any other setting is tested, so even the source field
    // that is still unusable raises nothing.
    EXPECT_EQ(ErrorText([&] { RuntimeList().InitNodesFromDB(QStringLiteral("List"), true); }), QString());
    EXPECT_EQ(RuntimeList().Count(), 0);
}

// Neither file can be read, whichever Access extension it has, and both end in the same general
// connection error as an unknown table does. Asked to be quiet, the same call raises nothing and
// leaves the list empty.
TEST_F(XMLKeyListTest, AccessFilesThatCannotBeReadFailThroughTheAccessSource) {
    QFile Text(FTemp.filePath(QStringLiteral("text.mdb")));
    ASSERT_TRUE(Text.open(QIODevice::WriteOnly));
    Text.write("LISTNAME;SRC;DST\r\nList;a;b\r\n");
    Text.close();
    QFile Damaged(FTemp.filePath(QStringLiteral("damaged.accdb")));
    ASSERT_TRUE(Damaged.open(QIODevice::WriteOnly));
    QByteArray Head(4096, '\0');
    // Fifteen bytes replace fifteen, so the head keeps its 4096 bytes; apart from this signature
    // it holds nothing but zeros.
    Head.replace(4, 15, "Standard Jet DB");
    Damaged.write(Head);
    Damaged.close();
    for (const QString& File : {Text.fileName(), Damaged.fileName()}) {
        NewDocument();
        Config().SetDBFileName(File);
        const QString Error = ErrorText([&] { RuntimeList().InitNodesFromDB(QStringLiteral("List"), true); });
        EXPECT_TRUE(Error.contains(QStringLiteral("error in the connection options for the code list database")))
            << File.toStdString() << ": " << Error.toStdString();
        EXPECT_EQ(RuntimeList().Count(), 0);
        EXPECT_EQ(ErrorText([&] { RuntimeList().InitNodesFromDB(QStringLiteral("List"), false); }), QString());
        EXPECT_EQ(RuntimeList().Count(), 0);
    }
    Config().SetDBFileName(FTemp.filePath(QStringLiteral("missing.mdb")));
    // A missing Access file gives the same message as a missing SQLite file, not the general
    // connection error of the two files above.
    EXPECT_TRUE(ErrorText([&] { RuntimeList().InitNodesFromDB(QStringLiteral("List"), true); })
                    .contains(QStringLiteral("missing.mdb does not exist.")));
}
