// The base classes of every form of the program: TQuarvoSubForm (F1 help, placing around a point, the language and
// unit-system protocol), TQuarvoDlgForm (dialogs), TQuarvoToolDlg (tool dialogs that hide and show with their
// command window) and TQuarvoMethodForm (command windows: the protocol through which the shell opens a window,
// hands it the selected tree node, executes it and asks it whether the node may change or it may close).
//
// Every operation here runs on the user-interface thread. No operation raises by itself; the hooks of descendants
// may, and TreeViewChange passes their exceptions on after clearing the window.
#pragma once

#include "base/Q3_TC.h"
#include "platform/Messages.h"
#include "runtime/Q3_TCIdentifiers.h"

#include <QCursor>
#include <QDialog>
#include <QPoint>

#include <functional>

class QKeyEvent;
class QWheelEvent;

namespace quarvo {

class TQ_Quarvo;
class TQOM_Elementar;
class TQOMDB_Databases;
class TQOMSY_System;
class TQuarvoPanel;
class TQuarvoMethodForm;
class TQuarvoTransitionEffect;

// The help class of forms that have none of their own.
inline constexpr int DefaultFormHelpClass = 56;
// The command codes of the main window's command message that the shell's own parts post.
inline constexpr WPARAM MQ3_CloseMethod = 1;
inline constexpr WPARAM MQ3_StartMethod = 2;
inline constexpr WPARAM MQ3_FocusTree = 3;
inline constexpr WPARAM MQ3_DataChanged = 4;
// Opens the object data editor on the selected, just created object.
inline constexpr WPARAM MQ3_EditNewObject = 8;
// The graphics window (opened without the quick view when it is not open) starts the cross-section or the site plan
// of its active page.
inline constexpr WPARAM MQ3_StartGeoProfil = 11;
inline constexpr WPARAM MQ3_StartLageplan = 12;
inline constexpr WPARAM MQ3_CheckStartUpMethods = 33;
inline constexpr WPARAM MQ3_RefreshActiveMethodList = 47;
inline constexpr WPARAM MQ3_TryCloseMethod = 48;
inline constexpr WPARAM MQ3_ToggleHelpWindow = 42;
inline constexpr WPARAM MQ3_MethodToFront = 49;
// Refreshes the dictionaries node of the system tree (after a dictionary was created).
inline constexpr WPARAM MQ3_RefreshDictionaries = 66;
// Refreshes the dictionaries, data types and object types nodes of the system tree, in this order (after object types
// were installed or updated).
inline constexpr WPARAM MQ3_RefreshObjectTypes = 70;

// The registered message "Quarvo-MQ3" through which every layer drives the main window.
QEvent::Type QuarvoMQ3Message();

// Called after a command window was created and before it is shown.
using TQ3OnCreateProc = std::function<void(TQuarvoMethodForm* TheChild)>;
// Creates a command window of one class with the given owner (the class reference of the command registry).
using TQ3MethodClass = std::function<TQuarvoMethodForm*(QWidget* AOwner)>;

// The docked command window in front of the docked area; CWT_Unknown while none is.
inline TMethodIdent CurrentDockedMethod = TMethodIdent::CWT_Unknown;

class TQuarvoSubForm : public QDialog {
    Q_OBJECT
public:
    // The form sees its keys before the focused control (F1 handling below).
    explicit TQuarvoSubForm(QWidget* AOwner = nullptr);
    ~TQuarvoSubForm() override;

    // Descendants set control hints and the tags by which they look controls up. Nothing here.
    virtual void CreateHintsAndTags() {}
    // Descendants set every caption from the text tables. Nothing here.
    virtual void SetControlText() {}
    // Descendants switch the help lookup to the class of the focused control. Nothing here.
    virtual void SetHelpCtrlClassMode() {}
    // The form's own help class; -1 for none.
    virtual int GetHelpID() { return -1; }
    // Asks the main window for the help of GetHelpID, or of class 56 when the form has none.
    virtual void CallHelp();
    virtual void BeforeLanguageChanged() {}
    virtual void AfterLanguageChanged() {}
    // CreateHintsAndTags, then SetControlText.
    virtual void LanguageChanged();
    virtual void UnitSystemChanged() {}

    // The centre of the form: in screen coordinates also for a form embedded without a border in a parent.
    // Halving truncates toward zero.
    QPoint GetCenterPos() const;
    QPoint GetLeftTopPos() const;
    // Places the form at P: ewpt_Ignore leaves it, ewpt_TopLeft puts its corner at P, ewpt_Center centres it on P.
    // A corner on no monitor becomes (0, 0); the form is not shifted to keep its far edges on the screen.
    void MoveToPosition(const QPoint& P, TEW_PosType PosType);
    // Centres the form on the current active centre of the user-interface bridge.
    void MoveToParentCenter();
    // 30 pixels from each edge of the form's screen.
    void ShowNearFullScreen();
    // The panel of that name among the form's components, searched depth first; none when there is none.
    TQuarvoPanel* FindPanel(const QString& APanelName) const;
    // The hook before some forms are shown modally; nothing.
    void AddModalTransition() {}

    // The form's key handling, which sees a key before the focused control: F1 without Ctrl calls CallHelp, Alt+F1
    // posts code 42 to the main window; both are consumed (true). Ctrl+F1 and every other key pass (false).
    virtual bool FormKeyDown(QKeyEvent* Event);
    // The form's handlers of a typed character and of a released key. A docked form does not see them itself: the
    // main window hands them over (TQuarvoMethods::KeyPress, KeyUp). True when the form took the key; the base has
    // no handler and takes none.
    virtual bool FormKeyPress(QKeyEvent* Event) { return false; }
    virtual bool FormKeyUp(QKeyEvent* Event) { return false; }
};

// The base of dialogs.
class TQuarvoDlgForm : public TQuarvoSubForm {
    Q_OBJECT
public:
    using TQuarvoSubForm::TQuarvoSubForm;
};

// The base of tool dialogs that belong to a command window: the window calls HideMe when it hides and ShowMe when
// it shows, so only the dialogs that were open come back.
class TQuarvoToolDlg : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TQuarvoToolDlg(QWidget* AOwner = nullptr);
    // When the dialog is showing: hides it and remembers that it was open. Nothing otherwise.
    void HideMe();
    // Shows the dialog again when HideMe hid it. Nothing otherwise.
    void ShowMe();

protected:
    // The two calls of the constructor run the base's versions; a descendant calls its own from its constructor.
    bool FParentFormVisible = true;
};

class TQuarvoMethodForm : public TQuarvoSubForm {
    Q_OBJECT
public:
    // Runs InitMethodForm, CreateHintsAndTags, SetControlStatus and SetControlText of this class; a descendant's
    // constructor runs its own versions after its members exist (C++ dispatches to the class under construction).
    explicit TQuarvoMethodForm(QWidget* AOwner = nullptr);
    // Runs DoneMethodForm.
    ~TQuarvoMethodForm() override;

    // The 35 operations of the command-window protocol, with their defaults.
    virtual void SetControlStatus() {}
    virtual void InitMethodForm() {}
    virtual void DoneMethodForm() {}
    virtual bool PrepareNode() { return false; }
    virtual void DisplayNode() { SetControlStatus(); }
    virtual void InitAfterShow() {}
    virtual bool ExecuteWithoutShow() { return false; }
    virtual void ExecuteModalOK(bool& TreeFocus) { TreeFocus = true; }
    virtual bool CanChangeNode(bool ShowMessage) {
        Q_UNUSED(ShowMessage);
        return true;
    }
    virtual void QOMEvent_PostDataEdit() {}
    virtual void QOMEvent_SaveObjectData() {}
    virtual void ClearMethod();
    virtual bool CanDestroyMethod() { return true; }
    virtual bool IsInEditMode() { return false; }
    virtual void Action_EditEnd(bool ButtonUpEvent) { Q_UNUSED(ButtonUpEvent); }
    virtual void HandleObjDataChange(quint8 SenderType) { Q_UNUSED(SenderType); }
    virtual bool ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID) {
        Q_UNUSED(ADatabaseName);
        Q_UNUSED(ADocumentID);
        return false;
    }
    virtual bool ADCCanDatabaseClose(const QString& ADatabaseName) {
        Q_UNUSED(ADatabaseName);
        return true;
    }
    virtual void ADCProjectDelete(const QString& ADatabaseName, const QString& AProjectID) {
        Q_UNUSED(ADatabaseName);
        Q_UNUSED(AProjectID);
    }
    virtual bool ADCLoadDocument(TQ_Quarvo* ADocument, TQ_Quarvo* AExtraData) {
        Q_UNUSED(ADocument);
        Q_UNUSED(AExtraData);
        return false;
    }
    virtual void DatabaseOpenEvent(const QString& ADatabaseName) { Q_UNUSED(ADatabaseName); }
    virtual bool CrossSection_CanShowMethod() { return true; }
    virtual void AssignStartParams(TQ_Quarvo* Params) { Q_UNUSED(Params); }
    virtual bool CanShowNoModalMethod() { return true; }
    virtual bool IsExclusiveMethod() { return false; }
    virtual bool CanAddToGroup(TQOM_Elementar* ANode) {
        Q_UNUSED(ANode);
        return false;
    }
    virtual bool CanAddToProject(TQOM_Elementar* ANode) {
        Q_UNUSED(ANode);
        return false;
    }
    virtual void QOMEvent_RemoveObject();
    virtual int GetControlStatus(int ATag) {
        Q_UNUSED(ATag);
        return 0;
    }
    virtual void SetFocusToEditElement() {}
    virtual void HandleMouseWheelDown(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) {
        Q_UNUSED(Shift);
        Q_UNUSED(MousePos);
        Handled = false;
    }
    virtual void HandleMouseWheelUp(Qt::KeyboardModifiers Shift, const QPoint& MousePos, bool& Handled) {
        Q_UNUSED(Shift);
        Q_UNUSED(MousePos);
        Handled = false;
    }
    virtual void QOMClassExpanded(TQOM_Elementar* ANode) { Q_UNUSED(ANode); }
    virtual void SubFormsShow() {}
    virtual void SubFormsHide() {}

    // True when ANode is the window's node (the same object).
    bool HandleThisQOMClass(const TQOM_Elementar* ANode) const { return ANode == FQOMClass; }
    // The node is being freed: the window keeps no pointer to it. A window that keeps further node pointers of its
    // own forgets them here too.
    virtual void ForgetQOMClass(const TQOM_Elementar* ANode) {
        if (ANode == FQOMClass) FQOMClass = nullptr;
    }
    // Hands the window a node. A window bound to one node (CWS_NoModalObj, CWS_Modal, CWS_Function) that has one
    // keeps it and answers false. Otherwise PrepareNode decides: true shows the node (DisplayNode when visible,
    // later in BringMeToFront when hidden); false clears the window (ClearMethod) and answers false. An exception
    // of PrepareNode or DisplayNode clears the window and goes on to the caller.
    bool TreeViewChange(TQOM_Elementar* ANode);
    // Makes a hidden docked window the visible one and posts code 49 with MIdent to the main window; a node that
    // arrived while the window was hidden is displayed now. Nothing when the window is visible.
    void BringMeToFront();
    // Shows the window as the current page of the docked area (MainFormContainer), with the transition (none: at
    // once): it fills the area when MPositionType is MPS_All, else it keeps its size and is centred in it. Without a
    // docked area the window is shown on its own.
    void ShowEffectForm(const TQuarvoTransitionEffect* AEffect = nullptr);
    // Frees the window after the current event: from now on it is no longer among ScreenMethodForms, and it is
    // hidden at once.
    void Release();
    // Posts code 4 with MIdent to the main window.
    void ObjDataChanged();

    // ---- a closed window kept for the next opening of its command (the command manager's keep)
    // Whether the window may be kept when it closes and opened again in place of a new one; false here.
    virtual bool CanKeepWhenClosed() const { return false; }
    // Closes the window as its destruction would for everything the user and the other windows see
    // (CloseKeptMethodForm), but keeps its controls: it is no longer among ScreenMethodForms, hidden and without node.
    void CloseKept();
    // Opens a kept window again as a new one: among ScreenMethodForms (last, as a new window), the fields that the
    // shell sets at their start values, then ReopenKeptMethodForm. The shell then sets it up as a new window.
    void ReopenKept();
    // QOMEvent_PostDataEdit, QOMEvent_SaveObjectData, QOMEvent_RemoveObject; then the window has no node.
    void BeforeClose();
    // A modal window may close when CanDestroyMethod agrees; other windows are asked by the command manager.
    void FormCloseQuery(bool& CanClose);

    TQOM_Elementar* QOMClass() const { return FQOMClass; }

    bool HandleQOMObjectOnBringToFront = false;
    TQOMDB_Databases* QOMDB_Databases = nullptr;
    TQOMSY_System* QOMSY_System = nullptr;
    int GlobalMethodIndex = -1;
    TMethodIdent MIdent = TMethodIdent::CWT_Unknown;
    TMethodShowType MShowType = TMethodShowType::CWS_Unknown;
    TMethodPosSaveType MPositionType = TMethodPosSaveType::MPS_None;
    bool IsNodeChanging = false;

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    // What the destruction does that is seen outside the window; DoneMethodForm here. A window that is kept must
    // leave its DoneMethodForm with nothing to do afterwards, as the kept window is freed later.
    virtual void CloseKeptMethodForm() { DoneMethodForm(); }
    // What the construction does once the controls are there: InitMethodForm, CreateHintsAndTags, SetControlStatus
    // and SetControlText here.
    virtual void ReopenKeptMethodForm();

private:
    TQOM_Elementar* FQOMClass = nullptr;
};

// The command windows that exist and have not been released, in the order of their creation: the forms of the
// screen that are command windows, docked or not.
const QList<TQuarvoMethodForm*>& ScreenMethodForms();

// Makes the 44 program cursors ":/cursors/CUR_1" ... "CUR_44" (hot spot in the centre) the cursor table at
// 3401 ... 3444. Each picture is read when its cursor is first asked for; a cursor whose picture cannot be read
// stays out of the table.
void LoadCursorResources();
// The cursor stored at that index; the arrow cursor for an index the table does not hold (any index before
// LoadCursorResources).
QCursor ProgramCursor(int Index);

} // namespace quarvo
