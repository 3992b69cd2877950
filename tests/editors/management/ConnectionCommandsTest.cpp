// The database connection windows and the database view window, started from the main window: connections kept in
// the per-user registry with their passwords in the (fake) secret store.
#include "editors/management/Meth_DatabaseConnection.h"
#include "editors/management/Meth_DatabaseProperties.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "editors/management/ManagementTestSupport.h"
#include "platform/StringList.h"
#include "runtime/QuarvoSecretStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Drives the windows that create, rename, delete and view database connections, and checks what
// each leaves in the tree, the per-user registry and the secret store. A test assigns OnWindow as
// the script for the next window, starts a command on a tree node with StartOn, and then compares
// the collected messages, registry values and secrets. The fixture replaces the secret store with
// an in-memory map, so a test can see which password was stored under which key. Messages pile up
// over a test, so they are cleared before a step that compares the whole list.
class ConnectionCommandsTest : public ManagementTest {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        // The three handlers write, read and delete, in that order. Reading an unknown key returns
        // false and leaves the output untouched; deleting reports whether there was an entry to
        // remove.
        SecretStoreHandler = TSecretStoreHandler{[this](const QString& Key, const QString& Secret) {
                                                     Secrets[Key] = Secret;
                                                     return true;
                                                 },
                                                 [this](const QString& Key, QString& Secret) {
                                                     if (!Secrets.contains(Key)) return false;
                                                     Secret = Secrets[Key];
                                                     return true;
                                                 },
                                                 [this](const QString& Key) { return Secrets.remove(Key) > 0; }};
    }
    // The values of the connection's registry key.
    static QStringList Values(const QString& AName) {
        TStringList Lines;
        // Each value comes back as a "Name=Value" line, for example "ProjectListOrder=2". The
        // tests compare the complete list, so an extra value or another order fails as well.
        UserRegReadSectionValues(QStringLiteral("Database"), AName, Lines);
        return Lines.ToQStringList();
    }
    static QString RegistryText() {
        QFile File(QuarvoRegistryFile());
        // The raw file is read instead of single values, so a password would be found under
        // whatever key or name it was written. A file that cannot be opened gives an empty text.
        return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
    }
    // The create/edit window on the node: name and connection string typed, OK clicked; its result.
    int Connect(TQOM_Elementar& ANode, const QString& AName, const QString& AConnection) {
        // Three outcomes can be told apart: -1 means that no window was opened, 0 that OK was
        // refused and the form stayed open, and any other value is the form's modal result.
        int Result = -1;
        // The handler refers to this call's locals, so it is usable only until Connect returns. A
        // test that opens another window afterwards must assign its own OnWindow first.
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto& Form = dynamic_cast<TMethDatabaseCreateConnection&>(AForm);
            // This has to be read before any typing, because setText further down replaces what
            // the window offered.
            ShownConnection = Form.P2_EdtConnectionString->text();
            Form.Edit_DBName->setText(AName);
            // An empty string means "leave the connection as shown", which is how a rename is
            // tested. A string of blanks is not empty and is typed in like any other.
            if (!AConnection.isEmpty()) {
                Form.RB_UseConnectionString->setChecked(true);
                Form.P2_EdtConnectionString->setText(AConnection);
            }
            Form.BtnOK->click();
            Result = Form.result();
            // After a refused OK the window is cancelled so that the command can end, while
            // Connect still reports the 0.
            return Result == 0 ? int(mrCancel) : Result;
        };
        StartOn(ANode, TMethodIdent::CWT_DBConnectionCreate);
        return Result;
    }

    // Keyed by the full secret key, for example "Database\DB 1" for the connection "DB 1".
    QMap<QString, QString> Secrets;
    // The connection string the last window showed before the test typed into it.
    QString ShownConnection;
};

TEST_F(ConnectionCommandsTest, APasswordGoesToTheSecretStoreAndARenameMovesEveryValueAndTheSecret) {
    MakeDatabase(0);
    OpenWindow();
    const QString Server = QStringLiteral("DriverID=PG;Server=nowhere;Database=quarvo");
    const QString WithPassword = Server + QStringLiteral(";Password=secret");
    ASSERT_EQ(Connect(Root(), QStringLiteral("DB 1"), WithPassword), int(mrOk)) << Messages.join('\n').toStdString();
    EXPECT_EQ(Messages.last(), GetTextFmt(3070, {QStringLiteral("DB 1")}));
    EXPECT_FALSE(RegistryText().contains(QLatin1String("secret"))) << RegistryText().toStdString();
    // The exact comparison shows both that the password part was cut out of the string and that
    // nothing else was written for the new connection.
    EXPECT_EQ(Values(QStringLiteral("DB 1")), QStringList({QStringLiteral("FireDACConnection=") + Server}));
    EXPECT_EQ(Secrets.value(QStringLiteral("Database\\DB 1")), QStringLiteral("secret"));
    TQOMDB_Database* Node = Root().FindDatabaseByName(QStringLiteral("DB 1"));
    ASSERT_NE(Node, nullptr);
    EXPECT_TRUE(Node->TreeViewUI_NodeIsSelected());
    // Reading the connection puts the password back; a string stored with its password is read as it stands.
    TQClass_Database& Database = *QuarvoApplication->Databases()->FindDataBase(QStringLiteral("DB 1"));
    Database.Connection().QDO_GetIniParams(QStringLiteral("DB 1"), false);
    EXPECT_EQ(Database.Connection().DatabaseConnectionString(), WithPassword);
    // Written straight to the registry, past the code that moves a password to the secret store.
    // No secret exists for "Old", so the password read back below can only come from the string
    // itself.
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("Old"), QStringLiteral("FireDACConnection"),
                       QStringLiteral("DriverID=PG;Password=kept"));
    TQDODatabase Old(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Old"));
    Old.DatabaseSettings().UserRegistry = true;
    Old.QDO_GetIniParams(QStringLiteral("Old"), false);
    EXPECT_EQ(Old.DatabaseConnectionString(), QStringLiteral("DriverID=PG;Password=kept"));

    // Renamed: every value of the old key and the secret move; the node shows the new name. The edit shows the
    // password masked, and the masked password left in place keeps the stored one.
    UserRegWriteInteger(QStringLiteral("Database"), QStringLiteral("DB 1"), QStringLiteral("ProjectListOrder"), 2);
    Messages.clear();
    // The empty connection string leaves the masked text in the edit. Had the mask been taken for
    // a new password, the secret checked below would be "*****" instead of "secret".
    ASSERT_EQ(Connect(*Node, QStringLiteral("DB 2"), QString()), int(mrOk)) << Messages.join('\n').toStdString();
    EXPECT_EQ(ShownConnection, Server + QStringLiteral(";Password=*****"));
    EXPECT_EQ(Secrets.value(QStringLiteral("Database\\DB 2")), QStringLiteral("secret"));
    EXPECT_FALSE(UserRegSectionExists(QStringLiteral("Database"), QStringLiteral("DB 1")));
    EXPECT_EQ(Values(QStringLiteral("DB 2")),
              QStringList({QStringLiteral("FireDACConnection=") + Server, QStringLiteral("ProjectListOrder=2")}));
    // Comparing all keys shows that the secret was moved and not copied: no entry for "DB 1" may
    // remain.
    EXPECT_EQ(Secrets.keys(), QStringList({QStringLiteral("Database\\DB 2")}));
    EXPECT_EQ(Node->UserClassName(), QStringLiteral("DB 2"));
    EXPECT_EQ(Messages, QStringList({GetTextFmt(3075, {QStringLiteral("DB 2")})}));
    Messages.clear();

    // Deleted: the node, the key and the secret go; a connection without database file asks nothing about one.
    OnWindow = [](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethDatabaseDeleteConnection&>(AForm);
        // isVisibleTo asks whether the box would show once the form does, so the answer does not
        // depend on the form being on screen at this moment.
        EXPECT_FALSE(Form.CBxDeleteFile->isVisibleTo(&Form));
        Form.BtnOK->click();
        return Form.result();
    };
    StartOn(*Node, TMethodIdent::CWT_DBConnectionDelete);
    EXPECT_EQ(Root().FindDatabaseByName(QStringLiteral("DB 2")), nullptr);
    EXPECT_FALSE(UserRegSectionExists(QStringLiteral("Database"), QStringLiteral("DB 2")));
    EXPECT_TRUE(Secrets.isEmpty());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join('\n').toStdString();
}

TEST_F(ConnectionCommandsTest, TheFormRefusesBadNamesAndMissingInputAndWritesNothing) {
    MakeDatabase(0);
    OpenWindow();
    // Text 3071 with the offending character filled in, so a name refused for the wrong character
    // does not pass.
    const auto Refused = [](const char* AChar) { return GetTextFmt(3071, {QLatin1String(AChar)}); };
    struct Case {
        const char* Name;
        const char* Connection;
        QString Message;
    };
    // The first four cases differ only in the forbidden character. Then come a blank name, a name
    // that a database in the tree already has, and a blank connection string. Where the name is at
    // fault a connection string is still given, so the single expected message belongs to the
    // name.
    for (const Case& C :
         {Case{"A/B", "DriverID=SQLite;Database=x", Refused("/")},
          Case{"A\\B", "DriverID=SQLite;Database=x", Refused("\\")},
          Case{"A:B", "DriverID=SQLite;Database=x", Refused(":")},
          Case{"Site.v2", "DriverID=SQLite;Database=x", Refused(".")}, Case{"  ", "x", GetText(7668)},
          Case{"Site", "DriverID=SQLite;Database=x", GetText(7682)}, Case{"New", "  ", GetText(3068)}}) {
        Messages.clear();
        // The expected 0 also proves that the window did open; without a window the result would
        // be -1.
        EXPECT_EQ(Connect(Root(), QString::fromUtf8(C.Name), QLatin1String(C.Connection)), 0) << C.Name;
        EXPECT_EQ(Messages, QStringList({C.Message})) << C.Name;
    }
    // renamed to a name with a "." the same; the name it has is kept
    Messages.clear();
    TQOMDB_Database* Site = Root().FindDatabaseByName(QStringLiteral("Site"));
    ASSERT_NE(Site, nullptr);
    EXPECT_EQ(Connect(*Site, QStringLiteral("Site.v2"), QStringLiteral("DriverID=SQLite;Database=x")), 0);
    EXPECT_EQ(Messages, QStringList({Refused(".")}));
    EXPECT_EQ(Site->UserClassName(), QStringLiteral("Site"));
    TStringList Keys;
    UserRegReadSections(QStringLiteral("Database"), Keys);
    // This counts the keys of all connections, so it covers the seven refused cases and the
    // refused rename together. It must come before the accepted name below, which does write a
    // key.
    EXPECT_EQ(Keys.Count(), 0) << Keys.ToQStringList().join(',').toStdString();
    // blanks and letters beyond ASCII are a name like any other
    Messages.clear();
    const QString Named = QStringLiteral("Baugrube Süd 2");
    EXPECT_EQ(Connect(Root(), Named, QStringLiteral("DriverID=SQLite;Database=x")), int(mrOk))
        << Messages.join('\n').toStdString();
    EXPECT_NE(Root().FindDatabaseByName(Named), nullptr);
    EXPECT_TRUE(UserRegSectionExists(QStringLiteral("Database"), Named));
    UserRegEraseSection(QStringLiteral("Database"), Named);
    // A database file that is neither chosen nor created.
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethDatabaseCreateConnection&>(AForm);
        Form.Edit_DBName->setText(QStringLiteral("File"));
        // CheckForm is called directly for both kinds of database file while no file has been
        // named. Each pass adds one message, so the loop order gives the order of the two texts
        // expected at the end.
        for (QRadioButton* Kind : {Form.RB_UseClientServerDB, Form.RdB_DBCreate}) {
            Kind->setChecked(true);
            EXPECT_EQ(Form.Btn_DBSelect->isEnabled(), Kind == Form.RB_UseClientServerDB);
            EXPECT_FALSE(Form.CheckForm());
        }
        return int(mrCancel);
    };
    Messages.clear();
    StartOn(Root(), TMethodIdent::CWT_DBConnectionCreate);
    EXPECT_EQ(Messages, QStringList({GetText(7659), GetText(7660)}));
}

TEST_F(ConnectionCommandsTest, ANewDatabaseFileOpensAsAProjectDatabaseWithItsSystemTables) {
    MakeDatabase(0);
    OpenWindow();
    const QString File = Folder.filePath(QStringLiteral("New.sqlite"));
    // Stands in for the save dialog: it names the file and returns true, as if the user had
    // confirmed.
    QuarvoUIBridge().UIOnGetSaveFileName = [&](const QString& AFilter, QString& AFileName, const QString&, bool) {
        EXPECT_EQ(AFilter, GetText(7696));
        AFileName = File;
        return true;
    };
    OnWindow = [](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethDatabaseCreateConnection&>(AForm);
        Form.Edit_DBName->setText(QStringLiteral("Fresh"));
        Form.RdB_DBCreate->setChecked(true);
        // The file name reaches the form through this button and the dialog hook above, so it has
        // to be clicked before OK.
        Form.Btn_DBCreate->click();
        Form.BtnOK->click();
        return Form.result();
    };
    StartOn(Root(), TMethodIdent::CWT_DBConnectionCreate);
    EXPECT_EQ(Values(QStringLiteral("Fresh")),
              QStringList({QStringLiteral("FireDACConnection=DriverID=SQLite;Database=") + File}));
    TQOMDB_Database* Node = Root().FindDatabaseByName(QStringLiteral("Fresh"));
    ASSERT_NE(Node, nullptr);
    // Expanding the node is what opens the database; the checks of its state and tables depend on
    // it.
    Node->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Node->DatabaseIsOpen()) << Messages.join('\n').toStdString();
    EXPECT_TRUE(Node->FDatabase->TABLE_Exists(QStringLiteral("QUARVO_SYS_LOCTYPES")));

    // Deleted with its file after the question.
    Node->Close();
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethDatabaseDeleteConnection&>(AForm);
        // The label shows the path in capitals. The check after the command uses the path as it
        // was given, which matters where file names are case-sensitive.
        EXPECT_EQ(Form.LabFilename->text(), File.toUpper());
        Form.CBxDeleteFile->setChecked(true);
        Form.BtnOK->click();
        return Form.result();
    };
    Messages.clear();
    // Replies for the two message boxes in the order they appear: yes to the question, then OK to
    // the closing message 7687.
    Answers = {mrYes, mrOk};
    StartOn(*Node, TMethodIdent::CWT_DBConnectionDelete);
    EXPECT_FALSE(QFileInfo::exists(File));
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_EQ(Messages.last(), GetText(7687));
    EXPECT_FALSE(UserRegSectionExists(QStringLiteral("Database"), QStringLiteral("Fresh")));
}

// A database file whose name holds ";" and what looks like an option: the connection opens that very file and sets
// no option; read-only is the window's own choice.
TEST_F(ConnectionCommandsTest, ADatabaseFileWhoseNameHoldsASemicolonOpensThatFileAndSetsNoOption) {
    MakeDatabase(0);
    OpenWindow();
    // Cut at the semicolon, this name would become a file "New" plus the option ReadOnly=True. The
    // test looks for both effects: a stray file "New" and a connection that is read-only without
    // being asked to be.
    const QString File = Folder.filePath(QStringLiteral("New;ReadOnly=True"));
    QuarvoUIBridge().UIOnGetSaveFileName = [&](const QString&, QString& AFileName, const QString&, bool) {
        AFileName = File;
        return true;
    };
    QuarvoUIBridge().UIOnGetOpenFileName = [&](const QString&, QString& AFileName, const QString&) {
        AFileName = File;
        return true;
    };
    // Created new, then chosen again as a second connection that is read-only.
    const auto Create = [&](const char* AName, bool AChoose) {
        // The name and the choice are captured by value because the handler stays assigned after
        // Create has returned and its parameters are gone.
        OnWindow = [&, AName, AChoose](TQuarvoMethodForm& AForm) {
            auto& Form = dynamic_cast<TMethDatabaseCreateConnection&>(AForm);
            Form.Edit_DBName->setText(QLatin1String(AName));
            (AChoose ? Form.RB_UseClientServerDB : Form.RdB_DBCreate)->setChecked(true);
            (AChoose ? Form.Btn_DBSelect : Form.Btn_DBCreate)->click();
            Form.CBReadOnly->setChecked(AChoose);
            Form.BtnOK->click();
            return Form.result();
        };
        StartOn(Root(), TMethodIdent::CWT_DBConnectionCreate);
    };
    // The order matters: the first pass creates the file that the second pass chooses.
    for (const bool Chosen : {false, true}) {
        SCOPED_TRACE(Chosen ? "chosen read-only" : "created");
        const char* Name = Chosen ? "Chosen" : "Fresh";
        Create(Name, Chosen);
        TQOMDB_Database* Node = Root().FindDatabaseByName(QLatin1String(Name));
        ASSERT_NE(Node, nullptr) << Messages.join('\n').toStdString();
        Node->TreeViewUI_ExpandNode(false);
        ASSERT_TRUE(Node->DatabaseIsOpen()) << Messages.join('\n').toStdString();
        TQDOBASDatabase& Connection = Node->FDatabase->Connection();
        EXPECT_EQ(Connection.DesktopDBFileName(), File);
        // In the first pass the options must be empty although the file name contains
        // "ReadOnly=True"; in the second the option comes from the check box alone.
        EXPECT_EQ(Connection.NativeFDConnection()->ConnectOptions(),
                  Chosen ? QStringLiteral("QSQLITE_OPEN_READONLY") : QString());
        EXPECT_EQ(Connection.ConnectReadOnly(), Chosen);
        EXPECT_TRUE(Node->FDatabase->TABLE_Exists(QStringLiteral("QUARVO_SYS_LOCTYPES")));
        Node->Close();
    }
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("New"))));
    // The stored string puts the path in double quotes, which keeps its semicolon from ending the
    // Database part. The path without a semicolon in the test above is stored without quotes.
    EXPECT_EQ(Values(QStringLiteral("Fresh")),
              QStringList({QStringLiteral("FireDACConnection=DriverID=SQLite;Database=\"") + File + QLatin1Char('"')}));
}

// A failed connection test reaches the error dialog without the password.
TEST_F(ConnectionCommandsTest, AFailedConnectionTestShowsItsErrorWithoutThePassword) {
    MakeDatabase(0);
    OpenWindow();
    OnWindow = [](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethDatabaseCreateConnection&>(AForm);
        Form.Edit_DBName->setText(QStringLiteral("Test"));
        Form.RB_UseConnectionString->setChecked(true);
        // SQLite creates a missing file but not a missing folder, so opening this path fails.
        Form.P2_EdtConnectionString->setText(
            QStringLiteral("DriverID=SQLite;Database=/no/such/folder/x.sqlite;Password=secret"));
        Form.P2_BtnTest->click();
        return int(mrCancel);
    };
    StartOn(Root(), TMethodIdent::CWT_DBConnectionCreate);
    // At least one message is required first; with none, the search for the password below would
    // prove nothing.
    ASSERT_FALSE(Messages.isEmpty());
    EXPECT_FALSE(Messages.join('\n').contains(QLatin1String("secret"))) << Messages.join('\n').toStdString();
    EXPECT_FALSE(Messages.contains(GetText(3074)));
}

// Without a secret service the password is not stored at all; a string without password removes a stored one.
TEST_F(ConnectionCommandsTest, WithoutASecretServiceThePasswordIsNotStored) {
    // No window is needed here: the connection string is written through the static functions,
    // with the fixture's map as the store at first.
    const QString Key = TQDODatabase::QDO_ConnectionSecretKey(QStringLiteral("A"));
    TQDODatabase::QDO_WriteUserConnectionString(QStringLiteral("A"), QStringLiteral("DriverID=PG;Password=x"));
    EXPECT_EQ(Secrets.value(Key), QStringLiteral("x"));
    TQDODatabase::QDO_WriteUserConnectionString(QStringLiteral("A"), QStringLiteral("DriverID=PG"));
    EXPECT_FALSE(Secrets.contains(Key));
    // An empty handler takes the place of the fixture's map, which leaves no secret store to write
    // to.
    SecretStoreHandler = TSecretStoreHandler{};
    // The option name is in capitals and stands in the middle, so the password must be found
    // regardless of case and the Port=1 after it must survive.
    TQDODatabase::QDO_WriteUserConnectionString(QStringLiteral("A"), QStringLiteral("DriverID=PG;PASSWORD=y;Port=1"));
    EXPECT_EQ(Values(QStringLiteral("A")), QStringList({QStringLiteral("FireDACConnection=DriverID=PG;Port=1")}));
}

// The view window: a stored order code 3 shows as "Date" and is written back as 6; only changed values are written;
// an open database is not offered.
TEST_F(ConnectionCommandsTest, TheViewWindowWritesOnlyChangedValuesAndRefusesAnOpenDatabase) {
    MakeDatabase(0);
    OpenWindow();
    UserRegWriteInteger(QStringLiteral("Database"), QStringLiteral("Site"), QStringLiteral("ProjectListOrder"), 3);
    OnWindow = [](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethDatabaseProperties&>(AForm);
        EXPECT_EQ(Form.CBSort->currentText(), GetText(2053));
        EXPECT_EQ(Form.CBVis->currentText(), GetText(2051));
        EXPECT_TRUE(Form.CB_ADCTree->isChecked());
        // The one change made by hand. It is stored as DetailsInObjectManager=0, while the
        // untouched CBVis choice leaves no value behind.
        Form.CB_ADCTree->setChecked(false);
        Form.BtnOK->click();
        return Form.result();
    };
    StartOn(Site(), TMethodIdent::CWT_DBPropertys);
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_EQ(Values(QStringLiteral("Site")),
              QStringList({QStringLiteral("DetailsInObjectManager=0"), QStringLiteral("ProjectListOrder=6")}));
    // Turns each code into its line in the list and back. Codes 3 and 4 and the unlisted 9 come
    // back as 6, the others as themselves, which is why the stored 3 above was rewritten as 6.
    for (int Code : {0, 1, 2, 3, 4, 5, 6, 9})
        EXPECT_EQ(DatabaseViewCodeOfLine(DatabaseViewLineOfCode(Code)), Code == 3 || Code == 4 || Code == 9 ? 6 : Code)
            << Code;
    Site().TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(Site().DatabaseIsOpen());
    StartOn(Site(), TMethodIdent::CWT_DBPropertys);
    // The count is still 1 from the first start, so the command opened no second window on the
    // open database.
    EXPECT_EQ(WindowsShown, 1);
}

} // namespace
