// The answers of the measurement editor to the macro parser's four questions: the site object of a measuring
// point, its object type, the stored state of the record being edited and the loaded records of another data type.
// The object and the stored record are cached for the last key and sample id.
#include "editors/measurement/TMES_Editor.h"

#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "objects/measurements/MeasurementRecordLayout.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/TQClass_MacroParser.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

namespace {

// The first ten characters of a key name the site object (project id and object number).
constexpr int ObjectKeyLength = 10;

} // namespace

void TMES_Editor::PrepareMacroParser(TQClass_MacroParser& AParser, const TQClass_MeasurementDataType& ADataType) {
    AParser.SetDataTypeDescriptor(ADataType.Descriptor());
    AParser.FormulaCalculationOptions = {};
    if (ADataType.Option_LabCondition())
        AParser.FormulaCalculationOptions = {TFormulaCalculationOption::trecfcopt_DataTypeLabCondition};
    if (FDatabase) {
        const TQDOConnection* Connection = FDatabase->Connection().NativeFDConnection();
        AParser.DataBaseUserName = Connection ? Connection->UserName() : QString();
        AParser.MeasurementDescription = FDatabase->MeasurementDescription();
        AParser.ObjectTypeDefinitions = FDatabase->ObjectTypeDefinitions();
    }
    AParser.OnGetQuarvoObjectDescriptor = [this](TObject* S, const QString& K) {
        return MacroParser_OnGetQuarvoObjectDescriptor(S, K);
    };
    AParser.OnGetQuarvoObject = [this](TObject* S, const QString& K) -> TQ_Quarvo* {
        return MacroParser_OnGetQuarvoObject(S, K);
    };
    AParser.OnGetOriginalRecord = [this](TObject* S, const TQClass_Record* R) { return MacroParser_OnGetOriginalRecord(S, R); };
    AParser.OnGetDataTypeData = [this](TObject* S, const QString& P, const QString& R) -> TQ_Quarvo* {
        return MacroParser_OnGetDataTypeData(S, P, R);
    };
}

void TMES_Editor::BindMeasurementHooks() {
    if (!FDBData_Measurements) return;
    TQClass_DBData_Measurements& Loader = *FDBData_Measurements;
    Loader.OnGetQuarvoObjectDescriptor = [this](TObject* S, const QString& K) {
        return MacroParser_OnGetQuarvoObjectDescriptor(S, K);
    };
    Loader.OnGetQuarvoObject = [this](TObject* S, const QString& K) -> TQ_Quarvo* {
        return MacroParser_OnGetQuarvoObject(S, K);
    };
    Loader.OnGetOriginalRecord = [this](TObject* S, const TQClass_Record* R) { return MacroParser_OnGetOriginalRecord(S, R); };
    Loader.OnGetDataTypeData = [this](TObject* S, const QString& P, const QString& R) -> TQ_Quarvo* {
        return MacroParser_OnGetDataTypeData(S, P, R);
    };
}

QString TMES_Editor::MacroParser_OnGetQuarvoObjectDescriptor(TObject*, const QString& AKey) {
    return FDatabase && !AKey.isEmpty() ? FDatabase->OBJECT_GetObjectTypeDesc(AKey) : QString();
}

TQClass_QuarvoObject* TMES_Editor::MacroParser_OnGetQuarvoObject(TObject*, const QString& AKey) {
    return FormulaObjectNeeded(AKey) ? FQuarvoObject.get() : nullptr;
}

bool TMES_Editor::FormulaObjectNeeded(const QString& AKey) {
    if (AKey.isEmpty()) return false;
    if (FQuarvoObject && AKey.left(ObjectKeyLength) == FQuarvoObject->INVID_GetLocationINVID().left(ObjectKeyLength))
        return true;
    FQuarvoObject.reset();
    QString Project;
    int Number = 0;
    if (!FDatabase || !SplitLocID(AKey, Project, Number)) return false;
    // a failed load leaves the cache empty and passes on
    auto Object = TQClass_QuarvoObject::Database_Create(FDatabase);
    if (OnLoadFormulaObject) {
        OnLoadFormulaObject(*FDatabase, *Object, Project, Number);
    } else {
        TLTO_TabSet Tabs;
        for (quint8 Type : {1, 8, 9, 10, 31}) Tabs.Include(Type);
        TLTO_TabSet Skip;
        Skip.Include(11);
        FDBData_Object->OBJECT_LoadData(*FDatabase, *Object, Project, Number, Tabs, Skip);
    }
    FQuarvoObject = std::move(Object);
    return true;
}

void TMES_Editor::SaveFormulaObject() {
    if (!FQuarvoObject || !FDatabase) return;
    QString Token;
    TQAction::ProgressOwnerLock(true, Token);
    try {
        FDBData_Object->OBJECT_SaveData(*FDatabase, *FQuarvoObject,
                                        {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    } catch (...) {
        TQAction::ProgressOwnerLock(false, Token);
        throw;
    }
    TQAction::ProgressOwnerLock(false, Token);
}

TQClass_Record* TMES_Editor::MacroParser_OnGetOriginalRecord(TObject*, const TQClass_Record* ACurrentRecord) {
    const QString SampleId = ACurrentRecord ? ACurrentRecord->GetValue(MeasurementRecordLayout::RecSMPID) : QString();
    if (SampleId.isEmpty()) return nullptr;
    if (FOriginalRecord && FOriginalRecord->GetValue(MeasurementRecordLayout::RecSMPID) == SampleId)
        return FOriginalRecord.get();
    FOriginalRecord.reset();
    const TQClass_MeasurementDataType* Type = FocusedDataType();
    if (!Type || !FDatabase) return nullptr;
    auto Loader = CreateRoot<TQClass_DBData_DataType>();
    Loader->InitializeDataType(*Type, true);
    TStringList Ids;
    Ids.Add(SampleId);
    Loader->LoadDataType(*FDatabase, *Type, Ids, {TMESLoadOption::mlopt_LoadExtMesVal, TMESLoadOption::mlopt_LoadSMPIds});
    if (const TQClass_Table* Table = Loader->LoadedDataTypeTable(); Table && Table->RecordCount() > 0) {
        FOriginalRecord = CreateRoot<TQClass_Record>();
        FOriginalRecord->AssignValues(Table->GetRecord(0));
    }
    return FOriginalRecord.get();
}

TQClass_DBData_DataType* TMES_Editor::MacroParser_OnGetDataTypeData(TObject*, const QString& AParserDataType,
                                                                    const QString& ARelatedDataType) {
    if (!FDatabase || !FDatabase->MeasurementDescription() || !FDBData_Measurements) return nullptr;
    const TQClass_MeasurementDataType* Related =
        FDatabase->MeasurementDescription()->DATATYPE_COMPLEX_FindDataType(ARelatedDataType);
    if (!Related) return nullptr;
    TQClass_DBData_DataTypes& Entries = *FDBData_Measurements->DBData_DataTypes();
    TQClass_DBData_DataType* Data = Entries.NeedMesdataDataType(*Related, true);
    if (Data->StateLoaded) return Data;
    if (const TQClass_DBData_DataType* Parser = Entries.FindLoadedMesdataDataType(AParserDataType)) {
        TStringList Keys;
        Parser->GetLoadedInvidList(Keys);
        Data->LoadDataType(*FDatabase, *Related, Keys, {TMESLoadOption::mlopt_LoadExtMesVal});
    }
    return Data;
}

} // namespace quarvo
