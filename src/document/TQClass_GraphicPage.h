// The graphic page of a graphic document: its paper (the page parameters), the projection of page positions
// (tenths of a millimetre, y downwards) to world coordinates, the units in which positions and sizes are shown on
// the status bar, and the history of views (visible centre and zoom) for back and forward in the graphics window.
//
// Nothing here raises: a stored projection scale of 0 makes GetPX/GetPY answer the reference point's page value
// (the projection's validation refuses such a scale), world values too large for page coordinates saturate to the
// 32-bit range, and the view history answers false when there is no view to go to.
#pragma once

#include "base/Q3_TC.h"
#include "base/Q3_TCGraphics.h"
#include "core/TQ_Quarvo.h"
#include "document/TQClass_PageParams.h"

namespace quarvo {

// Class 169: the projection of page positions to world coordinates. 1 PaperPosX, 2 PaperPosY (0), 3 WorldPosX,
// 4 WorldPosY (0), 5 ScaleX, 6 ScaleY (0.01), 7 XDirectionRight, 8 YDirectionDown (true), 9 UseProjection (false).
class TQClass_ProjectionParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ProjectionParams, TQ_Quarvo)
public:
    void InitProperties() override;
    // Invalid with 5109 "Invalid value" for a scale of 0 (or not a number).
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    qint32 PaperPosX() const { return GetPVInt32(1); }
    void SetPaperPosX(qint32 Value) { SetPVInt32(1, Value); }
    qint32 PaperPosY() const { return GetPVInt32(2); }
    void SetPaperPosY(qint32 Value) { SetPVInt32(2, Value); }
    double WorldPosX() const { return GetPVReal(3); }
    void SetWorldPosX(double Value) { SetPVReal(3, Value); }
    double WorldPosY() const { return GetPVReal(4); }
    void SetWorldPosY(double Value) { SetPVReal(4, Value); }
    double ScaleX() const { return GetPVReal(5); }
    void SetScaleX(double Value) { SetPVReal(5, Value); }
    double ScaleY() const { return GetPVReal(6); }
    void SetScaleY(double Value) { SetPVReal(6, Value); }
    bool XDirectionRight() const { return GetPVBoolean(7); }
    void SetXDirectionRight(bool Value) { SetPVBoolean(7, Value); }
    bool YDirectionDown() const { return GetPVBoolean(8); }
    void SetYDirectionDown(bool Value) { SetPVBoolean(8, Value); }
    bool UseProjection() const { return GetPVBoolean(9); }
    void SetUseProjection(bool Value) { SetPVBoolean(9, Value); }
};

// Class 170: 1 ProjectionUnitFactor (real: world units in one of this unit), 2 ProjectionUnitName (text).
class TQClass_ProjectionUnit : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ProjectionUnit, TQ_Quarvo)
public:
    void InitProperties() override;
    // The factor.
    QVariant GetSortValue() const override;
    double ProjectionUnitFactor() const { return GetPVReal(1); }
    QString ProjectionUnitName() const { return GetPVString(2); }
};

// Class 171: the units, largest factor first (sorted after loading and after every AddUnit).
class TQClass_ProjectionUnits : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ProjectionUnits, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void AddUnit(double AFactor, const QString& AName);
    TQClass_ProjectionUnit* UnitAt(int Index) const { return dynamic_cast<TQClass_ProjectionUnit*>(At(Index)); }
};

// Class 280: 1 CenterX, 2 CenterY (32 bits, page coordinates), 3 Zoom (real).
class TQClass_PageView : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PageView, TQ_Quarvo)
public:
    void InitProperties() override;
    qint32 CenterX() const { return GetPVInt32(1); }
    qint32 CenterY() const { return GetPVInt32(2); }
    double Zoom() const { return GetPVReal(3); }
};

// Class 281: the view history, oldest first, at most 16 views.
class TQClass_PageViews : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PageViews, TQ_Quarvo)
public:
    static constexpr int MaxViews = 16;
    void InitProperties() override;
    TQClass_PageView* ViewAt(int Index) const { return dynamic_cast<TQClass_PageView*>(At(Index)); }
    // False (nothing added) when the last view is the same; else the oldest goes when the list is full and the
    // view is appended.
    bool AddView(qint32 CenterX, qint32 CenterY, double Zoom);
};

// Class 172. 1 PageParams, 2 ProjectionParams, 3 PositionUnits (one unit: factor 100, no name), 4 SizeUnits ("km"
// 100000, "m" 100, "cm" 1), 5 DefaultUnitFactor (100), 6 DefaultUnitName ("cm"), 7 PageViews (one view at half the
// page, zoom 1), 8 ActivePageView (byte, 0; lowered to the last view). The defaults of 3, 4 and 7 are given only to
// a child created anew. PageInformation and ObjPosPoint are run-time only.
class TQClass_GraphicPage : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicPage, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_PageParams* PageParams() const { return GetObjectAs<TQClass_PageParams>(1); }
    TQClass_ProjectionParams* ProjectionParams() const { return GetObjectAs<TQClass_ProjectionParams>(2); }
    TQClass_ProjectionUnits* PositionUnits() const { return GetObjectAs<TQClass_ProjectionUnits>(3); }
    TQClass_ProjectionUnits* SizeUnits() const { return GetObjectAs<TQClass_ProjectionUnits>(4); }
    double DefaultUnitFactor() const { return GetPVReal(5); }
    QString DefaultUnitName() const { return GetPVString(6); }
    TQClass_PageViews* PageViews() const { return GetObjectAs<TQClass_PageViews>(7); }
    quint8 ActivePageView() const { return GetPVByte(8); }

    // Page coordinate to world coordinate and back through the projection (whether or not UseProjection is set).
    double GetWX(qint32 PX) const;
    double GetWY(qint32 PY) const;
    qint32 GetPX(double WX) const;
    qint32 GetPY(double WY) const;
    // ": %0.2f %s" of the world value in the first unit whose factor is below |AWCoord| (else the smallest) when the
    // projection is on, else of the page value / DefaultUnitFactor with DefaultUnitName.
    QString GetKoordTxt(qint32 APCoord, double AWCoord, const TQClass_ProjectionUnits* UnitDefs) const;
    // The status-bar texts of ObjPosPoint: a blank, the label, the coordinate text.
    QString GetPosXTxt() const;
    QString GetPosYTxt() const;
    QString GetWideXTxt() const;
    QString GetWideYTxt() const;
    QString GetPagePosXTxt(qint32 PosX) const;
    QString GetPagePosYTxt(qint32 PosY) const;
    QString GetPageSizeXTxt(qint32 SizeX) const;
    QString GetPageSizeYTxt(qint32 SizeY) const;

    // Cuts the views after the active one, adds the view and makes the last view the active one.
    void AddView(qint32 CenterX, qint32 CenterY, double Zoom);
    // The view before (after) the active one, which then becomes active; false at the first (last) view.
    bool GetViewPrev(qint32& CenterX, qint32& CenterY, double& Zoom);
    bool GetViewNext(qint32& CenterX, qint32& CenterY, double& Zoom);

    TPageInformation PageInformation;
    TQL_ObjPKoord ObjPosPoint;

private:
    QString StatusText(quint16 ALabel, qint32 APCoord, double AWCoord, const TQClass_ProjectionUnits* UnitDefs) const;
    bool DeliverView(int Index, qint32& CenterX, qint32& CenterY, double& Zoom);
};

// Device pixels and page units (tenths of a millimetre) at a resolution in dots per inch, rounded (MulDiv).
qint32 PixelsToPage(qint32 Dpi, qint32 Pixels);
qint32 PageToPixels(qint32 Dpi, qint32 Tenths);

} // namespace quarvo
