#include "tables/TTable_ControlText.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "platform/FormatSettings.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/QuarvoUnitAlgebra.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

namespace {

constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int MaxFastDecimals = 15;

// FloatToStrFixedPoint(X, ADecimals) with ASeparator in place of ".", written from the digits of the rounded value
// itself, for 0 to 15 decimals at AOut (room for TTable_ControlText::MaxPutLength characters); its length, or -1 where
// FloatToStrFixedPoint takes another way (NaN, infinities, values of 10^15 and more digits, values of no more than
// 1E-12 that it does not round). Beyond 1E-12 RoundHalfUpDigits gives the double nearest to n / 10^ADecimals with n
// below 10^15; that double times 10^ADecimals lies within an ulp of n, and its exact value lies within 0.11 units of
// the last decimal of n / 10^ADecimals, so the platform writes the digits of n.
qsizetype FixedPointChars(double X, int ADecimals, char16_t ASeparator, char16_t* AOut) {
    if (ADecimals > MaxFastDecimals || !(X == 0 || std::fabs(X) > 1e-12)) return -1;
    const double rounded = RoundHalfUpDigits(X, ADecimals);
    const double scaled = std::fabs(rounded) * Powers[ADecimals];
    if (!(scaled < 1e15)) return -1;
    quint64 n = quint64(std::llround(scaled));
    const bool negative = rounded < 0 && n != 0;
    char digits[24]; // the digits from the last one on, at least one before the point
    int count = 0;
    for (; n != 0 || count <= ADecimals; n /= 10) digits[count++] = char('0' + n % 10);
    char16_t* out = AOut;
    if (negative) *out++ = u'-';
    for (int i = count - 1; i >= ADecimals; --i) *out++ = char16_t(digits[i]);
    if (ADecimals > 0) *out++ = ASeparator;
    for (int i = ADecimals - 1; i >= 0; --i) *out++ = char16_t(digits[i]);
    return out - AOut;
}

bool FixedPointText(double X, int ADecimals, QChar ASeparator, QString& AText) {
    char16_t text[TTable_ControlText::MaxPutLength];
    const qsizetype length = FixedPointChars(X, ADecimals, ASeparator.unicode(), text);
    if (length < 0) return false;
    AText = QString(reinterpret_cast<const QChar*>(text), length);
    return true;
}

// The digits of an integer of less than 2^31 in magnitude, with its sign.
qsizetype IntegerChars(qint64 AValue, char16_t* AOut) {
    char digits[24];
    int count = 0;
    quint64 n = quint64(AValue < 0 ? -AValue : AValue);
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    char16_t* out = AOut;
    if (AValue < 0) *out++ = u'-';
    while (count > 0) *out++ = char16_t(digits[--count]);
    return out - AOut;
}

constexpr double Tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A plain decimal text as numbers are stored: an optional sign, digits, optionally "." or "," and digits, of no more
// than 2^53 as an integer (ADigits) and no more than 22 decimals; false for any other text.
struct TPlainDecimal {
    bool Negative = false;
    quint64 Digits = 0;
    int Decimals = 0;
    bool Read(const QString& AText) {
        const QChar* c = AText.constData();
        const QChar* const end = c + AText.size();
        Negative = c < end && *c == QLatin1Char('-');
        if (c < end && (*c == QLatin1Char('-') || *c == QLatin1Char('+'))) ++c;
        quint64 n = 0;
        int digits = 0, decimals = -1;
        for (; c < end; ++c) {
            const char16_t u = c->unicode();
            if (u >= u'0' && u <= u'9') {
                if (++digits > 16) return false;
                n = n * 10 + (u - u'0');
                if (decimals >= 0) ++decimals;
            } else if ((u == u'.' || u == u',') && decimals < 0 && digits > 0) {
                decimals = 0;
            } else {
                return false;
            }
        }
        if (digits == 0 || decimals == 0 || decimals > 22 || n > (quint64(1) << 53)) return false;
        Digits = n;
        Decimals = std::max(decimals, 0);
        return true;
    }
    // The nearest double: the integer divided by a power of ten, both exact doubles, so the one rounding of the
    // division gives the nearest double, as the platform's reading does.
    double Value() const {
        const double value = Decimals > 0 ? double(Digits) / Tens[Decimals] : double(Digits);
        return Negative ? -value : value;
    }
};

// TryTextToFloat for the plain decimal texts that numbers are stored as (TPlainDecimal); false for any other text.
bool ReadPlainNumber(const QString& AText, double& AValue) {
    TPlainDecimal number;
    if (!number.Read(AText)) return false;
    AValue = number.Value();
    return true;
}

} // namespace

TTable_ControlText::TTable_ControlText(const TQClass_Table& ATable, int AFieldIndex, bool ADisplayText)
    : FField(AFieldIndex), FDecimalSeparator(FormatSettings.DecimalSeparator) {
    const TQClass_TableStructure* structure = ATable.TableStructure();
    const TQClass_FieldDef* field = structure->GetFieldDefs()->FieldDef(AFieldIndex);
    const TQClass_FieldValidate* options = field ? field->ValidateOptions() : nullptr;
    if (!options) return;
    FFieldDef = field;
    if (options->ValidateJoinedMemoInput()) {
        FKind = ck_Joined;
        FFieldName = field->Field_Name();
        return;
    }
    FDictionary = field->DictionaryInputType() != TVAL_InpFldType::TV_NoDict;
    switch (field->Field_TypeC().toUpper().unicode()) {
    case 'D':
        FKind = ck_Date;
        return;
    case 'S':
        FKind = ck_TimeStamp;
        return;
    case 'N':
        FKind = ck_Number;
        break;
    default:
        FKind = FDictionary ? ck_Dictionary : ck_Stored;
        return;
    }
    FKeepNoValueMarkers = !field->MesParamNegativeAllowed();
    if (std::unique_ptr<TAffineConstant> factor;
        field->NeedFromBasicUnitConvert(TFieldUnitType::FieldAllowUserEditUnit, QString(), factor) && factor)
        FUnitFactor = std::move(factor);
    switch (options->ValidateType()) {
    case TVAL_VType::VRealV:
        if (field->EditExponent()) {
            FNumber = cn_Exponent;
        } else if (const TQClass_TableDescription* description = structure->GetDescription();
                   !(description && description->AllwaysShowContentDecimals)) {
            FNumber = cn_Fixed;
            FDecimals = options->ValidateFloatMaxDec();
            FFullDecimals = !ADisplayText && field->EditFullDecimals();
        }
        break;
    case TVAL_VType::VRangeV:
        FNumber = cn_Integer;
        break;
    default:
        break;
    }
}

TTable_ControlText::~TTable_ControlText() = default;
TTable_ControlText::TTable_ControlText(TTable_ControlText&&) noexcept = default;
TTable_ControlText& TTable_ControlText::operator=(TTable_ControlText&&) noexcept = default;

QString TTable_ControlText::Text(const TQClass_Record* ARecord) const {
    if (!ARecord) return QString();
    if (FKind == ck_Joined) {
        const QString stored = ARecord->GetValue(FField);
        return stored.isEmpty() ? stored : ARecord->GetValueJoinedByFieldNameToControl(FFieldName);
    }
    return StoredToText(ARecord->GetValue(FField));
}

QString TTable_ControlText::StoredToText(const QString& AStored) const {
    if (AStored.isEmpty()) return AStored;
    switch (FKind) {
    case ck_Stored:
    case ck_Joined:
        return AStored;
    case ck_Dictionary:
        return FFieldDef->DictionaryContentToControl(AStored);
    case ck_Number:
        return NumberText(FDictionary ? FFieldDef->DictionaryContentToControl(AStored) : AStored);
    case ck_Date: {
        QString text = FDictionary ? FFieldDef->DictionaryContentToControl(AStored) : AStored;
        if (const TDateTime date = DMYTextToDate(text); date != 0) text = DateToText(date);
        return text;
    }
    case ck_TimeStamp: {
        QString text = FDictionary ? FFieldDef->DictionaryContentToControl(AStored) : AStored;
        try {
            if (DMYTextToDateOrZero(text) != 0) text = DMYTimeTextToLocaleText(text, true);
        } catch (const std::exception&) {
            // an unreadable time stamp is shown as stored
        }
        return text;
    }
    }
    return AStored;
}

bool TTable_ControlText::PutsNumbers() const {
    return FKind == ck_Number && !FDictionary && !FUnitFactor &&
           (FNumber == cn_Integer || (FNumber == cn_Fixed && !FFullDecimals));
}

qsizetype TTable_ControlText::PutText(const QString& AStored, char16_t* AOut) const {
    if (!PutsNumbers()) return -1;
    TPlainDecimal number;
    if (!number.Read(AStored)) return -1;
    if (FNumber == cn_Fixed) {
        // A number of no more decimals than the field shows, of fewer than 15 digits with them, is those digits:
        // rounding the double nearest to it to the field's decimals gives that double, which FixedPointChars writes
        // as the same digits. Any other number is rounded as a double.
        if (FDecimals > MaxFastDecimals) return -1;
        const int more = FDecimals - number.Decimals;
        const double value = number.Value();
        if (more < 0 || more > MaxFastDecimals || !(value == 0 || std::fabs(value) > 1e-12) ||
            !(double(number.Digits) * Powers[more] < 1e15))
            return FixedPointChars(value, FDecimals, FDecimalSeparator.unicode(), AOut);
        quint64 n = number.Digits;
        for (int i = 0; i < more; ++i) n *= 10;
        char digits[24]; // the digits from the last one on, at least one before the point
        int count = 0;
        for (; n != 0 || count <= FDecimals; n /= 10) digits[count++] = char('0' + n % 10);
        char16_t* out = AOut;
        if (number.Negative && number.Digits != 0) *out++ = u'-';
        for (int i = count - 1; i >= FDecimals; --i) *out++ = char16_t(digits[i]);
        if (FDecimals > 0) *out++ = FDecimalSeparator.unicode();
        for (int i = FDecimals - 1; i >= 0; --i) *out++ = char16_t(digits[i]);
        return out - AOut;
    }
    // An integer that reads as a whole number below 2^31 is written as such; any other keeps its stored text.
    if (number.Decimals == 0 && number.Digits < 2147483648ull) {
        const qint64 value = qint64(number.Digits);
        return IntegerChars(number.Negative ? -value : value, AOut);
    }
    return -1;
}

QString TTable_ControlText::NumberText(QString AText) const {
    // The text in the display unit, as TQClass_FieldDef::UnitConvertFromBasic writes it.
    if (FUnitFactor && !AText.isEmpty() && !(FKeepNoValueMarkers && IsNoValueMarkerText(AText))) {
        QString point = AText.trimmed();
        point.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        double value = point.toDouble(&ok);
        if (!ok) value = qQNaN();
        if (!(FKeepNoValueMarkers && IsNoValueMarker(value))) value = FUnitFactor->Transform(value);
        AText = FloatToStrPoint(value);
    }
    double value = 0;
    if (!ReadPlainNumber(AText, value)) {
        bool ok = false;
        value = TryTextToFloat(AText, ok);
        if (!ok) return AText;
    }
    switch (FNumber) {
    case cn_AsRead:
        break;
    case cn_Exponent:
        AText = FloatToStrExponentPoint(value);
        break;
    case cn_Fixed:
        if (FFullDecimals) {
            QString full = FloatToStrGeneralPoint(value);
            if (CountTextDecimals(full) > FDecimals) {
                AText = std::move(full);
                break;
            }
        }
        if (FixedPointText(value, FDecimals, FDecimalSeparator, AText)) return AText;
        AText = FloatToStrFixedPoint(value, FDecimals);
        break;
    case cn_Integer:
        if (value == std::trunc(value) && std::fabs(value) < 2147483648.0) AText = QString::number(qint64(value));
        break;
    }
    return ReplaceChar(AText, QLatin1Char('.'), FDecimalSeparator);
}

} // namespace quarvo
