// The code-string services of the dictionary registration: validation of coded content with error numbers and
// positions, translation into long or standard texts and recoding to database codes.
#include "definitions/TQClass_DictionaryRegistration.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoEditSpellChecker.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TDictionaryParseHelper.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/Format.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"

namespace quarvo {

namespace {

// Records the failure and returns false, so that a check can end with "return Fail(...)". An
// ErrorNumber of 0 stands for a failure without a numbered text: the duplicate check sets
// ErrorMessage itself, and the SEP3 check uses 0 as its starting value. AStart counts from 0.
bool Fail(TTQ_ValidInfo& ValidInfo, int AErrorNumber, int AStart, int ALength) {
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = AErrorNumber;
    ValidInfo.ErrorStart = AStart;
    ValidInfo.ErrorLength = ALength;
    return false;
}

// The depth text in parentheses that follows a code: up to its first ";", "-", blank or "=".
QString DepthValueText(const QString& AText) {
    // A text of "2.5-3" gives "2.5", and a text without a stop sign comes back whole. The scan
    // starts at the first character, so "-3" gives an empty text; TRANSLATE_GroundWater starts its
    // own scan one character later and keeps a leading sign.
    qsizetype end = 0;
    while (end < AText.size() && !QStringLiteral(";- =").contains(AText.at(end))) ++end;
    return AText.left(end);
}

} // namespace

QString TQClass_DictionaryRegistration::ValidateMessage_EmptyClass(const TTQ_ValidInfo& ValidInfo) {
    return Format(GetText(2803), {ValidInfo.InFieldDictionary});
}

// Checks the one piece the parser has just cut. Besides the verdict it leaves three flags: the two
// SyntaxOption flags in the parser say what has to follow the piece, and InputCategoryWarning
// marks a code that is valid but outside the wanted category. They are reset first, so a piece
// does not inherit the flags of the one before.
bool TQClass_DictionaryRegistration::ValidateCode(TDictionaryParseHelper& AParser, TTQ_ValidInfo& ValidInfo) const {
    AParser.SyntaxOptionColon = false;
    AParser.SyntaxOptionParenthesis = false;
    TDictionaryQueryRestriction& restriction = ValidInfo.InFieldDictionaryRestriction;
    restriction.InputCategoryWarning = false;
    // Pieces outside the range 3 to 12, and pieces without a dictionary, count as valid here. They
    // also bypass the duplicate list further down.
    if (AParser.CutCode < 3 || AParser.CutCode > 12 || !AParser.FinalDictionary) return true;
    const TQClass_Dictionary& dictionary = *AParser.FinalDictionary;
    const QString piece = AParser.CutTeil;
    bool valid = false;
    if (dictionary.Description()->AllowConcatCode()) {
        // A colour piece may be a colour notation; else it is checked as any other concatenation.
        if (AParser.CutCode == 7 || AParser.FinalDictionaryDesc.compare(QLatin1String("S3FARBE"), Qt::CaseInsensitive) == 0) {
            bool complete = false;
            valid = ParseMunsellColour(piece, complete);
        }
        if (!valid) {
            TStringList parts;
            // The Objects entry of a part is its code. A part without one is unknown and spoils
            // the piece, apart from "=", which stands between two parts. The parts A, "=", B are
            // valid if A and B both have an object.
            dictionary.SEARCH_ConcatCodes(piece, &restriction, parts);
            valid = parts.Count() > 0;
            for (int i = 0; i < parts.Count() && valid; ++i)
                if (parts[i] != QLatin1String("=") && !parts.Objects(i)) valid = false;
            if (!valid) valid = dictionary.SYNTAX_CheckSimpleNumber(piece);
        }
    } else {
        // The lookup works with a local copy of the marker, so it cannot change the parser's FZ.
        QChar marker = AParser.FZ;
        if (const TQClass_DictionaryCode* code = dictionary.SEARCH_CODEExt(piece, marker, &restriction)) {
            AParser.SyntaxOptionColon = code->SyntaxOptionColon();
            AParser.SyntaxOptionParenthesis = code->SyntaxOptionParenthesis();
            restriction.InputCategoryWarning =
                !restriction.InputCategory.isEmpty() && !code->CodeHasInputCategory(restriction.InputCategory);
            valid = true;
        } else {
            valid = dictionary.SYNTAX_CheckSimpleNumber(piece);
        }
    }
    // The marked length is the piece plus LenKorr: a piece of 2 characters with a LenKorr of 1 is
    // marked over 3. ValidateMultiCodeContent finds the end of a piece by the same sum.
    const int length = int(piece.size()) + AParser.LenKorr;
    if (!valid) return Fail(ValidInfo, 1857, AParser.ActCutPos, length);
    // CodeList belongs to the parser and so gathers pieces over one whole content. Where the
    // dictionary demands unique input, the second "A" of "A,B,A" fails. Accepted numbers and
    // colour notations enter the list as well, so they may not be repeated either. The text set
    // here takes precedence in ValidateDictionary over a text by number.
    if (dictionary.Description()->UniqueCodeInput()) {
        int index = 0;
        if (AParser.CodeList.Find(piece, index)) {
            ValidInfo.ErrorMessage = Format(GetText(3492), {piece});
            return Fail(ValidInfo, 0, AParser.ActCutPos, length);
        }
        AParser.CodeList.Add(piece);
    }
    return true;
}

// Checks a content of several codes and stops at the first error. Checks on the whole text come
// first (length, delimiters at both ends, the main divider). Then the parser cuts piece by piece,
// and the loop carries two things over to the next piece: whether a number is due and how many
// brackets are open. Both are settled after the last piece.
bool TQClass_DictionaryRegistration::ValidateMultiCodeContent(const TQClass_Dictionary& ADictionary,
                                                              const QString& AContent,
                                                              TTQ_ValidInfo& ValidInfo) const {
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorLength = 0;
    if (AContent.isEmpty()) return true;
    const int length = int(AContent.size());
    if (length > ValidInfo.InFieldMaxLen) return Fail(ValidInfo, 8894, 0, length);
    // SEP3 content has a syntax of its own; ValidateDictionary gives it to the syntax tree and
    // does not come here with it.
    if (ADictionary.Description()->IsSEP3()) return true;
    const TQClass_DictionaryDescription& description = *ADictionary.Description();
    const QVector<QChar>& delimiters = description.Dic_CutChar;
    const QChar first = AContent.front();
    if (delimiters.contains(first) && !QStringLiteral("([-").contains(first)) return Fail(ValidInfo, 1853, 0, 1);
    const int last = length - 1;
    const QChar lastChar = AContent.back();
    const QChar mainDivider = description.Dic_CutMain;
    if (delimiters.contains(lastChar) && !QStringLiteral(")]=").contains(lastChar) &&
        (mainDivider.isNull() || lastChar != mainDivider))
        return Fail(ValidInfo, 1853, last, 1);
    // The main divider may occur once. The mark goes to its last occurrence: with "/" as divider,
    // "a/b/c" is marked at position 3, and ErrorChar tells which sign it was.
    if (!mainDivider.isNull() && AContent.count(mainDivider) >= 2) {
        ValidInfo.ErrorChar = mainDivider;
        return Fail(ValidInfo, 1855, int(AContent.lastIndexOf(mainDivider)), 1);
    }

    TDictionaryParseHelper parser(*this, AContent, ValidInfo.InFieldDictionary, ValidInfo.InFieldLayerSEP1,
                                  ValidInfo.InFieldLayerSEP1Dict);
    bool expectNumber = false;
    int openBrackets = 0;
    int openPosition = 0;
    for (;;) {
        parser.NextCut();
        if (parser.CutCode == 0) break;
        // The delimiter's position below is counted back from the end: with "ab;cd" and "cd" still
        // left, 5 - 2 - 1 = 2 is the place of the ";". This holds as long as text is taken from
        // the front of ActContent, as the removal of the depth text does.
        const int position = parser.ActCutPos;
        // CutCode 1 is a quoted text without its closing quote, so the mark runs from there to the
        // end of the content.
        if (parser.CutCode == 1) return Fail(ValidInfo, 1847, position, length - position);
        // The position of the delimiter that ended the piece.
        const int cutCharPosition = parser.ContentLen - int(parser.ActContent.size()) - 1;
        // The piece after a colon code must be a number and is not looked up as a code. If the
        // piece is empty, the minimum length of 1 still leaves something to mark.
        if (expectNumber) {
            if (!ADictionary.SYNTAX_CheckSimpleNumber(parser.CutTeil))
                return Fail(ValidInfo, 1849, position, std::max(1, int(parser.CutTeil.size())));
            expectNumber = false;
        } else if (parser.CutCode >= 3 && parser.CutCode != 13 && !parser.CutTeil.isEmpty()) {
            if (!ValidateCode(parser, ValidInfo)) return false;
            const int pieceEnd = position + int(parser.CutTeil.size()) + parser.LenKorr;
            if (parser.SyntaxOptionColon) {
                if (parser.CutChar != QLatin1Char(':')) return Fail(ValidInfo, 1849, position, pieceEnd - position);
                expectNumber = true;
            } else if (parser.SyntaxOptionParenthesis) {
                if (parser.CutChar != QLatin1Char('(')) return Fail(ValidInfo, 1856, position, pieceEnd - position);
                // The depth text is read straight from the rest of the content and not through
                // NextCut. From "2.5-3);x" the part before ")" is taken, its first value "2.5"
                // must be a number, and ";x" remains.
                const qsizetype closing = parser.ActContent.indexOf(QLatin1Char(')'));
                if (closing < 0) return Fail(ValidInfo, 1851, pieceEnd, 1);
                if (!ADictionary.SYNTAX_CheckSimpleNumber(DepthValueText(parser.ActContent.left(closing))))
                    return Fail(ValidInfo, 1856, position, pieceEnd - position);
                parser.ActContent.remove(0, closing + 1);
                // Both brackets are used up by now, so the count below must not see the "(" that
                // is still in CutChar. Counting it would report a missing ")" at the end.
                continue;
            }
        }
        if (parser.CutCode == 2 && parser.CutChar.isNull() && !parser.ActContent.isEmpty())
            return Fail(ValidInfo, 1848, parser.ContentLen - int(parser.ActContent.size()), 1);
        if (parser.CutChar == QLatin1Char('(')) {
            if (openBrackets++ == 0) openPosition = cutCharPosition;
        } else if (parser.CutChar == QLatin1Char(')')) {
            if (openBrackets == 0) return Fail(ValidInfo, 1850, cutCharPosition, 1);
            --openBrackets;
        } else if (parser.CutChar == QLatin1Char(';') && ValidInfo.InFieldLayerSEP1 && openBrackets > 0) {
            return Fail(ValidInfo, 1854, cutCharPosition, 1);
        }
    }
    // A code that demands a number after ":" and ends the content with its ":" lacks that number.
    if (expectNumber) return Fail(ValidInfo, 1849, last, 1);
    if (openBrackets > 0) return Fail(ValidInfo, 1851, openPosition, 1);
    ValidInfo.ErrorStart = 0;
    ValidInfo.ErrorLength = 0;
    return true;
}

// AInputType picks the check: 3 and 4 search for a long text, 2 checks a content of several codes,
// and other values look up one single code. Empty content is valid. An unknown dictionary is an
// error for long texts but lets codes pass unchecked.
bool TQClass_DictionaryRegistration::ValidateDictionary(int AInputType, const QString& AContent,
                                                        TTQ_ValidInfo& ValidInfo) const {
    ValidInfo.ErrorMessage.clear();
    ValidInfo.InFieldDictionaryRestriction.EmptyClass = false;
    ValidInfo.InLayerValidType = TTG_ValidLayerType::rt_standard;
    ValidInfo.IsValid = true;
    if (AContent.isEmpty()) return true;
    const TQClass_Dictionary* dictionary = GetDictionaryByDescriptor(ValidInfo.InFieldDictionary);
    TDictionaryQueryRestriction& restriction = ValidInfo.InFieldDictionaryRestriction;
    // EmptyClass is read when the lambda is called, so the flag has to be set before that. If it
    // is set, its message replaces AMessage.
    const auto failWith = [&](const QString& AMessage) {
        ValidInfo.IsValid = false;
        ValidInfo.ErrorMessage = restriction.EmptyClass ? ValidateMessage_EmptyClass(ValidInfo) : AMessage;
        return false;
    };
    if (AInputType == 3 || AInputType == 4) {
        QString code;
        bool emptyClass = false;
        if (dictionary &&
            dictionary->SEARCH_CodeStringByInputLong(AContent, restriction.ClassNodes, code, emptyClass))
            return true;
        restriction.EmptyClass = emptyClass;
        // the list's sentence, then the F-key hint
        return failWith(GetEditHintText(true));
    }
    if (!dictionary) return true;
    if (AInputType == 2) {
        if (dictionary->Description()->IsSEP3()) {
            ValidInfo.InLayerFieldData = AContent;
            ValidInfo.InLayerValidType =
                dictionary->Description()->IsKA4() ? TTG_ValidLayerType::rt_ka4 : TTG_ValidLayerType::rt_sep3;
            if (AContent.size() > ValidInfo.InFieldMaxLen) {
                Fail(ValidInfo, 8894, 0, int(AContent.size()));
                return failWith(ValidInfo.ValidMessageByErrorNumber());
            }
            // Until the syntax check narrows it, the error range is the whole content, so a
            // failure that leaves the range alone marks everything. IsValid is false from here on
            // and has to be put back on success.
            Fail(ValidInfo, 0, 0, int(AContent.size()));
            auto tree = CreateRuntime<TQuarvoTreeSEP3>();
            const bool failed = tree->CheckSyntax(ValidInfo.InFieldDictionary, dictionary->Description()->IsKA4(),
                                                  AContent, ValidInfo) != nullptr;
            // The message is fetched while the tree still exists and before ErrorRelNode is
            // cleared. On success it is dropped.
            const QString message = dictionary->Description()->IsKA4() ? tree->GetErrorMsgKAB(ValidInfo)
                                                                        : tree->GetErrorMsg(ValidInfo);
            // The nodes die with the tree.
            ValidInfo.ErrorRelNode = nullptr;
            if (!failed) {
                ValidInfo.IsValid = true;
                ValidInfo.ErrorStart = 0;
                ValidInfo.ErrorLength = 0;
                return true;
            }
            return failWith(message);
        }
        if (ValidateMultiCodeContent(*dictionary, AContent, ValidInfo)) return true;
        return failWith(ValidInfo.ErrorMessage.isEmpty() ? ValidInfo.ValidMessageByErrorNumber()
                                                         : ValidInfo.ErrorMessage);
    }
    QChar marker = QLatin1Char(' ');
    if (dictionary->SEARCH_CODEExistExt(AContent, marker, &restriction)) return true;
    return failWith(Format(EntryNotInDictionaryText(), {ValidInfo.InFieldDictionary}));
}

// Checks a content without a field behind it: no restriction is set and the length limit is 254,
// so with a known dictionary 255 characters fail with 8894. An unknown dictionary gives true and
// an empty message.
bool TQClass_DictionaryRegistration::ValidateMultiCode(const QString& AContent, const QString& ADictionaryDesc,
                                                       QString& AMessage) const {
    TTQ_ValidInfo info;
    info.InFieldMaxLen = 254;
    info.InFieldDictionary = ADictionaryDesc;
    const bool valid = ValidateDictionary(2, AContent, info);
    AMessage = valid ? QString() : info.ErrorMessage;
    return valid;
}

// ---------------------------------------------------------------------------------------------------------------
// Translation

QString TQClass_DictionaryRegistration::TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                                                          quint16 ALanguage, int ATranslateType,
                                                          quint32 AOptions) const {
    return TRANSLATE_Content(AContent, ADictionaryDesc, ALanguage, ATranslateType, AOptions, false, 0);
}

// Works through the pieces and appends the text, the marker and the delimiter of each to the
// result. ATranslateType 0 gives the standard text, other values the long text; SEP3 dictionaries
// read the type as a TWB_WhatText instead. In AOptions, 0x1000 keeps just the quoted texts and
// 0x800 puts spaces after punctuation. With an unknown dictionary the content comes back as
// passed, trailing blanks included.
QString TQClass_DictionaryRegistration::TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                                                          quint16 ALanguage, int ATranslateType, quint32 AOptions,
                                                          bool AUseSEP, int ASEPCommandIndex) const {
    QString content = AContent;
    while (!content.isEmpty() && content.back().isSpace()) content.chop(1);
    if (content.isEmpty()) return QString();
    const TQClass_Dictionary* field = GetDictionaryByDescriptor(ADictionaryDesc);
    if (!field) return AContent;
    const bool plainOnly = (AOptions & 0x1000) != 0;
    if (field->Description()->IsSEP3()) {
        if (plainOnly) return QString();
        const TWB_WhatText kind = ATranslateType >= 0 && ATranslateType <= int(TWB_WhatText::UserDef)
                                      ? static_cast<TWB_WhatText>(ATranslateType)
                                      : TWB_WhatText::SEP;
        return TranslateSEP3(ADictionaryDesc, field->Description()->IsKA4(), content, quint8(ALanguage), kind, false,
                             (AOptions & 0x800) != 0);
    }

    TDictionaryParseHelper parser(*this, content, ADictionaryDesc, AUseSEP, ASEPCommandIndex);
    QString result;
    const auto appendDelimiter = [&result](QChar C) {
        // Pieces that yield no text would otherwise leave rows of commas. If just the quoted texts
        // of "'x',a,b" are wanted, the result is "x," after the first piece; the comma after a is
        // dropped here, and the remaining one is cut off at the end if the field has "," as a
        // delimiter.
        if (C == QLatin1Char(',') && result.endsWith(QLatin1Char(','))) return;
        result += C;
    };
    for (;;) {
        parser.NextCut();
        // An unclosed quoted text (CutCode 1) ends the translation just as the end of the content
        // does.
        if (parser.CutCode < 2) break;
        const TQClass_Dictionary& dictionary = *parser.FinalDictionary;
        const quint16 language = ALanguage == 0 ? dictionary.Description()->DefaultStandard() : ALanguage;
        const TQClass_DictionaryCode* found = nullptr;
        if (parser.CutCode == 2) {
            result += parser.CutTeil;
        } else if (parser.CutCode <= 12 && !plainOnly) {
            // the standard text takes the standard-text extension of the number after it, the long text the
            // number's translation (of the code's number type) and a blank before it
            const bool longText = ATranslateType != 0;
            const auto withNumber = [&](const QString& AText, TDictCodeTranslateNumberType ANumberType) {
                if (!longText) return AText + dictionary.PARAMS_GetNormExtension(parser.Zahl, language);
                const QString number = dictionary.PARAMS_GetNumberTranslation(parser.Zahl, language, ANumberType);
                return number.isEmpty() ? AText : number + QLatin1Char(' ') + AText;
            };
            QString text;
            if (dictionary.Description()->AllowConcatCode()) {
                TStringList parts;
                dictionary.SEARCH_ConcatCodes(parser.CutTeil, nullptr, parts);
                QStringList texts;
                const TQClass_DictionaryCode* firstCode = nullptr;
                for (int i = 0; i < parts.Count(); ++i) {
                    // A "=" gives no text of its own. It acts on the part before it, whose text
                    // goes through SEARCH_ReplaceLich below: for the parts A, "=", B the result is
                    // the changed text of A joined with the text of B.
                    if (parts[i] == QLatin1String("=")) continue;
                    const auto* code = dynamic_cast<const TQClass_DictionaryCode*>(parts.Objects(i));
                    if (code && !firstCode) firstCode = code;
                    QString partText = code ? dictionary.CodeTranslation(*code, language, longText) : parts[i];
                    if (partText.isEmpty()) partText = parts[i];
                    if (i + 1 < parts.Count() && parts[i + 1] == QLatin1String("="))
                        partText = TQClass_Dictionary::SEARCH_ReplaceLich(partText, language);
                    texts << partText;
                }
                // the number goes before (or after) the whole, in the number type of its first code
                text = withNumber(texts.join(language == 5 ? QStringLiteral("-") : QStringLiteral(" ")),
                                  firstCode ? firstCode->TranslateNumberType()
                                            : TDictCodeTranslateNumberType::dctnu_Empty);
            } else {
                QChar marker = parser.FZ;
                found = dictionary.SEARCH_CODEExt(parser.CutTeil, marker, nullptr);
                if (found) text = dictionary.CodeTranslation(*found, language, longText);
                // A code that is unknown or has no text appears as written, followed by its number
                // unless that is 0: the piece "x" with Zahl 3 gives "x3".
                if (found && !text.isEmpty())
                    text = withNumber(text, found->TranslateNumberType());
                else if (parser.Zahl != 0)
                    text = parser.CutTeil + QString::number(parser.Zahl);
                else
                    text = parser.CutTeil;
            }
            result += text;
        }
        if (plainOnly) {
            if (!result.isEmpty() && !parser.CutChar.isNull()) appendDelimiter(parser.CutChar);
            continue;
        }
        if (parser.FZ != QLatin1Char(' ')) result += parser.FZ;
        const QChar cut = parser.CutChar;
        if (cut.isNull() || cut == QLatin1Char('=')) continue;
        if (cut == QLatin1Char('-') || cut == QLatin1Char('+') || cut == QLatin1Char('/')) {
            // the dictionary's word for the sign in this translation, else the sign itself
            const bool longText = ATranslateType != 0;
            const QString word = cut == QLatin1Char('-')   ? dictionary.PARAMS_GetMinusTranslation(language, longText)
                                 : cut == QLatin1Char('+') ? dictionary.PARAMS_GetPlusTranslation(language, longText)
                                                           : dictionary.PARAMS_GetSlashTranslation(language, longText);
            result += word.isEmpty() ? QString(cut) : word;
        } else if (parser.CutCode == 13) {
            appendDelimiter(cut);
        } else if (cut == QLatin1Char('(')) {
            result += QLatin1String(" (");
        } else if (found && found->TranslateOptionRemoveSeparator()) {
            // The code wants no separator after it, so "," becomes a blank. A ")" must stay, or
            // the bracket opened earlier would not be closed in the text.
            result += cut == QLatin1Char(')') ? QChar(QLatin1Char(')')) : QChar(QLatin1Char(' '));
        } else {
            appendDelimiter(cut);
        }
    }
    if (plainOnly && !result.isEmpty() && result.back() != QLatin1Char(')') &&
        field->Description()->Dic_CutChar.contains(result.back()))
        result.chop(1);
    if (AOptions & 0x800) result = SpaceAfterPunctuation(result);
    return result;
}

// ---------------------------------------------------------------------------------------------------------------
// Groundwater statements and in-field marks

bool TQClass_DictionaryRegistration::TRANSLATE_GroundWater(quint16 AStandard, TDictionaryParseHelper& AParser,
                                                           double& AValue, int& ADrawType, qint64& ADrawColor,
                                                           QString& APlainText, QString& AAdditionText,
                                                           QString& AWholeStatement) const {
    // Reads a statement such as "gw(+2,5-a/b)" from the current piece and the text behind it; this
    // one gives the value -2.5 and the addition "a", carriage return, "b". On false some outputs
    // can be filled already: an accepted code without brackets still delivers APlainText and
    // AWholeStatement.
    AValue = 0;
    ADrawType = 0;
    ADrawColor = -1;
    APlainText.clear();
    AAdditionText.clear();
    AWholeStatement.clear();
    if (!AParser.FinalDictionary) return false;
    QChar marker = AParser.FZ;
    const TQClass_DictionaryCode* code = AParser.FinalDictionary->SEARCH_CODEExt(AParser.CutTeil, marker, nullptr);
    // Group 2 marks the codes accepted here. SEP3_PrepareDicsForConv gives it to its groundwater
    // codes, together with the graphic type that comes back as ADrawType.
    if (!code || code->SymbolLogGroup() != 2) return false;
    const TQClass_DictionaryCodeDefs& defs = *code->CodeDefs();
    const TQClass_DictionaryCodeDef* def = AStandard == 0 ? defs.DefaultCodeDef() : defs.FindCodeDef(AStandard);
    if (!def) return false;
    AWholeStatement = AParser.CutTeil;
    APlainText = def->Long();
    const qsizetype closing = AParser.ActContent.indexOf(QLatin1Char(')'));
    if (AParser.CutChar != QLatin1Char('(') || closing < 0) return false;
    const QString inner = AParser.ActContent.left(closing);
    AParser.ActContent.remove(0, closing + 1);
    AWholeStatement += QLatin1Char('(') + inner + QLatin1Char(')');
    // The search starts at 1 so that a leading sign stays with the value: "-3" is read whole and
    // not split at its "-".
    qsizetype split = 1;
    while (split < inner.size() && !QStringLiteral(";- =").contains(inner.at(split))) ++split;
    QString valueText = inner.left(split).trimmed();
    if (split < inner.size()) {
        AAdditionText = inner.mid(split + 1).trimmed();
        AAdditionText.replace(QLatin1Char('/'), QLatin1Char('\r'));
    }
    const bool negate = valueText.startsWith(QLatin1Char('+'));
    if (negate) valueText.remove(0, 1);
    valueText.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = valueText.toDouble(&ok);
    if (!ok) return false;
    AValue = negate ? -value : value;
    ADrawType = def->Graphic()->GraphicType();
    const quint32 color = def->Sign()->SignColor();
    ADrawColor = color == 0xFFFFFF ? -1 : qint64(color);
    return true;
}

// Collects the wrong pieces for the spell checker. Where ValidateMultiCodeContent stops at the
// first error, this goes on to the next piece, and it does not check whether brackets balance. A
// repeated code is marked too if the dictionary wants unique input, because the parser keeps its
// CodeList over the whole run.
void TQClass_DictionaryRegistration::ValidateCodeSpell(const QString& AContent, const QString& ADictionaryDesc,
                                                       const TTQ_ValidInfo& AValidInfo,
                                                       TQuarvoEditSpellChecker& ASpellChecker) const {
    if (!GetDictionaryByDescriptor(ADictionaryDesc)) return;
    // The field's restriction and SEP1 settings; the code checks write their flags into this copy only.
    TTQ_ValidInfo info = AValidInfo;
    info.InFieldDictionary = ADictionaryDesc;
    info.InFieldMaxLen = int(AContent.size());
    const bool wordBeingTyped = UserRegReadInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                                                   QStringLiteral("SpellCheckerWord"), 0) == 1;
    TDictionaryParseHelper parser(*this, AContent, ADictionaryDesc, info.InFieldLayerSEP1, info.InFieldLayerSEP1Dict);
    for (;;) {
        parser.NextCut();
        if (parser.CutCode <= 1) return;
        if (parser.CutCode == 13 || parser.CutCode == 2 || parser.CutTeil.isEmpty()) continue;
        // The piece as written: from its position up to the delimiter that ended it.
        const int end = parser.ContentLen - int(parser.ActContent.size()) - (parser.CutChar.isNull() ? 0 : 1);
        const QString written = AContent.mid(parser.ActCutPos, end - parser.ActCutPos);
        if (ValidateCode(parser, info)) {
            if (info.InFieldDictionaryRestriction.InputCategoryWarning)
                ASpellChecker.SpellElements().push_back(std::make_unique<TSpellElement>(
                    parser.ActCutPos, TSpellErrorType::mispct_InputCategoryWarning, written));
            if (parser.SyntaxOptionParenthesis) {
                const qsizetype closing = parser.ActContent.indexOf(QLatin1Char(')'));
                if (closing < 0) return;
                parser.ActContent.remove(0, closing + 1);
            }
            continue;
        }
        // With the option set, a word still being typed at the end is not marked yet. For "ab,m"
        // and the cursor at 4 the piece "m" ends at 4 and is skipped, while a wrong "ab", ending
        // at 2, is marked.
        if (wordBeingTyped && ASpellChecker.CursorPos() >= AContent.size() && end == ASpellChecker.CursorPos())
            continue;
        ASpellChecker.SpellElements().push_back(
            std::make_unique<TSpellElement>(parser.ActCutPos, TSpellErrorType::mispct_Error, written));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Recoding

QString TQClass_DictionaryRegistration::EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc,
                                                         bool AUseSEP, int ASEPDefault) const {
    // Rebuilds the content with the database codes. Quoted text is not recoded and gets back the
    // quotes that CutTeil lacks; an unclosed one gets the opening quote alone and ends the loop.
    // Empty content and content of an unknown dictionary come back unchanged.
    if (AContent.isEmpty() || !GetDictionaryByDescriptor(ADictionaryDesc)) return AContent;
    TDictionaryParseHelper parser(*this, AContent, ADictionaryDesc, AUseSEP, ASEPDefault);
    QString result;
    for (;;) {
        parser.NextCut();
        if (parser.CutCode == 0) break;
        if (parser.CutCode == 1) {
            result += QLatin1Char('\'') + parser.CutTeil;
            break;
        }
        if (parser.CutCode == 2) {
            result += QLatin1Char('\'') + parser.CutTeil + QLatin1Char('\'');
            if (!parser.CutChar.isNull()) result += parser.CutChar;
            continue;
        }
        result += parser.SatzCodePrefix();
        result += parser.AppendCodeExtensions(parser.FinalDictionary->SEARCH_GetRecodeDB(parser.CutTeil, parser.FZ));
    }
    return result;
}

} // namespace quarvo
