// The property frames of a map's web-map settings, the user's web map servers and a map's print layout: what the
// controls write, the nodes they rename or add in the properties dialog, and the change kinds of the print layout.
#include "map/MapFrameTestSupport.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_PortalConfig.h"
#include "document/TQClass_QuickViewLayout.h"
#include "map/model/TQClass_VYRA_MapSettings.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_PrintLayout.h"
#include "map/ui/frames/TQFRM_VYRA_WebMapSettings.h"
#include "map/ui/frames/TQFRM_VYRA_WebServerConfig.h"
#include "map/ui/frames/TQFRM_VYRA_WebServerSettings.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TDlg_TGProp.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QTest>

namespace quarvo::test {
namespace {

class WebServerFramesTest : public MapFrameTest {
protected:
    // Opens the properties dialog on the root, selects the node of ASelect (expanding its parents), lets Drive act
    // on the frame then shown first (null when it is no F) and closes the dialog with OK.
    template <class F> void InDialog(TQ_Quarvo* ARoot, TQ_Quarvo* ASelect, const std::function<void(F*)>& Drive) {
        bool driven = false;
        ExecModalHandler = [&](QDialog& D) {
            auto* form = qobject_cast<TDlg_TGProp*>(&D);
            if (!form) return int(mrCancel);
            form->show();
            QCoreApplication::processEvents();
            if (ASelect) {
                QList<TQ_Quarvo*> parents;
                for (TQ_Quarvo* parent = ASelect->ParentQuarvo; parent; parent = parent->ParentQuarvo)
                    parents.prepend(parent);
                for (TQ_Quarvo* parent : parents) parent->TreeViewUI_ExpandNode(false);
                ASelect->TreeViewUI_SelectNode();
                QCoreApplication::processEvents();
            }
            const auto panels = form->ClassEditPanel->FrameHandler()->ActivePropertyFrames();
            Drive(panels.empty() ? nullptr : dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(panels[0])));
            driven = true;
            return int(mrOk);
        };
        EXPECT_TRUE(ExecutePropertiesDialog(ARoot, QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_Center, {}, -1,
                                            0, 0, nullptr, QEvent::None));
        EXPECT_TRUE(driven);
    }
    static QString NodeCaption(const TQ_Quarvo* AObject) {
        const auto* node = static_cast<const TQuarvoTreeNode*>(AObject->TreeViewUI_TreeNode());
        return node ? node->Texts(0) : QStringLiteral("<no node>");
    }
};

TEST_F(WebServerFramesTest, EachClassGetsItsFrameAndNoPairIsLeftUnresolved) {
    auto webMap = CreateRoot<TQClass_VYRA_WebMapSettings>();
    auto servers = CreateRoot<TQClass_VYRA_WebServerSettings>();
    auto* config = servers->VYRA_WebServerConfigs()->AddClassToCollection<TQClass_VYRA_WebServerConfig>();
    EXPECT_EQ(QuarvoFrameClasses().FindClass(webMap.get(), nullptr), TQFRM_VYRA_WebMapSettings::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(servers.get(), nullptr), TQFRM_VYRA_WebServerSettings::Class());
    EXPECT_EQ(QuarvoFrameClasses().FindClass(config, nullptr), TQFRM_VYRA_WebServerConfig::Class());
    const QStringList frames = {QStringLiteral("TQFRM_VYRA_WebMapSettings"),
                                QStringLiteral("TQFRM_VYRA_WebServerSettings"),
                                QStringLiteral("TQFRM_VYRA_WebServerConfig"), QStringLiteral("TQFRM_VYRA_PrintLayout")};
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        EXPECT_FALSE(frames.contains(pair.FrameClassName)) << pair.FrameClassName.toStdString();
}

TEST_F(WebServerFramesTest, ANewServerShowsWMSAndEmptyTextsAndRenamingRenamesItsNode) {
    auto servers = CreateRoot<TQClass_VYRA_WebServerSettings>();
    auto* config = servers->VYRA_WebServerConfigs()->AddClassToCollection<TQClass_VYRA_WebServerConfig>();
    InDialog<TQFRM_VYRA_WebServerConfig>(servers.get(), config, [&](TQFRM_VYRA_WebServerConfig* frame) {
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->RB_WMS->isChecked());
        EXPECT_FALSE(frame->RB_TMS->isChecked() || frame->RB_WMTS->isChecked());
        EXPECT_TRUE(frame->Edit_DisplayName->text().isEmpty());
        EXPECT_TRUE(frame->Edit_URL->text().isEmpty());
        EXPECT_TRUE(frame->Memo_Comment->toPlainText().isEmpty());
        EXPECT_EQ(NodeCaption(config), GetText(1042));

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
        for (const auto& [button, value] : kinds) {
            button->click();
            EXPECT_EQ(quint8(config->ServerType()), value);
        }
    });
    EXPECT_EQ(config->DisplayName(), QStringLiteral("Topo"));
}

TEST_F(WebServerFramesTest, AStoredServerIsShownAsStoredAndSetUpWritesNothing) {
    auto servers = CreateRoot<TQClass_VYRA_WebServerSettings>();
    auto* config = servers->VYRA_WebServerConfigs()->AddClassToCollection<TQClass_VYRA_WebServerConfig>();
    config->SetDisplayName(QStringLiteral("Ortho"));
    config->SetURL(QStringLiteral("https://wmts.example"));
    config->SetComment(QStringLiteral("note"));
    config->SetServerType(TVYRALayerType::lt_WMTS);
    auto frame = Handled<TQFRM_VYRA_WebServerConfig>(config);
    EXPECT_EQ(frame->Edit_DisplayName->text(), QStringLiteral("Ortho"));
    EXPECT_EQ(frame->Edit_URL->text(), QStringLiteral("https://wmts.example"));
    EXPECT_EQ(frame->Memo_Comment->toPlainText(), QStringLiteral("note"));
    EXPECT_TRUE(frame->RB_WMTS->isChecked());
    EXPECT_FALSE(frame->RB_WMS->isChecked());
    EXPECT_EQ(config->ServerType(), TVYRALayerType::lt_WMTS);
    EXPECT_TRUE(PostedCodes().isEmpty());
}

TEST_F(WebServerFramesTest, KeepMapInCacheAddsAndRemovesTheCacheNodeAndTheBaseMapIsStored) {
    auto settings = CreateRoot<TQClass_VYRA_WebMapSettings>();
    ASSERT_FALSE(settings->UseWebCache());
    InDialog<TQFRM_VYRA_WebMapSettings>(settings.get(), nullptr, [&](TQFRM_VYRA_WebMapSettings* frame) {
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->CB_Streets->isChecked());
        EXPECT_FALSE(frame->Check_UseCache->isChecked());
        EXPECT_FALSE(settings->WebCacheConfig()->TreeViewUI_HasConnection());

        frame->Check_UseCache->click();
        EXPECT_TRUE(settings->UseWebCache());
        EXPECT_TRUE(settings->WebCacheConfig()->TreeViewUI_HasConnection());
        frame->Check_UseCache->click();
        EXPECT_FALSE(settings->UseWebCache());
        EXPECT_FALSE(settings->WebCacheConfig()->TreeViewUI_HasConnection());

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
    frame->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(frame->CB_Streets->isChecked());
    EXPECT_FALSE(frame->Check_UseCache->isChecked());
    // the help view writes nothing
    EXPECT_EQ(settings->BaseMapType(), TBaseMapType::bmt_Sat);
    EXPECT_TRUE(settings->UseWebCache());
}

TEST_F(WebServerFramesTest, ThePrintLayoutHandsOnItsExtentAndReportsEditAndPrint) {
    auto layout = CreateRoot<TQClass_QVLayout>();
    layout->PrepareQVGraphic();
    ASSERT_NE(layout->Graphic(), nullptr);
    PrintLayoutMaxExtend = 0;
    auto frame = Handled<TQFRM_VYRA_PrintLayout>(layout.get());
    EXPECT_EQ(PrintLayoutMaxExtend, 2970); // the larger side of the A4 portrait page
    EXPECT_FALSE(frame->BTPrint->isVisibleTo(frame.get()));
    EXPECT_EQ(frame->BtWork->text(), GetText(2315));
    EXPECT_TRUE(PostedCodes().isEmpty());
    frame->BtWork->click();
    frame->BTPrint->click();
    EXPECT_EQ(PostedCodes(), (QList<LPARAM>{287, 286}));
}

} // namespace
} // namespace quarvo::test
