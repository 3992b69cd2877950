// TRANSLATE_: text templates of a site object.
//
// A template mixes fixed text with items between two "$": "%COND[...]" (a condition, "#" for "$"), a prefix
// "[...]", an optional "%" (object-type variable), the name (field, table.field or table.table.field), a format
// (after "@", a "<#...>" tag or from the last "~") and a suffix "[...]". After the items the "%CALC[...]"
// expressions are calculated and the brace alternatives "{a|b}" take their first non-empty part. The options are
// the bits of TSVO_TransOpts. A rich-text template (to_AsRTF) is searched and changed on its plain-text view, and the
// inserted texts take the formatting of what they replace.
#include "objects/site/TQClass_QuarvoObject.h"

#include "core/TQClass_TranslationTypes.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoSystemHelpers.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "objects/site/TQuarvoTranslateCOREProducer.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoRTF.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <memory>

namespace quarvo {

namespace {

using enum TSVO_TransOpt;

// A backslash of a field value that must survive the conversion of "\" into line breaks.
constexpr QChar ProtectedBackslash(16);
// Markers that replace braces inside item values: EvaluateItem puts them in under to_GKtoSymbol,
// so the alternatives step does not split a value at its own braces, and the last step of a run
// turns them back under to_SymboltoGK.
const QLatin1String BraceLeftMarker("WemkaGKL");
const QLatin1String BraceRightMarker("WemkaGKR");

// The template functions of an item format, in the order in which they are searched.
enum class TTemplateFunction { Copy, RegEx, DepthDec, PadLeft, Replace, None };
// The order must match TTemplateFunction, because FindTemplateFunction casts the index of the
// matching name to the enum. A new function needs its name here, its enumerator before None and a
// higher bound in that loop.
const QLatin1String TemplateFunctionNames[] = {QLatin1String("Copy"), QLatin1String("RegEx"), QLatin1String("DepthDec"),
                                               QLatin1String("PadLeft"), QLatin1String("Replace")};

// A null structure or a missing description gives 0, so callers can compare the result with a type
// number without a null check of their own.
int TableTypeOf(const TQClass_TableStructure* AStructure) {
    const TQClass_TableDescription* description = AStructure ? AStructure->GetDescription() : nullptr;
    return description ? description->Tab_Type() : 0;
}

// The object's own general data: a structure of table type 1 that the object's type defines. A table of type 1
// built from other data (the rows of a location or object report, which carry no descriptor) is read as any other
// table: its fields from its record.
bool IsObjectGeneralData(const TQClass_QuarvoObject& AObject, const TQClass_TableStructure* AStructure) {
    // The type test comes first because it needs no search; the descriptor must then lead back to
    // a structure that the object itself knows.
    if (TableTypeOf(AStructure) != 1) return false;
    const QString descriptor = AStructure->GetStructureDescriptor();
    return !descriptor.isEmpty() && AObject.TABLES_FindDataStructure(descriptor);
}

// The parts of a field item's name: field, table "." field or table "." table "." field. A field of a dynamic result
// table, ">DYM:" + table "." + field, is one field: in the row of a table whose fields carry such whole names (the
// copy that charts make of the table) by that name, in a row of the result table itself by the field's own name;
// in the row of any other table it names nothing (no parts).
QStringList NameParts(const QString& AName, const TQClass_TableStructure* AStructure) {
    // An ordinary name is split at every point, and even an empty name gives one (empty) part. An
    // empty list therefore means a dynamic field that the current table does not offer, which
    // EvaluateField treats as an unknown field.
    if (!AName.startsWith(DynamicFieldPrefix, Qt::CaseInsensitive)) return AName.split(QLatin1Char('.'));
    const QString whole = Trim(AName);
    if (!AStructure) return {};
    // The whole name is tried first, since a table that carries such names would not know the
    // field by its short name.
    if (AStructure->GetFieldDefs()->FindFieldIndex(whole) >= 0) return {whole};
    const qsizetype point = whole.indexOf(QLatin1Char('.'));
    // For ">DYM:T1.F2" the point is at 7 and the prefix is 5 long, so "T1" is compared with the
    // table's descriptor and "F2" is returned. Further points would stay in the field name.
    if (point > 0 && SameText(whole.mid(DynamicFieldPrefix.size(), point - DynamicFieldPrefix.size()),
                              AStructure->GetStructureDescriptor()))
        return {whole.mid(point + 1)};
    return {};
}

// A text literal for the formulas and conditions that read translated texts: enclosed in apostrophes, an
// apostrophe inside doubled.
QString Apostrophed(QString AText) {
    // The doubling has to come before the enclosing, or the outer apostrophes would be doubled
    // too: it's becomes 'it''s'.
    AText.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + AText + QLatin1Char('\'');
}

// The unit of a field in the unit system: the display unit the field names for it, else its stored unit.
QString FieldUnitSymbol(const TQClass_FieldDef* AField, const QString& AUnitSystem) {
    if (const TQClass_ParameterView* view = AField->GetParameterView(AUnitSystem)) return view->UnitSymbol();
    return TrimRight(AField->Field_Unit());
}

// The function named at the start of the format (before "(", without regard to case) and its trimmed arguments:
// the text between the first "(" and the following ")".
TTemplateFunction FindTemplateFunction(const QString& AFormat, QString& AArguments) {
    // "Replace('a','b')" gives Replace with the arguments 'a','b'. The first ")" ends the
    // arguments, so they cannot contain one; without a ")" they run to the end of the format.
    // AArguments is left untouched when the result is None.
    const qsizetype open = AFormat.indexOf(QLatin1Char('('));
    if (open < 0) return TTemplateFunction::None;
    const QString name = Trim(AFormat.left(open));
    for (int i = 0; i < 5; ++i)
        if (SameText(name, TemplateFunctionNames[i])) {
            const qsizetype close = AFormat.indexOf(QLatin1Char(')'), open + 1);
            AArguments = Trim(close < 0 ? AFormat.mid(open + 1) : AFormat.mid(open + 1, close - open - 1));
            return static_cast<TTemplateFunction>(i);
        }
    return TTemplateFunction::None;
}

// Every number with a decimal point followed by white space and "m" or "ft" rounded to ADecimals decimals.
QString DepthDecimals(const QString& AValue, int ADecimals) {
    // The word boundary keeps other units out: "4.567 m" is a match, "4.567 mm" is not, and
    // neither is "4 m", which has no decimal point. The white space is captured so that it can be
    // put back unchanged.
    static const QRegularExpression depth(QStringLiteral("(\\d+\\.\\d+)(\\s+)(m|ft)\\b"));
    QString result;
    qsizetype from = 0;
    for (auto it = depth.globalMatch(AValue); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies the text between the previous match and this one; what follows the last match is
        // added at the return.
        result += AValue.mid(from, match.capturedStart() - from);
        result +=
            RoundToStrPoint(TextToFloatOrNaN(match.captured(1)), ADecimals) + match.captured(2) + match.captured(3);
        from = match.capturedEnd();
    }
    return result + AValue.mid(from);
}

// Applies the template function to the value. AProduced: the result is final and not formatted again.
QString ApplyTemplateFunction(TTemplateFunction AFunction, const QString& AArguments, const QString& AValue,
                              bool& AProduced) {
    // Copy, DepthDec and PadLeft set this once their arguments are valid. RegEx and Replace leave
    // it false, so EvaluateField still sends their result through FormatFieldData. Arguments that
    // cannot be read return the value unchanged and not final.
    AProduced = false;
    switch (AFunction) {
    case TTemplateFunction::Copy: {
        const QStringList numbers = AArguments.split(QLatin1Char(','));
        bool okA = false;
        bool okB = false;
        const int a = numbers.size() == 2 ? Trim(numbers[0]).toInt(&okA) : 0;
        const int b = numbers.size() == 2 ? Trim(numbers[1]).toInt(&okB) : 0;
        // The first number is the 1-based start and the second the position after the last
        // character: Copy(2,5) of "ABCDEF" takes mid(1, 3), which is "BCD". A range past the end
        // of the value gives what is there, possibly nothing.
        if (!okA || !okB || b - a < 1 || a < 1) return AValue;
        AProduced = true;
        return AValue.mid(a - 1, b - a);
    }
    case TTemplateFunction::RegEx:
        try {
            // An exception for a bad pattern ends here, so the item becomes an empty text and the
            // rest of the template is still translated.
            return RegExFirstMatch(AValue, AArguments);
        } catch (const std::exception&) {
            return QString(); // an invalid pattern
        }
    case TTemplateFunction::DepthDec: {
        bool ok = false;
        const int decimals = AArguments.toInt(&ok);
        if (!ok || decimals < 0) return AValue;
        AProduced = true;
        return DepthDecimals(AValue, decimals);
    }
    case TTemplateFunction::PadLeft: {
        // "8,0" pads to width 8 with "0"; without a comma, or with nothing after it, the fill is a
        // blank. The text after the comma is not trimmed, so "8, 0" fills with the blank that
        // precedes the zero.
        const qsizetype comma = AArguments.indexOf(QLatin1Char(','));
        bool ok = false;
        const int width = Trim(comma < 0 ? AArguments : AArguments.left(comma)).toInt(&ok);
        if (!ok) return AValue;
        const QString fill = comma < 0 ? QString() : AArguments.mid(comma + 1);
        AProduced = true;
        return PadLeftChar(AValue, fill.isEmpty() ? QChar(QLatin1Char(' ')) : fill[0], width);
    }
    case TTemplateFunction::Replace: {
        // 'a','b': both texts enclosed in apostrophes
        static const QRegularExpression pair(QStringLiteral("^'(.*)'\\s*,\\s*'(.*)'$"));
        // The first group is greedy, so the texts are parted at the last separator: 'a','b','c'
        // searches for a','b and inserts c.
        const QRegularExpressionMatch match = pair.match(AArguments);
        if (!match.hasMatch()) return AValue;
        QString search = match.captured(1);
        // The word CHR13CHR10 lets a template name a line break, which it could not hold as plain
        // characters within the item.
        if (search == QLatin1String("CHR13CHR10")) search = QStringLiteral("\r\n");
        // An empty search text would match at every position and spread the replacement through
        // the whole value.
        if (search.isEmpty()) return AValue;
        return QString(AValue).replace(search, match.captured(2));
    }
    default:
        return AValue;
    }
}

// The text that the template pass works on: a plain text, or the plain-text view of a rich text, whose changes go
// into the rich text at the same positions, each in the character format of the first character it replaces.
class TTemplateText {
public:
    // Whether FRich is set decides in every method which of the two modes applies. In a rich text
    // FRich is the master and FText only its view, so each change to FRich must be followed by a
    // new RichView.
    TTemplateText(const QString& ATemplate, bool AAsRTF) {
        if (!AAsRTF) {
            FText = ATemplate;
            return;
        }
        FRich = std::make_unique<TQuarvoRTF>();
        FRich->SetRTFString(ATemplate);
        FText = RichView();
    }

    // This refers to the working text itself, so positions found in it hold only until the next
    // Replace or ReplaceAll.
    const QString& Text() const { return FText; }
    // Replaces ALength characters from AStart; the result is the length of the inserted text in the view.
    qsizetype Replace(qsizetype AStart, qsizetype ALength, const QString& AValue) {
        if (!FRich) {
            FText.replace(AStart, ALength, AValue);
            return AValue.size();
        }
        // The inserted length is measured on the view, because a rich text may hold the value in a
        // different number of positions than AValue has characters. If the view grows from 50 to
        // 54 characters while 6 are replaced, 54 - 50 + 6 = 10 were inserted.
        const qsizetype before = FText.size();
        FRich->ReplaceRange(int(AStart), int(ALength), AValue);
        FText = RichView();
        return FText.size() - before + ALength;
    }
    void ReplaceAll(const QString& ASearch, const QString& AValue) {
        if (!FRich) {
            FText.replace(ASearch, AValue);
            return;
        }
        FRich->ReplaceAll(ASearch, AValue);
        FText = RichView();
    }
    // A line break: a paragraph in a rich text, a carriage return in a plain one.
    QString LineBreak() const { return FRich ? QStringLiteral("\r\n") : QStringLiteral("\r"); }
    // The rich text, or the plain text without its line feeds.
    QString Result() {
        // The plain branch changes FText, so this belongs at the end of a run. Removing the line
        // feeds leaves a lone carriage return for each CR LF of a value, the same break that
        // LineBreak gives for plain text.
        if (FRich) return FRich->GetRTFString();
        FText.remove(QLatin1Char('\n'));
        return FText;
    }

private:
    // One character for each position of the rich text, CR at the end of a paragraph.
    QString RichView() const { return FRich->GetTextRange(0, std::numeric_limits<int>::max()); }

    // Null for a plain text.
    std::unique_ptr<TQuarvoRTF> FRich;
    QString FText;
};

// One run of the template pass with its settings and the state between items.
class TTranslation {
public:
    // The object, the value kind, the record, the structure and the variables are held by
    // reference or pointer and must outlive the run. TRANSLATE_RecordData makes a new instance for
    // each call, so the state between items starts afresh, also in the nested calls of
    // EvaluateField.
    TTranslation(TQClass_QuarvoObject& AObject, int ALanguage, const QString& AUnitSystem, TQClass_Record* ARecord,
                 TQClass_TableStructure* AStructure, const TLTO_CalculatedLocTypeVars* AVars, int& AValueKind,
                 const QString& APredefinedINVID, TSVO_TransOpts AOptions)
        : FObject(AObject), FLanguage(ALanguage), FUnitSystem(AUnitSystem), FRecord(ARecord), FStructure(AStructure),
          FVars(AVars), FValueKind(AValueKind), FINVID(APredefinedINVID), FOptions(AOptions) {}

    QString Run(const QString& AMacro);

private:
    bool Has(TSVO_TransOpt AOption) const { return FOptions.Contains(AOption); }
    // Used for the variables that yield text; their numbers and dates stay bare so that a formula
    // can calculate with them. Field values do not pass through here but get the option bits
    // through FormatFieldData.
    QString Quoted(const QString& AText) const { return Has(to_StringInApostroph) ? Apostrophed(AText) : AText; }
    // False: the item cannot be resolved.
    bool EvaluateItem(const QString& AItem, QString& AText);
    // False means that the variable type is not handled; a variable without a value gives true and
    // an empty text.
    bool EvaluateVariable(int AVarType, int ANumber, const QString& AFormat, QString& AText);
    QString VariableText(int ANumber, const QString& AFormat);
    bool EvaluateField(const QString& AName, const QString& APrefix, const QString& ASuffix, const QString& AFormat,
                       const QString& ACondition, QString& AText);
    QString Surround(QString APrefix, const QString& AValue, const QString& ASuffix);
    // A table part searching a record ("(%Find:") with "%BoreholeVersion" and "%WellVersion" replaced by the
    // calculated variables 76 and 77 (empty without a list).
    QString WithSearchedVersions(QString ATablePart) const {
        // The replacement happens only when "%Find:" directly follows the first parenthesis; in
        // any other table part the two words are left as they are.
        const qsizetype open = ATablePart.indexOf(QLatin1Char('('));
        if (open < 0 || !ATablePart.mid(open + 1).startsWith(QLatin1String("%Find:"), Qt::CaseInsensitive))
            return ATablePart;
        ATablePart.replace(QLatin1String("%BoreholeVersion"), FVars ? FVars->GetValue(76) : QString(),
                           Qt::CaseInsensitive);
        ATablePart.replace(QLatin1String("%WellVersion"), FVars ? FVars->GetValue(77) : QString(), Qt::CaseInsensitive);
        return ATablePart;
    }
    QString ThroughUnitProducer(const TQClass_TableStructure* AStructure, const QString& AText);
    // The master record of the category's version that field 2 of the record holds; none without.
    TQClass_Record* MasterRecordOfVersion(TCategorieTableType ACategory, const TQClass_Record* ARecord) const {
        // The version is the value at index 2, read as an integer; text that is no number counts
        // as version 0.
        return ARecord ? FObject.CATTABS_GetMasterRecordByVersion(ACategory, TextToIntOrZero(ARecord->GetValue(2)))
                       : nullptr;
    }

    TQClass_QuarvoObject& FObject;
    int FLanguage;
    QString FUnitSystem;
    TQClass_Record* FRecord;
    TQClass_TableStructure* FStructure;
    const TLTO_CalculatedLocTypeVars* FVars;
    // The caller's variable. Items overwrite it as they are evaluated, so after a run it holds the
    // kind of the last item that set one.
    int& FValueKind;
    QString FINVID;
    TSVO_TransOpts FOptions;
    // Elevation of the object for number formats and calculations; Run replaces NaN by 0.
    double FElevation = 0;
    // Set when the template contains a calculation; EvaluateField then writes out exponents before
    // formatting.
    bool FWithCalc = false;
    // Set by a DEPTH or GDEPTH field, even an empty one, and cleared by the next Surround. Items
    // that yield nothing in between leave it set.
    bool FAfterDepth = false;
};

// The order of the steps matters: items are inserted first because calculations and alternatives
// are built from their results. With A = 2 and B = 3, "%CALC[$A$+$B$]" becomes "%CALC[2+3]" before
// it is calculated, and an alternative can only be judged empty once its items are resolved.
QString TTranslation::Run(const QString& AMacro) {
    FElevation = FObject.GENDATA_GetElevation();
    if (std::isnan(FElevation)) FElevation = 0;
    FWithCalc = AMacro.contains(QLatin1String("%CALC"), Qt::CaseInsensitive);
    TTemplateText text(AMacro, Has(to_AsRTF));

    // 1. items
    qsizetype from = 0;
    // Pairs up the "$" signs from left to right. In "$DEPTH$ m" start is 0, end is 6 and the
    // length is 7, both signs included. The search goes on behind the inserted text, so a "$"
    // inside a value does not open an item. A last "$" without a partner stays as text.
    for (;;) {
        const qsizetype start = text.Text().indexOf(QLatin1Char('$'), from);
        if (start < 0) break;
        const qsizetype end = text.Text().indexOf(QLatin1Char('$'), start + 1);
        if (end < 0) break;
        const qsizetype length = end - start + 1;
        QString value;
        if (EvaluateItem(text.Text().mid(start, length), value)) {
            // With this option a resolved but empty item stays in the text as written, with its
            // "$" signs, so that a later run can still fill it.
            if (value.isEmpty() && Has(to_KeepEmptyFieldMacro))
                from = end + 1;
            else
                from = start + text.Replace(start, length, value);
        } else if (Has(to_IgnoreUnknownFields)) {
            // Reached by items that fail outright, such as a form that SplitMacro rejects, an
            // unhandled variable type or a name of more than three parts. Unknown fields already
            // come back from EvaluateField as resolved and empty under this option.
            text.Replace(start, length, QString());
            from = start;
        } else {
            // The closing "$" is skipped too, so it cannot be taken for the opening sign of the
            // next item.
            from = end + 1;
        }
    }

    // 2. calculations
    if (!Has(to_WithOutCalc))
        for (;;) {
            // Each round searches from the beginning, so the loop relies on a calculated result
            // that contains no "%CALC" itself. An expression ends at the first "]" behind it.
            const qsizetype at = text.Text().indexOf(QLatin1String("%CALC"), 0, Qt::CaseInsensitive);
            if (at < 0) break;
            const qsizetype close = text.Text().indexOf(QLatin1Char(']'), at);
            if (close < 0) {
                // Marks the unclosed expression in the output. No "]" follows this place, so no
                // later expression could be closed either, and the loop ends.
                text.Replace(at, 5, QStringLiteral("%CERR"));
                break;
            }
            text.Replace(at, close - at + 1, CalculateCalcMacro(text.Text().mid(at, close - at + 1), FElevation, true));
        }

    // 3. brace alternatives
    if (!Has(to_WithOutOr)) {
        // In "{|b|c}" the parts are "", "b" and "c", and "b" is chosen; if all parts are empty,
        // the braces vanish with them. A part that holds only a blank is not empty and can win.
        // Braces do not nest, because the first "}" closes.
        from = 0;
        for (;;) {
            const qsizetype open = text.Text().indexOf(QLatin1Char('{'), from);
            if (open < 0) break;
            const qsizetype close = text.Text().indexOf(QLatin1Char('}'), open + 1);
            if (close < 0) break;
            QString chosen;
            for (const QString& part : text.Text().mid(open + 1, close - open - 1).split(QLatin1Char('|')))
                if (!part.isEmpty()) {
                    chosen = part;
                    break;
                }
            from = open + text.Replace(open, close - open + 1, chosen);
        }
    }

    // 4. line breaks and markers
    if (Has(to_UseChar13)) text.ReplaceAll(QStringLiteral("\\"), text.LineBreak());
    // Must follow the conversion of "\" into line breaks; done before it, the protected
    // backslashes of the field values would turn into breaks as well.
    if (Has(to_DBBackSlashTag)) text.ReplaceAll(QString(ProtectedBackslash), QStringLiteral("\\"));
    // Comes after the alternatives step, which would otherwise read the restored braces as its
    // own. Markers that were already in the template are turned back too.
    if (Has(to_SymboltoGK)) {
        text.ReplaceAll(BraceLeftMarker, QStringLiteral("{"));
        text.ReplaceAll(BraceRightMarker, QStringLiteral("}"));
    }
    return text.Result();
}

// Control goes from SplitMacro to either a variable or a field. A "%" name is looked up as a
// variable of the object type first; a name that is no variable gets its "%" back and is tried as
// a field.
bool TTranslation::EvaluateItem(const QString& AItem, QString& AText) {
    QString name, prefix, suffix, format, condition;
    bool percent = false;
    if (!SplitMacro(AItem, name, prefix, suffix, format, condition, percent)) return false;
    bool resolved = false;
    if (percent) {
        int varType = 0;
        QString varValue;
        const TQClass_ObjectTypeDefinitions* definitions = FObject.QuarvoObjectDefinitions();
        const QString descriptor = FObject.ObjectDescriptor();
        bool found = definitions && definitions->FindObjectTypeVarDefs(descriptor, name, varType, varValue);
        // The global definitions are asked only when they are a different set from the object's
        // own.
        if (!found && QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions != definitions)
            found = QuarvoObjectTypeDefinitions->FindObjectTypeVarDefs(descriptor, name, varType, varValue);
        if (found) {
            QString text;
            // Once a variable is found, there is no way back to a field: a type that
            // EvaluateVariable does not handle leaves the item unresolved.
            if (!EvaluateVariable(varType, TextToIntOrZero(varValue), format, text)) return false;
            // An empty variable drops its prefix and suffix, so "[, ]" leaves no stray comma.
            // Surround is not called then, and a pending depth mark stays for the next item.
            AText = text.isEmpty() ? QString() : Surround(prefix, text, suffix);
            resolved = true;
        } else {
            name.prepend(QLatin1Char('%'));
        }
    }
    if (!resolved) resolved = EvaluateField(name, prefix, suffix, format, condition, AText);
    // Done on the finished text, prefix and suffix included, and also on the joined texts of a
    // nested translation, whose own last step may have restored the braces.
    if (resolved && Has(to_GKtoSymbol)) {
        AText.replace(QLatin1Char('{'), BraceLeftMarker);
        AText.replace(QLatin1Char('}'), BraceRightMarker);
    }
    return resolved;
}

bool TTranslation::EvaluateVariable(int AVarType, int ANumber, const QString& AFormat, QString& AText) {
    switch (AVarType) {
    case 1:
    case 3:
    case 4:
    case 12:
    case 22:
        AText = VariableText(ANumber, AFormat);
        return true;
    case 2: {
        // the special text of the layer for the code group (below 33); the text kind by the format's first letter
        if (!FRecord || !FStructure || ANumber >= 33) {
            // Without a layer record the item counts as resolved and empty, so it disappears
            // instead of staying in the text.
            AText.clear();
            return true;
        }
        const QChar letter = AFormat.isEmpty() ? QChar() : AFormat[0].toUpper();
        // "C" selects SEP and "R" selects DIN, in either case; any other letter and an empty
        // format select Klartext.
        const TWB_WhatText kind = letter == QLatin1Char('C')   ? TWB_WhatText::SEP
                                  : letter == QLatin1Char('R') ? TWB_WhatText::DIN
                                                               : TWB_WhatText::Klartext;
        AText = Quoted(SpaceAfterPunctuation(
            FObject.LAYERS_CalculateRecordSpecialText(FRecord, FStructure, quint8(FLanguage), quint8(ANumber), kind)));
        return true;
    }
    default:
        return false;
    }
}

// Picks the source by the variable's number: the list of calculated variables, the layer
// functions, extra values of the record or the object itself. Without a list the listed values are
// empty. A number that no branch knows gives an empty text, which still counts as resolved.
QString TTranslation::VariableText(int ANumber, const QString& AFormat) {
    const QString listed = FVars ? FVars->GetValue(ANumber) : QString();
    const bool reformat = !Has(to_WithOutReformat);
    auto number = [&](const QString& AValue) {
        return reformat ? FormatNumberTextIfOptions(AValue, AFormat, FElevation) : AValue;
    };
    auto in = [&](int ALow, int AHigh) { return ANumber >= ALow && ANumber <= AHigh; };
    // Calculated from the record, not read from the list. A format that starts with "T" asks for
    // the long text.
    if (ANumber == 1 || ANumber == 79) {
        const bool longText = AFormat.startsWith(QLatin1Char('T'), Qt::CaseInsensitive);
        return Quoted(
            FObject.LAYERS_CalculateRecordNormText(FRecord, FStructure, FLanguage, 0, ANumber == 79, longText));
    }
    if (ANumber == 34 || ANumber == 35) {
        const QString table = FStructure ? FStructure->GetStructureDescriptor() : QString();
        return Quoted(FObject.LAYERS_CalcVUKETextDS(FRecord, table, ANumber, quint8(FLanguage)));
    }
    if (ANumber == 2 || ANumber == 6 || ANumber == 9 || ANumber == 10 || in(15, 32) || in(42, 53)) {
        // Reported through the same variable as a field's FieldTypeType. The numeric variables of
        // the next branch are formatted alike but leave the kind as it was.
        FValueKind = 2;
        return number(listed);
    }
    if (in(3, 5) || ANumber == 7 || ANumber == 8 || ANumber == 69 || in(71, 74) || ANumber == 78 || ANumber == 80)
        return number(listed);
    if (ANumber == 11 || in(55, 60) || ANumber == 65 || ANumber == 66) {
        FValueKind = 3;
        // With to_DateToFloat the stored number is passed on, so that a calculation can use it.
        if (Has(to_DateToFloat) || listed.isEmpty()) return listed;
        const TDateTime date = TextToFloatOrNaN(listed);
        // A text that is no number is shown as it stands instead of being formatted as a date.
        if (std::isnan(date)) return listed;
        if (reformat && !AFormat.isEmpty()) return FormatDateTime(AFormat, date, FormatSettings);
        return FormatDateTime(QStringLiteral("dd.mm.yyyy"), date, FormatSettings);
    }
    if (ANumber == 12) {
        if (Has(to_DateToFloat) || listed.isEmpty()) return listed;
        // The time is stored as the fraction of a day, so 0.75 stands for 18:00.
        const TDateTime time = TextToFloatOrNaN(listed);
        if (std::isnan(time)) return listed;
        if (reformat && !AFormat.isEmpty()) return FormatDateTime(AFormat, time, FormatSettings);
        return TimeToStr(time, FormatSettings);
    }
    if (ANumber == 13 || ANumber == 14 || in(39, 41) || ANumber == 76 || ANumber == 77) return Quoted(listed);
    if (ANumber == 81 || ANumber == 82) {
        // a layer's ground unit and description take the template functions of a field ("@Replace(...)")
        QString arguments;
        const TTemplateFunction function = FindTemplateFunction(AFormat, arguments);
        bool produced = false;
        // The flag for a final result is not needed here, since no formatting follows. The quoting
        // comes last, so that the function works on the bare text and not on the enclosing
        // apostrophes.
        return Quoted(reformat && function != TTemplateFunction::None
                          ? ApplyTemplateFunction(function, arguments, listed, produced)
                          : listed);
    }
    if (ANumber == 33) {
        if (AFormat.isEmpty() || listed.isEmpty()) return listed;
        // The format is a starting number: a listed 5 with the format "3" gives 5 + 3 - 1 = 7. A
        // format that is no number counts as 0.
        return QString::number(TextToIntOrZero(listed) + TextToIntOrZero(AFormat) - 1);
    }
    if (in(36, 38)) {
        const TQClass_FieldDefs* fields = FStructure ? FStructure->GetFieldDefs() : nullptr;
        if (!FRecord || !fields) return QString();
        // These three variables sit in the record behind its defined fields. With 10 fields,
        // variable 36 reads index 10 and variable 38 index 12.
        const QString value = FRecord->GetValue(fields->Count() + ANumber - 36);
        if (ANumber == 37) return Quoted(value);
        if (ANumber == 38) {
            FValueKind = 2;
            return number(value);
        }
        return value;
    }
    // An INVID given by the caller takes precedence over the one of the object's location.
    const QString invid = FINVID.isEmpty() ? FObject.INVID_GetLocationINVID() : FINVID;
    switch (ANumber) {
    case 54:
        return Quoted(invid);
    case 62:
        return Quoted(invid.left(6));
    case 63: {
        bool ok = false;
        // Reading the four characters as a number drops leading zeros: "0042" gives "42".
        // Characters that form no number give an empty text.
        const int value = invid.mid(6, 4).toInt(&ok);
        return ok ? QString::number(value) : QString();
    }
    case 64:
        return QStringLiteral("SelectedQOMObject");
    case 70:
        // Called anew for each item, so two such items in a template do not share one value.
        return NewGUIDText();
    case 75:
        return Quoted(FObject.ObjectDescriptor());
    default:
        return QString();
    }
}

QString TTranslation::ThroughUnitProducer(const TQClass_TableStructure* AStructure, const QString& AText) {
    // Most texts have no tag, and the early return saves them the producer. The callback captures
    // this run, which is possible because the producer does not live beyond the function.
    if (!AText.contains(QLatin1String("<#"))) return AText;
    auto producer = TQuarvoTranslateCOREProducer::CreateCustomQTCProducer(
        AStructure, FLanguage, FUnitSystem, TProducerType::transpt_MesUnit,
        [this](TQuarvoTranslateCOREProducer& Sender, const QString& ATag, const TStringList& AParams,
               QString& AReplace) { FObject.TRANSLATE_OnMacroText(Sender, ATag, AParams, AReplace); });
    return producer->ContentFromString(AText);
}

// After a depth, "[, ]" gives only the blank: in "$DEPTH$$[, ]COLOUR$" the comma is removed, so
// the colour follows the depth without one. Only leading commas go, and only for the first item
// with a value.
QString TTranslation::Surround(QString APrefix, const QString& AValue, const QString& ASuffix) {
    if (FAfterDepth) {
        while (APrefix.startsWith(QLatin1Char(','))) APrefix.remove(0, 1);
        FAfterDepth = false;
    }
    return APrefix + AValue + ASuffix;
}

// First settles table, record and field from the name, starting at the current row, then handles
// the special forms (COUNT, a literal, all records, a unit), and formats the value last. True with
// an empty AText means resolved but without a value.
bool TTranslation::EvaluateField(const QString& AName, const QString& APrefix, const QString& ASuffix,
                                 const QString& AFormat, const QString& ACondition, QString& AText) {
    AText.clear();
    TQClass_TableStructure* structure = FStructure;
    TQClass_Record* record = FRecord;
    bool generalData = IsObjectGeneralData(FObject, structure);
    QString tableName = structure ? structure->GetStructureDescriptor() : QString();
    // -2 means that the name gives no record number and -3 means all records of the table; other
    // numbers select one record.
    int recordNumber = -2;
    QString delimiter;
    const QStringList parts = NameParts(AName, structure);
    if (parts.isEmpty()) return Has(to_IgnoreUnknownFields);
    const QString fieldName = Trim(parts.last());
    if (parts.size() == 2) {
        const QString tablePart = WithSearchedVersions(parts[0]);
        QString named;
        TQClass_TableStructure* found =
            FObject.TABLES_FindMacroTable(tablePart, FINVID, named, recordNumber, delimiter);
        if (!found) {
            // This table name stands for the general data even where the search does not find it.
            // Any other name that is not found leaves the current table and record in place, and
            // the field is looked up there.
            if (SameText(named, QStringLiteral("LOCREGHD"))) {
                structure = FObject.TABLES_FindGenDataStructure();
                generalData = true;
                record = nullptr;
                tableName = structure ? structure->GetStructureDescriptor() : QString();
            }
        } else {
            // Has to be read before structure is overwritten, because the choice of the record
            // depends on the types of both tables.
            const int currentType = TableTypeOf(structure);
            const int namedType = TableTypeOf(found);
            structure = found;
            tableName = named;
            generalData = namedType == 1;
            if (generalData) {
                record = nullptr;
            } else if (recordNumber == -2) {
                // Without a record number the relation of the two tables decides: from a row of
                // type 2 or 19 to a table of type 18, or from type 23 to type 22, the master
                // record of the row's version is taken. The two project tables use their first
                // record. In other cases the current record is kept.
                if (namedType == 18 && (currentType == 2 || currentType == 19)) {
                    record = MasterRecordOfVersion(TCategorieTableType::CatT_LayerDescription, record);
                } else if (namedType == 22 && currentType == 23) {
                    record = MasterRecordOfVersion(TCategorieTableType::CatT_Pumpingtest, record);
                } else if (SameText(named, QStringLiteral("PRJMGR")) ||
                           SameText(named, QStringLiteral("PRJMGR_KovraE"))) {
                    record = FObject.TABLES_GetRecord(named, 0, -1);
                }
            } else if (recordNumber != -3) {
                record = FObject.TABLES_GetRecord(named, recordNumber, -1);
            }
        }
    } else if (parts.size() == 3) {
        QString outerName, innerName;
        int outerNumber = -2;
        TQClass_TableStructure* outer =
            FObject.TABLES_FindMacroTable(WithSearchedVersions(parts[0]), FINVID, outerName, outerNumber, delimiter);
        TQClass_TableStructure* inner =
            FObject.TABLES_FindMacroTable(WithSearchedVersions(parts[1]), FINVID, innerName, recordNumber, delimiter);
        // The inner number is set aside and recordNumber goes back to -2, so that an inner -3 does
        // not start the loop over all records further down.
        const int innerNumber = recordNumber;
        recordNumber = -2;
        if (outer && inner) {
            const int outerType = TableTypeOf(outer);
            const int innerType = TableTypeOf(inner);
            structure = inner;
            tableName = innerName;
            generalData = false;
            // the outer record names a temporary table of its category, which holds the inner record
            TCategorieTableType category = TCategorieTableType::CatT_LayerDescription;
            if (outerType == 22 && innerType == 23) category = TCategorieTableType::CatT_Pumpingtest;
            if ((outerType == 22 && innerType == 23) || (outerType == 18 && (innerType == 2 || innerType == 19))) {
                const TQClass_Record* outerRecord =
                    outerNumber >= 0 ? FObject.TABLES_GetRecord(outerName, outerNumber, -1) : record;
                // Value 2 of the outer record is the key of the temporary table. The outer record
                // is the numbered one or, without a number, the current row.
                const TQClass_Table* temporary =
                    outerRecord ? FObject.TTABS_FindTempTable(category, TextToIntOrZero(outerRecord->GetValue(2)))
                                : nullptr;
                // Without an inner number there is no record, and the field is resolved with an
                // empty value.
                record = temporary && innerNumber >= 0 ? temporary->FindTypeDependedRecord(innerNumber) : nullptr;
            }
        }
    } else if (parts.size() > 3) {
        return false;
    }

    // Tested before the field search, so COUNT means the number of records even in a table with a
    // field of that name. The maximum turns a negative count into 0, and prefix and suffix are not
    // added.
    if (SameText(fieldName, QStringLiteral("COUNT"))) {
        AText = QString::number(std::max(0, FObject.TABLES_GetRecordCount(tableName)));
        return true;
    }
    // A quoted text with a condition is shown when the record meets the condition and is empty
    // otherwise; without a record it is shown unchecked. The length test keeps a single apostrophe
    // from counting as both the opening and the closing one.
    if (!ACondition.isEmpty() && fieldName.size() >= 2 && fieldName.startsWith(QLatin1Char('\'')) &&
        fieldName.endsWith(QLatin1Char('\''))) {
        AText = fieldName.mid(1, fieldName.size() - 2);
        if (record && structure && !RecordMatchesCondition(ACondition, record, structure->GetFieldDefs()))
            AText.clear();
        return true;
    }
    if (recordNumber == -3) {
        // The nested item has no table part, so each nested translation reads the field straight
        // from the record it is given and does not come back to this loop.
        const QString single = QLatin1Char('$') + fieldName +
                               (AFormat.isEmpty() ? QString() : QLatin1Char('@') + AFormat) + QLatin1Char('$');
        QStringList texts;
        const int count = FObject.TABLES_GetTypeDependedRecordCount(tableName, -1);
        for (int i = 0; i < count; ++i) {
            const QString text =
                FObject.TRANSLATE_RecordData(single, FLanguage, FUnitSystem, FObject.TABLES_GetRecord(tableName, i, -1),
                                             structure, FVars, FValueKind, FINVID, FOptions);
            // Empty texts are left out so that no delimiter stands alone: "a", "" and "c" joined
            // with "; " give "a; c".
            if (!text.isEmpty()) texts.append(text);
        }
        AText = texts.join(delimiter);
        return true;
    }

    // the field and its value
    TQClass_FieldDef* field = nullptr;
    QString value;
    if (generalData) {
        // General data is fetched from the object by field name; the record plays no part in it.
        field = FObject.GENDATA_FindField(fieldName, structure);
        if (field) value = FObject.GENDATA_GetFieldContent(fieldName);
    } else if (structure) {
        const int index = structure->GetFieldDefs()->FindFieldIndex(fieldName);
        field = index >= 0 ? structure->GetFieldDefs()->FieldDef(index) : nullptr;
        // A known field without a record keeps an empty value. That is not the same as an unknown
        // field, which leaves the item unresolved unless unknown fields are ignored.
        if (field && record) value = record->GetValue(index);
    }
    if (!field) return Has(to_IgnoreUnknownFields);
    // A failed condition makes the value empty, so prefix and suffix are dropped with it.
    if (!ACondition.isEmpty() && record && !RecordMatchesCondition(ACondition, record, structure->GetFieldDefs()))
        value.clear();
    const bool depthField =
        SameText(fieldName, QStringLiteral("DEPTH")) || SameText(fieldName, QStringLiteral("GDEPTH"));

    // Asks for the unit instead of the value. It is answered before the test for an empty value,
    // so a heading can show the unit of a field without data; prefix and suffix are not added.
    if (AFormat.startsWith(QLatin1Char('~'))) {
        // a value of a data sequence is in the unit of its sequence type's value field
        const QString symbol =
            TableTypeOf(structure) == dataseq::ValuesType && field->IsDataSequenceValueField()
                ? (record && record->ParentTable()
                       ? FObject.DATASEQ_GetSystemValueFieldUnit(record->ParentTable()->TableDescriptor(), FUnitSystem)
                       : QString())
                : FieldUnitSymbol(field, FUnitSystem);
        if (SameText(AFormat, QStringLiteral("~US")))
            AText = QuarvoUnitSystem ? QuarvoUnitSystem->GetUnitSymbolShortname(symbol, quint16(FLanguage)) : QString();
        else if (SameText(AFormat, QStringLiteral("~UL")))
            AText = QuarvoUnitSystem ? QuarvoUnitSystem->GetUnitSymbolLongname(symbol, quint16(FLanguage)) : QString();
        else
            AText = symbol;
        return true;
    }
    FValueKind = int(field->FieldTypeType());
    QString arguments;
    const TTemplateFunction function = FindTemplateFunction(AFormat, arguments);
    bool produced = false;
    QString format = AFormat;
    if (function != TTemplateFunction::None) {
        // The format text is used up by the function, so a later FormatFieldData must not read it
        // as a number or date format.
        format.clear();
        // A dictionary value is formatted first, so that the function works on the resulting text
        // and not on the stored entry.
        if (field->IsDicField() && !value.isEmpty())
            value = structure->FormatFieldData(fieldName, value, QString(), quint16(FLanguage), FElevation,
                                               quint32(FOptions.ToUInt64()));
        value = ApplyTemplateFunction(function, arguments, value, produced);
    } else if (AFormat.contains(QLatin1String("<#"))) {
        auto producer = TQuarvoTranslateCOREProducer::CreateCustomQTCProducer(
            fieldName, TProducerType::transpt_ParamExt,
            [this](TQuarvoTranslateCOREProducer& Sender, const QString& ATag, const TStringList& AParams,
                   QString& AReplace) { FObject.TRANSLATE_OnMacroText(Sender, ATag, AParams, AReplace); });
        // Here the format itself is the output, with its tags answered by TRANSLATE_OnMacroText;
        // the field's value, prefix and suffix are not used.
        AText = producer->ContentFromString(AFormat);
        return true;
    }
    // Nothing is shown for an empty field, not even its prefix and suffix. An empty depth is still
    // noted, so the next item loses its leading comma and the line does not begin with one.
    if (value.isEmpty()) {
        if (depthField) FAfterDepth = true;
        return true;
    }
    if (FWithCalc && field->EditExponent()) value = ExpandExponent(value);
    if (!produced)
        value = structure->FormatFieldData(fieldName, value, format, quint16(FLanguage), FElevation,
                                           quint32(FOptions.ToUInt64()));
    // Backslashes in the data would become line breaks in the last step of a run with
    // to_UseChar13. They turn into blanks or, failing that option, into the protected character;
    // with neither option they stay as they are.
    if (Has(to_DBFieldCharSpace))
        value.replace(QLatin1Char('\\'), QLatin1Char(' '));
    else if (Has(to_DBBackSlashTag))
        value.replace(QLatin1Char('\\'), ProtectedBackslash);
    // Only prefix and suffix go through the producer, so a "<#" that occurs in the data remains
    // plain text.
    AText = Surround(ThroughUnitProducer(structure, APrefix), value, ThroughUnitProducer(structure, ASuffix));
    // Has to follow Surround, which clears the mark; set earlier, it would be used up by the
    // depth's own prefix.
    if (depthField) FAfterDepth = true;
    return true;
}

} // namespace

// ---- translation

QString TQClass_QuarvoObject::TRANSLATE_RecordData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                                   TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                                   const TLTO_CalculatedLocTypeVars* AVars, int& AValueKind,
                                                   const QString& APredefinedINVID, TSVO_TransOpts AOptions) {
    if (AMacro.isEmpty()) return QString();
    // The global language setting is replaced here by the object's own language, so the run and
    // its nested calls work with a definite one.
    TTranslation translation(*this, ALanguage == GlobalTranslationLanguage ? GetLanguageID() : ALanguage, AUnitSystem,
                             ARecord, AStructure, AVars, AValueKind, APredefinedINVID, AOptions);
    return translation.Run(AMacro);
}

QString TQClass_QuarvoObject::TRANSLATE_RecordData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                                   TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                                   TSVO_TransOpts AOptions) {
    // This caller does not ask for the value kind, but the run needs a variable to write it to.
    int kind = 0;
    return TRANSLATE_RecordData(AMacro, ALanguage, AUnitSystem, ARecord, AStructure, nullptr, kind, QString(),
                                AOptions);
}

QString TQClass_QuarvoObject::TRANSLATE_GeneralData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                                    const TLTO_CalculatedLocTypeVars* AVars, int& AValueKind,
                                                    const QString& APredefinedINVID, TSVO_TransOpts AOptions) {
    // General data has no record: the null record makes the fields come from the object through
    // the general data structure.
    return TRANSLATE_RecordData(AMacro, ALanguage, AUnitSystem, nullptr, TABLES_FindGenDataStructure(), AVars,
                                AValueKind, APredefinedINVID, AOptions);
}

QString TQClass_QuarvoObject::TRANSLATE_GeneralData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                                    TSVO_TransOpts AOptions) {
    int kind = 0;
    return TRANSLATE_GeneralData(AMacro, ALanguage, AUnitSystem, nullptr, kind, QString(), AOptions);
}

// Besides returning the text, this writes it into the record's description field and marks the
// record as updated. An empty template also writes an empty text over the old description. With an
// index of -1, or without a record, structure or field, nothing is written.
QString TQClass_QuarvoObject::TRANSLATE_GenerateDescription(TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                                            int ADescriptionFieldIndex, int ALayerID) {
    if (ADescriptionFieldIndex == -1 || !ARecord || !AStructure) return QString();
    const TQClass_FieldDef* field = AStructure->GetFieldDefs()->FieldDef(ADescriptionFieldIndex);
    if (!field) return QString();
    const QString descriptor = AStructure->GetStructureDescriptor();
    QString macro;
    if (SameText(descriptor, QStringLiteral("MXBSGRND"))) {
        macro = QStringLiteral("$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]CEMENT$"
                               "$[, ]STRENGTH$$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$");
    } else {
        const QString name =
            ALayerID == -1 ? QStringLiteral("MainLayerDescription") : QStringLiteral("SubLayerDescription");
        if (QuarvoConfig) {
            // The macro is sought from the special to the general: first the name with the table's
            // descriptor and "_" in front, then the bare name, then the object type's variable of
            // type 13. A layer ID of -1 selects the main layer's macro.
            macro = QuarvoConfig->TextMacros.Values(descriptor + QLatin1Char('_') + name);
            if (macro.isEmpty()) macro = QuarvoConfig->TextMacros.Values(name);
        }
        if (macro.isEmpty())
            if (const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions())
                definitions->GetObjectTypeVarValueByType(ObjectDescriptor(), 13, macro);
    }
    QString text = TRANSLATE_RecordData(macro, AStructure->GetLanguageID(), QString(), ARecord, AStructure, {});
    // If the first items are empty, the text starts with the prefix of a later one, such as ", ".
    // The separators are removed before the cut to the field length, so they take no room from the
    // description.
    qsizetype lead = 0;
    while (lead < text.size() && (text[lead] == QLatin1Char(' ') || text[lead] == QLatin1Char(','))) ++lead;
    text.remove(0, lead);
    // A field length of 0 sets no limit of its own; 4096 characters apply then.
    text.truncate(field->Field_Len() == 0 ? 4096 : field->Field_Len());
    if (SameText(descriptor, QStringLiteral("Z1SRCLAS")) && !text.isEmpty()) text[0] = text[0].toUpper();
    ARecord->SetValue(ADescriptionFieldIndex, text);
    ARecord->SetRecordState(TRecordState::trst_update);
    return text;
}

void TQClass_QuarvoObject::TRANSLATE_OnMacroText(TQuarvoTranslateCOREProducer& Sender, const QString& ATag,
                                                 const TStringList& AParams, QString& AReplaceText) {
    // Cleared first, so a tag that neither branch knows is replaced by nothing.
    AReplaceText.clear();
    if (Sender.FProducerType == TProducerType::transpt_MesUnit && SameText(ATag, QStringLiteral("MesUnit"))) {
        // The tag names its field in the FieldName parameter; the unit is that of the producer's
        // own table and unit system. An unknown field gives an empty text.
        const TQClass_FieldDefs* fields = Sender.FTableStructure ? Sender.FTableStructure->GetFieldDefs() : nullptr;
        const int index = fields ? fields->FindFieldIndex(AParams.Values(QStringLiteral("FieldName"))) : -1;
        if (index >= 0) AReplaceText = FieldUnitSymbol(fields->FieldDef(index), Sender.FUnitSystem);
    }
    // "ParamExt": the field name is a measurement data type, ":" and one of its fields; the answer is the property
    // of that field that ExtType names, in the system's measurement description
    if (Sender.FProducerType == TProducerType::transpt_ParamExt && SameText(ATag, QStringLiteral("ParamExt")) &&
        QuarvoMeasurementDescription) {
        // The first colon parts type and field, so "A:B:C" gives "A" and "B:C". A colon at
        // position 0 leaves no type name, and the answer stays empty.
        const qsizetype colon = Sender.FFieldName.indexOf(QLatin1Char(':'));
        if (colon > 0)
            AReplaceText = QuarvoMeasurementDescription->COMPLEX_GetFieldProperty(
                Sender.FFieldName.left(colon), Sender.FFieldName.mid(colon + 1),
                AParams.Values(QStringLiteral("ExtType")));
    }
}

void TQClass_QuarvoObject::TRANSLATE_BuildParameters(const QString& ATableDesc, TQClass_QuarvoTree* ATree,
                                                     TQClass_QuarvoTreeNode* AParentNode, bool AWithVariables) const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    if (!ATree || !definitions) return;
    using enum TLTO_BuildFieldListOption;
    // -1 stands for no variables. The kinds chosen below (1, 2, 4 and 12) are among the types that
    // EvaluateVariable resolves.
    int kind1 = -1;
    int kind2 = -1;
    TLTO_BuildFieldListOptions options{lbtvo_addsingletable};
    if (AWithVariables) {
        const int type = TableTypeOf(TABLES_FindDataStructure(ATableDesc));
        if (type == 2 || type == 19 || type == 40) {
            kind1 = 1;
            kind2 = 2;
        } else if ((type >= 4 && type <= 8) || type == 15 || (type >= 27 && type <= 32)) {
            kind1 = 12;
        } else if (type == 9) {
            kind1 = 4;
        }
        // The option for variables is added only when the table type has a kind to offer; a tree
        // for any other table holds the fields alone.
        if (kind1 != -1) options.Include(lbtvo_locvars);
    }
    definitions->BuildObjectTypeParameters(ATree, AParentNode, ObjectDescriptor(), ATableDesc, kind1, kind2, options,
                                           QString());
}

void TQClass_QuarvoObject::FireParserMessage(const QString& AMessage) {
    if (!OnParserMessage) return;
    if (IsSEP3()) {
        const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
        const TQClass_ObjectType* type = definitions ? definitions->FindObjectType(ObjectDescriptor(), false) : nullptr;
        // SEP3 objects whose type is older than this version send no messages. If the type is not
        // found, the message is sent.
        if (type && type->VersionIsLower(QStringLiteral("3.4.3"))) return;
    }
    OnParserMessage(AMessage);
}

QString TQClass_QuarvoObject::RUNTIME_CalcSimpleMacros(const QString& AMacro) {
    // The clock is read once, so that date and time belong to the same moment; two readings around
    // midnight could pair the old date with the new time.
    const TDateTime now = QuarvoObjectClock();
    const double day = std::floor(now);
    TLTO_CalculatedLocTypeVars vars;
    auto date = std::make_unique<TLTO_CalculatedLocTypeVar>();
    date->ID = 11;
    // VariableText reads both values back as numbers. For a clock of 45000.75, variable 11 gets
    // the day 45000 and variable 12 the fraction 0.75, which is 18:00.
    date->Value = QString::number(qint64(day));
    vars.Add(std::move(date));
    auto time = std::make_unique<TLTO_CalculatedLocTypeVar>();
    time->ID = 12;
    time->Value = FloatToStr(now - day, FormatSettings);
    vars.Add(std::move(time));
    int kind = 0;
    return TRANSLATE_GeneralData(AMacro, InterfaceTranslationType(), CurrentUnitSystem, &vars, kind, QString(), {});
}

} // namespace quarvo
