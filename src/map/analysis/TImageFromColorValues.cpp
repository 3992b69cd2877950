/*
 * Turns colour texts into alpha, red, green and blue with a validity flag. Each text form is tried
 * in turn and the last that fits decides. Dollar texts, plain numbers and table names all go
 * through the same number reader and come out opaque.
 */
#include "map/analysis/TImageFromColorValues.h"

#include <QRegularExpression>
#include <QStringList>

namespace quarvo {

namespace {

// Red sits in the lowest byte: $F0CAA6 gives red 166, green 202, blue 240. The top byte is
// dropped.
TColorValuesResult FromWindowsColor(quint32 AColor) {
    return {255, quint8(AColor & 0xFF), quint8((AColor >> 8) & 0xFF), quint8((AColor >> 16) & 0xFF), true};
}

// The remainder of a negative number is negative in C++, hence the added 256: -1 gives 255 and 256
// gives 0.
quint8 Modulo256(qint64 AValue) {
    return quint8(((AValue % 256) + 256) % 256);
}

// A whole Windows colour number: decimal digits, or hexadecimal ones after "$"; false for anything else. A negative
// number (a system colour such as -16777216) stands for its 32 bits.
bool ReadColorNumber(const QString& AText, quint32& AValue) {
    static const QRegularExpression Number(QStringLiteral("^(\\$[0-9A-Fa-f]{1,8}|-?[0-9]{1,10})$"));
    const QString text = AText.trimmed();
    if (!Number.match(text).hasMatch()) return false;
    bool ok = false;
    const qlonglong value = text.startsWith(QLatin1Char('$')) ? text.mid(1).toLongLong(&ok, 16) : text.toLongLong(&ok);
    // Ten decimal digits can exceed 32 bits, so the range is checked before the cast. -16777216
    // becomes $FF000000, which reads as black.
    if (!ok || value < -0x80000000LL || value > 0xFFFFFFFFLL) return false;
    AValue = quint32(value);
    return true;
}

} // namespace

TImageFromColorBase::TImageFromColorBase() {
    static const std::pair<const char*, const char*> table[] = {
        {"AQUA", "$FFFF00"},    {"BLACK", "$000000"},      {"BLUE", "$FF0000"},   {"Creme", "$F0FBFF"},
        {"DkGray", "$808080"},  {"FUCHSIA", "$FF00FF"},    {"GRAY", "$808080"},   {"GREEN", "$008000"},
        {"LIME", "$00FF00"},    {"LtGray", "$C0C0C0"},     {"WHITE", "$FFFFFF"},  {"MAROON", "$000080"},
        {"MedGray", "$A4A0A0"}, {"MoneyGreen", "$C0DCC0"}, {"NAVY", "$800000"},   {"OLIVE", "$008080"},
        {"PURPLE", "$800080"},  {"RED", "$0000FF"},        {"SILVER", "$C0C0C0"}, {"SkyBlue", "$F0CAA6"},
        {"TEAL", "$808000"},    {"YELLOW", "$00FFFF"}};
    for (const auto& [name, text] : table) FColorTable.insert(QLatin1String(name), QLatin1String(text));
}

TColorValuesResult TImageFromColorValues::ColorFromDollarText(const QString& AText) const {
    quint32 value = 0;
    if (!AText.trimmed().startsWith(QLatin1Char('$')) || !ReadColorNumber(AText, value)) return {};
    return FromWindowsColor(value);
}

TColorValuesResult TImageFromColorValues::GetColorFrom(const QString& AText) const {
    TColorValuesResult result = DefaultColor();
    if (AText.startsWith(QLatin1Char('$'))) result = ColorFromDollarText(AText);
    if (AText.contains(QLatin1Char(':'))) {
        const QStringList parts = AText.split(QLatin1Char(':'));
        QList<qint64> numbers;
        for (const QString& part : parts) {
            bool ok = false;
            const qint64 number = part.trimmed().toLongLong(&ok);
            if (!ok) break;
            numbers << number;
        }
        // A part that is no integer ends the loop early, so the counts differ and the whole text
        // is refused. "256:-1:10" gives red 0, green 255, blue 10.
        if (numbers.size() == parts.size() && numbers.size() >= 3) {
            const quint8 alpha = numbers.size() == 3 ? 255 : Modulo256(numbers[3]);
            result = {alpha, Modulo256(numbers[0]), Modulo256(numbers[1]), Modulo256(numbers[2]), true};
        }
    }
    // Reads plain numbers such as "255", which is pure red; a readable dollar text gets the same
    // colour again.
    if (quint32 number = 0; ReadColorNumber(AText, number)) result = FromWindowsColor(number);
    if (const QString text = ColorTableText(AText); !text.isEmpty()) result = ColorFromDollarText(text);
    return result;
}

} // namespace quarvo
