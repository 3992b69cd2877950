// Registers the quick-view pages, the selector and table selection pages and the text option pages.
#pragma once

namespace quarvo {

void RegisterQuickViewPages();

} // namespace quarvo
