// Code strings: cutting them into pieces, checking them against their dictionaries, translating and recoding them.
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoEditSpellChecker.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Format.h"
#include "definitions/CodeStringsTestSupport.h"
#include "definitions/TDictionaryParseHelper.h"
#include "support/QuarvoTest.h"

#include <QRandomGenerator>

#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// One cut as the parser reports it, used for actual and expected pieces alike. The defaults mean
// "no number split off" and "still in the SOIL dictionary", so an expected list names these two
// only where they differ.
struct Piece {
    QString Text;
    int Kind;
    QChar Cut;
    int Zahl = 0;
    QString Dictionary = QStringLiteral("SOIL");
};

class CodeStringsTest : public QuarvoTest {
protected:
    // The registration is built anew for each test, so a test may change options, codes or
    // parameters of SOIL without affecting the next one.
    void SetUp() override {
        QuarvoTest::SetUp();
        Registration = CreateRoot<TQClass_DictionaryRegistration>();
        AddCodeStringDictionaries(*Registration);
    }

    // Cuts until the parser reports kind 0 or 1 and keeps that last piece too. An expected list
    // therefore ends with an empty piece of kind 0, or with a piece of kind 1 when a quoted text
    // is not closed.
    std::vector<Piece> Cut(const QString& AContent, bool AUseSEP = false) const {
        TDictionaryParseHelper parser(*Registration, AContent, QStringLiteral("SOIL"), AUseSEP, 0);
        std::vector<Piece> pieces;
        for (;;) {
            parser.NextCut();
            pieces.push_back({parser.CutTeil, parser.CutCode, parser.CutChar, parser.Zahl, parser.FinalDictionaryDesc});
            if (parser.CutCode <= 1) return pieces;
        }
    }

    // The multi-code check of the content in a field of the dictionary.
    TTQ_ValidInfo Check(const QString& AContent, const QString& ADictionary = QStringLiteral("SOIL")) const {
        TTQ_ValidInfo info;
        info.InFieldMaxLen = 254;
        info.InFieldDictionary = ADictionary;
        Registration->ValidateDictionary(2, AContent, info);
        return info;
    }

    std::unique_ptr<TQClass_DictionaryRegistration> Registration;
};

// The sizes are asserted first because the loop indexes both lists by the actual size. A failed
// assertion leaves only this helper, and the calling test goes on.
void ExpectPieces(const std::vector<Piece>& AActual, const std::vector<Piece>& AExpected, const QString& AContent) {
    ASSERT_EQ(AActual.size(), AExpected.size()) << AContent.toStdString();
    for (size_t i = 0; i < AActual.size(); ++i) {
        SCOPED_TRACE(AContent.toStdString() + " piece " + std::to_string(i));
        EXPECT_EQ(AActual[i].Text, AExpected[i].Text);
        EXPECT_EQ(AActual[i].Kind, AExpected[i].Kind);
        EXPECT_EQ(AActual[i].Cut, AExpected[i].Cut);
        EXPECT_EQ(AActual[i].Zahl, AExpected[i].Zahl);
        // Only the actual name is converted to upper case, so expected names have to be written in
        // capitals.
        EXPECT_EQ(AActual[i].Dictionary.toUpper(), AExpected[i].Dictionary);
    }
}

TEST_F(CodeStringsTest, ContentIsCutIntoCodesTextsDelimitersAndNumbers) {
    const QChar none;
    const QChar comma = QLatin1Char(',');
    // In "sa,(gs)" the opening bracket is a piece of its own, with empty text and kind 13, while
    // the closing one is the cut character of gs. Quotes are dropped from a text. In "code:2.34,"
    // the colon cuts but the point does not, and the comma at the end is followed by the empty
    // closing piece. From "u2, fs? " the blanks and the question mark are gone, and u2 keeps its
    // digit.
    const struct {
        const char* Content;
        std::vector<Piece> Pieces;
    } cases[] = {
        {"sa,(gs)", {{"sa", 3, comma}, {"", 13, QLatin1Char('(')}, {"gs", 3, QLatin1Char(')')}, {"", 0, none}}},
        {"'fine sand',gs", {{"fine sand", 2, comma}, {"gs", 3, none}, {"", 0, none}}},
        {"'open text", {{"open text", 1, none}}},
        {"code:2.34,", {{"code", 3, QLatin1Char(':')}, {"2.34", 3, comma}, {"", 0, none}}},
        // Intensities 1 to 5 split off a code unless the digit follows a digit, "." or ":" or belongs to the code.
        {"gs3,gs33,gs6", {{"gs", 3, comma, 3}, {"gs33", 3, comma}, {"gs6", 3, none}, {"", 0, none}}},
        {"u2, fs? ", {{"u2", 3, comma}, {"fs", 3, none}, {"", 0, none}}},
    };
    for (const auto& c : cases) ExpectPieces(Cut(QString::fromUtf8(c.Content)), c.Pieces, QString::fromUtf8(c.Content));

    // The markers behind a code are taken off its text; after "fs?!" the field FZ holds the
    // exclamation mark.
    TDictionaryParseHelper parser(*Registration, QStringLiteral("fs?!"), QStringLiteral("SOIL"), false, 0);
    parser.NextCut();
    EXPECT_EQ(parser.CutTeil, QStringLiteral("fs"));
    EXPECT_EQ(parser.FZ, QLatin1Char('!'));
}

TEST_F(CodeStringsTest, NoIntensityIsSplitOffWithoutBoundsOrOutsideThem) {
    TQClass_Dictionary* soil = Registration->GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    auto* params = soil->GetObjectAs<TQClass_DictionaryParams>(3);
    params->FreeI(params->CollectionItemClass(0));  // $TRNUMB1 gone: bounds 2 to 5
    soil->PARAMS_PrepareAllowedNumbers();            // the bounds are kept from the last preparation
    EXPECT_EQ(soil->Dic_MinZahl(), 2);
    // 1 now lies below the lower bound, so gs1 stays one code, while gs2 is still cut into gs and
    // the number 2.
    ExpectPieces(Cut(QStringLiteral("gs1,gs2")), {{"gs1", 3, QLatin1Char(',')}, {"gs", 3, QChar(), 2}, {"", 0, QChar()}},
                 QStringLiteral("bounds 2 to 5"));
    while (params->Count() > 0) params->FreeI(params->CollectionItemClass(0));
    // Has to run again after the parameters are removed, since the parser would otherwise still
    // work with the bounds 2 to 5.
    soil->PARAMS_PrepareAllowedNumbers();
    EXPECT_EQ(soil->Dic_MinZahl(), 0);
    // Without parameters the lower bound is 0, which means that no digit is split off, not that
    // digits from 0 upwards are allowed: gs3 stays whole.
    ExpectPieces(Cut(QStringLiteral("gs3")), {{"gs3", 3, QChar()}, {"", 0, QChar()}}, QStringLiteral("no bounds"));
}

TEST_F(CodeStringsTest, SEPCommandsSwitchDictionariesAndGoOnOverTheHyphen) {
    const QChar comma = QLatin1Char(',');
    // "S:" moves U into SGSTRAT with kind 4. The hyphen keeps that dictionary for T, and "G:" then
    // switches to SGGENES with kind 6. The prefixes themselves do not appear in the pieces.
    ExpectPieces(Cut(QStringLiteral("S:U-T,G:a"), true),
                 {{"U", 4, QLatin1Char('-'), 0, "SGSTRAT"},
                  {"T", 4, comma, 0, "SGSTRAT"},
                  {"a", 6, QChar(), 0, "SGGENES"},
                  {"", 0, QChar()}},
                 QStringLiteral("S:U-T,G:a"));
    // Unlike the hyphen, the comma ends the command: T is an ordinary code of SOIL again, with
    // kind 3.
    ExpectPieces(Cut(QStringLiteral("S:U,T"), true),
                 {{"U", 4, comma, 0, "SGSTRAT"}, {"T", 3, QChar()}, {"", 0, QChar()}}, QStringLiteral("S:U,T"));
    // Without SEP commands the prefix is part of the code, and the colon splits it.
    ExpectPieces(Cut(QStringLiteral("S:U")), {{"S", 3, QLatin1Char(':')}, {"U", 3, QChar()}, {"", 0, QChar()}},
                 QStringLiteral("S:U without commands"));

    // The first argument is a piece kind as the parser reports it, and the second is the field's
    // dictionary, whose name decides the family. Kind 4 gives SGSTRAT for SOIL but LBSTRAT for
    // LBSOIL. ROXA has its own dictionary for kind 8 yet shares SGKALK for kind 12. Kind 3, a
    // plain code, switches nothing and gives an empty name.
    EXPECT_EQ(TDictionaryParseHelper::SEPDictionaryDescriptor(4, QStringLiteral("LBSOIL")), QStringLiteral("LBSTRAT"));
    EXPECT_EQ(TDictionaryParseHelper::SEPDictionaryDescriptor(8, QStringLiteral("ROXA")), QStringLiteral("ROXZUSA"));
    EXPECT_EQ(TDictionaryParseHelper::SEPDictionaryDescriptor(12, QStringLiteral("ROXA")), QStringLiteral("SGKALK"));
    EXPECT_EQ(TDictionaryParseHelper::SEPDictionaryDescriptor(5, QStringLiteral("LFWB1")), QStringLiteral("LFWBP"));
    EXPECT_EQ(TDictionaryParseHelper::SEPDictionaryDescriptor(3, QStringLiteral("SOIL")), QString());
}

TEST_F(CodeStringsTest, TheMultiCodeCheckGivesErrorNumbersAndPositions) {
    // Start counts from 0. An unclosed quote marks all the content, "'abc" from 0 for 4
    // characters, whereas an unclosed bracket marks the bracket alone. Two codes need a number: gw
    // in brackets, so that gw, gw(x) and an unclosed gw(1.5 all fail, and k behind a colon, so
    // that k and k:x fail. For k:x the mark lies on the x at 2, for a bare k on the code itself.
    const struct {
        const char* Content;
        const char* Dictionary;
        int ErrorNumber;  // 0: valid
        int Start;
        int Length;
    } cases[] = {
        {"", "SOIL", 0, 0, 0},
        {"sa,gs3,fs?", "SOIL", 0, 0, 0},
        {"gw(1.5),sa", "SOIL", 0, 0, 0},
        {"k:2.5,sa", "SOIL", 0, 0, 0},
        {"(sa,gs)", "SOIL", 0, 0, 0},
        {"'abc", "SOIL", 1847, 0, 4},
        {"'abc'sa", "SOIL", 1848, 5, 1},
        {",sa", "SOIL", 1853, 0, 1},
        {"sa,", "SOIL", 1853, 2, 1},
        {"sa;gs;sa", "MAIN", 1855, 5, 1},
        {"(sa,gs", "SOIL", 1851, 0, 1},
        {"sa)", "SOIL", 1850, 2, 1},
        {"gw,sa", "SOIL", 1856, 0, 2},
        {"gw(x)", "SOIL", 1856, 0, 2},
        {"gw(1.5", "SOIL", 1851, 2, 1},
        {"k,sa", "SOIL", 1849, 0, 1},
        {"k:x", "SOIL", 1849, 2, 1},
        {"sa,zz", "SOIL", 1857, 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Content);
        const TTQ_ValidInfo info = Check(QString::fromUtf8(c.Content), QString::fromUtf8(c.Dictionary));
        EXPECT_EQ(info.IsValid, c.ErrorNumber == 0);
        if (c.ErrorNumber != 0) {
            EXPECT_EQ(info.ErrorNumber, c.ErrorNumber);
            EXPECT_FALSE(info.ErrorMessage.isEmpty());
        }
        // Checked for valid contents as well: they must report start 0 and length 0.
        EXPECT_EQ(info.ErrorStart, c.Start);
        EXPECT_EQ(info.ErrorLength, c.Length);
    }
    // In MAIN the semicolon may stand once, so the second one, at position 5, is reported, and the
    // message names the sign.
    EXPECT_EQ(Check(QStringLiteral("sa;gs;sa"), QStringLiteral("MAIN")).ErrorMessage,
              QStringLiteral("The divider ; may only be used once in this field!"));

    QString message;
    // This call gets no field information, and the limit of 254 characters still applies. Empty
    // content is valid.
    EXPECT_TRUE(Registration->ValidateMultiCode(QString(), QStringLiteral("SOIL"), message));
    // 300 characters fail on their length, and that message comes instead of one about an unknown
    // code.
    EXPECT_FALSE(Registration->ValidateMultiCode(QString(300, QLatin1Char('x')), QStringLiteral("SOIL"), message));
    EXPECT_EQ(message, QStringLiteral("The length of the data field exceeds the maximum length of 254 characters."));
}

// A colour piece of a concatenating dictionary is valid as a colour notation, else as a concatenation of its codes,
// else as a plain number.
TEST_F(CodeStringsTest, ColourPiecesAreColourNotationsOrConcatenatedCodes) {
    // The dictionary has to be registered before the checks: one that is not loaded accepts any
    // content, and the two wrong contents below would pass.
    AddCodeDictionary(*Registration, QStringLiteral("S3FARBE"), {"gr\tgrey", "bn\tbrown"}, QStringLiteral(","),
                      1u << 6);
    // "gr=bn" and "grbn" are both read as the two codes gr and bn, with or without the sign
    // between them. In "gr=zz" one known part does not save the piece, and the error is the same
    // as for zz alone.
    const struct {
        const char* Content;
        int ErrorNumber;   // 0: valid
    } cases[] = {
        {"10YR5.4", 0}, {"gr=bn", 0}, {"bn", 0}, {"grbn,N5", 0}, {"5", 0}, {"zz", 1857}, {"gr=zz", 1857},
    };
    for (const auto& c : cases) {
        const TTQ_ValidInfo info = Check(QLatin1String(c.Content), QStringLiteral("S3FARBE"));
        EXPECT_EQ(info.IsValid, c.ErrorNumber == 0) << c.Content;
        if (c.ErrorNumber != 0) {
            EXPECT_EQ(info.ErrorNumber, c.ErrorNumber) << c.Content;
        }
    }
}

TEST_F(CodeStringsTest, UniqueCodesSingleCodesAndLongTexts) {
    // SetOptions is given both bits in one value. With them set, a code may not occur twice in the
    // content.
    Registration->GetDictionaryByDescriptor(QStringLiteral("SOIL"))->Description()->SetOptions((1u << 5) | (1u << 12));
    TTQ_ValidInfo info = Check(QStringLiteral("sa,gs,sa"));
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorMessage, Format(GetText(3492), {QStringLiteral("sa")}));
    // Points at the second sa, not the first: in "sa,gs,sa" it starts at position 6.
    EXPECT_EQ(info.ErrorStart, 6);

    info.Clear();
    // The dictionary name is set again after each Clear, because the same info serves several
    // checks.
    info.InFieldDictionary = QStringLiteral("SOIL");
    EXPECT_TRUE(Registration->ValidateDictionary(0, QStringLiteral("gs"), info));
    EXPECT_FALSE(Registration->ValidateDictionary(0, QStringLiteral("zz"), info));
    EXPECT_EQ(info.ErrorMessage, QStringLiteral("The entry cannot be found in the dictionary SOIL !"));
    // gs is in the dictionary and was accepted above. It fails now only because it does not start
    // with s, so a restriction narrows the list of codes that may be entered.
    info.InFieldDictionaryRestriction.CodeStartsWith = QStringLiteral("s");
    EXPECT_FALSE(Registration->ValidateDictionary(0, QStringLiteral("gs"), info));

    info.Clear();
    info.InFieldDictionary = QStringLiteral("SOIL");
    // Mode 3 compares with the long texts, not the codes: "Fine sand" is accepted here, where mode
    // 0 accepted "gs".
    EXPECT_TRUE(Registration->ValidateDictionary(3, QStringLiteral("Fine sand"), info));
    EXPECT_FALSE(Registration->ValidateDictionary(3, QStringLiteral("Rock"), info));
    EXPECT_EQ(info.ErrorMessage, GetEditHintText(true)) << "the list's sentence once, then the F-key hint";

    // A dictionary that is not loaded checks nothing.
    info.Clear();
    info.InFieldDictionary = QStringLiteral("NOTLOADED");
    EXPECT_TRUE(Registration->ValidateDictionary(2, QStringLiteral("zz,,"), info));
}

TEST_F(CodeStringsTest, ContentTranslatesIntoLongOrStandardTexts) {
    // Type 2 gives the long texts and type 0 the standard texts. Option 0x800 puts a blank behind
    // the comma. With 0x1000 the code and the commas drop out, and only the quoted text is left.
    // An unknown code such as zz passes through as it stands. A bracket directly behind a code
    // gets a blank before it, "Sand (Gravel)", but one behind a comma does not. Content made of
    // blanks gives an empty text.
    const struct {
        const char* Content;
        int Type;
        quint32 Options;
        const char* Expected;
    } cases[] = {
        {"sa,gs", 2, 0x800, "Sand, Gravel"},
        {"sa,gs", 0, 0, "S,G"},
        {"sa,zz", 2, 0, "Sand,zz"},
        {"sa?,(gs)", 2, 0, "Sand?,(Gravel)"},
        {"sa(gs)", 2, 0, "Sand (Gravel)"},
        {"T?", 2, 0, "Clay perhaps?"},
        {"'fine',sa", 2, 0, "fine,Sand"},
        {"'fine',sa,", 2, 0x1000, "fine"},
        {"sa-gs", 2, 0, "Sand-Gravel"},
        {"  ", 2, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Registration->TRANSLATE_Content(QString::fromUtf8(c.Content), QStringLiteral("SOIL"), 0, c.Type,
                                                  c.Options),
                  QString::fromUtf8(c.Expected))
            << c.Content;
    // Without a loaded dictionary the content comes back unchanged, not empty.
    EXPECT_EQ(Registration->TRANSLATE_Content(QStringLiteral("sa,gs"), QStringLiteral("NOTLOADED"), 0, 2, 0),
              QStringLiteral("sa,gs"));
}

TEST_F(CodeStringsTest, AnIntensityIsTranslatedByTheDictionarysNumberParameters) {
    TQClass_Dictionary* soil = Registration->GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    // The norm of definition 5 of $TRNUMB2 is what the standard text appends for the number 2: sa2
    // becomes "S'".
    soil->Params()->FindParam(QStringLiteral("$TRNUMB2"))->ParamDefs()->FindParamDef(5)->SetNorm(QStringLiteral("'"));
    // $TRCODE2 supplies the word that goes before the long text for the number 2. Nothing is added
    // for 3, so sa3 loses its number in the translation and reads like a plain sa.
    auto* slightly = soil->Params()->AddClassToCollection<TQClass_DictionaryParam>();
    slightly->SetParamName(QStringLiteral("$TRCODE2"));
    slightly->SetDefaultContent(QStringLiteral("slightly"));
    const struct {
        const char* Content;
        int Type;
        const char* Expected;
    } cases[] = {
        {"sa2,gs", 2, "slightly Sand,Gravel"}, // the long text after the number's word
        {"sa2,gs", 0, "S',G"},                 // the standard text with the number's extension
        {"sa3", 2, "Sand"},                    // no word and no extension for that number
        {"sa3", 0, "S"},
        {"zz2", 2, "zz2"},                     // a code that is not found keeps its number
        {"u2", 2, "Silt two"},                 // a code that ends in a digit has no number
    };
    for (const auto& c : cases)
        EXPECT_EQ(Registration->TRANSLATE_Content(QString::fromUtf8(c.Content), QStringLiteral("SOIL"), 0, c.Type, 0),
                  QString::fromUtf8(c.Expected))
            << c.Content << " " << c.Type;
}

// The signs between codes read as the dictionary's words for them, in the long or the standard texts; a sign without
// a word stays as it is.
TEST_F(CodeStringsTest, SignsBetweenCodesTakeTheDictionarysWords) {
    TQClass_Dictionary* soil = Registration->GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    const auto translate = [&](const char* AContent, int AType) {
        return Registration->TRANSLATE_Content(QLatin1String(AContent), QStringLiteral("SOIL"), 0, AType, 0);
    };
    // Taken before the parameter exists, as the comparison for the calls below: the hyphen stays a
    // hyphen.
    EXPECT_EQ(translate("sa-gs", 2), QStringLiteral("Sand-Gravel"));
    auto* minus = soil->Params()->AddClassToCollection<TQClass_DictionaryParam>();
    minus->SetParamName(QStringLiteral("$TRMINUS"));
    // The word brings its own blanks; the translation puts it between the two texts exactly as it
    // is, "Sand" + " to " + "Gravel".
    minus->SetDefaultContent(QStringLiteral(" to "));
    EXPECT_EQ(translate("sa-gs", 2), QStringLiteral("Sand to Gravel"));
    EXPECT_EQ(translate("sa-gs", 0), QStringLiteral("S-G"));   // no standard text for the sign
    // A parameter that was just added already has definition 5. Its norm holds the sign's standard
    // text, separate from the default content that the long texts use.
    TQClass_DictionaryParamDef* definition = minus->ParamDefs()->FindParamDef(5);
    ASSERT_NE(definition, nullptr);
    definition->SetNorm(QStringLiteral("~"));
    EXPECT_EQ(translate("sa-gs", 0), QStringLiteral("S~G"));
}

TEST_F(CodeStringsTest, RecodingWritesDatabaseCodesAndKeepsEverythingElse) {
    TQClass_Dictionary* soil = Registration->GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    // No database code differs yet, so the content must come back character for character,
    // including the number, the marker, the quoted text, the unknown zz and the brackets.
    EXPECT_EQ(Registration->EDIT_RecodeCodes(QStringLiteral("sa3?,'x y',zz,(gs)"), QStringLiteral("SOIL"), false, 0),
              QStringLiteral("sa3?,'x y',zz,(gs)"));
    // From here on sa is written as SA. The number and the marker cut off with it have to be put
    // back, sa3? becoming SA3?, while gs, which was given no other database code, stays and an
    // unclosed quote stays unclosed.
    soil->Codes()->FindCode(QStringLiteral("sa"), false)->SetCodeDB(QStringLiteral("SA"));
    EXPECT_EQ(Registration->EDIT_RecodeCodes(QStringLiteral("sa3?,'x y',gs,'open"), QStringLiteral("SOIL"), false, 0),
              QStringLiteral("SA3?,'x y',gs,'open"));
    // The prefixes S: and G: are not part of the pieces the parser returns, so recoding has to
    // write them back itself.
    EXPECT_EQ(Registration->EDIT_RecodeCodes(QStringLiteral("S:U-T,G:a"), QStringLiteral("SOIL"), true, 0),
              QStringLiteral("S:U-T,G:a"));
    EXPECT_EQ(Registration->EDIT_RecodeCodes(QStringLiteral("sa"), QStringLiteral("NOTLOADED"), false, 0),
              QStringLiteral("sa"));
    EXPECT_EQ(Registration->EDIT_RecodeCodes(QString(), QStringLiteral("SOIL"), false, 0), QString());
}

// Random contents of delimiters, quotes, brackets, colons, markers, SEP prefixes and digits: every cut consumes input
// or ends, and the checks end without a fault.
TEST_F(CodeStringsTest, RandomContentsAlwaysEnd) {
    static const char* const atoms[] = {",", ";", "(", ")", "-", "'", ":", "?", "!", "S:", "P:", "G:", "F:", "Z:",
                                        "sa", "gw", "k", "u2", "T", "1", "3", ".", " ", "=", "x"};
    // The fixed seed gives the same contents on each run, so a failing content can be reproduced.
    QRandomGenerator random(4711);
    for (int n = 0; n < 100000; ++n) {
        QString content;
        // Gives 0 to 11 atoms, so empty content is tested as well.
        const int count = int(random.bounded(12));
        for (int i = 0; i < count; ++i) content += QLatin1String(atoms[random.bounded(int(std::size(atoms)))]);
        // Odd rounds read the SEP commands and even ones do not, and n % 3 passes 0, 1 and 2 in
        // turn as the last argument. As 2 and 3 have no common factor, all six combinations occur.
        const bool sep = (n & 1) != 0;
        TDictionaryParseHelper parser(*Registration, content, QStringLiteral("SOIL"), sep, n % 3);
        int cuts = 0;
        do {
            // Has to be read before NextCut, which shortens ActContent; the assertion below
            // compares the two lengths.
            const qsizetype before = parser.ActContent.size();
            parser.NextCut();
            ASSERT_TRUE(parser.CutCode <= 1 || parser.ActContent.size() < before) << content.toStdString();
            // Each cut but the last takes at least one character, so content of n characters
            // allows at most n + 1 cuts. The limit stops the loop if a cut should ever make no
            // progress.
            ASSERT_LE(++cuts, content.size() + 1) << content.toStdString();
        } while (parser.CutCode > 1);
        TTQ_ValidInfo info;
        info.InFieldMaxLen = 254;
        info.InFieldDictionary = QStringLiteral("SOIL");
        // The check gets the same SEP setting as the parser above, so both read the content in the
        // same way.
        info.InFieldLayerSEP1 = sep;
        Registration->ValidateDictionary(2, content, info);
        if (info.IsValid) {
            EXPECT_EQ(info.ErrorStart, 0);
        } else {
            EXPECT_GE(info.ErrorStart, 0) << content.toStdString();
            // The start may equal the length, which means an error reported just behind the last
            // character.
            EXPECT_LE(info.ErrorStart, content.size()) << content.toStdString();
        }
    }
}

TEST_F(CodeStringsTest, GroundwaterStatementsGiveTheirLevelAndSign) {
    TQClass_Dictionary* soil = Registration->GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    TQClass_DictionaryCode* water = soil->Codes()->FindCode(QStringLiteral("gw"), false);
    // The test gives gw its group, graphic type and colour itself. The type 3 and the colour set
    // here are the values expected back from the translation.
    water->SetSymbolLogGroup(2);
    TQClass_DictionaryCodeDef& def = *water->CodeDefs()->DefaultCodeDef();
    def.Graphic()->SetGraphicType(3);
    def.Sign()->SetSignColor(0xFF0000);
    // The number may use a comma, and a plus sign turns it negative: "+1,5" gives -1.5. What
    // follows the semicolon is the addition, in which a slash becomes a carriage return. No
    // statement is found without a number in brackets, nor for sa, which is not a groundwater
    // code.
    const struct {
        const char* Content;
        bool Found;
        double Value;
        const char* Addition;
        qint64 Color;
    } cases[] = {
        {"gw(2.5;rising/slow),sa", true, 2.5, "rising\rslow", 0xFF0000},
        {"gw(+1,5)", true, -1.5, "", 0xFF0000},
        {"gw(x)", false, 0, "", 0xFF0000},
        {"gw", false, 0, "", 0xFF0000},
        {"sa(1)", false, 0, "", 0xFF0000},
        {"gw(3)", true, 3, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Content);
        // A white sign is reported as colour -1. The definition is shared by all cases and not set
        // back, so the case with -1 has to stay last.
        if (c.Color == -1) def.Sign()->SetSignColor(0xFFFFFF);
        TDictionaryParseHelper parser(*Registration, QString::fromUtf8(c.Content), QStringLiteral("SOIL"), false, 0);
        // The translation works on the parser's current piece, so the first cut has to be made
        // before the call.
        parser.NextCut();
        double value = 0;
        int drawType = 0;
        qint64 color = 0;
        QString plain, addition, whole;
        ASSERT_EQ(Registration->TRANSLATE_GroundWater(0, parser, value, drawType, color, plain, addition, whole),
                  c.Found);
        // When no statement is found, the outputs are not compared, and Value and Color in those
        // rows have no effect.
        if (!c.Found) continue;
        EXPECT_EQ(value, c.Value);
        EXPECT_EQ(addition, QString::fromUtf8(c.Addition));
        EXPECT_EQ(drawType, 3);
        EXPECT_EQ(color, c.Color);
        EXPECT_EQ(plain, QStringLiteral("Groundwater"));
    }
    TDictionaryParseHelper parser(*Registration, QStringLiteral("gw(2.5;x),sa"), QStringLiteral("SOIL"), false, 0);
    parser.NextCut();
    double value = 0;
    int drawType = 0;
    qint64 color = 0;
    QString plain, addition, whole;
    Registration->TRANSLATE_GroundWater(0, parser, value, drawType, color, plain, addition, whole);
    // The whole statement covers the code and its brackets but not the comma behind them.
    EXPECT_EQ(whole, QStringLiteral("gw(2.5;x)"));
    // Two more cuts after the translation lead past the bracket to the next code, so a caller can
    // go on cutting with the same parser.
    parser.NextCut();
    parser.NextCut();
    EXPECT_EQ(parser.CutTeil, QStringLiteral("sa"));
}

TEST_F(CodeStringsTest, InFieldMarksOfWrongCodes) {
    // Shared by reference with the function below, so a restriction set here between two calls
    // applies to the next one.
    TTQ_ValidInfo Info;
    // Returns each mark as "position:word", with a question mark added when it is not an error but
    // a warning. Each call uses a new checker, so marks do not pile up.
    const auto marks = [&](const QString& AContent, int ACursor) {
        TQuarvoEditSpellChecker checker;
        checker.SetContent(AContent);
        checker.SetCursorPos(ACursor);
        Registration->ValidateCodeSpell(AContent, QStringLiteral("SOIL"), Info, checker);
        QStringList found;
        for (const auto& element : checker.SpellElements())
            found << QString::number(element->ErrorPosition) + QLatin1Char(':') + element->ErrorString +
                         (element->ErrorType == TSpellErrorType::mispct_Error ? QString() : QStringLiteral("?"));
        return found;
    };
    // The words in the brackets of gw are not checked as codes, but they still count for the
    // position: qq starts at 14.
    EXPECT_EQ(marks(QStringLiteral("sa,zz,gw(x y),qq"), 0), QStringList({QStringLiteral("3:zz"), QStringLiteral("14:qq")}));
    EXPECT_EQ(marks(QStringLiteral("sa,gs"), 0), QStringList());
    // The word being typed stays unmarked only with the user's edit option.
    EXPECT_EQ(marks(QStringLiteral("sa,zz"), 5), QStringList({QStringLiteral("3:zz")}));
    // Writes the user's setting that the check consults. It stays on for the rest of this test,
    // where the calls with cursor 0 have a known first word or expect it to be marked.
    UserRegWriteInteger(QStringLiteral("ChildWindows\\LOCEDIT"), QStringLiteral("EditOptions"),
                        QStringLiteral("SpellCheckerWord"), 1);
    EXPECT_EQ(marks(QStringLiteral("sa,zz"), 5), QStringList());
    // The exception covers just the word at the cursor: with the cursor behind sa, the wrong zz at
    // 0 is still marked.
    EXPECT_EQ(marks(QStringLiteral("zz,sa"), 5), QStringList({QStringLiteral("0:zz")}));

    // Under the field's validity information: a code without the restricted input category is a warning, a code
    // outside the restriction an error, and a SEP1 field cuts its commands.
    TQClass_Dictionary* soil = Registration->GetDictionaryByDescriptor(QStringLiteral("SOIL"));
    // Categories are a list with commas, compared without regard to case: "x" matches "X, Y" but
    // not "Y". fs is given no categories here and is not marked.
    soil->Codes()->FindCode(QStringLiteral("sa"), false)->SetCodeCategories(QStringLiteral("X, Y"));
    soil->Codes()->FindCode(QStringLiteral("gs"), false)->SetCodeCategories(QStringLiteral("Y"));
    Info.InFieldDictionaryRestriction.InputCategory = QStringLiteral("x");
    EXPECT_EQ(marks(QStringLiteral("sa,gs,fs"), 0), QStringList({QStringLiteral("3:gs?")}));
    // Cleared so that the next result comes from the code restriction alone; otherwise gs would
    // fail on both counts.
    Info.InFieldDictionaryRestriction.InputCategory.clear();
    Info.InFieldDictionaryRestriction.CodeStartsWith = QStringLiteral("s");
    EXPECT_EQ(marks(QStringLiteral("sa,gs"), 0), QStringList({QStringLiteral("3:gs")}));
    Info.InFieldDictionaryRestriction.CodeStartsWith.clear();
    // Without the SEP1 flag the colon splits "S:U" into two codes that SOIL does not know, so both
    // are marked, at 0 and 2. With the flag set, U is looked up in the dictionary of its command
    // and no mark is left.
    EXPECT_EQ(marks(QStringLiteral("S:U,sa"), 0), QStringList({QStringLiteral("0:S"), QStringLiteral("2:U")}));
    Info.InFieldLayerSEP1 = true;
    EXPECT_EQ(marks(QStringLiteral("S:U,sa"), 0), QStringList());
}

} // namespace
