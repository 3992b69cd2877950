// One series of an ordinary diagram, its data source and its own XY formulas, and the collection of series. The
// run-time result table Pictures holds one record per point, its values addressed by field index as text (field
// 0 the X, field 1 the Y, field 2 the point label); the builders of the measurement-data list fill it. Outside
// chart parameters a series and its data source show no tree nodes; nothing here raises for missing parts.
#pragma once

#include "charts/grain/TQ_GrainConfIdents.h"
#include "core/TQ_Quarvo.h"
#include "runtime/QuarvoStatistics.h"
#include "tables/TQClass_Table.h"

#include <memory>

namespace quarvo {

class TQClass_DataSeqSymbol;
class TQClass_LegendMacros;
class TQClass_PreSelection;
class TQClass_QDChartLineConnection;
class TQClass_QDChartPointLabel;
class TQClass_QDTimeLineSpecials;
class TQClass_TableSelection;
class TQClass_ValueAxisParams;
class TStringList;

// Frame key of the data source of a grain chart's series (mapped by name to the grain data-source page); never
// instantiated or stored.
class TQFrame_DataScourceGrain : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_DataScourceGrain, TQ_Quarvo)
};

// Class 315: 1 DataSourceType (byte, 8), 2 INVArtenField, 3 INVArten, 4 INVArtenExcl, 5 MFrameObjIndex (16 bits,
// 0: every frame object, n: object n - 1 only), 6 PreSelection, 7 TableSelection, 8 QueryName ("->UTQREP"),
// 10 SampleNumber (16 bits, 1); 9 and 11 are never declared. Text 3141 "Data source", image 25, change 203.
class TQClass_QDChartDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartDataSource, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 315;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // TQFrame_DataScourceGrain in a grain chart, else the frame of the base class.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // The nearest enclosing graphic element.
    TObject* GetFrameInfoHandler() override;
    // The pre-selection and the table selection; none in a grain chart.
    void TreeViewUI_CreateChildNodes() override;
    // The enclosing chart parameters are of the grain kind.
    bool SerieInGrainChart() const;

    quint8 DataSourceType() const { return GetPVByte(1); }
    void SetDataSourceType(quint8 Value) { SetPVByte(1, Value); }
    QString INVArtenField() const { return GetPVString(2); }
    QString INVArten() const { return GetPVString(3); }
    bool INVArtenExcl() const { return GetPVBoolean(4); }
    quint16 MFrameObjIndex() const { return GetPVWord16(5); }
    void SetMFrameObjIndex(quint16 Value) { SetPVWord16(5, Value); }
    TQClass_PreSelection* PreSelection() const;
    TQClass_TableSelection* TableSelection() const;
    QString QueryName() const { return GetPVString(8); }
    void SetQueryName(const QString& Value) { SetPVString(8, Value); }
    quint16 SampleNumber() const { return GetPVWord16(10); }
    void SetSampleNumber(quint16 Value) { SetPVWord16(10, Value); }
};

// Class 910: 1 XFormula, 2 YFormula (a series' own formulas in place of the XY chart's axes). Text 3050
// "Parameter", image 110, change 203.
class TQClass_QDChartXYSeriesParameters : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartXYSeriesParameters, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 910;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // The nearest enclosing graphic element.
    TObject* GetFrameInfoHandler() override;
    QString XFormula() const { return GetPVString(1); }
    void SetXFormula(const QString& Value) { SetPVString(1, Value); }
    QString YFormula() const { return GetPVString(2); }
    void SetYFormula(const QString& Value) { SetPVString(2, Value); }
};

// Class 313: 1 UserCaption, 2 DataSource, 3 Symbol, 4 PointLabel, 5 LegendMacros, 6 QDChartLineConnection,
// 7 CurveAreas, 8 CalculatedLines, 9 ShowInLegend (true), 10 XYSeriesParameters. Its caption, else text 1746 "Series";
// image 125, change 203.
class TQClass_QDChartSerie : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartSerie, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 313;
    ~TQClass_QDChartSerie() override;
    void InitProperties() override;
    void InitRuntime() override;
    // The help topics of the series and its parts.
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 125; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Inside chart parameters only, by the chart's kind: the data source; for XY the series' formulas; the symbol;
    // for XY the connection line and the calculated lines, for a circle the connection line, for grain and
    // Schoeller charts the connection's line; the point label except for grain and Schoeller charts; the legend.
    void TreeViewUI_CreateChildNodes() override;

    QString UserCaption() const { return GetPVString(1); }
    void SetUserCaption(const QString& Value) { SetPVString(1, Value); }
    TQClass_QDChartDataSource* DataSource() const;
    TQClass_DataSeqSymbol* Symbol() const;
    TQClass_QDChartPointLabel* PointLabel() const;
    TQClass_LegendMacros* LegendMacros() const;
    TQClass_QDChartLineConnection* QDChartLineConnection() const;
    // The stored curve areas of a grain-size serie.
    TQClass_GrainConfCurveAreas* CurveAreas() const;
    // The curve areas of the serie's last grain-size calculation (run-time, never none).
    TQClass_GrainConfCurveAreas* GrainCurveAreas() const { return FGrainCurveAreas.get(); }
    // The statistical and trend lines of the serie.
    TQClass_QDTimeLineSpecials* CalculatedLines() const;
    bool ShowInLegend() const { return GetPVBoolean(9); }
    TQClass_QDChartXYSeriesParameters* XYSeriesParameters() const;
    // The result table; never none.
    TQClass_Table* Pictures() const { return FPictures.get(); }
    // A new empty result table.
    void ClearPictures();
    // The data-type prefixes of the series' own X and Y formulas.
    void GetUsedDatTypes(TStringList& AList) const;

    // ---- the range of the result table ----
    // DataMinValue and DataMaxValue: 0 and 0, else the smallest and largest value of the column over all records
    // (values that are no finite number are passed over).
    void CalculateDataMinMax(int AColumn);
    // The same over the columns AColumn, AColumn + 2, ... of AParamCount parameters; 0 and 0 without records or
    // parameters.
    void CalculateDataMinMaxSchoeller(int AColumn, int AParamCount);
    // Field 0 of every record becomes its record number (1 for the first): the x of a category chart.
    void CalculateXRecordCategories();
    // The axis' category labels: one without text at 0, one per record at its (normalised) field 0 with the text
    // of field 7, one without text at 1.
    void CalculateCategorieLabels(TQClass_ValueAxisParams* AAxis) const;
    double DataMinValue = 0;
    double DataMaxValue = 0;

    // ---- statistics over the points (field 0 x, field 1 y) ----
    void CalculateSummaryStatistic();
    // Over the points with x in 0 ... 1 (all points without AUseNormValues); the number of points taken.
    int CalculateShowRangeStatistic(bool AUseNormValues);
    // Both statistics scaled to the value axis.
    void NormiereStatistic(TQClass_ValueAxisParams* AAxis);
    TSummaryStatisticResults FullStatisticResults;
    TSummaryStatisticResults RangeStatisticResults;

private:
    std::unique_ptr<TQClass_Table> FPictures;
    std::unique_ptr<TQClass_GrainConfCurveAreas> FGrainCurveAreas;
};

// Class 312, the series in collection order. Text 3553 "Measurement graphic series", image 58, change 203.
class TQClass_QDChartSeries : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QDChartSeries, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 312;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    int SerieCount() const { return Count(); }
    // None outside 0 ... SerieCount() - 1.
    TQClass_QDChartSerie* Serie(int AIndex) const;
    void ClearPictures();
    bool HasPictures() const;
    void GetUsedDatTypes(TStringList& AList) const;
    // Whether a series' pre-selection (asked only when its DataSourceType is not 0) or table selection uses a
    // quick-view selector. Without a list the first hit answers; with one every selection of every series adds its
    // selectors to it.
    bool HasQVSelectors(TStringList* AList) const;
    // Every series' pre-selection (only when its DataSourceType is not 0) and table selection are told of the
    // changed selector, also after one of them took it; whether any did.
    bool HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam);
    // For the series that read a frame query ("-> " and its name): the query AOldName (when given) becomes
    // ANewName, and the (new) name is added to AList (when given). "->UTQREP" is no frame query.
    void DATA_HandleFrameQueryNames(const QString& AOldName, const QString& ANewName, TStringList* AList);
    // Every series' data source reads the grain data (DataSourceType 9).
    void SetGrainDefaults();
    void CalculateSummaryStatistic();
    // The legend texts of every serie's calculated lines (with the statistic of the user's range first where a
    // line asks for it).
    void CalculateChartSpecialsLegendText();
    // The trend lines of every serie over its points, between its smallest and largest x.
    void CalculateTrendStatistics();
};

} // namespace quarvo
