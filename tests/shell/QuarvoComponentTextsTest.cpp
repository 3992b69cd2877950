/*
 * Checks how the program's numbered texts replace the default texts of the kit's and Qt's
 * controls, and how extra words typed as dates resolve. LocalizeComponentTexts puts the mapping
 * table into effect, so the tests call it before they ask KitText, QCoreApplication::translate or
 * KitSmartDateWords for localized results. The date words are checked with a passed-in day as
 * well, which keeps the expected dates independent of the clock.
 */
#include "shell/QuarvoComponentTexts.h"

#include "base/QuarvoTexts.h"
#include "shell/QuarvoBuild.h"
#include "support/QuarvoTest.h"
#include "ui/QuarvoKitTexts.h"

#include <QCoreApplication>
#include <QSet>

using namespace quarvo;

namespace {

class ComponentTextsTest : public QuarvoTest {};

// The set drops repeated numbers, so 191 mappings against 175 numbers means that 16 mappings reuse
// a number another mapping already has.
TEST_F(ComponentTextsTest, TheTableHolds191MappingsOf175TextNumbers) {
    QSet<quint16> Numbers;
    for (const TComponentTextMapping& Mapping : ComponentTextMappings()) Numbers.insert(Mapping.Ident);
    EXPECT_EQ(ComponentTextMappings().size(), 191u);
    EXPECT_EQ(Numbers.size(), 175);
}

TEST_F(ComponentTextsTest, KitTextsTakeTheProgramTextsDecoratedAndKeepTheirDefaultWithoutWording) {
    // The two program texts must stay empty and tabbed respectively; if their wording changes, the
    // test stops here instead of failing in a less clear way below.
    ASSERT_TRUE(GetText(4754).isEmpty());
    ASSERT_TRUE(GetText(1669).contains(u'\t'));
    LocalizeComponentTexts();
    struct Case {
        TKitTextArea Area;
        const char* Default;
        QString Expected;
    };
    // Brackets and dots belong to the mapping, not to the program text: "(All)" expects text 1733
    // between parentheses. Rows that expect their own default cover lookups that yield no
    // replacement, the last one with a text the table lacks.
    const std::vector<Case> Cases = {
        {TKitTextArea::kta_GridMenus, "Align Left", QStringLiteral("Left aligned")},
        {TKitTextArea::kta_GridMenus, "Max", GetText(3502)},
        {TKitTextArea::kta_FilterValues, "(All)", QLatin1Char('(') + GetText(1733) + QLatin1Char(')')},
        {TKitTextArea::kta_FilterValues, "(Custom...)", QLatin1Char('(') + GetText(4721) + QStringLiteral("...)")},
        {TKitTextArea::kta_GridPanels, "<No data to display>", QLatin1Char('<') + GetText(4717) + QLatin1Char('>')},
        {TKitTextArea::kta_FilterBuilder, "&Open...", GetText(5118) + QStringLiteral("...")},
        {TKitTextArea::kta_StandardButtons, "&Copy", QStringLiteral("&Copy")},
        {TKitTextArea::kta_GridPanels, "Apply Filter", QStringLiteral("Apply Filter")},
        {TKitTextArea::kta_DateRanges, "Yesterday", QStringLiteral("Yesterday")},
        {TKitTextArea::kta_StandardButtons, "&Load...", QStringLiteral("&Load...")},
        {TKitTextArea::kta_GridMenus, "a text of no row", QStringLiteral("a text of no row")},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(KitText(C.Area, QString::fromUtf8(C.Default)), C.Expected) << C.Default;
}

TEST_F(ComponentTextsTest, QtsOwnTextsGoThroughTheTable) {
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "Align Left"), QStringLiteral("Align Left"));
    LocalizeComponentTexts();
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Copy"));
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "Cu&t"), QStringLiteral("Cu&t"));
    // The context counts as well as the source text: "Align Left" is replaced here under
    // QPlatformTheme.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Align Left"), QStringLiteral("Left aligned"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Apply Filter"), QStringLiteral("Apply Filter"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Select All"), QStringLiteral("Select All"));
}

TEST_F(ComponentTextsTest, TheSmartDateWordsGetTheExtraWordsAfterTheEndOfMonthWord) {
    LocalizeComponentTexts();
    const QStringList Words = KitSmartDateWords();
    const qsizetype EndOfMonth = Words.indexOf(QStringLiteral("eom"));
    // A missing word gives -1, and mid would then start at index 0 and compare the wrong words.
    ASSERT_GE(EndOfMonth, 0);
    EXPECT_EQ(Words.mid(EndOfMonth + 1, 6),
              QStringList({"Ostern", "Himmelfahrt", "Pfingsten", "Quarvo", "jd", "now"}));
    EXPECT_EQ(Words.size(), 25);
    TDateTime Found = 0;
    EXPECT_TRUE(ResolveExtraSmartDateWord(QStringLiteral("OSTERN"), Found));
    // "eom" is in the word list, yet the extra resolver declines it.
    EXPECT_FALSE(ResolveExtraSmartDateWord(QStringLiteral("eom"), Found));
}

TEST_F(ComponentTextsTest, TheExtraDateWordsResolveWithoutCase) {
    struct Case {
        const char* Word;
        TDateTime Today;
        TDateTime Expected;
    };
    // The feast days take the year of Today, even when already past: 1 June 2025 gives Easter on
    // 20 April. "jd" gives the next 3 January, that day included whatever the time, so 4 January
    // 2025 moves on to 2026.
    const std::vector<Case> Cases = {
        {"Ostern", EncodeDate(2025, 6, 1), EncodeDate(2025, 4, 20)},
        {"Himmelfahrt", EncodeDate(2025, 1, 1), EncodeDate(2025, 5, 29)},
        {"pfingsten", EncodeDate(2025, 12, 31) + 0.5, EncodeDate(2025, 6, 8)},
        {"jd", EncodeDate(2025, 1, 2), EncodeDate(2025, 1, 3)},
        {"JD", EncodeDate(2025, 1, 3) + 0.75, EncodeDate(2025, 1, 3)},
        {"jd", EncodeDate(2025, 1, 4), EncodeDate(2026, 1, 3)},
        {"Quarvo", EncodeDate(2025, 1, 4), QuarvoBuildDateTime()},
    };
    for (const Case& C : Cases) {
        TDateTime Found = 0;
        EXPECT_TRUE(ResolveSmartDateWord(QString::fromUtf8(C.Word), Found, C.Today)) << C.Word;
        EXPECT_EQ(Found, C.Expected) << C.Word;
    }
    // The 7 is a marker: a word that isn't resolved must leave the output value as it was.
    TDateTime Untouched = 7;
    EXPECT_FALSE(ResolveSmartDateWord(QStringLiteral("Ostern2"), Untouched, EncodeDate(2025, 1, 1)));
    EXPECT_FALSE(ResolveSmartDateWord(QStringLiteral("today"), Untouched, EncodeDate(2025, 1, 1)));
    EXPECT_EQ(Untouched, 7);
}

} // namespace
