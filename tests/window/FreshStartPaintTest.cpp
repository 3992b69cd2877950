// A program started afresh draws the fills of its elements: the main window's start makes the pen and brush
// styles, and a filled rectangle of a layout handed to the graphics window shows its fill on the drawing surface.
#include "editors/EditorTestSupport.h"
#include "window/PaintFormFixture.h"

#include "graphics/TWO_System.h"
#include "primitives/QuarvoPalettes.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The red rectangle layout of the drawing-surface tests.
struct TRectangleLayout : PaintFormTest {
    using PaintFormTest::RectangleLayout;
};

class FreshStartPaintTest : public EditorTest {
protected:
    void SetUp() override {
        // no style palette is left over from an earlier test: the start has to make them
        FreeDefaultPenStyles();
        FreeDefaultBrushStyles();
        EditorTest::SetUp();
    }
};

TEST_F(FreshStartPaintTest, AFilledRectangleHasItsFill) {
    EXPECT_NE(QuarvoPenStylePalette, nullptr);
    EXPECT_NE(QuarvoBrushStylePalette, nullptr);
    Window->resize(1400, 1200);
    StartAt(Borehole(1), TMethodIdent::CWT_GrfMain);
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(Graphic, nullptr);
    const QString Path = FTempFolder.path() + QStringLiteral("/Red.QLO");
    TRectangleLayout::RectangleLayout()->SaveToFile(Path);
    Window->QOM_CheckDragDropFromExplorer({Path});
    QCoreApplication::processEvents();
    TGRF_Page* Page = Graphic->GetActGRFPage();
    ASSERT_NE(Page, nullptr);
    TQGPaintForm* Surface = Page->GRFWin;
    ASSERT_NE(Surface, nullptr);
    Surface->viewport()->repaint();
    QCoreApplication::processEvents();
    const auto World = Surface->CreateScreenWorld();
    const QPoint Inside(World->ConWX(1000), World->ConWY(1000));
    ASSERT_TRUE(Surface->BackBuffer().rect().contains(Inside))
        << Surface->BackBuffer().width() << " x " << Surface->BackBuffer().height();
    EXPECT_EQ(Surface->BackBuffer().pixelColor(Inside), QColor(Qt::red));
}

} // namespace
} // namespace quarvo::test
