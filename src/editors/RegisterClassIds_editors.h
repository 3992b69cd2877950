// The registrations of the editors: the windows of the object data editor, the measurement data editor and the
// data management commands, their frames and their persisted classes. Called once by start-up and by every test
// main, after the shell's registrations.
#pragma once

namespace quarvo {
void RegisterClassIds_editors();
}
