// The property frames of a map's web-map settings, the user's web map servers and a map's print layout: what the
// controls write, the nodes they rename or add in the properties dialog, and the change kinds of the print layout.
#include "map/MapFrameTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_UsersAndGroups.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "map/generators/TQClass_VYRA_ExportCrossSection3d.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_ExportCrossSection3d.h"
#include "map/ui/frames/TQFRM_VYRA_ExportOption2D3D.h"
#include "map/ui/frames/TQFRM_VYRA_PrintLayout.h"
#include "map/ui/frames/TQFRM_VYRA_WebMapSettings.h"
#include "map/ui/frames/TQFRM_VYRA_WebServerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_WebServerSettings.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QTest>

namespace quarvo::test {
namespace {

// Adds nothing to MapFrameTest and only gives these tests a suite name of their own. They reach a
// frame in two ways: Handled returns a frame whose controls are already filled, while InDialog
// hands the frame to a callback. Checks on tree nodes need the second way.
class WebServerFramesTest : public MapFrameTest {};

TEST_F(WebServerFramesTest, EachClassGetsItsFrameAndNoPairIsLeftUnresolved) {
    auto webMap = CreateRoot<TQClass_VYRA_WebMapSettings>();
    auto servers = CreateRoot<TQClass_VYRA_WebServerSettings>();
    // config is a raw pointer into the collection below servers, so servers has to stay alive for
    // as long as config is used.
    auto* config = servers->VYRA_WebServerConfigs()->AddClassToCollection<TQClass_VYRA_WebServerConfig>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(webMap.get(), nullptr), TQFRM_VYRA_WebMapSettings::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(servers.get(), nullptr), TQFRM_VYRA_WebServerSettings::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(config, nullptr), TQFRM_VYRA_WebServerConfig::Class());
    auto exporter = CreateRoot<TQClass_VYRA_ExportCrossSection3d>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(exporter.get(), nullptr), TQFRM_VYRA_ExportCrossSection3d::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(exporter->VYRA_ExportOption2D3D(), nullptr),
              TQFRM_VYRA_ExportOption2D3D::Class());
    // The six frames covered by this file. Pairs of other frames may be unresolved without failing
    // this test. The print-layout frame has no plain lookup above because its choice depends on
    // the tree the layout belongs to, which a later test checks.
    const QStringList frames = {
        QStringLiteral("TQFRM_VYRA_WebMapSettings"),       QStringLiteral("TQFRM_VYRA_WebServerSettings"),
        QStringLiteral("TQFRM_VYRA_WebServerConfig"),      QStringLiteral("TQFRM_VYRA_PrintLayout"),
        QStringLiteral("TQFRM_VYRA_ExportCrossSection3d"), QStringLiteral("TQFRM_VYRA_ExportOption2D3D")};
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(frames.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

TEST_F(WebServerFramesTest, ANewServerShowsWMSAndEmptyTextsAndRenamingRenamesItsNode) {
    auto servers = CreateRoot<TQClass_VYRA_WebServerSettings>();
    auto* config = servers->VYRA_WebServerConfigs()->AddClassToCollection<TQClass_VYRA_WebServerConfig>();
    InDialog<TQFRM_VYRA_WebServerConfig>(servers.get(), config, [&](TQFRM_VYRA_WebServerConfig* frame) {
        // A fatal assertion inside the lambda leaves only the lambda. The statements after
        // InDialog still run, so the last check of this test must not depend on anything done in
        // here.
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->RB_WMS->isChecked());
        EXPECT_FALSE(frame->RB_TMS->isChecked() || frame->RB_WMTS->isChecked());
        EXPECT_TRUE(frame->Edit_DisplayName->text().isEmpty());
        EXPECT_TRUE(frame->Edit_URL->text().isEmpty());
        EXPECT_TRUE(frame->Memo_Comment->toPlainText().isEmpty());
        // With an empty display name the node falls back to a general text instead of showing a
        // blank caption.
        EXPECT_EQ(NodeCaption(config), GetText(1042));

        // The keys arrive one by one and nothing confirms the input afterwards, so the edit has to
        // write its text and rename the node while the user is still typing, not only when it
        // loses the focus.
        QTest::keyClicks(frame->Edit_DisplayName, QStringLiteral("Topo"));
        EXPECT_EQ(config->DisplayName(), QStringLiteral("Topo"));
        EXPECT_EQ(NodeCaption(config), QStringLiteral("Topo"));
        QTest::keyClicks(frame->Edit_URL, QStringLiteral("https://tiles.example/{z}"));
        frame->Memo_Comment->setPlainText(QStringLiteral("line one\nline two"));
        EXPECT_EQ(config->URL(), QStringLiteral("https://tiles.example/{z}"));
        EXPECT_EQ(config->Comment(), QStringLiteral("line one\nline two"));

        // the three kinds with their stored values
        const std::pair<TQuarvoRadioButton*, quint8> kinds[] = {
            {frame->RB_TMS, 14}, {frame->RB_WMTS, 18}, {frame->RB_WMS, 11}};
        // WMS is checked at the start, so it comes last: the clicks go from 11 to 14, to 18 and
        // back to 11, and each one is a real change. Clicking WMS first would prove nothing.
        for (const auto& [button, value] : kinds) {
            button->click();
            EXPECT_EQ(quint8(config->ServerType()), value);
        }
    });
    // Closing the dialog must not take back what the controls have written.
    EXPECT_EQ(config->DisplayName(), QStringLiteral("Topo"));
}

TEST_F(WebServerFramesTest, AStoredServerIsShownAsStoredAndSetUpWritesNothing) {
    auto servers = CreateRoot<TQClass_VYRA_WebServerSettings>();
    auto* config = servers->VYRA_WebServerConfigs()->AddClassToCollection<TQClass_VYRA_WebServerConfig>();
    config->SetDisplayName(QStringLiteral("Ortho"));
    config->SetURL(QStringLiteral("https://wmts.example"));
    config->SetComment(QStringLiteral("note"));
    config->SetServerType(TVYRALayerType::lt_WMTS);
    // The frame is created after the values are stored, so what it shows comes from its own set-up
    // and not from a later update.
    auto frame = Handled<TQFRM_VYRA_WebServerConfig>(config);
    EXPECT_EQ(frame->LB_DisplayName->text(), GetText(5519));
    EXPECT_EQ(frame->LB_URL->text(), GetText(8516));
    EXPECT_EQ(frame->Edit_DisplayName->text(), QStringLiteral("Ortho"));
    EXPECT_EQ(frame->Edit_URL->text(), QStringLiteral("https://wmts.example"));
    EXPECT_EQ(frame->Memo_Comment->toPlainText(), QStringLiteral("note"));
    EXPECT_TRUE(frame->RB_WMTS->isChecked());
    EXPECT_FALSE(frame->RB_WMS->isChecked());
    // Filling the controls can set off their change handlers. The unchanged type and the empty
    // list of codes show that set-up neither writes back nor reports a change.
    EXPECT_EQ(config->ServerType(), TVYRALayerType::lt_WMTS);
    EXPECT_TRUE(PostedCodes().isEmpty());
}

TEST_F(WebServerFramesTest, TheMapSettingsShowTheirStartViewAndThumbnailAndWithThePortalTheWebMap) {
    auto settings = CreateRoot<TQClass_VYRA_MapSettings>();
    // The base frame class is enough here, because the callback looks only at the tree nodes and
    // ignores the frame.
    InDialog<TQ3PropertyFrame>(settings.get(), nullptr, [&](TQ3PropertyFrame*) {
        EXPECT_TRUE(settings->MapStartView()->TreeViewUI_HasConnection());
        EXPECT_TRUE(settings->MapThumb()->TreeViewUI_HasConnection());
        // The settings object exists without the portal too; only its node is missing. Code that
        // reaches for WebMapSettings() therefore can't tell from the object whether the user sees
        // it.
        EXPECT_FALSE(settings->WebMapSettings()->TreeViewUI_HasConnection()) << "not without the portal";
    });
    // The switch is set between two dialogs, so the second one builds its tree with the portal
    // already on. This does not check that an open dialog follows the switch.
    settings->SetUseMapInPortalServer(true);
    InDialog<TQ3PropertyFrame>(settings.get(), nullptr, [&](TQ3PropertyFrame*) {
        EXPECT_TRUE(settings->WebMapSettings()->TreeViewUI_HasConnection()) << "the web map's node with the portal";
        EXPECT_TRUE(settings->UserRestrictions()->TreeViewUI_HasConnection());
    });
}

TEST_F(WebServerFramesTest, KeepMapInCacheAddsAndRemovesTheCacheNodeAndTheBaseMapIsStored) {
    auto settings = CreateRoot<TQClass_VYRA_WebMapSettings>();
    // The two clicks below are read as on and then off, which holds only if the cache starts
    // switched off.
    ASSERT_FALSE(settings->UseWebCache());
    InDialog<TQFRM_VYRA_WebMapSettings>(settings.get(), nullptr, [&](TQFRM_VYRA_WebMapSettings* frame) {
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->CB_Streets->isChecked());
        EXPECT_FALSE(frame->Check_UseCache->isChecked());
        EXPECT_FALSE(settings->WebCacheConfig()->TreeViewUI_HasConnection());

        frame->Check_UseCache->click();
        EXPECT_TRUE(settings->UseWebCache());
        // The node must follow the click at once, in the dialog that is open, without building the
        // tree again.
        EXPECT_TRUE(settings->WebCacheConfig()->TreeViewUI_HasConnection());
        frame->Check_UseCache->click();
        EXPECT_FALSE(settings->UseWebCache());
        EXPECT_FALSE(settings->WebCacheConfig()->TreeViewUI_HasConnection());

        // Streets is the checked one at the start, so satellite is clicked first; that way both
        // clicks change the stored type.
        frame->CB_Sat->click();
        EXPECT_EQ(settings->BaseMapType(), TBaseMapType::bmt_Sat);
        frame->CB_Streets->click();
        EXPECT_EQ(settings->BaseMapType(), TBaseMapType::bmt_Street);
    });
}

TEST_F(WebServerFramesTest, SatelliteWithCacheIsShownAndTheHelpViewShowsStreetsWithoutCache) {
    auto settings = CreateRoot<TQClass_VYRA_WebMapSettings>();
    settings->SetBaseMapType(TBaseMapType::bmt_Sat);
    settings->SetUseWebCache(true);
    auto frame = Handled<TQFRM_VYRA_WebMapSettings>(settings.get());
    EXPECT_TRUE(frame->CB_Sat->isChecked());
    EXPECT_TRUE(frame->Check_UseCache->isChecked());
    // Both stored values differ from what the help view shows, so each of the next two checks
    // would notice a control that was left alone. The object is compared afterwards because
    // changing the controls could have written through to it.
    frame->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(frame->CB_Streets->isChecked());
    EXPECT_FALSE(frame->Check_UseCache->isChecked());
    // the help view writes nothing
    EXPECT_EQ(settings->BaseMapType(), TBaseMapType::bmt_Sat);
    EXPECT_TRUE(settings->UseWebCache());
}

TEST_F(WebServerFramesTest, ThePrintLayoutHandsOnItsExtentAndReportsEditAndPrint) {
    auto layout = CreateRoot<TQClass_QVLayout>();
    // The layout needs its graphic before the frame is set up, since the frame takes the page
    // extent from it.
    layout->PrepareQVGraphic();
    ASSERT_NE(layout->Graphic(), nullptr);
    // The extent lives outside the frame. Resetting it keeps a value left by earlier code from
    // passing the check below.
    PrintLayoutMaxExtend = 0;
    auto frame = Handled<TQFRM_VYRA_PrintLayout>(layout.get());
    // A4 measures 210 by 297 mm, which in tenths of a millimetre is 2100 by 2970. A result of 2100
    // would mean that the width was taken instead of the larger side.
    EXPECT_EQ(PrintLayoutMaxExtend, 2970); // the larger side of the A4 portrait page
    // The frame itself is never shown, so isVisible() would be false for any of its children.
    // isVisibleTo asks whether the button would appear if the frame did.
    EXPECT_FALSE(frame->BTPrint->isVisibleTo(frame.get()));
    EXPECT_EQ(frame->BtWork->text(), GetText(2315));
    EXPECT_TRUE(PostedCodes().isEmpty());
    frame->BtWork->click();
    // click() works on a hidden button as long as it is enabled, so the handler can be tested
    // although the user doesn't see the button here.
    frame->BTPrint->click();
    EXPECT_EQ(PostedCodes(), (QList<LPARAM>{287, 286}));
}

// A layout of the tree that offers the layouts for printing a map opens the print-layout frame; the same layout in
// an ordinary tree keeps the layout frame.
TEST_F(WebServerFramesTest, ALayoutOfTheMapPrintTreeOpensThePrintLayoutFrame) {
    auto tree = CreateRoot<TQClass_QVLayouts>();
    TQClass_QVLayout* layout = tree->LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>()->AddLayout();
    layout->PrepareQVGraphic();
    ASSERT_NE(layout->Graphic(), nullptr);
    // The flag is still off, so this is the ordinary case. The same layout object is looked up
    // again after the flag is set, which shows that the frame depends on the state of the tree and
    // not on the class alone.
    EXPECT_NE(QuarvoFrameClasses().FindClass(layout, nullptr), TQFRM_VYRA_PrintLayout::Class());
    tree->ShowVYRAPrintLayouts = true;
    EXPECT_EQ(QuarvoFrameClasses().FindClass(layout, nullptr), TQFRM_VYRA_PrintLayout::Class());
    InDialog<TQFRM_VYRA_PrintLayout>(layout, nullptr, [&](TQFRM_VYRA_PrintLayout* frame) {
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->BtWork->text(), GetText(2315));
    });
    // a layout without its document stays the error page
    TQClass_QVLayout* damaged = tree->LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>()->AddLayout();
    // The flag of the tree is still on and PrepareQVGraphic was not called for this layout, so the
    // missing graphic takes precedence over the print layout.
    EXPECT_EQ(damaged->GetFrameClass(nullptr), TQFrame_QVErrorLayout::Class());
}

TEST_F(WebServerFramesTest, TheDefault2DExportTakesXWithOneAndZWithMinusOneAndTheListsStoreTheirItem) {
    auto exporter = CreateRoot<TQClass_VYRA_ExportCrossSection3d>();
    TQClass_VYRA_ExportOption2D3D* options = exporter->VYRA_ExportOption2D3D();
    InDialog<TQFRM_VYRA_ExportOption2D3D>(exporter.get(), options, [&](TQFRM_VYRA_ExportOption2D3D* frame) {
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->RB_2D->isChecked());
        // The 3-D choice is locked for the user, yet a value stored earlier is still displayed, as
        // the end of this test checks.
        EXPECT_FALSE(frame->RB_3D->isEnabled());
        EXPECT_EQ(frame->Cbx_SourceX->currentText(), QStringLiteral("x"));
        EXPECT_EQ(frame->Cbx_SourceY->currentText(), QStringLiteral("z"));
        EXPECT_DOUBLE_EQ(frame->NumEdit_FactorX->Value(), 1);
        EXPECT_DOUBLE_EQ(frame->NumEdit_FactorY->Value(), -1);
        EXPECT_EQ(frame->Cbx_SourceY->count(), 3);

        // The lists hold x, y and z in this order: index 1 stores useY, index 0 stores useX, and
        // the z shown at first is index 2. Each list writes only its own source, even while both
        // briefly differ from the defaults.
        frame->Cbx_SourceX->setCurrentIndex(1);
        frame->Cbx_SourceY->setCurrentIndex(0);
        EXPECT_EQ(options->SourceX(), TValueToUse::useY);
        EXPECT_EQ(options->SourceY(), TValueToUse::useX);
        // Qt reports -1 when a combo box has no selection. Taken as an item it would lie outside
        // the three values, so the source stored before, useX, has to stay.
        frame->Cbx_SourceY->setCurrentIndex(-1); // no selection stores nothing
        EXPECT_EQ(options->SourceY(), TValueToUse::useX);
        frame->NumEdit_FactorX->setText(QStringLiteral("-2.5"));
        EXPECT_DOUBLE_EQ(options->FactorX(), -2.5);
    });
    // a stored 3-D export still shows it
    options->SetDimension(TExportDimension::ed_3D);
    auto frame = Handled<TQFRM_VYRA_ExportOption2D3D>(options);
    EXPECT_TRUE(frame->RB_3D->isChecked());
    EXPECT_FALSE(frame->RB_2D->isChecked());
    frame->RB_2D->click();
    EXPECT_EQ(options->Dimension(), TExportDimension::ed_2D);
    // The click on RB_2D changed the stored dimension but posts no code, unlike the buttons of the
    // print layout.
    EXPECT_TRUE(PostedCodes().isEmpty());
}

TEST_F(WebServerFramesTest, TheSectionExportShowsAndStoresItsSetOverlapAndFillSwitch) {
    auto exporter = CreateRoot<TQClass_VYRA_ExportCrossSection3d>();
    auto frame = Handled<TQFRM_VYRA_ExportCrossSection3d>(exporter.get());
    EXPECT_TRUE(frame->RB_Selected->isChecked());
    EXPECT_TRUE(frame->RB_Difference->isChecked());
    EXPECT_TRUE(frame->Check_IgnoreRasterFilledPoly->isChecked());
    EXPECT_EQ(frame->Group_Overlapping->title(), GetTextColon(1487));

    frame->RB_All->click();
    frame->RB_Keep->click();
    frame->Check_IgnoreRasterFilledPoly->click();
    EXPECT_EQ(exporter->ExportOption(), TExportOption::teo_ExportAll);
    EXPECT_EQ(exporter->SplitMode(), TPolygonSplitmode::psm_Keep);
    EXPECT_FALSE(exporter->IgnoreRasterPolygons());
    // Going back as well shows that both buttons of each pair write, since a pair in which only
    // one of them did would pass the first half.
    frame->RB_Selected->click();
    frame->RB_Difference->click();
    EXPECT_EQ(exporter->ExportOption(), TExportOption::teo_ExportSelected);
    EXPECT_EQ(exporter->SplitMode(), TPolygonSplitmode::psm_Difference);

    // Set-up runs a second time on the same frame. The two radio pairs are back at their first
    // state, but the fill switch is still off, so it alone tells the stored value apart from the
    // default.
    frame->SetupEdits();
    EXPECT_FALSE(frame->Check_IgnoreRasterFilledPoly->isChecked());
    EXPECT_TRUE(PostedCodes().isEmpty());
}

} // namespace
} // namespace quarvo::test
