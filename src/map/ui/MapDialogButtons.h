// The row of push buttons at the foot of a map tool's window, right-aligned; each click runs inside GuardedCall, so
// that an error of the tool reaches the event boundary.
#pragma once

#include <functional>

class QBoxLayout;
class QHBoxLayout;
class QWidget;

namespace quarvo {

class TQuarvoButton;

// A new row at the end of the layout, its buttons after a stretch.
QHBoxLayout* AddDialogButtonRow(QBoxLayout* ALayout);
// A named button of the window at the end of the row.
TQuarvoButton* AddDialogButton(QWidget* AWindow, QHBoxLayout* ARow, const char* AName, std::function<void()> AClick);

} // namespace quarvo
