// Older chart objects: the chart of an older layout's chart element (TCTO_QDChart) or its time-series form
// (TCTO_QDZeitreihe), with axes, walls, titles, legend and data series bound to measurement data. Read only; the
// current graphic classes convert them. The frame (object encoding, versions, text modes, lists) is QL3_SClasses.h.
//
// Enumerations are kept as stored (one byte, their ordinal); colours stay 32-bit colour values and dates day counts
// (TDateTime). A field that holds an object is nil when the file stores none there, or an object of another class.
#pragma once

#include "core/legacy/QL3_SClasses.h"
#include "platform/EnumSet.h"
#include "platform/FontStyles.h"
#include "platform/StringList.h"

namespace quarvo {

enum class TBrushStyle : quint8 {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
enum class TPenMode : quint8 {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
enum class TPenStyle : quint8 {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};
enum class TAxisLabelStyle : quint8 { talAuto, talNone, talValue, talMark, talText };
enum class TLegendAlignment : quint8 { laLeft, laRight, laTop, laBottom };
enum class TLegendStyle : quint8 { lsAuto, lsSeries, lsValues, lsLastValues };
enum class TLegendTextStyle : quint8 {
    ltsPlain,
    ltsLeftValue,
    ltsRightValue,
    ltsLeftPercent,
    ltsRightPercent,
    ltsXValue,
    ltsValue,
    ltsPercent,
    ltsXAndValue,
    ltsXAndPercent
};
enum class TSeriesPointerStyle : quint8 {
    psRectangle,
    psCircle,
    psTriangle,
    psDownTriangle,
    psCross,
    psDiagCross,
    psStar,
    psDiamond,
    psSmallDot,
    psNothing
};
enum class TBarStyle : quint8 {
    bsRectangle,
    bsPyramid,
    bsInvPyramid,
    bsCilinder,
    bsEllipse,
    bsArrow,
    bsRectGradient,
    bsCone
};
enum class TMultiBar : quint8 { mbNone, mbSide, mbStacked, mbStacked100, mbSideAll };
enum class TGradientDirection : quint8 { gdHorizontal, gdVertical };
enum class TBevelCut : quint8 { bvNone, bvLowered, bvRaised, bvSpace };

// Body: `Color` i32, `Style` byte.
class TCTO_QDChartBrush : public TSObject {
    QUARVO_CLASS(TCTO_QDChartBrush, TSObject)
public:
    void Load(TSReader& R) override;
    qint32 Color = 0;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

// Body: `Color` i32, `Mode` byte, `Style` byte, `Width` i16, `Visible` byte.
class TCTO_QDChartPen : public TSObject {
    QUARVO_CLASS(TCTO_QDChartPen, TSObject)
public:
    void Load(TSReader& R) override;
    qint32 Color = 0;
    TPenMode Mode = TPenMode::pmBlack;
    TPenStyle Style = TPenStyle::psSolid;
    qint16 Width = 0;
    bool Visible = false;
};

// Body: `Name` text, `Height` i16, `Color` i32, then a byte each for bold, italic, underline and strike-out: only the
// value 1 puts the member into `Style`.
class TCTO_QDChartFont : public TSObject {
    QUARVO_CLASS(TCTO_QDChartFont, TSObject)
public:
    void Load(TSReader& R) override;
    QString Name;
    qint16 Height = 0;
    qint32 Color = 0;
    TFontStyles Style;
};

// Body: `Angle` i16, `Caption` text, `Font` obj.
class TCTO_QDChartAxisTitle : public TSObject {
    QUARVO_CLASS(TCTO_QDChartAxisTitle, TSObject)
public:
    void Load(TSReader& R) override;
    qint16 Angle = 0;
    QString Caption;
    std::unique_ptr<TCTO_QDChartFont> Font;
};

// An axis; the body is its fields in declaration order (pens, fonts and the title as obj, numbers as f64).
class TCTO_QDChartAxis : public TSObject {
    QUARVO_CLASS(TCTO_QDChartAxis, TSObject)
public:
    void Load(TSReader& R) override;
    bool Automatic = false;
    bool AutomaticMaximum = false;
    bool AutomaticMinimum = false;
    std::unique_ptr<TCTO_QDChartPen> Axis;
    QString AxisValuesFormat;
    QString DateTimeFormat;
    bool ExactDateTime = false;
    std::unique_ptr<TCTO_QDChartPen> Grid;
    double Increment = 0;
    bool Inverted = false;
    bool Labels = false;
    qint16 LabelsAngle = 0;
    std::unique_ptr<TCTO_QDChartFont> LabelsFont;
    bool LabelsOnAxis = false;
    qint16 LabelsSeparation = 0;
    qint16 LabelsSize = 0;
    TAxisLabelStyle LabelStyle = TAxisLabelStyle::talAuto;
    bool Logarithmic = false;
    double Maximum = 0;
    double Minimum = 0;
    qint16 MinorTickCount = 0;
    qint16 MinorTickLength = 0;
    std::unique_ptr<TCTO_QDChartPen> MinorTicks;
    bool RoundFirstLabel = false;
    qint16 TickInnerLength = 0;
    qint16 TickLength = 0;
    bool TickOnLabelsOnly = false;
    std::unique_ptr<TCTO_QDChartPen> TicksInner;
    std::unique_ptr<TCTO_QDChartPen> Ticks;
    std::unique_ptr<TCTO_QDChartAxisTitle> Title;
    qint16 TitleSize = 0;
    bool Visible = false;
};

// Body: `Brush` obj, `Color` i32, `Pen` obj.
class TCTO_QDChartWall : public TSObject {
    QUARVO_CLASS(TCTO_QDChartWall, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TCTO_QDChartBrush> Brush;
    qint32 Color = 0;
    std::unique_ptr<TCTO_QDChartPen> Pen;
};

// Body: `AdjustFrame` byte, `Alignment` byte, `Brush` obj, `Font` obj, `Frame` obj (pen), `Text` uslist,
// `Visible` byte.
class TCTO_QDChartTitle : public TSObject {
    QUARVO_CLASS(TCTO_QDChartTitle, TSObject)
public:
    void Load(TSReader& R) override;
    bool AdjustFrame = false;
    quint8 Alignment = 0; // TAlignment: 0 taLeftJustify, 1 taRightJustify, 2 taCenter
    std::unique_ptr<TCTO_QDChartBrush> Brush;
    std::unique_ptr<TCTO_QDChartFont> Font;
    std::unique_ptr<TCTO_QDChartPen> Frame;
    std::unique_ptr<TStringList> Text;
    bool Visible = false;
};

// Body: `Direction` byte, `StartColor` i32, `EndColor` i32, `Visible` byte.
class TCTO_QDChartGradient : public TSObject {
    QUARVO_CLASS(TCTO_QDChartGradient, TSObject)
public:
    void Load(TSReader& R) override;
    TGradientDirection Direction = TGradientDirection::gdHorizontal;
    qint32 StartColor = 0;
    qint32 EndColor = 0;
    bool Visible = false;
};

// The legend; the body is its fields in declaration order.
class TCTO_QDChartLegend : public TSObject {
    QUARVO_CLASS(TCTO_QDChartLegend, TSObject)
public:
    void Load(TSReader& R) override;
    TLegendAlignment Alignment = TLegendAlignment::laLeft;
    qint32 Color = 0;
    qint16 ColorWidth = 0;
    std::unique_ptr<TCTO_QDChartPen> DividingLines;
    std::unique_ptr<TCTO_QDChartFont> Font;
    std::unique_ptr<TCTO_QDChartPen> Frame;
    bool Inverted = false;
    TLegendStyle LegendStyle = TLegendStyle::lsAuto;
    qint32 ShadowColor = 0;
    qint16 ShadowSize = 0;
    TLegendTextStyle TextStyle = TLegendTextStyle::ltsPlain;
    bool Visible = false;
    bool ResizeChart = false;
    qint16 HorizMargin = 0;
    qint16 VertMargin = 0;
    qint16 TopPos = 0;
    qint32 FirstValue = 0;
};

// A data series bound to measurement data. Body: `DatTypDesc` desc4, `FField` text, `Name` text, `FieldNr` i16,
// `IdIndex` i16, `ShowZero` byte, `Aggregation` i16, `Typ` i16, `Faktor` real48, `UnderLimit` real48, `ShowInLegend`
// byte, `XValueDateTime` byte, `YValueDateTime` byte, `HorAxis` i16, `VertAxis` i16, `Comment` text, `Invert` byte,
// `InvId` s16.
class TCTO_QDBaseSeries : public TSObject {
    QUARVO_CLASS(TCTO_QDBaseSeries, TSObject)
public:
    void Load(TSReader& R) override;
    QString DatTypDesc;
    QString FField;
    QString Name;
    qint16 FieldNr = 0;
    qint16 IdIndex = 0;
    bool ShowZero = false;
    qint16 Aggregation = 0;
    qint16 Typ = 0;
    double Faktor = 0;
    double UnderLimit = 0;
    bool ShowInLegend = false;
    bool XValueDateTime = false;
    bool YValueDateTime = false;
    qint16 HorAxis = 0;
    qint16 VertAxis = 0;
    QString Comment;
    bool Invert = false;
    QString InvId;
};

// Body: `Pen` obj, `Brush` obj, `Style` byte, `HorizSize` i16, `VertSize` i16, `Visible`, `Draw3d`, `InflateMargins`
// bytes.
class TCTO_QDSeriesPointer : public TSObject {
    QUARVO_CLASS(TCTO_QDSeriesPointer, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TCTO_QDChartPen> Pen;
    std::unique_ptr<TCTO_QDChartBrush> Brush;
    TSeriesPointerStyle Style = TSeriesPointerStyle::psRectangle;
    qint16 HorizSize = 0;
    qint16 VertSize = 0;
    bool Visible = false;
    bool Draw3d = false;
    bool InflateMargins = false;
};

// Body: the series body, `Pointer` obj.
class TCTO_QDPointSeries : public TCTO_QDBaseSeries {
    QUARVO_CLASS(TCTO_QDPointSeries, TCTO_QDBaseSeries)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TCTO_QDSeriesPointer> Pointer;
};

// Body: the series body, `LinePen` obj, `LineBrush` byte, `Pointer` obj, `Stairs` byte, `InvertedStairs` byte.
class TCTO_QDLineSeries : public TCTO_QDBaseSeries {
    QUARVO_CLASS(TCTO_QDLineSeries, TCTO_QDBaseSeries)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TCTO_QDChartPen> LinePen;
    TBrushStyle LineBrush = TBrushStyle::bsSolid;
    std::unique_ptr<TCTO_QDSeriesPointer> Pointer;
    bool Stairs = false;
    bool InvertedStairs = false;
};

// Body: the series body, `BarBrush` obj, `BarPen` obj, `BarStyle` byte, `MultiBar` byte.
class TCTO_QDBarSeries : public TCTO_QDBaseSeries {
    QUARVO_CLASS(TCTO_QDBarSeries, TCTO_QDBaseSeries)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TCTO_QDChartBrush> BarBrush;
    std::unique_ptr<TCTO_QDChartPen> BarPen;
    TBarStyle BarStyle = TBarStyle::bsRectangle;
    TMultiBar MultiBar = TMultiBar::mbNone;
};

// Body: the series body, `AreaBrush` obj, `AreaPen` obj.
class TCTO_QDAreaSeries : public TCTO_QDBaseSeries {
    QUARVO_CLASS(TCTO_QDAreaSeries, TCTO_QDBaseSeries)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TCTO_QDChartBrush> AreaBrush;
    std::unique_ptr<TCTO_QDChartPen> AreaPen;
};

// A chart. Body: identifier ansi (dropped), major and minor bytes of "Quarvo30-Chart", then its fields in
// declaration order. `SeriesList` is the stored TColl (50) of series; 0 gives nil.
class TCTO_QDChart : public TSObject {
    QUARVO_CLASS(TCTO_QDChart, TSObject)
public:
    void Load(TSReader& R) override;
    qint32 Color = 0;
    std::unique_ptr<TCTO_QDChartBrush> Brush;
    TBevelCut BevelInner = TBevelCut::bvNone;
    TBevelCut BevelOuter = TBevelCut::bvNone;
    qint16 BevelWidth = 0;
    qint16 BorderWidth = 0;
    quint8 BorderStyle = 0; // 0 none, 1 single
    bool AxisVisible = false;
    qint32 BackColor = 0;
    std::unique_ptr<TCTO_QDChartAxis> BottomAxis;
    std::unique_ptr<TCTO_QDChartWall> BottomWall;
    qint16 Chart3dPercent = 0;
    bool ClipPoints = false;
    std::unique_ptr<TCTO_QDChartTitle> Foot;
    std::unique_ptr<TCTO_QDChartPen> Frame;
    std::unique_ptr<TCTO_QDChartGradient> Gradient;
    std::unique_ptr<TCTO_QDChartAxis> LeftAxis;
    std::unique_ptr<TCTO_QDChartWall> LeftWall;
    std::unique_ptr<TCTO_QDChartLegend> Legend;
    qint16 MarginBottom = 0;
    qint16 MarginLeft = 0;
    qint16 MarginRight = 0;
    qint16 MarginTop = 0;
    std::unique_ptr<TCTO_QDChartAxis> RightAxis;
    std::unique_ptr<TCTO_QDChartTitle> Title;
    std::unique_ptr<TCTO_QDChartAxis> TopAxis;
    bool View3D = false;
    bool View3DWalls = false;
    std::unique_ptr<TColl> SeriesList;
    QString Comment;
    qint16 MetaResolutionX = 0;
    qint16 MetaResolutionY = 0;
};

// A time-series chart. Body: the chart body, then identifier ansi (dropped), major and minor bytes of
// "Quarvo30-Z-Layout", `ChartType` byte, `FirstDate` date, `LastDate` date, `DateAutomatic` byte. A stored date
// above 693594 (a day count from the year 1) has 693594 subtracted.
class TCTO_QDZeitreihe : public TCTO_QDChart {
    QUARVO_CLASS(TCTO_QDZeitreihe, TCTO_QDChart)
public:
    void Load(TSReader& R) override;
    quint8 ChartType = 0;
    double FirstDate = 0; // TDateTime
    double LastDate = 0;  // TDateTime
    bool DateAutomatic = false;
};

// Registers the classes of this unit: 3500-3509, 3550-3556.
void RegisterClasses_LegacyCharts();

} // namespace quarvo
