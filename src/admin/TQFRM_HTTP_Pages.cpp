#include "admin/TQFRM_HTTP_Pages.h"

#include "admin/AdminPageKit.h"

#include "base/QuarvoTexts.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/TQClass_HTTP_ProxyConfig.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFont>
#include <QGridLayout>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_HTTP_ProxyConfig)
QUARVO_FRAME_CLASS_IMPL(TQFRM_HTTP_ServerConfig)
QUARVO_FRAME_CLASS_IMPL(TQFRM_HTTP_ResourceConfiguration)
QUARVO_FRAME_CLASS_IMPL(TQFRM_HTTP_QVCs)
QUARVO_FRAME_CLASS_IMPL(TQFRM_HTTP_Snippet)
QUARVO_FRAME_CLASS_IMPL(TQFRM_HTTP_WebApp)

namespace {

using namespace adminpages;

constexpr quint16 PortChanged = 330;
constexpr quint16 SettingChanged = 331;

// The frame's own layout: a label beside its control, one pair a row, filling from the top.
QGridLayout* PageGrid(TQ3PropertyFrame* AFrame) {
    // the page fills its host
    AFrame->SetAlignClient(true);
    auto* Grid = new QGridLayout(AFrame);
    Grid->setRowStretch(99, 1);
    return Grid;
}

void AddRow(QGridLayout& AGrid, QWidget* ALabel, QWidget* AControl) {
    // the next row after the rows in use (the last row, 99, only stretches)
    const int Next = [&] {
        int Used = 0;
        for (int i = 0; i < AGrid.count(); ++i) {
            int R = 0, C = 0, RS = 0, CS = 0;
            AGrid.getItemPosition(i, &R, &C, &RS, &CS);
            if (R < 99) Used = std::max(Used, R + 1);
        }
        return Used;
    }();
    if (ALabel)
        AGrid.addWidget(ALabel, Next, 0);
    AGrid.addWidget(AControl, Next, ALabel ? 1 : 0, 1, ALabel ? 1 : 2);
}

TQuarvoButtonEdit* NewPathEdit(QWidget* AParent, const char* AName, TSimpleCheckMethod ACheck) {
    auto* Edit = Named(new TQuarvoButtonEdit(AParent), AName);
    Edit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Edit->Notify()->SetCheckMethod(ACheck);
    return Edit;
}

// Stores the edit's text as path property AIdent and shows the stored form as its hint.
void StorePath(TQ_Quarvo& AObject, int AIdent, TQuarvoButtonEdit& AEdit) {
    AObject.SetPVPathString(AIdent, AEdit.text());
    AEdit.setToolTip(AObject.GetPVString(AIdent));
}

void ShowPath(const TQ_Quarvo& AObject, int AIdent, TQuarvoButtonEdit& AEdit) {
    AEdit.setText(AObject.GetPVPathString(AIdent));
    AEdit.setToolTip(AObject.GetPVString(AIdent));
    AEdit.Notify()->DoChange(AEdit.text());
}

void PickFile(TQuarvoButtonEdit& AEdit, quint16 AFilter) {
    QString File = AEdit.text();
    if (ExecuteOpenDialog(GetText(AFilter), File, QString())) AEdit.setText(File);
}

void PickFolder(TQuarvoButtonEdit& AEdit, quint16 ACaption) {
    QString Folder = AEdit.text();
    if (SelectFolder(WithColon(GetText(ACaption)), Folder, QString())) AEdit.setText(Folder);
}

} // namespace

QString EncodeRequestValue(const QString& AValue) {
    QString Encoded = QString::fromLatin1(QUrl::toPercentEncoding(AValue, QByteArrayLiteral("!$'()*@ "),
                                                                  QByteArrayLiteral("~")));
    Encoded.replace(QLatin1Char(' '), QLatin1Char('+'));
    return Encoded;
}

bool RequestValueConforms(const QString& AValue) {
    return !AValue.isEmpty() && EncodeRequestValue(AValue).compare(AValue, Qt::CaseInsensitive) == 0;
}

// ---- proxy ----

TQFRM_HTTP_ProxyConfig::TQFRM_HTTP_ProxyConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBUseProxy(Named(new TQuarvoCheckBox(this), "CBUseProxy")),
      LBServer(NewLabel(this, "LBServer", GetText(1716))), EDServer(Named(new TQuarvoEdit(this), "EDServer")),
      LBPort(NewLabel(this, "LBPort", GetText(5952))), EDPort(Named(new TQuarvoSpinEdit(this), "EDPort")),
      LBUserID(NewLabel(this, "LBUserID", GetText(3001))), EDUserID(Named(new TQuarvoEdit(this), "EDUserID")),
      LBPassword(NewLabel(this, "LBPassword", GetText(2503))),
      EDPassword(Named(new TQuarvoEdit(this), "EDPassword")) {
    CBUseProxy->setText(GetText(1711));
    EDPort->SetMinValue(1);
    EDPort->SetMaxValue(65000);
    EDPort->SetIncrement(1);
    EDPassword->setEchoMode(QLineEdit::Password);
    QGridLayout* Grid = PageGrid(this);
    AddRow(*Grid, nullptr, CBUseProxy);
    AddRow(*Grid, LBServer, EDServer);
    AddRow(*Grid, LBPort, EDPort);
    AddRow(*Grid, LBUserID, EDUserID);
    AddRow(*Grid, LBPassword, EDPassword);
    connect(CBUseProxy, &QCheckBox::toggled, this, WhenEditing(FInSetup, [this] {
                if (TQClass_HTTP_ProxyConfig* P = Proxy()) P->SetUseProxy(CBUseProxy->isChecked());
                SetState();
            }));
    connect(EDServer, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQClass_HTTP_ProxyConfig* P = Proxy()) P->SetProxyServer(EDServer->text().trimmed());
            }));
    connect(EDPort, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQClass_HTTP_ProxyConfig* P = Proxy()) P->SetProxyPort(quint16(EDPort->CheckedIntValue()));
            }));
    connect(EDUserID, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQClass_HTTP_ProxyConfig* P = Proxy()) P->SetProxyUserName(EDUserID->text().trimmed());
            }));
    connect(EDPassword, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQClass_HTTP_ProxyConfig* P = Proxy()) P->SetDecodedProxyPassword(EDPassword->text().trimmed());
            }));
    resize(sizeHint().expandedTo(QSize(360, 0)));
}

TQClass_HTTP_ProxyConfig* TQFRM_HTTP_ProxyConfig::Proxy() const {
    return dynamic_cast<TQClass_HTTP_ProxyConfig*>(GetPropertyClassObject());
}

void TQFRM_HTTP_ProxyConfig::SetupEdits() {
    const TQClass_HTTP_ProxyConfig* P = Proxy();
    if (!P) return;
    {
        TFrameSetupScope Setup(FInSetup);
        CBUseProxy->setChecked(P->UseProxy());
        EDServer->setText(P->ProxyServer());
        EDPort->SetIntValue(P->ProxyPort());
        EDUserID->setText(P->ProxyUserName());
        EDPassword->setText(P->GetDecodedProxyPassword());
    }
    SetState();
}

void TQFRM_HTTP_ProxyConfig::SetState() {
    const bool Use = CBUseProxy->isChecked();
    for (QWidget* Edit : {static_cast<QWidget*>(EDServer), static_cast<QWidget*>(EDPort),
                          static_cast<QWidget*>(EDUserID), static_cast<QWidget*>(EDPassword)})
        Edit->setEnabled(Use);
}

// ---- server preferences ----

TQFRM_HTTP_ServerConfig::TQFRM_HTTP_ServerConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Port(NewLabel(this, "LB_Port", QStringLiteral("Port:"))),
      Edit_Port(Named(new TQuarvoSpinEdit(this), "Edit_Port")),
      LB_BaseURL(NewLabel(this, "LB_BaseURL", GetText(10073))),
      Edit_BaseURL(Named(new TQuarvoEdit(this), "Edit_BaseURL")),
      LB_MainPageTitle(NewLabel(this, "LB_MainPageTitle", GetText(10107))),
      Edit_MainPageTitle(Named(new TQuarvoEdit(this), "Edit_MainPageTitle")),
      LB_LogFiles(NewLabel(this, "LB_LogFiles", GetText(10046))),
      BtnEdit_LogFiles(NewPathEdit(this, "BtnEdit_LogFiles", TSimpleCheckMethod::scm_FolderName)),
      LB_ErrorPageHTML(NewLabel(this, "LB_ErrorPageHTML", GetText(10031))),
      BtnEdit_ErrorPage(NewPathEdit(this, "BtnEdit_ErrorPage", TSimpleCheckMethod::scm_FileName)),
      LB_LoninPageHTML(NewLabel(this, "LB_LoninPageHTML", GetText(11113))),
      BtnEdit_LoginPage(NewPathEdit(this, "BtnEdit_LoginPage", TSimpleCheckMethod::scm_FileName)),
      Check_AllowHTTPAdmin(Named(new TQuarvoCheckBox(this), "Check_AllowHTTPAdmin")) {
    Edit_Port->SetMinValue(0);
    Edit_Port->SetMaxValue(0);
    Edit_Port->SetIncrement(1);
    Check_AllowHTTPAdmin->setText(GetText(10243));
    Check_AllowHTTPAdmin->setVisible(false);
    QGridLayout* Grid = PageGrid(this);
    AddRow(*Grid, LB_Port, Edit_Port);
    AddRow(*Grid, LB_BaseURL, Edit_BaseURL);
    AddRow(*Grid, LB_MainPageTitle, Edit_MainPageTitle);
    AddRow(*Grid, LB_LogFiles, BtnEdit_LogFiles);
    AddRow(*Grid, LB_ErrorPageHTML, BtnEdit_ErrorPage);
    AddRow(*Grid, LB_LoninPageHTML, BtnEdit_LoginPage);
    AddRow(*Grid, nullptr, Check_AllowHTTPAdmin);
    const auto Object = [this] { return GetPropertyClassObject(); };
    connect(Edit_Port, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this, Object] {
                if (TQ_Quarvo* O = Object()) O->SetPVWord32(1, quint32(std::max(0, Edit_Port->IntValue())));
                PropertyChange(PortChanged);
            }));
    const auto Text = [this, Object](TQuarvoEdit* AEdit, int AIdent) {
        connect(AEdit, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this, Object, AEdit, AIdent] {
                    if (TQ_Quarvo* O = Object()) O->SetPVString(AIdent, AEdit->text());
                    PropertyChange(SettingChanged);
                }));
    };
    Text(Edit_BaseURL, 5);
    Text(Edit_MainPageTitle, 9);
    const auto Path = [this, Object](TQuarvoButtonEdit* AEdit, int AIdent) {
        connect(AEdit, &QLineEdit::textChanged, this, [AEdit] { AEdit->Notify()->DoChange(AEdit->text()); });
        connect(AEdit, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this, Object, AEdit, AIdent] {
                    if (TQ_Quarvo* O = Object()) StorePath(*O, AIdent, *AEdit);
                    PropertyChange(SettingChanged);
                }));
    };
    Path(BtnEdit_LogFiles, 3);
    Path(BtnEdit_ErrorPage, 4);
    Path(BtnEdit_LoginPage, 15);
    connect(BtnEdit_LogFiles, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { PickFolder(*BtnEdit_LogFiles, 10032); }); });
    connect(BtnEdit_ErrorPage, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { PickFile(*BtnEdit_ErrorPage, 8846); }); });
    connect(BtnEdit_LoginPage, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { PickFile(*BtnEdit_LoginPage, 8846); }); });
    connect(Check_AllowHTTPAdmin, &QCheckBox::toggled, this, WhenEditing(FInSetup, [this, Object] {
                if (TQ_Quarvo* O = Object()) {
                    O->SetPVBoolean(11, Check_AllowHTTPAdmin->isChecked());
                    O->TreeViewUI_RefreshChildNodes(false);
                }
                PropertyChange(SettingChanged);
            }));
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

void TQFRM_HTTP_ServerConfig::SetupEdits() {
    const TQ_Quarvo* O = GetPropertyClassObject();
    if (!O) return;
    TFrameSetupScope Setup(FInSetup);
    Edit_Port->SetIntValue(int(O->GetPVWord32(1)));
    Edit_BaseURL->setText(O->GetPVString(5));
    Edit_MainPageTitle->setText(O->GetPVString(9));
    ShowPath(*O, 3, *BtnEdit_LogFiles);
    ShowPath(*O, 4, *BtnEdit_ErrorPage);
    ShowPath(*O, 15, *BtnEdit_LoginPage);
    Check_AllowHTTPAdmin->setChecked(O->GetPVBoolean(11));
}

void TQFRM_HTTP_ServerConfig::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TFrameSetupScope Setup(FInSetup);
    Edit_Port->SetIntValue(8080);
    BtnEdit_LogFiles->setText(QStringLiteral("D:\\WebServer\\Quarvo\\Logfiles\\"));
    BtnEdit_ErrorPage->clear();
    BtnEdit_LoginPage->setText(QStringLiteral("D:\\WebServer\\Quarvo\\WWW\\login.html"));
}

// ---- application templates ----

TQFRM_HTTP_ResourceConfiguration::TQFRM_HTTP_ResourceConfiguration(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_HTDOCSFolder(NewLabel(this, "LB_HTDOCSFolder", GetText(11204))),
      BtnEdit_JScriptFolder(NewPathEdit(this, "BtnEdit_JScriptFolder", TSimpleCheckMethod::scm_FolderName)),
      LB_HTMLMasterTemplate(NewLabel(this, "LB_HTMLMasterTemplate", GetText(10102))),
      BtnEdit_HTMLMasterTemplate(NewPathEdit(this, "BtnEdit_HTMLMasterTemplate", TSimpleCheckMethod::scm_FileName)) {
    QGridLayout* Grid = PageGrid(this);
    AddRow(*Grid, LB_HTDOCSFolder, BtnEdit_JScriptFolder);
    AddRow(*Grid, LB_HTMLMasterTemplate, BtnEdit_HTMLMasterTemplate);
    for (TQuarvoButtonEdit* Edit : {BtnEdit_JScriptFolder, BtnEdit_HTMLMasterTemplate})
        connect(Edit, &QLineEdit::textChanged, this, [Edit] { Edit->Notify()->DoChange(Edit->text()); });
    connect(BtnEdit_JScriptFolder, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                TQ_Quarvo* O = GetPropertyClassObject();
                if (!O) return;
                // the folder always ends with a path delimiter
                const QString Text = BtnEdit_JScriptFolder->text();
                if (!Text.endsWith(QLatin1Char('/')) && !Text.endsWith(QLatin1Char('\\'))) {
                    TFrameSetupScope Setup(FInSetup);
                    const int Caret = BtnEdit_JScriptFolder->cursorPosition();
                    BtnEdit_JScriptFolder->setText(IncludeTrailingPathDelimiter(Text));
                    BtnEdit_JScriptFolder->setCursorPosition(Caret);
                }
                StorePath(*O, 1, *BtnEdit_JScriptFolder);
                PropertyChange(SettingChanged);
            }));
    connect(BtnEdit_HTMLMasterTemplate, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQ_Quarvo* O = GetPropertyClassObject()) StorePath(*O, 2, *BtnEdit_HTMLMasterTemplate);
                PropertyChange(SettingChanged);
            }));
    connect(BtnEdit_JScriptFolder, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { PickFolder(*BtnEdit_JScriptFolder, 10101); }); });
    connect(BtnEdit_HTMLMasterTemplate, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { PickFile(*BtnEdit_HTMLMasterTemplate, 8846); }); });
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

void TQFRM_HTTP_ResourceConfiguration::SetupEdits() {
    const TQ_Quarvo* O = GetPropertyClassObject();
    if (!O) return;
    TFrameSetupScope Setup(FInSetup);
    ShowPath(*O, 1, *BtnEdit_JScriptFolder);
    ShowPath(*O, 2, *BtnEdit_HTMLMasterTemplate);
}

void TQFRM_HTTP_ResourceConfiguration::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TFrameSetupScope Setup(FInSetup);
    BtnEdit_JScriptFolder->setText(QStringLiteral("D:\\Quarvo\\wwwroot\\jquery.mobile-1.4.5\\"));
    BtnEdit_HTMLMasterTemplate->setText(QStringLiteral("D:\\Quarvo\\wwwroot\\templates\\masterpage.html"));
}

// ---- quick settings ----

TQFRM_HTTP_QVCs::TQFRM_HTTP_QVCs(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_BeforeQVC(NewLabel(this, "LB_BeforeQVC", GetText(10122))),
      Memo_BeforeQVC(Named(new TQuarvoMemo(this), "Memo_BeforeQVC")),
      LB_AfterQVC(NewLabel(this, "LB_AfterQVC", GetText(10123))),
      Memo_AfterQVC(Named(new TQuarvoMemo(this), "Memo_AfterQVC")) {
    QFont Fixed(QStringLiteral("Courier New"));
    Fixed.setStyleHint(QFont::TypeWriter);
    QGridLayout* Grid = PageGrid(this);
    for (auto [Label, Memo, Ident] : {std::tuple{LB_BeforeQVC, Memo_BeforeQVC, 7}, std::tuple{LB_AfterQVC, Memo_AfterQVC, 8}}) {
        Memo->setFont(Fixed);
        AddRow(*Grid, Label, Memo);
        connect(Memo, &QPlainTextEdit::textChanged, this, WhenEditing(FInSetup, [this, Memo = Memo, Ident = Ident] {
                    if (TQ_Quarvo* O = GetPropertyClassObject()) O->SetPVString(Ident, Memo->toPlainText());
                    PropertyChange(SettingChanged);
                }));
    }
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

void TQFRM_HTTP_QVCs::SetupEdits() {
    const TQ_Quarvo* O = GetPropertyClassObject();
    if (!O) return;
    TFrameSetupScope Setup(FInSetup);
    Memo_BeforeQVC->setPlainText(O->GetPVString(7));
    Memo_AfterQVC->setPlainText(O->GetPVString(8));
}

// ---- HTML snippet ----

TQFRM_HTTP_Snippet::TQFRM_HTTP_Snippet(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Name(NewLabel(this, "LB_Name", GetText(2051))),
      Edit_Name(Named(new TQuarvoEdit(this), "Edit_Name")),
      LB_Content(NewLabel(this, "LB_Content", GetText(4716))),
      Memo_Content(Named(new TQuarvoMemo(this), "Memo_Content")), Group1(Named(new TQuarvoGroupBox(this), "Group1")),
      RB_WholeHTML(Named(new TQuarvoRadioButton(Group1), "RB_WholeHTML")),
      RB_QuickSettings(Named(new TQuarvoRadioButton(Group1), "RB_QuickSettings")) {
    Group1->setTitle(WithColon(GetText(10115)));
    RB_WholeHTML->setText(GetText(10116));
    RB_QuickSettings->setText(GetText(10118));
    auto* Buttons = new QVBoxLayout(Group1);
    Buttons->addWidget(RB_WholeHTML);
    Buttons->addWidget(RB_QuickSettings);
    QGridLayout* Grid = PageGrid(this);
    AddRow(*Grid, LB_Name, Edit_Name);
    AddRow(*Grid, LB_Content, Memo_Content);
    AddRow(*Grid, nullptr, Group1);
    connect(Edit_Name, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQ_Quarvo* O = GetPropertyClassObject()) {
                    O->SetPVString(1, Edit_Name->text());
                    O->TreeViewUI_RefreshNodeName();
                }
                PropertyChange(SettingChanged);
            }));
    connect(Memo_Content, &QPlainTextEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQ_Quarvo* O = GetPropertyClassObject()) O->SetPVString(2, Memo_Content->toPlainText());
                PropertyChange(SettingChanged);
            }));
    const auto Section = WhenEditing(FInSetup, [this] {
        if (TQ_Quarvo* O = GetPropertyClassObject()) {
            if (RB_WholeHTML->isChecked())
                O->SetPVByte(3, 0);
            else if (RB_QuickSettings->isChecked())
                O->SetPVByte(3, 1);
        }
        PropertyChange(SettingChanged);
    });
    connect(RB_WholeHTML, &QRadioButton::clicked, this, Section);
    connect(RB_QuickSettings, &QRadioButton::clicked, this, Section);
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

void TQFRM_HTTP_Snippet::SetupEdits() {
    const TQ_Quarvo* O = GetPropertyClassObject();
    if (!O) return;
    TFrameSetupScope Setup(FInSetup);
    Edit_Name->setText(O->GetPVString(1));
    Memo_Content->setPlainText(O->GetPVString(2));
    const quint8 Kind = O->GetPVByte(3);
    RB_WholeHTML->setAutoExclusive(false);
    RB_QuickSettings->setAutoExclusive(false);
    RB_WholeHTML->setChecked(Kind == 0);
    RB_QuickSettings->setChecked(Kind == 1);
    RB_WholeHTML->setAutoExclusive(true);
    RB_QuickSettings->setAutoExclusive(true);
}

void TQFRM_HTTP_Snippet::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TFrameSetupScope Setup(FInSetup);
    Edit_Name->clear();
    Memo_Content->clear();
}

// ---- web app ----

TQFRM_HTTP_WebApp::TQFRM_HTTP_WebApp(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_Name(NewLabel(this, "LB_Name", GetText(1087))),
      Edit_Name(Named(new TQuarvoEdit(this), "Edit_Name")),
      LB_IndexPage(NewLabel(this, "LB_IndexPage", GetText(11019))),
      BtnEdit_IndexPageFile(NewPathEdit(this, "BtnEdit_IndexPageFile", TSimpleCheckMethod::scm_FileName)) {
    QGridLayout* Grid = PageGrid(this);
    AddRow(*Grid, LB_Name, Edit_Name);
    AddRow(*Grid, LB_IndexPage, BtnEdit_IndexPageFile);
    connect(Edit_Name, &QLineEdit::textChanged, this, [this](const QString& AText) { CheckRequestValueEncoding(AText); });
    connect(Edit_Name, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQ_Quarvo* O = GetPropertyClassObject()) {
                    O->SetPVString(1, Edit_Name->text());
                    O->TreeViewUI_RefreshNodeName();
                }
                PropertyChange(SettingChanged);
            }));
    connect(BtnEdit_IndexPageFile, &QLineEdit::textChanged, this,
            [this] { BtnEdit_IndexPageFile->Notify()->DoChange(BtnEdit_IndexPageFile->text()); });
    connect(BtnEdit_IndexPageFile, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] {
                if (TQ_Quarvo* O = GetPropertyClassObject()) StorePath(*O, 2, *BtnEdit_IndexPageFile);
                PropertyChange(SettingChanged);
            }));
    connect(BtnEdit_IndexPageFile, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { PickFile(*BtnEdit_IndexPageFile, 11151); }); });
    CheckRequestValueEncoding(QString());
    resize(sizeHint().expandedTo(QSize(400, 0)));
}

void TQFRM_HTTP_WebApp::CheckRequestValueEncoding(const QString& AValue) {
    const bool Conforms = RequestValueConforms(AValue);
    const QString Hint = Conforms ? QString() : WithColon(GetText(8430)) + QLatin1Char(' ') + EncodeRequestValue(AValue);
    TQuarvoEditNotify* Mark = Edit_Name->Notify();
    Mark->SetOnRefreshValidationImage([Conforms, Hint](QWidget*, const QString&, int& AImageIndex, QString& AHint) {
        AImageIndex = Conforms ? 364 : 420;
        AHint = Hint;
    });
    Mark->DoChange(AValue);
}

void TQFRM_HTTP_WebApp::SetupEdits() {
    const TQ_Quarvo* O = GetPropertyClassObject();
    if (!O) return;
    TFrameSetupScope Setup(FInSetup);
    Edit_Name->setText(O->GetPVString(1));
    CheckRequestValueEncoding(Edit_Name->text());
    ShowPath(*O, 2, *BtnEdit_IndexPageFile);
}

void TQFRM_HTTP_WebApp::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    TFrameSetupScope Setup(FInSetup);
    Edit_Name->setText(QStringLiteral("MyCompanyWelcome"));
    BtnEdit_IndexPageFile->setText(QStringLiteral("D:\\wwwroot\\Quarvo\\CompanyApp\\welcome.html"));
}

void RegisterHTTPPages() {
    RegisterPropertyFrameClass(TQFRM_HTTP_ProxyConfig::Class());
    RegisterPropertyFrameClass(TQFRM_HTTP_ServerConfig::Class());
    RegisterPropertyFrameClass(TQFRM_HTTP_ResourceConfiguration::Class());
    RegisterPropertyFrameClass(TQFRM_HTTP_QVCs::Class());
    RegisterPropertyFrameClass(TQFRM_HTTP_Snippet::Class());
    RegisterPropertyFrameClass(TQFRM_HTTP_WebApp::Class());
}

} // namespace quarvo
