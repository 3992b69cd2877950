// The input-mask choice of the object data editor: the offered masks of a mask type in a list, with the display
// size (normal or enlarged) that the editor keeps per user. OK loads the chosen mask afresh into the mask
// registration's cache and writes the size choice.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

class QDialogButtonBox;

namespace quarvo {

class TQClass_Mask;
class TQuarvoButton;
class TQuarvoGroupBox;
class TQuarvoListView;
class TQuarvoRadioButton;
class TStringList;

class TDlgSelMaske : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlgSelMaske(QWidget* AOwner = nullptr);
    ~TDlgSelMaske() override;

    void SetControlText() override;
    // The lines "name [descriptor]"; the mask last used for the type is selected, else the first.
    void SetMasks(const TStringList& AMasks, TQuarvoMaskType AMaskType);
    // With a selected mask: unloads and loads it again for the type into LMask, writes the size choice and ends
    // with OK. Nothing without a selection; a failing load raises and the dialog stays open.
    void ButtonOKClick();

    TQuarvoListView* DescView;
    TQuarvoGroupBox* GB;
    TQuarvoRadioButton* RB1;
    TQuarvoRadioButton* RB2;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;

    TQuarvoMaskType MskType = TQuarvoMaskType::qmaskt_GeneralData;
    // The loaded mask (owned by the mask registration); none until OK.
    TQClass_Mask* LMask = nullptr;
    QString InputCategoryName;
};

// Lets the user choose one of the masks (lines "name [descriptor]") of the type. Without masks: text 3011 with the
// category in single quotes and 3031, or 2679 without a category (caption 2279), and none. The loaded mask on OK,
// else none.
TQClass_Mask* SelectInputMaskDialog(const TStringList& AMasks, TQuarvoMaskType AMaskType,
                                    const QString& AInputCategoryName);

} // namespace quarvo
