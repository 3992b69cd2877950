#include "map/convert/RegisterMapConvertHooks.h"

#include "map/convert/TVYRAFormatConverter.h"
#include "map/kernel/TGIS_LayerPixel.h"
#include "objects/graphics/QuarvoGeothermicLookups.h"
#include "queries/QuarvoQueryHooks.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <map>
#include <mutex>

namespace quarvo {

namespace {

// The name, time stamp and size of the file and of its side files (the files of the same name up to the first dot,
// such as a shape file's .dbf and .shx), in name order: a GIS tool that edits only the attributes rewrites the .dbf.
QStringList FileState(const QFileInfo& AFile) {
    QStringList state;
    const QFileInfoList files =
        AFile.dir().entryInfoList({AFile.baseName() + QStringLiteral(".*")}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files)
        state << file.fileName() + QLatin1Char('|') + file.lastModified().toString(Qt::ISODateWithMs) +
                     QLatin1Char('|') + QString::number(file.size());
    return state;
}

// The GIS files the attribute look-up opened, by name, with the state of their files when they were opened.
struct TOpenedGISFile {
    QStringList State;
    std::unique_ptr<TGIS_Layer> Layer;
};

struct TGISLookupFiles {
    std::mutex Lock;
    std::map<QString, TOpenedGISFile> Files;
};

// Never destroyed: the GIS libraries may be gone when static objects are destroyed at the end of the program.
TGISLookupFiles& GISLookupFiles() {
    static TGISLookupFiles* files = new TGISLookupFiles;
    return *files;
}

// The look-up of the hook: the file is opened on its first look-up and kept; a file that changed since is opened
// again, and one that is gone raises 3692 as a first opening does.
bool LookUpGISFile(double X, double Y, const QString& AGISFile, const QString& AFieldName, int ASourceEPSG,
                   QVariant& AValue) {
    TGISLookupFiles& cache = GISLookupFiles();
    const std::lock_guard guard(cache.Lock);
    const QFileInfo info(AGISFile);
    const QStringList state = info.exists() ? FileState(info) : QStringList();
    auto found = cache.Files.find(AGISFile);
    if (found != cache.Files.end() && (state.isEmpty() || found->second.State != state)) {
        cache.Files.erase(found);
        found = cache.Files.end();
    }
    if (found == cache.Files.end()) {
        std::unique_ptr<TGIS_Layer> layer = OpenGisFile(AGISFile);
        found = cache.Files.emplace(AGISFile, TOpenedGISFile{state, std::move(layer)}).first;
    }
    TVYRAFormatConverter converter;
    return converter.GetFieldValueFromLayer(X, Y, *found->second.Layer, AFieldName, AValue, ASourceEPSG);
}

} // namespace

void ForgetGISLookupFiles() {
    TGISLookupFiles& cache = GISLookupFiles();
    const std::lock_guard guard(cache.Lock);
    cache.Files.clear();
}

void RegisterMapConvertHooks() {
    TQuarvoQueryHooks& hooks = QuarvoQueryHooks();
    hooks.EPSGBoundings_ValidatePoint = [](int AEPSG, double X, double Y) {
        TVYRAFormatConverter converter;
        return converter.EPSGBoundings_ValidatePoint(X, Y, AEPSG);
    };
    hooks.EPSGBoundings_ValidatePointInPolygon = [](int AEPSG, double X, double Y) {
        TVYRAFormatConverter converter;
        return converter.EPSGBoundings_ValidatePointInPolygon(X, Y, AEPSG);
    };
    hooks.GISFieldValueAtPoint = LookUpGISFile;
    // the terrain model's first band
    TerrainElevationAtPoint = [](double X, double Y, const QString& ADGMFile, double& AElevation) {
        TVYRAFormatConverter converter;
        const std::unique_ptr<TGIS_LayerPixel> grid = TGIS_LayerPixel::OpenFile(ADGMFile);
        QVariant value;
        if (!converter.GetFieldValueFromLayer(X, Y, *grid, QStringLiteral("1"), value, 0)) return false;
        AElevation = value.toDouble();
        return true;
    };
}

} // namespace quarvo
