#include "platform/FormatSettings.h"

namespace quarvo {

namespace {

// Appends a run of literal text in Delphi's quoting: '...' unless the text holds an apostrophe.
void AppendQuoted(QString& Out, const QString& Text) {
    if (Text.isEmpty()) return;
    const QChar q = Text.contains(QLatin1Char('\'')) ? QLatin1Char('"') : QLatin1Char('\'');
    Out += q;
    Out += Text;
    Out += q;
}

void DropTrailingSpaces(QString& Out) {
    while (!Out.isEmpty() && Out.back() == QLatin1Char(' ')) Out.chop(1);
}

QString ConvertPattern(const QString& Qt, bool WidenYear) {
    QString out;
    const qsizetype n = Qt.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = Qt[i];
        if (c == QLatin1Char('\'')) {
            // Qt literal text: '...' with '' standing for one apostrophe.
            QString text;
            ++i;
            if (i < n && Qt[i] == QLatin1Char('\'')) {
                AppendQuoted(out, QStringLiteral("'"));
                ++i;
                continue;
            }
            while (i < n) {
                if (Qt[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && Qt[i + 1] == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += Qt[i++];
            }
            AppendQuoted(out, text);
            continue;
        }
        qsizetype k = 1;
        while (i + k < n && Qt[i + k] == c) ++k;
        switch (c.unicode()) {
        case 'd': out += QString(std::min<qsizetype>(k, 4), QLatin1Char('d')); break;
        case 'M': out += QString(std::min<qsizetype>(k, 4), QLatin1Char('m')); break;
        case 'y': out += (k <= 2 && !WidenYear) ? QStringLiteral("yy") : QStringLiteral("yyyy"); break;
        case 'h':
        case 'H': out += QString(std::min<qsizetype>(k, 2), QLatin1Char('h')); break;
        case 'm': out += QString(std::min<qsizetype>(k, 2), QLatin1Char('n')); break;
        case 's': out += QString(std::min<qsizetype>(k, 2), QLatin1Char('s')); break;
        case 'z': out += k >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"); break;
        case 'A':
        case 'a':
            out += c == QLatin1Char('A') ? QStringLiteral("AMPM") : QStringLiteral("ampm");
            k = 1;
            if (i + 1 < n && (Qt[i + 1] == QLatin1Char('P') || Qt[i + 1] == QLatin1Char('p'))) k = 2;
            break;
        case 't':
            // The time zone has no Delphi pattern: drop it with its blank and an enclosing pair of brackets.
            DropTrailingSpaces(out);
            if (out.endsWith(QLatin1Char('(')) && i + k < n && Qt[i + k] == QLatin1Char(')')) {
                out.chop(1);
                ++k;
                DropTrailingSpaces(out);
            }
            break;
        default:
            if (c.isLetter() || c == QLatin1Char('"'))
                AppendQuoted(out, QString(k, c));
            else
                out += QString(k, c);
            break;
        }
        i += k;
    }
    DropTrailingSpaces(out);
    return out;
}

// The first separator of a Delphi pattern: a character outside quotes that is neither a letter nor a blank;
// a blank when only blanks separate the fields.
QChar PatternSeparator(const QString& Pattern, QChar Default) {
    bool blank = false;
    QChar quote;
    for (QChar c : Pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            continue;
        }
        if (c == QLatin1Char(' ')) {
            blank = true;
            continue;
        }
        if (!c.isLetter()) return c;
    }
    return blank ? QChar(QLatin1Char(' ')) : Default;
}

QString NormalizeSpaces(QString s) {
    s.replace(QChar(0x00A0), QLatin1Char(' '));
    s.replace(QChar(0x202F), QLatin1Char(' '));
    return s;
}

void DeriveCurrency(const QLocale& L, TFormatSettings& fs) {
    fs.CurrencyString = L.currencySymbol(QLocale::CurrencySymbol);
    const QString one = L.toString(1);
    const QString pos = NormalizeSpaces(L.toCurrencyString(1.0, fs.CurrencyString, 0));
    QString neg = NormalizeSpaces(L.toCurrencyString(-1.0, fs.CurrencyString, 0));
    neg.replace(L.negativeSign(), QStringLiteral("-"));

    TFormatSettings probe = fs;
    fs.CurrencyFormat = 0;
    for (quint8 k = 0; k < 4; ++k) {
        probe.CurrencyFormat = k;
        if (CurrencyText(one, false, probe) == pos) {
            fs.CurrencyFormat = k;
            break;
        }
    }
    fs.NegCurrFormat = 1;
    for (quint8 k = 0; k < 16; ++k) {
        probe.NegCurrFormat = k;
        if (CurrencyText(one, true, probe) == neg) {
            fs.NegCurrFormat = k;
            break;
        }
    }
    const QString full = L.toCurrencyString(1.0, fs.CurrencyString);
    const qsizetype dp = full.indexOf(L.decimalPoint());
    int decimals = 0;
    if (dp >= 0)
        for (qsizetype i = dp + L.decimalPoint().size(); i < full.size() && full[i].isDigit(); ++i) ++decimals;
    fs.CurrencyDecimals = quint8(decimals);
}

} // namespace

QString CurrencyText(const QString& Number, bool Negative, const TFormatSettings& Settings) {
    // "$" stands for the currency string, "1" for the number.
    static const char* const posForms[] = {"$1", "1$", "$ 1", "1 $"};
    static const char* const negForms[] = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-",
                                           "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    const char* form = Negative ? negForms[Settings.NegCurrFormat % 16] : posForms[Settings.CurrencyFormat % 4];
    QString out;
    for (const char* p = form; *p; ++p) {
        if (*p == '$')
            out += Settings.CurrencyString;
        else if (*p == '1')
            out += Number;
        else
            out += QLatin1Char(*p);
    }
    return out;
}

QString DelphiDateTimePattern(const QString& QtPattern) {
    return ConvertPattern(QtPattern, false);
}

TFormatSettings InvariantFormatSettings() {
    TFormatSettings fs;
    fs.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    fs.LongDateFormat = QStringLiteral("dd.mm.yyyy");
    fs.ShortTimeFormat = QStringLiteral("hh:nn");
    fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
    fs.TimeAMString = QStringLiteral("AM");
    fs.TimePMString = QStringLiteral("PM");
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 12; ++i) {
        fs.LongMonthNames[i] = QString::fromLatin1(months[i]);
        fs.ShortMonthNames[i] = fs.LongMonthNames[i].left(3);
    }
    for (int i = 0; i < 7; ++i) {
        fs.LongDayNames[i] = QString::fromLatin1(days[i]);
        fs.ShortDayNames[i] = fs.LongDayNames[i].left(3);
    }
    fs.CurrencyString = QString(QChar(0x00A4));
    return fs;
}

TFormatSettings FormatSettingsFromLocale(const QLocale& Locale) {
    TFormatSettings fs;
    const QString dp = Locale.decimalPoint();
    const QString gs = Locale.groupSeparator();
    if (!dp.isEmpty()) fs.DecimalSeparator = dp[0];
    if (!gs.isEmpty()) fs.ThousandSeparator = gs[0];
    fs.ListSeparator = fs.DecimalSeparator == QLatin1Char(',') ? QLatin1Char(';') : QLatin1Char(',');

    fs.ShortDateFormat = ConvertPattern(Locale.dateFormat(QLocale::ShortFormat), true);
    fs.LongDateFormat = ConvertPattern(Locale.dateFormat(QLocale::LongFormat), false);
    fs.ShortTimeFormat = ConvertPattern(Locale.timeFormat(QLocale::ShortFormat), false);
    fs.LongTimeFormat = ConvertPattern(Locale.timeFormat(QLocale::LongFormat), false);
    fs.DateSeparator = PatternSeparator(fs.ShortDateFormat, QLatin1Char('/'));
    fs.TimeSeparator = PatternSeparator(fs.LongTimeFormat, QLatin1Char(':'));
    fs.TimeAMString = Locale.amText();
    fs.TimePMString = Locale.pmText();

    for (int i = 0; i < 12; ++i) {
        fs.LongMonthNames[i] = Locale.standaloneMonthName(i + 1, QLocale::LongFormat);
        fs.ShortMonthNames[i] = Locale.standaloneMonthName(i + 1, QLocale::ShortFormat);
    }
    for (int i = 0; i < 7; ++i) {
        const int qtDay = i == 0 ? 7 : i;   // Qt counts from Monday = 1, Delphi from Sunday
        fs.LongDayNames[i] = Locale.standaloneDayName(qtDay, QLocale::LongFormat);
        fs.ShortDayNames[i] = Locale.standaloneDayName(qtDay, QLocale::ShortFormat);
    }
    DeriveCurrency(Locale, fs);
    return fs;
}

void InitFormatSettings() {
    FormatSettings = FormatSettingsFromLocale(QLocale::system());
}

} // namespace quarvo
