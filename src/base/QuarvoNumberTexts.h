// Numbers as texts. Writers ending in Point use "." as decimal separator whatever the locale (files, SQL, stored
// values); writers ending in Local use the decimal separator of FormatSettings (the screen). Every writer gives
// "NAN", "INF" and "-INF" for the special values and never changes FormatSettings.
//
// Readers accept "." and "," alike and report failure through NaN, 0, -1 or false; only TextToFloatStrict raises.
// A strictly read number is: an optional sign, digits, optionally "." and digits, optionally "E" or "e" with an
// optional sign and digits, and nothing else.
#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>

namespace quarvo {

// ---- writers

// Every "." replaced by the locale's decimal separator / every locale decimal separator replaced by ".".
QString PointToDecimalSeparator(const QString& S);
QString DecimalSeparatorToPoint(const QString& S);
// General notation with 15 significant digits: "0.1", "1E20", "1.5E-7".
QString FloatToStrPoint(double X);
QString FloatToStrLocal(double X);
// X rounded half away from zero (RoundHalfUpDigits) and written with exactly Decimals decimals (precision 15):
// 2.675 with 2 gives "2.68"; NaN gives "NAN".
QString FloatToStrFixedPoint(double X, int Decimals);
QString FloatToStrFixedLocal(double X, int Decimals);
// General notation with 12 significant digits through ExpandExponent: fixed notation below 10^18 in magnitude,
// "0" below 10^-18 (0.1 + 0.2 gives "0.3").
QString FloatToStrGeneralPoint(double X);
QString FloatToStrGeneralLocal(double X);
// Exponent notation without trailing zeros in the mantissa: "1.2345E+3", "1.0E+0", "-1.2E-4".
QString FloatToStrExponentPoint(double X);
QString FloatToStrExponentLocal(double X);
// A number text with "." and an exponent written in fixed notation with the shortest digits that read back as the
// same double, rounded to 18 decimals where it needs more: "1.5E-7" gives "0.00000015", "2.5E-2" "0.025", "1E13"
// "10000000000000", values below 10^-18 "0". A text without "E"/"e", one that does not read, and values of 10^18
// and more keep their form.
QString ExpandExponent(const QString& S);
QString ExpandExponentLocal(const QString& S);
// Decimals decimals, the locale's thousands and decimal separators, "-" for negative values: 1234567.891 with 2
// gives "1,234,567.89" under an English locale.
QString FloatToStrThousands(double X, int Decimals);
// FloatToStrPoint(RoundHalfUpDigits(X, Decimals)): 2.5 with 2 gives "2.5".
QString RoundToStrPoint(double X, int Decimals);
// "" for an empty text, else RoundToStrPoint(TextToFloatOrNaN(S), Decimals) ("NAN" for a text that is no number).
QString RoundNumberTextPoint(const QString& S, int Decimals);
QString RoundNumberTextLocal(const QString& S, int Decimals);
// The digits of N preceded by "0" up to Width characters; the zeros go before a minus sign: (-5, 4) gives "00-5".
QString IntToStrZeroPad(int N, int Width);
// "1" or "0".
QString BoolToDigit(bool B);
// The count in the first unit of 1024 ("Bytes", "KB", ... "YB") in which it is at most 1024, with at most two
// decimals and the locale's decimal separator: "1024 Bytes", "1.5 KB", "0 Bytes", "-5 Bytes".
QString FormatByteSize(qint64 Count);

// ---- readers

// "," read as "."; trimmed; NaN for an empty text and for anything that does not read strictly.
double TextToFloatOrNaN(const QString& S);
// The platform's reading of a number text (QString::toDouble: "." only, no blanks, "inf" and "nan" taken), fast for
// the plain number texts that column files hold by the hundred thousand.
double ReadPlatformDouble(QStringView AText, bool& AOk);
// TextToFloatOrNaN with its success; NaN on failure.
double TryTextToFloat(const QString& S, bool& Success);
bool TryTextToFloatValue(const QString& S, double& Value);
bool IsNumberText(const QString& S);
// Whether the platform reads S as a number with the locale's decimal separator (blanks around allowed, no
// thousands separators).
bool IsLocaleNumberText(const QString& S);
// S read strictly with "." (no comma, no trimming); EConvertError "'S' is not a valid floating point value"
// otherwise, also for an empty text.
double TextToFloatStrict(const QString& S);
// The platform's 32-bit integer reading, 0 when S is none.
int TextToIntOrZero(const QString& S);
// Whether the platform reads S as a 32-bit integer (leading blanks, a sign and "$" hexadecimal allowed).
bool IsIntegerText(const QString& S);
// Hexadecimal digits "0123456789ABCDEF" after an optional "$"; any other character (a lower-case letter too)
// counts -1. The low 32 bits of the sum: "$1F" and "1F" give 31, "" and "$" 0.
quint32 HexTextToInt(const QString& S);
// Whether TextToFloatOrNaN gives equal numbers (CompareFloatNaN); two texts that are no numbers are the same.
bool SameNumberText(const QString& A, const QString& B);
// Two empty texts are the same, one empty text is not; else both read by TextToFloatStrict and compared; a text
// that does not read is not the same.
bool SameNumberTextStrict(const QString& A, const QString& B);
// The characters after the first "." once trailing "0" are dropped; 0 without ".": "1.2500" gives 2.
int CountTextDecimals(const QString& S);
// The characters before and after the first "." (all before when there is none).
void CountTextDigits(const QString& S, int& Before, int& After);
// The leading run of digits 0-9 as Number (true when it reads; false for an empty run); Rest = the text from the
// first other character on.
bool SplitLeadingInteger(const QString& S, int& Number, QString& Rest);
// "from-to", "from-", "-to" or a single number (each read by TryTextToFloat); false when a part does not read:
// "2-5" gives 2 and 5, "3-" only From = 3, "-5" only To = 5, "1-2-3" false. Outputs start at 0 and false.
bool ParseNumberRange(const QString& S, double& From, double& To, bool& HasFrom, bool& HasTo);
// A depth interval "from-to" or "from", cut at the first "-": each side trimmed and read by TryTextToFloat on its
// own, a side that is empty or no number leaves its flag false (and its value 0): "1.5-2" gives 1.5 and 2, "1.5"
// and "1.5-" only From, "-2" and "x-2" only To. Whether both sides read.
bool ParseDepthRange(const QString& S, double& From, double& To, bool& HasFrom, bool& HasTo);

constexpr int NumberListTokenCount = 160;
using TNumberListTokens = std::array<QString, NumberListTokenCount>;
// Cuts S into at most 160 number texts; the other tokens are empty. ByListSeparator: the trimmed parts between the
// locale's list separators, empty ones kept. Otherwise scanned: a token starts with "-", a digit or DecimalChar
// and runs over "-", "+", "D", "E", the digits and DecimalChar, and over "e" or "d" before a digit or a signed
// digit (an exponent: "1e3" stays one token, "2.5deg" gives "2.5"); one character after each token is skipped, and
// so is a character that starts none. Before the first token only "-", "+", digits, ";", DecimalChar, blank and tab
// may come, else there are no tokens: "1.5 2.5;3E2" gives "1.5", "2.5", "3E2"; "x 1" none.
void SplitNumberList(const QString& S, QChar DecimalChar, TNumberListTokens& Tokens, bool ByListSeparator);
// A condition "Name op number" with op the first of ">=", "<=", "=", ">", "<" that occurs in it: true when Name
// matches (a-z ignoring case), the number reads and Value op number holds ("=" exact). "Depth>=5" with Depth 5 is
// true; a condition without operator is false.
bool EvalNamedComparison(const QString& Condition, const QString& Name, double Value);

} // namespace quarvo
