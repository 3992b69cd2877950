// The log column element: its identity and names, the object it takes from the frame (index 0 is none), the
// pictures of B1 through the site object and their texts, the column arithmetic, the merging of like layers, the
// problems it reports, the column drawn at one page unit per pixel (fills, boundaries, the bottom line, error
// frames) and the export groups and blocks of its pages.
#include "core/TQ_ClassRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "elements/TQClass_DrawText.h"
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_Line.h"
#include "support/QuarvoTest.h"
#include "support/GroundDescriptionFiles.h"
#include "support/StreamRoundTrip.h"

#include <QColor>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace quarvo::test {
namespace {

// A TColor carries red in its lowest byte and blue in its third, the reverse of QRgb, so the bytes
// change places: 0x60C0FF becomes red 0xFF, green 0xC0, blue 0x60. In the tests below 0x0000FF is
// therefore red and 0xFF0000 blue.
QRgb Rgb(TColor AColor) {
    return qRgb(int(AColor & 0xFF), int((AColor >> 8) & 0xFF), int((AColor >> 16) & 0xFF));
}

// Counts exact matches; a pixel blended with its surroundings is not counted. The mask drops the
// alpha byte, which qRgb sets to 0xFF, so that the three colour bytes alone decide.
int CountPixels(const QImage& AImage, TColor AColor) {
    int count = 0;
    const QRgb wanted = Rgb(AColor);
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if ((AImage.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++count;
    return count;
}

// One export group: its name, its base values and its nesting depth.
struct TExportBlock {
    QString Name;
    // The coordinates of the group's base points one after another. For columns, layers, filters
    // and symbols the tests read them as left, top, right, bottom in page units.
    std::vector<qint32> Values;
    // 0 for a group directly under the node the walk starts from, one more for each enclosing
    // group.
    int Depth = 0;
};

// Walks the export tree depth first. A group is appended before its children and siblings keep
// their drawing order, and the tests rely on that order when they index the result. The node
// passed in is not recorded itself, and items that are no groups are skipped.
void CollectBlocks(const TQ_Quarvo& AParent, int ADepth, std::vector<TExportBlock>& ABlocks) {
    const TQClass_GrfExpElements* elements = FindGrfExpElements(&AParent);
    if (!elements) return;
    for (TQ_Object* item : *elements) {
        auto* group = dynamic_cast<TQClass_GrfExpGroup*>(item);
        if (!group) continue;
        TExportBlock block{group->GrfExpBaseInfo()->Name(), {}, ADepth};
        const TQClass_GrfExpPoints* points = group->GrfExpBaseInfo()->Points();
        for (int i = 0; i < points->Count(); ++i) block.Values.push_back(points->GetPointValue(i));
        // The push comes before the recursion; the other way round the children would stand in
        // front of their parent and the first entry would no longer be the outermost group.
        ABlocks.push_back(block);
        CollectBlocks(*group, ADepth + 1, ABlocks);
    }
}

// Matches by the start of the name, case-sensitively, and keeps the order. "MAINLAYER" therefore
// collects MAINLAYER1, MAINLAYER2 and so on, but no SUBLAYER group.
std::vector<TExportBlock> Named(const std::vector<TExportBlock>& ABlocks, const QString& APrefix) {
    std::vector<TExportBlock> result;
    std::copy_if(ABlocks.begin(), ABlocks.end(), std::back_inserter(result),
                 [&](const TExportBlock& B) { return B.Name.startsWith(APrefix); });
    return result;
}

// The active page of the calculated layout drawn into an export model.
template <class T>
std::unique_ptr<TQClass_GrfExpGroup> ExportModel(TB1Layout<T>& ALayout) {
    // Exports the log element alone, not the whole frame. The page is the layout's current page,
    // so a test sets it with SetPage before it calls this.
    return ALayout.ExportElement(*ALayout.Log);
}

// The helpers turn depths and column edges into page coordinates, so that expectations follow the
// layout's own base values instead of repeating them as fixed numbers.
class DrawLogTest : public QuarvoTest {
protected:
    // The page Y of a depth on page 1 of the fixture layout (1:25: 0.0025 m per page unit).
    template <class T>
    static int PageY(const TB1Layout<T>& ALayout, double ADepth, double APageStart = 0) {
        // At 1:25 a unit of 0.1 mm on paper stands for 2.5 mm of depth. A depth of 1.20 m gives
        // 480 units below the start of the column; 6.00 m on a page that starts at 5 m gives 400.
        // Rounding matters because the division can end just below a whole number, and a plain
        // cast would then lose a unit.
        return ALayout.Log->GetBasic()->BeginPY() + int(std::lround((ADepth - APageStart) / 0.0025));
    }
    template <class T>
    static int X1(const TB1Layout<T>& ALayout) {
        return ALayout.Log->GetBasic()->BeginPX();
    }
    template <class T>
    static int X2(const TB1Layout<T>& ALayout) {
        // InnerRight counts from the element's left edge and not from the page, hence the added
        // XPos.
        return ALayout.Log->GetBasic()->XPos() + ALayout.Log->InnerRight;
    }
    // The export groups of page APage of the calculated layout.
    template <class T>
    static std::vector<TExportBlock> ExportPage(TB1Layout<T>& ALayout, int APage) {
        // The page must be set before the export, since the model is drawn for the current page.
        ALayout.SetPage(APage);
        std::vector<TExportBlock> blocks;
        // The temporary model lives until the end of this statement. The blocks hold copies of
        // names and numbers, so nothing in the result points into the freed tree.
        CollectBlocks(*ExportModel(ALayout), 0, blocks);
        return blocks;
    }
    static void SetPlasticity(TQClass_DrawLog& ALog, bool AOn) {
        ALog.LogParams()->LogGraphic()->LogSpecialElements()->LogPlasticity()->SetDrawPlasticity(AOn);
    }

    // Built anew for each test and destroyed after the test body, so it outlives the layouts
    // declared there, whose objects are initialised with its definitions.
    TB1Fixture Fixture;
};

// Covers how the names are put together: the user's element name or the default one, then the
// master mark. GetObjName keeps to the default name even when the user has named the element, and
// adds the table of the data source in brackets.
TEST_F(DrawLogTest, ClassIdentityAndNames) {
    EXPECT_EQ(GetQuarvoClass(178), TQClass_DrawLog::Class());
    TB1Layout<> layout(Fixture);
    TQClass_DrawLog& log = *layout.Log;
    EXPECT_EQ(log.GetBasic()->GetIdent(), TQL_OType::QLOT_DrawLog);
    EXPECT_EQ(log.GetImageIndex(), 23);
    EXPECT_EQ(log.GetCalculationLevel(), 1);
    EXPECT_EQ(log.GetDefaultBasePX(), 150);
    EXPECT_EQ(log.TRCBSWide, 100);
    EXPECT_EQ(log.GetUserClassName(), QStringLiteral("Borehole log"));
    log.IsMaster = true;
    log.GetBasic()->SetElementName(QStringLiteral("Log A"));
    EXPECT_EQ(log.GetUserClassName(), QStringLiteral("Log A (Master)"));
    EXPECT_EQ(log.GetObjName(), QStringLiteral("Borehole log (Master) [LAYERS]"));
    log.LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    log.IsMaster = false;
    EXPECT_EQ(log.GetObjName(), QStringLiteral("Borehole table [LAYERS]"));
    // Compares pointers: the log hands out the scale parameters of its frame, not a copy of them.
    EXPECT_EQ(log.TreeViewUI_DefaultClass(), layout.Frame->INFO_GetScaleParams());
}

TEST_F(DrawLogTest, ObjectIndexZeroIsNoObject) {
    TB1Layout<> layout(Fixture);
    TQClass_DrawLog& log = *layout.Log;
    // Shows first that the log does find the embedded object, so that the null result below comes
    // from the index 0 and not from an empty frame.
    ASSERT_NE(log.LogObject(), nullptr);
    log.LogParams()->LogDataSource()->SetMFrameObjIndex(0);
    EXPECT_EQ(log.DATA_GetObject(0), nullptr);
    EXPECT_EQ(log.PrepareCalculation(nullptr), 0);
    EXPECT_EQ(log.INFO_GetDepthUnitSymbol(), QStringLiteral("m"));
    layout.Calculate();
    EXPECT_FALSE(log.HasPict());
    EXPECT_FALSE(log.CalcOK);
    // Without pictures the depth queries answer 0 for any index tried here, the negative one
    // included.
    EXPECT_EQ(log.PictHG(-1), 0);
    EXPECT_EQ(log.PictLG(0), 0);
    EXPECT_EQ(log.GetMaxTiefe(), 0);
    EXPECT_EQ(log.GetMaxTiefeParams(), 0);
    // nothing of its own: the frame's problem stays
    TQL_ProblemInfo info;
    log.GetProblemInfo(info);
    // 1186 is the problem that an empty layer table gives; a log without an object must not claim
    // it.
    EXPECT_NE(info.TheProblem, 1186);
}

// Uses the log class itself, so the pictures come from the records of B1 by way of the site object
// and not from the ready-made lists of TFixedPictureLog.
TEST_F(DrawLogTest, B1ThroughTheSiteObjectGivesParallelPicturesAndTexts) {
    TB1Layout<> layout(Fixture);
    layout.Calculate();
    TQClass_DrawLog& log = *layout.Log;
    ASSERT_TRUE(log.CalcOK);
    EXPECT_TRUE(log.IsMaster);
    ASSERT_EQ(log.PictCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(log.PictHG(i), B1Layers()[i].From, 1e-9) << i;
        EXPECT_NEAR(log.PictLG(i), B1Layers()[i].To, 1e-9) << i;
    }
    ASSERT_NE(log.LayerTexts(), nullptr);
    // Pictures and texts are parallel lists: the same index means the same layer in both, so their
    // counts have to agree.
    EXPECT_EQ(log.LayerTexts()->Count(), log.PictCount());
    EXPECT_EQ(log.LayerPics()->BreakProz, 60);
    EXPECT_DOUBLE_EQ(log.GetMaxTiefeParams(), 9.0);
    EXPECT_FALSE(log.DepthRangeCut());
    // With 5 m a page the 9 m of B1 need two pages. The second runs to 10 m, the full page range,
    // and not to the end of the borehole.
    EXPECT_EQ(log.CALC_GetPageCount(), 2);
    EXPECT_DOUBLE_EQ(log.GetPageBeg(2), 5);
    EXPECT_DOUBLE_EQ(log.GetPageEnd(2), 10);
    double sum = 0;
    double thickest = 0;
    log.GetSumAndMae(sum, thickest);
    // The six thicknesses add up to 9.0 m; the largest is the fifth layer, 8.40 - 6.00 = 2.4 m.
    EXPECT_NEAR(sum, 9.0, 1e-9);
    EXPECT_NEAR(thickest, 2.4, 1e-9);
    // the column: "888.00" beside it, the column's width from the layer settings
    EXPECT_EQ(log.InnerRight, log.GetBasic()->BasePX() + 100);
    EXPECT_GT(log.GetBasic()->BasePX(), 50);
    // What is left for texts on the right of the column. With a base of 150, for instance,
    // InnerRight would be 250 and a width of 1400 would leave 1400 - 250 - 120 = 1030 units.
    EXPECT_EQ(log.WideForText(), log.GetBasic()->XWide() - log.InnerRight - 120);

    // a macro of the user's own stays; any other text type takes the object type's default macro
    TQClass_LogTextMacro* macro = log.LogParams()->LogText()->LogTextMacro();
    const QString defaultMacro = macro->TextMacro();
    macro->SetTextType(TWB_WhatText::UserDef);
    macro->SetTextMacro(QStringLiteral("$PETRO$ (own)"));
    log.ResolveDisplaySettings();
    EXPECT_EQ(macro->TextMacro(), QStringLiteral("$PETRO$ (own)"));
    // With the text type changed, the next resolving overwrites the user's macro with the default
    // remembered above.
    macro->SetTextType(TWB_WhatText::Klartext);
    log.ResolveDisplaySettings();
    EXPECT_EQ(macro->TextMacro(), defaultMacro);

    // drawn through the site object: the boundary at 1.20 m spans the column on page 1
    const QImage page = layout.DrawPage(1);
    const int y = PageY(layout, 1.20);
    // The outer samples stand three units inside the edges, so the line is proved to run across
    // the column without the column's own side lines deciding the result.
    for (const int x : {X1(layout) + 3, (X1(layout) + X2(layout)) / 2, X2(layout) - 3})
        EXPECT_EQ(page.pixel(x, y) & 0xFFFFFF, 0u) << x;
    // Five units to the left of the column the page must still be white: the boundary line does
    // not run on into the depth texts' area.
    EXPECT_EQ(page.pixel(X1(layout) - 5, y) & 0xFFFFFF, 0xFFFFFFu);
}

// The object is there and its layer table exists but holds no records. The log then has no picture
// list at all, a null pointer rather than an empty list, and reports problem 1186 with no solution
// number.
TEST_F(DrawLogTest, EmptyLayerTableIsReportedAndFramedInMagenta) {
    TB1Layout<> layout(Fixture, true, false);
    layout.Calculate();
    TQClass_DrawLog& log = *layout.Log;
    EXPECT_FALSE(log.HasPict());
    EXPECT_EQ(log.LayerPics(), nullptr);
    TQL_ProblemInfo info;
    log.GetProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1186);
    EXPECT_EQ(info.TheLoesung, 0);
}

// The frame's colour tells the cause. In TColor order the cases are blue for no object, magenta
// for an object without layer pictures and red for a calculation that failed on a text.
TEST_F(DrawLogTest, ErrorFramesOnlyWhenTheOptionsAskForThem) {
    struct Case {
        bool Object;
        bool Layers;
        bool TooWideText;
        TColor Color;
    };
    const Case cases[] = {{false, false, false, 0xFF0000}, {true, false, false, 0xFF00FF}, {true, true, true, 0x0000FF}};
    for (const Case& c : cases) {
        TB1Layout<TFixedPictureLog> layout(Fixture, c.Object);
        // An empty function makes CreateElementPictures leave the layer list null, which stands
        // for an object that yields no pictures.
        if (!c.Layers) layout.Log->MakeLayers = nullptr;
        if (c.TooWideText) {
            layout.Scale().SetUserBreak(false);
            layout.Log->MakeTexts = [](int ACount) {
                auto texts = TB1Pictures::Texts(ACount);
                // One word of 600 letters offers no place to break a line, so it cannot be made to
                // fit by wrapping.
                texts->At(0)->TheText = QString(600, QLatin1Char('W'));
                return texts;
            };
        }
        layout.Calculate();
        ASSERT_FALSE(layout.Log->CalcOK) << c.Color;
        TQL_DrawOptions options = TB1Layout<TFixedPictureLog>::DefaultOptions();
        options.NoDataScreen = false;
        // With NoDataScreen off the failed log leaves no pixel of the frame colour, even though
        // CalcOK is false.
        EXPECT_EQ(CountPixels(layout.DrawPage(1, options), c.Color), 0) << c.Color;
        options.NoDataScreen = true;
        const QImage framed = layout.DrawPage(1, options);
        EXPECT_GT(CountPixels(framed, c.Color), 100) << c.Color;
        // Neither the layer colours of the fixture nor those of its components or filter equal one
        // of these three values, so a pixel of such a colour can be put down to the error frame.
        for (const TColor other : {TColor(0xFF0000), TColor(0xFF00FF), TColor(0x0000FF)})
            if (other != c.Color) {
                EXPECT_EQ(CountPixels(framed, other), 0) << c.Color << " " << other;
            }
    }
}

// Two ways for a calculation to fail, each in a layout of its own, so that the error of the first
// cannot carry over to the second.
TEST_F(DrawLogTest, ProblemsOfTheCalculation) {
    // a text wider than the room for texts ends the calculation with code 3
    TB1Layout<TFixedPictureLog> wide(Fixture);
    wide.Scale().SetUserBreak(false);
    wide.Log->MakeTexts = [](int ACount) {
        auto texts = TB1Pictures::Texts(ACount);
        texts->At(1)->TheText = QString(600, QLatin1Char('W'));
        return texts;
    };
    wide.Calculate();
    EXPECT_FALSE(wide.Log->CalcOK);
    EXPECT_EQ(wide.Log->CalcError, TQClass_GraphicElementar::CalcErrorTextDoesNotFit);
    EXPECT_GT(wide.Log->RealMLineTextXWide, wide.Log->WideForText());

    // the thickest layer (2.40 m) does not fit a column 0.75 m high at 1:25
    TB1Layout<TFixedPictureLog> low(Fixture);
    low.Scale().SetUserBreak(false);
    // 300 units x 0.0025 m = 0.75 m of column, while the layer from 6.00 to 8.40 m alone needs 960
    // units. Without a user break it cannot be continued on another page.
    low.Log->SetElementPosition(TB1Fixture::LogXPos, TB1Fixture::LogYPos, TB1Fixture::LogXWide, 300);
    low.Calculate();
    EXPECT_EQ(low.Log->CalcError, TQClass_GraphicElementar::CalcErrorNoPageMode);
    TQL_ProblemInfo info;
    low.Log->GetProblemInfo(info);
    // Here the problem comes with a solution number, unlike the empty layer table, where the
    // solution is 0.
    EXPECT_EQ(std::tuple(info.TheProblem, info.TheLoesung), std::tuple(quint16(1187), quint16(1188)));

}

TEST_F(DrawLogTest, ColumnWidthChangeKeepsTheRightEdge) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    layout.Calculate();
    TQClass_DrawLog& log = *layout.Log;
    TQClass_GraphicBasic& basic = *log.GetBasic();
    // The values are taken before the change, as SetNewBSWide alters the basic data in place.
    const int xPos = basic.XPos();
    const int xWide = basic.XWide();
    const int basePX = basic.BasePX();
    // Returns false and changes nothing while the width in the settings equals the one in use.
    EXPECT_FALSE(log.SetNewBSWide());
    // the position point is the column's top centre
    log.SetPosPoint(0, 0, 0, 0);
    // SetPosPoint returns nothing; it writes the point into the layout's page, where it is read
    // here. Half the column width of 100 gives the 50.
    const TQL_ObjPKoord& point = layout.Layout->GraphicPage()->ObjPosPoint;
    EXPECT_EQ(std::tuple(point.ObjPointX1, point.ObjPointY1), std::tuple(basic.BeginPX() + 50, basic.BeginPY()));
    TQClass_LogLayers* layers = log.LogParams()->LogGraphic()->LogBorhole()->LogLayers();
    // Property 4 of the layer settings is the column width, here raised from 100 to 120.
    layers->SetPVInt16(4, 120);
    ASSERT_TRUE(log.SetNewBSWide());
    // The element grows by 20 to the left, while its base grows by 10. With an old base b the
    // column's right edge moves from 200 + b + 100 to 180 + b + 10 + 120, that is by 10 units,
    // half the growth. The element's right edge stays at 1600, where a column beside it may begin.
    EXPECT_EQ(basic.XPos(), xPos - 20);
    EXPECT_EQ(basic.XWide(), xWide + 20);
    EXPECT_EQ(basic.BasePX(), basePX + 10);
    EXPECT_EQ(basic.XPos() + basic.XWide(), xPos + xWide);
    EXPECT_EQ(log.InnerRight, 120 + basic.BasePX());
    EXPECT_EQ(log.TRCBSWide, 120);

    // the drawing type changes: the column moves by the new base, the element's right edge stays
    log.LogParams()->LogGraphic()->SetDrawType(TLogDrawType::dlogdt_table);
    // Both values are read before SwitchDrawType, which moves the element.
    const int right = basic.XPos() + basic.XWide();
    const int before = basic.XPos();
    log.SwitchDrawType();
    // BasePX is read after the switch, so the shift is 50 minus the new base. The element's width
    // has to take up the opposite change for the right edge to stay.
    EXPECT_EQ(basic.XPos(), before + 50 - basic.BasePX());
    EXPECT_EQ(basic.XPos() + basic.XWide(), right);
}

TEST_F(DrawLogTest, FirstPictureDepthAndRangeGiveTheBaseOffset) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    layout.Log->MakeLayers = [] {
        auto pictures = std::make_unique<TSVO_LayerPics>();
        pictures->Add(std::make_unique<TSVO_LayerPic>(3.0, 4.0));
        return pictures;
    };
    // Called directly, without Calculate: the base offset needs the picture list and the scale,
    // not a finished calculation.
    layout.Log->CreateElementPictures();
    // 3 m at 0.0025 m per page unit
    EXPECT_EQ(layout.Log->CalculateBasePY(nullptr), 1200);
    layout.Scale().SetAutoRange(false);
    // Without the automatic range the first picture's depth no longer shifts the column.
    EXPECT_EQ(layout.Log->CalculateBasePY(nullptr), 0);
    int wide = 0;
    int from = 0;
    int to = 0;
    layout.Scale().SetRangeFrom(2);
    layout.Scale().SetRangeTo(7);
    ASSERT_TRUE(layout.Log->GetMinElWide(-1, wide, from, to));
    EXPECT_EQ(std::tuple(wide, from, to), std::tuple(800, 2, 7));
}

// Neighbours merge when sign and text agree. Layers 0-1, 1-2 and 2-3 share both and become 0-3;
// the last differs in both and stays 3-4.
TEST_F(DrawLogTest, ReduceLayersMergesRunsOfLikeNeighbours) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    TFixedPictureLog& log = *layout.Log;
    log.MakeLayers = [] {
        auto pictures = std::make_unique<TSVO_LayerPics>();
        for (int i = 0; i < 4; ++i) {
            auto picture = std::make_unique<TSVO_LayerPic>(i, i + 1);
            picture->FillSign = PlainLayerSign(i < 3 ? 0x808080 : 0x0000FF);
            pictures->Add(std::move(picture));
        }
        return pictures;
    };
    log.MakeTexts = [](int ACount) {
        auto texts = TB1Pictures::Texts(ACount);
        for (int i = 0; i < ACount; ++i) texts->At(i)->TheText = i < 3 ? QStringLiteral("Sand") : QStringLiteral("Clay");
        return texts;
    };
    log.LogParams()->LogText()->LogTextMacro()->SetPVBoolean(4, true);
    // The steps are called one by one in place of Calculate. ReduceLayers works on the lists that
    // already exist, so the pictures have to be made first.
    log.CreateElementPictures();
    log.ResolveDisplaySettings();
    log.ReduceLayers();
    ASSERT_EQ(log.PictCount(), 2);
    EXPECT_EQ(std::tuple(log.PictHG(0), log.PictLG(0)), std::tuple(0.0, 3.0));
    EXPECT_EQ(std::tuple(log.PictHG(1), log.PictLG(1)), std::tuple(3.0, 4.0));
    // The texts shrink together with the pictures. "Clay" was at index 3 and is now found at 1; if
    // the texts were left alone, index 1 would still say "Sand".
    ASSERT_EQ(log.LayerTexts()->Count(), 2);
    EXPECT_EQ(log.GetLayerText(1), QStringLiteral("Clay"));

    // different texts keep the layers apart while texts are drawn
    log.MakeTexts = [](int ACount) {
        auto texts = TB1Pictures::Texts(ACount);
        for (int i = 0; i < ACount; ++i) texts->At(i)->TheText = QString::number(i);
        return texts;
    };
    // Builds the four pictures anew, since the first reduction shortened the list itself. The
    // signs of the first three still agree, so the texts "0" to "3" are what keeps them apart.
    log.CreateElementPictures();
    log.ReduceLayers();
    EXPECT_EQ(log.PictCount(), 4);
}

TEST_F(DrawLogTest, PagesOfTheColumnAtOnePageUnitPerPixel) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    TQClass_LogLines* lines = layout.Log->LogParams()->LogGraphic()->LogSpecialElements()->LogLines();
    lines->SetDrawLines(true);
    lines->BottomLine()->SetColor(0x0000FF);
    lines->BottomLine()->SetStyle(1);
    // The fills are sampled in the middle of the column, where a visible centre line would cover
    // them.
    lines->CenterLine()->SetStyle(0);
    layout.Log->LogParams()->LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(true);
    layout.Calculate();
    ASSERT_TRUE(layout.Log->CalcOK);
    const int x1 = X1(layout);
    const int x2 = X2(layout);
    const int centre = (x1 + x2) / 2;

    const QImage page1 = layout.DrawPage(1);
    // layer fills at their depths, the boundary at 1.20 m across the column and not beside it
    EXPECT_EQ(page1.pixel(centre, PageY(layout, 0.60)) & 0xFFFFFF, Rgb(B1LayerColor(0)) & 0xFFFFFF);
    EXPECT_EQ(page1.pixel(centre, PageY(layout, 1.80)) & 0xFFFFFF, Rgb(B1LayerColor(1)) & 0xFFFFFF);
    for (const int x : {x1 + 3, centre, x2 - 3})
        EXPECT_EQ(page1.pixel(x, PageY(layout, 1.20)) & 0xFFFFFF, 0u) << x;
    EXPECT_EQ(page1.pixel(x1 - 5, PageY(layout, 1.20)) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(page1.pixel(x2 + 10, PageY(layout, 0.60)) & 0xFFFFFF, 0xFFFFFFu);
    // the filter 2.00-3.00 in the middle fifth, the layer colour beside it
    EXPECT_EQ(page1.pixel(centre, PageY(layout, 2.50)) & 0xFFFFFF, Rgb(0x404040) & 0xFFFFFF);
    // For a column of 100 units the filter takes the units 40 to 60, so a point 10 units from the
    // left edge still shows the second layer.
    EXPECT_EQ(page1.pixel(x1 + 10, PageY(layout, 2.50)) & 0xFFFFFF, Rgb(B1LayerColor(1)) & 0xFFFFFF);

    // page 2 starts at 5 m: the boundary at 6.00 m, the mixed rock's strips, the bottom line at 9.00 m
    const QImage page2 = layout.DrawPage(2);
    for (const int x : {x1 + 3, centre, x2 - 3})
        EXPECT_EQ(page2.pixel(x, PageY(layout, 6.00, 5)) & 0xFFFFFF, 0u) << x;
    // The mixed rock divides the column's width by its shares 30 and 70: in a column of 100 units
    // the strips meet at 30. The samples keep 5 units away from the seam.
    const int split = x1 + int(std::lround(0.3 * (x2 - x1)));
    EXPECT_EQ(page2.pixel(split - 5, PageY(layout, 7.0, 5)) & 0xFFFFFF, Rgb(0xC000C0) & 0xFFFFFF);
    EXPECT_EQ(page2.pixel(split + 5, PageY(layout, 7.0, 5)) & 0xFFFFFF, Rgb(0x00C000) & 0xFFFFFF);
    // The bottom line lies on the last layer's lower boundary, (9.00 - 5) / 0.0025 = 1600 units
    // down, and its red has to win there over the black of an ordinary boundary.
    EXPECT_EQ(page2.pixel(centre, PageY(layout, 9.00, 5)) & 0xFFFFFF, Rgb(0x0000FF) & 0xFFFFFF);

    // a log that ends above the deepest layer of the table draws no bottom line
    TB1Layout<TFixedPictureLog> cut(Fixture);
    // Takes over the line settings of the first log, so the bottom line is switched on here as
    // well and its absence can come from the shortened log alone.
    cut.Log->LogParams()->LogGraphic()->LogSpecialElements()->LogLines()->AssignClass(lines);
    cut.Log->MakeLayers = [] {
        auto pictures = TB1Pictures::Layers();
        // Removes the layer 8.40-9.00 from the pictures but not from the object's table. The log
        // now ends at 8.40 m while the table reaches 9.00 m, and this difference is what
        // DepthRangeCut reports.
        pictures->AtFree(5);
        return pictures;
    };
    cut.Calculate();
    ASSERT_TRUE(cut.Log->DepthRangeCut());
    const QImage cutPage = cut.DrawPage(2);
    // No fill of the fixture is pure red, so a count of zero means that the line is missing
    // everywhere on the page.
    EXPECT_EQ(CountPixels(cutPage, 0x0000FF), 0);
}

TEST_F(DrawLogTest, ExportGroupsAndBlocksOfBothPages) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    layout.Log->LogParams()->LogGraphic()->LogSpecialElements()->LogFilters()->SetDrawFilters(true);
    SetPlasticity(*layout.Log, true);
    layout.Calculate();
    ASSERT_TRUE(layout.Log->CalcOK);
    const int x1 = X1(layout);
    const int x2 = X2(layout);
    const TRect extent = layout.Log->ExtR;

    const std::vector<TExportBlock> page1 = ExportPage(layout, 1);
    ASSERT_FALSE(page1.empty());
    EXPECT_EQ(page1[0].Depth, 0);
    const std::vector<TExportBlock> columns = Named(page1, QStringLiteral("BoreholeLog"));
    ASSERT_EQ(columns.size(), 1u);
    // The column group takes its height from the log's extent rectangle, not from the layers drawn
    // inside it.
    EXPECT_EQ(columns[0].Values, (std::vector<qint32>{x1, extent.Top, x2, extent.Bottom}));
    EXPECT_EQ(Named(page1, QStringLiteral("Plasticity")).size(), 1u);
    // the four layers of page 1, numbered as drawn, with their page rectangles
    const std::vector<TExportBlock> layers = Named(page1, QStringLiteral("MAINLAYER"));
    ASSERT_EQ(layers.size(), 4u);
    // The fourth layer reaches down to 6.00 m, but on this page its rectangle is cut at the page
    // end of 5 m.
    const double depths[][2] = {{0, 1.2}, {1.2, 3.5}, {3.5, 3.73}, {3.73, 5.0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layers[i].Name, QStringLiteral("MAINLAYER%1").arg(i + 1));
        EXPECT_EQ(layers[i].Values, (std::vector<qint32>{x1, PageY(layout, depths[i][0]), x2,
                                                         PageY(layout, depths[i][1])}))
            << i;
    }
    // States 1.20 m / 0.0025 m as a plain number, so that this value is also checked without the
    // help of PageY.
    EXPECT_EQ(layers[1].Values[1], layout.Log->GetBasic()->BeginPY() + 480);
    const std::vector<TExportBlock> filters = Named(page1, QStringLiteral("FILTER"));
    ASSERT_EQ(filters.size(), 1u);
    // The margin on either side of the filter. In a column of 100 units a fifth is 20 and the
    // margin (100 - 20) / 2 = 40, in whole numbers throughout.
    const int m = ((x2 - x1) - (x2 - x1) / 5) / 2;
    EXPECT_EQ(filters[0].Name, QStringLiteral("FILTER1"));
    EXPECT_EQ(filters[0].Values, (std::vector<qint32>{x1 + m, PageY(layout, 2.0), x2 - m, PageY(layout, 3.0)}));
    // the alternation of 92 units at a block height of 200 is one block of its two parts
    EXPECT_EQ(Named(page1, QStringLiteral("SUBLAYER")).size(), 2u);

    // page 2: the mixed rock side by side, split at 30 percent of the column
    const std::vector<TExportBlock> page2 = ExportPage(layout, 2);
    // The rest of the fourth layer from 5 to 6 m, then the fifth and the sixth. The fourth thus
    // has a group on both pages.
    EXPECT_EQ(Named(page2, QStringLiteral("MAINLAYER")).size(), 3u);
    const std::vector<TExportBlock> strips = Named(page2, QStringLiteral("SUBLAYER"));
    ASSERT_EQ(strips.size(), 2u);
    const int split = x1 + int(std::lround(0.3 * (x2 - x1)));
    // From 6.0 to 8.4 m is 400 to 1360 units on this page. The second strip begins at the very
    // unit where the first ends, so there is neither a gap nor an overlap.
    EXPECT_EQ(strips[0].Values, (std::vector<qint32>{x1, PageY(layout, 6.0, 5), split, PageY(layout, 8.4, 5)}));
    EXPECT_EQ(strips[1].Values, (std::vector<qint32>{split, PageY(layout, 6.0, 5), x2, PageY(layout, 8.4, 5)}));
    EXPECT_TRUE(Named(page2, QStringLiteral("FILTER")).empty());
}

// An alternation is drawn as a stack of blocks, each holding one part for every component, so the
// number of SUBLAYER groups gives the number of blocks.
TEST_F(DrawLogTest, AlternationBlocksByBlockHeight) {
    struct Case {
        int Height;      // page units of the layer
        int BlockHeight; // 0 counts as 1
        size_t Parts;    // blocks x 2 components
    };
    // The block count is the layer height over the block height, rounded to the nearest: 23 / 10
    // gives 2 blocks, 28 / 10 gives 3, and a block height of 0 taken as 1 gives 3 / 1 = 3. With
    // two components that makes 4, 6 and 6 parts.
    const Case cases[] = {{23, 10, 4}, {28, 10, 6}, {3, 0, 6}};
    for (const Case& c : cases) {
        TB1Layout<TFixedPictureLog> layout(Fixture);
        layout.Log->LogParams()
            ->LogGraphic()
            ->LogBorhole()
            ->LogLayers()
            ->SubLayers()
            ->SubLayersQ1()
            ->SubLayersQ1Interbedding()
            ->SubLayersQ1InterbeddingParams()
            ->SetPVWord16(2, quint16(c.BlockHeight));
        // Capturing the case by reference is sound because the function is called within the same
        // pass of the loop. Layers() builds a new list on every call, so the changes do not reach
        // other cases.
        layout.Log->MakeLayers = [&c] {
            auto pictures = TB1Pictures::Layers();
            TSVO_LayerPic& alternation = *pictures->At(2);
            // A height of 23 units sets the lower depth to 3.50 + 23 x 0.0025 = 3.5575 m.
            alternation.LG = alternation.HG + c.Height * 0.0025;
            // The components carry depths of their own and must follow the layer, as must the top
            // of the next layer; otherwise parts would reach beyond the layer or a gap would open
            // beneath it.
            for (int k = 0; k < alternation.SubPics->Count(); ++k) alternation.SubPics->At(k)->LG = alternation.LG;
            pictures->At(3)->HG = alternation.LG;
            return pictures;
        };
        layout.Calculate();
        ASSERT_TRUE(layout.Log->CalcOK) << c.Height;
        EXPECT_EQ(Named(ExportPage(layout, 1), QStringLiteral("SUBLAYER")).size(), c.Parts) << c.Height;
    }
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST_F(DrawLogTest, ComponentAreasAndSymbolsOfAZ1Log) {
    // Declared before the layout so that it is destroyed after it; the object in the layout is
    // initialised with the definitions of this fixture.
    TB1Fixture z1("Z1BORLOG");
    TB1Layout<TFixedPictureLog> layout(z1);
    TQClass_SubLayers* subLayers = layout.Log->LogParams()->LogGraphic()->LogBorhole()->LogLayers()->SubLayers();
    subLayers->SetDrawSubLayers(true);
    layout.Log->MakeComponents = [] {
        auto components = std::make_unique<TSVO_ComponentPics>();
        auto area = std::make_unique<TSVO_ComponentPic>();
        area->HG = 1.5;
        area->LG = 2.5;
        area->FillSign = PlainLayerSign(0x0080FF);
        components->Add(std::move(area));
        // the second below page 1: drawn on page 2 only
        for (const double middle : {4.0, 7.0}) {
            auto symbol = std::make_unique<TSVO_ComponentPic>();
            symbol->DrawType = TSVO_ComponentDrawType::svocdt_symbol;
            symbol->HG = middle - 0.1;
            symbol->LG = middle + 0.1;
            // The symbol is centred on this depth.
            symbol->Mitte = middle;
            symbol->SymbolNr = 5;
            components->Add(std::move(symbol));
        }
        return components;
    };
    layout.Calculate();
    ASSERT_TRUE(layout.Log->CalcOK);
    const int x1 = X1(layout);
    const int x2 = X2(layout);
    // The offset shifts both edges of a component area alike: the area keeps the column's width
    // and stands beside its place in the column.
    const int offset = subLayers->AreaXOffset();
    const std::vector<TExportBlock> page1 = ExportPage(layout, 1);
    const std::vector<TExportBlock> areas = Named(page1, QStringLiteral("SUBLAYER"));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].Values,
              (std::vector<qint32>{x1 + offset, PageY(layout, 1.5), x2 + offset, PageY(layout, 2.5)}));
    const std::vector<TExportBlock> symbols = Named(page1, QStringLiteral("Symbol"));
    ASSERT_EQ(symbols.size(), 1u);
    const int cx = x1 + (x2 - x1) / 2 + subLayers->SymbolXOffset();
    const int cy = PageY(layout, 4.0);
    // The symbol's size comes from the settings, not from the component's depths, whose 0.2 m
    // would be 80 units. The halves are whole-number divisions, so an odd size loses a unit.
    const int w = subLayers->SymbolXWide() / 2;
    const int h = subLayers->SymbolYWide() / 2;
    EXPECT_EQ(symbols[0].Values, (std::vector<qint32>{cx - w, cy - h, cx + w, cy + h}));
    // This is the symbol at 7.0 m; the one at 4.0 m must not be repeated on page 2.
    EXPECT_EQ(Named(ExportPage(layout, 2), QStringLiteral("Symbol")).size(), 1u);
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

// B1 with the ground-description table "GDTAB" (standard language 1 in its description) whose configuration has
// the standard 2 of language 12; a log column on that table.
class DrawLogGroundDescriptionTest : public DrawLogTest {
protected:
    static constexpr qint32 StandardLanguage = 12;
    void SetUp() override {
        DrawLogTest::SetUp();
        // The constructor of TB1Fixture creates the system structures if there are none, and the
        // lookup of "LOCDEPTH" below uses its result without a check.
        Fixture = std::make_unique<TB1Fixture>();
        TQClass_TableStructure* gd = Fixture->Definitions().AddCoreTableStructure(GroundTable);
        gd->GetDescription()->SetTab_Type(2);
        gd->GetDescription()->SetTab_Opt(1u << 10);
        // Differs on purpose from StandardLanguage: a result of 12 can then come only from the
        // configured standard and not from this description.
        gd->GetDescription()->SetTab_Language(1);
        gd->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
        DefinitionsBuilder::Field(gd, QStringLiteral("DEPTHTO"), "N", 20, 2)->SetField_Unit(QStringLiteral("m"));
        Fixture->Definitions()
            .FindObjectType(QLatin1String(TB1Fixture::ObjectType), false)
            ->AddCoreTableDescriptor(GroundTable);
        auto conf = CreateRoot<TQClass_UGL_Conf>();
        // The number 2 and the macro "$FIELD$" are what the borehole in Layout refers to; if they
        // change here, they have to change there too.
        AddDescriptionType(*AddStandard(*conf, 2, "DIN", StandardLanguage), "Field", "$FIELD$");
        // A fatal failure inside a helper ends that helper only. The macro makes it end SetUp as
        // well, and googletest then does not run the test body.
        ASSERT_NO_FATAL_FAILURE(InstallUGLConfiguration(Folder.path(), GroundTable, *conf));
    }
    // The layout of B1 whose ground description holds one field borehole with layers to the given bottoms.
    std::unique_ptr<TB1Layout<>> Layout(const std::vector<double>& ABottoms) {
        // Starts without an object, because the borehole has to be entered into B1 before B1 goes
        // into the frame.
        auto layout = std::make_unique<TB1Layout<>>(*Fixture, false);
        std::unique_ptr<TQClass_QuarvoObject> object = Fixture->NewB1();
        auto* description = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(
            object->TABLES_TableNeeded(GroundTable)->TableClassData());
        // An ASSERT macro returns without a value and cannot stand in a function that returns a
        // layout, so the check is an EXPECT and the use of the pointer is guarded by hand.
        EXPECT_NE(description, nullptr);
        if (description) {
            auto* borehole = description->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
            borehole->SetDescriptionTypeMacro(QStringLiteral("$FIELD$"));
            borehole->SetStandardID(2);
            // An empty list leaves a borehole without layers, which is a case of its own in the
            // query test.
            for (double bottom : ABottoms)
                borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>()->SetBottom(bottom);
        }
        layout->Frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
        // The frame's cache takes over the object here; the borehole data are complete by then.
        layout->Frame->QuarvoObjectsCache()->AddObjectFrameEmbeddedQuarvoObject(std::move(object));
        layout->Log->LogParams()->LogDataSource()->SetDataSource(GroundTable);
        return layout;
    }
    const QString GroundTable = QStringLiteral("GDTAB");
    // Hides the member of the same name in the base class, so the tests of this class work with
    // the fixture that knows the table "GDTAB".
    std::unique_ptr<TB1Fixture> Fixture;
    // Holds the installed configuration. The directory is deleted with the test object, so it has
    // to be a member and not a local of SetUp.
    QTemporaryDir Folder;
};

TEST_F(DrawLogGroundDescriptionTest, TheConfiguredStandardOfTheBoreholeGivesTheSignStandard) {
    auto layout = Layout({2.0, 5.0});
    layout->Calculate();
    // The borehole names standard 2, and the configuration gives that standard the language 12.
    EXPECT_EQ(layout->Log->SignTRC(), StandardLanguage);
    // a standard set in the log wins
    layout->Log->LogParams()->LogGraphic()->LogBorhole()->LogLayers()->SetLogTRC(3);
    // The sign standard is worked out during the calculation, so a changed setting needs another
    // run to show.
    layout->Calculate();
    EXPECT_EQ(layout->Log->SignTRC(), 3);
}

TEST_F(DrawLogGroundDescriptionTest, AQueryLogRunsOnTheLayersOfTheBorehole) {
    // the layers of the borehole make the table the query runs on: a missing query file is reported; without
    // layers nothing is run
    const std::pair<std::vector<double>, TSVQ_ClassError> cases[] = {
        {{2.0, 5.0}, TSVQ_ClassError::qlqce_classfile}, {{}, TSVQ_ClassError::qlqce_OK}};
    for (const auto& [bottoms, outcome] : cases) {
        auto layout = Layout(bottoms);
        TQClass_LogDataSource* source = layout->Log->LogParams()->LogDataSource();
        source->SetSignSourceType(TSignSourceType::dlogsst_query);
        // The same unreadable path is set in both cases, so a difference in the outcome comes from
        // the layers alone.
        source->LayerQuery()->LayerQueryOperation()->SetOperationFile(QStringLiteral("/nonexistent/none.QLQ"));
        layout->Calculate();
        EXPECT_EQ(layout->Log->ClassError(), outcome) << bottoms.size();
    }
}

// Follows a failed layer query from its class error through the problem and solution numbers to
// the drawn page. The object type is rejected in the first case; in the other two the query file
// cannot be read.
TEST_F(DrawLogTest, LayerQueryOutcomesBecomeProblemsAndRedFrames) {
    struct Case {
        const char* ObjectType;
        TLayerQueryType QueryType;
        TSVQ_ClassError Outcome;
        quint16 Problem;
        quint16 Solution;
        bool Geothermal = false;
    };
    const Case cases[] = {
        {"Z1BORLOG", TLayerQueryType::dloglqt_singlequery, TSVQ_ClassError::qlqce_loctype, 4450, 0},
        {"Q1BORLOG", TLayerQueryType::dloglqt_operation, TSVQ_ClassError::qlqce_classfile, 4402, 4403},
        {"Q1BORLOG", TLayerQueryType::dloglqt_operation, TSVQ_ClassError::qlqce_classfile, 4402, 4403, true},
    };
    for (const Case& c : cases) {
        TB1Fixture fixture(c.ObjectType);
        TB1Layout<> layout(fixture);
        TQClass_LogDataSource* source = layout.Log->LogParams()->LogDataSource();
        source->SetSignSourceType(TSignSourceType::dlogsst_query);
        source->LayerQuery()->SetLayerQueryType(c.QueryType);
        TQClass_LogLayerQueryOperation* operation = source->LayerQuery()->LayerQueryOperation();
        operation->SetOperationFile(QStringLiteral("/nonexistent/none.QLQ"));
        if (c.Geothermal) {
            operation->SetOperationType(TLayerQueryOperationType::dloglct_geothermic);
            operation->OperationParams()->AddClassToCollection<TQClass_InputPropertyValue>()->SetInputValue(
                QStringLiteral("4.5"));
        }
        layout.Calculate();
        // a file that cannot be read leaves the entered input values as they were
        EXPECT_EQ(operation->OperationParams()->Count(), c.Geothermal ? 1 : 0) << c.ObjectType;
        EXPECT_EQ(layout.Log->ClassError(), c.Outcome) << c.ObjectType;
        EXPECT_FALSE(layout.Log->HasPict()) << c.ObjectType;
        TQL_ProblemInfo info;
        layout.Log->GetProblemInfo(info);
        EXPECT_EQ(std::tuple(info.TheProblem, info.TheLoesung), std::tuple(c.Problem, c.Solution)) << c.ObjectType;
        // The red frame appears with the default drawing options; NoDataScreen is not set here.
        EXPECT_GT(CountPixels(layout.DrawPage(1), 0x0000FF), 100) << c.ObjectType;
    }
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

struct TExportText {
    QString Text;
    int X = 0;
    int Y = 0;
};

// Collects the texts of all nested groups as well, in drawing order, so the tests can compare
// neighbours by index.
void CollectTexts(const TQ_Quarvo& AParent, std::vector<TExportText>& ATexts) {
    const TQClass_GrfExpElements* elements = FindGrfExpElements(&AParent);
    if (!elements) return;
    for (TQ_Object* item : *elements) {
        if (auto* group = dynamic_cast<TQClass_GrfExpGroup*>(item)) {
            CollectTexts(*group, ATexts);
        } else if (auto* text = dynamic_cast<TQClass_GrfExpText*>(item)) {
            // The first two point values are the text's anchor. For a right-aligned text this is
            // its right end.
            ATexts.push_back({text->Text(), text->PointValue(0), text->PointValue(1)});
        }
    }
}

// The texts of the export group of that name on the active page.
template <class T>
std::vector<TExportText> ExportTexts(TB1Layout<T>& ALayout, const QString& AGroup) {
    // Kept in a variable, since the search below follows raw pointers into the model.
    const std::unique_ptr<TQClass_GrfExpGroup> model = ExportModel(ALayout);
    std::vector<TExportText> texts;
    // A std::function because the lambda has to call itself by name.
    const std::function<void(const TQ_Quarvo&)> find = [&](const TQ_Quarvo& AParent) {
        const TQClass_GrfExpElements* elements = FindGrfExpElements(&AParent);
        if (!elements) return;
        for (TQ_Object* item : *elements)
            if (auto* group = dynamic_cast<TQClass_GrfExpGroup*>(item)) {
                // A matching group is collected whole and not searched further, so a group of the
                // same name inside it cannot add its texts twice. Several matching groups are
                // appended one after the other.
                if (group->GrfExpBaseInfo()->Name() == AGroup)
                    CollectTexts(*group, texts);
                else
                    find(*group);
            }
    };
    find(*model);
    return texts;
}

// Three thin layers under a thick one, each with a one-line text, top alignment.
std::unique_ptr<TSVO_LayerPics> ThinLayers(double ATop) {
    auto pictures = std::make_unique<TSVO_LayerPics>();
    pictures->Add(std::make_unique<TSVO_LayerPic>(0, ATop));
    // Each layer is 0.025 m or 10 page units high, less than one line of text, so the texts cannot
    // all stand at the tops of their layers. With ATop 1.0 the layers begin at 1.0, 1.025 and 1.05
    // m.
    for (int i = 0; i < 3; ++i) pictures->Add(std::make_unique<TSVO_LayerPic>(ATop + i * 0.025, ATop + (i + 1) * 0.025));
    return pictures;
}

std::unique_ptr<TSVO_LayerTexts> NumberedTexts(int ACount) {
    auto texts = TB1Pictures::Texts(ACount);
    for (int i = 0; i < ACount; ++i) texts->At(i)->TheText = QStringLiteral("Layer %1").arg(i + 1);
    return texts;
}

TEST_F(DrawLogTest, LayerTextsFollowOneAnotherAndDepthTextsStandLeft) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    layout.Scale().SetUserBreak(false);
    // Property 6 of the text options is the alignment, with 1 for top and 2 for centre.
    layout.Log->LogParams()->LogText()->LogTextOptions()->SetPVByte(6, 1);
    layout.Log->MakeLayers = [] { return ThinLayers(1.0); };
    layout.Log->MakeTexts = NumberedTexts;
    layout.Log->MakeFilters = nullptr;
    layout.Calculate();
    ASSERT_TRUE(layout.Log->CalcOK);
    const int blockHeight = layout.Log->ScreenTextBlockHigh;
    // Precondition of the test: if a text block were no higher than a thin layer, the texts would
    // fit without being pushed apart.
    ASSERT_GT(blockHeight, 10);
    const std::vector<TExportText> texts = ExportTexts(layout, QStringLiteral("DataText"));
    ASSERT_EQ(texts.size(), 4u);
    // the thin layers' blocks one below the other from the top of the first, never overlapping
    EXPECT_EQ(texts[1].Text, QStringLiteral("Layer 2"));
    EXPECT_EQ(texts[2].Y - texts[1].Y, blockHeight);
    EXPECT_EQ(texts[3].Y - texts[2].Y, blockHeight);
    // The first thin layer's text is not displaced and stands 400 units below the first text.
    // Comparing two texts removes whatever constant distance a text keeps from its layer's top.
    EXPECT_EQ(texts[1].Y - texts[0].Y, PageY(layout, 1.0) - PageY(layout, 0.0));
    for (const TExportText& text : texts) EXPECT_NEAR(text.X, X2(layout) + 70, 1) << text.Text.toStdString();
    // the depths at the block tops, right-aligned 50 units left of the column
    const std::vector<TExportText> depths = ExportTexts(layout, QStringLiteral("DepthText"));
    ASSERT_GE(depths.size(), 4u);
    EXPECT_EQ(depths[1].Text, QStringLiteral("1.0000"));
    EXPECT_EQ(depths[1].Y, texts[1].Y);
    // The depth texts are right-aligned, so they share one X whatever their length.
    for (const TExportText& depth : depths) EXPECT_EQ(depth.X, X1(layout) - 50) << depth.Text.toStdString();
}

TEST_F(DrawLogTest, BreakModePushesTextsUpIntoTheGapAboveThem) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    layout.Log->LogParams()->LogText()->LogTextOptions()->SetPVByte(6, 1);
    // the thin layers end at the page's end (5 m): their texts would run past it
    layout.Log->MakeLayers = [] {
        // The thin layers begin at 4.925, 4.95 and 4.975 m; the last ends at 5.0 m, 2000 units
        // down. The extra layer to 9 m makes the log go on, so the limit at 5 m is the page's end
        // and not the log's.
        auto pictures = ThinLayers(4.925);
        pictures->Add(std::make_unique<TSVO_LayerPic>(5.0, 9.0));
        return pictures;
    };
    layout.Log->MakeTexts = NumberedTexts;
    layout.Log->MakeFilters = nullptr;
    layout.Calculate();
    ASSERT_TRUE(layout.Log->CalcOK);
    layout.SetPage(1);
    const std::vector<TExportText> texts = ExportTexts(layout, QStringLiteral("DataText"));
    ASSERT_EQ(texts.size(), 4u);
    // Measured from the result, since the moved texts must still follow one another at equal
    // steps.
    const int spacing = texts[2].Y - texts[1].Y;
    ASSERT_GT(spacing, 10);
    EXPECT_EQ(texts[3].Y - texts[2].Y, spacing);
    // the last block ends at the last layer's bottom: the three moved up together by the overflow
    const int overflowFree = PageY(layout, 5.0) - 3 * spacing;
    EXPECT_EQ(texts[1].Y - texts[0].Y, overflowFree - PageY(layout, 0.0));
    EXPECT_LT(texts[1].Y, PageY(layout, 4.925));
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

// The same with top and with centre alignment: the centred layer keeps its bottom depth on the next page.
TEST_F(DrawLogTest, TextOnLayerBottomOnlyDropsTheContinuedLayerOnTheNextPage) {
    using TCase = std::pair<quint8, bool>;
    for (const auto& [align, bottomOnly] : {TCase{1, false}, TCase{1, true}, TCase{2, false}, TCase{2, true}}) {
        SCOPED_TRACE(testing::Message() << "alignment " << int(align) << (bottomOnly ? ", bottom only" : ""));
        TB1Layout<TFixedPictureLog> layout(Fixture);
        TQClass_LogTextOptions* options = layout.Log->LogParams()->LogText()->LogTextOptions();
        options->SetPVByte(6, align);
        // Property 8 limits a layer's text to the page on which the layer ends its text run.
        options->SetPVBoolean(8, bottomOnly);
        layout.Log->MakeTexts = NumberedTexts;
        layout.Calculate();
        ASSERT_TRUE(layout.Log->CalcOK);
        layout.SetPage(2);
        QStringList texts;
        for (const TExportText& text : ExportTexts(layout, QStringLiteral("DataText"))) texts << text.Text;
        QStringList depths;
        for (const TExportText& depth : ExportTexts(layout, QStringLiteral("DepthText"))) depths << depth.Text;
        // layer 4 (3.73-6.00) continues from page 1
        EXPECT_EQ(texts.contains(QStringLiteral("Layer 4")), !bottomOnly) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Layer 5")));
        // 5.0000 is the depth at the top of page 2, where the continued layer resumes; it goes
        // together with that layer's text. The bottom depth 6.0000 belongs to this page in either
        // setting.
        EXPECT_EQ(depths.contains(QStringLiteral("5.0000")), !bottomOnly) << depths.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(depths.contains(QStringLiteral("6.0000")));
    }
}

// A continued layer whose text is not drawn takes no room: the next layer's text is not pushed down by it.
TEST_F(DrawLogTest, TextOnLayerBottomOnlyLeavesNoRoomForTheTextOfTheContinuedLayer) {
    std::map<bool, int> nextTextY;
    for (const bool bottomOnly : {false, true}) {
        TB1Layout<TFixedPictureLog> layout(Fixture);
        TQClass_LogTextOptions* options = layout.Log->LogParams()->LogText()->LogTextOptions();
        options->SetPVByte(6, 1);
        options->SetPVBoolean(8, bottomOnly);
        // the second layer reaches 2 cm (8 page units) onto page 2 with a text of many lines
        layout.Log->MakeLayers = [] {
            auto pictures = std::make_unique<TSVO_LayerPics>();
            // The layers have no gaps. The third starts only 8 units below the page top, so any
            // text of the second that is drawn there gets in its way.
            for (const auto& [from, to] : {std::pair{0.0, 4.0}, {4.0, 5.02}, {5.02, 6.0}, {6.0, 9.0}})
                pictures->Add(std::make_unique<TSVO_LayerPic>(from, to));
            return pictures;
        };
        layout.Log->MakeTexts = [](int ACount) {
            auto texts = NumberedTexts(ACount);
            // Sixty words with spaces between them wrap into several lines instead of failing as
            // too wide.
            texts->At(1)->TheText = QStringLiteral("many words ").repeated(30).trimmed();
            return texts;
        };
        layout.Log->MakeFilters = nullptr;
        layout.Calculate();
        ASSERT_TRUE(layout.Log->CalcOK);
        layout.SetPage(2);
        const std::vector<TExportText> texts = ExportTexts(layout, QStringLiteral("DataText"));
        // Looked up by its text, because its index depends on whether the continued layer's text
        // is drawn.
        const auto next = std::find_if(texts.begin(), texts.end(),
                                       [](const TExportText& T) { return T.Text == QStringLiteral("Layer 3"); });
        ASSERT_NE(next, texts.end()) << bottomOnly;
        nextTextY[bottomOnly] = next->Y;
    }
    // drawn, the long text pushes the next one down by several lines; not drawn, by no more than one line
    const int pageTop = TB1Fixture::LogYPos;
    // Both distances count from the top of the column area, Y 200. If the long text pushed the
    // next one to 300 units below it, the other setting would have to leave it within 100.
    EXPECT_LT(nextTextY[true] - pageTop, (nextTextY[false] - pageTop) / 3);
}

// With depth-related components a component text stands below its layer's text at its depth, and the next layer's
// text follows below it; the same in the page break layout.
TEST_F(DrawLogTest, ComponentTextsStandBelowTheLayerTextAndPushTheNextTextDown) {
    for (const bool userBreak : {false, true}) {
        SCOPED_TRACE(userBreak ? "page break layout" : "page list");
        TB1Layout<TFixedPictureLog> layout(Fixture);
        layout.Scale().SetUserBreak(userBreak);
        TQClass_LogTextOptions* options = layout.Log->LogParams()->LogText()->LogTextOptions();
        options->SetPVByte(6, 1);
        // The component texts come from MakeSubTexts, and this option makes them stand at their
        // own depths.
        options->SetDepthRelatedComponents(true);
        layout.Log->MakeTexts = NumberedTexts;
        layout.Log->MakeFilters = nullptr;
        // just above the bottom of layer 1 (0.00-1.20)
        layout.Log->MakeSubTexts = [] {
            auto components = std::make_unique<TSVO_SubLayerTexts>();
            auto component = std::make_unique<TSVO_SubLayerText>();
            component->HG = 0;
            component->LG = 1.2;
            // 1.18 m is 472 units down, 8 above the layer's bottom at 480. A line of text placed
            // there necessarily reaches into the next layer and displaces its text.
            component->BeiTiefe = 1.18;
            component->SortTiefe = 1.18;
            component->TheText = QStringLiteral("with stones");
            components->Insert(std::move(component));
            return components;
        };
        layout.Calculate();
        ASSERT_TRUE(layout.Log->CalcOK);
        layout.SetPage(1);
        QStringList order;
        std::map<QString, int> y;
        for (const TExportText& text : ExportTexts(layout, QStringLiteral("DataText"))) {
            order << text.Text;
            // If a text occurred twice on the page, the later position would be kept.
            y[text.Text] = text.Y;
        }
        ASSERT_GE(order.size(), 3) << order.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(order.mid(0, 3),
                  (QStringList{QStringLiteral("Layer 1"), QStringLiteral("with stones"), QStringLiteral("Layer 2")}));
        // half a line above its depth, and the second layer's text below it, under that layer's top
        EXPECT_LT(y[QStringLiteral("with stones")], PageY(layout, 1.18));
        // Looking up a missing text in the map would yield 0; the check of the order above reports
        // such a case first.
        EXPECT_GT(y[QStringLiteral("with stones")], y[QStringLiteral("Layer 1")]);
        EXPECT_GT(y[QStringLiteral("Layer 2")], PageY(layout, 1.2));
    }
}

// The log font's back colour stands behind the characters only: the text pass draws no opaque text boxes.
TEST_F(DrawLogTest, AnOpaqueLogFontFillsNoTextBox) {
    TB1Layout<TFixedPictureLog> layout(Fixture);
    layout.Scale().SetUserBreak(false);
    TQClass_Font* font = layout.Log->LogParams()->LogText()->Schriftart();
    font->SetTransparent(false);
    // Yellow, with red and green in the two low bytes; the expectation below writes the same
    // colour in QColor's order.
    font->SetBackColor(0x00FFFF);
    layout.Log->MakeTexts = NumberedTexts;
    layout.Calculate();
    ASSERT_TRUE(layout.Log->CalcOK);
    layout.SetPage(1);
    const std::vector<TExportText> texts = ExportTexts(layout, QStringLiteral("DataText"));
    ASSERT_FALSE(texts.empty());
    const QImage page = layout.DrawPage(1);
    // the right end of the first text's box, far beyond "Layer 1"
    const int x = X2(layout) + 70 + layout.Log->WideForText() - 10;
    // Five rows from 2 to 18 units below the top of the first text, at a place its few letters do
    // not reach. Yellow there could only come from a filled box.
    for (int dy = 2; dy < 20; dy += 4) EXPECT_NE(page.pixelColor(x, texts[0].Y + dy), QColor(0xFF, 0xFF, 0x00)) << dy;
    // Read after the page has been drawn: a pass that switches this global flag off has to switch
    // it on again, or later drawing would be affected.
    EXPECT_TRUE(OpaqueRect);
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

// In the table drawing type the element shows the texts without a column, so texts and shapes are
// measured from the element's left edge instead of from the column.
TEST_F(DrawLogTest, TableTypeFramesItsTexts) {
    struct Case {
        TLogTableType Type;
        bool Shapes;
        bool UserBreak; // the page break layout of the texts
    };
    const Case cases[] = {{TLogTableType::dlogtt_table, false, false},   {TLogTableType::dlogtt_rectangle, true, false},
                          {TLogTableType::dlogtt_circle, true, false},   {TLogTableType::dlogtt_table, false, true},
                          {TLogTableType::dlogtt_rectangle, true, true}, {TLogTableType::dlogtt_circle, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.Type) << (c.UserBreak ? ", page break" : ""));
        TB1Layout<TFixedPictureLog> layout(Fixture);
        layout.Scale().SetUserBreak(c.UserBreak);
        TQClass_LogGraphic* graphic = layout.Log->LogParams()->LogGraphic();
        graphic->SetDrawType(TLogDrawType::dlogdt_table);
        graphic->LogTable()->SetTableType(c.Type);
        layout.Log->MakeTexts = NumberedTexts;
        layout.Calculate();
        ASSERT_TRUE(layout.Log->CalcOK) << int(c.Type);
        const TQClass_GraphicBasic& basic = *layout.Log->GetBasic();
        // The texts keep 20 units of margin on either side: an element 1400 wide has its inner
        // right edge at 1380 and 1360 units for text.
        EXPECT_EQ(layout.Log->InnerRight, basic.XWide() - 20);
        EXPECT_EQ(layout.Log->WideForText(), basic.XWide() - 40);
        const std::vector<TExportBlock> blocks = ExportPage(layout, 1);
        // no column
        EXPECT_TRUE(Named(blocks, QStringLiteral("BoreholeLog")).empty());
        EXPECT_TRUE(Named(blocks, QStringLiteral("MAINLAYER")).empty());
        layout.SetPage(1);
        // The texts of a table stand in the group that bears the element's own name, not in
        // "DataText" as beside a column.
        const std::vector<TExportText> texts = ExportTexts(layout, layout.Log->GetUserClassName());
        ASSERT_FALSE(texts.empty()) << int(c.Type);
        EXPECT_EQ(texts[0].Text, QStringLiteral("Layer 1"));
        EXPECT_NEAR(texts[0].X, basic.XPos() + 20, 1);
        const QImage page = layout.DrawPage(1);
        if (c.Shapes) {
            // the box 4 units left of the texts: its left edge (rectangle) or arc (circle) crosses that column
            int marks = 0;
            // Scans one column of pixels over the element's whole height. The texts start at 20,
            // so at 16 nothing but the shapes can leave a mark.
            for (int y = basic.YPos(); y < basic.YPos() + basic.YWide(); ++y)
                if ((page.pixel(basic.XPos() + 16, y) & 0xFFFFFF) != 0xFFFFFF) ++marks;
            EXPECT_GE(marks, 4) << int(c.Type);
        }
        if (!c.Shapes) {
            // The table's left border, sampled at 0.6 m, halfway between the boundaries at 0 and
            // 1.20 m, so a horizontal rule cannot be mistaken for it.
            EXPECT_EQ(page.pixel(basic.XPos(), PageY(layout, 0.6)) & 0xFFFFFF, 0u);
        }
    }
}

} // namespace
} // namespace quarvo::test
