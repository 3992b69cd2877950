/*
 * Turns codes and phrases into others by lists of rules, grouped into dictionaries that belong to
 * a table name and a pair of field names. A caller gets its dictionary from the transformer and
 * either converts a whole code by exact match or passes a text through the rules in list order,
 * each working on the result of the one before. Rules whose input starts with "RE:" are regular
 * expressions, the others plain text. Rules come from CSV lines or from the file of another
 * transformer, and the alternatives among rules with the same input are worked out after the
 * properties are set up.
 */
#include "dictionaries/TQClass_SvzCodeTransformer.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

#include <QRegularExpression>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformItem)
QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformItems)
QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformDictionary)
QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformDictionaries)
QUARVO_CLASS_IMPL(TQClass_SvzCodeTransformer)

namespace {

// An output of exactly this text makes a plain rule remove its input and tidy the punctuation left
// behind. Pattern rules give it no special meaning; they delete by an empty output.
const QString PhraseDelete = QStringLiteral("->");
// Compared case-sensitively and cut off before the pattern is compiled: "RE:a+" has the pattern
// "a+".
const QString RegExPrefix = QStringLiteral("RE:");

// The output of a pattern rule for one match: "\N" and "$N" (N a digit) become the text of group N (empty when
// the group took no part or does not exist); every other character stands as it is.
QString ExpandGroupReferences(const QString& AOutput, const QRegularExpressionMatch& AMatch) {
    QString Result;
    for (qsizetype i = 0; i < AOutput.size(); ++i) {
        const QChar C = AOutput.at(i);
        // A sign at the very end has no digit after it and is kept. isDigit also accepts digits of
        // other scripts, for which the subtraction of '0' would not give a group number, hence the
        // limit to ASCII.
        if ((C == QLatin1Char('\\') || C == QLatin1Char('$')) && i + 1 < AOutput.size() &&
            AOutput.at(i + 1).isDigit() && AOutput.at(i + 1).unicode() < 128) {
            // One digit is read, so "$12" means group 1 followed by the character 2. With the
            // groups "A" and "B", the output "$2-$1" gives "B-A".
            const int Group = AOutput.at(i + 1).unicode() - '0';
            if (Group <= AMatch.lastCapturedIndex()) Result += AMatch.captured(Group);
            ++i;
        } else {
            Result += C;
        }
    }
    return Result;
}

// The longest text that the rules of a dictionary may make of a shorter one. Rules whose output holds what they
// match (or that match the empty text) multiply a text with every rule that follows; a field text never comes near
// this, and a text that is longer already may stay as long as it is.
constexpr qsizetype MaxPhraseLength = 65536;

// These text numbers also identify the two errors in IsPhraseRuleError, so a new kind of rule
// error has to be added there too.
constexpr quint16 TooLongText = 11320;
constexpr quint16 BadPatternText = 11321;

// A text of exactly the limit still passes. The message names the rule that made the text too
// long.
void CheckPhraseLength(qsizetype ALength, qsizetype ALimit, const TQClass_SvzCodeTransformItem& AItem) {
    if (ALength > ALimit) throw EQuarvoError::CreateResFmt(TooLongText, {AItem.InputCode(), int(ALimit)});
}

// The subject with every match of the rule's pattern replaced, one action line per match. The matches are those of
// Qt's global match, as QString::replace takes them: each is searched in the subject after the previous one, and
// after an empty match first for a longer one at the same place, else one whole character further on, so that the
// two halves of a character outside the Basic Multilingual Plane are never parted. A replacement is never searched
// again; the result is built in one pass.
QString ReplacePattern(const QString& ASubject, const TQClass_SvzCodeTransformItem& AItem, qsizetype ALimit,
                       TStringList& AnActionList) {
    QRegularExpression Pattern(AItem.InputCode().mid(RegExPrefix.size()));
    // Tested before matching because an invalid pattern would simply deliver no matches, and the
    // faulty rule would go unnoticed.
    if (!Pattern.isValid())
        throw EQuarvoError::CreateResFmt(BadPatternText, {AItem.InputCode(), int(Pattern.patternErrorOffset()),
                                                          Pattern.errorString()});
    Pattern.optimize();
    QString Result;
    // The position in ASubject up to which the text is already in Result, either copied or
    // replaced.
    qsizetype Copied = 0;
    for (QRegularExpressionMatchIterator Matches = Pattern.globalMatch(ASubject); Matches.hasNext();) {
        const QRegularExpressionMatch Match = Matches.next();
        const QString Replacement = ExpandGroupReferences(AItem.OutputCode(), Match);
        AnActionList.Add(Match.captured(0) + QLatin1Char('|') + Replacement + QLatin1Char(' ') + QLatin1Char('(') +
                         AItem.InputCode() + QLatin1Char(')'));
        // First the untouched text between the previous match and this one, then the replacement.
        // For "a1b2" with the pattern "\d" and the output "#", the first match adds "a" and "#"
        // and moves Copied to 2.
        Result += QStringView(ASubject).mid(Copied, Match.capturedStart(0) - Copied);
        Result += Replacement;
        Copied = Match.capturedEnd(0);
        // The length the text would have if no further match came: what is built plus what is left
        // of the subject, in the example 2 + 4 - 2 = 4. Testing inside the loop stops a growing
        // text early instead of after it has been built in full.
        CheckPhraseLength(Result.size() + ASubject.size() - Copied, ALimit, AItem);
    }
    // The text behind the last match, or the whole subject when nothing matched.
    Result += QStringView(ASubject).mid(Copied);
    return Result;
}

// Applies a plain rule in two passes: first to the input as it is written, then to its bracketed
// form. A pass that finds something adds one action line, however many places it changes, whereas
// ReplacePattern adds one per match.
QString ReplacePhraseItem(const QString& ASubject, const TQClass_SvzCodeTransformItem& AItem,
                          TStringList& AnActionList) {
    const QString Input = AItem.InputCode();
    const QString Output = AItem.OutputCode();
    QString Result = ASubject;
    // The test for an empty input is needed because every text contains the empty text, and the
    // replacement would then go in between all characters.
    if (!Input.isEmpty() && Result.contains(Input, Qt::CaseSensitive)) {
        if (Output != PhraseDelete) {
            Result.replace(Input, Output, Qt::CaseSensitive);
        } else {
            // Removing an entry can leave empty brackets or doubled separators: "A,B,C" without
            // "B" is "A,,C" and becomes "A,C"; "A(B)" becomes "A()" and then "A". The tidying runs
            // over the whole text, not just at the places of removal.
            Result.remove(Input, Qt::CaseSensitive);
            Result.replace(QStringLiteral("()"), QString());
            Result.replace(QStringLiteral(",,"), QStringLiteral(","));
            Result.replace(QStringLiteral(";,"), QStringLiteral(","));
            Result.replace(QStringLiteral("(,"), QStringLiteral(","));
        }
        AnActionList.Add(Input + QLatin1Char('|') + Output);
    }
    // Matters for inputs that carry quotes themselves: the input 'X' does not occur in the text
    // '(X)', so the first pass cannot find it there.
    const QString Quoted = QStringLiteral("'(") + StripQuotes(Input) + QStringLiteral(")'");
    if (Result.contains(Quoted, Qt::CaseSensitive)) {
        Result.replace(Quoted, Output, Qt::CaseSensitive);
        AnActionList.Add(Quoted + QLatin1Char('|') + Output);
    }
    return Result;
}

} // namespace

// Lets a caller tell a rule that cannot be applied from any other exception. Both the class and
// the error number have to fit.
bool IsPhraseRuleError(const std::exception& E) {
    const auto* Error = dynamic_cast<const EQuarvoError*>(&E);
    return Error && (Error->QDError() == TooLongText || Error->QDError() == BadPatternText);
}

void TQClass_SvzCodeTransformItem::InitProperties() {
    inherited::InitProperties();
    for (int Ident = 1; Ident <= 5; ++Ident)
        if (InitProperty<TQ_PropertyString>(Ident)) SetPVString(Ident, QString());
}

// Shown as "A --> B"; a rule without an input code shows a general text instead.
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

// Null for an index out of range and for an element of another class, which is why the loops over
// the rules test each item.
TQClass_SvzCodeTransformItem* TQClass_SvzCodeTransformItems::Item(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_SvzCodeTransformItem*>(At(AIndex)) : nullptr;
}

// The first rule in list order wins, compared case-sensitively. Later rules with the same input
// are reached through AlternativTranslation.
TQClass_SvzCodeTransformItem* TQClass_SvzCodeTransformItems::FindTransformItem(const QString& ACode) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SvzCodeTransformItem* Rule = Item(i); Rule && Rule->InputCode() == ACode) return Rule;
    return nullptr;
}

// Without a matching rule AAlternative keeps the caller's value. An empty result can mean either
// no rule or a rule with an empty output; FindTransformItem tells them apart.
QString TQClass_SvzCodeTransformItems::ConvertCode(const QString& ACode, QString& AAlternative) const {
    const TQClass_SvzCodeTransformItem* Rule = FindTransformItem(ACode);
    if (!Rule) return QString();
    AAlternative = Rule->AlternativTranslation();
    return Rule->OutputCode();
}

// Works backwards, from outputs to inputs: it collects the input codes of the rules whose output
// begins with ADestClass. An empty ADestClass therefore selects all rules.
void TQClass_SvzCodeTransformItems::GetListForDestinationClass(const QString& ADestClass, TStringList& AList) const {
    AList.Clear();
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SvzCodeTransformItem* Rule = Item(i);
            Rule && Rule->OutputCode().startsWith(ADestClass, Qt::CaseSensitive))
            AList.Add(Rule->InputCode());
}

// Appends to the rules already present. The columns are input, output and remarks; the input is
// trimmed, the other two are taken as they stand.
void TQClass_SvzCodeTransformItems::AddFromCsv(const TStringList& ACsvList, bool AFirstItemQuota) {
    for (int i = 0; i < ACsvList.Count(); ++i) {
        const QString& Line = ACsvList.Strings(i);
        if (!Line.contains(SvzCsvSeparator)) continue;
        // Empty columns are kept so that the later ones do not move up; a line without a third
        // column gets empty remarks through value().
        const QStringList Parts = Line.split(SvzCsvSeparator, Qt::KeepEmptyParts);
        const QString Output = Parts.value(1);
        QString Input = Trim(Parts.value(0));
        // Rules without an output or with no effect are left out. The comparison comes before the
        // quoting, since afterwards ABC would differ from 'ABC'.
        if (Output.isEmpty() || Input == Output) continue;
        // Adds the quotes unless the input already starts with one: ABC becomes 'ABC', and 'ABC'
        // stays.
        if (AFirstItemQuota && !Input.startsWith(QLatin1Char('\'')))
            Input = QLatin1Char('\'') + Input + QLatin1Char('\'');
        auto* Item = AddClassToCollection<TQClass_SvzCodeTransformItem>();
        Item->SetInputCode(Input);
        Item->SetOutputCode(Output);
        Item->SetRemarks(Parts.value(2));
    }
}

// Writes the columns in the order in which AddFromCsv reads them. The alternatives are not
// written, as they can be derived from the rules.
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

// Gives each rule the outputs of the other rules with the same input. The rules A to X, A to Y and
// A to Z get "Y,Z", "X,Z" and "X,Y". ConvertCode hands this text out, so it reflects the rules as
// they were when this method last ran.
void TQClass_SvzCodeTransformDictionary::AfterInitProperties() {
    inherited::AfterInitProperties();
    const TQClass_SvzCodeTransformItems* Items = SvzCodeTransformItems();
    for (int a = 0; Items && a < Items->Count(); ++a) {
        TQClass_SvzCodeTransformItem* A = Items->Item(a);
        if (!A) continue;
        QString Alternatives;
        for (int b = 0; b < Items->Count(); ++b) {
            const TQClass_SvzCodeTransformItem* B = Items->Item(b);
            // The test for an equal output leaves out the rule itself as well as exact duplicates
            // of it.
            if (!B || B->InputCode() != A->InputCode() || B->OutputCode() == A->OutputCode()) continue;
            if (!Alternatives.isEmpty()) Alternatives += QLatin1Char(',');
            Alternatives += B->OutputCode();
        }
        // Set even when empty, so that an earlier value does not survive.
        A->SetAlternativTranslation(Alternatives);
    }
}

TQClass_SvzCodeTransformItem* TQClass_SvzCodeTransformDictionary::FindTransformItem(const QString& ACode) const {
    const TQClass_SvzCodeTransformItems* Items = SvzCodeTransformItems();
    return Items ? Items->FindTransformItem(ACode) : nullptr;
}

QString TQClass_SvzCodeTransformDictionary::ConvertCode(const QString& ACode, QString& AAlternative) const {
    const TQClass_SvzCodeTransformItems* Items = SvzCodeTransformItems();
    return Items ? Items->ConvertCode(ACode, AAlternative) : QString();
}

void TQClass_SvzCodeTransformDictionary::GetListForDestinationClass(const QString& ADestClass,
                                                                    TStringList& AList) const {
    // Cleared here as well, because the list object that would do it may be absent.
    AList.Clear();
    if (const TQClass_SvzCodeTransformItems* Items = SvzCodeTransformItems())
        Items->GetListForDestinationClass(ADestClass, AList);
}

// Applies just the first rule whose input occurs in the code, at all its places, and no rule after
// it. With AB to 1 and B to 2, "ABAB" gives "11" and "CB" gives "C2". An empty result usually
// means that no rule applied, unlike ReplacePhrase, which then returns its input. A "RE:" input is
// taken literally here.
QString TQClass_SvzCodeTransformDictionary::ConvertCodeParts(const QString& ACode) const {
    const TQClass_SvzCodeTransformItems* Items = SvzCodeTransformItems();
    for (int i = 0; Items && i < Items->Count(); ++i) {
        const TQClass_SvzCodeTransformItem* Rule = Items->Item(i);
        if (!Rule || Rule->InputCode().isEmpty() || !ACode.contains(Rule->InputCode(), Qt::CaseSensitive)) continue;
        return QString(ACode).replace(Rule->InputCode(), Rule->OutputCode(), Qt::CaseSensitive);
    }
    return QString();
}

// The two lists run in parallel: the same index in both belongs to the same rule, and an item that
// is missing is skipped in both.
void TQClass_SvzCodeTransformDictionary::GetLists(TStringList& ASrcList, TStringList& ADstList) const {
    ASrcList.Clear();
    ADstList.Clear();
    const TQClass_SvzCodeTransformItems* Items = SvzCodeTransformItems();
    for (int i = 0; Items && i < Items->Count(); ++i)
        if (const TQClass_SvzCodeTransformItem* Rule = Items->Item(i)) {
            ASrcList.Add(Rule->InputCode());
            ADstList.Add(Rule->OutputCode());
        }
}

// Order matters, as a rule also sees what earlier ones produced: with A to B followed by B to C,
// "A" ends as "C". Action lines are appended to the caller's list, which is not cleared. A bad
// pattern or an overlong result ends the run with an exception, and the lines added up to then
// remain.
QString TQClass_SvzCodeTransformDictionary::ReplacePhrase(const QString& AInpString, TStringList& AnActionList) const {
    QString Result = AInpString;
    // A text of 70000 characters gets the limit 70000, so it may be rewritten but not grow beyond
    // its starting length.
    const qsizetype Limit = qMax(MaxPhraseLength, AInpString.size());
    const TQClass_SvzCodeTransformItems* Items = SvzCodeTransformItems();
    for (int i = 0; Items && i < Items->Count(); ++i) {
        const TQClass_SvzCodeTransformItem* Rule = Items->Item(i);
        if (!Rule) continue;
        Result = Rule->InputCode().startsWith(RegExPrefix, Qt::CaseSensitive)
                     ? ReplacePattern(Result, *Rule, Limit, AnActionList)
                     : ReplacePhraseItem(Result, *Rule, AnActionList);
        // Plain rules are measured here, after their replacement; ReplacePattern has already
        // checked at each match.
        CheckPhraseLength(Result.size(), Limit, *Rule);
    }
    return Result;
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

// All three names must agree, ignoring case, and the first such dictionary is taken. The result is
// null if there is none, so callers have to test it.
TQClass_SvzCodeTransformDictionary* TQClass_SvzCodeTransformer::GetDictionary(const QString& ATypeIn,
                                                                              const QString& ATypeOut,
                                                                              const QString& ATabName) const {
    const TQClass_SvzCodeTransformDictionaries* Dicts = SvzCodeTransformDictionaries();
    for (int i = 0; Dicts && i < Dicts->Count(); ++i)
        if (TQClass_SvzCodeTransformDictionary* Dict = Dicts->Dictionary(i);
            Dict && SameText(Dict->DictionaryName(), ATabName) && SameText(Dict->InputFieldName(), ATypeIn) &&
            SameText(Dict->OutputFieldName(), ATypeOut))
            return Dict;
    return nullptr;
}

// Adds the dictionaries of the file behind those already present, without merging ones that have
// the same names. The source objects serve for reading; new dictionaries and rules are created in
// this transformer and filled from them.
void TQClass_SvzCodeTransformer::ImportDictCodeTransformer(const QString& AFileName) {
    const auto Source = CreateRoot<TQClass_DictCodeTransformer>();
    Source->LoadQuarvoClassFromFile(AFileName, true);
    const TQClass_DictCodeTransformDictionaries* SourceDicts = Source->DictCodeTransformDictionaries();
    for (int i = 0; SourceDicts && i < SourceDicts->Count(); ++i) {
        const TQClass_DictCodeTransformDictionary* SourceDict = SourceDicts->Dictionary(i);
        if (!SourceDict) continue;
        auto* Dict = SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
        Dict->SetInputFieldName(SourceDict->InputFieldName());
        Dict->SetOutputFieldName(SourceDict->OutputFieldName());
        // The input table name of the source takes the place of the dictionary name, which is what
        // GetDictionary compares with ATabName.
        Dict->SetDictionaryName(SourceDict->InputTableName());
        Dict->SetRemarks(SourceDict->Remarks());
        const TQClass_DictCodeTransformItems* SourceItems = SourceDict->DictCodeTransformItems();
        for (int j = 0; SourceItems && j < SourceItems->Count(); ++j)
            if (const TQClass_DictCodeTransformItem* SourceItem = SourceItems->Item(j)) {
                auto* Rule = Dict->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
                // Of a rule, the input and output codes are carried over; remarks are taken at the
                // level of the dictionary.
                Rule->SetInputCode(SourceItem->InputCode());
                Rule->SetOutputCode(SourceItem->OutputCode());
            }
    }
}

} // namespace quarvo
