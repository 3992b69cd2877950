// The data-sequence column (class 138, kind QLOT_DrawDataSequence): depth curves, bars, value tables and symbols of
// the data sequences, sample fields, layer fields and general data of the objects of its frame, each series drawn
// along depth beside the log, with depth and value axes, grid, captions and a value mini table.
//
// Its settings are TQClass_DataSeq (134). Loading (CreateElementPictures) fills each series' object records with
// the values of their sources and builds their pictures; the calculation (CalcDraw, PrepareCalculation) sizes the
// columns; the drawing (TQClass_DrawDataSeqDrawing.cpp) draws the frame and axes of every column and its series
// (TQClass_DrawDataSeqSeries.cpp). Nothing here raises: missing scale settings, objects, tables or a measurement
// loader load nothing, errors while drawing the value axis are swallowed, and a failed calculation draws only its
// error frame (when the drawing options ask for one) with GetProblemInfo saying why.
#pragma once

#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LegendItems.h"
#include "queries/layerqueries/SV_GraphicPics.h"

#include <memory>
#include <vector>

namespace quarvo {

class TQClass_DataSeq;
class TQClass_DataSeqParam;
class TQClass_DataSeqSerie;
class TQClass_DataSeqSeries;
class TQClass_LegendItems;
class TQClass_QuarvoObject;
class TQClass_Table;
class TQClass_ValueAxisParams;
class TDataSequenceObjectData;

// One point of a series drawing: device x and y, the linked value's x and the difference to it, the gap and link
// flags, the value text, the picture colour and the angle.
// The parameter lists the property pages are offered, each built with its builder options.
// dspl_Measurement: the measurement parameters of the object's inventory type of a table type; dspl_MesSelector
// those of a selector's selection; dspl_MesDataType those of one data type.
enum class TDataSeqParamList : quint8 {
    dspl_QueryStructures,
    dspl_Measurement,
    dspl_MesSelector,
    dspl_MesDataType,
    dspl_ObjectTypeParameters,
    dspl_GeneralData,
    dspl_InvTypeParameters,
    dspl_DataSequences,
    dspl_SampleFields,
    dspl_LayerFields,
};

struct TDataSeqPoint {
    int X = 0;
    int Y = 0;
    int X2 = 0;
    double Difference = 0;
    bool Gap = false;
    bool Linked = false;
    QString Text;
    qint32 Color = 0;
    double Angle = 0;
    // What the point itself draws beside the line: start points draw nothing; the record that carries a point's
    // texts (the second of a bar step) has Annotate set with the point's value and whether its texts are drawn.
    bool Start = false;
    bool Annotate = false;
    bool DrawTexts = false;
    double Value = 0;
    bool Valid = false;
    // The y of the record before it in the list (the column top for the first).
    int PrevY = 0;
};

class TQClass_DrawDataSequence : public TQClass_GraphicElementar {
    QUARVO_CLASS(TQClass_DrawDataSequence, TQClass_GraphicElementar)
public:
    static constexpr quint16 ClassNumber = 138;
    // Calculation errors of PrepareCalculation.
    static constexpr quint8 CalcErrorGraphTooNarrow = 5;
    static constexpr quint8 CalcErrorWidth = 9;
    static constexpr quint8 CalcErrorNoSeries = 12;
    // Widths beyond this are refused (CalcErrorWidth).
    static constexpr int MaxElementWidth = 10000;
    // A page that needs more depth ticks than this (a tiny stored step) gets none.
    static constexpr qint64 MaxDepthTicksPerPage = 10000;
    // Device x of a point is held inside this range.
    static constexpr int MaxPointX = 1073741823;
    // Drawing passes of the axis routine and of the series pass.
    enum TAxisPass : int { ap_Depth = 1, ap_Value = 2, ap_Ticks = 4, ap_Grid = 8 };
    enum TSeriesPassFlag : int { sp_Curve = 1, sp_Bar = 2, sp_Table = 4, sp_Symbols = 8 };

    ~TQClass_DrawDataSequence() override;

    // ---- life cycle and identity ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterInitProperties() override;
    // Help 1372, the position page 1374.
    void InitHelp() override;
    // The element name, else text 1066 "Data sequence"; " (Master)" (text 1082) for the master.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 57; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    TQ_Quarvo* TreeViewUI_DefaultClass() const override;
    quint8 GetCalculationLevel() const override { return 1; }
    QString GetLink_LinkToName() const override;
    // 1306 without master pictures or with error 12, 1307/1188 (2), 1308/1309 (8), 1310/1311 (9).
    void GetProblemInfo(TQL_ProblemInfo& ProblemInfo) override;
    bool Link_IsLinkedTo(const QString& ALinkToName) const override;
    void LoadSgnSymTabs(const QString& ChangeQUARDEF) override;
    bool KeepInSectionBreakOff() const override { return CalcOK; }
    QString GetObjName() const override;
    QString GetProtokoll() const override { return QString(); }
    TQ_Quarvo* GraphicProperties() const override;

    TQClass_DataSeq* SOParams() const;
    TQClass_DataSeqSeries* Series() const;

    // ---- loading and pictures ----
    void ClearElementPictures() override;
    // Loads the values of every series from its objects and builds their pictures.
    void CreateElementPictures() override;
    // "m" when no series names a table with a depth unit.
    QString INFO_GetDepthUnitSymbol() const override;
    double GetMaxTiefe() const override;
    double GetMaxTiefeParams() const override;
    bool HasPict() const override { return MasterPics() != nullptr; }
    int PictCount() const override;
    double PictLG(int Nr) const override;
    double PictHG(int Nr) const override;
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    bool INFO_ElementDrawAllMFrameSeries() const override;
    void LEGEND_FinalCalculation() override;
    // The computed texts of the series' legend macros for its frame object: the parameter's long name, short name
    // and unit in place of $%MESPARAMLONG$, $%MESPARAMSHORT$ and $%MESPARAMUNIT$, then the object's general-data
    // macros; without object the macro texts as they stand. Series of a query keep their texts.
    void ExpandLegendMacros(TQClass_DataSeqSerie& ASerie);
    TQClass_LegendItems* LEGEND_GetItems() const { return FLegendItems.get(); }
    void MFrameGetUsedObjects(TStringList& IDList) override;

    // The pictures of the master series (the deepest last picture); none without.
    TSVO_DataSeqPics* MasterPics() const;
    void GetDataSeqValueRange(double& Von, double& Bis) const;
    bool CheckDrawWithOutData();
    bool UseLocSondData(const TQClass_QuarvoObject& AObject) const;
    void ParamAxisChange();
    TQClass_ValueAxisParams* GetMainValueAxisParams() const;

    // ---- quick view (TQClass_DrawDataSeqQuickView.cpp) ----
    // A range selection while the parameter axis allows quick configuration; a selector configuration while the
    // series have quick-view selectors; else none.
    TQClass_GraphicElementar* QView_IAmQVClassHandler(TQ_Quarvo* Config) override;
    // When the kind is in the set, the element lies in a visible layer and it serves the configuration: with the
    // master scaling one reference to the element, else one per series with its own axis (with it as detail).
    void QView_AddElementReferences(TQ_Quarvo* Config, const TQL_OTypes& ElementTypes,
                                    TQ_Quarvo* QVC_ElementReferences) override;
    // A range selection takes the user range of its axis; false for other configurations or without axis.
    bool QView_PrepareConfigClass(TQ_Quarvo* Config) override;
    // A range selection becomes the user range of its axis (the master settings then go to every series), and the
    // column is recalculated and redrawn; the values are not reloaded.
    void QView_DoPropChange(TQ_Quarvo* Config, int TheAction) override;
    bool QView_HasQVSelectors(TStringList& List) override;
    bool QView_SelectorParamChange(const QString& SelectorName, const QString& SelectorParam) override;
    // The axis a range selection refers to: none when its reference points at another element; without detail the
    // master axis; with a series still in the column that series' own axis, else the master axis.
    TQClass_ValueAxisParams* QView_RangeAxis(TQ_Quarvo* Config) const;
    // Loads one parameter of one object into ADest (depth, value text, macro text, angle) with the settings of
    // AParam: the series' own parameter, or the second parameter of its link.
    void LoadParameter(TQClass_DataSeqSerie& ASerie, const TQClass_DataSeqParam& AParam, TQClass_QuarvoObject& AObject,
                       const QString& AFinalName, const QString& AMacro, const QString& AAngleName, bool AWithAngle,
                       TQClass_Table& ADest);
    // A parameter of measurement data or of the frame query, built by the frame's measurement loader; the series'
    // legend macros go with a query parameter only when it is the series' own.
    void LoadMeasurementParameter(TQClass_DataSeqSerie& ASerie, const TQClass_DataSeqParam& AParam,
                                  TQClass_QuarvoObject& AObject, const QString& AFinalName, const QString& AMacro,
                                  const QString& AAngleName, TQClass_Table& ADest);

    // ---- parameter lists of the property pages (TQClass_DrawDataSeqParameters.cpp) ----
    // Text 2715.
    QString TabList_GetInfoHint(int PropID) const override;
    void TabList_AddListItems(TQ_Quarvo* PropQuarvo, int PropID, TStringList& List) override;
    // The lists for the edited settings object; nothing without an object; true.
    bool BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree, QString& InfoHint) override;
    // "(" text 1038 ")".
    QString GetEmptyParameterTVName() const override;
    // The object of the edited object's series (frame object 0 for a series of all objects, else its index - 1;
    // the first object without series) and whether the series' parameter comes from a query or measurement data.
    TQClass_QuarvoObject* ParameterContext(TQ_Quarvo* AEdited, bool& AFromQuery, bool& AFromMeasurement);

    // ---- calculation (TQClass_DrawDataSeqDrawing.cpp) ----
    void CalcDraw(TQuarvoDC* CalcDC) override;
    using TQClass_GraphicElementar::CalcDraw;
    // 0, or calculation error 5, 9 or 12.
    quint8 PrepareCalculation(TWO_System* World) override;
    int GetDefaultBasePX() const override { return 150; }
    int CalculateBasePX(TWO_System* World) override;
    int CalculateBasePY(TWO_System* World) override;
    bool GetMinElWide(int AUserWide, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) override;
    bool CalculatePlace(TQuarvoDC* CalcDC, TWO_System* World, int PictNr, double PictHigh, QString& TheText) override;
    TRect CalculateScreenRefreshRectangle() override;

    // ---- drawing (TQClass_DrawDataSeqDrawing.cpp, TQClass_DrawDataSeqSeries.cpp) ----
    void IntDrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World,
                         TQL_DrawOptions DrawOpt) override;
    void DrawToDevice(TQuarvoDC* DrawDC, TQ_Quarvo* ParentClass, TWO_System* World, TQL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC* FaksDC, TQL_FaxMode FaxMode, TWO_System* World, int ActCorner, int ByX, int ByY) override;
    // The position point is the begin of the drawing area (BasePX, BasePY from the element's origin).
    void SetPosPoint(int AMode, int ActCorner, int ByX, int ByY) override;
    void DrawPositionFaks(TQuarvoDC* FaksDC, TWO_System* World) override;

    // The value text that a point of the series shows (InterpretValues, UseNullValues, decimals); empty for none.
    static QString FormatValueText(const TQClass_DataSeqSerie& ASerie, double AValue, bool AValid,
                                   const QString& AText);
    // The points that the series' record ARecord gives between AFrom and ATo in drawing mode AMode (0 curve, 1 bar,
    // 2 table, 3 symbols) for a column of ARect, the depth scale AScale and the value scale AHorScale.
    std::vector<TDataSeqPoint> CollectPoints(const TQClass_DataSeqSerie& ASerie, const TDataSequenceObjectData& ARecord,
                                             int AMode, const TRect& ARect, double AFrom, double ATo, double AScale,
                                             double AHorScale, double ALogMulti, int APage) const;
    // One series in the pass (flags sp_Curve .. sp_Symbols) for a column of ARect with a mini table of AMiniWidth.
    void DrawSeriesPass(TQuarvoDC& ADC, TQ_Quarvo* AGroup, TWO_System& AWorld, const TQL_DrawOptions& AOptions,
                        TQClass_DataSeqSerie& ASerie, int APass, const TRect& ARect, int AMiniWidth, double AFrom,
                        double ATo, double AScale, double ALogMulti, int APage);
    // The device x of a value in a column starting at ALeft.
    static int ValueToX(const TQClass_DataSeqSerie& ASerie, const TQClass_ValueAxisParams& AAxis, double AValue,
                        bool AValid, int ALeft, double AMinimum, double AHorScale, double ALogMulti);

    // ---- run-time state ----
    qint32 WertWide = 0;
    qint32 MinRightPlace = 0;
    qint32 CaptionPlaceHigh = 20;
    qint32 UsedArangedSeriesCount = 0;
    QString SelectedMFrameObjectID;
    // The depth ticks drawn on the last drawn page (for the tests and the tick limit).
    int LastDepthTickCount = 0;
    // The marker y of every peak value drawn since the last drawing pass began.
    std::vector<int> LastPeakMarkers;

protected:
    // Adds one list to the tree with the builder options (the raw option set) and, where the list has one, the
    // prefix and the table (a descriptor or a table type number).
    virtual void AddParameterList(TQClass_QuarvoObject& AObject, TDataSeqParamList AList, quint32 AOptions,
                                  TQClass_QuarvoTree* ATree, const QString& APrefix, const QString& ATable);

private:
    class TDrawPass;
    class TSeriesPass;
    friend class TDrawPass;
    void LoadSerie(TQClass_DataSeqSerie& ASerie);
    void LoadObject(TQClass_DataSeqSerie& ASerie, TQClass_QuarvoObject& AObject, bool ASingle);
    // Colours the series' master pictures from its colour legend: a linked chart's legend for the chart series the
    // curve legend names, or the series' own legend sequence of its frame object. Nothing without master pictures.
    void CheckLegendChart(TQClass_DataSeqSerie& ASerie);
    double ElevationDifference();

    std::unique_ptr<TQClass_LegendItems> FLegendItems;
};

} // namespace quarvo
