#include "plugins/TMeth_ExecuteNETPlugin.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "plugins/THTTP_SystemHelper.h"
#include "plugins/TQuarvoPlugin.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoStatusBar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int ClientWidth = 592;
constexpr int ClientHeight = 410;
constexpr int ProgressPartWidth = 100;

// Runs the step on the user-interface thread and waits for it. Without application nothing runs; a step handed over
// while the program ends may be dropped.
void RunOnUIThread(const std::function<void()>& AStep) {
    QCoreApplication* App = QCoreApplication::instance();
    if (!App) return;
    if (QThread::currentThread() == App->thread()) {
        AStep();
        return;
    }
    QMetaObject::invokeMethod(App, AStep, Qt::BlockingQueuedConnection);
}

TMeth_ExecuteNETPlugin* OpenPluginWindow() {
    if (!QuarvoMethods) return nullptr;
    return qobject_cast<TMeth_ExecuteNETPlugin*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ExecuteNETPlugin));
}

// The answer of the last system-data request, kept until the next one.
QString& LastSystemDataAnswer() {
    static QString Answer;
    return Answer;
}

} // namespace

TMeth_ExecuteNETPlugin::TMeth_ExecuteNETPlugin(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_ExecuteNETPlugin"));
    resize(ClientWidth, ClientHeight);
    setMinimumSize(500, 350);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);

    Panel_Top = new QWidget(this);
    Panel_Top->setObjectName(QStringLiteral("Panel_Top"));
    Panel_Top->setFixedHeight(66);
    auto* Top = new QHBoxLayout(Panel_Top);
    Top->setContentsMargins(9, 9, 9, 9);
    MethodIcon = new QLabel(Panel_Top);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setFixedSize(48, 48);
    LB_Help = new QLabel(Panel_Top);
    LB_Help->setObjectName(QStringLiteral("LB_Help"));
    LB_Help->setWordWrap(true);
    LB_Help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Top->addWidget(MethodIcon, 0, Qt::AlignTop);
    Top->addWidget(LB_Help, 1);
    Layout->addWidget(Panel_Top);

    Panel_Main = new QWidget(this);
    Panel_Main->setObjectName(QStringLiteral("Panel_Main"));
    auto* Main = new QVBoxLayout(Panel_Main);
    Main->setContentsMargins(9, 0, 9, 9);
    LB_Messages = new QLabel(Panel_Main);
    LB_Messages->setObjectName(QStringLiteral("LB_Messages"));
    Memo_Messages = new QPlainTextEdit(Panel_Main);
    Memo_Messages->setObjectName(QStringLiteral("Memo_Messages"));
    Memo_Messages->setReadOnly(true);
    Memo_Messages->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Messages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo_Messages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Main->addWidget(LB_Messages);
    Main->addWidget(Memo_Messages, 1);
    auto* Buttons = new QHBoxLayout;
    Check_ShowDebug = new QCheckBox(Panel_Main);
    Check_ShowDebug->setObjectName(QStringLiteral("Check_ShowDebug"));
    Btn_Start = new QPushButton(Panel_Main);
    Btn_Start->setObjectName(QStringLiteral("Btn_Start"));
    Btn_Start->setDefault(true);
    Btn_Cancel = new QPushButton(Panel_Main);
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setAutoDefault(false);
    Btn_Help = new QPushButton(Panel_Main);
    Btn_Help->setObjectName(QStringLiteral("Btn_Help"));
    Btn_Help->setAutoDefault(false);
    Buttons->addWidget(Check_ShowDebug);
    Buttons->addStretch(1);
    Buttons->addWidget(Btn_Start);
    Buttons->addWidget(Btn_Cancel);
    Buttons->addWidget(Btn_Help);
    Main->addLayout(Buttons);
    Layout->addWidget(Panel_Main, 1);

    Panel_Progress = new QWidget(this);
    Panel_Progress->setObjectName(QStringLiteral("Panel_Progress"));
    Panel_Progress->setFixedHeight(22);
    Layout->addWidget(Panel_Progress);

    connect(Btn_Start, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_StartClick(); }); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_CancelClick(); }); });
    connect(Btn_Help, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_HelpClick(); }); });
    InitMethodForm();
    CreateHintsAndTags();
}

TMeth_ExecuteNETPlugin::~TMeth_ExecuteNETPlugin() {
    // A call still under way keeps the plug-in object alive itself and finds the window gone when it ends.
    DoneMethodForm();
}

void TMeth_ExecuteNETPlugin::InitMethodForm() {
    if (!Panel_Progress) return;
    FPluginMethod = nullptr;
    FPluginDll.reset();
    FTask.reset();
    FStartupValues.clear();
    FSystemHelper = std::make_unique<THTTP_SystemHelper>();
    if (!FStatusBar) {
        FStatusBar = NewPluginStatusBar(Panel_Progress, ClientWidth);
    }
    UpdateButtons();
}

void TMeth_ExecuteNETPlugin::DoneMethodForm() {
    FSystemHelper.reset();
}

void TMeth_ExecuteNETPlugin::CreateHintsAndTags() {
    if (!Btn_Help) return;
    LB_Messages->setText(GetText(8210) + QLatin1Char(':'));
    Btn_Start->setText(GetText(2367));
    Btn_Cancel->setText(GetText(1560));
    Btn_Help->setText(GetText(2684));
    Check_ShowDebug->setText(GetText(11089));
}

TQClass_PluginConfiguration* TMeth_ExecuteNETPlugin::PluginConfig() const {
    return FPluginMethod ? FPluginMethod->PluginConfig() : nullptr;
}

bool TMeth_ExecuteNETPlugin::PrepareNode() {
    const TQ3_MethodReferenz* Ref = StartingPluginReference(*this);
    if (!Ref) return true;
    if (FSystemHelper) FSystemHelper->SetQOMClass(QOMClass());
    FPluginMethod = Ref;
    const TQClass_PluginConfiguration* Config = Ref->PluginConfig();
    if (MethodImages48 && Config->ImageIndex >= 0 && Config->ImageIndex < MethodImages48->size())
        MethodIcon->setPixmap(MethodImages48->at(Config->ImageIndex).pixmap(48, 48));
    setWindowTitle(Config->DisplayName());
    const TQClass_LocalizeStrings* Description = Config->DescriptionLocalizeStrings();
    LB_Help->setText(Description ? Description->GetUIString(TResourceLanguage::gstr_automatic) : QString());
    return PluginMayOpenBesideOthers(*Config);
}

void TMeth_ExecuteNETPlugin::InitAfterShow() {
    if (FPluginDll) return;
    try {
        const TQClass_PluginConfiguration* Config = PluginConfig();
        if (!Config) throw EQuarvoError::CreateStr(QStringLiteral("The command names no plug-in configuration."));
        // DLLFile expands the path macros of the stored path, the root folder's among them.
        const QString File = Config->DLLFile();
        AddLine(GetText(10384) + QStringLiteral("..."));
        FPluginDll = std::make_shared<TQuarvoPlugin>(File, Config->ASMID(), Config->ProgID());
        AddLine(GetText(10383));
        FPluginDll->RegisterCallbacks(LowEntryAddress(reinterpret_cast<void*>(&NETPlugin_ProgressCallback)),
                                      LowEntryAddress(reinterpret_cast<void*>(&NETPlugin_SystemDataCallback)));
        AddLine(GetText(10385));
        FStartupValues = QOMClass() ? QOMClass()->CollectPluginNodeInfo() : QString();
    } catch (const std::exception& E) {
        // A plug-in that is not connected is not started.
        FPluginDll.reset();
        AddLine(QStringLiteral("Plugin Error: ") + ExceptionMessage(E));
    }
    UpdateButtons();
}

void TMeth_ExecuteNETPlugin::done(int AResult) {
    // Neither Escape nor a button closes the window while the plug-in runs.
    if (CallRunning()) return;
    TQuarvoMethodForm::done(AResult);
}

void TMeth_ExecuteNETPlugin::AddLine(const QString& ALine) {
    Memo_Messages->appendPlainText(ALine);
}

void TMeth_ExecuteNETPlugin::ShowProgress(int AProgressPercent, const QString& AMessage) {
    const bool InRange = AProgressPercent >= 0 && AProgressPercent <= 100;
    if (InRange) FStatusBar->SetProgress(AProgressPercent);
    if (!AMessage.isEmpty()) {
        AddLine(AMessage);
        FStatusBar->SetText(AMessage);
    }
    FStatusBar->SetProgressbarVisible(InRange);
}

QString TMeth_ExecuteNETPlugin::SystemData(const QString& AInputString) {
    const bool Debug = Check_ShowDebug->isChecked();
    if (Debug) AddLine(QStringLiteral("Request: ") + AInputString);
    QString Answer;
    try {
        if (!FSystemHelper) return {};
        Answer = FSystemHelper->PLUGIN_ProduceSystemDataResult(PLUGIN_SplitRequestText(AInputString));
    } catch (const std::exception& E) {
        AddLine(QStringLiteral("Exception: ") + ExceptionMessage(E));
        return {};
    }
    if (Debug) AddLine(Answer);
    return Answer;
}

bool TMeth_ExecuteNETPlugin::CallCancelled() const {
    return FTask && FTask->Cancelled.load();
}

void TMeth_ExecuteNETPlugin::Btn_StartClick() {
    if (!FPluginDll || FTask) return;
    auto Task = std::make_shared<TPluginTask>();
    FTask = Task;
    UpdateButtons();
    const std::shared_ptr<TQuarvoPlugin> Plugin = FPluginDll;
    const QString Params = FStartupValues;
    const QPointer<TMeth_ExecuteNETPlugin> Self(this);
    QThreadPool::globalInstance()->start([Plugin, Params, Task, Self] {
        try {
            Plugin->StartPlugin(Params);
        } catch (...) {
            // An error that ends the plug-in's call ends the run without a line.
        }
        RunOnUIThread([&] {
            if (Self && Self->FTask == Task) GuardedCall([&] { Self->PluginCallEnded(); });
        });
    });
}

void TMeth_ExecuteNETPlugin::PluginCallEnded() {
    if (FTask->Cancelled.load()) AddLine(GetText(10386));
    FStatusBar->SetText(QString());
    FTask.reset();
    UpdateButtons();
}

void TMeth_ExecuteNETPlugin::Btn_CancelClick() {
    if (FTask) FTask->Cancelled = true;
    UpdateButtons();
}

void TMeth_ExecuteNETPlugin::UpdateButtons() {
    Btn_Start->setEnabled(!CallRunning());
    Btn_Cancel->setEnabled(CallRunning());
    FStatusBar->SetProgressbarVisible(CallRunning());
}

void NETPlugin_ProgressCallback(std::int32_t APercentage, const char16_t* AMessage) {
    const QString Message = AMessage ? QString::fromUtf16(AMessage) : QString();
    try {
        RunOnUIThread([&] {
            GuardedCall([&] {
                if (TMeth_ExecuteNETPlugin* Window = OpenPluginWindow()) Window->ShowProgress(APercentage, Message);
            });
        });
    } catch (...) {
        // Nothing may reach the plug-in's managed code.
    }
}

const char16_t* NETPlugin_SystemDataCallback(const char16_t* ARequest) {
    const QString Request = ARequest ? QString::fromUtf16(ARequest) : QString();
    try {
        RunOnUIThread([&] {
            GuardedCall([&] {
                TMeth_ExecuteNETPlugin* Window = OpenPluginWindow();
                LastSystemDataAnswer() = Window ? Window->SystemData(Request) : QString();
            });
        });
    } catch (...) {
        LastSystemDataAnswer().clear();
    }
    return reinterpret_cast<const char16_t*>(LastSystemDataAnswer().utf16());
}

TQuarvoStatusBar* NewPluginStatusBar(QWidget* AProgressPanel, int AClientWidth) {
    auto* Bar = new TQuarvoStatusBar(AProgressPanel);
    Bar->setObjectName(QStringLiteral("StatusBar"));
    Bar->AddStandardControl(TStateControlType::ct_StateProgress, TStatebarAlignment::alLeft, ProgressPartWidth);
    Bar->AddStandardControl(TStateControlType::ct_StateText, TStatebarAlignment::alLeft,
                            AClientWidth - ProgressPartWidth - 10);
    return Bar;
}

const TQ3_MethodReferenz* StartingPluginReference(const TQuarvoMethodForm& AForm) {
    if (!QuarvoMethods || AForm.GlobalMethodIndex < 0 ||
        AForm.GlobalMethodIndex >= QuarvoMethods->MethodReferenzes.Count())
        return nullptr;
    const TQ3_MethodReferenz* Ref = QuarvoMethods->MethodReferenzes.Item(AForm.GlobalMethodIndex);
    return Ref->PluginConfig() ? Ref : nullptr;
}

bool PluginMayOpenBesideOthers(const TQClass_PluginConfiguration& AConfig) {
    const TQClass_PluginNode* Node = AConfig.PluginNode();
    if (!Node || Node->AllowOpenMethods() || !QuarvoMethods || QuarvoMethods->ActiveMethodCount() < 2) return true;
    MsgDlg(GetText(2570), AConfig.DisplayName(), TMsgDlgType::mtInformation);
    return false;
}

void RegisterNETPluginWindowClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_ExecuteNETPlugin"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_ExecuteNETPlugin(AOwner); });
}

} // namespace quarvo
