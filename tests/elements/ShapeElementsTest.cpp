// The circle and ellipse elements, and a layout of a hatched closed Bezier polygon, a dashed line, a circle and an
// ellipse drawn into a picture, stored, loaded and drawn again.
#include "ElementFixture.h"

#include "core/TQuarvoStream.h"
#include "definitions/TQClass_GraphicSign.h"
#include "elements/QuarvoShapeElements.h"
#include "elements/TQClass_DrawCircle.h"
#include "elements/TQClass_DrawEllipse.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

namespace quarvo::test {
namespace {

constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;
constexpr TColor Blue = 0xFF0000;

class ShapeElementsTest : public ElementTest {
protected:
    TQClass_DrawCircle* Circle(int X, int Y, int R, TQ_Quarvo* AParent = nullptr) {
        auto* circle = Add<TQClass_DrawCircle>(AParent);
        circle->SetElementPosition(X, Y, R, 0);
        return circle;
    }
};

TEST_F(ShapeElementsTest, CircleCornerDragsGiveTheNewRadius) {
    struct Case {
        const char* Name;
        int Corner;
        int ByX;
        int Radius;
    };
    const Case cases[] = {{"left-top +10", 1, 10, 40}, {"right-bottom +10", 4, 10, 60}, {"left-bottom -5", 3, -5, 55},
                          {"below World2", 1, 49, 2}};
    for (const Case& c : cases) {
        auto* circle = Circle(100, 100, 50);
        int byX = c.ByX;
        int byY = 0;
        circle->CheckByXByY(c.Corner, false, false, 2, byX, byY);
        EXPECT_EQ(byX, c.Radius) << c.Name;
        EXPECT_EQ(byY, c.Radius) << c.Name;
        circle->CornerMove(nullptr, c.Corner, false, byX, byY, 2);
        EXPECT_EQ(circle->Radius(), c.Radius) << c.Name;
        EXPECT_EQ(circle->ExtR, (TRect{100 - c.Radius, 100 - c.Radius, 100 + c.Radius, 100 + c.Radius})) << c.Name;
    }
    // a fixed circle keeps its radius
    auto* fixed = Circle(100, 100, 50);
    fixed->AddStyle(TQClass_GraphicBasic::StyleFixed);
    int byX = 10;
    int byY = 10;
    fixed->CheckByXByY(4, false, false, 2, byX, byY);
    EXPECT_EQ(byX, 50);
    // the minimum radius raises a drag outside a group
    auto* minimum = Circle(100, 100, 50);
    minimum->SetMinRadius(30);
    byX = 40;
    minimum->CheckByXByY(1, false, false, 2, byX, byY);
    EXPECT_EQ(byX, 30);
    // in a group that ends 20 units right of the centre a drag to 60 is cut to 20
    auto* group = Add<TTestGroup>();
    group->Extent = {0, 0, 120, 300};
    auto* grouped = Circle(100, 100, 10, group);
    byX = 50;
    grouped->CheckByXByY(4, false, false, 2, byX, byY);
    EXPECT_EQ(byX, 20);
}

TEST_F(ShapeElementsTest, SizesExtentsAndGroupScaling) {
    auto* circle = Circle(100, 100, 50);
    int minX = 0;
    int minY = 0;
    circle->GetMinXY(minX, minY);
    EXPECT_EQ((TPoint{minX, minY}), (TPoint{-1, -1}));
    circle->SetMinRadius(7);
    circle->GetMinXY(minX, minY);
    EXPECT_EQ((TPoint{minX, minY}), (TPoint{14, 14}));
    // the position object's values under the circle's names
    const auto published = [&](const char* AName) -> const PublishedProperty* {
        for (const PublishedProperty& p : TQClass_DrawCircle::Class()->Published)
            if (p.Name == QLatin1String(AName)) return &p;
        return nullptr;
    };
    ASSERT_NE(published("Radius"), nullptr);
    EXPECT_EQ(published("Radius")->Get(circle).toInt(), 50);
    EXPECT_EQ(published("MinRadius")->Get(circle).toInt(), 7);
    published("Radius")->Set(circle, 35);
    EXPECT_EQ(circle->GetBasic()->XWide(), 35);
    circle->GetBasic()->SetRXWide(0.35);
    EXPECT_DOUBLE_EQ(published("RRadius")->Get(circle).toDouble(), 0.35);

    auto* ellipse = Add<TQClass_DrawEllipse>();
    ellipse->SetElementPosition(200, 100, 101, 40);
    EXPECT_EQ(ellipse->ExtR, (TRect{150, 80, 250, 120}));

    // scaling: the radius by the smaller factor; a group of no height changes nothing
    auto* group = Add<TTestGroup>();
    group->Extent = {0, 0, 200, 200};
    auto* grouped = Circle(100, 100, 50, group);
    grouped->ScaleToNewGroupSize({0, 0, 400, 100});
    EXPECT_EQ(grouped->GetBasic()->ElementRectangle(), (TRect{200, 50, 25, 0}));
    group->Extent = {0, 0, 200, 0};
    grouped->ScaleToNewGroupSize({0, 0, 10, 10});
    EXPECT_EQ(grouped->Radius(), 25);
}

TEST_F(ShapeElementsTest, ContoursOnTheDeviceAndTheirRegions) {
    // radius 0 still draws a two-pixel ellipse: the device bounds 49..51 of the pass are Qt's rectangle 49,49 1x1
    auto* dot = Circle(50, 50, 0);
    SetFillAndOutline(*dot->GetSignOutLine(), Green, Red);
    EXPECT_EQ(Starting(Record([&](TQuarvoDC& dc) { dot->DrawToDevice(&dc, nullptr, &World, Options); }),
                       QStringLiteral("ellipse"))
                  .value(0)
                  .section(QLatin1Char(' '), 1, 2),
              QStringLiteral("49,49 1x1"));

    auto* circle = Circle(50, 50, 20);
    int shade = 0;
    const QRegion screen = circle->GetObjectContureRegion(TQL_DestType::QLDT_Screen, &World, shade);
    EXPECT_EQ(shade, 1);
    EXPECT_TRUE(screen.contains(QPoint(50, 50)));
    EXPECT_FALSE(screen.contains(QPoint(31, 31)));
    // printer coordinates are divided so that they stay within 32000
    auto* far = Circle(100000, 100000, 30000);
    const QRegion printer = far->GetObjectContureRegion(TQL_DestType::QLDT_Printer, &World, shade);
    EXPECT_EQ(shade, 5);
    EXPECT_TRUE(printer.contains(QPoint(20000, 20000)));
    EXPECT_LE(printer.boundingRect().right(), 32000);
}

TEST_F(ShapeElementsTest, ALayoutDrawsTheSameAfterStoringAndLoading) {
    // a closed Bezier polygon filled blue, a dashed red line, a green circle and an ellipse
    auto* poly = Add<TQClass_DrawPolyLine>();
    for (const TPoint p : {TPoint{10, 10}, TPoint{45, 5}, TPoint{40, 40}, TPoint{5, 35}})
        poly->PolyPoints()->AddSimplePoint(p, false);
    poly->PolyCurve()->SetPolyCurveType(TQuarvoPolyCurveType::tqpdt_bezier);
    SetFillAndOutline(*poly->GetSignOutLine(), Blue, 0x000000);
    poly->SetExtention();
    auto* line = Add<TQClass_DrawLine>();
    line->SetElementRectangle({5, 60, 90, 0});
    line->GetOutLine()->SetVclStyle(Qt::DashLine);
    line->GetOutLine()->SetColor(Red);
    auto* circle = Circle(75, 25, 15);
    SetFillAndOutline(*circle->GetSignOutLine(), Green, 0x000000);
    auto* ellipse = Add<TQClass_DrawEllipse>();
    ellipse->SetElementPosition(50, 85, 60, 20);
    SetFillAndOutline(*ellipse->GetSignOutLine(), Red, 0x000000);

    const auto drawAll = [&](TQ_Quarvo& AHolder) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        for (TQ_Object* item : AHolder)
            if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(item))
                element->DrawToDevice(&dc, nullptr, &World, Options);
        return image;
    };
    Image = drawAll(Document);
    EXPECT_EQ(At(25, 22), QColor(Qt::blue));    // inside the polygon
    EXPECT_EQ(At(75, 25), QColor(Qt::green));   // the circle's centre
    EXPECT_EQ(At(75, 8), QColor(Qt::white));    // just outside its radius
    EXPECT_EQ(At(50, 85), QColor(Qt::red));     // the ellipse
    // the dashed line has dashes in its colour and gaps in the background's
    int dash = 0;
    int gap = 0;
    for (int x = 6; x < 95; ++x) {
        if (At(x, 60) == QColor(Qt::red)) ++dash;
        if (At(x, 60) == QColor(Qt::white)) ++gap;
    }
    EXPECT_GT(dash, 20);
    EXPECT_GT(gap, 10);

    // stored, loaded into another document and drawn again: the same picture
    auto otherRoot = CreateRoot<TFakeGraphicDocument>();
    otherRoot->VisibleLayers = {1, 2};
    for (TQ_Object* item : Document) {
        auto* element = dynamic_cast<TQClass_GraphicElementar*>(item);
        if (!element) continue;
        TQuarvoStream stream;
        element->SaveQuarvoClassToStream(stream);
        std::unique_ptr<TQ_Quarvo> loaded = CreateRuntime(element->ClassType(), otherRoot.get());
        stream.SetPosition(0);
        loaded->LoadQuarvoClassFromStream(stream);
        otherRoot->Insert(std::move(loaded));
    }
    EXPECT_EQ(drawAll(*otherRoot), Image);

    // the export block of the polygon holds its hatch, then its outline
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    poly->DrawToDevice(nullptr, model.get(), &World, Options);
    ASSERT_EQ(model->Elements()->Count(), 1);
    auto* block = dynamic_cast<TQClass_GrfExpGroup*>(model->Elements()->At(0));
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->Elements()->Count(), 2);
    EXPECT_NE(dynamic_cast<TQClass_GrfExpHatch*>(block->Elements()->At(0)), nullptr);
    EXPECT_NE(dynamic_cast<TQClass_GrfExpOutLine*>(block->Elements()->At(1)), nullptr);
}

} // namespace
} // namespace quarvo::test
