// The registrations of the shell: its persisted classes and the forms of the property-frame dialogs
// (QuarvoFrameDialogs). Called once by start-up and by every test main.
#pragma once

namespace quarvo {
void RegisterClassIds_shell();
}
