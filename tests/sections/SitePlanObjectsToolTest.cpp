// The site-plan objects tool over the boreholes of the section fixture: drops from the object manager, the plan
// view's selection by click and rubber band (pixels checked), removing objects, the meridian (and the warning of
// objects of two systems without one), and the map limits.
#include "sections/SectionTestSupport.h"

#include "sections/ObjectToolTestSupport.h"
#include "support/PropertiesDialogRunner.h"

#include "document/TQClass_Graphic.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "sections/SectionMessages.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/tools/TTool_CrossSection_Objects.h"
#include "sections/tools/TTool_SitePlan_Objects.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TGraphicsWindowHooks.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The fixture binds one tool to the site plan of a new document. The plan belongs to the document
// and the tool points at the plan, so the order of set-up and tear-down matters.
class SitePlanObjectsTool : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        // A skip or a fatal failure in the base set-up returns only from that function. Without
        // this test the code below would go on with a fixture that is half made.
        if (IsSkipped() || HasFatalFailure()) return;
        Document = CreateRoot<TQClass_Graphic>();
        Document->SetMsgWinHandle(&Messages);
        Plan = Document->GetObjectAs<TQClass_SitePlan>(9);
        ASSERT_NE(Plan, nullptr);
        // a user-defined frame far from the boreholes
        TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
        // With the automatic frame off, a limit changes only when the test or the tool sets it.
        // The boreholes lie near 500000 and 5700000, so a range of 0 to 1000 cannot be mistaken
        // for a fitted one.
        params->SetAutoFrame(false);
        params->SetMinRP(0);
        params->SetMaxRP(1000);
        params->SetMinHP(0);
        params->SetMaxHP(1000);
        Tool = std::make_unique<TTool_SitePlan_Objects>();
        Tool->SetCurrentSitePlan(Plan);
    }
    void TearDown() override {
        // The tool goes first because it still refers to the plan, which the document owns. The
        // base fixture is taken down last.
        Tool.reset();
        Document.reset();
        SectionTest::TearDown();
    }
    QImage Painted() { return PaintedMap(*Tool); }
    // The client point of an object on the plan view, as the last painting placed it.
    QPoint ClientOf(const QString& AName) const {
        // The paper positions are those of the last painting, so Painted() has to run before this.
        // An unknown name records a failure and gives the point (0, 0); the test itself goes on.
        TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
        for (int i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->LongName() == AName)
                return MapClient(*Tool, objects->Object(i)->MapPapX, objects->Object(i)->MapPapY);
        ADD_FAILURE() << "no object " << AName.toStdString();
        return {};
    }
    QStringList Selected() const { return SelectedNames(*Tool); }
    // Equal press and release points make a click, points further apart a rubber band.
    void Click(const QPoint& APress, const QPoint& ARelease, Qt::KeyboardModifiers AModifiers = {}) {
        DragOnMap(*Tool, APress, ARelease, AModifiers);
    }
    // Some pixel within 3 pixels of the point has the colour.
    static bool HasColourNear(const QImage& AImage, const QPoint& APoint, QColor AColour) {
        // Searches a square of 7 by 7 pixels, so a symbol drawn slightly off its point is still
        // found. The colour has to match exactly; a blended edge pixel does not count.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QPoint p = APoint + QPoint(dx, dy);
                // Near the border part of the square lies outside the image, where pixelColor has
                // no valid pixel to read.
                if (AImage.rect().contains(p) && AImage.pixelColor(p) == AColour) return true;
            }
        return false;
    }

    // Declared before the document, which is given its address, so it is destroyed after the
    // document.
    MQGCodes Messages;
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_SitePlan* Plan = nullptr;
    std::unique_ptr<TTool_SitePlan_Objects> Tool;
};

TEST_F(SitePlanObjectsTool, OnlyTheProgramsTreeWithAnObjectOrQueryNodeMayDropAndTheFirstDropFitsTheFrame) {
    ExpectMapButtonHints(*Tool);
    TQuarvoTreeView* tree = Window->DatabaseTree();
    // CheckDragOver judges the node selected in the tree at that moment, so each expectation needs
    // its own selection first.
    Project().TreeViewUI_SelectNode();
    EXPECT_FALSE(Tool->CheckDragOver(tree)) << "a project node";
    Query().TreeViewUI_SelectNode();
    EXPECT_TRUE(Tool->CheckDragOver(tree));
    EXPECT_FALSE(Tool->CheckDragOver(nullptr)) << "a drag from another program has no source";
    // The event is built by hand and sent straight to the map, so no widget of the program is its
    // source.
    QMimeData data;
    QDragEnterEvent foreign(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Tool->ST1Map, &foreign);
    EXPECT_FALSE(foreign.isAccepted());

    EXPECT_TRUE(Tool->AddNode(&Query()));
    // AddNode returned true although one borehole was refused: some of the query's objects being
    // added is enough.
    ASSERT_EQ(Plan->GetSitePlanObjects()->Count(), 3) << "BH 0 without coordinates is refused";
    const TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
    EXPECT_DOUBLE_EQ(params->MinRP(), 500000.0) << "the user-defined frame of an empty plan follows the objects";
    EXPECT_DOUBLE_EQ(params->MaxRP(), 500100.0);
    // The edit shows the new limit at once, so the drop reloads the page as well as the
    // parameters.
    EXPECT_DOUBLE_EQ(Tool->REX1->Value(), 500000.0);
    ASSERT_EQ(Tool->ST1LBLocs->ItemCount(), 3);
    EXPECT_EQ(Tool->ST1LBLocs->Item(0)->Texts(0), QStringLiteral("BH 1")) << "the list is sorted by name";

    // the same query again adds nothing; a single object node adds its object only once
    EXPECT_FALSE(Tool->AddNode(&Query()));
    // Borehole 2 came in with the query, so a duplicate is recognised by the object and not by the
    // node it is dropped from.
    EXPECT_FALSE(Tool->AddNode(&Borehole(2)));
    EXPECT_EQ(Plan->GetSitePlanObjects()->Count(), 3);
    EXPECT_FALSE(Tool->AddNode(nullptr));
}

TEST_F(SitePlanObjectsTool, ClicksAndRubberBandsSelectOnThePlanAndSelectedObjectsAreRed) {
    ASSERT_TRUE(Tool->AddNode(&Query()));
    // The painting places the objects on the paper; ClientOf below reads those positions.
    Painted();
    const QPoint bh1 = ClientOf(QStringLiteral("BH 1"));
    const QPoint bh2 = ClientOf(QStringLiteral("BH 2"));
    const QPoint bh3 = ClientOf(QStringLiteral("BH 3"));
    EXPECT_LT(bh1.x(), bh2.x());
    // Client y grows downwards, so the borehole further north has the smaller y.
    EXPECT_LT(bh2.y(), bh1.y()) << "north up";

    // the plan holds BH 3 first, the list BH 1 first: a click selects the object hit
    Click(bh3 + QPoint(1, 1), bh3 + QPoint(1, 1));
    // The click was one pixel off the object's point in both directions and still hits it.
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("BH 3")});
    EXPECT_TRUE(Tool->btn_BTDelete->isEnabled());
    EXPECT_EQ(Tool->ST1LBX->text(), QStringLiteral("500100.00000 (500100.00000)"));
    // The colours follow the selection, so the picture has to be painted again after the click.
    QImage image = Painted();
    EXPECT_TRUE(HasColourNear(image, bh3, Qt::red));
    EXPECT_FALSE(HasColourNear(image, bh1, Qt::red));
    EXPECT_TRUE(HasColourNear(image, bh1, Qt::black));

    struct TCase {
        const char* Name;
        QPoint From, To;
        Qt::KeyboardModifiers Modifiers;
        QStringList Expected;
    };
    // The cases run in order, each on the selection the one before left. The first drag runs from
    // -5 to +5, ten pixels each way, and leaves BH 3 selected although it encloses BH 1. The Shift
    // case spans 20 pixels, from -5 to +15, and counts as a band. The last band encloses objects
    // but is drawn to the left, so it finds none and, without Shift, clears the selection.
    const TCase cases[] = {
        {"ten pixels keep the selection", bh1 - QPoint(5, 5), bh1 + QPoint(5, 5), {}, {"BH 3"}},
        {"a band replaces it", bh1 - QPoint(5, 30), bh2 + QPoint(5, 30), {}, {"BH 1", "BH 2"}},
        {"Shift extends it", bh3 - QPoint(5, 5), bh3 + QPoint(15, 15), Qt::ShiftModifier, {"BH 1", "BH 2", "BH 3"}},
        {"a band to the left holds nothing", bh3 + QPoint(5, 5), bh1 - QPoint(5, 5), {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Click(c.From, c.To, c.Modifiers);
        EXPECT_EQ(Selected(), c.Expected);
    }
    // The last case left nothing selected, so there is nothing to delete and no coordinate to
    // show.
    EXPECT_FALSE(Tool->btn_BTDelete->isEnabled());
    EXPECT_TRUE(Tool->ST1LBX->text().isEmpty());
}

TEST_F(SitePlanObjectsTool, RemovingTakesTheSelectedObjectsAndTheToolButtonsPostTheirNumbers) {
    ASSERT_TRUE(Tool->AddNode(&Query()));
    // The selection is made in the list here, so removal is shown to work without a click on the
    // plan.
    Tool->ST1LBLocs->SelectItemByCaption(QStringLiteral("BH 2"));
    Tool->btn_BTDelete->click();
    ASSERT_EQ(Plan->GetSitePlanObjects()->Count(), 2);
    EXPECT_EQ(Plan->GetSitePlanObjects()->ReturnBrg(EditorProjectID, 2), nullptr);
    EXPECT_EQ(Tool->ST1LBLocs->ItemCount(), 2);
    EXPECT_DOUBLE_EQ(Plan->GetSitePlanParams()->MaxHP(), 5700010.0) << "a user-defined frame stays";

    Tool->spd_Scales->click();
    Tool->spd_Scenes->click();
    // The buttons post their messages, which reach the recorder only when the event loop runs.
    QCoreApplication::processEvents();
    // Codes and Arguments run in parallel. Only the entries with code 38 are kept, since the drop
    // and the removal may have recorded others; their arguments are 1 for the first button and 2
    // for the second.
    QList<int> tools;
    for (int i = 0; i < Messages.Codes.size(); ++i)
        if (Messages.Codes[i] == 38) tools << Messages.Arguments[i];
    EXPECT_EQ(tools, (QList<int>{1, 2}));
}

TEST_F(SitePlanObjectsTool, AnotherMeridianRecalculatesTheObjectsAndFitsTheFrame) {
    ASSERT_TRUE(Tool->AddNode(&Query()));
    // The pointer is used again after the change of meridian: the tool recalculates the same
    // object in place.
    const TQClass_SitePlanObject* bh1 = Plan->GetSitePlanObjects()->ReturnBrg(EditorProjectID, 1);
    ASSERT_NE(bh1, nullptr);
    EXPECT_DOUBLE_EQ(bh1->XCalcCoord(), 500000.0);
    TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
    // Moves the limit away from the fitted value, so that the later check can only pass if the
    // frame is fitted again.
    params->SetMinRP(0);
    Tool->MeridianButtons->button(2)->click();
    EXPECT_EQ(params->Meridian(), 9.0);
    // A separate object with the same stored coordinates goes through TransGauss(9), which gives
    // the value to compare with without writing a transformed number into the test.
    auto expected = CreateRoot<TQClass_SitePlanObject>();
    expected->SetXCoord(bh1->XCoord());
    expected->SetYCoord(bh1->YCoord());
    expected->TransGauss(9);
    EXPECT_DOUBLE_EQ(bh1->XCalcCoord(), expected->XCalcCoord());
    // Without this check a transformation that does nothing would pass the comparison above.
    EXPECT_NE(bh1->XCalcCoord(), 500000.0);
    EXPECT_DOUBLE_EQ(params->MinRP(), Plan->GetSitePlanObjects()->ObjectsMinR) << "the frame follows";
    EXPECT_NEAR(Tool->REX1->Value(), params->MinRP(), 0.001);

    // the same item again changes nothing
    params->SetMinRP(7);
    // The limit of 7 is a marker: fitting the frame once more would overwrite it.
    Tool->MeridianButtons->button(2)->click();
    EXPECT_DOUBLE_EQ(params->MinRP(), 7.0);
}

// BH 2 stored in Web Mercator (EPSG 3857) among boreholes in EPSG 25832: without a meridian transformation the plan
// takes its coordinates as they are, and the drop and the return to "none" name it in a warning.
TEST_F(SitePlanObjectsTool, ObjectsOfTwoSystemsWithoutTransformationAreNamedInAWarning) {
    // The borehole has to be moved before the drop, because the plan takes over the coordinates
    // when the object is added.
    const double mercatorX = PlaceInWebMercator(2).x();
    QStringList warnings;
    // The former handler returns at the end of the scope. The lambda writes to the list by
    // reference, so the list is declared first and outlives it.
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        warnings << MessageRecord(ADialog);
        return int(mrOk);
    });
    ASSERT_TRUE(Tool->AddNode(&Query()));
    // One drop gives one warning, not one for each object.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("BH 2 (EPSG 3857)"))) << warnings[0].toStdString();
    EXPECT_FALSE(warnings[0].contains(QLatin1String("BH 3"))) << warnings[0].toStdString();
    const TQClass_SitePlanObject* bh2 = Plan->GetSitePlanObjects()->ReturnBrg(EditorProjectID, 2);
    ASSERT_NE(bh2, nullptr);
    EXPECT_NEAR(bh2->XCalcCoord(), mercatorX, 0.001);

    // Emptied so that the next counts belong to the meridian buttons alone.
    warnings.clear();
    Painted();
    // Going to meridian 9 first makes the later return to "none" a real change; choosing the item
    // already set does nothing.
    QTest::mouseClick(Tool->MeridianButtons->button(2), Qt::LeftButton);
    ASSERT_EQ(Plan->GetSitePlanParams()->Meridian(), 9.0);
    EXPECT_EQ(warnings, QStringList()) << "a transformation was chosen";
    QTest::mouseClick(Tool->MeridianButtons->button(0), Qt::LeftButton);
    ASSERT_EQ(Plan->GetSitePlanParams()->Meridian(), 0.0);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("BH 2 (EPSG 3857)"))) << warnings[0].toStdString();
}

TEST_F(SitePlanObjectsTool, AMinimumLimitAtOrAboveItsMaximumRaisesTheMaximum) {
    TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
    // Each case pairs a minimum edit with the getter and the edit of its maximum, so one loop
    // covers both axes.
    struct TCase {
        TQuarvoSpinEdit* Edit;
        double Value;
        double (TQClass_SitePlanParams::*Max)() const;
        TQuarvoSpinEdit* MaxEdit;
    };
    const TCase cases[] = {
        {Tool->REX1, 1000, &TQClass_SitePlanParams::MaxRP, Tool->REX2},
        {Tool->REY1, 2500, &TQClass_SitePlanParams::MaxHP, Tool->REY2},
    };
    for (const TCase& c : cases) {
        c.Edit->SetValue(c.Value);
        // The signal stands for the user's change; it makes the tool take the value over.
        emit c.Edit->ScaleValueChanged();
        // The first case meets its maximum exactly, 1000 against 1000, and gives 1001. The second
        // lies above it, 2500 against 1000, and gives 2501.
        EXPECT_DOUBLE_EQ((params->*c.Max)(), c.Value + 1);
        EXPECT_DOUBLE_EQ(c.MaxEdit->Value(), c.Value + 1);
    }
    EXPECT_DOUBLE_EQ(params->MinRP(), 1000.0);
    // below the maximum nothing is raised
    Tool->REX1->SetValue(10);
    emit Tool->REX1->ScaleValueChanged();
    // 1001 is what the first case left; a minimum of 10 lies below it.
    EXPECT_DOUBLE_EQ(params->MaxRP(), 1001.0);

    // "Automatic" fits the frame and locks the limit edits
    ASSERT_TRUE(Tool->AddNode(&Query()));
    // The fit takes its limits from the objects, which is why the query was dropped first.
    Tool->RBAuto->click();
    EXPECT_TRUE(params->AutoFrame());
    EXPECT_DOUBLE_EQ(params->MinRP(), 500000.0);
    EXPECT_FALSE(Tool->REX1->isEnabled());
}

TEST_F(SitePlanObjectsTool, TheGraphicsWindowGetsItsToolFromTheRegistration) {
    const auto& create = GraphicsWindowHooks().CreateSitePlanObjectsTool;
    ASSERT_TRUE(create);
    // The hook returns a plain pointer to a dialog without a parent, so the test takes over its
    // ownership.
    std::unique_ptr<TQuarvoToolDlg> tool(create(nullptr));
    auto* siteTool = dynamic_cast<TTool_SitePlan_Objects*>(tool.get());
    ASSERT_NE(siteTool, nullptr);
    EXPECT_EQ(siteTool->windowTitle(), QStringLiteral("Site plan: Objects"));
    EXPECT_TRUE(siteTool->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(siteTool->minimumSize(), QSize(800, 700));
    // No site plan has been set on this tool, so the drop is refused instead of reaching for a
    // plan.
    EXPECT_FALSE(siteTool->AddNode(&Query())) << "nothing without a site plan";
}

// The graphics window opened from the database tree makes both object tools with the main window as owner.
TEST_F(SitePlanObjectsTool, TheGraphicsWindowFromTheRealMainWindowMakesTheTools) {
    StartAt(Query(), TMethodIdent::CWT_StartLageplan);
    auto* window = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(window, nullptr);
    // findChildren searches below the main window, so finding a tool there proves who its owner
    // is.
    const QList<TTool_SitePlan_Objects*> siteTools = Window->findChildren<TTool_SitePlan_Objects*>();
    ASSERT_EQ(siteTools.size(), 1);
    EXPECT_EQ(Window->findChildren<TTool_CrossSection_Objects*>().size(), 1);
    auto* plan = window->GetActGRFPage()->Graphic()->GetObjectAs<TQClass_SitePlan>(9);
    ASSERT_NE(plan, nullptr);
    // Setting the plan fills the list from it, whatever number of objects the started command has
    // put there.
    siteTools.first()->SetCurrentSitePlan(plan);
    EXPECT_EQ(siteTools.first()->ST1LBLocs->ItemCount(), plan->GetSitePlanObjects()->Count());
}

} // namespace
} // namespace quarvo::test
