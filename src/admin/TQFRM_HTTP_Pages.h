// The pages of the program's HTTP access: the proxy of the HTTP client (TQClass_HTTP_ProxyConfig), and the settings
// of an HTTP server module (preferences, application templates, quick settings, HTML snippets, web apps), which
// no persisted class of this program defines: those pages edit any object that carries the numbered properties
// named at each page, and the context help shows them with sample values.
//
// The server pages report every edit with change kind 330 (the port) or 331 (any other setting); the proxy page
// reports none. Path properties are stored with the path macro folded in, and the edit's hint shows the stored form.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_HTTP_ProxyConfig;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// The name of a web app encoded for URLs: A-Z, a-z, 0-9 and ! $ ' ( ) * - . @ _ stay, a blank becomes "+", every
// other character the "%XX" of each byte of its UTF-8 form.
QString EncodeRequestValue(const QString& AValue);
// The name is not empty and encodes to itself (letter case aside).
bool RequestValueConforms(const QString& AValue);

// 1 UseProxy, 2 ProxyServer, 3 ProxyPort (1 to 65000), 4 ProxyUserName, 5 the password (through
// SetDecodedProxyPassword; the edit shows the clear password behind its mask).
class TQFRM_HTTP_ProxyConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HTTP_ProxyConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_HTTP_ProxyConfig(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_HTTP_ProxyConfig* Proxy() const;
    // The server, port, user name and password edits are enabled exactly while "Use Proxy" is ticked.
    void SetState();

    TQuarvoCheckBox* CBUseProxy;
    TQuarvoLabel* LBServer;
    TQuarvoEdit* EDServer;
    TQuarvoLabel* LBPort;
    TQuarvoSpinEdit* EDPort;
    TQuarvoLabel* LBUserID;
    TQuarvoEdit* EDUserID;
    TQuarvoLabel* LBPassword;
    TQuarvoEdit* EDPassword;
};

// 1 port (unsigned 32 bits, 330), 3 log folder (path), 4 error page (path), 5 base URL, 9 entry page title,
// 11 HTTP administration (hidden check box; rebuilds the child nodes), 15 login page (path); each but the port 331.
class TQFRM_HTTP_ServerConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HTTP_ServerConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_HTTP_ServerConfig(QWidget* AOwner);
    void SetupEdits() override;
    // Port 8080, the log folder and the login page of a sample installation.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LB_Port;
    TQuarvoSpinEdit* Edit_Port;
    TQuarvoLabel* LB_BaseURL;
    TQuarvoEdit* Edit_BaseURL;
    TQuarvoLabel* LB_MainPageTitle;
    TQuarvoEdit* Edit_MainPageTitle;
    TQuarvoLabel* LB_LogFiles;
    TQuarvoButtonEdit* BtnEdit_LogFiles;
    TQuarvoLabel* LB_ErrorPageHTML;
    TQuarvoButtonEdit* BtnEdit_ErrorPage;
    TQuarvoLabel* LB_LoninPageHTML;
    TQuarvoButtonEdit* BtnEdit_LoginPage;
    TQuarvoCheckBox* Check_AllowHTTPAdmin;
};

// 1 HTDOCS folder (path, always ending with a path delimiter), 2 HTML master template (path); 331.
class TQFRM_HTTP_ResourceConfiguration : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HTTP_ResourceConfiguration, TQ3PropertyFrame)
public:
    explicit TQFRM_HTTP_ResourceConfiguration(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LB_HTDOCSFolder;
    TQuarvoButtonEdit* BtnEdit_JScriptFolder;
    TQuarvoLabel* LB_HTMLMasterTemplate;
    TQuarvoButtonEdit* BtnEdit_HTMLMasterTemplate;
};

// 7 the HTML before the quick settings, 8 after them; 331.
class TQFRM_HTTP_QVCs : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HTTP_QVCs, TQ3PropertyFrame)
public:
    explicit TQFRM_HTTP_QVCs(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* LB_BeforeQVC;
    TQuarvoMemo* Memo_BeforeQVC;
    TQuarvoLabel* LB_AfterQVC;
    TQuarvoMemo* Memo_AfterQVC;
};

// 1 name (the node caption), 2 content, 3 section (0 whole HTML, 1 quick settings); 331.
class TQFRM_HTTP_Snippet : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HTTP_Snippet, TQ3PropertyFrame)
public:
    explicit TQFRM_HTTP_Snippet(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQuarvoLabel* LB_Name;
    TQuarvoEdit* Edit_Name;
    TQuarvoLabel* LB_Content;
    TQuarvoMemo* Memo_Content;
    TQuarvoGroupBox* Group1;
    TQuarvoRadioButton* RB_WholeHTML;
    TQuarvoRadioButton* RB_QuickSettings;
};

// 1 name (the node caption, marked when it is not URL conform), 2 index page (path); 331.
class TQFRM_HTTP_WebApp : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HTTP_WebApp, TQ3PropertyFrame)
public:
    explicit TQFRM_HTTP_WebApp(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The valid mark 364 for a conforming name, else the warning mark 420 with 8430 and the encoded name.
    void CheckRequestValueEncoding(const QString& AValue);

    TQuarvoLabel* LB_Name;
    TQuarvoEdit* Edit_Name;
    TQuarvoLabel* LB_IndexPage;
    TQuarvoButtonEdit* BtnEdit_IndexPageFile;
};

// The six pages with the frame registry.
void RegisterHTTPPages();

} // namespace quarvo
