// LAYERS_: the sign parts of layer records, their norm texts, special and feature texts, the default text templates
// of tables and the field names of sign levels.
//
// Coded fields are cut into codes by the dictionary code parser and each code is read from its dictionary: its
// definition for the drawing standard gives signs and abbreviation, that for the text standard the long text. A
// field whose dictionary is not loaded gives nothing. SEP3 layer descriptions are read by the SEP3 grammar of the
// dictionaries, which is not part of this program yet: their sign parts raise an internal error rather than give a
// layer without its components.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "definitions/TDictionaryParseHelper.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "platform/Exceptions.h"
#include "platform/LeastForm.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

namespace {

// The definition of the standard; the default definition for 0.
const TQClass_DictionaryCodeDef* DefinitionOf(const TQClass_DictionaryCode* ACode, quint16 AStandard) {
    // A null code passes through as a null definition, so callers may hand in the result of a
    // failed search and test the definition alone, as the list part of Component does with its
    // FindCode result.
    if (!ACode) return nullptr;
    return AStandard == 0 ? ACode->CodeDefs()->DefaultCodeDef() : ACode->CodeDefs()->FindCodeDef(AStandard);
}

// The code of the parser's current piece, with its marker.
const TQClass_DictionaryCode* CodeOfCut(const TDictionaryParseHelper& AParser) {
    // The dictionary to search is the one the parser settled on for this piece, which is why
    // callers go through here rather than search the field's own dictionary. The search gets a
    // local copy of the marker, so the parser keeps its own value.
    if (!AParser.FinalDictionary || AParser.CutTeil.isEmpty()) return nullptr;
    QChar marker = AParser.FZ;
    return AParser.FinalDictionary->SEARCH_CODEExt(AParser.CutTeil, marker, nullptr);
}

// The cuts of a coded field in the sign-part and special-text loops: a cut ending with ")" closes a bracket and is
// skipped, so are the cuts inside the bracket; a cut ending with "(" is processed and opens it.
class TBracketRule {
public:
    // Whether the current cut is processed.
    bool Process(const TDictionaryParseHelper& AParser) {
        // With cuts "a(", "b,", "c)" and "d", the first is processed and opens the bracket, "b,"
        // and "c)" are skipped, and "d" is processed again. A closing cut is skipped even when no
        // bracket is open.
        if (AParser.CutChar == QLatin1Char(')')) {
            FOpen = false;
            return false;
        }
        return !FOpen;
    }
    // After a processed cut.
    void After(const TDictionaryParseHelper& AParser) {
        // Callers must reach this only for a processed cut. It comes after the work on the cut,
        // because the cut that opens a bracket still counts itself.
        if (AParser.CutChar == QLatin1Char('(')) FOpen = true;
    }

private:
    // A flag and not a depth: the first ")" closes the bracket however many "(" stood inside it.
    // Each field needs a new rule, so that an unclosed bracket does not silence the next field.
    bool FOpen = false;
};

// Record and structure are used without a test, so callers must have refused null before. The
// structure supplies the SEP settings of the field, which have to come from the same index as the
// value.
std::unique_ptr<TDictionaryParseHelper> NewParser(const TQClass_Record* ARecord,
                                                  const TQClass_TableStructure* AStructure, int AFieldIndex,
                                                  const QString& ADictionaryDesc) {
    return std::make_unique<TDictionaryParseHelper>(*QuarvoDictionaryRegistration, ARecord->GetValue(AFieldIndex),
                                                    ADictionaryDesc, AStructure->IsSEPCompatible(AFieldIndex),
                                                    AStructure->GetSEPDefWB(AFieldIndex));
}

// A bar width or start from a percent formula: the rounded number, -1 for a text that is no number.
int PercentNumber(const QString& AText) {
    bool ok = false;
    const double value = TryTextToFloat(Trim(AText), ok);
    // The limit of 1e6 and the finite test keep the conversion to int within range. The result is
    // not limited to 0 to 100: 49.6 gives 50, but 150 stays 150 and -3 stays -3, so the callers
    // test the range themselves.
    return ok && std::isfinite(value) && std::abs(value) < 1e6 ? int(DelphiRound(value)) : -1;
}

// The sign parts of one coded field.
class TFieldSignParts {
public:
    // The object keeps references to record, structure, list and refs, so it must not outlive
    // them. It serves one field only, because the state of the main part is never reset.
    TFieldSignParts(const TQClass_Record& ARecord, const TQClass_TableStructure& AStructure, TWBO_GAnteile& AList,
                    TConsistencyRefs& ARefs, quint16 ADrawing, quint16 AText)
        : FRecord(ARecord), FStructure(AStructure), FList(AList), FRefs(ARefs), FDrawing(ADrawing), FText(AText) {}

    void Run(TDictionaryParseHelper& AParser, const TQClass_Dictionary& AFieldDictionary);

private:
    void Consistency(const TDictionaryParseHelper& AParser);
    void Component(TDictionaryParseHelper& AParser);
    void AddPart(TDictionaryParseHelper& AParser, const TQClass_DictionaryCode& ACode,
                 const TQClass_DictionaryCodeDef& ADrawingDef, const TQClass_DictionaryCodeDef& ATextDef, int ARelWide,
                 int ARelStart);
    // A field the table does not have gives NaN, as does the lookup of a text that is no number.
    // NaN fails each range comparison, so the caller needs no separate test for a missing value.
    double FieldValue(const char* AName) const {
        const int index = FStructure.GetFieldDefs()->FindFieldIndex(QLatin1String(AName));
        return index >= 0 ? TextToFloatOrNaN(FRecord.GetValue(index)) : std::nan("");
    }

    const TQClass_Record& FRecord;
    const TQClass_TableStructure& FStructure;
    TWBO_GAnteile& FList;
    TConsistencyRefs& FRefs;
    quint16 FDrawing;
    quint16 FText;
    // Set once a processed cut ends with the main cut character of the dictionary. From then on
    // AddPart drops parts of high number or percentage.
    bool FMainPartEnded = false;
};

// Walks the cuts of the field in order and hands each usable one first to Consistency, then to
// Component. Bracket and main-part state are carried from cut to cut, so the order of the steps in
// the loop matters.
void TFieldSignParts::Run(TDictionaryParseHelper& AParser, const TQClass_Dictionary& AFieldDictionary) {
    // A dictionary without a main cut character gives a null character here, and the whole field
    // then counts as main part.
    const QChar mainCut = AFieldDictionary.Description()->Dic_CutMain;
    TBracketRule bracket;
    for (;;) {
        AParser.NextCut();
        if (AParser.CutCode <= 1) break;
        // The jump also passes over the main cut test below, so a main cut character inside a
        // bracket does not end the main part.
        if (!bracket.Process(AParser)) continue;
        if (AParser.FinalDictionary && !AParser.CutTeil.isEmpty()) {
            // Consistency comes before the exclusion test and therefore also sees codes that
            // SkipExcluseCodes turns away from the components.
            Consistency(AParser);
            if (!AParser.SkipExcluseCodes()) Component(AParser);
        }
        // Set only after the cut was processed: the code that ends with the main cut character
        // still belongs to the main part, and the limits of AddPart begin with the next one. Cuts
        // without text or dictionary reach this line too.
        if (!mainCut.isNull() && AParser.CutChar == mainCut) FMainPartEnded = true;
        bracket.After(AParser);
    }
}

void TFieldSignParts::Consistency(const TDictionaryParseHelper& AParser) {
    // DrawType 0 marks a free slot. The slots belong to the caller and are filled across the
    // fields of a record: the first consistency code takes slot 0, the second slot 1, and later
    // ones are ignored.
    if (FRefs[1].DrawType != 0) return;
    const TQClass_DictionaryCode* code = CodeOfCut(AParser);
    if (!code || !code->IsKonsistenz()) return;
    const TQClass_DictionaryCodeDef* drawing = DefinitionOf(code, FDrawing);
    // With equal standards the definition already found is used again, which saves a second
    // search.
    const TQClass_DictionaryCodeDef* text = FText == FDrawing ? drawing : DefinitionOf(code, FText);
    if (!drawing || !text) return;
    TConsistencyRef& slot = FRefs[0].DrawType == 0 ? FRefs[0] : FRefs[1];
    slot.DrawType = drawing->Graphic()->GraphicType();
    slot.SymbolNr = drawing->Graphic()->SymbolNumber();
    slot.FillSign = drawing->Sign()->DrawSign();
    slot.LegendText = text->LongWithoutComment();
}

// Turns one code into sign parts. Without a percent formula it gives one part of the sign's own
// bar width; with one, the formula is tried as the named soil rule, then as a pair of percentages,
// and last as a list of codes, which can give several parts or none.
void TFieldSignParts::Component(TDictionaryParseHelper& AParser) {
    const TQClass_DictionaryCode* code = CodeOfCut(AParser);
    // Codes with a symbol group other than 0 give no component, though Consistency may already
    // have taken them.
    if (!code || code->SymbolLogGroup() != 0) return;
    const TQClass_DictionaryCodeDef* drawing = DefinitionOf(code, FDrawing);
    const TQClass_DictionaryCodeDef* text = DefinitionOf(code, FText);
    // Both definitions are needed: signs, colours and abbreviation come from the drawing one, the
    // long text from the text one. If either is missing, the code gives no part.
    if (!drawing || !text) return;
    const TQClass_DictionaryCodeSign& sign = *drawing->Sign();
    const QString formula = sign.PercentFormula();
    if (formula.isEmpty()) {
        AddPart(AParser, *code, *drawing, *text, sign.BarWide(), 0);
        return;
    }
    if (SameText(formula, QStringLiteral("BBAY_GROBBODEN"))) {
        const double minimum = FieldValue("GRBMIN");
        const double maximum = FieldValue("GRBMAX");
        // Written as minimum plus half the span: 20 and 40 give 30. If either field is missing or
        // unreadable, the mean is NaN, the test below fails and no part is added.
        const double mean = minimum + (maximum - minimum) / 2;
        if (mean >= 0 && mean <= 100) AddPart(AParser, *code, *drawing, *text, int(DelphiRound(mean)), 0);
        return;
    }
    // "10%-40%" is cut at the first "%", the "-" and the next "%" behind it: the start becomes 10
    // and the second number, 40, is passed on as the width.
    if (formula.count(QLatin1Char('%')) == 2 && formula.count(QLatin1Char('-')) == 1) {
        // start%-end%
        const qsizetype firstPercent = formula.indexOf(QLatin1Char('%'));
        const qsizetype minus = formula.indexOf(QLatin1Char('-'));
        int start = PercentNumber(formula.left(firstPercent));
        // A start that is unreadable or outside 0 to 100 falls back to 0, so the part is still
        // drawn from the beginning of the bar.
        if (start < 0 || start > 100) start = 0;
        const qsizetype endPercent = formula.indexOf(QLatin1Char('%'), minus + 1);
        // The text between "-" and the next "%" holds the number. When both percent signs stand
        // before the "-", no end is found and the empty text leads to the width 100 below.
        const QString widthText = endPercent < 0 ? QString() : formula.mid(minus + 1, endPercent - minus - 1);
        bool ok = false;
        TryTextToFloat(Trim(widthText), ok);
        // A text that is no number and a number out of range are told apart: the first gives the
        // full width 100, the second, such as 150, the sign's own bar width. PercentNumber alone
        // answers -1 for a bad text and could not be told from a written -1.
        int width = ok ? PercentNumber(widthText) : 100;
        if (ok && (width < 0 || width > 100)) width = sign.BarWide();
        AddPart(AParser, *code, *drawing, *text, width, start);
        return;
    }
    // code[=number], ... of the final dictionary
    for (const QString& entry : formula.split(QLatin1Char(','))) {
        const qsizetype equal = entry.indexOf(QLatin1Char('='));
        // The listed codes are looked up in the dictionary of the current piece, with blanks
        // around them removed. An entry that is not found there, or lacks one of the two
        // definitions, is passed over and the rest of the list still counts.
        const TQClass_DictionaryCode* listed =
            AParser.FinalDictionary->Codes()->FindCode(Trim(equal < 0 ? entry : entry.left(equal)), false);
        const TQClass_DictionaryCodeDef* listedDrawing = DefinitionOf(listed, FDrawing);
        const TQClass_DictionaryCodeDef* listedText = DefinitionOf(listed, FText);
        if (!listedDrawing || !listedText) continue;
        // In "A=30,B" the first entry gets the width 30 and the second, having no number, that of
        // its own sign. An unreadable number or one outside 0 to 100 is treated like a missing
        // one.
        int width = equal < 0 ? -1 : PercentNumber(entry.mid(equal + 1));
        if (width < 0 || width > 100) width = listedDrawing->Sign()->BarWide();
        // The definitions are those of the listed code, while the original code still decides the
        // separator option and the parser's text remains the code of the part.
        AddPart(AParser, *code, *listedDrawing, *listedText, width, 0);
    }
}

// Derives percentage and norm extension from the number of the cut, applies the limit behind the
// main part and appends the finished part to the caller's list.
void TFieldSignParts::AddPart(TDictionaryParseHelper& AParser, const TQClass_DictionaryCode& ACode,
                              const TQClass_DictionaryCodeDef& ADrawingDef, const TQClass_DictionaryCodeDef& ATextDef,
                              int ARelWide, int ARelStart) {
    const TQClass_DictionaryCodeSign& sign = *ADrawingDef.Sign();
    // A cut without a number takes the intensity of the sign. The value is written back to the
    // parser, so for a formula with several codes the further entries find the number already set,
    // unless that intensity was 0.
    if (AParser.Zahl == 0) AParser.Zahl = sign.Intensity();
    const int number = AParser.Zahl;
    int percent = 0;
    QString extension;
    // Numbers from 10 to 25 carry their percentage themselves: 12 gives 120, and the largest, 250,
    // still fits the quint8 of SignProz. These parts have no norm extension; other numbers take
    // both values from the parameters of the dictionary.
    if (number >= 10 && number <= 25) {
        percent = 10 * number;
    } else {
        percent = AParser.FinalDictionary->PARAMS_GetProzent(number);
        extension = AParser.FinalDictionary->PARAMS_GetNormExtension(number, FDrawing);
    }
    // Behind the main part only minor components are taken: a number of 12 is dropped there, while
    // a 3 stays as long as the dictionary gives it a percentage of at most 99.
    if (FMainPartEnded && (number > 9 || percent > 99)) return;
    auto part = std::make_unique<TWBO_GA>();
    part->SignCode = AParser.CutTeil;
    part->SignRepl = ADrawingDef.Norm();
    part->SignDExt = extension;
    part->SignLong = ATextDef.LongWithoutComment();
    // Intensity is that of the sign definition, while OriZahl below keeps the number in use for
    // this cut. NormTextOfSignParts filters and separates by Intensity, so the two must not be
    // exchanged.
    part->Intensity = sign.Intensity();
    part->UseCommaSeparator = ACode.TranslateOptionUseCommaSeparator();
    part->OriZahl = quint8(number);
    part->SignProz = quint8(percent);
    part->RelWide = quint8(ARelWide);
    part->RelStart = quint8(ARelStart);
    part->SignNo1 = sign.Sign1();
    part->SignNo2 = sign.Sign2();
    part->SignC = sign.SignColor();
    part->BackC = sign.BackColor();
    // The list takes over ownership; the part must not be used after this call.
    FList.AddAnteil(std::move(part));
}

bool IsLayerTableType(int ATableType) {
    // For these table types LAYERS_GetDefaultMacro builds a template that begins at the lower
    // depth field; other types get a plain list of their fields.
    return ATableType == 2 || ATableType == 19 || ATableType == 40;
}

// "%MACRON" draws an overline: U+0304 behind a single character, U+035E behind every character but the last.
QString WithExtension(const QString& AText, const QString& AExtension) {
    // Any other extension, the empty one included, is simply appended to the text.
    if (AExtension != QLatin1String("%MACRON")) return AText + AExtension;
    if (AText.size() == 1) return AText + QChar(0x0304);
    QString result;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        result += AText[i];
        // U+035E spans the character before it and the one after it, so the last character needs
        // none: "abc" becomes a, U+035E, b, U+035E, c.
        if (i < AText.size() - 1) result += QChar(0x035E);
    }
    return result;
}

} // namespace

// Joins the parts in list order. Parts "G" and "S" of intensity 12 followed by "u" of intensity 5
// give "G+S,u" before the final spacing, if none of them asks for commas.
QString NormTextOfSignParts(const TWBO_GAnteile& AParts, bool AMainComponentsOnly, bool ALongText) {
    QString result;
    QStringList written;
    QString separator;
    for (int i = 0; i < AParts.Count(); ++i) {
        const TWBO_GA* part = AParts.At(i);
        // The abbreviation must be present even when the long text is asked for, so a part without
        // one is left out of both kinds. The main-component form keeps intensities from 10 to 14.
        if (part->Intensity > 14 || part->SignRepl.isEmpty() || (AMainComponentsOnly && part->Intensity < 10)) continue;
        const QString text = WithExtension(ALongText ? part->SignLong : part->SignRepl, part->SignDExt);
        // Compared is the text with its extension, so the same abbreviation with a different
        // extension is written again, while an exact repetition appears once.
        if (written.contains(text)) continue;
        // A minor part is set off by a comma. Before a main part stands the separator chosen by
        // the part last written, since the option belongs to the code in front of the separator.
        if (!written.isEmpty()) result += part->Intensity < 10 ? QStringLiteral(",") : separator;
        result += text;
        written.append(text);
        separator = part->UseCommaSeparator ? QStringLiteral(",") : QStringLiteral("+");
    }
    return SpaceAfterPunctuation(result);
}

// ---- sign parts

void TQClass_QuarvoObject::LAYERS_CalulateFieldSignParts(const TQClass_Record* ARecord,
                                                         const TQClass_TableStructure* AStructure, int AFieldIndex,
                                                         TWBO_GAnteile& AList, TConsistencyRefs& ARefs,
                                                         const QString& ADictionaryDesc, quint8 AnLangDrv,
                                                         quint8 ATextTRC) const {
    if (!ARecord || !AStructure || AFieldIndex < 0) return;
    const TQClass_Dictionary* dictionary = FindLoadedDictionary(ADictionaryDesc);
    if (ARecord->GetValue(AFieldIndex).isEmpty() || !dictionary) return;
    // SEP3 must be branched off before a parser is made, because its descriptions follow a grammar
    // and are not a sequence of separate codes.
    if (dictionary->Description()->IsSEP3()) {
        CalculateSEP3GAnteile(ADictionaryDesc, ARecord->GetValue(AFieldIndex), AnLangDrv, AList, ARefs);
        return;
    }
    auto parser = NewParser(ARecord, AStructure, AFieldIndex, ADictionaryDesc);
    TFieldSignParts(*ARecord, *AStructure, AList, ARefs, AnLangDrv, ATextTRC).Run(*parser, *dictionary);
}

void TQClass_QuarvoObject::LAYERS_CalulateRecordSignParts(const TQClass_Record* ARecord,
                                                          const TQClass_TableStructure* AStructure, quint8 ATrcDrv,
                                                          quint8 ATextTRC, quint8 WhatSignUse, TWBO_GAnteile& AList,
                                                          TConsistencyRefs& ARefs) const {
    if (!ARecord || !AStructure) return;
    const TQClass_FieldDefs* fields = AStructure->GetFieldDefs();
    const int tableType = AStructure->GetDescription()->Tab_Type();
    // For this object type, level 1 of the two table types does not read the sign levels of the
    // fields at all: the shares in PERCENT1 to PERCENT9 decide which single ROCKNAME field gives
    // the parts.
    if (WhatSignUse == 1 && SameText(ObjectDescriptor(), QStringLiteral("BMLLOCAT")) &&
        (tableType == 2 || tableType == 19)) {
        // the rock of the greatest share (ties keep the lower digit)
        int chosen = 0;
        double greatest = 0;
        for (int digit = 1; digit <= 9; ++digit) {
            const int index = fields->FindFieldIndex(QStringLiteral("PERCENT%1").arg(digit));
            bool ok = false;
            const double value = index >= 0 ? TryTextToFloat(ARecord->GetValue(index), ok) : 0;
            // The strict comparison makes the first of equal shares win: 30, 50, 50 chooses digit
            // 2. Missing fields, unreadable texts and shares of 0 or less are never chosen.
            if (ok && value > 0 && value > greatest) {
                greatest = value;
                chosen = digit;
            }
        }
        if (chosen > 0) {
            const int rock = fields->FindFieldIndex(QStringLiteral("ROCKNAME%1").arg(chosen));
            if (const TQClass_FieldDef* field = rock >= 0 ? fields->FieldDef(rock) : nullptr;
                field && field->IsDicField())
                LAYERS_CalulateFieldSignParts(ARecord, AStructure, rock, AList, ARefs, field->Field_Dic(), ATrcDrv,
                                              ATextTRC);
        }
        // Returns even when no rock was found; the general search by levels below is not used as a
        // replacement.
        return;
    }
    // With 0 the levels 1 to 3 are tried in turn, otherwise the loop runs once for the level asked
    // for.
    for (int level = WhatSignUse == 0 ? 1 : WhatSignUse; level <= (WhatSignUse == 0 ? 3 : WhatSignUse); ++level) {
        for (int i = 0; i < fields->Count(); ++i) {
            const TQClass_FieldDef* field = fields->FieldDef(i);
            if (field && field->IsDicField() && field->UseForSign(level))
                LAYERS_CalulateFieldSignParts(ARecord, AStructure, i, AList, ARefs, field->Field_Dic(), ATrcDrv,
                                              ATextTRC);
        }
        // The first level that yields parts wins. The count covers the whole list, so the caller
        // should hand in an empty one; parts already in it would end the search after the first
        // level.
        if (AList.Count() > 0) break;
    }
}

// ---- texts

QString TQClass_QuarvoObject::LAYERS_CalculateRecordNormText(const TQClass_Record* ARecord,
                                                             const TQClass_TableStructure* AStructure,
                                                             int TranslateLanguage, quint8 WhatSignUse,
                                                             bool MainComponentsOnly, bool LongText) const {
    TWBO_GAnteile parts;
    // The consistency references are required by the call but not used for the text. One number
    // serves as both standards, so abbreviation and long text come from the same definition.
    TConsistencyRefs refs;
    LAYERS_CalulateRecordSignParts(ARecord, AStructure, quint8(TranslateLanguage), quint8(TranslateLanguage),
                                   WhatSignUse, parts, refs);
    return NormTextOfSignParts(parts, MainComponentsOnly, LongText);
}

// Collects, field by field, the codes that carry the option SonderCode and writes them as long
// text, as norm text or as the code itself. Separators are set when the following code is written,
// since only then is it certain that one is needed.
QString TQClass_QuarvoObject::LAYERS_CalculateRecordSpecialText(const TQClass_Record* ARecord,
                                                                const TQClass_TableStructure* AStructure,
                                                                quint8 ATrcDrv, quint8 SonderCode,
                                                                TWB_WhatText WhatText) const {
    if (!ARecord || !AStructure || WhatText == TWB_WhatText::UserDef) return QString();
    const TQClass_FieldDefs* fields = AStructure->GetFieldDefs();
    QString result;
    // Starts behind the lower depth field. If that field's number is -1, i begins at 0, the
    // condition i > 0 fails at once and the result is empty.
    for (int i = AStructure->GetDepthToFldNr() + 1; i > 0 && i < fields->Count(); ++i) {
        const TQClass_FieldDef* field = fields->FieldDef(i);
        if (!field || ARecord->GetValue(i).isEmpty() || !FindLoadedDictionary(field->Field_Dic())) continue;
        auto parser = NewParser(ARecord, AStructure, i, field->Field_Dic());
        TBracketRule bracket;
        QChar previousCut; // of the previous code written from this field
        // False until this field has written its first code, so codes of different fields are
        // joined by a comma and not by a cut character left from the field before.
        bool inField = false;
        for (;;) {
            parser->NextCut();
            if (parser->CutCode <= 1) break;
            if (!bracket.Process(*parser)) continue;
            const TQClass_DictionaryCode* code = CodeOfCut(*parser);
            if (code && !parser->SkipExcluseCodes() && code->HasCodeGroupOption(SonderCode)) {
                const TQClass_Dictionary& dictionary = *parser->FinalDictionary;
                QString separator = QStringLiteral(",");
                QString text;
                if (WhatText == TWB_WhatText::Klartext) {
                    text = code->TranslationLong(ATrcDrv, true);
                    // For "a-b" the "-" was stored with a, so it is looked at when b is written,
                    // and the dictionary's word for it takes the place of the comma.
                    if (inField && previousCut == QLatin1Char('-'))
                        separator = dictionary.PARAMS_GetMinusTranslation(ATrcDrv, true);
                    else if (inField && previousCut == QLatin1Char('+'))
                        separator = dictionary.PARAMS_GetPlusTranslation(ATrcDrv, true);
                    else if (inField && previousCut == QLatin1Char('/'))
                        separator = dictionary.PARAMS_GetSlashTranslation(ATrcDrv, true);
                    // Applies when the dictionary has no word for the character: the character
                    // itself is then written. The default comma is never empty and stays.
                    if (separator.isEmpty()) separator = previousCut;
                    const QString number =
                        dictionary.PARAMS_GetNumberTranslation(parser->Zahl, ATrcDrv, code->TranslateNumberType());
                    if (!text.isEmpty() && !number.isEmpty()) text.prepend(number + QLatin1Char(' '));
                } else {
                    // The short kinds keep only "-" between codes; "+" and "/" become commas here,
                    // unlike in the long text.
                    if (inField && previousCut == QLatin1Char('-')) separator = QStringLiteral("-");
                    text = WhatText == TWB_WhatText::DIN
                               ? code->TranslationNorm(ATrcDrv)
                               : parser->CutTeil + (parser->Zahl != 0 ? QString::number(parser->Zahl) : QString());
                }
                // a code without text is left out with its separator and suffix in every kind: a norm text
                // without translation would otherwise print an empty item (",,")
                if (!text.isEmpty()) {
                    if (!result.isEmpty()) result += separator;
                    result += text;
                    if (parser->FZ != QLatin1Char(' ')) result += parser->FZ;
                    // Stored only for a code that was written. A code left out, by its missing
                    // text or its group, therefore does not change the separator between its
                    // neighbours.
                    previousCut = parser->CutChar;
                    inField = true;
                }
            }
            bracket.After(*parser);
        }
    }
    return result;
}

QString TQClass_QuarvoObject::LAYERS_CalcVUKETextDS(const TQClass_Record* ARecord, const QString& ATableDescriptor,
                                                    int What, quint8 ATrcDrv) const {
    if (!ARecord || !SameText(ATableDescriptor, QStringLiteral("VUKESCHV"))) return QString();
    const bool neighbours = What == 34;
    const TQClass_Dictionary* codes = FindLoadedDictionary(neighbours ? QStringLiteral("VKNBS") : QStringLiteral("VKMERK"));
    const TQClass_Dictionary* numbers =
        FindLoadedDictionary(neighbours ? QStringLiteral("VKNBSA") : QStringLiteral("VKMERKA"));
    if (!codes || !numbers) return QString();
    // Five pairs of code and modifier follow from here: fields 10 and 11 to 18 and 19 for the
    // neighbours, 23 and 24 to 31 and 32 otherwise.
    const int first = neighbours ? 10 : 23;
    QString result;
    bool written = false;
    for (int i = 0; i < 5; ++i) {
        const TQClass_DictionaryCode* code = codes->Codes()->FindCode(ARecord->GetValue(first + 2 * i), false);
        if (!code) continue;
        const QString modifier = ARecord->GetValue(first + 2 * i + 1);
        int number = -1;
        // Only the first character of the modifier counts. An empty modifier stands for 3, "+" for
        // 4 and "-" for 2, and any other ASCII digit for itself; isDigit alone would also accept
        // digits of other scripts. Anything else leaves -1 and gives no number word.
        if (modifier.isEmpty()) {
            number = 3;
        } else {
            const QChar c = modifier[0];
            if (c == QLatin1Char('+') || c == QLatin1Char('4')) number = 4;
            else if (c == QLatin1Char('-') || c == QLatin1Char('2')) number = 2;
            else if (c.isDigit() && c.unicode() < 128) number = c.digitValue();
        }
        if (number >= 0) {
            const QString word = numbers->PARAMS_GetNumberTranslation(number, ATrcDrv, code->TranslateNumberType());
            if (written) result += QStringLiteral(", ");
            if (!word.isEmpty()) result += word + QLatin1Char(' ');
        }
        result += code->DefaultLong();
        written = true;
    }
    return result;
}

QString TQClass_QuarvoObject::LAYERS_GetDefaultMacro(const QString& ATableDescriptor,
                                                     const QString& ADataSourceDescriptor, int TranslateLanguage,
                                                     TWB_WhatText WhatText) const {
    // A ground description as data source answers with its own full-text macro.
    if (const auto* borehole = dynamic_cast<const TQClass_UGL_Borehole*>(TABLES_FindLayerDataClass(ADataSourceDescriptor)))
        return borehole->GetDefaultMacro(TranslateLanguage);
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableDescriptor);
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectDefinitions();
    const TQClass_ObjectTypeVars* vars = definitions ? definitions->FindObjectTypeVars(ObjectDescriptor()) : nullptr;
    if (!structure || !vars) return QString();
    const TQClass_TableDescription* description = structure->GetDescription();
    // Translating into the table's own language is the same as using its default, so the default
    // macros are then searched under 0.
    const int standard = TranslateLanguage == description->Tab_Language() ? 0 : TranslateLanguage;
    const QChar modifier = WhatText == TWB_WhatText::DIN   ? QLatin1Char('R')
                           : WhatText == TWB_WhatText::SEP ? QLatin1Char('C')
                                                           : QLatin1Char('T');
    const QString descriptor = structure->GetStructureDescriptor();
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    // Only dictionary fields get the modifier: a coded field STRAT becomes "STRAT@T" for the long
    // text, a plain field keeps its bare name.
    auto coded = [&](int AIndex, const QString& AName) {
        const TQClass_FieldDef* field = fields->FieldDef(AIndex);
        return field && field->IsDicField() ? AName + QLatin1Char('@') + modifier : AName;
    };
    auto defaultMacro = [&](int AKind, QString& AMacro) {
        return vars->FindDefaultMacro(descriptor, description->IsMainTab(), AKind, standard, AMacro);
    };
    const int depthTo = structure->GetDepthToFldNr();

    if (!IsLayerTableType(description->Tab_Type())) {
        if (WhatText == TWB_WhatText::DIN) return QString();
        QString macro;
        // The first two fields are left out. A plain field A at 2 and a coded field B at 3 give
        // "$A$$[, ]B@T$" for the long text.
        for (int i = 2; i < fields->Count(); ++i) {
            const QString name = fields->FieldDef(i)->Field_Name();
            if (SameText(name, QStringLiteral("QUARVOGUID"))) continue;
            macro +=
                QLatin1Char('$') + (i >= 3 ? QStringLiteral("[, ]") : QString()) + coded(i, name) + QLatin1Char('$');
        }
        return macro;
    }
    auto generic = [&] {
        QString macro;
        // A depth field DEPTHTO followed by the coded fields A and B gives "$DEPTHTO[ ]$$[
        // ]A@T$$[, ]B@T$" for the long text. A negative depth field number gives an empty macro.
        for (int i = depthTo; i >= 0 && i < fields->Count(); ++i) {
            const QString name = fields->FieldDef(i)->Field_Name();
            if (SameText(name, QStringLiteral("QUARVOGUID"))) continue;
            const QString prefix = i == depthTo       ? QString()
                                   : i == depthTo + 1 ? QStringLiteral("[ ]")
                                                      : QStringLiteral("[, ]");
            macro += QLatin1Char('$') + prefix + coded(i, name) + (i == depthTo ? QStringLiteral("[ ]") : QString()) +
                     QLatin1Char('$');
        }
        return macro;
    };
    QString macro;
    switch (WhatText) {
    case TWB_WhatText::DIN:
        if (defaultMacro(6, macro)) return macro;
        // Without a default macro, the first variable of type 1 whose value is "1" is used: for a
        // variable X the template is "$DEPTHTO[ ]$$[ ]%X$". If there is none, or no depth field,
        // the generic template follows.
        if (depthTo >= 0)
            for (int i = 0; i < vars->Count(); ++i)
                if (const TQClass_ObjectTypeVar* var = vars->Var(i);
                    var && var->VarType() == 1 && var->ObjectTypeVarValue() == QLatin1String("1"))
                    return QLatin1Char('$') + fields->FieldDef(depthTo)->Field_Name() + QStringLiteral("[ ]$$[ ]%") +
                           var->Descriptor() + QLatin1Char('$');
        return generic();
    case TWB_WhatText::SEP:
        return defaultMacro(14, macro) ? macro : generic();
    case TWB_WhatText::Klartext:
        // The fixed templates of these two structures come before the search for a default macro,
        // so a default macro of kind 5 has no effect on them.
        if (SameText(descriptor, QStringLiteral("KEVSCHS3")))
            return QStringLiteral(
                "$DEPTHTO$  $STRAT[, ]$$PETRO$$[, ]GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]"
                "BESCHBV$$[, ]GRUPPE$§\\ -$[ von ]DEPTHFROM[m]$$[ bis ]DEPTHTO[m]$ $SART$  $STRAT[, ]$$PETRO$$[, ]"
                "GENESE$$[, ]FARBE$$[, ]ZUSATZ$$[, ]KALKGEH$$[, ]BESCHBG$$[, ]BESCHBV$$[, ]GRUPPE$§");
        if (SameText(descriptor, QStringLiteral("MXBSGRND")))
            return QStringLiteral("$DEPTH$ $PARTTYPE[ ]$$DOMFRACT$$[, ]SECFRACT$$[, ]RDENSITY$$[, ]CONSIST$$[, ]"
                                  "CEMENT$$[, ]STRENGTH$$[, ]STRUCPROP$$[, ]COLOUR$$[, ]ADDCOMP$");
        return defaultMacro(5, macro) ? macro : generic();
    default:
        return generic();
    }
}

QString TQClass_QuarvoObject::LAYERS_GetSignLevelFieldNames(const QString& ATableDescriptor, quint8 WhatSignUse) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ATableDescriptor);
    if (!structure) return QString();
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    QStringList names;
    // With 0 all three levels are listed, whereas LAYERS_CalulateRecordSignParts stops at the
    // first level that yields parts. A field used on two levels is named twice.
    for (int level = WhatSignUse == 0 ? 1 : WhatSignUse; level <= (WhatSignUse == 0 ? 3 : WhatSignUse); ++level)
        for (int i = structure->GetDepthToFldNr() + 1; i > 0 && i < fields->Count(); ++i)
            if (const TQClass_FieldDef* field = fields->FieldDef(i);
                field && field->IsDicField() && field->UseForSign(level))
                names.append(field->Field_Long());
    return names.join(QLatin1Char('\r'));
}

} // namespace quarvo
