/*
 * Wraps a GDAL raster dataset as a layer and answers cell values, extents and pictures from it.
 * The factory functions hand an open dataset to a new layer, which owns it from then on. Up to
 * three handles depend on each other: FWarped draws from FDataset, and after SetExtent FDataset is
 * a VRT over FPlacedSource. SetExtent, OpenDataset and DataChanged therefore drop FWarped, and
 * DatasetFor builds it again when a Render needs it. Failed reads of single cells come back as
 * false, while a failed open, export or raster read for a picture raises.
 */
#include "map/kernel/TGIS_LayerPixel.h"

#include "base/EQuarvoError.h"
#include "map/kernel/QuarvoGisKernel.h"

#include <QFileInfo>
#include <QPainter>

#include <cpl_conv.h>
#include <gdal.h>
#include <gdalwarper.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <cmath>

namespace quarvo {

namespace {

// The no-data value of the band, when it has one.
bool NoData(GDALRasterBandH ABand, double& AValue) {
    // GDAL returns a number even for a band that declares no no-data value, so only Has tells
    // whether AValue means anything.
    int Has = 0;
    AValue = GDALGetRasterNoDataValue(ABand, &Has);
    return Has != 0;
}

bool IsNoData(GDALRasterBandH ABand, double AValue) {
    double Value = 0;
    // NaN counts as no data whether or not the band declares a no-data value; any other value must
    // equal the declared one exactly.
    if (std::isnan(AValue)) return true;
    return NoData(ABand, Value) && (AValue == Value || (std::isnan(Value) && std::isnan(AValue)));
}

QByteArray Wkt(OGRSpatialReferenceH AReference) {
    char* Text = nullptr;
    OSRExportToWkt(AReference, &Text);
    const QByteArray Result(Text ? Text : "");
    // OSR allocates the text for the caller; Result holds its own copy by now.
    VSIFree(Text);
    return Result;
}

} // namespace

TGIS_LayerPixel::~TGIS_LayerPixel() {
    // Closed from the dependent to the source: the warped VRT reads FDataset, and a placed
    // FDataset reads FPlacedSource.
    if (FWarped) GDALClose(FWarped);
    if (FDataset) GDALClose(FDataset);
    if (FPlacedSource) GDALClose(FPlacedSource);
}

std::unique_ptr<TGIS_LayerPixel> TGIS_LayerPixel::OpenFile(const QString& AFileName, const QStringList& ADrivers) {
    if (!QFileInfo::exists(AFileName)) throw EQuarvoError::CreateResFmt(3692, {AFileName});
    GisKernelStart();
    ClearGisErrors();
    TOgrOptions Drivers(ADrivers);
    GDALDatasetH Dataset =
        GDALOpenEx(AFileName.toUtf8().constData(), GDAL_OF_RASTER | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR,
                   Drivers.List(), nullptr, nullptr);
    // A file can open and still hold no band. It is closed here because RaiseGisError leaves by an
    // exception and nothing owns the handle yet.
    if (!Dataset || GDALGetRasterCount(Dataset) < 1) {
        if (Dataset) GDALClose(Dataset);
        RaiseGisError(AFileName);
    }
    // The constructor is protected, so std::make_unique cannot reach it.
    std::unique_ptr<TGIS_LayerPixel> Result(new TGIS_LayerPixel);
    Result->FDataset = Dataset;
    Result->FPath = AFileName;
    Result->SetName(QFileInfo(AFileName).completeBaseName());
    Result->AssignSpatialReference(GDALGetSpatialRef(Dataset));
    return Result;
}

std::unique_ptr<TGIS_LayerPixel> TGIS_LayerPixel::CreateGrid(const TGIS_Extent& AExtent, int ACols, int ARows,
                                                             int AEPSG) {
    // The negated comparisons also refuse an extent whose width or height is NaN, which a plain
    // "<= 0" would let through.
    if (ACols < 1 || ARows < 1 || !(AExtent.Width() > 0) || !(AExtent.Height() > 0))
        throw EQuarvoError::CreateStr(QStringLiteral("grid %1 x %2").arg(ACols).arg(ARows));
    GisKernelStart();
    ClearGisErrors();
    GDALDriverH Driver = GDALGetDriverByName("MEM");
    GDALDatasetH Dataset = Driver ? GDALCreate(Driver, "", ACols, ARows, 1, GDT_Float32, nullptr) : nullptr;
    if (!Dataset) RaiseGisError(QStringLiteral("MEM"));
    // Row 0 lies at the top, hence the negative cell height. An extent of 0 to 100 by 0 to 50 with
    // 10 columns and 5 rows gives {0, 10, 0, 50, 0, -10}.
    double T[6] = {AExtent.XMin, AExtent.Width() / ACols, 0, AExtent.YMax, 0, -AExtent.Height() / ARows};
    GDALSetGeoTransform(Dataset, T);
    GDALRasterBandH Band = GDALGetRasterBand(Dataset, 1);
    GDALSetRasterNoDataValue(Band, GridNoData);
    GDALFillRaster(Band, GridNoData, 0);
    std::unique_ptr<TGIS_LayerPixel> Result(new TGIS_LayerPixel);
    Result->FDataset = Dataset;
    // Result already owns the dataset, so a code that SetEPSG refuses closes it on the way out.
    // The system is also written into the dataset, where exports and copies find it.
    if (AEPSG > 0) {
        Result->SetEPSG(AEPSG);
        GDALSetSpatialRef(Dataset, Result->SpatialReference());
    }
    return Result;
}

std::unique_ptr<TGIS_LayerPixel> TGIS_LayerPixel::FromDataset(GDALDatasetH ADataset, const QString& AName) {
    std::unique_ptr<TGIS_LayerPixel> Result(new TGIS_LayerPixel);
    Result->FDataset = ADataset;
    Result->SetName(AName);
    Result->AssignSpatialReference(GDALGetSpatialRef(ADataset));
    return Result;
}

std::unique_ptr<TGIS_LayerPixel> TGIS_LayerPixel::CreateCopy() const {
    std::unique_ptr<TGIS_LayerPixel> Result;
    if (!FPath.isEmpty()) {
        Result = OpenFile(FPath);
    } else {
        GisKernelStart();
        ClearGisErrors();
        GDALDatasetH Copy = GDALCreateCopy(GDALGetDriverByName("MEM"), "", FDataset, 0, nullptr, nullptr, nullptr);
        if (!Copy) RaiseGisError(Name());
        Result = FromDataset(Copy, Name());
    }
    // OpenFile has named the copy after the file, so this layer's name is set over it.
    Result->SetName(Name());
    Result->SetCaption(Caption());
    Result->SetTransparency(Transparency());
    Result->Params().SetText(Params().Text());
    // The system may have been set after opening, and SetEPSG does not write it into the dataset,
    // so it replaces the one just read from there.
    if (SpatialReference()) Result->AssignSpatialReference(SpatialReference());
    if (FHasRamp) Result->SetColorRamp(FRampLow, FRampHigh, FRampMin, FRampMax);
    return Result;
}

void TGIS_LayerPixel::DataChanged() {
    // The warped VRT may still hold blocks read before the cells changed; dropping it makes the
    // next Render read them anew.
    if (FWarped) GDALClose(FWarped);
    FWarped = nullptr;
    FWarpedTarget.clear();
}

bool TGIS_LayerPixel::MinMax(int ABand, double& AMin, double& AMax) const {
    if (ABand < 1 || ABand > BandsCount()) return false;
    GDALRasterBandH Band = GDALGetRasterBand(FDataset, ABand);
    const int W = Width(), H = Height();
    std::vector<double> Line(size_t(std::max(W, 0)));
    bool Any = false;
    for (int Row = 0; Row < H; ++Row) {
        // Reading row by row needs memory for one line only. A failed read returns false, though
        // AMin and AMax may by then hold values of earlier rows.
        if (GDALRasterIO(Band, GF_Read, 0, Row, W, 1, Line.data(), W, 1, GDT_Float64, 0, 0) != CE_None) {
            ClearGisErrors();
            return false;
        }
        for (double V : Line) {
            if (IsNoData(Band, V)) continue;
            // The first cell with data sets both limits, so the values the caller passed in play
            // no part.
            if (!Any || V < AMin) AMin = V;
            if (!Any || V > AMax) AMax = V;
            Any = true;
        }
    }
    return Any;
}

void TGIS_LayerPixel::OpenDataset(const QByteArray& AConnection, const QString& AFirstLine) {
    GisKernelStart();
    ClearGisErrors();
    GDALDatasetH Dataset = GDALOpenEx(
        AConnection.constData(), GDAL_OF_RASTER | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR, nullptr, nullptr, nullptr);
    // The new dataset is checked before any old handle is closed; that order is what leaves the
    // layer intact when this raises.
    if (!Dataset || GDALGetRasterCount(Dataset) < 1) {
        if (Dataset) GDALClose(Dataset);
        RaiseGisError(AFirstLine);
    }
    if (FWarped) GDALClose(FWarped);
    FWarped = nullptr;
    FWarpedTarget.clear();
    if (FDataset) GDALClose(FDataset);
    if (FPlacedSource) GDALClose(FPlacedSource);
    FPlacedSource = nullptr;
    FDataset = Dataset;
    AssignSpatialReference(GDALGetSpatialRef(Dataset));
}

void TGIS_LayerPixel::SetExtent(const TGIS_Extent& AExtent) {
    if (!FDataset || !std::isfinite(AExtent.XMin) || !std::isfinite(AExtent.YMin) || !std::isfinite(AExtent.XMax) ||
        !std::isfinite(AExtent.YMax) || AExtent.Width() <= 0 || AExtent.Height() <= 0)
        return;
    GisKernelStart();
    ClearGisErrors();
    // An in-memory copy that refers to the file: the new grid never reaches the file or a side file of it.
    GDALDatasetH Placed = GDALCreateCopy(GDALGetDriverByName("VRT"), "", FDataset, 0, nullptr, nullptr, nullptr);
    if (!Placed) RaiseGisError(Name());
    // For 200 x 100 cells over 1000 to 1400 by 500 to 700 this gives {1000, 2, 0, 700, 0, -2}:
    // cells of 2 by 2, counted from the upper left corner.
    double T[6] = {AExtent.XMin, AExtent.Width() / Width(), 0, AExtent.YMax, 0, -AExtent.Height() / Height()};
    GDALSetGeoTransform(Placed, T);
    if (FWarped) GDALClose(FWarped);
    FWarped = nullptr;
    FWarpedTarget.clear();
    // The first placement keeps the original dataset as FPlacedSource, since the VRT reads from
    // it. A later placement closes just the previous VRT and leaves that source open.
    if (FPlacedSource)
        GDALClose(FDataset);
    else
        FPlacedSource = FDataset;
    FDataset = Placed;
}

void TGIS_LayerPixel::ExportToFile(const QString& AFileName, const QString& ADriver) const {
    GisKernelStart();
    ClearGisErrors();
    GDALDriverH Driver = GDALGetDriverByName(ADriver.toUtf8().constData());
    if (!Driver) RaiseGisError(ADriver);
    GDALDatasetH Copy = GDALCreateCopy(Driver, AFileName.toUtf8().constData(), FDataset, 0, nullptr, nullptr, nullptr);
    if (!Copy) RaiseGisError(AFileName);
    GDALClose(Copy);
    // Drivers may write their last blocks on closing, and GDALClose is not asked for a result
    // here, so a failure then shows only as a pending error. Clearing the errors at the start
    // keeps older messages from failing this export.
    if (GisErrorsPending()) RaiseGisError(AFileName);
}

int TGIS_LayerPixel::Width() const {
    return GDALGetRasterXSize(FDataset);
}

int TGIS_LayerPixel::Height() const {
    return GDALGetRasterYSize(FDataset);
}

int TGIS_LayerPixel::BandsCount() const {
    return GDALGetRasterCount(FDataset);
}

TGIS_Extent TGIS_LayerPixel::Extent() const {
    double T[6];
    // Without a geotransform the extent is counted in cells, from 0 to the width and 0 to the
    // height.
    if (GDALGetGeoTransform(FDataset, T) != CE_None) {
        ClearGisErrors();
        return {0, 0, double(Width()), double(Height())};
    }
    // All four corners are computed because a rotated grid can have its extremes at any of them.
    // With {100, 2, 0, 500, 0, -2} and 50 x 25 cells the extent is 100 to 200 by 450 to 500.
    const double X[4] = {T[0], T[0] + Width() * T[1], T[0] + Height() * T[2], T[0] + Width() * T[1] + Height() * T[2]};
    const double Y[4] = {T[3], T[3] + Width() * T[4], T[3] + Height() * T[5], T[3] + Width() * T[4] + Height() * T[5]};
    return {*std::min_element(X, X + 4), *std::min_element(Y, Y + 4), *std::max_element(X, X + 4),
            *std::max_element(Y, Y + 4)};
}

bool TGIS_LayerPixel::Cell(GDALDatasetH ADataset, double AX, double AY, int& AColumn, int& ARow) const {
    double T[6], Inverse[6];
    if (GDALGetGeoTransform(ADataset, T) != CE_None || !GDALInvGeoTransform(T, Inverse)) {
        ClearGisErrors();
        return false;
    }
    // The inverse transform turns map units into fractional cells. With {100, 2, 0, 500, 0, -2}
    // the point (105, 493) gives column 2.5 and row 3.5, so cell 2, 3.
    const double Column = Inverse[0] + AX * Inverse[1] + AY * Inverse[2];
    const double Row = Inverse[3] + AX * Inverse[4] + AY * Inverse[5];
    if (!std::isfinite(Column) || !std::isfinite(Row)) return false;
    // The first edge of the grid belongs to it and the last does not: a column equal to the
    // raster's width would lie one past the last cell.
    if (Column < 0 || Row < 0 || Column >= GDALGetRasterXSize(ADataset) || Row >= GDALGetRasterYSize(ADataset))
        return false;
    AColumn = int(std::floor(Column));
    ARow = int(std::floor(Row));
    return true;
}

bool TGIS_LayerPixel::GetBandValues(double AX, double AY, QVector<double>& AValues) const {
    AValues.clear();
    int Column = 0, Row = 0;
    if (!Cell(FDataset, AX, AY, Column, Row)) return false;
    bool Any = false;
    for (int Band = 1; Band <= BandsCount(); ++Band) {
        double Value = 0;
        const bool Has = GetBandValue(AX, AY, Band, Value);
        // A band without data still takes its place, so the value of band n is at index n - 1.
        AValues.append(Has ? Value : std::nan(""));
        Any = Any || Has;
    }
    return Any;
}

bool TGIS_LayerPixel::GetBandValue(double AX, double AY, int ABand, double& AValue) const {
    int Column = 0, Row = 0;
    if (ABand < 1 || ABand > BandsCount() || !Cell(FDataset, AX, AY, Column, Row)) return false;
    GDALRasterBandH Band = GDALGetRasterBand(FDataset, ABand);
    double Value = 0;
    if (GDALRasterIO(Band, GF_Read, Column, Row, 1, 1, &Value, 1, 1, GDT_Float64, 0, 0) != CE_None) {
        ClearGisErrors();
        return false;
    }
    if (IsNoData(Band, Value)) return false;
    // AValue is written only on success, so a caller's default survives a false.
    AValue = Value;
    return true;
}

void TGIS_LayerPixel::SetColorRamp(const QColor& ALow, const QColor& AHigh, double AMin, double AMax) {
    FHasRamp = true;
    FRampLow = ALow;
    FRampHigh = AHigh;
    FRampMin = AMin;
    FRampMax = AMax;
}

GDALDatasetH TGIS_LayerPixel::DatasetFor(OGRSpatialReferenceH ATarget) const {
    OGRSpatialReferenceH Own = SpatialReference();
    // With no system on one of the sides nothing can be converted, and the cells are drawn as if
    // they were in the target system already.
    if (!ATarget || !Own || OSRIsSame(Own, ATarget)) return FDataset;
    const QByteArray Target = Wkt(ATarget);
    // One warped dataset is kept, known by the WKT of its target, so repeated pictures in the same
    // system share it. This changes mutable members of a const layer: two threads must not render
    // the same layer at once.
    if (FWarped && Target == FWarpedTarget) return FWarped;
    if (FWarped) GDALClose(FWarped);
    // The VRT computes its cells as they are read, taking the nearest source cell, so no new
    // values arise between classes. The position may be off by up to 0.125 pixel in exchange for
    // speed.
    FWarped = GDALAutoCreateWarpedVRT(FDataset, Wkt(Own).constData(), Target.constData(), GRA_NearestNeighbour, 0.125,
                                      nullptr);
    FWarpedTarget = Target;
    if (!FWarped) RaiseGisError(Name());
    return FWarped;
}

QImage TGIS_LayerPixel::Render(const TGIS_Extent& AExtent, const QSize& ASize, OGRSpatialReferenceH ATarget) const {
    QImage Result(ASize, QImage::Format_ARGB32_Premultiplied);
    Result.fill(Qt::transparent);
    if (ASize.isEmpty() || AExtent.Width() <= 0 || AExtent.Height() <= 0) return Result;
    GDALDatasetH Dataset = DatasetFor(ATarget);
    double T[6];
    // The picture is made by drawing one upright rectangle, which a rotated or sheared grid does
    // not fit; such a grid gives the transparent picture.
    if (GDALGetGeoTransform(Dataset, T) != CE_None || T[2] != 0 || T[4] != 0 || T[1] == 0 || T[5] == 0) {
        ClearGisErrors();
        return Result;
    }
    const int W = GDALGetRasterXSize(Dataset), H = GDALGetRasterYSize(Dataset);
    // the cells that the extent covers, whole cells, inside the grid
    auto ColumnOf = [&](double X) { return (X - T[0]) / T[1]; };
    auto RowOf = [&](double Y) { return (Y - T[3]) / T[5]; };
    // Example: 10 x 10 cells of size 10 with the upper left corner at (0, 100), and an extent of
    // 25 to 65 by 35 to 75. Columns and rows both run from 2.5 to 6.5, so cells 2 up to but not
    // including 7 are read.
    double C0 = ColumnOf(AExtent.XMin), C1 = ColumnOf(AExtent.XMax);
    double R0 = RowOf(AExtent.YMax), R1 = RowOf(AExtent.YMin);
    if (C0 > C1) std::swap(C0, C1);
    if (R0 > R1) std::swap(R0, R1);
    const int X0 = std::max(0, int(std::floor(C0))), X1 = std::min(W, int(std::ceil(C1)));
    const int Y0 = std::max(0, int(std::floor(R0))), Y1 = std::min(H, int(std::ceil(R1)));
    if (X1 <= X0 || Y1 <= Y0) return Result;
    // where those cells stand on the picture
    const double Sx = ASize.width() / AExtent.Width(), Sy = ASize.height() / AExtent.Height();
    // The cells are whole, so they may reach past the picture. In the example at 400 x 400 pixels
    // Sx is 10, Left is -50 and Right 450; the painter clips the rest.
    const double Left = (T[0] + X0 * T[1] - AExtent.XMin) * Sx, Right = (T[0] + X1 * T[1] - AExtent.XMin) * Sx;
    const double Top = (AExtent.YMax - (T[3] + Y0 * T[5])) * Sy, Bottom = (AExtent.YMax - (T[3] + Y1 * T[5])) * Sy;
    const QRectF Target = QRectF(QPointF(Left, Top), QPointF(Right, Bottom)).normalized();
    // read at the picture's resolution (never finer than the cells), nearest cell
    const int BW = std::clamp(int(std::ceil(Target.width())), 1, X1 - X0);
    // In the example the target is 500 pixels high but covers 5 rows, so 5 rows are read and the
    // painter stretches them. Zoomed out, GDAL thins the cells to the pixel count instead.
    const int BH = std::clamp(int(std::ceil(Target.height())), 1, Y1 - Y0);
    const int Bands = GDALGetRasterCount(Dataset);
    // One or two bands draw the first band alone; from three on they are colours, and bands after
    // the fourth are ignored.
    const int Used = Bands >= 3 ? std::min(Bands, 4) : 1;
    std::vector<std::vector<double>> Values(size_t(Used), std::vector<double>(size_t(BW) * size_t(BH)));
    for (int b = 0; b < Used; ++b)
        if (GDALRasterIO(GDALGetRasterBand(Dataset, b + 1), GF_Read, X0, Y0, X1 - X0, Y1 - Y0, Values[size_t(b)].data(),
                         BW, BH, GDT_Float64, 0, 0) != CE_None)
            RaiseGisError(Name());
    double Min = FRampMin, Max = FRampMax;
    // The limits come from the whole band, not from the visible part, so a cell keeps its grey
    // while the map is moved. GDAL may estimate them from a sample.
    if (Used == 1 && !FHasRamp) {
        double MinMax[2] = {0, 255};
        if (GDALComputeRasterMinMax(GDALGetRasterBand(Dataset, 1), 1, MinMax) != CE_None) ClearGisErrors();
        Min = MinMax[0];
        Max = MinMax[1];
    }
    // A fourth band is used as opacity only when the dataset marks it as alpha; otherwise the
    // pixels are opaque.
    const bool Alpha = Used == 4 && GDALGetRasterColorInterpretation(GDALGetRasterBand(Dataset, 4)) == GCI_AlphaBand;
    // Not premultiplied, because qRgba below stores the colour and the alpha as they are.
    QImage Cells(BW, BH, QImage::Format_ARGB32);
    for (int y = 0; y < BH; ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Cells.scanLine(y));
        for (int x = 0; x < BW; ++x) {
            const size_t i = size_t(y) * size_t(BW) + size_t(x);
            if (Used == 1) {
                const double V = Values[0][i];
                if (IsNoData(GDALGetRasterBand(Dataset, 1), V)) {
                    Line[x] = 0;
                    continue;
                }
                // With limits 0 and 200 the value 50 gives 0.25, which between black and white is
                // grey 64. Equal limits give the low colour and avoid a division by zero.
                const double F = Max > Min ? std::clamp((V - Min) / (Max - Min), 0.0, 1.0) : 0.0;
                const QColor Low = FHasRamp ? FRampLow : QColor(Qt::black),
                             High = FHasRamp ? FRampHigh : QColor(Qt::white);
                Line[x] = qRgba(int(std::lround(Low.red() + F * (High.red() - Low.red()))),
                                int(std::lround(Low.green() + F * (High.green() - Low.green()))),
                                int(std::lround(Low.blue() + F * (High.blue() - Low.blue()))),
                                int(std::lround(Low.alpha() + F * (High.alpha() - Low.alpha()))));
            } else {
                // A pixel is left out only when red, green and blue all lack data; one missing
                // band alone does not make a hole.
                bool Empty = true;
                for (int b = 0; b < 3; ++b)
                    Empty = Empty && IsNoData(GDALGetRasterBand(Dataset, b + 1), Values[size_t(b)][i]);
                auto Byte = [](double V) { return std::clamp(int(std::lround(V)), 0, 255); };
                Line[x] = Empty ? 0
                                : qRgba(Byte(Values[0][i]), Byte(Values[1][i]), Byte(Values[2][i]),
                                        Alpha ? Byte(Values[3][i]) : 255);
            }
        }
    }
    QPainter Painter(&Result);
    Painter.setOpacity(Transparency() / 100.0);
    Painter.drawImage(Target, Cells);
    return Result;
}

} // namespace quarvo
