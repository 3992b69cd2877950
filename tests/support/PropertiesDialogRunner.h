// Answering the modal windows of a test that runs the properties dialog: the dialog itself is shown and handed to
// the test, every other modal window (a message) is recorded and answered.
#pragma once

#include "shell/TDlg_TGProp.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QString>
#include <QStringList>

#include <functional>

namespace quarvo::test {

// The visible page of type F in the window that is bound to AObject. The page classes have no meta-object of their
// own, so findChildren<F*> would take any widget: every widget is tried with dynamic_cast.
template <class F> F* ShownFrame(QWidget& AWindow, const TQ_Quarvo* AObject) {
    for (QWidget* Child : AWindow.findChildren<QWidget*>())
        if (auto* Frame = dynamic_cast<F*>(Child);
            Frame && Frame->isVisible() && Frame->GetPropertyClassObject() == AObject)
            return Frame;
    return nullptr;
}

// A message window as "caption|text": its title and the texts of its labels, white space simplified.
inline QString MessageRecord(const QDialog& ADialog) {
    QString Text;
    for (const QLabel* L : ADialog.findChildren<QLabel*>()) Text += L->text();
    return ADialog.windowTitle() + QLatin1Char('|') + Text.simplified();
}

// A handler for ExecModalHandler: the properties dialog is shown and handed to ADrive, and its result is the answer;
// every other window is recorded in AMessages (MessageRecord) and answered with AMessageAnswer as it is when the
// window opens. Both must outlive the handler.
inline std::function<int(QDialog&)> PropertiesDialogHandler(std::function<void(TDlg_TGProp&)> ADrive,
                                                            QStringList& AMessages, const int& AMessageAnswer) {
    return [Drive = std::move(ADrive), &AMessages, &AMessageAnswer](QDialog& D) {
        auto* Form = qobject_cast<TDlg_TGProp*>(&D);
        if (!Form) {
            AMessages << MessageRecord(D);
            return AMessageAnswer;
        }
        Form->show();
        QCoreApplication::processEvents();
        Drive(*Form);
        const int Result = Form->result();
        Form->hide();
        return Result;
    };
}

} // namespace quarvo::test
