// The paint cycle of the drawing surface, in pixels of its back buffer: the page with its element and shadow, the
// marks drawn through the screen device context, the hint on a quick layout that is not yet calculated, partial
// repaints and the document that is being removed.
#include "window/PaintFormFixture.h"

#include "document/TQClass_SObjectFrame.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"

#include <QPainter>

namespace quarvo::test {
namespace {

// A rectangle that counts how often a paint asks it to check its legend.
class LegendCountingRectangle : public TQClass_DrawRectangle {
    QUARVO_CLASS(LegendCountingRectangle, TQClass_DrawRectangle)
public:
    void CheckLegendCalcDraw() override { ++Checked; }
    int Checked = 0;
};

QUARVO_CLASS_IMPL(LegendCountingRectangle)

TEST_F(PaintFormTest, APaintShowsThePageWithItsShadowAndReportsIt) {
    Surface->LoadGraphFromFile(SaveRectangleLayout(QStringLiteral("Red.QLO")));
    Deliver();
    PaintNow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Window->Has(paint_form_codes::StateChanged, paint_form_codes::ReasonPainted));

    const auto world = Surface->CreateScreenWorld();
    EXPECT_EQ(BufferPixel(world->ConWX(1000), world->ConWY(1000)), QColor(Qt::red));
    EXPECT_EQ(BufferPixel(2, 2), QColor(Qt::white));
    // the page shadow: two dark columns right of the page and two rows below it
    const int right = world->ConWX(2100);
    const int bottom = world->ConWY(2970);
    const int middleY = world->ConWY(1485);
    const int middleX = world->ConWX(1050);
    EXPECT_EQ(BufferPixel(right + 1, middleY), QColor(Qt::black));
    EXPECT_EQ(BufferPixel(middleX, bottom + 1), QColor(Qt::black));
    EXPECT_EQ(BufferPixel(right + 3, middleY), QColor(Qt::white));
    EXPECT_EQ(BufferPixel(world->ConWX(0) - 2, middleY), QColor(Qt::white));
}

TEST_F(PaintFormTest, EveryPaintChecksTheLegendsOnceThroughTheDocument) {
    TQClass_GraphicObjects* elements = Surface->Graphic()->GraphicObjects();
    auto* onPage = elements->AddClassToCollection<LegendCountingRectangle>();
    auto* frame = elements->AddClassToCollection<TQClass_SObjectFrame>();
    auto* inFrame = TQClass_GraphicObjects::GroupObjectsOf(frame)->AddClassToCollection<LegendCountingRectangle>();
    Surface->FullScreenRedraw();
    PaintNow();
    EXPECT_EQ(onPage->Checked, 1);
    EXPECT_EQ(inFrame->Checked, 1) << "the frame passes the check on to its elements";
}

TEST_F(PaintFormTest, ADocumentBeingRemovedIsNeitherPaintedNorReported) {
    Surface->LoadGraphFromFile(SaveRectangleLayout(QStringLiteral("Red.QLO")));
    PaintNow();
    Deliver();
    const QImage before = Surface->BackBuffer();
    Surface->Graphic()->GraphicStates.Include(TGraphicState::gsta_InRemoveFromUI);
    Surface->SetZoom(1000, 1000, 4.0, 0, 0);
    Deliver();
    PaintNow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Window->Has(paint_form_codes::StateChanged));
    EXPECT_EQ(Surface->BackBuffer(), before);
}

TEST_F(PaintFormTest, AMarkDrawnTwiceThroughTheScreenContextLeavesTheBufferAsItWas) {
    Surface->LoadGraphFromFile(SaveRectangleLayout(QStringLiteral("Red.QLO")));
    PaintNow();
    const QImage before = Surface->BackBuffer().copy();
    const auto world = Surface->CreateScreenWorld();
    const auto mark = [&] {
        TQuarvoDC* dc = Surface->BeginScreenDC();
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(Surface->BeginScreenDC(), dc);   // the open context is lent again
        dc->SelectPen(QPen(Qt::black, 0, Qt::DotLine));
        dc->SelectBrush(Qt::NoBrush);
        world->Rectangle(*dc, 400, 400, 1600, 1600);   // across the red rectangle and the white page
        dc->Rectangle(10, 10, 40, 40);
        Surface->EndScreenDC();
    };
    mark();
    const QImage once = Surface->BackBuffer().copy();
    EXPECT_NE(once, before);
    // a paint between the two marks shows the buffer as it is: the mark stays
    PaintNow();
    EXPECT_EQ(Surface->BackBuffer(), once);
    mark();
    EXPECT_EQ(Surface->BackBuffer(), before);
    EXPECT_EQ(Surface->ScreenDC(), nullptr);
}

TEST_F(PaintFormTest, AQuickLayoutNotYetCalculatedShowsItsHintBelowTheTop) {
    const QColor hint(0x20, 0x60, 0xB5);
    const auto countHintPixels = [&] {
        int count = 0;
        const QImage& image = Surface->BackBuffer();
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == hint) {
                    ++count;
                    EXPECT_GE(y, 5);
                }
        return count;
    };
    auto quick = RectangleLayout();
    quick->SetGraphicOption(TQClass_Graphic::OptionQuickLayout, true);
    Surface->SetQuickLayout(quick.get());
    Surface->DrawCalculationHint = true;
    Surface->FullScreenRedraw();
    PaintNow();
    EXPECT_GT(countHintPixels(), 20);

    // neither without the flag nor on a layout that is not a quick layout
    Surface->DrawCalculationHint = false;
    Surface->FullScreenRedraw();
    PaintNow();
    EXPECT_EQ(countHintPixels(), 0);
    Surface->LoadGraphFromFile(SaveRectangleLayout(QStringLiteral("Plain.QLO")));
    Surface->DrawCalculationHint = true;
    PaintNow();
    EXPECT_EQ(countHintPixels(), 0);
}

TEST_F(PaintFormTest, APartialRedrawDrawsOnlyItsRectangleAgain) {
    Surface->LoadGraphFromFile(SaveRectangleLayout(QStringLiteral("Red.QLO")));
    PaintNow();
    const auto world = Surface->CreateScreenWorld();
    const QPoint inside(world->ConWX(1000), world->ConWY(1000));
    const QPoint outside(world->ConWX(700), world->ConWY(700));   // also red, outside the redrawn area
    // the element turns blue in memory: only the invalidated area shows it
    auto* rectangle = dynamic_cast<TQClass_DrawRectangle*>(Surface->Graphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(rectangle, nullptr);
    rectangle->GetSignOutLine()->Sign()->Colors()->SetSignColor(0xFF0000);
    rectangle->ClearScreenBuffer();
    Surface->InvRect = TRect(950, 950, 1050, 1050);
    Surface->RectRedraw();
    PaintNow();
    EXPECT_EQ(BufferPixel(inside.x(), inside.y()), QColor(Qt::blue));
    EXPECT_EQ(BufferPixel(outside.x(), outside.y()), QColor(Qt::red));
}

} // namespace
} // namespace quarvo::test
