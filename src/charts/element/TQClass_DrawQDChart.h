// The diagram element: the one layout element that shows every kind of diagram. It stands in a single- or
// multi-object frame, computes one result table per series through the frame's measurement-data loader, places
// its chart area inside its rectangle by the labels and titles its template draws, and draws background, template,
// series and design in the layer order of its kind. Only through TQuarvoDC and the primitives, so that screen,
// pictures, print and export get the same drawing.
//
// The drawing pass writes two stored values for a moment (the Stiff x axis's Spiegel while the left half draws,
// XWide and YWide while the position page's axis lengths are published); both are restored on every exit and
// neither marks the document modified nor reaches its undo store.
#pragma once

#include "base/Q3_TC.h"
#include "document/TQ_GraphicElementar.h"

#include <memory>

namespace quarvo {

class IQuarvoChartDataLoader;
class TQClass_DataSeqSymbol;
class TQClass_Font;
class TQClass_Line;
class TQClass_QDChart;
class TQClass_QDChartDataSource;
class TQClass_QDChartParams;
class TQClass_QDChartSerie;
class TQClass_QDTimeLineSerie;
class TQClass_QDTimeLineSeries;

// Class 241, kind QLOT_DrawQDChart: 1 Basic (sort id 1), 2 the chart parameters (sort id 3).
class TQClass_DrawQDChart : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawQDChart, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 241;

    // ---- run-time margins in page units, valid after CalcDraw ----
    qint32 FChartXOffset = 20;
    qint32 FChartYOffset = 20;
    qint32 FTimeLineYTopYOffset = 20;
    qint32 FXAxParamTextAbst = 0;
    qint32 FLYAxParamTextAbst = 0;
    qint32 FRYAxParamTextAbst = 0;

    void InitProperties() override;
    void AfterInitProperties() override;
    // The element name, else text 1513 "Measurement value graphic".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 114; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Problem 1180, no solution, empty texts.
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    // 400, 0, 0; true.
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    QString GetObjName() const override;

    TQClass_QDChartParams* QDChartParams() const;
    TQClass_QDChart* QDChart() const;
    TCTO_DiagrammTyp ChartType() const;

    // ---- calculation ----
    // Empties every series' result table.
    void ClearElementPictures() override;
    // The calculation pipeline: the used data types by kind, then each series for each frame object (or once
    // outside a multi-object frame). Errors of the loader pass out with the busy window's progress stopped; the
    // rows computed so far stay.
    void CreateElementPictures() override;
    bool HasPictures() const;
    bool HasPict() const override { return HasPictures(); }
    // 1 for every kind built so far (the single charts' pages come with their result table).
    int CALC_GetPageCount() override;
    // The loader's chart operations; none without a loader or when it offers none.
    IQuarvoChartDataLoader* GetChartDataLoader();

    // ---- layout and drawing pass ----
    void CalcDraw() override;
    void CalcDraw(TQuarvoDC* CalcDC) override;
    // The margins by kind (the first half of CalcDraw).
    void CalcMargins();
    // A new world for the chart area; none for gdtUnknown.
    std::unique_ptr<TWO_System> CreateChartWorld() const;
    void IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                         TQL_DrawOptions DrawOpt) override;
    // The element's picture through the screen buffer of the element base.
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    // The element extent united with the design's texts, polylines and symbols.
    TRect CalculateScreenRefreshRectangle() override;
    bool POSITION_CanChangeAxisLength() const override;
    void POSITION_GetAxisLenghts(double& XAxisLength, double& YAxisLength) const override;
    void POSITION_SetAxisLenghts(double XAxisLength, double YAxisLength) override;

    // ---- the triangular templates ----
    void DrawTriangleTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld,
                              TWO_System* AChartWorld, const TQL_DrawOptions& ADrawOpt);
    void DrawPiperTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                           const TQL_DrawOptions& ADrawOpt);
    void DrawDurovTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                           const TQL_DrawOptions& ADrawOpt);
    void DrawGeneseTemplate(TQuarvoDC* ADrawDC, TQ_Quarvo* ATemplateBlock, TWO_System* AWorld, TWO_System* AChartWorld,
                            const TQL_DrawOptions& ADrawOpt);

private:
    // The loader and the unit system of one calculation.
    struct TChartCalcContext {
        IQuarvoChartDataLoader* Loader;
        QString UnitSystem;
    };
    void CalcChartSerie(const TChartCalcContext& AContext, int AObjectIndex, const TStringList& ADatTypes,
                        TQClass_QDChartSerie* ASerie, TQClass_QDChartDataSource* ADataSource);
    // The time-line series in three passes: the regressions' time ranges, the data series, then aggregations,
    // regressions, generators and checked fixed lines.
    void CalcTimeLineSeries(const TChartCalcContext& AContext, TQClass_QDTimeLineSeries* ASeries);
    void LoadTimeLineDataSerie(const TChartCalcContext& AContext, TQClass_QDTimeLineSerie* ASerie,
                               TQClass_LoadedQuarvoObject* AObject);
    // Raises the running width and height to the extent of AText in AFont on the page world.
    void MeasureText(TQClass_Font* AFont, const QString& AText, int& AXWide, int& AYWide) const;
    // The background rectangle when BackGroundOpaque asks for it.
    void DrawBackground(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, const TQL_DrawOptions& DrawOpt);
};

} // namespace quarvo
