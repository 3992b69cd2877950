// Pixel rules of the demo layouts' tests: the fill colour of a band and a colour match that allows for the
// smoothing of edges.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <cstdlib>
#include <utility>
#include <vector>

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

// The layers of the demo borehole BH 1: depth to, and the back colour of the default sign library's sign of its soil
// code (topsoil, silt, sand, gravel, clay, sandstone).
inline const std::vector<std::pair<double, QColor>>& DemoBH1LayerFills() {
    static const std::vector<std::pair<double, QColor>> fills{{0.3, QColor(0x6B8E23)}, {1.8, QColor(0xE0E0A0)},
                                                              {4.6, QColor(0xFFF5B0)}, {7.2, QColor(0xFFE8A0)},
                                                              {9.5, QColor(0xD0B890)}, {12.0, QColor(0xF4C070)}};
    return fills;
}

// Each channel within ATolerance.
inline bool Near(const QColor& A, const QColor& B, int ATolerance = 6) {
    return std::abs(A.red() - B.red()) <= ATolerance && std::abs(A.green() - B.green()) <= ATolerance &&
           std::abs(A.blue() - B.blue()) <= ATolerance;
}

} // namespace quarvo::test
