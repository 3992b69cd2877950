#include "admin/commands/TLTManager.h"

#include "admin/MethodHeading.h"
#include "admin/commands/AdminFormParts.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/QuarvoObjectTypeInstallation.h"
#include "definitions/QuarvoObjectTypeOnline.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TObjectTypeEntries.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/QuarvoZip.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString RegistrySubKey = QStringLiteral("UserSettings\\");
const QString RegistrySection = QStringLiteral("LoctypeInstall");
const QString RegistryIdent = QStringLiteral("LoctypeInstallPath");
const QString CatalogueFile = QStringLiteral("ObjectTypesAll.zip");
const QString CatalogueFolder = QStringLiteral("ObjectTypesAll");
constexpr int BuildOptionSelect = 1;
constexpr int BuildOptionOnlySelected = 2;
constexpr int BuildOptionCatalogue = 8;

// A label that reports a click and shows the hand cursor while the mouse is over it.
class TLinkLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* AEvent) override {
        if (AEvent->button() == Qt::LeftButton && OnClick) GuardedCall(OnClick);
        QLabel::mouseReleaseEvent(AEvent);
    }
};

QLabel* SourceImage(QWidget* AParent, const QString& AName, int AImage) {
    auto* Label = new QLabel(AParent);
    Label->setObjectName(AName);
    Label->setFixedSize(16, 16);
    if (PropertyImages && AImage < PropertyImages->size()) Label->setPixmap(PropertyImages->at(AImage).pixmap(16, 16));
    return Label;
}

QToolButton* EditButton(QWidget* AParent, const QString& AName) {
    auto* Button = new QToolButton(AParent);
    Button->setObjectName(AName);
    Button->setText(QStringLiteral("..."));
    return Button;
}

TObjectTypeEntry* EntryOf(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TObjectTypeEntry*>(ANode->Data()) : nullptr;
}

} // namespace

TLTManager::TLTManager(QWidget* AOwner)
    : TQuarvoMethodForm(AOwner), m_SourceColl(std::make_unique<TObjectTypeEntries>()),
      QuarvoTree(CreateRoot<TQClass_QuarvoTree>()) {
    setObjectName(QStringLiteral("LTManager"));
    resize(520, 560);
    auto* Main = new QVBoxLayout(this);
    // the top panel
    const TMethodHeading Heading = AddMethodHeading(this, Main, 38);
    MethodIcon = Heading.Icon;
    TracingLabel = Heading.Title;
    LBHelp = Heading.Help;
    auto* Link = new TLinkLabel(this);
    Link->setObjectName(QStringLiteral("lbl_Info"));
    QFont Underlined = Link->font();
    Underlined.setUnderline(true);
    Link->setFont(Underlined);
    Link->setStyleSheet(QStringLiteral("color: blue"));
    Link->setCursor(Qt::PointingHandCursor);
    Link->OnClick = [this] { lbl_InfoClick(); };
    lbl_Info = Link;
    Heading.Titles->addWidget(lbl_Info);
    // the three sources
    auto* Sources = new QGridLayout;
    Image_Folder = SourceImage(this, QStringLiteral("Image_Folder"), 129);
    BtnEdit_SelDir = new QLineEdit(this);
    BtnEdit_SelDir->setObjectName(QStringLiteral("BtnEdit_SelDir"));
    BtnEdit_SelDirButton = EditButton(this, QStringLiteral("BtnEdit_SelDirButton"));
    Image_Zip = SourceImage(this, QStringLiteral("Image_Zip"), 348);
    BtnEdit_SelZip = new QLineEdit(this);
    BtnEdit_SelZip->setObjectName(QStringLiteral("BtnEdit_SelZip"));
    BtnEdit_SelZipButton = EditButton(this, QStringLiteral("BtnEdit_SelZipButton"));
    Image_Web = SourceImage(this, QStringLiteral("Image_Web"), 398);
    BtnEdit_Web = new QLineEdit(this);
    BtnEdit_Web->setObjectName(QStringLiteral("BtnEdit_Web"));
    BtnEdit_Web->setReadOnly(true);
    BtnEdit_WebButton = EditButton(this, QStringLiteral("BtnEdit_WebButton"));
    Sources->addWidget(Image_Folder, 0, 0);
    Sources->addWidget(BtnEdit_SelDir, 0, 1);
    Sources->addWidget(BtnEdit_SelDirButton, 0, 2);
    Sources->addWidget(Image_Zip, 1, 0);
    Sources->addWidget(BtnEdit_SelZip, 1, 1);
    Sources->addWidget(BtnEdit_SelZipButton, 1, 2);
    Sources->addWidget(Image_Web, 2, 0);
    Sources->addWidget(BtnEdit_Web, 2, 1);
    Sources->addWidget(BtnEdit_WebButton, 2, 2);
    Main->addLayout(Sources);
    // the list
    pan_TV = new TQuarvoPanel(this);
    pan_TV->setObjectName(QStringLiteral("pan_TV"));
    auto* ListLayout = new QVBoxLayout(pan_TV);
    ListLayout->setContentsMargins(0, 0, 0, 0);
    FObjectTypeTree = new TQuarvoCxTreeList(pan_TV);
    FObjectTypeTree->setObjectName(QStringLiteral("FObjectTypeTree"));
    FObjectTypeTree->SimpleView();
    FObjectTypeTree->AddColumn(QString(), 400);
    FObjectTypeTree->setHeaderHidden(true);
    ListLayout->addWidget(FObjectTypeTree);
    Main->addWidget(pan_TV, 1);
    cbx_Layout = new QCheckBox(this);
    cbx_Layout->setObjectName(QStringLiteral("cbx_Layout"));
    cbx_Layout->setChecked(true);
    Main->addWidget(cbx_Layout);
    // the buttons
    Main->addLayout(HelpOkCancelRow(this, ButtonHelp, ButtonOK, ButtonCancel));
    ButtonOK->setEnabled(false);

    // the creation step
    BtnEdit_SelDir->setText(GetText(2491));
    BtnEdit_SelZip->setText(GetText(5438));
    BtnEdit_Web->setText(GetText(5442));
    Timer1 = new QTimer(this);
    Timer1->setInterval(2500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [] { QToolTip::hideText(); });
    FObjectTypeTree->setMouseTracking(true);
    FObjectTypeTree->viewport()->installEventFilter(this);
    connect(FObjectTypeTree, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this] { GuardedCall([&] { NodeCheckChanged(); }); });
    connect(FObjectTypeTree, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& AIndex) {
        GuardedCall([&] {
            if (const TObjectTypeEntry* Entry = EntryOf(FObjectTypeTree->NodeOfIndex(AIndex));
                Entry && !Entry->LinkInfo.isEmpty())
                ShellOpenFile(Entry->LinkInfo);
        });
    });
    connect(BtnEdit_SelDirButton, &QToolButton::clicked, this,
            [this] { GuardedCall([&] { BtnEdit_SelDirButtonClick(); }); });
    connect(BtnEdit_SelDir, &QLineEdit::returnPressed, this, [this] { GuardedCall([&] { UseSourceFolder(); }); });
    connect(BtnEdit_SelZipButton, &QToolButton::clicked, this,
            [this] { GuardedCall([&] { BtnEdit_SelZipButtonClick(); }); });
    connect(BtnEdit_SelZip, &QLineEdit::returnPressed, this, [this] { GuardedCall([&] { UseSourceZip(); }); });
    connect(BtnEdit_WebButton, &QToolButton::clicked, this, [this] { GuardedCall([&] { BtnEdit_WebButtonClick(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    CreateHintsAndTags();
}

TLTManager::~TLTManager() {
    // the rows point to the entries
    FLastHitNode = nullptr;
    FObjectTypeTree->Clear();
    m_SourceColl.reset();
    for (const QString& Folder : m_DelList)
        if (QFileInfo(Folder).isDir()) QDir(Folder).removeRecursively();
    QuarvoTree.reset();
}

void TLTManager::CreateHintsAndTags() {
    if (!ButtonCancel) return;
    setWindowTitle(GetText(m_DoUpdate ? 2492 : 2488));
    TracingLabel->setText(GetText(m_DoUpdate ? 2026 : 1994));
    LBHelp->setText(GetText(5439));
    ButtonOK->setText(GetText(m_DoUpdate ? 1735 : 1718));
    ButtonCancel->setText(GetText(1659));
    ButtonHelp->setText(GetText(2684));
    cbx_Layout->setText(GetText(8681));
    lbl_Info->setText(GetText(10469));
}

bool TLTManager::PrepareNode() {
    if (auto* Node = dynamic_cast<TQOMSY_ObjectType*>(QOMClass())) {
        m_UpdDesc = Node->ObjectTypeDesc;
        m_DoUpdate = true;
        CreateHintsAndTags();
        return true;
    }
    if (!dynamic_cast<TQOMSY_ObjectTypes*>(QOMClass())) return false;
    m_DoUpdate = false;
    m_UpdDesc.clear();
    CreateHintsAndTags();
    return true;
}

void TLTManager::SetHelpCtrlClassMode() {
    BtnEdit_SelDir->setText(QStringLiteral("D:\\German\\Objects\\SEP3"));
}

QString TLTManager::CatalogueURL() {
    const QString Server = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->UpdateServer : QString();
    return Server + QStringLiteral("/objecttypes/10.1/");
}

QString TLTManager::WorkFolder(const QString& AName) {
    if (!FWorkRoot) {
        FWorkRoot = std::make_unique<QTemporaryDir>(IncludeTrailingPathDelimiter(GetTempFolder()) +
                                                    QStringLiteral("QuarvoInstaller-XXXXXX"));
        if (!FWorkRoot->isValid())
            throw EQuarvoError::CreateResFmt(1709, {FWorkRoot->path()}, TQuarvoErrorCategorie::EC_IOError);
    }
    return FWorkRoot->path() + QLatin1Char('/') + AName + QLatin1Char('/');
}

void TLTManager::ListObjectTypes(const QString& ASourceFolder, bool AFromCatalogue) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto Restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    FLastHitNode = nullptr;
    FObjectTypeTree->Clear();
    m_SourceColl->Clear();
    QuarvoTree = CreateRoot<TQClass_QuarvoTree>();
    int Kind = 0;
    if (m_DoUpdate) Kind |= BuildOptionSelect | BuildOptionOnlySelected;
    if (AFromCatalogue) Kind |= BuildOptionCatalogue;
    auto Lister = CreateRoot<TQClass_ObjectTypeDefinitions>();
    (QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions : Lister.get())
        ->BuildObjectTypesTV(ASourceFolder, *QuarvoTree, *m_SourceColl, m_UpdDesc, Kind);
    FObjectTypeTree->Root()->SetCheckGroup(true);
    FObjectTypeTree->BuildFromQuarvoTree(QuarvoTree.get(), {TQuarvoTreeBuildOption::gtbo_CheckGroup});
    {
        ScopedValue<bool> Guard(FInNodeCheck, true);
        for (TQuarvoCxTreeListNode* Node : FObjectTypeTree->AllNodes())
            if (const TObjectTypeEntry* Entry = EntryOf(Node)) Node->SetChecked(Entry->Checked && Node->Enabled());
    }
    FObjectTypeTree->expandAll();
    UpdateInstallButton();
}

void TLTManager::UseSourceFolder() {
    const QString Folder = BtnEdit_SelDir->text().trimmed();
    if (Folder.isEmpty() || !QFileInfo(Folder).isDir()) return;
    m_SourceDir = Folder;
    UserRegWriteString(RegistrySubKey, RegistrySection, RegistryIdent, m_SourceDir);
    BtnEdit_SelZip->setText(GetText(5438));
    ButtonOK->setEnabled(false);
    ListObjectTypes(m_SourceDir, false);
    m_Http = false;
}

void TLTManager::UseSourceZip() {
    const QString Archive = BtnEdit_SelZip->text().trimmed();
    const QFileInfo Info(Archive);
    if (Archive.isEmpty() || !Info.isFile() || Info.suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) != 0)
        return;
    UserRegWriteString(RegistrySubKey, RegistrySection, RegistryIdent, Info.absolutePath());
    const QString Target = WorkFolder(Info.completeBaseName());
    if (QFileInfo(Target).isDir()) QDir(Target).removeRecursively();
    UnzipFileToFolder(Archive, Target, 0);
    if (!m_DelList.contains(Target)) m_DelList << Target;
    ListObjectTypes(Target, false);
    m_Http = false;
    BtnEdit_SelZip->setText(Archive);
    BtnEdit_SelDir->setText(GetText(2491));
}

void TLTManager::BtnEdit_SelDirButtonClick() {
    QString Folder = UserRegReadString(RegistrySubKey, RegistrySection, RegistryIdent, QString());
    if (!SelectFolder(GetText(1658), Folder, QString())) return;
    BtnEdit_SelDir->setText(Folder);
    UseSourceFolder();
}

void TLTManager::BtnEdit_SelZipButtonClick() {
    QString FileName = UserRegReadString(RegistrySubKey, RegistrySection, RegistryIdent, QString());
    if (!ExecuteOpenDialog(GetText(2756), FileName, QString())) return;
    BtnEdit_SelZip->setText(FileName);
    UseSourceZip();
}

void TLTManager::BtnEdit_WebButtonClick() {
    const QString Target = WorkFolder(CatalogueFolder);
    if (QFileInfo(Target).isDir()) QDir(Target).removeRecursively();
    bool Completed = false;
    try {
        Completed = DownloadObjectTypeArchives({CatalogueFile}, Target, 1994);
    } catch (...) {
        if (QFileInfo(Target).isDir() && !m_DelList.contains(Target)) m_DelList << Target;
        throw;
    }
    if (QFileInfo(Target).isDir() && !m_DelList.contains(Target)) m_DelList << Target;
    // a stopped download of the catalogue leaves the list as it was
    if (!Completed) return;
    ListObjectTypes(Target, true);
    m_Http = true;
    BtnEdit_SelDir->setText(GetText(2491));
    BtnEdit_SelZip->setText(GetText(5438));
}

std::vector<TObjectTypeEntry*> TLTManager::CheckedEntries() const {
    std::vector<TObjectTypeEntry*> Entries;
    for (const TQuarvoCxTreeListNode* Node : FObjectTypeTree->AllNodes())
        if (!Node->HasChildren() && Node->Checked())
            if (TObjectTypeEntry* Entry = EntryOf(Node)) Entries.push_back(Entry);
    return Entries;
}

QStringList TLTManager::CheckedPackages() const {
    QStringList Packages;
    for (const TQuarvoCxTreeListNode* Node : FObjectTypeTree->AllNodes()) {
        if (Node->HasChildren() || !Node->Checked() || !EntryOf(Node)) continue;
        const TQuarvoCxTreeListNode* Folder =
            Node->Parent() && Node->Parent() != FObjectTypeTree->Root() ? Node->Parent() : Node;
        const QString Package = Folder->Texts(0) + QStringLiteral(".zip");
        if (!Packages.contains(Package)) Packages << Package;
    }
    Packages.sort();
    return Packages;
}

void TLTManager::ButtonOKClick() {
    const std::vector<TObjectTypeEntry*> Entries = CheckedEntries();
    QString PackageFolder;
    const auto CleanUp = [&] {
        if (QAction) QAction->Stop();
        if (!PackageFolder.isEmpty() && QFileInfo(PackageFolder).isDir()) QDir(PackageFolder).removeRecursively();
    };
    if (QAction) QAction->Start(quint16(m_DoUpdate ? 2536 : 1931), int(Entries.size()));
    try {
        if (m_Http) {
            PackageFolder = WorkFolder(CatalogueFolder);
            // a download the user stopped installs nothing and reports nothing
            if (!DownloadObjectTypeArchives(CheckedPackages(), PackageFolder, 1994)) {
                CleanUp();
                return;
            }
        }
        for (const TObjectTypeEntry* Entry : Entries) {
            if (QAction) QAction->SetActionTxtInc(Entry->LTPName);
            InstallObjectTypeIntoSystemLibrary(Entry->SourceDir, Entry->LTPDesc, cbx_Layout->isChecked());
        }
        RefreshNodes();
    } catch (...) {
        CleanUp();
        throw;
    }
    CleanUp();
    MsgDlgRes(8669, 2516, TMsgDlgType::mtInformation);
}

void TLTManager::RefreshNodes() {
    if (!QOMSY_System) {
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RefreshObjectTypes, 0);
        return;
    }
    if (TQOM_Elementar* Dictionaries = QOMSY_System->GetSystemClass(TQOMSY_Dictionaries::Class()))
        Dictionaries->Refresh(false, false);
    if (TQOM_Elementar* DataTypes = QOMSY_System->GetSystemClass(TQOMSY_DataTypes::Class()))
        DataTypes->Refresh(false, false);
    if (TQOM_Elementar* ObjectTypes = QOMSY_System->GetSystemClass(TQOMSY_ObjectTypes::Class())) {
        ObjectTypes->TreeViewUI_SelectNode();
        ObjectTypes->Refresh(true, false);
    }
}

void TLTManager::lbl_InfoClick() {
    const QString Web = QuarvoConfig ? QuarvoConfig->GetConfigSystem()->WebAddress : QString();
    ShellOpenFile(Web + (CurrentUILanguage == TResourceLanguage::gstr_german ? QStringLiteral("/deutsch/support/")
                                                                             : QStringLiteral("/english/support/")));
}

void TLTManager::ShowRowHint(const QPoint& APos) {
    const QModelIndex Index = FObjectTypeTree->indexAt(APos);
    TQuarvoCxTreeListNode* Node = Index.isValid() ? FObjectTypeTree->NodeOfIndex(Index) : nullptr;
    if (!Node) {
        QToolTip::hideText();
        Timer1->stop();
        FLastHitNode = nullptr;
        return;
    }
    if (Node == FLastHitNode) return;
    QToolTip::hideText();
    FLastHitNode = Node;
    QString Hint;
    if (!Node->Enabled())
        Hint = GetText(10420);
    else if (const TObjectTypeEntry* Entry = EntryOf(Node); Entry && !Entry->LinkInfo.isEmpty())
        Hint = GetText(10456);
    if (Hint.isEmpty()) return;
    QToolTip::showText(FObjectTypeTree->viewport()->mapToGlobal(APos), Hint, FObjectTypeTree->viewport());
    Timer1->start();
}

bool TLTManager::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == FObjectTypeTree->viewport()) {
        if (AEvent->type() == QEvent::MouseMove)
            GuardedCall([&] { ShowRowHint(static_cast<QMouseEvent*>(AEvent)->position().toPoint()); });
        else if (AEvent->type() == QEvent::ToolTip)
            return true;
    }
    return TQuarvoMethodForm::eventFilter(AWatched, AEvent);
}

void TLTManager::NodeCheckChanged() {
    if (FInNodeCheck) return;
    {
        ScopedValue<bool> Guard(FInNodeCheck, true);
        for (TQuarvoCxTreeListNode* Node : FObjectTypeTree->AllNodes())
            if (!Node->Enabled() && Node->Checked()) Node->SetChecked(false);
    }
    UpdateInstallButton();
}

void TLTManager::UpdateInstallButton() {
    ButtonOK->setEnabled(FObjectTypeTree->HasCheckedLeaf());
}

void ShowObjectTypeInstaller(QWidget* AParent) {
    auto Form = std::make_unique<TLTManager>(nullptr);
    Form->MShowType = TMethodShowType::CWS_Modal;
    Form->CreateHintsAndTags();
    if (AParent) Form->move(AParent->geometry().center() - Form->rect().center());
    ExecModal(*Form);
}

void RegisterObjectTypeInstallerClass() {
    RegisterMethodWindowClass(QStringLiteral("TLTManager"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TLTManager(AOwner); });
}

} // namespace quarvo
