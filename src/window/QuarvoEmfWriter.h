// An enhanced-metafile (EMF) writer as a paint device: whatever a QPainter draws on it (a replayed QPicture of a
// page, typically) becomes EMF records, written to the file when the painter ends. One device unit is a tenth of a
// millimetre (254 dots per inch); the header names the page's size in hundredths of a millimetre.
//
// Records written: the header; the map and background modes; pens, brushes and fonts (created once per distinct
// value and selected when they change); POLYLINE16 and POLYGON16 (POLYPOLYGON16 for shapes of several outlines;
// the 32-bit forms when a point leaves the 16-bit range); EXTTEXTOUTW with the advance of every character;
// STRETCHDIBITS for pictures (24 bits per pixel, drawn over white); the clip rectangle through SAVEDC, RESTOREDC and
// INTERSECTCLIPRECT; EOF. Gradients and texture brushes draw in their first colour; curves are flattened.
//
// Failure behaviour: a file that cannot be created makes QPainter::begin fail; a failed write makes QPainter::end
// answer false and WriteFailed true.
#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

namespace quarvo {

class TQuarvoEmfPaintEngine;

class TQuarvoEmfWriter : public QPaintDevice {
public:
    // APageSize in tenths of a millimetre.
    TQuarvoEmfWriter(const QString& AFileName, QSize APageSize);
    ~TQuarvoEmfWriter() override;
    TQuarvoEmfWriter(const TQuarvoEmfWriter&) = delete;
    TQuarvoEmfWriter& operator=(const TQuarvoEmfWriter&) = delete;

    QPaintEngine* paintEngine() const override;
    QString FileName() const { return FFileName; }
    QSize PageSize() const { return FPageSize; }
    bool WriteFailed() const;

protected:
    int metric(PaintDeviceMetric AMetric) const override;

private:
    QString FFileName;
    QSize FPageSize;
    std::unique_ptr<TQuarvoEmfPaintEngine> FEngine;
};

} // namespace quarvo
