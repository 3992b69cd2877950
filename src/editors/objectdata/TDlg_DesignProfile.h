// The name and the depth boundaries of a new design profile, with the proposals of the dictionary "Q1SNDNAM".
#pragma once

#include "editors/objectdata/TDlg_SndProfileName.h"

namespace quarvo {

class TQuarvoGroupBox;
class TQuarvoRadioButton;

class TDlg_DesignProfile : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlg_DesignProfile(QWidget* AOwner = nullptr);
    ~TDlg_DesignProfile() override;

    // The trimmed name: empty 1643, in use 1644; else AName and OK.
    void ButtonOKClick();
    // 0 user-defined, 1 single layer boundaries, 2 double layer boundaries.
    int DepthKind() const;

    TDataSequenceNamePanel Names;
    TQuarvoGroupBox* GBDepthB;
    TQuarvoRadioButton* RBSingleLayer;
    TQuarvoRadioButton* RBDoubleLayer;
    TQuarvoRadioButton* RBUser;
    const TStringList* CompareNameList = nullptr;
    QString AName;
};

// ADisableDepth disables the depth choice. True on OK with the name and the depth kind.
bool ExecuteDesignProfileDlg(const TStringList& ACompareNameList, bool ADisableDepth, QString& AName,
                             int& ADepthKind);

} // namespace quarvo
