// The pages of a report table's definition: its kind and data source, the column definition and the columns, the
// column parameters and content options, and the footers.
#pragma once

namespace quarvo {

// Registers the report pages in the frame registry.
void RegisterReportPages();

} // namespace quarvo
