// Registers the option pages of charts, the quick-view axis pages, the grain-size chart pages, the time-line
// wizard, source-link and generator pages, the design point pages, and the report column header and statistics
// scope pages.
#pragma once

namespace quarvo {

void RegisterChartOptionPages();

} // namespace quarvo
