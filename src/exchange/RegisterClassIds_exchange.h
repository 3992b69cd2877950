// The registrations of the data exchange: the measurement-import option classes and their frames, and the
// automatic measurement import command. Called once by start-up and by every test main, after the editors'.
#pragma once

namespace quarvo {
void RegisterClassIds_exchange();
}
