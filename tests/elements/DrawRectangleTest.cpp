// The rectangle element: its class number, kind, names and help topics, its contour on a device (widened by one
// pixel, with and without rounded corners), its export records, and the rectangle service that other elements use
// to draw a framed or a filled rectangle.
#include "ElementFixture.h"

#include "core/TQ_ClassRegistry.h"
#include "document/DocumentTestClasses.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"

#include <QImage>
#include <QPainter>

namespace quarvo::test {
namespace {

// A TColor keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue, the reverse of
// the 0xRRGGBB order of a QRgb. The pixel checks below compare against Qt colours instead, which
// ties the two orders together.
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;
constexpr TColor Blue = 0xFF0000;

class DrawRectangleTest : public ElementTest {
protected:
    // The document is the parent of the new element and the result is a plain pointer to it, so a
    // test that wants to be rid of it early goes through Document.FreeI, as the contour test does.
    // Do not put it in an owning pointer.
    TQClass_DrawRectangle* Place(const TRect& ABounds, quint8 ALayer = 1) {
        auto* rectangle = AddTestChild<TQClass_DrawRectangle>(&Document);
        rectangle->SetElementPosition(ABounds);
        rectangle->GetBasic()->SetLayer(ALayer);
        return rectangle;
    }
};

TEST_F(DrawRectangleTest, IsClass111OfKind21WithItsNamesHelpAndChildren) {
    EXPECT_EQ(QuarvoClassRegistry().GetQuarvoClass(111), TQClass_DrawRectangle::Class());
    auto rectangle = CreateRoot<TQClass_DrawRectangle>();
    EXPECT_EQ(int(rectangle->GetBasic()->GetIdent()), 21);
    EXPECT_FALSE(rectangle->Rounded);
    EXPECT_EQ(rectangle->GetUserClassName(), QStringLiteral("Rectangle"));
    // Naming the element changes only what GetUserClassName returns; GetObjName still gives the
    // fixed kind name afterwards. The default name therefore has to be checked before this call.
    rectangle->GetBasic()->SetElementName(QStringLiteral("Title box"));
    EXPECT_EQ(rectangle->GetUserClassName(), QStringLiteral("Title box"));
    EXPECT_EQ(rectangle->GetObjName(), QStringLiteral("Rectangle"));
    EXPECT_EQ(rectangle->GetImageIndex(), 15);

    TQClass_SignOutLine* parts = rectangle->GetSignOutLine();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts, rectangle->GetObjectAs<TQClass_SignOutLine>(2));
    EXPECT_EQ(rectangle->GetOutLine(), parts->OutLine());
    EXPECT_EQ(rectangle->TreeViewUI_DefaultClass(), parts->Sign()->SignDefs());
    const std::pair<const TQ_Quarvo*, int> topics[] = {
        {rectangle.get(), 490},           {rectangle->GetBasic(), 492},   {parts, 494},           {parts->Sign(), 496},
        {parts->Sign()->SignDefs(), 502}, {parts->Sign()->Colors(), 504}, {parts->OutLine(), 506}};
    for (const auto& [object, topic] : topics) EXPECT_EQ(object->GetHelpClassID(nullptr), topic) << topic;

    TTG_ClipboardInfo info;
    // The option is put in first so that the empty set below shows that the call removed it. With
    // a set that was empty from the start, a call that did nothing would pass too.
    info.ClipboardInfo.Include(TClipInsertOption::tclpo_PasteClass);
    rectangle->GetClipboardInfo(TQClass_DrawRectangle::Class(), info);
    EXPECT_TRUE(info.ClipboardInfo.IsEmpty());

    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(pair.MissingNames.contains(QLatin1String("TQClass_DrawRectangle")));
}

TEST_F(DrawRectangleTest, ContourIncludesItsLastPixelAndRoundsItsCornersByAQuarter) {
    struct Case {
        const char* Name;
        TRect Bounds;
        bool Rounded;
        int Corner;     // RoundedCornerSize
        TPoint Outline; // a pixel of the outline colour
        TPoint Outside; // a pixel left white
    };
    // The corner size is the shorter side divided by four in whole numbers: 40 / 4 = 10, 30 / 4 =
    // 7 and 3 / 4 = 0, which leaves the corners square. It is reported even when Rounded is false.
    // Bounds include their last pixel, so {10, 10, 50, 50} paints column 50 and leaves 51 white,
    // and a zero width still paints one column.
    const Case cases[] = {
        {"square corners", {10, 10, 50, 50}, false, 10, {10, 10}, {51, 30}},
        {"last column and row", {10, 10, 50, 50}, false, 10, {50, 50}, {51, 51}},
        {"zero width", {20, 10, 20, 40}, false, 0, {20, 25}, {21, 25}},
        {"zero height", {10, 20, 40, 20}, false, 0, {25, 20}, {25, 21}},
        {"rounded", {10, 10, 50, 50}, true, 10, {30, 10}, {10, 10}},
        {"100 by 30", {0, 0, 100, 30}, true, 7, {50, 0}, {0, 0}},
        {"3 by 3 keeps square corners", {10, 10, 13, 13}, true, 0, {10, 10}, {14, 14}},
    };
    for (const Case& c : cases) {
        // Each case starts on white so that earlier pixels cannot count: (10, 10) is outline in
        // the first case but must be white in the rounded one.
        Image.fill(Qt::white);
        auto* rectangle = Place(c.Bounds);
        rectangle->Rounded = c.Rounded;
        SetFillAndOutline(*rectangle->GetSignOutLine(), Green, Red);
        EXPECT_EQ(rectangle->RoundedCornerSize(), c.Corner) << c.Name;
        Paint([&](TQuarvoDC& dc) { rectangle->DrawToDevice(&dc, nullptr, &World, Options); });
        EXPECT_EQ(At(c.Outline.X, c.Outline.Y), QColor(Qt::red)) << c.Name;
        EXPECT_EQ(At(c.Outside.X, c.Outside.Y), QColor(Qt::white)) << c.Name;
        Document.FreeI(rectangle);
    }
}

TEST_F(DrawRectangleTest, ExportWritesTheHatchAndOutlineOfItsLayerAsOneBlock) {
    auto* rectangle = Place({10, 20, 40, 60}, 2);
    SetFillAndOutline(*rectangle->GetSignOutLine(), Green, Red);
    auto model = CreateRoot<TQClass_GrfExpGroup>();
    // With a null device and a model the same method writes records instead of pixels; the contour
    // test passes the two the other way round.
    rectangle->DrawToDevice(nullptr, model.get(), &World, Options);
    ASSERT_EQ(model->Elements()->Count(), 1);
    auto* block = dynamic_cast<TQClass_GrfExpGroup*>(model->Elements()->At(0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GrfExpBaseInfo()->Name(), QStringLiteral("Rectangle"));
    EXPECT_EQ(block->GrfExpBaseInfo()->Layer(), 2);
    ASSERT_EQ(block->Elements()->Count(), 2);
    // The order matters here: the fill comes first and the outline second.
    EXPECT_NE(dynamic_cast<TQClass_GrfExpHatch*>(block->Elements()->At(0)), nullptr);
    EXPECT_NE(dynamic_cast<TQClass_GrfExpOutLine*>(block->Elements()->At(1)), nullptr);
}

TEST_F(DrawRectangleTest, RectangleServiceDrawsARectangleForItsCaller) {
    auto caller = AddTestChild<TTestRectangleElement>(&Document);
    auto pair = CreateRoot<TQClass_SignOutLine>();
    SetFillAndOutline(*pair, Green, Blue);

    // a fresh rectangle without a pair draws its default black outline
    auto fresh = CreateRoot<TQClass_DrawRectangle>();
    Paint([&](TQuarvoDC& dc) {
        // The service sets up the rectangle it is called on: caller, layer and bounds end up as
        // its parent, layer and extent, as the checks below read back.
        fresh->SimpleRectangleOut(caller, 1, &dc, nullptr, &World, nullptr, Options, {10, 10, 50, 50});
    });
    EXPECT_EQ(fresh->ParentQuarvo, caller);
    EXPECT_EQ(fresh->ExtR, (TRect{10, 10, 50, 50}));
    EXPECT_EQ(fresh->GetBasic()->Layer(), 1);
    EXPECT_EQ(At(10, 30), QColor(Qt::black));

    // with a pair it takes the pair's fill and outline
    auto framed = CreateRoot<TQClass_DrawRectangle>();
    Paint([&](TQuarvoDC& dc) {
        // These bounds start at column 60, clear of the first rectangle that ends at 50, so both
        // can share one picture.
        framed->SimpleRectangleOut(caller, 1, &dc, nullptr, &World, pair.get(), Options, {60, 10, 90, 50});
    });
    EXPECT_EQ(At(60, 30), QColor(Qt::blue));
    EXPECT_EQ(At(75, 30), QColor(Qt::green));

    // the background fill never outlines, whatever pen the rectangle held
    Image.fill(Qt::white);
    auto background = CreateRoot<TQClass_DrawRectangle>();
    SetFillAndOutline(*background->GetSignOutLine(), Red, Blue);
    Paint([&](TQuarvoDC& dc) {
        // Only the fill half of the pair is handed over. The red fill and blue outline set above
        // are there to be overridden: the middle must turn green, and the outline style is left at
        // 0 on the rectangle itself.
        background->SimpleBackGroundOut(caller, 2, &dc, nullptr, &World, pair->Sign(), Options, {10, 60, 50, 90});
    });
    EXPECT_EQ(background->GetOutLine()->Style(), 0);
    EXPECT_EQ(At(30, 75), QColor(Qt::green));
    EXPECT_NE(At(10, 75), QColor(Qt::blue));
}

} // namespace
} // namespace quarvo::test
