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

QString TQClass_DictCodeTransformDictionary::ConvertCode(const QString& ACode) const {
    const TQClass_DictCodeTransformItems* Items = DictCodeTransformItems();
    for (int i = 0; Items && i < Items->Count(); ++i)
        if (const TQClass_DictCodeTransformItem* Item = Items->Item(i); Item && Item->InputCode() == ACode)
            return Item->OutputCode();
    return QString();
}

QString TQClass_DictCodeTransformDictionary::ConvertCodeParts(const QString& ACode) const {
    const TQClass_DictCodeTransformItems* Items = DictCodeTransformItems();
    for (int i = 0; Items && i < Items->Count(); ++i) {
        const TQClass_DictCodeTransformItem* Item = Items->Item(i);
        if (!Item || Item->InputCode().isEmpty() || !ACode.contains(Item->InputCode(), Qt::CaseSensitive)) continue;
        return QString(ACode).replace(Item->InputCode(), Item->OutputCode(), Qt::CaseSensitive);
    }
    return ACode;
}

void TQClass_DictCodeTransformDictionary::GetLists(TStringList& ASrcList, TStringList& ADstList) const {
    ASrcList.Clear();
    ADstList.Clear();
    const TQClass_DictCodeTransformItems* Items = DictCodeTransformItems();
    for (int i = 0; Items && i < Items->Count(); ++i)
        if (const TQClass_DictCodeTransformItem* Item = Items->Item(i)) {
            ASrcList.Add(Item->InputCode());
            ADstList.Add(Item->OutputCode());
        }
}

TQClass_DictCodeTransformItem* TQClass_DictCodeTransformDictionary::AddSimpleTransformItem(const QString& AInputCode,
                                                                                           const QString& AOutputCode) {
    auto* Item = DictCodeTransformItems()->AddClassToCollection<TQClass_DictCodeTransformItem>();
    Item->SetInputCode(AInputCode);
    Item->SetOutputCode(AOutputCode);
    return Item;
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

bool TQClass_DictCodeTransformDictionaries::HasDestination(const QString& ADestination) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_DictCodeTransformDictionary* Dict = Dictionary(i);
            Dict && Dict->InputTableName() == ADestination)
            return true;
    return false;
}

void TQClass_DictCodeTransformDictionaries::DestinationSrcFieldList(const QString& ADestination,
                                                                    TStringList& AFieldList) const {
    AFieldList.Clear();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_DictCodeTransformDictionary* Dict = Dictionary(i);
            Dict && SameText(Dict->InputTableName(), ADestination))
            AFieldList.Add(Dict->InputFieldName());
}

void TQClass_DictCodeTransformDictionaries::GetSourceTabList(TStringList& ASrcTabList) const {
    ASrcTabList.Clear();
    for (int i = 0; i < Count(); ++i) {
        const TQClass_DictCodeTransformDictionary* Dict = Dictionary(i);
        if (!Dict) continue;
        const qsizetype Point = Dict->InputFieldName().indexOf(QLatin1Char('.'));
        if (Point < 0) continue;
        const QString Entry = Dict->InputFieldName().left(Point) + QLatin1Char('|') + Dict->InputTableName();
        bool Known = false;
        for (int j = 0; j < ASrcTabList.Count() && !Known; ++j) Known = SameText(ASrcTabList.Strings(j), Entry);
        if (!Known) ASrcTabList.Add(Entry);
    }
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

void TQClass_DictCodeTransformer::TranformCode(const QString& AInputDictionary, const QString& AInputCode,
                                               QString& AOutputCode, QString& AAlternativField, bool& AUseTags) const {
    AOutputCode = AInputCode;
    if (AInputCode.isEmpty()) return;
    AAlternativField.clear();
    AUseTags = false;
    const TQClass_DictCodeTransformDictionaries* Dicts = DictCodeTransformDictionaries();
    for (int i = 0; Dicts && i < Dicts->Count(); ++i) {
        const TQClass_DictCodeTransformDictionary* Dict = Dicts->Dictionary(i);
        if (!Dict || Dict->InputFieldName() != AInputDictionary) continue;
        const TQClass_DictCodeTransformItems* Items = Dict->DictCodeTransformItems();
        for (int j = 0; Items && j < Items->Count(); ++j) {
            const TQClass_DictCodeTransformItem* Item = Items->Item(j);
            if (!Item || Item->InputCode() != AInputCode) continue;
            AOutputCode = Item->OutputCode();
            if (!Item->AlternativField().isEmpty()) {
                AAlternativField = Item->AlternativField();
                AUseTags = Item->UseDescriptionTag();
            }
            return;
        }
    }
}

QString TQClass_DictCodeTransformer::TranformCode(const QString& AInputDictionary, const QString& AInputCode) const {
    QString Output;
    QString Alternative;
    bool UseTags = false;
    TranformCode(AInputDictionary, AInputCode, Output, Alternative, UseTags);
    return Output;
}

TQClass_DictCodeTransformDictionary* TQClass_DictCodeTransformer::GetDictionary(const QString& ATypeIn,
                                                                                const QString& ATypeOut,
                                                                                const QString& ATabName) const {
    const TQClass_DictCodeTransformDictionaries* Dicts = DictCodeTransformDictionaries();
    for (int i = 0; Dicts && i < Dicts->Count(); ++i)
        if (TQClass_DictCodeTransformDictionary* Dict = Dicts->Dictionary(i);
            Dict && SameText(Dict->InputTableName(), ATabName) && SameText(Dict->InputFieldName(), ATypeIn) &&
            SameText(Dict->OutputFieldName(), ATypeOut))
            return Dict;
    return nullptr;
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

TQClass_DictCodeTransformer* TQClass_DictCodeTransformers::GetDictTransformer(const QString& ADstTabName) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictCodeTransformer* Transformer = this->Transformer(i);
            Transformer && SameText(Transformer->DstTabName(), ADstTabName))
            return Transformer;
    return nullptr;
}

} // namespace quarvo
