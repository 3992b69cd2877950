// The run-time library's text, number and rounding helpers, with Delphi's rules where they differ from Qt's.
//
// Texts: Trim drops every character <= ' ' (QString::trimmed() keeps control characters). UpperCase, LowerCase,
// CompareText and SameText fold only the letters a-z/A-Z (CompareText compares the upper-case forms); CompareStr
// compares UTF-16 code units. The Ansi* functions follow QLocale::system(): AnsiCompareText/AnsiSameText compare
// with a case-insensitive QCollator, AnsiCompareStr with a case-sensitive one; AnsiUpperCase/AnsiLowerCase map
// with the locale and never change the length (a mapping that would, such as "ß" -> "SS", keeps the character).
// Positions are 1-based (Copy, Pos, PosEx; 0 = absent).
//
// Integers (StrToInt, StrToInt64, TryStr..., StrToUInt64): leading blanks (' ') and a sign are allowed, trailing
// characters are not; "$", "x", "X", "0x" or "0X" starts hexadecimal digits, which may fill all bits (StrToInt
// "$FFFFFFFF" is -1); anything else, or a value out of range, raises EConvertError "'%s' is not a valid integer
// value".
//
// Floats: digits come from the exact binary value, rounded half away from zero to the needed digits (Delphi's
// FloatToDecimal), at most 18 significant digits. FloatToStr is the general format with 15 digits: fixed notation
// when the value has at most 15 integer digits and is 0 or >= 0.0001 in magnitude, otherwise "1E20", "1.5E-7"
// (no "+", no leading zeros in the exponent). NaN, +inf and -inf are written "NAN", "INF", "-INF". StrToFloat reads
// blanks, a sign, digits with FormatSettings.DecimalSeparator (no thousands separators), an optional exponent and
// blanks, or NAN/INF/-INF; too large a value is no number, too small a one reads as 0; failure raises EConvertError
// "'%s' is not a valid floating point value". A value that rounds to zero is written without "-".
//
// Rounding: DelphiRound is Round (half to even in the default rounding mode), Trunc truncates; both raise EInvalidOp
// for NaN, infinities and values outside qint64. MulDiv is Windows' MulDiv. FDiv and CheckFinite raise what Delphi's
// unmasked floating-point exceptions raise.
#pragma once

#include <QString>
#include <QtGlobal>
#include <concepts>

#include "platform/EnumSet.h"

namespace quarvo {

struct TFormatSettings;

// ---- texts
QString Trim(const QString& S);
QString TrimLeft(const QString& S);
QString TrimRight(const QString& S);
QString UpperCase(const QString& S);
QString LowerCase(const QString& S);
// < 0, 0, > 0: the difference of the first differing code units, else of the lengths.
int CompareStr(const QString& S1, const QString& S2);
int CompareText(const QString& S1, const QString& S2);
bool SameText(const QString& S1, const QString& S2);
QString AnsiUpperCase(const QString& S);
QString AnsiLowerCase(const QString& S);
int AnsiCompareStr(const QString& S1, const QString& S2);
int AnsiCompareText(const QString& S1, const QString& S2);
bool AnsiSameStr(const QString& S1, const QString& S2);
bool AnsiSameText(const QString& S1, const QString& S2);

// Copy(S, Index, Count): S.mid(Index - 1, Count); an Index below 1 counts as 1, a negative Count gives "".
QString Copy(const QString& S, qsizetype Index, qsizetype Count);
// The rest of S from Index on.
QString Copy(const QString& S, qsizetype Index);
// 1-based position of SubStr in S, 0 when absent or SubStr is empty.
qsizetype Pos(const QString& SubStr, const QString& S);
// As Pos, searching from the 1-based Offset; 0 for an Offset below 1 or past the end.
qsizetype PosEx(const QString& SubStr, const QString& S, qsizetype Offset = 1);

enum class TReplaceFlag : quint8 { rfReplaceAll, rfIgnoreCase };
QUARVO_ENUM_RANGE(TReplaceFlag, rfReplaceAll, rfIgnoreCase)
using TReplaceFlags = EnumSet<TReplaceFlag>;
// Replaces the first (rfReplaceAll: every) occurrence of OldPattern; rfIgnoreCase compares the AnsiUpperCase forms.
// An empty OldPattern changes nothing.
QString StringReplace(const QString& S, const QString& OldPattern, const QString& NewPattern, TReplaceFlags Flags);

// 'text' with every apostrophe doubled.
QString QuotedStr(const QString& S);
QString AnsiQuotedStr(const QString& S, QChar Quote);
// The text between the quotes with doubled quotes made single; S unchanged when it is not quoted.
QString AnsiDequotedStr(const QString& S, QChar Quote);

// ---- integers
int StrToInt(const QString& S);
int StrToIntDef(const QString& S, int Default);
bool TryStrToInt(const QString& S, int& Value);
qint64 StrToInt64(const QString& S);
qint64 StrToInt64Def(const QString& S, qint64 Default);
bool TryStrToInt64(const QString& S, qint64& Value);
// No sign but "+" is allowed; "$" hexadecimal may fill all 64 bits.
quint64 StrToUInt64(const QString& S);
bool TryStrToUInt64(const QString& S, quint64& Value);
QString IntToStr(qint64 Value);
QString UIntToStr(quint64 Value);
QString IntToHex32(quint32 Value, int Digits);
QString IntToHex64(quint64 Value, int Digits);
// Upper-case hexadecimal of the value's bits (32 bits for types up to 4 bytes, else 64), zero-padded to Digits:
// IntToHex(-1, 2) is "FFFFFFFF", IntToHex(255, 4) "00FF".
template <std::integral T>
QString IntToHex(T Value, int Digits) {
    if constexpr (sizeof(T) <= 4)
        return IntToHex32(static_cast<quint32>(Value), Digits);
    else
        return IntToHex64(static_cast<quint64>(Value), Digits);
}

// ---- Booleans
// UseBoolStrs: "True"/"False"; otherwise "-1"/"0".
QString BoolToStr(bool B, bool UseBoolStrs = false);
// "True"/"False" in any case, else a number (0 false, any other true); else EConvertError
// "'%s' is not a valid boolean value".
bool StrToBool(const QString& S);
bool TryStrToBool(const QString& S, bool& Value);
bool TryStrToBool(const QString& S, bool& Value, const TFormatSettings& Settings);

// ---- floats
enum class TFloatFormat : quint8 { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

QString FloatToStr(double Value);
QString FloatToStr(double Value, const TFormatSettings& Settings);
// Delphi's FloatToStrF. Precision: significant digits (1..18). Digits: ffGeneral/ffExponent the minimum exponent
// digits (0..4); ffFixed/ffNumber/ffCurrency the decimals (0..18). ffFixed and the others fall back to the general
// format when the value has more integer digits than Precision. ffExponent always writes the exponent's sign.
QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits, const TFormatSettings& Settings);
// Delphi's FormatFloat: "0" and "#" digit placeholders, the first "." the decimal separator, "," anywhere asks for
// thousands separators, "E+", "E-", "e+", "e-" scientific (followed by up to four "0" for the exponent's minimum
// digits), '...' and "..." literal text, up to three sections "positive;negative;zero" (an empty or missing
// section falls back to the first one, which writes "-" in front of a negative value). A value that rounds to zero
// takes the zero section. An empty pattern, or a non-scientific one for a value of 10^18 or more, gives FloatToStr.
QString FormatFloat(const QString& Format, double Value);
QString FormatFloat(const QString& Format, double Value, const TFormatSettings& Settings);
double StrToFloat(const QString& S);
double StrToFloat(const QString& S, const TFormatSettings& Settings);
double StrToFloatDef(const QString& S, double Default);
double StrToFloatDef(const QString& S, double Default, const TFormatSettings& Settings);
bool TryStrToFloat(const QString& S, double& Value);
bool TryStrToFloat(const QString& S, double& Value, const TFormatSettings& Settings);

// ---- rounding and arithmetic
qint64 DelphiRound(double X);
qint64 Trunc(double X);
// The integer part as a double (toward zero), and what is left of X.
double Int(double X);
double Frac(double X);
// Windows' MulDiv: A * B / C with a 64-bit intermediate, rounded half away from zero; -1 when C is 0 or the
// result does not fit 32 bits.
int MulDiv(int A, int B, int C);
// A / B raising as Delphi does: EZeroDivide for a finite non-zero A over 0, EInvalidOp for 0/0 and inf/inf,
// EOverflow when finite operands give an infinite quotient. NaN operands give NaN without an error.
double FDiv(double A, double B);
// X itself; EOverflow for an infinity, EInvalidOp for NaN.
double CheckFinite(double X);

} // namespace quarvo
