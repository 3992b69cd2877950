// The list of outdated object types of a database being opened: one row per version option set with its error
// type, the two versions and the set's message in the interface language. It only informs.
#pragma once

#include "shell/Q3BForm.h"

class QLabel;
class QPushButton;

namespace quarvo {

class TQClass_ObjectTypeVersionOptionSets;
class TQuarvoCxTreeList;
class TQuarvoPanel;

class TDlgShowObjectTypeVersion : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowObjectTypeVersion(QWidget* AOwner = nullptr);
    void Fill(const TQClass_ObjectTypeVersionOptionSets& ASets);

    QLabel* lbl_Hint = nullptr;
    TQuarvoPanel* pan_OT = nullptr;
    QPushButton* ButtonOK = nullptr;
    TQuarvoCxTreeList* OTList = nullptr;
    const TQClass_ObjectTypeVersionOptionSets* ObjectTypeVersionOptionSets = nullptr;
};

// Nothing for a missing collection.
void ShowObjectTypeVersionDialog(TQ_Quarvo* AObjectTypeVersionOptionSets);

} // namespace quarvo
