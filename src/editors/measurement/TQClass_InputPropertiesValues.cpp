/*
 * Keeps sets of parameter values in line with the definitions they belong to, and groups such sets
 * into sections. PrepareFromConfig is the centre: it removes or hides values without a definition,
 * binds or adds the others, sorts them and finally evaluates the dependencies that hide values.
 * AddToStructure and AddToRecord turn a set into table columns and a row, and CheckDependencies
 * uses the same pair on a temporary table to test its conditions. The variation counts multiply,
 * first over the values of a set and then over the sections. Much of this reads the definition
 * bound to a value, so binding has to come first.
 */
#include "editors/measurement/TQClass_InputPropertiesValues.h"

#include "base/QuarvoTexts.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/OstrelSectionsOwner.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "platform/LeastForm.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_InputPropertiesValues)
QUARVO_CLASS_IMPL(TQClass_InputPropertiesValuesCollection)

namespace {

using enum TInputPropertyVariationType;
using enum TIpvPrepareOption;

// The class number of a graphic document.
constexpr quint16 GraphicDocumentClassID = 135;
// The sort id of a value whose definition left the parameter list.
constexpr qint32 NotUsedSortID = 9999;

} // namespace

// ---- the value set

void TQClass_InputPropertiesValues::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InputPropertyValue::Class());
}

void TQClass_InputPropertiesValues::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6734);
}

// Outside a sections collection the name is a fixed text. Inside one it is built from the content:
// a list value of "Depth" and a single value 5 of "Width" give "Depth = values, Width = 5". A
// value without a definition leaves the part before the equals sign empty, and an empty set gives
// an empty name.
QString TQClass_InputPropertiesValues::GetUserClassName() const {
    if (!dynamic_cast<const TQClass_InputPropertiesValuesCollection*>(ParentQuarvo)) return GetText(2235);
    QStringList Parts;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_InputPropertyValue* Item = Value(i);
        if (!Item) continue;
        QString Shown = Item->ResultValue();
        switch (Item->VariationType()) {
        case ipnt_list:
            Shown = QStringLiteral("values");
            break;
        case ipnt_increment:
            Shown = QStringLiteral("range");
            break;
        case ipnt_novalue:
            Shown = QStringLiteral("noValue");
            break;
        case ipnt_auto:
            Shown = QStringLiteral("auto");
            break;
        default:
            break;
        }
        const TQClass_InputProperty* Definition = Item->PropertyDefinitions();
        Parts << (Definition ? Definition->Description() : QString()) + QStringLiteral(" = ") + Shown;
    }
    return Parts.join(QStringLiteral(", "));
}

void TQClass_InputPropertiesValues::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboardOperations(ClipboardInfo);
}

void TQClass_InputPropertiesValues::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_InputPropertyValue::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons,
                                               TCollectionFrameOption::tcfb_hideworkbutton};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_InputPropertiesValues::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // Only a set that is itself a section reports to the sections owner, and the owner may be
    // absent.
    if (!dynamic_cast<const TQClass_InputPropertiesValuesCollection*>(ParentQuarvo)) return;
    if (IOstrelSectionsOwner* Owner = FindOstrelSectionsOwner(this)) Owner->SectionAdded();
}

// Null for an index out of range and also for an item of another class, so callers test the result
// even inside a loop up to Count().
TQClass_InputPropertyValue* TQClass_InputPropertiesValues::Value(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_InputPropertyValue*>(At(AIndex)) : nullptr;
}

// Works in two passes: the first decides for each existing value whether it is still used, the
// second binds definitions. References, when there are any, decide the second pass, and
// tipvpo_PrepareExisting then has no effect on it. Without references that option binds existing
// values only; without the option every definition of Config gets a value.
void TQClass_InputPropertiesValues::PrepareFromConfig(const TQClass_InputProperties* Config,
                                                      const TQClass_InputPropertyRefs* PropertyRefs,
                                                      const QString& UnitSystemGUID,
                                                      TIpvPrepareOptions PrepareOptions) {
    const bool HasConfig = Config && Config->Count() > 0;
    const bool HasRefs = PropertyRefs && PropertyRefs->Count() > 0;
    // Dereferences PropertyRefs without a test, so it may be called only when HasRefs is true.
    auto Referenced = [PropertyRefs](const QString& AGUID) {
        for (int i = 0; i < PropertyRefs->Count(); ++i)
            if (const TQClass_InputPropertyRef* Ref = PropertyRefs->Ref(i); Ref && Ref->GUID() == AGUID) return true;
        return false;
    };
    // The header has no increment because freeing an item moves the next one to the same index; i
    // advances only when the item stays. This relies on FreeCollectionItem taking the item out of
    // the collection.
    for (int i = 0; i < Count();) {
        TQClass_InputPropertyValue* Item = Value(i);
        if (!Item) {
            ++i;
            continue;
        }
        // Set again on each run, so a value hidden by an earlier preparation returns once its
        // definition is in use.
        Item->Visible = true;
        const QString GUID = Item->PropertyGUID();
        // The order of the tests guards both pointers: Config is read only if HasConfig holds,
        // PropertyRefs only if HasRefs holds. With definitions A and B and a reference to A alone,
        // a value for B counts as not used although its definition exists.
        const bool NotUsed = !HasConfig || (HasRefs && !Referenced(GUID)) || !Config->FindProperty(GUID);
        // Removal is tested first and wins if both options are given. With neither option an
        // unused value stays in the set and visible.
        if (NotUsed && PrepareOptions.Contains(tipvpo_RemoveNotUsed)) {
            FreeCollectionItem(Item);
            continue;
        }
        if (NotUsed && PrepareOptions.Contains(tipvpo_UnvisibleNotUsed)) {
            Item->Visible = false;
            // The high sort id moves the value behind those with smaller ids when the set is
            // sorted below.
            Item->InputPropertySortID = NotUsedSortID;
        }
        ++i;
    }
    // Comes after the first pass on purpose: without definitions the values must still be removed
    // or hidden as the options ask.
    if (!HasConfig) return;

    // Finds the value by GUID and adds one only if there is none, so repeated preparation makes no
    // duplicates. AutoValueIsDefault reaches new values only; an existing value does not have its
    // automatic setting changed by it. The result can be null when adding fails.
    auto BindOrAdd = [this, &UnitSystemGUID](const TQClass_InputProperty* Definition, bool AutoValueIsDefault) {
        TQClass_InputPropertyValue* Item = GetPropertyValueByGUID(Definition->PropertyGUID());
        if (Item)
            Item->AssignInputPropertyDefinitions(Definition, UnitSystemGUID);
        else
            Item = AddProperty(Definition, UnitSystemGUID, AutoValueIsDefault);
        return Item;
    };
    if (HasRefs) {
        for (int i = 0; i < PropertyRefs->Count(); ++i) {
            const TQClass_InputPropertyRef* Ref = PropertyRefs->Ref(i);
            const TQClass_InputProperty* Definition = Ref ? Config->FindProperty(Ref->GUID()) : nullptr;
            // A reference to a definition that Config does not hold is passed over and creates no
            // value.
            if (!Definition) continue;
            TQClass_InputPropertyValue* Item = BindOrAdd(Definition, Ref->AutomaticValueIsDefault());
            if (!Item) continue;
            Item->SeriesValueCheck = Ref->SeriesValueCheck();
            Item->CurrentAutomaticType = Ref->CurrentAutomaticType;
            Item->ShowAutomaticType = PropertyRefs->ShouldShowAutoCheckBox;
        }
    } else if (PrepareOptions.Contains(tipvpo_PrepareExisting)) {
        // Adds nothing, and leaves the series check and the automatic type of the values as they
        // are.
        for (int i = 0; i < Count(); ++i)
            if (TQClass_InputPropertyValue* Item = Value(i))
                if (const TQClass_InputProperty* Definition = Config->FindProperty(Item->PropertyGUID()))
                    Item->AssignInputPropertyDefinitions(Definition, UnitSystemGUID);
    } else {
        for (int i = 0; i < Config->Count(); ++i) {
            const TQClass_InputProperty* Definition = Config->Property(i);
            if (!Definition) continue;
            TQClass_InputPropertyValue* Item = BindOrAdd(Definition, false);
            if (!Item) continue;
            // No reference supplies these settings here, so they are reset; otherwise a value
            // prepared earlier with references would keep the old ones.
            Item->SeriesValueCheck = TPropRefSeriesValueCheck::prrsvch_none;
            Item->CurrentAutomaticType = TPropAutomaticType::prautot_without;
            Item->ShowAutomaticType = false;
        }
    }
    // Sorting follows binding because new values have to be placed too. The dependencies come
    // last, since their conditions are tested against the complete set.
    SortByInputPropertySortID();
    CheckDependencies();
}

// Sorts a list of pointers first, then moves the items to match it. The stable sort keeps the
// present order among equal ids, such as several unused values with 9999. Entries that are not
// values are left out of the list and end up behind the sorted ones.
void TQClass_InputPropertiesValues::SortByInputPropertySortID() {
    std::vector<TQClass_InputPropertyValue*> Order;
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputPropertyValue* Item = Value(i)) Order.push_back(Item);
    std::stable_sort(Order.begin(), Order.end(),
                     [](const auto* A, const auto* B) { return A->InputPropertySortID < B->InputPropertySortID; });
    for (int Target = 0; Target < int(Order.size()); ++Target) {
        // Looked up anew at each step because every move shifts other items. Ids 30, 10, 20 become
        // 10, 30, 20 after the first step and 10, 20, 30 after the second; the third finds its
        // item in place.
        const int Current = IndexOf(Order[Target]);
        if (Current != Target) MoveItem(Current, Target);
    }
}

// Prepares a set for display of results: values are bound but none are added, and those without a
// definition are hidden, not deleted. The three flags cleared afterwards apply to the values
// present at this moment.
void TQClass_InputPropertiesValues::PrepareOstrelResultValues(const TQClass_InputProperties* AInputProperties) {
    PrepareFromConfig(AInputProperties, nullptr, QString(), {tipvpo_UnvisibleNotUsed, tipvpo_PrepareExisting});
    DisableShowUseInAnalysisName();
    DisableShowVariations();
    DisableAllowEdit();
}

TQClass_InputPropertyValue* TQClass_InputPropertiesValues::AddProperty(const TQClass_InputProperty* AInputProperty,
                                                                       const QString& UnitSystemGUID,
                                                                       bool AutoValueIsDefault) {
    if (!AInputProperty) return nullptr;
    // Taken before the item is added, so the first value gets 1 and a fourth gets 4.
    const int SortNumber = Count() + 1;
    auto* Item = AddClassToCollection<TQClass_InputPropertyValue>();
    if (!Item) return nullptr;
    Item->SortID = SortNumber;
    Item->AssignInputPropertyDefinitions(AInputProperty, UnitSystemGUID);
    Item->AssignInputPropertyDefaultVariation(AInputProperty);
    // Follows the default variation, so the automatic setting is applied on top of it.
    Item->SetAutomaticValue(AutoValueIsDefault);
    return Item;
}

// The first match counts if a GUID occurs twice; null if there is none.
TQClass_InputPropertyValue* TQClass_InputPropertiesValues::GetPropertyValueByGUID(const QString& aguid) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputPropertyValue* Item = Value(i); Item && Item->PropertyGUID() == aguid) return Item;
    return nullptr;
}

void TQClass_InputPropertiesValues::SetupUnitSystem(const QString& UnitSystemGUID) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputPropertyValue* Item = Value(i)) Item->SetupUnitSystem(UnitSystemGUID);
}

void TQClass_InputPropertiesValues::UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem) {
    // An empty unit system means no conversion here, whereas SetupUnitSystem passes an empty GUID
    // on to the values.
    if (AUnitSystem.isEmpty()) return;
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputPropertyValue* Item = Value(i)) Item->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
}

// The number of combinations: values with 3 and 4 variations give 12. Values without a visible
// reference do not count, and a set with none that count gives 1, the neutral factor for the
// product over the sections.
int TQClass_InputPropertiesValues::VariationCount() const {
    int Result = 1;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_InputPropertyValue* Item = Value(i); Item && Item->HasVisibleReference())
            Result *= Item->VariationCount();
    return Result;
}

bool TQClass_InputPropertiesValues::HasUseFullDependencies() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_InputPropertyValue* Item = Value(i); Item && Item->HasUseFullDependencies()) return true;
    return false;
}

// Writes the current values into a one-row temporary table and tests each dependency expression
// against that row. A satisfied condition hides the value it belongs to. The early exit saves
// building the table for sets without dependencies.
void TQClass_InputPropertiesValues::CheckDependencies() {
    if (!HasUseFullDependencies()) return;
    // the values as they are now: hiding below changes nothing the later conditions test
    auto Temporary = CreateRoot<TQClass_Table>();
    // Structure and row must be built with the same prefix, because AddToRecord finds its fields
    // by name. It is empty here, so expressions see the field names without a prefix.
    AddToStructure(Temporary->TableStructure(), QString(), QString());
    TQClass_Record* Record = Temporary->AppendRecord();
    AddToRecord(Record, Temporary->TableStructure(), QString());
    const TQClass_FieldDefs* Fields = Temporary->TableStructure()->GetFieldDefs();
    // The loop below only sets the flag, so a value whose condition no longer holds becomes
    // visible again only through this reset.
    ResetDependenceUnvisible();
    for (int i = 0; i < Count(); ++i) {
        TQClass_InputPropertyValue* Item = Value(i);
        if (!Item || !Item->HasUseFullDependencies()) continue;
        // Relies on HasUseFullDependencies being true only for a value that has a definition with
        // a dependency list; neither pointer is tested here.
        const TQ_Quarvo* Dependencies = Item->PropertyDefinitions()->Dependencies();
        for (int d = 0; d < Dependencies->Count(); ++d) {
            const auto* Dependence = dynamic_cast<const TQClass_InputPropertyDependence*>(Dependencies->At(d));
            if (!Dependence) continue;
            bool Satisfied = false;
            try {
                Satisfied = RecordMatchesCondition(Dependence->Expression(), Record, Fields);
            } catch (const std::exception&) {
                Satisfied = false; // a condition that cannot be evaluated does not hide
            }
            // One satisfied condition is enough: with results false, true, false the value is
            // hidden, as no later condition clears the flag.
            if (Satisfied) {
                Item->DependenceUnvisible = true;
                Item->SetSubValuesDependenceUnvisible();
            }
        }
    }
}

void TQClass_InputPropertiesValues::ResetDependenceUnvisible() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputPropertyValue* Item = Value(i)) Item->DependenceUnvisible = false;
}

void TQClass_InputPropertiesValues::DisableShowUseInAnalysisName() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputPropertyValue* Item = Value(i)) Item->ShowUseInAnalysisName = false;
}

void TQClass_InputPropertiesValues::DisableShowVariations() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputPropertyValue* Item = Value(i)) Item->ShowVariations = false;
}

void TQClass_InputPropertiesValues::DisableAllowEdit() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_InputPropertyValue* Item = Value(i)) Item->AllowEdit = false;
}

bool TQClass_InputPropertiesValues::HorizontalInputProperties() const {
    // True unless a graphic document is found among the parents.
    return GetParentClass(GraphicDocumentClassID) == nullptr;
}

// Creates the columns that AddToRecord fills later, so both need the same prefix. Each value
// supplies its own field name through CanAddToStructure, which must return true only for a value
// with a bound definition, since the definition is used untested below. If a name already exists
// the first field stays and the value adds none.
void TQClass_InputPropertiesValues::AddToStructure(TQClass_TableStructure* Structure, const QString& FldNamePrefix,
                                                   const QString& LongNamePrefix) const {
    if (!Structure) return;
    TQClass_FieldDefs* Fields = Structure->GetFieldDefs();
    for (int i = 0; i < Count(); ++i) {
        const TQClass_InputPropertyValue* Item = Value(i);
        QString Name;
        if (!Item || !Item->CanAddToStructure(FldNamePrefix, Name) || Fields->HasField(Name)) continue;
        const TQClass_InputProperty* Definition = Item->PropertyDefinitions();
        const QString LongName = LongNamePrefix + Definition->Description();
        switch (Definition->PropertyType()) {
        case TInputPropertyType::iptp_numeric: {
            const TInputPropertyVariationType Type = Item->VariationType();
            // A list or a range does not fit into one number, so its column is text. Only a single
            // value gets a numeric column, with unit and format from the definition's field where
            // it has one.
            if (Type == ipnt_list || Type == ipnt_increment) {
                Fields->AddTextFieldDef(Name, 254, LongName);
            } else if (TQClass_FieldDef* Field = Fields->AddDoubleFieldDef(Name, LongName)) {
                if (const TQClass_FieldDef* Source = Definition->FieldDef()) {
                    Field->SetField_Unit(Source->Field_Unit());
                    Field->SetField_Fmt(Source->Field_Fmt());
                }
            }
            const TQClass_InputPropertyNumeric* Numeric = Definition->NumericDefinitions();
            // The unit has its own text column beside the value, for example Depth and Depth_UNIT.
            // It is added for list and range columns too, but only if the definition names a unit.
            if (Numeric && !Numeric->PropertyUnitGUID().isEmpty() && !Fields->HasField(Name + QStringLiteral("_UNIT")))
                Fields->AddTextFieldDef(Name + QStringLiteral("_UNIT"), 60, LongName + u' ' + GetText(6317));
            break;
        }
        case TInputPropertyType::iptp_text:
        case TInputPropertyType::iptp_filename:
            Fields->AddTextFieldDef(Name, 254, LongName);
            break;
        case TInputPropertyType::iptp_date:
            // Dates get no column; AddToRecord then finds no field and leaves them out.
            break;
        }
    }
}

// Fills the fields that exist and adds none. ARecordStructure must be the structure of the
// destination record, because the values are set by the field indexes found in it.
void TQClass_InputPropertiesValues::AddToRecord(TQClass_Record* ADestinationRecord,
                                                const TQClass_TableStructure* ARecordStructure,
                                                const QString& AFldNamePrefix) const {
    if (!ADestinationRecord || !ARecordStructure) return;
    const TQClass_FieldDefs* Fields = ARecordStructure->GetFieldDefs();
    for (int i = 0; i < Count(); ++i) {
        const TQClass_InputPropertyValue* Item = Value(i);
        QString Name;
        if (!Item || !Item->CanAddToStructure(AFldNamePrefix, Name)) continue;
        const int Index = Fields->FindFieldIndex(Name);
        if (Index < 0) continue;
        ADestinationRecord->SetValue(Index, Item->ResultValue());
        // The unit column is optional, and the text written to it comes from the definition's
        // field, not from the value.
        const int UnitIndex = Fields->FindFieldIndex(Name + QStringLiteral("_UNIT"));
        if (UnitIndex >= 0)
            if (const TQClass_FieldDef* Field = Item->PropertyDefinitions()->FieldDef())
                ADestinationRecord->SetValue(UnitIndex, Field->Field_Unit());
    }
}

// Replaces each macro name between dollar signs by the value's result, ignoring case: with LEN at
// 5, "$Len$*2" becomes "5*2". Values are handled in turn, so a placeholder brought in by one value
// can still be replaced by a later one. Placeholders that match no bound value stay in the text.
QString TQClass_InputPropertiesValues::ReplaceFormelParams(const QString& CalcFormel) const {
    QString Result = CalcFormel;
    for (int i = 0; i < Count(); ++i) {
        const TQClass_InputPropertyValue* Item = Value(i);
        if (!Item || !Item->PropertyDefinitions()) continue;
        const QString Placeholder = u'$' + Item->PropertyDefinitions()->MacroName() + u'$';
        Result.replace(Placeholder, Item->ResultValue(), Qt::CaseInsensitive);
    }
    return Result;
}

// Hidden values are left out according to the flag set by CheckDependencies, so that has to have
// run for the current values.
void TQClass_InputPropertiesValues::OstrelXML(TXmlNode* ParentNode) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_InputPropertyValue* Item = Value(i);
            Item && Item->HasVisibleReference() && !Item->DependenceUnvisible)
            Item->OstrelXML(ParentNode);
}

// ---- the sections

void TQClass_InputPropertiesValuesCollection::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_InputPropertiesValues::Class());
}

QString TQClass_InputPropertiesValuesCollection::GetUserClassName() const {
    // The owner's name for the sections has priority; without an owner, or if its name is empty,
    // the general text is used.
    if (const IOstrelSectionsOwner* Owner = FindOstrelSectionsOwner(this))
        if (const QString Name = Owner->SectionsName(); !Name.isEmpty()) return Name;
    return GetText(1042);
}

void TQClass_InputPropertiesValuesCollection::GetClipboardInfo(TQ_QuarvoClass ClipboardClass,
                                                               TTG_ClipboardInfo& ClipboardInfo) const {
    inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
    // Replaces the insert options left by the base class, so the inherited call must come first.
    ClipboardInfo.ClipboardInfo = {TClipInsertOption::tclpo_AddNewElement};
    if (FindOstrelSectionsOwner(this)) ClipboardInfo.ItemClassName = GetText(3769);
}

void TQClass_InputPropertiesValuesCollection::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_InputPropertiesValues::Class();
    const IOstrelSectionsOwner* Owner = FindOstrelSectionsOwner(this);
    // The buttons depend on the owner: without one, or if its sections are not editable, they are
    // hidden. Multiple selection is off in both cases.
    CollectionOptions.CollectionFrameOption = {Owner && Owner->SectionsEditable()
                                                   ? TCollectionFrameOption::tcfb_hideworkbutton
                                                   : TCollectionFrameOption::tcfb_hidebuttons,
                                               TCollectionFrameOption::tcfb_DisableMultiSelect};
    CollectionOptions.PropsMsg = 296;
    CollectionOptions.HintRes = 0;
    // At least one section has to remain, while a single value set may be empty.
    CollectionOptions.MinItemCount = 1;
}

TQClass_InputPropertiesValues* TQClass_InputPropertiesValuesCollection::Values(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_InputPropertiesValues*>(At(AIndex)) : nullptr;
}

// Sections combine with each other as well: two sections with 6 and 2 variations give 12, and an
// empty collection gives 1.
int TQClass_InputPropertiesValuesCollection::VariationCount() const {
    int Result = 1;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_InputPropertiesValues* Set = Values(i)) Result *= Set->VariationCount();
    return Result;
}

// Appends one row per section, so three sections give three rows. The columns must have been
// created beforehand with AddToStructure and the same prefix; a value without a column is not
// written.
void TQClass_InputPropertiesValuesCollection::AddToTable(TQClass_Table* Table, const QString& FldNamePrefix) const {
    if (!Table) return;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_InputPropertiesValues* Set = Values(i))
            Set->AddToRecord(Table->AppendRecord(), Table->TableStructure(), FldNamePrefix);
}

} // namespace quarvo
