#include "core/legacy/LegacyCharts.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TCTO_QDChartBrush)
QUARVO_CLASS_IMPL(TCTO_QDChartPen)
QUARVO_CLASS_IMPL(TCTO_QDChartFont)
QUARVO_CLASS_IMPL(TCTO_QDChartAxisTitle)
QUARVO_CLASS_IMPL(TCTO_QDChartAxis)
QUARVO_CLASS_IMPL(TCTO_QDChartWall)
QUARVO_CLASS_IMPL(TCTO_QDChartTitle)
QUARVO_CLASS_IMPL(TCTO_QDChartGradient)
QUARVO_CLASS_IMPL(TCTO_QDChartLegend)
QUARVO_CLASS_IMPL(TCTO_QDBaseSeries)
QUARVO_CLASS_IMPL(TCTO_QDSeriesPointer)
QUARVO_CLASS_IMPL(TCTO_QDPointSeries)
QUARVO_CLASS_IMPL(TCTO_QDLineSeries)
QUARVO_CLASS_IMPL(TCTO_QDBarSeries)
QUARVO_CLASS_IMPL(TCTO_QDAreaSeries)
QUARVO_CLASS_IMPL(TCTO_QDChart)
QUARVO_CLASS_IMPL(TCTO_QDZeitreihe)

namespace {

template <class E> E ReadEnum(TSReader& R) {
    return E(R.ReadByte());
}

// A day count from the year 1 becomes one from 30 December 1899.
double OlderDate(double AStored) {
    return AStored > 693594 ? AStored - 693594 : AStored;
}

} // namespace

void TCTO_QDChartBrush::Load(TSReader& R) {
    Color = R.ReadInt32();
    Style = ReadEnum<TBrushStyle>(R);
}

void TCTO_QDChartPen::Load(TSReader& R) {
    Color = R.ReadInt32();
    Mode = ReadEnum<TPenMode>(R);
    Style = ReadEnum<TPenStyle>(R);
    Width = R.ReadInt16();
    Visible = R.ReadBoolean();
}

void TCTO_QDChartFont::Load(TSReader& R) {
    Name = R.ReadString();
    Height = R.ReadInt16();
    Color = R.ReadInt32();
    Style = TFontStyles();
    for (const TFontStyle member :
         {TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut})
        if (R.ReadByte() == 1) Style.Include(member);
}

void TCTO_QDChartAxisTitle::Load(TSReader& R) {
    Angle = R.ReadInt16();
    Caption = R.ReadString();
    Font = GetAs<TCTO_QDChartFont>(R);
}

void TCTO_QDChartAxis::Load(TSReader& R) {
    Automatic = R.ReadBoolean();
    AutomaticMaximum = R.ReadBoolean();
    AutomaticMinimum = R.ReadBoolean();
    Axis = GetAs<TCTO_QDChartPen>(R);
    AxisValuesFormat = R.ReadString();
    DateTimeFormat = R.ReadString();
    ExactDateTime = R.ReadBoolean();
    Grid = GetAs<TCTO_QDChartPen>(R);
    Increment = R.ReadDouble();
    Inverted = R.ReadBoolean();
    Labels = R.ReadBoolean();
    LabelsAngle = R.ReadInt16();
    LabelsFont = GetAs<TCTO_QDChartFont>(R);
    LabelsOnAxis = R.ReadBoolean();
    LabelsSeparation = R.ReadInt16();
    LabelsSize = R.ReadInt16();
    LabelStyle = ReadEnum<TAxisLabelStyle>(R);
    Logarithmic = R.ReadBoolean();
    Maximum = R.ReadDouble();
    Minimum = R.ReadDouble();
    MinorTickCount = R.ReadInt16();
    MinorTickLength = R.ReadInt16();
    MinorTicks = GetAs<TCTO_QDChartPen>(R);
    RoundFirstLabel = R.ReadBoolean();
    TickInnerLength = R.ReadInt16();
    TickLength = R.ReadInt16();
    TickOnLabelsOnly = R.ReadBoolean();
    TicksInner = GetAs<TCTO_QDChartPen>(R);
    Ticks = GetAs<TCTO_QDChartPen>(R);
    Title = GetAs<TCTO_QDChartAxisTitle>(R);
    TitleSize = R.ReadInt16();
    Visible = R.ReadBoolean();
}

void TCTO_QDChartWall::Load(TSReader& R) {
    Brush = GetAs<TCTO_QDChartBrush>(R);
    Color = R.ReadInt32();
    Pen = GetAs<TCTO_QDChartPen>(R);
}

void TCTO_QDChartTitle::Load(TSReader& R) {
    AdjustFrame = R.ReadBoolean();
    Alignment = R.ReadByte();
    Brush = GetAs<TCTO_QDChartBrush>(R);
    Font = GetAs<TCTO_QDChartFont>(R);
    Frame = GetAs<TCTO_QDChartPen>(R);
    Text = R.ReadUSStrColl();
    Visible = R.ReadBoolean();
}

void TCTO_QDChartGradient::Load(TSReader& R) {
    Direction = ReadEnum<TGradientDirection>(R);
    StartColor = R.ReadInt32();
    EndColor = R.ReadInt32();
    Visible = R.ReadBoolean();
}

void TCTO_QDChartLegend::Load(TSReader& R) {
    Alignment = ReadEnum<TLegendAlignment>(R);
    Color = R.ReadInt32();
    ColorWidth = R.ReadInt16();
    DividingLines = GetAs<TCTO_QDChartPen>(R);
    Font = GetAs<TCTO_QDChartFont>(R);
    Frame = GetAs<TCTO_QDChartPen>(R);
    Inverted = R.ReadBoolean();
    LegendStyle = ReadEnum<TLegendStyle>(R);
    ShadowColor = R.ReadInt32();
    ShadowSize = R.ReadInt16();
    TextStyle = ReadEnum<TLegendTextStyle>(R);
    Visible = R.ReadBoolean();
    ResizeChart = R.ReadBoolean();
    HorizMargin = R.ReadInt16();
    VertMargin = R.ReadInt16();
    TopPos = R.ReadInt16();
    FirstValue = R.ReadInt32();
}

void TCTO_QDBaseSeries::Load(TSReader& R) {
    DatTypDesc = R.ReadShortDescriptor();
    FField = R.ReadString();
    Name = R.ReadString();
    FieldNr = R.ReadInt16();
    IdIndex = R.ReadInt16();
    ShowZero = R.ReadBoolean();
    Aggregation = R.ReadInt16();
    Typ = R.ReadInt16();
    Faktor = R.ReadReal();
    UnderLimit = R.ReadReal();
    ShowInLegend = R.ReadBoolean();
    XValueDateTime = R.ReadBoolean();
    YValueDateTime = R.ReadBoolean();
    HorAxis = R.ReadInt16();
    VertAxis = R.ReadInt16();
    Comment = R.ReadString();
    Invert = R.ReadBoolean();
    InvId = R.ReadString16();
}

void TCTO_QDSeriesPointer::Load(TSReader& R) {
    Pen = GetAs<TCTO_QDChartPen>(R);
    Brush = GetAs<TCTO_QDChartBrush>(R);
    Style = ReadEnum<TSeriesPointerStyle>(R);
    HorizSize = R.ReadInt16();
    VertSize = R.ReadInt16();
    Visible = R.ReadBoolean();
    Draw3d = R.ReadBoolean();
    InflateMargins = R.ReadBoolean();
}

void TCTO_QDPointSeries::Load(TSReader& R) {
    inherited::Load(R);
    Pointer = GetAs<TCTO_QDSeriesPointer>(R);
}

void TCTO_QDLineSeries::Load(TSReader& R) {
    inherited::Load(R);
    LinePen = GetAs<TCTO_QDChartPen>(R);
    LineBrush = ReadEnum<TBrushStyle>(R);
    Pointer = GetAs<TCTO_QDSeriesPointer>(R);
    Stairs = R.ReadBoolean();
    InvertedStairs = R.ReadBoolean();
}

void TCTO_QDBarSeries::Load(TSReader& R) {
    inherited::Load(R);
    BarBrush = GetAs<TCTO_QDChartBrush>(R);
    BarPen = GetAs<TCTO_QDChartPen>(R);
    BarStyle = ReadEnum<TBarStyle>(R);
    MultiBar = ReadEnum<TMultiBar>(R);
}

void TCTO_QDAreaSeries::Load(TSReader& R) {
    inherited::Load(R);
    AreaBrush = GetAs<TCTO_QDChartBrush>(R);
    AreaPen = GetAs<TCTO_QDChartPen>(R);
}

void TCTO_QDChart::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_Chart, TOlderIdentifierForm::Ansi);
    Color = R.ReadInt32();
    Brush = GetAs<TCTO_QDChartBrush>(R);
    BevelInner = ReadEnum<TBevelCut>(R);
    BevelOuter = ReadEnum<TBevelCut>(R);
    BevelWidth = R.ReadInt16();
    BorderWidth = R.ReadInt16();
    BorderStyle = R.ReadByte();
    AxisVisible = R.ReadBoolean();
    BackColor = R.ReadInt32();
    BottomAxis = GetAs<TCTO_QDChartAxis>(R);
    BottomWall = GetAs<TCTO_QDChartWall>(R);
    Chart3dPercent = R.ReadInt16();
    ClipPoints = R.ReadBoolean();
    Foot = GetAs<TCTO_QDChartTitle>(R);
    Frame = GetAs<TCTO_QDChartPen>(R);
    Gradient = GetAs<TCTO_QDChartGradient>(R);
    LeftAxis = GetAs<TCTO_QDChartAxis>(R);
    LeftWall = GetAs<TCTO_QDChartWall>(R);
    Legend = GetAs<TCTO_QDChartLegend>(R);
    MarginBottom = R.ReadInt16();
    MarginLeft = R.ReadInt16();
    MarginRight = R.ReadInt16();
    MarginTop = R.ReadInt16();
    RightAxis = GetAs<TCTO_QDChartAxis>(R);
    Title = GetAs<TCTO_QDChartTitle>(R);
    TopAxis = GetAs<TCTO_QDChartAxis>(R);
    View3D = R.ReadBoolean();
    View3DWalls = R.ReadBoolean();
    SeriesList = GetAs<TColl>(R);
    Comment = R.ReadString();
    MetaResolutionX = R.ReadInt16();
    MetaResolutionY = R.ReadInt16();
}

void TCTO_QDZeitreihe::Load(TSReader& R) {
    inherited::Load(R);
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_ZLayout, TOlderIdentifierForm::Ansi);
    ChartType = R.ReadByte();
    FirstDate = OlderDate(R.ReadDouble());
    LastDate = OlderDate(R.ReadDouble());
    DateAutomatic = R.ReadBoolean();
}

void RegisterClasses_LegacyCharts() {
    RegisterOlderClass(TCTO_QDChartBrush::Class());
    RegisterOlderClass(TCTO_QDChartPen::Class());
    RegisterOlderClass(TCTO_QDChartFont::Class());
    RegisterOlderClass(TCTO_QDSeriesPointer::Class());
    RegisterOlderClass(TCTO_QDChartWall::Class());
    RegisterOlderClass(TCTO_QDChartGradient::Class());
    RegisterOlderClass(TCTO_QDChartTitle::Class());
    RegisterOlderClass(TCTO_QDChartAxisTitle::Class());
    RegisterOlderClass(TCTO_QDChartLegend::Class());
    RegisterOlderClass(TCTO_QDChartAxis::Class());
    RegisterOlderClass(TCTO_QDBaseSeries::Class());
    RegisterOlderClass(TCTO_QDPointSeries::Class());
    RegisterOlderClass(TCTO_QDLineSeries::Class());
    RegisterOlderClass(TCTO_QDBarSeries::Class());
    RegisterOlderClass(TCTO_QDAreaSeries::Class());
    RegisterOlderClass(TCTO_QDChart::Class());
    RegisterOlderClass(TCTO_QDZeitreihe::Class());
}

} // namespace quarvo
