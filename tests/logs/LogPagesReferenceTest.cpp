// The two pages of B1's log at 96 dpi (A4 at 794 x 1123 pixels) against their reference pictures: the fills and
// boundaries of page 1 (0 to 5 m, the well filter and the alternation) and page 2 (5 to 10 m, the mixed rock and the
// bottom line). The references are written anew only with QUARVO_UPDATE_REFERENCE_IMAGES=1, and looked at.
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_LogLayers.h"
#include "support/ImagesMatch.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

class LogPagesReferenceTest : public QuarvoTest {
protected:
    TB1Fixture Fixture;
};

QImage DrawAt96Dpi(TB1Layout<TFixedPictureLog>& ALayout, int APage) {
    ALayout.SetPage(APage);
    QImage image(794, 1123, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TWO_SystemEx world(0, 2970, 2100, 0, 0, 1123, 794, 0);
    ALayout.Log->DrawToDevice(&dc, nullptr, &world, ALayout.DefaultOptions());
    return image;
}

TEST_F(LogPagesReferenceTest, BothPagesMatchTheirReferences) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    layout.Log->LogParams()->LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(true);
    layout.Calculate();
    ASSERT_TRUE(layout.Log->CalcOK) << int(layout.Log->CalcError);
    ASSERT_EQ(layout.Log->CALC_GetPageCount(), 2);
    EXPECT_TRUE(ImagesMatch(DrawAt96Dpi(layout, 1), QStringLiteral("log_page1.png"), 8, 0.2));
    EXPECT_TRUE(ImagesMatch(DrawAt96Dpi(layout, 2), QStringLiteral("log_page2.png"), 8, 0.2));
}

} // namespace
} // namespace quarvo::test
