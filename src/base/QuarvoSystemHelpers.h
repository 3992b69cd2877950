// Small services on the platform: the applied screen resolution and the main window's scale factor, the name of
// the operating-system user, a nested wait cursor, handling pending events, the conversion of an opaque alpha
// colour into a colour value, and three helpers over the regular-expression engine.
//
// The wait cursor, the event handling and the scale factor belong to the user-interface thread; WaitCursorLevel is
// not protected.
//
// Regular expressions are PCRE patterns (QRegularExpression, PCRE2 on UTF-16) with the engine's default options:
// case is ignored only where the pattern says so ("(?i)sig\d{1,2}"). An invalid pattern raises Exception
// "Error in regular expression at offset <n>: <reason>".
#pragma once

#include "platform/Types.h"

#include <QString>
#include <QtGlobal>

namespace quarvo {

class TStringList;

// The screen resolution in dots per inch that the user applied; start-up sets it once from ReadAppliedDPI before
// any window is created. Screen drawing that finds a device resolution of exactly 96 while AppliedDPI is above 96
// scales its sizes by AppliedDPI / 96.
inline int AppliedDPI = 96;
// The pixels per inch at which fonts are made and texts measured: point sizes become pixel heights of this
// resolution, the resolution of the reference canvas.
inline int ReferencePixelsPerInch = 96;

// The nesting depth of StartWaitCursor calls. A StopWaitCursor without a start makes it negative.
inline int WaitCursorLevel = 0;
// True while the override cursor that StartWaitCursor set is on the application's cursor stack; StopWaitCursor
// removes only that one.
inline bool WaitCursorOverridden = false;

// The user's applied screen resolution: the value "AppliedDPI" of the desktop window metrics, 96 when missing.
int ReadAppliedDPI();
// The pixels per inch of the main window divided by 96.
double MainFormScaleFactor();

// The name of the operating-system account the program runs as, trimmed; empty when the system gives none.
QString GetWindowsUserName();
// GetWindowsUserName in upper case by the rules of the user's locale.
QString GetWindowsUserNameUpper();

// Lets the application handle all pending events.
void AppProcessMessages();

// Increments WaitCursorLevel; when it becomes 1, shows the wait cursor unless it is already shown.
void StartWaitCursor();
// Decrements WaitCursorLevel; when it becomes 0, takes the wait cursor away again.
void StopWaitCursor();

// An alpha colour 0xAARRGGBB into a colour value 0x00BBGGRR (TColor): 1 is added to the alpha byte, with the carry
// out of the 32 bits dropped (so opaque 255 becomes 0), and the red and blue bytes change places.
TColor OpaqueAlphaColorToColor(quint32 AColor);

// The text of the first match of Pattern in Text; empty when there is none.
QString RegExFirstMatch(const QString& Text, const QString& Pattern);
// Appends the text of every match, from left to right and not overlapping, to List. With ClearList the list is
// emptied first (also when nothing matches). False when the pattern does not match.
bool RegExAllMatches(const QString& Text, const QString& Pattern, TStringList& List, bool ClearList);
// The text of the last match whose last character stands at the 1-based Position; empty when no match ends there
// (an empty match has no last character and never counts).
QString RegExMatchEndingAt(const QString& Text, const QString& Pattern, int Position);

} // namespace quarvo
