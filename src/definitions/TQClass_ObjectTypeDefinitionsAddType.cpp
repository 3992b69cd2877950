// The plain structures that stand for the well-design versions or the general data of an object type.
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/WellVersionStructures.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

// Only a data structure of type 26 counts as proof of versions. An object type that has a
// structure of type 27 but none of type 26 answers false, and Well_PrepareVersions then adds
// nothing to it.
bool TQClass_ObjectTypeDefinitions::Well_HasVersions(const QString& AObjectTypeDesc) const {
    return FindObjectTypeDataStructure(AObjectTypeDesc, 26, false, -1) != nullptr;
}

namespace {

// Each well-design version type with the plain type and the descriptor of the structure that stands for it.
const struct {
    int VersionType;
    int PlainType;
    const char* Descriptor;
} WellVersionPairs[] = {{26, 3, "$%ABST"}, {27, 4, "$%ABBL"}, {28, 5, "$%ABVF"}, {29, 6, "$%ABRT"},
                        {30, 7, "$%ABSE"}, {31, 8, "$%ABFI"}, {32, 15, "$%ABSP"}};

} // namespace

bool IsWellVersionStructure(const QString& ADescriptor) {
    for (const auto& pair : WellVersionPairs)
        if (ADescriptor.compare(QLatin1String(pair.Descriptor), Qt::CaseInsensitive) == 0) return true;
    return false;
}

void TQClass_ObjectTypeDefinitions::Well_PrepareVersions(const QString& AObjectTypeDesc, bool AUseDerivative) {
    TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    if (!objectType || !Well_HasVersions(AObjectTypeDesc)) return;
    for (const auto& pair : WellVersionPairs) {
        // A plain type that the object type already has wins over its version: the pair is skipped
        // and the existing structure stays as it is.
        if (FindObjectTypeDataStructure(AObjectTypeDesc, pair.PlainType, false, -1)) continue;
        const TQClass_TableStructure* version =
            FindObjectTypeDataStructure(AObjectTypeDesc, pair.VersionType, false, -1);
        if (!version) continue;
        const QString descriptor = QLatin1String(pair.Descriptor);
        TQClass_TableStructure* added = nullptr;
        if (AUseDerivative) {
            added = objectType->DerivativeTablesStructures()->AddClassToCollection<TQClass_TableStructure>();
        } else {
            // A core structure is held by the definitions and the object type refers to it by
            // descriptor, so both calls are needed. RemoveObjectType frees core structures that no
            // object type names. A derivative structure sits in the object type's own collection
            // and needs no such entry.
            added = AddCoreTableStructure(descriptor);
            objectType->AddCoreTableDescriptor(descriptor);
        }
        // The setters must follow the assignment, which would otherwise overwrite them with the
        // version's own values. A version of type 27 thus ends up with the same fields but with
        // type 4 and the descriptor of its pair.
        added->AssignClass(version);
        added->GetDescription()->SetTab_Desc(descriptor);
        added->GetDescription()->SetTab_Type(quint16(pair.PlainType));
    }
}

void TQClass_ObjectTypeDefinitions::GeneralDataBuildTableStructure(const QString& AObjectTypeDesc,
                                                                   TQClass_TableStructure* ATarget) const {
    if (!FindObjectType(AObjectTypeDesc, false)) return;
    const TQClass_TableStructure* main = FindObjectTypeCoreStructure(AObjectTypeDesc, 1, false, -1);
    if (main) ATarget->AssignClass(main);
    TQClass_FieldDefs* fields = ATarget->GetFieldDefs();
    for (const TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, 1)) {
        // The main structure was assigned as a whole above, so its fields need no second pass.
        if (main && structure->GetStructureDescriptor() == main->GetStructureDescriptor()) continue;
        const TQClass_FieldDefs* source = structure->GetFieldDefs();
        // The name check runs against the growing target, so a field that occurs in several
        // structures is taken from the first one and later definitions of it are ignored.
        for (int i = 0; i < source->Count(); ++i)
            if (const TQClass_FieldDef* field = source->FieldDef(i); field && !fields->HasField(field->Field_Name()))
                fields->AddClassCopyToCollection(field);
    }
    ATarget->GetDescription()->SetTab_Desc(AObjectTypeDesc);
}

} // namespace quarvo
