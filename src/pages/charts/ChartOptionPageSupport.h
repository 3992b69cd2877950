// What the chart option pages share: spin edits as high as their buttons need.
#pragma once

#include "ui/controls/QuarvoEditControls.h"

#include <QWidget>

namespace quarvo::chartpages {

// Every spin edit of the page at least as high as its spin buttons need: a lower row leaves them unplaced.
inline void FitSpinHeights(QWidget* APage) {
    for (TQuarvoSpinEdit* spin : APage->findChildren<TQuarvoSpinEdit*>()) spin->setMinimumHeight(spin->GetMinHeight());
}

} // namespace quarvo::chartpages
