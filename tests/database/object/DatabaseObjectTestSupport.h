// A fixture with a database object whose own connection reaches the fixture's database (on each of the four
// systems), and the program's built-in schema that its structure checks use.
#pragma once

#include "../CommandSetTestSupport.h"
#include "database/object/TQClass_Database.h"
#include "tables/TQClass_SystemStructures.h"

class DatabaseObjectTestBase : public CommandSetDatabaseTest {
protected:
    void SetUp() override {
        CommandSetDatabaseTest::SetUp();
        quarvo::CreateSystemStructures();
        Database = quarvo::CreateRoot<quarvo::TQClass_Database>();
        Database->INIT_CreatePhysicalLink(quarvo::TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
    }
    void TearDown() override {
        Database.reset();
        quarvo::FreeSystemStructures();
        CommandSetDatabaseTest::TearDown();
    }

    std::unique_ptr<quarvo::TQClass_Database> Database;
};
