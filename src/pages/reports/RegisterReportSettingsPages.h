// The pages of a report's settings objects: laboratory and statistics settings, layout, column headings and cell
// designs, the grain-size tables and the annual statistics.
#pragma once

namespace quarvo {

// Registers these pages in the frame registry.
void RegisterReportSettingsPages();

} // namespace quarvo
