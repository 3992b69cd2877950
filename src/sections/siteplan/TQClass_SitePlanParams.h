// The settings of a site plan: scale, frame, projection and label placement, with the scale rule (the smallest
// scale of the allowed series at which an extent fits the map size) and the quick view's scale and start. The
// quick-view configuration through which a layout-overview plan exposes its scale and frame start is here too.
//
// Failure behaviour: CalculateMinScale answers the raw scale when the series is empty or holds no integer, and for a
// raw scale of 1e20 or more; SetQVCMapScale refuses (false, nothing changed) a value that is not above 0.
#pragma once

#include "core/TQ_Quarvo.h"
#include "document/TQClass_QVC_Elementar.h"

namespace quarvo {

// Class 990: the node of the label-placement settings; no properties, not stored.
class TQClass_SiteplanCalculationOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SiteplanCalculationOptions, TQ_Quarvo)
public:
    void InitHelp() override;
    // Text 1469 "Processing options".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 117; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
};

// Class 298 (the 26 stored properties below, in their numbers).
class TQClass_SitePlanParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 298;
    void InitProperties() override;
    // The calculation-options child (run time only).
    void InitRuntime() override;
    void InitHelp() override;
    // Text 1120 "Scale" / text 1256 "Position".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 185; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void TreeViewUI_CreateChildNodes() override;

    double MapScale() const { return GetPVReal(1); }
    void SetMapScale(double Value) { SetPVReal(1, Value); }
    double Meridian() const { return GetPVReal(2); }
    void SetMeridian(double Value) { SetPVReal(2, Value); }
    bool RoundMapLimits() const { return GetPVBoolean(3); }
    void SetRoundMapLimits(bool Value) { SetPVBoolean(3, Value); }
    double RoundStep() const { return GetPVReal(4); }
    void SetRoundStep(double Value) { SetPVReal(4, Value); }
    bool SouthernHemisphere() const { return GetPVBoolean(5); }
    void SetSouthernHemisphere(bool Value) { SetPVBoolean(5, Value); }
    bool CTPIgnoreLimits() const { return GetPVBoolean(6); }
    void SetCTPIgnoreLimits(bool Value) { SetPVBoolean(6, Value); }
    bool CTPIgnoreOverlapping() const { return GetPVBoolean(7); }
    void SetCTPIgnoreOverlapping(bool Value) { SetPVBoolean(7, Value); }
    quint16 CTPMaxTickLen() const { return GetPVWord16(8); }
    void SetCTPMaxTickLen(quint16 Value) { SetPVWord16(8, Value); }
    bool CTPTickToSymbolCenter() const { return GetPVBoolean(9); }
    void SetCTPTickToSymbolCenter(bool Value) { SetPVBoolean(9, Value); }
    qint32 XPosition() const { return GetPVInt32(10); }
    void SetXPosition(qint32 Value) { SetPVInt32(10, Value); }
    qint32 YPosition() const { return GetPVInt32(11); }
    void SetYPosition(qint32 Value) { SetPVInt32(11, Value); }
    bool KonfigurePage() const { return GetPVBoolean(12); }
    void SetKonfigurePage(bool Value) { SetPVBoolean(12, Value); }
    bool KonfigureProjection() const { return GetPVBoolean(13); }
    void SetKonfigureProjection(bool Value) { SetPVBoolean(13, Value); }
    bool CTPTextAlignToTick() const { return GetPVBoolean(14); }
    void SetCTPTextAlignToTick(bool Value) { SetPVBoolean(14, Value); }
    double MinRP() const { return GetPVReal(15); }
    void SetMinRP(double Value) { SetPVReal(15, Value); }
    double MaxRP() const { return GetPVReal(16); }
    void SetMaxRP(double Value) { SetPVReal(16, Value); }
    double MinHP() const { return GetPVReal(17); }
    void SetMinHP(double Value) { SetPVReal(17, Value); }
    double MaxHP() const { return GetPVReal(18); }
    void SetMaxHP(double Value) { SetPVReal(18, Value); }
    double CoordFactor() const { return GetPVReal(19); }
    void SetCoordFactor(double Value) { SetPVReal(19, Value); }
    bool DefineMapSize() const { return GetPVBoolean(20); }
    void SetDefineMapSize(bool Value) { SetPVBoolean(20, Value); }
    qint32 MapSizeX() const { return GetPVInt32(21); }
    void SetMapSizeX(qint32 Value) { SetPVInt32(21, Value); }
    qint32 MapSizeY() const { return GetPVInt32(22); }
    void SetMapSizeY(qint32 Value) { SetPVInt32(22, Value); }
    bool AutoFrame() const { return GetPVBoolean(23); }
    void SetAutoFrame(bool Value) { SetPVBoolean(23, Value); }
    QString MapScaleConstrains() const { return GetPVString(24); }
    void SetMapScaleConstrains(const QString& Value) { SetPVString(24, Value); }
    QString XCoordFieldName() const { return GetPVString(25); }
    void SetXCoordFieldName(const QString& Value) { SetPVString(25, Value); }
    QString YCoordFieldName() const { return GetPVString(26); }
    void SetYCoordFieldName(const QString& Value) { SetPVString(26, Value); }

    TQClass_SiteplanCalculationOptions* SiteplanCalculationOptions() const { return FCalculationOptions.get(); }

    // The scale number at which the extent fits MapSizeX by MapSizeY, snapped upwards to the series.
    double CalculateMinScale(double MinX, double MaxX, double MinY, double MaxY) const;
    // The smallest value of the series (leading integers times 1, 10, 100, ...) that is not below ARawScale.
    static double SnapToScaleSeries(double ARawScale, const QString& ASeries);
    // False for a value that is not above 0. Otherwise the scale is taken, QVScaleSetting set and, with a defined
    // map size, the frame re-centred on the last grid-fitted frame.
    bool SetQVCMapScale(double Value);
    // The frame keeps its size and starts at (MinX, MinY); QVStartSetting set.
    void SetQVCMapStart(double MinX, double MinY);

    // ---- run time ----
    double FinalMinR = 0;
    double FinalMaxR = 0;
    double FinalMinH = 0;
    double FinalMaxH = 0;
    double FitFinalMinR = 0;
    double FitFinalMaxR = 0;
    double FitFinalMinH = 0;
    double FitFinalMaxH = 0;
    double FitStepWide = 0;
    bool FinalValuesFited = false;
    bool QVScaleSetting = false;
    bool QVStartSetting = false;

private:
    std::unique_ptr<TQClass_SiteplanCalculationOptions> FCalculationOptions;
};

// Class 1076: 1 MapScale (25000), 2 MinX, 3 MinY.
class TQClass_QVC_SiteplanScale : public TQClass_QVC_Elementar {
    QUARVO_CLASS(TQClass_QVC_SiteplanScale, TQClass_QVC_Elementar)
public:
    static constexpr quint16 ClassNumber = 1076;
    void InitProperties() override;
    // State index 0, as every quick-view configuration.
    void InitRuntime() override;
    // Text 1120 "Scale".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 185; }
    quint16 GetClassChangeMsg() const override { return 244; }
    double MapScale() const { return GetPVReal(1); }
    void SetMapScale(double Value) { SetPVReal(1, Value); }
    double MinX() const { return GetPVReal(2); }
    double MinY() const { return GetPVReal(3); }
    void SetParams(double AMapScale, double AMinX, double AMinY, double AStartStep);
    // The step by which the quick view moves the frame start.
    double StartStep = 0;
};

} // namespace quarvo
