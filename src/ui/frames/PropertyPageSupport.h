// What every property page shares beside TQ3PropertyFrame: the conversion of a shown length to its stored whole
// number, fields that open a modal dialog when they receive the focus, and the line breaks of multi-line texts.
// Nothing here raises.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QObject;
class QWidget;

namespace quarvo {

// AValue times AFactor rounded to the nearest whole number (halves to even), held inside the 32-bit range; 0 for a
// value that is no number. A millimetre edit of one decimal stores ScaledRound(value, 10) tenths.
qint32 ScaledRound(double AValue, double AFactor);

// Runs AHandler through a queued call after AControl received the focus by the user's hand (a click, Tab, a
// shortcut), not while AInSetup is raised. A modal dialog opened inside Qt's focus handling would re-enter it, and
// the focus that returns to the control when such a dialog closes (window activation) opens nothing again; nor does
// the focus that a press on the pick button of a button edit gives the edit, whose click is bound to the handler as
// well. Nothing runs once AContext is gone. Handlers usually end with SetFocusToTreeView, so that the field is never
// typed into.
void OnFocusEnter(QObject* AContext, QWidget* AControl, const bool& AInSetup, std::function<void()> AHandler);

// A stored multi-line text as an edit shows it: every line break (CR, LF or CR LF) becomes CR LF.
QString MemoTextShown(const QString& AStored);
// An edited multi-line text as it is stored: one CR per line break, trailing blanks and line breaks removed.
QString MemoTextStored(const QString& AShown);

} // namespace quarvo
