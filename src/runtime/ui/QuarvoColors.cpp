/*
 * Converts between TColor integers and QColor. System colours are resolved against the application
 * palette at each call, so a changed palette shows at the next conversion. The way back yields
 * plain RGB: a system colour sent through both functions loses its index.
 */
#include "runtime/ui/QuarvoColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace quarvo {

namespace {

// The palette colour of a system colour index.
QColor SystemColor(quint32 AIndex) {
    const QPalette palette = QGuiApplication::palette();
    switch (AIndex) {
    case 5: return palette.color(QPalette::Active, QPalette::Base);               // window
    case 8: return palette.color(QPalette::Active, QPalette::Text);               // window text
    case 13: return palette.color(QPalette::Active, QPalette::Highlight);
    case 14: return palette.color(QPalette::Active, QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Active, QPalette::Button);            // button face
    case 16: return palette.color(QPalette::Active, QPalette::Mid);               // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::Text);            // grey text
    case 18: return palette.color(QPalette::Active, QPalette::ButtonText);
    case 20: return palette.color(QPalette::Active, QPalette::Light);             // button highlight
    case 21: return palette.color(QPalette::Active, QPalette::Shadow);            // 3-D dark shadow
    case 22: return palette.color(QPalette::Active, QPalette::Midlight);          // 3-D light
    case 23: return palette.color(QPalette::Active, QPalette::ToolTipText);       // info text
    case 24: return palette.color(QPalette::Active, QPalette::ToolTipBase);       // info background
    default: return palette.color(QPalette::Active, QPalette::Base);
    }
}

} // namespace

QColor TColorToQColor(TColor AColor) {
    // The top bit marks a system colour and the low byte is its index: 0x8000000F gives 15, the
    // Button role.
    if (AColor & 0x80000000u) return SystemColor(AColor & 0xFFu);
    // Red is the lowest byte, so 0x0000FF is pure red and 0xFF0000 pure blue. Bits 24 to 30 are
    // ignored.
    return QColor(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
}

TColor QColorToTColor(const QColor& AColor) {
    return RGBColor(quint8(AColor.red()), quint8(AColor.green()), quint8(AColor.blue()));
}

} // namespace quarvo
