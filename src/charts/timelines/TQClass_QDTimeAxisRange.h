// The time range of a time axis (also the summary range of histograms and box plots and the record choice of a
// Stiff diagram): the user's choice for start and end (automatic, absolute, relative, now) turned into the final
// start and end of the axis with calendar arithmetic, and the two frame keys of its property frame. Nothing here
// raises: a range that cannot be computed answers false.
#pragma once

#include "charts/timelines/QDTimeLineTypes.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

namespace quarvo {

// Frame key of a time range inside a histogram or box-plot chart; never instantiated or stored.
class TQFrame_TimeRangeAxisSum : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_TimeRangeAxisSum, TQ_Quarvo)
};

// Frame key of a time range inside a Stiff diagram; never instantiated or stored.
class TQFrame_StiffTimeRange : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_StiffTimeRange, TQ_Quarvo)
};

// Class 391: 1 StartType (auto), 2 StartAbsolute (1 January of this year), 3 StartRelativeType (months),
// 4 StartRelative (3), 5 StartRelativeRound (false), 6 EndType (auto), 7 EndAbsolute (1 January of the next year),
// 8 EndRelativeType (months), 9 EndRelative (3), 10 EndRelativeRound (false), 11 StiffRecordType (first).
// Enumerations and Booleans are bytes. Text 3397 "Time interval", image 139, change 203.
class TQClass_QDTimeAxisRange : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDTimeAxisRange, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 391;
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 139; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // TQFrame_TimeRangeAxisSum under a histogram or box plot, TQFrame_StiffTimeRange under a Stiff diagram.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    // The final range for data from AFirst to ALast. Both ends relative: false at once, the outputs untouched.
    // Otherwise the outputs, FinalStart and FinalEnd hold the range and the answer (also in ValidAuto) is whether
    // the end lies after the start. A relative span in a unit without calendar arithmetic (half years, weeks, ...)
    // leaves that end at the data's own time stamp.
    bool FinalStartEnd(TDateTime AFirst, TDateTime ALast, TDateTime& AFinalStart, TDateTime& AFinalEnd);
    // The final range's length in days; 0 when both ends are relative.
    double GetOutHorScale(TDateTime AFirst, TDateTime ALast);
    bool CanCalulate(TDateTime AFirst, TDateTime ALast);
    bool IsInRange(TDateTime) const { return true; }

    TTisType StartType() const { return static_cast<TTisType>(GetPVByte(1)); }
    void SetStartType(TTisType Value) { SetPVByte(1, static_cast<quint8>(Value)); }
    TDateTime StartAbsolute() const { return GetPVTDateTime(2); }
    void SetStartAbsolute(TDateTime Value) { SetPVTDateTime(2, Value); }
    TTimeRange StartRelativeType() const { return static_cast<TTimeRange>(GetPVByte(3)); }
    void SetStartRelativeType(TTimeRange Value) { SetPVByte(3, static_cast<quint8>(Value)); }
    quint8 StartRelative() const { return GetPVByte(4); }
    void SetStartRelative(quint8 Value) { SetPVByte(4, Value); }
    bool StartRelativeRound() const { return GetPVBoolean(5); }
    void SetStartRelativeRound(bool Value) { SetPVBoolean(5, Value); }
    TTisType EndType() const { return static_cast<TTisType>(GetPVByte(6)); }
    void SetEndType(TTisType Value) { SetPVByte(6, static_cast<quint8>(Value)); }
    TDateTime EndAbsolute() const { return GetPVTDateTime(7); }
    void SetEndAbsolute(TDateTime Value) { SetPVTDateTime(7, Value); }
    TTimeRange EndRelativeType() const { return static_cast<TTimeRange>(GetPVByte(8)); }
    void SetEndRelativeType(TTimeRange Value) { SetPVByte(8, static_cast<quint8>(Value)); }
    quint8 EndRelative() const { return GetPVByte(9); }
    void SetEndRelative(quint8 Value) { SetPVByte(9, Value); }
    bool EndRelativeRound() const { return GetPVBoolean(10); }
    void SetEndRelativeRound(bool Value) { SetPVBoolean(10, Value); }
    TStiffRecordType StiffRecordType() const { return static_cast<TStiffRecordType>(GetPVByte(11)); }
    void SetStiffRecordType(TStiffRecordType Value) { SetPVByte(11, static_cast<quint8>(Value)); }

    // Recalculated by every FinalStartEnd.
    TDateTime FinalEnd = 0;
    TDateTime FinalStart = 0;
    TDateTime MinRange = 0;
    TDateTime MaxRange = 0;
    bool ValidAuto = true;
};

} // namespace quarvo
