// The classes, property pages and commands of the data exchange: the publication SQL parameters, the
// measurement-import option classes and their frames, and the automatic measurement import command. Registered at
// start-up and by every test main, after the editors'.
#pragma once

namespace quarvo {

void RegisterClassIds_exchange();

} // namespace quarvo
