// Record calculation along the tree of a complex data type and the plausibility checks of measurement records.
// Formulas, plausibility rules and the code-scan configuration are those of the system library's definition of a
// data type (found by descriptor in the system measurement description); a data type the system library lacks has
// none. Every calculation and check runs on a fresh macro parser bound to the database.
#include "objects/measurements/TQClass_DBData_Measurements.h"

#include "core/TTQ_ValidInfo.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/StringList.h"
#include "queries/TQClass_MacroParser.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

using namespace MeasurementRecordLayout;

namespace {

// The system library's definition of the data type; none without a system description or namesake.
const TQClass_MeasurementDataType* SystemDataType(const TQClass_MeasurementDataType& ADataType) {
    return QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADataType.Descriptor())
                                        : nullptr;
}

// Accepts the null that SystemDataType can return; after a true result the callers may use the
// pointer without a further test.
bool HasFormulas(const TQClass_MeasurementDataType* ASystem) {
    return ASystem && ASystem->CalcFormulas()->HasActiveFormulas();
}

} // namespace

void TQClass_DBData_Measurements::InitRuntime() {
    inherited::InitRuntime();
    FCalcFormulasResults = CreateRuntime<TQClass_CalcFormulas>(this);
    // the data types that a calculation updated, sorted, each once
    FCalculatedDataTypes.SetSorted(true);
    FCalculatedDataTypes.SetDuplicates(TDuplicates::dupIgnore);
}

// Sets up a parser for one data type and one database. The event handlers capture this object, so
// the parser must not outlive it; the callers here keep it as a local variable.
std::unique_ptr<TQClass_MacroParser> TQClass_DBData_Measurements::NewMacroParser(
    TQClass_Database& ADatabase, const TQClass_MeasurementDataType& ADataType) const {
    auto parser = CreateRoot<TQClass_MacroParser>();
    parser->SetDataTypeDescriptor(ADataType.Descriptor());
    // This assigns the whole option set, so further options have to be included after this method,
    // as COMPLEX_CalculateSingleRecord does.
    if (ADataType.Option_LabCondition())
        parser->FormulaCalculationOptions = {TFormulaCalculationOption::trecfcopt_DataTypeLabCondition};
    // Without a native connection the parser gets an empty user name.
    const TQDOConnection* connection = ADatabase.Connection().NativeFDConnection();
    parser->DataBaseUserName = connection ? connection->UserName() : QString();
    parser->MeasurementDescription = ADatabase.MeasurementDescription();
    parser->ObjectTypeDefinitions = ADatabase.ObjectTypeDefinitions();
    // This and the following handlers look up this object's own event when they are called, not
    // now, so an event assigned later still takes effect. An unassigned event yields null, or an
    // empty string for the descriptor.
    parser->OnGetQuarvoObject = [this](TObject* ASender, const QString& AINVID) -> TQ_Quarvo* {
        return OnGetQuarvoObject ? OnGetQuarvoObject(ASender, AINVID) : nullptr;
    };
    parser->OnGetQuarvoObjectDescriptor = [this](TObject* ASender, const QString& AINVID) {
        return OnGetQuarvoObjectDescriptor ? OnGetQuarvoObjectDescriptor(ASender, AINVID) : QString();
    };
    parser->OnGetOriginalRecord = [this](TObject* ASender, const TQClass_Record* ARecord) -> TQClass_Record* {
        return OnGetOriginalRecord ? OnGetOriginalRecord(ASender, ARecord) : nullptr;
    };
    parser->OnGetDataTypeData = [this](TObject* ASender, const QString& AParser,
                                       const QString& ARelated) -> TQ_Quarvo* {
        return OnGetDataTypeData ? OnGetDataTypeData(ASender, AParser, ARelated) : nullptr;
    };
    return parser;
}

void TQClass_DBData_Measurements::EvaluateRecordFormulas(TQClass_MacroParser& AParser,
                                                         const TQClass_CalcFormulas* AFormulas,
                                                         TQClass_Record& ARecord, int AFieldIndex,
                                                         TMESSaveOptions& ASaveOptions) {
    // The formulas change the record in memory only; saving it is left to the caller. Both walks
    // along the tree pass -1 as the field index, while a code scan passes the field it has just
    // filled.
    AParser.CalculateRecordFormulas(AFormulas, &ARecord, AFieldIndex);
    // a changed name, date or time of the sample is kept in the register row too
    for (int field : {RecSMPNAME, RecSMPDATE, RecSMPTIME})
        if (AParser.CalculatedFields()->HasID(quint32(field)))
            ASaveOptions.Exclude(TMESSaveOption::msop_WithOutMESREGUpdate);
}

void TQClass_DBData_Measurements::AddCalcFormulasResults(const TQClass_MacroParser& AParser) {
    const TQClass_CalcFormulas* formulas = AParser.GetFormulas();
    // The formulas are added as copies, so the collected results do not depend on the parser,
    // which ends with the calling method.
    for (int i = 0; i < formulas->Count(); ++i) FCalcFormulasResults->AddClassCopyToCollection(formulas->CalcFormula(i));
}

void TQClass_DBData_Measurements::AddCalculatedDataType(const QString& ADescriptor) {
    FCalculatedDataTypes.Add(ADescriptor);
}

// ---- calculation along the tree

int TQClass_DBData_Measurements::COMPLEX_CalculateDetailRecords(TQClass_Database& ADatabase,
                                                                const TQClass_MeasurementDataType& AMasterDataType,
                                                                const TQClass_Record& AMasterRecord) {
    // Works downwards from a master record: each detail record that its formulas changed is saved,
    // and then its own details are calculated. Only the records of this level are counted: with
    // two changed details that have three changed details each, the result is 2, as the result of
    // the recursive call is dropped.
    int count = 0;
    // Details point to their master by holding its RecSMPID in their RecPARSMPID; the two are
    // compared as text.
    const QString key = AMasterRecord.GetValue(RecSMPID);
    for (const TQClass_MeasurementDataType* sub : SubDataTypes(AMasterDataType)) {
        TQClass_DBData_DataType* entry = DBData_DataTypes()->FindMesdataDataType(sub->Descriptor());
        const TQClass_MeasurementDataType* system = SystemDataType(*sub);
        // A sub data type that is not held here or has no active formulas is passed over together
        // with everything below it, since the walk descends only from a changed record.
        if (!entry || !HasFormulas(system)) continue;
        if (!HasPARSMPID(*entry)) return count;
        const TQClass_Table& loaded = *entry->LoadedDataTypeTable();
        for (int r = 0; r < loaded.RecordCount(); ++r) {
            TQClass_Record& record = *loaded.GetRecord(r);
            // The key is compared first because the read-only check may have to run a parser of
            // its own; records of other masters are spared that.
            if (record.GetValue(RecPARSMPID) != key || RecordHasReadOnlyCondition(ADatabase, sub, record)) continue;
            // The options are made anew for each record, because EvaluateRecordFormulas may take
            // msop_WithOutMESREGUpdate out of them, and that must not carry over to the next
            // record.
            TMESSaveOptions options{TMESSaveOption::msop_WithOutMESREGUpdate};
            auto parser = NewMacroParser(ADatabase, *sub);
            EvaluateRecordFormulas(*parser, system->CalcFormulas(), record, -1, options);
            // A record that is not marked as updated is neither saved nor followed further down.
            if (record.RecordState() != TRecordState::trst_update) continue;
            MesRecordAction(ADatabase, *sub, record, TExeCmdAction::tecmd_update, options);
            AddCalculatedDataType(sub->Descriptor());
            // The details are calculated only after their changed master has been saved and its
            // data type noted.
            COMPLEX_CalculateDetailRecords(ADatabase, *sub, record);
            ++count;
        }
    }
    return count;
}

// Works upwards, one level per call: calculates the master record, saves it when changed and goes
// on with that record's own master. The walk ends at the first level that has no formulas, cannot
// be found, is read-only or stays unchanged, so levels above it are not calculated even if they
// have formulas.
void TQClass_DBData_Measurements::COMPLEX_CalculateMasterRecords(TQClass_Database& ADatabase,
                                                                 const TQClass_MeasurementDataType& ADetailDataType,
                                                                 const QString& AMasterRecordKey) {
    // An empty key means there is no master above, which ends the recursion at the root.
    if (AMasterRecordKey.isEmpty()) return;
    const TQClass_MeasurementDataType* parent = ADetailDataType.INFO_GetParentDataType();
    const TQClass_MeasurementDataType* system = parent ? SystemDataType(*parent) : nullptr;
    if (!HasFormulas(system)) return;
    bool ok = false;
    // A key that is not a number, or does not fit an int, is treated like a master record that was
    // not found.
    const int key = AMasterRecordKey.toInt(&ok);
    TQClass_Record* master = ok ? COMPLEX_GetMasterRecord(*parent, key) : nullptr;
    if (!master || RecordHasReadOnlyCondition(ADatabase, parent, *master)) return;
    TMESSaveOptions options{TMESSaveOption::msop_WithOutMESREGUpdate};
    auto parser = NewMacroParser(ADatabase, *parent);
    EvaluateRecordFormulas(*parser, system->CalcFormulas(), *master, -1, options);
    // The results are collected before the state is tested, so they include those of a master that
    // did not change. The walk down to the details collects none.
    AddCalcFormulasResults(*parser);
    if (master->RecordState() != TRecordState::trst_update) return;
    MesRecordAction(ADatabase, *parent, *master, TExeCmdAction::tecmd_update, options);
    AddCalculatedDataType(parent->Descriptor());
    // The key is read after the calculation and the save, from the record as it now stands.
    COMPLEX_CalculateMasterRecords(ADatabase, *parent, master->GetValue(RecPARSMPID));
}

// Calculates one record in memory and collects its formula results and actions. It neither saves
// the record nor checks whether it is read-only; both are up to the caller.
void TQClass_DBData_Measurements::COMPLEX_CalculateSingleRecord(TQClass_Database& ADatabase,
                                                                const TQClass_MeasurementDataType& ADataType,
                                                                TQClass_Record& ARecord, int AFieldIndex,
                                                                TDataTypeFormulasType AFormulasType,
                                                                bool AOnRecordDuplicate, bool AOnMasterRecordImport) {
    const TQClass_MeasurementDataType* system = SystemDataType(ADataType);
    if (!system) return;
    auto parser = NewMacroParser(ADatabase, ADataType);
    // Include adds to the options that NewMacroParser has set, so a lab condition stays in force.
    if (AOnRecordDuplicate) parser->FormulaCalculationOptions.Include(TFormulaCalculationOption::trecfcopt_OnRecordDuplicate);
    if (AOnMasterRecordImport)
        parser->FormulaCalculationOptions.Include(TFormulaCalculationOption::trecfcopt_WithoutChildDataTypes);
    // A code scan runs the formulas of the scan configuration in place of the data type's own, not
    // in addition to them.
    const TQClass_CodeScanConfig* codeScan = system->CodeScanConfig();
    const TQClass_CalcFormulas* formulas = AFormulasType == TDataTypeFormulasType::DataTypeFormulas_CodeScanRecord
                                               ? (codeScan ? codeScan->GetFormulas() : nullptr)
                                               : system->CalcFormulas();
    parser->CalculateRecordFormulas(formulas, &ARecord, AFieldIndex);
    // Actions are taken over only here; the walks to details and masters leave those of their
    // parsers behind.
    parser->AddActions(FFormulaActions);
    AddCalcFormulasResults(*parser);
}

void TQClass_DBData_Measurements::COMPLEX_CalculateComplexRecord(TQClass_Database& ADatabase,
                                                                 const TQClass_MeasurementDataType& ADataType,
                                                                 TQClass_Record& ARecord, int AFieldIndex,
                                                                 TDataTypeFormulasType AFormulasType) {
    // The order matters: the details are updated first, then the record's own formulas run, and
    // the masters follow when everything below them is done. The master key is read last, so a key
    // changed by the record's formulas is the one used.
    COMPLEX_CalculateDetailRecords(ADatabase, ADataType, ARecord);
    COMPLEX_CalculateSingleRecord(ADatabase, ADataType, ARecord, AFieldIndex, AFormulasType, false, false);
    COMPLEX_CalculateMasterRecords(ADatabase, ADataType, ARecord.GetValue(RecPARSMPID));
}

// Fills a new record from a scanned code. On false the record and both output parameters are
// untouched, so the caller must not read the outputs then.
bool TQClass_DBData_Measurements::COMPLEX_NewCodeScanRecord(TQClass_Database& Database,
                                                            const TQClass_MeasurementDataType& DataType,
                                                            TQClass_Record& ARecord, const QString& ACodeScan,
                                                            int& SelectFieldIndex, bool& RecordComplete) {
    const TQClass_MeasurementDataType* system = SystemDataType(DataType);
    if (!system || !system->INFO_HasCodeScanSupport()) return false;
    const TQClass_CodeScanConfig& config = *system->CodeScanConfig();
    const int codeField = ARecord.FindFieldIndex(config.NewRecordCodeField());
    // A negative index means that the record lacks the configured code field, so there is no place
    // for the code.
    if (codeField < 0) return false;
    // The code has to be in the record before the calculation below, which is told that this field
    // is the one that changed.
    ARecord.SetValue(codeField, ACodeScan);
    // This index is not tested, so it can be negative when the record lacks the configured field.
    SelectFieldIndex = ARecord.FindFieldIndex(config.NewRecordSelectField());
    RecordComplete = config.NewRecordComplete();
    COMPLEX_CalculateSingleRecord(Database, DataType, ARecord, codeField,
                                  TDataTypeFormulasType::DataTypeFormulas_CodeScanRecord, false, false);
    // The record is new, so only its masters are calculated, not details. The master key is taken
    // after the scan formulas have run.
    if (DataType.INFO_IsSubDatType()) COMPLEX_CalculateMasterRecords(Database, DataType, ARecord.GetValue(RecPARSMPID));
    return true;
}

// ---- plausibility checks

void TQClass_DBData_Measurements::ValidateRecordContent(TQClass_Database& Database,
                                                        const TQClass_MeasurementDataType& DataType,
                                                        TQClass_Record& ValidateRecord, TTQ_ValidInfo& ValidInfo) {
    const TQClass_MeasurementDataType* system = SystemDataType(DataType);
    // Without validation conditions ValidInfo stays as the caller passed it, so an untouched value
    // does not tell whether a check took place.
    if (!system || !system->GetPlausibilities()->HasValidationConditions()) return;
    auto parser = NewMacroParser(Database, DataType);
    // Only the error rules are loaded; the read-only rules in the same list are handled by
    // RecordHasReadOnlyCondition.
    parser->InitializePlausibilities(system->GetPlausibilities(), {TPlausiType::pt_Error});
    parser->CalculateRecordPlausibilities(&ValidateRecord,
                                          {TPlausibilityCalculationOption::tplclcopt_DontCalcEmptyParameters});
    parser->SetPlausibilityValidInfo(ValidInfo);
}

// Tells whether a read-only rule holds for the record and keeps the answer in the record, so the
// rules are evaluated at most once until RecordReadOnlyType is reset. A value changed in between
// does not change the answer.
bool TQClass_DBData_Measurements::RecordHasReadOnlyCondition(TQClass_Database& Database,
                                                             const TQClass_MeasurementDataType* DataType,
                                                             TQClass_Record& ARecord) {
    // Without a data type there are no rules to look up; the record counts as writable and nothing
    // is stored in it.
    if (!DataType) return false;
    switch (ARecord.RecordReadOnlyType) {
    case TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue: return true;
    case TRecordReadOnlyType::rroyt_ReadOnlyConditionFalse: return false;
    default: break;
    }
    // The negative answer is stored before the rules are looked at, so both early returns below
    // leave it in place, and a question about the same record during the calculation is answered
    // at once instead of starting another one.
    ARecord.RecordReadOnlyType = TRecordReadOnlyType::rroyt_ReadOnlyConditionFalse;
    const TQClass_MeasurementDataType* system = SystemDataType(*DataType);
    if (!system || !system->GetPlausibilities()->HasReadOnlyConditions()) return false;
    auto parser = NewMacroParser(Database, *DataType);
    parser->InitializePlausibilities(system->GetPlausibilities(), {TPlausiType::pt_RecordReadOnly});
    // No options are passed here, unlike in the error check, which leaves empty parameters out of
    // its calculation.
    parser->CalculateRecordPlausibilities(&ARecord, {});
    if (!parser->HasPlausibleReadOnlyCondition()) return false;
    ARecord.RecordReadOnlyType = TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue;
    return true;
}

bool TQClass_DBData_Measurements::DetailRecordHasReadOnlyCondition(
    TQClass_Database& Database, const TComplexDataTypeRecordReferences& SubDataTypeReferences) {
    // The search stops at the first read-only record, so the records after it stay unevaluated.
    // Without references the result is false.
    for (const TComplexDataTypeRecords* item : SubDataTypeReferences)
        for (TQClass_Record* record : item->RecordReferences)
            if (RecordHasReadOnlyCondition(Database, item->DataTypeReference, *record)) return true;
    return false;
}

} // namespace quarvo
