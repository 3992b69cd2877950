// Site objects of the fixture's object type (objects/SiteObjectFixture.h) saved into the fixture's database and read
// back through new database objects on fresh connections, on each of the four systems.
#pragma once

#include "DatabaseObjectTestSupport.h"
#include "objects/SiteObjectFixture.h"
#include "objects/persistence/TQClass_DBData_Object.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace quarvo::test {

// A database whose project list names the fixture's project "P00001" as "{G1}".
class FixtureProjectDatabase : public TQClass_Database {
    QUARVO_CLASS(FixtureProjectDatabase, TQClass_Database)
public:
    QString GetProjectGUID(const QString& APrjID) const override;
};

// The derived fixture's SetUp calls this SetUp, installs its object-type definitions and then opens Database.
class SiteObjectDatabaseTest : public SystemStructuresDatabaseTest {
protected:
    static inline const QString Project = QStringLiteral("P00001");
    static constexpr int ObjectID = 7;

    void TearDown() override {
        Fresh.clear();
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    // A database object on its own connection with the fixture's object type linked to the project.
    std::unique_ptr<FixtureProjectDatabase> OpenDatabase() const;
    // A new object 7 of the project named "Borehole seven", with its registry row.
    std::unique_ptr<TQClass_QuarvoObject> NewSiteObject();
    // Object 7 loaded through a new database object on a fresh connection (in the unit system when one is given).
    std::unique_ptr<TQClass_QuarvoObject> LoadFresh(const QString& AUnitSystem = QString());

    std::unique_ptr<FixtureProjectDatabase> Database;
    std::vector<std::unique_ptr<FixtureProjectDatabase>> Fresh;
    std::unique_ptr<TQClass_DBData_Object> Saver = CreateRoot<TQClass_DBData_Object>();
    std::unique_ptr<TQClass_DBData_Object> Loader = CreateRoot<TQClass_DBData_Object>();
};

// Every table of the object: its descriptor, then per record its id and its values, and the table types loaded.
QStringList DescribeObject(const TQClass_QuarvoObject& AObject);

} // namespace quarvo::test
