// What the frames of a map layout's decorations and legend options share: lengths stored as signed 16-bit tenths of
// a millimetre and edited in millimetres with one decimal.
#pragma once

#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <QAbstractButton>
#include <QtGlobal>

#include <functional>

class QBoxLayout;
class QObject;
class QString;
class QWidget;

namespace quarvo {

class TQuarvoLabel;

// The millimetres that a signed 16-bit tenth can hold: an edit offers no more, so that every value it gives fits.
inline constexpr double MinStoredMillimetres = -3276.8;
inline constexpr double MaxStoredMillimetres = 3276.7;

// A real spin edit of one decimal, step 1, from AMin to AMax millimetres, both kept inside the stored range.
void SetupMillimetreSpin(TQuarvoSpinEdit* ASpin, double AMin, double AMax);
// Shows the stored tenths in millimetres.
void ShowTenths(TQuarvoSpinEdit* ASpin, qint16 ATenths);
// The checked value (clamped to the edit's range) times 10, rounded to the nearest integer.
qint16 CheckedTenths(const TQuarvoSpinEdit* ASpin);

// Each change of the edit outside set-up writes its checked tenths through ASetter of the frame's object (of class
// T; nothing for another) and reports ACode.
template <class T>
void OnTenthsChange(TQ3PropertyFrame* AFrame, TQuarvoSpinEdit* AEdit, const bool& AInSetup, void (T::*ASetter)(qint16),
                    quint16 ACode) {
    dictionaryframes::OnText(AFrame, AEdit, AInSetup, [AFrame, AEdit, ASetter, ACode] {
        auto* object = dynamic_cast<T*>(AFrame->GetPropertyClassObject());
        if (!object) return;
        (object->*ASetter)(CheckedTenths(AEdit));
        AFrame->PropertyChange(ACode);
    });
}

// The same for a check box and its state.
template <class T>
void OnSwitchClick(TQ3PropertyFrame* AFrame, QAbstractButton* ABox, const bool& AInSetup, void (T::*ASetter)(bool),
                   quint16 ACode) {
    dictionaryframes::OnClick(AFrame, ABox, AInSetup, [AFrame, ABox, ASetter, ACode] {
        auto* object = dynamic_cast<T*>(AFrame->GetPropertyClassObject());
        if (!object) return;
        (object->*ASetter)(ABox->isChecked());
        AFrame->PropertyChange(ACode);
    });
}

// The label, and 4 pixels below it the sub-frame of the registered frame class AFrameClassName named AName, added
// to ALayout; the sub-frame, owned by AOwner, or null (only the label) when the class is not registered.
TQ3PropertyFrame* AddLabelledSubFrame(TQ3PropertyFrame* AOwner, QBoxLayout* ALayout, TQuarvoLabel* ALabel,
                                      const QString& AFrameClassName, const QString& AName);

} // namespace quarvo
