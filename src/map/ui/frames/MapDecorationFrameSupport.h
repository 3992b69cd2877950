// What the frames of a map layout's decorations and legend options share: lengths stored as signed 16-bit tenths of
// a millimetre and edited in millimetres with one decimal, and fields that open a modal dialog when they receive the
// focus.
#pragma once

#include <QtGlobal>

#include <functional>

class QBoxLayout;
class QObject;
class QString;
class QWidget;

namespace quarvo {

class TQ3PropertyFrame;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// The millimetres that a signed 16-bit tenth can hold: an edit offers no more, so that every value it gives fits.
inline constexpr double MinStoredMillimetres = -3276.8;
inline constexpr double MaxStoredMillimetres = 3276.7;

// A real spin edit of one decimal, step 1, from AMin to AMax millimetres, both kept inside the stored range.
void SetupMillimetreSpin(TQuarvoSpinEdit* ASpin, double AMin, double AMax);
// Shows the stored tenths in millimetres.
void ShowTenths(TQuarvoSpinEdit* ASpin, qint16 ATenths);
// The checked value (clamped to the edit's range) times 10, rounded to the nearest integer.
qint16 CheckedTenths(const TQuarvoSpinEdit* ASpin);

// Runs AHandler through a queued call after AControl received the focus by the user's hand (a click, Tab, a
// shortcut), not while AInSetup is raised. A modal dialog opened inside Qt's focus handling would re-enter it, and
// the focus that returns to the control when such a dialog closes (window activation) opens nothing again. Nothing
// runs once AContext is gone.
void OnFocusEnter(QObject* AContext, QWidget* AControl, const bool& AInSetup, std::function<void()> AHandler);

// The label, and 4 pixels below it the sub-frame of the registered frame class AFrameClassName named AName, added
// to ALayout; the sub-frame, owned by AOwner, or null (only the label) when the class is not registered.
TQ3PropertyFrame* AddLabelledSubFrame(TQ3PropertyFrame* AOwner, QBoxLayout* ALayout, TQuarvoLabel* ALabel,
                                      const QString& AFrameClassName, const QString& AName);

} // namespace quarvo
