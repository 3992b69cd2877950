#include "plugins/TQFRM_PluginContainer.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/frames/FrameSetupScope.h"

#include <QBuffer>
#include <QEvent>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_PluginContainer)

namespace {

constexpr int ItemHeight = 180;
constexpr int PictureSize = 128;
constexpr const char* CatalogFields[] = {"Name", "Publisher", "PublisherWebsite", "Description", "PluginGUID"};

template <class T> T* Named(T* AWidget, const char* AName) {
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
}

TQuarvoLabel* NewItemLabel(QWidget* AParent, const char* AName) {
    auto* Label = Named(new TQuarvoLabel(AParent), AName);
    Label->SetAutoSize(false);
    return Label;
}

// The picture also as the disabled button's picture, so that it is not greyed.
QIcon UngreyedIcon(const QIcon& AIcon) {
    if (AIcon.isNull()) return AIcon;
    const QPixmap Pixmap = AIcon.pixmap(PictureSize, PictureSize);
    QIcon Icon;
    Icon.addPixmap(Pixmap, QIcon::Normal);
    Icon.addPixmap(Pixmap, QIcon::Disabled);
    return Icon;
}

} // namespace

bool LoadPluginCatalog(TQClass_Table& ATable, const QByteArray& AText) {
    ATable.ClearRecords();
    const QJsonDocument Document = QJsonDocument::fromJson(AText);
    if (!Document.isArray()) return false;
    const QJsonArray Entries = Document.array();
    for (const QJsonValue& Entry : Entries)
        if (!Entry.isObject()) return false;
    for (const QJsonValue& Entry : Entries) {
        const QJsonObject Object = Entry.toObject();
        if (!TQClass_PluginContainer::IsGUIDText(Object.value(QStringLiteral("PluginGUID")).toString())) continue;
        TQClass_Record* Record = ATable.AppendRecord();
        for (const char* Field : CatalogFields) {
            const QString Name = QLatin1String(Field);
            Record->SetValue(Name, Object.value(Name).toString());
        }
    }
    return true;
}

QString PluginPublisherURL(const QString& AWebsite) {
    QString URL = AWebsite;
    URL.replace(QStringLiteral("<#Language>"), CurrentUILanguage == TResourceLanguage::gstr_german
                                                   ? QStringLiteral("deutsch")
                                                   : QStringLiteral("english"));
    return URL;
}

QString PluginPublisherAddressToOpen(const QString& AShown) {
    const QUrl URL(AShown.trimmed(), QUrl::StrictMode);
    const QString Scheme = URL.scheme().toLower();
    if (!URL.isValid() || URL.host().isEmpty() || (Scheme != u"https" && Scheme != u"http")) return QString();
    return URL.toString();
}

// ---- one item of the list ----

TPluginListItem::TPluginListItem(TQFRM_PluginContainer& AFrame, int AIndex, QWidget* AParent)
    : QFrame(AParent), LB_Header(NewItemLabel(this, "LB_Header")), LB_Publisher(NewItemLabel(this, "LB_Publisher")),
      LB_PublisherURL(NewItemLabel(this, "LB_PublisherURL")), LB_Description(NewItemLabel(this, "LB_Description")),
      Separator(Named(new QFrame(this), "Separator")), Btn_Image(Named(new QToolButton(this), "Btn_Image")),
      Btn_Action(Named(new TQuarvoButton(this), "Btn_Action")), FFrame(AFrame), FIndex(AIndex) {
    setFixedHeight(ItemHeight);
    QFont Bold = LB_Header->font();
    Bold.setBold(true);
    Bold.setPixelSize(16);
    LB_Header->setFont(Bold);
    LB_PublisherURL->setCursor(Qt::PointingHandCursor);
    QPalette Link = LB_PublisherURL->palette();
    Link.setColor(QPalette::WindowText, QColor(0, 102, 204));
    LB_PublisherURL->setPalette(Link);
    LB_PublisherURL->installEventFilter(this);
    LB_Description->SetWordWrap(true);
    LB_Description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Separator->setFrameShape(QFrame::HLine);
    Separator->setFrameShadow(QFrame::Sunken);
    Btn_Image->setFixedSize(PictureSize, PictureSize);
    Btn_Image->setIconSize(QSize(PictureSize, PictureSize));
    Btn_Image->setEnabled(false);
    Btn_Image->setAutoRaise(true);

    auto* Grid = new QGridLayout(this);
    Grid->setContentsMargins(8, 8, 8, 4);
    Grid->addWidget(Btn_Image, 0, 0, 4, 1, Qt::AlignTop);
    Grid->addWidget(LB_Header, 0, 1);
    Grid->addWidget(LB_Publisher, 1, 1);
    Grid->addWidget(LB_PublisherURL, 2, 1);
    Grid->addWidget(LB_Description, 3, 1);
    Grid->addWidget(Btn_Action, 0, 2, Qt::AlignTop | Qt::AlignRight);
    Grid->addWidget(Separator, 4, 0, 1, 3);
    Grid->setColumnStretch(1, 1);
    Grid->setRowStretch(3, 1);

    connect(Btn_Action, &QPushButton::clicked, this, [this] { GuardedCall([&] { FFrame.Btn_ActionClick(FIndex); }); });
}

bool TPluginListItem::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == LB_PublisherURL && AEvent->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
        GuardedCall([&] { FFrame.LB_PublisherURLClick(*LB_PublisherURL); });
        return true;
    }
    return QFrame::eventFilter(AWatched, AEvent);
}

// ---- the page ----

TQFRM_PluginContainer::TQFRM_PluginContainer(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(Named(new TQuarvoPanel(this), "FramePanel")),
      Panel_Top(Named(new TQuarvoPanel(FramePanel), "Panel_Top")),
      LB_RepoText(Named(new TQuarvoLabel(Panel_Top), "LB_RepoText")),
      Btn_Connect(Named(new TQuarvoButton(Panel_Top), "Btn_Connect")),
      Panel_Main(Named(new TQuarvoPanel(FramePanel), "Panel_Main")),
      PluginList(Named(new QScrollArea(Panel_Main), "PluginList")), FListContent(new QWidget),
      FListLayout(new QVBoxLayout(FListContent)) {
    LB_RepoText->SetAutoSize(false);
    LB_RepoText->SetWordWrap(true);
    LB_RepoText->SetCaption(GetText(11159));
    Btn_Connect->setText(GetText(3937));
    Panel_Top->setFixedHeight(97);
    auto* Top = new QVBoxLayout(Panel_Top);
    Top->addWidget(LB_RepoText);
    Top->addWidget(Btn_Connect, 0, Qt::AlignLeft);

    FListLayout->setContentsMargins(0, 0, 0, 0);
    FListLayout->setSpacing(0);
    FListLayout->addStretch(1);
    PluginList->setWidget(FListContent);
    PluginList->setWidgetResizable(true);
    PluginList->setFrameShape(QFrame::StyledPanel);
    auto* Main = new QVBoxLayout(Panel_Main);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->addWidget(PluginList);

    auto* Panels = new QVBoxLayout(FramePanel);
    Panels->addWidget(Panel_Top);
    Panels->addWidget(Panel_Main, 1);
    // the page fills its parent
    auto* Whole = new QVBoxLayout(this);
    Whole->setContentsMargins(0, 0, 0, 0);
    Whole->addWidget(FramePanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    SetAlignClient(true);

    connect(Btn_Connect, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_ConnectClick(); }); });
    UpdateListState();
}

TQClass_PluginContainer* TQFRM_PluginContainer::Container() const {
    return dynamic_cast<TQClass_PluginContainer*>(GetPropertyClassObject());
}

TPluginListItem* TQFRM_PluginContainer::PluginListItem(int AIndex) const {
    return AIndex >= 0 && AIndex < PluginListItemCount() ? FItems[size_t(AIndex)] : nullptr;
}

void TQFRM_PluginContainer::SetupEdits() {
    {
        TFrameSetupScope Setup(FInSetup);
        RebuildPluginList();
    }
    UpdateListState();
}

void TQFRM_PluginContainer::RebuildPluginList() {
    for (TPluginListItem* Item : FItems) delete Item;
    FItems.clear();
    const TQClass_PluginContainer* C = Container();
    const int Count = C && C->FMemTable ? C->FMemTable->RecordCount() : 0;
    for (int i = 0; i < Count; ++i) {
        auto* Item = new TPluginListItem(*this, i, FListContent);
        FListLayout->insertWidget(i, Item);
        FItems.push_back(Item);
        PluginListBeforeDrawItem(i);
        PluginListEnableControl(i);
    }
}

void TQFRM_PluginContainer::UpdateListState() {
    const TQClass_PluginContainer* C = Container();
    const bool HasRecords = C && C->FMemTable && C->FMemTable->RecordCount() > 0;
    PluginList->setEnabled(HasRecords);
    Btn_Connect->setEnabled(!HasRecords);
}

void TQFRM_PluginContainer::Btn_ConnectClick() {
    Btn_Connect->setEnabled(false);
    if (!FInSetup) LoadCatalog();
}

void TQFRM_PluginContainer::LoadCatalog() {
    TQClass_PluginContainer* C = Container();
    if (!C) {
        UpdateListState();
        return;
    }
    const auto Drop = [&] {
        C->FMemTable->ClearRecords();
        C->FImageList.clear();
        C->FOnlineConfigs->FreeAll();
    };
    Drop();
    const QString Base = TQClass_PluginContainer::PluginBaseAddress();
    QBuffer Body;
    Body.open(QIODevice::ReadWrite);
    bool Fetched = false;
    if (!Base.isEmpty() && QuarvoHTTP) {
        try {
            Fetched = QuarvoHTTP->GetSilent(3937, Base + QStringLiteral("PluginCatalog.json"), Body);
        } catch (const std::exception& E) {
            // an unreachable catalogue is not reported: the connect button becomes usable again
            qInfo("The plug-in catalogue could not be fetched: %s", E.what());
            Fetched = false;
        }
    }
    try {
        if (Fetched && LoadPluginCatalog(*C->FMemTable, Body.data())) {
            // a picture or configuration that cannot be fetched is left out; the catalogue goes on without it
            const auto Restore = qScopeGuard([C, Saved = C->OnError] { C->OnError = Saved; });
            C->OnError = [](const QString& AMessage) {
                qInfo("A part of the plug-in catalogue could not be fetched: %s", qUtf8Printable(AMessage));
            };
            C->PrepareImages();
            C->PrepareOnlineConfigs();
        }
    } catch (...) {
        Drop();
        RebuildPluginList();
        UpdateListState();
        throw;
    }
    RebuildPluginList();
    UpdateListState();
}

void TQFRM_PluginContainer::PluginListBeforeDrawItem(int AIndex) {
    TPluginListItem* Item = PluginListItem(AIndex);
    TQClass_PluginContainer* C = Container();
    if (!Item || !C) return;
    const TQClass_Record* Record = C->FMemTable->GetRecord(AIndex);
    if (!Record) return;
    Item->LB_Header->SetCaption(Record->GetValue(QStringLiteral("Name")));
    Item->LB_Publisher->SetCaption(Record->GetValue(QStringLiteral("Publisher")));
    Item->LB_PublisherURL->SetCaption(PluginPublisherURL(Record->GetValue(QStringLiteral("PublisherWebsite"))));
    Item->LB_Description->SetCaption(Record->GetValue(QStringLiteral("Description")));
    Item->Btn_Image->setIcon(AIndex < C->FImageList.size() ? UngreyedIcon(C->FImageList[AIndex]) : QIcon());
    C->SetCurrentRecord(AIndex + 1);
    bool Installed = false;
    bool Outdated = false;
    C->CheckCurrentPluginConfig(Installed, Outdated);
    Item->Btn_Action->setText(GetText(!Installed ? 1718 : Outdated ? 1735 : 11157));
}

void TQFRM_PluginContainer::PluginListEnableControl(int AIndex) {
    TPluginListItem* Item = PluginListItem(AIndex);
    TQClass_PluginContainer* C = Container();
    if (!Item || !C) return;
    C->SetCurrentRecord(AIndex + 1);
    bool Installed = false;
    bool Outdated = false;
    C->CheckCurrentPluginConfig(Installed, Outdated);
    // installing writes plugins.cfg: not while the page is only looked at
    Item->Btn_Action->setEnabled((!Installed || Outdated) && !ShowDisabled());
}

void TQFRM_PluginContainer::Btn_ActionClick(int AIndex) {
    TQClass_PluginContainer* C = Container();
    if (!C || ShowDisabled() || AIndex < 0 || AIndex >= C->FMemTable->RecordCount()) return;
    C->SetCurrentRecord(AIndex + 1);
    // installing refreshes the dialog's tree, which may replace this page
    QPointer<TQFRM_PluginContainer> Self(this);
    if (!C->InstallOnlinePlugin()) return;
    if (Self) {
        for (int i = 0; i < PluginListItemCount(); ++i) {
            PluginListBeforeDrawItem(i);
            PluginListEnableControl(i);
        }
    }
    MsgDlgRes(11156, 3189, TMsgDlgType::mtInformation);
}

void TQFRM_PluginContainer::LB_PublisherURLClick(const TQuarvoLabel& ALabel) {
    const QString Address = PluginPublisherAddressToOpen(ALabel.Caption());
    if (!Address.isEmpty()) ShellOpenFile(Address);
}

void RegisterPluginCatalogueFrame() {
    RegisterPropertyFrameClass(TQFRM_PluginContainer::Class());
}

} // namespace quarvo
