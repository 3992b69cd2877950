#include "base/QuarvoNumberTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "base/NumericHelpers.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

namespace {

// Settings with "." as decimal separator for the Point writers and readers; the global ones stay untouched.
const TFormatSettings& PointSettings() {
    static const TFormatSettings settings = InvariantFormatSettings();
    return settings;
}

bool IsDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Whether S is a number in the strict form: sign, digits, "." and digits, exponent with sign and digits.
bool IsStrictNumberText(QStringView S) {
    const qsizetype n = S.size();
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && IsDigit(S[i])) ++i;
        return i > from;
    };
    const auto sign = [&] {
        if (i < n && (S[i] == QLatin1Char('+') || S[i] == QLatin1Char('-'))) ++i;
    };
    sign();
    if (!digits()) return false;
    if (i < n && S[i] == QLatin1Char('.')) {
        ++i;
        if (!digits()) return false;
    }
    if (i < n && (S[i] == QLatin1Char('E') || S[i] == QLatin1Char('e'))) {
        ++i;
        sign();
        if (!digits()) return false;
    }
    return i == n;
}

// S read in the strict form with "."; false for any other text and for a value beyond the double range.
bool TryReadStrict(const QString& S, double& Value) {
    return IsStrictNumberText(S) && TryStrToFloat(S, Value, PointSettings());
}

} // namespace

// ---------------------------------------------------------------------------------------------------- writers

QString PointToDecimalSeparator(const QString& S) {
    return ReplaceChar(S, QLatin1Char('.'), FormatSettings.DecimalSeparator);
}

QString DecimalSeparatorToPoint(const QString& S) {
    return ReplaceChar(S, FormatSettings.DecimalSeparator, QLatin1Char('.'));
}

QString FloatToStrPoint(double X) {
    return FloatToStr(X, PointSettings());
}

QString FloatToStrLocal(double X) {
    return PointToDecimalSeparator(FloatToStrPoint(X));
}

QString FloatToStrFixedPoint(double X, int Decimals) {
    if (std::isnan(X)) return QStringLiteral("NAN");
    const double rounded = RoundHalfUpDigits(X, Decimals);
    // With at most 15 digits in all the platform's format rounds only at the last decimal. The rounded value is
    // the double nearest to a number of that many decimals (or a tiny value of no more than 1E-12 that
    // RoundHalfUpDigits leaves), which lies far from a tie of the next decimal, so std::to_chars, which rounds the
    // exact binary value, writes the same digits.
    constexpr double Limits[] = {1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9, 1e8, 1e7, 1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1e0};
    if (Decimals >= 0 && Decimals <= 15 && std::fabs(rounded) < Limits[Decimals]) {
        char text[40];
        text[0] = '-';
        const std::to_chars_result end =
            std::to_chars(text + 1, text + sizeof text, std::fabs(rounded), std::chars_format::fixed, Decimals);
        // A value that rounds to zero has no sign.
        const bool negative =
            rounded < 0 && std::any_of(text + 1, end.ptr, [](char c) { return c >= '1' && c <= '9'; });
        const char* first = negative ? text : text + 1;
        return QString::fromLatin1(first, qsizetype(end.ptr - first));
    }
    return FloatToStrF(rounded, TFloatFormat::ffFixed, 15, Decimals, PointSettings());
}

QString FloatToStrFixedLocal(double X, int Decimals) {
    return PointToDecimalSeparator(FloatToStrFixedPoint(X, Decimals));
}

namespace {

// The significant digits of X (no sign, no trailing zeros) and its decimal exponent (X = 0.digits * 10^exponent), as
// std::to_chars writes X in scientific notation: the shortest digits that read back as X, or with Precision digits
// rounded to nearest.
void ScientificDigits(double X, std::optional<int> Precision, std::string& ADigits, int& AExponent) {
    char buf[64];
    const std::to_chars_result res = Precision
                                         ? std::to_chars(buf, buf + sizeof buf, X, std::chars_format::scientific,
                                                         *Precision - 1)
                                         : std::to_chars(buf, buf + sizeof buf, X, std::chars_format::scientific);
    ADigits.clear();
    const char* p = buf;
    if (*p == '-') ++p;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') ADigits += *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    AExponent = exponent + 1;
    while (ADigits.size() > 1 && ADigits.back() == '0') ADigits.pop_back();
}

// The general form with 12 significant digits where it is written without exponent. The shortest digits that read
// back as X are its rounding to 12 digits when there are at most 12 of them; when there are 14 or more, no exact tie
// lies at the 13th digit, so that rounding to nearest gives the half-up rounding of FloatToStrF. Thirteen shortest
// digits, the exponent form, 0, NaN and infinity give no text here.
std::optional<QString> GeneralPointWithoutExponent(double X) {
    constexpr int Precision = 12;
    if (!std::isfinite(X) || X == 0) return std::nullopt;
    std::string digits;
    int e = 0;
    ScientificDigits(X, std::nullopt, digits, e);
    if (int(digits.size()) == Precision + 1) return std::nullopt;
    if (int(digits.size()) > Precision) ScientificDigits(X, Precision, digits, e);
    if (e > Precision || e < -3) return std::nullopt;
    std::string text;
    if (X < 0) text += '-';
    const int n = int(digits.size());
    if (e <= 0) {
        text += "0.";
        text.append(size_t(-e), '0');
        text += digits;
    } else {
        text.append(digits, 0, size_t(std::min(n, e)));
        if (n <= e) {
            text.append(size_t(e - n), '0');
        } else {
            text += '.';
            text.append(digits, size_t(e));
        }
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

QString FloatToStrGeneralPoint(double X) {
    if (std::optional<QString> text = GeneralPointWithoutExponent(X)) return *std::move(text);
    return ExpandExponent(FloatToStrF(X, TFloatFormat::ffGeneral, 12, 4, PointSettings()));
}

QString FloatToStrGeneralLocal(double X) {
    return PointToDecimalSeparator(FloatToStrGeneralPoint(X));
}

QString FloatToStrExponentPoint(double X) {
    const QString text = FloatToStrF(X, TFloatFormat::ffExponent, 15, 0, PointSettings());
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e < 0) return text;
    QString mantissa = TrimRightChar(text.left(e), QLatin1Char('0'));
    if (mantissa.endsWith(QLatin1Char('.'))) mantissa += QLatin1Char('0');
    return mantissa + text.mid(e);
}

QString FloatToStrExponentLocal(double X) {
    return PointToDecimalSeparator(FloatToStrExponentPoint(X));
}

namespace {

// The most decimals that ExpandExponent writes, and the magnitude from which it keeps the exponent form.
constexpr int ExpandedDecimals = 18;
constexpr double ExpandedLimit = 1e18;

// X in fixed notation with the shortest digits that read back as X, when those need at most ExpandedDecimals
// decimals and X lies below ExpandedLimit in magnitude; no text otherwise (and for 0, so that its sign stays as the
// platform writes it).
std::optional<QString> ShortestFixedPoint(double X) {
    if (!std::isfinite(X) || X == 0 || std::fabs(X) >= ExpandedLimit) return std::nullopt;
    char text[64];
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, X, std::chars_format::fixed);
    if (end.ec != std::errc()) return std::nullopt;
    const char* point = std::find(text, end.ptr, '.');
    if (point != end.ptr && end.ptr - point - 1 > ExpandedDecimals) return std::nullopt;
    return QString::fromLatin1(text, qsizetype(end.ptr - text));
}

} // namespace

QString ExpandExponent(const QString& S) {
    if (!S.contains(QLatin1Char('E'), Qt::CaseInsensitive)) return S;
    double value;
    if (!TryStrToFloat(S, value, PointSettings())) return S;
    // Eighteen decimals of the double would show its binary tail (2.5E-2 as 0.025000000000000001): the shortest
    // digits that read back as the same value are written instead, and only a value that needs more decimals is
    // rounded to eighteen.
    if (std::optional<QString> shortest = ShortestFixedPoint(value)) return *std::move(shortest);
    QString text = FloatToStrF(value, TFloatFormat::ffFixed, 18, ExpandedDecimals, PointSettings());
    if (text.contains(QLatin1Char('.'))) text = TrimRightChar(TrimRightChar(text, QLatin1Char('0')), QLatin1Char('.'));
    return text;
}

QString ExpandExponentLocal(const QString& S) {
    return PointToDecimalSeparator(ExpandExponent(S));
}

QString FloatToStrThousands(double X, int Decimals) {
    return FloatToStrF(X, TFloatFormat::ffNumber, 20, Decimals, FormatSettings);
}

QString RoundToStrPoint(double X, int Decimals) {
    return FloatToStrPoint(RoundHalfUpDigits(X, Decimals));
}

QString RoundNumberTextPoint(const QString& S, int Decimals) {
    if (S.isEmpty()) return {};
    return RoundToStrPoint(TextToFloatOrNaN(S), Decimals);
}

QString RoundNumberTextLocal(const QString& S, int Decimals) {
    return PointToDecimalSeparator(RoundNumberTextPoint(S, Decimals));
}

QString IntToStrZeroPad(int N, int Width) {
    return PadLeftChar(IntToStr(N), QLatin1Char('0'), Width);
}

QString BoolToDigit(bool B) {
    return B ? QStringLiteral("1") : QStringLiteral("0");
}

QString FormatByteSize(qint64 Count) {
    static const char* const units[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    constexpr int last = int(std::size(units)) - 1;
    const double n = double(Count);
    double unit = 1;   // 1024^k
    int k = 0;
    while (k < last && n > unit * 1024) {
        unit *= 1024;
        ++k;
    }
    return FormatFloat(QStringLiteral("###0.##"), n / unit) + QLatin1Char(' ') + QLatin1String(units[k]);
}

// ---------------------------------------------------------------------------------------------------- readers

double TextToFloatOrNaN(const QString& S) {
    // A short text of nothing but signs, digits, points, commas and exponent letters needs no trimming: it is read
    // in place when it is strict and in the double range (tables read a number text for every cell they show).
    // Anything else takes the general way, which gives the same value for these.
    constexpr qsizetype ShortText = 40;
    if (const qsizetype n = S.size(); n > 0 && n <= ShortText) {
        char16_t wide[ShortText];
        char text[ShortText];
        bool plain = true;
        for (qsizetype i = 0; i < n && plain; ++i) {
            const char16_t c = S[i].unicode();
            plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u',' || c == u'+' || c == u'-' || c == u'e' ||
                    c == u'E';
            wide[i] = c == u',' ? u'.' : c;
            text[i] = char(wide[i]);
        }
        if (plain) {
            if (!IsStrictNumberText(QStringView(wide, n))) return std::numeric_limits<double>::quiet_NaN();
            const char* first = text[0] == '+' ? text + 1 : text;
            double value = 0;
            const std::from_chars_result read = std::from_chars(first, text + n, value);
            if (read.ec == std::errc() && read.ptr == text + n) return value;
        }
    }
    const QString text = Trim(ReplaceChar(S, QLatin1Char(','), QLatin1Char('.')));
    double value;
    if (text.isEmpty() || !TryReadStrict(text, value)) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// A short text of nothing but digits, points, signs and exponent letters is read in place; whatever that reading does
// not take whole (a second sign, a range error, any other character) goes the platform's way, which gives the same
// value for the texts read in place.
double ReadPlatformDouble(QStringView AText, bool& AOk) {
    constexpr qsizetype ShortText = 40;
    if (const qsizetype n = AText.size(); n > 0 && n <= ShortText) {
        char text[ShortText];
        bool plain = true;
        for (qsizetype i = 0; i < n && plain; ++i) {
            const char16_t c = AText[i].unicode();
            plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'e' || c == u'E';
            text[i] = char(c);
        }
        // from_chars takes no leading "+": it is passed over, unless a second sign follows
        const char* first = text[0] == '+' ? text + 1 : text;
        double value = 0;
        if (plain && first < text + n && *first != '+' && !(first != text && *first == '-')) {
            const std::from_chars_result read = std::from_chars(first, text + n, value);
            if (read.ec == std::errc() && read.ptr == text + n) {
                AOk = true;
                return value;
            }
        }
    }
    return AText.toDouble(&AOk);
}

double TryTextToFloat(const QString& S, bool& Success) {
    const double value = TextToFloatOrNaN(S);
    Success = !std::isnan(value);
    return value;
}

bool TryTextToFloatValue(const QString& S, double& Value) {
    bool success;
    Value = TryTextToFloat(S, success);
    return success;
}

bool IsNumberText(const QString& S) {
    bool success;
    TryTextToFloat(S, success);
    return success;
}

bool IsLocaleNumberText(const QString& S) {
    double value;
    return TryStrToFloat(S, value, FormatSettings);
}

double TextToFloatStrict(const QString& S) {
    double value;
    if (!TryReadStrict(S, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(S));
    return value;
}

int TextToIntOrZero(const QString& S) {
    return StrToIntDef(S, 0);
}

bool IsIntegerText(const QString& S) {
    int value;
    return TryStrToInt(S, value);
}

quint32 HexTextToInt(const QString& S) {
    static const QString digits = QStringLiteral("0123456789ABCDEF");
    qsizetype i = S.startsWith(QLatin1Char('$')) ? 1 : 0;
    quint64 sum = 0;   // wraps like the 64-bit sum it stands for; only the low 32 bits are kept
    for (; i < S.size(); ++i) sum = sum * 16 + quint64(qint64(digits.indexOf(S[i])));
    return quint32(sum);
}

bool SameNumberText(const QString& A, const QString& B) {
    return CompareFloatNaN(TextToFloatOrNaN(A), TextToFloatOrNaN(B), 0) == 0;
}

bool SameNumberTextStrict(const QString& A, const QString& B) {
    if (A.isEmpty() || B.isEmpty()) return A.isEmpty() && B.isEmpty();
    double a, b;
    if (!TryReadStrict(A, a) || !TryReadStrict(B, b)) return false;
    return CompareFloatNaN(a, b, 0) == 0;
}

int CountTextDecimals(const QString& S) {
    const qsizetype point = S.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    return int(TrimRightChar(S, QLatin1Char('0')).size() - point - 1);
}

void CountTextDigits(const QString& S, int& Before, int& After) {
    const qsizetype point = S.indexOf(QLatin1Char('.'));
    Before = int(point < 0 ? S.size() : point);
    After = int(point < 0 ? 0 : S.size() - point - 1);
}

bool SplitLeadingInteger(const QString& S, int& Number, QString& Rest) {
    qsizetype i = 0;
    while (i < S.size() && IsDigit(S[i])) ++i;
    Rest = S.mid(i);
    return i > 0 && TryStrToInt(S.left(i), Number);
}

bool ParseNumberRange(const QString& S, double& From, double& To, bool& HasFrom, bool& HasTo) {
    From = To = 0;
    HasFrom = HasTo = false;
    const qsizetype dash = S.indexOf(QLatin1Char('-'));
    const QString lower = dash < 0 ? S : S.left(dash);
    if (!lower.isEmpty()) {
        if (!TryTextToFloatValue(lower, From)) {
            From = 0;
            return false;
        }
        HasFrom = true;
    }
    if (dash < 0) return true;
    const QString upper = S.mid(dash + 1);
    if (upper.isEmpty()) return true;
    if (!TryTextToFloatValue(upper, To)) {
        To = 0;
        return false;
    }
    HasTo = true;
    return true;
}

bool ParseDepthRange(const QString& S, double& From, double& To, bool& HasFrom, bool& HasTo) {
    const qsizetype dash = S.indexOf(QLatin1Char('-'));
    HasFrom = TryTextToFloatValue(dash < 0 ? S : S.left(dash), From);
    HasTo = dash >= 0 && TryTextToFloatValue(S.mid(dash + 1), To);
    if (!HasFrom) From = 0;
    if (!HasTo) To = 0;
    return HasFrom && HasTo;
}

void SplitNumberList(const QString& S, QChar DecimalChar, TNumberListTokens& Tokens, bool ByListSeparator) {
    // only the tokens that hold a text are emptied: a column file splits hundreds of thousands of lines
    for (QString& token : Tokens)
        if (!token.isNull()) token = QString();
    if (ByListSeparator) {
        TStringList parts;
        SplitTextByChar(S, FormatSettings.ListSeparator, parts, false, true);
        for (int i = 0; i < parts.Count() && i < NumberListTokenCount; ++i) Tokens[size_t(i)] = parts.Strings(i);
        return;
    }
    const auto startsToken = [&](QChar c) { return c == QLatin1Char('-') || IsDigit(c) || c == DecimalChar; };
    const auto inToken = [&](QChar c) {
        return startsToken(c) || c == QLatin1Char('+') || c == QLatin1Char('D') || c == QLatin1Char('E');
    };
    // "e" and "d" join a token only as the letter of an exponent, before a digit or a signed digit ("1e3", "2.5e-2",
    // "1d3"), so that a unit behind a number ("2.5deg") still ends it
    const auto isLowerExponent = [&](qsizetype at) {
        if (S[at] != QLatin1Char('e') && S[at] != QLatin1Char('d')) return false;
        qsizetype next = at + 1;
        if (next < S.size() && (S[next] == QLatin1Char('+') || S[next] == QLatin1Char('-'))) ++next;
        return next < S.size() && IsDigit(S[next]);
    };
    const auto mayLead = [&](QChar c) {
        return startsToken(c) || c == QLatin1Char('+') || c == QLatin1Char(';') || c == QLatin1Char(' ') ||
               c == QLatin1Char('\t');
    };
    int found = 0;
    qsizetype i = 0;
    while (i < S.size()) {
        if (found == 0 && !mayLead(S[i])) break;
        if (startsToken(S[i])) {
            const qsizetype from = i;
            while (i < S.size() && (inToken(S[i]) || isLowerExponent(i))) ++i;
            if (found < NumberListTokenCount) Tokens[size_t(found++)] = S.mid(from, i - from);
        }
        ++i;   // the character that ended the token, or the one that started none
    }
}

bool EvalNamedComparison(const QString& Condition, const QString& Name, double Value) {
    static const char* const operators[] = {">=", "<=", "=", ">", "<"};
    for (int op = 0; op < int(std::size(operators)); ++op) {
        const qsizetype at = Condition.indexOf(QLatin1String(operators[op]));
        if (at < 0) continue;
        if (!SameText(Trim(Condition.left(at)), Name)) return false;
        double n;
        if (!TryTextToFloatValue(Trim(Condition.mid(at + qsizetype(qstrlen(operators[op])))), n)) return false;
        switch (op) {
        case 0: return Value >= n;
        case 1: return Value <= n;
        case 2: return Value == n;
        case 3: return Value > n;
        default: return Value < n;
        }
    }
    return false;
}

} // namespace quarvo
