// The report definition of a report element: which report the element shows, a basic table from a data source
// with hand-made or automatic columns or one of nine calculated kinds, with the settings of every kind side by
// side (switching the kind keeps the others), the property tree per kind, the answers to the questions the
// element, its pages and the measurement-data list ask, and the spreading of a fixed total width over the columns.
//
// The questions never fail: an empty data-source token answers false, and a stored CalcReportType outside the
// enumeration behaves like grfcrp_unknown. Only HasSelectedDataSource talks to the user.
#pragma once

#include "core/TQ_Quarvo.h"
#include "sections/IQuarvoSceneSettingsSigns.h"
#include "tables/TQClass_Plausibilities.h"

#include <QString>

namespace quarvo {

class TQClass_ListComparison;
class TQClass_PlausiCalculator;
class TQClass_QReportHeader;
class TQClass_QuarvoObject;
class TQClass_ReportCols;
class TQClass_ReportColsDef;
class TQClass_ReportDataSource;
class TQClass_ReportFooter;
class TQClass_ReportGrainConfigA;
class TQClass_ReportGrainConfigF;
class TQClass_ReportGrainConfigMain;
class TQClass_ReportLabor;
class TQClass_ReportLayout;
class TQClass_ReportStat;
class TQClass_ReportYearStat;
class TStringList;

enum class TGrfReportType : quint8 { grfrp_basic, grfrp_calculated };
enum class TGrfCalcReportType : quint8 {
    grfcrp_unknown,
    grfcrp_ListCompare,
    grfcrp_Statistic,
    grfcrp_YearStatistic,
    grfcrp_Labor,
    grfcrp_Plausi,
    grfcrp_GrainF,
    grfcrp_GrainA,
    grfcrp_GrainMain,
    grfcrp_GrainFPre
};

// Class 249: 1 ReportType (grfrp_basic), 2 ReportCols, 3 ReportLayout, 4 ReportDataSource, 5 CalcReportType
// (grfcrp_unknown), 6 ListComparison, 7 ReportStat, 8 ReportYearStat, 9 PluginName, 10 ReportHeader, 11 ReportLabor,
// 12 PlausiCalculator, 13 ReportGrainConfigA, 14 ReportGrainConfigF, 15 ReportGrainConfigMain, 16 ReportBottomFooter,
// 17 ReportTopFooter, 18 ReportGrainConfigFPre, 19 ReportColsDef. Loading repairs the header: a stored report with
// columns but no header draws none, and the grain kinds never draw one.
class TQClass_Report : public TQ_Quarvo, public IQuarvoReportDataSource {
    QUARVO_CLASS(TQClass_Report, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 249;
    void InitProperties() override;
    // Text 3220 "Report type".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The settings of the report's kind; none for grfcrp_unknown or an unknown kind.
    void TreeViewUI_CreateChildNodes() override;

    TGrfReportType GetReportType() const { return TGrfReportType(GetPVByte(1)); }
    void SetReportType(TGrfReportType Value) { SetPVByte(1, quint8(Value)); }
    TGrfCalcReportType GetCalcReportType() const { return TGrfCalcReportType(GetPVByte(5)); }
    void SetCalcReportType(TGrfCalcReportType Value) { SetPVByte(5, quint8(Value)); }
    QString PluginName() const { return GetPVString(9); }
    void SetPluginName(const QString& Value) { SetPVString(9, Value); }

    TQClass_ReportCols* GetReportCols() const;
    TQClass_ReportLayout* GetReportLayout() const;
    TQClass_ReportDataSource* GetReportDataSource() const;
    TQClass_ListComparison* GetListComparison() const;
    TQClass_ReportStat* GetReportStat() const;
    TQClass_ReportYearStat* GetReportYearStat() const;
    TQClass_QReportHeader* GetReportHeader() const;
    TQClass_ReportLabor* GetReportLabor() const;
    TQClass_PlausiCalculator* GetPlausiCalculator() const;
    TQClass_ReportGrainConfigA* GetReportGrainConfigA() const;
    TQClass_ReportGrainConfigF* GetReportGrainConfigF() const;
    TQClass_ReportGrainConfigMain* GetReportGrainConfigMain() const;
    TQClass_ReportFooter* GetReportBottomFooter() const;
    TQClass_ReportFooter* GetReportTopFooter() const;
    TQClass_ReportGrainConfigF* GetReportGrainConfigFPre() const;
    TQClass_ReportColsDef* GetReportColsDef() const;

    // ---- questions ----
    bool IsDataSequenceReport() const;
    bool IsDataSequenceSummaryReport() const;
    bool HandleDataSequences() const { return IsDataSequenceReport() || IsDataSequenceSummaryReport(); }
    bool IsDynamicMeasurementReport() const;
    bool IsSVDataReport() const;
    bool CanUseLayerSelections() const;
    bool IsMessReport() const;
    bool IsBasicMessReport() const;
    bool IsListComparison() const { return IsCalculated(TGrfCalcReportType::grfcrp_ListCompare); }
    bool IsReportStatistic() const { return IsCalculated(TGrfCalcReportType::grfcrp_Statistic); }
    bool IsReportGesamtStatistic() const;
    bool UseMergedMFrameStatistic() const { return IsReportGesamtStatistic(); }
    bool IsReportYearStatistic() const { return IsCalculated(TGrfCalcReportType::grfcrp_YearStatistic); }
    bool IsReportGrain() const;
    bool IsLaborReport() const { return IsCalculated(TGrfCalcReportType::grfcrp_Labor); }
    bool IsLaborReportMultiAnalyses() const;
    bool IsPlausiReport() const { return IsCalculated(TGrfCalcReportType::grfcrp_Plausi); }
    bool IsReportQuery() const;
    bool IsReportQOMQuery() const;
    bool HasFooters() const;

    // The token after the first ">DS:" of a data-sequence report; else empty.
    QString GetReportDataSourceSequenceName() const;
    // The same, a "$" macro translated against the object's general data; else empty.
    QString GetDataSequenceName(TQClass_QuarvoObject* AObject) const;
    // A data-source token is set; else message 3729 under 3730 and false.
    bool HasSelectedDataSource() const override;
    // The measurement data types the report needs: the data source's, then the columns' (basic) or the kind's.
    void GetUsedDatTypes(TStringList& AList) const;
    // The fields the report's query delivers: the columns' (basic, statistics), the statistic's, the table
    // selection's.
    void AddQueryFieldNames(TStringList& AList) const;
    // The measurement program of a laboratory, list-comparison or statistics report; false for any other report,
    // the outputs left as they were.
    bool GetMesProgram(QString& ADatType, QString& AProgramName, bool& AWithDatTypeSelect) const;
    // Writes the program into the kind's settings; false and nothing changed for any other report.
    bool SetMesProgram(const QString& ADatType, const QString& AProgramName);
    // Every column's ColumnWidthDynamic: its stored width, or with the fixed report width W its share
    // W x width / S of the sum S of the stored widths of the columns not marked empty (rounded half to even; 0 for
    // every column when S is 0).
    void PrepareColWide();

private:
    bool IsCalculated(TGrfCalcReportType AKind) const;
    QString DataToken() const;
};

// Class 251, the parameters of a report element or of a section's report scene: child 1 Report (sort id 1).
class TQClass_ReportParams : public TQ_Quarvo, public IQuarvoSceneSettingsSigns {
    QUARVO_CLASS(TQClass_ReportParams, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 251;
    void InitProperties() override;
    // Text 2494 "Properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_Report* GetReport() const;
    // Passes the replacement sign table on to the columns, the layout, the header and the laboratory lines.
    void LoadSgnSymTabs(const QString& AChangeDefaultTable = QString()) override;
};

} // namespace quarvo
