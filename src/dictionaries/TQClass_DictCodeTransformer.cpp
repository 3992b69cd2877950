#include "dictionaries/TQClass_DictCodeTransformer.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQFrame_DictCodeTransformerTabs)
QUARVO_CLASS_IMPL(TQClass_DictCodeTransformItem)
QUARVO_CLASS_IMPL(TQClass_DictCodeTransformItems)
QUARVO_CLASS_IMPL(TQClass_DictCodeTransformDictionary)
QUARVO_CLASS_IMPL(TQClass_DictCodeTransformDictionaries)
QUARVO_CLASS_IMPL(TQClass_DictCodeTransformer)
QUARVO_CLASS_IMPL(TQClass_DictCodeTransformers)

namespace {

constexpr QChar CsvSeparator = QLatin1Char(';');

template <class T> T* ItemAt(const TQ_Quarvo& ACollection, int AIndex) {
    return AIndex >= 0 && AIndex < ACollection.Count() ? dynamic_cast<T*>(ACollection.At(AIndex)) : nullptr;
}

bool HasTransformersAbove(const TQ_Quarvo& AItem) {
    for (const TQ_Quarvo* Parent = AItem.ParentQuarvo; Parent; Parent = Parent->ParentQuarvo)
        if (dynamic_cast<const TQClass_DictCodeTransformers*>(Parent)) return true;
    return false;
}

} // namespace

void CodeTransformListOptions(TCollectionOptions& CollectionOptions, TQ_QuarvoClass AItemClass) {
    CollectionOptions.CollectionClass = AItemClass;
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

// ---- an item

void TQClass_DictCodeTransformItem::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetInputCode(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetOutputCode(QString());
    if (InitProperty<TQ_PropertyString>(3)) SetAlternativField(QString());
    if (InitProperty<TQ_PropertyByte>(4)) SetUseDescriptionTag(false);
}

QString TQClass_DictCodeTransformItem::GetUserClassName() const {
    return InputCode().isEmpty() ? GetText(1778) : InputCode() + QStringLiteral(" --> ") + OutputCode();
}

// ---- the code list

void TQClass_DictCodeTransformItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictCodeTransformItem::Class());
}

void TQClass_DictCodeTransformItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CodeTransformListOptions(CollectionOptions, TQClass_DictCodeTransformItem::Class());
}

QString TQClass_DictCodeTransformItems::GetUserClassName() const {
    return GetText(3998);
}

TQClass_DictCodeTransformItem* TQClass_DictCodeTransformItems::Item(int AIndex) const {
    return ItemAt<TQClass_DictCodeTransformItem>(*this, AIndex);
}

void TQClass_DictCodeTransformItems::AddFromCsv(const TStringList& ACsvList) {
    for (int i = 0; i < ACsvList.Count(); ++i) {
        const QStringList Parts = ACsvList.Strings(i).split(CsvSeparator, Qt::KeepEmptyParts);
        auto* Item = AddClassToCollection<TQClass_DictCodeTransformItem>();
        Item->SetInputCode(Trim(Parts.value(0)));
        Item->SetOutputCode(Parts.value(1));
        Item->SetAlternativField(Parts.value(2));
        if (!Item->AlternativField().isEmpty()) Item->SetUseDescriptionTag(Parts.value(3) == QLatin1String("1"));
    }
}

void TQClass_DictCodeTransformItems::SetToCsv(TStringList& ACsvList) const {
    ACsvList.Clear();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_DictCodeTransformItem* Item = this->Item(i))
            ACsvList.Add(Item->InputCode() + CsvSeparator + Item->OutputCode() + CsvSeparator +
                         Item->AlternativField() + CsvSeparator +
                         (Item->UseDescriptionTag() ? QLatin1Char('1') : QLatin1Char('0')));
}

// ---- a field dictionary

void TQClass_DictCodeTransformDictionary::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetInputFieldName(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetOutputFieldName(QString());
    InitQuarvoClass(TQClass_DictCodeTransformItems::Class(), 3, 1);
    if (InitProperty<TQ_PropertyString>(4)) SetInputTableName(QString());
    if (InitProperty<TQ_PropertyByte>(5)) SetNeedDestEmpty(false);
    if (InitProperty<TQ_PropertyString>(6)) SetDefaultValue(QString());
    if (InitProperty<TQ_PropertyString>(7)) SetRemarks(QString());
    if (InitProperty<TQ_PropertyByte>(8)) SetAppendContent(false);
    if (InitProperty<TQ_PropertyString>(9)) SetLinkedAction(QString());
}

QString TQClass_DictCodeTransformDictionary::GetUserClassName() const {
    return InputFieldName().isEmpty() ? GetText(5832) : InputFieldName();
}

bool TQClass_DictCodeTransformDictionary::BelowTransformers() const {
    return HasTransformersAbove(*this);
}

// ---- the field dictionaries

void TQClass_DictCodeTransformDictionaries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictCodeTransformDictionary::Class());
}

void TQClass_DictCodeTransformDictionaries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CodeTransformListOptions(CollectionOptions, TQClass_DictCodeTransformDictionary::Class());
}

QString TQClass_DictCodeTransformDictionaries::GetUserClassName() const {
    return GetText(1119);
}

TQClass_DictCodeTransformDictionary* TQClass_DictCodeTransformDictionaries::Dictionary(int AIndex) const {
    return ItemAt<TQClass_DictCodeTransformDictionary>(*this, AIndex);
}

// ---- a transformer

void TQClass_DictCodeTransformer::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DictCodeTransformDictionaries::Class(), 1, 1);
    if (InitProperty<TQ_PropertyString>(2)) SetDstTabName(QString());
    if (InitProperty<TQ_PropertyString>(3)) SetSrcTabName(QString());
    if (InitProperty<TQ_PropertyString>(4)) SetName(QString());
}

QString TQClass_DictCodeTransformer::GetUserClassName() const {
    return Name().isEmpty() ? GetText(3997) : Name();
}

TQ_QuarvoClass TQClass_DictCodeTransformer::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    return HasTransformersAbove(*this) ? TQFrame_DictCodeTransformerTabs::Class()
                                       : inherited::GetFrameClass(ReferenzType);
}

// ---- the transformers

void TQClass_DictCodeTransformers::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictCodeTransformer::Class());
}

void TQClass_DictCodeTransformers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CodeTransformListOptions(CollectionOptions, TQClass_DictCodeTransformer::Class());
}

QString TQClass_DictCodeTransformers::GetUserClassName() const {
    return GetText(6111);
}

TQClass_DictCodeTransformer* TQClass_DictCodeTransformers::Transformer(int AIndex) const {
    return ItemAt<TQClass_DictCodeTransformer>(*this, AIndex);
}

} // namespace quarvo
