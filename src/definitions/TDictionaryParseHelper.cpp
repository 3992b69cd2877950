#include "definitions/TDictionaryParseHelper.h"

#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"

namespace quarvo {

namespace {

const QLatin1String SEPPrefixes[5] = {QLatin1String("S:"), QLatin1String("P:"), QLatin1String("G:"),
                                      QLatin1String("F:"), QLatin1String("Z:")};
const char* const SEPEndings[9] = {"STRAT", "PETRO", "GENES", "FARBE", "ZUSA", "BSBG", "BSBV", "BOGRP", "KALK"};

bool IsMarker(QChar C) { return C == QLatin1Char('?') || C == QLatin1Char('!'); }

} // namespace

TDictionaryParseHelper::TDictionaryParseHelper(const TQClass_DictionaryRegistration& ARegistration,
                                               const QString& AContent, const QString& AFieldDictionaryDesc,
                                               bool AUseSEPSpecialCmd, int ASEPSpecialCmdIndex)
    : ActContent(AContent), FieldDictionaryDesc(AFieldDictionaryDesc),
      FieldDictionary(ARegistration.GetDictionaryByDescriptor(AFieldDictionaryDesc)),
      UseSEPSpecialCmd(AUseSEPSpecialCmd), SEPSpecialCmdIndex(ASEPSpecialCmdIndex),
      FinalDictionaryDesc(AFieldDictionaryDesc), FinalDictionary(FieldDictionary), ContentLen(int(AContent.size())),
      FRegistration(ARegistration) {
    CodeList.SetSorted(true);
    CodeList.SetCaseSensitive(true);
    CodeList.SetDuplicates(TDuplicates::dupIgnore);
}

QString TDictionaryParseHelper::SEPDictionaryDescriptor(int ACutCode, const QString& AFieldDictionaryDesc) {
    if (ACutCode < 4 || ACutCode > 12) return QString();
    const int index = ACutCode - 4;
    const QString field = AFieldDictionaryDesc.toUpper();
    if (index < 5) {
        if (field.startsWith(QLatin1String("ROX"))) {
            static const char* const names[5] = {"ROXSTRA", "ROXPETR", "ROXGENE", "ROXFARB", "ROXZUSA"};
            return QLatin1String(names[index]);
        }
        if (field.startsWith(QLatin1String("KEV"))) {
            static const char* const names[5] = {"KEVSTRA", "KEVPETR", "KEVGENE", "KEVFARB", "KEVZUSA"};
            return QLatin1String(names[index]);
        }
        if (field.startsWith(QLatin1String("LFWB"))) {
            static const char* const names[5] = {"LFWBS", "LFWBP", "LFWBG", "LFWBF", "LFWBZ"};
            return QLatin1String(names[index]);
        }
    }
    QString start = QStringLiteral("SG");
    for (const char* variant : {"LB", "BW", "S3", "RP", "NU"})
        if (field.startsWith(QLatin1String(variant))) start = QLatin1String(variant);
    return start + QLatin1String(SEPEndings[index]);
}

bool TDictionaryParseHelper::IsDelimiter(QChar C) const {
    return FieldDictionary && FieldDictionary->Description()->Dic_CutChar.contains(C);
}

QString TDictionaryParseHelper::SatzCodePrefix() const {
    return SatzCode >= 4 && SatzCode <= 8 ? QString(SEPPrefixes[SatzCode - 4]) : QString();
}

void TDictionaryParseHelper::NextCut() {
    CutChar = QChar();
    if (!FieldDictionary) {
        CutCode = 0;
        CutTeil.clear();
        return;
    }
    FinalDictionary = FieldDictionary;
    FinalDictionaryDesc = FieldDictionaryDesc;
    ActCutPos = ContentLen - int(ActContent.size());
    FZ = QLatin1Char(' ');
    Zahl = 0;
    SatzCode = 0;
    CutTeil.clear();
    if (ActContent.isEmpty()) {
        CutCode = 0;
        return;
    }
    if (IsDelimiter(ActContent.at(0))) {
        CutCode = 13;
        CutChar = ActContent.at(0);
        ActContent.remove(0, 1);
    } else if (ActContent.at(0) == QLatin1Char('\'') && FieldDictionary->Description()->AllowKlartext()) {
        const qsizetype closing = ActContent.indexOf(QLatin1Char('\''), 1);
        if (closing < 0) {
            CutCode = 1;
            CutTeil = ActContent.mid(1);
            return;
        }
        CutCode = 2;
        CutTeil = ActContent.mid(1, closing - 1);
        ActContent.remove(0, closing + 1);
        if (!ActContent.isEmpty() && IsDelimiter(ActContent.at(0))) {
            CutChar = ActContent.at(0);
            ActContent.remove(0, 1);
        }
    } else {
        qsizetype end = 1;
        while (end < ActContent.size() && !IsDelimiter(ActContent.at(end))) ++end;
        CutTeil = ActContent.left(end);
        if (end < ActContent.size()) CutChar = ActContent.at(end++);
        ActContent.remove(0, end);
        CutCode = 3;
        if (UseSEPSpecialCmd) {
            for (int i = 0; i < 5; ++i)
                if (CutTeil.startsWith(SEPPrefixes[i])) {
                    CutTeil.remove(0, 2);
                    CutCode = 4 + i;
                    break;
                }
            if (CutCode == 4 && CutChar == QLatin1Char('(') && CutTeil.isEmpty()) {
                const qsizetype closing = ActContent.indexOf(QLatin1Char(')'));
                if (closing < 0) {
                    CutTeil += QLatin1Char('(') + ActContent;
                    ActContent.clear();
                    CutChar = QChar();
                } else {
                    CutTeil += QLatin1Char('(') + ActContent.left(closing + 1);
                    ActContent.remove(0, closing + 1);
                    CutChar = QChar();
                    if (!ActContent.isEmpty()) {
                        CutChar = ActContent.at(0);
                        ActContent.remove(0, 1);
                    }
                }
            }
        }
        const qsizetype colon = CutTeil.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            QString back = CutTeil.mid(colon + 1);
            if (!CutChar.isNull()) back += CutChar;
            ActContent.prepend(back);
            CutChar = QLatin1Char(':');
            CutTeil.truncate(colon);
        }
    }
    if (CutCode >= 2) CutTeil = CutTeil.trimmed();
    if (UseSEPSpecialCmd) {
        const int cutKind = CutCode;
        bool continued = false;
        if (CutCode >= 4 && CutCode <= 8) {
            SatzCode = CutCode;
            FieldZAn = CutChar == QLatin1Char('-') || (CutChar == QLatin1Char('=') && SatzCode == 7);
            LenKorr = 2;
        } else {
            LenKorr = 0;
        }
        if (CutCode == 3 && FieldZAn && VCutCode >= 4 && VCutCode <= 8) {
            CutCode = VCutCode;
            continued = true;
        }
        if (CutCode == 3) CutCode += SEPSpecialCmdIndex;
        if (CutCode >= 4 && CutCode <= 12) {
            const QString desc = SEPDictionaryDescriptor(CutCode, FieldDictionaryDesc);
            if (desc.compare(FieldDictionaryDesc, Qt::CaseInsensitive) != 0)
                if (TQClass_Dictionary* dictionary = FRegistration.GetDictionaryByDescriptor(desc)) {
                    FinalDictionary = dictionary;
                    FinalDictionaryDesc = desc;
                }
        }
        VCutCode = CutCode;
        // A command goes on over "-" (and "=" for colours) from piece to piece: a continued piece that ends with
        // such a delimiter keeps it going.
        if (LenKorr == 0)
            FieldZAn = continued && cutKind == 3 &&
                       (CutChar == QLatin1Char('-') || (CutChar == QLatin1Char('=') && CutCode == 7));
    } else {
        LenKorr = 0;
    }
    if (CutCode >= 3 && CutCode != 13 && !CutTeil.isEmpty()) SplitMarkerAndIntensity();
}

void TDictionaryParseHelper::SplitMarkerAndIntensity() {
    if (IsMarker(CutTeil.back())) {
        FZ = CutTeil.back();
        while (!CutTeil.isEmpty() && IsMarker(CutTeil.back())) CutTeil.chop(1);
    }
    if (CutTeil.size() < 2 || !FinalDictionary || FinalDictionary->SEARCH_CodeInExtIntCodes(CutTeil)) return;
    int low = 1, high = 5;
    if (CutCode == 3) {
        low = FinalDictionary->Dic_MinZahl();
        high = FinalDictionary->Dic_MaxZahl();
        if (low == 0) return;
    }
    const QChar last = CutTeil.back();
    const QChar before = CutTeil.at(CutTeil.size() - 2);
    if (!last.isDigit() || before.isDigit() || before == QLatin1Char('.') || before == QLatin1Char(':')) return;
    const int digit = last.digitValue();
    if (digit < low || digit > high) return;
    Zahl = digit;
    CutTeil.chop(1);
}

bool TDictionaryParseHelper::SkipExcluseCodes() {
    if (!FieldDictionary || !FinalDictionary) return false;
    QChar marker = FZ;
    const TQClass_DictionaryCode* code = FinalDictionary->SEARCH_CODEExt(CutTeil, marker, nullptr);
    if (!code || !code->GraphicOptionRemoveSign()) return false;
    BracketOpen = CutChar == QLatin1Char('(');
    const QVector<QChar>& delimiters = FinalDictionary->Description()->Dic_CutChar;
    for (;;) {
        const bool endsHere = !BracketOpen && !CutChar.isNull() && CutChar != QLatin1Char('-') &&
                              CutChar != QLatin1Char('(') && delimiters.contains(CutChar);
        if (endsHere) break;
        NextCut();
        if (CutCode <= 1) break;
        if (CutChar == QLatin1Char('(')) BracketOpen = true;
        else if (CutChar == QLatin1Char(')')) BracketOpen = false;
    }
    return true;
}

QString TDictionaryParseHelper::AppendCodeExtensions(const QString& AText) const {
    QString text = AText;
    if (Zahl != 0) text += QString::number(Zahl);
    if (FZ != QLatin1Char(' ')) text += FZ;
    if (!CutChar.isNull()) text += CutChar;
    return text;
}

QString TDictionaryParseHelper::AppendCode(const QString& AText, const QString& ADicChars,
                                           const QString& AAlternateCode) const {
    QString text = AText;
    if (!text.isEmpty() && !ADicChars.contains(text.back())) text += QLatin1Char(',');
    text += AAlternateCode.isEmpty() ? CutTeil : AAlternateCode;
    return AppendCodeExtensions(text);
}

} // namespace quarvo
