// The demo borehole log exported as a DXF file from the page of the graphics window, beside the file as an
// independent reader (ezdxf) found it, drawn here from what it read: lines, polylines, circles, arcs, ellipses,
// solid fills and texts in the colours of their indices, each block's content where it is inserted.
#include "ShotScenes.h"

#include "document/QuarvoGraphicDXFExport.h"
#include "document/TQClass_Graphic.h"
#include "primitives/TQClass_ACADColors.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "support/DXFReader.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace quarvo::shots {

namespace {

// Draws what ezdxf read, one drawing unit at AZoom pixels, Y upwards from APageHeight.
class TDXFPicture {
public:
    // APageHeight is in drawing units, not in pixels, because At subtracts Y from it before it
    // applies the zoom. The painter is only borrowed and must outlive this object.
    TDXFPicture(QPainter& APainter, const QJsonObject& ARead, double AZoom, double APageHeight)
        : FPainter(APainter), FBlocks(ARead.value(QLatin1String("block_entities")).toObject()), FZoom(AZoom),
          FPageHeight(APageHeight) {
        // Color searches this table, so it has to be filled before the first Draw.
        FColors = CreateRoot<TQClass_ACADColors>();
        FColors->FillDefaultColors();
    }

    // ADepth counts how many block inserts lead to these entities; the page's own entities are at
    // 0.
    void Draw(const QJsonArray& AEntities, int ADepth = 0) {
        for (const QJsonValue& value : AEntities) DrawEntity(value.toObject(), ADepth);
    }

private:
    // Turns Y over, since drawings count it upwards and the painter downwards. With a page height
    // of 297 and a zoom of 2, the point (10, 287) lands at pixel (20, 20).
    QPointF At(double X, double Y) const { return {X * FZoom, (FPageHeight - Y) * FZoom}; }
    // Needs an array of at least two numbers; further ones, such as a Z, are ignored.
    QPointF At(const QJsonValue& APoint) const {
        return At(APoint.toArray()[0].toDouble(), APoint.toArray()[1].toDouble());
    }
    // An index that the table does not hold falls back to black, which stays visible on the white
    // page.
    QColor Color(int AIndex) const {
        for (int i = 0; i < FColors->Count(); ++i)
            if (auto* color = dynamic_cast<TQClass_ACADColor*>(FColors->At(i)); color && color->ColorIndex() == AIndex)
                return QColor(color->Red(), color->Green(), color->Blue());
        return Qt::black;
    }
    QPolygonF Polygon(const QJsonArray& APoints) const {
        QPolygonF polygon;
        for (const QJsonValue& point : APoints) polygon << At(point);
        return polygon;
    }
    // The points of an elliptic arc from parameter AStart to AEnd, counter-clockwise.
    QPolygonF Curve(double CX, double CY, double AX, double AY, double ARatio, double AStart, double AEnd) const {
        // An end that is not beyond the start means the arc passes through zero: 270 to 90 degrees
        // becomes 270 to 450. Equal values give a full turn.
        if (AEnd <= AStart) AEnd += 2 * std::numbers::pi;
        QPolygonF points;
        // 96 steps make 97 points, both ends included, so a full circle closes on itself with
        // chords of 3.75 degrees.
        const int steps = 96;
        for (int i = 0; i <= steps; ++i) {
            const double t = AStart + (AEnd - AStart) * i / steps;
            // The centre plus cos(t) times the major axis plus sin(t) times the minor one, which
            // is the major axis turned left by 90 degrees and scaled by ARatio. With the axis (4,
            // 0) and ratio 0.5, a quarter turn gives the offset (0, 2).
            points << At(CX + AX * std::cos(t) - ARatio * AY * std::sin(t),
                         CY + AY * std::cos(t) + ARatio * AX * std::sin(t));
        }
        return points;
    }

    // Dispatches on the type name, and an entity of another type draws nothing. Keys that are
    // absent read as 0, false or empty, so the shared values can be fetched before the type is
    // known.
    void DrawEntity(const QJsonObject& E, int ADepth) {
        const QString type = E.value(QLatin1String("type")).toString();
        const QColor color = Color(E.value(QLatin1String("color")).toInt());
        // Pen and brush are set anew for each entity, so that the missing pen and the solid brush
        // of a HATCH do not carry over to the next one.
        FPainter.setPen(QPen(color, 1));
        FPainter.setBrush(Qt::NoBrush);
        const QJsonArray points = E.value(QLatin1String("points")).toArray();
        const auto number = [&](const char* AKey) { return E.value(QLatin1String(AKey)).toDouble(); };
        const QJsonArray center = E.value(QLatin1String("center")).toArray();
        if (type == u"LINE" || type == u"LWPOLYLINE") {
            const QPolygonF polygon = Polygon(points);
            if (E.value(QLatin1String("closed")).toBool())
                FPainter.drawPolygon(polygon);
            else
                FPainter.drawPolyline(polygon);
        } else if (type == u"HATCH") {
            // Without a pen the fill ends at its boundary and is not widened by an outline.
            FPainter.setPen(Qt::NoPen);
            FPainter.setBrush(color);
            FPainter.drawPolygon(Polygon(points));
        } else if (type == u"CIRCLE" || type == u"ARC") {
            // A circle is the ellipse with major axis (r, 0) and ratio 1, so Curve serves both.
            // ARC angles come in degrees and are converted here.
            const double r = number("radius");
            const double degrees = std::numbers::pi / 180;
            FPainter.drawPolyline(Curve(center[0].toDouble(), center[1].toDouble(), r, 0, 1,
                                        type == u"ARC" ? number("start") * degrees : 0,
                                        type == u"ARC" ? number("end") * degrees : 2 * std::numbers::pi));
        } else if (type == u"ELLIPSE") {
            // The major axis is a vector from the centre and carries both the length and the tilt
            // of the ellipse. Start and end are already parameters in radians and go in
            // unconverted.
            const QJsonArray major = E.value(QLatin1String("major")).toArray();
            FPainter.drawPolyline(Curve(center[0].toDouble(), center[1].toDouble(), major[0].toDouble(),
                                        major[1].toDouble(), number("ratio"), number("start"), number("end")));
        } else if (type == u"TEXT" && !points.isEmpty()) {
            QFont font(QStringLiteral("Arial"));
            // Qt refuses a pixel size of 0, hence the lower limit of 1 for tiny texts. A height of
            // 3 at a zoom of 2 gives 7.8, rounded to 8.
            font.setPixelSize(std::max(1, int(std::lround(number("height") * FZoom * 1.3))));
            FPainter.save();
            FPainter.setFont(font);
            // Moving the origin to the insertion point before rotating makes the text turn about
            // that point; the other order would swing it round the picture's corner.
            FPainter.translate(At(points[0]));
            // The painter turns clockwise for positive angles while the drawing counts
            // counter-clockwise, hence the minus sign.
            FPainter.rotate(-number("rotation"));
            const QString text = E.value(QLatin1String("text")).toString();
            const QFontMetricsF metrics(font);
            const int halign = E.value(QLatin1String("halign")).toInt();
            const int valign = E.value(QLatin1String("valign")).toInt();
            // The shift from the insertion point to the text's left end: a text 40 pixels wide
            // starts at -20 when centred (1), at -40 when right-aligned (2) and at 0 otherwise.
            const double x = halign == 1 ? -metrics.horizontalAdvance(text) / 2
                             : halign == 2 ? -metrics.horizontalAdvance(text)
                                           : 0;
            // drawText takes the baseline, so this moves it: down by the ascent for top alignment
            // (3), by half of that for middle (2), up by the descent for bottom (1). With 0 the
            // insertion point is on the baseline.
            const double y = valign == 3 ? metrics.ascent() : valign == 2 ? metrics.ascent() / 2
                             : valign == 1                  ? -metrics.descent()
                                                            : 0;
            FPainter.drawText(QPointF(x, y), text);
            FPainter.restore();
        } else if (type == u"INSERT" && ADepth < 16) {
            // The depth limit in the condition above ends blocks that insert themselves, directly
            // or in a circle. A name without an entry gives an empty array and draws nothing.
            Draw(FBlocks.value(E.value(QLatin1String("name")).toString()).toArray(), ADepth + 1);
        }
    }

    QPainter& FPainter;
    // Maps a block's name to the array of its entities.
    const QJsonObject FBlocks;
    const double FZoom;
    const double FPageHeight;
    std::unique_ptr<TQClass_ACADColors> FColors;
};

} // namespace

QImage DXFExportOfTheDemoLogScene(TShotSession& Session) {
    // Checked first, so that without the reader no window is opened and no file is written.
    if (!test::EzdxfAvailable()) throw std::runtime_error(test::SkipWithoutEzdxf.toStdString());
    TGRF_MAIN& Graphic = OpenDemoLog(Session, 1);
    TQClass_Graphic* Layout = Graphic.GetActGRFPage()->Graphic();
    if (!Layout) throw std::runtime_error("the graphics window shows no layout");
    // Taken while the log is still shown; its height later sets the scale of the DXF drawing.
    const QImage Window = Picture(Session.MainWindow());
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("demo-log.dxf"));
    ExportGraphicToDXF(*Layout, 1, Path);
    // The page size is copied out while the window is open, because Layout is reached through the
    // window's page and is not used after the close below.
    const double PageX = Layout->GetPageSizeX();
    const double PageY = Layout->GetPageSizeY();
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_GrfMain);
    Settle();

    QString Error;
    // The file is read while Dir still exists. A reader error and a drawing without entities both
    // end the scene, so that no blank page passes for a result.
    const QJsonObject Read = test::ReadDXF(Path, Error);
    if (!Error.isEmpty()) throw std::runtime_error(Error.toStdString());
    if (Read.value(QLatin1String("entities")).toArray().isEmpty()) throw std::runtime_error("the DXF file is empty");
    // the page at the height of the window's picture; a drawing unit of 1 mm or 1 cm holds 10 or 100 page units
    const int Units = Read.value(QLatin1String("units")).toInt();
    const double Unit = Units == 4 ? 10 : Units == 5 ? 100 : 1;
    // Pixels per page unit. A window 990 pixels high and a page of 2970 units give 1/3; with
    // millimetres as drawing unit, the picture gets 10/3 pixels per millimetre and a page height
    // of 297.
    const double Zoom = Window.height() / PageY;
    // Rounded up, so that a broken pixel at the right edge is not cut off.
    QImage File(int(std::ceil(PageX * Zoom)), Window.height(), QImage::Format_RGB32);
    File.fill(Qt::white);
    {
        // The inner block ends this painter before File is drawn into the combined picture.
        QPainter Painter(&File);
        Painter.setRenderHint(QPainter::Antialiasing);
        TDXFPicture(Painter, Read, Zoom * Unit, PageY / Unit).Draw(Read.value(QLatin1String("entities")).toArray());
        Painter.setPen(Qt::gray);
        // With a pen one pixel wide, drawRect reaches one pixel beyond the width and height it is
        // given; without the adjustment the right and bottom lines would fall outside the image.
        Painter.drawRect(File.rect().adjusted(0, 0, -1, -1));
    }
    QImage Both(Window.width() + 8 + File.width(), Window.height(), QImage::Format_RGB32);
    Both.fill(Qt::white);
    QPainter Painter(&Both);
    Painter.drawImage(0, 0, Window);
    Painter.drawImage(Window.width() + 8, 0, File);
    return Both;
}

} // namespace quarvo::shots
