// The pages of object frames and their scales: registered in the frame registry for the classes they edit.
#pragma once

namespace quarvo {

void RegisterFramePages();

} // namespace quarvo
