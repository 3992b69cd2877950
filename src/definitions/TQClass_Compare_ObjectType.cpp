/*
 * Builds a three-level tree for comparing object types: an object type holds a list of tables, and
 * a table bundles its description with its fields, rules, formulas and further definitions.
 * InitProperties sets up the numbered properties of each level, and the accessors fetch them by
 * the same numbers, so the two must change together. A table carries no name of its own: its
 * caption, image and compare identity are all read from the description under number 1. The object
 * type is identified by its own descriptor instead.
 */
#include "definitions/TQClass_Compare_ObjectType.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeInputCategories.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "definitions/TQClass_Strings.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldDependencies.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableDescription.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Compare_TableStructure)
QUARVO_CLASS_IMPL(TQClass_Compare_TableStructures)
QUARVO_CLASS_IMPL(TQClass_Compare_ObjectType)

namespace {

// Tests the three lists in turn and returns at the first hit, so 132 is left for a descriptor in
// none of them. "adcdata" misses the first two lists and matches the third despite its case, which
// gives 157.
int ImageByTableDescriptor(const QString& ADescriptor) {
    const auto any = [&](std::initializer_list<const char*> ANames) {
        for (const char* name : ANames)
            if (SameText(ADescriptor, QLatin1String(name))) return true;
        return false;
    };
    if (any({"LOCREG", "FILREG", "PRBREG"})) return 34;
    if (any({"QLQLAYER", "QLQEXEC", "QLQDESC"})) return 23;
    if (any({"ADCALIAS", "ADCDATA", "ADCDESC", "ADCLINK", "ADCSTRUC"})) return 157;
    return 132;
}

} // namespace

void TQClass_Compare_TableStructure::InitProperties() {
    inherited::InitProperties();
    // The first number is the property number and the second the sort id, which is one lower and
    // is left out for number 1. TableDescription() reads number 1, so the description has to stay
    // there.
    InitQuarvoClass(TQClass_TableDescription::Class(), 1);
    InitQuarvoClass(TQClass_FieldDefs::Class(), 2, 1);
    InitQuarvoClass(TQClass_Plausibilities::Class(), 3, 2);
    InitQuarvoClass(TQClass_CalcFormulas::Class(), 4, 3);
    InitQuarvoClass(TQClass_FieldDependencyDefs::Class(), 5, 4);
    InitQuarvoClass(TQClass_CodeScanConfig::Class(), 6, 5);
    InitQuarvoClass(TQClass_InputMaskRegistrationItems::Class(), 7, 6);
}

QString TQClass_Compare_TableStructure::GetUserClassName() const {
    return TableDescription()->DisplayNameCLDefault();
}

// The table type decides first; the descriptor counts only for types without a case, such as 0,
// 17, 20 or 35. A table LOCREG of type 36 therefore gets 111, while the same descriptor with type
// 17 gets 34.
int TQClass_Compare_TableStructure::GetImageIndex() const {
    const TQClass_TableDescription* description = TableDescription();
    switch (description->Tab_Type()) {
    case 1: case 16: case 18: return 34;
    case 2: case 19: return 23;
    case 3: case 4: case 5: case 6: case 7: case 15: case 26: case 27: case 28: case 29: case 30: case 32: return 83;
    case 8: case 31: return 41;
    case 9: return 77;
    case 10: return 8;
    case 11: return 9;
    case 12: case 13: case 14: return 112;
    case 22: return 43;
    case 23: return 44;
    case 33: return 157;
    case 34: return 150;
    case 36: return 111;
    default: return ImageByTableDescriptor(description->Tab_Desc());
    }
}

bool TQClass_Compare_TableStructure::CollectionCompareItemID(QString& ID) const {
    ID = TableDescription()->Tab_Desc();
    return true;
}

TQClass_TableDescription* TQClass_Compare_TableStructure::TableDescription() const {
    return GetObjectAs<TQClass_TableDescription>(1);
}

void TQClass_Compare_TableStructures::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Compare_TableStructure::Class());
}

QString TQClass_Compare_TableStructures::GetUserClassName() const {
    return GetText(1946);
}

void TQClass_Compare_TableStructures::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The inherited values are filled in first so that the ones set below win.
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.CollectionClass = TQClass_Compare_TableStructure::Class();
    CollectionOptions.MinItemCount = 0;
    // Tables are identified by Tab_Desc through CollectionCompareItemID, so their position in the
    // list carries no meaning.
    CollectionOptions.OrderImportant = false;
}

// The cast gives null for an item of another class, so the item class registered above and the one
// named here must agree.
TQClass_Compare_TableStructure* TQClass_Compare_TableStructures::TableStructure(int AIndex) const {
    return dynamic_cast<TQClass_Compare_TableStructure*>(CollectionItemClass(AIndex));
}

void TQClass_Compare_ObjectType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 2, 1);
    InitQuarvoClass(TQClass_Compare_TableStructures::Class(), 3, 2);
    InitQuarvoClass(TQClass_ObjectTypeVars::Class(), 4, 3);
    InitQuarvoClass(TQClass_ObjectTypeInputCategories::Class(), 5, 4);
    InitQuarvoClass(TQClass_ObjectTypeVersionOptionSets::Class(), 6, 5);
    InitQuarvoClass(TQClass_Strings::Class(), 7, 6);
    InitQuarvoClass(TQClass_InputMaskRegistrationItems::Class(), 8, 7);
    // The class is the same as under number 2; only the property number tells the two apart. No
    // sort id is passed for this one.
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 10);
}

bool TQClass_Compare_ObjectType::CollectionCompareItemID(QString& ID) const {
    ID = Descriptor();
    return true;
}

TQClass_Compare_TableStructures* TQClass_Compare_ObjectType::Compare_TableStructures() const {
    return GetObjectAs<TQClass_Compare_TableStructures>(3);
}

} // namespace quarvo
