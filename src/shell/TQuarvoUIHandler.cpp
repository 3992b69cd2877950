/*
 * Answers the requests that other code makes of the user interface through the slots of a
 * TQuarvoUIBridge. BindUIHandler fills the slots; after that each call lands in a static handler,
 * or for exceptions in ShowErrorDialogException. Some handlers do the work with window, file
 * dialog and message helpers, the others pass it to a callable in the one shared
 * TQuarvoUIHandlerHooks. Hooks are looked up at call time, so they may be set before or after
 * binding. A handler whose hook is empty falls back to a fixed result, which for
 * ShowDBDataSequenceError is an error.
 */
#include "shell/TQuarvoUIHandler.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/Q3BForm.h"
#include "shell/TDlgShowProtokoll.h"
#include "shell/TQuarvoErrorDlg.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScreen>

namespace quarvo {

namespace {

// Differs by one from QRect::center for even sizes: left 100 and width 200 give 200 here, where
// QRect::center gives 199.
QPoint RectCentre(const QRect& R) {
    return QPoint(R.left() + R.width() / 2, R.top() + R.height() / 2);
}

} // namespace

TQuarvoUIHandlerHooks& QuarvoUIHandlerHooks() {
    // Built on the first call, so code that runs during static initialisation can already register
    // hooks. Callers get a reference, and what they assign holds for all later requests.
    static TQuarvoUIHandlerHooks Hooks;
    return Hooks;
}

// ---- the current window ----

QWidget* TQuarvoUIHandler::GetCurrentActiveForm() {
    // The order decides: a modal window blocks the others, so it comes before the active form,
    // then the docked one, then the main form. The result is null when none of them exists.
    if (QWidget* Modal = FindModalForm()) return Modal;
    if (QWidget* Active = FindActiveForm()) return Active;
    if (QWidget* Docked = GetContainerForm()) return Docked;
    return ApplicationMainForm;
}

// Starts with a fallback and replaces it with the best position found, in screen coordinates.
// Without a screen and without forms the result is (0, 0).
QPoint TQuarvoUIHandler::GetCurrentActiveCenter() {
    QPoint Result;
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        Result = QPoint(Screen->geometry().width() / 2, Screen->geometry().height() / 2);
    QWidget* Form = GetCurrentActiveForm();
    // qobject_cast accepts null, so a missing form simply falls through to the branches below.
    if (auto* SubForm = qobject_cast<TQuarvoSubForm*>(Form)) {
        Result = SubForm->GetCenterPos();
        // The frame that holds the focused control, when it lies inside the form.
        QWidget* Frame = FindParentFrame(SubForm->focusWidget());
        // A frame outside the form is ignored and the form's own GetCenterPos stands. The frame's
        // centre is in its own coordinates, so it has to be mapped to the screen.
        if (Frame && SubForm->isAncestorOf(Frame))
            Result = Frame->mapToGlobal(QPoint(Frame->width() / 2, Frame->height() / 2));
    } else if (Form && Form != QuarvoErrorDlg) {
        Result = RectCentre(Form->frameGeometry());
    } else if (ApplicationMainForm) {
        // Reached when no form is current or when the current one is QuarvoErrorDlg, which is not
        // used as a reference for centring.
        Result = RectCentre(ApplicationMainForm->frameGeometry());
    }
    return Result;
}

// ---- the dialogs ----

bool TQuarvoUIHandler::InstallObjectType(const QString& ObjectTypeDesc, const QString& ObjectTypeName) {
    // Under SilentAutomation the request is declined before the hook is even looked at, so no
    // dialog can hold up the run.
    if (SilentAutomation) return false;
    // The dialog also needs a main window that is on screen; a hidden or minimised one counts as a
    // refusal.
    if (!ApplicationMainForm || !ApplicationMainForm->isVisible() || ApplicationMainForm->isMinimized()) return false;
    const auto& Dialog = QuarvoUIHandlerHooks().ObjectTypeDownloadDialog;
    // The test before the call keeps an empty hook from being called. The second argument joins
    // both texts: name "PMP" and description "Pump" give "PMP [Pump]".
    return Dialog && Dialog(ObjectTypeDesc, ObjectTypeName + QStringLiteral(" [") + ObjectTypeDesc + QLatin1Char(']'));
}

bool TQuarvoUIHandler::GetSaveFileName(const QString& AFilter, QString& FileName, const QString& QuarvoRegKey,
                                       bool ExtensionDifferent) {
    // FileName goes on by reference, so whatever the dialog helper writes reaches the caller
    // directly. SilentAutomation is not checked here, nor in GetOpenFileName.
    return ExecuteSaveDialogFilter(AFilter, FileName, QuarvoRegKey, ExtensionDifferent);
}

bool TQuarvoUIHandler::GetOpenFileName(const QString& AFilters, QString& FileName, const QString& QuarvoRegKey) {
    return ExecuteOpenDialog(AFilters, FileName, QuarvoRegKey);
}

bool TQuarvoUIHandler::CompareClasses(TQ_Quarvo* LeftQuarvoClass, TQ_Quarvo* RightQuarvoClass, const QString& Caption,
                                      const QString& MainTitle, const QString& HintTitle,
                                      const QString& LeftColumnCaption, const QString& RightColumnCaption,
                                      int HelpClassID) {
    const auto& Dialog = QuarvoUIHandlerHooks().CompareClassesDialog;
    // With no hook the result is false, the same as when the dialog itself returns false, so a
    // caller cannot tell the two apart.
    return Dialog && Dialog(LeftQuarvoClass, RightQuarvoClass, Caption, MainTitle, HintTitle, LeftColumnCaption,
                            RightColumnCaption, HelpClassID);
}

bool TQuarvoUIHandler::ChooseGraphicLinkDatabase(const QString& DatabaseName, QString& NewDatabaseName) {
    if (SilentAutomation) return false;
    const auto& Dialog = QuarvoUIHandlerHooks().GraphicLinkDatabaseDialog;
    // Tested before the message is put together from its two texts. On both early returns
    // NewDatabaseName keeps the value the caller passed in.
    if (!Dialog) return false;
    return Dialog(GetTextFmt(4589, {DatabaseName}) + QLatin1Char(' ') + GetText(4590), DatabaseName, NewDatabaseName);
}

bool TQuarvoUIHandler::InputQueryParams(TQ_Quarvo* Database, TQ_Quarvo* QQSingleQuery) {
    // As in QuerySequence, a silent run gets false, which the caller must treat like a dialog that
    // returned false.
    if (SilentAutomation) return false;
    const auto& Dialog = QuarvoUIHandlerHooks().QueryParamsDialog;
    return Dialog && Dialog(Database, QQSingleQuery);
}

bool TQuarvoUIHandler::QuerySequence(TQ_Quarvo* Database, TQ_Quarvo* QQQuery) {
    if (SilentAutomation) return false;
    const auto& Dialog = QuarvoUIHandlerHooks().QuerySequenceDialog;
    return Dialog && Dialog(Database, QQQuery);
}

void TQuarvoUIHandler::DatabaseOpen(const QString& DatabaseName) {
    // A pure notification: without a hook it is dropped, and the caller gets no sign of it.
    if (const auto& Event = QuarvoUIHandlerHooks().DatabaseOpenEvent) Event(DatabaseName);
}

void TQuarvoUIHandler::ProjectOpen(const QString& ProjectID) {
    if (const auto& Event = QuarvoUIHandlerHooks().ProjectOpenEvent) Event(ProjectID);
}

void TQuarvoUIHandler::ShowProtokoll(const TStringList& ALines, const QString& ACaption, const QString& AComment) {
    // The namespace qualifier is needed. Without it the name would resolve to this member
    // function, which would call itself without end.
    quarvo::ShowProtokoll(ALines, ACaption, AComment);
}

bool TQuarvoUIHandler::AskDatatypeModelChange(int AAction, TQ_Quarvo* ADataType) {
    const auto& Question = QuarvoUIHandlerHooks().DatatypeModelChangeQuestion;
    // The one hook whose absence means true: when nobody is there to ask, the change counts as
    // accepted.
    return Question ? Question(AAction, ADataType) : true;
}

void TQuarvoUIHandler::ShowObjectTypeVersion(TQ_Quarvo* AObjectTypeVersionOptionSets) {
    if (const auto& Dialog = QuarvoUIHandlerHooks().ObjectTypeVersionDialog) Dialog(AObjectTypeVersionOptionSets);
}

bool TQuarvoUIHandler::DisplayDocument(const QString& AFileName, TQ_Quarvo* ADocumentItem) {
    const auto& Viewer = QuarvoUIHandlerHooks().DocumentViewer;
    return Viewer && Viewer(AFileName, ADocumentItem);
}

bool TQuarvoUIHandler::SelectOstrelTemplate(TQ_Quarvo* ADatabase, const QString& AProjectID,
                                            const QString& ADescriptor) {
    const auto& Dialog = QuarvoUIHandlerHooks().CalculationTemplateDialog;
    return Dialog && Dialog(ADatabase, AProjectID, ADescriptor);
}

bool TQuarvoUIHandler::DuplicateUGL_Borhole(const QString& ASourceDescriptionName,
                                            const TStringList& APossibleDescriptionTypes,
                                            QString& ADestinationDescriptionTypeMacro) {
    const auto& Dialog = QuarvoUIHandlerHooks().DescriptionTypeDialog;
    // ADestinationDescriptionTypeMacro is the dialog's way to return its choice; without a hook it
    // stays as the caller set it.
    return Dialog && Dialog(ASourceDescriptionName, APossibleDescriptionTypes, ADestinationDescriptionTypeMacro);
}

bool TQuarvoUIHandler::SelectLinkObject(TQ_Quarvo* ADatabase, TQ_Quarvo* ALnkTabStr, int AObjectID,
                                        const QString& AObjectInvT, QString& AInv, QString& AInvT) {
    const auto& Dialog = QuarvoUIHandlerHooks().LinkObjectDialog;
    // AInv and AInvT are passed by reference and carry the selection back; they are left alone
    // when no hook is set.
    return Dialog && Dialog(ADatabase, ALnkTabStr, AObjectID, AObjectInvT, AInv, AInvT);
}

bool TQuarvoUIHandler::DatabaseLogin(const QString& ADatabaseName, QString& AUserName, QString& APassword,
                                     bool UserEnabled) {
    const auto& Dialog = QuarvoUIHandlerHooks().DatabaseLoginDialog;
    // User name and password are in-out arguments: the dialog sees the caller's values and may
    // replace them. SilentAutomation is not tested here, so a silent run still reaches the hook.
    return Dialog && Dialog(ADatabaseName, AUserName, APassword, UserEnabled);
}

// Shows the errors and repairs the database if the dialog returns true. Both guards rely on
// RaiseDataSequenceRegistrationError not returning, since the code after them uses Dialog and
// Database without another test.
void TQuarvoUIHandler::ShowDBDataSequenceError(TQ_Quarvo* ADatabase, const TStringList& AErrorList) {
    const auto& Dialog = QuarvoUIHandlerHooks().DataSequenceErrorDialog;
    if (!Dialog) RaiseDataSequenceRegistrationError();
    // Microsoft Access has no driver on this platform, so an open database is never one.
    auto* Database = dynamic_cast<TQClass_Database*>(ADatabase);
    // The cast gives null both for a null argument and for an object of another class, so both end
    // in the same error.
    if (!Database) RaiseDataSequenceRegistrationError();
    // A false result leaves the database untouched and shows no message.
    if (!Dialog(AErrorList, false)) return;
    // Runs before the success message, so an exception from the repair skips that message.
    Database->OBJECT_RepairDataSequences();
    MsgDlgRes(1043, 10564, TMsgDlgType::mtInformation);   // "Executed successfully", "Repair database"
}

void TQuarvoUIHandler::ShowErrorMessage(const QString& AMessage) {
    MsgDlg(AMessage, GetText(2787), TMsgDlgType::mtError);
}

// Replaces whatever the listed slots held before. The handlers are static, so the bridge holds no
// pointer to a handler object and there is no lifetime to look after. A new handler needs its own
// line here, or requests through its slot will not reach it.
void BindUIHandler(TQuarvoUIBridge& ABridge) {
    using H = TQuarvoUIHandler;
    ABridge.UIOnGetCurrentActiveForm = H::GetCurrentActiveForm;
    ABridge.UIOnGetCurrentActiveCenter = H::GetCurrentActiveCenter;
    ABridge.UIOnInstallObjectType = H::InstallObjectType;
    ABridge.UIOnGetSaveFileName = H::GetSaveFileName;
    ABridge.UIOnGetOpenFileName = H::GetOpenFileName;
    ABridge.UIOnCompareClasses = H::CompareClasses;
    ABridge.UIOnChooseGraphicLinkDatabase = H::ChooseGraphicLinkDatabase;
    ABridge.UIOnInputQueryParams = H::InputQueryParams;
    ABridge.UIOnQuerySequence = H::QuerySequence;
    ABridge.UIOnDatabaseOpen = H::DatabaseOpen;
    ABridge.UIOnProjectOpen = H::ProjectOpen;
    ABridge.UIOnShowProtokoll = H::ShowProtokoll;
    // the error dialog's own entry, by which a dialog made later knows the slot as its own route
    ABridge.UIOnShowException = ShowErrorDialogException;
    ABridge.UIOnAskDatatypeModelChange = H::AskDatatypeModelChange;
    ABridge.UIOnShowObjectTypeVersion = H::ShowObjectTypeVersion;
    ABridge.UIOnDisplayDocument = H::DisplayDocument;
    ABridge.UIOnSelectOstrelTemplate = H::SelectOstrelTemplate;
    ABridge.UIOnDuplicateUGL_Borhole = H::DuplicateUGL_Borhole;
    ABridge.UIOnSelectLinkObject = H::SelectLinkObject;
    ABridge.UIOnDatabaseLogin = H::DatabaseLogin;
    ABridge.UIOnShowDBDataSequenceError = H::ShowDBDataSequenceError;
    ABridge.UIOnShowErrorMessage = H::ShowErrorMessage;
}

} // namespace quarvo
