// The regression of a time-line chart: the master series explained by up to six influencing series through a
// multiple linear regression with a constant term, with its predicted curve, confidence bands, text results, a
// table of pairwise statistics, warnings and optional log files.
//
// Failure: only a missing log folder with UseDetailProtocol raises (text 8212), before anything is calculated.
// Missing series, too few common records and missing residual statistics become warnings in the warning list; a
// near-singular system gives no curve, bands or coefficients; without a database from the object frame nothing is
// solved. Texts of values not computed show NaN.
#pragma once

#include "charts/timelines/QDTimeLineTypes.h"
#include "charts/timelines/QuarvoMatrix.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "core/TQ_Quarvo.h"

#include <limits>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_CurveVisualResults;
class TQClass_Font;
class TQClass_RegressionChiTestSettings;
class TQClass_RegressionFTestSettings;
class TQClass_RegressionTTestSettings;
class TQClass_QDTimeLineSerie;
class TQClass_QDTimeLineSpecial;
class TQClass_Record;
class TQClass_Table;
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
    // Text 8572 ... 10165 by kind inside a time-line series for the kinds of the regression, the texts of the trend
    // kinds elsewhere; empty otherwise.
    QString GetUserClassName() const override;
    // The test settings the kind uses, then the font.
    void TreeViewUI_CreateChildNodes() override;

    // The value a statistic kind shows (chi², critical t and F); NaN until the calculation sets it.
    void SetBufferedValue(double AValue) { FBufferedValue = AValue; }
    double BufferedValue() const { return FBufferedValue; }
    void ClearDisplay() { FBufferedValue = std::numeric_limits<double>::quiet_NaN(); }
    // The text of the kind from the enclosing regression or calculated line; empty without one.
    QString GetDisplayText() const;
    QString DisplayText() const { return GetDisplayText(); }

private:
    double FBufferedValue = std::numeric_limits<double>::quiet_NaN();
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
    void SetLogMissingInfluencingParam(bool Value) { SetPVBoolean(2, Value); }
    bool LogMergedInfluencingParams() const { return GetPVBoolean(3); }
    void SetLogMergedInfluencingParams(bool Value) { SetPVBoolean(3, Value); }
    bool LogUsedInputValues() const { return GetPVBoolean(4); }
    void SetLogUsedInputValues(bool Value) { SetPVBoolean(4, Value); }
    bool LogWarnings() const { return GetPVBoolean(5); }
    void SetLogWarnings(bool Value) { SetPVBoolean(5, Value); }

    // The enclosing regression logs in detail, the folder exists and one of the switches is set.
    bool CanLog() const;
    bool CanLogWarnigns() const { return CanLog() && LogWarnings(); }
    bool CanLogParamEvents() const {
        return CanLog() && (LogMissingInfluencingParam() || LogMergedInfluencingParams());
    }
    bool CanLogInputValues() const { return CanLog() && LogUsedInputValues(); }
    // With ACheckFolder and detail logging, a missing folder raises text 8212. When CanLog: FLogFileName becomes
    // the folder + "LOG_" dd.mm.yyyy " (" hh.mm.ss ")" of the current time; otherwise it is emptied.
    void CheckGenerateLogFileName(bool ACheckFolder);
    QString FLogFileName;
};

enum class TRegressionWarningType : quint8 {
    ret_unknown = 0,
    ret_SourceSerie = 1,
    ret_SourceData = 2,
    ret_NoResidualStatAvail = 3
};

// Class 1130: 1 ErrorType (unknown), 2 Description.
class TQClass_RegressionWarning : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RegressionWarning, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1130;
    void InitProperties() override;
    TRegressionWarningType ErrorType() const { return static_cast<TRegressionWarningType>(GetPVByte(1)); }
    void SetErrorType(TRegressionWarningType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    QString Description() const { return GetPVString(2); }
    void SetDescription(const QString& Value) { SetPVString(2, Value); }
};

// Class 1131: the warnings of one calculation and the names of its log files (empty for a log that is off). The
// logs are UTF-8 text with lines ended by CR LF; a log that cannot be written raises EFOpenError.
class TQClass_RegressionWarningList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RegressionWarningList, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1131;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_RegressionWarning* Warning(int AIndex) const;

    // Empties the list and opens the logs that the options switch on (warnings and merge logs created empty).
    void InitNewCalulation(const TQClass_RegressionLogOptions* AOptions);
    // A warning, and its description as a line of the warnings log when that is open.
    void AddError(TRegressionWarningType AType, const QString& ADescription);
    // A line of the merge log when it is open.
    void AddPreProcessMessage(const QString& AText);
    // The table as CSV with short field names to the input-values log when it is open.
    void LogInputValues(const TQClass_Table* ATable);
    // A copy with field 0 as date-time text, as CSV to the involved-measures log when it is open.
    void LogInvolvedMeasures(const TQClass_Table* ATable);
    // Every description followed by CR LF.
    QString GetErrorText() const;
    QString ErrorText() const { return GetErrorText(); }

    QString FWarningsLogName;
    QString FMatchLogName;
    QString FInputLogName;
    QString FInvolveLogName;
};

// Class 1132: a design matrix owned by a persisted object. Image 71.
class TQClass_SDL_Matrix : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SDL_Matrix, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1132;
    int GetImageIndex() const override { return 71; }
    // One column per field name (and a last column of ones with AAddConstant), one row per record; element
    // (row i, column j) from 1 is record i's value of field j (NaN for an unknown field).
    void InitFromTable(const TQClass_Table* ATable, const QStringList& AFieldNames, bool AAddConstant);
    TMatrix* Matrix() const { return FMatrix.get(); }
    std::unique_ptr<TMatrix> FMatrix;
};

// Class 1133: a vector owned by a persisted object. Image 87.
class TQClass_SDL_Vector : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SDL_Vector, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1133;
    int GetImageIndex() const override { return 87; }
    // One element per record from the field; a missing field leaves the vector as it was.
    void InitFromTable(const TQClass_Table* ATable, const QString& AFieldName);
    TVector* Vector() const { return FVector.get(); }
    std::unique_ptr<TVector> FVector;
};

// The numbers of the last solution; NaN until computed.
struct TRegresionTextResultValues {
    double FRSquare = std::numeric_limits<double>::quiet_NaN();
    double FRSquareAdj = std::numeric_limits<double>::quiet_NaN();
    double FFStatistic = std::numeric_limits<double>::quiet_NaN();
    double FPValue = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> FTValues;
    // The four numbers and every t value NaN; the number of t values stays.
    void Clear();
};

// Class 1127: 2 RegressionMasterSource (sort id 1), 3 RegressionSources (sort id 2), 4 CurveVisualResults (sort
// id 3), 5 RegressionTextResults (sort id 4), 7 UseDetailProtocol (false), 8 RegressionLogOptions. Text 8538
// "Regression calculation", image 319, help 8653.
class TQClass_QDTimeLineRegression : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeLineRegression, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1127;
    ~TQClass_QDTimeLineRegression() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 319; }
    // Master source, sources, curve results, text results, and the log options with UseDetailProtocol.
    void TreeViewUI_CreateChildNodes() override;
    TObject* GetFrameInfoHandler() override;

    TQClass_TimeLineSourceLink* RegressionMasterSource() const;
    TQClass_TimeLineSourceLinks* RegressionSources() const;
    TQClass_CurveVisualResults* CurveVisualResults() const;
    TQClass_RegressionTextResults* RegressionTextResults() const;
    TQClass_RegressionLogOptions* RegressionLogOptions() const;
    bool UseDetailProtocol() const { return GetPVBoolean(7); }
    void SetUseDetailProtocol(bool Value) { SetPVBoolean(7, Value); }

    // The constant coefficient of the last calculation; NaN before one.
    double RegrResult_KonstCoeff() const { return FRegrResult_KonstCoeff; }
    // The constant, the text values, the displays of the curve and text results and the links' coefficients
    // cleared.
    void ClearGraphicResults();
    // Every influencing series that exists takes the regression series' time range as its regression range.
    void SetDependentSeriesTimeRanges();
    // The whole calculation: work table, merging, pair statistics, solution, bands, text values, warnings, logs.
    void CalcRegression();
    // The data source type of the master series' data source; -1 without series or data source.
    int GetDestDataSourceType() const;
    int DestDataSourceType() const { return GetDestDataSourceType(); }

    // The result texts.
    QString GetRegressionFormula() const;
    QString GetRSquare() const;
    QString GetRSquareAdj() const;
    QString GetFStatistic() const;
    QString GetPValue() const;
    QString GetTValues() const;
    QString GetValStatistics() const;

    TQClass_RegressionWarningList* RegressionLOG() const { return FRegressionLOG.get(); }
    TQClass_Table* RegressionWorkTable() const { return FRegrWorkTable.get(); }
    TQClass_Table* ReportTable() const { return FReportTable.get(); }
    TQClass_Table* PairResults() const { return FPairResults.get(); }
    const TRegresionTextResultValues& RegrTextResultValues() const { return FRegrTextResultValues; }
    double StartDateTime() const { return FStartDateTime; }

    TValueCheckEvent FConfidenceCheckEvent;
    TMissingInfluencingParamEvent FMissingInfluencingParamEvent;
    TMergedInfluencingParamValuesEvent FMergedInfluencingParamValuesEvent;
    double FRegrResult_KonstCoeff = std::numeric_limits<double>::quiet_NaN();

private:
    TQClass_QDTimeLineSerie* OwnSerie() const;
    void BuildWorkTables(const QString& AMasterName);
    void FillPairResults();
    void SolveRegression();
    void SetMergeCallbacks(TQClass_TimeLineSourceLink* ALink);
    QString MasterRecordText(const TQClass_Record* ARecord) const;
    // Drops the records whose transformed factor value is no finite number; false when fewer than three are left.
    bool DropUnusableRecords();

    TRegresionTextResultValues FRegrTextResultValues;
    std::unique_ptr<TQClass_Table> FRegrWorkTable;
    std::unique_ptr<TQClass_Table> FReportTable;
    std::unique_ptr<TQClass_Table> FPairResults;
    std::unique_ptr<TQClass_RegressionWarningList> FRegressionLOG;
    double FStartDateTime = std::numeric_limits<double>::quiet_NaN();
};

} // namespace quarvo
