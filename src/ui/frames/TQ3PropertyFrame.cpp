#include "ui/frames/TQ3PropertyFrame.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Format.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoFrameMark.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/QuarvoFrameDialogs.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace quarvo {

namespace {

QEvent::Type MQ3Message() {
    static const QEvent::Type Msg = RegisterWindowMessage(QStringLiteral("Quarvo-MQ3"));
    return Msg;
}

constexpr WPARAM MQ3_SelectTreeNode = 37;

// The controls whose Enabled follows the edit mode (their own children are not visited).
bool IsEditModeControl(const QObject* C) {
    return dynamic_cast<const TQuarvoSpinEdit*>(C) || dynamic_cast<const QLineEdit*>(C) ||
           dynamic_cast<const QComboBox*>(C) || dynamic_cast<const TSignBox*>(C) ||
           dynamic_cast<const QPlainTextEdit*>(C) || dynamic_cast<const QTextEdit*>(C) ||
           dynamic_cast<const QAbstractButton*>(C) || dynamic_cast<const QDateTimeEdit*>(C);
}

void EditModeWalk(QObject* Parent, bool EditMode) {
    for (QObject* C : Parent->children()) {
        if (auto* Frame = dynamic_cast<TQ3PropertyFrame*>(C))
            Frame->SetFrameEditMode(EditMode);
        else if (auto* TreeList = dynamic_cast<TQuarvoCxTreeList*>(C))
            TreeList->SetFrameEditMode(EditMode);
        else if (auto* Grid = dynamic_cast<TQuarvoCxGrid*>(C))
            Grid->SetFrameEditMode(EditMode);
        else if (IsEditModeControl(C))
            static_cast<QWidget*>(C)->setEnabled(EditMode);
        else
            EditModeWalk(C, EditMode);
    }
}

// Every frame inside Parent, at any depth of panels and other widgets, takes the help mode; a frame passes it on to
// the frames inside it itself.
void HelpModeWalk(QObject* Parent, bool HelpCtrlClassMode) {
    for (QObject* C : Parent->children()) {
        if (auto* Frame = dynamic_cast<TQ3PropertyFrame*>(C))
            Frame->SetHelpCtrlClassMode(HelpCtrlClassMode);
        else
            HelpModeWalk(C, HelpCtrlClassMode);
    }
}

// The edits of the grid kit, the in-place editors of the grids also used on their own.
bool IsGridKitEdit(const QObject* C) {
    return dynamic_cast<const TQuarvoCxTextEdit*>(C) || dynamic_cast<const TQuarvoCxNumericEdit*>(C) ||
           dynamic_cast<const TQuarvoCxDateEdit*>(C) || dynamic_cast<const TQuarvoCxBlobEdit*>(C) ||
           dynamic_cast<const TQuarvoCxTimeEdit*>(C) || dynamic_cast<const TQuarvoCxMaskEdit*>(C) ||
           dynamic_cast<const TQuarvoPxButtonEdit*>(C) || dynamic_cast<const TQuarvoPxComboBox*>(C);
}

// The controls that HighlightProperties colours.
bool IsHighlightControl(const QObject* C) {
    return dynamic_cast<const TQuarvoCheckBox*>(C) || dynamic_cast<const TQuarvoRadioButton*>(C) ||
           dynamic_cast<const TQuarvoSpinEdit*>(C) || dynamic_cast<const TQuarvoCustomEdit*>(C) ||
           dynamic_cast<const TQuarvoLabel*>(C) || dynamic_cast<const TQuarvoComboBox*>(C) ||
           dynamic_cast<const TQuarvoMemo*>(C) || IsGridKitEdit(C);
}

void HighlightWalk(QObject* Parent, const TStringList& Properties) {
    for (QObject* C : Parent->children()) {
        const qintptr Tag = GetTag(C);
        if (Tag == 0 || Properties.IndexOf(QString::number(Tag)) < 0) continue;
        if (auto* Frame = dynamic_cast<TQ3PropertyFrame*>(C)) {
            Frame->HighlightProperties(Properties);
        } else if (IsHighlightControl(C)) {
            auto* W = static_cast<QWidget*>(C);
            // TColor 255 (0x0000FF) is pure red.
            const QColor Red(255, 0, 0);
            QPalette P = W->palette();
            P.setColor(QPalette::WindowText, Red);
            P.setColor(QPalette::Text, Red);
            P.setColor(QPalette::ButtonText, Red);
            W->setPalette(P);
        } else {
            HighlightWalk(C, Properties);
        }
    }
}

bool FocusWalk(const QObject* Parent, bool (*Kind)(const QObject*)) {
    for (const QObject* C : Parent->children()) {
        if (auto* W = qobject_cast<const QWidget*>(C); W && W->hasFocus() && Kind(C)) return true;
        if (FocusWalk(C, Kind)) return true;
    }
    return false;
}

bool IsEditField(const QObject* C) {
    return dynamic_cast<const QLineEdit*>(C) || dynamic_cast<const TQuarvoCBDropDown*>(C) ||
           dynamic_cast<const QPlainTextEdit*>(C) || dynamic_cast<const QTextEdit*>(C) ||
           dynamic_cast<const TQuarvoListView*>(C);
}

bool IsMouseWheelField(const QObject* C) {
    return dynamic_cast<const QComboBox*>(C) || dynamic_cast<const QPlainTextEdit*>(C) ||
           dynamic_cast<const QTextEdit*>(C) || dynamic_cast<const TQuarvoListView*>(C);
}

QHash<QString, TQ3PropertyFrameClass>& FrameClassesByName() {
    static QHash<QString, TQ3PropertyFrameClass> Names;
    return Names;
}

} // namespace

TBasicQuarvoFrame::TBasicQuarvoFrame(QWidget* AOwner) : QFrame(AOwner) {
    setProperty(QuarvoFrameMark, true);
}

TQ3PropertyFrame::TQ3PropertyFrame(QWidget* AOwner) : TBasicQuarvoFrame(AOwner) {}

struct TQuarvoManagedBindingRecord {
    QString InputScope;
    QString InputExpression;
    QString OutputScope;
    QString OutputExpression;
    QMetaObject::Connection Connection;
    ~TQuarvoManagedBindingRecord() { QObject::disconnect(Connection); }
};

TQ3PropertyFrame::~TQ3PropertyFrame() = default;

TQ3PropertyFrameClass TQ3PropertyFrame::Class() {
    static const TQ3PropertyFrameClassInfo Info{QStringLiteral("TQ3PropertyFrame"), nullptr,
                                                [](QWidget* AOwner) { return new TQ3PropertyFrame(AOwner); }};
    return &Info;
}

void TQ3PropertyFrame::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    FPropQuarvo = AProperty;
    FParentFrameHandler = dynamic_cast<TQuarvoFrameHandler*>(AParentFrameHandler);
}

void TQ3PropertyFrame::RefreshPropertyFrameData(int Param) {
    if (Param == 0) SetupEdits();
}

bool TQ3PropertyFrame::FrameIsValid(bool ShowErrorMessage) {
    return FAutoClassValid ? CheckClassValid(ShowErrorMessage) : true;
}

void TQ3PropertyFrame::SetFrameEditMode(bool EditMode) {
    EditModeWalk(this, EditMode);
}

void TQ3PropertyFrame::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    HelpModeWalk(this, HelpCtrlClassMode);
}

void TQ3PropertyFrame::AdjustFrameHandlerHeight() {
    auto* Panel = dynamic_cast<TQuarvoCaptionPanel*>(parentWidget());
    if (Panel && FParentFrameHandler) FParentFrameHandler->AdjustScrollBoxHeight(Panel, y() + height());
}

// ---- binding and refresh ----

void TQ3PropertyFrame::RefreshClassName() {
    if (FPropQuarvo) FPropQuarvo->TreeViewUI_RefreshNodeName();
    RefreshHandlerCaptions();
}

void TQ3PropertyFrame::RefreshClassNames() {
    if (!FParentFrameHandler) return;
    if (FPropQuarvo) FPropQuarvo->TreeViewUI_RefreshNodeNames();
    FParentFrameHandler->RefreshCaptions();
}

void TQ3PropertyFrame::RefreshClassImage() {
    if (FPropQuarvo) FPropQuarvo->TreeViewUI_RefreshImage();
}

void TQ3PropertyFrame::RefreshClassNameImage() {
    RefreshClassName();
    RefreshClassImage();
}

void TQ3PropertyFrame::RefreshHandlerCaptions() {
    if (FParentFrameHandler) FParentFrameHandler->RefreshCaptions();
}

// ---- validation ----

bool TQ3PropertyFrame::CheckFrameValid(bool ShowErrorMessage) {
    if (ShowDisabled()) return true;
    if (!FrameIsValid(ShowErrorMessage)) return false;
    for (QObject* C : children())
        if (auto* Frame = dynamic_cast<TQ3PropertyFrame*>(C); Frame && !Frame->FrameIsValid(ShowErrorMessage))
            return false;
    return true;
}

bool TQ3PropertyFrame::CheckClassValid(bool ShowErrorMessage) {
    if (!FPropQuarvo) return true;
    TTQ_ValidInfo ValidInfo;
    ValidInfo.WithShowMessage = ShowErrorMessage;
    ValidInfo.InvalidClass = FPropQuarvo;
    if (FPropQuarvo->ClassIsValid(FPropQuarvo, ValidInfo)) return true;
    if (ShowErrorMessage) {
        if (ValidInfo.IsWarning)
            MsgDlgPos(ValidInfo.ErrorMessage, GetText(6291), TMsgDlgType::mtWarning, GetCenterPos());
        else
            MsgDlgPos(ValidInfo.ErrorMessage, GetText(2787), TMsgDlgType::mtError, GetCenterPos());
    }
    return false;
}

bool TQ3PropertyFrame::ShowDisabled() const {
    return FParentFrameHandler && FParentFrameHandler->ShowDisabled();
}

bool TQ3PropertyFrame::ShowCompareFrame() const {
    return FPropQuarvo && FPropQuarvo->Compare_HasCompareInfo();
}

// ---- edit mode and highlighting ----

void TQ3PropertyFrame::CancelFrameEditMode() {
    // only grids keep a pending edit: each one drops it and stays in edit mode
    for (TQuarvoCxGrid* Grid : findChildren<TQuarvoCxGrid*>()) Grid->CancelDataEdit(false);
}

void TQ3PropertyFrame::HighlightProperties(const TStringList& Properties) {
    if (Properties.Count() == 0) return;
    HighlightWalk(this, Properties);
}

bool TQ3PropertyFrame::EditFieldActive() const {
    return FocusWalk(this, &IsEditField);
}

bool TQ3PropertyFrame::MouseWheelFieldActive() const {
    return FocusWalk(this, &IsMouseWheelField);
}

// ---- messages to the owner ----

void TQ3PropertyFrame::PropertyChange(quint16 ChangeType) {
    if (!FPostPropertyChange || !FParentFrameHandler) return;
    FParentFrameHandler->SetFrameSenderClass(FPropQuarvo);
    FParentFrameHandler->PostOwnerMessage(QFH_PropertyChanged, ChangeType);
    if (QWidget* Preview = FParentFrameHandler->ClassEditPreview()) Preview->update();
}

void TQ3PropertyFrame::PostTVChangeMsg() {
    if (!FParentFrameHandler) return;
    FParentFrameHandler->SetFrameSenderClass(FPropQuarvo);
    FParentFrameHandler->PostOwnerMessage(QFH_SelectionChanged, 0);
}

void TQ3PropertyFrame::SelectTVNode(TQuarvoListView* LV, bool WithDblClick) {
    if (!FParentFrameHandler || !LV) return;
    TQuarvoTreeNode* Item = LV->GetFirstSelected();
    if (!Item) return;
    if (auto* Object = dynamic_cast<TQ_Quarvo*>(ItemData(Item))) SelectTVNode(Object, WithDblClick);
}

void TQ3PropertyFrame::SelectTVNode(TQ_Quarvo* QuarvoClass, bool WithDblClick) {
    if (!FParentFrameHandler) return;
    FParentFrameHandler->GoToThisNode = QuarvoClass;
    PostMessage(this, MQ3Message(), MQ3_SelectTreeNode, WithDblClick ? 1 : 0);
}

void TQ3PropertyFrame::RunAfterSignal(std::function<void()> AStep) {
    if (FParentFrameHandler)
        FParentFrameHandler->RunAfterSignal(std::move(AStep));
    else
        AStep();
}

void TQ3PropertyFrame::SetFocusToTreeView() {
    if (!FParentFrameHandler) return;
    if (QWidget* TV = FParentFrameHandler->PropertyTreeView(); TV && TV->isVisible()) TV->setFocus();
}

bool TQ3PropertyFrame::event(QEvent* Event) {
    // A Tab that reaches the frame itself (not one of its controls) is discarded, with Shift (Backtab) too: it
    // moves no focus.
    if (Event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Tab ||
                                              static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Backtab)) {
        Event->accept();
        return true;
    }
    const bool Result = TBasicQuarvoFrame::event(Event);
    if (Event->type() == MQ3Message() && FParentFrameHandler) {
        const auto* M = static_cast<QuarvoMessageEvent*>(Event);
        if (M->WParam == MQ3_SelectTreeNode) {
            // Selecting the node rebuilds the frames and frees this one: nothing of the frame is touched after it.
            TQuarvoFrameHandler* Handler = FParentFrameHandler;
            const bool DblClick = M->LParam == 1;
            GuardedCall([&] {
                Handler->DoTVSelectNode();
                if (DblClick) Handler->DoTVDblClick();
            });
            return true;
        }
    }
    return Result;
}

// ---- layout ----

TQuarvoPanel* TQ3PropertyFrame::FindFramePanel() const {
    for (QObject* C : children())
        if (C->objectName() == QLatin1String("FramePanel")) return dynamic_cast<TQuarvoPanel*>(C);
    return nullptr;
}

// At each level the panel of that name among the children first, then the search goes into each child in turn.
TQuarvoPanel* TQ3PropertyFrame::FindPanel(const QString& PanelName) const {
    const std::function<TQuarvoPanel*(const QObject*)> Search = [&](const QObject* Parent) -> TQuarvoPanel* {
        for (QObject* C : Parent->children())
            if (C->objectName() == PanelName)
                if (auto* Panel = dynamic_cast<TQuarvoPanel*>(C)) return Panel;
        for (QObject* C : Parent->children())
            if (TQuarvoPanel* Found = Search(C)) return Found;
        return nullptr;
    };
    return Search(this);
}

int TQ3PropertyFrame::DesignWidth() const {
    const TQuarvoPanel* Panel = FindFramePanel();
    return Panel ? Panel->width() : 0;
}

void TQ3PropertyFrame::ClientAlignFramePanel() {
    if (parentWidget()) FillParent(parentWidget(), this);
    if (TQuarvoPanel* Panel = FindFramePanel()) {
        Panel->setMinimumHeight(0);
        Panel->setMaximumHeight(QWIDGETSIZE_MAX);
        FillParent(this, Panel);
        layout()->setAlignment(Panel, {});
    }
}

// The panel keeps its height across the frame's width, at its top: its designed height, or the least height its
// layout needs when the panel was laid out without a size.
void TQ3PropertyFrame::AdjustToFramePanel() {
    TQuarvoPanel* Panel = FindFramePanel();
    if (!Panel) return;
    const QSize Least = Panel->layout() ? Panel->minimumSizeHint() : QSize();
    Panel->setFixedHeight(std::max(Panel->height(), Least.height()));
    resize(width(), Panel->height());
    FillParent(this, Panel);
    layout()->setAlignment(Panel, Qt::AlignTop);
}

QSize TQ3PropertyFrame::LayoutMinimumSize() const {
    if (!layout()) return QSize();
    // the style's fonts and margins first: a page not yet shown is not polished
    ensurePolished();
    return minimumSizeHint().expandedTo(minimumSize());
}

void TQ3PropertyFrame::SetNewWidth(int NewWidth) {
    if (width() < NewWidth) resize(NewWidth, height());
    for (QObject* C : children())
        if (auto* Frame = dynamic_cast<TQ3PropertyFrame*>(C)) Frame->SetNewWidth(NewWidth);
    resize(NewWidth, height());
}

// The frame's own centre: the dialogs placed here stand over the middle of the frame.
QPoint TQ3PropertyFrame::GetCenterPos() const {
    return mapToGlobal(QPoint(width() / 2, height() / 2));
}

// ---- helpers for descendants ----

void TQ3PropertyFrame::SetupTableListEntry(const QString& DataSource, quint16 DefaultImageIndex,
                                           TQuarvoButtonEdit* EDTable, TQuarvoImage* Legend, int PropID,
                                           TSelectTableOptions SelectTableOptions) {
    QString Entry;
    if (FPropQuarvo) {
        if (auto* InfoHandler = dynamic_cast<TQ_Quarvo*>(FPropQuarvo->GetFrameInfoHandler()))
            InfoHandler->TabList_BuildList(FPropQuarvo, PropID, DefaultImageIndex, SelectTableOptions, nullptr,
                                           DataSource, Entry);
    }
    SetTableListEntry(Entry, EDTable, Legend);
}

void TQ3PropertyFrame::SetTableListEntry(const QString& E, TQuarvoButtonEdit* EDTable, TQuarvoImage* Legend) {
    QString Text = E;
    int Image = -1;
    if (const int Tab = E.indexOf(QLatin1Char('\t')); Tab >= 0) {
        Text = E.mid(Tab + 1);
        Image = StrToIntDef(E.left(Tab), -1);
    }
    if (EDTable) {
        EDTable->setText(Text);
        EDTable->setToolTip(Text);
    }
    if (Legend && PropertyImages) Legend->SetImageFromImageList(*PropertyImages, Image);
}

bool TQ3PropertyFrame::CheckDuplicateName(QWidget* EDName, int PropertyIdent, bool AllowEmptyName) {
    if (!FPropQuarvo) return true;
    auto* Edit = dynamic_cast<QLineEdit*>(EDName);
    const QString Remembered = FPropQuarvo->GetPVString(PropertyIdent);
    const QString Name = Trim(Edit ? Edit->text() : QString());
    FPropQuarvo->SetPVString(PropertyIdent, Name);
    if ((!Name.isEmpty() || !AllowEmptyName) && FPropQuarvo->CollectionItemNameDuplicate(PropertyIdent, false)) {
        MsgDlgPos(Format(GetText(1036), {Name}), GetText(1635), TMsgDlgType::mtError, GetCenterPos());
        const ScopedValue<bool> Guard(FInSetup, true);
        FPropQuarvo->SetPVString(PropertyIdent, Remembered);
        if (Edit) Edit->setText(Remembered);
        return false;
    }
    return true;
}

void TQ3PropertyFrame::QuarvoManagedBinding(QWidget* AControl, TQ_Quarvo* AQuarvoClass,
                                            const QString& AQuarvoClassName, const QString& APropertyName) {
    auto* Edit = dynamic_cast<TQuarvoCustomEdit*>(AControl);
    auto* Combo = dynamic_cast<TQuarvoComboBox*>(AControl);
    auto* Check = dynamic_cast<TQuarvoCheckBox*>(AControl);
    if (!Edit && !Combo && !Check) return;
    const PublishedProperty* Property = nullptr;
    for (TQ_QuarvoClass Cls = AQuarvoClass ? AQuarvoClass->ClassType() : nullptr; Cls && !Property; Cls = Cls->Parent)
        for (const PublishedProperty& P : Cls->Published)
            if (P.Set && P.Name.compare(APropertyName, Qt::CaseInsensitive) == 0) Property = &P;
    if (!Property)
        throw EQuarvoError::CreateStr(
            QStringLiteral("The property %1.%2 cannot be bound: it is not published with a setter.")
                .arg(AQuarvoClassName, APropertyName));
    auto Binding = std::make_unique<TQuarvoManagedBindingRecord>();
    Binding->InputScope = AControl->objectName();
    Binding->InputExpression = AControl->objectName() + (Check ? QStringLiteral(".Checked") : QStringLiteral(".Text"));
    Binding->OutputScope = AQuarvoClassName;
    Binding->OutputExpression = AQuarvoClassName + QLatin1Char('.') + APropertyName;
    const auto Write = [Set = Property->Set, AQuarvoClass](const QVariant& Value) {
        GuardedCall([&] { Set(AQuarvoClass, Value); });
    };
    if (Edit)
        Binding->Connection = connect(Edit, &QLineEdit::textChanged, this, [Write](const QString& T) { Write(T); });
    else if (Combo)
        Binding->Connection =
            connect(Combo, &QComboBox::currentTextChanged, this, [Write](const QString& T) { Write(T); });
    else
        Binding->Connection = connect(Check, &QCheckBox::toggled, this, [Write](bool On) { Write(On); });
    FBindings.push_back(std::move(Binding));
}

QStringList TQ3PropertyFrame::BindingExpressions() const {
    QStringList Expressions;
    for (const auto& B : FBindings)
        Expressions << B->InputScope + QLatin1Char(':') + B->InputExpression + QStringLiteral(" -> ") + B->OutputScope +
                           QLatin1Char(':') + B->OutputExpression;
    return Expressions;
}

bool TQ3PropertyFrame::ExecuteAsDialog(quint16 ChangeMessage) {
    bool Confirmed = false;
    try {
        Confirmed = FPropQuarvo && ExecuteFrameDialog(FPropQuarvo, mapToGlobal(QPoint(3, 5)), width() - 8,
                                                      {TPropertyDlgEditOption::pdeop_ShowHint}, QString());
        if (Confirmed) {
            FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
            SetupEdits();
            PropertyChange(ChangeMessage);
        }
    } catch (...) {
        SetFocusToTreeView();
        throw;
    }
    SetFocusToTreeView();
    return Confirmed;
}

void TQ3PropertyFrame::ExecAsDialogButtonClick() {
    if (FExecAsDialogMsg == 0) return;
    if (FParentFrameHandler) FParentFrameHandler->SetExecuteAsDialogButton(false);
    TQuarvoFrameHandler* Handler = FParentFrameHandler;
    try {
        ExecuteAsDialog(static_cast<quint16>(FExecAsDialogMsg));
    } catch (...) {
        if (Handler) Handler->SetExecuteAsDialogButton(true);
        throw;
    }
    if (Handler) Handler->SetExecuteAsDialogButton(true);
}

// ---- sub-frames ----

TQ3PropertyFrame* CreateSubFrame(TQ3PropertyFrameClass FrameClass, QWidget* Owner, const QString& Name, int Left,
                                 int Top) {
    TQ3PropertyFrame* Frame = FrameClass->Create(Owner);
    Frame->setParent(Owner);
    Frame->setObjectName(Name);
    int Width = Owner ? Owner->width() : Frame->width();
    if (auto* OwnerFrame = dynamic_cast<TQ3PropertyFrame*>(Owner))
        if (TQuarvoPanel* Panel = OwnerFrame->FindFramePanel()) Width = Panel->width();
    Frame->setGeometry(Left, Top, Width, Frame->height());
    Frame->AdjustToFramePanel();
    Frame->show();
    return Frame;
}

TQ3PropertyFrame* CreateLinkedSubFrame(TQ3PropertyFrameClass FrameClass, QWidget* Owner, const QString& Name,
                                       int Left, int Top, TQ3PropertyFrame* ParentFrame) {
    TQ3PropertyFrame* Frame = CreateSubFrame(FrameClass, Owner, Name, Left, Top);
    Frame->FParentPropertyFrame = ParentFrame;
    return Frame;
}

void RegisterPropertyFrameClass(TQ3PropertyFrameClass AFrameClass) {
    if (AFrameClass) FrameClassesByName().insert(AFrameClass->Name, AFrameClass);
}

TQ3PropertyFrameClass FindPropertyFrameClass(const QString& AName) {
    return FrameClassesByName().value(AName, nullptr);
}

QEvent::Type QClassPropertyChangeMessage() {
    static const QEvent::Type Msg = RegisterWindowMessage(QStringLiteral("Quarvo-QClassPropertyChange"));
    return Msg;
}

} // namespace quarvo
