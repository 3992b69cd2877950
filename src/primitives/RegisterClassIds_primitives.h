// The start-up registrations of the graphic primitives: the classes of the palettes and of the export model, the
// start-up and shut-down slots of the three global palettes, the palettes as the sign-entry source of the style
// pickers, and the editor options read at the first activation of the main window. Called once by start-up and by
// every test main, after the registrations of the folders below.
#pragma once

namespace quarvo {
void RegisterClassIds_primitives();
}
