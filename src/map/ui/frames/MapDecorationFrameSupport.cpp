/*
 * Converts between stored tenths and the millimetres of a spin edit, and places a label with its
 * sub-frame in a layout.
 */
#include "map/ui/frames/MapDecorationFrameSupport.h"

#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

void SetupMillimetreSpin(TQuarvoSpinEdit* ASpin, double AMin, double AMax) {
    ASpin->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    ASpin->SetFloatDecimals(1);
    ASpin->SetIncrement(1);
    ASpin->SetMinValue(std::clamp(AMin, MinStoredMillimetres, MaxStoredMillimetres));
    ASpin->SetMaxValue(std::clamp(AMax, MinStoredMillimetres, MaxStoredMillimetres));
}

void ShowTenths(TQuarvoSpinEdit* ASpin, qint16 ATenths) {
    // The divisor is a double to keep the decimal: 125 shows as 12.5, not 12.
    ASpin->SetValue(ATenths / 10.0);
}

qint16 CheckedTenths(const TQuarvoSpinEdit* ASpin) {
    // Rounding absorbs binary inexactness: a product slightly below 123 still gives 123, where
    // plain truncation would give 122. The clamp works on the double, because converting one
    // outside the range of qint16 is undefined.
    const double tenths = std::round(ASpin->CheckedValue() * 10);
    return qint16(
        std::clamp(tenths, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

TQ3PropertyFrame* AddLabelledSubFrame(TQ3PropertyFrame* AOwner, QBoxLayout* ALayout, TQuarvoLabel* ALabel,
                                      const QString& AFrameClassName, const QString& AName) {
    auto* pair = new QVBoxLayout;
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(4);
    pair->addWidget(ALabel);
    // ALayout takes over the pair before the class is looked up, so the early return leaves no
    // layout without an owner.
    ALayout->addLayout(pair);
    const TQ3PropertyFrameClass frameClass = FindPropertyFrameClass(AFrameClassName);
    if (!frameClass) return nullptr;
    TQ3PropertyFrame* frame = CreateSubFrame(frameClass, AOwner, AName, 0, 0);
    pair->addWidget(frame);
    return frame;
}

} // namespace quarvo
