// The command handler of the main window: the registry of commands and the one place where a command window comes
// into being (ShowQuarvoMethod). It owns the command manager (QuarvoMethods) and the start-up queue
// (QuarvoStartupMethods) for its lifetime.
//
// Registry. Every command has a fixed number; RegisterMethodClasses binds the 140 built-in numbers, in the order of
// the registration table, to their window class and to the data the shell needs to offer and open them (a
// TQ3_MethodReferenz in the command manager). Window classes belong to the subsystems that own the commands: each
// registers its classes by name (RegisterMethodWindowClass) from its registration function. A table row whose class
// is not registered yet gets an entry without class: the command is not built in this version, the command list
// and the popup menu show it disabled with text 2469 as its hint, and starting it reports text 2469 through
// OnMethodNotBuilt. PLUGINS_ReadNetDLLConfig adds one command per usable configured plug-in.
//
// Opening. ShowQuarvoMethod refuses while an exclusive window is open (text 6256 per exclusive window), brings an
// open window of the command to the front, or creates the registered class and drives it by its show type: docked
// windows in the docked area, modal windows placed on a monitor and executed on OK, functions without a window. A
// docked command whose window was kept when it closed last (the command manager's keep) gets that window, opened
// again as a new one (TQuarvoMethodForm::ReopenKept), in place of a new window.
// A number without registration answers null without a message; a command without class answers null after
// OnMethodNotBuilt; an exception of the creation hook is discarded; any other exception closes the window and posts
// code 47 (docked) or 3 (modal, function) before it passes on.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "platform/Messages.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "shell/Q3BForm.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TQ_Quarvo;
class TQOM_Elementar;
class TQClass_PluginContainer;
class TQClass_QuarvoConfigSpecialFunctions;
class TQuarvoMethods;
class TQ3_MethodReferenz;

// One window-class entry: a command number and the class of its window (empty when the class is not registered).
class TQuarvoMethodVCLForm : public TObject {
public:
    TQuarvoMethodVCLForm(TMethodIdent AMethodIdent, TQ3MethodClass AMethodVCLFormClass)
        : MethodIdent(AMethodIdent), MethodVCLFormClass(std::move(AMethodVCLFormClass)) {}
    TMethodIdent MethodIdent;
    TQ3MethodClass MethodVCLFormClass;
};

class TQuarvoMethodVCLForms : public TQuarvoObjectCollection {
public:
    TQuarvoMethodVCLForm* Item(int Index) const { return static_cast<TQuarvoMethodVCLForm*>(At(Index)); }
    // The first entry whose number is the low byte of AMethodIdent; null when there is none.
    TQuarvoMethodVCLForm* FindMethodVCLForm(int AMethodIdent) const;
};

// ---- the window classes of the subsystems ----

// Registers (or replaces) the factory of a command-window class under its class name.
void RegisterMethodWindowClass(const QString& AClassName, TQ3MethodClass AFactory);
// Removes the factory registered under the name (nothing when there is none); rows registered later get no class.
void UnRegisterMethodWindowClass(const QString& AClassName);
// The factory registered under the name; empty when none is.
TQ3MethodClass FindMethodWindowClass(const QString& AClassName);
// The text that a command without window class shows as its hint and reports when it is started: text 2469 with
// the command's number.
QString MethodNotBuiltText(TMethodIdent AMethodIdent);

// ---- the registration table ----

// Which overload a row registers with: number, class, show type, tree, VUID and images (Short), with the
// position-save type (PosSave), or also with registry name and default height and width (Full).
enum class TMethodRegistrationForm : quint8 { ro_Short, ro_PosSave, ro_Full };
// The switch of the special-function configuration that a row needs; sf_None for every row without one.
enum class TMethodSpecialSwitch : quint8 {
    sf_None,
    sf_MIRTDOLKImportExtData,
    sf_NetworkKQ,
    sf_NetworkPelkana,
    sf_DBSep3Convert,
    sf_NetworkWESKB,
    sf_NetworkPEKO,
    sf_NetworkKolven,
};

struct TMethodRegistration {
    TMethodIdent MethodIdent;
    const char* WindowClassName;
    TMethodShowType ShowType;
    TQ3MethodTree Tree;
    qint32 VUID;
    quint8 Image;
    quint16 PopupImage;
    TMethodRegistrationForm Form;
    TMethodPosSaveType PosSaveType;
    const char* RegistryName;
    qint32 DefaultHeight;
    qint32 DefaultWidth;
    TMethodSpecialSwitch Switch;
};

// The 140 built-in registrations in their order.
const std::vector<TMethodRegistration>& BuiltInMethodRegistrations();
// Whether the switches allow the row; no switches allow only rows without a switch.
bool MethodRegistrationAllowed(const TMethodRegistration& ARow, const TQClass_QuarvoConfigSpecialFunctions* ASwitches);

class TQuarvoMethodHandler {
public:
    // Creates the command manager and the start-up queue and stores them in their globals.
    TQuarvoMethodHandler();
    // Frees the command manager, the start-up queue and the window-class entries; the globals become null.
    ~TQuarvoMethodHandler();
    TQuarvoMethodHandler(const TQuarvoMethodHandler&) = delete;
    TQuarvoMethodHandler& operator=(const TQuarvoMethodHandler&) = delete;

    TQuarvoMethods& Methods() { return *FMethods; }
    TQuarvoObjectCollection& StartupMethods() { return *FStartupMethods; }

    TQuarvoMethodVCLForms QuarvoMethodVCLForms;

    // Each appends one window-class entry and one command reference (see TQ3_MethodReferenz for the three forms).
    void AddMethod(TMethodIdent AMethodIdent, TQ3MethodClass AMethodClass, TMethodShowType AMethodShowType,
                   TQ3MethodTree AMethodTree, qint32 AMethodVUID, quint8 AMethodImage, quint16 APopupImage,
                   TMethodPosSaveType APosSaveType, const QString& ARegistryName, qint32 ADefaultHeight,
                   qint32 ADefaultWidth);
    void AddMethod(TMethodIdent AMethodIdent, TQ3MethodClass AMethodClass, TMethodShowType AMethodShowType,
                   TQ3MethodTree AMethodTree, qint32 AMethodVUID, quint8 AMethodImage, quint16 APopupImage,
                   TMethodPosSaveType APosSaveType);
    void AddMethod(TMethodIdent AMethodIdent, TQ3MethodClass AMethodClass, TMethodShowType AMethodShowType,
                   TQ3MethodTree AMethodTree, qint32 AMethodVUID, quint8 AMethodImage, quint16 APopupImage);

    // Frees every command reference and window-class entry.
    void UnRegisterMethodClasses();
    // Appends the built-in registrations that the special-function switches of the configuration allow (with no
    // configuration, those without a switch).
    void RegisterMethodClasses();
    void RegisterMethodClasses(const TQClass_QuarvoConfigSpecialFunctions* ASwitches);
    // Reads the plug-in container of the configuration and registers its usable plug-ins. A container that cannot
    // be read is reported in the log (qWarning) and registers none.
    void PLUGINS_ReadNetDLLConfig();
    // One command per configuration of the container that is no server plug-in, that the current user may use and
    // whose settings are valid: 168 (.NET), 175 (WPF, placement saved) or 176 (program), each owning a copy.
    void PLUGINS_RegisterConfigurations(const TQClass_PluginContainer& AContainer);
    // True when a command of that number is registered.
    bool IsMethodRegistered(int AMethodID) const;
    // True when the command is registered with a window class; false for a number without registration and for a
    // command whose class is not built in this version.
    bool IsMethodBuilt(TMethodIdent AMethodIdent) const;
    // Called with the command when ShowQuarvoMethod is asked for a registered command without window class (the
    // main window shows MethodNotBuiltText in its status bar); nothing is called while it is empty.
    std::function<void(TMethodIdent)> OnMethodNotBuilt;

    // The graphics window (command 44): brought to the front with its quick view off when it is open, else opened
    // unplaced without node and parameters, with a creation hook that clears its StartWithQV.
    TQuarvoMethodForm* GraphicMethodNeeded();

    // See the head of this file. The result is the window of a docked or already open command; null for modal
    // commands, functions and refusals.
    TQuarvoMethodForm* ShowQuarvoMethod(TMethodIdent MethodIdent, int AGlbIndex, const QPoint& APos,
                                        TEW_PosType APosType, TQOM_Elementar* QOMClass, const TQ3OnCreateProc& OnCreate,
                                        TQ_Quarvo* MethodParams);

private:
    TQuarvoMethodForm* ShowDockedMethod(TMethodIdent MethodIdent, int AGlbIndex, TQOM_Elementar* QOMClass,
                                        const TQ3OnCreateProc& OnCreate, TQ_Quarvo* MethodParams,
                                        const TQ3MethodClass& AClass);
    void ShowModalMethod(TMethodIdent MethodIdent, int AGlbIndex, const QPoint& APos, TEW_PosType APosType,
                         TQOM_Elementar* QOMClass, const TQ3OnCreateProc& OnCreate, TQ_Quarvo* MethodParams,
                         const TQ3MethodClass& AClass);
    void SetUpMethodForm(TQuarvoMethodForm* AForm, TMethodIdent MethodIdent, int AGlbIndex, TQ_Quarvo* MethodParams,
                         const TQ3OnCreateProc& OnCreate);

    std::unique_ptr<TQuarvoMethods> FMethods;
    std::unique_ptr<TQuarvoObjectCollection> FStartupMethods;
};

// The one command handler; created by the main window, null before and after it.
inline TQuarvoMethodHandler* QuarvoMethodHandler = nullptr;

// The two tree roots the shell hands every new command window; set by the main window.
inline TQOMDB_Databases* QOMDB_DatabasesRoot = nullptr;
inline TQOMSY_System* QOMSY_SystemRoot = nullptr;

// The index in AScreens (screen geometries) of the screen that holds AP, else of the one nearest to it (the
// shortest distance to its rectangle; the first of equal ones); -1 for no screens.
int NearestScreenIndex(const QPoint& AP, const QList<QRect>& AScreens);

// Places a modal command window as the command's reference asks: its saved size (MPS_All), its saved corner in
// place of APos (then top-left), kept inside the work area of the screen nearest to the point but never at a
// negative coordinate; then MoveToPosition.
void PlaceModalMethodForm(TQuarvoMethodForm& AForm, const TQ3_MethodReferenz& ARef, QPoint APos, TEW_PosType APosType);

// Starts a command by a short number: 1 the object data editor (code 2 with 41), 3 the measurement editor (109), 8
// the document manager (98), 56 the document command (100), each posted; 2 sends code 2 with 45 when the graphics
// window is open, else with 44, and processes the pending messages. Any other number does nothing. Only 2 reads
// AMethodParams: a non-empty text while the graphics window is open is read as an INI text; when its section
// "Method" has the "Name" "ZoomCrossSection" (without regard to case) the window opens a graphic from it
// (COM_OpenGraphicFile); any other text raises EQuarvoError, because selecting a quick-view layout from parameters
// is not available yet.
void InternalExecuteMethodParams(int AMethodID, const QString& AMethodParams);

// Runs the command of that number with the parameter text (sections and keys): posts code 2 to the main window with
// the number. A number that no command has raises text 2469 with it.
void ExecuteMethodNumber(int AMethodID, const QString& AParams);
// The parameter text of the last ExecuteMethodNumber, read by the command it starts.
inline QString PendingMethodParams;

// A command text of the "-em" switch or the registry: "<number>[,<parameter text>]". A number that is no integer
// raises the conversion error naming it; otherwise ExecuteMethodNumber.
void ExecuteMethodText(const QString& AText);

} // namespace quarvo
