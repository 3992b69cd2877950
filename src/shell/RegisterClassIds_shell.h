// The registrations of the shell: its persisted classes. Called once by start-up and by every test main.
#pragma once

namespace quarvo {
void RegisterClassIds_shell();
}
