/*
 * Gives the program's windows their common behaviour: help keys, placement, the life cycle of
 * method windows and the shared cursors. The first form installs an application-wide key filter,
 * which offers key presses to the nearest enclosing form before the focused control gets them.
 * Method forms enter a shared list when constructed and leave it when released, kept for reuse or
 * destroyed. A tree node reaches such a form through TreeViewChange, which displays it at once if
 * the form is visible and otherwise leaves that to BringMeToFront. Requests to the main window are
 * posted under one registered message type.
 */
#include "shell/Q3BForm.h"


#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDockedFormContainer.h"
#include "shell/TQOM_Elementar.h"

#include <QApplication>
#include <QHash>
#include <QPixmap>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <optional>

namespace quarvo {

QEvent::Type QuarvoMQ3Message() {
    // Registered on the first call and then kept, so sender and receiver compare the same event
    // type throughout the run.
    static const QEvent::Type Msg = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    return Msg;
}

namespace {

// Gives every key press to the nearest form among the receiver's windows before the receiver sees it: the form's
// key preview. Installed once on the application by the first form.
class TKeyPreviewFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress || !Watched->isWidgetType()) return false;
        // The search starts at the receiver and goes up through its parents. The first form found
        // decides alone: if it does not use the key, the key goes to the receiver and no outer
        // form is asked.
        for (auto* W = static_cast<QWidget*>(Watched); W; W = W->parentWidget()) {
            if (auto* Form = qobject_cast<TQuarvoSubForm*>(W)) {
                // Starts as false, so a handler that fails before giving an answer leaves the key
                // to the receiver.
                bool Consumed = false;
                GuardedCall([&] { Consumed = Form->FormKeyDown(static_cast<QKeyEvent*>(Event)); });
                return Consumed;
            }
        }
        return false;
    }
};

void InstallKeyPreview() {
    // The application owns the filter as its child. The QPointer turns null when the filter is
    // destroyed, so the test never meets a dangling pointer, and without an application nothing is
    // installed.
    static QPointer<TKeyPreviewFilter> Filter;
    if (Filter || !qApp) return;
    Filter = new TKeyPreviewFilter(qApp);
    qApp->installEventFilter(Filter);
}

// Searches one level completely before going deeper, so a direct child wins over a nested panel of
// the same name. Names are compared without regard to case.
TQuarvoPanel* FindPanelIn(const QObject* AOwner, const QString& APanelName) {
    const QObjectList& Children = AOwner->children();
    for (QObject* Child : Children) {
        if (Child->objectName().compare(APanelName, Qt::CaseInsensitive) == 0) {
            if (auto* Panel = qobject_cast<TQuarvoPanel*>(Child)) return Panel;
            // The first child with the name settles this level even if it is not a panel; the
            // search then continues among the descendants.
            break;
        }
    }
    for (QObject* Child : Children) {
        if (TQuarvoPanel* Panel = FindPanelIn(Child, APanelName)) return Panel;
    }
    return nullptr;
}

} // namespace

// ---- TQuarvoSubForm ----

TQuarvoSubForm::TQuarvoSubForm(QWidget* AOwner) : QDialog(AOwner) {
    InstallKeyPreview();
}

TQuarvoSubForm::~TQuarvoSubForm() = default;

void TQuarvoSubForm::CallHelp() {
    int HelpID = GetHelpID();
    if (HelpID == -1) HelpID = DefaultFormHelpClass;
    PostClassHelpRequest(HelpID);
}

void TQuarvoSubForm::LanguageChanged() {
    CreateHintsAndTags();
    SetControlText();
}

QPoint TQuarvoSubForm::GetCenterPos() const {
    QPoint Center(x() + width() / 2, y() + height() / 2);
    // The position of an embedded form is relative to its parent, so the centre is converted to
    // screen coordinates. A window's position is already global: at x 100 with a width of 800 its
    // centre is at 500.
    if (!isWindow() && parentWidget()) Center = parentWidget()->mapToGlobal(Center);
    return Center;
}

QPoint TQuarvoSubForm::GetLeftTopPos() const {
    return pos();
}

void TQuarvoSubForm::MoveToPosition(const QPoint& P, TEW_PosType PosType) {
    QPoint TopLeft;
    // The form stays where it is if no fitting position was found.
    if (FitPointToMonitor(P, static_cast<quint8>(PosType), width(), height(), TopLeft)) move(TopLeft);
}

void TQuarvoSubForm::MoveToParentCenter() {
    MoveToPosition(QuarvoUIBridge().GetUICurrentActiveCenter(), TEW_PosType::ewpt_Center);
}

void TQuarvoSubForm::ShowNearFullScreen() {
    QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!Screen) return;
    // The full screen geometry is used, including areas reserved by the desktop. A margin of 30
    // remains on each side, so 1920 by 1080 gives a form of 1860 by 1020.
    const QRect Area = Screen->geometry();
    setGeometry(Area.left() + 30, Area.top() + 30, Area.width() - 60, Area.height() - 60);
}

TQuarvoPanel* TQuarvoSubForm::FindPanel(const QString& APanelName) const {
    return FindPanelIn(this, APanelName);
}

// F1 opens the form's help and Alt+F1 toggles the help window. Any combination with Ctrl is left
// to the controls. The result true makes the key filter swallow the key.
bool TQuarvoSubForm::FormKeyDown(QKeyEvent* Event) {
    if (Event->key() != Qt::Key_F1 || Event->modifiers().testFlag(Qt::ControlModifier)) return false;
    if (Event->modifiers().testFlag(Qt::AltModifier)) {
        PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_ToggleHelpWindow, 0);
    } else {
        CallHelp();
    }
    Event->accept();
    return true;
}

// ---- TQuarvoToolDlg ----

TQuarvoToolDlg::TQuarvoToolDlg(QWidget* AOwner) : TQuarvoSubForm(AOwner) {
    // Virtual calls in a constructor do not reach derived classes, so a derived tool must set its
    // own texts once its controls exist, as TTool_SitePlan_Objects does.
    CreateHintsAndTags();
    SetControlText();
}

void TQuarvoToolDlg::HideMe() {
    if (!isVisible()) return;
    // Clearing the flag is what allows ShowMe to show the dialog again; ShowMe tests the flag and
    // not the visibility.
    FParentFormVisible = false;
    hide();
}

void TQuarvoToolDlg::ShowMe() {
    if (FParentFormVisible) return;
    show();
    FParentFormVisible = true;
}

// ---- TQuarvoMethodForm ----

namespace {
QList<TQuarvoMethodForm*>& MethodFormList() {
    static QList<TQuarvoMethodForm*> List;
    return List;
}
} // namespace

const QList<TQuarvoMethodForm*>& ScreenMethodForms() {
    return MethodFormList();
}

TQuarvoMethodForm::TQuarvoMethodForm(QWidget* AOwner) : TQuarvoSubForm(AOwner) {
    MethodFormList().append(this);
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
    IsNodeChanging = false;
}

TQuarvoMethodForm::~TQuarvoMethodForm() {
    // Does nothing if Release or CloseKept has already taken the form off the list.
    MethodFormList().removeOne(this);
    DoneMethodForm();
}

// The form leaves the list at once but is deleted only when control returns to the event loop, so
// a handler of the form itself may call this.
void TQuarvoMethodForm::Release() {
    MethodFormList().removeOne(this);
    hide();
    deleteLater();
}

void TQuarvoMethodForm::CloseKept() {
    MethodFormList().removeOne(this);
    hide();
    CloseKeptMethodForm();
    // Cleared after CloseKeptMethodForm, which can still use the node.
    FQOMClass = nullptr;
}

// Brings a kept form back to the state of a new one: the fields are reset first, then the set-up
// steps of the constructor run again. The test on the list prevents a second entry, which a single
// removeOne would leave behind.
void TQuarvoMethodForm::ReopenKept() {
    if (!MethodFormList().contains(this)) MethodFormList().append(this);
    MIdent = TMethodIdent::CWT_Unknown;
    MShowType = TMethodShowType::CWS_Unknown;
    MPositionType = TMethodPosSaveType::MPS_None;
    GlobalMethodIndex = -1;
    HandleQOMObjectOnBringToFront = false;
    QOMDB_Databases = nullptr;
    QOMSY_System = nullptr;
    FQOMClass = nullptr;
    ReopenKeptMethodForm();
    IsNodeChanging = false;
}

void TQuarvoMethodForm::ReopenKeptMethodForm() {
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
    SetControlText();
}

void TQuarvoMethodForm::ClearMethod() {
    SetControlStatus();
    SetControlText();
}

void TQuarvoMethodForm::QOMEvent_RemoveObject() {
    SetControlStatus();
    SetControlText();
}

bool TQuarvoMethodForm::TreeViewChange(TQOM_Elementar* ANode) {
    // A form of these three types stays with the first node it was given and refuses later ones;
    // the first is accepted because FQOMClass is still null.
    if (FQOMClass && (MShowType == TMethodShowType::CWS_NoModalObj || MShowType == TMethodShowType::CWS_Modal ||
                      MShowType == TMethodShowType::CWS_Function))
        return false;
    FQOMClass = ANode;
    IsNodeChanging = true;
    HandleQOMObjectOnBringToFront = false;
    bool Result = false;
    try {
        if (PrepareNode()) {
            if (isVisible())
                DisplayNode();
            else
                HandleQOMObjectOnBringToFront = true;
            Result = true;
        } else {
            ClearMethod();
        }
    } catch (...) {
        // The guard resets IsNodeChanging even if ClearMethod throws as well; otherwise the form
        // would stay marked as changing.
        const auto Reset = qScopeGuard([this] { IsNodeChanging = false; });
        ClearMethod();
        throw;
    }
    IsNodeChanging = false;
    return Result;
}

void TQuarvoMethodForm::BringMeToFront() {
    if (isVisible()) return;
    CurrentDockedMethod = MIdent;
    ShowEffectForm(TransitionEffect(StandardTransitionEffect));
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_MethodToFront, static_cast<LPARAM>(MIdent));
    if (HandleQOMObjectOnBringToFront) {
        // Reset before the display, so a failing DisplayNode is not repeated the next time the
        // form comes to the front.
        HandleQOMObjectOnBringToFront = false;
        DisplayNode();
    }
}

void TQuarvoMethodForm::ShowEffectForm(const TQuarvoTransitionEffect* AEffect) {
    if (!MainFormContainer) {
        show();
        return;
    }
    // a window whose placement is not stored whole keeps its size and is centred in the area
    DockedFormContainer::ShowForm(this, AEffect, MPositionType != TMethodPosSaveType::MPS_All);
}

void TQuarvoMethodForm::ObjDataChanged() {
    PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_DataChanged, static_cast<LPARAM>(MIdent));
}

// The order matters: a pending edit is taken over first, then the data is saved, and only then
// does the form let go of its object.
void TQuarvoMethodForm::BeforeClose() {
    QOMEvent_PostDataEdit();
    QOMEvent_SaveObjectData();
    QOMEvent_RemoveObject();
    FQOMClass = nullptr;
}

void TQuarvoMethodForm::FormCloseQuery(bool& CanClose) {
    // Only modal forms can refuse; for the others CanClose keeps the caller's value.
    if (MShowType == TMethodShowType::CWS_Modal) CanClose = CanDestroyMethod();
}

void TQuarvoMethodForm::showEvent(QShowEvent* Event) {
    GuardedCall([&] { SubFormsShow(); });
    TQuarvoSubForm::showEvent(Event);
}

void TQuarvoMethodForm::hideEvent(QHideEvent* Event) {
    GuardedCall([&] { SubFormsHide(); });
    TQuarvoSubForm::hideEvent(Event);
}

void TQuarvoMethodForm::closeEvent(QCloseEvent* Event) {
    bool CanClose = true;
    GuardedCall([&] { FormCloseQuery(CanClose); });
    if (CanClose)
        TQuarvoSubForm::closeEvent(Event);
    else
        Event->ignore();
}

// ---- cursors ----

namespace {
// The program cursors: made by LoadCursorResources, each read when first asked for (an index without picture holds
// no cursor).
struct TCursorTable {
    bool Loaded = false;
    QHash<int, std::optional<QCursor>> Cursors;
};
TCursorTable& CursorTable() {
    static TCursorTable Table;
    return Table;
}
} // namespace

void LoadCursorResources() {
    // Reading the 44 pictures at once would cost the start-up; each is read when its cursor is first used.
    CursorTable().Cursors.clear();
    CursorTable().Loaded = true;
}

QCursor ProgramCursor(int Index) {
    TCursorTable& Table = CursorTable();
    // Until LoadCursorResources has run, and for an index outside 3401 to 3444, the arrow is
    // returned.
    if (!Table.Loaded || Index < 3401 || Index > 3444) return QCursor(Qt::ArrowCursor);
    auto Found = Table.Cursors.constFind(Index);
    if (Found == Table.Cursors.cend()) {
        // The index less 3400 gives the picture number: 3412 reads CUR_12. A picture that cannot
        // be read is stored as an empty entry, so it is not tried again and the arrow takes its
        // place.
        const QPixmap Picture(QStringLiteral(":/cursors/CUR_%1").arg(Index - 3400), "PNG");
        Found = Table.Cursors.insert(Index, Picture.isNull() ? std::nullopt : std::optional<QCursor>(QCursor(Picture)));
    }
    return Found->value_or(QCursor(Qt::ArrowCursor));
}

} // namespace quarvo
