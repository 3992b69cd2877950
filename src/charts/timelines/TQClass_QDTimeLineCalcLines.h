// The calculated lines of a series: horizontal lines at a statistic of its points (minimum, mean, maximum, median,
// weighted average) or at a value a macro reads from the object's data, and trend lines fitted to the points. Each
// line's legend text receives its value in place of "$%TRENDFORMULA$".
//
// Nothing raises: a trend that cannot be fitted keeps what it had, a macro that gives no number has no value
// (MacroValueOK false) and takes no part in the axis range or the legend.
#pragma once

#include "core/TQ_Quarvo.h"
#include "tables/TQClass_Table.h"

#include <memory>

namespace quarvo {

class TQClass_CurveVisualResults;
class TQClass_Line;
class TQClass_RegressionTextResults;
class TQClass_LocalizeStrings;
class TQClass_ValueAxisParams;
class TSummaryStatisticResults;

enum class TtlsLine : quint8 {
    tlsl_min = 0,
    tlsl_mean = 1,
    tlsl_max = 2,
    tlsl_macro = 3,
    tlsl_median = 4,
    tlsl_TrendLinear = 5,
    tlsl_TrendExponentiell = 6,
    tlsl_TrendLogarithmisch = 7,
    tlsl_TrendPolynomisch2 = 8,
    tlsl_TrendPolynomisch3 = 9,
    tlsl_weightedAvarage = 10
};
// The values in the shown time range, or all values.
enum class TtlsCOpt : quint8 { tlslo_show = 0, tlslo_full = 1 };

// Class 392: 1 SLineType (mean), 2 CalcTimeRange (shown range), 3 Line, 4 Macro, 5 LegendText, 6 ShowLine (true),
// 7 ShowInLegend (true), 8 CurveVisualResults, 9 RegressionTextResults, 10 Macro_LocalizeStrings,
// 11 LegendText_LocalizeStrings. Image 87,
// change 203.
class TQClass_QDTimeLineSpecial : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineSpecial, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 392;
    ~TQClass_QDTimeLineSpecial() override;
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitRuntime() override;
    // Help 10349 inside a chart series, 711 elsewhere.
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 87; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The macro texts (a macro line of a data series only), the legend texts, and for a trend line of a chart
    // series its curve and text results.
    void TreeViewUI_CreateChildNodes() override;
    TObject* GetFrameInfoHandler() override;

    TtlsLine GetSLineType() const { return static_cast<TtlsLine>(GetPVByte(1)); }
    void SetSLineType(TtlsLine Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    TtlsCOpt GetCalcTimeRange() const { return static_cast<TtlsCOpt>(GetPVByte(2)); }
    void SetCalcTimeRange(TtlsCOpt Value) { SetPVByte(2, static_cast<quint8>(Value)); }
    TQClass_Line* GetLine() const;
    QString GetMacro() const;
    void SetMacro(const QString& Value);
    QString GetLegendText() const;
    void SetLegendText(const QString& Value);
    bool ShowLine() const { return GetPVBoolean(6); }
    void SetShowLine(bool Value) { SetPVBoolean(6, Value); }
    bool ShowInLegend() const { return GetPVBoolean(7); }
    void SetShowInLegend(bool Value) { SetPVBoolean(7, Value); }
    TQClass_CurveVisualResults* GetCurveVisualResults() const;
    TQClass_RegressionTextResults* GetRegressionTextResults() const;
    TQClass_LocalizeStrings* GetMacro_LocalizeStrings() const;
    TQClass_LocalizeStrings* GetLegendText_LocalizeStrings() const;

    bool IsTrendLine() const;
    // A line that is no trend line, over points that are not empty: the legend text with its value (from the
    // statistics of the shown range or of all values) in place of "$%TRENDFORMULA$". A value of exactly -1 (also a
    // macro without a value) keeps the previous text.
    void CalculateLegendText(const TQClass_Table* APoints, const TSummaryStatisticResults& AFull,
                             const TSummaryStatisticResults& ARange);

    // A trend line: the fit of its kind through the points (x field 0, y field 1; with tlslo_show only x from
    // AXMin to AXMax) into CalcResultPictures and its bands, the fit's texts into TrendLineInfo. With ASort the fit
    // runs on a copy sorted by x. A fit that fails keeps what was written before; nothing raises.
    void CalculateTrends(TQClass_Table* APoints, double AXMin, double AXMax, bool ASort);
    QStringList TrendLineInfo;
    // The trend curve and its bands (field 0 along AX, field 1 along AY) scaled to the axes.
    void NormiereTrendLine(TQClass_ValueAxisParams* AX, TQClass_ValueAxisParams* AY);

    QString LegendMakroText() const { return FLegendMakroText; }
    QString FLegendMakroText;
    double MacroValue = 0;
    double NMacroValue = 0;
    bool MacroValueOK = false;
    TQClass_Table* CalcResultPictures() const { return FCalcResultPictures.get(); }

private:
    std::unique_ptr<TQClass_Table> FCalcResultPictures;
};

// Class 393: the calculated lines. Text 3416 "Calculated lines", image 140, change 203, hint 3256.
class TQClass_QDTimeLineSpecials : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineSpecials, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 393;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 140; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_QDTimeLineSpecial* Special(int AIndex) const;

    // A line is computed from the shown range.
    bool HasTimeRangeUser() const;
    // Every macro line's MacroValue read from its macro translated against the site object's general data (a
    // loaded object or a site object); MacroValueOK false when it gives no number or there is no object.
    void CalculateMacros(TQ_Quarvo* AObject);
    // Every macro line's NMacroValue from its MacroValue on the axis (lines without a value are left).
    void NormiereMacros(TQClass_ValueAxisParams* AAxis);
    // The range of the values of the shown macro lines that have one; false (bounds 1.7e38 and -1.7e38) without.
    bool GesamtMacroMinMax(double& AMin, double& AMax) const;
    void CalculateTrends(TQClass_Table* APoints, double AXMin, double AXMax, bool ASort);
    void NormiereTrendLines(TQClass_ValueAxisParams* AX, TQClass_ValueAxisParams* AY);
    void CalculateLegendsText(const TQClass_Table* APoints, const TSummaryStatisticResults& AFull,
                              const TSummaryStatisticResults& ARange);
};

} // namespace quarvo
