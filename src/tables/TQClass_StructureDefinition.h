// The structure of a field-definition table: the 13 columns in which field definitions are kept as records
// (TAB_DESC, the key, then FIELD_NAME to FIELD_DEF). The program keeps one instance, made with the other global
// roots at start-up.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_FieldDefs;

// Class 952. 1 FieldDefs (child). After the properties are declared, the field list holds exactly the 13 fields
// in their fixed order (a loaded list is replaced by them).
class TQClass_StructureDefinition : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_StructureDefinition, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_FieldDefs* GetFieldDefs() const;
};

// The program's instance: made by CreateStructureDefinition (a former one is freed after the new one exists), freed
// by FreeStructureDefinition; nil outside.
inline TQClass_StructureDefinition* QuarvoStructureDefinition = nullptr;
void CreateStructureDefinition();
void FreeStructureDefinition();

} // namespace quarvo
