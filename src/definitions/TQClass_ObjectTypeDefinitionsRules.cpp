// The object-type definitions: the rules that act on an object's data (formulas, plausibility rules, field
// dependencies, code-scan support) and the units and unit systems of the field definitions.
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "platform/StringList.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldDependencies.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

using enum TFormulaCalculationOption;

// The table types in which the depth-register fields are sought.
constexpr int DepthRegisterTableTypes[] = {1, 8, 9, 31};

void AppendCopies(const TQ_Quarvo* ASource, TQ_Quarvo* ADestination) {
    if (!ASource) return;
    for (int i = 0; i < ASource->Count(); ++i)
        if (const TQ_Quarvo* item = ASource->CollectionItemClass(i)) ADestination->AddClassCopyToCollection(item);
}

// Frees every formula of the collection that the test picks.
void RemoveFormulas(TQClass_CalcFormulas* AFormulas, const std::function<bool(const TQClass_CalcFormula*)>& ARemove) {
    for (int i = AFormulas->Count() - 1; i >= 0; --i)
        if (const TQClass_CalcFormula* formula = AFormulas->CalcFormula(i); formula && ARemove(formula))
            AFormulas->FreeI(AFormulas->At(i));
}

bool IsDepthRegisterTableType(int ATableType) {
    return std::find(std::begin(DepthRegisterTableTypes), std::end(DepthRegisterTableTypes), ATableType) !=
           std::end(DepthRegisterTableTypes);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Rules of a structure or an object type

void TQClass_ObjectTypeDefinitions::ForEachRuleStructure(
    const QString& ADescriptor, const std::function<void(TQClass_TableStructure*)>& AVisit) const {
    if (TQClass_TableStructure* structure = FindDefinitionsCoreStructure(ADescriptor)) {
        AVisit(structure);
        return;
    }
    if (!FindObjectType(ADescriptor, false)) return;
    for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(ADescriptor, 1)) AVisit(structure);
}

bool TQClass_ObjectTypeDefinitions::GetObjectFormulas(const QString& ADescriptor,
                                                      TFormulaCalculationOptions AOptions,
                                                      TQClass_CalcFormulas* ADestination) const {
    if (!ADestination) return false;
    ForEachRuleStructure(ADescriptor, [&](TQClass_TableStructure* AStructure) {
        if (AOptions.Contains(trecfcopt_ObjectCodeScanRecord)) {
            if (const TQClass_CodeScanConfig* codeScan = AStructure->GetCodeScanConfig())
                AppendCopies(codeScan->GetFormulas(), ADestination);
            return;
        }
        AppendCopies(AStructure->GetCalcFormulas(), ADestination);
        AppendCopies(AStructure->LocVarFormulas.get(), ADestination);
        // the filter runs over the whole destination, the formulas it held before included
        if (AOptions.Contains(trecfcopt_ObjectChange))
            RemoveFormulas(ADestination, [](const TQClass_CalcFormula* F) { return !F->ObjectChangeOnly(); });
        if (!AOptions.Contains(trecfcopt_ObjectEdit))
            RemoveFormulas(ADestination, [](const TQClass_CalcFormula* F) { return F->ObjectEditOnly(); });
        if (!AOptions.Contains(trecfcopt_ObjectCreate))
            RemoveFormulas(ADestination, [](const TQClass_CalcFormula* F) { return F->ObjectCreateOnly(); });
    });
    return ADestination->Count() > 0;
}

bool TQClass_ObjectTypeDefinitions::HasObjectFormulas(const QString& ADescriptor,
                                                      TFormulaCalculationOptions AOptions) const {
    auto formulas = CreateRoot<TQClass_CalcFormulas>();
    return GetObjectFormulas(ADescriptor, AOptions, formulas.get());
}

bool TQClass_ObjectTypeDefinitions::GetObjectPlausibilities(const QString& ADescriptor,
                                                            TQClass_Plausibilities* ADestination) const {
    if (!ADestination) return false;
    ForEachRuleStructure(ADescriptor, [&](TQClass_TableStructure* AStructure) {
        AppendCopies(AStructure->GetPlausibilities(), ADestination);
    });
    return ADestination->Count() > 0;
}

bool TQClass_ObjectTypeDefinitions::GetObjectFieldDependencyDefs(const QString& ADescriptor,
                                                                 TQClass_FieldDependencyDefs* ADestination) const {
    if (!ADestination) return false;
    ForEachRuleStructure(ADescriptor, [&](TQClass_TableStructure* AStructure) {
        AppendCopies(AStructure->GetFieldDependencyDefs(), ADestination);
    });
    return ADestination->Count() > 0;
}

bool TQClass_ObjectTypeDefinitions::ObjectType_HasFormulas(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType) return false;
    const TQClass_StringList* names = objectType->CoreTableNames();
    for (int i = 0; i < names->Count(); ++i)
        if (HasObjectFormulas(names->GetString(i), {trecfcopt_ObjectTable})) return true;
    return false;
}

TQClass_CodeScanConfig* TQClass_ObjectTypeDefinitions::GetCodeScanSupport(const QString& AStructureDesc) const {
    if (AStructureDesc.isEmpty() || !QuarvoObjectTypeDefinitions) return nullptr;
    const TQClass_ObjectTypeDefinitions& global = *QuarvoObjectTypeDefinitions;
    const TQClass_TableStructure* globalStructure = global.FindDefinitionsCoreStructure(AStructureDesc);
    if (!globalStructure) globalStructure = global.FindObjectTypeCoreStructure(AStructureDesc, 1, false, -1);
    if (!globalStructure || !globalStructure->HasCodeScanSupport()) return nullptr;
    TQClass_CodeScanConfig* config = globalStructure->GetCodeScanConfig();
    const TQClass_TableStructure* own = FindDefinitionsCoreStructure(globalStructure->GetStructureDescriptor());
    if (!own || !own->GetFieldDefs()->FindFieldDef(config->NewRecordCodeField())) return nullptr;
    return config;
}

// ---------------------------------------------------------------------------------------------------------------
// Units

bool TQClass_ObjectTypeDefinitions::HasDynamicUnits() const {
    const TQClass_ObjectTypes* objectTypes = ObjectTypes();
    for (int i = 0; i < objectTypes->Count(); ++i)
        if (const TQClass_ObjectType* objectType = objectTypes->ObjectType(i);
            objectType && objectType->HasDynamicUnits())
            return true;
    return false;
}

bool TQClass_ObjectTypeDefinitions::ObjectTypeHasFieldsConvertUnits(const QString& AObjectTypeDesc) const {
    for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, -1))
        if (structure->GetFieldDefs()->HasFieldUnitConvert()) return true;
    return false;
}

void TQClass_ObjectTypeDefinitions::ConvertDynamicUnitToUCSSystem() {
    ObjectTypes()->RemoveDynamicUnits();
    JSONExportCoreStructures()->ConvertDynamicUnitToUCSSystem();
}

void TQClass_ObjectTypeDefinitions::Internal_AddDisplayUnitsToMeter() {
    JSONExportCoreStructures()->Internal_AddDisplayUnitsToMeter();
}

bool TQClass_ObjectTypeDefinitions::HasUnitSystem(const QString& AUnitSystemID) const {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures())
        if (structure->GetFieldDefs()->HasUnitSystem(AUnitSystemID)) return true;
    return false;
}

bool TQClass_ObjectTypeDefinitions::HasUnitSystem(const TStringList& AObjectTypes,
                                                  const QString& AUnitSystemID) const {
    for (int i = 0; i < AObjectTypes.Count(); ++i)
        for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypes.Strings(i), -1))
            if (structure->GetFieldDefs()->HasUnitSystem(AUnitSystemID)) return true;
    return false;
}

void TQClass_ObjectTypeDefinitions::CopyUnitSystem(const QString& ASourceID, const QString& ADestID) {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures())
        structure->GetFieldDefs()->CopyUnitSystem(ASourceID, ADestID);
}

void TQClass_ObjectTypeDefinitions::RemoveUnitSystem(const QString& AUnitSystemID) {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures())
        structure->GetFieldDefs()->RemoveUnitSystem(AUnitSystemID);
}

bool TQClass_ObjectTypeDefinitions::CanHaveUnits(const QString& AObjectTypeDesc) const {
    for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, -1))
        if (structure->GetDescription()->CanHaveUnits()) return true;
    return false;
}

void TQClass_ObjectTypeDefinitions::AddTableStructuresForUnits(const QString& AObjectTypeDesc,
                                                               TQClass_TableStructures* ADestination) const {
    if (!ADestination) return;
    for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, -1)) {
        if (!structure->GetDescription()->CanHaveUnits()) continue;
        auto* copy = static_cast<TQClass_TableStructure*>(ADestination->AddClassCopyToCollection(structure));
        TQClass_FieldDefs* fields = copy->GetFieldDefs();
        fields->FreeAll();
        const TQClass_FieldDefs* source = structure->GetFieldDefs();
        for (int i = 0; i < source->Count(); ++i)
            if (const TQClass_FieldDef* field = source->FieldDef(i); field && field->IsDouble())
                fields->AddClassCopyToCollection(field);
    }
}

void TQClass_ObjectTypeDefinitions::InsertStructures(const TQClass_TableStructures& AStructures) {
    JSONExportCoreStructures()->InsertStructures(AStructures);
}

void TQClass_ObjectTypeDefinitions::DetectUnknownUnitSymbols(TStringList& AProtokoll) const {
    JSONExportCoreStructures()->DetectUnknownUnitSymbols(AProtokoll);
}

void TQClass_ObjectTypeDefinitions::ApplyDepthRegisterFieldUnits(TQClass_FieldDef* AFieldDef) const {
    if (!AFieldDef) return;
    for (TQClass_TableStructure* structure : DefinitionsDataStructures()) {
        if (!IsDepthRegisterTableType(structure->GetDescription()->Tab_Type())) continue;
        for (const char* name : DepthRegisterFieldNames) {
            const TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(QLatin1String(name));
            if (!field || field->Field_ParameterViews()->Count() <= AFieldDef->Field_ParameterViews()->Count())
                continue;
            AFieldDef->Field_ParameterViews()->AssignClass(field->Field_ParameterViews());
            AFieldDef->SetField_Unit(field->Field_Unit());
            AFieldDef->SetField_Fmt(field->Field_Fmt());
        }
    }
}

} // namespace quarvo
