// The database connection: settings from the connection file, the registry and the configuration file; the open
// sequence with its errors, login and read-only handling; the properties and the description of a connection. On
// SQLite files in a temporary folder and on the PostgreSQL server of ./dev test.
#include "database/TQDODatabase.h"

#include "base/EQuarvoError.h"
#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "platform/SysUtils.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "support/QuarvoTest.h"

#include "DatabaseTestSupport.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <optional>

using namespace quarvo;
using quarvo::test::QuarvoErrorOf;
using enum TQDO_ProviderType;
using enum TQDO_DataBaseType;

namespace {

// What the login handler saw.
struct LoginCall {
    // Grows over all opens that reach the handler and is not reset in between, so an unchanged
    // count after a further open proves that this open did not ask.
    int Count = 0;
    QString DatabaseName;
    QString UserName;
    bool UserEnabled = false;
};

// Installs a handler on the shared bridge that records what the open passes in and then answers in
// place of a user. ACall is captured by reference, so it must live as long as an open can still
// reach the handler; the answers and the result are copies. A second call replaces the handler.
void BindLogin(LoginCall& ACall, const QString& AUserName, const QString& APassword, bool AResult = true) {
    QuarvoUIBridge().UIOnDatabaseLogin = [&ACall, AUserName, APassword, AResult](
                                             const QString& ADatabaseName, QString& User, QString& Password,
                                             bool UserEnabled) {
        ++ACall.Count;
        ACall.DatabaseName = ADatabaseName;
        // Must be read before the assignment below: User is both input and output, and afterwards
        // it would hold the answer and no longer the name the open offered.
        ACall.UserName = User;
        ACall.UserEnabled = UserEnabled;
        // The typed name counts only where the dialog may edit it. The password is set in both
        // cases, even when AResult then reports a cancelled login.
        if (UserEnabled) User = AUserName;
        Password = APassword;
        return AResult;
    };
}

} // namespace

// Gives each test its own closed connection named MYDB, the name that comes back in the error
// texts and in the login call. Db is created with the fixture object, before SetUp runs.
// Settings() hands out a reference to Db's own settings, so a change made through it is what the
// next open or property read works with.
class DatabaseConnectionTest : public DatabaseTestBase {
protected:
    std::unique_ptr<TQDODatabase> Db = std::make_unique<TQDODatabase>(FDC_DataBase, QStringLiteral("MYDB"));
    TQClass_DatabaseSettings& Settings() { return Db->DatabaseSettings(); }
};

TEST_F(DatabaseConnectionTest, CreatedClosedWithItsSettings) {
    EXPECT_FALSE(Db->IsOpen());
    EXPECT_EQ(Db->ProviderType(), ProviderType_Unknown);
    EXPECT_TRUE(Db->ShowQDOCursor());
    EXPECT_FALSE(Db->UniqueLocationID());
    EXPECT_EQ(Db->NativeFDConnection(), nullptr);
    EXPECT_EQ(Settings().QDODatabasePointer, Db.get());
    EXPECT_EQ(Settings().DisplayName, QStringLiteral("MYDB"));
    EXPECT_EQ(Db->QuarvoDBType(), FDC_DataBase);
    // Pins the number itself, not just the name: an enumerator inserted before this one would
    // shift it and fail here.
    EXPECT_EQ(int(REM_Database), 3);
    EXPECT_EQ(QDO_ProviderTypeName(ProviderType_MSSQLServer), QStringLiteral("Microsoft SQL-Server"));
    EXPECT_EQ(QDO_ProviderTypeName(static_cast<TQDO_ProviderType>(40)), QStringLiteral("Unknown"));
}

TEST_F(DatabaseConnectionTest, OpensAnSQLiteFile) {
    const QString file = NewDatabaseFile();
    Db->QDO_Open(SQLiteConnectionString(file), true);
    ASSERT_TRUE(Db->IsOpen());
    EXPECT_EQ(Db->ProviderType(), ProviderType_SQLite);
    EXPECT_EQ(Db->ParamDateFormat(), QStringLiteral("'YYYY-MM-DD'"));
    EXPECT_EQ(Db->DesktopDBFileName(), file);
    // The status is a set of bits, so only the read-only bit is masked out and compared; other
    // bits may be set without failing the test.
    EXPECT_EQ(Db->StatusFlag() & QDO_Status_ReadOnly, 0);
    EXPECT_TRUE(Db->SupportArrayDML());
    // Needs no check of a result, because a failing statement throws EQuarvoError and so ends the
    // test.
    Db->QDO_ExecDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));

    // Opening an open connection changes nothing.
    const QString name = Db->NativeFDConnection()->ConnectionName();
    // On a closed connection a string with this driver identifier fails with text 2060. That the
    // call returns quietly and the connection name stays the same shows that the string is not
    // acted on at all.
    Db->QDO_Open(QStringLiteral("DriverID=Ora"), false);
    EXPECT_EQ(Db->NativeFDConnection()->ConnectionName(), name);

    Db->QDO_CloseDataBase();
    EXPECT_FALSE(Db->IsOpen());
    EXPECT_EQ(Db->NativeFDConnection(), nullptr);
    // Looks in Qt's own list of connections, using the name saved before the close because
    // NativeFDConnection() is null by now. A name still found there would mean that the close left
    // its connection registered.
    EXPECT_FALSE(QSqlDatabase::contains(name));
    // A second close must be harmless: it has nothing left to free and may not throw.
    Db->QDO_CloseDataBase();
    EXPECT_THROW(Db->QDO_ExecDirect(QStringLiteral("SELECT 1")), EQuarvoError);
}

TEST_F(DatabaseConnectionTest, SQLiteMemoryAndFilesOpenWithoutLogin) {
    // No login handler: an SQLite database without a stored login opens with blanks instead of asking.
    Db->QDO_Open(QStringLiteral("DriverID=sqlite;Database=:memory:"), false);
    ASSERT_TRUE(Db->IsOpen());
    EXPECT_TRUE(Db->QDO_IsSQLiteMemory());
    // The stored name is one space, not an empty string, and the stored password flag is on,
    // although the test set neither: the open itself put them into the settings.
    EXPECT_EQ(Settings().UserName(), QStringLiteral(" "));
    EXPECT_TRUE(Settings().UseStoredPassword());

    TQDODatabase other(FDC_DataBase, QStringLiteral("FILEDB"));
    // A second connection is opened while Db still is, with settings of its own, so the blanks
    // stored in Db's settings cannot be what lets this one pass.
    other.QDO_Open(SQLiteConnectionString(NewDatabaseFile()), false);
    EXPECT_TRUE(other.IsOpen());
}

TEST_F(DatabaseConnectionTest, OpenFailuresFreeTheConnectionUnderText2729) {
    const QString missing = Dir.path() + QStringLiteral("/missing.db");
    const QString missingAccess = Dir.path() + QStringLiteral("/missing.mdb");
    // Each string fails for another reason, and message is the first error expected. A missing
    // file gives text 3692 with its path, an empty line, and text 4231. A driver that cannot be
    // used gives text 2060 with the identifier as it was written, so "Foo" gives Foo and a string
    // without DriverID gives an empty name.
    const struct {
        QString connection;
        QString message;
    } cases[] = {
        {SQLiteConnectionString(missing), GetTextFmt(3692, {missing}) + QStringLiteral("\r\n\r\n") +
                                              GetTextFmt(4231, {GetText(7679)})},
        {QStringLiteral("DriverID=Ora;Database=x"), GetTextFmt(2060, {QStringLiteral("Ora")})},
        {QStringLiteral("DriverID=msacc;Database=") + missingAccess,
         GetTextFmt(3692, {missingAccess}) + QStringLiteral("\r\n\r\n") + GetTextFmt(4231, {GetText(7679)})},
        {QStringLiteral("DriverID=Foo"), GetTextFmt(2060, {QStringLiteral("Foo")})},
        {QStringLiteral("Database=x.db"), GetTextFmt(2060, {QString()})},
        // A server without user, password or OSAuthent asks before connecting: no handler, no login.
        {QStringLiteral("DriverID=PG;Server=/nonexistent;Database=x"), GetTextFmt(3000, {QStringLiteral("MYDB")})},
    };
    for (const auto& c : cases) {
        // A new object for each case, so that nothing left from one failed open can influence the
        // next. It bears the name MYDB because texts 2729 and 3000 are expected with it.
        TQDODatabase db(FDC_DataBase, QStringLiteral("MYDB"));
        const auto e = QuarvoErrorOf([&] { db.QDO_Open(c.connection, false); });
        ASSERT_TRUE(e) << c.connection;
        // Exactly two errors, from the cause to the frame: index 0 says what went wrong, index 1
        // which database could not be opened. The assertion has to stop the test here, as both are
        // read by index next.
        ASSERT_EQ(e->Errors().Count(), 2) << c.connection;
        EXPECT_EQ(e->Errors()[0], c.message) << c.connection;
        EXPECT_EQ(e->Errors()[1], GetTextFmt(2729, {QStringLiteral("MYDB")}));
        EXPECT_EQ(e->ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
        EXPECT_FALSE(db.IsOpen());
        EXPECT_EQ(db.NativeFDConnection(), nullptr);
    }
}

TEST_F(DatabaseConnectionTest, AccessIsKnownButHasNoDriver) {
    Settings().SetConnectionString(QStringLiteral("DriverID=msacc;Database=C:\\data\\x.mdb"));
    EXPECT_EQ(Db->GetProviderType(), ProviderType_MSAccess);
    // With an empty argument the answer can only come from the settings, which hold the Access
    // string set above.
    EXPECT_TRUE(Db->QDO_IsFileDataBase(QString()));
    // An empty driver name is how a provider without a Qt driver is reported, even though the
    // provider type itself is recognised.
    EXPECT_EQ(TQDODatabase::QDO_QtDriverName(ProviderType_MSAccess), QString());
    // The extension is matched without regard to case, while the path goes into the string exactly
    // as given: "Old.AccDb" is accepted and keeps its spelling.
    EXPECT_EQ(TQDODatabase::QDO_AccessConnectionString(QStringLiteral("/d/Old.AccDb")),
              QStringLiteral("DriverID=MSAcc;Database=/d/Old.AccDb"));
    EXPECT_EQ(TQDODatabase::QDO_AccessConnectionString(QStringLiteral("/d/x.mdb")),
              QStringLiteral("DriverID=MSAcc;Database=/d/x.mdb"));
    EXPECT_EQ(TQDODatabase::QDO_AccessConnectionString(QStringLiteral("/d/x.db")), QString());

    // Another extension builds no string: the open uses the settings' own, here without a driver identifier.
    Settings().SetConnectionString(QStringLiteral("Database=x"));
    const auto e = QuarvoErrorOf([&] { Db->QDO_OpenMSAccessDataBase(QStringLiteral("/d/x.txt")); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Errors()[0], GetTextFmt(2060, {QString()}));
}

TEST_F(DatabaseConnectionTest, ReadOnlyConnection) {
    const QString file = NewDatabaseFile();
    {
        // The table is made through a separate writable connection whose scope ends before the
        // read-only one opens the file. Without table T the INSERT further down would fail for the
        // missing table and prove nothing about write protection.
        TQDODatabase writer(FDC_DataBase, QStringLiteral("W"));
        writer.QDO_Open(SQLiteConnectionString(file), true);
        writer.QDO_ExecDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    }
    Db->QDO_Open(SQLiteConnectionString(file) + QStringLiteral(";ReadOnly=true"), true);
    ASSERT_TRUE(Db->IsOpen());
    EXPECT_TRUE(Db->ConnectReadOnly());
    EXPECT_NE(Db->StatusFlag() & QDO_Status_ReadOnly, 0);
    // The open itself succeeds; the write is refused only when it is executed. The code expected
    // for it, 80004005, differs from the 80040E14 that the MySQL and Firebird tests expect for a
    // syntax error.
    const auto e = QuarvoErrorOf([&] { Db->QDO_ExecDirect(QStringLiteral("INSERT INTO T VALUES (1)")); });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->HasADOError(QStringLiteral("80004005"))) << e->Message;
    EXPECT_EQ(e->ErrorCategorie(), TQuarvoErrorCategorie::EC_QDO_Error);
}

TEST_F(DatabaseConnectionTest, APasswordNeverAddsConnectionParameters) {
    // A stored login whose password holds ";ReadOnly=True" on an SQLite database.
    Settings().SetUseStoredPassword(true);
    Settings().SetUserName(QStringLiteral("anna"));
    // The password has the shape of a further item. Joined unquoted to the connection string it
    // would be split at the semicolon into the password "x" and ReadOnly=True, and the database
    // would open write-protected.
    Settings().SetPassword(QStringLiteral("x;ReadOnly=True"));
    Db->QDO_Open(SQLiteConnectionString(NewDatabaseFile()), false);
    ASSERT_TRUE(Db->IsOpen());
    EXPECT_EQ(Db->StatusFlag() & QDO_Status_ReadOnly, 0);
    EXPECT_EQ(Db->NativeFDConnection()->UserName(), QStringLiteral("anna"));
    // Qt's SQLite driver takes write protection as a connect option, so the options must be empty
    // as well as the status bit clear. The two statements that follow then prove it by writing.
    EXPECT_EQ(Db->NativeFDConnection()->ConnectOptions(), QString());
    Db->QDO_ExecDirect(QStringLiteral("CREATE TABLE T (A INTEGER)"));
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO T VALUES (1)"));

    TStringList lines;
    Db->QDO_GetConfigParams(lines);
    // Goes through all lines, because the password could show up in the connection string as well
    // as in a settings line.
    for (const QString& line : lines) EXPECT_FALSE(line.contains(QStringLiteral("x;ReadOnly"))) << line;
}

TEST_F(DatabaseConnectionTest, ConfigParamsDescribeTheConnection) {
    // Only the part before the dot is described: "GEO.X" must appear as "Schema=GEO" in the lines
    // below.
    Settings().SetSchema(QStringLiteral("GEO.X"));
    Settings().SetQOMGroup(QStringLiteral("Team"));
    Db->QDO_Open(QStringLiteral("DriverID=SQLite;Database=:memory:;Password=geheim"), true);
    ASSERT_TRUE(Db->IsOpen());
    TStringList lines;
    // The description is appended to what the list already holds. This entry therefore stays at
    // index 0, and all positions checked below are counted with it, the name line being index 1.
    lines.Add(QStringLiteral("kept"));
    Db->QDO_GetConfigParams(lines);
    const QStringList l = lines.ToQStringList();
    // The highest index read below is 39, so 40 entries are needed. It is an assertion because
    // reading past the end of the list would otherwise bring down the whole test program.
    ASSERT_GE(l.size(), 40);
    EXPECT_EQ(l.mid(0, 8), QStringList({QStringLiteral("kept"), GetText(1087) + QStringLiteral("=MYDB"),
                                        QStringLiteral("FireDACConnection=DriverID=SQLite;Database=:memory:;"
                                                       "Password=*****"),
                                        QStringLiteral("DatabaseType=SQLite"), QStringLiteral("SystemDataBase=1"),
                                        QStringLiteral("QOMGroup=Team"), QStringLiteral("Schema=GEO"),
                                        QStringLiteral("DDL_SMALLINT=SMALLINT")}));
    // These checks are samples by position. A line added to or removed from the description moves
    // every index behind it, so the numbers here have to follow such a change.
    EXPECT_EQ(l[12], QStringLiteral("DDL_DATETIME=DATETIME"));
    EXPECT_EQ(l[14], QStringLiteral("DDL_BLOB=BLOB"));
    EXPECT_EQ(l[18], QStringLiteral("ParamDateFormat='YYYY-MM-DD'"));
    EXPECT_EQ(l[19], QStringLiteral("ObjOwner=DBLOGIN"));
    EXPECT_EQ(l[20], QStringLiteral("ProjectListDataSource="));
    EXPECT_EQ(l[35], QStringLiteral("LocEditProc="));
    // An empty entry separates the settings from the entries on the driver and the server, which
    // begin at index 37.
    EXPECT_EQ(l[36], QString());
    EXPECT_EQ(l[37], QStringLiteral("DriverName=QSQLITE"));
    // Only the major version is fixed, so that another SQLite 3 library does not break the test.
    EXPECT_TRUE(l[38].startsWith(QStringLiteral("ServerVersion=3."))) << l[38];
    EXPECT_EQ(l[39], QStringLiteral("ConnectOptions="));
}

TEST_F(DatabaseConnectionTest, SystemDatabaseLoadsItsConnectionFile) {
    // Has to come first: the folder is asked from QuarvoConfig on the next line. The path follows
    // the -af switch without a blank.
    InitQuarvoConfig({QStringLiteral("-af") + Dir.path()});
    const QString folder = QuarvoConfig->GetConfigSystem()->ConfigFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        auto stored = CreateRoot<TQClass_DatabaseSettings>();
        stored->SetConnectionString(QStringLiteral("DriverID=SQLite;Database=:memory:"));
        stored->SetSchema(QStringLiteral("GEO"));
        // The file is named after the database, with the extension .con. The name is joined to the
        // folder without a separator, so ConfigFolder() has to end with one.
        stored->SaveQuarvoClassToFile(folder + QStringLiteral("SYSDB.con"));
    }
    TQDODatabase db(FDC_DataBase, QStringLiteral("SYSDB"));
    // Nothing sets a connection string on db: the name SYSDB alone leads to the file saved above,
    // without a call to load it.
    EXPECT_EQ(db.DatabaseConnectionString(), QStringLiteral("DriverID=SQLite;Database=:memory:"));
    EXPECT_EQ(db.DBOwner(), QStringLiteral("GEO."));
    EXPECT_EQ(db.OpenImageIndex(), 567);
    db.QDO_OpenConfigDataBase(false);
    EXPECT_TRUE(db.IsOpen());
}

TEST_F(DatabaseConnectionTest, UserDatabaseReadsRegistryAndConfigurationFile) {
    const QString ini = Dir.path() + QStringLiteral("/USERDB.INI");
    {
        // The inner scope closes the file, and so writes out its buffer, before the connection
        // reads it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The line ends are written out because the file is not opened in text mode. SysQueryOwner
        // is present but empty on purpose: an empty entry must give the default SYSTEM, just like
        // a missing one.
        f.write("[Database]\r\nOwner=GEO\r\nParamDateFormat=#dd/mm/yyyy#\r\nSysQueryOwner=\r\n"
                "ProjectAliasFormat=P-%s\r\nAllowedObjectTypes=BOHR,PEGEL\r\n");
    }
    // The database name is part of the registry path, so it must be the same as the name given to
    // db below. Both values have to be there before the first call that reads them.
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("USERDB"), QStringLiteral("FireDACConnection"),
                       QStringLiteral("DriverID=SQLite;Database=:memory:"));
    UserRegWriteString(QStringLiteral("Database"), QStringLiteral("USERDB"), QStringLiteral("DBConfigFile"), ini);

    TQDODatabase db(FDC_DataBase, QStringLiteral("USERDB"));
    // Must be set before anything is read from db: it marks the connection as one that is
    // described in the registry and not by a connection file in the configuration folder.
    db.DatabaseSettings().UserRegistry = true;
    EXPECT_EQ(db.OpenImageIndex(), 237);
    EXPECT_EQ(db.ValidDatabaseConfig(), TQDO_ValidDatabase::qdoValidDB_IsValid); // reads the registry
    // The empty string makes the open use the settings' own connection string, here the one read
    // from the registry.
    db.QDO_Open(QString(), false);
    ASSERT_TRUE(db.IsOpen());
    EXPECT_EQ(db.DBConfigFile(), ini);
    EXPECT_EQ(db.DBOwner(), QStringLiteral("GEO."));
    // The configuration's date format wins over the database system's.
    EXPECT_EQ(db.ParamDateFormat(), QStringLiteral("#dd/mm/yyyy#"));
    EXPECT_EQ(db.SysQueryOwner(), QStringLiteral("SYSTEM"));
    // The alias format comes back as the pattern it is, with %s not yet replaced.
    EXPECT_EQ(db.ProjectAliasFormat(), QStringLiteral("P-%s"));
    // The list "BOHR,PEGEL" is compared entry by entry and without regard to case: "pegel"
    // matches, while "PEG" does not, although it is contained in the text.
    EXPECT_TRUE(db.ObjectTypeAllowed(QStringLiteral("pegel")));
    EXPECT_FALSE(db.ObjectTypeAllowed(QStringLiteral("PEG")));
}

TEST_F(DatabaseConnectionTest, ValidityImagesAndHints) {
    const QString missing = Dir.path() + QStringLiteral("/missing.db");
    const QString file = NewDatabaseFile();
    const struct {
        TQDO_DataBaseType kind;
        bool user;
        QString connection;
        TQDO_ValidDatabase valid;
        // The image depends on more than validity: of the valid FDC_DataBase cases the one without
        // the user flag expects 563 and the two with it 25, while the valid ADO_DataBase case
        // expects -1.
        int image;
        // The database file, followed for an invalid configuration by a line break and the reason.
        // With no connection string the file part is empty and the hint starts with the break; a
        // valid server connection has no hint at all.
        QString hint;
    } cases[] = {
        {FDC_DataBase, false, QString(), TQDO_ValidDatabase::qdoValidDB_ConStrEmpty, 568,
         QStringLiteral("\r\n") + GetText(3068)},
        {FDC_DataBase, true, SQLiteConnectionString(missing), TQDO_ValidDatabase::qdoValidDB_FileNotFound, 554,
         missing + QStringLiteral("\r\n") + GetText(1626)},
        {FDC_DataBase, false, SQLiteConnectionString(file), TQDO_ValidDatabase::qdoValidDB_IsValid, 563, file},
        {FDC_DataBase, true, QStringLiteral("DriverID=SQLite;Database=:memory:"),
         TQDO_ValidDatabase::qdoValidDB_IsValid, 25, QStringLiteral(":memory:")},
        {FDC_DataBase, true, QStringLiteral("DriverID=PG;Server=h"), TQDO_ValidDatabase::qdoValidDB_IsValid, 25,
         QString()},
        {ADO_DataBase, false, QStringLiteral("DriverID=PG;Server=h"), TQDO_ValidDatabase::qdoValidDB_IsValid, -1,
         QString()},
    };
    for (const auto& c : cases) {
        TQDODatabase db(c.kind, QStringLiteral("X"));
        db.DatabaseSettings().UserRegistry = c.user;
        db.DatabaseSettings().SetConnectionString(c.connection);
        db.SetQuarvoDBType(c.kind);
        EXPECT_EQ(db.ValidDatabaseConfig(), c.valid) << c.connection;
        EXPECT_EQ(db.ClosedImageIndex(), c.image) << c.connection;
        EXPECT_EQ(db.QOMHint(), c.hint) << c.connection;
    }
}

TEST_F(DatabaseConnectionTest, Properties) {
    // The owner is a prefix that can stand directly before an object name, so it ends in exactly
    // one dot: "GEO" gets one, "GEO." gets no second, and an empty schema stays empty instead of
    // becoming a lone dot.
    const struct {
        const char* schema;
        const char* owner;
    } owners[] = {{"", ""}, {"GEO", "GEO."}, {"GEO.", "GEO."}};
    for (const auto& o : owners) {
        Settings().SetSchema(QString::fromLatin1(o.schema));
        EXPECT_EQ(Db->DBOwner(), QString::fromLatin1(o.owner));
    }
    // With no list of allowed types every type passes; the list restricts only once it has
    // entries, as in the configuration file of USERDB.
    EXPECT_TRUE(Db->ObjectTypeAllowed(QStringLiteral("ANY")));
    EXPECT_EQ(Db->SysQueryOwner(), QStringLiteral("SYSTEM"));
    EXPECT_FALSE(Db->DUMTProjectManager());
    Db->SetProjectListDataSource(QStringLiteral("quarvo_dumt_prj"));
    EXPECT_TRUE(Db->DUMTProjectManager());

    Settings().SetConnectionString(QStringLiteral("DriverID=PG;Server=h;ReadOnly=TRUE"));
    // The compatibility string holds one name=value pair on each line and overrides defaults:
    // SysQueryOwner was SYSTEM above and is ADM from here on.
    Settings().SetCompatibilityString(QStringLiteral("ProjectCreateProc=merax_wfm\r\nSysQueryOwner=ADM\r\n"));
    EXPECT_EQ(Db->DatabaseConnectionParam(), QStringLiteral("FireDACConnection=DriverID=PG;Server=h;ReadOnly=TRUE"));
    // Read from the connection string alone, as Db has not been opened. The value may be written
    // in any case: "TRUE" here, "true" in ReadOnlyConnection.
    EXPECT_TRUE(Db->ConnectReadOnly());
    EXPECT_TRUE(Db->ProjectCreateProcMERAX_WFM());
    EXPECT_EQ(Db->SysQueryOwner(), QStringLiteral("ADM"));
    EXPECT_FALSE(Db->SupportArrayDML()); // provider not known before opening
    // With this switch off and a stored login present, the object owner is taken from the stored
    // user name, trimmed and in upper case: " anna " gives "ANNA".
    Settings().ObjOwnerWSLogin = false;
    Settings().SetUseStoredPassword(true);
    Settings().SetUserName(QStringLiteral(" anna "));
    EXPECT_EQ(Db->QDO_GetObjOwner(), QStringLiteral("ANNA"));

    // The settings still hold the PG string with ReadOnly=TRUE. The empty and false answers that
    // follow come from the kind alone, as these properties apply the string only for a matching
    // kind.
    Db->SetQuarvoDBType(REM_Database);
    EXPECT_EQ(Db->DatabaseConnectionParam(), QString());
    EXPECT_EQ(Db->DesktopDBFileName(), QString());
    EXPECT_FALSE(Db->ConnectReadOnly());
    EXPECT_EQ(Db->GetProviderType(), ProviderType_Unknown);
    Db->QDO_Open(QString(), true); // another kind opens nothing
    EXPECT_FALSE(Db->IsOpen());
}

TEST_F(DatabaseConnectionTest, ConnectionEditorOfTheShell) {
    // Without an editor installed the string comes back unchanged.
    EXPECT_EQ(TQDODatabase::QDO_EditConnectionString(QStringLiteral("A")), QStringLiteral("A"));
    // The editor works on the string by reference, and its result decides whether the edit counts:
    // true here turns "A" into "A;B".
    QDOConnectionEditor = [](QString& S) {
        S += QStringLiteral(";B");
        return true;
    };
    EXPECT_EQ(TQDODatabase::QDO_EditConnectionString(QStringLiteral("A")), QStringLiteral("A;B"));
    // Changes the string and then returns false, as a user who edits and cancels would. The caller
    // must get back the "A" it passed in and not the half-made edit.
    QDOConnectionEditor = [](QString& S) {
        S = QStringLiteral("changed");
        return false;
    };
    EXPECT_EQ(TQDODatabase::QDO_EditConnectionString(QStringLiteral("A")), QStringLiteral("A"));
}

TEST(TQDODatabaseTest, MaskPassword) {
    // The mask always has five stars, so it does not give away the length. Only an item named
    // Password is masked, in any case and with blanks around the name, which stay as they are; the
    // word inside a value, as in "/data/password.db", is left alone.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"DriverID=PG;Server=h;USER_NAME=anna;PASSWORD=x;y", "DriverID=PG;Server=h;USER_NAME=anna;PASSWORD=*****;y"},
        {"FireDACConnection=DriverID=MSSQL; Password = geheim ;Database=db",
         "FireDACConnection=DriverID=MSSQL; Password =*****;Database=db"},
        // the first item of a parameter line: the password behind the line's own name
        {"FireDACConnection=Password=geheim;DriverID=PG", "FireDACConnection=Password=*****;DriverID=PG"},
        {"DriverID=SQLite;Database=/data/password.db", "DriverID=SQLite;Database=/data/password.db"},
        {"DriverID=SQLite;Database=a.db", "DriverID=SQLite;Database=a.db"},
        // a quoted password is masked whole, its ";" included
        {"DriverID=PG;Password=\"a;b\";Server=h", "DriverID=PG;Password=*****;Server=h"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QDO_MaskPassword(QString::fromLatin1(c.text)), QString::fromLatin1(c.shown)) << c.text;
}

TEST(TQDODatabaseTest, AValueIsOneItemWhateverItHolds) {
    // Composed by the layer, each value reads back as it was and sets no other item.
    for (const char* value : {"/data/a;ReadOnly=True.sqlite", "\"quoted\"", " blanks ", "a\"b;\"\"", "plain", "=;="}) {
        // Adds the value to each failure message, since the checks below do not say which value
        // they ran with.
        SCOPED_TRACE(value);
        // The value stands between two other items so that any spill shows. Unquoted,
        // "/data/a;ReadOnly=True.sqlite" would split at its semicolon and give four items instead
        // of three, with a ReadOnly item among them.
        const QString connection = QStringLiteral("DriverID=SQLite;") +
                                   QDO_ConnectionItem(QStringLiteral("Database"), QString::fromLatin1(value)) +
                                   QStringLiteral(";Server=h");
        EXPECT_EQ(TQDODatabase::QDO_ConnectionStringParam(connection, QStringLiteral("Database")),
                  QString::fromLatin1(value));
        // Item names are found without regard to case: "server" finds "Server".
        EXPECT_EQ(QDO_ConnectionStringValue(connection, QStringLiteral("server")), QStringLiteral("h"));
        EXPECT_EQ(TQDODatabase::QDO_ConnectionStringParam(connection, QStringLiteral("ReadOnly")), QString());
        EXPECT_EQ(QDO_ConnectionStringItems(connection).size(), 3);
    }
    // Quotes are added only where the value needs them: the semicolon in "a;b" calls for them,
    // while the plain path below stays bare.
    EXPECT_EQ(TQDODatabase::QDO_SQLiteConnectionString(QStringLiteral("/data/a;b.sqlite")),
              QStringLiteral("DriverID=SQLite;Database=\"/data/a;b.sqlite\""));
    EXPECT_EQ(TQDODatabase::QDO_SQLiteConnectionString(QStringLiteral("/data/a.sqlite")),
              QStringLiteral("DriverID=SQLite;Database=/data/a.sqlite"));

    // Strings without quoted values read as they always did: a quote inside a value, or one left open, is a
    // character of the value.
    const struct {
        // Blanks around a bare value belong to it, so " h " keeps both, whereas blanks outside a
        // closed pair of quotes are dropped. An opening quote without its partner does not swallow
        // the rest of the string: Port still reads as 1.
        const char* Text;
        const char* Name;
        const char* Value;
    } stored[] = {
        {"DriverID=PG;Password=ab\"c;Port=1", "Password", "ab\"c"},
        {"DriverID=PG;Password=\"open;Port=1", "Password", "\"open"},
        {"DriverID=PG;Password=\"open;Port=1", "Port", "1"},
        {"DriverID=PG; Server = h ;Port=1", "Server", " h "},
        {"DriverID=PG;Database= \"a;b\" ;Port=1", "Database", "a;b"},
    };
    for (const auto& c : stored)
        EXPECT_EQ(TQDODatabase::QDO_ConnectionStringParam(QLatin1String(c.Text), QLatin1String(c.Name)),
                  QLatin1String(c.Value))
            << c.Text;
    // an item set again keeps the others as they stand and is composed as one item
    EXPECT_EQ(TQDODatabase::QDO_ConnectionStringSetParam(QStringLiteral("Database=\"a;b\";Password=x"),
                                                         QStringLiteral("Password"), QStringLiteral("y;z")),
              QStringLiteral("Database=\"a;b\";Password=\"y;z\""));
    // a value left open is written quoted when an item is set after it, so that the new item's quotes cannot close
    // it: both read back as they were
    const QString open = TQDODatabase::QDO_ConnectionStringSetParam(QStringLiteral("Password=x;User_Name=\"u"),
                                                                    QStringLiteral("Password"), QStringLiteral("p;\"q\""));
    EXPECT_EQ(TQDODatabase::QDO_ConnectionStringParam(open, QStringLiteral("User_Name")), QStringLiteral("\"u"));
    EXPECT_EQ(TQDODatabase::QDO_ConnectionStringParam(open, QStringLiteral("Password")), QStringLiteral("p;\"q\""));
}

TEST_F(DatabaseConnectionTest, AMySQLSocketPathWithASemicolonIsRefused) {
    // Only the driver is needed and no server, because the open is expected to be refused for its
    // options. The quoted path itself is valid as one item of the connection string; it is Qt's
    // option list, split at semicolons, that cannot carry it.
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QMYSQL"))) GTEST_SKIP() << "no MySQL driver";
    // The driver's options cannot quote it: the path would add options of its own.
    const auto e = QuarvoErrorOf([&] {
        Db->QDO_Open(QStringLiteral("DriverID=MySQL;Server=\"/tmp/a;MYSQL_OPT_RECONNECT=1\";Database=q"), true);
    });
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->Errors().Text().contains(GetText(5109))) << e->Message;
    EXPECT_FALSE(Db->IsOpen());
}

// ---- the PostgreSQL server

class PostgresConnectionTest : public DatabaseConnectionTest {
protected:
    // Runs before the server check at the start of each test. The base comes first, as it prepares
    // what the inherited tests' helpers use; the helper then returns the connection string and
    // fills in the user name separately, so that a test can choose whether to put it into the
    // string.
    void SetUp() override {
        DatabaseConnectionTest::SetUp();
        Server = test::PostgresConnectionString(&ServerUser);
    }
    QString Server;
    QString ServerUser;
};

TEST_F(PostgresConnectionTest, LoginThroughTheBridgeKeepsNoPasswordInTheSettings) {
    QUARVO_REQUIRE_POSTGRES();
    LoginCall call;
    BindLogin(call, ServerUser, QStringLiteral("typed secret"));
    Db->QDO_Open(Server, false);
    ASSERT_TRUE(Db->IsOpen());
    EXPECT_EQ(call.Count, 1);
    EXPECT_EQ(call.DatabaseName, QStringLiteral("MYDB"));
    EXPECT_TRUE(call.UserEnabled);
    EXPECT_EQ(Db->ProviderType(), ProviderType_PostGre);
    EXPECT_EQ(Db->ParamDateFormat(), QStringLiteral("'YYYY-MM-DD'"));
    EXPECT_FALSE(Db->SupportArrayDML());
    EXPECT_EQ(Db->NativeFDConnection()->UserName(), ServerUser);
    EXPECT_EQ(Settings().Password(), QString());
    EXPECT_EQ(Settings().GetPVString(12), QString());
    // Asks the server itself who is logged in, so the check does not rest on what the client
    // object reports. The row can be read only after next() has moved to it.
    QSqlQuery query(Db->QDO_SqlDatabase());
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT current_user")) && query.next());
    EXPECT_EQ(query.value(0).toString(), ServerUser);
}

TEST_F(PostgresConnectionTest, AFailedDirectConnectFallsBackToTheLogin) {
    QUARVO_REQUIRE_POSTGRES();
    // A stored login of a user the server does not know: the direct connect fails, and the login dialog follows.
    Settings().SetUseStoredPassword(true);
    Settings().SetUserName(QStringLiteral("nosuchrole"));
    LoginCall call;
    BindLogin(call, ServerUser, QStringLiteral("typed secret"));
    Db->QDO_Open(Server, false);
    ASSERT_TRUE(Db->IsOpen());
    // One call, and not none or two: the stored login was tried without a dialog, and its failure
    // led to a single question.
    EXPECT_EQ(call.Count, 1);
    EXPECT_TRUE(call.UserEnabled);
    EXPECT_EQ(Db->NativeFDConnection()->UserName(), ServerUser);
    // The settings keep the user name of the login, never the typed password.
    EXPECT_TRUE(Settings().UseStoredPassword());
    // The name that worked has replaced "nosuchrole" in the settings.
    EXPECT_EQ(Settings().UserName(), ServerUser);
    EXPECT_EQ(Settings().GetPVString(12), QString());
}

TEST_F(PostgresConnectionTest, LoginFailuresAndPasswordsInTheConnectionString) {
    QUARVO_REQUIRE_POSTGRES();
    // A user name in the connection string: the dialog may not change it, and the failure of the connect after the
    // dialog is the open's.
    LoginCall call;
    BindLogin(call, QStringLiteral("ignored"), QStringLiteral("typed secret"));
    // The handler offers the name "ignored" but finds UserEnabled false and leaves the user as it
    // is, so the connect still runs as nosuchrole.
    const auto e = QuarvoErrorOf([&] { Db->QDO_Open(Server + QStringLiteral(";USER_NAME=nosuchrole"), false); });
    ASSERT_TRUE(e);
    EXPECT_EQ(call.Count, 1);
    EXPECT_FALSE(call.UserEnabled);
    // Reads the last entry and not index 1, because the failed connect may put several messages of
    // its own before the closing text.
    EXPECT_EQ(e->Errors().Strings(e->Errors().Count() - 1), GetTextFmt(2729, {QStringLiteral("MYDB")}));
    EXPECT_TRUE(e->Message.contains(QStringLiteral("nosuchrole"))) << e->Message;
    EXPECT_FALSE(Db->IsOpen());
    EXPECT_EQ(Settings().GetPVString(12), QString());

    // With a password in the connection string a failing connect never shows the login dialog.
    TQDODatabase db(FDC_DataBase, QStringLiteral("PW"));
    const auto e2 =
        QuarvoErrorOf([&] { db.QDO_Open(Server + QStringLiteral(";USER_NAME=nosuchrole;PASSWORD=x"), false); });
    ASSERT_TRUE(e2);
    EXPECT_EQ(e2->Errors().Strings(e2->Errors().Count() - 1), GetTextFmt(2729, {QStringLiteral("PW")}));
    // The handler bound at the top is still installed, so a dialog for this open would have raised
    // the count to 2.
    EXPECT_EQ(call.Count, 1);

    // A cancelled login.
    TQDODatabase cancelled(FDC_DataBase, QStringLiteral("C"));
    BindLogin(call, ServerUser, QString(), false);
    const auto e3 = QuarvoErrorOf([&] { cancelled.QDO_Open(Server, false); });
    ASSERT_TRUE(e3);
    // Cancelling gives the same text 3000 as having no login handler at all.
    EXPECT_EQ(e3->Errors()[0], GetTextFmt(3000, {QStringLiteral("C")}));
}

TEST_F(PostgresConnectionTest, SkipLoginConnectsDirectly) {
    QUARVO_REQUIRE_POSTGRES();
    // No login handler is bound here; with true as the second argument the name in the string is
    // enough to connect.
    Db->QDO_Open(Server + QStringLiteral(";USER_NAME=") + ServerUser, true);
    ASSERT_TRUE(Db->IsOpen());
    TStringList lines;
    Db->QDO_GetConfigParams(lines);
    EXPECT_TRUE(lines.IndexOf(QStringLiteral("DriverName=QPSQL")) >= 0);
}

// ---- the MariaDB server and the Firebird database

TEST_F(DatabaseConnectionTest, MySQLOpensThroughTheSocketWithLiteralsInStandardForm) {
    QUARVO_REQUIRE_MYSQL();
    QString user;
    // The helper fills user while it builds the string. This works within one expression because
    // the last + takes user by reference and runs only after its left side is complete; a copy of
    // user made in the same expression might still be empty.
    Db->QDO_Open(test::MySQLConnectionString(&user) + QStringLiteral(";USER_NAME=") + user, true);
    ASSERT_TRUE(Db->IsOpen());
    EXPECT_EQ(Db->ProviderType(), ProviderType_MySQL);
    EXPECT_TRUE(Db->SupportArrayDML());
    QSqlQuery query(Db->QDO_SqlDatabase());
    // A backslash in a literal is a plain character, a doubled quote one quote.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT ") + QuotedStr(QStringLiteral("a\\'b\\"))) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("a\\'b\\"));
    const auto syntax = QuarvoErrorOf([&] { Db->QDO_ExecDirect(QStringLiteral("SELEC 1")); });
    ASSERT_TRUE(syntax);
    EXPECT_TRUE(syntax->HasADOError(QStringLiteral("80040E14"))) << syntax->Message;
}

TEST_F(DatabaseConnectionTest, FirebirdOpensAFileThroughTheEmbeddedEngine) {
    QUARVO_REQUIRE_FIREBIRD();
    Db->QDO_Open(QStringLiteral("DriverID=FB;Database=") + NewFirebirdFile() + QStringLiteral(";USER_NAME=SYSDBA"),
                 true);
    ASSERT_TRUE(Db->IsOpen());
    EXPECT_EQ(Db->ProviderType(), ProviderType_Firebird);
    // Differs from SQLite and PostgreSQL, which both expect 'YYYY-MM-DD': the format follows the
    // database system that was opened.
    EXPECT_EQ(Db->ParamDateFormat(), QStringLiteral("'dd.mm.yyyy'"));
    QSqlQuery query(Db->QDO_SqlDatabase());
    // Texts travel as UTF-8.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT CAST('Straße Ø' AS VARCHAR(20)) FROM RDB$DATABASE")) && query.next());
    // Both ß and Ø lie outside ASCII and take two bytes each in UTF-8, so a different character
    // set on the way in or out would change the text or its length.
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("Straße Ø"));
    // The FROM clause is kept because Firebird's SELECT needs one; the misspelt keyword is then
    // the only error in the statement.
    const auto syntax = QuarvoErrorOf([&] { Db->QDO_ExecDirect(QStringLiteral("SELEC 1 FROM RDB$DATABASE")); });
    ASSERT_TRUE(syntax);
    EXPECT_TRUE(syntax->HasADOError(QStringLiteral("80040E14"))) << syntax->Message;
}
