// The site plan without a database: the scale series, the frame limits, the paper positions, the label search, the
// frame elements, the symbol size rule, the scenes and their scenario files, and the quick view's scale.
#include "support/QuarvoTest.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawText.h"
#include "platform/StringList.h"
#include "primitives/TQClass_TextOut.h"
#include "sections/SectionMessages.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The fixture builds a bare graphic document and reaches its master site plan and that plan's
// parameters through it, so no database, window or page layout is needed. The tests set limits,
// scales and positions directly, run one calculation step and compare numbers. Lengths on the map
// are metres and lengths on paper are page units of 0.1 mm, so at 1:10000 one metre is one page
// unit, which keeps most expected values readable.
class SitePlanCalculationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = CreateRoot<TQClass_Graphic>();
        // Index 9 yields the master plan, while further plans are added to the collection at index
        // 14. A failed assertion here ends SetUp, and GoogleTest then skips the test body, so no
        // test runs with a null Plan or Params.
        Plan = Document->GetObjectAs<TQClass_SitePlan>(9);
        ASSERT_NE(Plan, nullptr) << "the document holds its master site plan";
        Params = Plan->GetSitePlanParams();
    }
    // Adds an object that the plan's own list holds; the returned pointer is for access only. The
    // list is not told of the change, so a test that needs the objects' extent or their order
    // calls HandleObjectsChange itself afterwards.
    TQClass_SitePlanObject* AddObject(double X, double Y) {
        auto* object = Plan->GetSitePlanObjects()->AddClassToCollection<TQClass_SitePlanObject>();
        object->SetXCoord(X);
        object->SetYCoord(Y);
        object->TransGauss(0);
        return object;
    }
    // The frame scene's frame with a layer of its own.
    TQClass_SitePlanFrame* Frame() {
        // The frame is expected in scene 0, as the default scene list has it. With another scene
        // type in first place the cast would give null and the callers, which do not check, would
        // crash.
        TQClass_SitePlanScene* scene = Plan->GetSitePlanScenes()->Scene(0);
        return dynamic_cast<TQClass_SitePlanFrame*>(scene->GetSceneObject());
    }
    // The texts and the lines that the frame builds, as "x,y text" and "x,y,w,h".
    void BuildFrame(QStringList& Texts, QStringList& Lines) {
        TQClass_GraphicObjects* elements = Document->GraphicObjects();
        // The document's element list is shared by the calls, so it is emptied first; otherwise
        // the elements of an earlier build would be read again. The two output lists are only
        // appended to and must be emptied by the caller.
        elements->FreeAll();
        // The frame covers 2500.5 to 5000 m in both directions at 1:10000 on a map of 2500 by 2500
        // page units with its corner at 0,0. The odd lower limit puts grid lines on half units, so
        // rounding shows in the results.
        Frame()->GetElementList(elements, 1, 2500.5, 5000, 2500.5, 5000, 10000, 1, false, 0, 0, 2500, 2500, 0, 0);
        for (int i = 0; i < elements->Count(); ++i) {
            // Text elements give only their string; everything else counts as a line and gives its
            // start and its extent. A vertical line therefore has a width of 0, as in
            // "500,0,0,2500".
            TQClass_GraphicElementar* element = elements->ElementAt(i);
            const TQClass_GraphicBasic* b = element->GetBasic();
            if (auto* text = dynamic_cast<TQClass_DrawText*>(element))
                Texts << text->GetTextOut()->TextParams()->Text();
            else
                Lines << QStringLiteral("%1,%2,%3,%4").arg(b->XPos()).arg(b->YPos()).arg(b->XWide()).arg(b->YWide());
        }
    }

    // The only owning pointer of the fixture. Plan and Params point into this document and must
    // not be used once it is replaced or destroyed.
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_SitePlan* Plan = nullptr;
    TQClass_SitePlanParams* Params = nullptr;
};

TEST_F(SitePlanCalculationTest, TheScaleSnapsUpwardsToTheSeries) {
    struct Case {
        double Raw;
        const char* Series;
        double Expected;
    };
    // The series is repeated in each power of ten: 3700 lies between 2000 and 5000 and gives 5000,
    // 5001 passes the last step and gives 10000. A value on a step stays, and the order of the
    // entries does not matter. "2.5" is not used as a step, so 150 goes on to 500. A series
    // without a usable entry leaves the value as it is, and so does a value as large as 1e21.
    for (const Case& c : {Case{15000, "1,2,5", 20000}, Case{3700, "1,2,5", 5000}, Case{5000, "1,2,5", 5000},
                          Case{5001, "1,2,5", 10000}, Case{150, "5,2,1", 200}, Case{150, "1,2.5,5", 500},
                          Case{150, "", 150}, Case{150, "a,b", 150}, Case{1e21, "1,2,5", 1e21}})
        EXPECT_DOUBLE_EQ(TQClass_SitePlanParams::SnapToScaleSeries(c.Raw, QString::fromLatin1(c.Series)), c.Expected)
            << c.Raw << " " << c.Series;
    // 1000 m on 1000 page units (10 cm) is 1:10000; 1200 m needs 1:12000, snapped to 1:20000
    Params->SetDefineMapSize(true);
    // Both directions are checked and the one that needs the smaller-scale map decides. In the
    // first call the easting needs 1:10000, in the second the northing needs 1:12000, which then
    // goes through the scale series.
    EXPECT_DOUBLE_EQ(Params->CalculateMinScale(0, 1000, 0, 500), 10000);
    EXPECT_DOUBLE_EQ(Params->CalculateMinScale(0, 500, 0, 1200), 20000);
}

TEST_F(SitePlanCalculationTest, FrameLimitsRoundToTheStep) {
    struct Case {
        double Min;
        double Max;
        double FinalMin;
        double FinalMax;
    };
    // The lower limit is rounded down and the upper one up to a step of 1000, so the frame never
    // cuts the wanted area: 1999 to 5000 gives 1000 to 5000, and 5000.5 gives 6000. Limits already
    // on a step are not pushed out by another one.
    for (const Case& c : {Case{1999, 5000, 1000, 5000}, Case{2000, 5000.5, 2000, 6000}, Case{0, 1, 0, 1000},
                          Case{1000, 4000.2, 1000, 5000}}) {
        Params->SetMinRP(c.Min);
        Params->SetMaxRP(c.Max);
        Params->SetMinHP(c.Min);
        Params->SetMaxHP(c.Max);
        Plan->CalculateFinalFrame();
        EXPECT_DOUBLE_EQ(Params->FinalMinR, c.FinalMin) << c.Min;
        EXPECT_DOUBLE_EQ(Params->FinalMaxR, c.FinalMax) << c.Max;
        EXPECT_DOUBLE_EQ(Params->FinalMaxH, c.FinalMax) << c.Max;
    }
    // a single object is widened by 50 on each side
    AddObject(3000, 7000);
    // The list must take in the new object before its extent is used for the frame below. With one
    // object the extent is a point, 3000/7000, and a frame without width or height could not be
    // scaled.
    Plan->GetSitePlanObjects()->HandleObjectsChange();
    // Rounding is turned off so that the widened limits show exactly, 3000 - 50 = 2950 and 3000 +
    // 50 = 3050.
    Params->SetRoundMapLimits(false);
    Plan->SetFrameToObjectMax();
    EXPECT_DOUBLE_EQ(Params->MinRP(), 2950);
    EXPECT_DOUBLE_EQ(Params->MaxRP(), 3050);
    EXPECT_DOUBLE_EQ(Params->MinHP(), 6950);
    EXPECT_DOUBLE_EQ(Params->MaxHP(), 7050);
}

// A comparison with NaN is false, so a fit that repeats until its frame covers the limits would
// have no natural end. Coming back from the first CalculateFinalFrame at all is the main point
// here; the flag then shows that the fit was still marked as done.
TEST_F(SitePlanCalculationTest, AGridFitWithLimitsThatAreNoNumbersEnds) {
    Params->SetAutoFrame(true);
    Params->SetDefineMapSize(true);
    auto* grid = Frame()->Grid();
    grid->SetUseStepCount(true);
    grid->SetStepCount(4);
    Params->SetMinRP(std::numeric_limits<double>::quiet_NaN());
    Params->SetMaxRP(5000);
    Params->SetMinHP(0);
    Params->SetMaxHP(1000);
    Plan->CalculateFinalFrame();
    EXPECT_TRUE(Params->FinalValuesFited);
    // with sound limits the fitted frame covers them in whole steps
    Params->SetMinRP(1200);
    Params->SetMaxRP(4800);
    Plan->CalculateFinalFrame();
    EXPECT_LE(Params->FinalMinR, 1200);
    EXPECT_GE(Params->FinalMaxR, 4800);
    EXPECT_LE(Params->FinalMinH, 0);
    EXPECT_GE(Params->FinalMaxH, 1000);
    EXPECT_GT(Params->FitStepWide, 0);
    // With a step count the frame's width follows from the steps: four steps of the fitted width
    // span it exactly, even though the wanted range is only 3600 m.
    EXPECT_DOUBLE_EQ(Params->FinalMaxR - Params->FinalMinR, 4 * Params->FitStepWide);
}

TEST_F(SitePlanCalculationTest, PaperPositionsIncludeTheLimitsAndTurnInTheSouth) {
    TQClass_SitePlanObject* edge = AddObject(1000, 2000);
    TQClass_SitePlanObject* low = AddObject(1500, 1000);
    TQClass_SitePlanObject* outside = AddObject(999.9, 1500);
    // frame 1000..2000 x 1000..2000 at 1:10000: 1 m is one page unit
    for (bool south : {false, true}) {
        // The paper position is the distance from the frame's corner plus the offset 100/50. For
        // this object the easting distance is 0, which gives 100. In the north the distance is
        // taken from the upper northing, 2000 - 2000, giving 50; in the south from the lower one,
        // 2000 - 1000, giving 1050. Objects exactly on a limit belong to the frame.
        EXPECT_TRUE(edge->CheckObjectInFinalPlan(1000, 2000, 1000, 2000, 1, 1, 100, 50, south));
        EXPECT_EQ(edge->FinalPapX, 100);
        EXPECT_EQ(edge->FinalPapY, south ? 1050 : 50);
        EXPECT_TRUE(low->CheckObjectInFinalPlan(1000, 2000, 1000, 2000, 1, 1, 100, 50, south));
        EXPECT_EQ(low->FinalPapY, south ? 50 : 1050) << "in the south the smallest northing is at the top";
        EXPECT_FALSE(outside->CheckObjectInFinalPlan(1000, 2000, 1000, 2000, 1, 1, 100, 50, south));
    }
    // a position beyond 32 bits leaves the object outside
    EXPECT_FALSE(low->CheckObjectInFinalPlan(1000, 2000, 1000, 2000, 1e-9, 1, 0, 0, false));
}

// Places symbols directly in page units and so skips the step from ground to paper. That lets the
// label tests give exact rectangles for CalcPlace, which answers 2 for a label with a place and 0
// for one that fits nowhere.
class SitePlanLabelTest : public SitePlanCalculationTest {
protected:
    // An object inside the frame whose 20 x 20 symbol lies at the point.
    TQClass_SitePlanObject* Placed(int X, int Y) {
        // The values double as ground coordinates, but the label search works with the paper
        // values set below, which have to be filled in by hand because no frame calculation runs
        // here.
        TQClass_SitePlanObject* object = AddObject(X, Y);
        object->IsInFinalPlan = true;
        object->FinalPapX = X;
        object->FinalPapY = Y;
        object->SymbolRect = {X - 10, Y - 10, X + 10, Y + 10};
        return object;
    }
    TRect Map{0, 0, 2000, 2000};
    TSitePlanPlaceSettings Settings;
};

TEST_F(SitePlanLabelTest, TheFirstObjectTakesDirectionOneAndTheSecondAvoidsIt) {
    TQClass_SitePlanObject* first = Placed(1000, 1000);
    TQClass_SitePlanObject* second = Placed(1000, 1000);
    TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
    // The search runs once by scanning the objects and once over the index, and both ways have to
    // meet the same expectations. The flags are cleared first, since a label left from the scan
    // would otherwise still stand in the way in the second round.
    for (bool indexed : {false, true}) {
        first->TextPosCalculated = second->TextPosCalculated = false;
        if (indexed) objects->BuildPlaceIndex();
        TSitePlanPlace place;
        ASSERT_EQ(objects->CalcPlace(*first, 30, 100, Map, Settings, place), 2);
        EXPECT_EQ(place.Direction, 1);
        // The symbol's upper right corner is 1010/990. The label's lower left corner lies 6 + 5 =
        // 11 units off it, at 1021/979. With a width of 100 and a height of 30, and right and
        // bottom edges counted as exclusive, this gives 1021 to 1122 and 949 to 980.
        EXPECT_EQ(first->TextRect, (TRect{1021, 949, 1122, 980}));
        EXPECT_EQ(place.G, (TPoint{1010 + 6 + 5, 990 - 6 - 5}));
        EXPECT_EQ(place.D, (TPoint{1016, 984})) << "the tag line stops the gap short of the label";
        EXPECT_EQ(place.DTo, (TPoint{1025, 975}));
        // CalcPlace only fills in the rectangle; the label becomes an obstacle for others once the
        // flag is set. NoteTextPlaced comes after it so that the index, when there is one, learns
        // of the new rectangle as well.
        first->TextPosCalculated = true;
        objects->NoteTextPlaced(*first);
        // the second object avoids the first one's symbol and placed label
        ASSERT_EQ(objects->CalcPlace(*second, 30, 100, Map, Settings, place), 2) << indexed;
        EXPECT_NE(place.Direction, 1);
        const TRect& a = first->TextRect;
        const TRect& b = second->TextRect;
        // Two rectangles overlap when each begins before the other ends in both directions. The
        // strict comparison lets them share an edge, which fits the exclusive right and bottom
        // edges.
        EXPECT_FALSE(a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom);
        // The index describes the rectangles of this round only and is dropped before the flags
        // and labels change again.
        objects->DropPlaceIndex();
    }
}

TEST_F(SitePlanLabelTest, ALabelAvoidsSymbolsAndPlacedLabels) {
    TQClass_SitePlanObject* object = Placed(1000, 1000);
    // a symbol right of the point blocks the right-hand directions at the first distance
    Placed(1060, 985);
    TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
    for (bool indexed : {false, true}) {
        if (indexed) objects->BuildPlaceIndex();
        TSitePlanPlace place;
        ASSERT_EQ(objects->CalcPlace(*object, 30, 100, Map, Settings, place), 2);
        EXPECT_NE(place.Direction, 1);
        const TQClass_SitePlanObject* other = objects->Object(1);
        const TRect& t = object->TextRect;
        const TRect& s = other->SymbolRect;
        EXPECT_FALSE(t.Left < s.Right && s.Left < t.Right && t.Top < s.Bottom && s.Top < t.Bottom)
            << "direction " << place.Direction;
        objects->DropPlaceIndex();
    }
    // a label wider than the map fits nowhere
    TSitePlanPlace place;
    EXPECT_EQ(objects->CalcPlace(*object, 30, 3000, Map, Settings, place), 0);
    // The same label of 3000 units on a map of 2000 gets a place as soon as the map's limits are
    // ignored. The setting stays on for the call after it.
    Settings.IgnoreLimit = true;
    EXPECT_EQ(objects->CalcPlace(*object, 30, 3000, Map, Settings, place), 2);
    // no text at all counts as placed in direction 1
    EXPECT_EQ(objects->CalcPlace(*object, 0, 0, Map, Settings, place), 2);
    EXPECT_EQ(place.Direction, 1);
}

TEST_F(SitePlanLabelTest, AMaximumTagLineAtOrBelowTheFirstDistanceStillTriesTheFirstDistance) {
    TQClass_SitePlanObject* object = Placed(1000, 1000);
    TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
    // At 0 and at the starting distance a loop that tests the maximum before its first try would
    // place nothing. The expected tag line start, 6 units off the symbol's corner, shows that one
    // round is made in both cases.
    for (int maximum : {0, Settings.BegDiff}) {
        SCOPED_TRACE(maximum);
        Settings.MaxDiff = maximum;
        TSitePlanPlace place;
        ASSERT_EQ(objects->CalcPlace(*object, 30, 100, Map, Settings, place), 2);
        EXPECT_EQ(place.Direction, 1);
        EXPECT_EQ(place.D, (TPoint{1016, 984})) << "at the first distance";
    }
}

TEST_F(SitePlanCalculationTest, TheFrameBuildsBordersGridLinesAndLabels) {
    TQClass_SitePlanGrid* grid = Frame()->Grid();
    TQClass_SitePlanGridText* text = Frame()->GridText();
    // Only the labels at the bottom stay on, so the text list holds each easting once and the
    // ticks come from one side.
    text->SetTopGridText(false);
    text->SetLeftGridText(false);
    text->SetRightGridText(false);
    grid->SetDrawHorizontalGrid(false);
    QStringList texts;
    QStringList lines;
    BuildFrame(texts, lines);
    // 1:10000, 1 m = one page unit, the map 2500 wide from easting 2500.5: 3000 lies at 499.5 -> 500 (to even)
    EXPECT_EQ(texts, QStringList({QStringLiteral("3000"), QStringLiteral("4000"), QStringLiteral("5000")}));
    EXPECT_TRUE(lines.contains(QStringLiteral("500,0,0,2500"))) << lines.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("1500,0,0,2500")));
    EXPECT_EQ(lines.count(QStringLiteral("2500,0,0,2500")), 1) << "the right border, no grid line on the limit";
    // A label on the limit is still written and gets its tick although the grid line there is left
    // out, because the border already lies at that place. The tick begins at the bottom border,
    // 2500, and is 20 units long.
    EXPECT_TRUE(lines.contains(QStringLiteral("2500,2500,0,20"))) << "the bottom tick of the label 5000";

    // step count 0: the borders only
    grid->SetUseStepCount(true);
    grid->SetStepCount(0);
    // The assignments empty both lists before the call and pass on the lists themselves, so the
    // result holds this build only. The same form is used for the builds below.
    BuildFrame(texts = {}, lines = {});
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(lines.size(), 4);
    // 500 steps in the easting: nothing there, the northing lines stay
    grid->SetUseStepCount(false);
    // A step of 5 m over 2499.5 m gives about 500 lines in each direction. Such a dense grid is
    // dropped as a whole, labels included, and only the four borders remain.
    grid->SetGridStep(5);
    grid->SetDrawHorizontalGrid(true);
    BuildFrame(texts = {}, lines = {});
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(lines.size(), 4) << "500 steps in each direction give no lines";
    grid->SetGridStep(1000);
    BuildFrame(texts = {}, lines = {});
    // The total is 11: four borders, the lines at 3000 and 4000 in each direction, and the bottom
    // ticks at 3000, 4000 and 5000.
    EXPECT_EQ(lines.size(), 4 + 2 + 2 + 3) << "borders, two lines in each direction, three ticks";
    // no document, no scale: nothing
    auto lone = CreateRoot<TQClass_SitePlanFrame>();
    lone->GetElementList(Document->GraphicObjects(), 1, 0, 10, 0, 10, 1000, 1, false, 0, 0, 100, 100, 0, 0);
    Document->GraphicObjects()->FreeAll();
    // Here the frame has its document but the scale is 0, which would otherwise be a divisor. The
    // element list stays empty; not even the borders are drawn.
    Frame()->GetElementList(Document->GraphicObjects(), 1, 0, 10, 0, 10, 0, 1, false, 0, 0, 100, 100, 0, 0);
    EXPECT_EQ(Document->GraphicObjects()->Count(), 0);
}

TEST_F(SitePlanCalculationTest, ASymbolSizeFromDataBelowTwoOrNoNumberIsTwoMillimetres) {
    struct Case {
        const char* Text;
        int Size;
    };
    // The text is in millimetres and the size in tenths of them, so "3.5" gives 35 and "0.2" gives
    // the smallest size, 2. "0.1" would give 1 and falls back to 20, as do text that is no number,
    // an empty text and a value too large for the result.
    for (const Case& c :
         {Case{"0.1", 20}, Case{"abc", 20}, Case{"", 20}, Case{"0.2", 2}, Case{"3.5", 35}, Case{"1e12", 20}})
        EXPECT_EQ(TQClass_SitePlanSizeType::SizeFromData(QString::fromLatin1(c.Text)), c.Size) << c.Text;
}

TEST_F(SitePlanCalculationTest, ScenesDefaultsNewListAndGridStepCount) {
    TQClass_SitePlanScenes* scenes = Plan->GetSitePlanScenes();
    ASSERT_EQ(scenes->Count(), 4);
    EXPECT_EQ(scenes->Scene(0)->SceneType(), TQL_OType::QLOT_DrawRectangle);
    EXPECT_EQ(scenes->Scene(1)->SceneType(), TQL_OType::QLOT_DrawSymbol);
    EXPECT_EQ(scenes->Scene(2)->SceneType(), TQL_OType::QLOT_DrawLine);
    EXPECT_EQ(scenes->Scene(3)->SceneType(), TQL_OType::QLOT_DrawText);
    EXPECT_EQ(scenes->Scene(3)->SceneName(), QStringLiteral("Borehole name"));
    EXPECT_EQ(dynamic_cast<TQClass_TextOut*>(scenes->Scene(3)->GetSceneObject())->TextParams()->Text(),
              QStringLiteral("$LONGNAME$"));
    EXPECT_EQ(scenes->GetLayersIDs(), QStringLiteral("0,0,0,0"));

    auto offered = CreateRoot<TQClass_QuarvoCollection>();
    EXPECT_EQ(scenes->ListViewUI_SelectNewClass(offered.get()), QStringLiteral("New"));
    EXPECT_EQ(offered->Count(), 3) << "no second tag line is offered";
    // Only one tag line scene is allowed, so the type is offered again once the existing one is
    // removed. The collection is emptied before the second request because the call adds to what
    // is there.
    scenes->FreeI(scenes->Scene(2));
    offered->FreeAll();
    scenes->ListViewUI_SelectNewClass(offered.get());
    EXPECT_EQ(offered->Count(), 4);

    EXPECT_EQ(scenes->MinGridStepCount(), 0);
    TQClass_SitePlanScene* second = scenes->AddScene(QStringLiteral("Second"), TQL_OType::QLOT_DrawRectangle);
    dynamic_cast<TQClass_SitePlanFrame*>(second->GetSceneObject())->Grid()->SetUseStepCount(true);
    dynamic_cast<TQClass_SitePlanFrame*>(second->GetSceneObject())->Grid()->SetStepCount(3);
    Frame()->Grid()->SetUseStepCount(true);
    // Frames that do not use a step count are left out, which is why the result was 0 before. Now
    // both frames use one and the smaller usable count, the 3 of the second frame, is returned.
    EXPECT_EQ(scenes->MinGridStepCount(), 3);
}

TEST_F(SitePlanCalculationTest, ScenarioFilesRoundTripAndVersionSixteenReadsWithModeZero) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Plan.QPZ");
    TQClass_SitePlanScenes* scenes = Plan->GetSitePlanScenes();
    scenes->Scene(3)->SetSceneName(QStringLiteral("Label"));
    scenes->SaveQuarvoClassToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // old id 3109, the identifier, versions 0 and 18
    EXPECT_EQ(bytes.left(2), QByteArray::fromHex("250c"));
    EXPECT_EQ(bytes.mid(4, 15), QByteArray("Quarvo20-PSCENE"));
    EXPECT_EQ(bytes.mid(19, 2), QByteArray::fromHex("0012"));

    auto loaded = CreateRoot<TQClass_SitePlanScenes>();
    loaded->LoadQuarvoClassFromFile(path, true);
    ASSERT_EQ(loaded->Count(), 4);
    EXPECT_EQ(loaded->Scene(3)->SceneName(), QStringLiteral("Label"));

    // the same file marked version 15 is no older object stream and is refused, 16 reads with the string mode 0 and
    // leaves 3
    QByteArray older = bytes;
    older[20] = 15;
    QFile oldFile(path);
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(older);
    oldFile.close();
    EXPECT_THROW(loaded->LoadQuarvoClassFromFile(path, true), EQuarvoError);
    // The string mode is a global setting of the streams. It has to be back at 3 even after the
    // exception, or every later read and write in the process would use the wrong text format.
    EXPECT_EQ(StreamStringMode, 3);

    // version 16: one scene whose name is a text of the older string mode (16-bit length, single bytes)
    QByteArray sixteen = bytes.left(21);
    sixteen[20] = 16;
    sixteen += QByteArray::fromHex("0100290101000000"     // the list, one item
                                   "0100280101000000"     // the scene, one item
                                   "020205004c6162656c"); // 2 SceneName "Label"
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(sixteen);
    oldFile.close();
    auto again = CreateRoot<TQClass_SitePlanScenes>();
    again->LoadQuarvoClassFromFile(path, true);
    EXPECT_EQ(StreamStringMode, 3);
    ASSERT_EQ(again->Count(), 1);
    EXPECT_EQ(again->Scene(0)->SceneName(), QStringLiteral("Label"));
}

TEST_F(SitePlanCalculationTest, TheGridOverPlacedRectanglesPlacesLikeTheScan) {
    // 300 objects in a 200 by 200 m cluster at 1:1000: labels compete and some fit nowhere
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(1000, 1200);
    for (int i = 0; i < 300; ++i) AddObject(coordinate(random), coordinate(random));
    TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
    objects->HandleObjectsChange();
    // At 1:1000 the 200 m become 2000 page units. The labels of 120 by 30 units take about a
    // quarter of that area, and as the points lie at random, many labels compete for the same
    // spot.
    Params->SetMapScale(1000);
    Params->SetRoundMapLimits(false);
    Params->SetMinRP(1000);
    Params->SetMaxRP(1200);
    Params->SetMinHP(1000);
    Params->SetMaxHP(1200);
    Plan->CalculateFinalFrame();
    const auto place = [&](bool AIndexed) {
        objects->UsePlaceIndex = AIndexed;
        for (int i = 0; i < objects->Count(); ++i) {
            // No symbols or texts are drawn here, so their sizes are set by hand. They are set
            // anew for each run so that both searches start from the same input.
            objects->Object(i)->SymbolDimension = {-10, -10, 10, 10};
            objects->Object(i)->CurrentTextW = 120;
            objects->Object(i)->CurrentTextH = 30;
        }
        Plan->CheckSitePlanPositions(TSitePlanChangeFlag::sitecfl_CalculationOptions);
        std::vector<std::pair<bool, TRect>> labels;
        for (int i = 0; i < objects->Count(); ++i)
            labels.emplace_back(objects->Object(i)->TextPosCalculated, objects->Object(i)->TextRect);
        return labels;
    };
    const auto indexed = place(true);
    const auto scanned = place(false);
    // Compares the flag and the rectangle of each object in list order. Any difference in the
    // order in which labels are tried would show here, since one label placed elsewhere changes
    // the room left for the following ones.
    EXPECT_EQ(indexed, scanned);
    const auto placed = std::count_if(indexed.begin(), indexed.end(), [](const auto& l) { return l.first; });
    EXPECT_GT(placed, 10);
    EXPECT_LT(placed, 300) << "the cluster is dense enough that some labels find no place";
}

TEST_F(SitePlanCalculationTest, TheDocumentsVariableGivesTheMasterPlansScale) {
    Params->SetMapScale(2500.6);
    TLTO_CalculatedLocTypeVars vars;
    Document->AppendMacroParameters(&vars);
    EXPECT_EQ(vars.GetValue(71), QStringLiteral("2501")) << "rounded, without decimals";
}

TEST_F(SitePlanCalculationTest, TheDocumentListsAndFindsItsPlansByNameAndClearingEmptiesOverviewPlans) {
    // The master plan needs a name before the lookups: with an empty name it would itself be the
    // first match for the empty string further down.
    Plan->SetSitePlanName(QStringLiteral("Overview"));
    auto* unnamed = Document->GetObjectAs<TQ_Quarvo>(14)->AddClassToCollection<TQClass_SitePlan>();
    auto* detail = Document->GetObjectAs<TQ_Quarvo>(14)->AddClassToCollection<TQClass_SitePlan>();
    detail->SetSitePlanName(QStringLiteral("Detail"));
    TStringList names;
    Document->SITEPLAN_AddNames(names);
    ASSERT_EQ(names.Count(), 2); // the plan without name is left out
    EXPECT_EQ(names[0], QStringLiteral("Overview"));
    EXPECT_EQ(names[1], QStringLiteral("Detail"));
    // Names are compared without regard to case, and the master plan is searched together with the
    // further plans.
    EXPECT_EQ(Document->SITEPLAN_ByName(QStringLiteral("detail")), detail);
    EXPECT_EQ(Document->SITEPLAN_ByName(QStringLiteral("OVERVIEW")), Plan);
    EXPECT_EQ(Document->SITEPLAN_ByName(QStringLiteral("Nothing")), nullptr);
    EXPECT_EQ(Document->SITEPLAN_ByName(QString()), unnamed); // the first plan of that (empty) name

    // unbinding the document's objects empties the plans that take their objects from the layout, only them
    AddObject(100, 200);
    detail->SetUseInLayoutOverview(true);
    detail->GetSitePlanObjects()->AddClassToCollection<TQClass_SitePlanObject>();
    Document->DATA_ClearObjects();
    EXPECT_EQ(Plan->SitePlanObjectCount(), 1);
    EXPECT_EQ(detail->SitePlanObjectCount(), 0);
}

TEST_F(SitePlanCalculationTest, TheQuickViewScaleIsRefusedAtZeroAndOnlyAMasterPlanHandlesIt) {
    auto config = CreateRoot<TQClass_QVC_SiteplanScale>();
    EXPECT_EQ(config->StateIndex, 0);
    // The plan answers for the scale configuration only while it is used in the layout overview. A
    // further plan does not answer even with that setting, so the configuration has one handler at
    // most.
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(config.get()), nullptr);
    Plan->SetUseInLayoutOverview(true);
    EXPECT_EQ(Plan->QView_IAmQVClassHandler(config.get()), Plan);
    auto* sub = Document->GetObjectAs<TQ_Quarvo>(14)->AddClassToCollection<TQClass_SitePlan>();
    sub->SetUseInLayoutOverview(true);
    EXPECT_EQ(sub->QView_IAmQVClassHandler(config.get()), nullptr);

    EXPECT_FALSE(Params->SetQVCMapScale(0));
    EXPECT_FALSE(Params->QVScaleSetting);
    EXPECT_DOUBLE_EQ(Params->MapScale(), 25000);
    // the scale re-centres a defined map on its last frame
    Params->SetDefineMapSize(true);
    Params->FinalMinR = 0;
    Params->FinalMaxR = 1000;
    Params->FinalMinH = 0;
    Params->FinalMaxH = 1000;
    ASSERT_TRUE(Params->SetQVCMapScale(5000));
    EXPECT_TRUE(Params->QVScaleSetting);
    // The defined map is 1000 page units wide, which is 500 m at 1:5000. Around the old centre,
    // 500, this gives 250 to 750.
    EXPECT_DOUBLE_EQ(Params->FinalMinR, 250);
    EXPECT_DOUBLE_EQ(Params->FinalMaxR, 750);
    // through the quick view: a scale is taken, 0 is refused
    config->SetMapScale(8000);
    Plan->QView_DoPropChange(config.get(), 0);
    EXPECT_DOUBLE_EQ(Params->MapScale(), 8000);
    config->SetMapScale(0);
    // The refused 0 leaves the scale taken just before, not the default.
    Plan->QView_DoPropChange(config.get(), 0);
    EXPECT_DOUBLE_EQ(Params->MapScale(), 8000);
    // 245 resets the marks
    Plan->QView_DoPropChange(config.get(), 245);
    EXPECT_FALSE(Params->QVScaleSetting);
    EXPECT_TRUE(Plan->QView_PrepareConfigClass(config.get()));
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST_F(SitePlanCalculationTest, ThePreviewMapPlacesObjectsAndZoomsWithinItsLimits) {
    // objects 0..1000 x 0..400, the frame 0..1000 x 0..1000; the shown extent gets a margin of 50 on each side
    AddObject(0, 0);
    AddObject(1000, 400);
    Plan->GetSitePlanObjects()->HandleObjectsChange();
    // The final limits are set by hand because CalculateFinalFrame is not called. The shown extent
    // joins objects and frame, so the northing runs to 1000 although the objects end at 400.
    Params->FinalMinR = 0;
    Params->FinalMaxR = 1000;
    Params->FinalMinH = 0;
    Params->FinalMaxH = 1000;
    QImage image(590, 590, QImage::Format_RGB32);
    QPainter painter(&image);
    // A new QImage has undefined pixels, so the background has to be painted before the colour
    // check below means anything.
    Plan->ClearMap(painter, image.rect());
    for (bool south : {false, true}) {
        Params->SetSouthernHemisphere(south);
        // The border of 20 pixels on each side leaves 550 of 590, and 1000 m plus two margins of
        // 50 m make 1100 m, hence 2 m per pixel.
        Plan->DrawMapFrame(painter, 20, 20, QSize(590, 590));
        EXPECT_DOUBLE_EQ(Plan->MapScreenScale, 2.0) << "1100 m on 550 pixels";
        // After HandleObjectsChange index 0 holds the object at 1000/400, not the one added first.
        // Its x is (1000 + 50) / 2 = 525; its y is (1050 - 400) / 2 = 325 counted from the top in
        // the north and (400 + 50) / 2 = 225 in the south. The border of 20 pixels is not part of
        // these values.
        const TQClass_SitePlanObject* east = Plan->GetSitePlanObjects()->Object(0);
        EXPECT_EQ(east->MapPapX, 525);
        EXPECT_EQ(east->MapPapY, south ? 225 : 325);
    }
    painter.end();
    // the frame's left edge at 20 + 25 pixels, red
    EXPECT_EQ(QColor(image.pixel(45, 300)), QColor(Qt::red));

    struct Case {
        int From;
        TSitePlanMapToolType Tool;
        int To;
    };
    // The zoom factor moves in doublings between 1 and 128: 8 becomes 4, and a step beyond either
    // end leaves it unchanged. The pan tool never changes it.
    for (const Case& c : {Case{128, TSitePlanMapToolType::ZoomIn, 128}, Case{1, TSitePlanMapToolType::ZoomOut, 1},
                          Case{1, TSitePlanMapToolType::Pan, 1}, Case{8, TSitePlanMapToolType::ZoomOut, 4}}) {
        Plan->MapScaleFactor = c.From;
        TSitePlanScrollBar h, v;
        Plan->MapZoom(c.Tool, QPoint(10, 10), h, v);
        EXPECT_EQ(Plan->MapScaleFactor, c.To) << c.From;
    }
    // the clicked point stays under the mouse, each bar within its range
    Plan->MapScaleFactor = 2;
    TSitePlanScrollBar horizontal{10, 1000};
    TSitePlanScrollBar vertical{20, 5};
    Plan->MapZoom(TSitePlanMapToolType::ZoomIn, QPoint(100, 50), horizontal, vertical);
    EXPECT_EQ(horizontal.Position, 110);
    // The vertical bar reaches only to 5, so the new position is held at that limit.
    EXPECT_EQ(vertical.Position, 5);
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST_F(SitePlanCalculationTest, OnlyTheMasterPlanPreparesThePageWhileNoFurtherPlanHasObjects) {
    auto* sub = Document->GetObjectAs<TQ_Quarvo>(14)->AddClassToCollection<TQClass_SitePlan>();
    EXPECT_TRUE(Plan->AllowPreparePage());
    EXPECT_FALSE(sub->AllowPreparePage());
    // One empty object is enough: the question is whether a further plan has objects at all, not
    // whether they have coordinates.
    sub->GetSitePlanObjects()->AddClassToCollection<TQClass_SitePlanObject>();
    EXPECT_TRUE(Document->SITEPLAN_HasObjects());
    EXPECT_FALSE(Plan->AllowPreparePage());
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST_F(SitePlanCalculationTest, TheDocumentHandsTheScaleConfigurationToItsOverviewPlan) {
    auto config = CreateRoot<TQClass_QVC_SiteplanScale>();
    config->SetMapScale(8000);
    // The document passes the change on to a plan that is used in the overview. As the master plan
    // is not, the configuration's 8000 goes nowhere.
    Document->QView_DoPropChange(config.get(), 0);
    EXPECT_DOUBLE_EQ(Params->MapScale(), 25000) << "a plan outside the layout overview does not take it";
    Plan->SetUseInLayoutOverview(true);
    Document->QView_DoPropChange(config.get(), 0);
    EXPECT_DOUBLE_EQ(Params->MapScale(), 8000);
    // the plan's scale changes reach the window only while the quick view shows a scale configuration
    MQGCodes codes;
    Document->SetMsgWinHandle(&codes);
    Document->SITEPLAN_ScaleChanged(Plan);
    // The window's code may arrive through the event queue, so pending events are processed before
    // each look at the received codes; without this the negative check could pass too early.
    QCoreApplication::processEvents();
    EXPECT_FALSE(codes.Codes.contains(26)) << "no scale configuration";
    Document->QVConfig()->GraphicQVClasses()->AddQVClass(TQClass_Graphic::QVCSiteplanScaleClassNumber);
    // The class number is only an entry in the settings; the configuration object that the plan's
    // scale is shown in exists after this call.
    Document->QView_CreateClasses();
    ASSERT_EQ(Document->QView_Configs()->Count(), 1);
    auto* shown = dynamic_cast<TQClass_QVC_SiteplanScale*>(Document->QView_Configs()->At(0));
    ASSERT_NE(shown, nullptr);
    // its property frame finds the plan that serves it
    EXPECT_EQ(shown->GetFrameInfoHandler(), static_cast<TObject*>(Plan));
    Params->SetMapScale(5000);
    Document->SITEPLAN_ScaleChanged(Plan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(codes.Codes.contains(26));
    EXPECT_DOUBLE_EQ(shown->MapScale(), 5000);
    // The receiver is a local variable while the document lives on in the fixture, so the document
    // must let go of it before the test ends.
    Document->SetMsgWinHandle(nullptr);
}

} // namespace
} // namespace quarvo::test

namespace quarvo::test {
namespace {

TEST_F(SitePlanCalculationTest, ThePaperFollowsTheMasterPlanAndTheProjectionTakesItsExtent) {
    TQClass_GraphicPage* page = Document->GraphicPage();
    ASSERT_NE(page, nullptr);
    Params->SetXPosition(100);
    Params->SetYPosition(200);
    Params->SetMapScale(1000);
    Params->FinalMinR = 500000;
    Params->FinalMaxH = 5700100;
    // The plan's paper size is set directly, since no map is calculated. Together with the
    // position this asks for 100 + 4000 by 200 + 1500 page units.
    Plan->PlanLCMM = 4000;
    Plan->PlanHCMM = 1500;

    // a plan that does not configure its page leaves page and projection
    Params->SetKonfigurePage(false);
    Params->SetKonfigureProjection(false);
    const int oldX = Document->GetPageSizeX();
    EXPECT_FALSE(Document->SITEPLAN_FitPageSize());
    EXPECT_EQ(Document->GetPageSizeX(), oldX);
    EXPECT_FALSE(page->ProjectionParams()->UseProjection());
    // the projection follows the plan without the page
    Params->SetKonfigureProjection(true);
    // The return value speaks of the page size only. It is false here although the call has just
    // set the projection.
    EXPECT_FALSE(Document->SITEPLAN_FitPageSize()) << "the page stays";
    EXPECT_EQ(Document->GetPageSizeX(), oldX);
    EXPECT_DOUBLE_EQ(page->ProjectionParams()->WorldPosX(), 50000000.0);
    EXPECT_TRUE(page->ProjectionParams()->UseProjection());

    // 4100 x 1700 with the position: A3 in landscape; the projection from the position, extent and scale
    Params->SetKonfigurePage(true);
    Params->SetKonfigureProjection(true);
    EXPECT_TRUE(Document->SITEPLAN_FitPageSize());
    EXPECT_EQ(Document->GetPageSizeX(), 4200);
    EXPECT_EQ(Document->GetPageSizeY(), 2970);
    const TQClass_ProjectionParams* projection = page->ProjectionParams();
    EXPECT_EQ(projection->PaperPosX(), 100);
    EXPECT_EQ(projection->PaperPosY(), 200);
    // World positions are in centimetres: 500000 m gives 50000000 and the upper northing 5700100 m
    // gives 570010000. The anchor is the map's upper left corner, so eastings grow to the right
    // and northings upwards, against the paper's direction.
    EXPECT_DOUBLE_EQ(projection->WorldPosX(), 50000000.0);
    EXPECT_DOUBLE_EQ(projection->WorldPosY(), 570010000.0);
    // One page unit of 0.1 mm at 1:1000 is 0.1 m on the ground, which is 10 cm.
    EXPECT_DOUBLE_EQ(projection->ScaleX(), 10.0);
    EXPECT_DOUBLE_EQ(projection->ScaleY(), 10.0);
    EXPECT_TRUE(projection->XDirectionRight());
    EXPECT_FALSE(projection->YDirectionDown());
    EXPECT_TRUE(projection->UseProjection());

    // the same size again changes nothing; larger than the paper table keeps the page
    EXPECT_FALSE(Document->SITEPLAN_FitPageSize());
    Plan->PlanLCMM = 200000;
    EXPECT_FALSE(Document->SITEPLAN_FitPageSize());
    EXPECT_EQ(Document->GetPageSizeX(), 4200);
}

} // namespace
} // namespace quarvo::test
