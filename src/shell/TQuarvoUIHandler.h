// The shell's side of the user-interface bridge: TQuarvoUIHandler answers the 22 callbacks through which the
// non-visual layers open dialogs or ask about the current window. The main window binds all of them once during its
// first activation (Init_UIEvents, BindUIHandler).
//
// Most dialogs behind the bridge belong to later subsystems. Each of them reaches its handler through a hook of
// QuarvoUIHandlerHooks() that the owning subsystem fills when it registers; while a hook is empty its handler gives
// what the empty bridge slot gives (false, nothing, or the slot's error). The database-tree root fills the two open
// events the same way.
//
// Silent mode (SilentAutomation): the handlers of install object type, choose graphic link database, input query
// parameters and query sequence answer false at once; every other dialog is silenced by ExecModal. The install
// question also answers false while the main window is not shown. The handlers catch nothing: a dialog's error
// goes to the layer that asked.
#pragma once

#include "runtime/ui/TQuarvoUIBridge.h"

#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace quarvo {

class TQ_Quarvo;
class TStringList;

// The dialogs of other subsystems and the database-tree root's events, filled by their owners.
struct TQuarvoUIHandlerHooks {
    // The object-type download dialog for the descriptor with its caption; true on OK.
    std::function<bool(const QString& ADescriptor, const QString& ACaption)> ObjectTypeDownloadDialog;
    // The class-comparison dialog, opened on the view of all properties and not read-only.
    TUIOnCompareClasses CompareClassesDialog;
    // The dialog that picks the database a graphic's data links use, with its prompt; true when one was chosen.
    std::function<bool(const QString& APrompt, const QString& ADatabaseName, QString& NewDatabaseName)>
        GraphicLinkDatabaseDialog;
    TUIOnInputQueryParams QueryParamsDialog;
    TUIOnQuerySequence QuerySequenceDialog;
    // The database-tree root's reactions to a database or a project that the lower layers opened.
    TUIOnDatabaseOpen DatabaseOpenEvent;
    TUIOnProjectOpen ProjectOpenEvent;
    TUIOnAskDatatypeModelChange DatatypeModelChangeQuestion;
    TUIOnShowObjectTypeVersion ObjectTypeVersionDialog;
    TUIOnDisplayDocument DocumentViewer;
    TUIOnSelectOstrelTemplate CalculationTemplateDialog;
    TUIOnDuplicateUGL_Borhole DescriptionTypeDialog;
    TUIOnSelectLinkObject LinkObjectDialog;
    // The data-sequence error dialog: the error lines and whether the database is a Microsoft Access database;
    // true when the user asks for the repair.
    std::function<bool(const TStringList& AErrorList, bool AIsMSAccess)> DataSequenceErrorDialog;
    // The database login dialog, given the callback's four arguments unchanged.
    TUIOnDatabaseLogin DatabaseLoginDialog;
};

// The one hook table of the process.
TQuarvoUIHandlerHooks& QuarvoUIHandlerHooks();

class TQuarvoUIHandler {
public:
    // The form the user works in: the first form other than the main window that is shown modally, else the first
    // one that is active, else the form the docked command area shows, else the main window (none without one).
    static QWidget* GetCurrentActiveForm();
    // The point dialogs centre on. For a form of the program (TQuarvoSubForm) its centre, or the centre of the
    // frame inside it that holds its focused control; for any other form but the error dialog the centre of its
    // bounds; else the centre of the main window; else the centre of the screen.
    static QPoint GetCurrentActiveCenter();

    // The object-type download dialog; false without asking while silent or while the main window is not shown
    // to the user (none, hidden in the notification area, or minimised): a modal question there would wait for an
    // answer nobody can give, and the start that asked it would never end.
    static bool InstallObjectType(const QString& ObjectTypeDesc, const QString& ObjectTypeName);
    static bool GetSaveFileName(const QString& AFilter, QString& FileName, const QString& QuarvoRegKey,
                                bool ExtensionDifferent);
    static bool GetOpenFileName(const QString& AFilters, QString& FileName, const QString& QuarvoRegKey);
    static bool CompareClasses(TQ_Quarvo* LeftQuarvoClass, TQ_Quarvo* RightQuarvoClass, const QString& Caption,
                               const QString& MainTitle, const QString& HintTitle, const QString& LeftColumnCaption,
                               const QString& RightColumnCaption, int HelpClassID);
    // The prompt is text 4589 formatted with the database name, a blank and text 4590.
    static bool ChooseGraphicLinkDatabase(const QString& DatabaseName, QString& NewDatabaseName);
    static bool InputQueryParams(TQ_Quarvo* Database, TQ_Quarvo* QQSingleQuery);
    static bool QuerySequence(TQ_Quarvo* Database, TQ_Quarvo* QQQuery);
    static void DatabaseOpen(const QString& DatabaseName);
    static void ProjectOpen(const QString& ProjectID);
    // The protocol window (TDlgShowProtokoll).
    static void ShowProtokoll(const TStringList& ALines, const QString& ACaption, const QString& AComment);
    // Empty hook: true, as the empty slot.
    static bool AskDatatypeModelChange(int AAction, TQ_Quarvo* ADataType);
    static void ShowObjectTypeVersion(TQ_Quarvo* AObjectTypeVersionOptionSets);
    static bool DisplayDocument(const QString& AFileName, TQ_Quarvo* ADocumentItem);
    static bool SelectOstrelTemplate(TQ_Quarvo* ADatabase, const QString& AProjectID, const QString& ADescriptor);
    static bool DuplicateUGL_Borhole(const QString& ASourceDescriptionName, const TStringList& APossibleDescriptionTypes,
                                     QString& ADestinationDescriptionTypeMacro);
    static bool SelectLinkObject(TQ_Quarvo* ADatabase, TQ_Quarvo* ALnkTabStr, int AObjectID, const QString& AObjectInvT,
                                 QString& AInv, QString& AInvT);
    // The database login dialog of the hook DatabaseLoginDialog; false while it is empty.
    static bool DatabaseLogin(const QString& ADatabaseName, QString& AUserName, QString& APassword, bool UserEnabled);
    // The data-sequence error dialog; when the user asks for the repair, the database's data sequences are
    // repaired and text 1043 "Executed successfully" is shown under text 10564 "Repair database". An empty hook
    // raises as the empty slot does.
    static void ShowDBDataSequenceError(TQ_Quarvo* ADatabase, const TStringList& AErrorList);
    // An error message of the text under text 2787 "Error".
    static void ShowErrorMessage(const QString& AMessage);
};

// Binds the 22 callbacks of the bridge to the handler, in field order.
void BindUIHandler(TQuarvoUIBridge& ABridge);

} // namespace quarvo
