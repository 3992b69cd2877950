// The docked command area of the main window: the active-command bar above it, the collapsing of the object panel
// and the command-list panel, and the main window's keys.
#include "shell/TQuarvoOM.h"

#include "base/QuarvoTexts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TDlg_QuarvoHelp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TSplashForm.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace quarvo {

namespace {

// The icons of the bar: a frame and an icon button per window, 91 pixels apart, and the scroll step.
constexpr int IconPitch = 91;
constexpr int IconScrollStep = 75;
// The width of a collapsed panel's strip and the open object panel's least width.
constexpr int PanelStripWidth = 23;
constexpr int ObjectPanelMinWidth = 150;
// The frame's pen: blue F7, green CE, red A5.
const QColor ActiveFramePen(0xA5, 0xCE, 0xF7);
// The property image of the close buttons.
constexpr int CloseButtonImage = 256;
// The strip-scroll effect of the transition kit.
constexpr int StripScrollEffect = 4;

// The property name under which the bar's controls keep their tag: the command number, negative for a close button.
constexpr const char* BarTag = "QuarvoTag";

int TagOf(const QObject* AObject) {
    return AObject->property(BarTag).toInt();
}

QToolButton* NewFlatButton(QWidget* AParent, const QString& AName) {
    auto* Button = new QToolButton(AParent);
    Button->setObjectName(AName);
    Button->setAutoRaise(true);
    return Button;
}

QWidget* NewPanelStrip(QWidget* AParent, const QString& AName) {
    auto* Strip = new QWidget(AParent);
    Strip->setObjectName(AName);
    Strip->setFixedWidth(PanelStripWidth);
    auto* Layout = new QVBoxLayout(Strip);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Strip->hide();
    return Strip;
}

// The picture panel of a collapsed strip (Panel) with its picture (Picture), both opening the panel again on a click;
// the picture is drawn by Init_QOMDesign, the hints come with the window's texts.
void AddStripPicture(QWidget* AStrip, const QString& APanelName, const QString& APictureName,
                     std::function<void()> AOnClick) {
    auto* Panel = new QWidget(AStrip);
    Panel->setObjectName(APanelName);
    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* Picture = new QLabel(Panel);
    Picture->setObjectName(APictureName);
    Picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Layout->addWidget(Picture);
    Layout->addStretch(1);
    OnLeftClick(Panel, AOnClick);
    OnLeftClick(Picture, AOnClick);
    AStrip->layout()->addWidget(Panel);
}

// Forwards the key presses of the main window and of its children to the window's key preview before the focused
// control sees them. Installed on the application after the forms' own preview, so it is asked first. A typed
// character and a released key (not the releases of auto-repeat) are handed on as well, once: to the control with
// the window's focus, whose parents see the key again when it ignores it.
class TMainKeyPreview : public QObject {
public:
    explicit TMainKeyPreview(TQuarvoOM* AWindow) : QObject(AWindow), FWindow(AWindow) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if ((Event->type() != QEvent::KeyPress && Event->type() != QEvent::KeyRelease) || !Watched->isWidgetType())
            return false;
        if (static_cast<QWidget*>(Watched)->window() != FWindow) return false;
        auto* Key = static_cast<QKeyEvent*>(Event);
        const QWidget* Focus = FWindow->focusWidget() ? FWindow->focusWidget() : FWindow;
        bool Consumed = false;
        if (Event->type() == QEvent::KeyRelease) {
            if (Watched == Focus && !Key->isAutoRepeat()) GuardedCall([&] { Consumed = FWindow->FormKeyUp(Key); });
            return Consumed;
        }
        GuardedCall([&] {
            Consumed = FWindow->FormKeyDown(Key);
            if (!Consumed && Watched == Focus && !Key->text().isEmpty()) Consumed = FWindow->FormKeyPress(Key);
        });
        return Consumed;
    }

private:
    TQuarvoOM* FWindow;
};

// The panel's width in the splitter; 0 when it is not there or not shown.
int PanelWidth(const QSplitter* ASplitter, QWidget* APanel) {
    return ASplitter->sizes().value(ASplitter->indexOf(APanel), 0);
}

// Gives the reopened panel its saved width in the splitter: hidden widgets (the strip the panel replaces) give back
// what the splitter still counts for them, and the shown ones, the docked area first, give the rest as far as their
// least widths allow. The sizes keep the sum of the shown ones, to which setSizes would otherwise scale every size, the
// reopened panel's with them. A width of 0 (never measured) leaves the splitter as is.
void RestorePanelWidth(QSplitter* ASplitter, QWidget* APanel, int AWidth) {
    QList<int> Sizes = ASplitter->sizes();
    const int At = ASplitter->indexOf(APanel);
    if (AWidth <= 0 || At < 0 || At >= Sizes.size()) return;
    std::vector<int> Givers;
    for (int i = 0; i < Sizes.size(); ++i) {
        if (i == At) continue;
        if (ASplitter->widget(i)->isHidden()) {
            Sizes[At] += Sizes[i];
            Sizes[i] = 0;
        } else {
            Givers.push_back(i);
        }
    }
    // the docked area at the right first, then the panels from right to left
    std::reverse(Givers.begin(), Givers.end());
    for (const int i : Givers) {
        const int Spare = std::max(0, Sizes[i] - ASplitter->widget(i)->minimumSizeHint().width());
        const int Taken = std::clamp(AWidth - Sizes[At], 0, Spare);
        Sizes[i] -= Taken;
        Sizes[At] += Taken;
    }
    // more than the panel had (the strip's width): back to the docked area
    if (Sizes[At] > AWidth && !Givers.empty()) {
        Sizes[Givers.front()] += Sizes[At] - AWidth;
        Sizes[At] = AWidth;
    }
    ASplitter->setSizes(Sizes);
}

// The command window that contains the widget; null when none does.
TQuarvoMethodForm* EnclosingMethodForm(QObject* AObject) {
    for (QObject* O = AObject; O; O = O->parent())
        if (auto* Form = qobject_cast<TQuarvoMethodForm*>(O)) return Form;
    return nullptr;
}

} // namespace

namespace {

class TClickFilter : public QObject {
public:
    TClickFilter(QObject* AParent, std::function<void()> AOnClick) : QObject(AParent), FOnClick(std::move(AOnClick)) {}
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(Event)->button() != Qt::LeftButton)
            return false;
        GuardedCall([&] { FOnClick(); });
        return true;
    }

private:
    std::function<void()> FOnClick;
};

} // namespace

void OnLeftClick(QWidget* AWidget, std::function<void()> AOnClick) {
    AWidget->installEventFilter(new TClickFilter(AWidget, std::move(AOnClick)));
}

void TQuarvoOM::Init_PanelStrips() {
    // The collapsed panels show as strips beside where they stood.
    PN_QOM_Left = NewPanelStrip(nullptr, QStringLiteral("PN_QOM_Left"));
    FSplitter->insertWidget(FSplitter->indexOf(PN_QOM), PN_QOM_Left);
    PN_ML_Left = NewPanelStrip(nullptr, QStringLiteral("PN_ML_Left"));
    FSplitter->insertWidget(FSplitter->indexOf(PN_MethodList), PN_ML_Left);
    // a shown strip keeps its width: the splitter would leave a strip it laid out while hidden collapsed to nothing
    for (QWidget* Strip : {PN_QOM_Left, PN_ML_Left}) FSplitter->setCollapsible(FSplitter->indexOf(Strip), false);
}

void TQuarvoOM::Init_ActiveMethodBar(QWidget* AActiveArea, QHBoxLayout* ATopRow) {
    auto* PNLeft = new QWidget(AActiveArea);
    PNLeft->setObjectName(QStringLiteral("PNLeft"));
    auto* LeftLayout = new QHBoxLayout(PNLeft);
    LeftLayout->setContentsMargins(0, 0, 0, 0);
    auto* Maximize = NewFlatButton(PNLeft, QStringLiteral("BT_MaximizeMethodWindow"));
    auto* Minimize = NewFlatButton(PNLeft, QStringLiteral("BT_MinimizeMethodWindow"));
    BT_MaximizeMethodWindow = Maximize;
    BT_MinimizeMethodWindow = Minimize;
    LeftLayout->addWidget(Maximize);
    LeftLayout->addWidget(Minimize);
    LeftLayout->addWidget(LBActMeth);
    ATopRow->addWidget(PNLeft);

    auto* PNMethodScroll = new QWidget(AActiveArea);
    PNMethodScroll->setObjectName(QStringLiteral("PNMethodScroll"));
    auto* ScrollLayout = new QHBoxLayout(PNMethodScroll);
    ScrollLayout->setContentsMargins(0, 0, 0, 0);
    BTMethLeft = NewFlatButton(PNMethodScroll, QStringLiteral("BTMethLeft"));
    static_cast<QToolButton*>(BTMethLeft)->setArrowType(Qt::LeftArrow);
    PNMethodScrollBound = new QWidget(PNMethodScroll);
    PNMethodScrollBound->setObjectName(QStringLiteral("PNMethodScrollBound"));
    PNMethodScrollBound->setFixedHeight(52);
    PNMethodScrollBound->setMinimumWidth(0);
    PNMethodScrollBound->installEventFilter(this);
    MethodIconPanel = new QWidget(PNMethodScrollBound);
    MethodIconPanel->setObjectName(QStringLiteral("MethodIconPanel"));
    MethodIconPanel->setGeometry(0, 0, 0, 52);
    MethodIconPanel->hide();
    BTMethRight = NewFlatButton(PNMethodScroll, QStringLiteral("BTMethRight"));
    static_cast<QToolButton*>(BTMethRight)->setArrowType(Qt::RightArrow);
    ScrollLayout->addWidget(BTMethLeft);
    ScrollLayout->addWidget(PNMethodScrollBound, 1);
    ScrollLayout->addWidget(BTMethRight);
    BTMethLeft->hide();
    BTMethRight->hide();
    ATopRow->addWidget(PNMethodScroll, 1);

    auto* PNRight = new QWidget(AActiveArea);
    PNRight->setObjectName(QStringLiteral("PNRight"));
    auto* RightLayout = new QHBoxLayout(PNRight);
    RightLayout->setContentsMargins(0, 0, 0, 0);
    BT_CloseAllMethods = NewFlatButton(PNRight, QStringLiteral("BT_CloseAllMethods"));
    BT_CloseAllMethods->setEnabled(false);
    RightLayout->addWidget(BT_CloseAllMethods);
    ATopRow->addWidget(PNRight);

    PN_MethodActiveLeft = new QFrame(AActiveArea);
    PN_MethodActiveLeft->setObjectName(QStringLiteral("PN_MethodActiveLeft"));
    PN_MethodActiveLeft->setFixedWidth(2);
    PN_MethodActiveLeft->hide();

    auto* BT_ShowQOM = NewFlatButton(PN_QOM_Left, QStringLiteral("BT_ShowQOM"));
    BT_ShowQOM->setArrowType(Qt::RightArrow);
    auto* BT_ShowMethodList = NewFlatButton(PN_ML_Left, QStringLiteral("BT_ShowMethodList"));
    BT_ShowMethodList->setArrowType(Qt::RightArrow);
    PN_QOM_Left->layout()->addWidget(BT_ShowQOM);
    PN_ML_Left->layout()->addWidget(BT_ShowMethodList);
    AddStripPicture(PN_QOM_Left, QStringLiteral("PN_QOM_Left_Im"), QStringLiteral("Im_Obj"), [this] { QOM_ShowQOM(); });
    AddStripPicture(PN_ML_Left, QStringLiteral("PN_ML_Left_Im"), QStringLiteral("Im_Met"),
                    [this] { QOM_ShowMethodList(); });
    auto* BT_HideQOM = NewFlatButton(PN_QOM, QStringLiteral("BT_HideQOM"));
    BT_HideQOM->setArrowType(Qt::LeftArrow);
    auto* BT_HideMethodList = NewFlatButton(PN_MethodList, QStringLiteral("BT_HideMethodList"));
    BT_HideMethodList->setArrowType(Qt::LeftArrow);
    if (auto* Layout = qobject_cast<QBoxLayout*>(PN_QOM->layout())) Layout->insertWidget(0, BT_HideQOM);
    if (auto* Layout = qobject_cast<QBoxLayout*>(PN_MethodList->layout())) Layout->insertWidget(0, BT_HideMethodList);

    const auto Bind = [this](QAbstractButton* AButton, void (TQuarvoOM::*AHandler)()) {
        connect(AButton, &QAbstractButton::clicked, this, [this, AHandler] { GuardedCall([&] { (this->*AHandler)(); }); });
    };
    Bind(BT_ShowQOM, &TQuarvoOM::QOM_ShowQOM);
    Bind(BT_HideQOM, &TQuarvoOM::QOM_HideQOM);
    Bind(BT_ShowMethodList, &TQuarvoOM::QOM_ShowMethodList);
    Bind(BT_HideMethodList, &TQuarvoOM::QOM_HideMethodList);
    Bind(BT_MaximizeMethodWindow, &TQuarvoOM::QOM_HideFull);
    Bind(BT_MinimizeMethodWindow, &TQuarvoOM::QOM_ShowFull);
    Bind(BTMethLeft, &TQuarvoOM::BTMethLeftClick);
    Bind(BTMethRight, &TQuarvoOM::BTMethRightClick);
    Bind(BT_CloseAllMethods, &TQuarvoOM::BT_CloseAllMethodsClick);
    QOM_MinMaxMethodWindowState();

    if (qApp) qApp->installEventFilter(new TMainKeyPreview(this));
}

// ---- the active-command bar ----

void TQuarvoOM::QOM_RefreshActiveMethodList() {
    TQuarvoMethods& Methods = FMethodHandler->Methods();
    Methods.ActiveMethodCount(); // refreshes ActiveScreenMethods
    QStringList& Docked = Methods.ActiveNoModalMethods;
    Docked.clear();
    MethodIconPanel->hide();
    qDeleteAll(MethodIconPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));

    const QStringList Open = Methods.ActiveScreenMethods;
    for (const QString& Number : Open) {
        const auto Ident = static_cast<TMethodIdent>(Number.toInt());
        TQuarvoMethodForm* Form = Methods.FindMethodForm(Ident);
        const TQ3_MethodReferenz* Ref = Methods.MethodReferenzes.FindMethodReferenz(Ident);
        if (!Form || !Ref ||
            (Ref->MethodShowType != TMethodShowType::CWS_NoModal &&
             Ref->MethodShowType != TMethodShowType::CWS_NoModalObj))
            continue;
        const int i = int(Docked.size());
        Docked << Number;
        const int Tag = int(Ident);

        auto* Frame = new QFrame(MethodIconPanel);
        Frame->setObjectName(QStringLiteral("ActiveMethodFrame"));
        Frame->setFrameShape(QFrame::Box);
        QPalette Palette = Frame->palette();
        Palette.setColor(QPalette::WindowText, ActiveFramePen);
        Frame->setPalette(Palette);
        Frame->setGeometry(IconPitch * i + 5, 0, 76, 52);
        Frame->setProperty(BarTag, Tag);
        Frame->setVisible(Form->isVisible());

        auto* Button = NewFlatButton(MethodIconPanel, QStringLiteral("ActiveMethodButton"));
        Button->setGeometry(IconPitch * i + 6, 1, 50, 50);
        Button->setToolTip(Form->windowTitle());
        if (Ref->MethodImage != -1 && MethodImages48 && Ref->MethodImage < MethodImages48->size()) {
            Button->setIcon(MethodImages48->at(Ref->MethodImage));
            Button->setIconSize(QSize(48, 48));
        }
        Button->setProperty(BarTag, Tag);

        auto* Close = NewFlatButton(MethodIconPanel, QStringLiteral("ActiveMethodClose"));
        Close->setGeometry(IconPitch * i + 59, 1, 18, 18);
        Close->setToolTip(GetText(3195));
        if (PropertyImages && CloseButtonImage < PropertyImages->size()) Close->setIcon(PropertyImages->at(CloseButtonImage));
        Close->setProperty(BarTag, -Tag);

        for (QToolButton* B : {Button, Close})
            connect(B, &QToolButton::clicked, this, [this, B] { GuardedCall([&] { QOM_ActiveMethodClick(B); }); });
        Frame->lower();
    }

    if (Docked.isEmpty()) {
        BT_CloseAllMethods->setEnabled(false);
    } else {
        MethodIconPanel->resize(IconPitch * int(Docked.size()) + 5, MethodIconPanel->height());
        MethodIconPanel->show();
        BT_CloseAllMethods->setEnabled(true);
    }
    QOM_CheckIconScoller();
}

void TQuarvoOM::QOM_HighlightActiveMethod(TMethodIdent AMethod) {
    for (QFrame* Frame : MethodIconPanel->findChildren<QFrame*>(QStringLiteral("ActiveMethodFrame")))
        Frame->setVisible(TagOf(Frame) == int(AMethod));
}

QAbstractButton* TQuarvoOM::QOM_FindMethodButton(TMethodIdent AMethod) const {
    for (QAbstractButton* Button : MethodIconPanel->findChildren<QAbstractButton*>(QStringLiteral("ActiveMethodButton")))
        if (TagOf(Button) == int(AMethod)) return Button;
    return nullptr;
}

void TQuarvoOM::QOM_ActiveMethodClick(QAbstractButton* AButton) {
    const int Tag = TagOf(AButton);
    if (Tag < 0) {
        PostMessage(this, MQ3_Message, MQ3_TryCloseMethod, LPARAM(-Tag));
        return;
    }
    TQuarvoMethods& Methods = FMethodHandler->Methods();
    const auto Ident = static_cast<TMethodIdent>(Tag);
    TQuarvoMethodForm* Form = Methods.FindMethodForm(Ident);
    if (!Form || Form->isVisible()) return;
    const TQ3_MethodReferenz* Ref = Methods.MethodReferenzes.FindMethodReferenz(Ident);
    int WantedPage = -1;
    if (Ref && Ref->MethodTree == TQ3MethodTree::MTT_DB) WantedPage = 0;
    if (Ref && Ref->MethodTree == TQ3MethodTree::MTT_SYS) WantedPage = 1;
    if (WantedPage < 0 || WantedPage == PageControl->currentIndex()) {
        Form->BringMeToFront();
        return;
    }
    bool AllowChange = true;
    QOM_MainPageChanging(AllowChange);
    if (!AllowChange) return;
    {
        const ScopedValue<bool> Guard(FInPageChange, true);
        PageControl->setCurrentIndex(WantedPage);
        FLastPageIndex = WantedPage;
    }
    Form->BringMeToFront();
    QOM_MainPageChange();
}

void TQuarvoOM::QOM_ShowF8ActiveMethod(bool Previous) {
    TQuarvoMethods& Methods = FMethodHandler->Methods();
    const int Index = Methods.CurrentActiveNoModalMethodIndex();
    const int Count = int(Methods.ActiveScreenMethods.size());
    if (Index < 0 || Count == 0) return;
    const int Next = Previous ? (Index == 0 ? Count - 1 : Index - 1) : (Index + 1 >= Count ? 0 : Index + 1);
    if (QAbstractButton* Button =
            QOM_FindMethodButton(static_cast<TMethodIdent>(Methods.ActiveScreenMethods[Next].toInt())))
        Button->click();
}

void TQuarvoOM::QOM_CheckIconScoller() {
    const int ClipWidth = PNMethodScrollBound->width();
    if (MethodIconPanel->x() + MethodIconPanel->width() < 10) MethodIconPanel->move(0, MethodIconPanel->y());
    const int Left = MethodIconPanel->x();
    const int Right = Left + MethodIconPanel->width();
    const bool Scrolls = MethodIconPanel->width() > ClipWidth || Left < 0;
    BTMethLeft->setVisible(Scrolls);
    BTMethRight->setVisible(Scrolls);
    BTMethLeft->setEnabled(Right > ClipWidth);
    BTMethRight->setEnabled(Left < 0);
}

void TQuarvoOM::PNMethodScrollResize() {
    const int ClipWidth = PNMethodScrollBound->width();
    while (MethodIconPanel->x() < 0 &&
           MethodIconPanel->x() + IconScrollStep + MethodIconPanel->width() <= ClipWidth)
        MethodIconPanel->move(MethodIconPanel->x() + IconScrollStep, MethodIconPanel->y());
    QOM_CheckIconScoller();
}

void TQuarvoOM::QOM_ScrollIcons(int ADelta) {
    // The strip-scroll effect only sets the direction here; the strip is no page of a stack, so it moves at once.
    if (TQuarvoTransitionEffect* Effect = TransitionEffect(StripScrollEffect))
        Effect->SetDirection(ADelta < 0 ? TTransitionDirection::td_Left : TTransitionDirection::td_Right);
    MethodIconPanel->move(MethodIconPanel->x() + ADelta, MethodIconPanel->y());
    QOM_CheckIconScoller();
}

void TQuarvoOM::BTMethLeftClick() {
    QOM_ScrollIcons(-IconScrollStep);
}

void TQuarvoOM::BTMethRightClick() {
    QOM_ScrollIcons(IconScrollStep);
}

void TQuarvoOM::BT_CloseAllMethodsClick() {
    try {
        FMethodHandler->Methods().TryCloseAllQuarvoMethods();
    } catch (...) {
        QOM_ShowMethods();
        QOM_RefreshActiveMethodList();
        throw;
    }
    QOM_ShowMethods();
    QOM_RefreshActiveMethodList();
}

// ---- the panels ----

bool TQuarvoOM::ObjectPanelOpen() const {
    return !PN_QOM->isHidden();
}

bool TQuarvoOM::MethodListOpen() const {
    return !PN_MethodList->isHidden();
}

void TQuarvoOM::QOM_HideQOM() {
    if (!PN_QOM_Left->isHidden()) return;
    // the panel opens again as wide as it is now
    if (const int Width = PanelWidth(FSplitter, PN_QOM); Width > 0) SavedPNQOMSize = Width;
    PN_QOM->hide();
    PN_QOM_Left->show();
    QOM_MinMaxMethodWindowState();
}

void TQuarvoOM::QOM_ShowQOM() {
    if (!PN_QOM->isHidden()) return;
    PN_QOM_Left->hide();
    PN_QOM->setMinimumWidth(ObjectPanelMinWidth);
    PN_QOM->show();
    RestorePanelWidth(FSplitter, PN_QOM, SavedPNQOMSize);
    QOM_MinMaxMethodWindowState();
}

void TQuarvoOM::QOM_HideMethodList() {
    if (!PN_ML_Left->isHidden()) return;
    if (const int Width = PanelWidth(FSplitter, PN_MethodList); Width > 0) SavedPNMethodSize = Width;
    PN_MethodList->hide();
    PN_ML_Left->show();
    PN_MethodActiveLeft->show();
    QOM_MinMaxMethodWindowState();
}

void TQuarvoOM::QOM_ShowMethodList() {
    if (!PN_MethodList->isHidden()) return;
    PN_ML_Left->hide();
    PN_MethodActiveLeft->hide();
    PN_MethodList->show();
    RestorePanelWidth(FSplitter, PN_MethodList, SavedPNMethodSize);
    QOM_MinMaxMethodWindowState();
}

void TQuarvoOM::QOM_HideFull() {
    if (!PN_QOM_Left->isHidden() && !PN_ML_Left->isHidden()) return;
    // both open again as wide as they are now, not as wide as the first to go leaves the other
    const int ListWidth = PanelWidth(FSplitter, PN_MethodList);
    QOM_CloseMode = false;
    QOM_HideQOM();
    QOM_HideMethodList();
    if (ListWidth > 0) SavedPNMethodSize = ListWidth;
}

void TQuarvoOM::QOM_ShowFull() {
    if (!PN_QOM->isHidden() && !PN_MethodList->isHidden()) return;
    QOM_CloseMode = true;
    QOM_ShowQOM();
    QOM_ShowMethodList();
}

void TQuarvoOM::QOM_MinMaxMethodWindowState() {
    BT_MaximizeMethodWindow->setEnabled(ObjectPanelOpen() || MethodListOpen());
    BT_MinimizeMethodWindow->setEnabled(!PN_QOM_Left->isHidden() || !PN_ML_Left->isHidden());
}

// ---- keys ----

bool TQuarvoOM::FormKeyDown(QKeyEvent* Event) {
    const Qt::KeyboardModifiers Mods = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool Ctrl = Mods.testFlag(Qt::ControlModifier);
    switch (Event->key()) {
    case Qt::Key_F8:
        QOM_ShowF8ActiveMethod(Ctrl);
        return true;
    case Qt::Key_F9:
        if (Ctrl) {
            if (BT_MaximizeMethodWindow->isEnabled())
                QOM_HideFull();
            else
                QOM_ShowFull();
        } else if (ObjectPanelOpen() && MethodListOpen()) {
            QOM_HideMethodList();
            QOM_CloseMode = true;
        } else if (ObjectPanelOpen()) {
            if (QOM_CloseMode)
                QOM_HideQOM();
            else
                QOM_ShowMethodList();
            QOM_CloseMode = !QOM_CloseMode;
        } else if (!MethodListOpen()) {
            QOM_ShowQOM();
            QOM_CloseMode = false;
        } else {
            if (QOM_CloseMode)
                QOM_HideMethodList();
            else
                QOM_ShowQOM();
            QOM_CloseMode = !QOM_CloseMode;
        }
        return true;
    case Qt::Key_I:
        if (Mods != Qt::AltModifier) break;
        ShowInfoWindow();
        return true;
    case Qt::Key_S:
        if (Mods != Qt::AltModifier) break;
        InfoMenuLogClick();
        return true;
    default:
        break;
    }
    // A key inside a command window goes to that window's own preview; another key is offered to the docked form.
    if (EnclosingMethodForm(QApplication::focusWidget())) return false;
    if (auto* Docked = qobject_cast<TQuarvoSubForm*>(GetContainerForm()); Docked && Docked->FormKeyDown(Event))
        return true;
    if (Event->key() != Qt::Key_F1 || Ctrl) return false;
    if (Mods.testFlag(Qt::AltModifier))
        ToggleHelpWindow();
    else
        FMethodHandler->Methods().CallHelp();
    return true;
}

bool TQuarvoOM::FormKeyPress(QKeyEvent* Event) {
    return FMethodHandler->Methods().KeyPress(Event);
}

bool TQuarvoOM::FormKeyUp(QKeyEvent* Event) {
    return FMethodHandler->Methods().KeyUp(Event);
}

void TQuarvoOM::wheelEvent(QWheelEvent* Event) {
    auto* Form = qobject_cast<TQuarvoMethodForm*>(GetContainerForm());
    const int Delta = Event->angleDelta().y();
    if (!Form || Delta == 0) {
        QMainWindow::wheelEvent(Event);
        return;
    }
    bool Handled = false;
    const QPoint Pos = Event->globalPosition().toPoint();
    GuardedCall([&] {
        if (Delta < 0)
            Form->HandleMouseWheelDown(Event->modifiers(), Pos, Handled);
        else
            Form->HandleMouseWheelUp(Event->modifiers(), Pos, Handled);
    });
    Event->setAccepted(Handled);
}

} // namespace quarvo
