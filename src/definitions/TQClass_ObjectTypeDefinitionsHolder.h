// A complete set of definitions held as one: object types, measurement description, input-mask registration and
// dictionary registration. The system configuration edits, saves and loads them together; object-type installation
// and export reach such a small system library through IQuarvoObjectTypeDefinitionsHolder.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_DictionaryRegistration;
class TQClass_InputMaskRegistration;
class TQClass_MeasurementDescription;
class TQClass_ObjectTypeDefinitions;

// The holder on a child's parent chain: a child that lets a measurement data type go tells the holder through this.
class IQuarvoObjectTypeDefinitionsHolder {
public:
    QUARVO_INTERFACE(IQuarvoObjectTypeDefinitionsHolder, "{7A5E5C3E-365D-4E6F-A4B1-855F2380D1EE}")
    // Every object type of the definitions drops the data-type descriptor from its SystemDataTypes (without regard
    // to case, every occurrence).
    virtual void RemoveSysDTFromObjectTypes(const QString& ADataTypeDesc) = 0;

protected:
    ~IQuarvoObjectTypeDefinitionsHolder() = default;
};

// Class 1256: children 1 ObjectTypeDefinitions, 2 MeasurementDescription, 3 InputMaskRegistration,
// 4 DictionaryRegistration. No defaults.
class TQClass_ObjectTypeDefinitionsHolder : public TQ_Quarvo, public IQuarvoObjectTypeDefinitionsHolder {
    QUARVO_CLASS(TQClass_ObjectTypeDefinitionsHolder, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 5518 "Object type definitions".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 462; }
    // Nodes in this order: the object types, the core structures, the investigation types and the data types of
    // the measurement description, the registration items of the input-mask registration and those of the
    // dictionary registration.
    void TreeViewUI_CreateChildNodes() override;

    TQClass_ObjectTypeDefinitions* ObjectTypeDefinitions() const;
    TQClass_MeasurementDescription* MeasurementDescription() const;
    TQClass_InputMaskRegistration* InputMaskRegistration() const;
    TQClass_DictionaryRegistration* DictionaryRegistration() const;

    // The descriptor of the first object type; empty when there is none.
    QString GetObjectTypeDescriptor() const;
    void RemoveSysDTFromObjectTypes(const QString& ADataTypeDesc) override;

    // Writes the four parts into the folder (a delimiter is appended when it lacks one): the structures are checked
    // (1919 passes on), LTPDEF.SYS is written and the run-time object-type variables are removed from the
    // definitions (they stay removed), then MSKREG.SYS, DICREG.SYS and the measurement description's INVDEF.SYS.
    // The writers' errors pass on; parts written before stay.
    void SaveStructures(const QString& AFolder);
    // Reads the four parts from the folder: LTPDEF.SYS with its header checked, the structures checked, the
    // starting input categories chosen and the data-sequence types loaded; MSKREG.SYS; the measurement description
    // with its invalid field-definition groups repaired; DICREG.SYS. The readers' errors pass on; parts read before
    // stay.
    void LoadStructures(const QString& AFolder);
};

} // namespace quarvo
