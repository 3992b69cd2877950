// Least stand-ins of the report definition (250) and its statistics settings (357), registered under their
// numbers when no real class holds them, so that the report settings find their owner by number and a whole
// report definition can be stored.
#pragma once

#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Quarvo.h"
#include "elements/TQClass_ReportCols.h"
#include "elements/TQClass_ReportDataSource.h"
#include "elements/TQClass_ReportStatParams.h"

namespace quarvo::test {

// The statistics settings: 1 MergeAllMFrameObjects, 2 TimePeriod, child 3 the parameters, child 9 the blank-value
// options.
class TTestReportStat : public TQ_Quarvo {
    QUARVO_CLASS(TTestReportStat, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        if (InitProperty<TQ_PropertyByte>(1)) SetPVBoolean(1, false);
        if (InitProperty<TQ_PropertyByte>(2)) SetPVByte(2, 0);
        InitQuarvoClass(TQClass_ReportStatParams::Class(), 3);
        InitQuarvoClass(TQClass_ReportStatBlankDataOption::Class(), 9);
    }
    TQClass_ReportStatParams* Params() const { return GetObjectAs<TQClass_ReportStatParams>(3); }
    TQClass_ReportStatBlankDataOption* BlankData() const { return GetObjectAs<TQClass_ReportStatBlankDataOption>(9); }
    void SetTimePeriod(TMESTimePeriod APeriod) { SetPVByte(2, quint8(APeriod)); }
    void SetMergeAll(bool AValue) { SetPVBoolean(1, AValue); }
};
inline QUARVO_CLASS_IMPL(TTestReportStat)

// The report definition: 1 ReportType (0 basic, 1 calculated), 2 ReportCols, 3 ReportLayout, 4 ReportDataSource,
// 5 CalcReportType, 7 ReportStat.
class TTestReport : public TQ_Quarvo {
    QUARVO_CLASS(TTestReport, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, 0);
        InitQuarvoClass(TQClass_ReportCols::Class(), 2);
        InitQuarvoClass(TQClass_ReportLayout::Class(), 3);
        InitQuarvoClass(TQClass_ReportDataSource::Class(), 4);
        if (InitProperty<TQ_PropertyByte>(5)) SetPVByte(5, 0);
        InitQuarvoClass(TTestReportStat::Class(), 7);
    }
    TQClass_ReportCols* Cols() const { return GetObjectAs<TQClass_ReportCols>(2); }
    TQClass_ReportLayout* Layout() const { return GetObjectAs<TQClass_ReportLayout>(3); }
    TQClass_ReportDataSource* DataSource() const { return GetObjectAs<TQClass_ReportDataSource>(4); }
    TTestReportStat* Stat() const { return GetObjectAs<TTestReportStat>(7); }
    void SetKind(quint8 AReportType, quint8 ACalcReportType) {
        SetPVByte(1, AReportType);
        SetPVByte(5, ACalcReportType);
    }
};
inline QUARVO_CLASS_IMPL(TTestReport)

inline void RegisterReportTestClasses() {
    static const bool Done = [] {
        if (!GetQuarvoClass(357)) RegisterQuarvoClass(TTestReportStat::Class(), 357);
        if (!GetQuarvoClass(250)) RegisterQuarvoClass(TTestReport::Class(), 250);
        return true;
    }();
    (void)Done;
}

} // namespace quarvo::test
