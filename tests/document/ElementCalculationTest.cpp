// Element calculation: recalculation and its update areas, the property-change reactions (a depth-related kind
// through the frame's master), the problem table, page counts of the flex pages, text alignment in an interval,
// the rounding of automatic scales, break steps, user-break page counts and the clipping of a layer to a page.
#include "database/object/TQClass_Database.h"
#include "document/DocumentEditingFixture.h"
#include "document/DocumentTestClasses.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TQuarvoDC.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace quarvo::test {
namespace {

// An element of a kind that counts its recalculations and picture builds and may answer a database.
template <TQL_OType Kind>
class TCountingElement : public TTestElementKind<Kind> {
public:
    using TTestElementKind<Kind>::TTestElementKind;
    QString GetUserClassName() const override { return QStringLiteral("Counting element"); }
    using TQClass_GraphicElementar::CalcDraw;
    // Counts the call and then runs the real calculation, so extents and update areas still change
    // as in production. The qualified name is needed: an unqualified call would come back here
    // without end.
    void CalcDraw(TQuarvoDC* CalcDC) override {
        ++CalcDraws;
        TQClass_GraphicElementar::CalcDraw(CalcDC);
    }
    // Only counts. The base is not called, so no picture is made and the tests need no drawing
    // surface.
    void CreateElementPictures() override { ++PictureBuilds; }
    // Null until a test sets it, which is the state the problem table reports as a missing link.
    // The element does not own the database.
    TQClass_Database* GetDATA_Database() override { return Database; }
    int CalcDraws = 0;
    int PictureBuilds = 0;
    TQClass_Database* Database = nullptr;
};

// The two counting classes differ only in their kind: a log is depth-related and is recalculated
// through the frame's master, a rectangle recalculates itself.
class TCountingLog : public TCountingElement<TQL_OType::QLOT_DrawLog> {
    QUARVO_CLASS(TCountingLog, TCountingElement<TQL_OType::QLOT_DrawLog>)
};
class TCountingRectangle : public TCountingElement<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TCountingRectangle, TCountingElement<TQL_OType::QLOT_DrawRectangle>)
};

// A log with a fixed base height and the depth-text choices.
class TBasedLog : public TTestElementKind<TQL_OType::QLOT_DrawLog> {
    QUARVO_CLASS(TBasedLog, TTestElementKind<TQL_OType::QLOT_DrawLog>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Based log"); }
    // The world argument is ignored, so a test can pass null for it and still choose the base
    // height freely.
    int CalculateBasePY(TWO_System*) override { return Base; }
    bool UseDepthAndAbsoluteText() const override { return Both; }
    bool UseAbsoluteTiefenText() const override { return Absolute; }
    int Base = 0;
    bool Both = false;
    bool Absolute = false;
};

// A top-level element with its own flex pages.
class TPagedElement : public TTestElementKind<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TPagedElement, TTestElementKind<TQL_OType::QLOT_DrawRectangle>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Paged element"); }
    // Hands out the address of a member, so the pages live exactly as long as the element.
    TQClass_FlexPages* CALC_GetFlexPages() override { return &Pages; }
    TFlexPages Pages;
};

QUARVO_CLASS_IMPL(TCountingLog)
QUARVO_CLASS_IMPL(TCountingRectangle)
QUARVO_CLASS_IMPL(TBasedLog)
QUARVO_CLASS_IMPL(TPagedElement)

class ElementCalculationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
    }

    // The extent is set right after the position, so ExtR matches the stored rectangle when a test
    // begins. A later change of the position alone leaves ExtR at the old place, and several tests
    // rely on that gap.
    template <class T> static T* Add(TQ_Quarvo* AParent, int X, int Y, int W, int H) {
        auto* element = AddTestChild<T>(AParent);
        element->SetElementPosition(X, Y, W, H);
        element->SetExtention();
        return element;
    }

    // Members are initialised in the order of their declaration, so this owner must stay above the
    // reference that dereferences it. Both exist before SetUp runs.
    std::unique_ptr<TFakeGraphicDocument> DocumentRoot = CreateRoot<TFakeGraphicDocument>();
    TFakeGraphicDocument& Document = *DocumentRoot;
};

TEST_F(ElementCalculationTest, CalcDrawSetsTheExtentForgetsTheBufferAndMarksTheNewArea) {
    auto* element = Add<TTestRectangleElement>(&Document, 100, 200, 300, 400);
    // Only the stored width changes here; ExtR still ends at 400. CalcDraw has to bring it to 100
    // + 500 = 600.
    element->GetBasic()->SetXWide(500);
    // Drops the areas recorded while the element was added, so that the count below belongs to
    // CalcDraw alone.
    Document.UpdNew.clear();
    element->CalcDraw(nullptr);
    EXPECT_EQ(element->ExtR, (TRect{100, 200, 600, 600}));
    // A fatal check, because indexing an empty list in the next line would be undefined.
    ASSERT_EQ(Document.UpdNew.size(), 1u);
    EXPECT_EQ(Document.UpdNew[0], (TRect{100, 200, 600, 600}));
    EXPECT_EQ(element->ScreenBuffer(), nullptr);
}

TEST_F(ElementCalculationTest, CornerMoveRecalculatesThroughCalcDraw) {
    auto* element = Add<TCountingRectangle>(&Document, 100, 100, 100, 100);
    Document.UpdNew.clear();
    // Corner 4 moves the right and bottom edges: 200 + 50 = 250 and 200 + 20 = 220, while left and
    // top stay at 100.
    element->CornerMove(nullptr, 4, false, 50, 20, 10);
    // The count comes from the overriding CalcDraw, so it proves that the move goes through the
    // virtual call, and does so once.
    EXPECT_EQ(element->CalcDraws, 1);
    EXPECT_EQ(element->ExtR, (TRect{100, 100, 250, 220}));
    ASSERT_EQ(Document.UpdNew.size(), 1u);
    EXPECT_EQ(Document.UpdNew[0], element->ExtR);
}

TEST_F(ElementCalculationTest, PropertyChangeOfALogRecalculatesTheFramesMaster) {
    auto groupRoot = CreateRoot<TTestGroup>();
    auto* master = Add<TCountingLog>(groupRoot.get(), 0, 0, 100, 1000);
    auto* log = Add<TCountingLog>(groupRoot.get(), 200, 0, 100, 1000);
    auto* rectangle = Add<TCountingRectangle>(groupRoot.get(), 400, 0, 100, 100);
    // The group returns this pointer as its frame master, so changing it is all a test needs to
    // switch between a frame with a master and one without.
    groupRoot->Master = master;

    log->PropertyChangeCalcDrawPict(nullptr);
    // The work is split: the changed log rebuilds its own picture, but the calculation goes to the
    // master. The log's own count stays 0 as the master here does not pass the calculation on to
    // it.
    EXPECT_EQ(log->PictureBuilds, 1);
    EXPECT_EQ(master->CalcDraws, 1);
    EXPECT_EQ(log->CalcDraws, 0);

    // a kind that is not depth-related recalculates itself
    rectangle->PropertyChangeCalcDrawPict(nullptr);
    EXPECT_EQ(rectangle->CalcDraws, 1);
    EXPECT_EQ(master->CalcDraws, 1);

    // the master itself, and a log without master, recalculate themselves
    master->PropertyChangeScale(nullptr);
    // Second calculation of the master: the first came from the log's change, this one from its
    // own.
    EXPECT_EQ(master->CalcDraws, 2);
    groupRoot->Master = nullptr;
    log->PropertyChangeRange(nullptr);
    // With the master gone the log falls back to itself, its first calculation in this test.
    EXPECT_EQ(log->CalcDraws, 1);
}

TEST_F(ElementCalculationTest, PropertyChangesMarkTheOldAndTheNewRectangle) {
    auto* element = Add<TTestRectangleElement>(&Document, 100, 100, 100, 100);
    // Moves the stored position without touching ExtR, which is where the old rectangle can still
    // be read from.
    element->GetBasic()->SetXPos(300);
    Document.UpdNew.clear();
    element->PropertyChangeCalcDraw(nullptr, nullptr);
    // Old area first, new area last. The one between them is counted but its content is left open.
    ASSERT_EQ(Document.UpdNew.size(), 3u);
    EXPECT_EQ(Document.UpdNew.front(), (TRect{100, 100, 200, 200}));
    EXPECT_EQ(Document.UpdNew.back(), (TRect{300, 100, 400, 200}));

    // the range and scale reactions start from an empty new area
    Document.Calls.clear();
    element->PropertyChangeScale(nullptr);
    // Must be fatal, since front() on an empty list is undefined.
    ASSERT_FALSE(Document.Calls.isEmpty());
    EXPECT_EQ(Document.Calls.front(), QStringLiteral("ClearRectUpdNew"));
}

TEST_F(ElementCalculationTest, ProblemInfoFollowsTheErrorTable) {
    auto* log = Add<TCountingLog>(&Document, 0, 0, 100, 100);
    TQL_ProblemInfo info;
    // With a database this code would give 1189 and 1190, as the table below shows, so the 1184
    // proves that the link is checked before the code.
    log->CalcError = 3;
    log->GetProblemInfoFrameObjects(info);
    EXPECT_EQ(info.TheProblem, 1184) << "without a database the link problem comes first";
    EXPECT_EQ(info.TheLoesung, 3253);

    // The log only points at the database, which therefore has to outlive the calls below.
    auto database = CreateRoot<TQClass_Database>();
    log->Database = database.get();
    struct TCase {
        quint8 Error;
        quint16 Problem, Remedy;
    };
    // Codes 2 and 6 give the same pair as 0, the general 1180 with remedy 0. The others have a
    // problem and a remedy of their own.
    const TCase cases[] = {{0, 1180, 0},    {1, 1194, 1195}, {2, 1180, 0},     {3, 1189, 1190},  {4, 1191, 1188},
                           {5, 1192, 1190}, {7, 1235, 1236}, {10, 1312, 1313}, {11, 1588, 1589}, {6, 1180, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Error);
        log->CalcError = c.Error;
        // The same info object is used for each case, so text from an earlier problem must be
        // cleared by the call and not shown with the next one.
        info.TheProblemStr = QStringLiteral("left over");
        log->GetProblemInfoFrameObjects(info);
        EXPECT_EQ(info.TheProblem, c.Problem);
        EXPECT_EQ(info.TheLoesung, c.Remedy);
        EXPECT_TRUE(info.TheProblemStr.isEmpty());
    }
    log->HandleProblemInfo(info);
    EXPECT_EQ(info.TheProblem, 1180) << "the base problem information";
}

TEST_F(ElementCalculationTest, PageCountsComeFromTheFlexPages) {
    auto groupRoot = CreateRoot<TTestGroup>();
    auto* log = Add<TTestLogElement>(groupRoot.get(), 0, 0, 100, 100);
    // Without flex pages an element still counts as one page, whereas the master's count is 0.
    // Code that loops over pages has to know which of the two it asks.
    EXPECT_EQ(log->CALC_GetPageCount(), 1);
    EXPECT_EQ(log->CALC_GetMasterPageCount(), 0);
    EXPECT_EQ(log->CALC_GetMasterDepthUnitSymbol(), QStringLiteral("m"));
    TFlexPages pages;
    // The group keeps a plain pointer to this local, and the count is read through it at each
    // call.
    pages.PageCount = 7;
    groupRoot->FlexPages = &pages;
    groupRoot->Master = log;
    EXPECT_EQ(log->CALC_GetPageCount(), 7);
    EXPECT_EQ(log->CALC_GetMasterPageCount(), 7);
    // a following element is on the master's pages
    auto* follower = Add<TTestLogElement>(groupRoot.get(), 200, 0, 100, 100);
    // Pages count from 1 and the last one is included: 7 is on, 8 is off.
    EXPECT_TRUE(follower->DRAW_IsOnPage(7));
    EXPECT_FALSE(follower->DRAW_IsOnPage(8));
    groupRoot->Master = nullptr;
    // Here the group has no master; the element's own flag is enough to make it use the page
    // count.
    log->IsMaster = true;
    EXPECT_TRUE(log->DRAW_IsOnPage(7));
    EXPECT_FALSE(log->DRAW_IsOnPage(8));
    groupRoot->Master = log;
    // without scale parameters the page limits are 0
    EXPECT_EQ(log->GetPageBeg(1), 0);
    EXPECT_EQ(log->CALC_GetMasterPageEndDepth(1), 0);
}

using DocumentCalculationTest = DocumentEditingTest;

TEST_F(DocumentCalculationTest, PageCountIsTheLargestOfTheTopLevelElements) {
    auto* first = Add<TPagedElement>(0, 0, 100, 100);
    auto* second = Add<TPagedElement>(200, 0, 100, 100);
    // A plain element without flex pages of its own, mixed in so that the maximum is also taken
    // over such elements.
    Add(400, 0, 100, 100);
    first->Pages.PageCount = 3;
    second->Pages.PageCount = 5;
    Doc->SetActiveGraphPage(1);
    Doc->SetGRLPagesC();
    EXPECT_EQ(Doc->GraphicPage()->PageInformation.PageCount, 5);
    Doc->SetActiveGraphPage(5);
    // The maximum drops from 5 to max(3, 2) = 3 while page 5 is active, so the active page must be
    // pulled back to 3 as well.
    second->Pages.PageCount = 2;
    Doc->SetGRLPagesC();
    EXPECT_EQ(Doc->GraphicPage()->PageInformation.PageCount, 3);
    EXPECT_EQ(Doc->GetActiveGraphPage(), 3);
}

TEST_F(DocumentCalculationTest, CalcAllDrawRecalculatesEveryTopLevelElementWhenUnbound) {
    auto* first = Add<TCountingRectangle>(0, 0, 10, 10);
    auto* second = Add<TCountingLog>(20, 0, 10, 10);
    QImage image(10, 10, QImage::Format_ARGB32);
    // Declared after the image and so destroyed before it, as a painter must not outlive the
    // device it paints on.
    QPainter painter(&image);
    Doc->CalcAllDraw(&painter, false);
    EXPECT_EQ(first->CalcDraws, 1);
    EXPECT_EQ(second->CalcDraws, 1);
    EXPECT_EQ(second->ExtR, (TRect{20, 0, 30, 10}));
}

// Calls CheckTextAlign once for each row. It reads the three screen fields, writes the block's top
// through its last argument and moves ScreenActTextBegin on to where the next text may start.
TEST_F(ElementCalculationTest, TextAlignInAnInterval) {
    struct TCase {
        int Align;
        bool AllowHoles;
        int Begin, PictureBegin, TextEnd, Netto, Block;
        int ExpectedTop, ExpectedNext;
    };
    // The next start is the larger of the interval end and start + net height: 150 + 50 = 200
    // beats 170 in the second row. Centring gives 100 + (200 - 40) / 2 = 180, or 100 + (50 - 40) /
    // 2 = 105 when the net height replaces a shorter interval. Bottom is 300 - 40 = 260. A hole
    // needs 150 + 50 to fit before the end, which holds for 300 but not for 120.
    const TCase cases[] = {
        {1, false, 100, 150, 300, 50, 40, 150, 300}, // pushed to the picture; next at the interval end
        {1, false, 100, 150, 170, 50, 40, 150, 200}, // a short interval: next after the net height
        {2, false, 100, 100, 300, 50, 40, 180, 300}, // centred in the interval
        {2, false, 100, 100, 130, 50, 40, 105, 150}, // shorter than the net height: centred in it
        {3, false, 100, 100, 300, 50, 40, 260, 300}, // bottom
        {1, true, 100, 150, 300, 50, 40, 150, 300},  // a hole: moves down to the picture
        {1, true, 100, 150, 120, 50, 40, 100, 150},  // no room for a hole: stays
        {7, false, 100, 150, 300, 50, 40, -1, 150},  // only the first step
    };
    auto* element = Add<TTestLogElement>(&Document, 0, 0, 100, 100);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Align * 1000 + c.TextEnd);
        // Has to be set again for each row because the call changes it.
        element->ScreenActTextBegin = c.Begin;
        element->ScreenRealPictureBegin = c.PictureBegin;
        element->ScreenActTextEnd = c.TextEnd;
        // A value no alignment yields here, so the row with alignment 7 can show that the top was
        // not written.
        int top = -1;
        element->CheckTextAlign(c.Align, c.AllowHoles, c.Netto, c.Block, top);
        EXPECT_EQ(top, c.ExpectedTop);
        EXPECT_EQ(element->ScreenActTextBegin, c.ExpectedNext);
    }
}

TEST_F(ElementCalculationTest, AutomaticScalesRoundUpToTheirStepAndStayIn16Bits) {
    // A value already on its step stays, as 20 and 100 do; the others go up to the next one: 21 to
    // 30, 101 to 125, 1234 to 1500. The step grows with the value. The last three rows hold the
    // result at the 16-bit limit, and the largest 32-bit input would wrap to a small number if a
    // step were simply added.
    const std::pair<quint32, quint32> cases[] = {
        {1234, 1500}, {20, 20},    {21, 30},       {19, 20},       {1, 5},         {100, 100},
        {101, 125},   {999, 1000}, {10001, 11000}, {65535, 65535}, {70000, 65535}, {0xFFFFFFFFu, 65535},
    };
    for (const auto& [candidate, expected] : cases)
        EXPECT_EQ(TQClass_GraphicElementar::RoundedAutoScale(candidate), expected) << candidate;
}

TEST_F(ElementCalculationTest, BreakStepsAndUserBreakPages) {
    // The step is the first one larger than a twentieth of the length: 9 / 20 = 0.45 gives 0.5 and
    // 1 / 20 = 0.05 gives 0.1. A length of 2000 gives 100 although 2000 / 20 is already 100.
    EXPECT_DOUBLE_EQ(TQClass_GraphicElementar::PageBreakStep(9), 0.5);
    EXPECT_DOUBLE_EQ(TQClass_GraphicElementar::PageBreakStep(2000), 100);
    EXPECT_DOUBLE_EQ(TQClass_GraphicElementar::PageBreakStep(1), 0.1);
    EXPECT_DOUBLE_EQ(TQClass_GraphicElementar::PageBreakStep(20), 2) << "1 is not larger than 20 / 20";

    // 95 / 10 = 9.5 is rounded up to 10 pages, while an exact 100 / 10 adds no empty page at the
    // end.
    EXPECT_EQ(TQClass_GraphicElementar::UserBreakPageCount(95, 10), 10);
    EXPECT_EQ(TQClass_GraphicElementar::UserBreakPageCount(100, 10), 10);
    // The count is not cut at MaxCalcPages, so the caller has to compare it with the limit before
    // making pages.
    EXPECT_GT(TQClass_GraphicElementar::UserBreakPageCount(10005, 10), TQClass_GraphicElementar::MaxCalcPages);
    // A page length of 0 gives no pages instead of a division by zero.
    EXPECT_EQ(TQClass_GraphicElementar::UserBreakPageCount(100, 0), 0);
    // The quotient overflows a double to infinity, and converting that to an integer is undefined
    // in C++. The count has to stop at the largest qint64 before the conversion.
    EXPECT_EQ(TQClass_GraphicElementar::UserBreakPageCount(1e300, 1e-300), std::numeric_limits<qint64>::max());
}

TEST_F(ElementCalculationTest, LayersAreClippedToThePage) {
    struct TCase {
        double PageStart, PageEnd, LayerStart, LayerEnd;
        bool OnPage;
        double Start, End;
    };
    // Each ordering comparison with NaN is false, so the order in which the clipping compares its
    // values decides what an undefined start does.
    const double nan = std::nan("");
    // The visible part runs from the larger start to the smaller end: 5 to 7 on the page 6 to 16
    // becomes 6 to 7. Merely touching a page edge does not count, so a layer that ends at 6 does
    // not show up on this page as a strip of no height.
    const TCase cases[] = {
        {6, 16, 5, 7, true, 6, 7},     {6, 16, 2, 6, false, 0, 0},  // ends exactly at the page start
        {6, 16, 16, 20, false, 0, 0},                               // starts exactly at the page end
        {6, 16, 15, 20, true, 15, 16}, {6, 16, 0, 30, true, 6, 16}, // covers the page
        {6, 6, 5, 7, false, 0, 0},                                  // an empty page
        {6, 16, nan, 7, true, 6, 7},                                // an undefined start lies above every depth
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.LayerStart * 100 + c.LayerEnd);
        double start = 0;
        double end = 0;
        EXPECT_EQ(
            TQClass_GraphicElementar::ClipLayerToPage(c.PageStart, c.PageEnd, c.LayerStart, c.LayerEnd, start, end),
            c.OnPage);
        // For a layer off the page only the result is fixed; the start and end it leaves behind
        // are not to be relied on.
        if (!c.OnPage) continue;
        EXPECT_DOUBLE_EQ(start, c.Start);
        EXPECT_DOUBLE_EQ(end, c.End);
    }
}

TEST_F(ElementCalculationTest, BaseCorrectionKeepsTheContentTop) {
    auto* log = Add<TBasedLog>(&Document, 0, 100, 100, 500);
    // A base appears, goes away and then stays at 0. The last pass repeats the same value to show
    // that the correction does not add up over several runs.
    for (int base : {40, 0, 0}) {
        SCOPED_TRACE(base);
        log->Base = base;
        log->CorrectBasePY(nullptr);
        EXPECT_EQ(log->GetBasic()->BasePY(), base);
        // The content top stays at 100 and the bottom edge at 100 + 500 = 600, so a change of the
        // base height moves only the upper edge of the element.
        EXPECT_EQ(log->GetBasic()->BeginPY(), 100);
        EXPECT_EQ(log->GetBasic()->YPos() + log->GetBasic()->YWide(), 600);
        EXPECT_EQ(log->InnerBottom, log->GetBasic()->YWide());
    }
}

TEST_F(ElementCalculationTest, DepthTextsShowDepthElevationOrBoth) {
    auto* log = Add<TBasedLog>(&Document, 0, 0, 100, 100);
    // The expected texts use the default locale, so the test does not depend on the decimal
    // separator of the machine.
    const QLocale locale;
    const QString depth = locale.toString(12.0, 'f', 2);
    const QString elevation = locale.toString(88.0, 'f', 2);
    // The third argument is taken off the depth, 12.5 - 0.5 = 12, and the elevation is what
    // remains of the second, 100 - 12 = 88. The last argument is the number of decimals.
    EXPECT_EQ(log->GetAngleTiefenText(12.5, 100, 0.5, 2), depth);
    log->Absolute = true;
    EXPECT_EQ(log->GetAngleTiefenText(12.5, 100, 0.5, 2), elevation);
    // Absolute is still true at this point, so the result also shows that the choice of both texts
    // wins over elevation alone.
    log->Both = true;
    EXPECT_EQ(log->GetAngleTiefenText(12.5, 100, 0.5, 2), depth + QStringLiteral(" (") + elevation + ")");
}

TEST_F(ElementCalculationTest, CalculationWithoutScaleParametersStopsCleanly) {
    auto groupRoot = CreateRoot<TTestGroup>();
    auto* log = Add<TTestLogElement>(groupRoot.get(), 0, 100, 100, 500);
    log->GetBasic()->SetBasePY(20);
    // Set to the opposite of what is expected, since otherwise a calculation that returned without
    // resetting anything would pass.
    log->CalcOK = true;
    log->CalcError = 4;
    log->DoCalculation(nullptr, false);
    // The early stop is visible only in CalcOK. CalcError goes back to 0, so a caller cannot
    // detect this case from the error code.
    EXPECT_FALSE(log->CalcOK);
    EXPECT_EQ(log->CalcError, 0);
    // stored properties stay as they were
    EXPECT_EQ(log->GetBasic()->ElementRectangle(), (TRect{0, 100, 100, 500}));
    EXPECT_EQ(log->GetBasic()->BasePY(), 20);
    // Without scale parameters the factors are a neutral 1, so code that multiplies or divides by
    // them still gets usable values.
    EXPECT_DOUBLE_EQ(log->GetOutScaleFromFrame(), 1);
    EXPECT_DOUBLE_EQ(log->GetAngleFactorFromFrame(), 1);
    EXPECT_DOUBLE_EQ(log->GetDepthFactorFromFrame(), 1);
}

} // namespace
} // namespace quarvo::test
