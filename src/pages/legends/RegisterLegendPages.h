// The legend, sign and symbol pages in the frame registry, by their class names.
#pragma once

namespace quarvo {

void RegisterLegendPages();

} // namespace quarvo
