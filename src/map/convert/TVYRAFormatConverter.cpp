#include "map/convert/TVYRAFormatConverter.h"

#include "core/TQuarvoStream.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "map/kernel/QuarvoGisCoordinateSystem.h"
#include "platform/Exceptions.h"
#include "runtime/io/QuarvoZip.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointF>

#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

namespace quarvo {

// The polygons of the areas of use in file order, each with its code and rings (longitude, latitude).
struct TEPSGPolygons {
    struct TPolygon {
        int Code = 0;
        QList<QList<QPointF>> Rings;
    };
    std::vector<TPolygon> Items;
};

namespace {

constexpr int WGS84 = 4326;

// The first entry of the embedded archive.
QByteArray ResourceEntry(const QString& AName) {
    QFile file(QStringLiteral(":/rcdata/") + AName);
    if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Resource ") + AName + " not found");
    TQuarvoStream stream(file.readAll());
    UnzipStreamInPlace(stream);
    return stream.data();
}

// The parsed data stays for the rest of the process once read: it never changes, and the hooks make a converter
// per call.
std::shared_ptr<const QHash<int, TEPSGBoundingExtent>> BuiltInBoundings() {
    static std::mutex lock;
    static std::shared_ptr<const QHash<int, TEPSGBoundingExtent>>* data = nullptr;
    const std::lock_guard<std::mutex> guard(lock);
    if (!data)
        data = new std::shared_ptr<const QHash<int, TEPSGBoundingExtent>>(
            std::make_shared<const QHash<int, TEPSGBoundingExtent>>(
                ReadEPSGBoundings(ResourceEntry(QStringLiteral("EPSGBoundings")))));
    return *data;
}

QList<QPointF> ReadRing(const QJsonArray& ARing) {
    QList<QPointF> ring;
    ring.reserve(ARing.size());
    for (const QJsonValue& position : ARing) {
        const QJsonArray xy = position.toArray();
        if (xy.size() >= 2) ring.append(QPointF(xy.at(0).toDouble(), xy.at(1).toDouble()));
    }
    return ring;
}

TEPSGPolygons ReadEPSGPolygons(const QByteArray& AText) {
    TEPSGPolygons polygons;
    const QJsonArray features = QJsonDocument::fromJson(AText).object().value(QLatin1String("features")).toArray();
    for (const QJsonValue& value : features) {
        const QJsonObject feature = value.toObject();
        const QJsonValue epsg = feature.value(QLatin1String("properties")).toObject().value(QLatin1String("EPSG"));
        const int code = epsg.isString() ? epsg.toString().toInt() : epsg.toInt();
        const QJsonObject geometry = feature.value(QLatin1String("geometry")).toObject();
        const QString type = geometry.value(QLatin1String("type")).toString();
        const QJsonArray coordinates = geometry.value(QLatin1String("coordinates")).toArray();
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
    const double cross = (B.x() - A.x()) * (P.y() - A.y()) - (B.y() - A.y()) * (P.x() - A.x());
    if (std::abs(cross) > 1e-12 * std::max(1.0, std::abs(B.x() - A.x()) + std::abs(B.y() - A.y()))) return false;
    return P.x() >= std::min(A.x(), B.x()) && P.x() <= std::max(A.x(), B.x()) && P.y() >= std::min(A.y(), B.y()) &&
           P.y() <= std::max(A.y(), B.y());
}

// Even-odd rule over every ring (the rings after the first are holes); a point on an edge lies inside.
bool PolygonHolds(const TEPSGPolygons::TPolygon& APolygon, const QPointF& P) {
    bool inside = false;
    for (const QList<QPointF>& ring : APolygon.Rings) {
        const qsizetype n = ring.size();
        for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
            const QPointF& a = ring.at(i);
            const QPointF& b = ring.at(j);
            if (OnSegment(P, a, b)) return true;
            if ((a.y() > P.y()) != (b.y() > P.y()) &&
                P.x() < (b.x() - a.x()) * (P.y() - a.y()) / (b.y() - a.y()) + a.x())
                inside = !inside;
        }
    }
    return inside;
}

} // namespace

QHash<int, TEPSGBoundingExtent> ReadEPSGBoundings(const QByteArray& AText) {
    QHash<int, TEPSGBoundingExtent> boundings;
    QByteArrayView text(AText);
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    const auto number = [](QByteArrayView AValue) {
        bool ok = false;
        const double value = AValue.trimmed().toDouble(&ok);
        return ok ? value : std::numeric_limits<double>::quiet_NaN();
    };
    for (const QByteArray& line : text.toByteArray().split('\n')) {
        const QList<QByteArray> values = line.trimmed().split(',');
        bool ok = false;
        const int code = values.at(0).trimmed().toInt(&ok);
        if (!ok || boundings.contains(code)) continue;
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

bool TVYRAFormatConverter::CoordConvert(bool A3D, int ASourceEPSG, int ADestEPSG, double AX, double AY, double AZ,
                                        double& OutX, double& OutY, double& OutZ) {
    if (ASourceEPSG == ADestEPSG) {
        OutX = AX;
        OutY = AY;
        OutZ = AZ;
        return true;
    }
    if (ADestEPSG == 0 || ASourceEPSG == 0) return false;
    const auto key = std::make_pair(ASourceEPSG, ADestEPSG);
    auto found = FTransformations.find(key);
    if (found == FTransformations.end()) {
        auto source = FSourceSystems.find(ASourceEPSG);
        if (source == FSourceSystems.end())
            source = FSourceSystems.emplace(ASourceEPSG, GetGisCoordinateSystemByEPSG(ASourceEPSG)).first;
        const auto dest = GetGisCoordinateSystemByEPSG(ADestEPSG);
        std::shared_ptr<TGisCoordinateTransformation> transformation;
        if (source->second && dest) transformation = TGisCoordinateTransformation::Between(*source->second, *dest);
        found = FTransformations.emplace(key, std::move(transformation)).first;
    }
    if (!found->second) return false;
    double z = A3D ? AZ : 0;
    if (!found->second->Transform(AX, AY, A3D ? &z : nullptr)) return false;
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

bool TVYRAFormatConverter::Coord2SystemCoord(TDestSC ADestSystem, double AX, double AY, double AZ, double& OutX,
                                             double& OutY, double& OutZ, int EPSGCode) {
    if (EPSGCode == 0) return false;
    const auto system = GetGisCoordinateSystemByEPSG(EPSGCode);
    if (!system) return false;
    const auto dest =
        ADestSystem == TDestSC::DCS_GeoCS ? system->GeographicSystem() : TGisCoordinateSystem::FromEPSG(WGS84);
    const auto transformation = dest ? TGisCoordinateTransformation::Between(*system, *dest) : nullptr;
    if (!transformation || !transformation->Transform(AX, AY, &AZ)) return false;
    OutX = AX;
    OutY = AY;
    OutZ = AZ;
    return true;
}

const QHash<int, TEPSGBoundingExtent>& TVYRAFormatConverter::EPSGBoundings() {
    if (!FEPSGBoundings) FEPSGBoundings = BuiltInBoundings();
    return *FEPSGBoundings;
}

TEPSGBoundingExtent TVYRAFormatConverter::EPSGBoundings_GetExtent(int AEPSGCode) {
    return EPSGBoundings().value(AEPSGCode, TEPSGBoundingExtent{});
}

bool TVYRAFormatConverter::ToWGS84(int AEPSGCode, double& AX, double& AY) {
    if (AEPSGCode == WGS84) return true;
    return CoordConvert2D(AEPSGCode, WGS84, AX, AY, AX, AY);
}

bool TVYRAFormatConverter::EPSGBoundings_ValidatePoint(double AX, double AY, int aepsg) {
    const auto found = EPSGBoundings().constFind(aepsg);
    if (found == EPSGBoundings().constEnd() || !ToWGS84(aepsg, AX, AY)) return false;
    const TEPSGBoundingExtent& extent = *found;
    if (!(extent.YMin <= AY && AY <= extent.YMax)) return false;
    // an area across the antimeridian runs from its west eastwards past 180 to its east
    if (extent.XMin > extent.XMax) return AX >= extent.XMin || AX <= extent.XMax;
    return extent.XMin <= AX && AX <= extent.XMax;
}

bool TVYRAFormatConverter::EPSGBoundings_ValidatePointInPolygon(double AX, double AY, int aepsg) {
    if (!ToWGS84(aepsg, AX, AY)) return false;
    if (!FEPSGPolygons) FEPSGPolygons = BuiltInPolygons();
    const QPointF point(AX, AY);
    for (const TEPSGPolygons::TPolygon& polygon : FEPSGPolygons->Items)
        if (polygon.Code == aepsg && PolygonHolds(polygon, point)) return true;
    return false;
}

} // namespace quarvo
