/*
 * Implements measurement data types as a recursive tree: a data type holds parameter groups and
 * groups of sub data types, and the lists in those groups hold data types again. A data type with
 * everything below it forms its complex, which COMPLEX_GetPointer flattens for the operations on
 * parameter identifiers, reserved names and structure checks. Stored values live in numbered slots
 * that InitProperties creates and the accessors read by the same number, so it has to run before
 * them; run-time values are set apart in InitRuntime. Validation, option rules and tree nodes also
 * depend on the enclosing measurement description, and some on the global system description.
 */
#include "definitions/TQClass_MeasurementDataType.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"

#include <QHash>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_MeasurementParameterGroup)
QUARVO_CLASS_IMPL(TQClass_MeasurementParameterGroups)
// The JSON exports of a data type and of its groups.
QUARVO_CLASS_IMPL_EX(TQClass_MeasurementDataType, {},
                     {{"Descriptor", TTypeKind::tkUString, "string",
                       [](const TObject* o) {
                           return QVariant(static_cast<const TQClass_MeasurementDataType*>(o)->Descriptor());
                       }},
                      {"DisplayName_LocalizeStrings", TTypeKind::tkClass, "TQClass_LocalizeStrings", nullptr,
                       [](const TObject* o) -> TObject* {
                           return static_cast<const TQClass_MeasurementDataType*>(o)->DisplayName_LocalizeStrings();
                       }},
                      {"MeasurementDataTypeGroups", TTypeKind::tkClass, "TQClass_MeasurementDataTypeGroups", nullptr,
                       [](const TObject* o) -> TObject* {
                           return static_cast<const TQClass_MeasurementDataType*>(o)->MeasurementDataTypeGroups();
                       }}})
QUARVO_CLASS_IMPL(TQFrame_MeasurementDataTypeDB)
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypes)
QUARVO_CLASS_IMPL_EX(
    TQClass_MeasurementDataTypeGroup, {},
    {{"GUID", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_MeasurementDataTypeGroup*>(o)->GUID()); }},
     {"Name", TTypeKind::tkUString, "string",
      [](const TObject* o) { return QVariant(static_cast<const TQClass_MeasurementDataTypeGroup*>(o)->Name()); }},
     {"MeasurementDataTypes", TTypeKind::tkClass, "TQClass_MeasurementDataTypes", nullptr,
      [](const TObject* o) -> TObject* {
          return static_cast<const TQClass_MeasurementDataTypeGroup*>(o)->MeasurementDataTypes();
      }}})
QUARVO_CLASS_IMPL(TQClass_MeasurementDataTypeGroups)

namespace {

constexpr quint16 DatabaseClassNumber = 1066;
// Lower bound from which the parameter identifiers of a complex are assigned; see
// MESPARAM_COMPLEX_PARAMID_Actualize.
constexpr quint32 ComplexParamIDStart = 50000;

// Returns false so that a check can fill the record and leave in one statement. On success nothing
// is written, so ValidInfo then keeps what the caller put into it.
bool Invalid(TTQ_ValidInfo& ValidInfo, quint16 Ident) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = Ident;
    ValidInfo.ErrorMessage = GetText(Ident);
    return false;
}

// Frees, by index and re-examining an index after freeing at it, every parameter of the group that fails the test.
template <class Keep>
void ReduceParams(TQClass_MeasurementParameterGroups& AGroups, Keep&& AKeep) {
    for (int g = 0; g < AGroups.Count(); ++g) {
        TQClass_FieldDefs* params = AGroups.Group(g)->ParamDefs();
        for (int i = 0; params && i < params->Count();)
            if (AKeep(*params->FieldDef(i))) ++i;
            else params->AtFree(i);
    }
    // Groups are removed only after the walk, because freeing one inside the loop would shift the
    // index g. Groups that were already empty before the reduction go as well.
    AGroups.GROUPS_RemoveEmptyGroups();
}

} // namespace

// A localized list with at least one entry wins, and the text it returns is not compared with the
// plain name. The plain name counts only when the list is missing or empty.
QString LocalizedNameOrPlain(const TQClass_LocalizeStrings* ANames, const QString& APlain) {
    if (ANames && ANames->Count() > 0) return ANames->GetUIString(TResourceLanguage::gstr_automatic);
    return APlain;
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter groups

void TQClass_MeasurementParameterGroup::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    // The number 4 is not used here. ParamDefs and DisplayName_LocalizeStrings read slots 5 and 6,
    // so a number has to change in both places together.
    InitQuarvoClass(TQClass_FieldDefs::Class(), 5);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 6);
}

// Carries a plain name over into an empty localized list. With the plain name "Level" the list
// gets two entries, one under the automatic language and one under the current interface language.
// A list that already has entries is never overwritten.
void TQClass_MeasurementParameterGroup::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString name = DisplayNameCLDefault();
    if (!names || names->Count() > 0 || name.isEmpty()) return;
    names->SetString(TResourceLanguage::gstr_automatic, name);
    names->SetString(CurrentUILanguage, name);
}

// The identifier is put in upper case, so "ph" and "PH" count as the same item. This agrees with
// the SameText comparison in ClassIsValid.
bool TQClass_MeasurementParameterGroup::CollectionCompareItemID(QString& ID) const {
    ID = UpperCase(Descriptor());
    return true;
}

// Checks in the order name, bracket text, unique descriptor, and reports only the first failure.
bool TQClass_MeasurementParameterGroup::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    const QString name = DisplayNameCLDefault();
    if (name.isEmpty()) return Invalid(ValidInfo, 6933);
    // Looks at the last closing bracket and the nearest opening one before it. "Water [mg]" gives
    // close 9, open 6 and the part "mg", which is refused; "Water []" gives an empty part and
    // passes. Without an opening bracket, everything before the closing one is the part, so "abc]"
    // is refused, while "Water [mg" has no closing bracket and passes.
    const qsizetype close = name.lastIndexOf(QLatin1Char(']'));
    if (close >= 0) {
        const qsizetype open = name.lastIndexOf(QLatin1Char('['), close);
        const QString part = open >= 0 ? name.mid(open + 1, close - open - 1) : name.left(close);
        if (!part.isEmpty()) return Invalid(ValidInfo, 5691);
    }
    // A group that does not stand in a group list has no neighbours, so the duplicate test is
    // skipped. The pointer comparison keeps the group from matching itself.
    if (const auto* groups = dynamic_cast<const TQClass_MeasurementParameterGroups*>(ParentQuarvo))
        for (int i = 0; i < groups->Count(); ++i) {
            const TQClass_MeasurementParameterGroup* other = groups->Group(i);
            if (other && other != this && SameText(other->Descriptor(), Descriptor())) return Invalid(ValidInfo, 5685);
        }
    return true;
}

QString TQClass_MeasurementParameterGroup::GetUserClassName() const {
    const QString name = DisplayNameCLDefault();
    return name.isEmpty() ? GetText(6690) : name;
}

TQClass_FieldDefs* TQClass_MeasurementParameterGroup::ParamDefs() const {
    return GetObjectAs<TQClass_FieldDefs>(5);
}

TQClass_LocalizeStrings* TQClass_MeasurementParameterGroup::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(6);
}

QString TQClass_MeasurementParameterGroup::DisplayNameCLDefault() const {
    return LocalizedNameOrPlain(DisplayName_LocalizeStrings(), LegacyDisplayName());
}

void TQClass_MeasurementParameterGroups::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementParameterGroup::Class());
}

// Yields null for an item of another class. The loops below use the result without a test, so the
// list may hold nothing but parameter groups.
TQClass_MeasurementParameterGroup* TQClass_MeasurementParameterGroups::Group(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementParameterGroup*>(CollectionItemClass(AIndex));
}

// Gives 0 when there is no group or no parameter list, which leaves a caller's own lower bound in
// force when the maximum of both is taken.
quint32 TQClass_MeasurementParameterGroups::PARAMID_GetHighest() const {
    quint32 highest = 0;
    for (int g = 0; g < Count(); ++g)
        if (const TQClass_FieldDefs* params = Group(g)->ParamDefs()) highest = std::max(highest, params->PARAMID_GetHighest());
    return highest;
}

void TQClass_MeasurementParameterGroups::PARAMID_ClearAll() {
    for (int g = 0; g < Count(); ++g)
        if (TQClass_FieldDefs* params = Group(g)->ParamDefs()) params->PARAMID_ClearAll();
}

// One variable is handed by reference from group to group, so what one group's parameters add to
// it is the starting point of the next.
void TQClass_MeasurementParameterGroups::PARAMID_Actualize(quint32& LastParamID) {
    for (int g = 0; g < Count(); ++g)
        if (TQClass_FieldDefs* params = Group(g)->ParamDefs()) params->PARAMID_Actualize(LastParamID);
}

// Groups are searched in their order and the first hit ends the search, so an identifier that
// occurs twice yields the parameter of the earlier group.
TQClass_FieldDef* TQClass_MeasurementParameterGroups::MESPARAM_FindFieldDefByParamID(quint32 ParamId) const {
    for (int g = 0; g < Count(); ++g)
        if (const TQClass_FieldDefs* params = Group(g)->ParamDefs())
            if (TQClass_FieldDef* def = params->FindFieldDefByParamId(ParamId)) return def;
    return nullptr;
}

// Names are appended; whatever the list held before stays in it.
void TQClass_MeasurementParameterGroups::MESPARAM_GetByProperty(TStringList& FieldList, const QString& AProperty) const {
    for (int g = 0; g < Count(); ++g)
        if (const TQClass_FieldDefs* params = Group(g)->ParamDefs())
            for (int i = 0; i < params->Count(); ++i)
                if (params->FieldDef(i)->HasProperty(AProperty)) FieldList.Add(params->FieldDef(i)->Field_Name());
}

// Keeps the parameters whose names occur in the list, without regard to case. An empty list keeps
// none, so all groups disappear as well.
void TQClass_MeasurementParameterGroups::MESPARAM_ReduceOnFieldList(const TStringList& FieldList) {
    ReduceParams(*this, [&](const TQClass_FieldDef& ADef) {
        for (const QString& name : FieldList)
            if (SameText(name, ADef.Field_Name())) return true;
        return false;
    });
}

void TQClass_MeasurementParameterGroups::MESPARAM_ReduceOnProperty(const QString& AProperty) {
    ReduceParams(*this, [&](const TQClass_FieldDef& ADef) { return ADef.HasProperty(AProperty); });
}

void TQClass_MeasurementParameterGroups::MESPARAM_ReduceOnFieldDefs(const TQClass_FieldDefs& FieldDefs) {
    ReduceParams(*this, [&](const TQClass_FieldDef& ADef) { return FieldDefs.FindFieldIndex(ADef.Field_Name()) >= 0; });
}

void TQClass_MeasurementParameterGroups::GROUPS_RemoveEmptyGroups() {
    for (int g = 0; g < Count();) {
        const TQClass_FieldDefs* params = Group(g)->ParamDefs();
        // After freeing, the next group has moved to index g, so g advances only when a group
        // stays. A group without a parameter list counts as empty.
        if (!params || params->Count() == 0) AtFree(g);
        else ++g;
    }
}

// Compares the descriptor exactly, unlike the uniqueness check of ClassIsValid: a group "PH" is
// not found as "Ph".
TQClass_MeasurementParameterGroup* TQClass_MeasurementParameterGroups::GROUPS_FindGroup(const QString& Descriptor) const {
    for (int g = 0; g < Count(); ++g)
        if (Group(g)->Descriptor() == Descriptor) return Group(g);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// The data type: stored items, names and protocol

TQClass_MeasurementDataType::~TQClass_MeasurementDataType() = default;

// The text number of an option bit, or 0 for a bit that has no label here.
quint16 TQClass_MeasurementDataType::OptionEditorLabel(int ABit) {
    switch (ABit) {
    case obListCompare: return 7059;
    case obShowIonBalance: return 7075;
    case obWithoutDateTime: return 7846;
    case obWithoutName: return 7848;
    case obReadOnly: return 2612;
    case obWithoutTime: return 7855;
    case obExtendedParameters: return 7890;
    case obSystem: return 9307;
    case obLabCondition: return 6038;
    case obDescribeStateOrDefaults: return 4636;
    case obQuarvoGUID: return 8435;
    case obUseTimpStamp: return 8163;
    case obRecordChangeProtocol: return 6181;
    case obAutoCreate: return 3327;
    default: return 0;
    }
}

// Built once on the first call and shared from then on, so the reference stays valid. Each bit
// labelled in OptionEditorLabel stands under exactly one heading; a new option has to be added in
// both places.
const std::vector<TQClass_MeasurementDataType::TOptionHeading>& TQClass_MeasurementDataType::OptionEditorHeadings() {
    static const std::vector<TOptionHeading> headings = {
        {8605, {obWithoutName, obWithoutDateTime, obWithoutTime, obUseTimpStamp}},
        {8604, {obExtendedParameters, obLabCondition, obQuarvoGUID}},
        {2324, {obReadOnly, obAutoCreate}},
        {8606, {obListCompare, obShowIonBalance, obDescribeStateOrDefaults, obRecordChangeProtocol, obSystem}},
    };
    return headings;
}

void TQClass_MeasurementDataType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_MeasurementParameterGroups::Class(), 4);
    InitQuarvoClass(TQClass_CalcFormulas::Class(), 5);
    InitQuarvoClass(TQClass_Plausibilities::Class(), 6);
    InitQuarvoClass(TQClass_MesPrograms::Class(), 7);
    InitQuarvoClass(TQClass_ShortCut::Class(), 8);
    InitQuarvoClass(TQClass_CompListGroups::Class(), 9);
    // The GUID is generated only when InitProperty returns true for the slot; otherwise the value
    // in the slot is left alone.
    if (InitProperty<TQ_PropertyString>(10)) SetPVString(10, NewGUIDText());
    InitQuarvoClass(TQClass_MeasurementDataTypeGroups::Class(), 13);
    InitProperty<TQ_PropertyString>(14);
    InitProperty<TQ_PropertyByte>(15);
    // Stored as a byte but read as a boolean by CanChangeSystemDT, which decides whether a system
    // data type may be changed.
    InitProperty<TQ_PropertyByte>(16);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 17);
    InitQuarvoClass(TQClass_MeasurementDataTypeLoadOptions::Class(), 18);
    InitQuarvoClass(TQClass_CodeScanConfig::Class(), 19);
}

void TQClass_MeasurementDataType::InitRuntime() {
    inherited::InitRuntime();
    // A new join object replaces any earlier one, which is destroyed with the assignment, so no
    // pointer to it may be kept across this call.
    FComplexDataTypeJoin = std::make_unique<TComplexDataTypeJoin>();
    // A real count cannot be -1, so this start value can be told from the 0 of an empty table.
    RecordCount = -1;
    DicsLoaded = false;
    LastUserRulerMinDate = -1.0;
    LastUserRulerMaxDate = -1.0;
    LastUserRulerMaxDateSet = false;
}

void TQClass_MeasurementDataType::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString plain = DisplayNameCLDefault();
    // The plain name was read while the list could still be empty, when DisplayNameCLDefault
    // returns the stored DisplayName. It is therefore the right text to seed the list with, and
    // existing translations are kept.
    if (!names || plain.isEmpty() || names->Count() > 0) return;
    names->SetString(TResourceLanguage::gstr_automatic, plain);
    names->SetString(CurrentUILanguage, plain);
}

void TQClass_MeasurementDataType::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8083);
}

QString TQClass_MeasurementDataType::GetUserClassName() const {
    const QString name = DisplayNameCLDefault();
    return name.isEmpty() ? GetText(6420) : name;
}

// The language comes from the enclosing description; without one the answer is -1. The cast only
// serves the parameter type of the description's method.
int TQClass_MeasurementDataType::GetLanguageID() const {
    const TQClass_MeasurementDescription* description = ParentDescription();
    return description ? description->GetChildClassLanguageID(const_cast<TQClass_MeasurementDataType*>(this)) : -1;
}

// These names have to match the entries registered for the class at the top, where the export
// finds the getters.
void TQClass_MeasurementDataType::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Add(QStringLiteral("Descriptor"));
    AList.Add(QStringLiteral("DisplayName_LocalizeStrings"));
    AList.Add(QStringLiteral("MeasurementDataTypeGroups"));
}

// The descriptor is used in its own spelling, so these identifiers differ by case, unlike those of
// the parameter groups.
bool TQClass_MeasurementDataType::CollectionCompareItemID(QString& ID) const {
    ID = Descriptor();
    return true;
}

namespace {

// Renews the GUID of the data type, of each of its groups and, by recursion, of the data types
// below. It runs whenever a data type has been added to a list, so a copied complex does not share
// GUIDs with its source.
void NewGUIDsBelow(TQClass_MeasurementDataType& ADataType) {
    ADataType.SetGUID(NewGUIDText());
    const TQClass_MeasurementDataTypeGroups* groups = ADataType.MeasurementDataTypeGroups();
    for (int g = 0; groups && g < groups->Count(); ++g) {
        TQClass_MeasurementDataTypeGroup& group = *groups->Group(g);
        group.SetGUID(NewGUIDText());
        const TQClass_MeasurementDataTypes* types = group.MeasurementDataTypes();
        for (int i = 0; types && i < types->Count(); ++i) NewGUIDsBelow(*types->DataType(i));
    }
}

} // namespace

void TQClass_MeasurementDataType::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

// Takes over the pasted object only for the option that pastes into this item, and only when it is
// a data type. Any other combination does nothing and reports nothing.
void TQClass_MeasurementDataType::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    if (InsertOption == int(TClipInsertOption::tclpo_PasteClass) &&
        dynamic_cast<TQClass_MeasurementDataType*>(PasteClass))
        AssignClass(PasteClass);
}

void TQClass_MeasurementDataType::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    NewGUIDsBelow(*this);
}

void TQClass_MeasurementDataType::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(MeasurementParameterGroups());
    // Load options, programs, compare lists, formulas, plausibilities and code scanning get nodes
    // only in a system description; elsewhere just the parameter groups and perhaps the sub data
    // types are shown.
    if (DescriptionType() == TMESDescriptionType::mesdest_System) {
        if (INFO_IsRootDataType() && Option_WithDateTime()) TreeViewUI_AddChildClass(LoadOptions());
        TreeViewUI_AddChildClass(MesPrograms());
        if (Option_ListCompare()) TreeViewUI_AddChildClass(CompareLists());
        TreeViewUI_AddChildClass(CalcFormulas());
        TreeViewUI_AddChildClass(GetPlausibilities());
        TreeViewUI_AddChildClass(CodeScanConfig());
    }
    const TQClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
    // The groups node appears where groups can be relevant or already exist. A data type in a
    // database with no groups does not show it, while one with two groups does.
    if ((!INFO_HasParentDatabase() && !Compare_HasCompareInfo()) || (groups && groups->Count() > 0))
        TreeViewUI_AddChildClass(MeasurementDataTypeGroups());
}

// Data types below a database get the database frame; GetHelpClassID branches on the same
// condition, so frame and help page stay in step.
TQ_QuarvoClass TQClass_MeasurementDataType::GetFrameClass(TQ_Quarvo*) const {
    return INFO_HasParentDatabase() ? TQFrame_MeasurementDataTypeDB::Class() : ClassType();
}

int TQClass_MeasurementDataType::GetHelpClassID(TQ_Quarvo*) const {
    return INFO_HasParentDatabase() ? 8627 : 8083;
}

// Checks the name, the descriptor length, uniqueness, the link of a root to an inventory type, and
// the shortcut, in this order. It is more than a test: for a root it also updates the inventory
// types of the description.
bool TQClass_MeasurementDataType::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    if (DisplayNameCLDefault().isEmpty()) return Invalid(ValidInfo, 1643);
    if (Descriptor().length() != 3) return Invalid(ValidInfo, 7049);
    if (TQClass_MeasurementDescription* description = ParentDescription()) {
        // The own descriptor is hidden for the lookup so that only another data type can match.
        const QString own = Descriptor();
        bool taken = false;
        // The placeholder has three characters like a real descriptor. From here until it is
        // restored, the object must not be looked up by its own descriptor.
        SetDescriptor(QStringLiteral("***"));
        try {
            taken = description->DATATYPE_COMPLEX_FindDataType(own) != nullptr;
        } catch (...) {
            // A lookup that throws must not leave the placeholder behind as the stored descriptor,
            // so it is put back before the exception travels on.
            SetDescriptor(own);
            throw;
        }
        SetDescriptor(own);
        if (taken) return Invalid(ValidInfo, 5687);
        if (INFO_IsRootDataType()) {
            TStringList holders;
            description->InvTypes()->INVTYPES_GetDescListForDatTyp(own, holders);
            // A root has to be held by at least one inventory type. Sub data types skip this test,
            // since they are attached through their root in the next step.
            if (holders.Count() == 0) return Invalid(ValidInfo, 5699);
            // The sub data types are first entered wherever the root is held, and then entries
            // without use are removed. Both steps have already happened if the shortcut check
            // below fails.
            description->DATATYPE_COMPLEX_AddSubDataTypesToInvTypes(*this);
            description->INVTYPES_RemoveUselessDataTypes();
        }
    }
    if (!ShortCut()->IsValidCombination()) return Invalid(ValidInfo, 8629);
    return true;
}

// True means there is nothing to warn about, and both texts are left untouched. Otherwise the
// message is the field list, a line break, one text, an empty line and a second text.
bool TQClass_MeasurementDataType::CheckClassWarning(QString& WarningCaption, QString& WarningMessage) const {
    // The cast is needed because collecting the complex hands out changeable pointers; the call
    // itself only reads names.
    const QString list = const_cast<TQClass_MeasurementDataType*>(this)->MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
    if (list.isEmpty()) return true;
    const QString crlf = QStringLiteral("\r\n");
    WarningCaption = GetText(6291);
    WarningMessage = list + crlf + GetText(5223) + crlf + crlf + GetText(5226);
    return false;
}

// The number here and in the accessors that follow is the slot created in InitProperties; a
// changed number there would make the accessor read another object.
TQClass_MeasurementParameterGroups* TQClass_MeasurementDataType::MeasurementParameterGroups() const {
    return GetObjectAs<TQClass_MeasurementParameterGroups>(4);
}

TQClass_CalcFormulas* TQClass_MeasurementDataType::CalcFormulas() const {
    return GetObjectAs<TQClass_CalcFormulas>(5);
}

TQClass_Plausibilities* TQClass_MeasurementDataType::GetPlausibilities() const {
    return GetObjectAs<TQClass_Plausibilities>(6);
}

TQClass_MesPrograms* TQClass_MeasurementDataType::MesPrograms() const {
    return GetObjectAs<TQClass_MesPrograms>(7);
}

TQClass_ShortCut* TQClass_MeasurementDataType::ShortCut() const {
    return GetObjectAs<TQClass_ShortCut>(8);
}

TQClass_CompListGroups* TQClass_MeasurementDataType::CompareLists() const {
    return GetObjectAs<TQClass_CompListGroups>(9);
}

TQClass_MeasurementDataTypeGroups* TQClass_MeasurementDataType::MeasurementDataTypeGroups() const {
    return GetObjectAs<TQClass_MeasurementDataTypeGroups>(13);
}

TQClass_LocalizeStrings* TQClass_MeasurementDataType::DisplayName_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(17);
}

TQClass_MeasurementDataTypeLoadOptions* TQClass_MeasurementDataType::LoadOptions() const {
    return GetObjectAs<TQClass_MeasurementDataTypeLoadOptions>(18);
}

TQClass_CodeScanConfig* TQClass_MeasurementDataType::CodeScanConfig() const {
    return GetObjectAs<TQClass_CodeScanConfig>(19);
}

QString TQClass_MeasurementDataType::DisplayNameCLDefault() const {
    return LocalizedNameOrPlain(DisplayName_LocalizeStrings(), DisplayName());
}

// Falls back to the ordinary display name when the list is missing or builds an empty text, so the
// result is empty only if that name is empty too.
QString TQClass_MeasurementDataType::DisplayNameIPLocalized() const {
    const TQClass_LocalizeStrings* names = DisplayName_LocalizeStrings();
    const QString name = names ? names->BuildIPString(TResourceLanguage::gstr_automatic, QString()) : QString();
    return name.isEmpty() ? DisplayNameCLDefault() : name;
}

QString TQClass_MeasurementDataType::DisplayNameUIWithDescriptor() const {
    // Two spaces separate the parts: the name "Water level" with the descriptor "ABC" becomes
    // "Water level  [ABC]".
    return DisplayNameCLDefault() + QStringLiteral("  [") + Descriptor() + QLatin1Char(']');
}

// ---------------------------------------------------------------------------------------------------------------
// Options and derived rules

void TQClass_MeasurementDataType::MODEL_COMPLEX_Set(bool ASDM) {
    // The model is set on this data type and everything below it. Called on a sub data type, it
    // changes that branch only and leaves the parents as they are.
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    for (TQClass_MeasurementDataType* type : complex) {
        if (ASDM) type->TABLE_SetSDM();
        else type->TABLE_SetLDM();
    }
}

void TQClass_MeasurementDataType::OPTIONS_Update(const TQClass_MeasurementDataType& ASource, int ABit) {
    // The options are bits of one 32-bit word; a bit number outside 0 to 31 is ignored.
    if (ABit >= 0 && ABit < 32) SetBit(ABit, ASource.Bit(ABit));
}

// Only these two options follow the system data type; the other options of the database keep their
// own values.
void TQClass_MeasurementDataType::OPTIONS_AssignSystemOptionsToDatabase(const TQClass_MeasurementDataType& ASource) {
    OPTIONS_Update(ASource, obListCompare);
    OPTIONS_Update(ASource, obShowIonBalance);
}

bool TQClass_MeasurementDataType::INFO_UseTimeStamp() const {
    // The option alone is not enough: the data type must also carry both date and time.
    return Option_UseTimpStamp() && Option_WithDateTime() && Option_WithTime();
}

bool TQClass_MeasurementDataType::INFO_NeedMESREGExtension() const {
    // One of the four conditions suffices. A root without sub data types, for example, still needs
    // the extension when it has the GUID option.
    return INFO_IsSubDatType() || INFO_HasSubDataTypes() || Option_QuarvoGUID() || INFO_UseTimeStamp();
}

bool TQClass_MeasurementDataType::INFO_SupportsTimeLineRuler() const {
    if (!INFO_IsRootDataType() || !Option_WithDateTime()) return false;
    // Without a system description, or when that description does not know the descriptor, the
    // ruler is allowed. Only a system data type that is found can switch it off through its load
    // options.
    if (!QuarvoMeasurementDescription) return true;
    const TQClass_MeasurementDataType* system = QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(Descriptor());
    return !system || system->LoadOptions()->UseTimeLineRuler();
}

bool TQClass_MeasurementDataType::INFO_HasCodeScanSupport() const {
    const TQClass_CodeScanConfig* config = CodeScanConfig();
    // The configured code field has to exist among the fields of this data type; -1 is the answer
    // for a field that was not found.
    return config && config->NewRecord() && FIELDDEFS_DATTYPE_FindFieldIndex(config->NewRecordCodeField()) != -1;
}

// The permission is stored with the system data type. A system object reads its own slot; any
// other looks up its namesake in the global system description and reads it there. Without such a
// description or namesake the answer is false.
bool TQClass_MeasurementDataType::CanChangeSystemDT() const {
    if (DescriptionType() == TMESDescriptionType::mesdest_System) return GetPVBoolean(16);
    if (!QuarvoMeasurementDescription) return false;
    const TQClass_MeasurementDataType* system = QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(Descriptor());
    return system && system != this && system->GetPVBoolean(16);
}

bool TQClass_MeasurementDataType::INFO_FrameCanEdit() const {
    if (!QuarvoConfig || !QuarvoConfig->GetConfigSystem()->SystemEdit) return false;
    return !(Option_System() && CanChangeSystemDT());
}

bool TQClass_MeasurementDataType::INFO_CanChangeDataModell() const {
    return Option_System() ? CanChangeSystemDT() : true;
}

bool TQClass_MeasurementDataType::INFO_CanImportData() const {
    return !Option_QuarvoClass() && !Option_Hidden() && !Option_ReadOnly();
}

bool TQClass_MeasurementDataType::INFO_IsGeotechnical() const {
    const QString descriptor = Descriptor();
    // Needs an upper-case "L" and two characters that form a number above 0. "L07" gives 7 and
    // passes; "L00" gives 0 and "LAB" falls back to 0, so both fail.
    return descriptor.length() == 3 && descriptor.at(0) == QLatin1Char('L') && StrToIntDef(descriptor.mid(1, 2), 0) > 0;
}

bool TQClass_MeasurementDataType::INFO_IsGrainSize() const {
    return Descriptor() == QStringLiteral("G78");
}

// Null for a data type that does not stand below a description. The methods that use it test for
// this and fall back to a default, such as -1, mesdest_NotDefined or an empty list.
TQClass_MeasurementDescription* TQClass_MeasurementDataType::ParentDescription() const {
    return dynamic_cast<TQClass_MeasurementDescription*>(GetParentClass(TQClass_MeasurementDescription::Class()));
}

TMESDescriptionType TQClass_MeasurementDataType::DescriptionType() const {
    const TQClass_MeasurementDescription* description = ParentDescription();
    return description ? description->DescriptionType() : TMESDescriptionType::mesdest_NotDefined;
}

bool TQClass_MeasurementDataType::INFO_HasParentDatabase() const {
    return HasAsParent(DatabaseClassNumber);
}

TResourceLanguage TQClass_MeasurementDataType::INFO_Language() const {
    const TQClass_MeasurementDescription* description = ParentDescription();
    // Without a description there is nothing to ask for the language, so German is assumed.
    return description ? description->DATATYPE_COMPLEX_ResourceLanguage(Descriptor(), nullptr)
                       : TResourceLanguage::gstr_german;
}

QString TQClass_MeasurementDataType::INFO_GetModelName() const {
    return GetText(Option_SDM() ? 5212 : 5213);
}

void TQClass_MeasurementDataType::INVTYPES_GetList(TStringList& AList) const {
    if (const TQClass_MeasurementDescription* description = ParentDescription())
        description->InvTypes()->INVTYPES_GetDescListForDatTyp(Descriptor(), AList);
}

QString TQClass_MeasurementDataType::INFO_FindFirstInvTypeDescriptor() const {
    TStringList list;
    INVTYPES_GetList(list);
    // The first entry in the order the description delivers; an empty text when no inventory type
    // holds this data type.
    return list.Count() > 0 ? list.Strings(0) : QString();
}

// ---------------------------------------------------------------------------------------------------------------
// The complex

TQClass_MeasurementDataType* TQClass_MeasurementDataType::INFO_GetParentDataType() const {
    // Finds the nearest enclosing data type, stepping over the list and the group in between. Null
    // marks a root, which is what ends the climb in INFO_GetRootDataType.
    return dynamic_cast<TQClass_MeasurementDataType*>(GetParentClass(TQClass_MeasurementDataType::Class()));
}

TQClass_MeasurementDataType* TQClass_MeasurementDataType::INFO_GetRootDataType() {
    TQClass_MeasurementDataType* root = this;
    while (TQClass_MeasurementDataType* parent = root->INFO_GetParentDataType()) root = parent;
    return root;
}

// Groups alone do not count: a data type with three empty groups has no sub data types.
bool TQClass_MeasurementDataType::INFO_HasSubDataTypes() const {
    const TQClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_MeasurementDataTypes* types = groups->Group(g)->MeasurementDataTypes(); types && types->Count() > 0)
            return true;
    return false;
}

// Appends this data type first and then each branch in the order of groups and lists. If A holds B
// and D, and B holds C, the result is A, B, C, D. The list is not cleared beforehand, and the
// pointers are not owned; they hold only while the tree is unchanged.
void TQClass_MeasurementDataType::COMPLEX_GetPointer(std::vector<TQClass_MeasurementDataType*>& AList) {
    AList.push_back(this);
    const TQClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_MeasurementDataTypes* types = groups->Group(g)->MeasurementDataTypes())
            for (int i = 0; i < types->Count(); ++i) types->DataType(i)->COMPLEX_GetPointer(AList);
}

void TQClass_MeasurementDataType::INFO_COMPLEX_GetDescriptors(TStringList& AList, bool AIncludeRoot) {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    // The root is left out by descriptor, not by pointer, so a sub data type with the same
    // descriptor in any case would be left out too.
    for (const TQClass_MeasurementDataType* type : complex)
        if (AIncludeRoot || !SameText(type->Descriptor(), Descriptor())) AList.Add(type->Descriptor());
}

bool TQClass_MeasurementDataType::INFO_HasTimeStampParameter() const {
    bool found = false;
    // The walk over the parameters cannot be ended early; once one is found, the remaining ones
    // are passed without being tested. The sub data types are searched only if the own parameters
    // have none.
    ForEachParam([&](const TQClass_FieldDef& ADef) { found = found || ADef.IsTimeStampField(); });
    if (found) return true;
    const TQClass_MeasurementDataTypeGroups* groups = MeasurementDataTypeGroups();
    for (int g = 0; groups && g < groups->Count(); ++g)
        if (const TQClass_MeasurementDataTypes* types = groups->Group(g)->MeasurementDataTypes())
            for (int i = 0; i < types->Count(); ++i)
                if (types->DataType(i)->INFO_HasTimeStampParameter()) return true;
    return false;
}

// The highest identifier over this data type and all below it, or 0 when none is assigned. Call it
// on the root to cover the entire complex.
quint32 TQClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_GetHighest() {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    quint32 highest = 0;
    for (const TQClass_MeasurementDataType* type : complex)
        highest = std::max(highest, type->MeasurementParameterGroups()->PARAMID_GetHighest());
    return highest;
}

void TQClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_ClearAll() {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    for (TQClass_MeasurementDataType* type : complex) type->MeasurementParameterGroups()->PARAMID_ClearAll();
}

void TQClass_MeasurementDataType::MESPARAM_COMPLEX_PARAMID_Actualize(quint32 AHighestParamID) {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    // Numbering starts from at least 50000: a highest identifier of 120 gives 50000, while one of
    // 50200 gives 50200.
    quint32 start = std::max(AHighestParamID, ComplexParamIDStart);
    for (TQClass_MeasurementDataType* type : complex) {
        TQClass_MeasurementParameterGroups& groups = *type->MeasurementParameterGroups();
        groups.PARAMID_Actualize(start);
        // Carries the highest identifier reached into the next data type, so that numbering
        // continues across the complex. If this data type ends at 50207, the next one starts from
        // there.
        start = std::max(start, groups.PARAMID_GetHighest());
    }
}

// Raises an error at the first violation found, in the order of the complex. Per data type the
// group descriptors are compared first, then the field names.
void TQClass_MeasurementDataType::COMPLEX_CheckBasicDataTypeDefs() {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    for (const TQClass_MeasurementDataType* type : complex) {
        const TQClass_MeasurementParameterGroups& groups = *type->MeasurementParameterGroups();
        // Each group is compared with all the others, so the error names the earliest group that
        // has a namesake, with its descriptor and display name.
        for (int g = 0; g < groups.Count(); ++g)
            for (int o = 0; o < groups.Count(); ++o)
                if (o != g && SameText(groups.Group(o)->Descriptor(), groups.Group(g)->Descriptor()))
                    throw EQuarvoError::CreateResFmt(6843, {groups.Group(g)->Descriptor(),
                                                            groups.Group(g)->DisplayNameCLDefault()},
                                                     TQuarvoErrorCategorie::EC_DataStructureError);
        TStringList names;
        type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(names, TDataTypeFieldListType::dtfltp_CompleteTable);
        // the first field in order that has a namesake anywhere in the list is named, in its own spelling
        QHash<QString, int> occurrences;
        // All names have to be counted before any is judged, because a namesake may come later in
        // the list. For "Date", "pH", "DATE" the counts are 2 for DATE and 1 for PH, and the error
        // names "Date".
        occurrences.reserve(names.Count());
        for (int i = 0; i < names.Count(); ++i) ++occurrences[UpperCase(names[i])];
        for (int i = 0; i < names.Count(); ++i)
            if (occurrences.value(UpperCase(names[i])) > 1)
                throw EQuarvoError::CreateResFmt(8331, {names[i]}, TQuarvoErrorCategorie::EC_DataStructureError);
    }
}

void TQClass_MeasurementDataType::MESPARAM_COMPLEX_GetFieldsWithReservedName(TQClass_FieldDefs& AFieldDefs) {
    std::vector<TQClass_MeasurementDataType*> complex;
    COMPLEX_GetPointer(complex);
    for (const TQClass_MeasurementDataType* type : complex) {
        const TQClass_MeasurementParameterGroups& groups = *type->MeasurementParameterGroups();
        for (int g = 0; g < groups.Count(); ++g)
            if (const TQClass_FieldDefs* params = groups.Group(g)->ParamDefs()) params->GetFieldsWithReservedName(AFieldDefs);
    }
}

void TQClass_MeasurementDataType::MESPARAM_COMPLEX_BuildFieldListWithReservedName(TStringList& AList) {
    // A temporary list collects the fields found and is freed on return; only the text lines
    // survive in AList, each with the long name before the field name.
    auto reserved = CreateRoot<TQClass_FieldDefs>();
    MESPARAM_COMPLEX_GetFieldsWithReservedName(*reserved);
    for (int i = 0; i < reserved->Count(); ++i)
        AList.Add(reserved->FieldDef(i)->Field_Long() + QStringLiteral(" :   ") + reserved->FieldDef(i)->Field_Name());
}

QString TQClass_MeasurementDataType::MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage() {
    TStringList lines;
    MESPARAM_COMPLEX_BuildFieldListWithReservedName(lines);
    // An empty text means that no reserved name is in use; CheckClassWarning relies on this to
    // decide whether to warn.
    if (lines.Count() == 0) return QString();
    const QString crlf = QStringLiteral("\r\n");
    QString message = GetTextColon(5222) + crlf + crlf;
    // The line break goes in front of every line but the first, so the text ends without one and
    // the caller adds its own.
    for (int i = 0; i < lines.Count(); ++i) message += (i > 0 ? crlf : QString()) + lines.Strings(i);
    return message;
}

// ---------------------------------------------------------------------------------------------------------------
// Operations of a group list over all its parameters

template <class F> void TQClass_MeasurementParameterGroups::ForEachParamDefs(F&& AAction) const {
    // Runs the action on the parameter list of each group that has one. Although the method is
    // const, the lists are handed out changeable. The action may alter a list but must not add or
    // remove groups, since the loop goes by group index.
    for (int g = 0; g < Count(); ++g)
        if (TQClass_FieldDefs* params = Group(g)->ParamDefs()) AAction(*params);
}

void TQClass_MeasurementParameterGroups::MESPARAM_GetParameters(TQClass_FieldDefs& FieldDefs) const {
    ForEachParamDefs([&](TQClass_FieldDefs& P) {
        // Copies are appended, so the target list neither shares the parameters with the groups
        // nor loses what it held before.
        for (int i = 0; i < P.Count(); ++i) FieldDefs.AddClassCopyToCollection(P.FieldDef(i));
    });
}

void TQClass_MeasurementParameterGroups::MESPARAM_ResetValueCount() {
    ForEachParamDefs([](TQClass_FieldDefs& P) { P.MES_ResetValueCount(); });
}

void TQClass_MeasurementParameterGroups::MESPARAM_SetStateIndexes(int Value) {
    ForEachParamDefs([&](TQClass_FieldDefs& P) {
        for (int i = 0; i < P.Count(); ++i) P.FieldDef(i)->StateIndex = Value;
    });
}

// Counts the parameters that carry the given mark. Directly after MESPARAM_SetStateIndexes(0),
// counting 0 gives the number of all parameters.
int TQClass_MeasurementParameterGroups::MESPARAM_CountStateIndexes(int Value) const {
    int count = 0;
    ForEachParamDefs([&](TQClass_FieldDefs& P) {
        for (int i = 0; i < P.Count(); ++i) count += P.FieldDef(i)->StateIndex == Value ? 1 : 0;
    });
    return count;
}

bool TQClass_MeasurementParameterGroups::MESPARAM_HasTimeStampParameter() const {
    bool found = false;
    ForEachParamDefs([&](TQClass_FieldDefs& P) {
        for (int i = 0; i < P.Count(); ++i) found = found || P.FieldDef(i)->IsTimeStampField();
    });
    return found;
}

void TQClass_MeasurementParameterGroups::MESPARAM_ChangeDictionaryItemDescriptor(const QString& AOldDesc,
                                                                                 const QString& ANewDesc) {
    ForEachParamDefs([&](TQClass_FieldDefs& P) { P.ChangeDictionaryItemDescriptor(AOldDesc, ANewDesc); });
}

void TQClass_MeasurementParameterGroups::MES_RemoveUnselected() {
    ForEachParamDefs([](TQClass_FieldDefs& P) { P.MES_RemoveUnselected(); });
    // Lists emptied by the step before leave empty groups behind. They are removed only now
    // because the walk must not lose groups while it runs.
    GROUPS_RemoveEmptyGroups();
}

void TQClass_MeasurementParameterGroups::DICT_GetList(TStringList& Dictionaries) const {
    ForEachParamDefs([&](TQClass_FieldDefs& P) { P.GetDictionaryList(&Dictionaries); });
}

void TQClass_MeasurementParameterGroups::CopyUnitSystem(const QString& ASourceGUID, const QString& ADestGUID) {
    ForEachParamDefs([&](TQClass_FieldDefs& P) { P.CopyUnitSystem(ASourceGUID, ADestGUID); });
}

bool TQClass_MeasurementParameterGroups::HasUnitSystem(const QString& ASourceGUID) const {
    bool found = false;
    // Once a list has reported the unit system, the lists after it are no longer asked, though the
    // loop still passes over them.
    ForEachParamDefs([&](TQClass_FieldDefs& P) { found = found || P.HasUnitSystem(ASourceGUID); });
    return found;
}

void TQClass_MeasurementParameterGroups::RemoveUnitSystem(const QString& AGUID) {
    ForEachParamDefs([&](TQClass_FieldDefs& P) { P.RemoveUnitSystem(AGUID); });
}

void TQClass_MeasurementParameterGroups::ConvertDynamicUnitToUCSSystem() {
    ForEachParamDefs([](TQClass_FieldDefs& P) { P.ConvertDynamicUnitToUCSSystem(); });
}

// Adds up the counts of all groups, while the groups write into the same protocol one after the
// other.
int TQClass_MeasurementParameterGroups::DetectUnknownUnitSymbols(TStringList& AProtokoll) const {
    int count = 0;
    ForEachParamDefs([&](TQClass_FieldDefs& P) { count += P.DetectUnknownUnitSymbols(AProtokoll); });
    return count;
}

// ---------------------------------------------------------------------------------------------------------------
// Data-type lists and groups of sub data types

void TQClass_MeasurementDataTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementDataType::Class());
}

TSTMIdf TQClass_MeasurementDataTypes::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_MeasurementDataTypes, OldStreamClassID);
}

TQClass_MeasurementDataType* TQClass_MeasurementDataTypes::DataType(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementDataType*>(CollectionItemClass(AIndex));
}

void TQClass_MeasurementDataTypes::FIXInvalidFieldDefGroup() {
    for (int i = 0; i < Count(); ++i) DataType(i)->FIXInvalidFieldDefGroup();
}

void TQClass_MeasurementDataTypes::COMPLEX_CheckBasicDataTypeDefs() {
    // The first data type with an error ends the run by its exception, so those after it stay
    // unchecked.
    for (int i = 0; i < Count(); ++i) DataType(i)->COMPLEX_CheckBasicDataTypeDefs();
}

// Finds descriptors that would be a root on one side and a sub data type on the other. If this
// list has the root "AAA" with the sub data type "BBB", and the target has the root "BBB" with the
// sub data type "AAA", then asking for "BBB" gives "BBB,AAA,". An empty result means no conflict.
QString TQClass_MeasurementDataTypes::HasRootChildError(const TStringList& ARootDescriptors,
                                                        const TQClass_MeasurementDataTypes& ATarget) const {
    const auto contains = [](const TStringList& AList, const QString& AText) {
        for (int i = 0; i < AList.Count(); ++i)
            if (AList[i].compare(AText, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    TStringList roots;
    TStringList subs;
    for (int i = 0; i < Count(); ++i) {
        roots.Add(DataType(i)->Descriptor());
        // The root itself is excluded here, since it is kept in the list of roots and would
        // otherwise conflict with itself.
        DataType(i)->INFO_COMPLEX_GetDescriptors(subs, false);
    }
    TStringList targetSubs;
    for (int i = 0; i < ARootDescriptors.Count(); ++i)
        for (int t = 0; t < ATarget.Count(); ++t)
            if (ATarget.DataType(t)->Descriptor().compare(ARootDescriptors[i], Qt::CaseInsensitive) == 0) {
                ATarget.DataType(t)->INFO_COMPLEX_GetDescriptors(targetSubs, false);
                // Only the first target data type with the descriptor contributes. A requested
                // descriptor that the target does not have adds nothing.
                break;
            }
    QString result;
    // First the requested roots that are sub data types here, then the target's sub data types
    // that are roots here. Each hit is followed by a comma, so a non-empty result always ends with
    // one.
    for (int i = 0; i < ARootDescriptors.Count(); ++i)
        if (contains(subs, ARootDescriptors[i])) result += ARootDescriptors[i] + QLatin1Char(',');
    for (int i = 0; i < targetSubs.Count(); ++i)
        if (contains(roots, targetSubs[i])) result += targetSubs[i] + QLatin1Char(',');
    return result;
}

QString TQClass_MeasurementDataTypes::HasRootChildError(const QString& ARootDescriptor,
                                                        const TQClass_MeasurementDataTypes& ATarget) const {
    // Wraps the single descriptor in a list so that both forms apply the same rules.
    TStringList list;
    list.Add(ARootDescriptor);
    return HasRootChildError(list, ATarget);
}

void TQClass_MeasurementDataTypeGroup::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, NewGUIDText());
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_MeasurementDataTypes::Class(), 4);
}

TQClass_MeasurementDataTypes* TQClass_MeasurementDataTypeGroup::MeasurementDataTypes() const {
    return GetObjectAs<TQClass_MeasurementDataTypes>(4);
}

void TQClass_MeasurementDataTypeGroup::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8892);
}

QString TQClass_MeasurementDataTypeGroup::GetUserClassName() const {
    return Name().isEmpty() ? GetText(8317) : Name();
}

void TQClass_MeasurementDataTypeGroup::GetJSONExportPropertyNames(TStringList& AList) const {
    AList.Add(QStringLiteral("GUID"));
    AList.Add(QStringLiteral("Name"));
    AList.Add(QStringLiteral("MeasurementDataTypes"));
}

void TQClass_MeasurementDataTypeGroup::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                         TTG_ClipboardInfo& ClipboardInfo) const {
    // Groups offer clipboard data only inside a system description; elsewhere, and without an
    // owner, the information is reset to empty.
    if (DescriptionType() == TMESDescriptionType::mesdest_System) inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    else ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_MeasurementDataTypeGroup::TreeViewUI_CreateChildNodes() {
    const TQClass_MeasurementDataTypes& types = *MeasurementDataTypes();
    // The data types hang directly below the group; the list object between them gets no node of
    // its own.
    for (int i = 0; i < types.Count(); ++i) TreeViewUI_AddChildClass(types.DataType(i));
}

TMESDescriptionType TQClass_MeasurementDataTypeGroup::DescriptionType() const {
    // A group has no description type of its own and asks the data type that encloses it; a group
    // standing alone reports mesdest_NotDefined.
    const auto* owner = dynamic_cast<const TQClass_MeasurementDataType*>(GetParentClass(TQClass_MeasurementDataType::Class()));
    return owner ? owner->DescriptionType() : TMESDescriptionType::mesdest_NotDefined;
}

TQ_Quarvo* TQClass_MeasurementDataTypeGroup::NamedCollectionItems() const {
    return MeasurementDataTypes();
}

void TQClass_MeasurementDataTypeGroups::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MeasurementDataTypeGroup::Class());
}

void TQClass_MeasurementDataTypeGroups::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8892);
}

QString TQClass_MeasurementDataTypeGroups::GetUserClassName() const {
    return GetText(8316);
}

void TQClass_MeasurementDataTypeGroups::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    // The inherited values come first so that the assignments below can replace them.
    inherited::GetCollectionClassInfo(CollectionOptions);
    const auto* owner = dynamic_cast<const TQClass_MeasurementDataType*>(GetParentClass(TQClass_MeasurementDataType::Class()));
    // All parts must hold: an owner, a system description, a loaded configuration and its system
    // editing. The pointers are tested before they are used, so a missing owner or configuration
    // simply hides the buttons.
    const bool systemEdit = owner && owner->DescriptionType() == TMESDescriptionType::mesdest_System && QuarvoConfig &&
                            QuarvoConfig->GetConfigSystem()->SystemEdit;
    CollectionOptions.CollectionClass = TQClass_MeasurementDataTypeGroup::Class();
    CollectionOptions.CollectionFrameOption = {systemEdit ? TCollectionFrameOption::tcfb_hideworkbutton
                                                          : TCollectionFrameOption::tcfb_hidebuttons};
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.HintRes = 3256;
    // A data type may have no groups at all, so an empty list is accepted.
    CollectionOptions.MinItemCount = 0;
    // Refers to property 2 of the group class, the second slot set up in its InitProperties.
    CollectionOptions.CheckUniqueProperty = 2;
}

void TQClass_MeasurementDataTypeGroups::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                          TTG_ClipboardInfo& ClipboardInfo) const {
    // The list asks its owner directly for the description type, by the same rule as the single
    // group: outside a system description nothing is offered.
    const auto* owner = dynamic_cast<const TQClass_MeasurementDataType*>(GetParentClass(TQClass_MeasurementDataType::Class()));
    if (owner && owner->DescriptionType() == TMESDescriptionType::mesdest_System)
        inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    else ClipboardInfo = TTG_ClipboardInfo();
}

TQClass_MeasurementDataTypeGroup* TQClass_MeasurementDataTypeGroups::Group(int AIndex) const {
    return dynamic_cast<TQClass_MeasurementDataTypeGroup*>(CollectionItemClass(AIndex));
}

} // namespace quarvo
