// The pages of a grain-size analysis in the frame registry.
#pragma once

namespace quarvo {

void RegisterGrainPages();

} // namespace quarvo
