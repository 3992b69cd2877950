// The command handler of the main window: it owns the command manager and the start-up queue. The registry of
// command classes is filled by RegisterMethodClasses; it registers no command yet, so every command number is
// unknown and a request to run one is refused with text 2469.
#pragma once

#include "platform/Messages.h"

#include <QList>
#include <QString>

#include <memory>

namespace quarvo {

// One queued start-up command: a code of the command message "Quarvo-MQ3" and its argument.
struct TQ3_StartupMethod {
    WPARAM Code = 0;
    LPARAM Param = 0;
};

// The command manager: the open command windows. None can be opened yet.
class TQuarvoMethods {
public:
    // True when every open command window agrees to close (none is open yet).
    bool CanCloseAllMethods() const { return true; }
};

class TQuarvoMethodHandler {
public:
    TQuarvoMethodHandler();
    ~TQuarvoMethodHandler();

    TQuarvoMethods& Methods() { return *FMethods; }
    // The start-up queue, run one entry at a time by the main window.
    QList<TQ3_StartupMethod> StartupMethods;

    // Registers every command class with its number (none yet).
    void RegisterMethodClasses();
    // True when a command of that number is registered.
    bool IsMethodRegistered(int AMethodID) const;

private:
    std::unique_ptr<TQuarvoMethods> FMethods;
};

// The one command handler; created by the main window, nil before and after it.
inline TQuarvoMethodHandler* QuarvoMethodHandler = nullptr;

// Runs the command of that number with the parameter text (sections and keys): posts code 2 to the main window with
// the number. A number that no command has raises text 2469 with it.
void InternalExecuteMethodParams(int AMethodID, const QString& AParams);
// The parameter text of the last InternalExecuteMethodParams, read by the command it starts.
inline QString PendingMethodParams;

// A command text of the "-em" switch or the registry: "<number>[,<parameter text>]". A number that is no integer
// raises the conversion error naming it; otherwise InternalExecuteMethodParams.
void ExecuteMethodText(const QString& AText);

} // namespace quarvo
