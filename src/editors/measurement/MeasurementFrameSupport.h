// What the measurement configuration frames share: borderless panels named as the frames' designs name them, and
// the two switches of the configuration they follow.
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include <functional>

namespace quarvo {

// A borderless panel of that name; with a layout without margins that its children fill from top to bottom.
inline TQuarvoPanel* NamedPanel(QWidget* AParent, const char* AName, bool AWithLayout = false) {
    auto* Panel = new TQuarvoPanel(AParent);
    Panel->setObjectName(QLatin1String(AName));
    Panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    if (AWithLayout) {
        auto* Layout = new QVBoxLayout(Panel);
        Layout->setContentsMargins(0, 0, 0, 0);
    }
    return Panel;
}

// A control of that class and name.
template <class W> W* NamedWidget(QWidget* AParent, const char* AName) {
    auto* Widget = new W(AParent);
    Widget->setObjectName(QLatin1String(AName));
    return Widget;
}

// An event filter that runs the action on F2 (renaming in a list) and consumes the key; the action's errors are
// reported like those of any handler.
class TF2KeyAction : public QObject {
public:
    TF2KeyAction(QObject* AParent, std::function<void()> AOnF2) : QObject(AParent), FOnF2(std::move(AOnF2)) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_F2) {
            GuardedCall([&] { FOnF2(); });
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> FOnF2;
};

// The configuration allows changing system objects (SysObjChange); false without a configuration.
inline bool SystemObjectsMayChange() {
    return QuarvoConfig && QuarvoConfig->GetConfigSystem()->SystemEdit;
}

// The special function VozivOzeviror: laboratory status and laboratory properties of measurement parameters.
inline bool LaboratorySwitchOn() {
    return QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->VozivOzeviror;
}

} // namespace quarvo
