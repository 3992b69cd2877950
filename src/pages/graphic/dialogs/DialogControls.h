// Small makers of the controls the option dialogs of the graphics window share.
#pragma once

#include "ui/controls/QuarvoEditControls.h"

#include <QLatin1String>
#include <QWidget>

namespace quarvo::dialogcontrols {

// The widget with its object name, for the tests and the help.
template <class T> T* Named(T* AWidget, const char* AName) {
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
}

// A spin edit from AMin to AMax in steps of AStep.
inline TQuarvoSpinEdit* SpinEdit(const char* AName, double AMin, double AMax, double AStep, QWidget* AParent) {
    auto* E = Named(new TQuarvoSpinEdit(AParent), AName);
    E->SetMinValue(AMin);
    E->SetMaxValue(AMax);
    E->SetIncrement(AStep);
    return E;
}

} // namespace quarvo::dialogcontrols
