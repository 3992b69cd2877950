// The persisted classes of the computed reports: the report grid and its column headings, the cell layout, the
// footer and header lines and the column definitions, registered at start-up and by the shared test main.
#pragma once

namespace quarvo {

void RegisterClassIds_reports();

} // namespace quarvo
