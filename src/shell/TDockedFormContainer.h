// The form container of the docked command area: the main window's MainFormContainer, a stacked widget whose
// current page is the docked command window in front (or the placeholder form). A form shown in it becomes a page
// with plain widget flags and fills the area, or, when it is shown centred, keeps the size it had when it was added
// (bounded by the area) and stands in the middle of the area, also after the area changed its size.
//
// Transitions run through TQuarvoTransitionEffect::Execute, so only while the user-interface-effects switch is on;
// under the offscreen platform (tests) the page changes at once. Without a container both operations do nothing.
#pragma once

class QWidget;

namespace quarvo {

class TQuarvoTransitionEffect;

// The effect the shell shows docked windows with (TransitionEffect(1)).
inline constexpr int StandardTransitionEffect = 1;

namespace DockedFormContainer {

// Adds the form as a page when it is none yet and makes it the current page, with the effect (none: at once);
// ACentred decides, when the form is added, whether it fills the area or is centred in it.
void ShowForm(QWidget* Form, const TQuarvoTransitionEffect* Effect, bool ACentred = false);
// Takes the form out of the container; it is then a parentless hidden widget. Nothing when it is no page.
void RemoveForm(QWidget* Form);

} // namespace DockedFormContainer

} // namespace quarvo
