// Helpers shared by the tests of the data definitions.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"
#include "support/StreamRoundTrip.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <memory>

namespace quarvo::test {

// The field definition at the index of a field-definition list; none outside the list.
inline TQClass_FieldDef* FieldAt(const TQ_Quarvo* AFields, int AIndex) {
    return dynamic_cast<TQClass_FieldDef*>(AFields->CollectionItemClass(AIndex));
}

// Definitions built by hand: object types, core structures and fields.
class DefinitionsBuilder {
public:
    DefinitionsBuilder() : Definitions(CreateRoot<TQClass_ObjectTypeDefinitions>()) {}

    TQClass_ObjectType* ObjectType(const QString& ADescriptor, quint32 AOptions = 1u << 2) {
        auto* objectType = Definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        objectType->SetDescriptor(ADescriptor);
        objectType->SetOptions(AOptions);
        return objectType;
    }
    // A core structure of the type, named by the object type when one is given.
    TQClass_TableStructure* Table(TQClass_ObjectType* AObjectType, const QString& ADescriptor, int AType,
                                  quint32 AOptions = 0) {
        TQClass_TableStructure* structure = Definitions->AddCoreTableStructure(ADescriptor);
        structure->GetDescription()->SetTab_Type(quint16(AType));
        structure->GetDescription()->SetTab_Opt(AOptions);
        if (AObjectType) AObjectType->AddCoreTableDescriptor(ADescriptor);
        return structure;
    }
    static TQClass_FieldDef* Field(TQClass_TableStructure* AStructure, const QString& AName, const char* AType,
                                   int ALength, int ADecimals) {
        TQClass_FieldDefs* fields = AStructure->GetFieldDefs();
        auto* field = fields->AddClassToCollection<TQClass_FieldDef>();
        field->SetField_Name(AName);
        field->SetField_Type(QLatin1String(AType));
        field->SetField_Len(quint8(ALength));
        field->SetField_Dec(quint8(ADecimals));
        field->SetField_Cnt(quint16(fields->Count()));
        field->SetField_Long(AName);
        field->SetField_Fmt();
        return field;
    }

    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions;
};

} // namespace quarvo::test
