#include "admin/commands/Meth_SystemDatabaseConfigs.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "editors/management/Meth_DatabaseConnection.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int ItemDisabledRole = Qt::UserRole + 1;
constexpr int ExistsImage = 420;

TQClass_QuarvoConfigSystem* ConfigSystem() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
}

bool SystemEditing() {
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    return System && System->SystemEdit;
}

// The connection's file with its folder made when missing; text 2759 when it cannot be made.
QString PreparedConfigFile(const QString& AName) {
    const QString File = SystemDatabaseConfigFile(AName);
    const QString Folder = QFileInfo(File).absolutePath();
    if (!QDir().mkpath(Folder)) throw EQuarvoError::CreateResFmt(2759, {Folder}, TQuarvoErrorCategorie::EC_IOError);
    return File;
}

// A name that can be the name of a connection file in the configuration folder, read back as it stands: text 3071
// names a character it may not hold, 7668 refuses an empty name.
bool CheckConnectionName(const QString& AName, quint16 ACaption) {
    if (!CheckConnectionNameChars(AName, ACaption)) return false;
    if (IsPlainFileName(AName + QStringLiteral(".CON"))) return true;
    MsgDlgRes(7668, ACaption, TMsgDlgType::mtInformation);
    return false;
}

// The name the node's database was configured with (a name the list had marked as a duplicate without its mark).
QString ConfiguredName(const TQOMSY_DatabaseConfig& ANode) {
    const TQClass_Database* Database = ANode.FDatabaseRef;
    return Database ? ConfiguredDatabaseName(Database->DatabaseName(), Database->DuplicateName) : QString();
}

void SetHelpButtonInert(TManagementMethodForm& AForm) {
    QObject::disconnect(AForm.ButtonHelp, &QPushButton::clicked, &AForm, nullptr);
}

} // namespace

void RefreshSystemDatabases(TQOMSY_DatabaseConfigs* AConfigsNode, TQOMDB_Databases* ADatabasesRoot) {
    const bool RootExpanded = ADatabasesRoot && ADatabasesRoot->TreeViewUI_NodeIsExpanded();
    for (TQOM_Elementar* Node :
         {static_cast<TQOM_Elementar*>(AConfigsNode), static_cast<TQOM_Elementar*>(ADatabasesRoot)}) {
        if (!Node) continue;
        Node->TreeViewUI_RemoveChildNodes();
        Node->TreeViewUI_SetHasChildren(true);
    }
    if (QuarvoApplication) QuarvoApplication->Databases()->RefreshConfigDataBases();
    if (AConfigsNode) AConfigsNode->Refresh(true, false);
    if (ADatabasesRoot) ADatabasesRoot->Refresh(RootExpanded, false);
}

QString SystemDatabaseConfigFile(const QString& AName) {
    const TQClass_QuarvoConfigSystem* System = ConfigSystem();
    const QString Folder = System ? System->ConfigFolder() : QString();
    return ResolveFileCase(Folder + AName + QStringLiteral(".CON"));
}

// ---- create

TMeth_AddSystemDatabaseConfig::TMeth_AddSystemDatabaseConfig(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_AddSystemDatabaseConfig"));
    setWindowTitle(QString());
    TracingCaption->setText(GetText(7672));
    SetMethodPicture(166);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(11046) + QLatin1Char('\n') + GetText(11047));
    EDName = new QLineEdit(this);
    EDName->setObjectName(QStringLiteral("EDName"));
    Body->addWidget(EDName);
    Body->addStretch(1);
    AddButtonPair(BtnOK, QStringLiteral("BtnOK"), 1651, BtnCancel, QStringLiteral("BtnCancel"), 1652, false,
                  [this] { BtnOKClick(); });
    SetHelpButtonInert(*this);
    connect(EDName, &QLineEdit::textChanged, this, [this] { UpdateOK(); });
    UpdateOK();
    resize(420, 240);
}

void TMeth_AddSystemDatabaseConfig::UpdateOK() {
    BtnOK->setEnabled(!Trim(EDName->text()).isEmpty());
}

bool TMeth_AddSystemDatabaseConfig::PrepareNode() {
    FConfigsNode = dynamic_cast<TQOMSY_DatabaseConfigs*>(QOMClass());
    return FConfigsNode != nullptr;
}

void TMeth_AddSystemDatabaseConfig::BtnOKClick() {
    FName = Trim(EDName->text());
    if (FName.isEmpty() || !CheckConnectionName(FName, 7672)) return;
    const QString File = PreparedConfigFile(FName);
    if (QFileInfo::exists(File) &&
        MsgDlgButtonsResFmt(2996, {QDir::toNativeSeparators(File)}, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                            TMsgDlgBtn::mbNo, TMsgDlgType::mtConfirmation) != mrYes)
        return;
    CreateRoot<TQClass_DatabaseSettings>()->SaveQuarvoClassToFile(File);
    RefreshSystemDatabases(FConfigsNode, QOMDB_Databases);
    done(mrOk);
}

void TMeth_AddSystemDatabaseConfig::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!FConfigsNode) return;
    for (TQ_Object* Item : FConfigsNode->Items()) {
        auto* Node = dynamic_cast<TQOMSY_DatabaseConfig*>(Item);
        if (!Node || !SameText(Node->GetUserClassName(), FName)) continue;
        Node->TreeViewUI_SelectNode();
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartMethod,
                    LPARAM(TMethodIdent::CWT_SystemDatabaseConfig));
        TreeFocus = false;
        return;
    }
}

// ---- import

TMeth_ImportSystemDatabaseConfigs::TMeth_ImportSystemDatabaseConfigs(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_ImportSystemDatabaseConfigs"));
    setWindowTitle(GetText(2303));
    TracingCaption->setText(GetText(11048));
    SetMethodPicture(165);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(11049));
    LB_IniFile = AddLabel(QStringLiteral("LB_IniFile"), GetText(11051) + QStringLiteral(" QUARVO.INI"));
    BtnEdit_QuarvoINI = new TQuarvoButtonEdit(this);
    BtnEdit_QuarvoINI->setObjectName(QStringLiteral("BtnEdit_QuarvoINI"));
    BtnEdit_QuarvoINI->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Body->addWidget(BtnEdit_QuarvoINI);
    LB_Connections = AddLabel(QStringLiteral("LB_Connections"), GetTextColon(11050));
    Listbox_Connections = new QListWidget(this);
    Listbox_Connections->setObjectName(QStringLiteral("Listbox_Connections"));
    Body->addWidget(Listbox_Connections, 1);
    FStatusBar = new QStatusBar(this);
    FStatusBar->setObjectName(QStringLiteral("FStatusBar"));
    FStatusBar->setFixedHeight(22);
    FStatusBar->setSizeGripEnabled(false);
    FStatusImage = new QLabel(FStatusBar);
    FStatusImage->setObjectName(QStringLiteral("FStatusImage"));
    FStatusImage->setFixedSize(18, 18);
    FStatusText = new QLabel(FStatusBar);
    FStatusText->setObjectName(QStringLiteral("FStatusText"));
    FStatusBar->addWidget(FStatusImage);
    FStatusBar->addWidget(FStatusText, 1);
    AddButtonPair(BtnOK, QStringLiteral("BtnOK"), 1651, BtnCancel, QStringLiteral("BtnCancel"), 1652, false,
                  [this] { BtnOKClick(); });
    SetHelpButtonInert(*this);
    layout()->addWidget(FStatusBar);
    connect(BtnEdit_QuarvoINI, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            FillList();
            UpdateOK();
        });
    });
    connect(BtnEdit_QuarvoINI, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { BrowseClick(); }); });
    connect(Listbox_Connections, &QListWidget::itemChanged, this, [this] { UpdateOK(); });
    connect(Listbox_Connections, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* AItem) { ItemClicked(AItem); });
    UpdateOK();
    resize(480, 420);
}

bool TMeth_ImportSystemDatabaseConfigs::PrepareNode() {
    FConfigsNode = dynamic_cast<TQOMSY_DatabaseConfigs*>(QOMClass());
    if (!FConfigsNode) return false;
    const QString IniFile = QuarvoConfig ? QuarvoConfig->QuarvoIniFileName() : QString();
    if (BtnEdit_QuarvoINI->text() == IniFile) FillList();
    BtnEdit_QuarvoINI->setText(IniFile);
    UpdateOK();
    return true;
}

bool TMeth_ImportSystemDatabaseConfigs::ItemDisabled(const QListWidgetItem* AItem) {
    return AItem && AItem->data(ItemDisabledRole).toBool();
}

void TMeth_ImportSystemDatabaseConfigs::FillList() {
    Listbox_Connections->clear();
    const QString File = ResolveFileCase(BtnEdit_QuarvoINI->text());
    if (File.isEmpty() || !QFileInfo(File).isFile()) return;
    const TExtIniFile Ini(File);
    TStringList Names;
    Ini.ReadSectionValuesReduced(QStringLiteral("SystemDataBases"), &Names);
    TStringList Existing;
    if (QuarvoConfig) Existing.Assign(QuarvoConfig->SystemDataBases());
    const QColor Grey = palette().color(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < Names.Count(); ++i) {
        const QString Name = Trim(Names.Strings(i));
        if (Name.isEmpty()) continue;
        auto* Item = new QListWidgetItem(Name, Listbox_Connections);
        const bool Disabled = Existing.IndexOf(Name) >= 0;
        Item->setData(ItemDisabledRole, Disabled);
        if (Disabled) {
            // A disabled item stays clickable, so that the status bar can say why it cannot be chosen.
            Item->setFlags(Qt::ItemIsEnabled);
            Item->setForeground(Grey);
        } else {
            Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            Item->setCheckState(Qt::Unchecked);
        }
    }
}

void TMeth_ImportSystemDatabaseConfigs::UpdateOK() {
    bool Checked = false;
    for (int i = 0; i < Listbox_Connections->count() && !Checked; ++i)
        Checked =
            !ItemDisabled(Listbox_Connections->item(i)) && Listbox_Connections->item(i)->checkState() == Qt::Checked;
    BtnOK->setEnabled(Checked);
}

void TMeth_ImportSystemDatabaseConfigs::ItemClicked(QListWidgetItem* AItem) {
    if (ItemDisabled(AItem)) {
        FStatusText->setText(GetTextFmt(11052, {AItem->text()}));
        if (PropertyImages && ExistsImage < PropertyImages->size())
            FStatusImage->setPixmap(PropertyImages->at(ExistsImage).pixmap(16, 16));
        return;
    }
    FStatusText->clear();
    FStatusImage->clear();
}

void TMeth_ImportSystemDatabaseConfigs::BrowseClick() {
    QString File = BtnEdit_QuarvoINI->text();
    const auto& Open = QuarvoUIBridge().UIOnGetOpenFileName;
    if (Open && Open(GetText(8958), File, QString())) BtnEdit_QuarvoINI->setText(File);
}

void TMeth_ImportSystemDatabaseConfigs::BtnOKClick() {
    const QString IniFile = ResolveFileCase(BtnEdit_QuarvoINI->text());
    if (IniFile.isEmpty() || !QFileInfo(IniFile).isFile()) return;
    QStringList Chosen;
    for (int i = 0; i < Listbox_Connections->count(); ++i) {
        const QListWidgetItem* Item = Listbox_Connections->item(i);
        if (!ItemDisabled(Item) && Item->checkState() == Qt::Checked) Chosen << Item->text();
    }
    // Every name is checked before the first file is written.
    for (const QString& Name : Chosen)
        if (!CheckConnectionName(Name, 2303)) return;
    const TExtIniFile Ini(IniFile);
    for (const QString& Name : Chosen) {
        const QString File = PreparedConfigFile(Name);
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->ReadFromConfigFile(Ini, Name, false);
        Settings->SaveQuarvoClassToFile(File);
    }
    RefreshSystemDatabases(FConfigsNode, QOMDB_Databases);
    done(mrOk);
}

// ---- edit

bool TFunc_EditSystemDBConfig::PrepareNode() {
    const auto* Node = dynamic_cast<TQOMSY_DatabaseConfig*>(QOMClass());
    return Node && Node->FDatabaseRef;
}

void TFunc_EditSystemDBConfig::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    const auto* Node = dynamic_cast<TQOMSY_DatabaseConfig*>(QOMClass());
    if (!Node || !Node->FDatabaseRef) return;
    TQClass_DatabaseSettings& Settings = Node->FDatabaseRef->Connection().DatabaseSettings();
    const QString File = SystemDatabaseConfigFile(ConfiguredName(*Node));
    Settings.LoadQuarvoClassFromFile(File, true);
    const bool Edit = SystemEditing();
    TPropertyEditOptions Options;
    Options.Include(Edit ? TPropertyEditOption::trpop_EffectDesign : TPropertyEditOption::tprop_ShowDisabled);
    if (ExecutePropertiesDialog(&Settings, GetText(7666), nullptr, GetLeftTopPos(), TEW_PosType::ewpt_TopLeft, Options,
                                1050, 700, 300, nullptr, QEvent::None) &&
        Edit)
        Settings.SaveQuarvoClassToFile(File);
}

// ---- delete

TMeth_DeleteConfigFile::TMeth_DeleteConfigFile(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_DeleteConfigFile"));
    setWindowTitle(QString());
    LBHelp = AddLabel(QStringLiteral("LBHelp"), QString());
    Body->addStretch(1);
    AddButtonPair(BtnOK, QStringLiteral("BtnOK"), 1651, BtnCancel, QStringLiteral("BtnCancel"), 1652, false,
                  [this] { BtnOKClick(); });
    SetHelpButtonInert(*this);
    resize(420, 200);
}

bool TMeth_DeleteConfigFile::PrepareNode() {
    FNode = dynamic_cast<TQOMSY_DatabaseConfig*>(QOMClass());
    if (!FNode) return false;
    SetMethodPicture(168);
    TracingCaption->setText(GetText(7677));
    LBHelp->setText(GetText(11072));
    return true;
}

void TMeth_DeleteConfigFile::BtnOKClick() {
    TQOMSY_DatabaseConfig* Node = dynamic_cast<TQOMSY_DatabaseConfig*>(QOMClass());
    const QString Name = Node ? ConfiguredName(*Node) : QString();
    const QString File = Name.isEmpty() ? QString() : SystemDatabaseConfigFile(Name);
    if (!File.isEmpty() && QFileInfo(File).isFile()) {
        QFile Config(File);
        if (!Config.remove())
            throw EQuarvoError::CreateStr(GetTextFmt(1686, {QDir::toNativeSeparators(File)}) + QLatin1Char('\n') +
                                          Config.errorString());
        // The node goes with the refresh; the window keeps only its parent.
        FConfigsNode = dynamic_cast<TQOMSY_DatabaseConfigs*>(Node->ParentQuarvo);
        FNode = nullptr;
        RefreshSystemDatabases(FConfigsNode, QOMDB_Databases);
    }
    done(mrOk);
}

void TMeth_DeleteConfigFile::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (FConfigsNode) FConfigsNode->TreeViewUI_SelectNode();
}

void RegisterSystemDatabaseConfigClasses() {
    RegisterMethodWindowClass(
        QStringLiteral("TMeth_AddSystemDatabaseConfig"),
        [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_AddSystemDatabaseConfig(AOwner); });
    RegisterMethodWindowClass(
        QStringLiteral("TMeth_ImportSystemDatabaseConfigs"),
        [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_ImportSystemDatabaseConfigs(AOwner); });
    RegisterMethodWindowClass(QStringLiteral("TFunc_EditSystemDBConfig"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TFunc_EditSystemDBConfig(AOwner);
    });
    RegisterMethodWindowClass(QStringLiteral("TMeth_DeleteConfigFile"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMeth_DeleteConfigFile(AOwner); });
}

} // namespace quarvo
