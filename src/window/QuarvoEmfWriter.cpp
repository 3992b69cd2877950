// The EMF writer: a paint engine that turns the painter's primitives into EMF records (all numbers little-endian).
#include "window/QuarvoEmfWriter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QSaveFile>
#include <QTextItem>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace quarvo {

namespace {

// The record types written.
enum : quint32 {
    // The three types ending in 16 carry the same shapes as their plain counterparts, with points
    // of two 16-bit numbers instead of two 32-bit ones.
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYPOLYGON = 8,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYPOLYGON16 = 91,
};

// The high bit marks a stock object, so these need no create record and cannot collide with the
// writer's own handles, which count up from 1.
constexpr quint32 NullBrush = 0x80000005; // stock objects
constexpr quint32 NullPen = 0x80000008;
// Must equal the number of bytes Header writes, because the file size stored there is this value
// plus the size of the other records.
constexpr quint32 HeaderSize = 108; // with both header extensions

// One record: type and size, then the fields; Finish pads to four bytes and writes the size.
class TEmfRecord {
public:
    explicit TEmfRecord(quint32 AType) {
        U32(AType);
        // A placeholder for the size at byte offset 4, which Finish overwrites.
        U32(0);
    }
    void U32(quint32 AValue) { Put(qToLittleEndian(AValue)); }
    void I32(qint32 AValue) { Put(qToLittleEndian(AValue)); }
    void I16(qint16 AValue) { Put(qToLittleEndian(AValue)); }
    void U16(quint16 AValue) { Put(qToLittleEndian(AValue)); }
    void U8(quint8 AValue) { FData.append(char(AValue)); }
    void F32(float AValue) {
        quint32 bits = 0;
        std::memcpy(&bits, &AValue, sizeof bits);
        U32(bits);
    }
    // QRect's right and bottom are the last pixels inside, which suits the inclusive bounds of
    // EMF: a rectangle at 10, 20 of 5 by 5 is written as 10, 20, 14, 24.
    void Rect(const QRect& ARect) {
        I32(ARect.left());
        I32(ARect.top());
        I32(ARect.right());
        I32(ARect.bottom());
    }
    void Bytes(const QByteArray& ABytes) { FData.append(ABytes); }
    // Also needed in the middle of a record: text of 6 bytes is filled up to 8 so the numbers
    // after it stay aligned.
    void Pad() {
        while (FData.size() % 4) FData.append('\0');
    }
    int Size() const { return int(FData.size()); }
    QByteArray Finish() {
        Pad();
        // Taken after the padding, since the stored size has to lead a reader to the next record.
        const quint32 size = qToLittleEndian(quint32(FData.size()));
        std::memcpy(FData.data() + 4, &size, sizeof size);
        return FData;
    }

private:
    // Copies the bytes as they lie in memory, so callers convert to little-endian first.
    template <class T> void Put(T AValue) { FData.append(reinterpret_cast<const char*>(&AValue), sizeof AValue); }
    QByteArray FData;
};

// Red goes in the lowest byte, unlike QRgb: 99, 156, 206 becomes 0x00CE9C63. Alpha is dropped.
quint32 ColorRef(const QColor& AColor) {
    const QRgb rgb = AColor.rgb();
    return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16;
}

// The colour a brush of any style draws with: a gradient's first stop.
QColor BrushColor(const QBrush& ABrush) {
    if (const QGradient* gradient = ABrush.gradient(); gradient && !gradient->stops().isEmpty())
        return gradient->stops().first().second;
    return ABrush.color();
}

// One point outside the 16-bit range sends the whole shape to the 32-bit record, as a record
// cannot mix both.
bool Fits16(const QPolygon& APolygon) {
    return std::all_of(APolygon.begin(), APolygon.end(), [](const QPoint& P) {
        return P.x() >= SHRT_MIN && P.x() <= SHRT_MAX && P.y() >= SHRT_MIN && P.y() <= SHRT_MAX;
    });
}

} // namespace

// Collects records in memory between begin and end and writes the file at the end. It claims all
// features, so Qt leaves transforms to it: each draw method maps to device units itself. Shapes it
// does not override, such as lines and ellipses, arrive at drawPath or drawPolygon through
// QPaintEngine's defaults. Each draw method calls PrepareClip before it selects objects or sets
// modes, because a clip change makes the engine forget what is selected.
class TQuarvoEmfPaintEngine : public QPaintEngine {
public:
    explicit TQuarvoEmfPaintEngine(TQuarvoEmfWriter& ADevice) : QPaintEngine(AllFeatures), FDevice(ADevice) {}

    // Set in end, so it says something about a painting only once that painting has ended; a file
    // that cannot be opened makes begin return false instead.
    bool WriteFailed = false;

    bool begin(QPaintDevice*) override {
        // QSaveFile writes to a temporary file and replaces the target on commit, so an existing
        // file survives a failed painting.
        FFile = std::make_unique<QSaveFile>(FDevice.FileName());
        if (!FFile->open(QIODevice::WriteOnly)) {
            FFile.reset();
            return false;
        }
        // The same engine can serve several paintings, so records, handles and remembered state
        // start afresh. This comes before the first Simple call, which already appends a record.
        FRecords.clear();
        FRecordCount = 0;
        FNextHandle = 1;
        FPens.clear();
        FBrushes.clear();
        FFonts.clear();
        ForgetSelection();
        FClipSaved = false;
        FClip = QRect();
        Simple(EMR_SETMAPMODE, 1);    // MM_TEXT: one logical unit per device unit
        Simple(EMR_SETBKMODE, 1);     // TRANSPARENT
        Simple(EMR_SETTEXTALIGN, 24); // TA_BASELINE | TA_LEFT
        // ForgetSelection has set the remembered mode to -1, so this call does write its record.
        SetFillMode(Qt::OddEvenFill);
        return true;
    }

    bool end() override {
        if (!FFile) return false;
        TEmfRecord eof(EMR_EOF);
        eof.U32(0);  // no palette
        eof.U32(16); // its offset
        eof.U32(20); // the size of this record
        Add(eof);
        // Built after the end record has been added, because the header holds the total size and
        // count of the records.
        const QByteArray header = Header();
        // The chain stops at the first failure, so commit runs only after both writes were
        // complete. Otherwise the file object is dropped uncommitted and the target stays as it
        // was.
        const bool ok =
            FFile->write(header) == header.size() && FFile->write(FRecords) == FRecords.size() && FFile->commit();
        WriteFailed = !ok;
        FFile.reset();
        FRecords.clear();
        return ok;
    }

    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& AState) override {
        // Only the flagged parts are copied; the rest keep their earlier values. Clipping is not
        // tracked here, as PrepareClip reads it from the painter.
        const DirtyFlags flags = AState.state();
        if (flags & DirtyPen) FPen = AState.pen();
        if (flags & DirtyBrush) FBrush = AState.brush();
        if (flags & DirtyFont) FFont = AState.font();
        if (flags & DirtyTransform) FTransform = AState.transform();
    }

    void drawPath(const QPainterPath& APath) override {
        const QPainterPath path = FTransform.map(APath);
        // Curves become polygons at this point. The path is mapped first, so they are flattened at
        // device scale.
        const QList<QPolygonF> outlines = path.toSubpathPolygons();
        if (outlines.isEmpty()) return;
        PrepareClip();
        SetFillMode(APath.fillRule());
        const bool fill = FBrush.style() != Qt::NoBrush;
        const bool stroke = FPen.style() != Qt::NoPen;
        // one closed outline: a polygon filled and framed at once
        if (outlines.size() == 1 && outlines.first().isClosed()) {
            SelectPen(stroke);
            SelectBrush(fill);
            Poly(EMR_POLYGON16, EMR_POLYGON, outlines.first().toPolygon());
            return;
        }
        // Several outlines are filled in one record so the fill mode can work across them: the
        // inner circle of a ring stays a hole, which separate polygons would paint over. The null
        // pen keeps this step from drawing edges.
        if (fill) {
            SelectPen(false);
            SelectBrush(true);
            std::vector<QPolygon> polygons;
            for (const QPolygonF& outline : outlines) polygons.push_back(outline.toPolygon());
            PolyPolygon(polygons);
        }
        if (stroke) {
            SelectPen(true);
            SelectBrush(false);
            // Polylines rather than polygons, so an open outline is not closed by an extra edge. A
            // ring gives one filled record and two of these.
            for (const QPolygonF& outline : outlines) Poly(EMR_POLYLINE16, EMR_POLYLINE, outline.toPolygon());
        }
    }

    void drawPolygon(const QPointF* APoints, int ACount, PolygonDrawMode AMode) override {
        if (ACount <= 0) return;
        QPolygonF polygon;
        polygon.reserve(ACount);
        for (int i = 0; i < ACount; ++i) polygon << FTransform.map(APoints[i]);
        PrepareClip();
        if (AMode == PolylineMode) {
            if (FPen.style() == Qt::NoPen) return;
            SelectPen(true);
            SelectBrush(false);
            Poly(EMR_POLYLINE16, EMR_POLYLINE, polygon.toPolygon());
            return;
        }
        // Winding is used just for WindingMode; the odd-even and convex modes share the alternate
        // rule.
        SetFillMode(AMode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        SelectPen(FPen.style() != Qt::NoPen);
        SelectBrush(FBrush.style() != Qt::NoBrush);
        Poly(EMR_POLYGON16, EMR_POLYGON, polygon.toPolygon());
    }

    void drawPixmap(const QRectF& ATarget, const QPixmap& APixmap, const QRectF& ASource) override {
        drawImage(ATarget, APixmap.toImage(), ASource, Qt::AutoColor);
    }

    void drawImage(const QRectF& ATarget, const QImage& AImage, const QRectF& ASource,
                   Qt::ImageConversionFlags) override {
        // The part of the source outside the image is cut off; if nothing is left, or the target
        // is empty, no record is written.
        const QRect source = ASource.toAlignedRect().intersected(AImage.rect());
        const QRect target = FTransform.mapRect(ATarget).toAlignedRect();
        if (source.isEmpty() || target.isEmpty()) return;
        PrepareClip();
        // 24 bits per pixel, bottom-up rows of blue, green and red, each row padded to four bytes
        QImage flat(source.size(), QImage::Format_RGB888);
        // The bitmap has no alpha channel, so transparent and half transparent pixels are blended
        // onto white.
        flat.fill(Qt::white);
        {
            // The inner scope ends this painter before the pixels are read below.
            QPainter painter(&flat);
            painter.drawImage(QPoint(0, 0), AImage, source);
        }
        // Rounds up to a multiple of four: 5 pixels need 15 bytes and take 16. The buffer starts
        // as zeros, so the padding needs no writing.
        const int rowBytes = (source.width() * 3 + 3) & ~3;
        QByteArray bits(qsizetype(rowBytes) * source.height(), '\0');
        for (int y = 0; y < source.height(); ++y) {
            // The first row written is the last of the image: with 10 rows, y = 0 reads row 9.
            const uchar* from = flat.constScanLine(source.height() - 1 - y);
            char* to = bits.data() + qsizetype(y) * rowBytes;
            for (int x = 0; x < source.width(); ++x) {
                to[3 * x] = char(from[3 * x + 2]);
                to[3 * x + 1] = char(from[3 * x + 1]);
                to[3 * x + 2] = char(from[3 * x]);
            }
        }
        TEmfRecord record(EMR_STRETCHDIBITS);
        record.Rect(target.adjusted(0, 0, -1, -1));
        record.I32(target.x());
        record.I32(target.y());
        record.I32(0);
        record.I32(0);
        record.I32(source.width());
        record.I32(source.height());
        // The fields up to the target height take 80 bytes and the bitmap header 40, which gives
        // the offset of 120 for the bits. Adding or removing a field changes these numbers.
        record.U32(80); // the bitmap header right after the fixed part
        record.U32(40);
        record.U32(120); // the bits after it
        record.U32(quint32(bits.size()));
        record.U32(0);          // DIB_RGB_COLORS
        record.U32(0x00CC0020); // SRCCOPY
        record.I32(target.width());
        record.I32(target.height());
        // BITMAPINFOHEADER
        record.U32(40);
        record.I32(source.width());
        record.I32(source.height());
        record.U16(1);
        record.U16(24);
        record.U32(0); // BI_RGB
        record.U32(quint32(bits.size()));
        record.I32(10000); // a tenth of a millimetre per pixel
        record.I32(10000);
        record.U32(0);
        record.U32(0);
        record.Bytes(bits);
        Add(record);
    }

    void drawTextItem(const QPointF& APoint, const QTextItem& AItem) override {
        const QString text = AItem.text();
        if (text.isEmpty()) return;
        PrepareClip();
        const QFont font = AItem.font();
        // The root of the determinant is the length factor of the transform: a uniform scaling by
        // 2 has determinant 4 and gives 2.
        const double scale = std::sqrt(std::abs(FTransform.determinant()));
        // Fonts set in points are converted at the device's 254 dots per inch: 10 points are about
        // 35.3 pixels.
        const double pixelSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 254.0 / 72.0;
        const double angle = std::atan2(FTransform.m12(), FTransform.m11()) * 180.0 / std::numbers::pi;
        // Qt counts angles clockwise on a y axis that points down, while EMF counts
        // counterclockwise in tenths of a degree. A quarter turn clockwise therefore becomes -900.
        SelectFont(font, qRound(pixelSize * scale), qRound(-angle * 10));
        SetTextColor(FPen.color());
        // the advance of every UTF-16 unit in device units; the second unit of a pair advances nothing
        QFont measured = font;
        // Measured at the unscaled size, since each advance is multiplied by the scale afterwards.
        measured.setPixelSize(std::max(1, qRound(pixelSize)));
        const QFontMetricsF metrics(measured);
        std::vector<qint32> advances;
        double total = 0;
        for (int i = 0; i < text.size(); ++i) {
            double advance = 0;
            // A surrogate pair is measured as one character and its width goes to the first unit.
            // A high surrogate at the very end of the text has no partner and is measured alone.
            if (text[i].isHighSurrogate() && i + 1 < text.size()) {
                advance = metrics.horizontalAdvance(text.mid(i, 2));
            } else if (!text[i].isLowSurrogate()) {
                advance = metrics.horizontalAdvance(text[i]);
            }
            const qint32 device = qRound(advance * scale);
            advances.push_back(device);
            // Sums the rounded advances, so the width in the bounds agrees with the advances
            // written.
            total += device;
        }
        const QPoint reference = FTransform.map(APoint).toPoint();
        const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        // Has to match what Pad adds after the text. The part before it is 76 bytes, a multiple of
        // four, so three characters take 6 bytes, are padded to 8, and the advances start at 84.
        const int stringBytes = (int(utf16.size()) + 3) & ~3;
        TEmfRecord record(EMR_EXTTEXTOUTW);
        const int ascent = qRound(metrics.ascent() * scale);
        // From the ascent above the baseline to the descent below it, at least one unit each way.
        record.Rect(QRect(reference.x(), reference.y() - ascent, std::max(1, qRound(total)),
                          std::max(1, ascent + qRound(metrics.descent() * scale))));
        record.U32(1); // GM_COMPATIBLE
        record.F32(0);
        record.F32(0);
        record.I32(reference.x());
        record.I32(reference.y());
        record.U32(quint32(text.size()));
        record.U32(76); // the text right after the fixed part
        record.U32(0);  // no options, no rectangle
        // The clip rectangle of the text, left at zero because no option asks for it.
        for (int i = 0; i < 4; ++i) record.I32(0);
        record.U32(quint32(76 + stringBytes));
        record.Bytes(utf16);
        record.Pad();
        for (const qint32 advance : advances) record.I32(advance);
        Add(record);
    }

private:
    // The records that follow the header pass through here, which keeps FRecordCount in line with
    // FRecords for the totals in the header.
    void Add(TEmfRecord& ARecord) {
        FRecords.append(ARecord.Finish());
        ++FRecordCount;
    }
    void Simple(quint32 AType, quint32 AValue) {
        TEmfRecord record(AType);
        record.U32(AValue);
        Add(record);
    }
    void ForgetSelection() {
        // Values nothing real can equal: handles start at 1, and colours and fill modes are not
        // negative. The next selection of each kind is therefore written again.
        FSelectedPen = FSelectedBrush = FSelectedFont = 0;
        FTextColor = -1;
        FFillMode = -1;
    }

    QByteArray Header() const {
        const QSize page = FDevice.PageSize();
        TEmfRecord header(EMR_HEADER);
        // One device unit is a tenth of a millimetre. A page of 2100 by 2970 gets bounds up to
        // 2099 and 2969, a size of 210 by 297 millimetres and 210000 by 297000 micrometres below.
        header.Rect(QRect(QPoint(0, 0), page));                          // the bounds in device units, inclusive
        header.Rect(QRect(0, 0, page.width() * 10, page.height() * 10)); // the frame in hundredths of a mm
        header.U32(0x464D4520);                                          // " EMF"
        header.U32(0x00010000);
        header.U32(HeaderSize + quint32(FRecords.size()));
        // The added one is the header itself, which does not pass through Add.
        header.U32(quint32(FRecordCount + 1));
        // FNextHandle is one more than the number of objects created, which is the count EMF
        // wants: handle 0 is reserved and counts too. The field has 16 bits, hence the cap.
        header.U16(quint16(std::min<quint32>(FNextHandle, 0xFFFF)));
        header.U16(0);
        header.U32(0); // no description
        header.U32(0);
        header.U32(0);            // no palette
        header.I32(page.width()); // the reference device in pixels
        header.I32(page.height());
        header.I32(page.width() / 10); // and in millimetres
        header.I32(page.height() / 10);
        header.U32(0); // no pixel format
        header.U32(0);
        header.U32(0);                           // no OpenGL
        header.U32(quint32(page.width()) * 100); // micrometres
        header.U32(quint32(page.height()) * 100);
        return header.Finish();
    }

    // The clip rectangle of the painter on the device, written when it changed.
    void PrepareClip() {
        QPainter* p = painter();
        QRect clip;
        // The painter reports its clip in logical coordinates, so it is mapped to the device and
        // rounded outwards to whole units. Without clipping the rectangle stays null.
        if (p && p->hasClipping()) clip = p->combinedTransform().mapRect(p->clipBoundingRect()).toAlignedRect();
        if (clip == FClip) return;
        // An intersect record can only narrow the clip, so the old one is undone by returning to
        // the state saved before it; -1 means the latest saved state. At most one saved state is
        // open at a time.
        if (FClipSaved) {
            TEmfRecord restore(EMR_RESTOREDC);
            restore.I32(-1);
            Add(restore);
            FClipSaved = false;
            // Restoring also brings back the older pen, brush, font, colour and fill mode, so the
            // remembered ones no longer hold. The created objects stay, so FPens, FBrushes and
            // FFonts are kept.
            ForgetSelection();
        }
        FClip = clip;
        if (clip.isNull()) return;
        TEmfRecord save(EMR_SAVEDC);
        Add(save);
        FClipSaved = true;
        TEmfRecord intersect(EMR_INTERSECTCLIPRECT);
        // The right and bottom edges here lie just outside the clip, so they are left + width and
        // top + height, not QRect's right and bottom.
        intersect.I32(clip.left());
        intersect.I32(clip.top());
        intersect.I32(clip.left() + clip.width());
        intersect.I32(clip.top() + clip.height());
        Add(intersect);
    }

    void SetFillMode(Qt::FillRule ARule) {
        // 1 is the alternate rule and 2 the winding rule of EMF.
        const int mode = ARule == Qt::WindingFill ? 2 : 1;
        if (mode == FFillMode) return;
        FFillMode = mode;
        Simple(EMR_SETPOLYFILLMODE, quint32(mode));
    }
    void SetTextColor(const QColor& AColor) {
        const qint64 color = ColorRef(AColor);
        if (color == FTextColor) return;
        FTextColor = color;
        Simple(EMR_SETTEXTCOLOR, quint32(color));
    }
    // ASelected is the remembered handle of one kind, passed by reference so that pen, brush and
    // font are tracked apart. Selecting the current handle again writes nothing.
    void Select(quint32 AHandle, quint32& ASelected) {
        if (AHandle == ASelected) return;
        ASelected = AHandle;
        Simple(EMR_SELECTOBJECT, AHandle);
    }

    void SelectPen(bool AUse) {
        if (!AUse) return Select(NullPen, FSelectedPen);
        quint32 style = 0; // PS_SOLID
        switch (FPen.style()) {
        case Qt::DashLine:
            style = 1;
            break;
        case Qt::DotLine:
            style = 2;
            break;
        case Qt::DashDotLine:
            style = 3;
            break;
        case Qt::DashDotDotLine:
            style = 4;
            break;
        // Solid lines stay solid, and so do custom dash patterns, for which the pen record has no
        // field.
        default:
            break;
        }
        // A cosmetic pen keeps its width under any transform; other pens grow with it, so width 3
        // at scale 2 becomes 6. Width 0 is raised to 1.
        const double scale = FPen.isCosmetic() ? 1.0 : std::sqrt(std::abs(FTransform.determinant()));
        const qint32 width = std::max(1, qRound(FPen.widthF() * scale));
        const quint32 color =
            ColorRef(FPen.brush().style() == Qt::SolidPattern ? FPen.color() : BrushColor(FPen.brush()));
        // Pens alike in style, width and colour share one object. The key is built from the final
        // device values, so two different Qt pens can meet in the same handle.
        const QByteArray key =
            QByteArray::number(style) + ' ' + QByteArray::number(width) + ' ' + QByteArray::number(color);
        // A key not found gives 0, which is never a handle.
        quint32 handle = FPens.value(key);
        if (!handle) {
            handle = FNextHandle++;
            FPens.insert(key, handle);
            TEmfRecord record(EMR_CREATEPEN);
            record.U32(handle);
            record.U32(style);
            record.I32(width);
            // The width is stored as a point, of which only x counts.
            record.I32(0);
            record.U32(color);
            Add(record);
        }
        Select(handle, FSelectedPen);
    }

    void SelectBrush(bool AUse) {
        if (!AUse) return Select(NullBrush, FSelectedBrush);
        quint32 style = 0; // BS_SOLID
        quint32 hatch = 0;
        // Style 2 is a hatched brush and the hatch number picks its lines. Brushes without a
        // matching hatch, such as gradients and textures, are written as solid in the colour
        // BrushColor picks.
        switch (FBrush.style()) {
        case Qt::HorPattern:
            style = 2, hatch = 0;
            break;
        case Qt::VerPattern:
            style = 2, hatch = 1;
            break;
        case Qt::FDiagPattern:
            style = 2, hatch = 2;
            break;
        case Qt::BDiagPattern:
            style = 2, hatch = 3;
            break;
        case Qt::CrossPattern:
            style = 2, hatch = 4;
            break;
        case Qt::DiagCrossPattern:
            style = 2, hatch = 5;
            break;
        default:
            break;
        }
        const quint32 color = ColorRef(BrushColor(FBrush));
        const QByteArray key =
            QByteArray::number(style) + ' ' + QByteArray::number(hatch) + ' ' + QByteArray::number(color);
        quint32 handle = FBrushes.value(key);
        if (!handle) {
            handle = FNextHandle++;
            FBrushes.insert(key, handle);
            TEmfRecord record(EMR_CREATEBRUSHINDIRECT);
            record.U32(handle);
            record.U32(style);
            record.U32(color);
            record.U32(hatch);
            Add(record);
        }
        Select(handle, FSelectedBrush);
    }

    void SelectFont(const QFont& AFont, int AHeight, int AEscapement) {
        // LOGFONTW: 5 integers, 8 bytes, the face in 32 UTF-16 units
        TEmfRecord logFont(0);
        // Negative selects by character height, while a positive value would mean the cell height
        // with its leading.
        logFont.I32(-std::max(1, AHeight)); // the character height
        logFont.I32(0);
        // Once for the text line and once for the single characters, so both turn together.
        logFont.I32(AEscapement);
        logFont.I32(AEscapement);
        logFont.I32(AFont.weight());
        logFont.U8(AFont.italic() ? 1 : 0);
        logFont.U8(AFont.underline() ? 1 : 0);
        logFont.U8(AFont.strikeOut() ? 1 : 0);
        logFont.U8(1); // DEFAULT_CHARSET
        logFont.U8(0);
        logFont.U8(0);
        logFont.U8(0);
        logFont.U8(0);
        // At most 31 units, so the 32 of the field end with a zero.
        const QString face = AFont.family().left(31);
        for (int i = 0; i < 32; ++i) logFont.U16(i < face.size() ? face[i].unicode() : 0);
        const QByteArray bytes = logFont.Finish().mid(8);
        quint32 handle = FFonts.value(bytes);
        if (!handle) {
            handle = FNextHandle++;
            FFonts.insert(bytes, handle);
            TEmfRecord record(EMR_EXTCREATEFONTINDIRECTW);
            record.U32(handle);
            record.Bytes(bytes);
            Add(record);
        }
        Select(handle, FSelectedFont);
    }

    void Poly(quint32 AType16, quint32 AType32, const QPolygon& APolygon) {
        if (APolygon.isEmpty()) return;
        const bool small = Fits16(APolygon);
        TEmfRecord record(small ? AType16 : AType32);
        // The bounds are 32-bit in both forms of the record; just the points change their width.
        record.Rect(APolygon.boundingRect());
        record.U32(quint32(APolygon.size()));
        Points(record, APolygon, small);
        Add(record);
    }

    void PolyPolygon(const std::vector<QPolygon>& APolygons) {
        // The outlines are joined because the record wants one bounding box and one run of points.
        // Outlines of 5 and 4 points are written as 2, 9, then 5, 4, then the nine points.
        QPolygon all;
        for (const QPolygon& polygon : APolygons) all << polygon;
        if (all.isEmpty()) return;
        const bool small = Fits16(all);
        TEmfRecord record(small ? EMR_POLYPOLYGON16 : EMR_POLYPOLYGON);
        record.Rect(all.boundingRect());
        record.U32(quint32(APolygons.size()));
        record.U32(quint32(all.size()));
        for (const QPolygon& polygon : APolygons) record.U32(quint32(polygon.size()));
        Points(record, all, small);
        Add(record);
    }

    // ASmall must be the Fits16 result for these same points and match the record type, otherwise
    // the casts would cut coordinates.
    static void Points(TEmfRecord& ARecord, const QPolygon& APolygon, bool ASmall) {
        for (const QPoint& point : APolygon) {
            if (ASmall) {
                ARecord.I16(qint16(point.x()));
                ARecord.I16(qint16(point.y()));
            } else {
                ARecord.I32(point.x());
                ARecord.I32(point.y());
            }
        }
    }

    // The writer owns this engine, so the reference holds for the engine's whole life.
    TQuarvoEmfWriter& FDevice;
    // Set between a successful begin and the following end, and null otherwise.
    std::unique_ptr<QSaveFile> FFile;
    QByteArray FRecords;
    int FRecordCount = 0;
    quint32 FNextHandle = 1;
    QHash<QByteArray, quint32> FPens;
    QHash<QByteArray, quint32> FBrushes;
    QHash<QByteArray, quint32> FFonts;
    quint32 FSelectedPen = 0;
    quint32 FSelectedBrush = 0;
    quint32 FSelectedFont = 0;
    // Wider than a colour value, so that -1 differs from all of them.
    qint64 FTextColor = -1;
    int FFillMode = -1;
    bool FClipSaved = false;
    QRect FClip;
    QPen FPen;
    QBrush FBrush;
    QFont FFont;
    QTransform FTransform;
};

TQuarvoEmfWriter::TQuarvoEmfWriter(const QString& AFileName, QSize APageSize)
    : FFileName(AFileName), FPageSize(APageSize), FEngine(std::make_unique<TQuarvoEmfPaintEngine>(*this)) {}

// Defined below the engine class because unique_ptr must see the complete type to delete it.
TQuarvoEmfWriter::~TQuarvoEmfWriter() = default;

QPaintEngine* TQuarvoEmfWriter::paintEngine() const {
    return FEngine.get();
}

bool TQuarvoEmfWriter::WriteFailed() const {
    return FEngine->WriteFailed;
}

// The numbers must agree with each other and with Header: 254 dots per inch are 10 per millimetre,
// so a width of 2100 is reported as 210 millimetres. The point conversion in drawTextItem relies
// on the same 254.
int TQuarvoEmfWriter::metric(PaintDeviceMetric AMetric) const {
    switch (AMetric) {
    case PdmWidth:
        return FPageSize.width();
    case PdmHeight:
        return FPageSize.height();
    case PdmWidthMM:
        return FPageSize.width() / 10;
    case PdmHeightMM:
        return FPageSize.height() / 10;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 254;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace quarvo
