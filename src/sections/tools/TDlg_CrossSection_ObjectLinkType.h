// The question whether a section keeps its objects' data in the graphic (embedded, static) or only links them
// (dynamic): the section's finish dialog. Modal, centred over its parent, caption "Options".
#pragma once

#include "shell/Q3BForm.h"

class QPushButton;

namespace quarvo {

class TQ_Quarvo;
class TQuarvoLabel;
class TQuarvoRadioButton;

class TDlg_CrossSection_ObjectLinkType : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_CrossSection_ObjectLinkType(QWidget* AOwner = nullptr);

    // The link button when ALinkToObjects, else the embed button, which is enabled only with AAllowEmbedd.
    void Setup(bool AAllowEmbedd, bool ALinkToObjects);
    bool LinkChosen() const;

    TQuarvoRadioButton* RBEmbedd = nullptr;
    TQuarvoLabel* LBEmbedd = nullptr;
    TQuarvoRadioButton* RBLink = nullptr;
    TQuarvoLabel* LBLink = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};

// The section's finish dialog over the active window: true on OK with ALinkToObjects the link button's state;
// false on cancel, ALinkToObjects unchanged.
bool ExecuteObjectLinkTypeDialog(TQ_Quarvo* Sender, bool AAllowEmbedd, bool& ALinkToObjects);

} // namespace quarvo
