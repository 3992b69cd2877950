#include "admin/commands/DatabaseFunctions.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoRootPath.h"
#include "config/TQClass_ProjectParams.h"
#include "editors/management/Meth_ProjectAddObjects.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QFileInfo>
#include <QProcess>

namespace quarvo {

namespace {

// The main window's command: an open measurement editor refreshes itself.
constexpr WPARAM MQ3_RefreshMesEditor = 61;
// The caption of the converter's messages, "Convert project".
constexpr quint16 ConvertProjectCaption = 7798;

template <class T> void Register(const char* AName) {
    RegisterMethodWindowClass(QLatin1String(AName),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new T(AOwner); });
}

} // namespace

// ---- databases

bool TFunc_OpenDatabase::PrepareNode() {
    return dynamic_cast<TQOMDB_Database*>(QOMClass()) != nullptr;
}

void TFunc_OpenDatabase::ExecuteModalOK(bool& TreeFocus) {
    QOMClass()->TreeViewUI_ExpandNode(false);
    TreeFocus = true;
}

bool TFunc_CloseDataBase::PrepareNode() {
    return dynamic_cast<TQOMDB_Database*>(QOMClass()) != nullptr;
}

void TFunc_CloseDataBase::ExecuteModalOK(bool& TreeFocus) {
    static_cast<TQOMDB_Database*>(QOMClass())->Close();
    if (ApplicationMainForm) SendMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RefreshMesEditor, 0);
    TreeFocus = true;
}

// ---- projects

bool TFunc_ProjectOpen::PrepareNode() {
    return dynamic_cast<TQOMDB_Project*>(QOMClass()) != nullptr;
}

void TFunc_ProjectOpen::ExecuteModalOK(bool& TreeFocus) {
    QOMClass()->TreeViewUI_ExpandNode(false);
    TreeFocus = true;
}

bool TFunc_ProjectClose::PrepareNode() {
    return dynamic_cast<TQOMDB_Project*>(QOMClass()) != nullptr;
}

void TFunc_ProjectClose::ExecuteModalOK(bool& TreeFocus) {
    static_cast<TQOMDB_Project*>(QOMClass())->Close();
    TreeFocus = true;
}

bool TFunc_ProjectAddObjects::PrepareNode() {
    return dynamic_cast<TQOMDB_Object*>(QOMClass()) || dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
}

void TFunc_ProjectAddObjects::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!QuarvoMethods) return;
    if (auto* Window =
            dynamic_cast<TMethProjectAddObjects*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ProjectAddObj)))
        Window->AddNode(QOMClass());
}

// ---- objects

bool TFunc_LocationCreate::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_ObjectQuery*>(QOMClass());
    if (!Node || !Node->GetProjekt()) return false;
    TQClass_QQQuery* Query = Node->ObjectQueryNeeded();
    if (!Query || Query->ObjectDescriptor.isEmpty()) return false;
    AQueryNode = Node;
    TheQuery = Query;
    ObjectDescriptor = Query->ObjectDescriptor;
    return true;
}

void TFunc_LocationCreate::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = !AQueryNode->CreateNewLocation(ObjectDescriptor);
}

// ---- the project converter

QString ProjectConverterPath() {
    const QString Language =
        CurrentUILanguage == TResourceLanguage::gstr_german ? QStringLiteral("DEU") : QStringLiteral("ENG");
    return IncludeTrailingPathDelimiter(QuarvoProgramDataFolder()) +
           QStringLiteral("ProjectConvert/BIN/QuarvoProjectConvert") + Language;
}

bool TFunc_CallQuarvoProjectConvert::PrepareNode() {
    return dynamic_cast<TQOMDB_Database*>(QOMClass()) != nullptr;
}

void TFunc_CallQuarvoProjectConvert::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (QuarvoMethods && QuarvoMethods->ActiveMethodCount() >= 2) {
        MsgDlgRes(2570, ConvertProjectCaption, TMsgDlgType::mtInformation);
        return;
    }
    const QString Path = ProjectConverterPath();
    if (!QFileInfo(Path).isFile()) {
        MsgDlgResFmt(4593, {Path}, ConvertProjectCaption, TMsgDlgType::mtError);
        return;
    }
    // The path is the program itself, never a command line to split; the wait runs no event loop, so commands that
    // reach the main window meanwhile are handled after the converter has ended.
    QProcess Process;
    Process.setProgram(Path);
    Process.setProcessChannelMode(QProcess::ForwardedChannels);
    Process.start();
    if (!Process.waitForStarted(-1))
        throw EQuarvoError::CreateStr(Path + QLatin1Char('\n') + Process.errorString());
    Process.waitForFinished(-1);
}

void RegisterDatabaseFunctionClasses() {
    Register<TFunc_OpenDatabase>("TFunc_OpenDatabase");
    Register<TFunc_CloseDataBase>("TFunc_CloseDataBase");
    Register<TFunc_ProjectOpen>("TFunc_ProjectOpen");
    Register<TFunc_ProjectClose>("TFunc_ProjectClose");
    Register<TFunc_ProjectAddObjects>("TFunc_ProjectAddObjects");
    Register<TFunc_LocationCreate>("TFunc_LocationCreate");
    Register<TFunc_CallQuarvoProjectConvert>("TFunc_CallQuarvoProjectConvert");
}

} // namespace quarvo
