#include "platform/DateTime.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"

namespace quarvo {

namespace {

const int MonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                              {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Delphi's TTimeStamp: Date counts days from 0001-01-01 (= 1), Time milliseconds of the day.
struct TimeStamp {
    qint64 Date;
    int Time;
};

TimeStamp ToTimeStamp(TDateTime DateTime) {
    const qint64 ms = DelphiRound(DateTime * double(MSecsPerDay));
    return {DateDelta + ms / MSecsPerDay, int(std::abs(ms) % MSecsPerDay)};
}

[[noreturn]] void RaiseConvert(const char* Message, const QString& S) {
    throw EConvertError(QString::fromLatin1(Message).arg(S));
}

} // namespace

bool IsLeapYear(int Year) {
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

int DaysInAMonth(int Year, int Month) {
    if (Month < 1 || Month > 12) return 0;
    return MonthDays[IsLeapYear(Year) ? 1 : 0][Month - 1];
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date) {
    if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInAMonth(Year, Month))
        return false;
    const int* table = MonthDays[IsLeapYear(Year) ? 1 : 0];
    for (int i = 0; i < Month - 1; ++i) Day += table[i];
    const qint64 y = Year - 1;
    Date = double(y * 365 + y / 4 - y / 100 + y / 400 + Day - DateDelta);
    return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
    TDateTime d;
    if (!TryEncodeDate(Year, Month, Day, d)) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return d;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time) {
    if (Hour < 0 || Hour >= HoursPerDay || Min < 0 || Min >= 60 || Sec < 0 || Sec >= 60 || MSec < 0 || MSec >= 1000)
        return false;
    Time = double(((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / double(MSecsPerDay);
    return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
    TDateTime t;
    if (!TryEncodeTime(Hour, Min, Sec, MSec, t)) throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return t;
}

TDateTime ComposeDateTime(TDateTime Date, TDateTime Time) {
    const double day = std::trunc(Date);
    const double time = std::fabs(Time - std::trunc(Time));
    return day < 0 ? day - time : day + time;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec) {
    return ComposeDateTime(EncodeDate(Year, Month, Day), EncodeTime(Hour, Min, Sec, MSec));
}

TDateTime IncMonth(TDateTime DateTime, int NumberOfMonths) {
    quint16 year = 0, month = 0, day = 0;
    DecodeDate(DateTime, year, month, day);
    const qint64 months = qint64(year) * 12 + (month - 1) + NumberOfMonths;
    const qint64 newYear = months >= 0 ? months / 12 : -1;
    const int newMonth = int(months - newYear * 12) + 1;
    if (newYear < 1 || newYear > 9999) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    const int newDay = std::min<int>(day, DaysInAMonth(int(newYear), newMonth));
    return ComposeDateTime(EncodeDate(int(newYear), newMonth, newDay), DateTime);
}

void DecodeDate(TDateTime DateTime, quint16& Year, quint16& Month, quint16& Day) {
    qint64 t = ToTimeStamp(DateTime).Date;
    if (t <= 0) {
        Year = Month = Day = 0;
        return;
    }
    constexpr qint64 D1 = 365, D4 = D1 * 4 + 1, D100 = D4 * 25 - 1, D400 = D100 * 4 + 1;
    --t;
    qint64 y = 1;
    y += t / D400 * 400;
    t %= D400;
    qint64 i = t / D100, d = t % D100;
    if (i == 4) {
        --i;
        d += D100;
    }
    y += i * 100;
    y += d / D4 * 4;
    d %= D4;
    i = d / D1;
    d %= D1;
    if (i == 4) {
        --i;
        d += D1;
    }
    y += i;
    const int* table = MonthDays[IsLeapYear(int(y)) ? 1 : 0];
    int m = 0;
    while (d >= table[m]) d -= table[m++];
    Year = quint16(y);
    Month = quint16(m + 1);
    Day = quint16(d + 1);
}

void DecodeTime(TDateTime DateTime, quint16& Hour, quint16& Min, quint16& Sec, quint16& MSec) {
    int ms = ToTimeStamp(DateTime).Time;
    MSec = quint16(ms % 1000);
    ms /= 1000;
    Sec = quint16(ms % 60);
    ms /= 60;
    Min = quint16(ms % 60);
    Hour = quint16(ms / 60);
}

void DecodeDateTime(TDateTime DateTime, quint16& Year, quint16& Month, quint16& Day, quint16& Hour, quint16& Min,
                    quint16& Sec, quint16& MSec) {
    DecodeDate(DateTime, Year, Month, Day);
    DecodeTime(DateTime, Hour, Min, Sec, MSec);
}

QDateTime CurrentDateTime() {
    return WallClock ? WallClock() : QDateTime::currentDateTime();
}

TDateTime Now() {
    return FromQDateTime(CurrentDateTime());
}

TDateTime Date() {
    return std::trunc(Now());
}

TDateTime Time() {
    return TimeOf(Now());
}

TDateTime DateOf(TDateTime DateTime) {
    quint16 y, m, d;
    DecodeDate(DateTime, y, m, d);
    return EncodeDate(y, m, d);
}

TDateTime TimeOf(TDateTime DateTime) {
    quint16 h, n, s, z;
    DecodeTime(DateTime, h, n, s, z);
    return EncodeTime(h, n, s, z);
}

int DayOfWeek(TDateTime DateTime) {
    return int(ToTimeStamp(DateTime).Date % 7) + 1;
}

QDateTime ToQDateTime(TDateTime DateTime) {
    quint16 y, m, d, h, n, s, z;
    DecodeDateTime(DateTime, y, m, d, h, n, s, z);
    if (y == 0) return {};
    const QDate date(y, m, d);
    const QTime time(h, n, s, z);
    QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid()) return local;
    // Skipped by the clock: count the wall time with the offset in force before the skip.
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int before = QDateTime::fromMSecsSinceEpoch(wall - MSecsPerDay, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(wall - qint64(before) * 1000, Qt::LocalTime);
}

TDateTime FromQDateTime(const QDateTime& DateTime) {
    if (!DateTime.isValid()) return 0;
    const QDateTime local = DateTime.toLocalTime();
    return FromQDateAndTime(local.date(), local.time());
}

TDateTime FromQDateAndTime(const QDate& Date, const QTime& Time) {
    return ComposeDateTime(EncodeDate(Date.year(), Date.month(), Date.day()),
                           EncodeTime(Time.hour(), Time.minute(), Time.second(), Time.msec()));
}

// ---------------------------------------------------------------------------------------------------- formatting

namespace {

class DateFormatter {
public:
    DateFormatter(TDateTime DateTime, const TFormatSettings& Settings) : DT(DateTime), S(Settings) {
        DecodeDateTime(DT, Year, Month, Day, Hour, Min, Sec, MSec);
    }

    QString Out;

    void Append(const QString& Format) {
        if (Level >= 2) return;
        ++Level;
        const qsizetype n = Format.size();
        QChar lastToken = QLatin1Char(' ');
        qsizetype i = 0;
        while (i < n) {
            const QChar starter = Format[i++];
            QChar token = starter.toUpper();
            if (token.unicode() >= 'A' && token.unicode() <= 'Z') {
                if (token == QLatin1Char('M') && lastToken == QLatin1Char('H')) token = QLatin1Char('N');
                lastToken = token;
            } else {
                token = starter;
            }
            auto count = [&] {
                int c = 1;
                while (i < n && Format[i] == starter) {
                    ++c;
                    ++i;
                }
                return c;
            };
            switch (token.unicode()) {
            case 'Y':
                if (count() <= 2)
                    Number(Year % 100, 2);
                else
                    Number(Year, 4);
                break;
            case 'M': {
                const int c = count();
                if (c <= 2)
                    Number(Month, c);
                else if (Month >= 1)
                    Out += c == 3 ? S.ShortMonthNames[Month - 1] : S.LongMonthNames[Month - 1];
                break;
            }
            case 'D': {
                const int c = count();
                if (c <= 2)
                    Number(Day, c);
                else if (c == 3)
                    Out += S.ShortDayNames[DayOfWeek(DT) - 1];
                else if (c == 4)
                    Out += S.LongDayNames[DayOfWeek(DT) - 1];
                else
                    Append(c == 5 ? S.ShortDateFormat : S.LongDateFormat);
                break;
            }
            case 'H': {
                const int c = count();
                int h = Hour;
                if (TwelveHourAhead(Format, i)) h = h == 0 ? 12 : (h > 12 ? h - 12 : h);
                Number(h, std::min(c, 2));
                break;
            }
            case 'N': Number(Min, std::min(count(), 2)); break;
            case 'S': Number(Sec, std::min(count(), 2)); break;
            case 'Z': Number(MSec, std::min(count(), 3)); break;
            case 'T': Append(count() == 1 ? S.ShortTimeFormat : S.LongTimeFormat); break;
            case 'A': AmPm(Format, i, starter); break;
            case 'C':
                count();
                Append(S.ShortDateFormat);
                if (Hour != 0 || Min != 0 || Sec != 0 || MSec != 0) {
                    Out += QLatin1Char(' ');
                    Append(S.LongTimeFormat);
                }
                break;
            case '/':
                if (!S.DateSeparator.isNull()) Out += S.DateSeparator;
                break;
            case ':':
                if (!S.TimeSeparator.isNull()) Out += S.TimeSeparator;
                break;
            case '\'':
            case '"': {
                const qsizetype end = Format.indexOf(starter, i);
                const qsizetype stop = end < 0 ? n : end;
                Out += QStringView(Format).mid(i, stop - i);
                i = stop < n ? stop + 1 : n;
                break;
            }
            default: Out += starter; break;
            }
        }
        --Level;
    }

private:
    TDateTime DT;
    const TFormatSettings& S;
    int Level = 0;
    quint16 Year, Month, Day, Hour, Min, Sec, MSec;

    void Number(int Value, int Digits) { Out += QString::number(Value).rightJustified(Digits, QLatin1Char('0')); }

    static bool StartsWithNoCase(const QString& Format, qsizetype At, const char* Text) {
        return QStringView(Format).mid(At).startsWith(QLatin1String(Text), Qt::CaseInsensitive);
    }

    // Whether an am/pm marker follows before the next hour.
    static bool TwelveHourAhead(const QString& Format, qsizetype From) {
        bool quoted = false;
        for (qsizetype p = From; p < Format.size(); ++p) {
            const QChar c = Format[p];
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (quoted) {
                continue;
            } else if (c == QLatin1Char('A') || c == QLatin1Char('a')) {
                return StartsWithNoCase(Format, p, "AM/PM") || StartsWithNoCase(Format, p, "A/P") ||
                       StartsWithNoCase(Format, p, "AMPM");
            } else if (c == QLatin1Char('H') || c == QLatin1Char('h')) {
                return false;
            }
        }
        return false;
    }

    void AmPm(const QString& Format, qsizetype& i, QChar Starter) {
        const qsizetype p = i - 1;
        if (StartsWithNoCase(Format, p, "AM/PM")) {
            Out += QStringView(Format).mid(Hour >= 12 ? p + 3 : p, 2);
            i = p + 5;
        } else if (StartsWithNoCase(Format, p, "A/P")) {
            Out += Format[Hour >= 12 ? p + 2 : p];
            i = p + 3;
        } else if (StartsWithNoCase(Format, p, "AMPM")) {
            Out += Hour < 12 ? S.TimeAMString : S.TimePMString;
            i = p + 4;
        } else if (StartsWithNoCase(Format, p, "AAAA")) {
            Out += S.LongDayNames[DayOfWeek(DT) - 1];
            i = p + 4;
        } else if (StartsWithNoCase(Format, p, "AAA")) {
            Out += S.ShortDayNames[DayOfWeek(DT) - 1];
            i = p + 3;
        } else {
            Out += Starter;
        }
    }
};

} // namespace

QString FormatDateTime(const QString& Format, TDateTime DateTime, const TFormatSettings& Settings) {
    DateFormatter f(DateTime, Settings);
    f.Append(Format.isEmpty() ? QStringLiteral("c") : Format);
    return f.Out;
}

QString FormatDateTime(const QString& Format, TDateTime DateTime) {
    return FormatDateTime(Format, DateTime, FormatSettings);
}

QString DateTimeToStr(TDateTime DateTime, const TFormatSettings& Settings) {
    return FormatDateTime(QStringLiteral("c"), DateTime, Settings);
}

QString DateTimeToStr(TDateTime DateTime) {
    return DateTimeToStr(DateTime, FormatSettings);
}

QString DateToStr(TDateTime DateTime, const TFormatSettings& Settings) {
    return FormatDateTime(QStringLiteral("ddddd"), DateTime, Settings);
}

QString DateToStr(TDateTime DateTime) {
    return DateToStr(DateTime, FormatSettings);
}

QString TimeToStr(TDateTime DateTime, const TFormatSettings& Settings) {
    return FormatDateTime(QStringLiteral("tt"), DateTime, Settings);
}

QString TimeToStr(TDateTime DateTime) {
    return TimeToStr(DateTime, FormatSettings);
}

// ---------------------------------------------------------------------------------------------------- parsing

namespace {

class DateScanner {
public:
    DateScanner(const QString& Text, const TFormatSettings& Settings) : T(Text), S(Settings) {}

    bool AtEnd() const { return P >= T.size(); }

    bool ScanDate(TDateTime& Date) {
        int n1, n2, n3, l1, l2, l3;
        if (!(Number(n1, l1) && Char(S.DateSeparator) && Number(n2, l2))) return false;
        const int order = DateOrder();   // 0 MDY, 1 DMY, 2 YMD
        int y, m, d;
        if (Char(S.DateSeparator)) {
            if (!Number(n3, l3)) return false;
            int yearLength;
            if (order == 2) {
                y = n1, m = n2, d = n3, yearLength = l1;
            } else {
                y = n3, yearLength = l3;
                m = order == 0 ? n1 : n2;
                d = order == 0 ? n2 : n1;
            }
            if (yearLength <= 2) {
                const int century = CurrentDateTime().date().year() - S.TwoDigitYearCenturyWindow;
                y += century / 100 * 100;
                if (S.TwoDigitYearCenturyWindow > 0 && y < century) y += 100;
            }
        } else {
            y = CurrentDateTime().date().year();
            d = order == 1 ? n1 : n2;
            m = order == 1 ? n2 : n1;
        }
        Char(S.DateSeparator);
        Blanks();
        return TryEncodeDate(y, m, d, Date);
    }

    bool ScanTime(TDateTime& Time) {
        int baseHour = -1;
        if (String(S.TimeAMString) || String(QStringLiteral("AM")))
            baseHour = 0;
        else if (String(S.TimePMString) || String(QStringLiteral("PM")))
            baseHour = 12;
        if (baseHour >= 0) Blanks();
        int hour, min = 0, sec = 0, msec = 0, len;
        if (!Number(hour, len)) return false;
        if (Char(S.TimeSeparator)) {
            if (!Number(min, len)) return false;
            if (Char(S.TimeSeparator)) {
                if (!Number(sec, len)) return false;
                if (Char(S.DecimalSeparator) && !Number(msec, len)) return false;
            }
        }
        if (baseHour < 0) {
            if (String(S.TimeAMString) || String(QStringLiteral("AM")))
                baseHour = 0;
            else if (String(S.TimePMString) || String(QStringLiteral("PM")))
                baseHour = 12;
        }
        if (baseHour >= 0) {
            if (hour == 0 || hour > 12) return false;
            if (hour == 12) hour = 0;
            hour += baseHour;
        }
        Blanks();
        return TryEncodeTime(hour, min, sec, msec, Time);
    }

private:
    const QString& T;
    const TFormatSettings& S;
    qsizetype P = 0;

    // Blanks skipped; returns how many.
    qsizetype Blanks() {
        const qsizetype from = P;
        while (P < T.size() && T[P] == QLatin1Char(' ')) ++P;
        return P - from;
    }

    // Up to the digits that keep the number below 10000 (Delphi stops once it reaches 1000).
    bool Number(int& Value, int& Length) {
        Blanks();
        qsizetype i = P;
        int v = 0;
        while (i < T.size() && T[i].unicode() >= '0' && T[i].unicode() <= '9' && v < 1000) v = v * 10 + (T[i++].unicode() - '0');
        if (i == P) return false;
        Length = int(i - P);
        Value = v;
        P = i;
        return true;
    }

    // A blank separator is met by the blanks themselves.
    bool Char(QChar C) {
        const qsizetype skipped = Blanks();
        if (C == QLatin1Char(' ')) return skipped > 0;
        if (P < T.size() && T[P] == C) {
            ++P;
            return true;
        }
        return false;
    }

    bool String(const QString& Symbol) {
        if (Symbol.isEmpty()) return false;
        const qsizetype save = P;
        Blanks();
        if (AnsiSameText(Symbol, T.mid(P, Symbol.size()))) {
            P += Symbol.size();
            return true;
        }
        P = save;
        return false;
    }

    int DateOrder() const {
        for (QChar c : S.ShortDateFormat) {
            switch (c.toUpper().unicode()) {
            case 'E':
            case 'Y': return 2;
            case 'M': return 0;
            case 'D': return 1;
            default: break;
            }
        }
        return 0;
    }
};

} // namespace

namespace {

using TryParse = bool (*)(const QString&, TDateTime&, const TFormatSettings&);

bool ScanWhole(const QString& S, TDateTime& Value, const TFormatSettings& Settings,
               bool (DateScanner::*Scan)(TDateTime&)) {
    DateScanner sc(S, Settings);
    TDateTime v;
    if (!(sc.*Scan)(v) || !sc.AtEnd()) return false;
    Value = v;
    return true;
}

TDateTime ParseOrRaise(TryParse Try, const char* Message, const QString& S, const TFormatSettings& Settings) {
    TDateTime v;
    if (!Try(S, v, Settings)) RaiseConvert(Message, S);
    return v;
}

} // namespace

bool TryStrToDate(const QString& S, TDateTime& Value, const TFormatSettings& Settings) {
    return ScanWhole(S, Value, Settings, &DateScanner::ScanDate);
}

bool TryStrToDate(const QString& S, TDateTime& Value) {
    return TryStrToDate(S, Value, FormatSettings);
}

TDateTime StrToDate(const QString& S, const TFormatSettings& Settings) {
    return ParseOrRaise(TryStrToDate, "'%1' is not a valid date", S, Settings);
}

TDateTime StrToDate(const QString& S) {
    return StrToDate(S, FormatSettings);
}

bool TryStrToTime(const QString& S, TDateTime& Value, const TFormatSettings& Settings) {
    return ScanWhole(S, Value, Settings, &DateScanner::ScanTime);
}

bool TryStrToTime(const QString& S, TDateTime& Value) {
    return TryStrToTime(S, Value, FormatSettings);
}

TDateTime StrToTime(const QString& S, const TFormatSettings& Settings) {
    return ParseOrRaise(TryStrToTime, "'%1' is not a valid time", S, Settings);
}

TDateTime StrToTime(const QString& S) {
    return StrToTime(S, FormatSettings);
}

bool TryStrToDateTime(const QString& S, TDateTime& Value, const TFormatSettings& Settings) {
    DateScanner sc(S, Settings);
    TDateTime date, time = 0;
    if (sc.ScanDate(date) && (sc.AtEnd() || (sc.ScanTime(time) && sc.AtEnd()))) {
        Value = ComposeDateTime(date, time);
        return true;
    }
    return TryStrToTime(S, Value, Settings);
}

bool TryStrToDateTime(const QString& S, TDateTime& Value) {
    return TryStrToDateTime(S, Value, FormatSettings);
}

TDateTime StrToDateTime(const QString& S, const TFormatSettings& Settings) {
    return ParseOrRaise(TryStrToDateTime, "'%1' is not a valid date and time", S, Settings);
}

TDateTime StrToDateTime(const QString& S) {
    return StrToDateTime(S, FormatSettings);
}

} // namespace quarvo
