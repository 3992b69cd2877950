// The guard at every entry from Qt's event loop into program code: no exception may cross the event loop. Every
// slot, connected lambda, event override and timer handler runs its body inside GuardedCall; paint and resize
// handlers use GuardedPaintCall.
//
//   connect(button, &QPushButton::clicked, this, [this] { GuardedCall([&] { Execute(); }); });
#pragma once

#include <exception>
#include <functional>

namespace quarvo {

// Runs Body and catches every exception it raises; the exception is reported as the application reports an
// unhandled error (ShowApplicationException) and goes no further.
void GuardedCall(const std::function<void()>& Body) noexcept;

// GuardedCall for paint and resize handlers: the exception is only logged (qWarning, its lines newest first on one
// line), neither shown nor passed to the bridge. A dialog opened while a widget paints or is laid out would run a
// nested event loop inside the paint, and the failure would mostly repeat at the next paint.
void GuardedPaintCall(const std::function<void()>& Body) noexcept;

// Shows an error that nobody handled: through the bridge's exception slot (UIOnShowException) when it is bound,
// else in an error message of the error's lines, newest first. Never raises: a failure while reporting is only
// logged.
void ShowApplicationException(const std::exception& E) noexcept;

// The report of an error without the error dialog: an error message of the error's lines, newest first, under
// text 2787 "Error". Raises what the message dialog raises.
void ShowErrorLinesMessage(const std::exception& E);

} // namespace quarvo
