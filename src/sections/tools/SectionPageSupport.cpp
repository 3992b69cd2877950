#include "sections/tools/SectionPageSupport.h"

#include "ui/controls/QuarvoEditControls.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

TQuarvoSpinEdit* SectionPageSpin(QWidget* AParent, int ADecimals, double AMin, double AMax, double AIncrement) {
    auto* edit = new TQuarvoSpinEdit(AParent);
    edit->SetSpinValueType(ADecimals > 0 ? TQuarvoSpinValueType::vtFloat : TQuarvoSpinValueType::vtInteger);
    edit->SetFloatDecimals(quint8(ADecimals));
    edit->SetMinValue(AMin);
    edit->SetMaxValue(AMax);
    edit->SetIncrement(AIncrement);
    edit->setMinimumWidth(90);
    // below its least height the edit would not place its buttons
    edit->setMinimumHeight(edit->GetMinHeight());
    return edit;
}

qint32 ScaledRound(double AValue, double AFactor) {
    const double scaled = std::nearbyint(AValue * AFactor);
    if (!std::isfinite(scaled)) return 0;
    return qint32(
        std::clamp(scaled, double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max())));
}

} // namespace quarvo
