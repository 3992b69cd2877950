// The rules of the layer-description code transformer: look-ups, code and phrase replacement, the derived
// alternatives, and the import of a table transformer's class file.
#include "dictionaries/TQClass_DictCodeTransformer.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"

#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/RaisedErrorText.h"
#include "support/StreamRoundTrip.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

namespace {

QStringList Texts(const TStringList& AList) {
    QStringList Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList.Strings(i);
    return Result;
}

TQClass_SvzCodeTransformDictionary* AddDictionary(TQClass_SvzCodeTransformer& ATransformer, const QString& ATypeIn,
                                                  const QString& ATypeOut, const QString& ATable,
                                                  std::initializer_list<std::pair<QString, QString>> ARules) {
    auto* Dict =
        ATransformer.SvzCodeTransformDictionaries()->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
    Dict->SetInputFieldName(ATypeIn);
    Dict->SetOutputFieldName(ATypeOut);
    Dict->SetDictionaryName(ATable);
    for (const auto& [Input, Output] : ARules) {
        auto* Rule = Dict->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
        Rule->SetInputCode(Input);
        Rule->SetOutputCode(Output);
    }
    return Dict;
}

class LayerCodeRulesTest : public QuarvoTest {};

} // namespace

TEST_F(LayerCodeRulesTest, CodesAreFoundByTheFirstRuleAndTheAlternativesDerivedOnLoad) {
    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    AddDictionary(*Transformer, QStringLiteral("CODE"), QStringLiteral("CODE"), QStringLiteral("S3PETRO"),
                  {{"G", "G"}, {"fS", "fs"}, {"fS", "mS"}, {"fS", "fs"}, {"fS", "gS"}, {"X", "I:qh"}, {"Y", "S:q"}});
    AddDictionary(*Transformer, QStringLiteral("UPPER"), QStringLiteral("LOWER"), QStringLiteral("S3PETRO"),
                  {{"MS", "ms"}, {"FS", "fs"}});
    // the alternatives are derived when a dictionary is loaded, not while rules are added
    EXPECT_EQ(Transformer->SvzCodeTransformDictionaries()
                  ->Dictionary(0)
                  ->SvzCodeTransformItems()
                  ->Item(1)
                  ->AlternativTranslation(),
              QString());
    const auto Loaded = Reloaded(*Transformer);

    EXPECT_EQ(Loaded->GetDictionary(QStringLiteral("code"), QStringLiteral("Code"), QStringLiteral("s3petro")),
              Loaded->SvzCodeTransformDictionaries()->Dictionary(0));
    EXPECT_EQ(Loaded->GetDictionary(QStringLiteral("upper"), QStringLiteral("LOWER"), QStringLiteral("S3Petro")),
              Loaded->SvzCodeTransformDictionaries()->Dictionary(1));
    EXPECT_EQ(Loaded->GetDictionary(QStringLiteral("CODE"), QStringLiteral("LOWER"), QStringLiteral("S3PETRO")),
              nullptr);
    const TQClass_SvzCodeTransformDictionary& Codes =
        *Loaded->GetDictionary(QStringLiteral("CODE"), QStringLiteral("CODE"), QStringLiteral("S3PETRO"));

    const struct {
        const char* Code;
        const char* Output;
        const char* Alternative; // what the caller passed, "keep", unless a rule matched
    } Cases[] = {
        {"fS", "fs", "mS,gS"}, // first rule wins; the other outputs, without the rule's own, are its alternatives
        {"G", "G", ""},
        {"fs", "", "keep"}, // with case
        {"", "", "keep"},
    };
    for (const auto& Case : Cases) {
        QString Alternative = QStringLiteral("keep");
        EXPECT_EQ(Codes.ConvertCode(QLatin1String(Case.Code), Alternative), QLatin1String(Case.Output)) << Case.Code;
        EXPECT_EQ(Alternative, QLatin1String(Case.Alternative)) << Case.Code;
        EXPECT_EQ(Codes.SvzCodeTransformItems()->HasTransformation(QLatin1String(Case.Code)), *Case.Output != 0);
    }
    EXPECT_EQ(Codes.FindTransformItem(QStringLiteral("fS")), Codes.SvzCodeTransformItems()->Item(1));
    EXPECT_EQ(Codes.SvzCodeTransformItems()->Item(3)->AlternativTranslation(), QStringLiteral("mS,gS"));

    TStringList List;
    List.Add(QStringLiteral("old"));
    Codes.GetListForDestinationClass(QStringLiteral("I:"), List);
    EXPECT_EQ(Texts(List), QStringList({"X"}));
    TStringList Uppers;
    TStringList Lowers;
    Loaded->SvzCodeTransformDictionaries()->Dictionary(1)->GetLists(Uppers, Lowers);
    EXPECT_EQ(Texts(Uppers), QStringList({"MS", "FS"}));
    EXPECT_EQ(Texts(Lowers), QStringList({"ms", "fs"}));
}

TEST_F(LayerCodeRulesTest, CodePartsAndPhrasesAreReplacedAsTheRulesSay) {
    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    const struct {
        std::initializer_list<std::pair<QString, QString>> Rules;
        const char* Text;
        const char* Parts;  // ConvertCodeParts
        const char* Phrase; // ReplacePhrase
        QStringList Actions;
    } Cases[] = {
        // only the first rule that occurs is applied to parts, every occurrence of it
        {{{"fS", "fs"}, {"Ms", "ms"}}, "Ms,fS,fS", "Ms,fs,fs", "ms,fs,fs", {"fS|fs", "Ms|ms"}},
        {{{"fS", "fs"}}, "gS", "", "gS", {}},
        // a deleted phrase, then "(," becomes ","
        {{{"stark", "->"}}, "Kies (stark, sandig)", "Kies (->, sandig)", "Kies , sandig)", {"stark|->"}},
        // the clean-up: "()" first, then ",,", ";,", "(,"
        {{{"x", "->"}}, "A(x),,B;x,C", "A(->),,B;->,C", "A,B,C", {"x|->"}},
        // one action line per match, searched after the previous replacement
        {{{"RE:[0-9]+m", "x"}}, "2m bis 5m", "", "x bis x", {"2m|x (RE:[0-9]+m)", "5m|x (RE:[0-9]+m)"}},
        // group references in both forms; a group that does not exist is empty
        {{{"RE:([0-9]+)m", "$1 Meter\\2"}}, "2m", "", "2 Meter", {"2m|2 Meter (RE:([0-9]+)m)"}},
        {{{"RE:(a)(b)?", "<\\1\\2>"}}, "ac", "", "<a>c", {"a|<a> (RE:(a)(b)?)"}},
        // an empty match moves on instead of matching again
        {{{"RE:x*", "-"}}, "ab", "", "-a-b-", {"|- (RE:x*)", "|- (RE:x*)", "|- (RE:x*)"}},
        // a replacement is not searched again: an anchored rule takes the first a only
        {{{"RE:^a", ""}}, "aaa", "", "aa", {"a| (RE:^a)"}},
        {{{"RE:", "x"}}, "ab", "", "xaxbx", {"|x (RE:)", "|x (RE:)", "|x (RE:)"}},
        // the quoted form of a phrase, also with a quoted input
        {{{"'fein'", "f"}}, "Sand '(fein)'", "", "Sand f", {"'(fein)'|f"}},
        // the literal phrase goes first, so the quoted form is no longer there
        {{{"fein", "->"}}, "'(fein)'", "'(->)'", "''", {"fein|->"}},
        // later rules see what earlier ones left
        {{{"A", "B"}, {"B", "C"}}, "A", "B", "C", {"A|B", "B|C"}},
    };
    for (const auto& Case : Cases) {
        Transformer->SvzCodeTransformDictionaries()->FreeAll();
        const TQClass_SvzCodeTransformDictionary& Dict = *AddDictionary(
            *Transformer, QStringLiteral("PHRASE"), QStringLiteral("CODE"), QStringLiteral("S3PETRO"), Case.Rules);
        const QString Text = QString::fromUtf8(Case.Text);
        EXPECT_EQ(Dict.ConvertCodeParts(Text), QString::fromUtf8(Case.Parts)) << Case.Text;
        TStringList Actions;
        EXPECT_EQ(Dict.ReplacePhrase(Text, Actions), QString::fromUtf8(Case.Phrase)) << Case.Text;
        EXPECT_EQ(Texts(Actions), Case.Actions) << Case.Text;
    }
}

// A pattern that matches the empty text matches between characters, never between the two halves of a character
// outside the Basic Multilingual Plane: the result is Qt's own global replacement, one action line per match, and
// the text stays valid UTF-16 (a split character would be written to UTF-8 as "??").
TEST_F(LayerCodeRulesTest, APatternThatMatchesTheEmptyTextStepsOverWholeCharacters) {
    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    const QString Texts[] = {QStringLiteral(u"a😀b"), QStringLiteral(u"😀,x 😀😀"), QStringLiteral(u"x😀")};
    for (const char* Pattern : {"x*", ",?", "\\s*", "(?=b)|x"}) {
        for (const QString& Text : Texts) {
            SCOPED_TRACE(std::string(Pattern) + " on " + Text.toStdString());
            Transformer->SvzCodeTransformDictionaries()->FreeAll();
            const TQClass_SvzCodeTransformDictionary& Dict =
                *AddDictionary(*Transformer, QStringLiteral("PHRASE"), QStringLiteral("CODE"),
                               QStringLiteral("S3PETRO"), {{QStringLiteral("RE:") + QLatin1String(Pattern), "-"}});
            const QRegularExpression Expression{QString::fromLatin1(Pattern)};
            TStringList Actions;
            const QString Result = Dict.ReplacePhrase(Text, Actions);
            EXPECT_EQ(Result, QString(Text).replace(Expression, QStringLiteral("-")));
            int Matches = 0;
            for (auto It = Expression.globalMatch(Text); It.hasNext(); It.next()) ++Matches;
            EXPECT_EQ(Actions.Count(), Matches);
            EXPECT_EQ(QString::fromUtf8(Result.toUtf8()), Result) << "a character was split";
        }
    }
}

TEST_F(LayerCodeRulesTest, APatternThatDoesNotCompileRaisesNamingItsRule) {
    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    const TQClass_SvzCodeTransformDictionary& Dict =
        *AddDictionary(*Transformer, QStringLiteral("PHRASE"), QStringLiteral("CODE"), QStringLiteral("S3PETRO"),
                       {{"Kies", "G"}, {"RE:(unclosed", "x"}, {"Sand", "S"}});
    TStringList Actions;
    try {
        Dict.ReplacePhrase(QStringLiteral("Kies, Sand"), Actions);
        FAIL() << "no error";
    } catch (const Exception& E) {
        EXPECT_TRUE(E.Message.contains(QStringLiteral("RE:(unclosed"))) << E.Message;
        EXPECT_TRUE(IsPhraseRuleError(E)) << "the conversions leave only this object out";
    }
    EXPECT_EQ(Texts(Actions), QStringList({"Kies|G"})) << "the rule before it was applied";
}

// Rules that hold what they match in their output double a text with each rule; a list of them read from a file
// must end with an error, not with a text of gigabytes.
TEST_F(LayerCodeRulesTest, RulesThatMakeATextLongerThan65536CharactersRaiseNamingTheRuleButALongerTextMayStay) {
    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    for (const QString& Input : {QStringLiteral("a"), QStringLiteral("RE:")}) {
        Transformer->SvzCodeTransformDictionaries()->FreeAll();
        TQClass_SvzCodeTransformDictionary& Dict = *AddDictionary(
            *Transformer, QStringLiteral("PHRASE"), QStringLiteral("CODE"), QStringLiteral("S3PETRO"), {});
        for (int i = 0; i < 24; ++i) {
            auto* Rule = Dict.SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
            Rule->SetInputCode(Input);
            Rule->SetOutputCode(QStringLiteral("aa"));
        }
        TStringList Actions;
        try {
            Dict.ReplacePhrase(QStringLiteral("a"), Actions);
            ADD_FAILURE() << "no error for " << Input.toStdString();
        } catch (const Exception& E) {
            EXPECT_TRUE(E.Message.startsWith(QStringLiteral("The rule ") + Input + QLatin1Char(' '))) << E.Message;
            EXPECT_TRUE(E.Message.contains(QStringLiteral("65536"))) << E.Message;
            EXPECT_TRUE(IsPhraseRuleError(E));
        }
    }
    // a text longer than that already is rewritten as long as it does not grow
    Transformer->SvzCodeTransformDictionaries()->FreeAll();
    TQClass_SvzCodeTransformDictionary& Dict = *AddDictionary(*Transformer, QStringLiteral("PHRASE"),
                                                              QStringLiteral("CODE"), QStringLiteral("S3PETRO"),
                                                              {{"a", "b"}, {"RE:b", "c"}});
    TStringList Actions;
    EXPECT_EQ(Dict.ReplacePhrase(QString(70000, QLatin1Char('a')), Actions), QString(70000, QLatin1Char('c')));
}

TEST_F(LayerCodeRulesTest, ATableTransformerFileIsImportedWholeOrNotAtAll) {
    QTemporaryDir Folder;
    auto Source = CreateRoot<TQClass_DictCodeTransformer>();
    auto* Petro = Source->DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    Petro->SetInputFieldName(QStringLiteral("KLAR"));
    Petro->SetOutputFieldName(QStringLiteral("CODE"));
    Petro->SetInputTableName(QStringLiteral("S3PETRO"));
    Petro->SetRemarks(QStringLiteral("plain texts"));
    Petro->SetDefaultValue(QStringLiteral("not taken"));
    Petro->AddSimpleTransformItem(QStringLiteral("Kies"), QStringLiteral("G"))
        ->SetAlternativField(QStringLiteral("not taken"));
    Petro->AddSimpleTransformItem(QStringLiteral("Kies"), QStringLiteral("fG"));
    auto* Strat = Source->DictCodeTransformDictionaries()->AddClassToCollection<TQClass_DictCodeTransformDictionary>();
    Strat->SetInputFieldName(QStringLiteral("CODE"));
    Strat->SetOutputFieldName(QStringLiteral("CODE"));
    Strat->SetInputTableName(QStringLiteral("S3STRAT"));
    const QString File = Folder.filePath(QStringLiteral("SVZ-SEP1-SEP3.trl"));
    Source->SaveQuarvoClassToFile(File);

    auto Transformer = CreateRoot<TQClass_SvzCodeTransformer>();
    Transformer->ImportDictCodeTransformer(File);
    Transformer->ImportDictCodeTransformer(File);
    const TQClass_SvzCodeTransformDictionaries& Dicts = *Transformer->SvzCodeTransformDictionaries();
    ASSERT_EQ(Dicts.Count(), 4) << "imported twice, doubled";
    for (int Round = 0; Round < 2; ++Round) {
        const TQClass_SvzCodeTransformDictionary& Dict = *Dicts.Dictionary(2 * Round);
        EXPECT_EQ(Dict.InputFieldName(), QStringLiteral("KLAR"));
        EXPECT_EQ(Dict.OutputFieldName(), QStringLiteral("CODE"));
        EXPECT_EQ(Dict.DictionaryName(), QStringLiteral("S3PETRO"));
        EXPECT_EQ(Dict.Remarks(), QStringLiteral("plain texts"));
        ASSERT_EQ(Dict.SvzCodeTransformItems()->Count(), 2);
        EXPECT_EQ(Dict.SvzCodeTransformItems()->Item(0)->GetUserClassName(), QStringLiteral("Kies --> G"));
        EXPECT_EQ(Dict.SvzCodeTransformItems()->Item(0)->AlternativField(), QString());
        EXPECT_EQ(Dict.SvzCodeTransformItems()->Item(1)->OutputCode(), QStringLiteral("fG"));
        EXPECT_EQ(Dicts.Dictionary(2 * Round + 1)->DictionaryName(), QStringLiteral("S3STRAT"));
    }

    // a cut copy and a missing file raise and append nothing
    QFile Whole(File);
    ASSERT_TRUE(Whole.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Whole.readAll();
    const QString Cut = Folder.filePath(QStringLiteral("cut.trl"));
    QFile CutFile(Cut);
    ASSERT_TRUE(CutFile.open(QIODevice::WriteOnly));
    CutFile.write(Bytes.left(Bytes.size() - 6));
    CutFile.close();
    const QString CutError = ErrorText([&] { Transformer->ImportDictCodeTransformer(Cut); });
    EXPECT_TRUE(CutError.contains(QStringLiteral("Unable to open file %1.").arg(Cut))) << CutError;
    const QString Missing = Folder.filePath(QStringLiteral("missing.trl"));
    const QString MissingError = ErrorText([&] { Transformer->ImportDictCodeTransformer(Missing); });
    EXPECT_TRUE(MissingError.contains(QStringLiteral("The file %1 does not exist.").arg(Missing))) << MissingError;
    EXPECT_EQ(Dicts.Count(), 4);
}
