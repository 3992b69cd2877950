// The name of a data sequence, new or renamed, with the proposals of a names dictionary. Also the name check that
// the design-profile and data-sequence type dialogs share.
#pragma once

#include "shell/Q3BForm.h"

#include <functional>

class QGridLayout;
class QHBoxLayout;

namespace quarvo {

class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;
class TStringList;

// A name field holds at most 40 characters less the table prefix "_DPLE:".
inline constexpr int DataSequenceNameLength = 34;

// True for a name that is not empty and not among the names in use (exact match); otherwise the message 1643 or
// 1644 (caption 1635, warning) and false.
bool CheckNewDataSequenceName(const QString& AName, const TStringList& ACompareNameList);

// The proposal list, the parameter and name labels and the name edit of the naming dialogs.
class TDataSequenceNamePanel {
public:
    TDataSequenceNamePanel(QWidget* AParent, int AMaxLength);
    // The default long texts of the dictionary as proposals; choosing one copies it into the name.
    void LoadProposals(const QString& ADictionary);
    // The proposals above the name, each behind its label.
    QGridLayout* NewLayout() const;

    TQuarvoLabel* LBParam;
    TQuarvoCBDropDownList* EDF_Names;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
};

// The OK and Cancel buttons of a naming dialog, right-aligned: OK (the default) runs AOnOK, Cancel closes the
// dialog cancelled.
QHBoxLayout* NewNameDialogButtons(TQuarvoSubForm* ADialog, std::function<void()> AOnOK);

class TDlg_SndProfileName : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlg_SndProfileName(QWidget* AOwner = nullptr);
    ~TDlg_SndProfileName() override;

    // The trimmed name: empty 1643; equal to OldName ends as cancelled; in use 1644; else OK.
    void ButtonOKClick();

    TDataSequenceNamePanel Names;
    const TStringList* CompareNameList = nullptr;
    QString SndNameDict;
    QString OldName;
    QString AName;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    bool FProposalsLoaded = false;
};

// The caption of the text number (2202, 2203 or 2174), the proposals of the dictionary. True only when the name
// changed, with the new name in AName.
bool ExecuteSndProfileNameDlg(const TStringList& ACompareNameList, int ACaption, const QString& ASndNameDict,
                              QString& AName);

} // namespace quarvo
