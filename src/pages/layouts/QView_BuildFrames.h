// The quick settings of a layout stacked into one host panel: the paper size, the unit system, then one frame for
// each quick-setting object of the document, in the order of its class list, with a 3-pixel line between class
// frames (and above the first when a paper-size or unit-system frame stands above it). An object whose class has no
// registered frame is skipped. The frames and lines stay as wide as the host panel.
#pragma once

#include <vector>

class QWidget;

namespace quarvo {

class TObject;
class TQ3PropertyFrame;
class TQClass_Graphic;

using TQuickSettingFrames = std::vector<TQ3PropertyFrame*>;

// Every frame made is appended to ASubFrames (the caller frees them); ATop is read and advanced in place. The
// document's DisableMFrameObjektListWork.
bool BuildQuickSettingFrames(TQClass_Graphic& AGraphic, QWidget* AHostPanel, TObject* AFrameHandler,
                             TQuickSettingFrames& ASubFrames, int& ATop);

// Frees the frames and empties the list.
void FreeQuickSettingFrames(TQuickSettingFrames& ASubFrames);
// Frees the separator lines of the host panel.
void RemoveQuickSettingSeparators(QWidget* AHostPanel);

} // namespace quarvo
