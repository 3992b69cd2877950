#include <QLocale>

#include "platform/DateTime.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

class FormatSettingsTest : public QuarvoTest {};

TEST_F(FormatSettingsTest, InvariantSettingsAreFixed) {
    const TFormatSettings fs = InvariantFormatSettings();
    EXPECT_EQ(fs.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(fs.ThousandSeparator, QLatin1Char(','));
    EXPECT_EQ(fs.DateSeparator, QLatin1Char('.'));
    EXPECT_EQ(fs.TimeSeparator, QLatin1Char(':'));
    EXPECT_EQ(fs.ShortDateFormat, U("dd.mm.yyyy"));
    EXPECT_EQ(fs.LongTimeFormat, U("hh:nn:ss"));
    EXPECT_EQ(fs.LongMonthNames[0], U("January"));
    EXPECT_EQ(fs.ShortMonthNames[8], U("Sep"));
    EXPECT_EQ(fs.LongDayNames[0], U("Sunday"));
    EXPECT_EQ(fs.ShortDayNames[6], U("Sat"));
    EXPECT_EQ(fs.TimeAMString, U("AM"));
    EXPECT_EQ(fs.CurrencyDecimals, 2);
}

TEST_F(FormatSettingsTest, QtPatternsBecomeDelphiPatterns) {
    struct {
        const char* qt;
        const char* delphi;
    } cases[] = {
        {"dd.MM.yyyy", "dd.mm.yyyy"},
        {"HH:mm:ss.zzz", "hh:nn:ss.zzz"},
        {"h:mm AP", "h:nn AMPM"},
        {"h:mm ap", "h:nn ampm"},
        {"HH:mm:ss t", "hh:nn:ss"},
        {"H:mm:ss (t)", "h:nn:ss"},
        {"dddd, d 'de' MMMM 'de' yyyy", "dddd, d 'de' mmmm 'de' yyyy"},
        {"yyyy-MM-dd'T'HH:mm", "yyyy-mm-dd'T'hh:nn"},
        {"'o''clock' h", "\"o'clock\" h"},
        {"d x M", "d 'x' m"},
        {"MMM yy", "mmm yy"},
    };
    for (const auto& c : cases) EXPECT_EQ(DelphiDateTimePattern(U(c.qt)), U(c.delphi)) << c.qt;
}

TEST_F(FormatSettingsTest, GermanLocale) {
    const TFormatSettings fs = FormatSettingsFromLocale(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(fs.DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(fs.ThousandSeparator, QLatin1Char('.'));
    EXPECT_EQ(fs.ListSeparator, QLatin1Char(';'));
    EXPECT_EQ(fs.DateSeparator, QLatin1Char('.'));
    EXPECT_EQ(fs.TimeSeparator, QLatin1Char(':'));
    EXPECT_EQ(fs.ShortDateFormat, U("dd.mm.yyyy"));   // Qt's "dd.MM.yy" widened as Windows writes it
    EXPECT_EQ(fs.ShortTimeFormat, U("hh:nn"));
    EXPECT_EQ(fs.LongTimeFormat, U("hh:nn:ss"));
    EXPECT_EQ(fs.LongMonthNames[2], U("März"));
    EXPECT_EQ(fs.LongDayNames[0], U("Sonntag"));
    EXPECT_EQ(fs.LongDayNames[1], U("Montag"));
    EXPECT_EQ(fs.CurrencyString, U("€"));
    EXPECT_EQ(FloatToStrF(-1234.5, TFloatFormat::ffCurrency, 18, 2, fs), U("-1.234,50 €"));

    const TDateTime dt = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
    EXPECT_EQ(DateTimeToStr(dt, fs), U("05.03.2024 14:07:09"));
    EXPECT_EQ(StrToDateTime(DateTimeToStr(dt, fs), fs), dt);
    EXPECT_EQ(FormatFloat(U("#,##0.00"), 1234.5, fs), U("1.234,50"));
}

TEST_F(FormatSettingsTest, UsEnglishLocale) {
    const TFormatSettings fs = FormatSettingsFromLocale(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(fs.DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(fs.ListSeparator, QLatin1Char(','));
    EXPECT_EQ(fs.DateSeparator, QLatin1Char('/'));
    EXPECT_EQ(fs.ShortDateFormat, U("m/d/yyyy"));
    EXPECT_EQ(fs.LongTimeFormat, U("h:nn:ss AMPM"));
    EXPECT_EQ(FloatToStrF(-1.5, TFloatFormat::ffCurrency, 18, 2, fs), U("($1.50)"));
    EXPECT_EQ(FloatToStrF(1.5, TFloatFormat::ffCurrency, 18, 2, fs), U("$1.50"));

    const TDateTime dt = EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
    EXPECT_EQ(DateTimeToStr(dt, fs), U("3/5/2024 2:07:09 PM"));
    EXPECT_EQ(StrToDateTime(U("3/5/2024 2:07:09 PM"), fs), dt);
}

TEST_F(FormatSettingsTest, InitFormatSettingsReadsTheSystemLocale) {
    InitFormatSettings();
    const TFormatSettings expected = FormatSettingsFromLocale(QLocale::system());
    EXPECT_EQ(FormatSettings.DecimalSeparator, expected.DecimalSeparator);
    EXPECT_EQ(FormatSettings.ShortDateFormat, expected.ShortDateFormat);
    EXPECT_EQ(FormatSettings.LongMonthNames, expected.LongMonthNames);
}
