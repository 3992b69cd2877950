// The result structures of the query builder: fields named and described by the tables of a single query, the
// register's sample date of time-stamp data types, the dictionaries of the fields.
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/StringList.h"
#include "queries/sql/TQClass_QQQueryHelper.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include "QueryTestSupport.h"

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

// The closed database with (empty) object-type definitions, a measurement description and a record of the
// dictionaries it was asked to load.
class DescribedQueryDatabase : public test::ClosedQueryDatabase {
    QUARVO_CLASS(DescribedQueryDatabase, test::ClosedQueryDatabase)
public:
    const TQClass_ObjectTypeDefinitions* QueryObjectTypeDefinitions() const override { return Definitions.get(); }
    const TQClass_MeasurementDescription* QueryMeasurementDescription() const override {
        return Measurements.get();
    }
    void QueryLoadDictionaries(TStringList& AList, TDictionaryLoadOptions) override {
        for (int i = 0; i < AList.Count(); ++i) Loaded << AList.Strings(i);
    }

    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    std::unique_ptr<TQClass_MeasurementDescription> Measurements = CreateRoot<TQClass_MeasurementDescription>();
    QStringList Loaded;
};
QUARVO_CLASS_IMPL(DescribedQueryDatabase)

class QueryTableStructureTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        if (!QuarvoSystemStructures) CreateSystemStructures();
    }
    // Data type ABC: READING (N) with the dictionary SOIL, REMARK (C); with time stamps when asked.
    void AddDataType(bool ATimeStamps) {
        auto* type = Database->Measurements->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
        type->SetDescriptor(QStringLiteral("ABC"));
        type->SetDisplayName(QStringLiteral("ABC values"));
        if (ATimeStamps) type->SetOptions(type->Options() | (1u << TQClass_MeasurementDataType::obUseTimpStamp));
        auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
        group->SetDescriptor(QStringLiteral("G1"));
        quint32 id = 0;
        for (const char* name : {"READING", "REMARK"}) {
            TQClass_FieldDef* field =
                group->ParamDefs()->AddField(QLatin1String(name), QLatin1String(id == 0 ? "N" : "C"), 10, 2);
            field->SetField_Grp(QStringLiteral("G1"));
            field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
            field->SetParam_ID(++id);
            if (id == 1) field->SetField_Dic(QStringLiteral("SOIL"));
        }
    }
    // A result table as the driver reports it: SMPDATE (D), READING (N), REMARK (C).
    static std::unique_ptr<TQClass_Table> Result() {
        auto table = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs& fields = *table->TableStructure()->GetFieldDefs();
        fields.AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
        fields.AddField(QStringLiteral("READING"), QStringLiteral("N"), 10, 2);
        fields.AddField(QStringLiteral("REMARK"), QStringLiteral("C"), 10, 0);
        return table;
    }
    QStringList Describe(TQClass_Table& ATable, const QString& ASeparator) {
        TStringList tables;
        tables.Add(QStringLiteral("QUARVO_MES_MESREG"));
        tables.Add(QStringLiteral("QUARVO_MES_ABCTAB01"));
        Helper->MakeGoodTableStructure(
            *Database, ATable, tables, {TQQ_DetectTableStructureOption::dtsopt_LongTableNames},
            {TGoodTableStructureOption::mgoodtso_ExtendFieldNames},
            QStringLiteral("QUARVO_MES_MESREG.SMPDATE, QUARVO_MES_ABCTAB01.READING, QUARVO_MES_ABCTAB01.REMARK"),
            ASeparator);
        QStringList described;
        const TQClass_FieldDefs& fields = *ATable.TableStructure()->GetFieldDefs();
        for (int i = 0; i < fields.Count(); ++i)
            described << fields.GetFieldName(i) + QLatin1Char(' ') + fields.FieldDef(i)->Field_Type();
        return described;
    }

    std::unique_ptr<DescribedQueryDatabase> Database = CreateRoot<DescribedQueryDatabase>();
    std::unique_ptr<TQClass_QQQueryHelper> Helper = CreateRoot<TQClass_QQQueryHelper>();
};

TEST_F(QueryTableStructureTest, TheSampleDateOfATimeStampDataTypeBecomesATimeStamp) {
    struct Case {
        bool TimeStamps;
        const char* Separator;
        QStringList Expected;
    };
    const Case cases[] = {
        {false, ".", {"QUARVO_MES_MESREG.SMPDATE D", "ABC.READING N", "ABC.REMARK C"}},
        {true, ".", {"QUARVO_MES_MESREG.SMPDATE S", "ABC.READING N", "ABC.REMARK C"}},
        {true, ":", {"QUARVO_MES_MESREG:SMPDATE S", "ABC:READING N", "ABC:REMARK C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.TimeStamps).arg(QLatin1String(c.Separator)).toStdString());
        Database = CreateRoot<DescribedQueryDatabase>();
        Helper->ClearExternalTableStrucs();
        AddDataType(c.TimeStamps);
        auto table = Result();
        EXPECT_EQ(Describe(*table, QLatin1String(c.Separator)), c.Expected);
        // The dictionary of READING, asked for once.
        EXPECT_EQ(Database->Loaded, QStringList({"SOIL"}));
    }
}

} // namespace
