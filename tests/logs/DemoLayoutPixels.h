// Pixel rules of the demo layouts' tests: the fill colour of a band and a colour match that allows for the
// smoothing of edges.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace quarvo::test {

// The colour that most pixels of the rectangle have, dark sign ink left out (a sign's line may run along a row);
// black when every pixel is ink.
inline QColor MainColour(const QImage& AImage, const QRect& ARect) {
    QHash<QRgb, int> counts;
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
        for (int x = ARect.left(); x <= ARect.right(); ++x)
            if (const QRgb pixel = AImage.pixel(x, y); qGray(pixel) >= 90) ++counts[pixel];
    QRgb best = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// Each channel within ATolerance.
inline bool Near(const QColor& A, const QColor& B, int ATolerance = 6) {
    return std::abs(A.red() - B.red()) <= ATolerance && std::abs(A.green() - B.green()) <= ATolerance &&
           std::abs(A.blue() - B.blue()) <= ATolerance;
}

} // namespace quarvo::test
