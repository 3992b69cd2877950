// The geothermal options of a log's layer query (class 869) and the depth intervals that a geothermal evaluation
// fills. The options say whether values are shown per layer, per depth interval or for one interval over the whole
// log, and whether an interval's value is the thickness-weighted mean or the sum of value times thickness.
//
// Nothing here raises: a limit that is no number is skipped, an empty limit text makes no interval.
#pragma once

#include "core/TQ_Quarvo.h"

#include <memory>
#include <vector>

namespace quarvo {

enum class TLayerQueryGeothermicDisplay : quint8 { lqgtd_Layers, lqgtd_Intervalls, lqgtd_SingleLog };
enum class TLayerQueryGeothermicText : quint8 { lqgtv_specific, lqgtv_sum };

// One depth interval of an evaluation: the limits, the sums of the layers counted and the part already covered.
// Nothing is covered at the start: MinDepth is the bottom and MaxDepth the top.
class TGeothermicIntervall {
public:
    TGeothermicIntervall(double AHG, double ALG) : HG(AHG), LG(ALG), MinDepth(ALG), MaxDepth(AHG) {}

    // False while a part at the top (MinDepth > HG) or at the bottom (MaxDepth < LG) is open (tolerant).
    bool Complete() const;

    double HG;
    double LG;
    double SummeEntzug = 0;   // sum of value × thickness over the layers counted
    double SummeMaecht = 0;   // sum of the thicknesses counted
    bool HasErrors = false;
    double MinDepth;          // top of the covered part
    double MaxDepth;          // bottom of the covered part
    qint32 ObjectCount = 0;
    qint32 MaxDistance = 0;   // highest distance class of a contributing object
};

// Class 869 "Presentation options" (text 3167, image 311, help 6738): 1 GeothermicDisplay (lqgtd_Layers),
// 2 Intervalls ("40,50,60,70,80,90,100,130"), 3 EndDepth (130), 4 GeothermicText (lqgtv_specific),
// 5 IgnoreUnknownLayers (false).
class TQClass_LogLayerQueryGeothermic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LogLayerQueryGeothermic, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 311; }

    TLayerQueryGeothermicDisplay GeothermicDisplay() const {
        return static_cast<TLayerQueryGeothermicDisplay>(GetPVByte(1));
    }
    void SetGeothermicDisplay(TLayerQueryGeothermicDisplay Value) { SetPVByte(1, quint8(Value)); }
    QString Intervalls() const { return GetPVString(2); }
    void SetIntervalls(const QString& Value) { SetPVString(2, Value); }
    double EndDepth() const { return GetPVReal(3); }
    void SetEndDepth(double Value) { SetPVReal(3, Value); }
    TLayerQueryGeothermicText GeothermicText() const { return static_cast<TLayerQueryGeothermicText>(GetPVByte(4)); }
    void SetGeothermicText(TLayerQueryGeothermicText Value) { SetPVByte(4, quint8(Value)); }
    bool IgnoreUnknownLayers() const { return GetPVBoolean(5); }
    void SetIgnoreUnknownLayers(bool Value) { SetPVBoolean(5, Value); }

    // Empties the intervals and makes them anew: lqgtd_Intervalls splits Intervalls at commas, and each part that
    // reads as a number (comma or point as decimal separator) greater than the previous bottom (from 0, tolerant)
    // closes an interval from that bottom to it; lqgtd_SingleLog one interval from 0 to EndDepth when it is greater
    // than 0; lqgtd_Layers none. Whether there is an interval.
    bool PrepareIntervalls();
    // Whether the range ATop..ABottom (depths below the search point) overlaps a part of an interval that is still
    // open: HG..MinDepth while MinDepth > HG, or MaxDepth..LG while MaxDepth < LG. Ranges that only touch do not
    // overlap, and an open part of zero length overlaps nothing.
    bool IsHelpFullObject(double ATop, double ABottom) const;

    // Whether [A, B] and [C, D] overlap (C unequal D; exact comparisons, a value that is no number below every
    // number), and their common range.
    static bool LayerRangeOverlap(double A, double B, double C, double D, double& ALow, double& AHigh);

    // The run-time intervals, in depth order.
    std::vector<std::unique_ptr<TGeothermicIntervall>>& CalcIntervalls() { return FCalcIntervalls; }
    const std::vector<std::unique_ptr<TGeothermicIntervall>>& CalcIntervalls() const { return FCalcIntervalls; }

private:
    std::vector<std::unique_ptr<TGeothermicIntervall>> FCalcIntervalls;
};

} // namespace quarvo
