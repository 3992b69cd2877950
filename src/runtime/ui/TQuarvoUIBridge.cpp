/*
 * Lets code without windows of its own reach the user through callbacks kept in one bridge object,
 * and decides what happens while a callback is unbound. Depending on the request, an unbound slot
 * raises an error, answers yes, or falls back to the main window and the screen. The window
 * searches read Qt's current state on each call and treat ApplicationMainForm as a case of its
 * own, so it has to be set before they can tell the shell from other windows.
 */
#include "runtime/ui/TQuarvoUIBridge.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoFrameMark.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace quarvo {

// Built on the first call, with every slot empty. Callers get a reference to the shared object, so
// a slot bound through it takes effect for all later requests.
TQuarvoUIBridge& QuarvoUIBridge() {
    static TQuarvoUIBridge bridge;
    return bridge;
}

void UIDatabaseLogin(const QString& ADatabaseName, QString& AUserName, QString& APassword, bool UserEnabled) {
    const auto& slot = QuarvoUIBridge().UIOnDatabaseLogin;
    // An unbound slot and a refused login end in the same error, so a normal return means that the
    // slot accepted.
    if (!slot || !slot(ADatabaseName, AUserName, APassword, UserEnabled))
        throw EQuarvoError::CreateResFmt(3000, {ADatabaseName});   // "Login to the database %s cancelled."
}

void RaiseDataSequenceRegistrationError() {
    // "Invalid data sequence registration." "Please contact the Quarvo Support Team"
    throw EQuarvoError::CreateStr(GetText(10546) + QLatin1Char(' ') + GetText(8645),
                                  TQuarvoErrorCategorie::EC_DataStructureError);
}

void UIShowDBDataSequenceError(TQ_Quarvo* ADatabase, const TStringList& AErrorList) {
    if (const auto& slot = QuarvoUIBridge().UIOnShowDBDataSequenceError) return slot(ADatabase, AErrorList);
    RaiseDataSequenceRegistrationError();
}

void UIShowErrorMessage(const QString& AMessage) {
    if (const auto& slot = QuarvoUIBridge().UIOnShowErrorMessage) return slot(AMessage);
    throw EQuarvoError::CreateStr(AMessage, TQuarvoErrorCategorie::EC_DataStructureError);
}

bool UIAskDatatypeModelChange(int AAction, TQ_Quarvo* ADataType) {
    const auto& slot = QuarvoUIBridge().UIOnAskDatatypeModelChange;
    return slot ? slot(AAction, ADataType) : true;
}

QWidget* TQuarvoUIBridge::GetUICurrentActiveForm() const {
    return UIOnGetCurrentActiveForm ? UIOnGetCurrentActiveForm() : nullptr;
}

QPoint TQuarvoUIBridge::GetUICurrentActiveCenter() const {
    if (UIOnGetCurrentActiveCenter) return UIOnGetCurrentActiveCenter();
    if (ApplicationMainForm) {
        const QRect r = ApplicationMainForm->frameGeometry();
        // Window coordinates include the left and top offsets: left 100 and width 800 give x =
        // 500.
        return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->geometry();
        return QPoint(r.width() / 2, r.height() / 2);
    }
    return QPoint();
}

QWidget* FindModalForm() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != ApplicationMainForm ? modal : nullptr;
}

QWidget* FindActiveForm() {
    QWidget* active = QApplication::activeWindow();
    return active && active != ApplicationMainForm ? active : nullptr;
}

void PostMessageToMainForm(QEvent::Type AMsg, WPARAM AWParam, LPARAM ALParam) {
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, AMsg, AWParam, ALParam);
}

QWidget* GetModalOrMainForm() {
    if (QWidget* modal = FindModalForm()) return modal;
    return ApplicationMainForm;
}

QWidget* FindParentFrame(QWidget* Control) {
    // Starting at the parent leaves out a marked Control itself. A widget without the mark yields
    // an invalid property value, which reads as false, and a null Control skips the loop.
    for (QWidget* w = Control ? Control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w->property(QuarvoFrameMark).toBool()) return w;
    return nullptr;
}

} // namespace quarvo
