// The dialogs of the property pages for graphic elements, registered at start-up and by the shared test main: the
// graphics window reaches them through its hook table.
#pragma once

namespace quarvo {

void RegisterClassIds_pages();

} // namespace quarvo
