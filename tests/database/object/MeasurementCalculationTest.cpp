// Record calculation along the tree of a complex data type and the plausibility checks of measurement records: the
// formulas and rules come from the system measurement description, the records from a real database.
#include "MeasurementTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQAction.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_Plausibilities.h"

#include <QScopeGuard>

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
        // When the base class stops the set-up, nothing is built here and the four type pointers
        // stay null.
        if (SetUpStopped()) return;
        RootSource = NewType(*Source->DataTypes(), "TRE", false);
        auto* group = RootSource->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        group->SetName(QStringLiteral("Parts"));
        SubSource = NewType(*group->MeasurementDataTypes(), "TRS", false);
        // AddToDatabase receives the root type only. The group and TRS must already hang below
        // RootSource by then, because the database's TRS is looked up by its descriptor right
        // after.
        Root = &AddToDatabase(*RootSource);
        Sub = Database->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType("TRS");
        // The global borrows a raw pointer; Source keeps the ownership. From here on, formulas and
        // rules put on RootSource or SubSource are the ones the Writer works with.
        QuarvoMeasurementDescription = Source.get();

        auto roots = NewTable(*Root);
        auto details = NewTable(*Sub);
        // KeepSMPID makes the write use the given sample id, so the tests can address the records
        // as 96 to 99.
        Write(*Root, AddRecord(*roots, ObjectA, 96, "R", "1", "root"), tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        for (int id : {97, 98, 99}) {
            TQClass_Record& detail = AddRecord(*details, ObjectA, id, QStringLiteral("D%1").arg(id), "2", "detail");
            // Field 6 takes the sample id of the parent, which makes the three details children of
            // record 96.
            detail.SetValueInt(6, 96);
            Write(*Sub, detail, tecmd_insert, {TMESSaveOption::msop_KeepSMPID});
        }
    }
    void TearDown() override {
        // The global is reset before the base class tears down, so it does not point to a
        // description that is already gone.
        QuarvoMeasurementDescription = nullptr;
        MeasurementTestBase::TearDown();
    }

    // Loads the tree; the loaded record of the id.
    void LoadTree() {
        // The root has to be loaded first, since the sub data types are loaded for root records
        // that are already there. The second call returns false in the good case.
        ASSERT_TRUE(Writer->DBData_DataTypes()->NeedMesdataDataType(*Root, true)->LoadDataType(*Database, *Root,
                                                                                                 ObjectA, {}));
        ASSERT_FALSE(Writer->COMPLEX_LoadSubDataTypes(*Database, *Root, ObjectA, {}));
    }
    // Scans the loaded table for the sample id in field 2 and returns the Writer's own record, not
    // a copy, so changes made by a calculation show through the pointer. An id without a match
    // gives nullptr. The tests dereference the result directly, so they may only ask for ids that
    // LoadTree brought in.
    TQClass_Record* LoadedRecord(const TQClass_MeasurementDataType& AType, int ASMPID) {
        // The data type must have been loaded before, as the result of the lookup is dereferenced
        // at once.
        const TQClass_Table& table = *Writer->DBData_DataTypes()->FindMesdataDataType(AType.Descriptor())->LoadedDataTypeTable();
        for (int r = 0; r < table.RecordCount(); ++r)
            if (table.GetRecord(r)->GetValueInt(2) == ASMPID) return table.GetRecord(r);
        return nullptr;
    }
    static TQClass_CalcFormula* Formula(TQClass_MeasurementDataType* AType, const char* ADestination,
                                        const char* AFormula) {
        return AddCalcFormula(AType->CalcFormulas(), ADestination, AFormula);
    }
    // Adds an enabled rule that is broken when its formula is true: with "$READING$ > 5" a reading
    // of 2 passes and 9 does not. The name carries the field in brackets, and the macro puts the
    // current reading into the message.
    static void Rule(TQClass_MeasurementDataType* AType, const char* AFormula, TPlausiType APlausiType) {
        auto* rule = AType->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        rule->SetName(QStringLiteral("Rule [READING]"));
        rule->SetFormula(QLatin1String(AFormula));
        rule->SetMessageMacro(QStringLiteral("Reading $READING$"));
        rule->SetPlausiMode(TPlausiMode::pm_UnPlausible);
        rule->SetPlausiType(APlausiType);
        rule->SetPlausiEnabled(true);
    }

    // The two source types belong to the description that stands for the system's and take the
    // formulas and rules. Root and Sub are their counterparts in the database and are what the
    // Writer's methods are given.
    TQClass_MeasurementDataType* RootSource = nullptr;
    TQClass_MeasurementDataType* SubSource = nullptr;
    TQClass_MeasurementDataType* Root = nullptr;
    TQClass_MeasurementDataType* Sub = nullptr;
};

} // namespace

TEST_P(MeasurementCalculationTest, DetailsAreCalculatedAndWrittenButNotReadOnlyOnes) {
    Formula(SubSource, "READING", "$SMPID$+0.5");
    // The condition is true for 99 only, so 97 and 98 stay writable.
    Rule(SubSource, "$SMPID$ > 98", TPlausiType::pt_RecordReadOnly);
    LoadTree();
    TQClass_Record& root = *LoadedRecord(*Root, 96);
    // The result counts the details that were changed and written: 97 becomes 97.5 and 98 becomes
    // 98.5, while the read-only 99 keeps its 2.
    EXPECT_EQ(Writer->COMPLEX_CalculateDetailRecords(*Database, *Root, root), 2);
    EXPECT_EQ(Loaded(*Sub), QStringList({"97|" + ObjectA + "|D97|97.50|detail|30.04.2024",
                                         "98|" + ObjectA + "|D98|98.50|detail|30.04.2024",
                                         "99|" + ObjectA + "|D99|2.00|detail|30.04.2024"}));
    EXPECT_EQ(LoadedRecord(*Sub, 99)->RecordReadOnlyType, TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue);
    // A written record is back in the read state, so a later save does not take it for a pending
    // change.
    EXPECT_EQ(LoadedRecord(*Sub, 97)->RecordState(), TRecordState::trst_read);
    // Only the data type whose records were written is noted; the root was not calculated here and
    // is missing.
    EXPECT_EQ(Writer->CalculatedDataTypes().Text(), "TRS\r\n");
    // the list is sorted and holds each data type once
    Writer->CalculatedDataTypes().Add(QStringLiteral("ABC"));
    // TRS is already in the list from the calculation, so this second entry must vanish, while ABC
    // moves to the front.
    Writer->CalculatedDataTypes().Add(QStringLiteral("TRS"));
    EXPECT_EQ(Writer->CalculatedDataTypes().Text(), "ABC\r\nTRS\r\n");
    Writer->CalculatedDataTypes().Clear();
    // the register rows keep their names
    EXPECT_EQ(Column("SELECT SMPNAME FROM " + Physical("MESREG") + " WHERE SMPID = 97"), QStringList({"D97"}));

    // a second run finds nothing to change
    EXPECT_EQ(Writer->COMPLEX_CalculateDetailRecords(*Database, *Root, root), 0);
    TComplexDataTypeRecordReferences references;
    Writer->COMPLEX_CollectSubDataTypeRecords(*Root, root, references);
    // One read-only record among the collected details is enough for a true result; here it is 99.
    EXPECT_TRUE(Writer->DetailRecordHasReadOnlyCondition(*Database, references));
}

// Each data type of the tree that is loaded is the next step of the caller's progress, named by its display name.
TEST_P(MeasurementCalculationTest, LoadingTheTreeIsOneProgressStepPerDataTypeLoaded) {
    ScopedValue enabled(ProgressWindowEnabled, true);
    auto action = std::make_unique<TQAction>();
    quarvo::QAction = action.get();
    // Declared after the action, the guard runs before the action is destroyed, so the global does
    // not dangle, even when the test ends early.
    const auto restore = qScopeGuard([] { quarvo::QAction = nullptr; });
    action->Start(QStringLiteral("Calculation"), 5);
    LoadTree(); // the root first by itself, then the sub data type through the tree
    // The root's own load does not move the position. Only TRS, loaded through the tree, counts as
    // a step, and its name is the caption.
    EXPECT_EQ(action->Position(), 1);
    EXPECT_EQ(action->AL1()->Caption(), Sub->DisplayNameCLDefault());
    action->Stop();
}

TEST_P(MeasurementCalculationTest, AComplexRecordCalculatesItselfAndWritesItsMaster) {
    Formula(SubSource, "REMARK", "changed");
    // Formula 0 is the REMARK formula just added. With this flag its result is the plain word and
    // not a computed number.
    SubSource->CalcFormulas()->CalcFormula(0)->SetProvideText(true);
    // a formula that renames the sample: the register row is written too
    Formula(RootSource, "SMPNAME", "$SMPID$+1000");
    LoadTree();
    TQClass_Record& detail = *LoadedRecord(*Sub, 97);
    // The call starts at the detail, sets its fields in memory and then calculates and writes the
    // master, record 96.
    Writer->COMPLEX_CalculateComplexRecord(*Database, *Sub, detail, -1, TDataTypeFormulasType::DataTypeFormulas_DataType);
    EXPECT_EQ(detail.GetValue(QStringLiteral("REMARK")), "changed");
    EXPECT_EQ(detail.RecordState(), TRecordState::trst_update) << "the record itself is not written";
    // The root's formula gives 96 + 1000 = 1096.
    EXPECT_EQ(Column("SELECT SMPNAME FROM " + Physical("MESREG") + " WHERE SMPID = 96"), QStringList({"1096"}));
    // TRS is missing because its record was changed but not written.
    EXPECT_EQ(Writer->CalculatedDataTypes().Text(), "TRE\r\n");
    // One result comes from the detail's REMARK formula and one from the root's SMPNAME formula.
    // The assertion also guards the access to index 1 below.
    ASSERT_EQ(Writer->CalcFormulasResults()->Count(), 2);
    EXPECT_EQ(Writer->CalcFormulasResults()->CalcFormula(1)->CalculationState(),
              TFormulaCalculationState::tfcalcs_Calculated);
}

TEST_P(MeasurementCalculationTest, ValidationAndCodeScanUseTheSystemDefinition) {
    // The stored reading is 2, so the record is valid until the scan below raises it.
    Rule(SubSource, "$READING$ > 5", TPlausiType::pt_Error);
    TQClass_CodeScanConfig* scan = SubSource->CodeScanConfig();
    scan->SetNewRecord(true);
    scan->SetNewRecordCodeField(QStringLiteral("REMARK"));
    scan->SetNewRecordSelectField(QStringLiteral("READING"));
    scan->SetNewRecordComplete(true);
    // The event field ties the formula to REMARK: when the scanned code lands there, READING
    // becomes 9.
    AddCalcFormula(scan->GetFormulas(), "READING", "9")->SetEventField(QStringLiteral("REMARK"));
    LoadTree();

    TQClass_Record& detail = *LoadedRecord(*Sub, 98);
    TTQ_ValidInfo valid;
    Writer->ValidateRecordContent(*Database, *Sub, detail, valid);
    EXPECT_TRUE(valid.IsValid);

    // Both start with values the call must replace, so the checks below prove that it really set
    // them.
    int select = -2;
    bool complete = false;
    ASSERT_TRUE(Writer->COMPLEX_NewCodeScanRecord(*Database, *Sub, detail, QStringLiteral("CODE-1"), select, complete));
    EXPECT_EQ(detail.GetValue(QStringLiteral("REMARK")), "CODE-1");
    EXPECT_EQ(select, detail.FindFieldIndex(QStringLiteral("READING")));
    EXPECT_TRUE(complete);
    EXPECT_EQ(detail.GetValue(QStringLiteral("READING")), "9");

    // The same result object is used again, so its earlier valid state must be overwritten: 9 > 5
    // breaks the rule.
    Writer->ValidateRecordContent(*Database, *Sub, detail, valid);
    EXPECT_FALSE(valid.IsValid);
    EXPECT_TRUE(valid.ErrorMessage.endsWith(QStringLiteral("Reading 9"))) << valid.ErrorMessage;

    // a data type the system library lacks has neither
    QuarvoMeasurementDescription = nullptr;
    EXPECT_FALSE(Writer->COMPLEX_NewCodeScanRecord(*Database, *Sub, detail, QStringLiteral("X"), select, complete));
    QuarvoMeasurementDescription = Source.get();
}

// Rules and formulas of a detail over its own and its parent's data type, valued through the loader's events.
TEST_P(MeasurementCalculationTest, DataTypePlaceholdersReadTheParentSampleAndTheObjectsRecords) {
    auto rule = [&](const char* AName, const char* AFormula, const char* AMessage) {
        auto* r = SubSource->GetPlausibilities()->AddClassToCollection<TQClass_Plausibility>();
        r->SetName(QLatin1String(AName));
        r->SetFormula(QLatin1String(AFormula));
        r->SetMessageMacro(QLatin1String(AMessage));
        r->SetPlausiMode(TPlausiMode::pm_UnPlausible);
        r->SetPlausiType(TPlausiType::pt_Error);
        r->SetPlausiEnabled(true);
    };
    // The root's reading is 1, so the condition 1 > 0 holds and the message reads "Parent 1".
    rule("Parent [READING]", "$TRE:READING$ > 0", "Parent $TRE:READING$");
    // Counts the loaded TRS records, 97 to 99, so 3 > 2 breaks the rule as well.
    rule("Count [REMARK]", "$COUNT>TRS:READING$ > 2", "Count $COUNT>TRS:READING$");
    // No data type ABC exists in the tree, so the placeholder has no value and the rule must stay
    // silent.
    rule("Unknown", "$ABC:PH$ > 1", "never shown");
    LoadTree();
    // the related data are the loaded records of the other data type
    Writer->OnGetDataTypeData = [&](TObject*, const QString&, const QString& ARelated) -> TQ_Quarvo* {
        return Writer->DBData_DataTypes()->FindMesdataDataType(ARelated);
    };
    TQClass_Record& detail = *LoadedRecord(*Sub, 98);
    TTQ_ValidInfo valid;
    Writer->ValidateRecordContent(*Database, *Sub, detail, valid);
    EXPECT_FALSE(valid.IsValid);
    // With two broken rules the field index is that of the later one, "Count [REMARK]", and not
    // READING.
    EXPECT_EQ(valid.InFieldIndex, detail.FindFieldIndex(QStringLiteral("REMARK")));
    EXPECT_TRUE(valid.ErrorMessage.startsWith(GetText(7491))) << valid.ErrorMessage;
    EXPECT_TRUE(valid.ErrorMessage.contains(QStringLiteral("Parent 1"))) << valid.ErrorMessage;
    // The messages are joined in the order of the rules, with an empty line between them.
    EXPECT_TRUE(valid.ErrorMessage.endsWith(QStringLiteral("\r\n\r\nCount 3"))) << valid.ErrorMessage;
    EXPECT_FALSE(valid.ErrorMessage.contains(QStringLiteral("never shown")));

    Formula(SubSource, "READING", "$TRE:READING$*10+$SMPID$");
    Writer->COMPLEX_CalculateComplexRecord(*Database, *Sub, detail, -1, TDataTypeFormulasType::DataTypeFormulas_DataType);
    // The parent's reading 1 times 10 plus the detail's own id 98 gives 108.
    EXPECT_EQ(detail.GetValueReal(detail.FindFieldIndex(QStringLiteral("READING"))), 108);
}

TEST_P(MeasurementCalculationTest, AnObjectsRecordsAreCopiedToAnotherObjectOfTheDatabase) {
    // the object type OT1 holds the investigation type BH1, which lists TRE and CPY (an SDM type with GUIDs)
    TQClass_ObjectTypeDefinitions& definitions = *Database->ObjectTypeDefinitions();
    auto* objectType = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(QStringLiteral("OT1"));
    definitions.AddCoreTableStructure(QStringLiteral("OT1BH1"))
        ->GetDescription()
        ->SetTab_InvestigationType(QStringLiteral("BH1"));
    objectType->AddCoreTableDescriptor(QStringLiteral("OT1BH1"));
    TQClass_MeasurementDataType* plainSource = NewType(*Source->DataTypes(), "CPY", false);
    // The bit is added to the options already set, before AddToDatabase receives the type.
    plainSource->SetOptions(plainSource->Options() | (1u << 17));
    TQClass_MeasurementDataType& plain = AddToDatabase(*plainSource);
    auto table = NewTable(plain);
    // Id 0 without KeepSMPID leaves the choice of the sample id to the write.
    Write(plain, AddRecord(*table, ObjectA, 0, "P1", "1.5", "first"), tecmd_insert);
    Write(plain, AddRecord(*table, ObjectA, 0, "P2", "2.5", "second"), tecmd_insert);
    const QString reg = Physical(QStringLiteral("MESREG"));
    // Taken after all source records are written and before the copy, so that an id reused by the
    // copy is noticed.
    const QStringList sourceIDs = RegisterIDs();

    // Source and destination are the same database and the same project; only the object changes,
    // from number 1 (ObjectA) to number 2 (ObjectB).
    Writer->COMPLEX_CopyObjectMeasurements(*Database, *Database, QStringLiteral("OT1"), QStringLiteral("P00001"),
                                           QStringLiteral("P00001"), 1, 2, TStringList(), {});
    // The copies carry the destination's id and the source's values under new sample ids.
    const auto valuesOf = [](const QStringList& ALines, const QString& AINVID) {
        // Keeps the lines of one object and cuts off the sample id and the object id, which must
        // differ between source and copy. "97|" + ObjectA + "|D97|2.00|..." becomes
        // "D97|2.00|...".
        QStringList values;
        for (const QString& line : ALines)
            if (line.section(QLatin1Char('|'), 1, 1) == AINVID) values << line.section(QLatin1Char('|'), 2);
        // Sorted, because new sample ids may bring the copies in another order than their sources.
        values.sort();
        return values;
    };
    for (const TQClass_MeasurementDataType* type : {&plain, Root, Sub}) {
        const QStringList lines = Loaded(*type);
        EXPECT_EQ(valuesOf(lines, ObjectB), valuesOf(lines, ObjectA)) << type->Descriptor().toStdString();
        // Without this check two empty lists would count as equal and a copy that did nothing
        // would pass.
        EXPECT_FALSE(valuesOf(lines, ObjectB).isEmpty()) << type->Descriptor().toStdString();
    }
    const QStringList copies = Column("SELECT SMPID FROM " + reg + " WHERE INVID = '" + ObjectB + "' ORDER BY SMPID");
    // One root, three details and the two CPY records make six.
    EXPECT_EQ(copies.size(), 6);
    for (const QString& id : copies) EXPECT_FALSE(sourceIDs.contains(id)) << id.toStdString();
    // the details point to the new root
    const QString newRoot = Column("SELECT SMPID FROM " + reg + " WHERE INVID = '" + ObjectB + "' AND SMPNAME = 'R'").value(0);
    EXPECT_EQ(Column("SELECT COUNT(*) FROM " + reg + " WHERE INVID = '" + ObjectB + "' AND PARSMPID = " + newRoot),
              QStringList({"3"}));
    // new GUIDs, none taken over
    const QStringList guidsA = Column("SELECT QUARVOGUID FROM " + reg + " WHERE INVID = '" + ObjectA + "'");
    // The pattern picks P1 and P2, the records of the type with GUIDs; the tree's samples are
    // named R and D97 to D99.
    for (const QString& guid : Column("SELECT QUARVOGUID FROM " + reg + " WHERE INVID = '" + ObjectB + "' AND SMPNAME LIKE 'P%'")) {
        // A GUID in braces has 32 hex digits, 4 hyphens and 2 braces, 38 characters in all.
        EXPECT_EQ(guid.size(), 38);
        EXPECT_FALSE(guidsA.contains(guid));
    }
    // The copy must not leave the type it read behind in the Writer's loaded data; the test itself
    // never loads CPY.
    EXPECT_FALSE(Writer->DBData_DataTypes()->HasLoadedMesdataDataType(QStringLiteral("CPY")));

    // a project id that would act as a pattern is refused before anything is read
    EXPECT_THROW(Writer->COMPLEX_CopyObjectMeasurements(*Database, *Database, QStringLiteral("OT1"),
                                                        QStringLiteral("P0000_"), QStringLiteral("P00001"), 1, 3,
                                                        TStringList(), {}),
                 EQuarvoError);
}

// Runs each test once per database kind and uses the parameter as the suffix of the test name,
// which must be unique and free of special characters.
INSTANTIATE_TEST_SUITE_P(Databases, MeasurementCalculationTest, ::testing::Values("SQLite", "PG"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });
