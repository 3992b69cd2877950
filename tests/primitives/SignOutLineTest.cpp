// The fill sign with its outline: its preparation and names, its figures on a recording device and as export
// records, the arrow heads and the groundwater signs.
#include "core/TQ_ClassRegistry.h"
#include "definitions/TQClass_GraphicSign.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/RecordingPrimitiveTest.h"
#include "support/QuarvoTest.h"
#include "support/RecordingPaintDevice.h"
#include "support/StreamRoundTrip.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Takes one sign-with-outline object through its two output paths. A drawing call with a null
// export group paints on the recording device, while the same kind of call with Model adds records
// to the group and leaves the device empty. The base fixture supplies the context, page, group and
// device, and each test gets a new Shape on top of them. Calls that paint must also give the
// context back its pen and brush, and the last test paints into real images to check single
// pixels.
class SignOutLineTest : public RecordingPrimitiveTest {
protected:
    // The base runs first because the tests combine Shape with the DC, Page, Model and Device that
    // it provides.
    void SetUp() override {
        RecordingPrimitiveTest::SetUp();
        Shape = CreateRoot<TQClass_SignOutLine>();
    }

    std::unique_ptr<TQClass_SignOutLine> Shape;
};

} // namespace

TEST_F(SignOutLineTest, PreparationStoresTheBrushSignAndOutline) {
    EXPECT_EQ(GetQuarvoClassGUID(QStringLiteral("TQClass_SignOutLine")), 106);
    EXPECT_EQ(Shape->GetClassChangeMsg(), 201);
    EXPECT_EQ(Shape->GetImageIndex(), 35);
    EXPECT_EQ(Shape->UserClassName(), "Properties");
    ASSERT_NE(Shape->Sign(), nullptr);
    ASSERT_NE(Shape->OutLine(), nullptr);

    // One call colours both parts: the sign colour and the outline colour are each expected as
    // 0x0000FF below.
    Shape->SetSolidSingleColor(0x0000FF);
    // The checks read the reloaded copy, not Shape itself, so a value that is set but lost on the
    // way through the stream fails here.
    auto back = Reloaded(*Shape);
    const TQClass_GraphicSign* sign = back->Sign();
    EXPECT_EQ(sign->SignDefs()->SignType(), TQLBT_FillType::FTQL_Brush);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 1);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Intensity(), 1);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    EXPECT_EQ(sign->Colors()->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(sign->Colors()->SignColor(), 0x0000FFu);
    EXPECT_EQ(back->OutLine()->Color(), 0x0000FFu);

    // Preparing the same object for use in a symbol leaves main sign 1 in place and makes the
    // background transparent.
    Shape->PrepareSymbolSignOutLine();
    EXPECT_EQ(Shape->Sign()->MainSignIndex(), 1);
    EXPECT_TRUE(Shape->Sign()->Colors()->Transparent());
}

TEST_F(SignOutLineTest, NamesFollowTheEnclosingObjectAndPastingCopiesOutsideSymbols) {
    // the classes that name a fill by number join the registry with their folders; the section layer information
    // holds one as its child 2
    ASSERT_NE(GetQuarvoClass(477), nullptr);
    auto layerInfo = CreateQuarvoClassByGUID(477);
    // child is a plain pointer to a part of layerInfo, so layerInfo has to live until the last
    // check on it.
    auto* child = layerInfo->GetObjectAs<TQClass_SignOutLine>(2);
    ASSERT_NE(child, nullptr);
    // The same class answers "Properties" when it stands alone, as in the test above; here the
    // enclosing object decides the name.
    EXPECT_EQ(child->UserClassName(), "Fill");
    EXPECT_EQ(child->GetImageIndex(), 35);
    EXPECT_EQ(child->GetFrameClass(nullptr), TQClass_SignOutLine::Class());

    // outside a symbol the whole object is pasted, a vector sign too; other options do nothing
    auto clip = CreateRoot<TQClass_SignOutLine>();
    // Outline colour and sign both get values the child does not have yet, so the checks can tell
    // whether each half was pasted.
    clip->OutLine()->SetColor(0x00FF00);
    clip->Sign()->SetVectorSign(QStringLiteral("GEOL"), 7, 0, 0xFFFFFF, 0);
    // The option that does nothing has to come first: after the full paste the outline is already
    // 0x00FF00, and a wrongly accepted option would go unseen.
    child->ExecutePasteFromClipboard(clip.get(), int(TClipInsertOption::tclpo_ReplaceItems));
    EXPECT_EQ(child->OutLine()->Color(), 0u);
    child->ExecutePasteFromClipboard(clip.get(), int(TClipInsertOption::tclpo_PasteClass));
    EXPECT_EQ(child->OutLine()->Color(), 0x00FF00u);
    EXPECT_EQ(child->Sign()->SignDefs()->SignType(), TQLBT_FillType::FTQL_Vector);
    EXPECT_EQ(child->Sign()->MainSignIndex(), 7);
}

TEST_F(SignOutLineTest, DrawingSelectsThePenAndBrushAndPutsThemBack) {
    Shape->SetSolidSingleColor(0x0000FF);
    // Pen and brush are copied by value before drawing; the comparison at the end is against these
    // copies.
    const QPen pen = DC->Pen();
    const QBrush brush = DC->Brush();
    Shape->DrawRectangle(*DC, nullptr, Page, 1, 10, 10, 20, 20, false);
    ASSERT_EQ(Device.Lines().size(), 1);
    EXPECT_TRUE(Device.Lines()[0].startsWith("rect 10,10 ")) << Device.Lines()[0].toStdString();
    // Colours hold red in the lowest byte, so 0x0000FF is reported as #ff0000.
    EXPECT_TRUE(Device.Lines()[0].contains("brush=1:#ff0000")) << Device.Lines()[0].toStdString();
    EXPECT_EQ(DC->Pen(), pen);
    EXPECT_EQ(DC->Brush(), brush);

    // a vector sign fills with its background colour
    Shape->Sign()->SetVectorSign(QStringLiteral("GEOL"), 7, 0, 0x00FF00, 0);
    // Without clearing, entry 0 would still be the rectangle and the count would be 2.
    Device.Clear();
    Shape->DrawCircle(*DC, nullptr, Page, 1, 50, 50, 5, true);
    ASSERT_EQ(Device.Lines().size(), 1);
    EXPECT_TRUE(Device.Lines()[0].contains("brush=1:#00ff00")) << Device.Lines()[0].toStdString();

    // an open triangle is a polyline, a forced fill a polygon
    Device.Clear();
    Shape->DrawDreieck(*DC, nullptr, Page, 1, 100, 100, 10, 20, 1, false);
    Shape->DrawDreieck(*DC, nullptr, Page, 1, 100, 100, 10, 20, 1, true);
    ASSERT_EQ(Device.Lines().size(), 2);
    EXPECT_TRUE(Device.Lines()[0].startsWith("polyline ")) << Device.Lines()[0].toStdString();
    EXPECT_TRUE(Device.Lines()[1].startsWith("polygon ")) << Device.Lines()[1].toStdString();
}

TEST_F(SignOutLineTest, ExportWritesTheHatchBeforeTheOutlineAndNoPie) {
    // The last argument asks for the filling. With true the rectangle gives a hatch and a closed
    // record, with false the closed one alone.
    Shape->DrawRectangle(*DC, Model.get(), Page, 2, 0, 0, 10, 5, true);
    Shape->DrawRectangle(*DC, Model.get(), Page, 2, 0, 0, 10, 5, false);
    Shape->DrawPie(*DC, Model.get(), Page, 2, 0, 0, 10, 10, 10, 5, 0, 5);
    auto points = CreateRoot<TQClass_PolyPoints>();
    points->AddSimplePoint(0, 0, false);
    points->AddSimplePoint(10, 0, false);
    points->AddSimplePoint(5, 8, false);
    Shape->DrawPoly(*DC, Model.get(), Page, 2, *points, true);
    Shape->DrawPoly(*DC, Model.get(), Page, 2, *points, false);
    const std::vector<qint32> rect{0, 0, 10, 0, 10, 5, 0, 5};
    const std::vector<qint32> poly{0, 0, 10, 0, 5, 8};
    // Records are compared in call order: two for the filled rectangle, one for the empty one,
    // none for the pie, two for the filled polygon and one open line for the unfilled one. The
    // corners of the rectangle follow from its origin 0,0, width 10 and height 5.
    const std::vector<std::pair<QString, std::vector<qint32>>> expected{
        {"hatch", rect}, {"closed", rect}, {"closed", rect}, {"hatch", poly}, {"closed", poly}, {"line", poly}};
    EXPECT_EQ(Exported(), expected);
    EXPECT_TRUE(Device.Lines().isEmpty());
}

TEST_F(SignOutLineTest, ArrowHeadsBySizeOfTheStandard) {
    // standard 24: length 15, half-width 10; tip at the target pointing down
    Shape->DrawPfeil(*DC, Model.get(), Page, 1, 24, 100, 50, true, false);
    // any other standard: 30 and 15; Unten moves it down by its length, the tip points up
    Shape->DrawPfeil(*DC, Model.get(), Page, 1, 0, 100, 50, false, true);
    // The call passes the vertical position first: 100, 50 puts the tip at x 50, y 100. The first
    // head has its base at y 100 - 15 = 85 and x 50 ± 10, the second at y 100 + 30 = 130 and x 50
    // ± 15. Each head is two lines that meet in the tip.
    const std::vector<std::pair<QString, std::vector<qint32>>> expected{
        {"line", {40, 85, 50, 100}}, {"line", {50, 100, 60, 85}},
        {"line", {35, 130, 50, 100}}, {"line", {50, 100, 65, 130}}};
    EXPECT_EQ(Exported(), expected);
}

TEST_F(SignOutLineTest, GroundwaterSignRecords) {
    // kind 0 of the NEN standard: the open triangle of half-width 15 and height 20, then the lines of half-width
    // 30, 18 and 6
    Shape->DrawGW(*DC, Model.get(), Page, 1, 2, 0, 100, 200, false);
    // Unlike the arrow head, this call takes x before y, so the apex is at (100, 200) and the base
    // at y 180. The three lines follow at y 200, 205 and 210, each centred on x 100.
    const std::vector<std::pair<QString, std::vector<qint32>>> nen{{"closed", {100, 200, 115, 180, 85, 180}},
                                                                   {"line", {70, 200, 130, 200}},
                                                                   {"line", {82, 205, 118, 205}},
                                                                   {"line", {94, 210, 106, 210}}};
    EXPECT_EQ(Exported(), nen);

    // elsewhere a filled triangle of half-width 15 and height 30 over the bar rectangle
    Model = CreateRoot<TQClass_GrfExpGroup>();
    Shape->DrawGW(*DC, Model.get(), Page, 1, 0, 0, 100, 200, false);
    // The triangle is filled although the last argument is false. Its base lies at y 200 - 30 =
    // 170, and the bar runs from y 200 to 202.
    const std::vector<std::pair<QString, std::vector<qint32>>> plain{{"hatch", {100, 200, 115, 170, 85, 170}},
                                                                     {"closed", {100, 200, 115, 170, 85, 170}},
                                                                     {"closed", {85, 200, 115, 200, 115, 202, 85, 202}}};
    EXPECT_EQ(Exported(), plain);

    // kinds 8 and 9 and those above 19 record nothing
    Model = CreateRoot<TQClass_GrfExpGroup>();
    // The four kinds can share one group, since a record from any of them makes the check fail.
    for (int kind : {8, 9, 20, 25}) Shape->DrawGW(*DC, Model.get(), Page, 1, 0, kind, 100, 200, true);
    EXPECT_TRUE(Exported().empty());

    // every other kind draws something
    for (int kind = 0; kind <= 19; ++kind) {
        if (kind == 8 || kind == 9) continue;
        SCOPED_TRACE(kind);
        // Here each kind needs its own group; otherwise the records of an earlier kind would
        // satisfy the check for a later one.
        Model = CreateRoot<TQClass_GrfExpGroup>();
        Shape->DrawGW(*DC, Model.get(), Page, 1, 4, kind, 100, 200, true);
        EXPECT_FALSE(Exported().empty());
    }
}

TEST_F(SignOutLineTest, GroundwaterSignsLeaveTheContextAsTheyFoundIt) {
    const QPen pen = DC->Pen();
    const QBrush brush = DC->Brush();
    // One kind inside the range and one above 19: drawing nothing must not leave a changed pen or
    // brush behind either.
    for (int kind : {8, 25}) {
        SCOPED_TRACE(kind);
        Shape->DrawGW(*DC, nullptr, Page, 1, 0, kind, 100, 200, false);
        EXPECT_TRUE(Device.Lines().isEmpty());
        EXPECT_EQ(DC->Pen(), pen);
        EXPECT_EQ(DC->Brush(), brush);
    }
    Shape->DrawGW(*DC, nullptr, Page, 1, 24, 7, 100, 200, true);
    // Shows that this kind really painted, which gives the two comparisons after it their meaning.
    EXPECT_FALSE(Device.Lines().isEmpty());
    EXPECT_EQ(DC->Pen(), pen);
    EXPECT_EQ(DC->Brush(), brush);
}

TEST_F(SignOutLineTest, GroundwaterSignPixels) {
    // the cells of the scene "signs-and-shapes": kind 0 fills its triangle down to the apex, kinds 8 and 9 stay empty
    const auto cell = [&](int AKind) {
        QImage image(200, 120, QImage::Format_RGB32);
        // A new QImage has undefined contents, so the white ground must be filled in before
        // painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        Shape->SetSolidSingleColor(0xA00000);
        Shape->DrawGW(dc, nullptr, TWO_System::CreatePage(200, 120), 1, 0, AKind, 100, 60, true);
        // Painting has to be finished before the image is handed back.
        painter.end();
        return image;
    };
    const QImage triangle = cell(0);
    // 0xA00000 has its 160 in the blue byte. With the apex at y 60 and a height of 30 the triangle
    // covers y 30 to 60, so 58 is just above the apex and 32 just below the base. At 66 the point
    // is past the bar that ends at 62.
    EXPECT_EQ(triangle.pixelColor(100, 58), QColor(0, 0, 160));
    EXPECT_EQ(triangle.pixelColor(100, 32), QColor(0, 0, 160));
    EXPECT_EQ(triangle.pixelColor(100, 66), QColor(Qt::white));
    for (int kind : {8, 9}) {
        SCOPED_TRACE(kind);
        const QImage empty = cell(kind);
        // Same size and format as the cell, so the comparison depends on the pixels alone.
        QImage white(empty.size(), empty.format());
        white.fill(Qt::white);
        EXPECT_EQ(empty, white);
    }
}
