// The small general dialogs of the shell: the option bits, a name chosen from a list, a text shown in a memo, the
// yes/no, drop-down and memo pop-ups (the pop-up layout of QuarvoValueDialogs.h) and the choice between two texts.
// Each Execute function creates its form, places it, shows it modally, writes the in-out arguments back and frees
// the form. Nothing here raises.
#pragma once

#include "shell/QuarvoValueDialogs.h"

#include <QStringList>

class QButtonGroup;

namespace quarvo {

class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCxTreeList;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TStringList;

class TDlgOptions : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgOptions(QWidget* AOwner = nullptr);

    TQuarvoPanel* PanelOptions;
    TQuarvoButton* ButtonOK;
    // Created on show: a root with one check box per option name, option i carrying i + 1.
    TQuarvoCxTreeList* OptionsList = nullptr;
    QStringList OptionNames;
    // The bits before the dialog; after an OK that changed them, the new bits.
    quint32 SavedBits = 0;
    // The bits as ticked.
    quint32 WorkBits = 0;
    bool DataChanged = false;

    void ButtonOKClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildList();
};

class TDlgChooseName : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgChooseName(QWidget* AOwner = nullptr);
    TQuarvoCBDropDownList* CBDropDownList_Names;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
};

class TDlgShowMemo : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowMemo(QWidget* AOwner = nullptr);
    TQuarvoMemo* AMemo;
    TQuarvoButton* ButtonOK;

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

class TFRM_Dlg_YesNo : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_YesNo(QWidget* AOwner = nullptr);
    TQuarvoRadioButton* RBYes;
    TQuarvoRadioButton* RBNo;
};

class TFRM_Dlg_StringDropDown : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_StringDropDown(QWidget* AOwner = nullptr);
    TQuarvoCBDropDownList* DDList;
    // Fills the list; when the widest choice in the form's font plus 20 pixels is wider than the list, the form
    // grows by the difference.
    void SetChoices(const QStringList& AChoices);
};

class TFRM_Dlg_Memo : public TQuarvoValueDlgForm {
    Q_OBJECT
public:
    explicit TFRM_Dlg_Memo(QWidget* AOwner = nullptr);
    TQuarvoMemo* mem_Edit;
    bool IsRequired = false;
    // Characters the memo admits; -1 for no limit.
    int MaxLength = -1;

protected:
    // With IsRequired an empty text gives message 5908 as an error.
    bool CheckOK() override;

private:
    void LimitLength();
};

class TSelIsTwo : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TSelIsTwo(QWidget* AOwner = nullptr);
    TQuarvoRadioButton* RGTwo[2];
    QButtonGroup* RGTwoGroup;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    // After OK 1 or 2.
    int Choice = 0;
    void ButtonOKClick();
};

// True when OK changed the bits (then ABits takes them); closing any other way gives false.
bool ExecuteOptionsDialog(const QString& ACaption, const QStringList& ANames, quint32& ABits);
// True on OK with an entry chosen; AIndex takes the chosen index (preselected when >= 0).
bool ExecuteChooseNameDlg(quint16 ACaptionID, const QStringList& ANames, int& AIndex, const QPoint& APoint,
                          QWidget* AOwner = nullptr);
void ShowMemoDialog(const QString& ACaption, const QStringList& ALines, int AWidth, int AHeight);
void ShowMemoDialog(quint16 ACaptionID, const QStringList& ALines, int AWidth, int AHeight);
// True on OK, whatever the value; AValue becomes whether Yes is chosen.
bool ExecuteYesNoDialog(bool& AValue, const QString& ACaption, const QPoint& APoint);
// True when the chosen text differs from the in-text; only then it is written back.
bool ExecuteStringDropDownDialog(QString& AText, const QString& ACaption, const QStringList& AChoices,
                                 const QPoint& APoint);
// True when the confirmed text differs exactly from the in-text; AText then takes it without trailing blanks.
bool ExecuteMemoDialog(QString& AText, const QString& ACaption, bool ARequired, const QPoint& APoint,
                       int AMaxLength = -1);
// 0 when cancelled, else 1 or 2 for the chosen text.
int ExecuteTwoRadiosDialog(quint16 ACaptionID, quint16 AText1ID, quint16 AText2ID);

} // namespace quarvo
