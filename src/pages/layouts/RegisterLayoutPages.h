#pragma once

namespace quarvo {

// The pages of quick settings, of the quick view's layout tree, of layout lists, of portal links and of groups,
// anchors and element options.
void RegisterLayoutPages();

} // namespace quarvo
