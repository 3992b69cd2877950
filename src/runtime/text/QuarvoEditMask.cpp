#include "runtime/text/QuarvoEditMask.h"

#include <QStringList>

namespace quarvo {

TQuarvoEditMask::TQuarvoEditMask(const QString& AMask) {
    // The picture may itself hold ";" behind a "\"; the last two unescaped fields are the options.
    QStringList parts;
    QString current;
    for (int i = 0; i < AMask.size(); ++i) {
        const QChar c = AMask.at(i);
        if (c == QLatin1Char('\\') && i + 1 < AMask.size()) {
            current += c;
            current += AMask.at(++i);
        } else if (c == QLatin1Char(';')) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    FPicture = parts.value(0);
    if (parts.size() > 1) FSaveLiterals = parts.at(1).trimmed() != QLatin1String("0");
    if (parts.size() > 2 && !parts.at(2).isEmpty()) FBlank = parts.at(2).at(0);

    for (int i = 0; i < FPicture.size(); ++i) {
        const QChar c = FPicture.at(i);
        switch (c.unicode()) {
        case '>':
        case '<':
        case '!':
            continue;   // case and blank handling: no place of their own
        case '\\':
            if (i + 1 < FPicture.size()) FPlaces.push_back({TPlaceKind::Literal, true, FPicture.at(++i)});
            continue;
        case 'L': FPlaces.push_back({TPlaceKind::Letter, true, {}}); break;
        case 'l': FPlaces.push_back({TPlaceKind::Letter, false, {}}); break;
        case 'A': FPlaces.push_back({TPlaceKind::AlphaNum, true, {}}); break;
        case 'a': FPlaces.push_back({TPlaceKind::AlphaNum, false, {}}); break;
        case 'C': FPlaces.push_back({TPlaceKind::AnyChar, true, {}}); break;
        case 'c': FPlaces.push_back({TPlaceKind::AnyChar, false, {}}); break;
        case '0': FPlaces.push_back({TPlaceKind::Digit, true, {}}); break;
        case '9': FPlaces.push_back({TPlaceKind::Digit, false, {}}); break;
        case '#': FPlaces.push_back({TPlaceKind::DigitOrSign, false, {}}); break;
        case '_': FPlaces.push_back({TPlaceKind::Literal, true, QLatin1Char(' ')}); break;
        default: FPlaces.push_back({TPlaceKind::Literal, true, c}); break;
        }
    }
}

QString TQuarvoEditMask::EmptyText() const {
    QString text;
    text.reserve(int(FPlaces.size()));
    for (const TPlace& place : FPlaces) text += place.Kind == TPlaceKind::Literal ? place.Literal : FBlank;
    return text;
}

bool TQuarvoEditMask::CharFits(const TPlace& APlace, QChar AChar) {
    switch (APlace.Kind) {
    case TPlaceKind::Literal: return AChar == APlace.Literal;
    case TPlaceKind::Letter: return AChar.isLetter();
    case TPlaceKind::AlphaNum: return AChar.isLetterOrNumber();
    case TPlaceKind::AnyChar: return true;
    case TPlaceKind::Digit: return AChar.isDigit();
    case TPlaceKind::DigitOrSign: return AChar.isDigit() || AChar == QLatin1Char('+') || AChar == QLatin1Char('-');
    }
    return false;
}

bool TQuarvoEditMask::Matches(const QString& AText, bool AWithLiterals) const {
    int pos = 0;
    for (const TPlace& place : FPlaces) {
        if (!AWithLiterals && place.Kind == TPlaceKind::Literal) continue;
        if (pos >= AText.size()) return false;
        const QChar c = AText.at(pos++);
        const bool empty = place.Kind != TPlaceKind::Literal && (c == FBlank || c == QLatin1Char(' '));
        if (empty) {
            if (place.Required) return false;
            continue;
        }
        if (!CharFits(place, c)) return false;
    }
    return pos == AText.size();
}

bool TQuarvoEditMask::FilledCompletely(const QString& AText) const {
    if (FPlaces.empty()) return AText.isEmpty();
    return Matches(AText, true) || (!FSaveLiterals && Matches(AText, false));
}

} // namespace quarvo
