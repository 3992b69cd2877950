// TQ3PropertyFrame: the base class of every property frame, a QFrame that shows and edits the properties of one
// persisted object. A frame is created through its class reference (TQ3PropertyFrameClass, the most derived
// constructor runs), bound to its object by SetPropertyClassObject and filled by SetupEdits; every edit is written
// straight into the object, and PropertyChange then posts the change code to the window that hosts the editing
// through the hosting frame handler (TQuarvoFrameHandler): code 100 with the change type, 101 when the selected
// object or the shown frames changed, 102 for a double-click, all after the current event and in posting order.
//
// Edit handlers of descendants follow one pattern: nothing while FInSetup is set; write the value with the typed
// property setters; update dependent controls; PropertyChange(code). Each runs inside GuardedCall.
//
// The frame never owns its object. Without a handler the operations that need one (posting, tree selection,
// caption refresh) do nothing and ShowDisabled is false. "Components" are the QObject children in creation order.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/ClassInfo.h"

#include <QEvent>
#include <QFrame>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace quarvo {

class TQ3PropertyFrame;
class TQuarvoFrameHandler;
class TQuarvoPanel;
class TQuarvoButtonEdit;
class TQuarvoImage;
class TStringList;
class TTQ_ValidInfo;
class TQuarvoListView;

// The class reference of a property frame: name, parent class and the factory that takes the owner widget.
struct TQ3PropertyFrameClassInfo {
    QString Name;
    const TQ3PropertyFrameClassInfo* Parent;
    TQ3PropertyFrame* (*Create)(QWidget* AOwner);
};
using TQ3PropertyFrameClass = const TQ3PropertyFrameClassInfo*;   // nullptr = "none"

// Opens every descendant: QUARVO_FRAME_CLASS(TQFRM_X, TQ3PropertyFrame); its .cpp has QUARVO_FRAME_CLASS_IMPL(TQFRM_X).
// The class's constructor takes the owner widget.
#define QUARVO_FRAME_CLASS(Name, Base)                                                                                 \
public:                                                                                                                \
    using inherited = Base;                                                                                            \
    static ::quarvo::TQ3PropertyFrameClass Class();                                                                    \
    ::quarvo::TQ3PropertyFrameClass FrameClassType() const override { return Class(); }                                \
                                                                                                                       \
private:
#define QUARVO_FRAME_CLASS_IMPL(Name)                                                                                  \
    ::quarvo::TQ3PropertyFrameClass Name::Class() {                                                                    \
        static const ::quarvo::TQ3PropertyFrameClassInfo Info{                                                        \
            QStringLiteral(#Name), Name::inherited::Class(),                                                           \
            [](QWidget* AOwner) -> ::quarvo::TQ3PropertyFrame* { return new Name(AOwner); }};                         \
        return &Info;                                                                                                  \
    }

// Adds nothing but the three form-style fields, which nothing reads.
class TBasicQuarvoFrame : public QFrame {
public:
    explicit TBasicQuarvoFrame(QWidget* AOwner);

    bool OldCreateOrder = false;
    int PixelsPerInch = 96;
    int TextHeight = 13;
};

// One managed binding: the control's text or state written into a named property of an object.
struct TQuarvoManagedBindingRecord;

class TQ3PropertyFrame : public TBasicQuarvoFrame {
public:
    // The defaults of the fields below; the frame is created with the owner as its parent.
    explicit TQ3PropertyFrame(QWidget* AOwner);
    ~TQ3PropertyFrame() override;

    static TQ3PropertyFrameClass Class();
    virtual TQ3PropertyFrameClass FrameClassType() const { return Class(); }

    // ---- virtual operations, in slot order ----
    // Stores the object; the handler only when it is a TQuarvoFrameHandler, else none.
    virtual void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler);
    virtual void SetupEdits() {}
    // SetupEdits for 0; other values are requests that individual frames interpret.
    virtual void RefreshPropertyFrameData(int Param);
    virtual bool ValidateContent(TTQ_ValidInfo& ValidInfo) { return true; }
    virtual void ShowInValidateContent(TTQ_ValidInfo& ValidInfo) {}
    // CheckClassValid(ShowErrorMessage) with AutoClassValid, else true.
    virtual bool FrameIsValid(bool ShowErrorMessage);
    // The edit-mode walk: edit controls enabled or disabled, sub-frames and tree lists by their own operation, every
    // other component walked.
    virtual void SetFrameEditMode(bool EditMode);
    // Passed on to every sub-frame.
    virtual void SetHelpCtrlClassMode(bool HelpCtrlClassMode);
    // Lays an input-value frame out on a label column MaxLength wide; the frame's width (here: the current one).
    virtual int HorAlignInputPropertyValue(int MaxLength) { return width(); }
    // With a handler and a caption panel as parent: panel and scroll range Top + Height + 9 (AdjustScrollBoxHeight).
    virtual void AdjustFrameHandlerHeight();

    // ---- binding and refresh ----
    TQ_Quarvo* GetPropertyClassObject() const { return FPropQuarvo; }
    TQuarvoFrameHandler* ParentFrameHandler() const { return FParentFrameHandler; }
    TQ3PropertyFrame* ParentPropertyFrame() const { return FParentPropertyFrame; }
    void RefreshClassName();
    void RefreshClassNames();
    void RefreshClassImage();
    void RefreshClassNameImage();
    void RefreshHandlerCaptions();

    // ---- validation ----
    // True at once while the handler shows frames read-only; else FrameIsValid of the frame, then of every direct
    // sub-frame in component order, false at the first false.
    bool CheckFrameValid(bool ShowErrorMessage);
    // The object's ClassIsValid; a failure shows its message (6291 "Warning" or 2787 "Error") centred on the frame
    // when asked to, and is false also for a warning.
    bool CheckClassValid(bool ShowErrorMessage);

    // ---- state of the host ----
    bool ShowDisabled() const;
    bool ShowEnabled() const { return !ShowDisabled(); }
    // True when an object is bound and it carries comparison information.
    bool ShowCompareFrame() const;

    // ---- edit mode and highlighting ----
    // The pending edit of every grid inside the frame is cancelled; the grids stay in edit mode.
    void CancelFrameEditMode();
    // Colours red every listed control (its Tag as a decimal number in the list); a component whose Tag is 0 or not
    // listed is skipped with all it contains. Nothing for an empty list.
    void HighlightProperties(const TStringList& Properties);
    bool EditFieldActive() const;
    bool MouseWheelFieldActive() const;

    // ---- messages to the owner ----
    // With PostPropertyChange and a handler: FrameSenderClass := the object, code 100 with the change type.
    void PropertyChange(quint16 ChangeType);
    // With a handler: FrameSenderClass := the object, code 101.
    void PostTVChangeMsg();
    // With a handler: asks for the node of the first selected item's object (a persisted object), after the
    // current event; 102 follows with WithDblClick.
    void SelectTVNode(TQuarvoListView* LV, bool WithDblClick);
    void SelectTVNode(TQ_Quarvo* QuarvoClass, bool WithDblClick);
    void SetFocusToTreeView();
    // The handler's RunAfterSignal, at once without a handler: how a control's handler rebuilds the node of the
    // page's object or a node above it. The step may free the page, so it touches nothing of it.
    void RunAfterSignal(std::function<void()> AStep);

    // ---- layout ----
    TQuarvoPanel* FindFramePanel() const;
    // The component of that name when it is a panel; else the first panel of that name found depth first.
    TQuarvoPanel* FindPanel(const QString& PanelName) const;
    // Width of "FramePanel"; 0 without one.
    int DesignWidth() const;
    void ClientAlignFramePanel();
    void AdjustToFramePanel();
    void SetNewWidth(int NewWidth);
    // The least size the frame's layout needs (its minimum size hint, at least its minimum size); an empty size for a
    // frame placed without a layout. The frame handler opens no page smaller.
    QSize LayoutMinimumSize() const;
    int BottomEnd() const { return y() + height(); }
    // The frame's centre on the screen.
    QPoint GetCenterPos() const;

    // ---- helpers for descendants ----
    // The entry of the object's frame-information object for the data source (empty without one).
    void SetupTableListEntry(const QString& DataSource, quint16 DefaultImageIndex, TQuarvoButtonEdit* EDTable,
                             TQuarvoImage* Legend, int PropID, TSelectTableOptions SelectTableOptions);
    // E is "image number<Tab>display text" or the display text alone (image -1).
    void SetTableListEntry(const QString& E, TQuarvoButtonEdit* EDTable, TQuarvoImage* Legend);
    // Stores the trimmed text into the string property; a duplicate among the collection's items shows text 1036
    // under 1635, restores the previous value into property and edit and is false.
    bool CheckDuplicateName(QWidget* EDName, int PropertyIdent, bool AllowEmptyName);
    // A TQuarvoCustomEdit or TQuarvoComboBox writes its text, a TQuarvoCheckBox its state, into the published
    // property APropertyName (found without regard to case) of AQuarvoClass on each change; other controls are
    // ignored. The binding lives as long as the frame. A property that the object's class does not publish with a setter raises EQuarvoError.
    void QuarvoManagedBinding(QWidget* AControl, TQ_Quarvo* AQuarvoClass, const QString& AQuarvoClassName,
                              const QString& APropertyName);
    // Input scope and expression ("ED.Text", "CB.Checked") and output scope and expression ("Settings.Server") of
    // each binding, in creation order.
    QStringList BindingExpressions() const;
    // Runs the frame's object in the frame dialog (with the hint, at the frame's client point (3, 5), 8 pixels
    // narrower than the frame). When confirmed: the object's child nodes refreshed, SetupEdits, then
    // PropertyChange(ChangeMessage); the focus goes to the handler's tree in every case. False without object.
    bool ExecuteAsDialog(quint16 ChangeMessage);
    void ExecAsDialogButtonClick();

    // ---- fields ----
    bool AutoClassValid() const { return FAutoClassValid; }
    void SetAutoClassValid(bool Value) { FAutoClassValid = Value; }
    bool AlignClient() const { return FAlignClient; }
    void SetAlignClient(bool Value) { FAlignClient = Value; }
    bool PostPropertyChange() const { return FPostPropertyChange; }
    void SetPostPropertyChange(bool Value) { FPostPropertyChange = Value; }
    int IPVLabelLength() const { return FIPVLabelLength; }
    void SetIPVLabelLength(int Value) { FIPVLabelLength = Value; }
    int IPVInputStartLeft() const { return FIPVInputStartLeft; }
    void SetIPVInputStartLeft(int Value) { FIPVInputStartLeft = Value; }
    int ExecAsDialogMsg() const { return FExecAsDialogMsg; }
    void SetExecAsDialogMsg(int Value) { FExecAsDialogMsg = Value; }
    bool InDialog() const { return FInDialog; }
    void SetInDialog(bool Value) { FInDialog = Value; }

    friend TQ3PropertyFrame* CreateLinkedSubFrame(TQ3PropertyFrameClass FrameClass, QWidget* Owner,
                                                   const QString& Name, int Left, int Top,
                                                   TQ3PropertyFrame* ParentFrame);

protected:
    bool event(QEvent* Event) override;

    bool FInSetup = true;
    TQ_Quarvo* FPropQuarvo = nullptr;
    TQuarvoFrameHandler* FParentFrameHandler = nullptr;

private:
    bool FAutoClassValid = false;
    bool FAlignClient = false;
    bool FPostPropertyChange = true;
    int FIPVLabelLength = 0;
    int FIPVInputStartLeft = 0;
    int FExecAsDialogMsg = 0;
    bool FInDialog = false;
    TQ3PropertyFrame* FParentPropertyFrame = nullptr;
    std::vector<std::unique_ptr<TQuarvoManagedBindingRecord>> FBindings;
};

// Creates a frame of the class with Owner as owner and parent, named and placed; width of the owner's "FramePanel"
// when the owner is a frame with one, else the owner's width; then AdjustToFramePanel. The caller binds it.
TQ3PropertyFrame* CreateSubFrame(TQ3PropertyFrameClass FrameClass, QWidget* Owner, const QString& Name, int Left,
                                 int Top);
// The same, and the new frame remembers ParentFrame.
TQ3PropertyFrame* CreateLinkedSubFrame(TQ3PropertyFrameClass FrameClass, QWidget* Owner, const QString& Name,
                                       int Left, int Top, TQ3PropertyFrame* ParentFrame);

// The frame classes by name, filled by each folder's registration function; the registration tables resolve frame
// class names through it. Registering a name again replaces the class.
void RegisterPropertyFrameClass(TQ3PropertyFrameClass AFrameClass);
// null when no class of that name is registered.
TQ3PropertyFrameClass FindPropertyFrameClass(const QString& AName);

// The registered message "Quarvo-QClassPropertyChange" through which frames report to their host.
QEvent::Type QClassPropertyChangeMessage();

} // namespace quarvo
