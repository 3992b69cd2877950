// The page of one favoured layout of a query or object: the layout or layout-list file (a file below the
// program-data folder stored with "$%QUARVOROOT$" in its place), for a layout list the name of the layout or report
// inside it, and the start-layout switch. The page posts no change codes; a changed file or name refreshes the
// node's caption and image only.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QCheckBox;

namespace quarvo {

class TQClass_FavouredLayout;
class TQuarvoButtonEdit;
class TQuarvoLabel;

class TQFRM_FavouredLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_FavouredLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_FavouredLayout(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_FavouredLayout* FavouredLayout() const;
    // The name field only for a layout list (".QLL", any letter case).
    void EnableName();
    void EDFileButtonClick();
    void EDFileChange();
    void EDNameButtonClick();
    void EDNameChange();
    void CBStartClick();

    TQuarvoLabel* LB1 = nullptr;
    TQuarvoButtonEdit* EDFile = nullptr;
    TQuarvoLabel* LB2 = nullptr;
    TQuarvoButtonEdit* EDName = nullptr;
    QCheckBox* CBStart = nullptr;
};

// The chosen file with every occurrence of the program-data folder (without its trailing delimiter, any letter
// case) replaced by "$%QUARVOROOT$".
QString FavouredLayoutStoredFileName(const QString& AFileName);

} // namespace quarvo
