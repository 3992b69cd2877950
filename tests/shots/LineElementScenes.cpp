// Line elements on a layout page: a filled closed Bezier polygon with its knots, an open spline, a dashed line, a
// circle and an ellipse, and below them a data series drawn as a curve with its area to the base line, clipped to
// its value range.
#include "ShotScenes.h"

#include "definitions/TQClass_GraphicSign.h"
#include "document/DocumentTestClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/QuarvoCurveDrawing.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawEllipse.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QPainter>

namespace quarvo::shots {

// Draws in two steps: DrawLayoutPage renders the page's elements into an image, then a painter on
// that same image adds the polygon's knots and the data series, which therefore lie on top of the
// page.
QImage LineElementsScene(TShotSession&) {
    auto layout = CreateLayoutWithHiddenLayer();
    TQClass_GraphicObjects* list = layout->GraphicObjects();
    // Adds a curve on layer 1 from its knots. SetExtention comes last, when the points and the
    // curve kind are already set.
    const auto poly = [&](std::initializer_list<TPoint> AKnots, TQuarvoPolyCurveType AKind) {
        auto* element = test::AddTestChild<TQClass_DrawPolyLine>(list);
        for (const TPoint& p : AKnots) element->PolyPoints()->AddSimplePoint(p, false);
        element->PolyCurve()->SetPolyCurveType(AKind);
        element->GetBasic()->SetLayer(1);
        element->SetExtention();
        return element;
    };
    auto* polygon = poly({{200, 200}, {900, 150}, {1000, 800}, {500, 1000}, {250, 700}},
                         TQuarvoPolyCurveType::tqpdt_bezier);
    test::SetFillAndOutline(*polygon->GetSignOutLine(), 0xFF8040, 0x000000);
    polygon->ActSelPunkt = 3;
    auto* spline = poly({{1200, 200}, {1500, 600}, {1800, 250}, {1950, 900}}, TQuarvoPolyCurveType::tqpdt_spline);
    spline->GetOutLine()->SetColor(0x008000);

    auto* line = test::AddTestChild<TQClass_DrawLine>(list);
    line->SetElementRectangle({200, 1250, 1700, 0});
    line->GetBasic()->SetLayer(1);
    line->GetOutLine()->SetVclStyle(Qt::DashLine);
    line->GetOutLine()->SetColor(0x0000FF);

    auto* circle = test::AddTestChild<TQClass_DrawCircle>(list);
    circle->SetElementPosition(500, 1700, 250, 0);
    circle->GetBasic()->SetLayer(1);
    test::SetFillAndOutline(*circle->GetSignOutLine(), 0x00C000, 0x000000);
    auto* ellipse = test::AddTestChild<TQClass_DrawEllipse>(list);
    ellipse->SetElementPosition(1400, 1700, 900, 400);
    ellipse->GetBasic()->SetLayer(1);
    test::SetFillAndOutline(*ellipse->GetSignOutLine(), 0x00FFFF, 0x800000);

    // Both directions use 0.2 pixels a unit: 2100 units span the pixels 10 to 430 and 2970 units
    // the pixels 10 to 604. The point (900, 2100) thus lands on pixel (190, 430). The image of 440
    // by 614 leaves a margin of 10 pixels on each side.
    const TWO_SystemEx world(0, 2970, 2100, 0, 10, 604, 430, 10);
    QImage image = DrawLayoutPage(*list, {440, 614}, world);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    // The drawing calls below take a pointer to a system that is not const, so they work on a copy
    // of world with the same scale.
    TWO_System pass = world;
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    // Set after InitDrawOptions, which receives the whole structure and could overwrite an earlier
    // value.
    options.PolyKnoten = true;
    polygon->DrawSelKnoten(&dc, &pass, options);

    // a series across the range 400..1700 from 2100 down to 2800, leaving and re-entering it on the left
    auto table = CreateRoot<TQClass_Table>();
    // X is the value and Y the position down the page, in rising order. The third point, 1900,
    // also passes the right limit of 1700, while 200 and 300 fall short of the left limit of 400.
    const TPoint points[] = {{900, 2100}, {1300, 2200}, {1900, 2300}, {1200, 2400}, {200, 2500},
                             {300, 2600}, {800, 2700}, {1100, 2800}};
    for (const TPoint& p : points) {
        // Each point becomes one record, X in field 0 and Y in field 1, both stored as text.
        TQClass_Record* record = table->AppendRecord();
        record->SetValue(0, QString::number(p.X));
        record->SetValue(1, QString::number(p.Y));
    }
    auto parts = CreateRoot<TQClass_SignOutLine>();
    test::SetFillAndOutline(*parts, 0xC0C0FF, 0x0000C0);
    const TRect range{400, 2100, 1700, 2800};
    // The range is outlined first, without a fill, so the curve and its area are drawn over the
    // dotted frame.
    dc.SelectPen(QPen(Qt::gray, 0, Qt::DotLine));
    dc.SelectBrush(Qt::NoBrush);
    pass.Rectangle(dc, range);
    // Uses the same system and options as the knots, so the series keeps the scale of the page.
    // Table and parts are lent as plain pointers and stay owned by this function.
    DrawCurveAndArea(&pass, &dc, nullptr, options, 1, range, table.get(), parts.get(),
                     MakeCurveDrawFlags(false, false, true, false, false, false, false));
    return image;
}

} // namespace quarvo::shots
