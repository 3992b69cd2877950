// The definition of one table: its description, its field definitions, the plausibility rules and calculated
// fields that belong to it, its field dependencies and its code-scanner settings. TQClass_TableStructures is a list
// of structures, found by descriptor.
#pragma once

#include "core/TQ_Quarvo.h"
#include "tables/TQClass_FieldDefs.h"

#include <QString>
#include <memory>

namespace quarvo {

class TQClass_CalcFormulas;
class TQClass_CodeScanConfig;
class TQClass_FieldDependencyDefs;
class TQClass_Plausibilities;
class TQClass_TableDescription;

// The input masks that edit a structure or an object type (class 1261): a run-time list filled by the input-mask
// registration.
class TQClass_InputMasksRef : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputMasksRef, TQ_Quarvo)
};

// Class 330: 1 Description, 2 FieldDefs, 3 Plausibilities, 4 CalcFormulas, 5 FieldDependencyDefs,
// 6 CodeScanConfig, all owned children created with the structure.
class TQClass_TableStructure : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableStructure, TQ_Quarvo)
public:
    ~TQClass_TableStructure() override;
    void InitProperties() override;
    void InitRuntime() override;
    // Tab_Desc of the description.
    QString GetDescriptor() const override { return GetStructureDescriptor(); }

    TQClass_TableDescription* GetDescription() const;
    TQClass_FieldDefs* GetFieldDefs() const;
    TQClass_Plausibilities* GetPlausibilities() const;
    TQClass_CalcFormulas* GetCalcFormulas() const;
    TQClass_FieldDependencyDefs* GetFieldDependencyDefs() const;
    TQClass_CodeScanConfig* GetCodeScanConfig() const;
    // Tab_Desc of the description; empty without one.
    QString GetStructureDescriptor() const;
    QString StructureDescriptor() const { return GetStructureDescriptor(); }

    // Run-time data (not stored): the masks that use the structure (always present) and the field definitions of
    // its history table (absent until the object-type layer sets them).
    TQClass_InputMasksRef* InputMasksRef() const { return FInputMasksRef.get(); }
    std::unique_ptr<TQClass_FieldDefs> HistoryTableFieldDefs;

private:
    std::unique_ptr<TQClass_InputMasksRef> FInputMasksRef;
};

// Class 820: the owned structures in stored order.
class TQClass_TableStructures : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TableStructures, TQ_Quarvo)
public:
    void InitProperties() override;

    TQClass_TableStructure* Structure(int AIndex) const;
    // The first structure whose descriptor equals ADescriptor without regard to case; none when there is none.
    TQClass_TableStructure* TableStructureByDescriptor(const QString& ADescriptor) const;
    bool HasTable(const QString& ADescriptor) const { return TableStructureByDescriptor(ADescriptor) != nullptr; }
};

} // namespace quarvo
