// Points and rectangles as stored data holds them: 32-bit coordinates; a rectangle's Right and Bottom lie just
// outside it (QRect::right() is Left + Width - 1, so convert only at the drawing boundary).
#pragma once

namespace quarvo {

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

} // namespace quarvo
