// What the cross-section and site-plan pages share: named controls and captions.
#pragma once

#include "runtime/ui/QuarvoControls.h"

#include <QLatin1String>
#include <QString>
#include <QWidget>

namespace quarvo::sectionpages {

// A new control of the parent, found by its name.
template <class W> W* Named(QWidget* AParent, const char* AName) {
    auto* widget = new W(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

inline TQuarvoLabel* Label(QWidget* AParent, const char* AName, const QString& AText) {
    auto* label = Named<TQuarvoLabel>(AParent, AName);
    label->SetCaption(AText);
    return label;
}

} // namespace quarvo::sectionpages
