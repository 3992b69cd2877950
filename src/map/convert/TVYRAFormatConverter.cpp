/*
 * Converts coordinates, geometries, tables and layers between EPSG systems and between file forms.
 * A converter object caches the systems and transformations it has looked up, so a run of calls
 * with the same pair of codes builds them once; the embedded area-of-use data is parsed once per
 * process and shared between converters. Table rows become shapes through the AddPointsToLayer and
 * AddObjectsToLayer paths, where event handlers can adjust a point or fill a shape, and
 * GISFileToTable goes the other way. File output ends in ExportMapLayer, which picks the driver by
 * extension and swaps the finished files in for the old ones. The SQLite functions at the end
 * write a vector layer to a database and rebuild it from a definition text.
 */
#include "map/convert/TVYRAFormatConverter.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/QDO_GisLayerSQLite.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "elements/TQClass_VYRA_Geometry.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "map/kernel/QuarvoGisKernel.h"
#include "map/kernel/TGIS_Geometry.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/ScopedValue.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoZip.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QTemporaryDir>

#include <cpl_conv.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

namespace quarvo {

// The polygons of the areas of use in file order, each with its code and rings (longitude, latitude).
struct TEPSGPolygons {
    // One closed part of an area. A MultiPolygon feature is stored as several of these with the
    // same Code, so a search by code has to look past the first match.
    struct TPolygon {
        int Code = 0;
        QList<QList<QPointF>> Rings;
    };
    std::vector<TPolygon> Items;
};

namespace {

// Both area-of-use tests move the point into this system first, because the embedded extents and
// polygons are held as longitude and latitude.
constexpr int WGS84 = 4326;

// The first entry of the embedded archive.
QByteArray ResourceEntry(const QString& AName) {
    QFile file(QStringLiteral(":/rcdata/") + AName);
    // A missing resource throws instead of giving empty data; empty data would parse without error
    // and make each area test answer false.
    if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Resource ") + AName + " not found");
    TQuarvoStream stream(file.readAll());
    // The stream is replaced by its unpacked content, so data() below must come after this call.
    UnzipStreamInPlace(stream);
    return stream.data();
}

// The parsed data stays for the rest of the process once read: it never changes, and the hooks make a converter
// per call.
std::shared_ptr<const QHash<int, TEPSGBoundingExtent>> BuiltInBoundings() {
    static std::mutex lock;
    static std::shared_ptr<const QHash<int, TEPSGBoundingExtent>>* data = nullptr;
    // The lock is held while the data is parsed: a second thread waits for the result instead of
    // parsing it again. If reading throws, data stays null and the next call tries again.
    const std::lock_guard<std::mutex> guard(lock);
    if (!data)
        data = new std::shared_ptr<const QHash<int, TEPSGBoundingExtent>>(
            std::make_shared<const QHash<int, TEPSGBoundingExtent>>(
                ReadEPSGBoundings(ResourceEntry(QStringLiteral("EPSGBoundings")))));
    // Callers get a share of the data. The static pointer is never deleted, so no static
    // destructor takes the data away while the process ends.
    return *data;
}

// Reads one ring of GeoJSON positions. A position with fewer than two numbers is left out, and a
// third number, the height, is ignored, so [8.5, 47.3, 400] becomes the point (8.5, 47.3).
QList<QPointF> ReadRing(const QJsonArray& ARing) {
    QList<QPointF> ring;
    ring.reserve(ARing.size());
    for (const QJsonValue& position : ARing) {
        const QJsonArray xy = position.toArray();
        if (xy.size() >= 2) ring.append(QPointF(xy.at(0).toDouble(), xy.at(1).toDouble()));
    }
    return ring;
}

// Reads a GeoJSON feature collection. Text that is not valid JSON gives an empty object at each
// step of the look-up and so a result with no items, not an error.
TEPSGPolygons ReadEPSGPolygons(const QByteArray& AText) {
    TEPSGPolygons polygons;
    const QJsonArray features = QJsonDocument::fromJson(AText).object().value(QLatin1String("features")).toArray();
    for (const QJsonValue& value : features) {
        const QJsonObject feature = value.toObject();
        const QJsonValue epsg = feature.value(QLatin1String("properties")).toObject().value(QLatin1String("EPSG"));
        // The code may stand in the file as a number or as text. Text that is no number becomes 0,
        // and the feature is still kept under that code.
        const int code = epsg.isString() ? epsg.toString().toInt() : epsg.toInt();
        const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
        const QString type = geometry.value(QLatin1String("type")).toString();
        const QJsonArray coordinates = geometry.value(QLatin1String("coordinates")).toArray();
        // A Polygon's coordinates are a list of rings, a MultiPolygon's a list of such lists. Both
        // are brought to the same form here, so a MultiPolygon of three parts gives three items
        // with one code. Other geometry types give no parts and are dropped.
        QList<QJsonArray> parts;
        if (type == QLatin1String("Polygon"))
            parts.append(coordinates);
        else if (type == QLatin1String("MultiPolygon"))
            for (const QJsonValue& part : coordinates) parts.append(part.toArray());
        for (const QJsonArray& part : parts) {
            TEPSGPolygons::TPolygon polygon;
            polygon.Code = code;
            for (const QJsonValue& ring : part) polygon.Rings.append(ReadRing(ring.toArray()));
            polygons.Items.push_back(std::move(polygon));
        }
    }
    return polygons;
}

// Works like BuiltInBoundings, with a lock and a pointer of its own, so that a caller who needs
// just the extents does not wait for the polygons to be parsed.
std::shared_ptr<const TEPSGPolygons> BuiltInPolygons() {
    static std::mutex lock;
    static std::shared_ptr<const TEPSGPolygons>* data = nullptr;
    const std::lock_guard<std::mutex> guard(lock);
    if (!data)
        data = new std::shared_ptr<const TEPSGPolygons>(
            std::make_shared<const TEPSGPolygons>(ReadEPSGPolygons(ResourceEntry(QStringLiteral("EPSGPolygons")))));
    return *data;
}

// True when the point lies on the segment.
bool OnSegment(const QPointF& P, const QPointF& A, const QPointF& B) {
    // The cross product is zero when the three points are in line. It grows with the length of the
    // edge, so the tolerance grows with it too, but never falls below 1e-12 for short edges.
    const double cross = (B.x() - A.x()) * (P.y() - A.y()) - (B.y() - A.y()) * (P.x() - A.x());
    if (std::abs(cross) > 1e-12 * std::max(1.0, std::abs(B.x() - A.x()) + std::abs(B.y() - A.y()))) return false;
    // Being in line is not enough. For A (0, 0) and B (10, 0), the point (12, 0) has a cross
    // product of 0 but lies past the end, and this box test turns it down. A segment of no length
    // accepts just its own point.
    return P.x() >= std::min(A.x(), B.x()) && P.x() <= std::max(A.x(), B.x()) && P.y() >= std::min(A.y(), B.y()) &&
           P.y() <= std::max(A.y(), B.y());
}

// Even-odd rule over every ring (the rings after the first are holes); a point on an edge lies inside.
bool PolygonHolds(const TEPSGPolygons::TPolygon& APolygon, const QPointF& P) {
    bool inside = false;
    for (const QList<QPointF>& ring : APolygon.Rings) {
        const qsizetype n = ring.size();
        // Pairs each point with the one before it, and the first with the last, so a ring is
        // closed whether or not the file repeats its first point. An empty ring starts with j = -1
        // but never enters the loop.
        for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
            const QPointF& a = ring.at(i);
            const QPointF& b = ring.at(j);
            // Tested before the crossing count, which gives no steady answer for points on an
            // edge. It applies to the edges of holes as well, so a point on the rim of a hole
            // counts as inside.
            if (OnSegment(P, a, b)) return true;
            // Counts the edges crossed by a ray running towards greater x. In a square from 0 to
            // 10, the point (5, 5) crosses just the right edge: one flip, inside. With a hole from
            // 4 to 6 the ray also crosses x = 6: two flips, outside. The unequal comparisons of y
            // count a shared corner once and also rule out a division by zero on level edges.
            if ((a.y() > P.y()) != (b.y() > P.y()) &&
                P.x() < (b.x() - a.x()) * (P.y() - a.y()) / (b.y() - a.y()) + a.x())
                inside = !inside;
        }
    }
    return inside;
}

} // namespace

// Reads lines of code, YMin, YMax, XMin, XMax, so latitudes come before longitudes. The line
// "1000,-60,-30,170,-170" gives latitudes -60 to -30 and an area that runs from 170 east across
// the antimeridian to 170 west.
QHash<int, TEPSGBoundingExtent> ReadEPSGBoundings(const QByteArray& AText) {
    QHash<int, TEPSGBoundingExtent> boundings;
    QByteArrayView text(AText);
    // A UTF-8 byte order mark has to go first: left in place, it would stick to the first code,
    // which would then fail to read and lose its line.
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    // An unreadable number becomes NaN, not 0. Comparisons with NaN are false, so an area with
    // such a bound holds no point in EPSGBoundings_ValidatePoint, while a 0 would pass for a real
    // bound.
    const auto number = [](QByteArrayView AValue) {
        bool ok = false;
        const double value = AValue.trimmed().toDouble(&ok);
        return ok ? value : std::numeric_limits<double>::quiet_NaN();
    };
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        const QList<QByteArray> values = line.trimmed().split(',');
        bool ok = false;
        const int code = values.at(0).trimmed().toInt(&ok);
        // Skips blank lines, headings and whatever else does not start with a whole number. For a
        // code that appears twice the first line wins.
        if (!ok || boundings.contains(code)) continue;
        // A line that is too short gives NaN for the missing bounds, the same as an unreadable
        // number.
        const auto value = [&](qsizetype AIndex) {
            return AIndex < values.size() ? number(values.at(AIndex)) : std::numeric_limits<double>::quiet_NaN();
        };
        TEPSGBoundingExtent extent;
        extent.YMin = value(1);
        extent.YMax = value(2);
        extent.XMin = value(3);
        extent.XMax = value(4);
        boundings.insert(code, extent);
    }
    return boundings;
}

TVYRAFormatConverter::TVYRAFormatConverter() = default;
TVYRAFormatConverter::~TVYRAFormatConverter() = default;

// Shared by the 2-D and 3-D forms. The inputs are taken by value and the outputs written last, so
// a caller may pass the same variables for both, as ToWGS84 does, and they keep their values when
// the result is false.
bool TVYRAFormatConverter::CoordConvert(bool A3D, int ASourceEPSG, int ADestEPSG, double AX, double AY, double AZ,
                                        double& OutX, double& OutY, double& OutZ) {
    // Equal codes copy the values without a look-up, even when both are 0 or unknown. This has to
    // stand before the test for 0, otherwise 0 to 0 would fail.
    if (ASourceEPSG == ADestEPSG) {
        OutX = AX;
        OutY = AY;
        OutZ = AZ;
        return true;
    }
    if (ADestEPSG == 0 || ASourceEPSG == 0) return false;
    const auto transformation = Transformation(ASourceEPSG, ADestEPSG);
    if (!transformation) return false;
    double z = A3D ? AZ : 0;
    // Transform changes AX and AY in place. Without a height it gets a null pointer, and OutZ then
    // becomes 0 whatever AZ was.
    if (!transformation->Transform(AX, AY, A3D ? &z : nullptr)) return false;
    OutX = AX;
    OutY = AY;
    OutZ = A3D ? z : 0;
    return true;
}

bool TVYRAFormatConverter::CoordConvert2D(int ASourceEPSG, int ADestEPSG, double AX, double AY, double& OutX,
                                          double& OutY) {
    double z = 0; // the 2-D form has no height to give
    return CoordConvert(false, ASourceEPSG, ADestEPSG, AX, AY, 0, OutX, OutY, z);
}

bool TVYRAFormatConverter::CoordConvert3D(int ASourceEPSG, int ADestEPSG, double AX, double AY, double AZ, double& OutX,
                                          double& OutY, double& OutZ) {
    return CoordConvert(true, ASourceEPSG, ADestEPSG, AX, AY, AZ, OutX, OutY, OutZ);
}

bool TVYRAFormatConverter::Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double& OutX, double& OutY,
                                             int EPSGCode) {
    double z = 0; // the 2-D form has no height to give
    return Coord2SystemCoord(ADestSystem, AX, AY, 0, OutX, OutY, z, EPSGCode);
}

// Moves a point of the given system to longitude and latitude. The transformation is built anew
// for each call, as the cache of Transformation is keyed by two codes and the target here may be a
// system without a code at hand. The outputs stay untouched when the result is false.
bool TVYRAFormatConverter::Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double AZ, double& OutX,
                                             double& OutY, double& OutZ, int EPSGCode) {
    if (EPSGCode == 0) return false;
    const auto system = GetGisCoordinateSystemByEPSG(EPSGCode);
    if (!system) return false;
    // DCS_GeoCS keeps the system's own geographic system; any other value of the type goes to WGS
    // 84. The two can differ for the same point when the system rests on another datum.
    const auto dest =
        ADestSystem == TDestSC::DCS_GeoCS ? system->GeographicSystem() : TGisCoordinateSystem::FromEPSG(WGS84);
    const auto transformation = dest ? TGisCoordinateTransformation::Between(*system, *dest) : nullptr;
    if (!transformation || !transformation->Transform(AX, AY, &AZ)) return false;
    OutX = AX;
    OutY = AY;
    OutZ = AZ;
    return true;
}

// Takes the process-wide table on first use and holds a share of it, so the returned reference
// stays good as long as the converter does.
const QHash<int, TEPSGBoundingExtent>& TVYRAFormatConverter::EPSGBoundings() {
    if (!FEPSGBoundings) FEPSGBoundings = BuiltInBoundings();
    return *FEPSGBoundings;
}

// An unknown code gives a default extent and no error; a caller that must tell the two apart has
// to look the code up in EPSGBoundings.
TEPSGBoundingExtent TVYRAFormatConverter::EPSGBoundings_GetExtent(int AEPSGCode) {
    return EPSGBoundings().value(AEPSGCode, TEPSGBoundingExtent{});
}

// Replaces AX and AY by longitude and latitude. On failure they keep their values, and the callers
// then answer false without comparing them.
bool TVYRAFormatConverter::ToWGS84(int AEPSGCode, double& AX, double& AY) {
    if (AEPSGCode == WGS84) return true;
    return CoordConvert2D(AEPSGCode, WGS84, AX, AY, AX, AY);
}

bool TVYRAFormatConverter::EPSGBoundings_ValidatePoint(double AX, double AY, int aepsg) {
    const auto found = EPSGBoundings().constFind(aepsg);
    // The code is looked up before the point is moved, so a code without an area costs no
    // transformation. From here on AX is the longitude and AY the latitude.
    if (found == EPSGBoundings().constEnd() || !ToWGS84(aepsg, AX, AY)) return false;
    const TEPSGBoundingExtent& extent = *found;
    // Written as the negation of the wanted range, so that a NaN in a bound or in the point leads
    // to false. The form "AY < YMin or AY > YMax" would let NaN through.
    if (!(extent.YMin <= AY && AY <= extent.YMax)) return false;
    // an area across the antimeridian runs from its west eastwards past 180 to its east
    if (extent.XMin > extent.XMax) return AX >= extent.XMin || AX <= extent.XMax;
    // The usual case, west not greater than east. Across the antimeridian, with XMin 170 and XMax
    // -170, the line above accepts 175 and -175 and turns down 0; this test would turn down all
    // three.
    return extent.XMin <= AX && AX <= extent.XMax;
}

bool TVYRAFormatConverter::EPSGBoundings_ValidatePointInPolygon(double AX, double AY, int aepsg) {
    if (!ToWGS84(aepsg, AX, AY)) return false;
    if (!FEPSGPolygons) FEPSGPolygons = BuiltInPolygons();
    const QPointF point(AX, AY);
    // Goes on past a polygon that does not hold the point, since an area of several parts has one
    // item for each. A code without polygons ends in false.
    for (const TEPSGPolygons::TPolygon& polygon : FEPSGPolygons->Items)
        if (polygon.Code == aepsg && PolygonHolds(polygon, point)) return true;
    return false;
}

// ---- geometries ----

std::shared_ptr<TGisCoordinateTransformation> TVYRAFormatConverter::Transformation(int ASourceEPSG, int ADestEPSG) {
    // The order of the codes matters: the way back is a separate entry.
    const auto key = std::make_pair(ASourceEPSG, ADestEPSG);
    auto found = FTransformations.find(key);
    if (found == FTransformations.end()) {
        auto source = FSourceSystems.find(ASourceEPSG);
        // The source system is kept apart from the transformations, so one source with several
        // targets is looked up once. A code that is not found is stored as null and not asked for
        // again.
        if (source == FSourceSystems.end())
            source = FSourceSystems.emplace(ASourceEPSG, GetGisCoordinateSystemByEPSG(ASourceEPSG)).first;
        const auto dest = GetGisCoordinateSystemByEPSG(ADestEPSG);
        std::shared_ptr<TGisCoordinateTransformation> transformation;
        if (source->second && dest) transformation = TGisCoordinateTransformation::Between(*source->second, *dest);
        // A pair that has no transformation is stored as null too. Callers must test the result,
        // and a later call with that pair fails at once.
        found = FTransformations.emplace(key, std::move(transformation)).first;
    }
    return found->second;
}

// Moves the geometry in place. The caller keeps ownership and should not go on using the geometry
// after false, since nothing here restores it; the callers in this class drop it. Equal codes
// succeed without touching it, also when both are 0.
bool TVYRAFormatConverter::MoveGeometry(void* AGeometry, int ASourceEPSG, int ADestEPSG) {
    if (ASourceEPSG == ADestEPSG) return true;
    if (ASourceEPSG == 0 || ADestEPSG == 0) return false;
    const auto transformation = Transformation(ASourceEPSG, ADestEPSG);
    if (!transformation) return false;
    return GisMoveGeometry(static_cast<OGRGeometryH>(AGeometry),
                           [&](double& X, double& Y, double& Z) { return transformation->Transform(X, Y, &Z); });
}

// A target of 0 means that no move is wanted and gives the text back as it is, even if it cannot
// be parsed. A source of 0 with a real target cannot be moved and gives an empty text, as do
// unreadable text and a failed move.
QString TVYRAFormatConverter::CoordConvertGeometry(const QString& AWKTString, int ASourceEPSG, int ADestEPSG) {
    if (ADestEPSG == 0 || ASourceEPSG == ADestEPSG) return AWKTString;
    if (ASourceEPSG == 0) return {};
    const TGIS_Geometry geometry = GisGeometryFromText(AWKTString);
    if (!geometry) return {};
    const auto moved = static_cast<OGRGeometryH>(geometry.get());
    if (!MoveGeometry(moved, ASourceEPSG, ADestEPSG)) return {};
    return GisGeometryToWKT(moved);
}

// Follows the rules of CoordConvertGeometry for a code of 0, but starts from two numbers and hands
// the geometry to the caller. An empty result means that the point could not be moved.
TGIS_Geometry TVYRAFormatConverter::CoordConvertPoint(double AX, double AY, int ASourceEPSG, int ADestEPSG) {
    TGIS_Geometry point = GisPointGeometry(AX, AY);
    if (ADestEPSG == 0 || ASourceEPSG == ADestEPSG) return point;
    if (ASourceEPSG == 0 || !MoveGeometry(point.get(), ASourceEPSG, ADestEPSG)) return {};
    return point;
}

QPointF TVYRAFormatConverter::WKTPointToPointF(const QString& AWKTPoint) {
    const TGIS_Geometry geometry = GisGeometryFromText(AWKTPoint);
    // NaN marks text that gives no point, since (0, 0) would be a valid place. Test with
    // std::isnan: NaN does not equal itself.
    if (!geometry || OGR_G_IsEmpty(static_cast<OGRGeometryH>(geometry.get())))
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    const QPointF centroid = GisGeometryCentroid(static_cast<OGRGeometryH>(geometry.get()));
    // two single-precision numbers
    return {double(float(centroid.x())), double(float(centroid.y()))};
}

// ---- tables and layers ----

namespace {

// "GEOWKT", also after a table name and a point ("LOC_SITE.GEOWKT"), case ignored.
bool IsGeometryTextField(const QString& AName) {
    // The name matches either as a whole or by what follows its first point.
    const qsizetype point = AName.indexOf(QLatin1Char('.'));
    return AName.compare(QLatin1String("GEOWKT"), Qt::CaseInsensitive) == 0 ||
           (point >= 0 && AName.mid(point + 1).compare(QLatin1String("GEOWKT"), Qt::CaseInsensitive) == 0);
}

} // namespace

// Adds a layer field for each table column that a layer can carry. The geometry text is left out
// because the shape itself holds it. Columns skipped here are later passed over by the value
// copiers, which look for the field by name in the layer.
void TVYRAFormatConverter::CreateStructureFromTable(const TQClass_Table& ATable, TGIS_LayerVector& AVectorLayer) {
    const TQClass_FieldDefs* defs = ATable.TableStructure() ? ATable.TableStructure()->GetFieldDefs() : nullptr;
    if (!defs) return;
    for (int i = 0; i < defs->Count(); ++i) {
        const TQClass_FieldDef* def = defs->FieldDef(i);
        if (!def || IsGeometryTextField(def->Field_Name())) continue;
        switch (def->FieldTypeType()) {
        case TQuarvoFieldType::quarft_Text:
            AVectorLayer.AddField(def->Field_Name(), TGIS_FieldType::String, def->Field_Len());
            break;
        case TQuarvoFieldType::quarft_Int:
            AVectorLayer.AddField(def->Field_Name(), TGIS_FieldType::Number, def->Field_Len());
            break;
        case TQuarvoFieldType::quarft_Double:
            AVectorLayer.AddField(def->Field_Name(), TGIS_FieldType::Float, def->Field_Len(), def->Field_Dec());
            break;
        case TQuarvoFieldType::quarft_Date:
        case TQuarvoFieldType::quarft_TimeStamp:
            AVectorLayer.AddField(def->Field_Name(), TGIS_FieldType::Date);
            break;
        default: // blob, memo and unknown are not carried
            break;
        }
    }
}

void TVYRAFormatConverter::AddPointsToLayer(TQClass_Table& ATable, TGIS_LayerVector& AVectorLayer,
                                            const QString& AXField, const QString& AYField, const QString& AEPSGField,
                                            const QString& /*AINVIDField*/) {
    // Both coordinate columns must exist. They are looked up before the loop, so a wrong name
    // throws before the layer gets its first shape.
    const int x = ATable.FindFieldIndex(AXField);
    if (x < 0) throw EQuarvoError::CreateResFmt(8133, {AXField, AVectorLayer.Caption()});
    const int y = ATable.FindFieldIndex(AYField);
    if (y < 0) throw EQuarvoError::CreateResFmt(8133, {AYField, AVectorLayer.Caption()});
    // An empty or unknown name gives -1, and the points then go in with the coordinates they have
    // in the table.
    const int epsg = AEPSGField.isEmpty() ? -1 : ATable.FindFieldIndex(AEPSGField);
    for (int i = 0; i < ATable.RecordCount(); ++i) {
        TQClass_Record* record = ATable.GetRecord(i);
        if (!record) continue;
        double pointX = record->GetValueReal(x);
        double pointY = record->GetValueReal(y);
        if (epsg >= 0 && OnShapeTransformCoordinate) {
            const int code = record->GetValueInt(epsg);
            // The handler runs before the geometry is built, so that a change it makes to the two
            // values reaches the shape. Codes of 1 and below are taken as no system and the point
            // is left as read.
            if (code > 1) OnShapeTransformCoordinate(pointX, pointY, code);
        }
        // the row's values go with the point into the layer
        AVectorLayer.AddShapeFilled(GisPointGeometry(pointX, pointY), [&](TGIS_Shape& AShape) {
            if (OnShapeAdded) OnShapeAdded(*record, AShape);
        });
    }
}

namespace {

// Writes the text into the shape's field of that name; a field the shape lacks or a value it refuses is passed over.
void SetFieldIgnoringFailure(TGIS_Shape& AShape, const QString& AName, const QString& AValue) {
    if (AShape.Layer()->FindField(AName) < 0) return;
    try {
        AShape.SetField(AName, AValue);
    } catch (const EQuarvoError&) {
        TakeGisErrors();
    }
}

// The geometry kinds whose failing texts are passed over; any other text is an unsupported geometry.
bool HasKnownGeometryKeyword(const QString& AText) {
    const QString text = AText.trimmed();
    // Tests the start of the text, so LINE also covers LINESTRING. MULTIPOINT needs its own entry,
    // as it does not start with POINT.
    for (const char* keyword : {"POINT", "MULTIPOINT", "LINE", "POLYGON"})
        if (text.startsWith(QLatin1String(keyword), Qt::CaseInsensitive)) return true;
    return false;
}

// The layer's system := that of the code as GetCoordinateSystemByEPSG finds it: PROJ's, else the one a *.PRJ file of
// the configuration folder declares; a code that neither knows leaves the layer without a system.
void SetLayerSystemByEPSG(TGIS_Layer& ALayer, int AEPSGCode) {
    try {
        // SetEPSG is used just for codes that FromEPSG knows. Another code goes through the wider
        // look-up and is set by its WKT.
        if (AEPSGCode > 0 && TGisCoordinateSystem::FromEPSG(AEPSGCode)) {
            ALayer.SetEPSG(AEPSGCode);
            return;
        }
        const auto system = AEPSGCode > 0 ? GetGisCoordinateSystemByEPSG(AEPSGCode) : nullptr;
        if (const QString wkt = system ? system->WKT() : QString(); !wkt.isEmpty()) {
            ALayer.SetCSFromWKT(wkt);
            return;
        }
    } catch (const EQuarvoError&) {
        TakeGisErrors();
    }
    // Reached for a code of 0 or less, for a code that gives no WKT and after an error, so a
    // system that the layer had before does not stay.
    ALayer.SetEPSG(0);
}

} // namespace

void TVYRAFormatConverter::AddObjectsToLayer(TQClass_Table& ATable, TGIS_LayerVector& AVectorLayer, int AWKTGEOMIdx,
                                             const QString& AEPSGField, const QString& /*AINVIDField*/,
                                             int AMapEPSGCode) {
    // The system is set before the first shape goes in and also for a table without rows, so the
    // layer carries it in both cases.
    SetLayerSystemByEPSG(AVectorLayer, AMapEPSGCode);
    const int epsg = AEPSGField.isEmpty() ? -1 : ATable.FindFieldIndex(AEPSGField);
    const TQClass_FieldDefs* defs = ATable.TableStructure() ? ATable.TableStructure()->GetFieldDefs() : nullptr;
    const int fieldCount = defs ? defs->Count() : 0;
    for (int i = 0; i < ATable.RecordCount(); ++i) {
        TQClass_Record* record = ATable.GetRecord(i);
        if (!record) continue;
        const QString text = record->GetValue(AWKTGEOMIdx);
        if (text.trimmed().isEmpty()) continue;
        const int code = epsg >= 0 ? record->GetValueInt(epsg) : 0;
        TGIS_Geometry geometry = GisGeometryFromText(text);
        // A row is moved if both its own code and the map's are known. If either is 0, its
        // coordinates are taken as already being in the map's system.
        if (geometry && code != 0 && AMapEPSGCode != 0 &&
            !MoveGeometry(static_cast<OGRGeometryH>(geometry.get()), code, AMapEPSGCode))
            geometry.reset();
        // Reached by text that could not be parsed and by a geometry that could not be moved. With
        // a known keyword the row is left out and the rest goes on; other text stops the load with
        // an error that carries the row's index, counted from 0, and the text itself.
        if (!geometry) {
            if (HasKnownGeometryKeyword(text)) continue;
            throw EQuarvoError::Create(11176, GetTextFmt(11176, {AVectorLayer.Caption(), QString::number(i)}) +
                                                  QLatin1Char('\n') + text);
        }
        const std::unique_ptr<TGIS_Shape> shape = AVectorLayer.AddShape(std::move(geometry));
        for (int f = 0; f < fieldCount; ++f) {
            if (f == AWKTGEOMIdx) continue;
            const QString value = record->GetValue(f);
            // Empty values are not written, so the field stays unset in the shape instead of
            // holding an empty text or a zero.
            if (!value.isEmpty()) SetFieldIgnoringFailure(*shape, defs->GetFieldName(f), value);
        }
        // The handler comes after the values, so it sees a filled shape and what it writes is not
        // overwritten here.
        if (OnShapeAdded) OnShapeAdded(*record, *shape);
    }
}

// Tries the file as a vector layer and then as a grid or picture. The caller owns the result and
// tells the kinds apart with dynamic_cast. If the file does not exist, the first error goes on to
// the caller, as a second try could not succeed.
std::unique_ptr<TGIS_Layer> OpenGisFile(const QString& AFileName) {
    try {
        return TGIS_LayerVector::OpenFile(AFileName);
    } catch (const EQuarvoError&) {
        if (!QFileInfo::exists(AFileName)) throw;
    }
    // Drops the messages of the failed vector attempt, so that they are not mistaken for errors of
    // the raster one.
    ClearGisErrors();
    return TGIS_LayerPixel::OpenFile(AFileName);
}

void TVYRAFormatConverter::GISFileToTable(const QString& AShapeFileName, TQClass_Table& ATable) {
    // A grid or picture has no shapes to give: the table stays as it was.
    const std::unique_ptr<TGIS_Layer> opened = OpenGisFile(AShapeFileName);
    auto* layer = dynamic_cast<TGIS_LayerVector*>(opened.get());
    if (!layer) return;
    TQClass_FieldDefs* defs = ATable.TableStructure()->GetFieldDefs();
    // The two coordinate columns must be the first of the table, because the rows below write them
    // at 0 and 1 and the layer's fields from 2 on. The structure therefore has to be without
    // fields on entry.
    defs->AddDoubleFieldDef(QStringLiteral("XCOORD"), QString());
    defs->AddDoubleFieldDef(QStringLiteral("YCOORD"), QString());
    AddLayerFieldDefs(*layer, *defs);
    QList<TGIS_FieldInfo> fields;
    // The field descriptions are collected once, so the loop over the shapes need not ask the
    // layer again for each value.
    for (int i = 0; i < layer->FieldCount(); ++i) fields.append(layer->FieldInfo(i));
    layer->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        TQClass_Record* record = ATable.AppendRecord();
        const QPointF centroid = AShape.Centroid();
        record->SetValueReal(0, centroid.x());
        record->SetValueReal(1, centroid.y());
        for (int i = 0; i < fields.size(); ++i) {
            const QVariant value = AShape.GetField(fields.at(i).Name);
            // A value the shape does not have leaves the column as the new record made it.
            if (!value.isValid()) continue;
            // Layer field 0 goes to column 2, field 1 to column 3. This holds as long as
            // AddLayerFieldDefs adds one column for each field in the same order.
            const int column = i + 2;
            switch (fields.at(i).FieldType) {
            case TGIS_FieldType::String:
                record->SetValue(column, value.toString());
                break;
            case TGIS_FieldType::Number:
                // The digits come from a 64-bit value, so a number such as 3000000000 is not cut
                // to 32 bits on the way.
                record->SetValue(column, QString::number(value.toLongLong()));
                break;
            case TGIS_FieldType::Boolean:
                record->SetValueInt(column, value.toBool() ? 1 : 0);
                break;
            case TGIS_FieldType::Float:
                record->SetValueReal(column, value.toDouble());
                break;
            case TGIS_FieldType::Date:
                record->SetValueDate(column, FromQDateTime(value.toDateTime()));
                break;
            }
        }
        return true;
    });
}

// Adds one column for each field, in the layer's order, which GISFileToTable relies on for its
// column numbers. Yes-or-no fields become whole numbers, matching the 1 and 0 written there. A
// text field without a width gets 254 characters.
void AddLayerFieldDefs(const TGIS_LayerVector& ALayer, TQClass_FieldDefs& ADefs) {
    for (int i = 0; i < ALayer.FieldCount(); ++i) {
        const TGIS_FieldInfo field = ALayer.FieldInfo(i);
        switch (field.FieldType) {
        case TGIS_FieldType::String:
            ADefs.AddTextFieldDef(field.Name, field.Width > 0 ? field.Width : 254, QString());
            break;
        case TGIS_FieldType::Number:
        case TGIS_FieldType::Boolean:
            ADefs.AddIntFieldDef(field.Name, QString());
            break;
        case TGIS_FieldType::Float:
            ADefs.AddDoubleFieldDef(field.Name, QString());
            break;
        case TGIS_FieldType::Date:
            ADefs.AddDateFieldDef(field.Name, QString());
            break;
        }
    }
}

void CopyRecordValuesToShape(const TQClass_FieldDefs& ADefs, TQClass_Record& ARecord, TGIS_Shape& AShape) {
    // the values in their own kinds, so that numbers and dates do not pass through texts of the user's locale
    for (int f = 0; f < ADefs.Count(); ++f) {
        const QString name = ADefs.GetFieldName(f);
        // Passes over empty values, so that they do not become 0 or a false date, and columns the
        // layer lacks, such as the geometry text that CreateStructureFromTable leaves out.
        if (ARecord.GetValue(f).isEmpty() || AShape.Layer()->FindField(name) < 0) continue;
        QVariant value;
        switch (ADefs.FieldDef(f)->FieldTypeType()) {
        case TQuarvoFieldType::quarft_Text:
            value = ARecord.GetValue(f);
            break;
        case TQuarvoFieldType::quarft_Int:
            value = ARecord.GetValueInt(f);
            break;
        case TQuarvoFieldType::quarft_Double:
            value = ARecord.GetValueReal(f);
            break;
        case TQuarvoFieldType::quarft_Date:
        case TQuarvoFieldType::quarft_TimeStamp:
            value = ToQDateTime(ARecord.GetValueDate(f));
            break;
        default:
            continue;
        }
        // One value that the field refuses is dropped, and the shape keeps its other values.
        try {
            AShape.SetField(name, value);
        } catch (const EQuarvoError&) {
            TakeGisErrors();
        }
    }
}

void TVYRAFormatConverter::DoConvertion(TQClass_Table& ASourceTable, TFormatDestination ADestType,
                                        const QString& AXField, const QString& AYField, const QString& ADestFileName) {
    TGIS_LayerVector layer;
    layer.SetCaption(QFileInfo(ADestFileName).completeBaseName());
    CreateStructureFromTable(ASourceTable, layer);
    // Point shapes are the one target handled; for other values the method returns here and writes
    // no file.
    if (ADestType != TFormatDestination::fd_PointShape) return;
    const TQClass_FieldDefs* defs = ASourceTable.TableStructure()->GetFieldDefs();
    // AddPointsToLayer puts in just the point, so the row's values come through its OnShapeAdded
    // event. The handler holds a plain pointer to the field definitions, which belong to the
    // source table and outlive this call.
    const TShapeAddedEvent copyValues = [defs](TQClass_Record& ARecord, TGIS_Shape& AShape) {
        CopyRecordValuesToShape(*defs, ARecord, AShape);
    };
    const ScopedValue shapeAdded(OnShapeAdded, copyValues);
    // The empty name of the EPSG column switches the coordinate event off: the points are written
    // as they stand in the table.
    AddPointsToLayer(ASourceTable, layer, AXField, AYField, QString());
    QString fileName = ADestFileName;
    // The format code serves the save dialog, which opens when the name is empty; otherwise the
    // extension of the name decides the format. The local copy is needed because the export may
    // change the name.
    ExportMapLayer(layer, 1152, fileName, 0);
}

// Copies the shapes of one type from the drawing into a new layer and exports it. A shape file
// holds a single type, so shapes of other types are left out, apart from polygons turned into
// lines on request.
void TVYRAFormatConverter::DXF2SHP(const QString& ADXFFileName, const QString& ASHPFileName, TGIS_ShapeType AShapeType,
                                   bool ConvertPolyToLine) {
    const std::unique_ptr<TGIS_LayerVector> drawing = TGIS_LayerVector::OpenFile(ADXFFileName);
    TGIS_LayerVector shapes;
    if (drawing->SpatialReference()) shapes.SetEPSG(drawing->EPSG());
    // The names are collected while the fields are added, so every name copied in the loop below
    // exists in both layers.
    QStringList names;
    for (int i = 0; i < drawing->FieldCount(); ++i) {
        const TGIS_FieldInfo field = drawing->FieldInfo(i);
        shapes.AddField(field.Name, field.FieldType, field.Width, field.Decimals);
        names.append(field.Name);
    }
    drawing->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
        TGIS_Geometry geometry;
        // The type is compared first, so ConvertPolyToLine has an effect only when lines are
        // wanted and the shape is a polygon. The geometry is cloned because the new layer takes
        // ownership while the drawing keeps its own.
        if (AShape.ShapeType() == AShapeType)
            geometry = GisCloneGeometry(AShape.Geometry());
        else if (ConvertPolyToLine && AShapeType == TGIS_ShapeType::Arc &&
                 AShape.ShapeType() == TGIS_ShapeType::Polygon)
            geometry = GisPolygonOutline(AShape.Geometry());
        if (!geometry) return true;
        const std::unique_ptr<TGIS_Shape> added = shapes.AddShape(std::move(geometry));
        for (const QString& name : names) added->SetField(name, AShape.GetField(name));
        return true;
    });
    QString fileName = ASHPFileName;
    ExportMapLayer(shapes, 1152, fileName, 0);
}

// Gives the attribute of the shape at the point, or the cell value of a grid. AValue is written
// just before true is returned, so on false the caller's value stands, for instance a default.
bool TVYRAFormatConverter::GetFieldValueFromLayer(double X, double Y, const TGIS_Layer& ALayer,
                                                  const QString& AFieldOrBand, QVariant& AValue, int ASourceEPSG) {
    // X and Y are copies, so they can be moved in place into the layer's system. A point that
    // cannot be moved gives no value, as the untransformed numbers would hit another place.
    if (CoordinateSystemsDiffer(ASourceEPSG, ALayer.EPSG()) && !CoordConvert2D(ASourceEPSG, ALayer.EPSG(), X, Y, X, Y))
        return false;
    if (const auto* vector = dynamic_cast<const TGIS_LayerVector*>(&ALayer)) {
        // The tolerance is 0, so a nearby shape is not taken for a hit.
        const std::unique_ptr<TGIS_Shape> shape = vector->LocateShape(QPointF(X, Y), 0);
        if (!shape) return false;
        AValue = shape->GetField(AFieldOrBand);
        return true;
    }
    if (const auto* pixel = dynamic_cast<const TGIS_LayerPixel*>(&ALayer)) {
        // outside the grid or where the cell holds no data there is no value: the caller keeps its own
        double value = 0;
        // For a grid the field text is the number of the band; text that is no number is passed on
        // as 0.
        if (!pixel->GetBandValue(X, Y, AFieldOrBand.toInt(), value)) return false;
        AValue = value;
        return true;
    }
    return false;
}

bool TVYRAFormatConverter::GetFieldValueFromGISFile(double X, double Y, const QString& AGISFileName,
                                                    const QString& AField, QVariant& AValue, int ASourceEPSG) {
    // The file is opened for this call and closed at its end. For many points of one file, open
    // the layer once and use the form that takes a layer.
    const std::unique_ptr<TGIS_Layer> layer = OpenGisFile(AGISFileName);
    return GetFieldValueFromLayer(X, Y, *layer, AField, AValue, ASourceEPSG);
}

bool TVYRAFormatConverter::GetFieldValueFromGISFile(const TGIS_Layer& ALayer, const QString& AField, double X, double Y,
                                                    QVariant& AValue, int ASourceEPSG) {
    // This form answers for vector layers alone; a grid gives false here, while the form with a
    // file name reads it.
    if (!dynamic_cast<const TGIS_LayerVector*>(&ALayer)) return false;
    return GetFieldValueFromLayer(X, Y, ALayer, AField, AValue, ASourceEPSG);
}

// ---- free functions ----

QString ConvertGeometryWKT(const QString& AWKTString, int ASourceEPSG, int ADestEPSG) {
    // The converter and its cached transformations last for this one call. Code that moves many
    // geometries does better with a converter of its own.
    TVYRAFormatConverter converter;
    return converter.CoordConvertGeometry(AWKTString, ASourceEPSG, ADestEPSG);
}

QPointF WKTPointToPointF(const QString& AWKTPoint) {
    TVYRAFormatConverter converter;
    return converter.WKTPointToPointF(AWKTPoint);
}

QString GetDefaultTilePath() {
    const auto config = CreateRoot<TQClass_VYRA_TMSConfig>();
    config->InitOSMDefaults();
    return config->ServiceConfigString();
}

void StripFieldNamePrefixes(TGIS_LayerVector& ALayer) {
    for (int i = 0; i < ALayer.FieldCount(); ++i) {
        const QString name = ALayer.FieldInfo(i).Name;
        // Cuts at the last point, so "DB.LOC_SITE.NAME" becomes "NAME". Renaming leaves the number
        // and order of the fields as they are, so the loop index stays valid.
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) ALayer.RenameField(i, name.mid(dot + 1));
    }
}

namespace {

// Pairs a format code with the number of the text that holds the filter of the save dialog. The
// code does not choose the driver; FileKindOf does that by extension.
struct TExportFormat {
    int Code;
    quint16 Filter;
};
constexpr TExportFormat ExportFormats[] = {{1105, 8526}, {1145, 8527}, {1152, 5756},
                                           {1153, 8520}, {1154, 8523}, {1156, 5003}};

// The writer of a file, by its extension (case ignored): the OGR or GDAL driver and its options.
struct TFileKind {
    QString Driver;
    bool Raster = false;
    QStringList LayerOptions;
    QStringList DatasetOptions;
    // the files that make one data set, by extension; one file when empty
    QStringList SetExtensions;
};

bool FileKindOf(const QString& AFileName, TFileKind& AKind) {
    // Takes what follows the last point: "roads.v2.shp" is a shape file, and its base name in
    // MoveFileSet is "roads.v2". An unknown extension returns false and leaves AKind untouched.
    const QString ext = QFileInfo(AFileName).suffix().toLower();
    if (ext == QLatin1String("shp"))
        AKind = {QStringLiteral("ESRI Shapefile"),
                 false,
                 {QStringLiteral("ENCODING=UTF-8")},
                 {},
                 {QStringLiteral("shp"), QStringLiteral("shx"), QStringLiteral("dbf"), QStringLiteral("prj"),
                  QStringLiteral("cpg")}};
    else if (ext == QLatin1String("kml"))
        AKind = {QStringLiteral("KML"), false, {}, {}, {}};
    else if (ext == QLatin1String("gml"))
        AKind = {QStringLiteral("GML"), false, {}, {}, {QStringLiteral("gml"), QStringLiteral("xsd")}};
    else if (ext == QLatin1String("mif"))
        AKind = {QStringLiteral("MapInfo File"),
                 false,
                 {},
                 {QStringLiteral("FORMAT=MIF")},
                 {QStringLiteral("mif"), QStringLiteral("mid")}};
    else if (ext == QLatin1String("tab"))
        AKind = {QStringLiteral("MapInfo File"),
                 false,
                 {},
                 {},
                 {QStringLiteral("tab"), QStringLiteral("dat"), QStringLiteral("map"), QStringLiteral("id")}};
    else if (ext == QLatin1String("json") || ext == QLatin1String("geojson"))
        AKind = {QStringLiteral("GeoJSON"), false, {}, {}, {}};
    else if (ext == QLatin1String("gpkg"))
        AKind = {QStringLiteral("GPKG"), false, {}, {}, {}};
    else if (ext == QLatin1String("tif") || ext == QLatin1String("tiff"))
        AKind = {QStringLiteral("GTiff"), true, {}, {}, {}};
    else
        return false;
    // For formats of a single file the extension is kept as typed, since MoveFileSet builds the
    // file name from it: "Map.GPKG" must be found again under that name where case counts.
    if (AKind.SetExtensions.isEmpty()) AKind.SetExtensions.append(QFileInfo(AFileName).suffix());
    return true;
}

// Moves the files of the data set from the temporary folder over the target's: the target's files of the set go
// aside first and come back when a move fails, so that the target holds either the old set or the new one.
void MoveFileSet(const QDir& AFrom, const QString& ATarget, const QStringList& AExtensions) {
    const QFileInfo target(ATarget);
    const QDir into = target.absoluteDir();
    const QString base = target.completeBaseName();
    // The old files wait inside the temporary folder, so they vanish with it after success and
    // need no clearing up here.
    const QDir aside(AFrom.filePath(QStringLiteral(".previous")));
    AFrom.mkpath(QStringLiteral(".previous"));
    QStringList movedAside, movedIn;
    auto undo = [&] {
        // The new files must go first: QFile::rename does not overwrite, so an old file could not
        // return to a name that is still taken.
        for (const QString& name : movedIn) QFile::remove(into.filePath(name));
        for (const QString& name : movedAside) QFile::rename(aside.filePath(name), into.filePath(name));
    };
    for (const QString& ext : AExtensions) {
        const QString name = base + QLatin1Char('.') + ext;
        // The target may have no file for an extension, or none at all on a first export; there is
        // then nothing to put aside.
        if (!QFileInfo::exists(into.filePath(name))) continue;
        if (!QFile::rename(into.filePath(name), aside.filePath(name))) {
            undo();
            throw EQuarvoError::CreateResFmt(1709, {into.filePath(name)});
        }
        movedAside.append(name);
    }
    for (const QString& ext : AExtensions) {
        const QString name = base + QLatin1Char('.') + ext;
        // The driver need not write each file of the set. The old one has already been put aside,
        // so a former .prj, for example, does not stay beside a new shape file that has none.
        if (!QFileInfo::exists(AFrom.filePath(name))) continue;
        if (!QFile::rename(AFrom.filePath(name), into.filePath(name))) {
            undo();
            throw EQuarvoError::CreateResFmt(1709, {into.filePath(name)});
        }
        movedIn.append(name);
    }
}

// The attribute files are written in the layer's code page (a Windows code page number); a layer without one, or
// in UTF-8 (65001), gives a shape file in UTF-8 and a MapInfo file in the driver's own character set.
void UseCodePage(TFileKind& AKind, quint32 ACodePage) {
    if (ACodePage == 0 || ACodePage == 65001) return;
    // The shape file's default option for UTF-8 is replaced, while a MapInfo file keeps its FORMAT
    // option and gets one more. Code page 1252 gives ENCODING=1252 for the first and
    // ENCODING=CP1252 for the second.
    if (AKind.Driver == QLatin1String("ESRI Shapefile"))
        AKind.LayerOptions = {QStringLiteral("ENCODING=") + QString::number(ACodePage)};
    else if (AKind.Driver == QLatin1String("MapInfo File"))
        AKind.LayerOptions.append(QStringLiteral("ENCODING=CP") + QString::number(ACodePage));
}

} // namespace

QString ExportMapLayerFilter(int AFormatCode) {
    for (const TExportFormat& format : ExportFormats)
        if (format.Code == AFormatCode) return GetText(format.Filter);
    // An unknown code gives an empty text, which ExportMapLayer takes as a reason not to open the
    // dialog.
    return {};
}

// Returns false when no file name comes about, that is for a format without a filter or a dialog
// that was not confirmed. Failures while writing are raised as errors. A name chosen in the dialog
// is handed back in AFileName.
bool ExportMapLayer(const TGIS_Layer& ALayer, int AFormatCode, QString& AFileName, int AEPSG) {
    if (AFileName.isEmpty()) {
        const QString filter = ExportMapLayerFilter(AFormatCode);
        if (filter.isEmpty() || !ExecuteSaveDialogFilter(filter, AFileName, QStringLiteral("ExportMapLayer"), false))
            return false;
    }
    TFileKind kind;
    const auto* vector = dynamic_cast<const TGIS_LayerVector*>(&ALayer);
    const auto* pixel = dynamic_cast<const TGIS_LayerPixel*>(&ALayer);
    // The kind of the file must fit the kind of the layer: a vector layer cannot go to .tif nor a
    // grid to .shp. The last part catches a layer of neither kind, which would otherwise pass as a
    // vector one.
    if (!FileKindOf(AFileName, kind) || kind.Raster != (pixel != nullptr) || (!vector && !pixel))
        RaiseGisError(AFileName);
    if (vector) UseCodePage(kind, vector->CodePage());
    // written beside the target and moved over it when complete: a failure leaves the previous file as it was
    const QFileInfo target(AFileName);
    // The folder lies beside the target so that both are normally on one volume, where the files
    // can be moved by renaming. It is removed with its content when the function ends, also after
    // an error.
    QTemporaryDir folder(target.absoluteDir().filePath(QStringLiteral(".export-XXXXXX")));
    if (!folder.isValid()) throw EQuarvoError::CreateResFmt(1709, {AFileName});
    const QString written = QDir(folder.path()).filePath(target.fileName());
    if (vector)
        vector->ExportToFile(written, kind.Driver, AEPSG, kind.LayerOptions, kind.DatasetOptions);
    else
        pixel->ExportToFile(written, kind.Driver);
    MoveFileSet(QDir(folder.path()), AFileName, kind.SetExtensions);
    // Comes after the swap, so a failed export leaves this file alone too. The ending is added to
    // the whole name, as in "roads.shp.fld".
    QFile::remove(AFileName + QStringLiteral(".fld"));
    return true;
}

// ---- the SQLite cache's layers ----

namespace {

// Names the field type for the database. KernelKind reads these words back, so the two functions
// must be changed together; a word it does not know comes back as a text field.
QString SQLiteKind(TGIS_FieldType AType) {
    switch (AType) {
    case TGIS_FieldType::String:
        return QStringLiteral("TEXT");
    case TGIS_FieldType::Number:
        return QStringLiteral("INTEGER");
    case TGIS_FieldType::Float:
        return QStringLiteral("REAL");
    case TGIS_FieldType::Boolean:
        return QStringLiteral("BOOLEAN");
    case TGIS_FieldType::Date:
        return QStringLiteral("DATETIME");
    }
    return QStringLiteral("TEXT");
}

TGIS_FieldType KernelKind(const QString& AKind) {
    if (AKind == QLatin1String("INTEGER")) return TGIS_FieldType::Number;
    if (AKind == QLatin1String("REAL")) return TGIS_FieldType::Float;
    if (AKind == QLatin1String("BOOLEAN")) return TGIS_FieldType::Boolean;
    if (AKind == QLatin1String("DATETIME")) return TGIS_FieldType::Date;
    return TGIS_FieldType::String;
}

// Gives an empty text for a layer without a system, and OpenSQLiteLayer then leaves the rebuilt
// layer without one.
QString SystemWKT(const TGIS_Layer& ALayer) {
    if (!ALayer.SpatialReference()) return {};
    char* text = nullptr;
    OSRExportToWkt(ALayer.SpatialReference(), &text);
    const QString result = QString::fromUtf8(text ? text : "");
    // OSRExportToWkt allocates the text and leaves it to the caller to free, so it is copied into
    // the result first. Freeing a null pointer does nothing.
    VSIFree(text);
    return result;
}

QString SQLiteLayerName(int ALayerId) {
    return QStringLiteral("L_") + QString::number(ALayerId);
}

} // namespace

QString SQLiteLayerDefinition(int ALayerId, const QString& ASQLiteFileName) {
    // OpenSQLiteLayer takes the LAYER and SQLITE lines from this text. Both values go into one arg
    // call, so a file name that contains "%1" is not filled in a second time. For layer 7 the
    // first line is LAYER=L_7.
    return QStringLiteral("LAYER=%1\nSTORAGE=native\nDIALECT=SQLITE\nSQLITE=%2\nLogging=FALSE\nENGINEOPTIONS=16")
        .arg(SQLiteLayerName(ALayerId), ASQLiteFileName);
}

bool ExportLayerToSQLite(int ALayerId, const TGIS_Layer& ALayer, const QString& ASQLiteFileName,
                         const std::function<void(qint64 Count)>& ABusy) {
    // A grid has no shapes to store: the answer is false and the database is not touched.
    const auto* vector = dynamic_cast<const TGIS_LayerVector*>(&ALayer);
    if (!vector) return false;
    QList<TQDO_GisLayerField> fields;
    for (int i = 0; i < vector->FieldCount(); ++i) {
        const TGIS_FieldInfo field = vector->FieldInfo(i);
        fields.append({field.Name, SQLiteKind(field.FieldType)});
    }
    // The shape numbers are listed up front and the shapes fetched one by one as the writer asks
    // for them, so their geometries need not all be in memory at once.
    QList<qint64> uids = vector->FindShapes({});
    qsizetype next = 0;
    QDO_WriteGisLayerSQLite(
        ASQLiteFileName, SQLiteLayerName(ALayerId), SystemWKT(ALayer), fields,
        [&](TQDO_GisLayerShape& AShape) {
            // The writer calls this until it returns false, which marks the end; a layer without
            // shapes says so at the first call.
            if (next >= uids.size()) return false;
            const std::unique_ptr<TGIS_Shape> shape = vector->GetShape(uids.at(next++));
            AShape.Uid = shape->Uid();
            const TGIS_Extent extent = shape->Extent();
            AShape.XMin = extent.XMin;
            AShape.YMin = extent.YMin;
            AShape.XMax = extent.XMax;
            AShape.YMax = extent.YMax;
            AShape.Geometry = GisGeometryToWKB(shape->Geometry());
            // The values go in the order of the field list. OpenSQLiteLayer puts them back by
            // position, so both sides depend on this order.
            for (const TQDO_GisLayerField& field : fields) AShape.Values.append(shape->GetField(field.Name));
            return true;
        },
        ABusy);
    return true;
}

// Rebuilds the layer in memory from the text that SQLiteLayerDefinition makes. The result is null
// when the database read reports failure, so callers must test it.
std::unique_ptr<TGIS_LayerVector> OpenSQLiteLayer(const QString& ALayerDefinition) {
    TGIS_ParamsList definition;
    definition.SetText(ALayerDefinition);
    const QString file = definition.Value(QStringLiteral("SQLITE"), {});
    const QString name = definition.Value(QStringLiteral("LAYER"), {});
    auto layer = std::make_unique<TGIS_LayerVector>();
    QString system;
    QList<TQDO_GisLayerField> fields;
    // The shapes are collected first because the layer needs its system and fields before it can
    // take them, and these are known for certain once the read has ended.
    std::vector<TQDO_GisLayerShape> shapes;
    if (!QDO_ReadGisLayerSQLite(file, name, system, fields,
                                [&](const TQDO_GisLayerShape& AShape) { shapes.push_back(AShape); }))
        return nullptr;
    layer->SetName(name);
    if (!system.isEmpty()) layer->SetCSFromWKT(system);
    // The definition stays with the layer, so it can be asked later where it came from.
    layer->Params().SetText(ALayerDefinition);
    for (const TQDO_GisLayerField& field : fields) layer->AddField(field.Name, KernelKind(field.Kind));
    for (const TQDO_GisLayerShape& stored : shapes) {
        // The stored number is handed over with the shape, so that it can be found under the
        // number it had in the exported layer.
        const std::unique_ptr<TGIS_Shape> shape = layer->AddShape(GisGeometryFromWKB(stored.Geometry), stored.Uid);
        // The fields by position, written to the layer once per shape.
        shape->BeginUpdate();
        // Stops at the shorter of the two lists, so a row with fewer values than fields leaves the
        // remaining fields unset. Null values are passed over for the same effect.
        for (int i = 0; i < fields.size() && i < stored.Values.size(); ++i)
            if (!stored.Values.at(i).isNull()) shape->SetFieldAt(i, stored.Values.at(i));
        shape->EndUpdate();
    }
    return layer;
}

} // namespace quarvo
