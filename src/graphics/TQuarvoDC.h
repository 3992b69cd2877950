// The device context that the drawing code of the graphics draws on: a painter plus the drawing state that the
// drawing routines select and restore (pen, brush, font, text colour, background colour and mode, text alignment)
// and the current point of MoveTo / LineTo.
//
// Box shapes take device coordinates whose right and bottom lie one pixel outside the shape, as every box in the
// drawing code does: Rectangle(10, 10, 21, 21) covers the pixels 10 to 20. Polygons fill with the odd-even rule.
// Arcs, chords and pies run counter-clockwise (y downwards) from the direction of the first radial point to that of
// the second. A shape that fills with a hatch or pattern brush paints the gaps in BkColor while BkMode is opaque and
// leaves them alone while it is transparent.
#pragma once

#include "platform/Types.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPen>
#include <memory>
#include <vector>

class QImage;
class QPainter;

namespace quarvo {

enum class TQuarvoBkMode : quint8 { bm_Transparent, bm_Opaque };

class TQuarvoDC {
public:
    // The painter is not owned and must outlive the context; none draws nothing.
    explicit TQuarvoDC(QPainter* APainter);

    QPainter* Painter() const { return FPainter; }

    // ---- the selected drawing state; each selection answers the one it replaced ----
    QPen SelectPen(const QPen& APen);
    QBrush SelectBrush(const QBrush& ABrush);
    QFont SelectFont(const QFont& AFont);
    QPen Pen() const;
    QBrush Brush() const;
    QColor TextColor = Qt::black;
    QColor BkColor = Qt::white;
    TQuarvoBkMode BkMode = TQuarvoBkMode::bm_Opaque;
    quint32 TextAlign = 0;

    // ---- the current point ----
    TPoint CurrentPos() const { return FCurrentPos; }
    void MoveTo(int X, int Y);
    // A line from the current point to (X, Y), which becomes the current point; the end pixel is not drawn.
    void LineTo(int X, int Y);

    // ---- shapes (right and bottom exclusive) ----
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void RoundRect(int X1, int Y1, int X2, int Y2, int EllipseWidth, int EllipseHeight);
    void Polygon(const std::vector<TPoint>& Points);
    void Polyline(const std::vector<TPoint>& Points);
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void Chord(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void Pie(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);

    // ---- pictures made for this drawing ----
    // A context lives for one drawing (a paint, a printed page, an export); a picture that its drawing routines
    // draw many times (the tile of a fill sign) is made once and kept here, under a key of everything it shows.
    // Copies of the context share what is kept.
    // The picture kept under the key; a null image when there is none.
    QImage KeptPicture(const QByteArray& AKey) const;
    // Keeps the picture under the key while the kept pictures stay within 64 MB; one beyond is not kept.
    void KeepPicture(const QByteArray& AKey, const QImage& APicture);

private:
    struct TKeptPictures;
    std::shared_ptr<TKeptPictures> FKeptPictures;

    enum class TArcKind : quint8 { Arc, Chord, Pie };
    void ArcShape(TArcKind Kind, int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);

    QPainter* FPainter = nullptr;
    TPoint FCurrentPos;
};

} // namespace quarvo
