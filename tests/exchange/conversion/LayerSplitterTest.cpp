// The splitter of older layer-description texts and the counters of a conversion run.
#include "exchange/conversion/TLayerDescriptionSplitter.h"
#include "exchange/conversion/TLayerStatistic.h"

#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

// Turns the list into a QStringList, so that a whole list can be compared with an expected one in
// a single check.
QStringList Texts(const TStringList& AList) {
    QStringList Result;
    for (int i = 0; i < AList.Count(); ++i) Result << AList.Strings(i);
    return Result;
}

// Fills two parallel lists in which the same index links a main rock with its secondary form. Both
// must grow together, or later pairs would be matched wrongly.
void SetPairs(TLayerDescriptionSplitter& ASplitter, std::initializer_list<std::pair<const char*, const char*>> APairs) {
    for (const auto& [Upper, Lower] : APairs) {
        ASplitter.Uppers().Add(QLatin1String(Upper));
        ASplitter.Lowers().Add(QLatin1String(Lower));
    }
}

class LayerSplitterTest : public QuarvoTest {};

} // namespace

// One splitter runs through all cases, so the lists of one text must be gone when the next is set.
// Putting codes and delimiters back together has to give the text exactly.
TEST_F(LayerSplitterTest, TextsSplitIntoCodesAndDelimitersAndRebuildUnchanged) {
    // Semikolon is the index of the last ";" among the delimiters, or -1 without one: "G, fS-mS;u"
    // has ",", "-", ";" and gives 2. There is one code more than delimiters, so a text that starts
    // or ends with a delimiter has an empty code there. The blank in " fS" is kept, as the rebuilt
    // text needs it.
    const struct {
        const char* Text;
        bool Brackets;
        QStringList Codes;
        QStringList Delimiters;
        int Semikolon;
    } Cases[] = {
        {"(fS)", true, {"", "fS", ""}, {"(", ")"}, -1},
        {"Ms;fs;gs", true, {"Ms", "fs", "gs"}, {";", ";"}, 1},
        {"S(u)", false, {"S(u)"}, {}, -1},
        {"S(u)", true, {"S", "u", ""}, {"(", ")"}, -1},
        {"G, fS-mS;u", true, {"G", " fS", "mS", "u"}, {",", "-", ";"}, 2},
        {"a;b,", true, {"a", "b", ""}, {";", ","}, 0},
        {"x", true, {"x"}, {}, -1},
    };
    TLayerDescriptionSplitter Splitter;
    EXPECT_TRUE(Splitter.UseBrackets());
    for (const auto& Case : Cases) {
        // Has to come before SetText, which splits with the setting in force: "S(u)" is one code
        // without brackets and three with them.
        Splitter.SetUseBrackets(Case.Brackets);
        Splitter.SetText(QLatin1String(Case.Text));
        EXPECT_EQ(Texts(Splitter.Codes()), Case.Codes) << Case.Text;
        EXPECT_EQ(Texts(Splitter.Delimiters()), Case.Delimiters) << Case.Text;
        EXPECT_EQ(Splitter.Semikolon(), Case.Semikolon) << Case.Text;
        EXPECT_EQ(Splitter.GetText(), QLatin1String(Case.Text)) << Case.Text;
    }
    // an empty text leaves no codes and keeps the last semicolon index
    Splitter.SetText(QStringLiteral("a;b"));
    Splitter.SetText(QString());
    EXPECT_EQ(Splitter.Codes().Count(), 0);
    // The 0 comes from "a;b". After an empty text the index therefore says nothing about the
    // current text, and the code count has to be looked at first.
    EXPECT_EQ(Splitter.Semikolon(), 0);
    EXPECT_EQ(Splitter.GetText(), QString());
}

// Upper spellings stand for main rocks and lower ones for secondary rocks. The position relative
// to the last ";" decides which is due, and each change writes one line to the list.
TEST_F(LayerSplitterTest, MainAndSecondaryRocksAreDeclaredByTheirPlaceAroundTheSemicolon) {
    // In "MS;FS,GS,u,FS" the codes FS and GS after the ";" become fs and gs; u belongs to no pair
    // and ends the run, so the last FS stays. In "ms,fs;gs;MS" the second ";" counts, so gs still
    // lies in the main part and becomes GS.
    const struct {
        const char* Text;
        const char* Result;
        QStringList Lines;
    } Cases[] = {
        // without ";" only the first code
        {"fs,ms", "FS,ms", {"Der Schlüssel 'fs' wurde zum Hauptgestein 'FS' deklariert."}},
        {"u,fs", "u,fs", {}},
        // before the last ";" main rocks, directly after it secondary rocks up to the first other code
        {"MS;FS,GS,u,FS",
         "MS;fs,gs,u,FS",
         {"Der Schlüssel 'FS' wurde zum Nebengestein 'fs' deklariert.",
          "Der Schlüssel 'GS' wurde zum Nebengestein 'gs' deklariert."}},
        {"ms,fs;gs;MS",
         "MS,FS;GS;ms",
         {"Der Schlüssel 'ms' wurde zum Hauptgestein 'MS' deklariert.",
          "Der Schlüssel 'fs' wurde zum Hauptgestein 'FS' deklariert.",
          "Der Schlüssel 'gs' wurde zum Hauptgestein 'GS' deklariert.",
          "Der Schlüssel 'MS' wurde zum Nebengestein 'ms' deklariert."}},
        {"Ms;fS", "Ms;fS", {}}, // exact: other spellings are no rocks of the lists
    };
    for (const auto& Case : Cases) {
        TLayerDescriptionSplitter Splitter;
        SetPairs(Splitter, {{"MS", "ms"}, {"FS", "fs"}, {"GS", "gs"}});
        Splitter.SetText(QLatin1String(Case.Text));
        TStringList Lines;
        // The return value must agree with the lines: true when at least one code was changed,
        // false when the text stayed as it was.
        EXPECT_EQ(Splitter.CheckMainRock(Lines), !Case.Lines.isEmpty()) << Case.Text;
        EXPECT_EQ(Splitter.GetText(), QLatin1String(Case.Result)) << Case.Text;
        EXPECT_EQ(Texts(Lines), Case.Lines) << Case.Text;
    }
}

TEST_F(LayerSplitterTest, AbbreviatedTransitionsAndColonPrefixesAreWrittenOut) {
    // "fS2-3" repeats the code before the second digit and gives "fS2-fS3"; in "u10-2" the 1 is
    // replaced but the 0 is kept, hence "u02". After a second colon the rest moves into brackets,
    // which close before a comma: "Z:l:x,y" becomes "du(x),y". In "Z:a-b" the prefix is repeated
    // after the "-", but "Z:a-G:b" has its own there and is left alone.
    const struct {
        const char* Text;
        const char* Result;
    } Cases[] = {
        {"fS2-3", "fS2-fS3"},      {"u2-3", "u2-u3"},        {"u10-2", "u10-u02"}, // "0" stays
        {"u2,3", "u2,3"},          {"u-23", "u-23"},                               // one digit after a "-" only
        {"Z:l:-gr", "duh(gr)"},    {"Z:l:x-gr", "du(x-gr)"}, {"Z:l:x,y", "du(x),y"}, {"Z:FL:x,y", "Z:FL(x),y"},
        {"Z:Fl:x-y", "Z:Fl(x-y)"}, {"Z:a-b", "Z:a-Z:b"},     {"Z:a-G:b", "Z:a-G:b"}, {"Z:a,b", "Z:a,b"},
    };
    for (const auto& Case : Cases) {
        TLayerDescriptionSplitter Splitter;
        Splitter.SetText(QLatin1String(Case.Text));
        TStringList Lines;
        EXPECT_EQ(Splitter.CheckUebergang(Lines), qstrcmp(Case.Text, Case.Result) != 0) << Case.Text;
        EXPECT_EQ(Splitter.GetText(), QLatin1String(Case.Result)) << Case.Text;
        // These rewrites leave no lines, unlike the rock check, so a caller learns of them only by
        // the return value.
        EXPECT_EQ(Lines.Count(), 0);
    }
}

TEST_F(LayerSplitterTest, TheCodeBeforeInAnEnumerationAndChangedAndDeletedCodes) {
    // Only a comma links two codes of an enumeration, so "A-B" gives nothing for B. The word "voe"
    // is skipped: in "A,voe-B" the comma before it leads on to A. With "A,B,A" the first A is
    // taken, which has nothing before it.
    const struct {
        const char* Text;
        const char* Code;
        const char* Previous;
    } Cases[] = {{"A,B", "B", "A"},     {"A,B", "A", ""},   {"A-B", "B", ""},
                 {"A,B", "C", ""},      {"A,voe", "C", ""}, {"A,voe,B", "B", "A"},
                 {"A,voe-B", "B", "A"}, {"voe,B", "B", ""}, {"A,B,A", "A", ""}};
    TLayerDescriptionSplitter Splitter;
    for (const auto& Case : Cases) {
        Splitter.SetText(QLatin1String(Case.Text));
        EXPECT_EQ(Splitter.FindPreviousInAufz(QLatin1String(Case.Code)), QLatin1String(Case.Previous))
            << Case.Text << " " << Case.Code;
    }

    // Every code equal to the old one is changed, also the one before a bracket. The comparison is
    // exact, so "U" leaves the "u" in the text alone.
    Splitter.SetText(QStringLiteral("fS,u,fS(x)"));
    Splitter.ChangeCode(QStringLiteral("fS"), QStringLiteral("mS"));
    Splitter.ChangeCode(QStringLiteral("U"), QStringLiteral("t"));
    EXPECT_EQ(Splitter.GetText(), QStringLiteral("mS,u,mS(x)"));

    // Deletion starts at First and stops before Second, which stays: "A,B-C,D" from B to D gives
    // "A,D". In "A,B(x,D),D" the D inside the bracket does not end it. With "ldsDelOnlyOne" as
    // Second only the one code goes, together with a delimiter or the brackets it would leave
    // empty.
    const struct {
        const char* Text;
        const char* First;
        const char* Second;
        const char* Result;
    } Deletes[] = {
        {"A,B,C", "B", "ldsDelOnlyOne", "A,C"}, {"A,B,C", "C", "ldsDelOnlyOne", "A,B"},
        {"A,B-C,D", "B", "D", "A,D"},           {"A,B(x,D),D", "B", "D", "A,D"},
        {"A(B)", "B", "ldsDelOnlyOne", "A"},    {"A,B", "A", "ldsDelOnlyOne", "B"},
        {"A,B(x),C", "B", "C", "A,C"},          {"A,B", "X", "ldsDelOnlyOne", "A,B"},
    };
    for (const auto& Case : Deletes) {
        Splitter.SetText(QLatin1String(Case.Text));
        Splitter.DeleteRange(QLatin1String(Case.First), QLatin1String(Case.Second));
        const QString Text = Splitter.GetText();
        EXPECT_EQ(Text, QLatin1String(Case.Result)) << Case.Text << " " << Case.First;
        // A range may begin or end next to a bracket, so this checks that no half of a pair is
        // left behind.
        EXPECT_EQ(Text.count(QLatin1Char('(')), Text.count(QLatin1Char(')'))) << Case.Text;
    }
}

// Every field gets a value other than its default first, so a counter that the reset forgets shows
// up, as does a value that it clears wrongly.
TEST_F(LayerSplitterTest, AStatisticResetKeepsItsListsMainRockAndPetrographyCount) {
    TLayerStatistic Statistic;
    EXPECT_FALSE(Statistic.HasHauptError());
    Statistic.LayerCnt = 4;
    Statistic.SubLayerCnt = 3;
    Statistic.succLayerCnt = 2;
    Statistic.succSubLayerCnt = 1;
    Statistic.ErrLayerCnt = 5;
    Statistic.ErrSubLayerCnt = 6;
    Statistic.HSErrCode = 2650;
    Statistic.ObjectCount = 7;
    Statistic.PrjStart = 45000.5;
    Statistic.PethHCount = 8;
    Statistic.MainRock = QStringLiteral("G");
    Statistic.PetCodes().Add(QStringLiteral("fS"));
    Statistic.SubSchichtError().Add(QStringLiteral("error"));
    EXPECT_TRUE(Statistic.HasHauptError());
    // Case matters in this list, because spellings such as "FS" and "fs" are different codes.
    EXPECT_TRUE(Statistic.PetCodes().CaseSensitive());
    Statistic.Reset();
    // The eight counters are compared as one list with eight zeros, so a failure prints all of
    // them in the order written here.
    EXPECT_EQ(QList<int>({Statistic.LayerCnt, Statistic.SubLayerCnt, Statistic.succLayerCnt, Statistic.succSubLayerCnt,
                          Statistic.ErrLayerCnt, Statistic.ErrSubLayerCnt, Statistic.HSErrCode, Statistic.ObjectCount}),
              QList<int>(8, 0));
    EXPECT_EQ(Statistic.PrjStart, 0.0);
    EXPECT_FALSE(Statistic.HasHauptError());
    // From here on come the values that outlive a reset: a caller who wants them empty has to
    // clear them separately.
    EXPECT_EQ(Statistic.PethHCount, 8);
    EXPECT_EQ(Statistic.MainRock, QStringLiteral("G"));
    EXPECT_EQ(Statistic.PetCodes().Count(), 1);
    EXPECT_EQ(Statistic.SubSchichtError().Count(), 1);
}
