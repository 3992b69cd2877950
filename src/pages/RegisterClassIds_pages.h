// The dialogs and property frames of the pages for graphic elements, registered at start-up and by the shared test
// main: the graphics window reaches the dialogs through its hook table, the frame registry the frames by name.
#pragma once

namespace quarvo {

void RegisterClassIds_pages();

} // namespace quarvo
