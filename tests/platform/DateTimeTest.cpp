#include <QDateTime>
#include <QTimeZone>

#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "support/QuarvoTest.h"

using namespace quarvo;

namespace {

QString U(const char* s) {
    return QString::fromUtf8(s);
}

struct Parts {
    int y, m, d, h, n, s, z;
};

Parts Decode(TDateTime dt) {
    quint16 y, m, d, h, n, s, z;
    DecodeDateTime(dt, y, m, d, h, n, s, z);
    return {y, m, d, h, n, s, z};
}

void ExpectParts(TDateTime dt, Parts p) {
    const Parts q = Decode(dt);
    EXPECT_EQ(std::tie(q.y, q.m, q.d, q.h, q.n, q.s, q.z), std::tie(p.y, p.m, p.d, p.h, p.n, p.s, p.z)) << dt;
}

} // namespace

class DateTimeTest : public QuarvoTest {};

TEST_F(DateTimeTest, EncodeDateCountsDaysFrom1899) {
    struct {
        int y, m, d;
        double value;
    } cases[] = {{1899, 12, 30, 0},   {1899, 12, 29, -1},       {1900, 1, 1, 2},         {2000, 1, 1, 36526},
                 {2024, 2, 29, 45351}, {1, 1, 1, -693593},      {9999, 12, 31, 2958465}, {1600, 3, 1, -109511}};
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.value) << c.y << "-" << c.m << "-" << c.d;
        ExpectParts(c.value, {c.y, c.m, c.d, 0, 0, 0, 0});
    }
    for (auto [y, m, d] : {std::tuple{2023, 2, 29}, {1900, 2, 29}, {0, 1, 1}, {10000, 1, 1}, {2024, 13, 1}, {2024, 0, 1},
                           {2024, 1, 0}, {2024, 4, 31}}) {
        TDateTime v = 7;
        EXPECT_FALSE(TryEncodeDate(y, m, d, v)) << y << "-" << m << "-" << d;
        EXPECT_EQ(v, 7);
    }
    try {
        EncodeDate(2023, 2, 29);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, U("Invalid argument to date encode"));
    }
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(1, 60, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(1, 0, 0, 1000), EConvertError);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_EQ(DaysInAMonth(2023, 2), 28);
    EXPECT_EQ(DaysInAMonth(2024, 2), 29);
    EXPECT_EQ(DaysInAMonth(2024, 4), 30);
    EXPECT_EQ(DaysInAMonth(2024, 13), 0);
}

TEST_F(DateTimeTest, NegativeValuesCountDaysBackAndKeepTheTimeOfDay) {
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    ExpectParts(-1.25, {1899, 12, 29, 6, 0, 0, 0});
    ExpectParts(-0.5, {1899, 12, 30, 12, 0, 0, 0});
    ExpectParts(-2.75, {1899, 12, 28, 18, 0, 0, 0});
    EXPECT_EQ(DateOf(-1.25), -1);
    EXPECT_EQ(TimeOf(-1.25), 0.25);
    EXPECT_EQ(DateOf(-0.5), 0);
    EXPECT_EQ(TimeOf(-0.5), 0.5);
    EXPECT_EQ(DateOf(45351.75), 45351);
    EXPECT_EQ(TimeOf(45351.75), 0.75);
    EXPECT_EQ(ComposeDateTime(-1, 0.25), -1.25);
    EXPECT_EQ(ComposeDateTime(2, 0.25), 2.25);
    // Round trips over a spread of dates before and after 1899-12-30.
    for (TDateTime dt : {-693593.5, -36522.125, -1.999988425925926, -1.0, 0.0, 1.5, 45351.0 + 1.0 / 3, 2958465.999988426}) {
        const Parts p = Decode(dt);
        EXPECT_NEAR(EncodeDateTime(p.y, p.m, p.d, p.h, p.n, p.s, p.z), dt, 1e-9) << dt;
    }
    // Decoding rounds to the millisecond, carrying into the next day.
    ExpectParts(0.99999999999, {1899, 12, 31, 0, 0, 0, 0});
    ExpectParts(EncodeDateTime(2024, 3, 5, 14, 7, 9, 45), {2024, 3, 5, 14, 7, 9, 45});
    // Before year 1 there is no date.
    ExpectParts(-693594.0, {0, 0, 0, 0, 0, 0, 0});
}

TEST_F(DateTimeTest, DayOfWeekStartsOnSunday) {
    EXPECT_EQ(DayOfWeek(0), 7);                       // 1899-12-30, a Saturday
    EXPECT_EQ(DayOfWeek(-1), 6);                      // Friday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 1, 1)), 2);  // Monday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 31) + 0.9), 1);
}

TEST_F(DateTimeTest, FormatDateTimePatterns) {
    const TDateTime dt = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"dd.mm.yyyy hh:nn:ss.zzz", "05.03.2024 14:07:09.045"},
        {"d/m/yy", "5.3.24"},
        {"hh:mm", "14:07"},
        {"HH:MM", "14:07"},
        {"h:mm am/pm", "2:07 pm"},
        {"h:mm AM/PM", "2:07 PM"},
        {"h a/p", "2 p"},
        {"hh ampm", "02 PM"},
        {"ddd dddd mmm mmmm", "Tue Tuesday Mar March"},
        {"ddddd", "05.03.2024"},
        {"t|tt", "14:07|14:07:09"},
        {"c", "05.03.2024 14:07:09"},
        {"", "05.03.2024 14:07:09"},
        {"'at' hh\"h\" (z)", "at 14h (45)"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"m", "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(U(c.pattern), dt), U(c.text)) << c.pattern;

    EXPECT_EQ(FormatDateTime(U("h:nn am/pm"), EncodeTime(0, 30, 0, 0)), U("12:30 am"));
    EXPECT_EQ(FormatDateTime(U("h:nn am/pm"), EncodeTime(12, 0, 0, 0)), U("12:00 pm"));
    EXPECT_EQ(FormatDateTime(U("yy yyyy"), EncodeDate(5, 6, 7)), U("05 0005"));
    EXPECT_EQ(DateTimeToStr(0), U("30.12.1899"));
    EXPECT_EQ(DateTimeToStr(-1.25), U("29.12.1899 06:00:00"));
    EXPECT_EQ(DateToStr(dt), U("05.03.2024"));
    EXPECT_EQ(TimeToStr(dt), U("14:07:09"));

    FormatSettings.DateSeparator = QLatin1Char('/');
    FormatSettings.ShortDateFormat = U("m/d/yyyy");
    FormatSettings.LongTimeFormat = U("h:nn:ss AMPM");
    EXPECT_EQ(DateTimeToStr(dt), U("3/5/2024 2:07:09 PM"));
}

TEST_F(DateTimeTest, StrToDateFollowsTheShortDateOrder) {
    EXPECT_EQ(StrToDate(U("05.03.2024")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(U(" 5.3.2024 ")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(U("5 . 3 . 2024")), EncodeDate(2024, 3, 5));
    quarvo::test::UseFixedClock();
    const int year = 2026;
    EXPECT_EQ(StrToDate(U("5.3")), EncodeDate(year, 3, 5));
    EXPECT_EQ(StrToDate(U("5.3.2024.")), EncodeDate(2024, 3, 5));

    // Two-digit years by the century window.
    const int century = year - 50;
    for (int yy : {0, 24, 49, 75, 99}) {
        int expected = yy + century / 100 * 100;
        if (expected < century) expected += 100;
        EXPECT_EQ(StrToDate(QStringLiteral("1.1.%1").arg(yy, 2, 10, QLatin1Char('0'))), EncodeDate(expected, 1, 1)) << yy;
    }
    FormatSettings.TwoDigitYearCenturyWindow = 0;
    EXPECT_EQ(StrToDate(U("1.1.99")), EncodeDate(year / 100 * 100 + 99, 1, 1));
    EXPECT_EQ(StrToDate(U("1.1.099")), EncodeDate(99, 1, 1));   // three digits are a year as written

    for (const char* bad : {"31.02.2024", "2024-03-05", "5", "", "5.3.", "5.3.2024x", "5.3.2024 12:00", "a.b.c", "5..3"}) {
        TDateTime v = 1;
        EXPECT_FALSE(TryStrToDate(U(bad), v)) << bad;
        EXPECT_EQ(v, 1) << bad;
    }
    try {
        StrToDate(U("31.02.2024"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, U("'31.02.2024' is not a valid date"));
    }

    TFormatSettings us = InvariantFormatSettings();
    us.ShortDateFormat = U("M/d/yyyy");
    us.DateSeparator = QLatin1Char('/');
    EXPECT_EQ(StrToDate(U("3/5/2024"), us), EncodeDate(2024, 3, 5));
    TFormatSettings iso = InvariantFormatSettings();
    iso.ShortDateFormat = U("yyyy-mm-dd");
    iso.DateSeparator = QLatin1Char('-');
    EXPECT_EQ(StrToDate(U("2024-03-05"), iso), EncodeDate(2024, 3, 5));
}

TEST_F(DateTimeTest, StrToTimeAndDateTime) {
    struct {
        const char* text;
        int h, n, s, z;
    } times[] = {{"14:07", 14, 7, 0, 0},   {"14:07:09", 14, 7, 9, 0}, {"14:07:09.5", 14, 7, 9, 5}, {"14", 14, 0, 0, 0},
                 {"2:07 PM", 14, 7, 0, 0}, {"pm 2:07", 14, 7, 0, 0},  {"12:00 am", 0, 0, 0, 0},    {"12:30 PM", 12, 30, 0, 0}};
    for (const auto& t : times) EXPECT_EQ(StrToTime(U(t.text)), EncodeTime(t.h, t.n, t.s, t.z)) << t.text;
    for (const char* bad : {"13:00 pm", "0:30 am", "25:00", "12:60", "12:", "", "12:00 x"}) {
        TDateTime v = 1;
        EXPECT_FALSE(TryStrToTime(U(bad), v)) << bad;
    }

    EXPECT_EQ(StrToDateTime(U("05.03.2024 14:07:09")), EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
    EXPECT_EQ(StrToDateTime(U("05.03.2024")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDateTime(U("14:07")), EncodeTime(14, 7, 0, 0));
    EXPECT_EQ(StrToDateTime(U("29.12.1899 06:00")), -1.25);
    for (const char* bad : {"05.03.2024 xyz", "05.03.2024 14:07 xyz", "xyz"}) {
        TDateTime v = 1;
        EXPECT_FALSE(TryStrToDateTime(U(bad), v)) << bad;
    }
    try {
        StrToDateTime(U("x"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, U("'x' is not a valid date and time"));
    }
    // FormatDateTime and StrToDateTime agree, negative values included.
    for (TDateTime dt : {EncodeDateTime(2024, 3, 5, 14, 7, 9, 0), -1.25, EncodeDateTime(1850, 6, 1, 23, 59, 59, 0)})
        EXPECT_EQ(StrToDateTime(DateTimeToStr(dt)), dt) << dt;
}

// The tests run with TZ=Europe/Berlin, which switches to summer time on 2024-03-31 at 02:00 (clocks jump to 03:00)
// and back on 2024-10-27 at 03:00 (02:00-03:00 happens twice).
TEST_F(DateTimeTest, QDateTimeKeepsTheLocalWallClock) {
    ASSERT_EQ(qgetenv("TZ"), QByteArray("Europe/Berlin"));

    const TDateTime summer = EncodeDateTime(2024, 7, 1, 12, 0, 0, 0);
    const QDateTime q = ToQDateTime(summer);
    EXPECT_EQ(q.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(q.toUTC().time(), QTime(10, 0));
    EXPECT_EQ(FromQDateTime(q), summer);
    EXPECT_EQ(FromQDateTime(q.toUTC()), summer);
    EXPECT_EQ(ToQDateTime(EncodeDateTime(2024, 1, 15, 12, 0, 0, 0)).toUTC().time(), QTime(11, 0));

    for (TDateTime dt : {EncodeDateTime(2024, 3, 31, 1, 30, 0, 0), EncodeDateTime(2024, 3, 31, 3, 30, 0, 0),
                         EncodeDateTime(2024, 10, 27, 2, 30, 0, 0), EncodeDateTime(2024, 10, 27, 3, 30, 0, 0),
                         EncodeDateTime(2024, 3, 5, 14, 7, 9, 45), -1.25, EncodeDate(1, 1, 1)}) {
        const QDateTime local = ToQDateTime(dt);
        EXPECT_TRUE(local.isValid()) << dt;
        EXPECT_EQ(FromQDateTime(local), dt) << dt;
    }
    // 02:30 on the spring day does not exist: it becomes 03:30 summer time, one hour after 01:30.
    const QDateTime skipped = ToQDateTime(EncodeDateTime(2024, 3, 31, 2, 30, 0, 0));
    ASSERT_TRUE(skipped.isValid());
    EXPECT_EQ(skipped.time(), QTime(3, 30));
    EXPECT_EQ(ToQDateTime(EncodeDateTime(2024, 3, 31, 1, 30, 0, 0)).secsTo(skipped), 3600);
    EXPECT_EQ(FromQDateTime(QDateTime()), 0);

    // Without a clock set Now() reads the system's; with one, Now(), Date() and Time() read that.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    EXPECT_LE(FromQDateTime(before), Now());
    quarvo::test::UseFixedClock();
    EXPECT_EQ(Now(), EncodeDateTime(2026, 3, 14, 9, 30, 0, 0));
    EXPECT_EQ(Date(), EncodeDate(2026, 3, 14));
    EXPECT_EQ(Time(), EncodeTime(9, 30, 0, 0));
}
