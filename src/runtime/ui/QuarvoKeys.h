// Stored key codes are Windows virtual-key numbers (the configuration's LongHelpShortCut, 112 = F1); Qt names keys
// by its own codes.
#pragma once

namespace quarvo {

// The Qt key of a virtual-key number: F1 to F24 (112 to 135), the digits (48 to 57) and the letters (65 to 90),
// Backspace, Tab, Return, Escape, Space, Page Up/Down, End, Home, the arrow keys, Insert and Delete; 0 for any
// other number.
int VkToQtKey(int AVirtualKey);

} // namespace quarvo
