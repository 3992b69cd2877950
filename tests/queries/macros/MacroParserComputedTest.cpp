// Computed placeholders: statistics over the table and over child samples, design-profile values and areas, and
// the number texts they give.
#include "queries/macros/TQClass_MacroParser.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "queries/macros/IQuarvoMacroObject.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

using namespace quarvo;

namespace {

// The loaded records of a related data type, as the measurement layer hands them on.
class FakeDataTypeData : public TQ_Quarvo, public IQuarvoMacroDataTypeData {
    QUARVO_CLASS(FakeDataTypeData, TQ_Quarvo)
public:
    QString DataTypeDesc() const override { return Descriptor; }
    TQClass_Table* LoadedDataTypeTable() const override { return Table.get(); }
    QString Descriptor;
    std::unique_ptr<TQClass_Table> Table;
};

} // namespace

QUARVO_CLASS_IMPL(FakeDataTypeData)

namespace {

// A table with the given fields ("INVID" text, the others real) and rows of values.
std::unique_ptr<TQClass_Table> MakeTable(const QStringList& AFields, const QList<QStringList>& ARows) {
    // Values are matched to fields by position, so a row has to follow the order of AFields; the
    // numeric column arguments in the tests count that order from 0.
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    for (const QString& name : AFields)
        if (name == QLatin1String("INVID"))
            defs->AddTextFieldDef(name, 16, name);
        else
            defs->AddDoubleFieldDef(name, name)->SetField_Dec(2);
    for (const QStringList& row : ARows) {
        TQClass_Record* record = table->AppendRecord();
        for (int i = 0; i < row.size(); ++i) record->SetValue(i, row[i]);
    }
    return table;
}

class MacroParserComputedTest : public QuarvoTest {
protected:
    // The one reference of a one-macro parser, its kind and field set by hand as a parse step would.
    TQClass_MacroParameter* Reference(const QString& AMacro, TMacroType AType = TMacroType::mpmact_Numeric) {
        // The reference at position 0 exists once PrepareParameterReferences has built the list
        // from the collected macros. It belongs to this macro if the list was empty before, hence
        // the ClearAll ahead of it in the loops.
        Parser->Macros()->CheckAddMacro(AMacro, AType);
        Parser->PrepareParameterReferences();
        return Parser->ParameterReferences()->Parameter(0);
    }
    std::unique_ptr<TQClass_MacroParser> Parser = CreateRoot<TQClass_MacroParser>();
};

} // namespace

// Row 3 is the record under edit and matches the first condition, yet MAX expects 7.0000 from row
// 1 and not its 8.0. COUNT expects 3, as many as there are A'1 rows with the edited one. DEPTH > 1
// selects rows 1 to 3, whose smallest PH is the 2 of row 2.
TEST_F(MacroParserComputedTest, StatisticsOverTheTableLeaveOutTheEditedRecordAndNeedASelection) {
    auto table = MakeTable({"INVID", "PH", "DEPTH"},
                           {{"A'1", "6.5", "1"}, {"A'1", "7.0", "2"}, {"B", "2", "3"}, {"A'1", "8.0", "4"}});
    TQClass_Record* edited = table->GetRecord(3);
    edited->SetRecordState(TRecordState::trst_update);
    struct Case {
        const char* Macro;
        const char* Value;
    };
    const Case cases[] = {
        // the record condition selects (a quote in a value is doubled); the results take the display format
        {"$%COND[#INVID#='A''1']MIN>PH$", "6.5000"},
        {"$%COND[#INVID#='A''1']MAX>PH$", "7.0000"},
        {"$%COND[#INVID#='A''1']COUNT>PH$", "3"},
        {"$%COND[#DEPTH#>1]MIN>PH$", "2.0000"},
        // without a condition nothing is selected
        {"$MAX>DEPTH$", ""},
        {"$COUNT>DEPTH$", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Macro);
        Parser->ClearAll();
        Reference(QLatin1String(c.Macro));
        // Parsing needs the field definitions to recognise the names, and the calculation builds
        // on what it found. No table is passed there, so the other rows are reached through the
        // edited record.
        Parser->ParseRecordStructureParameters(table->TableStructure()->GetFieldDefs());
        Parser->CalculateRecordStructureParameters(edited);
        EXPECT_EQ(Parser->ParameterReferences()->Parameter(0)->RecordValue(), QLatin1String(c.Value));
    }
}

TEST_F(MacroParserComputedTest, StatisticsOverChildSamples) {
    auto data = CreateRoot<FakeDataTypeData>();
    data->Descriptor = QStringLiteral("ABC");
    // field 2 of the evaluated record is its sample id; the children name it in PARSMPID
    auto parent = MakeTable({"INVID", "X", "SMPID"}, {{"A", "", "7"}});
    struct Case {
        const char* Macro;
        QList<const char*> Values;
        const char* Result;
    };
    // A negative value enters the sum with its magnitude: 1.5 + 0.2 = 1.7, and @B(0.5) weights it
    // by half: 1.5 + 0.2 * 0.5 = 1.6. The value -99 is left out altogether. The deviation divides
    // by n - 1: the mean is 5, the squared differences add up to 32, and the root of 32 / 7 is
    // 2.138. With one value or none there is no spread and 0 is expected.
    const Case cases[] = {
        {"$SUM>ABC:VAL$", {"1.5", "-0.2"}, "1.7"},
        {"$SUM>ABC:VAL@B(0.5)$", {"1.5", "-0.2"}, "1.6"},
        {"$SUM>ABC:VAL$", {"1.5", "-99"}, "1.5"},
        {"$STDDEV>ABC:VAL$", {"2", "4", "4", "4", "5", "5", "7", "9"}, "2.1380899353"},
        {"$STDDEV>ABC:VAL$", {"3"}, "0"},
        {"$STDDEV>ABC:VAL$", {}, "0"},
        {"$COUNT>ABC:VAL$", {}, "0"},
        {"$MEAN>ABC:VAL$", {"1", "2"}, "1.5"},
    };
    // Other data types get null. The lambda reads data when it is called, so it serves the table
    // of the running case although it is set once.
    Parser->OnGetDataTypeData = [&](TObject*, const QString&, const QString& ARelated) -> TQ_Quarvo* {
        return ARelated == QLatin1String("ABC") ? data.get() : nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Macro);
        QList<QStringList> rows;
        for (const char* value : c.Values) rows << QStringList{QStringLiteral("7"), QLatin1String(value)};
        rows << QStringList{QStringLiteral("8"), QStringLiteral("100")}; // another sample's child
        data->Table = MakeTable({"PARSMPID", "VAL"}, rows);
        Parser->ClearAll();
        TQClass_MacroParameter* ref = Reference(QLatin1String(c.Macro));
        ref->SetParameterType(TMacroParameterType::mpaty_SubDataType);
        // Cuts out the text before the first >, such as SUM or STDDEV, which names the statistic.
        ref->DetectStatisticType(ref->Parameter().section(QLatin1Char('>'), 0, 0));
        ref->SetDataTypeDescriptor(QStringLiteral("ABC"));
        // Column 1 is VAL in the child table built above; it counts in that table and not in the
        // parent's.
        ref->SetParameterIndex(1);
        ref->ParameterDef()->SetFieldTypeType(TQuarvoFieldType::quarft_Double);
        Parser->CalculateSubDataTypeParameters(parent->GetRecord(0));
        EXPECT_EQ(ref->RecordValue(), QLatin1String(c.Result));
    }
}

TEST_F(MacroParserComputedTest, DesignProfileValuesAndAreas) {
    auto profile = MakeTable({"DEPTH", "TEMP"}, {{"0", "10"}, {"2", "20"}, {"4", ""}});
    using P = TQClass_MacroParser;
    // After the table come the depth column, the value column and the depth. Depth 1 lies halfway
    // between 0 and 2, so 10 + (20 - 10) / 2 = 15.
    EXPECT_EQ(P::CalculateDesignProfileValue(*profile, 0, 1, 1), "15");
    EXPECT_EQ(P::CalculateDesignProfileValue(*profile, 0, 1, 2), "20");
    // Nothing can be interpolated towards the empty TEMP at 4, and depth 5 lies past the last
    // record; both give an empty text.
    EXPECT_EQ(P::CalculateDesignProfileValue(*profile, 0, 1, 3), "");
    EXPECT_EQ(P::CalculateDesignProfileValue(*profile, 0, 1, 5), "");
    auto full = MakeTable({"DEPTH", "TEMP"}, {{"0", "10"}, {"2", "20"}, {"4", "30"}});
    // Trapezoids are summed from the first record: (10 + 20) / 2 * 2 = 30 down to depth 2, then
    // with the interpolated 25 at depth 3 (20 + 25) / 2 * 1 = 22.5, together 52.5. Down to 4 the
    // second piece is 50, which makes 80.
    EXPECT_EQ(P::CalculateDesignProfileArea(*full, 0, 1, 3), "52.5");
    EXPECT_EQ(P::CalculateDesignProfileArea(*full, 0, 1, 4), "80");
    EXPECT_EQ(P::CalculateDesignProfileArea(*full, 0, 1, 6), "");
    // above the first record the piece up to the depth counts negative: (10 + 5) / 2 * -1
    EXPECT_EQ(P::CalculateDesignProfileArea(*full, 0, 1, -1), "-7.5");
    // An area of no height is still a result, 0, and differs from the empty text for no result.
    EXPECT_EQ(P::CalculateDesignProfileArea(*full, 0, 1, 0), "0");
    // two first records at one depth below the depth: no slope to follow, the first value holds: 10 * -4
    auto doubled = MakeTable({"DEPTH", "TEMP"}, {{"5", "10"}, {"5", "20"}, {"7", "30"}});
    EXPECT_EQ(P::CalculateDesignProfileArea(*doubled, 0, 1, 1), "-40");
    auto empty = MakeTable({"DEPTH", "TEMP"}, {});
    EXPECT_EQ(P::CalculateDesignProfileValue(*empty, 0, 1, 1), "");
    EXPECT_EQ(P::CalculateDesignProfileArea(*empty, 0, 1, 1), "");
}

namespace {

// A root data type with the parameter PH in one group.
TQClass_MeasurementDataType* AddDataType(TQClass_MeasurementDescription& ADescription, const char* ADescriptor) {
    auto* type = ADescription.DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(QLatin1String(ADescriptor));
    auto* group = type->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    TQClass_FieldDef* field = group->ParamDefs()->AddField(QStringLiteral("PH"), QStringLiteral("N"), 10, 2);
    field->SetField_Grp(QStringLiteral("G1"));
    field->SetField_Cnt(1);
    field->SetParam_ID(1);
    return type;
}

std::unique_ptr<TQClass_Table> DataTypeTable(const TQClass_MeasurementDataType& AType) {
    auto table = CreateRoot<TQClass_Table>();
    AType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_CompleteTable,
                                                 *table->TableStructure()->GetFieldDefs());
    return table;
}

TQClass_Record* AddSample(TQClass_Table& ATable, const char* ATime, const char* APH) {
    // Id and date are the same for all samples made here, so the time of day alone puts one before
    // another. The positions 0, 4 and 5 count in the complete field list.
    TQClass_Record* record = ATable.AppendRecord();
    record->SetValue(0, QStringLiteral("ABC1230001BH1001"));
    record->SetValue(4, QStringLiteral("01.05.2024"));
    record->SetValue(5, QLatin1String(ATime));
    record->SetValue(ATable.FindFieldIndex(QStringLiteral("PH")), QLatin1String(APH));
    return record;
}

} // namespace

TEST_F(MacroParserComputedTest, RelatedDataTypesAreMatchedByTime) {
    // The structures are global and may already have been created by an earlier test in the same
    // process.
    if (!QuarvoSystemStructures) CreateSystemStructures();
    auto description = CreateRoot<TQClass_MeasurementDescription>();
    const TQClass_MeasurementDataType* own = AddDataType(*description, "MES");
    const TQClass_MeasurementDataType* related = AddDataType(*description, "ABC");
    auto data = CreateRoot<FakeDataTypeData>();
    data->Descriptor = QStringLiteral("ABC");
    data->Table = DataTypeTable(*related);
    AddSample(*data->Table, "10:00", "6.5");
    AddSample(*data->Table, "12:00", "7.5");
    auto table = DataTypeTable(*own);
    TQClass_Record* record = AddSample(*table, "12:00", "7");
    // MES is declared the parser's own type, so MES:PH is read from the record itself, 7, while
    // ABC:PH goes through the callback.
    Parser->SetDataTypeDescriptor(QStringLiteral("MES"));
    Parser->MeasurementDescription = description.get();
    Parser->OnGetDataTypeData = [&](TObject*, const QString&, const QString&) -> TQ_Quarvo* { return data.get(); };
    struct Case {
        const char* Macro;
        TMacroParameterType Type;
        TMacroParameterState State;
        const char* Value;
    };
    using enum TMacroParameterType;
    using enum TMacroParameterState;
    // The record is from 12:00, the related samples from 10:00 and 12:00. Without a comparison the
    // sample of equal time is taken, with < the earlier one; <= admits both and expects the later,
    // 7.5. For > no sample is left, which gives an empty value, a different state from the missing
    // parameter XY. A name without a data type stays undefined in this pass.
    const Case cases[] = {
        {"$MES:PH$", mpaty_DataType, mpast_RecordValue, "7"},
        {"$ABC:PH$", mpaty_RelatedDataType, mpast_RecordValue, "7.5"},
        {"$ABC:PH[<SMPDATE]$", mpaty_RelatedDataType, mpast_RecordValue, "6.5"},
        {"$ABC:PH[<=SMPDATE]$", mpaty_RelatedDataType, mpast_RecordValue, "7.5"},
        {"$ABC:PH[>SMPDATE]$", mpaty_RelatedDataType, mpast_EmptyValue, ""},
        {"$ABC:XY$", mpaty_RelatedDataType, mpast_ParameterMissing, ""},
        {"$DEP$", mpaty_undefined, mpast_undefined, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Macro);
        Parser->ClearAll();
        Reference(QLatin1String(c.Macro));
        Parser->ParseDataTypeParameters(false);
        Parser->CalculateDataTypeParameters(record, false);
        const TQClass_MacroParameter* ref = Parser->ParameterReferences()->Parameter(0);
        EXPECT_EQ(ref->ParameterType(), c.Type);
        EXPECT_EQ(ref->ParameterState(), c.State);
        EXPECT_EQ(ref->RecordValue(), QLatin1String(c.Value));
    }
}
