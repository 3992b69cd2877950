// A pixel layer of the GIS kernel on a GDAL raster dataset: its grid, band values at a map point, and its picture
// for an extent (through a warped copy when the viewer's system differs). A single band is drawn through the colour
// ramp, or in grey from its minimum to its maximum without one; three or more bands are red, green, blue (and
// alpha); cells that hold the no-data value are transparent.
#pragma once

#include "map/kernel/TGIS_Layer.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QVector>

#include <memory>

typedef void* GDALDatasetH;

namespace quarvo {

class TGIS_LayerPixel : public TGIS_Layer {
public:
    ~TGIS_LayerPixel() override;

    // The layer of a raster file. A missing file raises 3692 "The file %s does not exist."; a file GDAL cannot
    // open as a raster raises the program's error with GDAL's messages. With ADrivers (GDAL's short names) only
    // those drivers may read it: a file of a known kind is not handed to every reader GDAL has.
    static std::unique_ptr<TGIS_LayerPixel> OpenFile(const QString& AFileName, const QStringList& ADrivers = {});
    // A grid of one 32-bit floating-point band in memory: ACols × ARows cells over the extent (north up), in the
    // system of the code (0: none), every cell without data (GridNoData). A size below 1 cell raises.
    static std::unique_ptr<TGIS_LayerPixel> CreateGrid(const TGIS_Extent& AExtent, int ACols, int ARows, int AEPSG);
    // The layer of a raster dataset, which it takes over; the system is the dataset's.
    static std::unique_ptr<TGIS_LayerPixel> FromDataset(GDALDatasetH ADataset, const QString& AName);
    static constexpr double GridNoData = -99999;

    // The file the layer was opened from; empty for a grid in memory.
    QString Path() const { return FPath; }
    // A new layer on the same cells that shares nothing with this one (so that another thread may read it): the
    // file opened again, or a copy in memory. The name, caption, parameters and ramp are copied.
    std::unique_ptr<TGIS_LayerPixel> CreateCopy() const;
    // The dataset, for the kernel's raster operations; a caller that writes cells calls DataChanged afterwards.
    GDALDatasetH Dataset() const { return FDataset; }
    void DataChanged();
    // The smallest and largest value of the band (from 1) over the cells with data; false when none has data.
    bool MinMax(int ABand, double& AMin, double& AMax) const;

    int Width() const;
    int Height() const;
    int BandsCount() const;
    TGIS_Extent Extent() const override;
    // Places the grid over the extent, the file left as it is (a world file given by hand). An extent with a
    // coordinate that is not a number, or without width or height, changes nothing.
    void SetExtent(const TGIS_Extent& AExtent);

    // The values of all bands of the cell at the map point (layer system). False when the point lies outside the
    // grid or every band holds its no-data value there; a band without data there gives NaN.
    bool GetBandValues(double AX, double AY, QVector<double>& AValues) const;
    // The value of one band (from 1). False outside the grid, for a band that does not exist, or when the cell
    // holds the band's no-data value.
    bool GetBandValue(double AX, double AY, int ABand, double& AValue) const;

    // Writes a copy of the whole grid (every band, its system and no-data values) into a new file of the GDAL
    // driver ("GTiff", ...). A refusal of GDAL raises the program's error with GDAL's messages.
    void ExportToFile(const QString& AFileName, const QString& ADriver) const;

    // A single band's colours: ALow at AMin, AHigh at AMax, linear between them (and clamped outside).
    void SetColorRamp(const QColor& ALow, const QColor& AHigh, double AMin, double AMax);
    bool HasColorRamp() const { return FHasRamp; }

    // The picture of the part of the layer inside the extent (in the system ATarget; none: the layer's) at the
    // size, in ARGB32 premultiplied; transparent where the layer has no data or does not reach.
    QImage Render(const TGIS_Extent& AExtent, const QSize& ASize, OGRSpatialReferenceH ATarget) const;

protected:
    TGIS_LayerPixel() = default;
    // Replaces the layer's dataset by the raster that GDAL opens for the connection text (a file name or a
    // service description); its system becomes the layer's. A text GDAL cannot open as a raster raises the
    // program's error: the line AFirstLine, then GDAL's messages. The layer keeps its previous dataset then.
    void OpenDataset(const QByteArray& AConnection, const QString& AFirstLine);

private:
    // The grid cell of the map point in the dataset; false outside.
    bool Cell(GDALDatasetH ADataset, double AX, double AY, int& AColumn, int& ARow) const;
    // The dataset to draw in the target system: the layer's own, or a warped copy kept for the last target.
    GDALDatasetH DatasetFor(OGRSpatialReferenceH ATarget) const;

    GDALDatasetH FDataset = nullptr;
    QString FPath;
    GDALDatasetH FPlacedSource = nullptr; // the file's dataset under a placed grid
    mutable GDALDatasetH FWarped = nullptr;
    mutable QByteArray FWarpedTarget;
    bool FHasRamp = false;
    QColor FRampLow, FRampHigh;
    double FRampMin = 0, FRampMax = 1;
};

} // namespace quarvo
