// Colour texts of layer parameters: a Windows colour text ("$" and hexadecimal digits in the order blue, green,
// red), three or four numbers separated by ":" (red, green, blue and alpha), a Windows colour number, or a name of
// the colour table (letter case exact: "RED" is red, "Red" is no colour).
//
// Nothing here raises: a text that fits no rule gives no colour (all zero, not valid).
#pragma once

#include <QHash>
#include <QString>

#include <QtGlobal>

namespace quarvo {

// Alpha, red, green, blue and the validity flag, in this order.
struct TColorValuesResult {
    quint8 Alpha = 0;
    quint8 Red = 0;
    quint8 Green = 0;
    quint8 Blue = 0;
    bool Valid = false;
    bool operator==(const TColorValuesResult&) const = default;
};

class IGetImageColor {
public:
    virtual ~IGetImageColor() = default;
    // A "$" text read as a Windows colour, opaque; no colour when it cannot be read.
    virtual TColorValuesResult ColorFromDollarText(const QString& AText) const = 0;
    // Any colour text, by the rules of GetColorFrom.
    virtual TColorValuesResult ColorFromColorText(const QString& AText) const = 0;
    virtual TColorValuesResult GetColorFrom(const QString& AText) const = 0;
};

// The default colour (transparent black) and the table of the 22 colour names with their Windows colour texts.
class TImageFromColorBase {
public:
    TImageFromColorBase();
    virtual ~TImageFromColorBase() = default;
    TColorValuesResult DefaultColor() const { return {}; }
    // The colour text of the name (exact case); empty for a name the table lacks.
    QString ColorTableText(const QString& AName) const { return FColorTable.value(AName); }

private:
    QHash<QString, QString> FColorTable;
};

class TImageFromColorValues : public TImageFromColorBase, public IGetImageColor {
public:
    TColorValuesResult ColorFromDollarText(const QString& AText) const override;
    TColorValuesResult ColorFromColorText(const QString& AText) const override { return GetColorFrom(AText); }
    // The rules in order, a later fitting rule overriding an earlier one: a "$" text; a text with ":" of three
    // integers (red, green, blue, each modulo 256, opaque) or of four or more (alpha from the fourth); a whole
    // integer (decimal or "$" hexadecimal) as a Windows colour number; a name of the colour table.
    TColorValuesResult GetColorFrom(const QString& AText) const override;
};

} // namespace quarvo
