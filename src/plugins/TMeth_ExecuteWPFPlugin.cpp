#include "plugins/TMeth_ExecuteWPFPlugin.h"

#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "plugins/THTTP_SystemHelper.h"
#include "plugins/TMeth_ExecuteNETPlugin.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoStatusBar.h"

#include <QVBoxLayout>

namespace quarvo {

namespace {
constexpr int ClientWidth = 474;
constexpr int ClientHeight = 293;
} // namespace

TMeth_ExecuteWPFPlugin::TMeth_ExecuteWPFPlugin(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_ExecuteWPFPlugin"));
    resize(ClientWidth, ClientHeight);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Panel_Main = new QWidget(this);
    Panel_Main->setObjectName(QStringLiteral("Panel_Main"));
    auto* Main = new QVBoxLayout(Panel_Main);
    Main->setContentsMargins(0, 0, 0, 0);
    FWPFContainer = new QWidget(Panel_Main);
    FWPFContainer->setObjectName(QStringLiteral("WPFContainer"));
    Main->addWidget(FWPFContainer, 1);
    Layout->addWidget(Panel_Main, 1);
    Panel_Progress = new QWidget(this);
    Panel_Progress->setObjectName(QStringLiteral("Panel_Progress"));
    Panel_Progress->setFixedHeight(22);
    Layout->addWidget(Panel_Progress);
    InitMethodForm();
}

TMeth_ExecuteWPFPlugin::~TMeth_ExecuteWPFPlugin() {
    DoneMethodForm();
}

void TMeth_ExecuteWPFPlugin::InitMethodForm() {
    if (!Panel_Progress) return;
    FPluginMethod = nullptr;
    FSystemHelper = std::make_unique<THTTP_SystemHelper>();
    if (!FStatusBar) {
        FStatusBar = NewPluginStatusBar(Panel_Progress, ClientWidth);
        FStatusBar->SetProgressbarVisible(false);
    }
}

void TMeth_ExecuteWPFPlugin::DoneMethodForm() {
    FSystemHelper.reset();
}

TQClass_PluginConfiguration* TMeth_ExecuteWPFPlugin::PluginConfig() const {
    return FPluginMethod ? FPluginMethod->PluginConfig() : nullptr;
}

bool TMeth_ExecuteWPFPlugin::PrepareNode() {
    const TQ3_MethodReferenz* Ref = StartingPluginReference(*this);
    if (!Ref) return true;
    if (FSystemHelper) FSystemHelper->SetQOMClass(QOMClass());
    FPluginMethod = Ref;
    const TQClass_PluginConfiguration* Config = Ref->PluginConfig();
    setWindowTitle(Config->DisplayName());
    return PluginMayOpenBesideOthers(*Config);
}

void TMeth_ExecuteWPFPlugin::InitAfterShow() {
    // The element would be created from the plug-in file here; without WPF the load fails as a load error does:
    // the message, and the window opens empty.
    MsgDlg(Format(GetText(2469), {int(TMethodIdent::CWT_ExecuteWPFPlugin)}), GetText(2787), TMsgDlgType::mtInformation);
}

void RegisterWPFPluginWindowClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_ExecuteWPFPlugin"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_ExecuteWPFPlugin(AOwner); });
}

} // namespace quarvo
