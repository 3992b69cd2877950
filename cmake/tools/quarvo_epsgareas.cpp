// Build helper: writes the areas of use of the EPSG coordinate reference systems that the program embeds
// (":/rcdata/EPSGBoundings", ":/rcdata/EPSGPolygons") from the PROJ database of this installation.
//
//   quarvo_epsgareas <output folder>
//
// Both are ZIP archives of one entry:
//   EPSGBoundings  EPSGBoundings.txt, UTF-8 with a byte-order mark, the header line
//                  "coord_ref_sys_code,AREA_SOUTH_BOUND_LAT,AREA_NORTH_BOUND_LAT,AREA_WEST_BOUND_LON,AREA_EAST_BOUND_LON"
//                  and one line per code, ascending, in degrees;
//   EPSGPolygons   EPSGPolygons.geojson, the FeatureCollection "EPSG_boundingboxes" with one Polygon feature per
//                  rectangle (property "EPSG", the code as text); an area across the antimeridian gives two
//                  rectangles, one each side.
// Every EPSG system with an area of use is listed, deprecated ones too (stored data may still carry their codes).
// The entries carry a fixed time, so that the same database gives the same bytes.
#include "quarvo_toolzip.h"

#include <proj.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct TArea {
    int Code = 0;
    double West = 0, South = 0, East = 0, North = 0;
};

QByteArray Number(double AValue) {
    return QByteArray::number(AValue, 'g', QLocale::FloatingPointShortest);
}

std::vector<TArea> ReadAreas() {
    PJ_CONTEXT* context = proj_context_create();
    if (!context) return {};
    proj_context_set_enable_network(context, 0);
    proj_log_level(context, PJ_LOG_NONE);
    PROJ_CRS_LIST_PARAMETERS* parameters = proj_get_crs_list_parameters_create();
    parameters->allow_deprecated = 1;
    int count = 0;
    PROJ_CRS_INFO** list = proj_get_crs_info_list_from_database(context, "EPSG", parameters, &count);
    proj_get_crs_list_parameters_destroy(parameters);
    std::vector<TArea> areas;
    for (int i = 0; list && i < count; ++i) {
        bool ok = false;
        const int code = QByteArray(list[i]->code).toInt(&ok);
        if (!ok) continue;
        PJ* crs = proj_create_from_database(context, "EPSG", list[i]->code, PJ_CATEGORY_CRS, 0, nullptr);
        if (!crs) continue;
        TArea area;
        area.Code = code;
        // PROJ gives -1000 for the values of a system without an area
        if (proj_get_area_of_use(context, crs, &area.West, &area.South, &area.East, &area.North, nullptr) &&
            area.West > -1000 && area.South > -1000 && area.East > -1000 && area.North > -1000)
            areas.push_back(area);
        proj_destroy(crs);
    }
    proj_crs_info_list_destroy(list);
    proj_context_destroy(context);
    std::sort(areas.begin(), areas.end(), [](const TArea& A, const TArea& B) { return A.Code < B.Code; });
    areas.erase(
        std::unique(areas.begin(), areas.end(), [](const TArea& A, const TArea& B) { return A.Code == B.Code; }),
        areas.end());
    return areas;
}

QByteArray Boundings(const std::vector<TArea>& AAreas) {
    QByteArray text = "\xEF\xBB\xBF"
                      "coord_ref_sys_code,AREA_SOUTH_BOUND_LAT,AREA_NORTH_BOUND_LAT,AREA_WEST_BOUND_LON,"
                      "AREA_EAST_BOUND_LON\n";
    for (const TArea& area : AAreas)
        text += QByteArray::number(area.Code) + ',' + Number(area.South) + ',' + Number(area.North) + ',' +
                Number(area.West) + ',' + Number(area.East) + "\n";
    return text;
}

QByteArray Rectangle(int ACode, double AWest, double ASouth, double AEast, double ANorth) {
    const QByteArray w = Number(AWest), s = Number(ASouth), e = Number(AEast), n = Number(ANorth);
    return "{\"type\":\"Feature\",\"properties\":{\"EPSG\":\"" + QByteArray::number(ACode) +
           "\"},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[" + w + ',' + s + "],[" + e + ',' + s + "],[" +
           e + ',' + n + "],[" + w + ',' + n + "],[" + w + ',' + s + "]]]}}";
}

QByteArray Polygons(const std::vector<TArea>& AAreas) {
    QByteArray text = "{\n\"type\":\"FeatureCollection\",\n\"name\":\"EPSG_boundingboxes\",\n\"features\":[\n";
    bool first = true;
    const auto add = [&](const QByteArray& AFeature) {
        if (!first) text += ",\n";
        text += AFeature;
        first = false;
    };
    for (const TArea& area : AAreas) {
        if (area.West > area.East) {
            add(Rectangle(area.Code, area.West, area.South, 180, area.North));
            add(Rectangle(area.Code, -180, area.South, area.East, area.North));
        } else {
            add(Rectangle(area.Code, area.West, area.South, area.East, area.North));
        }
    }
    text += "\n]\n}\n";
    return text;
}

using quarvo_tools::WriteArchive;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarvo_epsgareas <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "quarvo_epsgareas: cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<TArea> areas = ReadAreas();
    if (areas.empty()) {
        std::fprintf(stderr, "quarvo_epsgareas: the PROJ database gives no areas of use\n");
        return 1;
    }
    if (!WriteArchive(folder + QStringLiteral("/EPSGBoundings"), "EPSGBoundings.txt", Boundings(areas)) ||
        !WriteArchive(folder + QStringLiteral("/EPSGPolygons"), "EPSGPolygons.geojson", Polygons(areas))) {
        std::fprintf(stderr, "quarvo_epsgareas: cannot write the archives in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
