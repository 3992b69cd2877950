// The entry points of the SEP3 tree converter that build a layer from one SEP1 field text: the text cleaned and
// its quoted passages masked, the tree built and rewritten by the rule passes (first pass), checked and repaired
// (second pass) or both in one run, and rendered into the main layer.
#include "exchange/conversion/TSEP3TreeConverter.h"

#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "exchange/conversion/TLayerStatistic.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "exchange/conversion/TSEP3TreeConverter_Nodes.h"
#include "platform/SysUtils.h"

namespace quarvo {

using namespace sep3conv;

namespace {

// The characters masked inside quotes and their place holders, in this order.
constexpr char16_t Masked[] = {u' ', u',', u'-', u'(', u')'};
// Holders pairs with Masked by index: a blank becomes 0x00CA, a comma 0x00CB, a closing bracket
// 0x00CE. ReplaceInsideQuotes walks both tables with a fixed count of five, so an entry added to
// one needs its partner in the other and a new count in that loop.
constexpr char16_t Holders[] = {0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE};

// Works in place and keeps the length. An apostrophe flips the state and stays in the text itself;
// after an unclosed one the replacement runs to the end of the text.
void ReplaceInsideQuotes(QString& AText, const char16_t* AFrom, const char16_t* ATo) {
    bool Inside = false;
    for (QChar& C : AText) {
        if (C == QLatin1Char('\'')) {
            Inside = !Inside;
            continue;
        }
        if (!Inside) continue;
        for (int i = 0; i < 5; ++i)
            if (C.unicode() == AFrom[i]) {
                C = QChar(ATo[i]);
                break;
            }
    }
}

// Every occurrence of AFrom replaced in one pass from the left; a replaced text is not scanned again.
void ReplaceOnce(QString& AText, const QString& AFrom, const QString& ATo) {
    // AFrom must not be empty, since From would then never advance. With the pair ",," and "," the
    // text "a,,,b" becomes "a,,b": the first two commas give one, and the search goes on behind
    // them.
    QString Result;
    Result.reserve(AText.size());
    qsizetype From = 0;
    for (qsizetype At = AText.indexOf(AFrom); At >= 0; At = AText.indexOf(AFrom, From)) {
        Result += QStringView(AText).mid(From, At - From);
        Result += ATo;
        From = At + AFrom.size();
    }
    Result += QStringView(AText).mid(From);
    AText = Result;
}

} // namespace

// ---- the text

void TSEP3TreeConverter::MaskQuotedText(QString& AText) {
    // Has to run before CleanDelimiters and before the tree is built, because both would otherwise
    // take quoted commas, brackets and blanks for delimiters.
    ReplaceInsideQuotes(AText, Masked, Holders);
}

// The same routine with the two tables exchanged, so it reverses MaskQuotedText as long as the
// apostrophes are still in the text.
void TSEP3TreeConverter::UnmaskQuotedText(QString& AText) {
    ReplaceInsideQuotes(AText, Holders, Masked);
}

// Runs once the text has been parsed into nodes, when a comma or bracket restored inside quotes
// can no longer split a code. Nodes without an apostrophe are skipped, as place holders are set
// inside quotes alone.
void TSEP3TreeConverter::UnmaskTreeTexts() {
    if (!QuarvoTree) return;
    for (Node* Current = QuarvoTree->Items()->GetFirstNode(); Current; Current = Current->GetNext()) {
        if (!Current->Text().contains(QLatin1Char('\''))) continue;
        QString Text = Current->Text();
        UnmaskQuotedText(Text);
        Current->SetText(Text);
    }
}

// The steps build on each other: "(a; b,)" becomes "(a, b,)", then "a, b," without the outer
// brackets, "a, b" without the trailing comma and finally "a,b".
void TSEP3TreeConverter::CleanDelimiters(QString& AText) {
    AText.replace(QLatin1Char(';'), QLatin1Char(','));
    // The outer brackets go only when they are the sole pair. In "(a),(b)" the first and last
    // bracket do not belong together, and the counts of two keep them.
    if (AText.startsWith(QLatin1Char('(')) && AText.endsWith(QLatin1Char(')')) &&
        AText.count(QLatin1Char('(')) == 1 && AText.count(QLatin1Char(')')) == 1)
        AText = AText.mid(1, AText.size() - 2);
    while (!AText.isEmpty() && QStringView(u"-(,").contains(AText.back())) AText.chop(1);
    while (!AText.isEmpty() && QStringView(u"-,").contains(AText.front())) AText.remove(0, 1);
    while (!AText.isEmpty() && AText.front() == QLatin1Char('(') &&
           AText.count(QLatin1Char(')')) > AText.count(QLatin1Char('(')))
        AText.remove(0, 1);
    // Blanks inside quotes survive this, because MaskQuotedText has already turned them into place
    // holders.
    AText.remove(QLatin1Char(' '));
    const std::pair<const char*, const char*> Pairs[] = {{",,", ","}, {"--", "-"}, {", ", ","},
                                                         {" ,", ","}, {"- ", "-"}, {" -", "-"}};
    for (const auto& [From, To] : Pairs) ReplaceOnce(AText, QLatin1String(From), QLatin1String(To));
}

// ---- the entry points

void TSEP3TreeConverter::StartConversion(const QString& ADefDict, const QString& Inhalt) {
    // Common start of the three layer entry points. FInpString and the splitter are given the same
    // text, which PrepareText relies on when it reads a corrected text back from the splitter. The
    // bracket setting is renewed with each text because it depends on the field.
    FDictionary = sep3::LoadedDictionary(ADefDict);
    FInpString = Inhalt;
    FSplitter->SetUseBrackets(CurrentDescriptor() != QLatin1String("S3STRAT"));
    FSplitter->SetText(FInpString);
}

// The order matters: the splitter checks need the text as StartConversion set it, the phrase rules
// still see quoted passages in plain form, and the exact rules see them masked. The last step
// gives the cleaned text back to the splitter so that both hold the same again.
void TSEP3TreeConverter::PrepareText(bool AWithMainRockCorrection) {
    if (CurrentDescriptor() == QLatin1String("S3PETRO")) {
        // CheckMainRock is reached only if the caller asks for it and the options allow it.
        if (AWithMainRockCorrection && FObjectConvertOptions && FObjectConvertOptions->MainRockCorrection() &&
            FSplitter->CheckMainRock(*FActList))
            FInpString = FSplitter->GetText();
        if (FSplitter->CheckUebergang(*FActList)) FInpString = FSplitter->GetText();
    }
    FInpString = ApplyPhraseRules(FInpString);
    MaskQuotedText(FInpString);
    FInpString = ApplyExactRules(FInpString);
    CleanDelimiters(FInpString);
    FSplitter->SetText(FInpString);
}

// First pass: the tree is built and rewritten by rules, but its syntax is not checked, so no error
// code is stored here.
void TSEP3TreeConverter::CreateTreeSEP1SEP3Prepare(const QString& ADefDict, const QString& Inhalt, double AOK,
                                                   double AUK) {
    StartConversion(ADefDict, Inhalt);
    PrepareText(true);
    BuildLayerPrepare(FInpString, AOK, AUK);
}

// Second pass: the text goes to the builder as it comes, without phrase rules, masking or
// cleaning.
void TSEP3TreeConverter::CreateTreeSEP1SEP3Modify(const QString& ADefDict, const QString& Inhalt, double AOK,
                                                  double AUK) {
    StartConversion(ADefDict, Inhalt);
    BuildLayerModify(FInpString, AOK, AUK);
}

// Both passes in one run. The main rock correction is switched off here, whatever the options say.
void TSEP3TreeConverter::CreateTreeSEP1SEP3(const QString& ADefDict, const QString& Inhalt, double AOK, double AUK) {
    StartConversion(ADefDict, Inhalt);
    PrepareText(false);
    BuildLayer(FInpString, AOK, AUK);
}

// Works on the tree alone, without StartLayer, and so has to empty it itself. Without a tree the
// result is an empty string.
QString TSEP3TreeConverter::CreateTreeSEPModify(const QString& ADefDict, const QString& AInhalt) {
    FDictionary = sep3::LoadedDictionary(ADefDict);
    if (!QuarvoTree) return QString();
    QuarvoTree->Items()->Clear();
    QuarvoTree->CreateTreeSEP3(ADefDict, AInhalt, 0, 0, false);
    ApplyCodeRules();
    return TreeToText(*QuarvoTree);
}

// A negative index or one past the end gives nullptr, so callers have to test the result.
TSubSchicht* TSEP3TreeConverter::GetSubLayer(int AIndex) const {
    return AIndex >= 0 && AIndex < FSubschichtList->Count() ? FSubschichtList->Item(AIndex) : nullptr;
}

void TSEP3TreeConverter::ClearSubLayers() {
    FSubschichtList->Clear();
}

// ---- the layer builders

bool TSEP3TreeConverter::StartLayer(const QString& AText, double AOK, double AUK) {
    // The reset comes before the tests, so it also happens for a blank text. False tells the
    // builder to stop: there is no tree, no text or no root node.
    ResetLayer();
    if (!QuarvoTree || Trim(AText).isEmpty()) return false;
    QuarvoTree->CreateTreeSEP3(CurrentDescriptor(), AText, AOK, AUK, false);
    return QuarvoTree->RootNode() != nullptr;
}

// Whole node texts are compared, so "enl" is renamed but a longer code that merely begins with it
// is not.
void TSEP3TreeConverter::RenameOldCodes() {
    if (!QuarvoTree) return;
    for (Node* Current = QuarvoTree->Items()->GetFirstNode(); Current; Current = Current->GetNext()) {
        if (Current->Text() == QLatin1String("enl"))
            Current->SetText(QStringLiteral("en"));
        else if (Current->Text() == QLatin1String("bst"))
            Current->SetText(QStringLiteral("bsv"));
    }
}

// Operator nodes are left out and a repeated code is entered once. The list is emptied even when
// there is no tree.
void TSEP3TreeConverter::CollectCodes(TStringList& AList) const {
    AList.Clear();
    if (!QuarvoTree) return;
    for (Node* Current = QuarvoTree->Items()->GetFirstNode(); Current; Current = Current->GetNext())
        if (!IsOperatorNode(Current) && AList.IndexOf(Current->Text()) < 0) AList.Add(Current->Text());
}

// The builders call this after the check, so the statistic holds the codes of the repaired tree,
// even if an error remained. RepairNotAllowedAttribute reads the MainRock stored here.
void TSEP3TreeConverter::CollectPetrographyCodes() {
    if (CurrentDescriptor() != QLatin1String("S3PETRO") || !FLayerStatistic) return;
    CollectCodes(FLayerStatistic->PetCodes());
    FLayerStatistic->MainRock = CollectPetHCodes();
}

void TSEP3TreeConverter::BuildLayerPrepare(const QString& AText, double AOK, double AUK) {
    if (!StartLayer(AText, AOK, AUK)) return;
    const QString Field = CurrentDescriptor();
    if (AText.contains(QLatin1String("S:"))) MergeStratAttribute();
    RenameOldCodes();
    UnmaskTreeTexts();
    if (Field == QLatin1String("S3PETRO")) {
        // Counted before ConvertGeneseBo and the code rules, which may change the tree.
        if (FLayerStatistic) FLayerStatistic->PethHCount = CountMainComponents();
        ConvertGeneseBo();
    }
    ApplyCodeRules();
    if (Field != QLatin1String("S3FARBE") && Field != QLatin1String("S3BSBG")) FindSubLayers();
    // A refusal ends the pass before SetSchicht, so the rendered tree is not written into the main
    // layer.
    if (!SubLayersAllowed()) return;
    ReplaceClearTexts();
    ExtractForeignEntries(*FHauptschicht);
    FHauptschicht->SetSchicht(TreeToText(*QuarvoTree));
}

void TSEP3TreeConverter::BuildLayerModify(const QString& AText, double AOK, double AUK) {
    if (!StartLayer(AText, AOK, AUK)) return;
    // False leaves out the preparing rules, which belong to the first pass. The error code is
    // stored even when it is 0, but the layer gets its text only then.
    const qint32 Error = CheckAndRepairTree(*FHauptschicht, false);
    if (FLayerStatistic) FLayerStatistic->HSErrCode = Error;
    CollectPetrographyCodes();
    if (Error == 0) FHauptschicht->SetSchicht(TreeToText(*QuarvoTree));
}

void TSEP3TreeConverter::BuildLayer(const QString& AText, double AOK, double AUK) {
    if (!StartLayer(AText, AOK, AUK)) return;
    const QString Field = CurrentDescriptor();
    MergeStratAttribute();
    RenameOldCodes();
    UnmaskTreeTexts();
    if (Field == QLatin1String("S3PETRO") && FLayerStatistic) FLayerStatistic->PethHCount = CountMainComponents();
    if (Field != QLatin1String("S3FARBE") && Field != QLatin1String("S3ZUSAT") && Field != QLatin1String("S3BSBG"))
        FindSubLayers();
    ReplaceClearTexts();
    // With true, the check itself first runs the code rules and extracts foreign entries, here
    // after the search for sub-layers; BuildLayerPrepare applies the code rules before that
    // search.
    const qint32 Error = CheckAndRepairTree(*FHauptschicht, true);
    if (FLayerStatistic) FLayerStatistic->HSErrCode = Error;
    CollectPetrographyCodes();
    if (Error == 0) FHauptschicht->SetSchicht(TreeToText(*QuarvoTree));
}

// True when there are no options, extraction is on or no sub-layer was found. Otherwise the
// sub-layers are dropped, action 9299 is logged and, for three of the fields, a flag is set to
// keep the original.
bool TSEP3TreeConverter::SubLayersAllowed() {
    if (!FObjectConvertOptions || FObjectConvertOptions->ExtractSublayers() || FSubschichtList->Count() == 0)
        return true;
    const QString Field = CurrentDescriptor();
    if (Field == QLatin1String("S3PETRO"))
        FOriginal.KeepPetro = true;
    else if (Field == QLatin1String("S3GENES"))
        FOriginal.KeepGenes = true;
    else if (Field == QLatin1String("S3STRAT"))
        FOriginal.KeepStrat = true;
    FSubschichtList->Clear();
    AddAction(9299, {});
    return false;
}

} // namespace quarvo
