// The start-up registrations of the graphic primitives: the editor options are read at the first activation of the
// main window. Called once by start-up and by every test main, after the registrations of the folders below.
#pragma once

namespace quarvo {
void RegisterClassIds_primitives();
}
