// Byte strings of the older chart classes (pens, brushes, fonts, axes, series, charts and time-series charts), built
// from their stored layouts: the fixtures of the older chart tests, of the conversion tests and the fuzz seeds.
// Header-only.
#pragma once

#include "../../support/OlderStreamBuilder.h"

namespace quarvo::test::chart {

inline QByteArray Brush(qint32 Color = 0xFF) {
    return OlderBytes().Obj(3500, OlderBytes().I32(Color).U8(6));
}

inline QByteArray Pen(qint16 Width = 2) {
    return OlderBytes().Obj(3501, OlderBytes().I32(0x00FF00).U8(14).U8(3).I16(Width).U8(1));
}

// A font with the four style bytes as given.
inline QByteArray Font(quint8 Bold = 1, quint8 Italic = 0, quint8 Underline = 1, quint8 StrikeOut = 0) {
    return OlderBytes().Obj(
        3502, OlderBytes().Ansi("Arial").I16(-11).I32(0x123456).U8(Bold).U8(Italic).U8(Underline).U8(StrikeOut));
}

inline QByteArray Axis() {
    return OlderBytes().Obj(3509, OlderBytes()
                                      .U8(1)
                                      .U8(0)
                                      .U8(1)
                                      .Raw(Pen())
                                      .Ansi("0.0")
                                      .Ansi("dd.mm.yyyy")
                                      .U8(0)
                                      .Raw(Pen())
                                      .F64(2.5)
                                      .U8(1)
                                      .U8(1)
                                      .I16(90)
                                      .Raw(Font())
                                      .U8(0)
                                      .I16(10)
                                      .I16(0)
                                      .U8(4)
                                      .U8(1)
                                      .F64(100)
                                      .F64(-5)
                                      .I16(3)
                                      .I16(2)
                                      .Raw(Pen())
                                      .U8(0)
                                      .I16(0)
                                      .I16(4)
                                      .U8(0)
                                      .Raw(Pen())
                                      .Raw(Pen())
                                      .Obj(3507, OlderBytes().I16(90).Ansi("Depth").Raw(Font()))
                                      .I16(0)
                                      .U8(1));
}

inline QByteArray Wall() {
    return OlderBytes().Obj(3504, OlderBytes().Raw(Brush()).I32(7).Raw(Pen()));
}

inline QByteArray Title(const QByteArray& Text) {
    return OlderBytes().Obj(3506, OlderBytes().U8(1).U8(2).Raw(Brush()).Raw(Font()).Raw(Pen()).UsList({Text}).U8(1));
}

// The fields of a stored series that the readers and converters look at.
struct SeriesFields {
    QByteArray DatTyp = "DT01";
    QByteArray Field = "WERT";
    QByteArray Name;
    qint16 IdIndex = 0;
    qint16 Aggregation = 0;
    qint16 Typ = 0;
    double Faktor = 1;
    double UnderLimit = 0;
    bool ShowInLegend = true;
    qint16 VertAxis = 0;
    bool Invert = false;
    QByteArray InvId;
};

inline QByteArray SeriesBody(const SeriesFields& F) {
    return OlderBytes()
        .Desc4(F.DatTyp)
        .Ansi(F.Field)
        .Ansi(F.Name)
        .I16(3)
        .I16(F.IdIndex)
        .U8(1)
        .I16(F.Aggregation)
        .I16(F.Typ)
        .Real48(F.Faktor)
        .Real48(F.UnderLimit)
        .U8(F.ShowInLegend ? 1 : 0)
        .U8(0)
        .U8(1)
        .I16(0)
        .I16(F.VertAxis)
        .Ansi("note")
        .U8(F.Invert ? 1 : 0)
        .Short(F.InvId, 16);
}

// An aggregation over the right axis, factor 2.5 and lower limit -1, in the legend, with an inventory id.
inline QByteArray SeriesBody(const QByteArray& Name) {
    SeriesFields fields;
    fields.Name = Name;
    fields.Typ = 1;
    fields.Faktor = 2.5;
    fields.UnderLimit = -1;
    fields.VertAxis = 1;
    fields.InvId = "P10007BO";
    return SeriesBody(fields);
}

// A pointer of the style (7 psDiamond), 4 by 4.
inline QByteArray Pointer(quint8 Style = 7, bool Visible = true) {
    return OlderBytes().Obj(
        3503, OlderBytes().Raw(Pen()).Raw(Brush()).U8(Style).I16(4).I16(4).U8(Visible ? 1 : 0).U8(0).U8(1));
}

// A line series (3552): its pen of the width, the pointer, stairs.
inline QByteArray LineSeries(const SeriesFields& F, qint16 PenWidth = 3, const QByteArray& SeriesPointer = Pointer()) {
    return OlderBytes().Obj(3552,
                            OlderBytes().Raw(SeriesBody(F)).Raw(Pen(PenWidth)).U8(1).Raw(SeriesPointer).U8(1).U8(0));
}

// A bar series (3553) with brush and pen, cylinders stacked.
inline QByteArray BarSeries(const SeriesFields& F) {
    return OlderBytes().Obj(3553, OlderBytes().Raw(SeriesBody(F)).Raw(Brush()).Raw(Pen()).U8(3).U8(2));
}

// An area series (3554) with brush and pen.
inline QByteArray AreaSeries(const SeriesFields& F) {
    return OlderBytes().Obj(3554, OlderBytes().Raw(SeriesBody(F)).Raw(Brush()).Raw(Pen()));
}

// A chart body with every object present; the series list as given (already [number][body], or a none).
inline OlderBytes ChartBody(const QByteArray& SeriesList, quint8 Bold = 1) {
    OlderBytes body;
    body.RootHeader("Quarvo30-Chart", 0, 7).I32(0xFFFFFF).Raw(Brush()).U8(1).U8(2).I16(1).I16(0).U8(1).U8(1);
    body.I32(0x808080).Raw(Axis()).Raw(Wall()).I16(15).U8(1).Raw(Title("foot")).Raw(Pen());
    body.Obj(3505, OlderBytes().U8(1).I32(1).I32(2).U8(1)).Raw(Axis()).Raw(Wall());
    body.Obj(3508, OlderBytes()
                       .U8(3)
                       .I32(5)
                       .I16(20)
                       .Raw(Pen())
                       .Raw(Font(Bold))
                       .Raw(Pen())
                       .U8(0)
                       .U8(1)
                       .I32(0)
                       .I16(3)
                       .U8(9)
                       .U8(1)
                       .U8(1)
                       .I16(1)
                       .I16(2)
                       .I16(3)
                       .I32(4));
    body.I16(1).I16(2).I16(3).I16(4).Raw(Axis()).Raw(Title("Chart")).Raw(Axis()).U8(0).U8(1);
    body.Raw(SeriesList).Ansi("comment").I16(96).I16(96);
    return body;
}

// A time-series chart (3556) of the chart body with the series list, its time range stored from FirstDate to
// LastDate (day counts of TDateTime), automatic or not.
inline QByteArray TimeSeriesChart(const QByteArray& SeriesList, double FirstDate = 45000, double LastDate = 45365,
                                  bool DateAutomatic = false) {
    OlderBytes body = ChartBody(SeriesList);
    body.RootHeader("Quarvo30-Z-Layout", 0, 3).U8(2).F64(FirstDate).F64(LastDate).U8(DateAutomatic ? 1 : 0);
    return OlderBytes().Obj(3556, body);
}

} // namespace quarvo::test::chart
