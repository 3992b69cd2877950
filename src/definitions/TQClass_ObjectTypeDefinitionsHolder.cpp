/*
 * Bundles four sets of definitions as numbered children and writes or reads them as one folder of
 * files. InitProperties creates the children, and every other method reaches them through the four
 * accessors, so nothing here works before it has run. SaveStructures and LoadStructures handle the
 * parts one after another without rollback. Both put the object-type definitions first, because
 * their structures have to pass a check. The tree view and the data-type removal work directly on
 * the lists inside the children.
 */
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Paths.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_ObjectTypeDefinitionsHolder)

void TQClass_ObjectTypeDefinitionsHolder::InitProperties() {
    inherited::InitProperties();
    // The second argument is the slot under which the accessors below ask for the child, so a
    // number changed here must change in the matching GetObjectAs call as well.
    InitQuarvoClass(TQClass_ObjectTypeDefinitions::Class(), 1);
    InitQuarvoClass(TQClass_MeasurementDescription::Class(), 2);
    InitQuarvoClass(TQClass_InputMaskRegistration::Class(), 3);
    InitQuarvoClass(TQClass_DictionaryRegistration::Class(), 4);
}

QString TQClass_ObjectTypeDefinitionsHolder::GetUserClassName() const {
    return GetText(5518);
}

void TQClass_ObjectTypeDefinitionsHolder::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(ObjectTypeDefinitions()->ObjectTypes());
    TreeViewUI_AddChildClass(ObjectTypeDefinitions()->JSONExportCoreStructures());
    TreeViewUI_AddChildClass(MeasurementDescription()->InvTypes());
    TreeViewUI_AddChildClass(MeasurementDescription()->DataTypes());
    TreeViewUI_AddChildClass(InputMaskRegistration()->RegistrationItems());
    TreeViewUI_AddChildClass(DictionaryRegistration()->RegistrationItems());
}

TQClass_ObjectTypeDefinitions* TQClass_ObjectTypeDefinitionsHolder::ObjectTypeDefinitions() const {
    return GetObjectAs<TQClass_ObjectTypeDefinitions>(1);
}

TQClass_MeasurementDescription* TQClass_ObjectTypeDefinitionsHolder::MeasurementDescription() const {
    return GetObjectAs<TQClass_MeasurementDescription>(2);
}

TQClass_InputMaskRegistration* TQClass_ObjectTypeDefinitionsHolder::InputMaskRegistration() const {
    return GetObjectAs<TQClass_InputMaskRegistration>(3);
}

TQClass_DictionaryRegistration* TQClass_ObjectTypeDefinitionsHolder::DictionaryRegistration() const {
    return GetObjectAs<TQClass_DictionaryRegistration>(4);
}

QString TQClass_ObjectTypeDefinitionsHolder::GetObjectTypeDescriptor() const {
    // Count is tested before slot 0 is read, and a null first entry gives the same empty result as
    // an empty list.
    const TQClass_ObjectTypes* objectTypes = ObjectTypeDefinitions()->ObjectTypes();
    const TQClass_ObjectType* first = objectTypes->Count() > 0 ? objectTypes->ObjectType(0) : nullptr;
    return first ? first->Descriptor() : QString();
}

void TQClass_ObjectTypeDefinitionsHolder::RemoveSysDTFromObjectTypes(const QString& ADataTypeDesc) {
    const TQClass_ObjectTypes* objectTypes = ObjectTypeDefinitions()->ObjectTypes();
    for (int i = 0; i < objectTypes->Count(); ++i) {
        TQClass_ObjectType* objectType = objectTypes->ObjectType(i);
        if (!objectType) continue;
        // This is the object type's own list, edited in place. Each deletion is followed by a new
        // search, so the loop ends when no spelling of the descriptor is left.
        TQClass_StringList* dataTypes = objectType->SystemDataTypes();
        while (dataTypes->HasString(ADataTypeDesc, true)) dataTypes->DeleteString(ADataTypeDesc, true);
    }
}

void TQClass_ObjectTypeDefinitionsHolder::SaveStructures(const QString& AFolder) {
    const QString folder = IncludeTrailingPathDelimiter(AFolder);
    TQClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    // Checking before the first write means that a failed check leaves the files in the folder as
    // they were.
    definitions->CheckObjectTypeStructures();
    definitions->SaveQuarvoClassToFile(folder + QStringLiteral("LTPDEF.SYS"));
    // LTPDEF.SYS is written while the variables are still present. If that write throws, this line
    // is not reached and they stay in memory too.
    definitions->DeleteRuntimeObjectTypeVars();
    InputMaskRegistration()->SaveQuarvoClassToFile(folder + QStringLiteral("MSKREG.SYS"));
    DictionaryRegistration()->SaveQuarvoClassToFile(folder + QStringLiteral("DICREG.SYS"));
    MeasurementDescription()->DESCRIPTION_SaveToFolder(folder);
}

void TQClass_ObjectTypeDefinitionsHolder::LoadStructures(const QString& AFolder) {
    const QString folder = IncludeTrailingPathDelimiter(AFolder);
    TQClass_ObjectTypeDefinitions* definitions = ObjectTypeDefinitions();
    // Reading passes each name through ResolveFileCase, while SaveStructures writes the fixed
    // upper-case names.
    definitions->LoadQuarvoClassFromFile(ResolveFileCase(folder + QStringLiteral("LTPDEF.SYS")), true);
    // The check and the two steps after it work on what was just read, so they have to follow the
    // load.
    definitions->CheckObjectTypeStructures();
    definitions->InitalizeInputCategories();
    definitions->LoadDataSequenceTypes();
    InputMaskRegistration()->LoadQuarvoClassFromFile(ResolveFileCase(folder + QStringLiteral("MSKREG.SYS")), true);
    TQClass_MeasurementDescription* description = MeasurementDescription();
    description->DESCRIPTION_LoadFromFolder(folder);
    // The repair goes through the data types that DESCRIPTION_LoadFromFolder has just filled, so
    // it cannot come earlier.
    description->DataTypes()->FIXInvalidFieldDefGroup();
    DictionaryRegistration()->LoadQuarvoClassFromFile(ResolveFileCase(folder + QStringLiteral("DICREG.SYS")), true);
}

} // namespace quarvo
