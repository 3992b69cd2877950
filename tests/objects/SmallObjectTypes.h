// Small object types built in a test, named by the descriptors that the editing rules, the depth check and the
// groundwater sources look for, and site objects made from them.
#pragma once

#include "objects/SiteObjectFixture.h"

namespace quarvo::test {

// Tab_Opt bits beside those of SiteObjectFixture.h.
constexpr quint32 OptSEP1 = 1u << 1;
constexpr quint32 OptNullBased = 1u << 2;
constexpr quint32 OptNegative = 1u << 12;

class SmallObjectTypes {
public:
    SmallObjectTypes() {
        if (!QuarvoSystemStructures) CreateSystemStructures();
    }

    TQClass_ObjectType* Type(const QString& ADescriptor) {
        TQClass_ObjectType* type = FBuilder.ObjectType(ADescriptor);
        type->DisplayName_LocalizeStrings()->SetupNew(ADescriptor);
        return type;
    }
    // A structure of the type on the system structure (its fields first), then the fields given.
    TQClass_TableStructure* Table(TQClass_ObjectType* AType, const QString& ADescriptor, int ATableType,
                                  const char* ASystem, quint32 AOptions, std::initializer_list<FixtureField> AFields) {
        TQClass_TableStructure* structure = FBuilder.Table(AType, ADescriptor, ATableType, AOptions);
        if (const TQClass_TableStructure* system = GetSystemStructure(QLatin1String(ASystem)))
            structure->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
        for (const FixtureField& field : AFields)
            DefinitionsBuilder::Field(structure, QLatin1String(field.Name), field.Type, field.Length, field.Decimals);
        return structure;
    }
    // A general-data structure (main) with text fields of the names.
    TQClass_TableStructure* GeneralData(TQClass_ObjectType* AType, const QString& ADescriptor,
                                        std::initializer_list<const char*> ANames) {
        TQClass_TableStructure* structure = Table(AType, ADescriptor, 1, "LOCHEAD", OptMain, {});
        for (const char* name : ANames) DefinitionsBuilder::Field(structure, QLatin1String(name), "C", 40, 0);
        return structure;
    }

    TQClass_ObjectTypeDefinitions& Definitions() const { return *FBuilder.Definitions; }

    // A site object of the type without parent, object 7 of project "P00001"; made through the factory of T.
    template <class T = TQClass_QuarvoObject> std::unique_ptr<T> NewObject(const QString& AObjectType) const {
        std::unique_ptr<T> object = CreateRuntime<T>();
        object->RUNTIME_Initialisation(QStringLiteral("P00001"), 7, &Definitions(), AObjectType);
        return object;
    }

private:
    DefinitionsBuilder FBuilder;
};

} // namespace quarvo::test
