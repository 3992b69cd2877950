// The link from a regression, a generator or a checked fixed line to one data series of the same time-line chart:
// the series by name, the time shift, the time window around each master time with its excluded slots, and the
// curve fit that transforms the source values. One link stands alone as the master source; the influencing
// factors sit in a collection of links.
//
// No operation raises for missing data: a link without its series merges nothing, collects no object information
// (false) and a fit that cannot be computed is skipped. Only a point time that is no date-time raises EConvertError.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

namespace quarvo {

class TQClass_QDTimeLineRegression;
class TQClass_QDTimeLineSerie;
class TQClass_Record;
class TQClass_Regression_ExcludeSettings;
class TQClass_Table;
class TCurveFit;
class TStringList;

struct TFittingResults {
    qint32 BestPolynomGrad = 0;
    std::array<double, 10> CoeffArray{};
};

enum class TValueType : quint8 { vt_Ignore = 0, vt_Match = 1, vt_Merge = 2 };

// How many master times got no source value, exactly one, or several (averaged).
struct TInputValueInfo {
    quint32 FIgnoredValueCount = 0;
    quint32 FMergedValueCount = 0;
    quint32 FMatchingValueCount = 0;
};

// Where the values of a link come from: the measuring point and project, the formula of the source and the object
// name, or the reason they could not be found.
struct TSourceObjectInfo {
    QString INVID;
    QString PRJID;
    QString UsedParam;
    QString ObjName;
    QString ProblemText;
};

using TMissingParamEvent = std::function<void(TQClass_Record* ARecord, const QString& AMissingParamName)>;
using TMergedParamEvent = std::function<void(TQClass_Record* ARecord, const QString& AParamName, int ARecordCount,
                                             const QString& AComment, double AMergedValue)>;

// Class 1128: 1 SourceSeriesName, 2 TimeShift (0), 3 TimeShiftType (days), 4 CurveFitType (linear),
// 5 AutoCurveFit (false), 6 PolynomGrad (3), 7 MaxPolynomGrad (5), 8 TimeSlot (1), 9 TimeSlotType (days),
// 10 TimeSlotDirection (both), 11 TimeSlotLastMesExtend (0), 12 TimeSlotLastMesExtendType (days),
// 13 ExcludeSettings (sort id 1), 14 MultiLineRegrCoeff (NaN). Image 431.
class TQClass_TimeLineSourceLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TimeLineSourceLink, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1128;
    void InitProperties() override;
    // SourceSeriesName; else text 3730 "Unknown data source" inside a link collection, text 8535 "Master series"
    // outside one.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 431; }

    QString SourceSeriesName() const { return GetPVString(1); }
    void SetSourceSeriesName(const QString& Value) { SetPVString(1, Value); }
    qint32 TimeShift() const { return GetPVInt32(2); }
    void SetTimeShift(qint32 Value) { SetPVInt32(2, Value); }
    TTimeRange GetTimeShiftType() const { return static_cast<TTimeRange>(GetPVByte(3)); }
    void SetTimeShiftType(TTimeRange Value) { SetPVByte(3, static_cast<quint8>(Value)); }
    TCurveFitType GetCurveFitType() const { return static_cast<TCurveFitType>(GetPVByte(4)); }
    void SetCurveFitType(TCurveFitType Value) { SetPVByte(4, static_cast<quint8>(Value)); }
    bool AutoCurveFit() const { return GetPVBoolean(5); }
    void SetAutoCurveFit(bool Value) { SetPVBoolean(5, Value); }
    // The polynomial degrees as stored, limited to 9 when read: the fit keeps ten coefficients.
    quint8 PolynomGrad() const { return std::min<quint8>(GetPVByte(6), 9); }
    void SetPolynomGrad(quint8 Value) { SetPVByte(6, Value); }
    quint8 MaxPolynomGrad() const { return std::min<quint8>(GetPVByte(7), 9); }
    void SetMaxPolynomGrad(quint8 Value) { SetPVByte(7, Value); }
    qint32 TimeSlot() const { return GetPVInt32(8); }
    void SetTimeSlot(qint32 Value) { SetPVInt32(8, Value); }
    TTimeRange GetTimeSlotType() const { return static_cast<TTimeRange>(GetPVByte(9)); }
    void SetTimeSlotType(TTimeRange Value) { SetPVByte(9, static_cast<quint8>(Value)); }
    TTimeSlotDirection GetTimeSlotDirection() const { return static_cast<TTimeSlotDirection>(GetPVByte(10)); }
    void SetTimeSlotDirection(TTimeSlotDirection Value) { SetPVByte(10, static_cast<quint8>(Value)); }
    qint32 TimeSlotLastMesExtend() const { return GetPVInt32(11); }
    void SetTimeSlotLastMesExtend(qint32 Value) { SetPVInt32(11, Value); }
    TTimeRange GetTimeSlotLastMesExtendType() const { return static_cast<TTimeRange>(GetPVByte(12)); }
    void SetTimeSlotLastMesExtendType(TTimeRange Value) { SetPVByte(12, static_cast<quint8>(Value)); }
    TQClass_Regression_ExcludeSettings* GetExcludeSettings() const;
    double MultiLineRegrCoeff() const { return GetPVReal(14); }
    void SetMultiLineRegrCoeff(double Value) { SetPVReal(14, Value); }

    // Not inside a collection of links.
    bool IsMasterSource() const;
    // The enclosing regression; none outside one.
    TQClass_QDTimeLineRegression* GetRegression() const;
    // The names of the chart's data series; empty without a series collection on the parent chain.
    void GetAllPossibleSourceSeriesNames(TStringList& AList) const;
    // The first data series captioned exactly like the link's user name; none without one.
    TQClass_QDTimeLineSerie* GetSourceSerie() const;
    TQClass_QDTimeLineSerie* SourceSerie() const { return GetSourceSerie(); }
    // An excluded slot holds the time stamp, both ends included.
    bool DateTimeInExcludeSlots(TDateTime ADateTime) const;
    // The time moved by TimeShift units of TimeShiftType (calendar months for months and years).
    TDateTime ShiftDateTime(TDateTime ADateTime) const;
    // The window around the shifted master time: back by TimeSlot units of TimeSlotType, forward as far with both
    // directions.
    void GetTimeFrame(TDateTime AMasterTime, TDateTime& AFrameStart, TDateTime& AFrameStop) const;
    // The source series' values into this link's column of the master table (its "DATUM" in time order): per
    // master record the values inside its window (exclusive ends, or exactly at the shifted time), outside the
    // excluded slots; several are averaged. A master record without a value is deleted after FOnMissingParam.
    // Nothing for an empty table or without the source series; EConvertError for a time that is no date-time.
    void Merge2Series(TQClass_Table* AMasterTable);
    // The usable values of one master time into its record; false when there is none.
    bool AppendUsableRecord(const TQClass_Table* AUsable, TQClass_Record* AMasterRecord);
    const TInputValueInfo& InputValueInfo() const { return FInputValueInfo; }
    // Counts one master time by how many source values it got.
    void RegisterInputValue(TValueType AValueType);

    // The fit of the pair entered into AFit (x the master value, y this link's value): with AutoCurveFit the
    // straight line, parabola, hyperbola, logarithm and the polynomials of degree 3 to MaxPolynomGrad, otherwise
    // the fit of CurveFitType alone (a polynomial of degree PolynomGrad). A fit whose quality lies strictly above
    // ABestFitQuality is taken: its quality and kind are reported back. A fit that cannot be computed (a
    // near-singular polynomial system, 1/x or ln x of unfitting values) is skipped. The coefficients are those of
    // the last fit computed.
    void FitCurve_DoCalculate(TCurveFit& AFit, double& ABestFitQuality, TCurveFitType& AFitType);
    // The fitted curve of CurveFitType at AX; NaN for the other kinds.
    double FitCurve_GetY(double AX) const;
    // The fitted curve as text, coefficients with four decimals; text 2893 "unknown" for the other kinds.
    QString GetFitCurve_Formula() const;
    QString FitCurve_Formula() const { return GetFitCurve_Formula(); }
    // The measuring point, project, object and formula of the source series from the enclosing object frame; false
    // without series (ProblemText 8582), without data source or without object.
    bool CollectSourceObjectInfo();
    const TSourceObjectInfo* SourceObjectInfo() const { return FSourceObjectInfo.get(); }

    qint32 RegrTableFieldIndex() const { return FRegrTableFieldIndex; }
    qint32 GetBestPolynomGrad() const { return FFittingResults.BestPolynomGrad; }
    double GetFitCurve_Coeff(int AIndex) const;
    void ClearFitCurveCoeff();

    TFittingResults FFittingResults;
    TInputValueInfo FInputValueInfo;
    qint32 FRegrTableFieldIndex = -1;
    std::unique_ptr<TSourceObjectInfo> FSourceObjectInfo;
    TMissingParamEvent FOnMissingParam;
    TMergedParamEvent FOnMergedParam;

private:
    // The settings of the window, read once for a whole merge.
    struct TFrameRule {
        TTimeRange ShiftUnit;
        qint32 Shift;
        TTimeRange SlotUnit;
        qint32 Slot;
        bool BothDirections;
        void Frame(TDateTime AMasterTime, TDateTime& AShifted, TDateTime& AStart, TDateTime& AStop) const;
    };
    TFrameRule FrameRule() const;
    // No value (none) or one value text for the master record.
    bool AppendOneValue(const QString* AValueText, TQClass_Record* AMasterRecord);
};

// Class 1129: the influencing factors. Text 8540 "Influencing factor", image 340; 0 to 6 links.
class TQClass_TimeLineSourceLinks : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TimeLineSourceLinks, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1129;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 340; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_TimeLineSourceLink* Link(int AIndex) const;

    // Every link resolves to a series; otherwise false with the user name of the first that does not.
    bool SourcesOK(QString& AName) const;
    // One field per link, named with its user name ("N", 20, 0), whose index the link keeps.
    void AttachSourceStructuresToTable(TQClass_Table* ATable);
    // Each link whose fit is not linear replaces the values of its column by the fit's transform.
    void DoPrepareInputValues(TQClass_Table* AMasterTable);
    // "y = " with one term per link and the constant; "NaN" without links.
    QString GetRegressionFormula(double AConstCoefficient) const;
    // The sum of each link's coefficient times the record's value in its column plus the constant (unless NaN);
    // 0 without links, NaN as soon as one link is not linear. The date field is not used.
    double GetGeneratorValue(const TQClass_Record* ARecord, int ADateFieldIndex, double AConstCoefficient) const;
};

} // namespace quarvo
