// Parts that the object-type windows and dialogs of the system administration build alike: the row of the help,
// OK and cancel buttons, a list in a panel of its own, and the grid lines of a list.
#pragma once

class QAbstractItemView;
class QHBoxLayout;
class QPushButton;
class QString;
class QWidget;

namespace quarvo {

class TQuarvoCxTreeList;
class TQuarvoPanel;

// "ButtonHelp" at the left, "ButtonOK" (the default button) and "ButtonCancel" at the right; none auto-default.
QHBoxLayout* HelpOkCancelRow(QWidget* AOwner, QPushButton*& AHelp, QPushButton*& AOK, QPushButton*& ACancel);
// The panel "pan_OT" holding a list of simple view named AListName, with the left and right margin.
TQuarvoCxTreeList* ListInPanel(QWidget* AOwner, TQuarvoPanel*& APanel, const QString& AListName, int AMargin);
// Every cell of the view drawn with a thin line at its right and bottom edge (the view's item delegate, owned by it).
// The cells of AImageColumn, when given, show only their picture, centred.
void ShowGridLines(QAbstractItemView* AView, int AImageColumn = -1);

} // namespace quarvo
