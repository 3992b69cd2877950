/*
 * Describes a parameter of an SQL statement: its type, name, hint text and selectable values, and
 * the check of what the user entered for it. The type picks a row of SQLParamDefs, which supplies
 * the name prefix and the field type of the input. CreateInputFieldDef turns that row into a
 * temporary field definition, and the Input methods and ValidInputValue read from it. It has to be
 * called before validation, since without a definition the input counts as plain text with no
 * dictionary.
 */
#include "exchange/TQClass_SQLParam.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Exceptions.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SQLParamEnumerationValue)
QUARVO_CLASS_IMPL(TQClass_SQLParamEnumerationValues)
QUARVO_CLASS_IMPL(TQClass_SQLParam)

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// A value written into the statement as it stands ends or comments out the statement: a ";", "--" or "/*" outside
// single quotes, or a quote left open.
bool BreaksOutOfStatement(const QString& AValue) {
    bool inQuotes = false;
    for (qsizetype i = 0; i < AValue.size(); ++i) {
        const QChar c = AValue.at(i);
        // Each quote flips the state, so a doubled quote flips it twice and changes nothing:
        // O''Brien ends outside quotes. A single one, as in O'Brien, leaves the state open to the
        // end.
        if (c == QLatin1Char('\'')) {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes) continue;
        if (c == QLatin1Char(';')) return true;
        // At the last character the null QChar stands in for the missing neighbour. It equals
        // neither "-" nor "*", so a value ending in one "-" is accepted.
        const QChar next = i + 1 < AValue.size() ? AValue.at(i + 1) : QChar();
        if ((c == QLatin1Char('-') && next == QLatin1Char('-')) || (c == QLatin1Char('/') && next == QLatin1Char('*')))
            return true;
    }
    // Still inside quotes at the end means that the statement text following the value would be
    // read as part of a string.
    return inQuotes;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Enumeration values

void TQClass_SQLParamEnumerationValue::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 2);
}

QString TQClass_SQLParamEnumerationValue::GetUserClassName() const {
    return Value() + QStringLiteral(" : ") + DisplayText();
}

TQClass_LocalizeStrings* TQClass_SQLParamEnumerationValue::DisplayLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(2);
}

QString TQClass_SQLParamEnumerationValue::DisplayText() const {
    const TQClass_LocalizeStrings* texts = DisplayLocalizeStrings();
    // Without a text object the display text is empty, and GetUserClassName then shows just the
    // value followed by " : ".
    return texts ? texts->GetUIString(CurrentUILanguage) : QString();
}

void TQClass_SQLParamEnumerationValues::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SQLParamEnumerationValue::Class());
}

void TQClass_SQLParamEnumerationValues::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_SQLParamEnumerationValue::Class();
    CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_allbuttons};
    CollectionOptions.HintRes = 3256;
    // An empty list is allowed.
    CollectionOptions.MinItemCount = 0;
}

QString TQClass_SQLParamEnumerationValues::GetUserClassName() const {
    return GetText(4228);
}

TQClass_SQLParamEnumerationValue* TQClass_SQLParamEnumerationValues::EnumerationValue(int AIndex) const {
    return dynamic_cast<TQClass_SQLParamEnumerationValue*>(CollectionItemClass(AIndex));
}

TQClass_SQLParamEnumerationValue* TQClass_SQLParamEnumerationValues::AddValue(const QString& AValue,
                                                                              const QString& ADisplayText) {
    auto* item = AddClassToCollection<TQClass_SQLParamEnumerationValue>();
    item->SetValue(AValue);
    // An empty display text is not stored, so the item keeps the texts it was created with.
    if (!ADisplayText.isEmpty()) item->DisplayLocalizeStrings()->SetUIString(ADisplayText);
    return item;
}

// ---------------------------------------------------------------------------------------------------------------
// The parameter

void TQClass_SQLParam::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, quint8(TSQLParamType::SQLParamType_Numeric));
    if (InitProperty<TQ_PropertyString>(2)) SetPVString(2, QString());
    if (InitProperty<TQ_PropertyString>(3)) SetPVString(3, QString());
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 4);
    if (InitProperty<TQ_PropertyString>(5)) SetPVString(5, QString());
    InitQuarvoClass(TQClass_SQLParamEnumerationValues::Class(), 6);
}

QString TQClass_SQLParam::GetUserClassName() const {
    return ParamName() + QStringLiteral(" : ") + QuarvoFieldName();
}

void TQClass_SQLParam::SetParamType(int Value) {
    // The check works on the int, before the cast to a byte: 256 would otherwise shrink to 0 and
    // be stored as a different type without notice.
    if (Value < int(TSQLParamType::SQLParamType_Numeric) || Value > int(TSQLParamType::SQLParamType_Replace))
        throw EArgumentOutOfRangeException();
    SetPVByte(1, quint8(Value));
}

TQClass_LocalizeStrings* TQClass_SQLParam::HintTextLocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(4);
}

TQClass_SQLParamEnumerationValues* TQClass_SQLParam::EnumerationValues() const {
    return GetObjectAs<TQClass_SQLParamEnumerationValues>(6);
}

QString TQClass_SQLParam::ParamName() const {
    const int type = GetPVByte(1);
    // A stored type beyond the last one has no row in SQLParamDefs. The name then goes without a
    // prefix, and CreateInputFieldDef falls back to text in the same case.
    if (type > int(TSQLParamType::SQLParamType_Replace)) return ParamExt();
    return SQLParamDefs()[size_t(type)].ParamPrefix + ParamExt();
}

TQClass_FieldDef* TQClass_SQLParam::CreateInputFieldDef() {
    // Each call replaces the former definition. The parameter keeps ownership, so callers should
    // not hold on to the returned pointer across another call.
    FInputFieldDef = CreateRuntimeClass<TQClass_FieldDef>();
    const int type = GetPVByte(1);
    const TQuarvoFieldType fieldType = type > int(TSQLParamType::SQLParamType_Replace)
                                           ? TQuarvoFieldType::quarft_Text
                                           : SQLParamDefs()[size_t(type)].QuarvoFieldType;
    FInputFieldDef->SetFieldTypeType(fieldType);
    return FInputFieldDef.get();
}

TQuarvoFieldType TQClass_SQLParam::InputFieldType() const {
    return FInputFieldDef ? FInputFieldDef->FieldTypeType() : TQuarvoFieldType::quarft_Text;
}

TVAL_InpFldType TQClass_SQLParam::InputDictionaryType() const {
    return FInputFieldDef ? FInputFieldDef->DictionaryInputType() : TVAL_InpFldType::TV_NoDict;
}

QString TQClass_SQLParam::InputDictionary() const {
    return FInputFieldDef ? FInputFieldDef->Field_Dic() : QString();
}

QString TQClass_SQLParam::InputRuntimeDictionaryName() const {
    // The name contains the type's prefix through ParamName, so changing the type or ParamExt
    // changes the dictionary name too.
    return QStringLiteral("%IMD") + ParamName();
}

QString TQClass_SQLParam::LocalizeHintText() const {
    const TQClass_LocalizeStrings* texts = HintTextLocalizeStrings();
    return texts ? texts->GetUIString(CurrentUILanguage) : QString();
}

bool TQClass_SQLParam::ValidInputValue(TTQ_ValidInfo& ValidInfo) const {
    const QString prompt = LocalizeHintText() + LineBreak + LineBreak;
    // Returns false so that each check can report and leave in one statement. IsValid is written
    // on failure only; a successful check leaves it as the caller set it.
    const auto invalid = [&](const QString& AReason) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorMessage = prompt + AReason;
        return false;
    };
    if (FInputValue.isEmpty()) return invalid(GetText(4579));
    switch (InputFieldType()) {
    case TQuarvoFieldType::quarft_Int:
    case TQuarvoFieldType::quarft_Double:
        if (!IsNumberText(FInputValue)) return invalid(GetText(5109));
        break;
    case TQuarvoFieldType::quarft_Date:
        if (!IsValidDateText(FInputValue)) return invalid(GetTextFmt(1645, {FInputValue}));
        break;
    // Position 11 lies behind a ten-character date and one separator: "31.12.2020 10:30" leaves
    // "10:30", while "31.12.2020" leaves nothing and is refused.
    case TQuarvoFieldType::quarft_TimeStamp:
        // a date alone is no date and time
        if (FInputValue.mid(11).trimmed().isEmpty() || !IsValidDateTimeText(FInputValue))
            return invalid(GetTextFmt(1645, {FInputValue}));
        break;
    // This is the one field type whose text is searched for statement breaks: "a;b" is refused,
    // "'a;b'" passes.
    case TQuarvoFieldType::quarft_Unknown:
        if (BreaksOutOfStatement(FInputValue)) return invalid(GetText(5109));
        break;
    default:
        break;
    }
    // A type other than TV_NoDict can only come from an existing definition, which is why
    // FInputFieldDef is used below without a null check.
    if (InputDictionaryType() != TVAL_InpFldType::TV_NoDict) {
        ValidInfo.ErrorMessage = prompt;
        QString editContent;
        // The entered value is stored content (the input frames turn a chosen text into its code), so it is
        // checked as codes, not as the texts of the list.
        if (!FInputFieldDef->DictionaryContentValidate(FInputValue, ValidInfo, true, editContent)) {
            ValidInfo.IsValid = false;
            return false;
        }
        // The prompt was filled in before the dictionary check; after success it must go, or a
        // valid input would carry an error message.
        ValidInfo.ErrorMessage.clear();
    }
    return true;
}

} // namespace quarvo
