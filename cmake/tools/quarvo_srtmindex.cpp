// Build helper: writes the index of the SRTM elevation tiles that the program embeds (":/rcdata/SRTM").
//
//   quarvo_srtmindex <output file>
//
// The file is a ZIP archive of one entry, "srtm.geojson": a FeatureCollection with one Polygon feature per 5° cell
// between 60° south and 60° north, all 72 × 24 cells, with the properties "name" (srtm_XX_YY, XX = 1 + floor((lon +
// 180) / 5) from 01 to 72 west to east, YY = 1 + floor((60 - lat) / 5) from 01 to 24 north to south) and "size" (0:
// the download size is not known beforehand). A footprint is its cell enlarged by half a cell of 3 arc seconds
// (0.0004167°) on every side. The index holds no data of the tile server: a cell without land simply fails its
// download. The entry carries a fixed time, so that every build gives the same bytes.
#include "quarvo_toolzip.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QString>

#include <cstdio>

namespace {

constexpr double Margin = 0.0004167;

QByteArray Number(double AValue) {
    return QByteArray::number(AValue, 'g', QLocale::FloatingPointShortest);
}

QByteArray Index() {
    QByteArray text = "{\n\"type\": \"FeatureCollection\",\n\"name\": \"srtm\",\n\"features\": [\n";
    bool first = true;
    for (int y = 1; y <= 24; ++y) {
        for (int x = 1; x <= 72; ++x) {
            const double west = -180 + (x - 1) * 5 - Margin, east = -180 + x * 5 + Margin;
            const double north = 60 - (y - 1) * 5 + Margin, south = 60 - y * 5 - Margin;
            const QByteArray name = "srtm_" + QByteArray::number(x).rightJustified(2, '0') + '_' +
                                    QByteArray::number(y).rightJustified(2, '0');
            const auto corner = [](double AX, double AY) { return '[' + Number(AX) + ", " + Number(AY) + ']'; };
            if (!first) text += ",\n";
            first = false;
            text += "{\"type\": \"Feature\", \"properties\": {\"name\": \"" + name +
                    "\", \"size\": 0}, \"geometry\": {\"type\": \"Polygon\", \"coordinates\": [[" +
                    corner(west, south) + ", " + corner(east, south) + ", " + corner(east, north) + ", " +
                    corner(west, north) + ", " + corner(west, south) + "]]}}";
        }
    }
    text += "\n]\n}\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quarvo_srtmindex <output file>\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !quarvo_tools::WriteArchive(file, "srtm.geojson", Index())) {
        std::fprintf(stderr, "quarvo_srtmindex: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
