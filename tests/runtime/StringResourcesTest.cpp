// The text tables, the lookups and the interface language.
#include "base/QuarvoRootPath.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_StringResources.h"
#include "support/QuarvoTest.h"

#include <QFile>

#include <atomic>
#include <thread>
#include <vector>

using namespace quarvo;
using enum TResourceLanguage;

class StringResourcesTest : public QuarvoTest {};

TEST_F(StringResourcesTest, ShippedTablesHoldTheTextsOfTheTextFiles) {
    EXPECT_EQ(GetText(1631), QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(GetText(1686), QStringLiteral("Unable to open file %s."));
    EXPECT_EQ(GetText(3208), QStringLiteral("Class %s not found."));
    EXPECT_EQ(GetText(0), QString());
    EXPECT_EQ(GetText(65535), QString());
    EXPECT_EQ(GetTextColon(0), QStringLiteral(":"));
    // every text of the file, exactly
    QFile f(QStringLiteral(QUARVO_SOURCE_DIR "/resources/texts/texts-en.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int checked = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int tab = line.indexOf('\t');
        if (tab <= 0) continue;
        const quint16 n = quint16(line.left(tab).toUInt());
        QString text = QString::fromUtf8(line.mid(tab + 1));
        text.replace(QStringLiteral("\\r"), QStringLiteral("\r")).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        text.replace(QStringLiteral("\\t"), QStringLiteral("\t")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        EXPECT_EQ(GetText(n), text) << n;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(StringResourcesTest, FallbackIsTheLanguageThenEnglishThenGerman) {
    CurrentUILanguage = gstr_france;   // the tables hold no French texts here
    EXPECT_EQ(GetText(1631), QStringLiteral("The file has an internal error (bad block)."));
    EXPECT_EQ(GetTextOfLanguage(1631, gstr_france), QString());
    EXPECT_EQ(GetTextOfLanguage(1631, gstr_english), GetText(1631));
    EXPECT_EQ(GetTextOfLanguage(1631, gstr_dutch), QString());   // no text property
    EXPECT_EQ(GetTextOfLanguage(1631, gstr_automatic), QString());

    // 9000-9370 are German texts: shown in every language
    const QString german = GetTextOfLanguage(9000, gstr_german);
    ASSERT_FALSE(german.isEmpty());
    EXPECT_EQ(GetTextOfLanguage(9000, gstr_english), QString());
    for (TResourceLanguage l : {gstr_german, gstr_english, gstr_russian, gstr_spanish}) {
        CurrentUILanguage = l;
        EXPECT_EQ(GetText(9000), german) << int(l);
    }
}

// The first look-up of a text makes it; threads that ask for the same texts at once all get them whole.
TEST_F(StringResourcesTest, ThreadsLookingUpTheSameFreshTextsGetThemWhole) {
    LoadStringResources();
    const std::vector<quint16> numbers = {1631, 1686, 3208, 9000, 1013, 1038, 4315, 4316};
    std::vector<QString> expected;
    for (quint16 n : numbers) expected.push_back(GetTextOfLanguage(n, gstr_english) + QLatin1Char('|') +
                                                 GetTextOfLanguage(n, gstr_german));
    LoadStringResources();   // fresh rows: nothing made yet
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int round = 0; round < 200; ++round)
                for (size_t i = 0; i < numbers.size(); ++i)
                    if (GetTextOfLanguage(numbers[i], gstr_english) + QLatin1Char('|') +
                            GetTextOfLanguage(numbers[i], gstr_german) != expected[i])
                        ++mismatches;
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(GetText(1631), QStringLiteral("The file has an internal error (bad block)."));
}

TEST_F(StringResourcesTest, TextDecorations) {
    EXPECT_EQ(GetTextEllipsis(1013), QStringLiteral("more......"));
    EXPECT_EQ(GetTextColon(1084), QStringLiteral("New:"));
    EXPECT_EQ(GetTextColonSpace(1084), QStringLiteral("New: "));
    EXPECT_EQ(GetTextEquals(1084), QStringLiteral("New="));
    EXPECT_EQ(GetTextInParentheses(1084), QStringLiteral("(New)"));
    EXPECT_EQ(GetTextInAngleBrackets(1084), QStringLiteral("<New>"));
    EXPECT_EQ(GetTextPair(1084, 1038, QStringLiteral(" - ")), QStringLiteral("New - Automatic"));
    EXPECT_EQ(GetAutoEntryText(), QStringLiteral("(Automatic)"));
    EXPECT_EQ(GetTextFmt(1686, {QStringLiteral("a.qlo")}), QStringLiteral("Unable to open file a.qlo."));
    EXPECT_EQ(GetTextFmt(0, {1}), QString());   // an empty text is not formatted
    EXPECT_THROW(GetTextFmt(1686, {1}), EConvertError);
    EXPECT_EQ(GetTextFmtColon(0, {}), QStringLiteral(":"));
}

TEST_F(StringResourcesTest, EditHintNamesTheLongHelpKey) {
    EXPECT_EQ(GetEditHintText(false), GetText(1636) + QLatin1Char('.'));
    CurrentLongHelpShortCut = 114;   // F3
    const QString hint = GetEditHintText(true);
    EXPECT_TRUE(hint.startsWith(GetText(1636) + QLatin1Char(' ')));
    EXPECT_TRUE(hint.contains(QStringLiteral("Ctrl+F3"))) << hint;
    EXPECT_FALSE(hint.contains(QStringLiteral("F1")));
}

TEST_F(StringResourcesTest, ChoosingTheLanguage) {
    const struct {
        int windows;
        TResourceLanguage language;
    } cases[] = {{7, gstr_german}, {9, gstr_english}, {12, gstr_france}, {31, gstr_turkish}, {19, gstr_english},
                 {21, gstr_english}, {29, gstr_english}, {39, gstr_english}, {0, gstr_english}, {4, gstr_english}};
    for (const auto& c : cases) {
        SetUILanguageFromWindowsLanguage(c.windows);
        EXPECT_EQ(CurrentUILanguage, c.language) << c.windows;
    }
    EXPECT_EQ(TQClass_StringResources::GetQuarvoResourceLanguage(39), gstr_automatic);
    EXPECT_EQ(AvailableUILanguages.ToUInt64(), 0x03F6u);
    EXPECT_EQ(TQClass_StringResources::GetLanguageImageIndex(gstr_turkish), 465);
    EXPECT_EQ(TQClass_StringResources::GetLanguageImageIndex(static_cast<TResourceLanguage>(40)), 369);
    EXPECT_EQ(TQClass_StringResources::GetLanguageNameResourceID(gstr_lithuanian), 10587);
    EXPECT_EQ(TQClass_StringResources::GetLanguageNameResourceID(static_cast<TResourceLanguage>(40)), 0);
}

TEST_F(StringResourcesTest, LanguagesFromTheRegistry) {
    const QString section = QStringLiteral("System");
    const struct {
        int userLId, input, preview;
        TResourceLanguage ui, data;
    } cases[] = {
        {12, 3, 5, gstr_france, gstr_dutch},
        {4, 13, 0, gstr_english, gstr_automatic},   // 4 is an ordinal, no Windows number
        {7, -1, 2, gstr_german, gstr_automatic},
    };
    for (const auto& c : cases) {
        UserRegWriteInteger(QString(), section, QStringLiteral("UserLId"), c.userLId);
        UserRegWriteInteger(QString(), section, QStringLiteral("UserDataInputLId"), c.input);
        UserRegWriteInteger(QString(), section, QStringLiteral("UserDataPreviewLId"), c.preview);
        TQClass_StringResources::SetUserLanguageFromRegistry();
        EXPECT_EQ(CurrentUILanguage, c.ui) << c.userLId;
        EXPECT_EQ(DataInputLanguage, c.data) << c.input;
        EXPECT_EQ(DataPreviewTranslationType, c.preview);
    }
}

TEST_F(StringResourcesTest, FillTextListAndKeyword) {
    enum class Kind : quint8 { a, b, c };
    const TTextListRow<Kind> rows[] = {{Kind::a, 1084}, {Kind::b, 1038}, {Kind::c, 1013}};
    TStringList list;
    list.Add(QStringLiteral("old"));
    EXPECT_EQ(FillTextList<Kind>(list, rows, 1, Kind::b), 1);
    EXPECT_EQ(list.ToQStringList(), (QStringList{QStringLiteral("New"), QStringLiteral("Automatic")}));
    EXPECT_EQ(list.ObjectInt(1), 1);
    EXPECT_EQ(FillTextList<Kind>(list, rows, 1, Kind::c), -1);   // not among the filled rows, still filled
    EXPECT_EQ(list.Count(), 2);

    CurrentUILanguage = gstr_russian;
    EXPECT_EQ(GetUILanguageKeyword(), QStringLiteral("RUSSIAN"));
    CurrentUILanguage = gstr_italian;
    EXPECT_EQ(GetUILanguageKeyword(), QStringLiteral("ENGLISH"));
}

TEST_F(StringResourcesTest, MonthAndDayNamesComeFromTheTexts) {
    FormatSettings.LongMonthNames[0].clear();
    LocalizeFormatSettings();
    EXPECT_EQ(FormatSettings.LongMonthNames[0], GetText(6338));
    EXPECT_EQ(FormatSettings.ShortDayNames[0], GetText(10543));
    EXPECT_EQ(FormatSettings.LongDayNames[1], GetText(1517));
}

TEST_F(StringResourcesTest, ATableIsSortedWhenLoaded) {
    auto table = CreateRoot<TQClass_StringResources>();
    for (quint32 n : {30u, 10u, 20u}) {
        auto* e = table->AddClassToCollection<TQClass_StringResourceEntry>();
        e->SetResourceID(n);
        e->SetResourceString(gstr_english, QString::number(n));
    }
    TQuarvoStream s;
    table->SaveQuarvoClassToStream(s);
    s.SetPosition(0);
    auto loaded = CreateRoot<TQClass_StringResources>();
    loaded->LoadQuarvoClassFromStream(s);
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_EQ(static_cast<TQClass_StringResourceEntry*>(loaded->At(0))->ResourceID(), 10u);
    EXPECT_EQ(loaded->GetResource(20), QStringLiteral("20"));
    EXPECT_EQ(loaded->FindResourceEntry(25), nullptr);
    // an entry holds nine items: the number and eight texts
    EXPECT_EQ(static_cast<TQClass_StringResourceEntry*>(loaded->At(0))->Count(), 9);
}
