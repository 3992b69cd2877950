// The registrations of the user-interface kit: its classes and what it binds into the lower layers. Called once by
// start-up and by every test main.
#pragma once

namespace quarvo {
void RegisterClassIds_ui();
}
