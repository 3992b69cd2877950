// Points, rectangles and colours as the stored data holds them. A TRect's Right and Bottom are exclusive, unlike
// QRect's right() and bottom(): convert only with ToQRect / FromQRect.
#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>

namespace quarvo {

struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect&) const = default;
};

inline TRect Rect(int Left, int Top, int Right, int Bottom) {
    return TRect{Left, Top, Right, Bottom};
}
inline QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}
inline TRect FromQRect(const QRect& r) {
    return TRect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}
inline QPoint ToQPoint(const TPoint& p) {
    return QPoint(p.X, p.Y);
}
inline TPoint FromQPoint(const QPoint& p) {
    return TPoint{p.x(), p.y()};
}

// A colour: 0x00BBGGRR; system colours are 0x80000000 | index.
using TColor = quint32;
inline constexpr TColor RGBColor(quint8 R, quint8 G, quint8 B) {
    return TColor(R) | (TColor(G) << 8) | (TColor(B) << 16);
}

} // namespace quarvo
