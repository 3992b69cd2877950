// The small pop-up in which a point in time is chosen: a date edit (date and time with the today, now and clear
// buttons, or a date only within given limits) under a caption, borderless in a highlighted frame; Enter confirms
// and Esc cancels. The edit has the focus with its text selected, so that a date typed at once replaces it, and a
// choice in its calendar (or one of its buttons) confirms like OK. OK closes only while the edit accepts its text;
// otherwise the dialog stays open with the text as typed. Nothing here raises.
#pragma once

#include "platform/DateTime.h"
#include "shell/QuarvoValueDialogs.h"

#include <QPoint>

namespace quarvo {

class TQuarvoButtonEdit;
class TQuarvoDateEdit;

class TGRF_QDTimeAxisTime : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TGRF_QDTimeAxisTime(QWidget* AOwner = nullptr);

    TQuarvoDateEdit* DateEdit;
    // The limits of a date-only edit; 0 leaves that side open.
    TDateTime MinDate = 0;
    TDateTime MaxDate = 0;

protected:
    bool CheckOK() override;
    void showEvent(QShowEvent* Event) override;
};

// The field of a point in time that only this dialog changes: read-only with the three-dots button, and shown as
// read-only (the button face behind the text), so that it does not invite typing.
void SetupPointInTimeEdit(TQuarvoButtonEdit& AEdit);

// The dialog with its top-left corner at APoint, showing AValue as date and time. True on OK with the edit's value
// in AValue; Cancel gives false and leaves AValue.
bool ExecuteTimeAxisTimeDialog(TDateTime& AValue, const QPoint& APoint);

// The date-only form: the caption is text ACaption with ":", the date must lie within AMinDate and AMaxDate. True
// only on OK with a date other than the given one, which then goes into AValue.
bool ExecuteTimeAxisDateDialog(int ACaption, TDateTime AMinDate, TDateTime AMaxDate, TDateTime& AValue,
                               const QPoint& APoint);

} // namespace quarvo
