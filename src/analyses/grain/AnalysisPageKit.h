// Small control helpers that the grain-size configuration pages and the regression setting pages share.
#pragma once

#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"

#include <QString>

namespace quarvo::analysispages {

// A label of that name with its text.
inline TQuarvoLabel* PageLabel(QWidget* AParent, const char* AName, const QString& AText) {
    auto* Label = NamedWidget<TQuarvoLabel>(AParent, AName);
    Label->setText(AText);
    return Label;
}

} // namespace quarvo::analysispages
