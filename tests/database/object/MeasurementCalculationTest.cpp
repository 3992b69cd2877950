// Record calculation along the tree of a complex data type and the plausibility checks of measurement records: the
// formulas and rules come from the system measurement description, the records from a real database.
#include "MeasurementTestSupport.h"
#include "core/TTQ_ValidInfo.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_Plausibilities.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TExeCmdAction;

// The root TRE (record 96) with the sub data type TRS (records 97 to 99) in one group, written and loaded; the
// test's source description stands for the system's.
class MeasurementCalculationTest : public MeasurementTestBase {
protected:
    void SetUp() override {
        MeasurementTestBase::SetUp();
        RootSource = NewType(*Source->DataTypes(), "TRE", false);
        auto* group = RootSource->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetName(QStringLiteral("Parts"));
        SubSource = NewType(*group->MeasurementDataTypes(), "TRS", false);
        Root = &AddToDatabase(*RootSource);
        Sub = Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType("TRS");
        QuarvoMeasurementDescription = Source.get();

        auto roots = NewTable(*Root);
        auto details = NewTable(*Sub);
        Write(*Root, AddRecord(*roots, ObjectA, 96, "R", "1", "root"), tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        for (int id : {97, 98, 99}) {
            TQClass_Record& detail = AddRecord(*details, ObjectA, id, QStringLiteral("D%1").arg(id), "2", "detail");
            detail.SetValueInt(6, 96);
            Write(*Sub, detail, tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        }
    }
    void TearDown() override {
        QuarvoMeasurementDescription = nullptr;
        MeasurementTestBase::TearDown();
    }

    // Loads the tree; the loaded record of the id.
    void LoadTree() {
        ASSERT_TRUE(Writer->DBData_DataTypes()->NeedMesdataDataType(*Root, true)->LoadDataType(*Database, *Root,
                                                                                                 ObjectA, {}));
        ASSERT_FALSE(Writer->COMPLEX_LoadSubDataTypes(*Database, *Root, ObjectA, {}));
    }
    TQClass_Record* LoadedRecord(const TQClass_MeasurementDataType& AType, int ASMPID) {
        const TQClass_Table& table = *Writer->DBData_DataTypes()->FindMesdataDataType(AType.Descriptor())->LoadedDataTypeTable();
        for (int r = 0; r < table.RecordCount(); ++r)
            if (table.GetRecord(r)->GetValueInt(2) == ASMPID) return table.GetRecord(r);
        return nullptr;
    }
    static TQClass_CalcFormula* Formula(TQClass_MeasurementDataType* AType, const char* ADestination,
                                        const char* AFormula) {
        return AddCalcFormula(AType->CalcFormulas(), ADestination, AFormula);
    }
    static void Rule(TQClass_MeasurementDataType* AType, const char* AFormula, TPlausiType APlausiType) {
        auto* rule = AType->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        rule->SetName(QStringLiteral("Rule [READING]"));
        rule->SetFormula(QLatin1String(AFormula));
        rule->SetMessageMacro(QStringLiteral("Reading $READING$"));
        rule->SetPlausiMode(TPlausiMode::pm_UnPlausible);
        rule->SetPlausiType(APlausiType);
        rule->SetPlausiEnabled(true);
    }

    TQClass_MeasurementDataType* RootSource = nullptr;
    TQClass_MeasurementDataType* SubSource = nullptr;
    TQClass_MeasurementDataType* Root = nullptr;
    TQClass_MeasurementDataType* Sub = nullptr;
};

} // namespace

TEST_P(MeasurementCalculationTest, DetailsAreCalculatedAndWrittenButNotReadOnlyOnes) {
    Formula(SubSource, "READING", "$SMPID$+0.5");
    Rule(SubSource, "$SMPID$ > 98", TPlausiType::pt_RecordReadOnly);
    LoadTree();
    TQClass_Record& root = *LoadedRecord(*Root, 96);
    EXPECT_EQ(Writer->COMPLEX_CalculateDetailRecords(*Database, *Root, root), 2);
    EXPECT_EQ(Loaded(*Sub), QStringList({"97|" + ObjectA + "|D97|97.50|detail|30.04.2024",
                                         "98|" + ObjectA + "|D98|98.50|detail|30.04.2024",
                                         "99|" + ObjectA + "|D99|2.00|detail|30.04.2024"}));
    EXPECT_EQ(LoadedRecord(*Sub, 99)->RecordReadOnlyType, TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue);
    EXPECT_EQ(LoadedRecord(*Sub, 97)->RecordState(), TRecordState::trst_read);
    EXPECT_EQ(Writer->CalculatedDataTypes().Text(), "TRS\r\n");
    // the register rows keep their names
    EXPECT_EQ(Column("SELECT SMPNAME FROM " + Physical("MESREG") + " WHERE SMPID = 97"), QStringList({"D97"}));

    // a second run finds nothing to change
    EXPECT_EQ(Writer->COMPLEX_CalculateDetailRecords(*Database, *Root, root), 0);
    TComplexDataTypeRecordReferences references;
    Writer->COMPLEX_CollectSubDataTypeRecords(*Root, root, references);
    EXPECT_TRUE(Writer->DetailRecordHasReadOnlyCondition(*Database, references));
}

TEST_P(MeasurementCalculationTest, AComplexRecordCalculatesItselfAndWritesItsMaster) {
    Formula(SubSource, "REMARK", "changed");
    SubSource->CalcFormulas()->CalcFormula(0)->SetProvideText(true);
    // a formula that renames the sample: the register row is written too
    Formula(RootSource, "SMPNAME", "$SMPID$+1000");
    LoadTree();
    TQClass_Record& detail = *LoadedRecord(*Sub, 97);
    Writer->COMPLEX_CalculateComplexRecord(*Database, *Sub, detail, -1, TDataTypeFormulasType::DataTypeFormulas_DataType);
    EXPECT_EQ(detail.GetValue(QStringLiteral("REMARK")), "changed");
    EXPECT_EQ(detail.RecordState(), TRecordState::trst_update) << "the record itself is not written";
    EXPECT_EQ(Column("SELECT SMPNAME FROM " + Physical("MESREG") + " WHERE SMPID = 96"), QStringList({"1096"}));
    EXPECT_EQ(Writer->CalculatedDataTypes().Text(), "TRE\r\n");
    ASSERT_EQ(Writer->CalcFormulasResults()->Count(), 2);
    EXPECT_EQ(Writer->CalcFormulasResults()->CalcFormula(1)->CalculationState(),
              TFormulaCalculationState::tfcalcs_Calculated);
}

TEST_P(MeasurementCalculationTest, ValidationAndCodeScanUseTheSystemDefinition) {
    Rule(SubSource, "$READING$ > 5", TPlausiType::pt_Error);
    TQClass_CodeScanConfig* scan = SubSource->CodeScanConfig();
    scan->SetNewRecord(true);
    scan->SetNewRecordCodeField(QStringLiteral("REMARK"));
    scan->SetNewRecordSelectField(QStringLiteral("READING"));
    scan->SetNewRecordComplete(true);
    AddCalcFormula(scan->GetFormulas(), "READING", "9")->SetEventField(QStringLiteral("REMARK"));
    LoadTree();

    TQClass_Record& detail = *LoadedRecord(*Sub, 98);
    TTQ_ValidInfo valid;
    Writer->ValidateRecordContent(*Database, *Sub, detail, valid);
    EXPECT_TRUE(valid.IsValid);

    int select = -2;
    bool complete = false;
    ASSERT_TRUE(Writer->COMPLEX_NewCodeScanRecord(*Database, *Sub, detail, QStringLiteral("CODE-1"), select, complete));
    EXPECT_EQ(detail.GetValue(QStringLiteral("REMARK")), "CODE-1");
    EXPECT_EQ(select, detail.FindFieldIndex(QStringLiteral("READING")));
    EXPECT_TRUE(complete);
    EXPECT_EQ(detail.GetValue(QStringLiteral("READING")), "9");

    Writer->ValidateRecordContent(*Database, *Sub, detail, valid);
    EXPECT_FALSE(valid.IsValid);
    EXPECT_TRUE(valid.ErrorMessage.endsWith(QStringLiteral("Reading 9"))) << valid.ErrorMessage;

    // a data type the system library lacks has neither
    QuarvoMeasurementDescription = nullptr;
    EXPECT_FALSE(Writer->COMPLEX_NewCodeScanRecord(*Database, *Sub, detail, QStringLiteral("X"), select, complete));
    QuarvoMeasurementDescription = Source.get();
}

INSTANTIATE_TEST_SUITE_P(Databases, MeasurementCalculationTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
