// Colours stay TColor integers in data and code (0x00BBGGRR; a system colour is 0x80000000 | its index) and become
// QColor only where they are drawn.
#pragma once

#include "platform/Types.h"

#include <QColor>

namespace quarvo {

// A few named colours of the program's code.
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clWindow = 0x80000005;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clHighlight = 0x8000000D;
constexpr TColor clHighlightText = 0x8000000E;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clGrayText = 0x80000011;
constexpr TColor clBtnText = 0x80000012;
constexpr TColor clBtnHighlight = 0x80000014;
constexpr TColor cl3DDkShadow = 0x80000015;
constexpr TColor cl3DLight = 0x80000016;
constexpr TColor clInfoText = 0x80000017;
constexpr TColor clInfoBk = 0x80000018;

// The colour to draw: an RGB colour by its three bytes; a system colour through the application's palette (an
// index the palette has no role for gives the window colour).
QColor TColorToQColor(TColor AColor);
// The RGB colour of a QColor (its alpha is dropped).
TColor QColorToTColor(const QColor& AColor);

} // namespace quarvo
