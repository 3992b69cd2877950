/*
 * Runs the database object's layer queries, register lookups and configured statements on real
 * tables. Each test first creates its tables, fills them with rows chosen so that some must be
 * found and others must not, then calls the database object and checks either the returned data or
 * the number of rows left. Rows go in through the plain connection, apart from the methods under
 * test. The last test runs on SQLite only and changes the global configuration between its calls.
 */
#include "DatabaseObjectTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/QDO_SQLText.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class LayerQueriesTest : public DatabaseObjectTestBase {
protected:
    // Writes one row with bound values. Two values give the markers ":W0,:W1", so the column list
    // must name as many columns as there are values and in the same order. Table and column names
    // become part of the statement text; only the values are bound.
    void Insert(const QString& ATable, const QString& AColumns, const QVariantList& AValues) {
        QStringList markers;
        for (int i = 0; i < AValues.size(); ++i) markers << QStringLiteral(":W%1").arg(i);
        Db->QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Table(ATable) + QStringLiteral(" (") +
                                             AColumns + QStringLiteral(") VALUES (") + markers.join(QLatin1Char(',')) +
                                             QLatin1Char(')'),
                                         AValues));
    }
    // An empty answer would count as 0, because value(0) then gives a default entry. The tests
    // expect 1 each time, so that case would not pass unnoticed.
    int Count(const QString& ATable) {
        return Column(QStringLiteral("SELECT COUNT(*) FROM ") + Table(ATable)).value(0).toInt();
    }
};

TEST_P(LayerQueriesTest, ExecutedQueriesAndTheirLayersPerObject) {
    // Has to come first: it creates the layer query tables that the inserts below write to.
    Database->LAYERQUERIES_PrepareTables(TDDLAction::tddl_CheckOrCreate);
    EXPECT_TRUE(Database->HasLayerQueryTables());
    EXPECT_TRUE(Database->DatabaseStructures()->HasTable(QStringLiteral("QLQLAYER")));
    for (int id : {1, 2}) {
        Insert(QStringLiteral("QUARVO_QLQ_EXECUTE"), QStringLiteral("QLQ_ID, OP_NAME, OP_TIME"),
               {id, QStringLiteral("Query %1").arg(id), QStringLiteral("10:0%1").arg(id)});
        Insert(QStringLiteral("QUARVO_QLQ_RESDESC"), QStringLiteral("QLQ_ID, RES_ID"), {id, 1});
    }
    // Object 7 gets four layers from query 1, with depths 1.5, 3.0, 4.5 and 6.0 and values 10, 20,
    // 30 and 40.
    for (int layer = 1; layer <= 4; ++layer)
        Insert(QStringLiteral("QUARVO_QLQ_LAYER"), QStringLiteral("PRJ_ID, LOCID, RECID, QLQ_ID, DEPTHTO, RES_VALUE"),
               {QStringLiteral("ABC123"), 7, layer, 1, layer * 1.5, layer * 10});
    // One layer of another object and another query. It must not show up for object 7, and it is
    // the row that has to survive the deletion at the end.
    Insert(QStringLiteral("QUARVO_QLQ_LAYER"), QStringLiteral("PRJ_ID, LOCID, RECID, QLQ_ID, DEPTHTO, RES_VALUE"),
           {QStringLiteral("ABC123"), 8, 1, 2, 1.0, 99});

    auto executed = CreateRoot<TQClass_Table>();
    Database->LAYERQUERIES_GetExecutedQueries(*executed);
    EXPECT_EQ(executed->RecordCount(), 2);

    // Four layers for a table of four records: appended behind its fields; five records: unchanged.
    const auto resultTable = [](int ARecords) {
        auto table = CreateRoot<TQClass_Table>();
        table->TableStructure()->GetFieldDefs()->AddTextFieldDef(QStringLiteral("LAYER"), 20, QStringLiteral("LAYER"));
        for (int i = 0; i < ARecords; ++i) table->AppendRecord()->SetValue(0, QString::number(i));
        return table;
    };
    auto four = resultTable(4);
    // Field 0 is the table's own, so the added fields start at 1. Record 3 receives the value of
    // the fourth layer, 4 * 10 = 40: layers and records are paired by their order, which is why
    // their numbers must agree.
    Database->TABLES_QLQLayers(four.get(), QStringLiteral("7"), QStringLiteral("ABC123"));
    EXPECT_EQ(four->GetRecord(0)->GetValue(1), QStringLiteral("1"));
    EXPECT_EQ(four->GetRecord(0)->GetValue(2), QStringLiteral("Query 1"));
    EXPECT_EQ(four->GetRecord(3)->GetValue(3), QStringLiteral("40"));
    auto five = resultTable(5);
    Database->TABLES_QLQLayers(five.get(), QStringLiteral("7"), QStringLiteral("ABC123"));
    EXPECT_EQ(five->GetRecord(0)->GetValue(1), QString());
    // The object number arrives as text and has to be a whole number; anything else is refused
    // with a conversion error.
    EXPECT_THROW(Database->TABLES_QLQLayers(four.get(), QStringLiteral("7 OR 1=1"), QStringLiteral("ABC123")),
                 EConvertError);

    // Deleting query 1 clears its rows from all three tables: the executed queries and the result
    // descriptions go from 2 to 1, the layers from 5 to 1.
    Database->LAYERQUERIES_DeleteExecutedQuery(1);
    EXPECT_EQ(Count(QStringLiteral("QUARVO_QLQ_EXECUTE")), 1);
    EXPECT_EQ(Count(QStringLiteral("QUARVO_QLQ_RESDESC")), 1);
    EXPECT_EQ(Count(QStringLiteral("QUARVO_QLQ_LAYER")), 1);
}

TEST_P(LayerQueriesTest, ImperialObjectsDataSequenceRowsAndFilterWells) {
    TQDO_DF_TabDef objects;
    AddEntry(objects, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(objects, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(objects, "LOCTYPE", TQuarvoFieldType::quarft_Text, 8);
    AddEntry(objects, "OPT_PARAM", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_LOC_LOCREG"), objects);
    // The parameter 8 is not zero and still does not count as imperial; the 12 of the next object
    // has the bit of value 4 in addition. Both rows are used again below, where the object type
    // decides.
    Insert(QStringLiteral("QUARVO_LOC_LOCREG"), QStringLiteral("PRJ_ID, LOCID, LOCTYPE, OPT_PARAM"),
           {QStringLiteral("ABC123"), 1, QStringLiteral("ENISO002"), 8});
    EXPECT_FALSE(Database->HasImperialObjects());
    Insert(QStringLiteral("QUARVO_LOC_LOCREG"), QStringLiteral("PRJ_ID, LOCID, LOCTYPE, OPT_PARAM"),
           {QStringLiteral("ABC123"), 2, QStringLiteral("BORE"), 12});
    EXPECT_TRUE(Database->HasImperialObjects());

    TQDO_DF_TabDef filters;
    AddEntry(filters, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(filters, "LOCID", TQuarvoFieldType::quarft_Int);
    AddEntry(filters, "INVID", TQuarvoFieldType::quarft_Text, 16);
    CreateTable(QStringLiteral("QUARVO_LOC_FILREG"), filters);
    Insert(QStringLiteral("QUARVO_LOC_FILREG"), QStringLiteral("PRJ_ID, LOCID, INVID"),
           {QStringLiteral("ABC123"), 1, QStringLiteral("ABC1230001FIL001")});
    Insert(QStringLiteral("QUARVO_LOC_FILREG"), QStringLiteral("PRJ_ID, LOCID, INVID"),
           {QStringLiteral("ABC123"), 2, QStringLiteral("ABC1230002FIL001")});
    TStringList wells;
    // Both objects have a filter entry, but only object 1 is registered with the type ENISO002, so
    // the entry of the BORE object is left out.
    Database->GetENISO0002FilData(wells);
    EXPECT_EQ(wells.ToQStringList(), QStringList({QStringLiteral("ABC1230001FIL001")}));

    TQDO_DF_TabDef sequences;
    AddEntry(sequences, "PRJ_ID", TQuarvoFieldType::quarft_Text, 6);
    AddEntry(sequences, "LOCID", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_LOC_BORESND"), sequences);
    // Object 1 has two rows and object 2 has one. Deleting for object 1 must remove both of its
    // rows and leave the other.
    for (int object : {1, 1, 2})
        Insert(QStringLiteral("QUARVO_LOC_BORESND"), QStringLiteral("PRJ_ID, LOCID"), {QStringLiteral("ABC123"), object});
    Database->DATASEQ_DeleteSndData(QStringLiteral("BORESND"), QStringLiteral("ABC123"), 1);
    EXPECT_EQ(Count(QStringLiteral("QUARVO_LOC_BORESND")), 1);
    // The descriptor becomes part of a table name and cannot be bound as a value, so a text that
    // is no plain name has to be refused.
    EXPECT_ANY_THROW(Database->DATASEQ_DeleteSndData(QStringLiteral("BORESND; DROP"), QStringLiteral("ABC123"), 1));
}

TEST_P(LayerQueriesTest, TheCustomersElevationAndDistrictQueries) {
    if (!Sqlite()) GTEST_SKIP() << "the customer's statements are the customer's SQL; one system shows their handling";
    TQDO_DF_TabDef points;
    AddEntry(points, "ID", TQuarvoFieldType::quarft_Int);
    CreateTable(QStringLiteral("QUARVO_POINTS"), points);
    // The single row has ID 1: a statement asking for ID 1 finds something, one asking for ID 2
    // finds nothing.
    Db->QDO_ExecDirect(QStringLiteral("INSERT INTO QUARVO_POINTS (ID) VALUES (1)"));
    // The global configuration must exist before it is dereferenced in the next line. The
    // reference taken there is to the live settings, so each new statement applies to the next
    // call.
    InitQuarvoConfig(QStringList());
    TQClass_QuarvoConfigSpecialFunctions& settings = *QuarvoConfig->GetConfigSpecialFunctions();

    QString message;
    // No statement is configured yet, which is an error and not an elevation.
    EXPECT_THROW(Database->ROTEX_GetHoehe(QStringLiteral("1"), QStringLiteral("2"), message), EQuarvoError);
    // The two places take the two coordinates. The second is multiplied by 0, so the result is the
    // first less 3500000.
    settings.ROTEXGetHoehe = QStringLiteral("SELECT %s - 3500000 + 0 * %s FROM QUARVO_POINTS WHERE ID = 1");
    // The decimal comma is accepted, and 123.456 comes back rounded to two decimals.
    EXPECT_DOUBLE_EQ(Database->ROTEX_GetHoehe(QStringLiteral("3500123,456"), QStringLiteral("2"), message), 123.46);
    EXPECT_TRUE(message.isEmpty());
    // 3497990 - 3500000 gives -2010. Such a value is still returned, but the message now explains
    // it; -2002 below has a text of its own.
    EXPECT_DOUBLE_EQ(Database->ROTEX_GetHoehe(QStringLiteral("3497990"), QStringLiteral("2"), message), -2010);
    EXPECT_EQ(message, GetText(2787) + QStringLiteral(":-2010: ") + GetText(2893));
    EXPECT_DOUBLE_EQ(Database->ROTEX_GetHoehe(QStringLiteral("3497998"), QStringLiteral("2"), message), -2002);
    EXPECT_EQ(message, GetText(2787) + QStringLiteral(":-2002: ") + GetText(9150));
    // The coordinates are numbers before anything runs.
    EXPECT_THROW(Database->ROTEX_GetHoehe(QStringLiteral("1) OR (1=1"), QStringLiteral("2"), message), EConvertError);
    settings.ROTEXGetHoehe = QStringLiteral("SELECT %s + %s FROM QUARVO_POINTS WHERE ID = 2");
    // No row has ID 2, and the missing result is reported as -2001.
    EXPECT_DOUBLE_EQ(Database->ROTEX_GetHoehe(QStringLiteral("1"), QStringLiteral("2"), message), -2001);

    // The condition comes down to ID = first coordinate, so "1" finds the row and "2" finds none.
    settings.ROTEXGetGemarkung = QStringLiteral("SELECT 'Hafen' FROM QUARVO_POINTS WHERE ID = %s + 0 * %s");
    EXPECT_EQ(Database->ROTEX_GetGemarkung(QStringLiteral("1"), QStringLiteral("5")), QStringLiteral("Hafen"));
    // Caught by hand because the error number is checked too; if nothing is thrown, FAIL reports
    // it.
    try {
        Database->ROTEX_GetGemarkung(QStringLiteral("2"), QStringLiteral("5"));
        FAIL() << "no district";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.QDError(), 9137);
    }
}

QUARVO_INSTANTIATE_DATABASES(LayerQueriesTest);

} // namespace
