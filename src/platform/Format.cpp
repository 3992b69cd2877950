#include "platform/Format.h"

#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"

namespace quarvo {

namespace {

class Formatter {
public:
    Formatter(const QString& Fmt, const FormatArgs& Args, const TFormatSettings& Settings)
        : F(Fmt), A(Args), S(Settings) {}

    QString Run() {
        QString out;
        const qsizetype n = F.size();
        while (I < n) {
            const QChar c = F[I++];
            if (c != QLatin1Char('%')) {
                out += c;
                continue;
            }
            if (I < n && F[I] == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++I;
                continue;
            }
            out += Specifier();
        }
        return out;
    }

private:
    const QString& F;
    const FormatArgs& A;
    const TFormatSettings& S;
    qsizetype I = 0;
    size_t ArgIndex = 0;

    [[noreturn]] void Fail(const char* Message) const {
        throw EConvertError(QString::fromLatin1(Message).arg(F.left(31)));
    }
    [[noreturn]] void Invalid() const { Fail("Format '%1' invalid or incompatible with argument"); }

    const FormatArg& NextArg() {
        if (ArgIndex >= A.size()) Fail("No argument for format '%1'");
        return A[ArgIndex++];
    }

    bool AtEnd() const { return I >= F.size(); }

    // Digits or "*"; -1 when there are none.
    qint64 Number() {
        if (AtEnd()) return -1;
        if (F[I] == QLatin1Char('*')) {
            ++I;
            const FormatArg& a = NextArg();
            if (a.ArgKind() != FormatArg::Kind::Int32 && a.ArgKind() != FormatArg::Kind::Int64) Invalid();
            return std::max<qint64>(a.AsInt(), 0);
        }
        qint64 v = -1;
        while (!AtEnd() && F[I].unicode() >= '0' && F[I].unicode() <= '9') {
            v = std::min<qint64>((v < 0 ? 0 : v) * 10 + (F[I].unicode() - '0'), 1 << 24);
            ++I;
        }
        return v;
    }

    QString Specifier() {
        bool left = false;
        qint64 width = -1, precision = -1;
        if (!AtEnd() && F[I] == QLatin1Char('-')) {
            left = true;
            ++I;
        }
        width = Number();
        if (!left && !AtEnd() && F[I] == QLatin1Char(':')) {
            if (width < 0) Invalid();
            ArgIndex = size_t(width);
            ++I;
            if (!AtEnd() && F[I] == QLatin1Char('-')) {
                left = true;
                ++I;
            }
            width = Number();
        }
        if (!AtEnd() && F[I] == QLatin1Char('.')) {
            ++I;
            precision = Number();
            if (precision < 0) precision = 0;
        }
        if (AtEnd()) Invalid();
        const char16_t type = F[I++].toUpper().unicode();
        if (!QStringView(u"DUXEFGNMPS").contains(QChar(type))) Invalid();
        QString text = Convert(type, NextArg(), int(precision));
        if (width > text.size()) {
            const QString pad(width - text.size(), QLatin1Char(' '));
            text = left ? text + pad : pad + text;
        }
        return text;
    }

    static QString ZeroPad(QString Digits, int Precision) {
        const bool negative = Digits.startsWith(QLatin1Char('-'));
        if (negative) Digits.remove(0, 1);
        Digits = Digits.rightJustified(Precision, QLatin1Char('0'));
        return negative ? QLatin1Char('-') + Digits : Digits;
    }

    QString Convert(char16_t Type, const FormatArg& Arg, int Precision) {
        using K = FormatArg::Kind;
        const K kind = Arg.ArgKind();
        const bool isInt = kind == K::Int32 || kind == K::Int64 || kind == K::UInt64;
        switch (Type) {
        case u'D':
            if (!isInt) Invalid();
            return ZeroPad(kind == K::UInt64 ? UIntToStr(Arg.AsUInt()) : IntToStr(Arg.AsInt()), Precision);
        case u'U':
            if (!isInt) Invalid();
            if (kind == K::Int32) return ZeroPad(UIntToStr(quint32(Arg.AsInt())), Precision);
            return ZeroPad(UIntToStr(kind == K::UInt64 ? Arg.AsUInt() : quint64(Arg.AsInt())), Precision);
        case u'X':
            if (!isInt) Invalid();
            if (kind == K::Int32) return IntToHex32(quint32(Arg.AsInt()), Precision);
            return IntToHex64(kind == K::UInt64 ? Arg.AsUInt() : quint64(Arg.AsInt()), Precision);
        case u'P':
            if (kind != K::Pointer) Invalid();
            return IntToHex64(quint64(reinterpret_cast<quintptr>(Arg.AsPointer())), 16);
        case u'S': {
            if (kind != K::Text) Invalid();
            const QString& t = Arg.AsText();
            return Precision >= 0 && Precision < t.size() ? t.left(Precision) : t;
        }
        default:
            break;
        }
        if (kind != K::Double) Invalid();
        const double v = Arg.AsDouble();
        switch (Type) {
        case u'E': return FloatToStrF(v, TFloatFormat::ffExponent, Precision < 0 ? 15 : Precision, 3, S);
        case u'G': return FloatToStrF(v, TFloatFormat::ffGeneral, Precision < 0 ? 15 : Precision, 3, S);
        case u'F': return FloatToStrF(v, TFloatFormat::ffFixed, 18, Precision < 0 ? 2 : Precision, S);
        case u'N': return FloatToStrF(v, TFloatFormat::ffNumber, 18, Precision < 0 ? 2 : Precision, S);
        default:
            return FloatToStrF(v, TFloatFormat::ffCurrency, 18, Precision < 0 ? S.CurrencyDecimals : Precision, S);
        }
    }
};

} // namespace

QString Format(const QString& Fmt, const FormatArgs& Args, const TFormatSettings& Settings) {
    return Formatter(Fmt, Args, Settings).Run();
}

QString Format(const QString& Fmt, const FormatArgs& Args) {
    return Format(Fmt, Args, FormatSettings);
}

} // namespace quarvo
