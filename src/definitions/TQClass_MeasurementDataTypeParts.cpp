#include "definitions/TQClass_MeasurementDataTypeParts.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_CompListGroups)
QUARVO_CLASS_IMPL(TQClass_MesProgram)
QUARVO_CLASS_IMPL(TQClass_MesPrograms)
QUARVO_CLASS_IMPL(TQClass_ShortCut)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypeLoadOptions)

void TQClass_CompListGroups::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CompListGroup::Class());
}

QString TQClass_CompListGroups::GetUserClassName() const {
    return GetText(5663);
}

void TQClass_CompListGroups::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8085);
}

TQClass_CompListGroup* TQClass_CompListGroups::Group(int AIndex) const {
    return dynamic_cast<TQClass_CompListGroup*>(CollectionItemClass(AIndex));
}

void TQClass_MesProgram::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_StringList::Class(), 2);
    InitProperty<TQ_PropertyWord32>(3);
    InitProperty<TQ_PropertyByte>(4);
}

QString TQClass_MesProgram::GetUserClassName() const {
    return Name().isEmpty() ? GetText(6124) : Name();
}

void TQClass_MesProgram::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8066);
}

TQClass_StringList* TQClass_MesProgram::FieldList() const {
    return GetObjectAs<TQClass_StringList>(2);
}

void TQClass_MesPrograms::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesProgram::Class());
}

QString TQClass_MesPrograms::GetUserClassName() const {
    return GetText(6569);
}

void TQClass_MesPrograms::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8066);
}

TQClass_MesProgram* TQClass_MesPrograms::Program(int AIndex) const {
    return dynamic_cast<TQClass_MesProgram*>(CollectionItemClass(AIndex));
}

void TQClass_ShortCut::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    InitProperty<TQ_PropertyByte>(2);
    InitProperty<TQ_PropertyByte>(3);
    InitProperty<TQ_PropertyString>(4);
}

bool TQClass_ShortCut::IsValidCombination() const {
    const bool modifier = Shift() || Ctrl() || Alt();
    return modifier == !Letter().isEmpty();
}

void TQClass_MeasurementDataTypeLoadOptions::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, true);
    if (InitProperty<TQ_PropertyInt16>(2)) SetPVInt16(2, 5000);
    if (InitProperty<TQ_PropertyByte>(3)) SetPVBoolean(3, true);
}

QString TQClass_MeasurementDataTypeLoadOptions::GetUserClassName() const {
    return GetText(3452);
}

void TQClass_MeasurementDataTypeLoadOptions::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(10826);
}

TComplexDataTypeJoin::TComplexDataTypeJoin() : ComplexStructure(CreateRoot<TQClass_TableStructure>()) {}

TComplexDataTypeJoin::~TComplexDataTypeJoin() = default;

} // namespace quarvo
