// The command manager: the one object that knows the registered commands and the open command windows. The shell
// asks it before a command starts and when a window closes, and forwards to it whatever concerns all open command
// windows (node changes, data changes, removed nodes, documents, databases, the interface language, the unit
// system). It keeps no state about open windows beyond the registration records: the open windows are the command
// windows that exist (ScreenMethodForms, in creation order), looked up afresh by every operation. Closed docked
// windows whose class allows it are kept (one per command) and opened again in place of a new window.
//
// Also here: the records of a registered command, of a tree node's command list and of the start-up queue.
//
// No lookup raises; a command without an open window answers null, false or 0. Broadcasts pass the windows'
// exceptions on, except where an operation says otherwise (CheckAllowChange).
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "runtime/Q3_TCIdentifiers.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;

namespace quarvo {

class TQOM_Elementar;
class TQuarvoMethodForm;
class TQClass_PluginConfiguration;

// One registered command.
class TQ3_MethodReferenz : public TObject {
public:
    // The full form. Stores the values with the placement at -1; only for a CWS_Modal command with MPS_All it then
    // reads the saved placement (ChildWindows\<RegistryName>, Top, Left, Height, Width, each -1 when absent): Top and
    // Left as read; a height above the screen's becomes the screen height - 1 and is kept when above 39, else the
    // registered default height is taken; the width alike.
    TQ3_MethodReferenz(TMethodIdent AMethodIdent, TMethodShowType AMethodShowType, TQ3MethodTree AMethodTree,
                       qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage, TMethodPosSaveType APosSaveType,
                       const QString& ARegistryName, qint32 ADefaultHeight, qint32 ADefaultWidth);
    // Without registry name and defaults.
    TQ3_MethodReferenz(TMethodIdent AMethodIdent, TMethodShowType AMethodShowType, TQ3MethodTree AMethodTree,
                       qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage, TMethodPosSaveType APosSaveType);
    // Without position-save type: MPS_None.
    TQ3_MethodReferenz(TMethodIdent AMethodIdent, TMethodShowType AMethodShowType, TQ3MethodTree AMethodTree,
                       qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage);
    ~TQ3_MethodReferenz() override;

    // The configuration of a plug-in command, owned; none for the built-in commands.
    TQClass_PluginConfiguration* PluginConfig() const { return FPluginConfig.get(); }
    void SetPluginConfig(std::unique_ptr<TQClass_PluginConfiguration> AConfig);

    TMethodIdent MethodIdent;
    TMethodShowType MethodShowType;
    TQ3MethodTree MethodTree;
    qint32 MethodVUID;
    qint32 MethodImage; // the low byte of the registered value
    qint32 PopupImage;  // the low 16 bits of the registered value
    QString RegistryName;
    TMethodPosSaveType MPosSaveType;
    qint32 DefaultTop = -1;
    qint32 DefaultLeft = -1;
    qint32 DefaultHeight = -1;
    qint32 DefaultWidth = -1;

private:
    std::unique_ptr<TQClass_PluginConfiguration> FPluginConfig;
};

// The registered commands, owning.
class TQ3_MethodReferenzes : public TQuarvoObjectCollection {
public:
    TQ3_MethodReferenz* Item(int Index) const { return static_cast<TQ3_MethodReferenz*>(At(Index)); }
    // The first record of that number; null when there is none.
    TQ3_MethodReferenz* FindMethodReferenz(TMethodIdent AMethodIdent) const;
};

// One entry of a tree node's command list.
class TQ3_Method : public TObject {
public:
    TQ3_Method(TMethodIdent AMethodIdent, TMethodCallType AMethodCallType, qint32 AMethodImage, qint32 APopupImage,
               qint32 AGlobalMethodIndex, bool AMethodQOMVisible, const QString& AMethodName,
               const QString& AMethodShortName);

    TMethodIdent MethodIdent;
    TMethodCallType MethodCallType;
    qint32 MethodImage;
    qint32 PopupImage;
    QString MethodName;
    QString MethodShortName;
    bool MethodQOMVisible;
    qint32 GlobalMethodIndex;              // the plug-in index, or -1
    std::unique_ptr<TObject> MethodParams; // owned, may be null
};

// A tree node's command list.
class TQ3_MethodList : public TObject {
public:
    TQuarvoObjectCollection Methods; // of TQ3_Method, owning
    // The first entry of that number; null when there is none.
    TQ3_Method* FindMethod(TMethodIdent AMethodIdent) const;
    bool HasMethod(TMethodIdent AMethodIdent) const { return FindMethod(AMethodIdent) != nullptr; }
};

// An entry of the start-up queue: a code of the command message "Quarvo-MQ3" and its argument.
class TQ3_StartupMethod : public TObject {
public:
    TQ3_StartupMethod(qint32 AMethodIdent, qint32 AMethodParam)
        : MethodIdent(AMethodIdent), MethodParam(AMethodParam) {}
    qint32 MethodIdent;
    qint32 MethodParam;
};

class TQuarvoMethods : public TObject {
public:
    TQuarvoMethods();
    ~TQuarvoMethods() override;

    TQ3_MethodReferenzes MethodReferenzes;
    // The numbers of the open command windows as decimal texts; rebuilt by every walk, a scratch list.
    QStringList ActiveScreenMethods;
    // The numbers of the docked command windows in the order of the active-command bar; the main window fills it.
    QStringList ActiveNoModalMethods;
    bool QOMRightMouseClick = false;
    QPoint QOMRightMousePos;
    // True while the main window handles a change of the tree selection.
    bool QOMInNodeChange = false;

    // ---- lookups ----
    TQuarvoMethodForm* FindMethodForm(TMethodIdent AMethodIdent);
    bool HasMethodForm(TMethodIdent AMethodIdent) { return FindMethodForm(AMethodIdent) != nullptr; }
    // The command's window is open and works on the node.
    bool MethodHandleQOMClass(TMethodIdent AMethodIdent, TQOM_Elementar* ANode);
    int CountHandleOfThisQOMClass(TQOM_Elementar* ANode);
    int ActiveMethodCount();
    // A window of the program (command window or not) is shown modally.
    bool HasModalMethods() const;
    // -1 with exactly one open command window; else the position of the first visible one, -1 when none is.
    int CurrentActiveNoModalMethodIndex();
    // No map window is open.
    bool VYRA_CanCall();
    bool CrossSection_CanShowMethod();
    bool ObjectGroup_CanAddToGroup(TQOM_Elementar* ANode);
    bool AddToProject_CanAdd(TQOM_Elementar* ANode);

    // ---- questions to all windows ----
    // The first window that refuses stops the walk; its number goes to ARefusing and the answer is false.
    bool CanChangeNode(bool ShowMessage, TMethodIdent& ARefusing);
    // AllowClose false and the number of the first window whose CanDestroyMethod refuses.
    void AllowAllClosing(bool& AllowClose, TMethodIdent& ARefusing);
    bool ADCUsedInMethod(const QString& ADatabaseName, const QString& ADocumentID);
    bool ADCCanDatabaseClose(const QString& ADatabaseName);

    // ---- broadcasts ----
    void BeforeLanguageChanged();
    void AfterLanguageChanged();
    void LanguageChanged();
    void UnitSystemChanged();
    // HandleObjDataChange to every window but the sender's.
    void ObjDataChanged(TMethodIdent ASender);
    // HandleObjDataChange(0) of that command's window only.
    void HandleObjDataChanged(TMethodIdent AMethodIdent);
    // QOMEvent_RemoveObject in the windows that work on the node.
    void QOMClassRemove(TQOM_Elementar* ANode);
    void QOMClassExpanded(TQOM_Elementar* ANode);
    void TreeViewChange(TQOM_Elementar* ANode);
    void TreeViewChangeException();
    void TreeViewUpdateBeforeChange();
    void TreeViewSaveBeforeChange();
    void TreeViewFreeBeforeChange();
    void ADCProjectDelete(const QString& ADatabaseName, const QString& AProjectID);
    void DatabaseOpenEvent(const QString& ADatabaseName);
    // Posts code 48 for every open add-objects-to-project or object-group window that works on the node.
    void QOMClassDestroy(TQOM_Elementar* ANode);

    // ---- other operations ----
    void BringChildToFront(TMethodIdent AMethodIdent);
    // The main window's typed characters and released keys, handed to the form the docked area shows (its
    // FormKeyPress, FormKeyUp); true when that form took the key. False without a docked program form.
    bool KeyPress(QKeyEvent* Event);
    bool KeyUp(QKeyEvent* Event);
    // The help of the current active form: its own for a program form, class 56 for any other.
    void CallHelp();
    // Shows text 6256 under caption 5613 once per open exclusive window; false when there was one.
    bool CheckExclusiveMethods();
    // The gate before the tree selection changes (see the source).
    bool CheckAllowChange(bool WithFreeObj, bool ShowMessage);
    void ReConnectNode(TQOM_Elementar* ANode);
    bool CanLeaveNode();
    // Saves the placement of a modal window, takes a docked one out of the docked area, frees the window (a docked
    // window that CanKeepWhenClosed is closed into the keep instead, one per command); then, open or not, posts code
    // 33 while the start-up queue holds an entry.
    void CloseQuarvoMethod(TMethodIdent AMethodIdent);
    // Closes every open window without asking, none of them into the keep, and frees the kept ones.
    void CloseAllQuarvoMethods();

    // The keep: the docked windows closed last, one per command, that ShowQuarvoMethod opens again in place of a
    // new window (TQuarvoMethodForm::CloseKept, ReopenKept). A kept window is no open window: no walk, lookup or
    // broadcast of this manager reaches it.
    // The kept window of the command, taken out of the keep (the caller owns it); none when there is none.
    TQuarvoMethodForm* TakeKeptMethodForm(TMethodIdent AMethodIdent);
    bool HasKeptMethodForm(TMethodIdent AMethodIdent) const;
    // Frees the kept windows (the main window before it frees what they showed; a new registration of commands).
    void FreeKeptMethodForms();
    // Asks the window (CanDestroyMethod), runs BeforeClose, shows its successor in the docked area and has the main
    // window close it (code 1). False, with nothing changed, when it is not open or refuses.
    bool TryCloseQuarvoMethod(TMethodIdent AMethodIdent, bool WithoutTransition);
    void TryCloseAllQuarvoMethods();
    // True while TryCloseQuarvoMethod has the main window close the window that it has just asked: the main window's
    // code 1 does not ask it again (a window that keeps what the user chose to drop would ask twice).
    bool CloseAlreadyAsked(TMethodIdent AMethodIdent) const { return FClosingAsked == AMethodIdent; }

private:
    // Rebuilds ActiveScreenMethods and returns the windows in that order.
    QList<TQuarvoMethodForm*> RebuildScreenMethods();
    std::vector<std::unique_ptr<TQuarvoMethodForm>> FKeptForms;
    // False while CloseAllQuarvoMethods runs: nothing goes into the keep.
    bool FKeepClosedForms = true;
    // The window that TryCloseQuarvoMethod has asked and is closing; CWT_Unknown otherwise.
    TMethodIdent FClosingAsked = TMethodIdent::CWT_Unknown;
    // Calls AVisit for every window of the walk that is still open; stops when it answers false.
    void ForEachWindow(const std::function<bool(TQuarvoMethodForm*)>& AVisit);
};

// The one command manager; created by the command handler, null before and after it.
inline TQuarvoMethods* QuarvoMethods = nullptr;
// The start-up queue (of TQ3_StartupMethod); created by the command handler, null before and after it.
inline TQuarvoObjectCollection* QuarvoStartupMethods = nullptr;
// Posts code 33 to the main window when the start-up queue holds an entry, so that its next command starts after the
// current event, as when a command window has closed. Nothing without queue or main window.
void StartNextQueuedMethod();
// The main-window code of the start-up queue after the document manager: the database tree selects the pending
// document entry (its finder id; empty: the first document entry of the selected node).
inline constexpr qint32 MQ3_SelectDocumentEntry = 62;
inline QString QOMPendingDocumentEntry;

// The placeholder form of the docked area; set by the main window, null without one.
inline QWidget* MethodPlaceHolder = nullptr;

} // namespace quarvo
