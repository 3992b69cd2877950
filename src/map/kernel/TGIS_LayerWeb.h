// The web layers of the GIS kernel: pixel layers whose picture a map service delivers through GDAL's WMS and WMTS
// drivers. Each is made with its path (the service's address or a layer-definition text) and connects when it is
// opened; until then it has no picture and must not reach a viewer.
//
// Addresses come from stored maps and archive documents. GDAL would also open local files, "/vsi" paths and inline
// service descriptions from such texts, so every address is checked first: only http and https addresses with a
// host are accepted, and the service descriptions handed to GDAL are written here (XML-escaped), never taken from
// the text. A refused address or a service GDAL cannot open raises the program's error (8516 "Server URL" with the
// address, then GDAL's messages); the layer then stays unopened.
#pragma once

#include "map/kernel/TGIS_LayerPixel.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace quarvo {

// True for an http or https address with a host (scheme case ignored).
bool GisIsWebAddress(const QString& AAddress);
// Raises 8516 with the address unless GisIsWebAddress accepts it.
void GisCheckWebAddress(const QString& AAddress);

// The value of the name in lines of "name=value" (name case ignored, lines split at CR or LF, "[...]" lines and
// lines without "=" skipped); empty when missing.
QString GisDefinitionValue(const QString& AText, const QString& AName);

// GDAL's tile description (its WMS driver with the TMS mini-driver) of a tile-layer definition text: the tiles of
// "Url1=" in the web-Mercator grid (EPSG 3857) from level 0 to 19, 256 pixels a side, four bands, the tile cache in
// ACacheFolder (none when empty). The address takes "{z}"/"{level}", "{x}"/"{col}" and "{y}"/"{row}" as the level,
// column and row; without any of them "/{z}/{x}/{y}." and the "Format=" (png when missing) are appended. A missing
// or refused "Url1=" raises 8516.
QByteArray GisTileDescription(const QString& ADefinition, const QString& ACacheFolder);
// GDAL's WMTS description of a layer-definition text with "Url=" (the service's capabilities address), "Layer=",
// "ImageFormat=" and "TileMatrixSet="; the same cache and refusal as above.
QByteArray GisWMTSDescription(const QString& ADefinition, const QString& ACacheFolder);
// The folder of GDAL's tile cache: "gdalwms" in the program's cache location.
QString GisWebCacheFolder();

// A tile service: the path is the whole tile-layer definition text.
class TGIS_LayerWebTiles : public TGIS_LayerPixel {
public:
    TGIS_LayerWebTiles() = default;
    QString Path() const { return FPath; }
    void SetPath(const QString& AValue) { FPath = AValue; }
    void Open();

private:
    QString FPath;
};

// A web map service. The path is the service's address; further lines after a carriage return ("?" CR
// "FORMAT=image/png") add parameters of its map requests. Open reads the service's capabilities and takes the
// first offered layer whose name is in LayersToUse (the first layer without any), in the forced system when one
// is set.
class TGIS_LayerWMS : public TGIS_LayerPixel {
public:
    TGIS_LayerWMS() = default;
    QString Path() const { return FPath; }
    void SetPath(const QString& AValue) { FPath = AValue; }
    // The path's address: its first line without a trailing "?".
    QString Address() const;
    QStringList& LayersToUse() { return FLayersToUse; }
    // 0: the system the service offers first.
    int ForcedEPSG() const { return FForcedEPSG; }
    void SetForcedEPSG(int AValue) { FForcedEPSG = AValue; }
    // The systems ("EPSG:n") GDAL read from the capabilities for the opened layer; empty before Open.
    const QStringList& OfferedCoordinateSystems() const { return FOffered; }
    void Open();
    // Opens again with the current settings.
    void ReOpen() { Open(); }
    // The layers the service at the path offers, in its order: each with its name and title.
    static std::vector<std::pair<QString, QString>> ReadSubLayers(const QString& APath);

private:
    QString FPath;
    QStringList FLayersToUse;
    int FForcedEPSG = 0;
    QStringList FOffered;
};

// A web map tile service: the path is its layer-definition text.
class TGIS_LayerWMTS : public TGIS_LayerPixel {
public:
    TGIS_LayerWMTS() = default;
    QString Path() const { return FPath; }
    void SetPath(const QString& AValue) { FPath = AValue; }
    void Open();

private:
    QString FPath;
};

} // namespace quarvo
