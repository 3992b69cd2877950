// Knot editing as the graphics window paints it: an A4 page with a selected open polyline of four knots, its knot
// markers (the pressed knot black) and the dotted segments of the pressed knot dragged by (300, -200) page units,
// painted over the drawing with the inverting mix. Shared by the "knot-editing" shot and its pixel test.
#pragma once

#include "document/EditingOverlayPicture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQClass_Graphic.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {

struct TKnotEditingPicture {
    QImage Image;
    QPoint PressedKnot;    // the device point of the pressed knot before the drag
    QPoint OtherKnot;      // the device point of the first knot
    QRectF Outline;        // the device bounds of the drag outline
};

inline TKnotEditingPicture PaintKnotEditingPicture() {
    const TWO_SystemEx world = EditingWindowWorld();
    auto doc = CreateEditingLayout(world);
    TQClass_GraphicObjects* elements = doc->GraphicObjects();
    auto* polyline = elements->AddClassToCollection<TQClass_DrawPolyLine>();
    for (const TPoint& knot : {TPoint{300, 2400}, TPoint{800, 900}, TPoint{1400, 1800}, TPoint{1800, 600}})
        polyline->PolyPoints()->AddPoint(knot.X, knot.Y, 0, 0, false);
    polyline->GetBasic()->SetLayer(1);
    polyline->GetSignOutLine()->OutLine()->SetColor(0x000000);
    polyline->SetExtention();
    doc->SetSelectionToThis(polyline);

    const auto device = [&](int AX, int AY) { return QPoint(world.ConWX(AX), world.ConWY(AY)); };
    doc->UI_LButtonDown(TQL_OType::QLOT_PolyEdit, device(1400, 1800), false, false, false);
    doc->UI_LButtonMouseMove(TQL_OType::QLOT_PolyEdit, device(1700, 1600), false, false, false);

    TKnotEditingPicture picture;
    picture.Image = PaintEditingWindow(*doc, world, {elements},
                                       [&](TQuarvoDC& ADC, TWO_System& APass) { doc->ShowPolyPoints(&ADC, &APass, true); });
    picture.PressedKnot = device(1400, 1800);
    picture.OtherKnot = device(300, 2400);
    picture.Outline = doc->UIEditOverlay.Outline.boundingRect();
    return picture;
}

} // namespace quarvo::test
