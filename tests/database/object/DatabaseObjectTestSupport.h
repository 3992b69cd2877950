// A fixture with a database object whose own connection reaches the fixture's database (on each of the four
// systems), and the program's built-in schema that its structure checks use.
#pragma once

#include "../CommandSetTestSupport.h"
#include "config/TQClass_DatabaseSettings.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_SQLText.h"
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
        if (SetUpStopped()) return;
        quarvo::CreateSystemStructures();
    }
    void TearDown() override {
        quarvo::FreeSystemStructures();
        CommandSetDatabaseTest::TearDown();
    }

    // A row of the table ("QUARVO_" + the name), its values bound.
    void Insert(const QString& ATable, const QString& AColumns, const QVariantList& AValues) {
        QStringList markers;
        for (int i = 0; i < AValues.size(); ++i) markers << QStringLiteral(":W%1").arg(i);
        Db->QDO_ExecuteBound(quarvo::QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_") + ATable) +
                                                     QStringLiteral(" (") + AColumns + QStringLiteral(") VALUES (") +
                                                     markers.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                                 AValues));
    }

    // A database object "MYDB" whose configured connection reaches the fixture's database; not opened: its open
    // connects itself.
    std::unique_ptr<quarvo::TQClass_Database> NewConfiguredDatabase() {
        using namespace quarvo;
        auto database = CreateRoot<TQClass_Database>();
        database->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        TQDOBASDatabase& connection = database->Connection();
        connection.SetShowQDOCursor(false);
        connection.DatabaseSettings().SetConnectionString(TQDO_DataBaseType::FDC_DataBase, SecondConnectionString());
        if (Postgres() || MySQL()) connection.DatabaseSettings().SetSchema(Schema());
        return database;
    }
};

class DatabaseObjectTestBase : public SystemStructuresDatabaseTest {
protected:
    void SetUp() override {
        SystemStructuresDatabaseTest::SetUp();
        if (SetUpStopped()) return;
        Database = quarvo::CreateRoot<quarvo::TQClass_Database>();
        Database->INIT_CreatePhysicalLink(quarvo::TQDO_DataBaseType::FDC_DataBase, QStringLiteral("MYDB"));
        OpenSecondConnection(Database->Connection(), SecondConnectionString());
    }
    void TearDown() override {
        Database.reset();
        SystemStructuresDatabaseTest::TearDown();
    }

    // The four object-type system tables, created and recorded (GEN_VERS included).
    void CreateObjectTypeSystemTables() {
        using namespace quarvo;
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("LOCTYPES"),
                                             TDDLAction::tddl_CheckOrCreate,
                                             {TCheckTableOption::ctopt_AppendExtendedFields}, QString());
        for (const char* table : {"LOCTABS", "LOCTABTY", "LOCSTRS"})
            Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                 TDDLAction::tddl_CheckOrCreate, {}, QString());
        Database->OBJECTTYPE_FindVersionField();
    }

    // The measurement system tables (SYS_INVTYPES ... SYS_DATRELAT) and the register MES_MESREG, created and recorded.
    void CreateMeasurementSystemTables() {
        using namespace quarvo;
        for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS", "DATRELAT"})
            Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                 TDDLAction::tddl_CheckOrCreate, {}, QString());
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("MES_"), QStringLiteral("MESREG"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
    }

    // The object register with the columns the project operations read, INVID unique as in the program's schema.
    void CreateObjectRegister() {
        using namespace quarvo;
        using quarvo::test::AddEntry;
        TQDO_DF_TabDef objects;
        AddEntry(objects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
        AddEntry(objects, "LOCID", TQuarvoFieldType::quarft_Int);
        AddEntry(objects, "LOCTYPE", TQuarvoFieldType::quarft_Text, 8);
        AddEntry(objects, "INVID", TQuarvoFieldType::quarft_Text, 16, 3);
        AddEntry(objects, "OPT_PARAM", TQuarvoFieldType::quarft_Int);
        AddEntry(objects, "PHYSFILE", TQuarvoFieldType::quarft_Text, 20);
        AddEntry(objects, "LONGNAME", TQuarvoFieldType::quarft_Text, 80);
        AddEntry(objects, "ProjectGUID", TQuarvoFieldType::quarft_Text, 38);
        CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
    }

    // The tables of the database whose names hold AStart (from there on, upper case, sorted), without prefix and
    // schema.
    QStringList TablesFrom(const QString& AStart) {
        quarvo::TStringList names;
        Database->Connection().QDO_AccessOnly_GetTableNamesList(names, quarvo::TQDO_DataBaseType::FDC_DataBase);
        QStringList tables;
        for (int i = 0; i < names.Count(); ++i) {
            const QString name = names.Strings(i).toUpper();
            const qsizetype at = name.indexOf(AStart);
            if (at >= 0) tables << name.mid(at);
        }
        tables.sort();
        return tables;
    }

    std::unique_ptr<quarvo::TQClass_Database> Database;
};
