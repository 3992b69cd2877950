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
    // Currency texts of Format's %m and FloatToStrF's ffCurrency. CurrencyFormat: 0 "$1", 1 "1$", 2 "$ 1",
    // 3 "1 $"; NegCurrFormat: Delphi's 0..15, 0 "($1)", 1 "-$1", 5 "-1$", 8 "-1 $", ...
    QString CurrencyString;
    quint8 CurrencyFormat = 0;
    quint8 NegCurrFormat = 0;
    quint8 CurrencyDecimals = 2;

    bool operator==(const TFormatSettings&) const = default;
};

inline TFormatSettings FormatSettings;

// The settings as the platform derives them from a locale: separators from QLocale, the list separator ";"
// where the decimal separator is "," and "," otherwise, Qt's date and time patterns turned into Delphi patterns
// (Qt "M" -> "m", Qt minutes "m" -> "n", "H" -> "h", "AP"/"ap" -> "AMPM"/"ampm", the time zone dropped, other
// letters quoted), a two-digit year in the short date widened to "yyyy" as Windows' defaults have it, the
// stand-alone month and day names, and the currency layout measured on QLocale::toCurrencyString.
TFormatSettings FormatSettingsFromLocale(const QLocale& Locale);
// A Qt date/time pattern as a Delphi pattern (the conversion above, without widening the year).
QString DelphiDateTimePattern(const QString& QtPattern);
// Fixed settings that do not depend on the machine: decimal ".", thousands ",", date separator ".", short date
// dd.mm.yyyy, time separator ":", long time hh:nn:ss, English month and day names, AM/PM, currency "\u00A4" with two
// decimals. Used where texts are stored, and by the tests.
TFormatSettings InvariantFormatSettings();
// A number text (without sign) in the settings' currency layout: CurrencyFormat, or NegCurrFormat when Negative.
QString CurrencyText(const QString& Number, bool Negative, const TFormatSettings& Settings);
// FormatSettings := FormatSettingsFromLocale(QLocale::system()); called once at program start.
void InitFormatSettings();

} // namespace quarvo
