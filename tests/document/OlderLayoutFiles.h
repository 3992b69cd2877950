// Whole older layouts as bytes, for the conversion tests, the fuzz seeds and the benchmark: a layout of CADGRF 0.15
// with an empty section and site plan, and elements of the kinds the converters take (charts among them). Header-only.
#pragma once

#include "../core/legacy/OlderChartBytes.h"
#include "../core/legacy/OlderGraphicBytes.h"
#include "base/Q3_TC.h"

namespace quarvo::test::older {

using namespace graphic;

inline QByteArray WithKind(QByteArray AObject, TQL_OType AKind) {
    AObject[2] = char(AKind); // [u16 class][kind byte] of every element body
    return AObject;
}

inline QByteArray EmptySection(int AMinor) {
    OlderBytes body;
    body.None().None().None().None().F64(0).Raw(Scale()).Real48(0);
    Coord(body, AMinor, 0);
    Coord(body, AMinor, 0);
    body.U8(0).U8(0).U8(0).U8(0).Real48(0).U8(0).Ansi("");
    return OlderBytes().Obj(3105, body);
}

inline QByteArray EmptyPlan(int AMinor) {
    OlderBytes body;
    body.None().None().None().F64(0).Raw(Scale()).U8(0).Real48(0).Real48(0);
    Coord(body, AMinor, 0);
    Coord(body, AMinor, 0);
    body.U8(0).U8(0).I16(0).U8(0).U8(0).U8(0).U8(0);
    return OlderBytes().Obj(3110, body);
}

// A layout of CADGRF 0.15 with the top-level objects and an empty section and site plan.
inline QByteArray OlderLayoutBytes(const std::vector<QByteArray>& ATopLevel) {
    OlderBytes body;
    body.RootHeader("Quarvo20-CADGRF", 0, 15).U8(2).I16(17).U8(1).Raw(Zeros(17));
    body.Raw(OlderBytes::CollBody(ATopLevel)).Ansi("Layout").U8(1).Raw(Layers()).Raw(PrjSystem(15));
    body.Raw(EmptySection(15)).Raw(EmptyPlan(15)).None();
    return OlderBytes().Obj(3000, body);
}

// A wrapper of kind 21 around a rectangle of kind 5.
inline QByteArray WrappedRectangle() {
    return WithKind(Group(15, {WithKind(Rectangle(15, 100, 200), TQL_OType::QLOT_Quarvo3DrawRectangle)}, 3032),
                    TQL_OType::QLOT_DrawRectangle);
}

// A group of kind 20 holding a log column, a well column and a data sequence, each with its settings record.
inline QByteArray GroupedColumns() {
    const auto column = [](quint16 AClass, TQL_OType AKind, const QByteArray& AParam) {
        return WithKind(OlderBytes().Obj(AClass, OlderBytes().Raw(ColumnBody(15)).Raw(AParam)), AKind);
    };
    return WithKind(Group(15, {column(3051, TQL_OType::QLOT_DrawLog, LogColumnParam(15)),
                               column(3054, TQL_OType::QLOT_DrawWell, WellParam(15)),
                               column(3064, TQL_OType::QLOT_DrawDataSequence, SoundingParam(15, 12))}),
                    TQL_OType::QLOT_GraphicGroup);
}

// A picture wrapper of kind 27 around a chart element of kind 43 (without a picture of its own) holding the older
// chart (its [number][body], or a none).
inline QByteArray WrappedChart(const QByteArray& AChart) {
    OlderBytes element;
    element.Raw(RectBody(15, 300, 400)).U8(0).U8(0).U32(0).U8(0).Raw(Zeros(3)).Raw(AChart).Raw(Zeros(4));
    return WithKind(Group(15, {WithKind(OlderBytes().Obj(3070, element), TQL_OType::QLOT_DrawQDChart)}, 3038),
                    TQL_OType::QLOT_DrawPicture);
}

} // namespace quarvo::test::older
