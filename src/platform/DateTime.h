// TDateTime: a double of days since 1899-12-30, the fraction being the time of day; 0 means "no date".
//
// Negative values follow Delphi: the integral part counts days backwards and the fraction's absolute value is the
// time of day, so -1.25 is 1899-12-29 06:00 and -0.5 is 1899-12-30 12:00. Decoding rounds to the millisecond
// (half to even, as Delphi's DateTimeToTimeStamp). Years run from 1 to 9999.
//
// FormatDateTime patterns (letters in any case): c (short date, plus " " and the long time when the time is not
// 0), d dd (day), ddd dddd (short/long day name), ddddd dddddd (short/long date), m mm (month; minutes right after
// an h or hh), mmm mmmm (month names), yy yyyy, h hh (12-hour when an am/pm follows before the next h), n nn,
// s ss, z zzz, t tt (short/long time), am/pm a/p (as written), ampm (TimeAMString/TimePMString), "/" the date
// separator, ":" the time separator, '...' and "..." literal text. An empty pattern is "c".
//
// StrToDate reads two or three numbers separated by DateSeparator in the order of ShortDateFormat (the first of
// d, m, y in it; "y"/"e" first: year-month-day, "m": month-day-year, else day-month-year); two numbers are day and
// month (month and day) of the current year; a year of at most two digits is placed by TwoDigitYearCenturyWindow.
// StrToTime reads h[:n[:s[.z]]] with TimeSeparator and the decimal separator, optionally AM/PM (TimeAMString,
// TimePMString or "AM"/"PM", before or after). StrToDateTime reads a date optionally followed by a time, or a time
// alone. Failures raise EConvertError "'%s' is not a valid date" / "time" / "date and time".
#pragma once

#include <QString>
#include <QtGlobal>

class QDate;
class QDateTime;
class QTime;

namespace quarvo {

struct TFormatSettings;

using TDateTime = double;

constexpr int HoursPerDay = 24;
constexpr int MinsPerDay = 24 * 60;
constexpr int SecsPerDay = 24 * 60 * 60;
constexpr qint64 MSecsPerDay = 24LL * 60 * 60 * 1000;
// Days from 0001-01-01 to 1899-12-30, Delphi's DateDelta.
constexpr int DateDelta = 693594;

bool IsLeapYear(int Year);
// 28..31; 0 for a month outside 1..12.
int DaysInAMonth(int Year, int Month);

// EConvertError "Invalid argument to date encode" / "Invalid argument to time encode" for values out of range
// (year 1..9999, hour 0..23, minute and second 0..59, millisecond 0..999).
TDateTime EncodeDate(int Year, int Month, int Day);
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time);
// The date plus the time, or minus the time for a negative date (Delphi's way of adding a time to a date).
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec);
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time);
// A value before year 1 decodes to 0, 0, 0.
void DecodeDate(TDateTime DateTime, quint16& Year, quint16& Month, quint16& Day);
void DecodeTime(TDateTime DateTime, quint16& Hour, quint16& Min, quint16& Sec, quint16& MSec);
void DecodeDateTime(TDateTime DateTime, quint16& Year, quint16& Month, quint16& Day, quint16& Hour, quint16& Min,
                    quint16& Sec, quint16& MSec);
// The date NumberOfMonths calendar months later (earlier when negative) at the same time of day; a day past the end
// of the target month becomes its last day (31 January + 1 is 28 or 29 February). A result outside the years 1 to
// 9999 raises EConvertError as EncodeDate does.
TDateTime IncMonth(TDateTime DateTime, int NumberOfMonths);

// The wall clock that Now(), Date(), Time() and the current year of the date readers read: the system's clock, or
// the moment that WallClock gives when set (tests set a fixed date).
inline QDateTime (*WallClock)() = nullptr;
QDateTime CurrentDateTime();
TDateTime Now();
TDateTime Date();
TDateTime Time();
// The date part and the time of day, by decoding and encoding again: DateOf(-1.25) is -1, TimeOf(-1.25) 0.25.
TDateTime DateOf(TDateTime DateTime);
TDateTime TimeOf(TDateTime DateTime);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime DateTime);

// The local wall-clock time as a QDateTime in local time, and back. A time that the clock skips at the start of
// summer time is taken as the moment one skip later (02:30 -> 03:30), as mktime does. An invalid QDateTime gives 0.
QDateTime ToQDateTime(TDateTime DateTime);
TDateTime FromQDateTime(const QDateTime& DateTime);
// A calendar date and a time of day as they stand (no time zone); both must be valid.
TDateTime FromQDateAndTime(const QDate& Date, const QTime& Time);

QString FormatDateTime(const QString& Format, TDateTime DateTime);
QString FormatDateTime(const QString& Format, TDateTime DateTime, const TFormatSettings& Settings);
QString DateTimeToStr(TDateTime DateTime);
QString DateTimeToStr(TDateTime DateTime, const TFormatSettings& Settings);
QString DateToStr(TDateTime DateTime);
QString DateToStr(TDateTime DateTime, const TFormatSettings& Settings);
QString TimeToStr(TDateTime DateTime);
QString TimeToStr(TDateTime DateTime, const TFormatSettings& Settings);

TDateTime StrToDate(const QString& S);
TDateTime StrToDate(const QString& S, const TFormatSettings& Settings);
bool TryStrToDate(const QString& S, TDateTime& Value);
bool TryStrToDate(const QString& S, TDateTime& Value, const TFormatSettings& Settings);
TDateTime StrToTime(const QString& S);
TDateTime StrToTime(const QString& S, const TFormatSettings& Settings);
bool TryStrToTime(const QString& S, TDateTime& Value);
bool TryStrToTime(const QString& S, TDateTime& Value, const TFormatSettings& Settings);
TDateTime StrToDateTime(const QString& S);
TDateTime StrToDateTime(const QString& S, const TFormatSettings& Settings);
bool TryStrToDateTime(const QString& S, TDateTime& Value);
bool TryStrToDateTime(const QString& S, TDateTime& Value, const TFormatSettings& Settings);

} // namespace quarvo
