/*
 * Turns the window lists that a window manager publishes on the root window of an X display into
 * test results about which window lies above which. RootWindows reads those lists over the X
 * connection of the running application and gives an empty list when there is none, so that
 * RunsUnderWindowManager answers false and StaysAbove succeeds on other platforms. TransientFor
 * asks Qt alone and needs no X connection. Nothing is kept between calls, so each answer rests on
 * a fresh read.
 */
#include "support/WindowStacking.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace quarvo::test {

namespace {

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* AConnection) {
    return xcb_setup_roots_iterator(xcb_get_setup(AConnection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* AConnection, const char* AName) {
    // The 0 lets the server create an atom that does not exist yet, so an unknown name leads to a
    // property nobody has set, not to an error. The reply is allocated by xcb and belongs to the
    // caller, hence the std::free deleter.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(AConnection, 0, uint16_t(strlen(AName)), AName);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(AConnection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The windows that the root window's property of that name lists; empty without it.
std::vector<xcb_window_t> RootWindows(const char* AProperty) {
    xcb_connection_t* connection = Connection();
    if (!connection) return {};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, Root(connection), Atom(connection, AProperty), XCB_ATOM_WINDOW, 0, 4096);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A missing property is still answered with a reply, of type none and format 0, so the null
    // check alone would not do.
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32) return {};
    const auto* first = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The length counts bytes and a window id takes four, so 12 bytes give three windows. They are
    // copied out before the reply is freed.
    return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t WindowOf(const QWidget& AWidget) {
    // The handle belongs to the top-level window and is null until that has been created; a child
    // widget therefore stands for its whole window.
    const QWindow* window = AWidget.window()->windowHandle();
    return window ? xcb_window_t(window->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

} // namespace

testing::AssertionResult ShowActive(QWidget& AWindow) {
    // as QDialog::exec() shows it: the window manager keeps a modal dialog with the window it is transient for
    if (qobject_cast<QDialog*>(&AWindow) && !AWindow.isVisible()) AWindow.setAttribute(Qt::WA_ShowModal, true);
    AWindow.show();
    AWindow.activateWindow();
    if (QTest::qWaitForWindowActive(&AWindow, 3000)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << AWindow.windowTitle().toStdString() << " did not become active";
}

bool RunsUnderWindowManager() {
    return !RootWindows("_NET_SUPPORTING_WM_CHECK").empty();
}

testing::AssertionResult TransientFor(const QWidget& ADialog, const QWidget& AOpener) {
    const QWindow* dialog = ADialog.window()->windowHandle();
    const QWindow* opener = AOpener.window()->windowHandle();
    if (!dialog || !opener) return testing::AssertionFailure() << "a window is not shown";
    const QWindow* parent = dialog->transientParent();
    if (parent == opener) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ADialog.windowTitle().toStdString() << " is transient for "
                                       << (parent ? parent->title().toStdString() : std::string("no window"))
                                       << ", not for " << opener->title().toStdString();
}

testing::AssertionResult StaysAbove(const QWidget& AUpper, const QWidget& ALower, const QWidget& AShown) {
    if (!RunsUnderWindowManager()) return testing::AssertionSuccess();
    const xcb_window_t shown = WindowOf(AShown);
    std::vector<xcb_window_t> order;
    QElapsedTimer timer;
    timer.start();
    // the manager lists a window once it manages it, and restacks the others when it maps it
    while (timer.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        order = RootWindows("_NET_CLIENT_LIST_STACKING");
        // A window listed after 40 ms is still watched until 300 ms have passed, so that a
        // restacking that follows is in the list judged below. After a timeout the last list read
        // is judged.
        if (std::find(order.begin(), order.end(), shown) != order.end() && timer.elapsed() > 300) break;
    }
    // Index from the bottom of the stack, so a higher number lies further up; -1 when the list
    // lacks the window.
    const auto at = [&](const QWidget& AWindow) {
        const auto found = std::find(order.begin(), order.end(), WindowOf(AWindow));
        return found == order.end() ? -1 : int(found - order.begin());
    };
    const int upper = at(AUpper);
    const int lower = at(ALower);
    if (at(AShown) < 0) return testing::AssertionFailure() << AShown.windowTitle().toStdString() << " is not managed";
    // Without the second test a missing lower window would pass, as 2 > -1. A missing upper window
    // is -1 and fails by itself. The order main, opener, dialog gives lower 0 and upper 1, a
    // success.
    if (upper > lower && lower >= 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << AUpper.window()->windowTitle().toStdString() << " is at " << upper << " and "
                                       << ALower.window()->windowTitle().toStdString() << " at " << lower << " of "
                                       << order.size() << " in the stacking order, from the bottom";
}

testing::AssertionResult KeptAbove(const QWidget& ADialog, const QWidget& AOpener, const QWidget& AWindow,
                                   const QWidget& AMain) {
    // A wrong owner is reported before the stacking is looked at. The dialog is then the window
    // whose listing StaysAbove waits for.
    if (testing::AssertionResult owned = TransientFor(ADialog, AOpener); !owned) return owned;
    return StaysAbove(AWindow, AMain, ADialog);
}

} // namespace quarvo::test
