// The tokenizer of code strings: the content of a coded field cut into codes, quoted plain texts, lone delimiters
// and, in fields of the SEP1 layer description, codes after the command prefixes "S:", "P:", "G:", "F:" and "Z:"
// that switch to the SEP dictionaries. One parser serves one code string; the caller calls NextCut until CutCode is
// 0 (end) or 1 (a quoted text without its closing apostrophe; the piece is the text after the apostrophe). Every NextCut consumes input or ends, whatever the
// content. A field dictionary that is not loaded ends the string at once (kind 0); the parser never loads.
#pragma once

#include "platform/StringList.h"

#include <QChar>
#include <QString>

namespace quarvo {

class TQClass_Dictionary;
class TQClass_DictionaryRegistration;

class TDictionaryParseHelper {
public:
    // The field's dictionary is taken from the registration's cache.
    TDictionaryParseHelper(const TQClass_DictionaryRegistration& ARegistration, const QString& AContent,
                           const QString& AFieldDictionaryDesc, bool AUseSEPSpecialCmd, int ASEPSpecialCmdIndex);

    // Cuts the next piece into CutTeil, CutCode, CutChar, FZ, Zahl, SatzCode, LenKorr and ActCutPos.
    void NextCut();
    // After a code with GraphicOptionRemoveSign: cuts on over the codes that belong to it and returns true; false
    // (nothing cut) for any other piece.
    bool SkipExcluseCodes();
    // AText followed by Zahl (when not 0), FZ (when not a blank) and CutChar (when not 0).
    QString AppendCodeExtensions(const QString& AText) const;
    // AText, then "," unless AText is empty or ends with one of ADicChars, then AAlternateCode (the piece when
    // empty) and the extensions.
    QString AppendCode(const QString& AText, const QString& ADicChars, const QString& AAlternateCode) const;
    // The SEP command prefix of SatzCode ("S:" … "Z:"); empty when there is none.
    QString SatzCodePrefix() const;

    QString ActContent;
    QString FieldDictionaryDesc;
    TQClass_Dictionary* FieldDictionary = nullptr;
    bool UseSEPSpecialCmd = false;
    int SEPSpecialCmdIndex = 0;
    QString FinalDictionaryDesc;
    TQClass_Dictionary* FinalDictionary = nullptr;
    int ContentLen = 0;
    QString CutTeil;
    QChar CutChar;
    QChar FZ = QLatin1Char(' ');
    int CutCode = 0;
    int VCutCode = 0;
    int SatzCode = 0;
    int LenKorr = 0;
    int Zahl = 0;
    int ActCutPos = 0;
    bool FieldZAn = false;
    bool SyntaxOptionColon = false;
    bool SyntaxOptionParenthesis = false;
    bool BracketOpen = false;
    // The codes met so far (sorted, with regard to case, each once).
    TStringList CodeList;

    // The SEP dictionary of the kinds 4 to 12 for the field dictionary's descriptor; empty for other kinds.
    static QString SEPDictionaryDescriptor(int ACutCode, const QString& AFieldDictionaryDesc);

private:
    bool IsDelimiter(QChar C) const;
    void SplitMarkerAndIntensity();

    const TQClass_DictionaryRegistration& FRegistration;
};

} // namespace quarvo
