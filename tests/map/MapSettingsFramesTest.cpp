// The property frames of a map's settings and start view, and the coordinate-system dialog they use: what the
// controls write, the validity of portal maps, the layers' load times, and the start view taken from the map.
#include "dictionaries/ui/BoundFrame.h"
#include "map/MapFrameTestSupport.h"
#include "map/MapTestFixture.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/ui/TQuarvoCRSDialog.h"
#include "map/ui/frames/TQFRM_VYRA_MapSettings.h"
#include "map/ui/frames/TQFRM_VYRA_MapStartView.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MethodTestSupport.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QTemporaryDir>

namespace quarvo::test {
namespace {

class MapSettingsFramesTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterTestFileLayer();
        RegisterProgramPropertyFrames();
        ASSERT_TRUE(Folder.isValid());
        QString error;
        Package = WriteBoreholePackage(Folder.path(), error);
        ASSERT_FALSE(Package.isEmpty()) << error;
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // The two-layer map, built into a viewer of 400 x 300 in the boreholes' system.
    std::unique_ptr<TQClass_VYRA_Map> RenderedMap() {
        auto map = TwoLayerMap(Package);
        auto viewer = std::make_shared<IGIS_Viewer>();
        viewer->SetSize(QSize(400, 300));
        viewer->SetEPSG(25832);
        map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
        return map;
    }

    QTemporaryDir Folder;
    QString Package;
};

TEST_F(MapSettingsFramesTest, EachSettingsObjectGetsItsFrame) {
    auto map = CreateRoot<TQClass_VYRA_Map>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(map->MapSettings(), nullptr), TQFRM_VYRA_MapSettings::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(map->MapSettings()->MapStartView(), nullptr),
              TQFRM_VYRA_MapStartView::Class());
}

TEST_F(MapSettingsFramesTest, TheControlsWriteTheSettingsAndTheLayersShowTheirLoadTimes) {
    auto map = RenderedMap();
    TQClass_VYRA_MapSettings* settings = map->MapSettings();
    auto frame = Bound<TQFRM_VYRA_MapSettings>(settings);
    EXPECT_EQ(frame->BtnEdit_EPSG->text(), QString::number(settings->EPSGCode()));
    ASSERT_EQ(frame->FInfoList->Root()->Count(), 2);
    EXPECT_EQ(frame->FInfoList->Root()->Items(0)->Texts(0), QStringLiteral("Boreholes"));
    EXPECT_EQ(frame->FInfoList->Root()->Items(1)->Texts(0), QStringLiteral("Missing"));
    EXPECT_TRUE(frame->LB_TotalTime->text().startsWith(QStringLiteral("Total loading time: ")))
        << frame->LB_TotalTime->text().toStdString();

    frame->Cbx_HideQOMOnMapLoad->click();
    frame->Cbx_UseLayerCache->click();
    frame->Cbx_AutoShowPortal->click();
    frame->SpinEdit_Decimals->setText(QStringLiteral("3"));
    EXPECT_TRUE(settings->HideQOMOnMapLoad());
    EXPECT_TRUE(settings->UseLayerCache());
    EXPECT_FALSE(settings->AutoShowPortalDisplay());
    EXPECT_EQ(settings->CoordDisplayDecimals(), 3);
}

TEST_F(MapSettingsFramesTest, PortalFunctionsWithAnotherSystemShowTheMessageAtOnceAndWebMercatorIsValid) {
    auto map = RenderedMap();
    TQClass_VYRA_MapSettings* settings = map->MapSettings();
    settings->SetEPSGCode(4326);
    auto frame = Bound<TQFRM_VYRA_MapSettings>(settings);
    QStringList shown;
    ExecModalHandler = [&](QDialog& ADialog) {
        shown << DialogText(ADialog);
        return int(mrOk);
    };
    frame->Cbx_UseMapInPortalServer->click();
    EXPECT_TRUE(settings->UseMapInPortalServer());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(GetText(10147).left(40))) << shown[0].toStdString();

    // the coordinate-system dialog opens at the viewer's system; 3857 is chosen by its code
    int opened = -1;
    ExecModalHandler = ChooseCRSCode(3857, opened);
    frame->BtnEdit_EPSGClick();
    EXPECT_EQ(opened, map->GISView()->EPSG());
    EXPECT_EQ(settings->EPSGCode(), 3857u);
    EXPECT_EQ(frame->BtnEdit_EPSG->text(), QStringLiteral("3857"));
    EXPECT_TRUE(frame->CheckClassValid(false));

    // cancelling keeps the code
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    frame->BtnEdit_EPSGClick();
    EXPECT_EQ(settings->EPSGCode(), 3857u);
}

TEST_F(MapSettingsFramesTest, TheDialogSearchesByTheStartOfTheCodeOrAnyPartOfTheName) {
    TQuarvoCRSDialog dialog;
    dialog.Prepare(25832);
    ASSERT_GT(dialog.ListedCodes().size(), 1000);
    EXPECT_NE(dialog.ListView_Systems->GetFirstSelected(), nullptr);
    EXPECT_TRUE(dialog.ButtonOK->isEnabled());

    dialog.Edit_Search->setText(QStringLiteral("2583"));
    const QList<int> byCode = dialog.ListedCodes();
    EXPECT_TRUE(byCode.contains(25832));
    for (int code : byCode) EXPECT_TRUE(QString::number(code).startsWith(QStringLiteral("2583"))) << code;

    dialog.Edit_Search->setText(QStringLiteral("pseudo-mercator"));
    EXPECT_TRUE(dialog.ListedCodes().contains(3857));
    EXPECT_FALSE(dialog.ListedCodes().contains(25832));
    EXPECT_FALSE(dialog.ButtonOK->isEnabled()); // the opened code is not listed

    dialog.Edit_Search->setText(QStringLiteral("no such system at all"));
    EXPECT_TRUE(dialog.ListedCodes().isEmpty());
}

TEST_F(MapSettingsFramesTest, TheStartViewKeepsItsValuesWhileTheWholeMapIsShownAndTakesTheMapsView) {
    auto map = RenderedMap();
    TQClass_VYRA_MapStartView* view = map->MapSettings()->MapStartView();
    view->SetCenterX(123.456);
    view->SetCenterY(654.321);
    view->SetScaleValue(5000);
    auto frame = Bound<TQFRM_VYRA_MapStartView>(view);
    EXPECT_TRUE(frame->CB_FullScreen->isChecked());
    EXPECT_FALSE(frame->Group1->isEnabled());
    EXPECT_DOUBLE_EQ(frame->Spin_X->Value(), 123.456);
    EXPECT_EQ(frame->Spin_Scale->IntValue(), 5000);

    frame->CB_UserDefined->click();
    EXPECT_EQ(view->StartViewType(), TStartViewType::svt_Userdefined);
    EXPECT_TRUE(frame->Group1->isEnabled());
    EXPECT_DOUBLE_EQ(view->CenterX(), 123.456);
    EXPECT_EQ(view->ScaleValue(), 5000);

    IGIS_Viewer* viewer = map->GISView();
    viewer->SetCenter(QPointF(3500100.5, 5540400.25));
    viewer->SetScaleAsText(QStringLiteral("1:2500"));
    ASSERT_TRUE(frame->Btn_TakeFromMap->isEnabled());
    frame->Btn_TakeFromMap->click();
    EXPECT_NEAR(view->CenterX(), 3500100.5, 1e-6);
    EXPECT_NEAR(view->CenterY(), 5540400.25, 1e-6);
    const QString scale = viewer->ScaleAsText();
    EXPECT_EQ(view->ScaleValue(), scale.mid(scale.indexOf(QLatin1Char(':')) + 1).toInt());

    frame->CB_FullScreen->click();
    EXPECT_EQ(view->StartViewType(), TStartViewType::svt_FullExtent);
    EXPECT_FALSE(frame->Group1->isEnabled());
}

TEST_F(MapSettingsFramesTest, TakingTheViewNeedsAMapThatShowsSomething) {
    auto empty = CreateRoot<TQClass_VYRA_Map>();
    empty->RenderMap(std::make_shared<IGIS_Viewer>(), nullptr, TVYRA_LoadMode::UseCompleteLoading);
    auto onEmpty = Bound<TQFRM_VYRA_MapStartView>(empty->MapSettings()->MapStartView());
    EXPECT_FALSE(onEmpty->Btn_TakeFromMap->isEnabled());

    auto alone = CreateRoot<TQClass_VYRA_MapStartView>();
    auto withoutMap = Bound<TQFRM_VYRA_MapStartView>(alone.get());
    EXPECT_FALSE(withoutMap->Btn_TakeFromMap->isEnabled());
    withoutMap->Btn_TakeFromMapClick(); // nothing happens
    EXPECT_EQ(alone->ScaleValue(), 25000);
}

TEST_F(MapSettingsFramesTest, TheStartViewHelpViewShowsItsSampleWithoutWritingIt) {
    auto view = CreateRoot<TQClass_VYRA_MapStartView>();
    view->SetCenterX(1.5);
    view->SetScaleValue(5000);
    auto frame = Bound<TQFRM_VYRA_MapStartView>(view.get());
    frame->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(frame->CB_UserDefined->isChecked());
    EXPECT_FALSE(frame->CB_FullScreen->isChecked());
    EXPECT_TRUE(frame->Group1->isEnabled());
    EXPECT_EQ(frame->Spin_X->text(), QStringLiteral("123.456"));
    EXPECT_EQ(frame->Spin_Y->text(), QStringLiteral("654.321"));
    EXPECT_EQ(frame->Spin_Scale->IntValue(), 25000);
    EXPECT_EQ(view->StartViewType(), TStartViewType::svt_FullExtent);
    EXPECT_DOUBLE_EQ(view->CenterX(), 1.5);
    EXPECT_EQ(view->ScaleValue(), 5000);
}

} // namespace
} // namespace quarvo::test
