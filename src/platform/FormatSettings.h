// The process-wide number and date format settings (the run-time library's FormatSettings): filled from the
// system locale at start, month and day names localised by the text tables.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <array>

namespace quarvo {

struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QChar ThousandSeparator = QLatin1Char(',');
    QChar DateSeparator = QLatin1Char('.');
    QChar TimeSeparator = QLatin1Char(':');
    QChar ListSeparator = QLatin1Char(';');
    // Delphi format patterns: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;   // Sunday first, as Delphi
    std::array<QString, 7> LongDayNames;
    int TwoDigitYearCenturyWindow = 50;
};

inline TFormatSettings FormatSettings;

// The settings as the platform derives them from a locale.
TFormatSettings FormatSettingsFromLocale(const QLocale& Locale);
// Fixed settings that do not depend on the machine: decimal ".", thousands ",", date dd.mm.yyyy, time hh:nn:ss,
// English month and day names. Used where texts are stored, and by the tests.
TFormatSettings InvariantFormatSettings();
// FormatSettings := FormatSettingsFromLocale(QLocale::system()); called once at program start.
void InitFormatSettings();

} // namespace quarvo
