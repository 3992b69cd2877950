// Picture masks of edit controls, as the mask edit and the field validation both judge them.
//
// A mask is written "picture;save-literals;blank": the picture, then "1" when the literal characters are part of
// the stored text ("0" when only the entered characters are), then the character that stands for an empty place.
// The last two parts may be missing (literals saved, "_" as blank). Picture characters:
//   L a letter, l an optional letter; A a letter or digit, a an optional one; C any character, c an optional one;
//   0 a digit, 9 an optional digit; # an optional digit or sign (+, -);
//   > upper case and < lower case for what follows, <> neither; ! leading optional places are dropped;
//   \ the next character is a literal; _ a blank literal; every other character stands for itself.
// Nothing here raises: an empty picture matches only the empty text.
#pragma once

#include <QChar>
#include <QString>
#include <vector>

namespace quarvo {

class TQuarvoEditMask {
public:
    explicit TQuarvoEditMask(const QString& AMask);

    // The picture part.
    QString Picture() const { return FPicture; }
    bool SaveLiterals() const { return FSaveLiterals; }
    QChar Blank() const { return FBlank; }
    // The text of an empty control: the literals at their places, the blank at every place to enter.
    QString EmptyText() const;
    // The text fills the mask completely: one character per place (literals included; when literals are not
    // saved the text without them is accepted too), every literal in its place and every required place holding
    // a character of its kind; optional places may hold the blank or a space.
    bool FilledCompletely(const QString& AText) const;

private:
    enum class TPlaceKind : quint8 { Literal, Letter, AlphaNum, AnyChar, Digit, DigitOrSign };
    struct TPlace {
        TPlaceKind Kind;
        bool Required;
        QChar Literal;
    };
    bool Matches(const QString& AText, bool AWithLiterals) const;
    static bool CharFits(const TPlace& APlace, QChar AChar);

    QString FPicture;
    bool FSaveLiterals = true;
    QChar FBlank = QLatin1Char('_');
    std::vector<TPlace> FPlaces;
};

} // namespace quarvo
