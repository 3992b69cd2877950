// The editor fixture of EditorTestSupport.h on the database system of the test parameter: "SQLite" as there, "PG" a
// schema of its own on the PostgreSQL test server, "MySQL" a database of its own on the MariaDB test server (named
// after this process as those of the database-layer tests are, removed again after the test), "FB" a copy of the empty
// Firebird test database in the test's folder. A test whose server is not given is skipped.
#pragma once

#include "database/DatabaseTestSupport.h"
#include "editors/EditorTestSupport.h"

namespace quarvo::test {

class ServerEditorTest : public EditorTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        const QString System = DatabaseSystem();
        if (System == QLatin1String("PG")) {
            QUARVO_REQUIRE_POSTGRES();
        } else if (System == QLatin1String("MySQL")) {
            QUARVO_REQUIRE_MYSQL();
        } else if (System == QLatin1String("FB")) {
            QUARVO_REQUIRE_FIREBIRD();
            FFirebird = true;
        }
        if (System == QLatin1String("PG") || System == QLatin1String("MySQL")) {
            ASSERT_TRUE(NewServerDatabase(System, QStringLiteral("QEDIT"), FConnection, FSchema, FDrop));
        }
        FSetUp = true;
        EditorTest::SetUp();
    }
    // The system of the test; a fixture of a single system answers it without a test parameter.
    virtual QString DatabaseSystem() const { return QLatin1String(GetParam()); }
    void TearDown() override {
        if (FSetUp) EditorTest::TearDown();
        if (!FDrop.isEmpty()) RunAdminStatements(FConnection, FDrop);
    }
    void MakeSiteConnection(TQClass_DatabaseSettings& ASettings, const QString& AFolder) override {
        if (FFirebird) {
            const QString File = AFolder + QStringLiteral("/Site.fdb");
            QFile::copy(FirebirdTemplateFile(), File);
            QFile::setPermissions(File, QFile::ReadOwner | QFile::WriteOwner);
            ASettings.SetConnectionString(TQDO_DataBaseType::FDC_DataBase,
                                          QStringLiteral("DriverID=FB;Database=") + File +
                                              QStringLiteral(";USER_NAME=SYSDBA"));
            return;
        }
        if (FConnection.isEmpty()) {
            EditorTest::MakeSiteConnection(ASettings, AFolder);
            return;
        }
        ASettings.SetConnectionString(TQDO_DataBaseType::FDC_DataBase, FConnection);
        ASettings.SetSchema(FSchema);
    }

    bool FSetUp = false;
    bool FFirebird = false;
    QString FConnection;
    QString FSchema;
    QStringList FDrop;
};

} // namespace quarvo::test
