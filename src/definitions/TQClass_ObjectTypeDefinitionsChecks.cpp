// The object-type definitions: the checks and repairs that keep the core structures consistent with the built-in
// system structures, the questions about one object type, data sequences and the map-file cache.
#include "definitions/TQClass_ObjectTypeDefinitions.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_TreeNodeDatas.h"

namespace quarvo {

namespace {

// The image of the field nodes of a data sequence's parameter tree.
constexpr int DataSequenceFieldImage = 110;

// The built-in structure against which a core structure of the table type is checked (the second name when the
// layers have components); empty for types that are not checked.
QString SystemStructureOfTableType(int ATableType, bool ALayerHasComponents) {
    // The table is scanned from the top and the first row with the type wins, so a type must have
    // only one row. Several types may share a structure: 12, 13 and 14 are checked against LNKREG.
    static const struct {
        int TableType;
        const char* Structure;
        // Null means that components make no difference to the type, so the plain structure is
        // used in both cases.
        const char* WithComponents;
    } Structures[] = {
        {1, "LOCHEAD", nullptr},   {2, "LOCDEPTH", "LOCDEPTN"}, {3, "ASBSTAMM", nullptr},  {4, "ASBBOHRL", nullptr},
        {5, "ASBVERFL", nullptr},  {6, "ASBRTOUR", nullptr},    {7, "ASBSEINB", nullptr},  {8, "ASBFILTR", nullptr},
        {9, "LOCPRBS", nullptr},   {10, "SNDREG", nullptr},     {11, "SNDDATA", nullptr},  {12, "LNKREG", nullptr},
        {13, "LNKREG", nullptr},   {14, "LNKREG", nullptr},     {15, "ASBSPUEL", nullptr}, {16, "LOCHEADN", nullptr},
        {18, "LOCSVZN", nullptr},  {19, "LOCDEPTV", "LOCDEPNV"}, {22, "LOCHNM", nullptr},  {23, "LOCHNM", nullptr},
        {25, "LOCHEAD", nullptr},  {26, "ASBVTI", nullptr},     {27, "ASBVBL", nullptr},   {28, "ASBVVF", nullptr},
        {29, "ASBVRT", nullptr},   {30, "ASBVSE", nullptr},     {31, "ASBVFI", nullptr},   {32, "ASBVSP", nullptr},
        {33, "ADCDESC", nullptr},  {34, "VYRAGEOM", nullptr},   {37, "LOCHEADN", nullptr},
    };
    // Type 2 gives LOCDEPTN when the layers have components and LOCDEPTH when they have none. Type
    // 1 gives LOCHEAD either way, because its row has no second name.
    for (const auto& entry : Structures)
        if (entry.TableType == ATableType)
            return QLatin1String(ALayerHasComponents && entry.WithComponents ? entry.WithComponents : entry.Structure);
    // Types without a row, such as 17, 20, 21 and 24, end here.
    return QString();
}

// The table types whose structures carry an investigation type (type 1 only for main tables); the check of the
// core structures lets exactly these correct it.
bool NeedsInvestigationType(const TQClass_TableDescription& ADescription) {
    // The repair in CheckObjectTypeStructures and the test in CheckInvTypes both ask this
    // function, so a type added here is both corrected and tested. It also needs a row in the
    // table above, because the repair passes over structures without a system structure.
    switch (ADescription.Tab_Type()) {
    case 1:
        return ADescription.IsMainTab();
    case 6:
    case 8:
    case 9:
    case 29:
    case 31:
        return true;
    default:
        return false;
    }
}

// Frees the fields from the end until at most ACount remain.
void CutFields(TQClass_FieldDefs* AFields, int ACount) {
    while (AFields->Count() > ACount) AFields->AtFree(AFields->Count() - 1);
}

// The tables whose first field keeps the unique index.
bool HasUniqueFirstField(const TQClass_TableStructure* AStructure) {
    // AddFieldPrjID and RemoveFieldPrjID both decide by this test, so the index flag that one
    // clears is set again by the other on the same tables.
    const int tableType = AStructure->GetDescription()->Tab_Type();
    return tableType == 1 || tableType == 3;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Checks and repairs

void TQClass_ObjectTypeDefinitions::CheckObjectTypeStructures() {
    // The structures are compared one after the other and the first mismatch ends the run with an
    // exception. Structures before it keep their corrected investigation type, while those after
    // it are neither compared nor corrected.
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        TQClass_TableDescription* description = structure->GetDescription();
        const TQClass_TableStructure* system =
            GetSystemStructure(SystemStructureOfTableType(description->Tab_Type(), description->LayerHasComponents()));
        // A structure without a built-in counterpart is passed over completely, the correction of
        // the investigation type at the end of the loop included.
        if (!system) continue;
        try {
            // A difference is reported by an exception, not by a return value. The number passed
            // is the full field count of the system structure, not that of the core structure.
            structure->GetFieldDefs()->CompareFieldDefs(*system->GetFieldDefs(), system->GetFieldDefs()->Count());
        } catch (const Exception& E) {
            // The new error names the structure by descriptor and display name, which the caught
            // exception need not contain.
            EQuarvoError error = EQuarvoError::CreateResFmt(1919, TQuarvoErrorCategorie::EC_DataStructureError,
                                                            {structure->GetStructureDescriptor(),
                                                             description->DisplayNameCLDefault()});
            TStringList lines;
            // The lines of the caught exception come first and the message naming the structure
            // last. They are collected before SetErrors hands them to the new error, so the
            // original cause is not lost when that error is thrown.
            ErrorLinesToStrings(E, lines);
            lines.Add(error.Message);
            error.SetErrors(lines);
            throw error;
        }
        // This is reached only after a successful comparison, so a structure that differs from its
        // system structure is left uncorrected.
        if (NeedsInvestigationType(*description)) description->CorrectInvType();
    }
}

// Splits the structure DINT4022 into D4022_01 and D4022_02, moves the object types over to them
// and frees the old one. The split depends on finding DINT4022, so without it only the cut of
// SSGSTDT1 at the end is done, and that does nothing when there are 127 fields or fewer.
void TQClass_ObjectTypeDefinitions::CheckStructureUpdate() {
    // Only the definitions change here. The database tables keep every column, the fields cut from SSGSTDT1 beyond
    // the 127th included: no caller may turn this cut into a column drop.
    if (TQClass_TableStructure* old = FindDefinitionsCoreStructure(QStringLiteral("DINT4022"))) {
        // Creates one part as a full copy of the old structure and then shortens it. The
        // descriptor and the name are set after AssignClass, because the copy brings the old
        // structure's description with it. The lambda reads old, so it may only be called before
        // old is freed.
        const auto newPart = [&](const QString& ADescriptor, const QString& AName, int AKeep) {
            TQClass_TableStructure* part = AddCoreTableStructure(ADescriptor);
            part->AssignClass(old);
            CutFields(part->GetFieldDefs(), AKeep);
            part->GetDescription()->SetTab_Desc(ADescriptor);
            part->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(AName);
            return part;
        };
        // The first part keeps the leading 107 fields in their places, so their numbers need no
        // change.
        const TQClass_TableStructure* first =
            newPart(QStringLiteral("D4022_01"), QStringLiteral("Angaben zum Kopfblatt DIN 4022 (01)"), 107);
        // The object types must refer to D4022_01 before the loop further down runs, because that
        // loop uses this descriptor as the condition for adding D4022_02.
        ObjectTypes()->SetTableDescs(QStringLiteral("DINT4022"), QStringLiteral("D4022_01"), false);

        // The second part starts with the same two leading fields as the first, so these two exist
        // in both parts.
        TQClass_TableStructure* second =
            newPart(QStringLiteral("D4022_02"), QStringLiteral("Angaben zum Kopfblatt DIN 4022 (02)"), 2);
        const TQClass_FieldDefs* oldFields = old->GetFieldDefs();
        // Two fields are already in the second part, so the first one added gets number 3.
        int fieldNumber = 3;
        // With 150 differently named fields in the old structure, indexes 2 to 106 are found in
        // the first part and skipped. Indexes 107 to 149 are copied and numbered 3 to 45, which
        // gives the second part 45 fields.
        for (int i = 2; i < oldFields->Count(); ++i) {
            const TQClass_FieldDef* field = oldFields->FieldDef(i);
            // The choice is made by field name, not by position, so a field goes into the second
            // part only when the first part has none of that name.
            if (!field || first->GetFieldDefs()->FindFieldDef(field->Field_Name())) continue;
            // A copy is added, not the field itself, because the original still belongs to the old
            // structure and goes away with it.
            auto* copy = static_cast<TQClass_FieldDef*>(second->GetFieldDefs()->AddClassCopyToCollection(field));
            // The copy arrives with its number from the old structure. It is renumbered to its new
            // place, since CheckAllFldCnt expects numbers without gaps from 1.
            copy->SetField_Cnt(quint16(fieldNumber++));
        }
        TQClass_ObjectTypes* objectTypes = ObjectTypes();
        for (int i = 0; i < objectTypes->Count(); ++i)
            if (TQClass_ObjectType* objectType = objectTypes->ObjectType(i))
                objectType->AddCoreTableDescriptorCondition(QStringLiteral("D4022_01"), QStringLiteral("D4022_02"));
        // The old structure is freed last: both parts are copied from it, and oldFields points
        // into it until the loop above has finished.
        JSONExportCoreStructures()->FreeI(old);
    }
    // This stands outside the DINT4022 block, so it also runs when there is nothing to split.
    if (TQClass_TableStructure* ssg = FindDefinitionsCoreStructure(QStringLiteral("SSGSTDT1")))
        CutFields(ssg->GetFieldDefs(), 127);
}

// Returns the display name of the first structure whose field numbers do not follow the field
// order, or an empty string when they all do.
QString TQClass_ObjectTypeDefinitions::CheckAllFldCnt() const {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        const TQClass_FieldDefs* fields = structure->GetFieldDefs();
        // Numbers count from 1 and indexes from 0, so the field at index 4 must carry number 5.
        // Null entries are skipped but still take up a place.
        for (int i = 0; i < fields->Count(); ++i)
            if (const TQClass_FieldDef* field = fields->FieldDef(i); field && field->Field_Cnt() != i + 1)
                return structure->GetDescription()->DisplayNameCLDefault();
    }
    return QString();
}

// Reports the first structure that needs an investigation type and has none of sufficient length;
// an empty result means that none was found. It changes nothing, unlike CheckObjectTypeStructures.
QString TQClass_ObjectTypeDefinitions::CheckInvTypes() const {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        const TQClass_TableDescription* description = structure->GetDescription();
        // Three characters are the minimum: FIL passes, while an empty or two-character value is
        // reported. Whether the value is a known type is not tested here.
        if (NeedsInvestigationType(*description) && description->Tab_InvestigationType().length() < 3)
            return description->DisplayNameCLDefault();
    }
    return QString();
}

// Adds the project field to the core structures and takes the unique index flag off the field that
// led before. RemoveFieldPrjID is the counterpart.
void TQClass_ObjectTypeDefinitions::AddFieldPrjID() {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        TQClass_FieldDefs* fields = structure->GetFieldDefs();
        fields->AddFieldPrjID();
        // After the addition the former first field is expected at index 1. The count test keeps a
        // structure with fewer than two fields from being read past its end.
        if (HasUniqueFirstField(structure) && fields->Count() > 1) fields->FieldDef(1)->SetHasUniqueIndex(false);
    }
}

// The flag is set only after the removal, because only then is the former first field back at
// index 0. Set earlier, it would go to the project field.
void TQClass_ObjectTypeDefinitions::RemoveFieldPrjID() {
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        TQClass_FieldDefs* fields = structure->GetFieldDefs();
        fields->RemoveFieldPrjID();
        if (HasUniqueFirstField(structure) && fields->Count() > 0) fields->FieldDef(0)->SetHasUniqueIndex(true);
    }
}

// Writes the field defaults of this object's type 1 structures into the destination, so the data
// flows from here to the parameter. Structures are matched by descriptor and fields by name, and
// whatever the destination lacks is skipped, not created.
void TQClass_ObjectTypeDefinitions::ResetGeneralDataDefaults(TQClass_ObjectTypeDefinitions* ADestination) const {
    if (!ADestination) return;
    for (TQClass_TableStructure* structure : DefinitionsCoreStructures()) {
        if (structure->GetDescription()->Tab_Type() != 1) continue;
        TQClass_TableStructure* target = ADestination->FindDefinitionsCoreStructure(structure->GetStructureDescriptor());
        if (!target) continue;
        const TQClass_FieldDefs* fields = structure->GetFieldDefs();
        // The first two fields are left out, so their defaults in the destination stay as they
        // are.
        for (int i = 2; i < fields->Count(); ++i)
            if (const TQClass_FieldDef* field = fields->FieldDef(i))
                // an unchanged default is not written: the copies made of the definitions stay valid
                if (TQClass_FieldDef* targetField = target->GetFieldDefs()->FindFieldDef(field->Field_Name());
                    targetField && targetField->Field_Def() != field->Field_Def())
                    targetField->SetField_Def(field->Field_Def());
    }
}

// Takes over parameter views that the source has and this object lacks. The data flows from the
// parameter to here, the reverse of ResetGeneralDataDefaults. Views are only added: existing ones
// are neither changed nor removed.
void TQClass_ObjectTypeDefinitions::UpdateParameterViews(const TQClass_ObjectTypeDefinitions* ASource) {
    if (!ASource) return;
    for (TQClass_TableStructure* sourceStructure : ASource->DefinitionsCoreStructures()) {
        const TQClass_TableStructure* structure =
            FindDefinitionsCoreStructure(sourceStructure->GetStructureDescriptor());
        if (!structure) continue;
        const TQClass_FieldDefs* fields = structure->GetFieldDefs();
        for (int i = 0; i < fields->Count(); ++i) {
            TQClass_FieldDef* field = fields->FieldDef(i);
            if (!field || !field->IsNumeric()) continue;
            const TQClass_FieldDef* source = sourceStructure->GetFieldDefs()->FindFieldDef(field->Field_Name());
            // Views are taken over only between fields with the same unit. When the units differ,
            // the field keeps just its own views.
            if (!source || source->Field_Unit() != field->Field_Unit()) continue;
            TQClass_ParameterViews* views = field->Field_ParameterViews();
            const TQClass_ParameterViews* sourceViews = source->Field_ParameterViews();
            // The unit symbol decides whether a view is already there. With own views for mg/l and
            // source views for mg/l and g/l, only the g/l view is copied. The own count is read
            // afresh for each source view, so a symbol that occurs twice in the source is added
            // once.
            for (int v = 0; v < sourceViews->Count(); ++v) {
                const TQClass_ParameterView* view = sourceViews->View(v);
                bool present = false;
                for (int own = 0; view && own < views->Count() && !present; ++own)
                    present = views->View(own)->UnitSymbol() == view->UnitSymbol();
                if (view && !present) views->AddClassCopyToCollection(view);
            }
        }
    }
}

// One of the two structures with the investigation type FIL is enough, and upper or lower case
// does not matter. A structure that is not present does not count.
bool TQClass_ObjectTypeDefinitions::NeedsENISO0002FILUpdate() const {
    for (const char* descriptor : {"E2WDCAS", "E2WDFILD"})
        if (const TQClass_TableStructure* structure = FindDefinitionsCoreStructure(QLatin1String(descriptor));
            structure && SameText(structure->GetDescription()->Tab_InvestigationType(), QStringLiteral("FIL")))
            return true;
    return false;
}

void TQClass_ObjectTypeDefinitions::ObjectType_ChangeTableDescriptor(const QString& AOldDesc,
                                                                     const QString& ANewDesc,
                                                                     bool AKeepOldReference) {
    ObjectTypes()->SetTableDescs(AOldDesc, ANewDesc, AKeepOldReference);
}

// ---------------------------------------------------------------------------------------------------------------
// Questions about one object type

bool TQClass_ObjectTypeDefinitions::ObjectType_CanInstall(const QString& AObjectTypeDesc,
                                                         const TQClass_ObjectTypeDefinitions* ATarget) const {
    // This object is the package offering the object type and ATarget holds the installed ones. A
    // package that does not contain the object type can never install it.
    const TQClass_ObjectType* package = FindObjectType(AObjectTypeDesc, false);
    if (!package) return false;
    const TQClass_ObjectType* installed = ATarget ? ATarget->FindObjectType(AObjectTypeDesc, false) : nullptr;
    // With an installed version the comparison alone decides: 1.2.0 installed and 1.3.0 in the
    // package gives true. The package's own CanInstall is asked only for a first installation,
    // which is also assumed when there is no target.
    return installed ? installed->VersionIsLower(package->VersionStr()) : package->CanInstall();
}

bool TQClass_ObjectTypeDefinitions::ObjectType_ShowInstall(const QString& AObjectTypeDesc,
                                                          const TQClass_ObjectTypeDefinitions* ATarget) const {
    const TQClass_ObjectType* package = FindObjectType(AObjectTypeDesc, false);
    if (!package) return false;
    const bool installed = ATarget && ATarget->HasObjectType(AObjectTypeDesc, false);
    // An object type that is installed is shown even if ObjectType_CanInstall would refuse it. One
    // that is neither installed nor installable is shown only when its version is exactly 1.0.0.
    if (!installed && !package->CanInstall()) return package->VersionStr() == QLatin1String("1.0.0");
    return true;
}

// An unknown object type also answers 1.0.0, so the result does not tell whether the object type
// exists.
QString TQClass_ObjectTypeDefinitions::OBJECTTYPE_VersionStr(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType ? objectType->VersionStr() : QStringLiteral("1.0.0");
}

QString TQClass_ObjectTypeDefinitions::OBJECTTYPE_LinkInfo(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType ? objectType->LinkInfo() : QString();
}

void TQClass_ObjectTypeDefinitions::GetObjectTypeValidVersionMessage(
    const QString& AObjectTypeDesc, const QString& AVersionStr, TActionType AActionType,
    TQClass_ObjectTypeVersionOptionSets* AVersionSets) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    // For an unknown object type AVersionSets is left untouched, so the caller sees no message and
    // no error.
    if (!objectType) return;
    objectType->ObjectTypeVersionOptionSets()->GetObjectTypeValidVersionMessage(
        AVersionStr, objectType->VersionStr(), objectType->DisplayNameCLDefault(), AActionType, AVersionSets);
}

bool TQClass_ObjectTypeDefinitions::OBJECTTYPES_HasSystemDataType(const QString& ADataTypeDesc) const {
    const TQClass_ObjectTypes* objectTypes = ObjectTypes();
    for (int i = 0; i < objectTypes->Count(); ++i)
        if (const TQClass_ObjectType* objectType = objectTypes->ObjectType(i);
            objectType && objectType->SystemDataTypes()->HasString(ADataTypeDesc, true))
            return true;
    return false;
}

// AStructureDesc is written only when the result is true; otherwise it keeps the caller's value.
// An object type without a type 1 structure gives false, just like one whose structure is not
// class data.
bool TQClass_ObjectTypeDefinitions::ObjectType_GeneralDataQuarvoClass(const QString& AObjectTypeDesc,
                                                                      QString& AStructureDesc) const {
    const TQClass_TableStructure* structure = FindObjectTypeDataStructure(AObjectTypeDesc, 1, false, -1);
    if (!structure || !structure->GetDescription()->IsClassData()) return false;
    AStructureDesc = structure->GetStructureDescriptor();
    return true;
}

bool TQClass_ObjectTypeDefinitions::ObjectType_GeneralDataQuarvoClass(const QString& AObjectTypeDesc) const {
    QString structureDesc;
    return ObjectType_GeneralDataQuarvoClass(AObjectTypeDesc, structureDesc);
}

// Compares field definitions only, structure by structure, starting from the core structures the
// object type has here. A structure missing in the other definitions, or a null AOther, gives
// false. If the object type has no core structures here, the loop does not run and the result is
// true.
bool TQClass_ObjectTypeDefinitions::ObjectType_Identical(const QString& AObjectTypeDesc,
                                                        const TQClass_ObjectTypeDefinitions* AOther) const {
    for (TQClass_TableStructure* structure : ObjectTypeCoreStructures(AObjectTypeDesc, -1)) {
        const TQClass_TableStructure* other =
            AOther ? AOther->FindDefinitionsCoreStructure(structure->GetStructureDescriptor()) : nullptr;
        // The comparison is made in both directions and both must succeed, so the result does not
        // rest on one side's view of the other.
        if (!other || !structure->GetFieldDefs()->Compare_ClassIdenticalWith(other->GetFieldDefs()) ||
            !other->GetFieldDefs()->Compare_ClassIdenticalWith(structure->GetFieldDefs()))
            return false;
    }
    return true;
}

int TQClass_ObjectTypeDefinitions::ObjectType_CountGWCalcTables(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType ? objectType->ObjectTypeGWaterCalculations()->Count() : 0;
}

QString TQClass_ObjectTypeDefinitions::ObjectType_GetGWSingleTableDesc(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType ? objectType->ObjectTypeGWaterCalculations()->GetGWSingleTableDesc() : QString();
}

QString TQClass_ObjectTypeDefinitions::GetHExtHint() const {
    QStringList names;
    for (TQClass_TableStructure* structure : DefinitionsDataStructures()) {
        const TQClass_TableDescription* description = structure->GetDescription();
        if (description->Tab_Type() != 16) continue;
        // Main tables go to the front and the others to the back. The order sub table A, main
        // table B, sub table C becomes B, A, C, and several main tables end up in reverse order.
        if (description->IsMainTab())
            names.prepend(description->DisplayNameIPLocalized());
        else
            names.append(description->DisplayNameIPLocalized());
    }
    // The result is never an empty list: without a type 16 structure the general text takes its
    // place.
    return names.isEmpty() ? GetText(2299) : names.join(QStringLiteral("\r\n"));
}

// Both global objects are tested for null before use, so this may be asked before they are set up
// and then answers false. The registration item alone is not enough; the database configuration
// must switch the dialog on too.
bool TQClass_ObjectTypeDefinitions::GeotechnicalProjectDictionaryActive() {
    if (!QuarvoDictionaryRegistration ||
        !QuarvoDictionaryRegistration->HasRegistrationItem(QStringLiteral("Q1GEOZON")) || !QuarvoConfig)
        return false;
    const TQClass_QuarvoConfigDatabase* database = QuarvoConfig->GetConfigDatabase();
    return database && database->GeotechnicalProjectDialog;
}

// ---------------------------------------------------------------------------------------------------------------
// Data sequences: the data-sequence types holder of each object type.

void TQClass_ObjectTypeDefinitions::LoadDataSequenceTypes() {
    TQClass_ObjectTypes* objectTypes = ObjectTypes();
    for (int i = 0; i < objectTypes->Count(); ++i)
        if (TQClass_ObjectType* objectType = objectTypes->ObjectType(i)) objectType->LoadDataSequenceTypes();
}

// Null stands for an unknown object type, so callers must test the result or ask
// HasObjectTypeDataSequenceTypes first.
TQClass_DataSequenceTypesHolder*
TQClass_ObjectTypeDefinitions::GetDataSequenceTypesHolder(const QString& AObjectTypeDesc) const {
    const TQClass_ObjectType* objectType = FindObjectType(AObjectTypeDesc, false);
    return objectType ? objectType->DataSequenceTypesHolder() : nullptr;
}

bool TQClass_ObjectTypeDefinitions::HasObjectTypeDataSequenceTypes(const QString& AObjectTypeDesc) const {
    const TQClass_DataSequenceTypesHolder* holder = GetDataSequenceTypesHolder(AObjectTypeDesc);
    return holder && holder->CountTypes() > 0;
}

void TQClass_ObjectTypeDefinitions::BuildDataSequenceParameters(TQClass_QuarvoTree* ATree,
                                                                const QString& ADataSequenceName,
                                                                const QString& AObjectTypeDesc,
                                                                const QString& AUnitSystemGUID,
                                                                const TQClass_TableStructure* AStructure) const {
    // The last test also guarantees that the object type has a holder, which is why it is used
    // further down without a null test. When it fails, the tree is left unchanged.
    if (!ATree || !AStructure || !HasObjectTypeDataSequenceTypes(AObjectTypeDesc)) return;
    // The values show the unit of the sequence's type in the unit system; the structure itself stays as it is.
    auto copy = CreateRoot<TQClass_TableStructure>();
    copy->AssignClass(AStructure);
    // An empty unit ends the loop below before its first pass, and the fields then keep the units
    // of the structure.
    const QString unit = GetDataSequenceTypesHolder(AObjectTypeDesc)->GetUnitSymbol(ADataSequenceName, AUnitSystemGUID);
    TQClass_FieldDefs& fields = *copy->GetFieldDefs();
    for (int i = 0; i < fields.Count() && !unit.isEmpty(); ++i)
        if (TQClass_FieldDef* field = fields.FieldDef(i); field && field->IsDataSequenceValueField())
            field->SetField_Unit(unit);
    auto items = CreateRoot<TQClass_TreeNodeDatas>();
    // The items are built from the copy so that they pick up the unit set above. Until the loop
    // below they point to fields of the copy, which is destroyed at the end of this method.
    // Translating by index works because only units were changed in the copy: no field may be
    // added, removed or moved before that loop. Afterwards the items refer to fields of
    // AStructure, so it must outlive the tree nodes.
    fields.GetFieldNamesExt(*items, {}, QString(), -1, -1, DataSequenceFieldImage);
    // The nodes outlive the copy: each names the structure's own field of its place.
    for (int i = 0; i < items->Count(); ++i)
        if (TQClass_TreeNodeData* item = items->Item(i))
            item->SetFieldDef(AStructure->GetFieldDefs()->FieldDef(fields.IndexOf(item->FieldDef())));
    TQClass_QuarvoTreeNode* root =
        ATree->AddNameDescriptorNode(nullptr, AStructure->GetDescription()->DisplayNameCLDefault(),
                                     AStructure->GetStructureDescriptor(), AStructure->GetImageIndex(), nullptr);
    // Sorting comes first because AddToTree hands the items over beneath the root node in the
    // order they then have.
    items->SortUp(true);
    items->AddToTree(ATree, root);
}

// ---------------------------------------------------------------------------------------------------------------
// Map files loaded by macros

bool TQClass_ObjectTypeDefinitions::HasLoadedVYRAFileLayer(const QString& AFileName) const {
    // The file name is compared exactly as given, so another spelling or case of the same path
    // counts as a different file. An entry stored with a null layer still counts as loaded.
    return FLoadedVYRALayers.count(AFileName) > 0;
}

// The map keeps ownership and the caller must not delete the result. Null means either that the
// name is unknown or that a null layer was stored under it.
TObject* TQClass_ObjectTypeDefinitions::GetLoadedVYRAFileLayer(const QString& AFileName) const {
    const auto it = FLoadedVYRALayers.find(AFileName);
    return it == FLoadedVYRALayers.end() ? nullptr : it->second.get();
}

void TQClass_ObjectTypeDefinitions::AddGISLayer(const QString& AFileName, std::unique_ptr<TObject> ALayer) {
    // A layer already stored under this name is destroyed by the assignment, so pointers to it
    // obtained earlier from GetLoadedVYRAFileLayer become invalid.
    FLoadedVYRALayers[AFileName] = std::move(ALayer);
}

} // namespace quarvo
