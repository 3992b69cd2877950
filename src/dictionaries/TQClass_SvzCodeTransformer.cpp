#include "dictionaries/TQClass_SvzCodeTransformer.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformItem)
QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformItems)
QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformDictionary)
QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformDictionaries)
QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformer)

void TQClass_SvzCodeTransformItem::InitProperties() {
    inherited::InitProperties();
    for (int Ident = 1; Ident <= 5; ++Ident)
        if (InitProperty<TQ_PropertyString>(Ident)) SetPVString(Ident, QString());
}

QString TQClass_SvzCodeTransformItem::GetUserClassName() const {
    return InputCode().isEmpty() ? GetText(1778) : InputCode() + QStringLiteral(" --> ") + OutputCode();
}

void TQClass_SvzCodeTransformItems::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SvzCodeTransformItem::Class());
}

void TQClass_SvzCodeTransformItems::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CodeTransformListOptions(CollectionOptions, TQClass_SvzCodeTransformItem::Class());
}

QString TQClass_SvzCodeTransformItems::GetUserClassName() const {
    return GetText(3998);
}

TQClass_SvzCodeTransformItem* TQClass_SvzCodeTransformItems::Item(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_SvzCodeTransformItem*>(At(AIndex)) : nullptr;
}

void TQClass_SvzCodeTransformItems::AddFromCsv(const TStringList& ACsvList, bool AFirstItemQuota) {
    for (int i = 0; i < ACsvList.Count(); ++i) {
        const QString& Line = ACsvList.Strings(i);
        if (!Line.contains(SvzCsvSeparator)) continue;
        const QStringList Parts = Line.split(SvzCsvSeparator, Qt::KeepEmptyParts);
        const QString Output = Parts.value(1);
        QString Input = Trim(Parts.value(0));
        if (Output.isEmpty() || Input == Output) continue;
        if (AFirstItemQuota && !Input.startsWith(QLatin1Char('\'')))
            Input = QLatin1Char('\'') + Input + QLatin1Char('\'');
        auto* Item = AddClassToCollection<TQClass_SvzCodeTransformItem>();
        Item->SetInputCode(Input);
        Item->SetOutputCode(Output);
        Item->SetRemarks(Parts.value(2));
    }
}

void TQClass_SvzCodeTransformItems::SetToCsv(TStringList& ACsvList) const {
    ACsvList.Clear();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SvzCodeTransformItem* Item = this->Item(i))
            ACsvList.Add(Item->InputCode() + SvzCsvSeparator + Item->OutputCode() + SvzCsvSeparator + Item->Remarks());
}

void TQClass_SvzCodeTransformDictionary::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetInputFieldName(QString());
    if (InitProperty<TQ_PropertyString>(2)) SetOutputFieldName(QString());
    InitQuarvoClass(TQClass_SvzCodeTransformItems::Class(), 3, 1);
    if (InitProperty<TQ_PropertyString>(4)) SetDictionaryName(QString());
    if (InitProperty<TQ_PropertyString>(5)) SetRemarks(QString());
}

QString TQClass_SvzCodeTransformDictionary::GetUserClassName() const {
    return InputFieldName().isEmpty() ? GetText(5832) : DictionaryName() + QStringLiteral(" : ") + InputFieldName();
}

void TQClass_SvzCodeTransformDictionaries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SvzCodeTransformDictionary::Class());
}

void TQClass_SvzCodeTransformDictionaries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CodeTransformListOptions(CollectionOptions, TQClass_SvzCodeTransformDictionary::Class());
}

QString TQClass_SvzCodeTransformDictionaries::GetUserClassName() const {
    return GetText(1119);
}

TQClass_SvzCodeTransformDictionary* TQClass_SvzCodeTransformDictionaries::Dictionary(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_SvzCodeTransformDictionary*>(At(AIndex)) : nullptr;
}

void TQClass_SvzCodeTransformer::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_SvzCodeTransformDictionaries::Class(), 1, 1);
}

QString TQClass_SvzCodeTransformer::GetUserClassName() const {
    return GetText(6094);
}

} // namespace quarvo
