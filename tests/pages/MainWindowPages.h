// What the page tests through the real main window share: the change codes that reach the graphics window, and the
// page of a class that the window shows for an object.
#pragma once

#include "platform/Messages.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

namespace quarvo::test {

// The change codes (message 100) that reach the watched window.
class TChangeCodes : public QObject {
public:
    QList<int> Codes;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QClassPropertyChangeMessage()) {
            auto* message = static_cast<QuarvoMessageEvent*>(Event);
            if (message->WParam == 100) Codes.append(int(message->LParam));
        }
        return QObject::eventFilter(Watched, Event);
    }
};

// The page of class F that the window shows for the object; none when it shows none.
template <class F> F* ShownPage(QWidget& AWindow, TQ_Quarvo* AObject) {
    F* found = nullptr;
    int count = 0;
    // the pages declare no meta object of their own: found by their C++ class
    for (QWidget* widget : AWindow.findChildren<QWidget*>())
        if (auto* page = dynamic_cast<F*>(widget);
            page && page->GetPropertyClassObject() == AObject && page->isVisibleTo(&AWindow)) {
            found = page;
            ++count;
        }
    EXPECT_LE(count, 1);
    return found;
}

} // namespace quarvo::test
