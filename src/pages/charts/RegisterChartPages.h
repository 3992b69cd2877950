// The pages of logs, charts and layouts in the frame registry.
#pragma once

namespace quarvo {

void RegisterChartPages();

} // namespace quarvo
