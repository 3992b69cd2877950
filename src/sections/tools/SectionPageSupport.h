// What the cross-section property pages share: their numeric edits and the conversion of shown lengths to stored
// whole numbers.
#pragma once

#include <QtGlobal>

class QWidget;

namespace quarvo {

class TQuarvoSpinEdit;

// A spin edit with ADecimals decimals (0: whole numbers), limited to AMin .. AMax when they differ, stepped by
// AIncrement.
TQuarvoSpinEdit* SectionPageSpin(QWidget* AParent, int ADecimals, double AMin, double AMax, double AIncrement);
// AValue times AFactor rounded (halves to even), held inside the 32-bit range; 0 for a value that is no number.
qint32 ScaledRound(double AValue, double AFactor);

} // namespace quarvo
