// Answers a modal dialog from the keyboard, as a user does who starts typing as soon as it appears: the dialog is
// shown and active as ExecModal shows it, the keys go to whatever control has the keyboard, and Enter ends it.
#pragma once

#include "runtime/ui/QuarvoExecModal.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quarvo::test {

// AType presses its keys on the control that has the keyboard; then AEnd (Enter unless told). The dialog's result
// when that closed it; otherwise Cancel, the dialog hidden. A dialog that gives no control of its own the keyboard
// fails the test.
inline int AnswerFromKeyboard(QDialog& ADialog, const std::function<void(QWidget&)>& AType,
                              Qt::Key AEnd = Qt::Key_Return) {
    ADialog.show();
    ADialog.activateWindow();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    EXPECT_TRUE(focused && ADialog.isAncestorOf(focused))
        << ADialog.objectName().toStdString() << ": the keyboard is with "
        << (focused ? focused->metaObject()->className() : "nothing");
    if (focused && ADialog.isAncestorOf(focused)) {
        AType(*focused);
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : focused, AEnd);
        QCoreApplication::processEvents();
    }
    if (!ADialog.isVisible()) return ADialog.result();
    ADialog.hide();
    return int(mrCancel);
}

// Each character of AText to the control that has the keyboard when it comes, as a keyboard delivers it: where the
// first key opens an editor (a grid's cell), the others go into that editor.
inline void TypeAtFocus(const QString& AText) {
    for (const QChar C : AText)
        if (QWidget* focused = QApplication::focusWidget()) QTest::keyClicks(focused, QString(C));
}

// The text typed at once, then Enter.
inline int AnswerByTyping(QDialog& ADialog, const QString& AText) {
    return AnswerFromKeyboard(ADialog, [&AText](QWidget&) { TypeAtFocus(AText); });
}

} // namespace quarvo::test
