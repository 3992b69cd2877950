// What the publication and SQL property frames share while they build their controls: the frame's panel, named
// controls, change handlers that keep still while a frame fills its controls, and captions with a colon.
#pragma once

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"

#include <QFrame>
#include <QVBoxLayout>

#include <initializer_list>

namespace quarvo::publicationframes {

// The frame's panel ("FramePanel"), without border, filling the frame through a layout.
inline TQuarvoPanel* MakeFramePanel(QFrame* AFrame) {
    auto* panel = new TQuarvoPanel(AFrame);
    panel->setObjectName(QStringLiteral("FramePanel"));
    panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    auto* layout = new QVBoxLayout(AFrame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}

template <class T> T* Named(T* AWidget, const char* AName) {
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
}

// Runs the handler unless the frame is filling its controls; errors go to the error dialog.
template <class F> auto Guarded(const bool& AInSetup, F AHandler) {
    return [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall(AHandler);
    };
}

// The panel as high as its groups that are not hidden, with the layout's margins and spacing, and the frame with it.
inline void FitPanelToShownGroups(QWidget* AFrame, QWidget* APanel, std::initializer_list<QWidget*> AGroups) {
    const QMargins margins = APanel->layout()->contentsMargins();
    int height = margins.top() + margins.bottom();
    int shown = 0;
    for (QWidget* group : AGroups)
        if (!group->isHidden()) {
            height += group->sizeHint().height();
            ++shown;
        }
    if (shown > 1) height += (shown - 1) * APanel->layout()->spacing();
    APanel->setFixedHeight(height);
    AFrame->resize(AFrame->width(), height);
}

inline QString WithColon(quint16 AText) {
    return GetText(AText) + QLatin1Char(':');
}

} // namespace quarvo::publicationframes
