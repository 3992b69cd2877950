// The transform rules of the code transformer applied by the SEP3 tree converter: whole texts (EXACT), phrases
// (PHRASE) and the codes of the tree (CODE), with the marks ">!" (protected) and a last "?" (uncertain).
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace quarvo {

namespace {

const QString KindCode = QStringLiteral("CODE");

// A text whose placeholders do not fit the arguments is returned unformatted, so a faulty text
// cannot break off a conversion.
QString FormatText(quint16 ATextNumber, const QStringList& AArguments) {
    const QString Text = GetText(ATextNumber);
    FormatArgs Args;
    for (const QString& Argument : AArguments) Args.emplace_back(Argument);
    try {
        return Format(Text, Args);
    } catch (const EConvertError&) {
        return Text;
    }
}

} // namespace

// Gives an empty string without a dictionary, so callers can use it before a field is chosen.
QString TSEP3TreeConverter::CurrentDescriptor() const {
    return FDictionary ? FDictionary->Description()->Descriptor() : QString();
}

void TSEP3TreeConverter::AddAction(quint16 ATextNumber, const QStringList& AArguments, const QString& ASuffix) {
    FActList->Add(FieldPrefix(CurrentDescriptor()) + FormatText(ATextNumber, AArguments) + ASuffix);
}

// Looks up the input as a whole. An empty target means that no rule applies; the input then comes
// back unchanged and nothing is logged.
QString TSEP3TreeConverter::ApplyExactRules(const QString& AInput) {
    if (!FSvzCodeTransformer) return AInput;
    const TQClass_SvzCodeTransformDictionary* Dict =
        FSvzCodeTransformer->GetDictionary(QStringLiteral("EXACT"), KindCode, CurrentDescriptor());
    if (!Dict) return AInput;
    QString Alternative;
    const QString Target = Dict->ConvertCode(AInput, Alternative);
    if (Target.isEmpty()) return AInput;
    AddAction(9124, {AInput, Target});
    return Target;
}

QString TSEP3TreeConverter::ApplyPhraseRules(const QString& AInput) {
    if (!FSvzCodeTransformer) return AInput;
    const TQClass_SvzCodeTransformDictionary* Dict =
        FSvzCodeTransformer->GetDictionary(QStringLiteral("PHRASE"), KindCode, CurrentDescriptor());
    if (!Dict) return AInput;
    TStringList Actions;
    const QString Result = Dict->ReplacePhrase(AInput, Actions);
    for (int i = 0; i < Actions.Count(); ++i) {
        const QString Line = Actions.Strings(i);
        // Each action line holds the replaced phrase and its replacement, split at the first "|".
        // "a|b" is logged with both parts, while "a|->" is logged under the other text with "a"
        // alone.
        const qsizetype Bar = Line.indexOf(QLatin1Char('|'));
        const QString Replaced = Bar < 0 ? QString() : Line.left(Bar);
        const QString Replacement = Bar < 0 ? QString() : Line.mid(Bar + 1);
        if (Replacement != QLatin1String("->"))
            AddAction(9124, {Replaced, Replacement});
        else
            AddAction(9127, {Replaced});
    }
    return Result;
}

// Runs each code of the tree through the CODE rules. True means that a rule changed at least one
// text; removing a protection mark does not count.
bool TSEP3TreeConverter::ApplyCodeRules() {
    if (!FSvzCodeTransformer || !QuarvoTree) return false;
    const TQClass_SvzCodeTransformDictionary* Own =
        FSvzCodeTransformer->GetDictionary(KindCode, KindCode, CurrentDescriptor());
    if (!Own) return false;
    bool Changed = false;
    for (TQClass_QuarvoTreeNode* Node = QuarvoTree->Items()->GetFirstNode(); Node; Node = sep3::NextNode(Node)) {
        if (IsOperatorNode(Node)) continue;
        const QString Before = Node->Text();
        if (Before.contains(QLatin1String(">!"))) {
            // The mark is used up here: the code is spared in this pass, but a second pass would
            // treat it like any other.
            Node->SetText(QString(Before).remove(QLatin1String(">!")));
            continue;
        }
        QString Key;
        QString Code = Before;
        const TQClass_SvzCodeTransformDictionary* Rules = Own;
        // A code with a field key follows the rules of the field it names, not those of the
        // current one. "G:x" is split into "G:" and "x"; if that field has no rules, the node is
        // left alone.
        if (HasFieldKey(Node)) {
            Key = Before.left(2);
            Code = Before.mid(2);
            Rules = FSvzCodeTransformer->GetDictionary(KindCode, KindCode, FieldKeyDictionary(Key));
            if (!Rules) continue;
        }
        QString Mark;
        // The mark is taken off because the rules know only the plain code, and it is put back
        // afterwards: with a rule from "x" to "y", "G:x?" becomes "G:y?".
        if (Code.endsWith(QLatin1Char('?'))) {
            Mark = QStringLiteral("?");
            Code.chop(1);
        }
        QString Alternative;
        const QString Target = Rules->ConvertCode(Code, Alternative);
        if (!Target.isEmpty()) {
            Code = Target;
        } else {
            // Without a target there is no alternative to report, so nothing may reach the log
            // line below.
            Alternative.clear();
            // Only colours are also tried part by part, and only after the lookup of the whole
            // code has failed.
            if (Rules->DictionaryName().compare(QLatin1String("S3FARBE"), Qt::CaseInsensitive) == 0) {
                const QString Parts = Rules->ConvertCodeParts(Code);
                if (!Parts.isEmpty() && Parts != Code) Code = Parts;
            }
        }
        const QString After = Key + Code + Mark;
        Node->SetText(After);
        // A rule can map a code to itself; that is neither a change nor worth a log line.
        if (After == Before) continue;
        Changed = true;
        AddAction(9277, {Before, After}, Alternative.isEmpty() ? QString() : FormatText(9281, {Alternative}));
    }
    return Changed;
}

// A plain lookup that touches neither the tree nor the action list. An empty result means that
// there is no dictionary or no rule for the code.
QString TSEP3TreeConverter::TransformCode(const QString& ACode) const {
    if (!FSvzCodeTransformer) return QString();
    const TQClass_SvzCodeTransformDictionary* Dict =
        FSvzCodeTransformer->GetDictionary(KindCode, KindCode, CurrentDescriptor());
    if (!Dict) return QString();
    QString Alternative;
    return Dict->ConvertCode(ACode, Alternative);
}

// Compares whole codes with their case, and only for the genesis; the same code in another field
// is not kept.
bool TSEP3TreeConverter::IsKeptGeneseCode(const QString& ADescriptor, const QString& ACode) {
    return ADescriptor == QLatin1String("S3GENES") &&
           (ACode == QLatin1String("Eo") || ACode == QLatin1String("Eoe") || ACode == QLatin1String("H"));
}

} // namespace quarvo
