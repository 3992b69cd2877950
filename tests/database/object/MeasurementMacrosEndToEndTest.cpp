// A measurement record checked and calculated end to end: records of two data types written to a real database and
// loaded back, the system definition's rules and formulas reading the record's own data type and its statistic, the
// site object's general data and project, the related data type matched by time and the stored record, all through
// the record writer's four events; the calculated values written and read back.
#include "MeasurementTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TExeCmdAction;
using enum TFormulaCalculationState;

// A numeric parameter appended to the data type's first group.
void AddNumber(TQClass_MeasurementDataType& AType, const char* AName, quint32 AParamID) {
    // Group 0 must already exist, so the data type has to come from NewType before this is called.
    // The parameter is numeric with two decimals.
    TQClass_MeasurementParameterGroup* group = AType.MeasurementParameterGroups()->Group(0);
    TQClass_FieldDef* field = group->ParamDefs()->AddField(QLatin1String(AName), QStringLiteral("N"), 10, 2);
    field->SetField_Grp(QStringLiteral("G1"));
    // The count is read after AddField, so it includes the new field and gives it the next
    // position in the group.
    field->SetField_Cnt(quint16(group->ParamDefs()->Count()));
    field->SetParam_ID(AParamID);
}

// MES (pH and calculated parameters) and REL (readings at other times) for the boreholes A and B of object type
// OT1, whose general data hold the easting.
class MeasurementMacrosEndToEndTest : public MeasurementTestBase {
protected:
    void SetUp() override {
        MeasurementTestBase::SetUp();
        // A stopped base set-up leaves nothing to build on, so nothing below may run.
        if (SetUpStopped()) return;
        MesSource = NewType(*Source->DataTypes(), "MES", false, {"PRJ"});
        // The loop increments before use: PH gets parameter ID 11, PREV 12, NEXT 13, LAST 14 and
        // DIFF 15.
        quint32 id = 10;
        for (const char* name : {"PH", "PREV", "NEXT", "LAST", "DIFF"}) AddNumber(*MesSource, name, ++id);
        Mes = &AddToDatabase(*MesSource);
        Rel = &AddDataType("REL", false);
        // The global points at the description that holds MesSource. Rules and formulas are added
        // to MesSource, while the writer is handed Mes, so this pointer is the link between them.
        // It owns nothing and must be cleared in TearDown.
        QuarvoMeasurementDescription = Source.get();

        auto mes = NewTable(*Mes);
        // Column 2 holds the sample ID, 4 the date and 5 the time. PH is found by name because
        // AddNumber appended it behind the fixed columns. msop_KeepSMPID keeps the given IDs,
        // without which the later lookups of 11, 12 and 13 would have nothing firm to search for.
        const auto sample = [&](const QString& AInvid, int ASMPID, int ADay, const char* ATime, const char* APH) {
            TQClass_Record& record = AddRecord(*mes, AInvid, ASMPID, QStringLiteral("S%1").arg(ASMPID), "1", "old");
            record.SetValueDate(4, EncodeDate(2024, 5, quint16(ADay)));
            record.SetValue(5, QLatin1String(ATime));
            record.SetValue(mes->FindFieldIndex(QStringLiteral("PH")), QLatin1String(APH));
            Write(*Mes, record, tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        };
        sample(ObjectA, 11, 1, "08:00", "7.5");
        sample(ObjectA, 12, 2, "10:00", "6.2"); // the record under edit
        sample(ObjectB, 13, 1, "09:00", "3");   // another object: outside the statistic
        auto rel = NewTable(*Rel);
        const auto reading = [&](const QString& AInvid, int ASMPID, int ADay, const char* ATime, const char* AValue) {
            TQClass_Record& record = AddRecord(*rel, AInvid, ASMPID, QStringLiteral("R%1").arg(ASMPID), AValue, "");
            record.SetValueDate(4, EncodeDate(2024, 5, quint16(ADay)));
            record.SetValue(5, QLatin1String(ATime));
            Write(*Rel, record, tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        };
        reading(ObjectA, 21, 1, "08:00", "11");
        reading(ObjectB, 22, 1, "12:00", "99"); // later, but of the other object
        // Taken at exactly the time of sample 12, so it is neither before nor after it: [<SMPDATE]
        // finds the 11 of the day before, and [>SMPDATE] finds nothing.
        reading(ObjectA, 23, 2, "10:00", "12");

        // the object type of the boreholes: general data with the easting
        TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
        auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        objectType->SetDescriptor(QStringLiteral("OT1"));
        objectType->SetOptions(1u << 2);
        TQClass_TableStructure* general = definitions.AddCoreTableStructure(QStringLiteral("OT1GEN"));
        general->GetDescription()->SetTab_Type(1);
        general->GetDescription()->SetTab_Opt(1);
        general->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCHEAD"))->GetFieldDefs());
        TQClass_FieldDef* east = general->GetFieldDefs()->AddDoubleFieldDef(QStringLiteral("XCOORD"),
                                                                           QStringLiteral("XCOORD"));
        // One decimal for the easting, which the rule message shows as 3500.5; the pH with its two
        // decimals appears there as 7.50.
        east->SetField_Dec(1);
        objectType->AddCoreTableDescriptor(QStringLiteral("OT1GEN"));
        // The site object lives in memory and is handed out through an event. It is initialised
        // with a pointer to the database's definitions, and its project P00001 is what the PRJ
        // formula must deliver.
        Borehole = CreateRuntime<TQClass_QuarvoObject>();
        Borehole->RUNTIME_Initialisation(QStringLiteral("P00001"), 1, &definitions, QStringLiteral("OT1"));
        Borehole->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), QStringLiteral("3500.5"), true);

        // the loaded records, and the stored ones as a second reader finds them
        for (TQClass_MeasurementDataType* type : {Mes, Rel}) {
            // The wildcard in place of an object ID loads the records of both boreholes, which
            // lets the tests show that a statistic stays within its own object.
            ASSERT_TRUE(Writer->DBData_DataTypes()->NeedMesdataDataType(*type, true)->LoadDataType(
                *Database, *type, Database->Connection().QDO_SingleJoker(16), {}));
        }
        // A separate load of the same rows: when a test changes a record in the writer's tables,
        // this copy still holds the stored value, 6.2 for sample 12.
        Stored = CreateRoot<TQClass_DBData_DataTypes>();
        ASSERT_TRUE(Stored->NeedMesdataDataType(*Mes, true)->LoadDataType(
            *Database, *Mes, Database->Connection().QDO_SingleJoker(16), {}));
    }
    void TearDown() override {
        // The global goes first, then the objects built here, and the base last, because Borehole
        // was set up with the definitions of the database that the base looks after.
        QuarvoMeasurementDescription = nullptr;
        Stored.reset();
        Borehole.reset();
        MeasurementTestBase::TearDown();
    }

    // The four events: the borehole of object A, its type, the stored record of the sample and the loaded records
    // of the related data type. Each counts its calls.
    void BindEvents() {
        // The handlers capture the fixture and return pointers they keep no claim on, so they are
        // valid while the fixture lives. Object B gets null here although the next event knows its
        // type, which gives the tests a record without a site object.
        Writer->OnGetQuarvoObject = [&](TObject*, const QString& AINVID) -> TQ_Quarvo* {
            ++Calls[0];
            return AINVID == ObjectA ? Borehole.get() : nullptr;
        };
        Writer->OnGetQuarvoObjectDescriptor = [&](TObject*, const QString& AINVID) {
            ++Calls[1];
            return AINVID == ObjectA || AINVID == ObjectB ? QStringLiteral("OT1") : QString();
        };
        // The original is matched by sample ID in Stored, not in the writer's tables, where the
        // search would find the edited record itself.
        Writer->OnGetOriginalRecord = [&](TObject*, const TQClass_Record* ARecord) -> TQClass_Record* {
            ++Calls[2];
            return RecordOf(*Stored->FindMesdataDataType(QStringLiteral("MES"))->LoadedDataTypeTable(),
                            ARecord->GetValueInt(2));
        };
        Writer->OnGetDataTypeData = [&](TObject*, const QString&, const QString& ARelated) -> TQ_Quarvo* {
            ++Calls[3];
            return Writer->DBData_DataTypes()->FindMesdataDataType(ARelated);
        };
    }
    static TQClass_Record* RecordOf(const TQClass_Table& ATable, int ASMPID) {
        for (int r = 0; r < ATable.RecordCount(); ++r)
            if (ATable.GetRecord(r)->GetValueInt(2) == ASMPID) return ATable.GetRecord(r);
        return nullptr;
    }
    // Returns the live record of the writer's table, so a change made by a test lands in the data
    // the writer works on. A missing record throws instead of giving a null reference.
    TQClass_Record& Loaded(const char* ADescriptor, int ASMPID) {
        TQClass_Record* record = RecordOf(
            *Writer->DBData_DataTypes()->FindMesdataDataType(QLatin1String(ADescriptor))->LoadedDataTypeTable(), ASMPID);
        if (!record) throw Exception(QStringLiteral("no loaded record %1").arg(ASMPID));
        return *record;
    }
    // In the mode pm_UnPlausible a true formula is the failure: 7.5 < 8 is reported, 6 > 9 is not.
    // The field in square brackets within the name is the one that InFieldIndex points to when the
    // rule fails.
    void Rule(const char* AName, const char* AFormula, const char* AMessage) {
        auto* rule = MesSource->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        rule->SetName(QLatin1String(AName));
        rule->SetFormula(QLatin1String(AFormula));
        rule->SetMessageMacro(QLatin1String(AMessage));
        rule->SetPlausiMode(TPlausiMode::pm_UnPlausible);
        rule->SetPlausiType(TPlausiType::pt_Error);
        rule->SetPlausiEnabled(true);
    }
    // Returns the formula so that a test can set its options, such as SetLastValid, in the same
    // statement.
    TQClass_CalcFormula* Formula(const char* ADestination, const char* AFormula) {
        return AddCalcFormula(MesSource->CalcFormulas(), ADestination, AFormula);
    }

    TQClass_MeasurementDataType* MesSource = nullptr;
    TQClass_MeasurementDataType* Mes = nullptr;
    TQClass_MeasurementDataType* Rel = nullptr;
    std::unique_ptr<TQClass_QuarvoObject> Borehole;
    std::unique_ptr<TQClass_DBData_DataTypes> Stored;
    // Indexed in the order of BindEvents: site object, object type, original record, related data.
    int Calls[4] = {0, 0, 0, 0};
};

} // namespace

// Four rules on sample 12, of which two are reported: the lowest pH and the easting. The other two
// stay silent, one because its condition is false and one because its field does not exist.
TEST_P(MeasurementMacrosEndToEndTest, RulesReportTheStatisticAndTheObjectsEastingWithTheirFields) {
    Rule("Lowest [PH]", "$MIN>MES:PH$ < 8", "Lowest pH $MIN>MES:PH$");
    Rule("East [REMARK]", "$LOCREG.XCOORD$ > 3000", "Easting $LOCREG.XCOORD$");
    Rule("Range [PH]", "$MES:PH$ > 9", "never shown: the rule holds");
    Rule("Unknown [PH]", "$LOCREG.NOSUCH$ > 0", "never shown: no such field");
    BindEvents();
    // The 6 exists in memory alone. Neither it nor the stored 6.2 may enter the minimum, otherwise
    // the message would not read 7.50.
    TQClass_Record& record = Loaded("MES", 12);
    record.SetValue(record.FindFieldIndex(QStringLiteral("PH")), QStringLiteral("6"));
    record.SetRecordState(TRecordState::trst_update);

    TTQ_ValidInfo valid;
    Writer->ValidateRecordContent(*Database, *Mes, record, valid);
    EXPECT_FALSE(valid.IsValid);
    // the lowest pH of object A's other samples (the edited one and object B's left out)
    EXPECT_EQ(valid.ErrorMessage, GetText(7491) + "\r\n\r\nLowest pH 7.50\r\n\r\nEasting 3500.5");
    // The pH rule fails first and the easting rule after it, so the index ends on REMARK.
    EXPECT_EQ(valid.InFieldIndex, record.FindFieldIndex(QStringLiteral("REMARK"))) << "the last failing rule";
    EXPECT_GT(Calls[0], 0);
    EXPECT_GT(Calls[1], 0);

    // object B's record: its own statistic; without its site object the easting rule is not reported
    TQClass_Record& other = Loaded("MES", 13);
    TTQ_ValidInfo otherValid;
    Writer->ValidateRecordContent(*Database, *Mes, other, otherValid);
    EXPECT_EQ(otherValid.ErrorMessage, GetText(7491) + "\r\n\r\nLowest pH 3.00");
    EXPECT_EQ(otherValid.InFieldIndex, other.FindFieldIndex(QStringLiteral("PH")));
}

// Seven formulas run on sample 12 with its pH changed from 6.2 to 6. Their states are checked in
// memory first, then the values after a write and a fresh load.
TEST_P(MeasurementMacrosEndToEndTest, FormulasWriteTheProjectTheEarlierReadingTheLastValidAndANull) {
    Formula("PRJ", "$%PRJ_ID$")->SetProvideText(true);
    Formula("PREV", "$REL:READING[<SMPDATE]$");
    // No reading lies after the sample's time, so the operand is missing and SetOnlyComplete keeps
    // the formula from being calculated.
    Formula("NEXT", "$REL:READING[>SMPDATE]$")->SetOnlyComplete(true);
    // Two formulas share the destination LAST. The first gives 6 + 1 = 7 and the second 6 + 2 = 8;
    // the later valid one wins, so 8 is stored.
    Formula("LAST", "$MES:PH$+1")->SetLastValid(true);
    Formula("LAST", "$MES:PH$+2")->SetLastValid(true);
    Formula("REMARK", "NULL");
    // The suffix @O reads the original record through its event: 6.2 - 6 = 0.2.
    Formula("DIFF", "$MES:PH@O$-$MES:PH$");
    BindEvents();
    TQClass_Record& record = Loaded("MES", 12);
    record.SetValue(record.FindFieldIndex(QStringLiteral("PH")), QStringLiteral("6"));
    record.SetRecordState(TRecordState::trst_update);

    Writer->COMPLEX_CalculateComplexRecord(*Database, *Mes, record, -1, TDataTypeFormulasType::DataTypeFormulas_DataType);
    const TQClass_CalcFormulas& results = *Writer->CalcFormulasResults();
    ASSERT_EQ(results.Count(), 7);
    // Same order as the formulas were added, one state for each. The third is NEXT without its
    // operand, the fourth the LAST formula that a later one replaces.
    const TFormulaCalculationState expected[] = {tfcalcs_Calculated,
                                                 tfcalcs_Calculated,
                                                 tfcalcs_NotCalculatedOnlyComplete,
                                                 tfcalcs_CalculatedNotLastValid,
                                                 tfcalcs_Calculated,
                                                 tfcalcs_Calculated,
                                                 tfcalcs_Calculated};
    for (int i = 0; i < results.Count(); ++i)
        EXPECT_EQ(results.CalcFormula(i)->CalculationState(), expected[i])
            << results.CalcFormula(i)->Formula().toStdString() << " " << results.CalcFormula(i)->CalculationError().toStdString();
    for (int i = 0; i < 4; ++i) EXPECT_GT(Calls[i], 0) << "event " << i;
    EXPECT_EQ(record.RecordState(), TRecordState::trst_update);

    Write(*Mes, record, tecmd_update);
    // A new reader, so the checks below see what reached the database and not the record still
    // held by the writer.
    auto reread = CreateRoot<TQClass_DBData_DataTypes>();
    TQClass_DBData_DataType& entry = *reread->NeedMesdataDataType(*Mes, true);
    ASSERT_TRUE(entry.LoadDataType(*Database, *Mes, ObjectA, {}));
    const TQClass_Record* written = RecordOf(*entry.LoadedDataTypeTable(), 12);
    ASSERT_NE(written, nullptr);
    const auto value = [&](const char* AName) { return written->GetValue(written->FindFieldIndex(QLatin1String(AName))); };
    EXPECT_EQ(value("PRJ"), "P00001");
    EXPECT_EQ(written->GetValueReal(written->FindFieldIndex(QStringLiteral("PREV"))), 11) << "object A's, not B's";
    EXPECT_EQ(value("NEXT"), "");
    EXPECT_EQ(written->GetValueReal(written->FindFieldIndex(QStringLiteral("LAST"))), 8);
    EXPECT_EQ(value("REMARK"), "");
    // Compared with a tolerance because 6.2 and 0.2 have no exact binary form; the whole numbers
    // 11, 8 and 6 do and are compared directly.
    EXPECT_DOUBLE_EQ(written->GetValueReal(written->FindFieldIndex(QStringLiteral("DIFF"))), 0.2);
    EXPECT_EQ(written->GetValueReal(written->FindFieldIndex(QStringLiteral("PH"))), 6);
}

INSTANTIATE_TEST_SUITE_P(Databases, MeasurementMacrosEndToEndTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
