#include "tables/TQClass_Selectors.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "tables/IQuarvoDictionaries.h"

#include <utility>

namespace quarvo {

namespace {

const QString NumericParam = QStringLiteral("%NUMERICPARAM");
const QString StringParam = QStringLiteral("%STRINGPARAM");
const QString DateParam = QStringLiteral("%DATEPARAM");

// Every occurrence of the placeholder, without regard to case.
QString ReplacePlaceholder(const QString& AText, const QString& APlaceholder, const QString& AValue) {
    QString result = AText;
    result.replace(APlaceholder, AValue, Qt::CaseInsensitive);
    return result;
}

// 'text' with every inner quote doubled.
QString QuotedLiteral(const QString& AText) {
    QString inner = AText;
    inner.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_Selector)
QUARVO_CLASS_IMPL(TQClass_Selectors)
QUARVO_CLASS_IMPL(TQClass_PreSelection)
QUARVO_CLASS_IMPL(TQFrame_NamedPreSelection)
QUARVO_CLASS_IMPL(TQFrame_GraphicSelector)

// ---------------------------------------------------------------------------------------------------------------
// A selector

void TQClass_Selector::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitProperty<TQ_PropertyWord32>(4);
    InitProperty<TQ_PropertyString>(5);
    InitProperty<TQ_PropertyByte>(6);
    InitProperty<TQ_PropertyString>(7);
}

QString TQClass_Selector::GetUserClassName() const {
    return TextOrDefault(SelectorName(), 3321);
}

bool TQClass_Selector::CollectionCompareItemID(QString& AID) const {
    AID = SelectorName();
    return true;
}

int TQClass_Selector::GetHelpClassID(TQ_Quarvo* ReferenzType) const {
    static constexpr std::pair<quint16, int> Kinds[] = {{314, 654}, {382, 529}, {245, 916}, {126, 4283}};
    for (const TQ_Quarvo* parent = ParentQuarvo; parent; parent = parent->ParentQuarvo)
        for (const auto& [classNumber, help] : Kinds)
            if (parent->IsClassType(classNumber)) return help;
    return inherited::GetHelpClassID(ReferenzType);
}

TObject* TQClass_Selector::GetFrameInfoHandler() {
    if (TObject* element = GetParentGraphicElementar()) return element;
    if (TQ_Quarvo* node = GetParentClass(quint16(1168))) return node;
    return inherited::GetFrameInfoHandler();
}

TQ_QuarvoClass TQClass_Selector::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (GetParentGraphicElementar()) return TQFrame_GraphicSelector::Class();
    return inherited::GetFrameClass(ReferenzType);
}

TSelectorParamType TQClass_Selector::ParamType() const {
    const QString macro = UpperCase(ExpressionMacro());
    if (macro.contains(NumericParam)) return TSelectorParamType::tspt_numeric;
    if (macro.contains(StringParam)) return TSelectorParamType::tspt_string;
    if (macro.contains(DateParam)) return TSelectorParamType::tspt_date;
    return TSelectorParamType::tspt_without;
}

QString TQClass_Selector::GetExpression() const {
    switch (ParamType()) {
    case TSelectorParamType::tspt_numeric:
        return ReplacePlaceholder(ExpressionMacro(), NumericParam, SelectorDefaultParam());
    case TSelectorParamType::tspt_string:
        return ReplacePlaceholder(ExpressionMacro(), StringParam, QuotedLiteral(SelectorDefaultParam()));
    case TSelectorParamType::tspt_date:
        return ReplacePlaceholder(ExpressionMacro(), DateParam, QuotedLiteral(SelectorDefaultParam()));
    case TSelectorParamType::tspt_without:
        break;
    }
    return ExpressionMacro();
}

TDateTime TQClass_Selector::ParamAsDate() const {
    return YYYYMMDDTextToDate(SelectorDefaultParam());
}

void TQClass_Selector::SetParamAsDate(TDateTime Value) {
    SetSelectorDefaultParam(DateToYYYYMMDD(Value, false));
}

double TQClass_Selector::ParamAsNumber() const {
    QString text = SelectorDefaultParam().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}

void TQClass_Selector::SetParamAsNumber(double Value) {
    SetSelectorDefaultParam(FloatToStrPoint(Value));
}

QString TQClass_Selector::GetParamFrameText() const {
    switch (ParamType()) {
    case TSelectorParamType::tspt_numeric: {
        QString text = SelectorDefaultParam();
        return PointToDecimalSeparator(text);
    }
    case TSelectorParamType::tspt_date:
        return DateToText(ParamAsDate());
    default:
        return SelectorDefaultParam();
    }
}

bool TQClass_Selector::UndefinedObject() const {
    return SelectionObject().trimmed().isEmpty();
}

bool TQClass_Selector::IsDataTypeSelection() const {
    return UndefinedObject() || SelectionObject().trimmed().size() == 3;
}

bool TQClass_Selector::ContainsHasAny() const {
    const QString expression = UpperCase(GetExpression());
    return expression.contains(QStringLiteral("HAS")) && expression.contains(QStringLiteral("%ANY"));
}

bool TQClass_Selector::ContainsHasLoop() const {
    return UpperCase(GetExpression()).contains(QStringLiteral("HASLOOP"));
}

bool TQClass_Selector::HasDictionary() const {
    const IQuarvoDictionaryRegistration* registration = GetQuarvoDictionaryRegistration();
    return registration && registration->GetDictionaryByDescriptor(SelectorDictionary()) != nullptr;
}

// ---------------------------------------------------------------------------------------------------------------
// The selectors

void TQClass_Selectors::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_Selector::Class());
}

void TQClass_Selectors::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_Selector::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_Selectors::GetUserClassName() const {
    return GetText(3322);
}

TQClass_Selector* TQClass_Selectors::Selector(int AIndex) const {
    return dynamic_cast<TQClass_Selector*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// A pre-selection

void TQClass_PreSelection::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Selectors::Class(), 1);
    InitProperty<TQ_PropertyString>(2);
}

QString TQClass_PreSelection::GetUserClassName() const {
    if (!GetParentClass(quint16(416))) return GetText(3320);
    return SelectionName().isEmpty() ? QLatin1Char('<') + GetText(1042) + QLatin1Char('>') : SelectionName();
}

TQ_QuarvoClass TQClass_PreSelection::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    for (const TQ_Quarvo* Parent = ParentQuarvo; Parent && PreSelectionTreeNodeClass; Parent = Parent->ParentQuarvo)
        if (Parent->ClassType()->InheritsFrom(PreSelectionTreeNodeClass)) return TQFrame_NamedPreSelection::Class();
    return inherited::GetFrameClass(ReferenzType);
}

bool TQClass_PreSelection::CollectionCompareItemID(QString& AID) const {
    AID = SelectionName();
    return true;
}

TQClass_Selectors* TQClass_PreSelection::Selectors() const {
    return GetObjectAs<TQClass_Selectors>(1);
}

bool TQClass_PreSelection::HasQVSelectors(TStringList* AList) const {
    bool found = false;
    const TQClass_Selectors& selectors = *Selectors();
    for (int i = 0; i < selectors.Count(); ++i) {
        TQClass_Selector* selector = selectors.Selector(i);
        if (!selector || !selector->AllowQuickConfig()) continue;
        found = true;
        if (!AList) break;
        AList->AddObject(selector->SelectorName(), selector);
    }
    return found;
}

bool TQClass_PreSelection::HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam) {
    bool changed = false;
    const TQClass_Selectors& selectors = *Selectors();
    for (int i = 0; i < selectors.Count(); ++i) {
        TQClass_Selector* selector = selectors.Selector(i);
        if (!selector || !selector->AllowQuickConfig() || !SameText(selector->SelectorName(), ASelectorName)) continue;
        if (selector->HasParam())
            selector->SetSelectorDefaultParam(ASelectorParam);
        else
            selector->SetExpressionMacro(ASelectorParam);
        changed = true;
    }
    return changed;
}

void TQClass_PreSelection::AddSelectorsToList(TStringList& AList) const {
    const TQClass_Selectors& selectors = *Selectors();
    for (int i = 0; i < selectors.Count(); ++i)
        if (const TQClass_Selector* selector = selectors.Selector(i); selector && !selector->Expression().isEmpty())
            AList.Add(selector->Expression());
}

bool TQClass_PreSelection::HasRelatedSelection(const QString& ARelation) const {
    const TQClass_Selectors& selectors = *Selectors();
    for (int i = 0; i < selectors.Count(); ++i)
        if (const TQClass_Selector* selector = selectors.Selector(i);
            selector && (selector->UndefinedObject() || SameText(selector->SelectionObject(), ARelation)))
            return true;
    return false;
}

TQClass_Selector* TQClass_PreSelection::GetLOOPSelection(TQClass_StringList& ALoopList) const {
    TQClass_Selector* first = Selectors()->Count() > 0 ? Selectors()->Selector(0) : nullptr;
    if (!first) return nullptr;
    const QString expression = first->Expression();
    const int position = int(UpperCase(expression).indexOf(QStringLiteral("HASLOOP")));
    if (position < 0) return nullptr;
    TStringList items;
    int end = -1;
    if (!ParseValueListAt(expression, position, 7, items, end)) return first;
    const QString head = expression.left(std::max(position - 1, 0));
    for (const QString& item : items)
        ALoopList.AddString(head + QStringLiteral(" HAS %STRINGPARAM\t") + item);
    return first;
}

void TQClass_PreSelection::SetLOOPSelection(const QString& AEntry) {
    TQClass_Selector* first = Selectors()->Count() > 0 ? Selectors()->Selector(0) : nullptr;
    if (!first) return;
    const qsizetype tab = AEntry.indexOf(QLatin1Char('\t'));
    first->SetExpressionMacro(tab < 0 ? QString() : AEntry.left(tab));
    first->SetSelectorDefaultParam(tab < 0 ? QString() : AEntry.mid(tab + 1));
}

} // namespace quarvo
