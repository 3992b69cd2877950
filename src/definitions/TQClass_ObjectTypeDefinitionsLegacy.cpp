// The object-type definitions of the older program generation (LTPDEF.SYS of major version 1 or lower): read with
// the older-generation library (core/legacy/) and taken over into the current object types and core structures.
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyMeasurement.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/QuarvoLegacyConversion.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// Appends one object type and copies the older values into it. Duplicate descriptors are not
// looked for here; AssignFromLegacyLTP has already sorted them out.
void AddLegacyObjectType(TQClass_ObjectTypes& AObjectTypes, const TLTO_LocType& ALegacy) {
    auto* objectType = AObjectTypes.AddClassToCollection<TQClass_ObjectType>();
    objectType->SetDescriptor(ALegacy.Descriptor);
    objectType->DisplayName_LocalizeStrings()->SetupNew(ALegacy.DisplayName);
    objectType->SetOptions(quint32(ALegacy.LTypeOptions));
    if (ALegacy.LocTables) objectType->SetCoreTableDescriptors(*ALegacy.LocTables);
    // The variables come last, so an entry without a variable list is complete at this point.
    if (!ALegacy.LocVars) return;
    for (TSObject* item : ALegacy.LocVars->Items()) {
        const auto* legacyVar = dynamic_cast<const TLTO_LocTypeVar*>(item);
        // Null items and items of another class both fail the cast and are passed over.
        if (!legacyVar) continue;
        auto* variable = objectType->ObjectTypeVars()->AddClassToCollection<TQClass_ObjectTypeVar>();
        variable->SetDescriptor(legacyVar->Descriptor);
        variable->DisplayName_LocalizeStrings()->SetupNew(legacyVar->DisplayName);
        variable->SetVarType(legacyVar->VarOptions);
        variable->SetObjectTypeVarValue(legacyVar->VarValue);
    }
}

// Fills a structure that the caller has already added under the same descriptor: first the table's
// description, then its fields in their older order.
void AssignLegacyStructure(TQClass_TableStructure& AStructure, const TLTO_LocStrs& ALegacy) {
    TQClass_TableDescription* description = AStructure.GetDescription();
    description->SetTab_Desc(ALegacy.Descriptor);
    description->DisplayName_LocalizeStrings()->SetupNew(ALegacy.DisplayName);
    description->SetTab_Opt(quint32(ALegacy.LocStrOptions));
    description->SetTab_Type(quint16(ALegacy.LocStrTyp));
    description->SetTab_Language(ALegacy.LocStrTrc);
    description->SetTab_InvestigationType(ALegacy.LocStrInv);
    TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    // Clearing comes before the null test below, so an older structure without a field list ends
    // with no fields instead of keeping those it was created with.
    fields->FreeAll();
    if (!ALegacy.LocStrDes) return;
    for (TSObject* item : ALegacy.LocStrDes->Items())
        if (const auto* legacyField = dynamic_cast<const TLTO_TblFldEntry*>(item))
            AssignLegacyFieldDef(*fields->AddClassToCollection<TQClass_FieldDef>(), *legacyField);
}

} // namespace

void TQClass_ObjectTypeDefinitions::LoadLegacyDefinitions(TQuarvoStream& S) {
    // the file starts with the older root's class number: the root reads the stream header again as its start
    S.SetPosition(0);
    // The guard lives until the function returns, so mode 0 also covers the takeover and
    // AfterInitProperties.
    ScopedValue mode(StreamStringMode, quint8(0));
    TSReader reader(S);
    const std::unique_ptr<TLTO_LTP> legacy = GetAs<TLTO_LTP>(reader);
    // Leaving here, before AssignFromLegacyLTP empties the lists, keeps the present definitions
    // intact when the root cannot be read.
    if (!legacy) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    AssignFromLegacyLTP(*legacy);
    AfterInitProperties();
}

// Replaces the object types and core structures completely. A list that is missing in the older
// data leaves its collection empty.
void TQClass_ObjectTypeDefinitions::AssignFromLegacyLTP(const TLTO_LTP& ALegacy) {
    TQClass_ObjectTypes* objectTypes = ObjectTypes();
    // Emptying first also matters for the duplicate test below: it then meets just the entries
    // taken over in this run, and of two entries with the same descriptor the first one wins.
    objectTypes->FreeAll();
    if (ALegacy.LTP_LocTypes)
        for (TSObject* item : ALegacy.LTP_LocTypes->Items())
            if (const auto* legacyType = dynamic_cast<const TLTO_LocType*>(item);
                legacyType && !FindObjectType(legacyType->Descriptor, false))
                AddLegacyObjectType(*objectTypes, *legacyType);

    // Core structures follow the same pattern: empty the list, then add each descriptor once, the
    // first occurrence winning.
    JSONExportCoreStructures()->FreeAll();
    if (ALegacy.LTP_LocTabTy)
        for (TSObject* item : ALegacy.LTP_LocTabTy->Items())
            if (const auto* legacyStructure = dynamic_cast<const TLTO_LocStrs*>(item);
                legacyStructure && !HasDefinitionsCoreStructure(legacyStructure->Descriptor))
                AssignLegacyStructure(*AddCoreTableStructure(legacyStructure->Descriptor), *legacyStructure);
}

} // namespace quarvo
