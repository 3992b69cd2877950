// The result structures of the query builder: fields named and described by the tables of a single query, the
// register's sample date of time-stamp data types, the dictionaries of the fields.
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include "QueryTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace quarvo;

namespace {

// The closed database with (empty) object-type definitions, a measurement description and a record of the
// dictionaries it was asked to load.
class DescribedQueryDatabase : public test::ClosedQueryDatabase {
    QUARVO_CLASS(DescribedQueryDatabase, test::ClosedQueryDatabase)
public:
    // The caller gets a plain pointer, while the unique_ptr member below stays the owner. The
    // pointer therefore dies with this database object, which matters where a test replaces its
    // Database.
    const TQClass_ObjectTypeDefinitions* QueryObjectTypeDefinitions() const override { return Definitions.get(); }
    const TQClass_MeasurementDescription* QueryMeasurementDescription() const override {
        return Measurements.get();
    }
    // Only notes the names and loads nothing. Names are appended without removing duplicates, so a
    // dictionary requested twice would appear twice in Loaded.
    void QueryLoadDictionaries(TStringList& AList, TDictionaryLoadOptions) override {
        for (int i = 0; i < AList.Count(); ++i) Loaded << AList.Strings(i);
    }

    // Created together with the object, so both queries above answer with an object, where the
    // base class answers with nullptr.
    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    std::unique_ptr<TQClass_MeasurementDescription> Measurements = CreateRoot<TQClass_MeasurementDescription>();
    QStringList Loaded;
};
QUARVO_CLASS_IMPL(DescribedQueryDatabase)

class QueryTableStructureTest : public QuarvoTest {
protected:
    // The system structures are global. They are created only when missing, so tests that run
    // later in the same process can use the ones already there.
    void SetUp() override {
        QuarvoTest::SetUp();
        if (!QuarvoSystemStructures) CreateSystemStructures();
    }
    // Data type ABC: READING (N) with the dictionary SOIL, REMARK (C); with time stamps when asked.
    void AddDataType(bool ATimeStamps) {
        auto* type = Database->Measurements->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("ABC"));
        type->SetDisplayName(QStringLiteral("ABC values"));
        // The option is a bit number, not a mask, hence the shift. The or keeps the options that
        // the data type already has.
        if (ATimeStamps) type->SetOptions(type->Options() | (1u << TQClass_MeasurementDataType::obUseTimpStamp));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        // Serves as loop position and as parameter number. READING meets 0, so it becomes N, gets
        // parameter 1 and the dictionary. REMARK meets 1, so it becomes C, gets parameter 2 and no
        // dictionary.
        quint32 id = 0;
        for (const char* name : {"READING", "REMARK"}) {
            TQClass_FieldDef* field =
                group->ParamDefs()->AddField(QLatin1String(name), QLatin1String(id == 0 ? "N" : "C"), 10, 2);
            field->SetField_Grp(QStringLiteral("G1"));
            // Count is read after AddField, so the number already includes the new field.
            field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
            field->SetParam_ID(++id);
            if (id == 1) field->SetField_Dic(QStringLiteral("SOIL"));
        }
    }
    // A table with fields of these names and type letters.
    static std::unique_ptr<TQClass_Table> NewTable(std::initializer_list<std::pair<const char*, const char*>> AFields) {
        auto table = CreateRoot<TQClass_Table>();
        for (const auto& [name, letter] : AFields)
            table->TableStructure()->GetFieldDefs()->AddField(QLatin1String(name), QLatin1String(letter), 10, 2);
        return table;
    }
    // A result table as the driver reports it.
    static std::unique_ptr<TQClass_Table> Result() {
        return NewTable({{"SMPDATE", "D"}, {"READING", "N"}, {"REMARK", "C"}});
    }
    // The register and the data type's table.
    static TStringList MeasurementTables() {
        // The order matters to the tests: the register comes first and the data type's table
        // second, so a field found only in the second shows that the search goes on past the
        // first.
        TStringList tables;
        tables.Add(QStringLiteral("QUARVO_MES_MESREG"));
        tables.Add(QStringLiteral("QUARVO_MES_ABCTAB01"));
        return tables;
    }
    // Has the helper rework ATable in place, then reads the fields back as "name type". The select
    // list names the columns in the order of Result(), so SMPDATE, the first column, belongs to
    // QUARVO_MES_MESREG and the other two to the data type's table.
    QStringList Describe(TQClass_Table& ATable, const QString& ASeparator) {
        Helper->MakeGoodTableStructure(
            *Database, ATable, MeasurementTables(), {TQQ_DetectTableStructureOption::dtsopt_LongTableNames},
            {TGoodTableStructureOption::mgoodtso_ExtendFieldNames},
            QStringLiteral("QUARVO_MES_MESREG.SMPDATE, QUARVO_MES_ABCTAB01.READING, QUARVO_MES_ABCTAB01.REMARK"),
            ASeparator);
        QStringList described;
        const TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
        for (int i = 0; i < fields.Count(); ++i)
            described << fields.GetFieldName(i) + QLatin1Char(' ') + fields.FieldDef(i)->Field_Type();
        return described;
    }

    // Tests may replace the database, while the helper stays for the whole test. Whatever the
    // helper keeps from an earlier database has to be cleared by the test itself.
    std::unique_ptr<DescribedQueryDatabase> Database = CreateRoot<DescribedQueryDatabase>();
    std::unique_ptr<TQClass_QQQueryHelper> Helper = CreateRoot<TQClass_QQQueryHelper>();
};

// The driver reports SMPDATE as D in each case. Only the time stamp option of the data type turns
// it into S, and the separator changes nothing but the character between table and field name.
TEST_F(QueryTableStructureTest, TheSampleDateOfATimeStampDataTypeBecomesATimeStamp) {
    struct Case {
        bool TimeStamps;
        const char* Separator;
        QStringList Expected;
    };
    // The register keeps its full table name in the extended field names, while the data type's
    // table is replaced by the descriptor: QUARVO_MES_ABCTAB01.READING is expected as ABC.READING,
    // or as ABC:READING with the other separator.
    const Case cases[] = {
        {false, ".", {"QUARVO_MES_MESREG.SMPDATE D", "ABC.READING N", "ABC.REMARK C"}},
        {true, ".", {"QUARVO_MES_MESREG.SMPDATE S", "ABC.READING N", "ABC.REMARK C"}},
        {true, ":", {"QUARVO_MES_MESREG:SMPDATE S", "ABC:READING N", "ABC:REMARK C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.TimeStamps).arg(QLatin1String(c.Separator)).toStdString());
        // Each case needs its own database. Otherwise ABC would be added a second time beside the
        // one with the former options, and Loaded would still hold the entry of the case before.
        Database = CreateRoot<DescribedQueryDatabase>();
        // The helper is shared by the cases, so the external table structures it holds are dropped
        // before the same table name stands for a data type with other options.
        Helper->ClearExternalTableStrucs();
        AddDataType(c.TimeStamps);
        auto table = Result();
        EXPECT_EQ(Describe(*table, QLatin1String(c.Separator)), c.Expected);
        // The dictionary of READING, asked for once.
        EXPECT_EQ(Database->Loaded, QStringList({"SOIL"}));
    }
}

// A column that the driver numbered because its name came twice ("READING_1") is described by its field, which
// any table of the list may hold when the select list names it without a table.
TEST_F(QueryTableStructureTest, AColumnNumberedByTheDriverTakesTheDefinitionOfItsField) {
    AddDataType(false);
    // The types are swapped on purpose against those of AddDataType. The N and C expected below
    // can thus come only from the field definitions and not from the driver's columns.
    auto table = NewTable({{"READING_1", "C"}, {"REMARK_2", "N"}});
    Helper->MakeGoodTableStructure(*Database, *table, MeasurementTables(),
                                   {TQQ_DetectTableStructureOption::dtsopt_LongTableNames},
                                   {TGoodTableStructureOption::mgoodtso_ExtendFieldNames},
                                   QStringLiteral("READING_1, REMARK_2"), QStringLiteral("."));
    const TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    QStringList described;
    for (int i = 0; i < fields.Count(); ++i)
        described << fields.GetFieldName(i) + QLatin1Char(' ') + fields.FieldDef(i)->Field_Type();
    // The number is gone from the name as well: READING_1 becomes ABC.READING.
    EXPECT_EQ(described, QStringList({"ABC.READING N", "ABC.REMARK C"}));
}

TEST_F(QueryTableStructureTest, PublicationFieldsTakeTheDefinitionsOfTheTables) {
    AddDataType(false);
    // All columns start as C, so a D or N in the result shows a definition taken from a table.
    // ELSEWHERE is in neither table and must come out unchanged.
    auto table = NewTable({{"QUARVO_MES_MESREG.SMPDATE", "C"}, {"READING", "C"}, {"ELSEWHERE", "C"}});
    // Taken before the call and read after it, so MakeGoodTableStructureSQL has to change these
    // definitions in place and must not put another collection in their stead.
    const TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
    Helper->MakeGoodTableStructureSQL(*Database, MeasurementTables(), *table);
    // Name, type and dictionary are joined by blanks. A field without a dictionary therefore ends
    // in a blank, as in "SMPDATE D ". The table name in front of SMPDATE is expected to be
    // dropped.
    QStringList described;
    for (int i = 0; i < fields.Count(); ++i)
        described << fields.GetFieldName(i) + QLatin1Char(' ') + fields.FieldDef(i)->Field_Type() +
                         QLatin1Char(' ') + fields.FieldDef(i)->Field_Dic();
    // READING is not in the register: the data-type table, the second of the list, has it.
    EXPECT_EQ(described, QStringList({"SMPDATE D ", "READING N SOIL", "ELSEWHERE C "}));
}

TEST_F(QueryTableStructureTest, TheFieldTreeHasANodeForEveryTableThatTheOptionsKeep) {
    AddDataType(false);
    auto single = CreateRoot<TQClass_QQSingleQuery>();
    single->SetQueryType(TQQ_SingleQueryType::qqsqt_UserTemplate);
    single->Tables()->AddTable(QStringLiteral("QUARVO_MES_MESREG"));
    single->Tables()->AddTable(QStringLiteral("QUARVO_MES_ABCTAB01"));
    using enum TLTO_BuildFieldListOption;
    struct Case {
        TLTO_BuildFieldListOptions Options;
        QStringList Nodes;
        QString ABCItem; // the qualified name of READING below the data type's node
    };
    const QString mesreg = QStringLiteral("Sample registration   [QUARVO_MES_MESREG]");
    const QString abc = QStringLiteral("ABC values   [QUARVO_MES_ABCTAB01]");
    // The first three cases choose the nodes, the last two what stands before the field name in
    // the brackets. Without the data type's node no item is looked at, so ABCItem stays empty in
    // the third case.
    const Case cases[] = {
        {{}, {mesreg, abc}, "[READING]"},
        {{lbtvo_DatTypeTabsOnly}, {abc}, "[READING]"},
        {{lbtvo_DatTypeTabsExcluse}, {mesreg}, ""},
        {{lbtvo_AppendDatTypeDesc}, {mesreg, abc}, "[ABC:READING]"},
        {{lbtvo_AppendTabDesc}, {mesreg, abc}, "[QUARVO_MES_ABCTAB01:READING]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nodes.join(QLatin1Char('|')).toStdString() + c.ABCItem.toStdString());
        // A new tree for each case, so the nodes counted below come from this call alone.
        auto tree = CreateRoot<TQClass_QuarvoTree>();
        Helper->BuildTableParameters(*Database, *single, *tree, c.Options, QString());
        QStringList nodes;
        QString abcItem;
        // Items() is expected to list only the table nodes. The fields hang below them and are
        // reached through GetFirstChild and GetNextSibling.
        for (int i = 0; i < tree->Items()->Count(); ++i) {
            const TQClass_QuarvoTreeNode* node = tree->Items()->Node(i);
            nodes << node->Text();
            // The register's node counts for the node list, but only the fields of the data type
            // are examined.
            if (node->Text() != abc) continue;
            // The items are sorted by their long names.
            QStringList items;
            for (const TQClass_QuarvoTreeNode* item = node->GetFirstChild(); item; item = item->GetNextSibling())
                items << item->Text();
            // The comparison is that of QString's operator<, by character code and case-sensitive.
            EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
            // The ending fits the plain and the extended form alike. Cutting from the last bracket
            // removes the long name in front, which leaves "[READING]" or "[ABC:READING]" for the
            // comparison.
            for (const QString& item : items)
                if (item.endsWith(QStringLiteral("READING]"))) abcItem = item.mid(item.lastIndexOf(QLatin1Char('[')));
        }
        EXPECT_EQ(nodes, c.Nodes);
        EXPECT_EQ(abcItem, c.ABCItem);
    }
}

} // namespace
