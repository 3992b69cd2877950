// The chart operations of a frame's measurement-data loader: each computes the rows of one series (or the results
// of one chart) for one frame object into the result table it is given. The loader of the reports implements it;
// the diagram element finds it on the frame's IQuarvoMesDataLoader and treats a loader without it as none.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>

namespace quarvo {

class TQClass_GrainConfCurveAreas;
class TQClass_GrainMain;
class TQClass_LegendMacros;
class TQClass_LoadedQuarvoObject;
class TQClass_PolyCurve;
class TQClass_PreSelection;
class TQClass_QDChartAxis;
class TQClass_QDChartAxisCircle;
class TQClass_QDChartBoxplot;
class TQClass_QDChartDurovN;
class TQClass_QDChartHistogram;
class TQClass_QDChartPiper;
class TQClass_QDChartSchoeller;
class TQClass_QDChartStiff;
class TQClass_QDTimeLineSerieTimeRange;
class TQClass_AngleParam;
class TQClass_DiagParams;
class TQClass_QQSingleQuery;
class TQClass_Record;
class TQClass_SingleChartParams;
class TQClass_Table;
class TQ_Quarvo;
class TStringList;

// What every call is given: the site object, the source query (or none), the frame object's type and id, the ids
// of the measuring points, the used data types, and, for all but the Stiff diagram, the box plot and the
// histogram, the data source type, the pre-selection and the expression of the table selection.
struct TQChartLoaderSource {
    TQClass_LoadedQuarvoObject* Object = nullptr;
    TQClass_QQSingleQuery* SourceQuery = nullptr;
    QString FrameObjectType;
    QString FrameObjectID;
    const TStringList* ObjectIDs = nullptr;
    const TStringList* DatTypes = nullptr;
    int DataSourceType = 0;
    TQClass_PreSelection* PreSelection = nullptr;
    QString Selection;
};

class IQuarvoChartDataLoader {
public:
    QUARVO_INTERFACE(IQuarvoChartDataLoader, "{B519CB6B-9C52-4FD4-8286-09A1AEA6937F}")
    virtual void MakeTriangleSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                   const QString& ALeftFormula, const QString& AUpperFormula,
                                   const QString& ARightFormula, const QString& ATextMacro,
                                   TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) = 0;
    virtual void MakeXYSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem, bool AIsDataSeqChart,
                             bool AIsDynamicMeasurementChart, TQClass_QDChartAxis* AXAxis, TQClass_QDChartAxis* AYAxis,
                             const QString& AXFormula, const QString& AYFormula, const QString& ATextMacro,
                             const QString& ASortField, TQClass_LegendMacros* ALegendMacros,
                             TQClass_Table* AResult) = 0;
    virtual void MakeGeneseSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                 const QString& ATextMacro, TQClass_DiagParams* AParams,
                                 TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) = 0;
    virtual void MakePiperSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                const QString& ATextMacro, TQClass_QDChartPiper* AChart,
                                TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) = 0;
    virtual void MakeDurovSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                const QString& ATextMacro, TQClass_DiagParams* AParams,
                                TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) = 0;
    virtual void MakeDurovNSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                 const QString& ATextMacro, TQClass_QDChartDurovN* AChart,
                                 TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) = 0;
    virtual void MakeSchoellerSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                    TQClass_QDChartSchoeller* AChart, TQClass_LegendMacros* ALegendMacros,
                                    TQClass_Table* AResult) = 0;
    virtual void MakeCircleSerie(const TQChartLoaderSource& ASource, const QString& AUnitSystem,
                                 TQClass_QDChartAxisCircle* AAxis, TQClass_AngleParam* AAngleParam,
                                 const QString& ATextMacro, const QString& ASortField,
                                 TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult) = 0;
    virtual void CalculateSingleChartsValues(const TQChartLoaderSource& ASource, TQClass_SingleChartParams* AParams,
                                             TQClass_Table* AResult) = 0;
    virtual void MakeStiffChart(const TQChartLoaderSource& ASource, TQClass_QDChartStiff* AChart) = 0;
    virtual void MakeBoxplot(const TQChartLoaderSource& ASource, TQClass_QDChartBoxplot* AChart) = 0;
    virtual void MakeHistogram(const TQChartLoaderSource& ASource, TQClass_QDChartHistogram* AChart) = 0;
    // One time-line data serie: time range (UseTimeRange, StartAbsolute, EndAbsolute), formula, macros and the
    // calculation option bits.
    virtual void CalcDataTimeLine(TQClass_LoadedQuarvoObject* AObject, const QString& AUnitSystem,
                                  TQClass_QQSingleQuery* ASourceQuery, const QString& AFrameObjectType,
                                  int ADataSourceType, const QString& AINVID, const TStringList& ADatTypes,
                                  TQClass_PreSelection* APreSelection, bool AUseTimeRange, double AStartAbsolute,
                                  double AEndAbsolute, const QString& AFormula, const QString& ATextMacro,
                                  TQClass_LegendMacros* ALegendMacros, TQ_Quarvo* ASpecialMacros,
                                  TQClass_Table* AResult, int AOptions) = 0;
    virtual void MakeGrainSerie(TQClass_LoadedQuarvoObject* AObject, const QString& AUnitSystem,
                                const QString& ADatabaseName, const QString& AFrameObjectID, const QString& ATextMacro,
                                TQClass_LegendMacros* ALegendMacros, TQClass_Table* AResult,
                                TQClass_GrainConfCurveAreas* ACurveAreas, TQClass_PolyCurve* APolyCurve,
                                bool ADrawSum) = 0;
    // The plot point of the record in the diagram, set only when the diagram can be calculated from its fields.
    virtual void AreaClassification_Piper(TQClass_DiagParams* APiper, TQClass_Record* AInputRecord, double& PlotX,
                                          double& PlotY) = 0;
    virtual void AreaClassification_Durov(TQClass_DiagParams* ADurov, TQClass_Record* AInputRecord, double& PlotX,
                                          double& PlotY) = 0;
    virtual TQClass_GrainMain* GetGrainMain(TQClass_LoadedQuarvoObject* AObject) = 0;

protected:
    ~IQuarvoChartDataLoader() = default;
};

} // namespace quarvo
