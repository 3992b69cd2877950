// The well-construction column: its horizontal scale, the well-design version it draws, the shapes of the graphic
// types, its calculation and paging, a change of the horizontal scale and its drawing on the log fixture of B1 (1:25,
// one page unit per pixel).
#include "logs/SampleWellColumnFixture.h"
#include "logs/TQClass_WellParams.h"

#include "core/TQClass_TranslationTypes.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "platform/Exceptions.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SymReg.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Left edge and width of the column in page units of 0.1 mm. Top and height are taken from the
// log, so both share their depth axis.
constexpr int ColumnX = 1000;
constexpr int ColumnWide = 800;

// Puts a well column with the fixture's well beside the picture log in one frame. Tests change
// Fill or the settings, then calculate with the log through Base.Calculate or alone through
// CalculateAsMaster, and Draw gives a page whose pixels are page units.
class WellColumn : public ::testing::Test {
protected:
    // Base is built on Fixture, so Fixture has to be declared before it: members are constructed
    // in the order of their declaration.
    WellColumn() : Base(Fixture) {
        auto column = CreateRuntime<TFixedWell>(Base.Frame->GroupObjects());
        // The pointer is taken before the column is moved into the frame's group, which owns it
        // from then on.
        Column = column.get();
        Base.Frame->GroupObjects()->Insert(std::move(column));
        Column->SetElementPosition(ColumnX, TB1Fixture::LogYPos, ColumnWide, TB1Fixture::LogYWide);
        Column->GetBasic()->SetLayer(1);
    }
    TQClass_WellHorScale& HorScale() const { return *Column->WellParams()->WellHorScale(); }
    // The well alone as master of the frame.
    void CalculateAsMaster() {
        // The pictures come first, since CalcDraw works out width and pages from them. As master
        // the column makes its own pages instead of following the log.
        Column->CreateElementPictures();
        Column->IsMaster = true;
        Column->CalcDraw(nullptr);
    }
    // Draws one page after a calculation. The column's page is chosen through the layout, so
    // SetPage has to come before DrawToDevice.
    QImage Draw(int APage, TQL_DrawOptions AOptions = TB1Layout<TFixedPictureLog>::DefaultOptions()) {
        Base.SetPage(APage);
        // 2100 by 2970 units is A4 in tenths of a millimetre. With the same numbers in both halves
        // of the world system a page coordinate can be used directly as a pixel coordinate.
        QImage image(2100, 2970, QImage::Format_RGB32);
        // A new QImage has undefined contents; the tests for white beside the well need a defined
        // ground.
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        Column->DrawToDevice(&dc, nullptr, &world, AOptions);
        return image;
    }

    // Owns the project and object that Base works on, so it must also be destroyed after Base.
    TB1Fixture Fixture;
    TB1Layout<TFixedPictureLog> Base;
    // Not owned: valid while Base keeps the frame.
    TFixedWell* Column = nullptr;
};

// ---- the horizontal scale ----

TEST(WellHorizontalScale, DrawingWidthByScaleWideningAndConstantWidth) {
    // The width in units of 0.1 mm is the diameter times 10, divided by the scale and multiplied
    // by the widening: 300 * 10 / 20 * 1.2 = 180. The constant width replaces the whole formula,
    // so neither diameter nor percentage enters.
    struct Case {
        int D;
        quint16 Scale;
        bool Constant;
        qint16 Percent;
        int Width;
    };
    const Case cases[] = {
        {300, 10, false, 20, 360}, // 300 mm widened by 20 % at 1:10
        {300, 20, false, 20, 180}, //  ... at 1:20
        {300, 0, false, 20, 10},   // no scale: 10 page units
        {300, 10, false, -100, 0}, // widening -100 %: nothing
        {300, 10, false, -150, 0}, // below -100 %: still nothing, never a negative width
        {300, 10, true, 20, 100},  // the constant width
    };
    // One object serves the rows, which works because each row sets the three settings it depends
    // on.
    auto scale = CreateRoot<TQClass_WellHorScale>();
    for (const Case& c : cases) {
        scale->SetScale(c.Scale);
        scale->SetUseConstantWide(c.Constant);
        scale->SetBoreHolePercent(c.Percent);
        EXPECT_EQ(scale->CalculateCurrentWidth(c.D), c.Width) << c.Scale << " " << c.Percent;
    }
    // Relies on the last row, which leaves the widening at 20 percent.
    EXPECT_DOUBLE_EQ(scale->GetBlFactor(), 1.2);
    scale->SetBoreHolePercent(-150);
    // The factor is held at 0, where -150 percent would otherwise give -0.5.
    EXPECT_DOUBLE_EQ(scale->GetBlFactor(), 0);
}

// A scale that was never saved counts as changed, so the first comparison can't take the defaults
// for a drawn state. SaveParams makes the present settings the reference for ParamsChanged.
TEST(WellHorizontalScale, FreshScaleReportsAChangeUntilSavedAndScaleZeroHasNoLength) {
    auto scale = CreateRoot<TQClass_WellHorScale>();
    EXPECT_EQ(scale->LastGraphicWidth(), -1);
    EXPECT_EQ(scale->ConstantWide(), 100);
    EXPECT_TRUE(scale->ParamsChanged());
    scale->SaveParams();
    EXPECT_FALSE(scale->ParamsChanged());
    // One millimetre of the well is one page unit, as at 1:10, where it is 0.1 mm on paper.
    EXPECT_DOUBLE_EQ(scale->GetOutHorScaleUCS(QStringLiteral("mm")), 1.0);
    scale->SetScale(0);
    EXPECT_TRUE(scale->ParamsChanged());
    // A length at scale 0 would be a division by zero, so this call throws. CalculateCurrentWidth
    // answers 10 units for the same setting.
    EXPECT_THROW(scale->GetOutHorScaleUCS(QStringLiteral("mm")), EInvalidOp);
}

// The values differ from the defaults, so a setting that is not read back shows. Equal bytes alone
// could hide a value stored wrongly in both directions, hence the single checks after them.
TEST(WellHorizontalScale, StoredColumnLoadsWithItsSettingsAndKind) {
    auto column = CreateRoot<TQClass_DrawWell>();
    TQClass_Well& well = *column->WellParams();
    well.WellHorScale()->SetScale(20);
    well.WellHorScale()->SetBoreHolePercent(-20);
    well.WellHorScale()->SetLastGraphicWidth(180);
    well.WellSourceOptions()->SetWellSource_Intv(3);
    auto loaded = Reloaded(*column);
    EXPECT_EQ(StoredBytes(*loaded), StoredBytes(*column));
    EXPECT_EQ(loaded->GetBasic()->GetIdent(), TQL_OType::QLOT_DrawWell);
    const TQClass_Well& back = *loaded->WellParams();
    EXPECT_EQ(back.WellHorScale()->Scale(), 20);
    EXPECT_EQ(back.WellHorScale()->BoreHolePercent(), -20);
    EXPECT_EQ(back.WellHorScale()->LastGraphicWidth(), 180);
    EXPECT_EQ(back.WellSourceOptions()->WellSource_Intv(), 3);
    EXPECT_NE(back.WellGraphicOptions(), nullptr);
    EXPECT_NE(back.Piezometers(), nullptr);
    EXPECT_EQ(back.WellHorScale()->GetClassChangeMsg(), 212);
    EXPECT_EQ(loaded->GetImageIndex(), 83);
}

// The property tree shows the five text columns and the tick line in their order, and the nine piezometers, also
// for a stored well; a piezometer opens help topic 1359.
TEST(WellTextTree, ColumnsTicksAndPiezometersHaveTheirTreeOrder) {
    // The same checks run on a new column and on one read back from its stored bytes, since the
    // order numbers must be there on both ways of creation.
    auto column = CreateRoot<TQClass_DrawWell>();
    const auto loaded = Reloaded(*column);
    for (const TQClass_Well* well : {column->WellParams(), loaded->WellParams()}) {
        const TQClass_WellText& text = *well->WellText();
        const TQ_Quarvo* columns[] = {text.TextBorehole(), text.TextBackfill(), text.TextWellDesign(),
                                      text.TextSpecial(),  text.TextFilter(),   text.TextTicks()};
        for (int i = 0; i < 6; ++i) {
            // The array is counted from 0 and the tree order from 1.
            ASSERT_NE(columns[i], nullptr) << i;
            EXPECT_EQ(columns[i]->SortID, i + 1) << i;
        }
        // Piezometer takes numbers from 1 to 9, equal to their tree order.
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(well->Piezometers()->Piezometer(i)->SortID, i) << i;
            EXPECT_EQ(well->Piezometers()->Piezometer(i)->GetHelpClassID(nullptr), 1359) << i;
        }
    }
}

// ---- the version drawn ----

// B1 of an object type that keeps well-design versions: its title table (type 26, with the fields of the system's
// title structure: INTV and INTVNAME) names the versions.
class TB1VersionsFixture : public TB1Fixture {
public:
    // Builds on the log fixture under an object type of its own. The title structure gets its
    // table type and a copy of the system's fields, and then the object type is given a reference
    // to it by name, so the structure has to exist under exactly that name.
    TB1VersionsFixture() : TB1Fixture("WVBORLOG") {
        TQClass_TableStructure* titles = Definitions().AddCoreTableStructure(QStringLiteral("WVTITLE"));
        titles->GetDescription()->SetTab_Type(26);
        titles->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("ASBVTI"))->GetFieldDefs());
        Definitions().FindObjectType(QStringLiteral("WVBORLOG"), false)->AddCoreTableDescriptor(
            QStringLiteral("WVTITLE"));
    }
};

// A well column that keeps the version its pictures are asked for.
class TVersionWell : public TQClass_DrawWell {
    QUARVO_CLASS(TVersionWell, TQClass_DrawWell)
public:
    // Starts at -2, a version that no check expects and that differs from the automatic -1, so a
    // calculation that never asked for pictures is noticed.
    int Drawn = -2;

protected:
    // Records the version after the choice has been made and draws nothing, which keeps the test
    // free of real well tables.
    void CalculatePictures(TQClass_QuarvoObject&, int AVersion) override { Drawn = AVersion; }
};

QUARVO_CLASS_IMPL(TVersionWell)

TEST(WellSource, ANewColumnDrawsTheVersionItsNameGivesElseTheFirstAndAStoredNumberAsStored) {
    // a new column stores the automatic choice; a stored 0 loads as it was stored
    auto stored = CreateRoot<TQClass_DrawWell>();
    EXPECT_EQ(stored->WellParams()->WellSourceOptions()->WellSource_Intv(), -1);
    stored->WellParams()->WellSourceOptions()->SetWellSource_Intv(0);
    // 0 must not be turned into the automatic -1 while loading, because the two choose differently
    // below.
    EXPECT_EQ(Reloaded(*stored)->WellParams()->WellSourceOptions()->WellSource_Intv(), 0);

    TB1VersionsFixture fixture;
    TB1Layout<TFixedPictureLog> base(fixture);
    auto column = CreateRuntime<TVersionWell>(base.Frame->GroupObjects());
    TVersionWell* well = column.get();
    base.Frame->GroupObjects()->Insert(std::move(column));
    TQClass_QuarvoObject* object = well->DATA_GetObject(0)->LoadedObject;
    TQClass_Table* titles = object->TABLES_TableNeeded(QStringLiteral("WVTITLE"));
    // The version numbers 3 and 5 differ from the records' positions, so a mix-up of number and
    // index would show.
    TB1Fixture::AddRecord(titles, {{"INTV", QStringLiteral("3")}, {"INTVNAME", QStringLiteral("Planned")}});
    TB1Fixture::AddRecord(titles, {{"INTV", QStringLiteral("5")}, {"INTVNAME", QStringLiteral("Built")}});
    // The rest makes sense only if the object is recognised as one with versions.
    ASSERT_TRUE(object->WELL_HasVersions());

    // the new column draws the version it names
    well->CreateElementPictures();
    EXPECT_EQ(well->Drawn, 3);
    EXPECT_EQ(well->GetWellVersionName(), QStringLiteral("Planned"));

    // Stored is the version setting of the column, Name the version name beside it, and Drawn the
    // number that must reach CalculatePictures.
    struct Case {
        qint32 Stored;
        const char* Name;
        int Drawn;
    };
    const Case cases[] = {
        {-1, "Built", 5}, // the automatic choice with a version name
        {-1, "Gone", 3},  // a name that no version has: the first version
        {5, "", 5},       // a chosen number
        {0, "", 0},       // a stored 0 as before
    };
    TQClass_WellSourceOptions* source = well->WellParams()->WellSourceOptions();
    // The same column is used throughout. Neighbouring rows expect different versions, 3 before
    // the loop and then 5, 3, 5, 0, so a result left from the previous round fails the check.
    for (const Case& c : cases) {
        source->SetWellSource_Intv(c.Stored);
        source->SetWellSource_VersionName(QLatin1String(c.Name));
        well->CreateElementPictures();
        EXPECT_EQ(well->Drawn, c.Drawn) << c.Stored << " " << c.Name;
    }
}

// ---- the shapes of the graphic types ----

using TKind = TWellShape::TKind;

// Expected shapes for one graphic type. The first shape stands for the rest: its kind and corners
// are compared, the others are covered by the count.
struct TShapeCase {
    quint8 Type;
    // Goes into the picture's wall thickness: with 10, type 3 starts with a wall from 100 to 110.
    double Ws;
    size_t Count;
    TKind Kind;  // of the first shape
    // Left empty where the corners are not compared, as for polygons, which keep their corners in
    // Points.
    TRect First; // X1, Y1, X2, Y2 of the first shape
};

// The box is 200 wide and 300 high, so the corners can be followed by hand. Type 14 begins with a
// third of the width, 200 / 3 rounded to 67. Types 18 and 19 move the box by 10 to the right and
// to the left. Type 20 begins half the width left of the box and has bars 12 units high.
TEST(WellPictureShapes, GeometryOfEachGraphicTypeInA200By300Box) {
    const TRect box{100, 100, 300, 400};
    const TShapeCase cases[] = {
        {0, 0, 0, TKind::Fill, {}},
        {1, 0, 1, TKind::Fill, {100, 100, 300, 400}},
        {2, 0, 2, TKind::Line, {100, 100, 100, 400}},
        {3, 10, 2, TKind::Fill, {100, 100, 110, 400}},
        {4, 0, 1, TKind::Groundwater, {100, 100, 0, 0}},
        {5, 0, 1, TKind::Polygon, {}},
        {6, 0, 1, TKind::Polygon, {}},
        {7, 0, 1, TKind::Symbol, {100, 100, 300, 400}},
        {8, 0, 3, TKind::Polygon, {}},
        {9, 0, 4, TKind::Triangle, {-100, 150, 50, 200}},
        {10, 0, 2 + 26 + 5, TKind::Polygon, {}},
        {11, 0, 5, TKind::ColorRect, {100, 100, 300, 400}},
        {12, 0, 11, TKind::Arc, {50, 350, 250, 0}},
        {13, 0, 6, TKind::Fill, {100, 100, 108, 400}},
        {14, 0, 2, TKind::ColorRect, {100, 100, 167, 400}},
        {15, 0, 2, TKind::Triangle, {200, 250, 100, 150}},
        {16, 0, 1, TKind::Fill, {100, 100, 300, 400}},
        {17, 0, 2 + 50, TKind::Fill, {100, 100, 300, 400}},
        {18, 10, 1, TKind::Fill, {110, 100, 310, 400}},
        {19, 10, 1, TKind::Fill, {90, 100, 290, 400}},
        {20, 0, 9, TKind::Fill, {0, 100, 200, 112}},
        {21, 0, 3, TKind::Line, {110, 60, 200, 60}},
        {22, 0, 0, TKind::Fill, {}},
    };
    for (const TShapeCase& c : cases) {
        TSVO_WellPic picture(1, 0, 1, 200, 0, c.Ws, BackColorSign(0), c.Type, 1, 1, 0);
        // A new context for each type: it counts the sides used by type 21, and a shared one would
        // make the result depend on the order of the rows.
        TWellShapeContext context;
        const auto shapes = TQClass_DrawWell::PictureShapes(picture, box, context);
        // Asserted before front() is called; a wrong count must not lead to reading an empty list.
        ASSERT_EQ(shapes.size(), c.Count) << int(c.Type);
        // Types 0 and 22 yield nothing, so there is no first shape to compare.
        if (shapes.empty()) continue;
        const TWellShape& first = shapes.front();
        EXPECT_EQ(first.Kind, c.Kind) << int(c.Type);
        if (c.First != TRect{}) {
            EXPECT_EQ(first.X1, c.First.Left) << int(c.Type);
            EXPECT_EQ(first.Y1, c.First.Top) << int(c.Type);
            EXPECT_EQ(first.X2, c.First.Right) << int(c.Type);
            EXPECT_EQ(first.Y2, c.First.Bottom) << int(c.Type);
        }
    }
}

TEST(WellPictureShapes, TaperAndTriangleCorners) {
    const TRect box{100, 100, 300, 400};
    TWellShapeContext context;
    TSVO_WellPic trapezoid(1, 0, 1, 200, 0, 0, BackColorSign(0), 5, 1, 1, 0);
    // The lower edge is drawn in by a tenth of the width on both sides, 20 of 200. The first
    // corner is repeated at the end to close the outline.
    const std::vector<TPoint> trapezoidPoints{{100, 100}, {300, 100}, {280, 400}, {120, 400}, {100, 100}};
    EXPECT_EQ(TQClass_DrawWell::PictureShapes(trapezoid, box, context).front().Points, trapezoidPoints);
    TSVO_WellPic triangle(1, 0, 1, 200, 0, 0, BackColorSign(0), 6, 1, 1, 0);
    // The tip lies at the middle of the lower edge, 200 between 100 and 300.
    const std::vector<TPoint> trianglePoints{{100, 100}, {300, 100}, {200, 400}, {100, 100}};
    EXPECT_EQ(TQClass_DrawWell::PictureShapes(triangle, box, context).front().Points, trianglePoints);
    // a wall of 1 with the wall switch on: the wall rectangle, then the pipe inside it
    TSVO_WellPic pipe(1, 0, 1, 200, 0, 10, BackColorSign(0), 1, 1, 1, 0);
    // Switched on only now, so that the two outlines above are computed without walls.
    context.DrawWallThickness = true;
    const auto shapes = TQClass_DrawWell::PictureShapes(pipe, box, context);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].Kind, TKind::ColorRect);
    // The pipe gives up the wall thickness of 10 on both sides, leaving 110 to 290 of 100 to 300.
    EXPECT_EQ(shapes[1].X1, 110);
    EXPECT_EQ(shapes[1].X2, 290);
}

// Shapes repeated down the box get their size from its width. When that size falls under a unit or
// a few units, the repetition has to be given up, or there would be a mass of shapes nobody can
// see.
TEST(WellPictureShapes, TinyPicturesOfRepeatedShapesDrawWithoutRepetitions) {
    TWellShapeContext context;
    // type 9 with triangles under 4 units: one centred pair
    TSVO_WellPic sides(1, 0, 1, 0, 0, 0, BackColorSign(0), 9, 1, 1, 0);
    const auto pair = TQClass_DrawWell::PictureShapes(sides, {100, 100, 102, 102}, context);
    ASSERT_EQ(pair.size(), 2u);
    // 101 is the middle of the height from 100 to 102.
    EXPECT_EQ(pair[0].Y1, 101);
    // type 16 one unit high: the fill without circles
    TSVO_WellPic circles(1, 0, 1, 0, 0, 0, BackColorSign(0), 16, 1, 1, 0);
    EXPECT_EQ(TQClass_DrawWell::PictureShapes(circles, {100, 100, 300, 101}, context).size(), 1u);
    // type 20 with bars under one unit: nothing
    TSVO_WellPic bars(1, 0, 1, 0, 0, 0, BackColorSign(0), 20, 1, 1, 0);
    // Type 20 has bars of 12 units at a width of 200; at a width of 4 they would be about a
    // quarter of a unit high.
    EXPECT_TRUE(TQClass_DrawWell::PictureShapes(bars, {100, 100, 104, 300}, context).empty());
}

// The side is chosen from SideCounter in the context, so the three calls must share one context.
// The second shape is read because it shows the side: 60 lies left of the box's left edge at 100,
// 240 right of its middle.
TEST(WellPictureShapes, BoxesBesideTheAxisAlternateLeftRightLeft) {
    TWellShapeContext context;
    TSVO_WellPic box(1, 0, 1, 200, 0, 0, BackColorSign(0), 21, 1, 1, 0);
    std::vector<int> lefts;
    for (int i = 0; i < 3; ++i)
        lefts.push_back(TQClass_DrawWell::PictureShapes(box, {100, 100, 300, 400}, context)[1].X1);
    EXPECT_EQ(lefts, (std::vector<int>{60, 240, 60}));
    EXPECT_EQ(context.SideCounter, 3);
}

// ---- calculation and paging ----

TEST_F(WellColumn, CalculatedBesideTheLogWithItsWidthFromTheLargestDiameter) {
    // Calculates the whole frame with the log, unlike CalculateAsMaster.
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    const int basePX = Column->GetBasic()->BasePX();
    // The drawing doesn't start at the column's left edge; there is room for the texts before it.
    EXPECT_GT(basePX, 50);
    // 300 mm at 1:10 are 300 units, and the drawing's right end follows from where it starts.
    EXPECT_EQ(Column->InnerRight, basePX + 300);
    EXPECT_EQ(HorScale().LastGraphicWidth(), 300);
    // Nothing of this well stands above ground, so depth zero is at the top of the element.
    EXPECT_EQ(Column->GetBasic()->BasePY(), 0);
}

TEST_F(WellColumn, CasingTopAboveGroundMovesTheDepthZeroDown) {
    Column->Fill = [](TSVO_DrawWellElements& AWell) {
        FixtureWell(AWell);
        AWell.CasingElements.At(0)->HG = -0.5;
        // The smallest depth of the well has to be lowered along with the casing top, as the two
        // describe the same drawing.
        AWell.MinDepth = -0.5;
    };
    // At 1:100 half a metre is 5 mm on paper, the 50 units expected below.
    Base.Scale().SetScale(100);
    Base.Scale().SetUserBreak(false);
    // Read before the pictures are made, because that step moves the element.
    const int top = Column->GetBasic()->YPos();
    Column->CreateElementPictures();
    EXPECT_EQ(Column->GetBasic()->BasePY(), 50);
    // The top goes up by the same 50 units that depth zero goes down within the element, so depth
    // zero keeps its place on the page beside the log.
    EXPECT_EQ(Column->GetBasic()->YPos(), top - 50);
}

// A well of 25 m takes three pages of 10 m, and exactly two of 12.5 m, with no empty page after an
// even division. Without user breaks the page length comes from the element's height.
TEST_F(WellColumn, PagesByUserBreakAndByHeight) {
    Column->Fill = [](TSVO_DrawWellElements& AWell) {
        FixtureWell(AWell);
        AWell.MaxDepth = 25;
    };
    Base.Scale().SetUserBreakBy(10);
    CalculateAsMaster();
    ASSERT_TRUE(Column->CalcOK);
    EXPECT_EQ(Column->PageCount(), 3);
    Base.Scale().SetUserBreakBy(12.5);
    // The page length is no part of the pictures, so a new CalcDraw is enough here; a new Fill
    // below needs the pictures again.
    Column->CalcDraw(nullptr);
    EXPECT_EQ(Column->PageCount(), 2);

    Column->Fill = [](TSVO_DrawWellElements& AWell) {
        FixtureWell(AWell);
        AWell.MaxDepth = 30;
    };
    Base.Scale().SetUserBreak(false);
    // The automatic scale is off so that 1:100 stays as set and the page length can be worked out.
    Base.Scale().SetAutoScale(false);
    Base.Scale().SetScale(100);
    Column->SetElementPosition(ColumnX, TB1Fixture::LogYPos, ColumnWide, 2900);
    CalculateAsMaster();
    ASSERT_TRUE(Column->CalcOK);
    // 100 units of the 2900 are kept free at the bottom. The remaining 2800 are 280 mm, at 1:100 a
    // page of 28 m, and the last 2 m of the 30 go on a second page.
    EXPECT_EQ(Column->YWideForUse, 2800);
    EXPECT_EQ(Column->PageCount(), 2);
    EXPECT_DOUBLE_EQ(Column->GetPageEnd(1), 28.0);
    EXPECT_DOUBLE_EQ(Column->GetPageEnd(2), 30.0);

    // an element no higher than its bottom reserve has no page height
    Column->SetElementPosition(ColumnX, TB1Fixture::LogYPos, ColumnWide, 101);
    Column->CalcDraw(nullptr);
    EXPECT_FALSE(Column->CalcOK);
    // Without a usable page height the number of pages has no sensible limit, so the calculation
    // ends with this error, and the right end goes back to its default instead of keeping the
    // earlier result.
    EXPECT_EQ(Column->CalcError, TQClass_GraphicElementar::CalcErrorTooManyPages);
    EXPECT_EQ(Column->InnerRight, TQClass_DrawWell::DefaultBasePX);
}

// A new horizontal scale changes the width of the drawing without a new calculation, and the
// well's axis must stay where it is on the page.
TEST_F(WellColumn, NewHorizontalScaleKeepsTheAxis) {
    HorScale().SetBoreHolePercent(20);
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    EXPECT_EQ(HorScale().LastGraphicWidth(), 360);
    // Makes the present scale the reference; the call after it therefore finds no change and does
    // nothing.
    HorScale().SaveParams();
    EXPECT_FALSE(Column->SetNewHorScale());
    HorScale().SetScale(20);
    // Position and width are read before the change, because SetNewHorScale alters both.
    const int x = Column->GetBasic()->XPos();
    const int wide = Column->GetBasic()->XWide();
    TRect update;
    ASSERT_TRUE(Column->SetNewHorScale(update));
    // The drawing shrinks from 360 to 180, so its axis is 90 nearer to its left edge, and the
    // element moves right by 90 to make up for it. Taking the same 90 from the width keeps the
    // right edge in place.
    EXPECT_EQ(Column->GetBasic()->XPos(), x + 90);
    EXPECT_EQ(Column->GetBasic()->XWide(), wide - 90);
    EXPECT_EQ(HorScale().LastGraphicWidth(), 180);
    // The call saves the new settings itself, so that it doesn't apply the same change twice.
    EXPECT_FALSE(HorScale().ParamsChanged());
}

TEST_F(WellColumn, MinimumWidthFromTheDrawingAndTheTexts) {
    // The minimum width is worked out from the well's largest diameter, which is known once the
    // pictures are made.
    Column->CreateElementPictures();
    int width = 0;
    int from = 0;
    int to = 0;
    TQClass_WellText* text = Column->WellParams()->WellText();
    HorScale().SetBoreHolePercent(20);
    text->WellTextOptions()->SetDrawData(false);
    ASSERT_TRUE(Column->GetMinElWide(-1, width, from, to));
    // The widened diameter of 300 mm gives 360 units, to which 150 are added.
    EXPECT_EQ(width, 510);
    text->WellTextOptions()->SetDrawData(true);
    text->TextBorehole()->SetTextType(TWellTextMacroType::wtmt_user);
    text->TextBorehole()->SetTextMacro(QStringLiteral("$BLWIDE$"));
    // Makes sure the text column counts as switched on, or the comparison below would test the
    // same case as before.
    ASSERT_TRUE(text->DataTextOn());
    ASSERT_TRUE(Column->GetMinElWide(-1, width, from, to));
    // The borehole text adds 500 units to the 510 of the drawing.
    EXPECT_EQ(width, 1010);
    text->WellTextOptions()->SetDrawData(false);
    HorScale().SetBoreHolePercent(0);
    // A narrow well to reach the lower limit: 50 units plus the same 150 would be 200, but the
    // width doesn't go below 400.
    Column->WellElements().MaxWellDiameter = 50;
    ASSERT_TRUE(Column->GetMinElWide(-1, width, from, to));
    EXPECT_EQ(width, 400);
}

TEST_F(WellColumn, WithoutWellDesignNothingIsCalculatedAndProblem1197IsShown) {
    // Without Fill the column gets no well at all, as for an object without well design.
    Column->Fill = nullptr;
    Base.Calculate();
    EXPECT_FALSE(Column->CalcOK);
    EXPECT_FALSE(Column->HasPict());
    int width = 0;
    int from = 0;
    int to = 0;
    // With no well there is no width to answer, so the call reports false instead of a number.
    EXPECT_FALSE(Column->GetMinElWide(-1, width, from, to));
    TQL_ProblemInfo info;
    Column->GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1197);
    EXPECT_EQ(info.TheLoesung, 0);
}

// ---- drawing ----

QColor ToQColor(TColor AColor) {
    // A TColor has red in its lowest byte and blue in its third, the reverse of the usual
    // notation: 0x0000C0 is a dark red.
    return QColor(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
}

// Compares colours just above and below the depth at which the casing ends and the screen begins,
// which checks depth scale, diameter and drawing order together.
TEST_F(WellColumn, ScreenStartsAtItsDepthBelowTheCasing) {
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    const QImage page = Draw(1);
    const TQClass_GraphicBasic* basic = Column->GetBasic();
    // The well is 300 units wide, so its axis lies 150 right of where the drawing starts.
    const int axis = basic->XPos() + basic->BasePX() + 150;
    const int y = basic->YPos() + basic->BasePY() + 800; // 2 m at 1:25
    // The samples keep 2 and 3 units away from the boundary, where a line may be drawn.
    EXPECT_EQ(page.pixelColor(axis, y + 2), ToQColor(ScreenColor));
    EXPECT_EQ(page.pixelColor(axis, y - 3), ToQColor(CasingColor));
    // the borehole beside the 100 mm casing
    EXPECT_EQ(page.pixelColor(axis - 100, y - 3), ToQColor(BoreholeColor));
}

TEST_F(WellColumn, CloseDepthLabelsArePushedDownByOneLine) {
    Column->Fill = [](TSVO_DrawWellElements& AWell) {
        FixtureWell(AWell);
        // Clears the fixture's own labels, leaving two whose distance on paper is known.
        AWell.DepthTexts.Clear();
        AWell.DepthTexts.Add(1.0);
        AWell.DepthTexts.Add(1.0125); // 5 page units below at 1:25
    };
    auto* ticks = dynamic_cast<TQClass_Line*>(Column->WellParams()->WellText()->TextTicks());
    ASSERT_NE(ticks, nullptr);
    // A colour of its own lets the ticks be told from the well and its texts. It reads the same in
    // either byte order.
    ticks->SetColor(0x00A000);
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    // A precondition: with lines no higher than 5 units the two labels would not collide and
    // nothing would have to be pushed.
    ASSERT_GT(Column->ALineHigh, 5);
    const QImage page = Draw(1);
    const TQClass_GraphicBasic* basic = Column->GetBasic();
    const int x0 = basic->XPos() + basic->BasePX();
    // 1 m at 1:25 is 40 mm, which is 400 units.
    const int first = basic->YPos() + 400;
    const QColor green(0x00, 0xA0, 0x00);
    // 55 units left of the drawing the tick is at the height of its label. There the second tick
    // lies a full line below the first instead of 5 units.
    EXPECT_EQ(page.pixelColor(x0 - 55, first), green);
    EXPECT_EQ(page.pixelColor(x0 - 55, first + Column->ALineHigh), green);
    // the second tick starts at its own depth
    EXPECT_EQ(page.pixelColor(x0 - 20, first + 5), green);
}

// The fixture well with a borehole without diameter over two strings of 100 mm, the first 100 mm from the drawing's
// left edge, the second ADistance right of it; 400 mm wide in all.
std::function<void(TSVO_DrawWellElements&)> TwoStringsWithoutDiameter(double ADistance) {
    // The distance is captured by value because the function is kept in Fill and runs after this
    // call has returned.
    return [ADistance](TSVO_DrawWellElements& AWell) {
        FixtureWell(AWell);
        // With a diameter of 0 the borehole's extent has to come from the casings.
        AWell.BoreholeElements.At(0)->Diameter = 0;
        // The second string, 100 mm wide from 0 to 3 m. It stands beside the first, which keeps
        // its data from the fixture.
        AWell.CasingElements.Insert(
            std::make_unique<TSVO_WellPic>(2, 0.0, 3.0, 100, 0, 0, BackColorSign(CasingColor), 1, 1, 1, 0));
        // The start is the centre of the first string, so with 100 mm it covers 50 to 150. A
        // distance of 200 puts the centre of the second at 300, from 250 to 350.
        AWell.CasingLeftStart = 100;
        AWell.CasingDistance = ADistance;
        // Sets the drawing's width directly, since a borehole without diameter can't give it. It
        // puts the axis of the drawing at 200.
        AWell.MaxWellDiameter = 400;
    };
}

TEST_F(WellColumn, BoreholeWithoutDiameterSpansTheStringsAndTenUnitsMore) {
    Column->Fill = TwoStringsWithoutDiameter(200);
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    const QImage page = Draw(1);
    const TQClass_GraphicBasic* basic = Column->GetBasic();
    const int left = basic->XPos() + basic->BasePX();
    // 200 units are 0.5 m at 1:25, a depth at which both strings are present.
    const int y = basic->YPos() + 200;
    // string 1 from 50 to 150, string 2 from 250 to 350: the borehole from 40 to 360
    EXPECT_EQ(page.pixelColor(left + 43, y), ToQColor(BoreholeColor));
    // Between the two strings: the borehole is one area around both and not a margin around each.
    EXPECT_EQ(page.pixelColor(left + 200, y), ToQColor(BoreholeColor));
    EXPECT_EQ(page.pixelColor(left + 357, y), ToQColor(BoreholeColor));
    // The samples at 36 and 43 lie on either side of the edge at 40, and those at 357 and 364 on
    // either side of 360, with room for an outline.
    EXPECT_EQ(page.pixelColor(left + 36, y), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(left + 364, y), QColor(Qt::white));
}

// The centre line of a borehole interval without diameter runs through the middle of the extent its casings give,
// not through the drawing's axis.
TEST_F(WellColumn, CentreLineOfABoreholeWithoutDiameterRunsThroughTheMiddleOfItsStrings) {
    // At this distance the strings lie to the left in the drawing, so the middle of the borehole
    // and the axis differ. With 200 both would be at 200 and the test could not tell them apart.
    Column->Fill = TwoStringsWithoutDiameter(100);
    TQClass_WellGraphicLines* lines = Column->WellParams()->WellGraphicOptions()->Lines();
    lines->SetDrawCenterLine(true);
    auto* centre = dynamic_cast<TQClass_Line*>(lines->CenterLineOptions());
    ASSERT_NE(centre, nullptr);
    // Style and colour are set here so that the line is visible and can be told from the fills.
    centre->SetStyle(1);
    centre->SetColor(0x0000C0);
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    const QImage page = Draw(1);
    const TQClass_GraphicBasic* basic = Column->GetBasic();
    const int left = basic->XPos() + basic->BasePX();
    const int y = basic->YPos() + 200;
    const QColor red(0xC0, 0x00, 0x00);
    // Accepts the line one pixel to either side, as the pen's rounding may shift it.
    const auto lineNear = [&](int AX) {
        return page.pixelColor(AX - 1, y) == red || page.pixelColor(AX, y) == red || page.pixelColor(AX + 1, y) == red;
    };
    // string 1 from 50 to 150, string 2 from 150 to 250: the borehole from 40 to 260, its middle at 150; the
    // drawing's axis lies at 200
    EXPECT_TRUE(lineNear(left + 150));
    EXPECT_FALSE(lineNear(left + 200));
}

// The bars of graphic type 20 have no side lines; their top and bottom edges are drawn with the casing pen.
TEST_F(WellColumn, BarsOfType20HaveTheCasingPenAsTopAndBottomLine) {
    // Changes the graphic type of the fixture's casing and keeps its diameter and depths.
    Column->Fill = [](TSVO_DrawWellElements& AWell) {
        FixtureWell(AWell);
        AWell.CasingElements.At(0)->DrawType = 20;
    };
    auto* casing =
        dynamic_cast<TQClass_Line*>(Column->WellParams()->WellGraphicOptions()->Lines()->CasingLineOptions());
    ASSERT_NE(casing, nullptr);
    casing->SetStyle(1);
    casing->SetColor(0x0000C0);
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    // Confirms that the type survived the calculation; otherwise the pixels would be those of a
    // plain casing.
    ASSERT_EQ(Column->WellElements().CasingElements.At(0)->DrawType, 20);
    const QImage page = Draw(1);
    const TQClass_GraphicBasic* basic = Column->GetBasic();
    const int axis = basic->XPos() + basic->BasePX() + 150;
    const int top = basic->YPos() + basic->BasePY();
    const QColor red(0xC0, 0x00, 0x00);
    // Looks one pixel up and down, because the edges are horizontal.
    const auto redRowNear = [&](int AX, int AY) {
        return page.pixelColor(AX, AY - 1) == red || page.pixelColor(AX, AY) == red ||
               page.pixelColor(AX, AY + 1) == red;
    };
    // 100 mm wide: bars from the casing's left edge less 50 to that edge plus 50, 6 page units high every 18
    EXPECT_TRUE(redRowNear(axis - 50, top + 6));
    EXPECT_TRUE(redRowNear(axis - 50, top + 18));
    // The left end of the first bar at half its height: a side line would show here.
    EXPECT_NE(page.pixelColor(axis - 100, top + 3), red);
}

// A symbol picture (graphic type 7) goes to the caller's export group, beside the element's own block.
TEST_F(WellColumn, SymbolPictureIsExportedIntoTheCallersGroup) {
    // The symbol has to be registered under the table name the column will look up. That is the
    // translation types' first symbol table, or QUARDEF when there is none.
    const QString table = [] {
        const QString name = GlobalTranslationTypes ? GlobalTranslationTypes->GetSymbTable(0) : QString();
        return name.isEmpty() ? QStringLiteral("QUARDEF") : name;
    }();
    // Creates the registry only if no earlier test or start-up code has done so. release() hands
    // it to the global pointer, so it outlives this test.
    if (!SymbolRegistry()) {
        FreeSymbolRegistry();
        QuarvoSymbolRegistry = std::make_unique<TSGN_SymReg>().release();
    }
    auto lib = CreateRoot<TQClass_SymbolLib>();
    TQClass_BasicDrawCommand* bar =
        lib->AddSymbol(3, QStringLiteral("Bar"))->EmptyDrawCommands()->AddCommand(TSymDrawType::SymLine);
    // A single line across the middle of the symbol, enough to give one element in the export.
    bar->Points()->AddPoint(0, 50);
    bar->Points()->AddPoint(100, 50);
    // The library is moved into the registry, so it has to be complete by now and lib is empty
    // afterwards.
    SymbolRegistry()->RefreshSymbolLib(table, std::move(lib));
    Column->Fill = [](TSVO_DrawWellElements& AWell) {
        FixtureWell(AWell);
        AWell.CasingElements.At(0)->DrawType = 7;
        // The number under which the symbol was added above; the type 7 casing finds its drawing
        // through it.
        AWell.CasingElements.At(0)->SymbolNr = 3;
    };
    Column->WellParams()->WellGraphicOptions()->SetWellTRC(0);
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    Base.SetPage(1);
    // Owns the exported tree; the plain pointers collected below are valid as long as model lives.
    const std::unique_ptr<TQClass_GrfExpGroup> model = Base.ExportElement(*Column);
    const TQClass_GrfExpElements* elements = FindGrfExpElements(model.get());
    ASSERT_NE(elements, nullptr);
    std::vector<const TQ_Object*> items(elements->begin(), elements->end());
    // Guards front(). The element's own block must be the first entry.
    ASSERT_GE(items.size(), 1u);
    const auto* block = dynamic_cast<const TQClass_GrfExpGroup*>(items.front());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GrfExpBaseInfo()->Name(), Column->GetUserClassName());
    // the symbol's line follows the block in the caller's group
    EXPECT_GE(items.size(), 2u);
}

TEST_F(WellColumn, HorizontalScaleZeroDrawsTheMagentaOutline) {
    Base.Calculate();
    ASSERT_TRUE(Column->CalcOK);
    // Set after a successful calculation, so CalcOK still holds and it is the drawing that meets
    // the scale of 0.
    HorScale().SetScale(0);
    const QImage page = Draw(1);
    const TQClass_GraphicBasic* basic = Column->GetBasic();
    // Searches the top edge over the column's whole width, as the outline need not cover each
    // pixel of it, and stops at the first hit.
    bool magenta = false;
    for (int x = basic->XPos(); x < basic->XPos() + basic->XWide() && !magenta; ++x)
        magenta = page.pixelColor(x, basic->YPos()) == QColor(0xFF, 0x00, 0xFF);
    EXPECT_TRUE(magenta);
    // The axis at 1 m depth, where the casing would be: the outline replaces the well and isn't
    // drawn over it.
    EXPECT_NE(page.pixelColor(basic->XPos() + basic->BasePX() + 150, basic->YPos() + 400), ToQColor(CasingColor));
}

} // namespace
} // namespace quarvo::test
