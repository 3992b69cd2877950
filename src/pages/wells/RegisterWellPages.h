// The pages of the well-construction column, by name in the frame registry.
#pragma once

namespace quarvo {

void RegisterWellPages();

} // namespace quarvo
