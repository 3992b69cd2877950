// The scaling of one value axis: its stored settings and the calculation that turns the overall minimum and maximum
// of the data into the drawn range, the main step, the tick counters and the axis width, and that maps values onto
// the axis as fractions 0 to 1 and back. Held by the data-sequence column (master axis and one per series) and by
// the chart axes.
//
// Nothing here raises. A stored Step that is 0, negative or not finite counts as 1 (and is stored so); every rounding
// loop of CalculateDrawing is bounded, so any stored layout calculates to a defined range. An arithmetic overflow of
// the logarithmic multiplier leaves it 1. A missing table, column or point list makes the normalisation do nothing.
#pragma once

#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"
#include "platform/EnumSet.h"

#include <memory>

namespace quarvo {

class IQuarvoTable;
class TQClass_AngleParam;
class TQClass_PolyPoints;
class TSummaryStatisticResults;

// How a range limit taken from a macro result applies: it replaces the range end, it only narrows the range, or it
// has no effect on the range.
enum class TRangeDataType : quint8 { trdt_MacroAbsolut = 0, trdt_MacroMax = 1, trdt_Difference = 2 };

// The drawing options of a chart axis (read by the chart drawing).
enum class Tvap_DrawOption : quint8 {
    vapdo_AsLeftYAxis,
    vapdo_AsRightYAxis,
    vapdo_AsTopXAxis,
    vapdo_Outerticks,
    vapdo_Innerticks,
    vapdo_WithoutLabels,
    vapdo_DrawNullMainInnerTick,
    vapdo_NoAxisTick,
    vapdo_DurovXYRight,
    vapdo_DurovXYBottom
};
QUARVO_ENUM_RANGE(Tvap_DrawOption, vapdo_AsLeftYAxis, vapdo_DurovXYBottom)
using Tvap_DrawOptions = EnumSet<Tvap_DrawOption>;

// The page keys of an axis scaling: the chart axis page, the one axis that all series of a column share, and the
// own axis of a further series.
class TQFrame_QDChartAxisScale : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_QDChartAxisScale, TQ_Quarvo)
};
class TQFrame_ValueAxisRange : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_ValueAxisRange, TQ_Quarvo)
};
class TQFrame_DataSeqValueAxisEachSerie : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_DataSeqValueAxisEachSerie, TQ_Quarvo)
};

// One category label: its position in axis values and its caption.
class TCategorieLabel : public TObject {
public:
    TCategorieLabel(double APosition, const QString& ACaption) : LabelPosition(APosition), LabelCaption(ACaption) {}
    double LabelPosition = 0;
    QString LabelCaption;
};

// The owning list of the category labels of an axis.
class TCategorieLabels : public TQuarvoObjectCollectionBase<TCategorieLabel> {
public:
    TCategorieLabel* AddLabel(double APosition, const QString& ACaption);
};

// Class 740. 1 UseMinRange (false), 2 MinRange (real, 100), 3 RangeData (false), 4 RangeDataSerie (16 bits, 1),
// 5 UpperRangeDataType and 6 LowerRangeDataType (byte, trdt_MacroAbsolut), 7 UpperRangeMacro, 8 LowerRangeMacro.
// Node text 1555 "Range options", change 213. The run-time limits are filled by the time-line series of the charts.
class TQClass_ExtValueAxisRange : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ExtValueAxisRange, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 213; }

    // UpperRange and LowerRange 0, both flags false.
    void ResetRangeValues();

    bool UseMinRange() const { return GetPVBoolean(1); }
    void SetUseMinRange(bool Value) { SetPVBoolean(1, Value); }
    double MinRange() const { return GetPVReal(2); }
    void SetMinRange(double Value) { SetPVReal(2, Value); }
    bool RangeData() const { return GetPVBoolean(3); }
    void SetRangeData(bool Value) { SetPVBoolean(3, Value); }
    qint16 RangeDataSerie() const { return GetPVInt16(4); }
    void SetRangeDataSerie(qint16 Value) { SetPVInt16(4, Value); }
    TRangeDataType UpperRangeDataType() const { return static_cast<TRangeDataType>(GetPVByte(5)); }
    void SetUpperRangeDataType(TRangeDataType Value) { SetPVByte(5, static_cast<quint8>(Value)); }
    TRangeDataType LowerRangeDataType() const { return static_cast<TRangeDataType>(GetPVByte(6)); }
    void SetLowerRangeDataType(TRangeDataType Value) { SetPVByte(6, static_cast<quint8>(Value)); }
    QString UpperRangeMacro() const { return GetPVString(7); }
    void SetUpperRangeMacro(const QString& Value) { SetPVString(7, Value); }
    QString LowerRangeMacro() const { return GetPVString(8); }
    void SetLowerRangeMacro(const QString& Value) { SetPVString(8, Value); }

    double UpperRange = 0;
    double LowerRange = 0;
    bool UpperRangeOK = false;
    bool LowerRangeOK = false;
};

// Class 123. 1 Step (real, 10), 2 AnzahlTeil (byte, 1), 3 UserRange (false), 4 UserVon (real, 0), 5 UserBis (real,
// 100), 6 UserAbstCMM (16 bits, 0), 7 LogScale, 8 Spiegel, 9 UseAnzahlHaupt (false), 10 AnzahlHaupt (byte, 2),
// 11 Decimals (byte, 2), 12 RoundAuto (true), 13 RoundPercent (byte, 5), 14 CutDec (false), 15 ExtValueAxisRange,
// 16 UseExponent, 17 UseThousandSeparator (false), 18 YDrawOffset (16 bits, 0), 19 DrawAxis (true). Change 213.
class TQClass_ValueAxisParams : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ValueAxisParams, TQ_Quarvo)
public:
    ~TQClass_ValueAxisParams() override;
    void InitProperties() override;
    void InitRuntime() override;
    // 1275 "Y-axis" as child 3 of a Schoeller chart, 1148 "Interval" for a series axis of series that are neither
    // side by side nor given an axis each, else 1281 "Axis range"; the master axis of a column whose series are not
    // side by side and which does not use the master scale adds " (only grid)".
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 213; }
    // TQFrame_QDChartAxisScale under a chart axis, circle chart, Schoeller chart or time-line Y axis; under a
    // series of a column whose series are not side by side TQFrame_ValueAxisRange when they share one axis, and
    // TQFrame_DataSeqValueAxisEachSerie for every series but the first when each has its own; else the class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // Under a time-line chart the range options are a child node while the axis has no user range.
    bool GetTreeViewUI_NodeHasChildren() const override;
    void TreeViewUI_CreateChildNodes() override;

    double Step() const { return GetPVReal(1); }
    void SetStep(double Value) { SetPVReal(1, Value); }
    quint8 AnzahlTeil() const { return GetPVByte(2); }
    void SetAnzahlTeil(quint8 Value) { SetPVByte(2, Value); }
    bool UserRange() const { return GetPVBoolean(3); }
    void SetUserRange(bool Value) { SetPVBoolean(3, Value); }
    double UserVon() const { return GetPVReal(4); }
    void SetUserVon(double Value) { SetPVReal(4, Value); }
    double UserBis() const { return GetPVReal(5); }
    void SetUserBis(double Value) { SetPVReal(5, Value); }
    qint16 UserAbstCMM() const { return GetPVInt16(6); }
    void SetUserAbstCMM(qint16 Value) { SetPVInt16(6, Value); }
    bool LogScale() const { return GetPVBoolean(7); }
    void SetLogScale(bool Value) { SetPVBoolean(7, Value); }
    bool Spiegel() const { return GetPVBoolean(8); }
    void SetSpiegel(bool Value) { SetPVBoolean(8, Value); }
    bool UseAnzahlHaupt() const { return GetPVBoolean(9); }
    void SetUseAnzahlHaupt(bool Value) { SetPVBoolean(9, Value); }
    quint8 AnzahlHaupt() const { return GetPVByte(10); }
    void SetAnzahlHaupt(quint8 Value) { SetPVByte(10, Value); }
    quint8 Decimals() const { return GetPVByte(11); }
    void SetDecimals(quint8 Value) { SetPVByte(11, Value); }
    bool RoundAuto() const { return GetPVBoolean(12); }
    void SetRoundAuto(bool Value) { SetPVBoolean(12, Value); }
    quint8 RoundPercent() const { return GetPVByte(13); }
    void SetRoundPercent(quint8 Value) { SetPVByte(13, Value); }
    bool CutDec() const { return GetPVBoolean(14); }
    void SetCutDec(bool Value) { SetPVBoolean(14, Value); }
    TQClass_ExtValueAxisRange* ExtValueAxisRange() const;
    bool UseExponent() const { return GetPVBoolean(16); }
    void SetUseExponent(bool Value) { SetPVBoolean(16, Value); }
    bool UseThousandSeparator() const { return GetPVBoolean(17); }
    void SetUseThousandSeparator(bool Value) { SetPVBoolean(17, Value); }
    qint16 YDrawOffset() const { return GetPVInt16(18); }
    void SetYDrawOffset(qint16 Value) { SetPVInt16(18, Value); }
    bool DrawAxis() const { return GetPVBoolean(19); }
    void SetDrawAxis(bool Value) { SetPVBoolean(19, Value); }

    // ---- the overall range of the data
    // GesamtMin +1.7e38, FGesamtMax -1.7e38.
    void ResetGesamtMinMax();
    // With AForce both ends are set; otherwise each end only widens the range.
    void SetGesamtMinMax(double AMin, double AMax, bool AForce);
    // An end still in the reset state takes the value, then each end only widens the range.
    void AlignGesamtMinMax(double AMin, double AMax);
    // One value widened by a tenth on each side (without a user or minimum range); a range without data becomes
    // 0 to 1 with UseAnzahlHaupt, else 0 to 10 steps.
    void CheckGesamtMinMax();

    // ---- the calculation
    // The main step for AnzahlHaupt divisions of AMin..AMax and its rounding position (RoundToRange); nothing under
    // the X axis of a histogram.
    void CalcAnzahlHauptStep(double AMin, double AMax, double& AStep);
    // LogMulti and ActGraphicWide; a Step of 0, below 0 or not finite becomes 1, an AnzahlHaupt of 0 becomes 1.
    void CalcGraphicParams(double AMin, double AMax);
    // StartValue, FEndValue, StepValue, StartCounter and EndCounter from GesamtMin and FGesamtMax.
    void CalculateDrawing();
    // The value span of AWidth paper units; 1 when AWidth is 0 or the span is 0.
    double GetOutHorScale(double AMin, double AMax, double AWidth) const;
    // Runs CalculateDrawing and gives the value span of the whole axis.
    double GetOutHorScale01();

    // ---- value <-> fraction of the axis
    // The fraction of AValue on an axis of AScale value units, rounded to 1e-6; on a logarithmic axis a value
    // below the start gives -1 (2 when mirrored).
    double NormiereWert(double AScale, double AValue) const;
    double ReNormiereWert(double AScale, double AValue) const;
    double NormiereEinzelWert(double AValue);
    double ReNormiereEinzelWert(double AValue);
    // Every record's real value of the column becomes its fraction (+ AAdd when it is not 0), with 6 decimals.
    void NormiereWerte(IQuarvoTable* ATable, int AColumn, double AAdd);
    // The points of a circle chart: each record's radius normalised to w and its angle turned into degrees by the
    // angle settings (a); the radius column becomes sin(a) * w, the angle column cos(a) * w.
    void NormiereKreisWerte(IQuarvoTable* ATable, int ARadiusColumn, int AAngleColumn,
                            const TQClass_AngleParam* AAngleParam);
    // The NRes_ fields of the statistics from their Res_ fields, each by NormiereEinzelWert.
    void NormiereStatisticResults(TSummaryStatisticResults& AResults);
    void NormierePolyPointsX(TQClass_PolyPoints* APoints);
    void NormierePolyPointsY(TQClass_PolyPoints* APoints);
    // Only points whose UseX (UseY) is off: RX (RY) from XAxis (YAxis).
    void CheckNormierePolyPointsX(TQClass_PolyPoints* APoints);
    void CheckNormierePolyPointsY(TQClass_PolyPoints* APoints);
    // RX (RY) back to axis values, rounded to 1e-4.
    void ReNormierePolyPointsX(TQClass_PolyPoints* APoints);
    void ReNormierePolyPointsY(TQClass_PolyPoints* APoints);

    // ---- categories and presets
    // ACount categories: a user range from 0 to ACount + 1, less 1 for each end flag set (at least 1), as many main
    // divisions, no help divisions, labels without decimals.
    void SetAxisCategories(int ACount, bool AStartOnAxis, bool AEndOnAxis);
    // SetAxisCategories (ACount, false, false); with real distances the user range is -5 % to 105 % of FGesamtMax.
    void PrepareAxisCategories(int ACount, bool ARealDistances);
    // Frees every label and adds three at 0, 1 and 2 without caption.
    void ClearCategoriesLabels();
    void PrepareForCharts();
    // Only with DrawAxis. Without ARestore the settings are kept and the axis is set to 0..100 % in two divisions;
    // with ARestore the kept settings come back.
    void SetForStackPercent(bool ARestore);

    // A data-sequence series (131) or a time-line chart (383) among the parents.
    bool IsOnDataSequenceSerie() const;
    bool IsOnTimeLineChart() const;

    // ---- run-time results
    double GesamtMin = 1.7e38;
    double FGesamtMax = -1.7e38;
    double StartValue = 0;
    double FEndValue = 0;
    double StepValue = 0;
    double LogMulti = 1;
    qint32 StartCounter = 0;
    qint32 EndCounter = 0;
    qint8 RoundToRange = 0;
    qint32 ActGraphicWide = -1;
    TCategorieLabels* CategorieLabels() const { return FCategorieLabels.get(); }
    const TQClass_ValueAxisParams* OldAxisParams() const { return FOldAxisParams.get(); }

private:
    // Step, or 1 for a step that is 0, negative or not finite.
    double UsableStep() const;
    void CalcNormierePolyPoints(TQClass_PolyPoints* APoints, bool AX, bool AOnlyUnset, bool ABack);
    std::unique_ptr<TQClass_ValueAxisParams> FOldAxisParams;
    std::unique_ptr<TCategorieLabels> FCategorieLabels;
};

} // namespace quarvo
