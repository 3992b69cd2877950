/*
 * Translates Windows virtual-key numbers into Qt key codes with two range tests and a switch, and
 * keeps no state.
 */
#include "runtime/ui/QuarvoKeys.h"

#include <Qt>

namespace quarvo {

int VkToQtKey(int AVirtualKey) {
    // Both ranges run in step: 123 gives Qt::Key_F1 + 11, which is Qt::Key_F12.
    if (AVirtualKey >= 112 && AVirtualKey <= 135) return Qt::Key_F1 + (AVirtualKey - 112);
    // Digits and capital letters have the same value in both sets: 65 is Qt::Key_A.
    if ((AVirtualKey >= 48 && AVirtualKey <= 57) || (AVirtualKey >= 65 && AVirtualKey <= 90)) return AVirtualKey;
    switch (AVirtualKey) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    case 32:
        return Qt::Key_Space;
    case 33:
        return Qt::Key_PageUp;
    case 34:
        return Qt::Key_PageDown;
    case 35:
        return Qt::Key_End;
    case 36:
        return Qt::Key_Home;
    case 37:
        return Qt::Key_Left;
    case 38:
        return Qt::Key_Up;
    case 39:
        return Qt::Key_Right;
    case 40:
        return Qt::Key_Down;
    case 45:
        return Qt::Key_Insert;
    case 46:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

} // namespace quarvo
