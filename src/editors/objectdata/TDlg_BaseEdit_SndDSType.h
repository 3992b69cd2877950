// The type and name of a data sequence: the user picks a configured data-sequence type and one of its names, or,
// user-defined, types a free name (without a measurement unit); for a design profile also its depth boundaries.
#pragma once

#include "base/Q3_TC.h"
#include "editors/objectdata/TDlg_SndProfileName.h"

#include <memory>

namespace quarvo {

class TQClass_DataSequenceTypes;
class TQClass_DataSequenceTypesHolder;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoRadioButton;

class TDlg_BaseEdit_SndDSType : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlg_BaseEdit_SndDSType(QWidget* AOwner = nullptr);
    ~TDlg_BaseEdit_SndDSType() override;

    // The types of the kind from the holder, the start name and the design-profile kind. Without types the
    // user-defined choice is checked and fixed; the depth group shows only for kind 2 and not for a rename.
    void Setup(const TQClass_DataSequenceTypesHolder* AHolder, int ASNDType, const QString& AName,
               TSVO_DesignProfilType ADPType);
    // The drop-downs again from the types, or cleared for a user-defined name.
    void Refresh();
    // Choosing a type fills its names and takes the first.
    void ChooseType(int AIndex);
    // The trimmed name: empty 1643; equal to OldName ends as cancelled; in use 1644; else OK.
    void ButtonOKClick();

    TDataSequenceNamePanel Names;
    TQuarvoLabel* lbl_DisplayName;
    TQuarvoCBDropDownList* dd_Names;
    TQuarvoCheckBox* cbx_User;
    TQuarvoGroupBox* GBDepthB;
    TQuarvoRadioButton* RBSingleLayer;
    TQuarvoRadioButton* RBDoubleLayer;
    TQuarvoRadioButton* RBUser;

    const TStringList* CompareNameList = nullptr;
    QString OldName;
    QString Name;
    TSVO_DesignProfilType DPType = TSVO_DesignProfilType::dpt_user;

private:
    std::unique_ptr<TQClass_DataSequenceTypes> DataSequenceTypes;
    bool FInFormShow = false;
};

// The caption of the text number, the types of the kind from the holder. True only when the name changed, with the
// name in AName and the design-profile kind in ADPType.
bool ExecuteSndDSTypeDlg(const TStringList& ACompareNameList, int ACaption,
                         const TQClass_DataSequenceTypesHolder* AHolder, QString& AName, int ASNDType,
                         TSVO_DesignProfilType& ADPType);

} // namespace quarvo
