// The regression of a time-line chart: the master series explained by up to six influencing series through a
// multiple linear regression with a constant term, with its bands. Here are its settings and what generators and
// the series collection take from it; the calculation itself comes later.
#pragma once

#include "core/TQ_Quarvo.h"

#include <limits>

namespace quarvo {

class TQClass_CurveVisualResults;
class TQClass_Font;
class TQClass_RegressionChiTestSettings;
class TQClass_RegressionFTestSettings;
class TQClass_RegressionTTestSettings;
class TQClass_TimeLineSourceLink;
class TQClass_TimeLineSourceLinks;

// What a text result of a regression shows.
enum class TRegrResTextType : quint8 {
    rrtt_RegressionFormula = 0,
    rrtt_RSquare = 1,
    rrtt_FValue = 2,
    rrtt_AdjRSquare = 3,
    rrtt_PValue = 4,
    rrtt_ChiSquare = 5,
    rrtt_CriticalT = 6,
    rrtt_FitFormula = 7,
    rrtt_FitCorrCoeff = 8,
    rrtt_FitQuality = 9,
    rrtt_FitFValue = 10,
    rrtt_FitRSquare = 11,
    rrtt_CriticalF = 12,
    rrtt_TValues = 13,
    rrtt_ValStatistics = 14
};

// Class 1135: 1 TextType (the regression formula), 2 RxPos (0), 3 RyPos (0), 4 ClipText (false), 5 Font,
// 6 TTestSettings, 7 ChiTestSettings, 8 FTestSettings. Image 21, help 8677.
class TQClass_RegressionTextResult : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RegressionTextResult, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1135;
    void InitProperties() override;
    void InitHelp() override;
    int GetImageIndex() const override { return 21; }

    TRegrResTextType TextType() const { return static_cast<TRegrResTextType>(GetPVByte(1)); }
    void SetTextType(TRegrResTextType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    double RxPos() const { return GetPVReal(2); }
    void SetRxPos(double Value) { SetPVReal(2, Value); }
    double RyPos() const { return GetPVReal(3); }
    void SetRyPos(double Value) { SetPVReal(3, Value); }
    bool ClipText() const { return GetPVBoolean(4); }
    void SetClipText(bool Value) { SetPVBoolean(4, Value); }
    TQClass_Font* Font() const;
    TQClass_RegressionTTestSettings* TTestSettings() const;
    TQClass_RegressionChiTestSettings* ChiTestSettings() const;
    TQClass_RegressionFTestSettings* FTestSettings() const;

    // The text the regression's results give this item at run time; empty until they are computed.
    QString DisplayText;
};

// Class 1136: the text results. Text 8571 "Results (text)", image 88, change 202, hint 1749.
class TQClass_RegressionTextResults : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RegressionTextResults, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1136;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 88; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The text at the index (from 0); none for a bad index or another item.
    TQClass_RegressionTextResult* Result(int AIndex) const;
};

// Class 1211: 1 LogFolder, 2 LogMissingInfluencingParam, 3 LogMergedInfluencingParams, 4 LogUsedInputValues,
// 5 LogWarnings (the switches true). Text 6634 "Protocol", image 203.
class TQClass_RegressionLogOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RegressionLogOptions, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1211;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 203; }

    QString LogFolder() const { return GetPVString(1); }
    void SetLogFolder(const QString& Value) { SetPVString(1, Value); }
    bool LogMissingInfluencingParam() const { return GetPVBoolean(2); }
    bool LogMergedInfluencingParams() const { return GetPVBoolean(3); }
    bool LogUsedInputValues() const { return GetPVBoolean(4); }
    bool LogWarnings() const { return GetPVBoolean(5); }
};

// Class 1127: 2 RegressionMasterSource (sort id 1), 3 RegressionSources (sort id 2), 4 CurveVisualResults (sort
// id 3), 5 RegressionTextResults (sort id 4), 7 UseDetailProtocol (false), 8 RegressionLogOptions. Text 8538
// "Regression calculation", image 319, help 8653.
class TQClass_QDTimeLineRegression : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineRegression, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1127;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 319; }

    TQClass_TimeLineSourceLink* RegressionMasterSource() const;
    TQClass_TimeLineSourceLinks* RegressionSources() const;
    TQClass_CurveVisualResults* CurveVisualResults() const;
    TQClass_RegressionTextResults* RegressionTextResults() const;
    TQClass_RegressionLogOptions* RegressionLogOptions() const;
    bool UseDetailProtocol() const { return GetPVBoolean(7); }
    void SetUseDetailProtocol(bool Value) { SetPVBoolean(7, Value); }

    // The constant coefficient of the last calculation; NaN before one.
    double RegrResult_KonstCoeff() const { return FRegrResult_KonstCoeff; }
    // Empties the bands of the curve results.
    void ClearGraphicResults();
    // The time range of the regression given to the series it depends on, and the calculation: not built yet.
    void SetDependentSeriesTimeRanges();
    void CalcRegression();

    double FRegrResult_KonstCoeff = std::numeric_limits<double>::quiet_NaN();
};

} // namespace quarvo
