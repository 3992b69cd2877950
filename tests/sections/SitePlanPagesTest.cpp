// The property pages of a site plan: the paper-size display with the plan's position, the size modes, the position,
// the site-plan page's page layout and break-up, and the scene page's name, visibility and offsets; each change
// recorded as the code the graphics window receives.
#include "support/QuarvoTest.h"

#include "document/TQClass_Graphic.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "sections/tools/TQFRM_SitePlan.h"
#include "sections/tools/TQFRM_SitePlanParams.h"
#include "sections/tools/TQFRM_SiteplanCalculationOptions.h"
#include "sections/tools/TQFRM_SiteplanScene.h"
#include "sections/tools/TQFRM_SiteplanScenes.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The change messages a frame handler posts to its owner.
class SitePlanChangeRecorder : public QWidget {
public:
    // The codes in the order of arrival; the fixture empties the list between the checks.
    QList<int> Codes;
    bool event(QEvent* E) override {
        if (E->type() == QClassPropertyChangeMessage()) {
            auto* M = static_cast<QuarvoMessageEvent*>(E);
            // Only messages with a first parameter of 100 carry a change code that is recorded.
            // Others of the same type are taken as handled without leaving a trace.
            if (M->WParam == 100) Codes.append(int(M->LParam));
            return true;
        }
        return QWidget::event(E);
    }
};

// The pages are children of Window and report through Handler to Owner, which records their codes.
// Bind starts each page with an empty record and Posted reads it.
class SitePlanPagesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Document = CreateRoot<TQClass_Graphic>();
        Plan = Document->GetObjectAs<TQClass_SitePlan>(9);
        ASSERT_NE(Plan, nullptr);
        // The handler needs both the receiver and the message type: the recorder looks only at
        // events of this type.
        Handler.SetMsgHandler(&Owner);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
    }
    void TearDown() override {
        // The handler is global and the tests give it lambdas that refer to their local variables,
        // so it must not stay set for the next test.
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // Connects a page to its object and loads its edits. Loading may post messages of its own;
    // they are delivered and thrown away here, so that Posted() later shows only what the test
    // itself caused.
    template <class F> F* Bind(F* AFrame, TQ_Quarvo* AObject) {
        AFrame->SetPropertyClassObject(AObject, &Handler);
        AFrame->SetupEdits();
        QCoreApplication::processEvents();
        Owner.Codes.clear();
        return AFrame;
    }
    QList<int> Posted() {
        QCoreApplication::processEvents();
        // Reading also empties the record, so each check sees just the codes since the one before.
        return std::exchange(Owner.Codes, {});
    }
    // Takes the first scene of the kind and adds one when the plan has none, so a test need not
    // know which scenes a new plan starts with.
    TQClass_SitePlanScene* SceneOfKind(TQL_OType AKind) const {
        TQClass_SitePlanScenes* scenes = Plan->GetSitePlanScenes();
        for (int i = 0; i < scenes->Count(); ++i)
            if (scenes->Scene(i)->SceneType() == AKind) return scenes->Scene(i);
        return scenes->AddScene(QStringLiteral("added"), AKind);
    }

    // Members are destroyed from the last to the first: Window with its pages goes before the
    // handler, the recorder and the document whose objects the pages show.
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_SitePlan* Plan = nullptr;
    SitePlanChangeRecorder Owner;
    TQuarvoFrameHandler Handler;
    QWidget Window;
};

TEST_F(SitePlanPagesTest, ThePaperDisplayHoldsThePlanAtItsPosition) {
    struct Case {
        qint32 X, Y, Width, Height;
        const char* Display;
    };
    // The sizes are hundredths of a centimetre, so 9000 shows as 90.0 cm. In the second case 500 +
    // 2500 gives 3000, or 30.0 cm, just over the 29.7 cm of A4, and the next format is chosen.
    // Beyond A0 the text gives the plan's size without the position: 90.0 cm, not 100.0.
    const Case cases[] = {
        {0, 0, 2500, 1500, "A4 Landscape ( 29.7 x 21.0 cm )"},
        {500, 500, 2500, 1500, "A3 Landscape ( 42.0 x 29.7 cm )"}, // the position moves it beyond A4
        {0, 0, 9000, 9000, ">A0 ( 90.0 x 90.0 cm )"},
        {1000, 1000, 9000, 9000, ">A0 ( 90.0 x 90.0 cm )"}, // the plan's own size
        {0, 0, 100000, 1500, "Cannot be displayed !"},
    };
    TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
    auto* frame = Bind(new TQFRM_SitePlanParams(&Window), params);
    // The page finds the plan from the parameters it was given; size and position are read through
    // that link.
    ASSERT_EQ(frame->ParentSitePlan, Plan);
    for (const Case& c : cases) {
        params->SetXPosition(c.X);
        params->SetYPosition(c.Y);
        // The plan's size is set directly, so no map has to be laid out for the test.
        Plan->PlanLCMM = c.Width;
        Plan->PlanHCMM = c.Height;
        frame->RefreshPropertyFrameData(9);
        EXPECT_EQ(frame->ST4LBMinT->Caption(), QString::fromLatin1(c.Display)) << c.X << " " << c.Width;
    }
    // The last case is still set: a width of 100000 reads as 1000.0 cm, even where no paper format
    // can be displayed.
    EXPECT_EQ(frame->ST4LBSLC->Caption(), QStringLiteral(" = 1000.0 cm"));
    EXPECT_TRUE(Posted().isEmpty()) << "refreshing reports nothing";
}

TEST_F(SitePlanPagesTest, WidthAndHeightTakeOverThePlansSizeAndThePositionMovesThePlan) {
    TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
    params->SetMapScale(1000);
    Plan->PlanLCMM = 1850;
    Plan->PlanHCMM = 1220;
    auto* frame = Bind(new TQFRM_SitePlanParams(&Window), params);
    // The page starts in the scale mode. Window is never shown, so isVisible would be false for
    // both panels; isVisibleTo asks whether a panel would appear together with the page.
    EXPECT_TRUE(frame->RBSizeScale->isChecked());
    EXPECT_TRUE(frame->PanelScale->isVisibleTo(frame));
    EXPECT_FALSE(frame->PanelSize->isVisibleTo(frame));

    frame->RBSizePaper->click();
    EXPECT_TRUE(params->DefineMapSize());
    // Changing the mode copies the plan's present size into the parameters, so the map keeps its
    // size at the change: 1850 is stored and the edit shows 18.5.
    EXPECT_EQ(params->MapSizeX(), 1850);
    EXPECT_EQ(params->MapSizeY(), 1220);
    EXPECT_DOUBLE_EQ(frame->EDWidth->Value(), 18.5);
    EXPECT_EQ(frame->GBS->title(), QStringLiteral("Define width and height"));
    EXPECT_TRUE(frame->PanelSize->isVisibleTo(frame));
    EXPECT_FALSE(frame->PanelScale->isVisibleTo(frame));
    EXPECT_EQ(Posted(), QList<int>{235});

    frame->ST4REPosX->setText(QStringLiteral("5"));
    // The position is typed in centimetres and stored in hundredths, so 5 becomes 500. It reports
    // 293, unlike the size mode with 235.
    EXPECT_EQ(params->XPosition(), 500);
    EXPECT_EQ(Posted(), QList<int>{293});
    frame->CBKPage->setChecked(!params->KonfigurePage());
    // The expected code depends on the new state of the box: switching the page layout on reports
    // 235, switching it off 293.
    EXPECT_EQ(Posted(), QList<int>{params->KonfigurePage() ? 235 : 293});

    // without a site plan above, the mode buttons do nothing
    auto loose = CreateRoot<TQClass_SitePlanParams>();
    // These parameters were created as a root of their own, so the page finds no plan whose size
    // it could take over.
    auto* alone = Bind(new TQFRM_SitePlanParams(&Window), loose.get());
    alone->RBSizePaper->click();
    EXPECT_FALSE(loose->DefineMapSize());
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_F(SitePlanPagesTest, BreakUpAsksAndReportsOnlyOnYesAndThePageLayoutOfAnEmptyPlanOnlyMarksIt) {
    auto* frame = Bind(new TQFRM_SitePlan(&Window), Plan);
    EXPECT_FALSE(frame->BTA->isEnabled()) << "no objects";
    frame->CBKPage->setChecked(!frame->CBKPage->isChecked());
    EXPECT_EQ(Posted(), QList<int>{293});

    // The object is added behind the page's back, so SetupEdits has to run again before the button
    // can follow.
    Plan->GetSitePlanObjects()->AddClassToCollection<TQClass_SitePlanObject>();
    frame->SetupEdits();
    ASSERT_TRUE(frame->BTA->isEnabled());
    QString asked;
    QString text;
    // The handler reads the answer by reference, so changing the variable turns the same handler
    // from No to Yes.
    int answer = mrNo;
    ExecModalHandler = [&](QDialog& ADialog) {
        asked = ADialog.windowTitle();
        // The message may be spread over several labels and lines. Their texts are joined, and
        // simplified() below folds line breaks into spaces before the phrase is looked for.
        for (const QLabel* label : ADialog.findChildren<QLabel*>()) text += label->text() + QLatin1Char(' ');
        return answer;
    };
    frame->BTA->click();
    EXPECT_EQ(asked, QStringLiteral("Break up site plan"));
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("removed from the map method")));
    EXPECT_TRUE(Posted().isEmpty()) << "No changes nothing";
    EXPECT_TRUE(frame->BTA->isEnabled());
    answer = mrYes;
    frame->BTA->click();
    EXPECT_EQ(Posted(), QList<int>{242});
    // After Yes the button locks itself, so the same plan cannot be reported for breaking up
    // twice.
    EXPECT_FALSE(frame->BTA->isEnabled());

    frame->EDName->setText(QStringLiteral("North yard  "));
    // The spaces at the end of the typed name are cut off before it is stored.
    EXPECT_EQ(Plan->SitePlanName(), QStringLiteral("North yard"));
    EXPECT_EQ(Posted(), QList<int>{293});
}

TEST_F(SitePlanPagesTest, TheScenePageShowsTenthsAsMillimetresAndReportsTheFrameSceneApart) {
    struct Case {
        TQL_OType Kind;
        int OffsetCode;
    };
    // The rectangle scene reports its offsets with 239, the symbol scene with 240. The stored
    // values are tenths: 25 shows as 2.5, and -1.5 typed is stored as -15.
    for (const Case c : {Case{TQL_OType::QLOT_DrawRectangle, 239}, Case{TQL_OType::QLOT_DrawSymbol, 240}}) {
        TQClass_SitePlanScene* scene = SceneOfKind(c.Kind);
        scene->SetOffsetX(25);
        auto* frame = Bind(new TQFRM_SiteplanScene(&Window), scene);
        EXPECT_EQ(frame->EdOX->text(), QStringLiteral("2.5"));
        frame->EdOY->setText(QStringLiteral("-1.5"));
        EXPECT_EQ(scene->OffsetY(), -15);
        EXPECT_EQ(Posted(), QList<int>{c.OffsetCode});
        frame->CBVisible->setChecked(!scene->Visible());
        // The visibility has one code for both kinds, unlike the offsets.
        EXPECT_EQ(Posted(), QList<int>{241});
    }
    auto* line = Bind(new TQFRM_SiteplanScene(&Window), SceneOfKind(TQL_OType::QLOT_DrawLine));
    // A scene of lines takes no offset, so both edits are locked.
    EXPECT_FALSE(line->EdOX->isEnabled());
    EXPECT_FALSE(line->EdOY->isEnabled());
}

TEST_F(SitePlanPagesTest, TheLabellingOptionsLiveInTheParametersAbove) {
    TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
    params->SetCTPMaxTickLen(12);
    // The options object is only a way in: the values the page shows and changes are read back
    // from the parameters.
    TQ_Quarvo* options = params->SiteplanCalculationOptions();
    ASSERT_NE(options, nullptr);
    auto* frame = Bind(new TQFRM_SiteplanCalculationOptions(&Window), options);
    EXPECT_EQ(frame->EDML->IntValue(), 12);
    frame->CBIgnoreOverlapping->setChecked(!params->CTPIgnoreOverlapping());
    EXPECT_EQ(params->CTPIgnoreOverlapping(), frame->CBIgnoreOverlapping->isChecked());
    frame->EDML->setText(QStringLiteral("30"));
    EXPECT_EQ(params->CTPMaxTickLen(), 30);
    // Both edits report the same code, one message for each change.
    EXPECT_EQ(Posted(), (QList<int>{243, 243}));
}

TEST_F(SitePlanPagesTest, ScenarioFilesThroughThePageGiveTheLoadedScenesLayersOfTheirOwn) {
    TQClass_SitePlanScenes* scenes = Plan->GetSitePlanScenes();
    // The additional scene tells the saved set apart from the one a new plan has by itself.
    scenes->AddScene(QStringLiteral("Extra"), TQL_OType::QLOT_DrawText);
    Plan->SitePlanStartStop();
    const int count = scenes->Count();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Scenes.qpz"));
    // One handler serves both the save and the load dialog with the same path. A dialog that is no
    // file dialog is rejected, so an unexpected question does not count as a yes.
    ExecModalHandler = [&](QDialog& ADialog) -> int {
        auto* files = qobject_cast<QFileDialog*>(&ADialog);
        if (!files) return int(QDialog::Rejected);
        files->selectFile(path);
        return int(QDialog::Accepted);
    };
    auto* frame = Bind(new TQFRM_SiteplanScenes(&Window), scenes);
    EXPECT_EQ(frame->CollectionFrame->CollectionOptions.PropsMsg, 238);
    frame->BtnSave->click();
    ASSERT_TRUE(QFile::exists(path));

    // A second document receives the scenes, so nothing of the first one can stand in for what the
    // file holds.
    auto other = CreateRoot<TQClass_Graphic>();
    auto* plan = other->GetObjectAs<TQClass_SitePlan>(9);
    plan->SitePlanStartStop();
    // Bind empties the record, so the 238 checked below comes from the loading.
    auto* target = Bind(new TQFRM_SiteplanScenes(&Window), plan->GetSitePlanScenes());
    target->BtnLoad->click();
    TQClass_SitePlanScenes* loaded = plan->GetSitePlanScenes();
    ASSERT_EQ(loaded->Count(), count);
    // The scene added last is still the last one, so the file keeps the order.
    EXPECT_EQ(loaded->Scene(count - 1)->SceneName(), QStringLiteral("Extra"));
    EXPECT_EQ(Posted(), QList<int>{238});
    for (int i = 0; i < count; ++i) {
        // A number alone could have come along with the file. Asking the second document for the
        // layer's name shows that the layer exists there.
        ASSERT_NE(loaded->Scene(i)->GraphicLayerID(), 0) << i;
        EXPECT_FALSE(other->LAYER_GetName(loaded->Scene(i)->GraphicLayerID()).isEmpty()) << "a layer of its own";
    }
}

TEST(SitePlanPageRegistration, TheFrameRegistryResolvesTheSitePlanPages) {
    // Both sides are checked: the name must not be among the unresolved registrations, and looking
    // it up must give a class. A page that was never registered would pass the first check alone.
    QStringList unresolved;
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        unresolved << pair.FrameClassName;
    for (const char* name : {"TQFRM_SitePlan", "TQFRM_SitePlanParams", "TQFRM_SiteplanScene", "TQFRM_SiteplanScenes",
                             "TQFRM_SiteplanCalculationOptions"}) {
        EXPECT_FALSE(unresolved.contains(QLatin1String(name))) << name;
        EXPECT_NE(FindPropertyFrameClass(QLatin1String(name)), nullptr) << name;
    }
}

} // namespace
} // namespace quarvo::test
