/*
 * Builds a dialog's button row in two steps: AddDialogButtonRow makes the row, AddDialogButton
 * fills it from left to right.
 */
#include "map/ui/MapDialogButtons.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QHBoxLayout>

namespace quarvo {

QHBoxLayout* AddDialogButtonRow(QBoxLayout* ALayout) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    ALayout->addLayout(row);
    return row;
}

TQuarvoButton* AddDialogButton(QWidget* AWindow, QHBoxLayout* ARow, const char* AName, std::function<void()> AClick) {
    auto* button = new TQuarvoButton(AWindow);
    button->setObjectName(QLatin1String(AName));
    // The window is the connection's context, so Qt drops the handler when the window is
    // destroyed.
    QObject::connect(button, &QPushButton::clicked, AWindow, [click = std::move(AClick)] { GuardedCall(click); });
    ARow->addWidget(button);
    return button;
}

} // namespace quarvo
