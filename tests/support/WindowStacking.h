// The place of the program's windows among each other: the window a dialog belongs to (its transient parent), and
// on the xcb platform under a window manager the manager's stacking order. A test checks with StaysAbove, while a
// dialog is open, that the window which opened it is still above the main window.
#pragma once

#include <gtest/gtest.h>

class QWidget;

namespace quarvo::test {

// Shows the window, a dialog modally as QDialog::exec() does, and makes it the active one, as the platform does with
// a modal window; fails when it does not become active within three seconds.
testing::AssertionResult ShowActive(QWidget& AWindow);

// The program runs on the xcb platform and a window manager has announced itself on the display.
bool RunsUnderWindowManager();

// The dialog's window is transient for the window of AOpener (shown windows both).
testing::AssertionResult TransientFor(const QWidget& ADialog, const QWidget& AOpener);

// Under a window manager: once the manager has taken up the shown AShown (at most three seconds), AUpper lies above
// ALower in its stacking order. Without a window manager there is no order, and the answer is success.
testing::AssertionResult StaysAbove(const QWidget& AUpper, const QWidget& ALower, const QWidget& AShown);

// While the shown ADialog that AOpener opened is open: ADialog is transient for AOpener, and AWindow (the opener
// or the window above it) stays above AMain.
testing::AssertionResult KeptAbove(const QWidget& ADialog, const QWidget& AOpener, const QWidget& AWindow,
                                   const QWidget& AMain);

} // namespace quarvo::test
