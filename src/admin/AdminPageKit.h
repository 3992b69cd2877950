// Small helpers of the administration pages: named controls, labels with their colon, the setup flag of a page and
// handlers that do nothing while it is raised.
#pragma once

#include "ui/frames/FrameSetupScope.h"

#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QString>
#include <QWidget>

namespace quarvo::adminpages {

// A text with a colon added when it has none.
inline QString WithColon(const QString& AText) {
    return AText.endsWith(QLatin1Char(':')) ? AText : AText + QLatin1Char(':');
}

template <class T>
T* Named(T* AWidget, const char* AName) {
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
}

inline TQuarvoLabel* NewLabel(QWidget* AParent, const char* AName, const QString& ACaption) {
    auto* Label = Named(new TQuarvoLabel(AParent), AName);
    Label->SetCaption(WithColon(ACaption));
    return Label;
}

// A handler that does nothing while the page fills its controls and runs guarded otherwise.
template <class F>
auto WhenEditing(const bool& AInSetup, F AHandler) {
    return [&AInSetup, AHandler = std::move(AHandler)] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    };
}

} // namespace quarvo::adminpages
