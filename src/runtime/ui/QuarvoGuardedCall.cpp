#include "runtime/ui/QuarvoGuardedCall.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"

#include <QtGlobal>

namespace quarvo {

namespace {

constexpr quint16 TextError = 2787; // "Error"

void ReportUnhandled(const std::exception& E) {
    // The silent exception ends an operation without a message.
    if (dynamic_cast<const EAbort*>(&E)) return;
    // An object-type version error of a database open was shown as the version window already.
    if (const auto* error = dynamic_cast<const EQuarvoError*>(&E);
        error && error->ErrorCategorie() == TQuarvoErrorCategorie::EC_DBObjectTypeVersion)
        return;
    if (const auto& slot = QuarvoUIBridge().UIOnShowException) {
        slot(E);
        return;
    }
    ShowErrorLinesMessage(E);
}

void LogPaintFailure(const std::exception& E) noexcept {
    try {
        qWarning("Error in a paint or resize handler: %s", qUtf8Printable(ErrorMessageAsOneLine(E).trimmed()));
    } catch (...) {
        qWarning("Error in a paint or resize handler: %s", E.what());
    }
}

// Runs Body; every exception it raises goes to Report (which never raises) and no further.
void RunGuarded(const std::function<void()>& Body, void (*Report)(const std::exception&) noexcept) noexcept {
    try {
        Body();
    } catch (const std::exception& E) {
        Report(E);
    } catch (...) {
        Report(Exception(QStringLiteral("Unknown exception")));
    }
}

} // namespace

void ShowErrorLinesMessage(const std::exception& E) {
    // The lines newest first, one a line (the wrapping drops the break after the last).
    MsgDlg(ErrorLinesText(E, true), GetText(TextError), TMsgDlgType::mtError);
}

void ShowApplicationException(const std::exception& E) noexcept {
    try {
        ReportUnhandled(E);
    } catch (const std::exception& reportError) {
        qWarning("Error while reporting an error: %s (reported: %s)", reportError.what(), E.what());
    } catch (...) {
        qWarning("Error while reporting an error: %s", E.what());
    }
}

void GuardedCall(const std::function<void()>& Body) noexcept {
    RunGuarded(Body, ShowApplicationException);
}

void GuardedPaintCall(const std::function<void()>& Body) noexcept {
    RunGuarded(Body, LogPaintFailure);
}

} // namespace quarvo
