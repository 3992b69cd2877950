// The measuring-point assignment dialog of the measurement editor: the user picks the measuring point to which the
// selected records move or are copied. OK is enabled once an entry was clicked; the kind (0 move, 1 copy) follows
// the radio buttons and is reported also after Cancel.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQuarvoButton;
class TQuarvoLabel;
class TQuarvoListBox;
class TQuarvoRadioButton;
class TStringList;

class TDlg_MesEdit_MesPointLink : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_MesEdit_MesPointLink(QWidget* AOwner = nullptr);

    TQuarvoLabel* LabExplain;
    TQuarvoListBox* MesPointList;
    TQuarvoRadioButton* RdB_Option1;
    TQuarvoRadioButton* RdB_Option2;
    TQuarvoButton* BtnOk;
    TQuarvoButton* BtnCancel;
    TQuarvoButton* BtnHelp;

    void SetEntries(const TStringList& AEntries);
    // The sample entries of the dialog's picture for the help.
    void SetHelpPictureEntries();
    void MesPointListClick();
    // 0 move, 1 copy.
    int Kind() const;
};

// The index of the chosen entry on OK, else -1; AKind is 0 for move and 1 for copy, also after Cancel.
int ExecuteMesPointLinkDlg(const TStringList& AEntries, int& AKind);

} // namespace quarvo
