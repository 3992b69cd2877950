// The GIS fixture of the kernel's drawing test and its picture: a GeoPackage with three layers (labelled points,
// a line, a polygon with a hole) over a GeoTIFF of 100 × 100 cells, all in ETRS89 / UTM zone 32N (EPSG 25832) over
// 500000…501000 east, 5540000…5541000 north. The files are written by ogr2ogr and gdal_translate from texts written
// here; the viewer shows them in an 800 × 800 device.
#pragma once

#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/QuarvoGisRenderer.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "map/kernel/TGIS_LayerVector.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

namespace quarvo::gisfixture {

inline const TGIS_Extent Area{500000, 5540000, 501000, 5541000};
inline const QColor PointColor(220, 30, 30);
inline const QColor AreaColor(0, 150, 60);
inline const QColor RampLow(20, 40, 200);
inline const QColor RampHigh(250, 220, 40);

// The GDAL tools write small files, but on a machine busy with the sanitizer suite a run has taken over a minute.
inline constexpr int ToolTimeoutMs = 300000;

// Runs the tool; its error output when it fails, else empty.
inline QString Run(const QString& AProgram, const QStringList& AArguments) {
    QProcess Process;
    Process.start(AProgram, AArguments);
    if (!Process.waitForFinished(ToolTimeoutMs) || Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
        return AProgram + QStringLiteral(": ") + QString::fromUtf8(Process.readAllStandardError()) +
               Process.errorString();
    return {};
}

// The output of a tool that must succeed; "failed: " and its error output when it fails.
inline QString Output(const QString& AProgram, const QStringList& AArguments) {
    QProcess process;
    process.start(AProgram, AArguments);
    if (!process.waitForFinished(ToolTimeoutMs) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool WriteText(const QString& AFileName, const QByteArray& AText) {
    QFile File(AFileName);
    return File.open(QIODevice::WriteOnly) && File.write(AText) == AText.size();
}

// Writes fixture.gpkg (layers "points" with NAME, "line", "area") and fixture.tif into the folder; the error text
// of the first failing step, else empty.
inline QString WriteFixture(const QString& AFolder) {
    const QDir Dir(AFolder);
    const QByteArray Collection = "{\"type\":\"FeatureCollection\",\"features\":[";
    const QByteArray Points = Collection + "{\"type\":\"Feature\",\"properties\":{\"NAME\":\"BH "
                                           "1\"},\"geometry\":{\"type\":\"Point\",\"coordinates\":[500200,5540800]}},"
                                           "{\"type\":\"Feature\",\"properties\":{\"NAME\":\"BH "
                                           "2\"},\"geometry\":{\"type\":\"Point\",\"coordinates\":[500500,5540650]}},"
                                           "{\"type\":\"Feature\",\"properties\":{\"NAME\":\"BH "
                                           "3\"},\"geometry\":{\"type\":\"Point\",\"coordinates\":[500800,5540750]}}]}";
    const QByteArray Line =
        Collection + "{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"LineString\",\"coordinates\":"
                     "[[500100,5540900],[500400,5540700],[500900,5540950]]}}]}";
    const QByteArray Polygon =
        Collection + "{\"type\":\"Feature\",\"properties\":{},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":["
                     "[[500100,5540100],[500900,5540100],[500900,5540500],[500100,5540500],[500100,5540100]],"
                     "[[500400,5540200],[500600,5540200],[500600,5540400],[500400,5540400],[500400,5540200]]]}}]}";
    const QString Package = Dir.filePath(QStringLiteral("fixture.gpkg"));
    QFile::remove(Package);
    const std::pair<const char*, const QByteArray*> Layers[] = {
        {"points", &Points}, {"line", &Line}, {"area", &Polygon}};
    for (const auto& [Name, Text] : Layers) {
        const QString Source = Dir.filePath(QLatin1String(Name) + QStringLiteral(".geojson"));
        if (!WriteText(Source, *Text)) return Source;
        QStringList Arguments{QStringLiteral("-f"),         QStringLiteral("GPKG"), QStringLiteral("-a_srs"),
                              QStringLiteral("EPSG:25832"), QStringLiteral("-nln"), QLatin1String(Name)};
        if (QFile::exists(Package)) Arguments << QStringLiteral("-update");
        const QString Error = Run(QStringLiteral("ogr2ogr"), Arguments << Package << Source);
        if (!Error.isEmpty()) return Error;
    }
    // the grid: the value of a cell is its row from the top (0 to 99)
    QByteArray Grid = "ncols 100\nnrows 100\nxllcorner 500000\nyllcorner 5540000\ncellsize 10\nNODATA_value -9999\n";
    for (int Row = 0; Row < 100; ++Row) {
        QByteArray Values;
        for (int Column = 0; Column < 100; ++Column) Values += QByteArray::number(Row) + ' ';
        Grid += Values.trimmed() + '\n';
    }
    const QString Ascii = Dir.filePath(QStringLiteral("grid.asc"));
    if (!WriteText(Ascii, Grid)) return Ascii;
    return Run(QStringLiteral("gdal_translate"),
               {QStringLiteral("-q"), QStringLiteral("-of"), QStringLiteral("GTiff"), QStringLiteral("-a_srs"),
                QStringLiteral("EPSG:25832"), Ascii, Dir.filePath(QStringLiteral("fixture.tif"))});
}

// The viewer over the folder's fixture: the grid at the bottom (through its colour ramp), the area, the line, the
// labelled points on top, showing the whole area.
inline void FillViewer(IGIS_Viewer& AViewer, const QString& AFolder) {
    const QDir Dir(AFolder);
    AViewer.SetSize(QSize(800, 800));
    AViewer.SetEPSG(25832);
    auto Grid = TGIS_LayerPixel::OpenFile(Dir.filePath(QStringLiteral("fixture.tif")));
    Grid->SetColorRamp(RampLow, RampHigh, 0, 99);
    AViewer.Add(std::move(Grid));
    auto Polygons = TGIS_LayerVector::OpenFile(Dir.filePath(QStringLiteral("fixture.gpkg")), QStringLiteral("area"));
    Polygons->Params().SetColorValue(QLatin1String(TGIS_ParamsList::AreaColor), AreaColor);
    Polygons->Params().SetIntValue(QLatin1String(TGIS_ParamsList::AreaOutlineWidth), 2);
    AViewer.Add(std::move(Polygons));
    auto Line = TGIS_LayerVector::OpenFile(Dir.filePath(QStringLiteral("fixture.gpkg")), QStringLiteral("line"));
    Line->Params().SetIntValue(QLatin1String(TGIS_ParamsList::LineWidth), 3);
    AViewer.Add(std::move(Line));
    auto Points = TGIS_LayerVector::OpenFile(Dir.filePath(QStringLiteral("fixture.gpkg")), QStringLiteral("points"));
    SetDefaultPointLayerStyle(*Points);
    Points->Params().SetColorValue(QLatin1String(TGIS_ParamsList::MarkerColor), PointColor);
    Points->Params().SetValue(QLatin1String(TGIS_ParamsList::LabelField), QStringLiteral("NAME"));
    Points->Params().SetColorValue(QLatin1String(TGIS_ParamsList::LabelColor), Qt::black);
    AViewer.Add(std::move(Points));
    AViewer.SetVisibleExtent(Area);
}

} // namespace quarvo::gisfixture
