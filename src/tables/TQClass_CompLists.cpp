#include "tables/TQClass_CompLists.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_QuarvoCompare.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "tables/IQuarvoMeasurementDataType.h"
#include "tables/QuarvoCalcRules.h"
#include "tables/QuarvoTableInterfaces.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QVariant>

namespace quarvo {

namespace {

constexpr int CompListsHelpTopic = 8081;

QString TextOrDefaultText(const QString& AText, quint16 ADefaultIdent) {
    return AText.isEmpty() ? GetText(ADefaultIdent) : AText;
}

// Empty name: AEmptyIdent; a name another item of the collection carries: ADuplicateIdent.
bool NameIsValid(const TQ_Quarvo* AItem, TTQ_ValidInfo& ValidInfo, quint16 AEmptyIdent, quint16 ADuplicateIdent) {
    if (AItem->GetPVString(1).isEmpty()) return RuleInvalid(ValidInfo, AEmptyIdent);
    if (AItem->CollectionItemNameDuplicate(1, false)) return RuleInvalid(ValidInfo, ADuplicateIdent);
    return true;
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_CompListField)
QUARVO_CLASS_IMPL(TQClass_CompListFields)
QUARVO_CLASS_IMPL(TQClass_CompList)
QUARVO_CLASS_IMPL(TQClass_CompLists)
QUARVO_CLASS_IMPL(TQClass_CompListGroup)

// ---------------------------------------------------------------------------------------------------------------
// One entry

void TQClass_CompListField::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_FieldDef::Class(), 1);
    InitProperty<TQ_PropertyReal>(2);
    if (InitProperty<TQ_PropertyInt32>(6)) SetDecimals(-1);
    InitProperty<TQ_PropertyString>(7);
    InitProperty<TQ_PropertyString>(8);
}

void TQClass_CompListField::AfterInitProperties() {
    inherited::AfterInitProperties();
    if (!FieldName().isEmpty() || !FieldUnitSymbol().isEmpty()) return;
    const TQClass_FieldDef* embedded = Field_Unused();
    // A new entry's embedded definition is empty: there is nothing to take, and Decimals keeps its default.
    if (!embedded || (embedded->Field_Name().isEmpty() && embedded->Field_Unit().isEmpty())) return;
    SetFieldName(embedded->Field_Name());
    SetFieldUnitSymbol(embedded->Field_Unit());
    SetDecimals(embedded->GetDatabaseUnitDisplayDecimals());
}

TQClass_FieldDef* TQClass_CompListField::Field_Unused() const {
    return GetObjectAs<TQClass_FieldDef>(1);
}

QString TQClass_CompListField::FieldLong() const {
    IQuarvoMeasurementDataType* dataType = nullptr;
    return ParentSupports(dataType) ? dataType->MESPARAM_DATTYPE_GetFieldLongDisplay(FieldName()) : QString();
}

void TQClass_CompListField::CollectionItemToRecord(TQ_Quarvo* DestinationRecord) {
    auto* record = dynamic_cast<IQuarvoRecord*>(DestinationRecord);
    if (!record) return;
    record->SetValue(0, FieldLong());
    record->SetValue(1, FieldName());
    record->SetValueReal(2, Value());
    record->SetValue(3, FieldUnitSymbol());
    record->SetValueInt(5, Decimals());
}

void TQClass_CompListField::CollectionItemFromRecord(TQ_Quarvo* SourceRecord) {
    const auto* record = dynamic_cast<const IQuarvoRecord*>(SourceRecord);
    if (!record) return;
    SetFieldName(record->GetValue(1));
    SetValue(record->GetValueReal(2));
    SetFieldUnitSymbol(record->GetValue(3));
    SetDecimals(record->GetValueInt(5));
}

// ---------------------------------------------------------------------------------------------------------------
// The entries of a list

void TQClass_CompListFields::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CompListField::Class());
}

void TQClass_CompListFields::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_CompListField::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.MinItemCount = 1;
}

TQClass_CompListField* TQClass_CompListFields::Field(int AIndex) const {
    return dynamic_cast<TQClass_CompListField*>(CollectionItemClass(AIndex));
}

TQClass_CompListField* TQClass_CompListFields::FIELD_Get(const QString& AFieldName) const {
    return dynamic_cast<TQClass_CompListField*>(CollectionClassItemByValue(7, QVariant(AFieldName)));
}

void TQClass_CompListFields::FIELD_GetNameList(TStringList& AList) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_CompListField* field = Field(i)) AList.Add(field->FieldName());
}

// ---------------------------------------------------------------------------------------------------------------
// One list

void TQClass_CompList::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_CompListFields::Class(), 4);
    InitProperty<TQ_PropertyWord32>(6);
}

void TQClass_CompList::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(CompListsHelpTopic);
}

QString TQClass_CompList::GetUserClassName() const {
    return TextOrDefaultText(ListName(), 6954);
}

bool TQClass_CompList::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    return NameIsValid(this, ValidInfo, 6936, 5668);
}

bool TQClass_CompList::CollectionCompareItemID(QString& ID) const {
    ID = ListName();
    return true;
}

const ClassInfo* TQClass_CompList::GetDisplayCompareFrame() const {
    const TQClass_CompListFields* fields = CompListFields();
    if (fields && fields->Compare_GetCompareState() == TClassCompareState::ccmpst_SameClassChildsDifferent)
        return ClassType();
    return nullptr;
}

TQClass_CompListFields* TQClass_CompList::CompListFields() const {
    return GetObjectAs<TQClass_CompListFields>(4);
}

TQClass_CompListField* TQClass_CompList::FIELD_Get(const QString& AFieldName) const {
    const TQClass_CompListFields* fields = CompListFields();
    return fields ? fields->FIELD_Get(AFieldName) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// The lists of a group

void TQClass_CompLists::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_CompList::Class());
}

void TQClass_CompLists::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(CompListsHelpTopic);
}

void TQClass_CompLists::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_CompList::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(SystemEditAllowed() ? 8 : 4);
    CollectionOptions.PropsMsg = 0;
    CollectionOptions.MinItemCount = 1;
    CollectionOptions.OrderImportant = false;
}

QString TQClass_CompLists::GetUserClassName() const {
    return GetText(6302);
}

TQClass_CompList* TQClass_CompLists::List(int AIndex) const {
    return dynamic_cast<TQClass_CompList*>(CollectionItemClass(AIndex));
}

TQClass_CompList* TQClass_CompLists::COMPLIST_Get(const QString& AListName) const {
    return dynamic_cast<TQClass_CompList*>(CollectionClassItemByValue(1, QVariant(AListName)));
}

// ---------------------------------------------------------------------------------------------------------------
// A group of lists

void TQClass_CompListGroup::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_CompLists::Class(), 3);
    InitProperty<TQ_PropertyWord32>(5);
}

void TQClass_CompListGroup::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(CompListsHelpTopic);
}

QString TQClass_CompListGroup::GetUserClassName() const {
    return TextOrDefaultText(GroupName(), 6955);
}

bool TQClass_CompListGroup::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    return NameIsValid(this, ValidInfo, 5667, 5666);
}

bool TQClass_CompListGroup::CollectionCompareItemID(QString& ID) const {
    ID = GroupName();
    return true;
}

TQ_Quarvo* TQClass_CompListGroup::NamedCollectionItems() const {
    return CompLists();
}

bool TQClass_CompListGroup::GetTreeViewUI_NodeHasChildren() const {
    const TQClass_CompLists* lists = CompLists();
    return lists && lists->Count() > 0;
}

void TQClass_CompListGroup::TreeViewUI_CreateChildNodes() {
    if (const TQClass_CompLists* lists = CompLists())
        for (int i = 0; i < lists->Count(); ++i)
            if (TQClass_CompList* list = lists->List(i)) TreeViewUI_AddChildClass(list);
}

TQClass_CompLists* TQClass_CompListGroup::CompLists() const {
    return GetObjectAs<TQClass_CompLists>(3);
}

TQClass_CompList* TQClass_CompListGroup::COMPLIST_Get(const QString& AListName) const {
    const TQClass_CompLists* lists = CompLists();
    return lists ? lists->COMPLIST_Get(AListName) : nullptr;
}

void TQClass_CompListGroup::COMPLIST_GetListNames(TStringList& AList) const {
    if (const TQClass_CompLists* lists = CompLists())
        for (int i = 0; i < lists->Count(); ++i)
            if (const TQClass_CompList* list = lists->List(i)) AList.Add(list->ListName());
}

bool TQClass_CompListGroup::LISTCOMPARE_TryGetRecordCompareValue(double RecordValue,
                                                                 const TQClass_FieldDef* RecordFieldDef,
                                                                 const TQClass_CompListField* CompListField,
                                                                 double& RecordCompareValue) const {
    if (!QuarvoUnitSystem || !RecordFieldDef || !CompListField) return false;
    const QString fieldUnit = RecordFieldDef->Field_Unit();
    const QString listUnit = CompListField->FieldUnitSymbol();
    if (QuarvoUnitSystem->SameUnit(fieldUnit, listUnit)) {
        RecordCompareValue = RecordValue;
        return true;
    }
    if (!QuarvoUnitSystem->IsConvertable(fieldUnit, listUnit)) return false;
    double converted = 0;
    if (!QuarvoUnitSystem->Convert(fieldUnit, listUnit, RecordValue, converted)) return false;
    RecordCompareValue = converted;
    return true;
}

} // namespace quarvo
