// The message dialogs: every message box of the program (information, warnings, errors, questions) goes through
// the core MsgDlgPosHelp. The variants in front of it take texts directly or by text number, with or without
// format arguments, a button set and a screen point.
//
// The core wraps the message at 60 characters a line, captions every button in the interface language, marks the
// default button, places the dialog near the window the user works in and shows it modally (ExecModal). The
// result is the modal result of the pressed button (mrYes 6, mrNo 7, mrOk 1, mrCancel 2, ...); 0 while
// SilentAutomation is set.
//
// Screen points: a coordinate of -1 is "not given". Placement modes: 0 keeps the dialog where the platform puts it,
// 1 takes the point as the dialog's top-left corner, 2 as its centre; every variant without a mode uses 2.
#pragma once

#include "platform/EnumSet.h"
#include "platform/Format.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

class QWidget;

namespace quarvo {

// The kind of a dialog chooses its icon; the title always comes from the caption.
enum class TMsgDlgType : quint8 { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The button kinds, in the order the dialog lays them out.
enum class TMsgDlgBtn : quint8 {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose,
};
QUARVO_ENUM_RANGE(TMsgDlgBtn, mbYes, mbClose)
// A button set: a 16-bit mask, bit n for kind n.
using TMsgDlgButtons = EnumSet<TMsgDlgBtn>;
static_assert(TMsgDlgButtons::ByteSize == 2);

// The core. DefaultPos is the 1-based position of the default button among the shown buttons (0: the dialog's own
// default stays); HelpCtx is kept as the dialog's help context. Without an X the point is the bridge's current
// active centre; a point with a coordinate of -1 centres the dialog on the main window. The dialog is freed before
// the routine returns or an exception passes.
quint16 MsgDlgPosHelp(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                      quint8 DefaultPos, int HelpCtx, int X, int Y, quint8 PosMode);
// The core with a default button kind in place of a position: the kind's position among the shown buttons, or the
// first shown button when the kind is not in the set.
quint16 MsgDlgButtonsPosHelp(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons,
                             TMsgDlgBtn DefaultButton, TMsgDlgType DlgType, int X, int Y, quint8 PosMode);

// An OK button, no marked default, no point.
quint16 MsgDlg(const QString& Msg, const QString& Caption, TMsgDlgType DlgType);
void MsgDlgRes(quint16 MsgID, quint16 CaptionID, TMsgDlgType DlgType);
// The message is the text of MsgID formatted with the arguments; EConvertError when they do not fit.
void MsgDlgResFmt(quint16 MsgID, const FormatArgs& Args, quint16 CaptionID, TMsgDlgType DlgType);
void MsgDlgFmt(const QString& Fmt, const FormatArgs& Args, const QString& Caption, TMsgDlgType DlgType);
// An OK button at the point, centred on it.
quint16 MsgDlgPos(const QString& Msg, const QString& Caption, TMsgDlgType DlgType, const QPoint& Pos);
void MsgDlgResPos(quint16 MsgID, quint16 CaptionID, TMsgDlgType DlgType, const QPoint& Pos);

// A button set with a default button kind, no point.
quint16 MsgDlgButtons(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                      TMsgDlgType DlgType);
quint16 MsgDlgButtonsRes(quint16 MsgID, quint16 CaptionID, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                         TMsgDlgType DlgType);
quint16 MsgDlgButtonsResFmt(quint16 MsgID, const FormatArgs& Args, quint16 CaptionID, TMsgDlgButtons Buttons,
                            TMsgDlgBtn DefaultButton, TMsgDlgType DlgType);
// A button set with a default button kind at the point, placed by the mode.
quint16 MsgDlgButtonsPos(const QString& Msg, const QString& Caption, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                         const QPoint& Pos, TMsgDlgType DlgType, quint8 PosMode);
quint16 MsgDlgButtonsResPos(quint16 MsgID, quint16 CaptionID, TMsgDlgButtons Buttons, TMsgDlgBtn DefaultButton,
                            const QPoint& Pos, TMsgDlgType DlgType, quint8 PosMode);
quint16 MsgDlgButtonsResFmtPos(quint16 MsgID, const FormatArgs& Args, quint16 CaptionID, TMsgDlgButtons Buttons,
                               TMsgDlgBtn DefaultButton, const QPoint& Pos, TMsgDlgType DlgType, quint8 PosMode);

// The top-left corner of a window of Width x Height placed at P by the mode: false for mode 0 (TopLeft is left
// alone); mode 2 centres the window on P, any other mode puts its corner at P. A corner on no monitor becomes (0, 0).
bool FitPointToMonitor(const QPoint& P, quint8 PosMode, int Width, int Height, QPoint& TopLeft);

// Moves a shown window, its frame included, into the available area of the screen that holds its centre (its own
// screen when none does): a window larger than that area first shrinks to it (without AShrink it keeps its size,
// its frame's top-left corner inside the area), then the window is shifted as little as it takes. A window already
// inside stays where it is. A window that the window manager has not framed yet (its frame is then its client area)
// is fitted again once its frame is known, within ten seconds, and until it stays inside.
void KeepWindowInsideScreen(QWidget& AWindow, bool AShrink = true);

} // namespace quarvo
