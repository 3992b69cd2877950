#include "platform/Variants.h"

#include <cmath>
#include <limits>

#include "platform/CodePages.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"

namespace quarvo {

namespace {

// What a variant holds, for the conversions.
enum class Kind { Empty, Null, Signed, Unsigned, Float, Date, Boolean, Text, Other };

template <class T>
const T& Raw(const QVariant& V) {
    return *static_cast<const T*>(V.constData());
}

Kind KindOf(const QVariant& V) {
    switch (VarType(V)) {
    case varEmpty: return Kind::Empty;
    case varNull: return Kind::Null;
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64: return Kind::Signed;
    case varUInt64: return Kind::Unsigned;
    case varSingle:
    case varDouble: return Kind::Float;
    case varDate: return Kind::Date;
    case varBoolean: return Kind::Boolean;
    case varUString:
    case varString: return Kind::Text;
    default: return Kind::Other;
    }
}

qint64 SignedValue(const QVariant& V) {
    switch (V.metaType().id()) {
    case QMetaType::Short: return Raw<short>(V);
    case QMetaType::Int: return Raw<int>(V);
    case QMetaType::SChar: return Raw<signed char>(V);
    case QMetaType::UChar: return Raw<unsigned char>(V);
    case QMetaType::UShort: return Raw<unsigned short>(V);
    case QMetaType::UInt: return Raw<unsigned int>(V);
    case QMetaType::Long: return Raw<long>(V);
    case QMetaType::Bool: return Raw<bool>(V) ? -1 : 0;
    default: return Raw<qlonglong>(V);
    }
}

quint64 UnsignedValue(const QVariant& V) {
    return V.metaType().id() == QMetaType::ULong ? Raw<unsigned long>(V) : Raw<qulonglong>(V);
}

double FloatValue(const QVariant& V) {
    switch (V.metaType().id()) {
    case QMetaType::Float: return Raw<float>(V);
    case QMetaType::Double: return Raw<double>(V);
    default: return Raw<VarDate>(V).Value;
    }
}

QString TextValue(const QVariant& V) {
    if (V.metaType().id() == QMetaType::QByteArray) return DecodeAnsi(Raw<QByteArray>(V), CP_ACP);
    return Raw<QString>(V);
}

QString TypeName(const QVariant& V) {
    const quint16 t = VarType(V);
    return t == 0xFFFF ? QString::fromLatin1(V.metaType().name()) : VarTypeAsText(t);
}

[[noreturn]] void CastError(const QVariant& V, quint16 Target) {
    throw EVariantTypeCastError(QStringLiteral("Could not convert variant of type (%1) into type (%2)")
                                    .arg(TypeName(V), VarTypeAsText(Target)));
}

[[noreturn]] void OverflowError(const QVariant& V, quint16 Target) {
    throw EVariantOverflowError(QStringLiteral("Overflow while converting variant of type (%1) into type (%2)")
                                    .arg(TypeName(V), VarTypeAsText(Target)));
}

// A double rounded half to even, when it lies in [Low, High).
bool RoundInRange(double X, double Low, double High, double& Rounded) {
    if (std::isnan(X)) return false;
    Rounded = std::nearbyint(X);
    return Rounded >= Low && Rounded < High;
}

constexpr double TwoPow63 = 9223372036854775808.0;
constexpr double TwoPow64 = 18446744073709551616.0;

qint64 ToInt64(const QVariant& V, quint16 Target, double Low, double High) {
    switch (KindOf(V)) {
    case Kind::Empty: return 0;
    case Kind::Signed:
    case Kind::Boolean: return SignedValue(V);
    case Kind::Unsigned: {
        const quint64 u = UnsignedValue(V);
        if (u > quint64(std::numeric_limits<qint64>::max())) OverflowError(V, Target);
        return qint64(u);
    }
    case Kind::Float:
    case Kind::Date: {
        double r;
        if (!RoundInRange(FloatValue(V), Low, High, r)) OverflowError(V, Target);
        return qint64(r);
    }
    case Kind::Text: {
        const QString s = TextValue(V);
        if (Target == varInteger) {
            int i;
            if (TryStrToInt(s, i)) return i;
        } else {
            qint64 i;
            if (TryStrToInt64(s, i)) return i;
        }
        double d, r;
        if (!TryStrToFloat(s, d)) CastError(V, Target);
        if (!RoundInRange(d, Low, High, r)) OverflowError(V, Target);
        return qint64(r);
    }
    default: CastError(V, Target);
    }
}

} // namespace

quint16 VarType(const QVariant& V) {
    if (!V.isValid()) return varEmpty;
    switch (V.metaType().id()) {
    case QMetaType::Nullptr: return varNull;
    case QMetaType::Short: return varSmallint;
    case QMetaType::Int: return varInteger;
    case QMetaType::Float: return varSingle;
    case QMetaType::Double: return varDouble;
    case QMetaType::Bool: return varBoolean;
    case QMetaType::SChar: return varShortInt;
    case QMetaType::UChar: return varByte;
    case QMetaType::UShort: return varWord;
    case QMetaType::UInt: return varLongWord;
    case QMetaType::LongLong:
    case QMetaType::Long: return varInt64;
    case QMetaType::ULongLong:
    case QMetaType::ULong: return varUInt64;
    case QMetaType::QString: return varUString;
    case QMetaType::QByteArray: return varString;
    default: return V.metaType() == QMetaType::fromType<VarDate>() ? quint16(varDate) : quint16(0xFFFF);
    }
}

QString VarTypeAsText(quint16 VarType) {
    switch (VarType) {
    case varEmpty: return QStringLiteral("Empty");
    case varNull: return QStringLiteral("Null");
    case varSmallint: return QStringLiteral("Smallint");
    case varInteger: return QStringLiteral("Integer");
    case varSingle: return QStringLiteral("Single");
    case varDouble: return QStringLiteral("Double");
    case varCurrency: return QStringLiteral("Currency");
    case varDate: return QStringLiteral("Date");
    case varOleStr: return QStringLiteral("OleStr");
    case varBoolean: return QStringLiteral("Boolean");
    case varShortInt: return QStringLiteral("ShortInt");
    case varByte: return QStringLiteral("Byte");
    case varWord: return QStringLiteral("Word");
    case varLongWord: return QStringLiteral("LongWord");
    case varInt64: return QStringLiteral("Int64");
    case varUInt64: return QStringLiteral("UInt64");
    case varString: return QStringLiteral("String");
    case varUString: return QStringLiteral("UnicodeString");
    default: return QLatin1Char('$') + IntToHex(VarType, 4);
    }
}

QVariant VarNull() {
    return QVariant::fromValue(nullptr);
}

QVariant VarFromDate(double Value) {
    return QVariant::fromValue(VarDate{Value});
}

bool VarIsEmpty(const QVariant& V) {
    return !V.isValid();
}

bool VarIsNull(const QVariant& V) {
    return VarType(V) == varNull;
}

bool VarIsClear(const QVariant& V) {
    return VarIsEmpty(V) || VarIsNull(V);
}

bool VarIsNumeric(const QVariant& V) {
    switch (KindOf(V)) {
    case Kind::Signed:
    case Kind::Unsigned:
    case Kind::Float:
    case Kind::Date:
    case Kind::Boolean: return true;
    default: return false;
    }
}

bool VarIsStr(const QVariant& V) {
    return KindOf(V) == Kind::Text;
}

QString VarAsString(const QVariant& V) {
    switch (KindOf(V)) {
    case Kind::Empty: return QString();
    case Kind::Signed: return IntToStr(SignedValue(V));
    case Kind::Unsigned: return UIntToStr(UnsignedValue(V));
    case Kind::Float: return FloatToStr(FloatValue(V));
    case Kind::Date: return DateTimeToStr(FloatValue(V));
    case Kind::Boolean: return BoolToStr(Raw<bool>(V), true);
    case Kind::Text: return TextValue(V);
    default: CastError(V, varUString);
    }
}

QString VarToStr(const QVariant& V) {
    return VarIsNull(V) ? QString() : VarAsString(V);
}

int VarAsInt32(const QVariant& V) {
    const qint64 v = ToInt64(V, varInteger, -2147483648.0, 2147483648.0);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) OverflowError(V, varInteger);
    return int(v);
}

qint64 VarAsInt64(const QVariant& V) {
    return ToInt64(V, varInt64, -TwoPow63, TwoPow63);
}

quint64 VarAsUInt64(const QVariant& V) {
    switch (KindOf(V)) {
    case Kind::Unsigned: return UnsignedValue(V);
    case Kind::Float:
    case Kind::Date: {
        double r;
        if (!RoundInRange(FloatValue(V), 0, TwoPow64, r)) OverflowError(V, varUInt64);
        return quint64(r);
    }
    case Kind::Text: {
        const QString s = TextValue(V);
        quint64 u;
        if (TryStrToUInt64(s, u)) return u;
        double d, r;
        if (!TryStrToFloat(s, d)) CastError(V, varUInt64);
        if (!RoundInRange(d, 0, TwoPow64, r)) OverflowError(V, varUInt64);
        return quint64(r);
    }
    case Kind::Empty:
    case Kind::Signed:
    case Kind::Boolean: {
        const qint64 v = ToInt64(V, varUInt64, 0, 0);
        if (v < 0) OverflowError(V, varUInt64);
        return quint64(v);
    }
    default: CastError(V, varUInt64);
    }
}

double VarAsDouble(const QVariant& V) {
    switch (KindOf(V)) {
    case Kind::Empty: return 0;
    case Kind::Signed:
    case Kind::Boolean: return double(SignedValue(V));
    case Kind::Unsigned: return double(UnsignedValue(V));
    case Kind::Float:
    case Kind::Date: return FloatValue(V);
    case Kind::Text: {
        const QString s = TextValue(V);
        double d;
        if (TryStrToFloat(s, d)) return d;
        qint64 i;
        if (TryStrToInt64(s, i)) return double(i);
        CastError(V, varDouble);
    }
    default: CastError(V, varDouble);
    }
}

bool VarAsBoolean(const QVariant& V) {
    switch (KindOf(V)) {
    case Kind::Empty: return false;
    case Kind::Boolean: return Raw<bool>(V);
    case Kind::Signed: return SignedValue(V) != 0;
    case Kind::Unsigned: return UnsignedValue(V) != 0;
    case Kind::Float:
    case Kind::Date: return FloatValue(V) != 0;
    case Kind::Text: {
        bool b;
        if (!TryStrToBool(TextValue(V), b)) CastError(V, varBoolean);
        return b;
    }
    default: CastError(V, varBoolean);
    }
}

namespace {

// A number for comparisons: exact for integers, a double otherwise.
struct Number {
    enum { Signed, Unsigned, Float } K;
    qint64 I = 0;
    quint64 U = 0;
    double F = 0;
    double AsDouble() const { return K == Float ? F : (K == Signed ? double(I) : double(U)); }
};

Number NumberOf(const QVariant& V) {
    switch (KindOf(V)) {
    case Kind::Signed:
    case Kind::Boolean: return {Number::Signed, SignedValue(V)};
    case Kind::Unsigned: return {Number::Unsigned, 0, UnsignedValue(V)};
    default: return {Number::Float, 0, 0, FloatValue(V)};
    }
}

bool NumbersEqual(const Number& A, const Number& B) {
    if (A.K == Number::Float || B.K == Number::Float) return A.AsDouble() == B.AsDouble();
    if (A.K == B.K) return A.K == Number::Signed ? A.I == B.I : A.U == B.U;
    const Number& s = A.K == Number::Signed ? A : B;
    const Number& u = A.K == Number::Signed ? B : A;
    return s.I >= 0 && quint64(s.I) == u.U;
}

// A number text, exact when it is an integer text.
bool NumberOfText(const QString& S, Number& N) {
    if (TryStrToInt64(S, N.I)) {
        N.K = Number::Signed;
        return true;
    }
    if (TryStrToUInt64(S, N.U)) {
        N.K = Number::Unsigned;
        return true;
    }
    N.K = Number::Float;
    return TryStrToFloat(S, N.F);
}

bool EqualsEmpty(const QVariant& V, Kind K) {
    switch (K) {
    case Kind::Empty: return true;
    case Kind::Text: return TextValue(V).isEmpty();
    case Kind::Signed:
    case Kind::Unsigned:
    case Kind::Float:
    case Kind::Date:
    case Kind::Boolean: return NumbersEqual(NumberOf(V), Number{Number::Signed});
    default: return false;
    }
}

bool TextEquals(const QString& Text, const QVariant& V, Kind K) {
    switch (K) {
    case Kind::Text: return Text == TextValue(V);
    case Kind::Boolean: {
        bool b;
        return TryStrToBool(Text, b) && b == Raw<bool>(V);
    }
    case Kind::Date: {
        TDateTime d;
        if (TryStrToDateTime(Text, d)) return d == FloatValue(V);
        break;
    }
    default: break;
    }
    Number n;
    return NumberOfText(Text, n) && NumbersEqual(n, NumberOf(V));
}

} // namespace

bool VarEquals(const QVariant& A, const QVariant& B) {
    const Kind ka = KindOf(A), kb = KindOf(B);
    if (ka == Kind::Null || kb == Kind::Null) return ka == kb;
    if (ka == Kind::Other || kb == Kind::Other) return A.metaType() == B.metaType() && A == B;
    if (ka == Kind::Empty) return EqualsEmpty(B, kb);
    if (kb == Kind::Empty) return EqualsEmpty(A, ka);
    try {
        if (ka == Kind::Text) return TextEquals(TextValue(A), B, kb);
        if (kb == Kind::Text) return TextEquals(TextValue(B), A, ka);
    } catch (const Exception&) {
        return false;   // an AnsiString under a code page the converters lack
    }
    if (ka == Kind::Boolean && kb == Kind::Boolean) return Raw<bool>(A) == Raw<bool>(B);
    return NumbersEqual(NumberOf(A), NumberOf(B));
}

} // namespace quarvo
