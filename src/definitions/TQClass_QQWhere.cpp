#include "definitions/TQClass_QQWhere.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQAnd)
QUARVO_CLASS_IMPL(TQClass_QQAnds)
QUARVO_CLASS_IMPL(TQClass_QQOr)
QUARVO_CLASS_IMPL(TQClass_QQWhere)

void TQClass_QQAnd::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyByte>(4)) SetParamRequired(true);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyString>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, false);
    if (InitProperty<TQ_PropertyReal>(8)) SetPVReal(8, 0);
}

void TQClass_QQAnd::InitRuntime() {
    inherited::InitRuntime();
    RuntimeParam.clear();
    FinalCondition.clear();
    FinalOperator.clear();
}

void TQClass_QQAnd::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_QQAnd*>(Source)) {
        RuntimeParam = source->RuntimeParam;
        FinalCondition = source->FinalCondition;
        FinalOperator = source->FinalOperator;
    }
}

bool TQClass_QQAnd::IsDefined() const {
    return !FieldName().isEmpty() && !Condition().isEmpty();
}

bool TQClass_QQAnd::IsParam() const {
    return IsDefined() && Condition().contains(QStringLiteral(":?"));
}

QString TQClass_QQAnd::TextCondition(const QString& AOperator, const QString& AValue) {
    return AOperator + QLatin1Char('\'') + QString(AValue).replace(QStringLiteral("'"), QStringLiteral("''")) +
           QLatin1Char('\'');
}

void TQClass_QQAnds::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQAnd::Class());
}

void TQClass_QQAnds::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QQAnd::Class();
    CollectionOptions.PropsMsg = 306;
    CollectionOptions.HintRes = 3256;
}

TQClass_QQAnd* TQClass_QQAnds::And(int AIndex) const {
    return dynamic_cast<TQClass_QQAnd*>(CollectionItemClass(AIndex));
}

void TQClass_QQOr::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQAnds::Class(), 1);
}

TQClass_QQAnds* TQClass_QQOr::Ands() const {
    return GetObjectAs<TQClass_QQAnds>(1);
}

TQClass_QQAnd* TQClass_QQOr::AddAnd() {
    return Ands()->AddClassToCollection<TQClass_QQAnd>();
}

TQClass_QQAnd* TQClass_QQOr::AddAnd(const QString& AFieldName, const QString& ACondition, bool AParamRequired) {
    TQClass_QQAnd* item = AddAnd();
    item->SetFieldName(AFieldName);
    item->SetCondition(ACondition);
    item->SetParamRequired(AParamRequired);
    return item;
}

void TQClass_QQWhere::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQOr::Class());
}

void TQClass_QQWhere::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QQOr::Class();
    CollectionOptions.PropsMsg = 306;
    CollectionOptions.HintRes = 3256;
}

TQClass_QQOr* TQClass_QQWhere::Or(int AIndex) const {
    return dynamic_cast<TQClass_QQOr*>(CollectionItemClass(AIndex));
}

TQClass_QQOr* TQClass_QQWhere::AddOr() {
    return AddClassToCollection<TQClass_QQOr>();
}

bool TQClass_QQWhere::HasParams() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_QQOr* group = Or(i))
            for (int k = 0; k < group->Ands()->Count(); ++k)
                if (const TQClass_QQAnd* item = group->Ands()->And(k); item && item->IsParam()) return true;
    return false;
}

} // namespace quarvo
