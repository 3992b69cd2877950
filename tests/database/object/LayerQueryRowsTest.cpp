// The result rows and result descriptions of a layer-query classification stored in the layer-query tables of every
// database system and read back with the same values.
#include "DatabaseObjectTestSupport.h"

#include "core/TQClass_StringList.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Both sides are compared as text: StoredRows reads the database table, TableRows the table in
// memory, and each value goes through Normal first. Without that step the same number printed as
// 2.50 by one database system and as 2.5 by another would count as a difference.
class LayerQueryRowsTest : public DatabaseObjectTestBase {
protected:
    // The rows of the table as "value|value|..." per row (numbers read back as numbers), in RECID / RES_ID order.
    QStringList StoredRows(const QString& ATable, const QStringList& AColumns, const QString& AOrder) {
        QStringList rows;
        std::vector<QStringList> columns;
        // Each column comes from a SELECT of its own, and the rows are put together again by
        // position. This needs AOrder to give the same order in every query, so it must name a
        // column without duplicates among the rows, such as RECID here.
        for (const QString& column : AColumns)
            columns.push_back(Column(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + Table(ATable) +
                                     QStringLiteral(" ORDER BY ") + AOrder));
        // The first column gives the number of rows, so AColumns must not be empty. A shorter
        // column fills its place with an empty text through value(r).
        for (int r = 0; r < columns.front().size(); ++r) {
            QStringList row;
            for (const QStringList& column : columns) row << Normal(column.value(r));
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The values follow the field order of the table's structure, so the column list passed to
    // StoredRows has to name the columns in that same order.
    static QStringList TableRows(const TQClass_Table& ATable) {
        QStringList rows;
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            QStringList row;
            for (int f = 0; f < ATable.TableStructure()->FieldDefs()->Count(); ++f)
                row << Normal(ATable.GetRecord(r)->GetValue(f));
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    }
    // A number as its shortest text; any other text trimmed. An empty text may come back as NULL.
    static QString Normal(const QString& AValue) {
        if (AValue == QLatin1String("<NULL>")) return QString();
        bool ok = false;
        const double value = AValue.trimmed().toDouble(&ok);
        // With 15 significant digits, 2.1250 becomes 2.125 and 5.0 becomes 5, while ABC123 is no
        // number and stays as it is.
        return ok ? QString::number(value, 'g', 15) : AValue.trimmed();
    }
};

TEST_P(LayerQueryRowsTest, ResultRowsAndDescriptionsReadBackUnchanged) {
    Database->LAYERQUERIES_PrepareTables(TDDLAction::tddl_CheckOrCreate);
    auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
    query->SetObjectTypeDesc(QStringLiteral("TESTBOR"));
    // The condition of both layers is true for every depth, so each row matches twice, and the
    // test expects notUnique to come back true. Of the two, the first layer alone has a result
    // expression and a GUID.
    auto* first = query->Definitions()->Layers()->AddClassToCollection<TQClass_SVQ_Layer>();
    first->SetLayerName(QStringLiteral("First"));
    first->SetLayerDef(QStringLiteral("(1=1)"));
    first->LayerResult()->SetResultExpression(QStringLiteral("2.5"));
    first->LayerResult()->SetResultGUID(4711);
    auto* second = query->Definitions()->Layers()->AddClassToCollection<TQClass_SVQ_Layer>();
    second->SetLayerName(QStringLiteral("Second"));
    second->SetLayerDef(QStringLiteral("(1=1)"));
    auto* classification = query->Execute()->Classifications()->AddClassToCollection<TQClass_SVQ_Operation>();
    classification->IDs()->SetSeparatedIDs(QStringLiteral("1,2"), QLatin1Char(','), false, false);
    TQuarvoObjectLayerQueryInfo info;
    info.ObjectID = 7;
    info.ObjectDescriptor = QStringLiteral("TESTBOR");
    query->SVQMain_InitLayerQueryExecute(info);

    auto layers = CreateRoot<TQClass_Table>();
    layers->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
    layers->TableStructure()->GetDescription()->SetTab_Type(2);
    for (const char* depth : {"2", "4.125", "7"}) {
        TQClass_Record* record = layers->AppendRecord();
        record->RecordID = layers->RecordCount();
        record->SetValue(0, QLatin1String(depth));
    }

    auto rows = CreateRoot<TQClass_Table>();
    ASSERT_TRUE(Database->TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQLAYER"), *rows));
    bool notUnique = false;
    ASSERT_TRUE(query->SVQMain_CalcOperationLayer(TSVQ_Operation::qlqo_class, *layers, 1, QStringLiteral("ABC123"), 5,
                                                  *rows, {}, notUnique));
    EXPECT_TRUE(notUnique);
    ASSERT_EQ(rows->RecordCount(), 3);
    Database->Connection().InsertTableData(Database->Connection().QDO_GetPrefixTabName(QStringLiteral("QLQ_LAYER")),
                                           *rows, true);
    const QStringList layerColumns{"PRJ_ID", "LOCID",  "RECID",     "QLQ_ID", "DEPTHFROM",
                                   "DEPTHTO", "THICKNESS", "RES_ID", "RES_VALUE", "RES_ERR"};
    EXPECT_EQ(StoredRows(QStringLiteral("QUARVO_QLQ_LAYER"), layerColumns, QStringLiteral("RECID")), TableRows(*rows));
    // The second layer reaches from the depth before it, 2, to its own, 4.125, which gives the
    // thickness 2.125. In front stand the project ABC123, the object 7 from info, the record 2 and
    // the query 5; the result is number 1 with the first layer's value 2.5.
    EXPECT_EQ(TableRows(*rows).value(1), QStringLiteral("ABC123|7|2|5|2|4.125|2.125|1|2.5|1"));

    auto descriptions = CreateRoot<TQClass_Table>();
    ASSERT_TRUE(Database->TABLE_SetStructureFromDatabaseStructure(QStringLiteral("QLQDESC"), *descriptions));
    query->GetResultDescriptions(TSVQ_Operation::qlqo_class, 1, 5, *descriptions);
    // Each of the two layers gives one description, also the second, which has no result
    // expression.
    ASSERT_EQ(descriptions->RecordCount(), 2);
    Database->Connection().InsertTableData(Database->Connection().QDO_GetPrefixTabName(QStringLiteral("QLQ_RESDESC")),
                                           *descriptions, true);
    EXPECT_EQ(StoredRows(QStringLiteral("QUARVO_QLQ_RESDESC"), {"QLQ_ID", "RES_ID", "RES_NAME", "RES_EXPR", "RES_GUID"},
                         QStringLiteral("RES_ID")),
              TableRows(*descriptions));
    EXPECT_EQ(TableRows(*descriptions).value(0), QStringLiteral("5|1|First|2.5|4711"));
}

// Without an instantiation GoogleTest has no parameters for the fixture, and the TEST_P bodies do
// not run.
QUARVO_INSTANTIATE_DATABASES(LayerQueryRowsTest);

} // namespace
