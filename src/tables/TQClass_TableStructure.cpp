#include "tables/TQClass_TableStructure.h"

#include "platform/SysUtils.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldDependencies.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InputMasksRef)
QUARVO_CLASS_IMPL(TQClass_TableStructure)
QUARVO_CLASS_IMPL(TQClass_TableStructures)

TQClass_TableStructure::~TQClass_TableStructure() = default;

void TQClass_TableStructure::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_TableDescription::Class(), 1);
    InitQuarvoClass(TQClass_FieldDefs::Class(), 2);
    InitQuarvoClass(TQClass_Plausibilities::Class(), 3);
    InitQuarvoClass(TQClass_CalcFormulas::Class(), 4);
    InitQuarvoClass(TQClass_FieldDependencyDefs::Class(), 5);
    InitQuarvoClass(TQClass_CodeScanConfig::Class(), 6);
}

void TQClass_TableStructure::InitRuntime() {
    inherited::InitRuntime();
    FInputMasksRef = CreateRuntimeClass<TQClass_InputMasksRef>();
}

TQClass_TableDescription* TQClass_TableStructure::GetDescription() const {
    return GetObjectAs<TQClass_TableDescription>(1);
}

TQClass_FieldDefs* TQClass_TableStructure::GetFieldDefs() const {
    return GetObjectAs<TQClass_FieldDefs>(2);
}

TQClass_Plausibilities* TQClass_TableStructure::GetPlausibilities() const {
    return GetObjectAs<TQClass_Plausibilities>(3);
}

TQClass_CalcFormulas* TQClass_TableStructure::GetCalcFormulas() const {
    return GetObjectAs<TQClass_CalcFormulas>(4);
}

TQClass_FieldDependencyDefs* TQClass_TableStructure::GetFieldDependencyDefs() const {
    return GetObjectAs<TQClass_FieldDependencyDefs>(5);
}

TQClass_CodeScanConfig* TQClass_TableStructure::GetCodeScanConfig() const {
    return GetObjectAs<TQClass_CodeScanConfig>(6);
}

QString TQClass_TableStructure::GetStructureDescriptor() const {
    const TQClass_TableDescription* description = GetDescription();
    return description ? description->Tab_Desc() : QString();
}

void TQClass_TableStructures::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_TableStructure::Class());
}

TQClass_TableStructure* TQClass_TableStructures::Structure(int AIndex) const {
    return dynamic_cast<TQClass_TableStructure*>(CollectionItemClass(AIndex));
}

TQClass_TableStructure* TQClass_TableStructures::TableStructureByDescriptor(const QString& ADescriptor) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_TableStructure* s = Structure(i); s && SameText(s->GetStructureDescriptor(), ADescriptor)) return s;
    return nullptr;
}

} // namespace quarvo
