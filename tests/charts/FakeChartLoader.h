// A fake loader of the chart operations that writes one row per triangle call and notes which frame object it was
// asked for, and single- and multi-object frames of test objects whose measurement data come through it. Shared by
// the calculation tests and the benchmark of the diagram element.
#pragma once

#include "charts/element/IQuarvoChartDataLoader.h"
#include "charts/element/TQClass_DrawQDChart.h"
#include "charts/kinds/TQClass_QDChartParameter.h"
#include "charts/kinds/TQClass_QDChartTriangle.h"
#include "charts/kinds/TQClass_SingleChartParams.h"
#include "charts/model/TQClass_QDChart.h"
#include "charts/model/TQClass_QDChartParams.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "charts/model/TQClass_QDChartStiff.h"
#include "core/TQ_ClassRegistry.h"
#include "document/DocumentTestClasses.h"
#include "document/IQuarvoMesDataLoader.h"
#include "reports/RegisterClassIds_reports.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "elements/TQClass_DiagParams.h"
#include "elements/TQClass_LegendMacros.h"
#include "elements/TQClass_QReportCells.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/TQAction.h"
#include "support/FakeGraphicDocument.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quarvo::test {

inline TQClass_MesdataInvidList* LoaderToken() {
    static int Token = 0;
    return reinterpret_cast<TQClass_MesdataInvidList*>(&Token);
}

// Frames of test objects whose measurement data come through the fake loader.
template <class Frame> class TTestChartFrame : public Frame {
public:
    using Frame::Frame;
    std::vector<std::unique_ptr<TQClass_LoadedQuarvoObject>> Objects;
    int GetDATA_ObjectCount() override { return int(Objects.size()); }
    TQClass_LoadedQuarvoObject* DATA_GetObject(int AIndex) override {
        const int Index = AIndex < 0 ? 0 : AIndex;
        return Index < int(Objects.size()) ? Objects[size_t(Index)].get() : nullptr;
    }
    // The token stands for a list only while a fake loader is bound in place of the program's own.
    TQClass_MesdataInvidList* GetDATA_MesData() override {
        return MesDataLoaderOf == &MesDataListLoader ? nullptr : LoaderToken();
    }
    // With FakeINVIDs, site objects of type 1 whose ids are their positions (for a frame without result objects).
    bool FakeINVIDs = false;
    void DATA_GetObjectINVIDs(int AIndex, QString& ObjectType, QString& ObjectID, QString& MesPointID) override {
        if (!FakeINVIDs) return Frame::DATA_GetObjectINVIDs(AIndex, ObjectType, ObjectID, MesPointID);
        ObjectType = QStringLiteral("1");
        ObjectID = QString::number(AIndex);
        MesPointID.clear();
    }
    // The frame's source queries by their names ("-> " and the query name).
    std::map<QString, TQ_Quarvo*> SourceQueries;
    TQ_Quarvo* DATA_GetSourceQuery(const QString& AName) override {
        const auto It = SourceQueries.find(AName);
        return It == SourceQueries.end() ? nullptr : It->second;
    }
};

class TTestChartMFrame : public TTestChartFrame<TQClass_MObjectFrame> {
    QUARVO_CLASS(TTestChartMFrame, TTestChartFrame<TQClass_MObjectFrame>)
};
inline QUARVO_CLASS_IMPL(TTestChartMFrame)

    class TTestChartSFrame : public TTestChartFrame<TQClass_SObjectFrame> {
    QUARVO_CLASS(TTestChartSFrame, TTestChartFrame<TQClass_SObjectFrame>)
};
inline QUARVO_CLASS_IMPL(TTestChartSFrame)

    // Writes one row per call from its fixture and notes which object it was asked for.
    class TFakeChartLoader : public IQuarvoMesDataLoader,
                             public IQuarvoChartDataLoader {
public:
    std::vector<TQClass_LoadedQuarvoObject*> Asked;
    // The legend texts of a serie are its macros as written: the fake knows no object data to put in.
    static void ExpandLegend(TQClass_LegendMacros* ALegend) {
        for (int i = 0; ALegend && i < ALegend->Count(); ++i)
            if (TQClass_LegendMacro* Macro = ALegend->LegendMacro(i)) Macro->LegendText = Macro->Macro();
    }
    std::function<void(int ACall)> AfterCall;
    TQClass_MeasurementDescription* GetMeasurementDescription() override { return nullptr; }
    // Every load of measurement data: its ids and data types.
    std::vector<std::pair<QStringList, QStringList>> Loads;
    void LoadDataGraphic(const TStringList& AInvidList, const TStringList& ADatTypList, const QString&, int,
                         const QString&) override {
        Loads.emplace_back(AInvidList.ToQStringList(), ADatTypList.ToQStringList());
    }
    void InitalizeMeasurementDescription(const TQClass_MeasurementDescription&, const QString&) override {}
    void UnloadData() override {}
    void MakeGrfText(TQClass_QuarvoObject*, TQClass_Table*, const QString&, const QString&, bool, int,
                     QString&) override {}
    void MakeMesSondi(TQClass_QuarvoObject*, const QString&, const QString&, const QString&, const QString&,
                      const QString&, TSV_DataSequenceSource, const TStringList&, const TStringList&,
                      TQClass_PreSelection*, quint8, TQClass_Table&, TDataSeqDrawType) override {}
    void MakeQuerySondi(TQClass_QuarvoObject*, TQClass_QQSingleQuery*, TQQResultObjectType, const QString&,
                        const QString&, const QString&, const QString&, const QString&, TQClass_PreSelection*,
                        TQClass_LegendMacros*, TQClass_Table&) override {}
    void MakeTriangleSerie(const TQChartLoaderSource& S, const QString&, const QString&, const QString&, const QString&,
                           const QString&, TQClass_LegendMacros* ALegend, TQClass_Table* R) override {
        Asked.push_back(S.Object);
        ExpandLegend(ALegend);
        TQClass_Record* Row = R->AppendRecord();
        Row->SetValue(0, QStringLiteral("0.5"));
        Row->SetValue(1, QStringLiteral("0.25"));
        if (AfterCall) AfterCall(int(Asked.size()));
    }
    // Fills the rows of the n-th XY call (from 0); none without it.
    std::function<void(int ACall, TQClass_Table* AResult)> FillXY;
    int XYCalls = 0;
    // The source query of every XY call.
    std::vector<TQClass_QQSingleQuery*> XYQueries;
    void MakeXYSerie(const TQChartLoaderSource& S, const QString&, bool, bool, TQClass_QDChartAxis*,
                     TQClass_QDChartAxis*, const QString&, const QString&, const QString&, const QString&,
                     TQClass_LegendMacros* ALegend, TQClass_Table* R) override {
        XYQueries.push_back(S.SourceQuery);
        ExpandLegend(ALegend);
        if (FillXY) FillXY(XYCalls, R);
        ++XYCalls;
    }
    void MakeGeneseSerie(const TQChartLoaderSource&, const QString&, const QString&, TQClass_DiagParams*,
                         TQClass_LegendMacros*, TQClass_Table*) override {}
    // With a text, every Piper call writes it as a header line of the chart's protocol, as a sample's name would.
    QString PiperProtocolLine;
    void MakePiperSerie(const TQChartLoaderSource&, const QString&, const QString&, TQClass_QDChartPiper* AChart,
                        TQClass_LegendMacros*, TQClass_Table*) override {
        if (!PiperProtocolLine.isEmpty() && AChart && AChart->Params())
            AChart->Params()->AddProtokollHeader(PiperProtocolLine);
    }
    void MakeDurovSerie(const TQChartLoaderSource&, const QString&, const QString&, TQClass_DiagParams*,
                        TQClass_LegendMacros*, TQClass_Table*) override {}
    void MakeDurovNSerie(const TQChartLoaderSource&, const QString&, const QString&, TQClass_QDChartDurovN*,
                         TQClass_LegendMacros*, TQClass_Table*) override {}
    void MakeSchoellerSerie(const TQChartLoaderSource&, const QString&, TQClass_QDChartSchoeller*,
                            TQClass_LegendMacros*, TQClass_Table*) override {}
    void MakeCircleSerie(const TQChartLoaderSource&, const QString&, TQClass_QDChartAxisCircle*, TQClass_AngleParam*,
                         const QString&, const QString&, TQClass_LegendMacros*, TQClass_Table*) override {}
    // One chart per call: the parameters' values 1, 2, 3, ... with their shares and angles; notes the data types.
    QStringList SingleChartDatTypes;
    void CalculateSingleChartsValues(const TQChartLoaderSource& S, TQClass_SingleChartParams* P,
                                     TQClass_Table* R) override {
        Asked.push_back(S.Object);
        SingleChartDatTypes.clear();
        for (int i = 0; S.DatTypes && i < S.DatTypes->Count(); ++i) SingleChartDatTypes << S.DatTypes->Strings(i);
        for (int i = 0; i < P->Count(); ++i) P->Param(i)->m_Value = i + 1;
        P->CalculateShares();
        P->AttachResultsToRecord(*R->AppendRecord());
    }
    // Row i: the left value i + 1, the right one 2 (i + 1), then AfterStiff (which may change them or raise).
    std::function<void(TQClass_QDChartStiff& AChart)> AfterStiff;
    void MakeStiffChart(const TQChartLoaderSource& S, TQClass_QDChartStiff* AChart) override {
        Asked.push_back(S.Object);
        for (int i = 0; i < AChart->RowCount(); ++i) {
            AChart->LeftParam(i)->m_Value = i + 1;
            AChart->RightParam(i)->m_Value = 2 * (i + 1);
        }
        if (AfterStiff) AfterStiff(*AChart);
        AChart->PrepareResultTable();
    }
    void MakeBoxplot(const TQChartLoaderSource&, TQClass_QDChartBoxplot*) override {}
    void MakeHistogram(const TQChartLoaderSource&, TQClass_QDChartHistogram*) override {}
    // One time-line row per fixture point: time, value and sample id; notes the id and the option bits.
    struct TTimeLinePoint {
        double Time;
        double Value;
        int SampleID;
    };
    std::vector<TTimeLinePoint> TimeLinePoints;
    std::vector<std::pair<QString, int>> TimeLineCalls;
    TQClass_QQSingleQuery* TimeLineQuery = nullptr;
    void CalcDataTimeLine(TQClass_LoadedQuarvoObject*, const QString&, TQClass_QQSingleQuery* AQuery, const QString&,
                          int, const QString& AINVID, const TStringList&, TQClass_PreSelection*, bool, double, double,
                          const QString&, const QString&, TQClass_LegendMacros* ALegend, TQ_Quarvo*,
                          TQClass_Table* AResult, int AOptions) override {
        TimeLineCalls.emplace_back(AINVID, AOptions);
        TimeLineQuery = AQuery;
        ExpandLegend(ALegend);
        for (const TTimeLinePoint& P : TimeLinePoints) {
            TQClass_Record* Row = AResult->AppendRecord();
            Row->SetValue(0, QString::number(P.Time, 'g', 15));
            Row->SetValue(1, QString::number(P.Value, 'g', 15));
            Row->SetValueInt(5, P.SampleID);
        }
    }
    // One point per call at (50, 50) on the grain chart's axes; notes the object.
    void MakeGrainSerie(TQClass_LoadedQuarvoObject* AObject, const QString&, const QString&, const QString&,
                        const QString&, TQClass_LegendMacros*, TQClass_Table* R, TQClass_GrainConfCurveAreas*,
                        TQClass_PolyCurve*, bool) override {
        Asked.push_back(AObject);
        TQClass_Record* Row = R->AppendRecord();
        Row->SetValueReal(0, 50, 6);
        Row->SetValueReal(1, 50, 6);
    }
    // The point of a record is its fields 0 and 1 when both hold numbers.
    void AreaClassification_Piper(TQClass_DiagParams*, TQClass_Record* R, double& X, double& Y) override {
        PlotPoint(R, X, Y);
    }
    void AreaClassification_Durov(TQClass_DiagParams*, TQClass_Record* R, double& X, double& Y) override {
        PlotPoint(R, X, Y);
    }
    static void PlotPoint(TQClass_Record* R, double& X, double& Y) {
        bool XOK = false;
        bool YOK = false;
        const double RX = R->GetValueReal(0, XOK);
        const double RY = R->GetValueReal(1, YOK);
        if (XOK && YOK) X = RX, Y = RY;
    }
    TQClass_GrainMain* GetGrainMain(TQClass_LoadedQuarvoObject*) override { return nullptr; }
};

// A fake loader that the frames' measurement data reach while it lives; one at a time.
class TBoundFakeChartLoader : public TFakeChartLoader {
public:
    TBoundFakeChartLoader() { Current = this; }
    ~TBoundFakeChartLoader() { Current = nullptr; }

private:
    static inline TBoundFakeChartLoader* Current = nullptr;
    ScopedValue<TMesDataLoaderOf> FBound{MesDataLoaderOf,
                                         [](TQClass_MesdataInvidList* AMesData) -> IQuarvoMesDataLoader* {
                                             return AMesData == LoaderToken() ? Current : nullptr;
                                         }};
};

// A ternary chart of three formulas in the element list, with one serie for each frame index given.
inline TQClass_DrawQDChart* AddTriangleChart(TQClass_GraphicObjects& AList, std::initializer_list<int> AFrameIndexes) {
    auto* Chart = AddTestChild<TQClass_DrawQDChart>(&AList);
    TQClass_QDChart* Definition = Chart->QDChart();
    Definition->SetChartType(TCTO_DiagrammTyp::gdtTri);
    TQClass_QDChartTriangle* T = Definition->Triangle();
    T->LeftEdge()->SetFormula(QStringLiteral("$WAS:CA$"));
    T->UpperEdge()->SetFormula(QStringLiteral("$WAS:MG$"));
    T->RightEdge()->SetFormula(QStringLiteral("$WAS:NA$"));
    TQClass_QDChartSeries* Series = Chart->QDChartParams()->DrawSeries()->Series();
    for (int Index : AFrameIndexes)
        Series->AddClassToCollection<TQClass_QDChartSerie>()->DataSource()->SetMFrameObjIndex(quint16(Index));
    return Chart;
}

// The frame classes under numbers of the test range, once per program.
inline void RegisterChartFrameTestClasses() {
    static const bool Registered = [] {
        RegisterQuarvoClass(TTestChartMFrame::Class(), 60981);
        RegisterQuarvoClass(TTestChartSFrame::Class(), 60982);
        return true;
    }();
    (void)Registered;
}

// A fixture that binds the fake loader to the frames of the test, with a busy window, over the fixture Base.
template <class Base> class TChartLoaderTest : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        RegisterChartFrameTestClasses();
        QAction = Action.get();
        CurrentLoader = &Loader;
    }
    void TearDown() override {
        QAction = nullptr;
        CurrentLoader = nullptr;
        Base::TearDown();
    }
    std::unique_ptr<TFakeGraphicDocument> Document = CreateRoot<TFakeGraphicDocument>();
    std::unique_ptr<TQAction> Action = std::make_unique<TQAction>();
    TFakeChartLoader Loader;
    ScopedValue<TMesDataLoaderOf> Bound{MesDataLoaderOf,
                                        [](TQClass_MesdataInvidList* AMesData) -> IQuarvoMesDataLoader* {
                                            return AMesData == LoaderToken() ? CurrentLoader : nullptr;
                                        }};
    static inline TFakeChartLoader* CurrentLoader = nullptr;
};

} // namespace quarvo::test
