// The small modal dialogs that ask for one value: a number, a text, a real number within limits, an integer, a
// range, a date and a text with dictionary codes. Each Execute function creates its form, places it at the given
// screen point (top-left corner there), fills it, shows it modally, writes the in-out arguments back after OK and
// frees the form.
//
// The forms share one layout: a borderless pop-up filled by a panel with a highlighted border, the heading LB1, the
// input control, the bevel BV1 and an OK/Cancel panel at the bottom. Esc means Cancel, Enter means OK. A refused
// OK shows its message under text 1635 and keeps the dialog open; nothing here raises.
#pragma once

#include "platform/DateTime.h"
#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_LocalizeStrings;
class TQFRM_LocalizeStrings;
class TQuarvoBevel;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoDateEdit;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoOkCancelPanel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

// The shared pop-up layout. OK runs CheckOK and closes with OK when it agrees. On show the keyboard goes to the
// input: to the first control after the OK/Cancel panel that takes Tab (of radio buttons the checked one), unless
// a descendant's own show gives the focus elsewhere, so that what is typed at once reaches the input and Enter
// takes it.
class TQuarvoValueDlgForm : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TQuarvoValueDlgForm(QWidget* AOwner, int AWidth, int AHeight);

    TQuarvoPanel* PanelBack;
    TQuarvoLabel* LB1;
    TQuarvoBevel* BV1;
    TQuarvoOkCancelPanel* OkCancelPanel;

    void BtOKClick();
    void BtCancelClick();
    bool FormKeyDown(QKeyEvent* Event) override;

protected:
    void showEvent(QShowEvent* Event) override;
    // Whether the input may be accepted; shows the refusal itself. Accepts by default.
    virtual bool CheckOK() { return true; }
    // Places the bevel below the input control ending at ABottom.
    void PlaceBevel(int ABottom);
};

class TFRM_Dlg_Number : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_Number(QWidget* AOwner = nullptr);
    TQuarvoEdit* EDNumber;

protected:
    // The text must be a number in the locale format; otherwise message 7038 as an error.
    bool CheckOK() override;
};

class TFRM_Dlg_String : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_String(QWidget* AOwner = nullptr);
    TQuarvoEdit* EDString;
    bool IsRequired = false;

protected:
    // With IsRequired an empty text gives message 5908 as an error.
    bool CheckOK() override;
};

class TGRF_EditReal : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TGRF_EditReal(QWidget* AOwner = nullptr);
    TQuarvoLabel* LB2;
    TQuarvoSpinEdit* EDReal;
};

class TFRM_Dlg_IntegerSpin : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_IntegerSpin(QWidget* AOwner = nullptr);
    TQuarvoSpinEdit* SpInteger;
};

class TFRM_DLG_Range : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_DLG_Range(QWidget* AOwner = nullptr);
    TQuarvoLabel* LBVon;
    TQuarvoLabel* LBBis;
    TQuarvoSpinEdit* REVon;
    TQuarvoSpinEdit* REBis;
    double Von = 0;
    double Bis = 0;
    // The focus goes to the upper value on activation.
    bool DefField = false;

protected:
    void showEvent(QShowEvent* Event) override;
    // Reads both values; an upper value not above the lower one gives message 1222 as a warning.
    bool CheckOK() override;
};

class TFRM_Dlg_Date : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_Date(QWidget* AOwner = nullptr);
    TQuarvoDateEdit* DateEdit;
    // The days a date may lie on; 0 leaves that side open.
    TDateTime MinDate = 0;
    TDateTime MaxDate = 0;

protected:
    // The date edit's text must be empty or a date on a day within MinDate and MaxDate.
    bool CheckOK() override;
};

class TFRM_Dlg_StringDict : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_StringDict(QWidget* AOwner = nullptr);
    TQuarvoButtonEdit* EDString;
    QString DictionaryDesc;

    // Looks the dictionary up by DictionaryDesc (nothing without one) and runs the code search on the edit's text
    // and selection (several codes); after the search's OK the edit takes its text and selection back.
    void EDStringButtonClick();
};

// The multilingual-text dialog: the frame TQFRM_LocalizeStrings ("SubFrameLoc") in the panel pan_Localize, OK and
// Cancel below it. On show the keyboard is on the text of the user-interface language, so that what is typed at
// once replaces it; in the frame Enter is OK, also in the text being typed, and Esc cancels.
class TDlgEditLocalizeStrings : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgEditLocalizeStrings(QWidget* AOwner = nullptr);
    TQuarvoPanel* pan_Localize;
    TQFRM_LocalizeStrings* SubFrameLoc;
    TQuarvoButton* BtOK;
    TQuarvoButton* BtCancel;

    // Takes the text being typed and closes with OK; a text its cell refuses keeps the dialog open.
    void BtOKClick();
    bool FormKeyDown(QKeyEvent* Event) override;

protected:
    void showEvent(QShowEvent* Event) override;
};

// True on OK; AValue takes the text read with the locale format.
bool ExecuteNumberDialog(double& AValue, const QString& ACaption, const QPoint& APoint);
// As above at the point 1, 1 of the control's client area.
bool ExecuteNumberDialogAtControl(double& AValue, const QString& ACaption, QWidget* AControl);
// True when the confirmed text differs exactly from the in-text; AText then takes it without trailing blanks.
// AMaxLength -1 for no limit.
bool ExecuteStringDialog(QString& AText, const QString& ACaption, bool ARequired, const QPoint& APoint,
                         int AMaxLength = -1);
// True on OK; AValue takes the spin edit's limited value.
bool ExecuteRealDialog(double& AValue, const QString& ACaption, const QString& AEditLabel, double AMin, double AMax,
                       quint8 ADecimals, double AIncrement, const QPoint& APoint);
// True when the limited integer differs from the in-value; only then it is written back.
bool ExecuteIntegerSpinDialog(int& AValue, const QString& ACaption, int AMin, int AMax, const QPoint& APoint);
// True on OK, with both values written back; AFocusBis puts the focus on the upper value.
bool ExecuteRangeDialog(double& AVon, double& ABis, bool AFocusBis, const QPoint& APoint);
// True on OK; ADate takes the edit's date (0 for an empty text).
bool ExecuteDateDialog(TDateTime& ADate, const QString& ACaption, const QPoint& APoint);
// The caption is text ACaption with ":"; OK takes only a date on a day from AMinDate to AMaxDate (or none). True
// only on OK with a date other than the day of ADate, which then goes into ADate.
bool ExecuteDateDialog(int ACaption, TDateTime AMinDate, TDateTime AMaxDate, TDateTime& ADate, const QPoint& APoint);
// As ExecuteStringDialog without the required check, with the code search of the dictionary ADictionaryDesc.
bool ExecuteStringDictDialog(const QString& ADictionaryDesc, QString& AText, const QString& ACaption,
                             const QPoint& APoint);

// Edits the object in place, at the point (centred for X = -1); true on OK. On anything but OK the object is
// restored from a copy taken before. False without an object.
bool ExecuteLocalizeStringsDialog(const QString& ACaption, TQClass_LocalizeStrings* AObject, const QPoint& APoint);

} // namespace quarvo
