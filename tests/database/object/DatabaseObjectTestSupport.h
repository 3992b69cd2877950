// A fixture with a database object whose own connection reaches the fixture's database (on each of the four
// systems), and the program's built-in schema that its structure checks use.
#pragma once

#include "../CommandSetTestSupport.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "platform/CodePages.h"
#include "runtime/io/QuarvoZip.h"
#include "tables/TQClass_SystemStructures.h"

// An archive holding the text in the system's ANSI code page as its one entry: a stored data-sequence series.
inline QByteArray ZippedSeries(const QString& AText) {
    quarvo::TQuarvoStream stream(quarvo::EncodeAnsi(AText, quarvo::SystemAnsiCodePage()));
    quarvo::ZipStreamInPlace(stream, QStringLiteral("data.txt"));
    return stream.Bytes();
}

// The fixture's database (on each of the four systems) with the program's built-in schema.
class SystemStructuresDatabaseTest : public CommandSetDatabaseTest {
protected:
    void SetUp() override {
        CommandSetDatabaseTest::SetUp();
        quarvo::CreateSystemStructures();
    }
    void TearDown() override {
        quarvo::FreeSystemStructures();
        CommandSetDatabaseTest::TearDown();
    }
};

class DatabaseObjectTestBase : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        Database = quarvo::CreateRoot<quarvo::TQClass_Database>();
        Database->INIT_CreatePhysicalLink(quarvo::TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
    }
    void TearDown() override {
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    std::unique_ptr<quarvo::TQClass_Database> Database;
};
