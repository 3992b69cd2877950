// The parameters of a cross-section (scales, paper position, coordinate handling, elevation options) and the points
// of its section line.
//
// No operation raises: an empty point list gives 1e27 and -1e27 as its range, a search that finds nothing none.
#pragma once

#include "core/TQ_Quarvo.h"
#include "sections/TQClass_SectionObject.h"

#include <memory>

namespace quarvo {

class TQClass_ProjectionParams;
class TQClass_ScaleParams;

// How object coordinates are brought into the section's system (stored as a byte).
enum class TCoordinateHandlingMode : quint8 {
    chm_None,
    chm_Meridian6,
    chm_Meridian9,
    chm_Meridian12,
    chm_Meridian15,
    chm_UseEPSG
};

// Class 218: 1 ScaleParams (vertical scale), 2 HorizontalScale (1000), 3 Meridian, 4 XPosition (500), 5 YPosition
// (500), 6 CutAbsolute, 7 CutAbsoluteValue, 8 CalculateAbsoluteVar, 9 SouthernHemisphere, 10 KonfigurePage (true),
// 11 KonfigureProjection (true), 12 KonfigureLayers, 13 CoordFactor (1), 14 LinkToObjects, 15 UseGroundLevelScale,
// 16 GroundLevelScale (100), 17 CutGOK, 18 CutGOKValue, 19 CoordinateHandlingMode (byte), 20 EPSG.
//
// A section stored before the mode existed keeps its meridian: after loading, a stored Meridian of 6, 9, 12 or 15
// with the mode chm_None becomes the matching meridian mode.
class TQClass_SectionParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionParams, TQ_Quarvo)
public:
    ~TQClass_SectionParams() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // Text 3862 "Scales" " / " text 1256 "Position".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 185; }
    void TreeViewUI_CreateChildNodes() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_ScaleParams* GetScaleParams() const;
    double HorizontalScale() const { return GetPVReal(2); }
    void SetHorizontalScale(double Value) { SetPVReal(2, Value); }
    double Meridian() const { return GetPVReal(3); }
    void SetMeridian(double Value) { SetPVReal(3, Value); }
    qint32 XPosition() const { return GetPVInt32(4); }
    void SetXPosition(qint32 Value) { SetPVInt32(4, Value); }
    qint32 YPosition() const { return GetPVInt32(5); }
    void SetYPosition(qint32 Value) { SetPVInt32(5, Value); }
    bool CutAbsolute() const { return GetPVBoolean(6); }
    void SetCutAbsolute(bool Value) { SetPVBoolean(6, Value); }
    double CutAbsoluteValue() const { return GetPVReal(7); }
    void SetCutAbsoluteValue(double Value) { SetPVReal(7, Value); }
    QString CalculateAbsoluteVar() const { return GetPVString(8); }
    void SetCalculateAbsoluteVar(const QString& Value) { SetPVString(8, Value); }
    bool SouthernHemisphere() const { return GetPVBoolean(9); }
    void SetSouthernHemisphere(bool Value) { SetPVBoolean(9, Value); }
    bool KonfigurePage() const { return GetPVBoolean(10); }
    void SetKonfigurePage(bool Value) { SetPVBoolean(10, Value); }
    bool KonfigureProjection() const { return GetPVBoolean(11); }
    void SetKonfigureProjection(bool Value) { SetPVBoolean(11, Value); }
    bool KonfigureLayers() const { return GetPVBoolean(12); }
    void SetKonfigureLayers(bool Value) { SetPVBoolean(12, Value); }
    double CoordFactor() const { return GetPVReal(13); }
    void SetCoordFactor(double Value) { SetPVReal(13, Value); }
    bool LinkToObjects() const { return GetPVBoolean(14); }
    void SetLinkToObjects(bool Value) { SetPVBoolean(14, Value); }
    bool UseGroundLevelScale() const { return GetPVBoolean(15); }
    void SetUseGroundLevelScale(bool Value) { SetPVBoolean(15, Value); }
    quint32 GroundLevelScale() const { return GetPVWord32(16); }
    void SetGroundLevelScale(quint32 Value) { SetPVWord32(16, Value); }
    bool CutGOK() const { return GetPVBoolean(17); }
    void SetCutGOK(bool Value) { SetPVBoolean(17, Value); }
    double CutGOKValue() const { return GetPVReal(18); }
    void SetCutGOKValue(double Value) { SetPVReal(18, Value); }
    TCoordinateHandlingMode CoordinateHandlingMode() const {
        return static_cast<TCoordinateHandlingMode>(GetPVByte(19));
    }
    // Sets Meridian too: 6, 9, 12 or 15 for the meridian modes, 0 for the others.
    void SetCoordinateHandlingMode(TCoordinateHandlingMode Value);
    qint32 EPSG() const { return GetPVInt32(20); }
    void SetEPSG(qint32 Value) { SetPVInt32(20, Value); }

    // The scale of the object tops: GroundLevelScale when used, else the vertical scale.
    double ElevationScale() const;
    // The page projection of the section: PaperPos = (XPosition, YPosition), WorldPos = (0, AMaxElevation * 100),
    // ScaleX = HorizontalScale / 100, ScaleY = ElevationScale / 100, X to the right, Y upwards, projection on.
    void PrepareProjectionParams(TQClass_ProjectionParams& AProjectionParams, double AMaxElevation) const;

    // The stored data held Meridian.
    bool FWasLoaded = false;
    // The tree node of the elevation options; owned, made by InitRuntime.
    TQClass_SectionElevationOptions* SectionElevationOptions() const { return FSectionElevationOptions.get(); }

private:
    std::unique_ptr<TQClass_SectionElevationOptions> FSectionElevationOptions;
};

// Class 219: 1 XCoord, 2 YCoord, 3 ProjectID, 4 LocationID (16-bit, -1 = a free point).
class TQClass_SectionPoint : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionPoint, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    double XCoord() const { return GetPVReal(1); }
    void SetXCoord(double Value) { SetPVReal(1, Value); }
    double YCoord() const { return GetPVReal(2); }
    void SetYCoord(double Value) { SetPVReal(2, Value); }
    QString ProjectID() const { return GetPVString(3); }
    void SetProjectID(const QString& Value) { SetPVString(3, Value); }
    qint16 LocationID() const { return GetPVInt16(4); }
    void SetLocationID(qint16 Value) { SetPVInt16(4, Value); }
    bool IsFreePoint() const { return LocationID() == -1; }

    // Overview-map pixels (2147483647 when they cannot be computed).
    int PapX = 0;
    int PapY = 0;
    // The length of the segment that ends here; 0 for the first point.
    double StartDistance = 0;
};

// Class 220: the points of the line in order.
class TQClass_SectionPoints : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionPoints, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // Text 2776 "Line of section".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 12; }
    void TreeViewUI_CreateChildNodes() override {}
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_SectionPoint* Point(int Index) const;
    TQClass_SectionPoint* AddPoint(double X, double Y, int APapX, int APapY, const QString& AProjectID,
                                   int ALocationID);
    // The range of the stored coordinates; 1e27 and -1e27 without points.
    void GetMaxLineKoord(double& MinR, double& MinH, double& MaxR, double& MaxH) const;
    // The first point whose X and Y equal the arguments (relative tolerance 1e-12).
    TQClass_SectionPoint* FindSectionPoint(double X, double Y) const;
    // The stored coordinates as one open line of an ungenerate line file: "1", "x y" per point ("%.5f"), "END",
    // "END". A file that cannot be written raises.
    void SaveAsUngenerateLin(const QString& FileName) const;
};

} // namespace quarvo
