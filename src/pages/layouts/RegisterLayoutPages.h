#pragma once

namespace quarvo {

// The pages of quick settings, of the quick view's layout tree and of layout lists.
void RegisterLayoutPages();

} // namespace quarvo
