// The user-interface bridge: the callbacks through which non-visual layers ask the user something or show
// something. The shell binds every slot once during its first activation; until then (and in tools that never
// bind it) a caller tests the slot it needs and takes its defined fallback for an empty one.
#pragma once

#include "platform/Messages.h"

#include <QPoint>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace quarvo {

class TObject;
class TQ_Quarvo;
class TStringList;

// The 22 slots, in field order.
using TUIOnGetCurrentActiveForm = std::function<QWidget*()>;
using TUIOnGetCurrentActiveCenter = std::function<QPoint()>;
using TUIOnInstallObjectType = std::function<bool(const QString& ObjectTypeDesc, const QString& ObjectTypeName)>;
using TUIOnGetSaveFileName = std::function<bool(const QString& AFilter, QString& FileName, const QString& QuarvoRegKey,
                                                bool ExtensionDifferent)>;
using TUIOnGetOpenFileName =
    std::function<bool(const QString& AFilters, QString& FileName, const QString& QuarvoRegKey)>;
using TUIOnCompareClasses =
    std::function<bool(TQ_Quarvo* LeftQuarvoClass, TQ_Quarvo* RightQuarvoClass, const QString& Caption,
                       const QString& MainTitle, const QString& HintTitle, const QString& LeftColumnCaption,
                       const QString& RightColumnCaption, int HelpClassID)>;
using TUIOnChooseGraphicLinkDatabase = std::function<bool(const QString& DatabaseName, QString& NewDatabaseName)>;
using TUIOnInputQueryParams = std::function<bool(TQ_Quarvo* Database, TQ_Quarvo* QQSingleQuery)>;
using TUIOnQuerySequence = std::function<bool(TQ_Quarvo* Database, TQ_Quarvo* QQQuery)>;
using TUIOnDatabaseOpen = std::function<void(const QString& DatabaseName)>;
using TUIOnProjectOpen = std::function<void(const QString& ProjectID)>;
using TUIOnShowProtokoll = std::function<void(const TStringList& ALines, const QString& ACaption, const QString& AComment)>;
using TUIOnShowException = std::function<void(const std::exception& E)>;
using TUIOnAskDatatypeModelChange = std::function<bool(int AAction, TQ_Quarvo* ADataType)>;
using TUIOnShowObjectTypeVersion = std::function<void(TQ_Quarvo* AObjectTypeVersionOptionSets)>;
using TUIOnDisplayDocument = std::function<bool(const QString& AFileName, TQ_Quarvo* ADocumentItem)>;
using TUIOnSelectOstrelTemplate =
    std::function<bool(TQ_Quarvo* ADatabase, const QString& AProjectID, const QString& ADescriptor)>;
using TUIOnDuplicateUGL_Borhole =
    std::function<bool(const QString& ASourceDescriptionName, const TStringList& APossibleDescriptionTypes,
                       QString& ADestinationDescriptionTypeMacro)>;
using TUIOnSelectLinkObject = std::function<bool(TQ_Quarvo* ADatabase, TQ_Quarvo* ALnkTabStr, int AObjectID,
                                                 const QString& AObjectInvT, QString& AInv, QString& AInvT)>;
using TUIOnDatabaseLogin = std::function<bool(const QString& ADatabaseName, QString& AUserName, QString& APassword,
                                              bool UserEnabled)>;
using TUIOnShowDBDataSequenceError = std::function<void(TQ_Quarvo* ADatabase, const TStringList& AErrorList)>;
using TUIOnShowErrorMessage = std::function<void(const QString& AMessage)>;

struct TQuarvoUIBridge {
    TUIOnGetCurrentActiveForm UIOnGetCurrentActiveForm;
    TUIOnGetCurrentActiveCenter UIOnGetCurrentActiveCenter;
    TUIOnInstallObjectType UIOnInstallObjectType;
    TUIOnGetSaveFileName UIOnGetSaveFileName;
    TUIOnGetOpenFileName UIOnGetOpenFileName;
    TUIOnCompareClasses UIOnCompareClasses;
    TUIOnChooseGraphicLinkDatabase UIOnChooseGraphicLinkDatabase;
    TUIOnInputQueryParams UIOnInputQueryParams;
    TUIOnQuerySequence UIOnQuerySequence;
    TUIOnDatabaseOpen UIOnDatabaseOpen;
    TUIOnProjectOpen UIOnProjectOpen;
    TUIOnShowProtokoll UIOnShowProtokoll;
    TUIOnShowException UIOnShowException;
    TUIOnAskDatatypeModelChange UIOnAskDatatypeModelChange;
    TUIOnShowObjectTypeVersion UIOnShowObjectTypeVersion;
    TUIOnDisplayDocument UIOnDisplayDocument;
    TUIOnSelectOstrelTemplate UIOnSelectOstrelTemplate;
    TUIOnDuplicateUGL_Borhole UIOnDuplicateUGL_Borhole;
    TUIOnSelectLinkObject UIOnSelectLinkObject;
    TUIOnDatabaseLogin UIOnDatabaseLogin;
    TUIOnShowDBDataSequenceError UIOnShowDBDataSequenceError;
    TUIOnShowErrorMessage UIOnShowErrorMessage;

    // The bound answer of slot 1, else none.
    QWidget* GetUICurrentActiveForm() const;
    // Slot 2, else the centre of the main window, else the centre of the screen.
    QPoint GetUICurrentActiveCenter() const;
    QWidget* UICurrentActiveForm() const { return GetUICurrentActiveForm(); }
    QPoint UICurrentActiveCenter() const { return GetUICurrentActiveCenter(); }
};

// The one bridge of the process.
TQuarvoUIBridge& QuarvoUIBridge();

// The slots whose empty form has a fallback other than "false" or "nothing": each calls the slot when it is bound.
// Slot 20: asks for the credentials of the database; EQuarvoError 3000 "Login to the database %s cancelled." with
// the database name when the slot is empty or the user cancelled.
void UIDatabaseLogin(const QString& ADatabaseName, QString& AUserName, QString& APassword, bool UserEnabled);
// Slot 21; empty: RaiseDataSequenceRegistrationError.
void UIShowDBDataSequenceError(TQ_Quarvo* ADatabase, const TStringList& AErrorList);
// EQuarvoError of texts 10546 and 8645 joined by a blank, category EC_DataStructureError.
[[noreturn]] void RaiseDataSequenceRegistrationError();
// Slot 22; empty: EQuarvoError of the message, category EC_DataStructureError.
void UIShowErrorMessage(const QString& AMessage);
// Slot 14; empty: true (the change is made without asking).
bool UIAskDatatypeModelChange(int AAction, TQ_Quarvo* ADataType);

// The program's main window; set by the shell, none before it exists.
inline QWidget* ApplicationMainForm = nullptr;
// Posts the registered message to the main window (PostMessage); nothing without one.
void PostMessageToMainForm(QEvent::Type AMsg, WPARAM AWParam, LPARAM ALParam);

// The first window, other than the main window, that is shown modally; none when there is none.
QWidget* FindModalForm();
// The first window, other than the main window, that is active; none when there is none.
QWidget* FindActiveForm();
// FindModalForm, else the main window.
QWidget* GetModalOrMainForm();
// The nearest frame (a QFrame-based property or command frame) among the control's parents, not the control itself.
QWidget* FindParentFrame(QWidget* Control);

} // namespace quarvo
