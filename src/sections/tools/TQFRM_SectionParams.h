// The property page of a cross-section's parameters: horizontal, vertical and ground-level scales, the paper
// position, the automatic page layout and the display of the smallest DIN paper that holds the section.
//
// Every change is written at once and reported with code 228 (293 when the automatic page layout is switched off);
// the refresh code 8 recomputes the size and paper display. Without a section above the parameters the size
// display shows 0 and the paper display A5.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QGroupBox;

namespace quarvo {

class TQClass_Section;
class TQClass_SectionParams;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// The paper display of a section of ALength by AHeight tenths of millimetres: "A4 Landscape ( 29.7 x 21.0 cm )",
// ">A0 ( L x H cm )" with the section's own size, or text 1371 "Cannot be displayed !".
QString SectionPaperSizeText(qint32 ALength, qint32 AHeight);

class TQFRM_SectionParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SectionParams, TQ3PropertyFrame)
public:
    explicit TQFRM_SectionParams(QWidget* AOwner);

    void SetupEdits() override;
    // 8: the size and paper display again; 0: SetupEdits.
    void RefreshPropertyFrameData(int Param) override;
    // Horizontal 25000, vertical 100, ground level 100 (disabled), position 4 and 5, automatic page, "A3".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;

    TQClass_SectionParams* Params() const;
    // The section above the parameters; none.
    TQClass_Section* Section() const;
    void RefreshSizeDisplay();

    QGroupBox* GBS = nullptr;
    TQuarvoLabel* ST4LBHorscale = nullptr;
    TQuarvoSpinEdit* ST4REHorScale = nullptr;
    TQuarvoLabel* ST4LBSLC = nullptr;
    TQuarvoLabel* ST4LBVerScale = nullptr;
    TQuarvoSpinEdit* ST4REVerScale = nullptr;
    TQuarvoLabel* ST4LBSHC = nullptr;
    TQuarvoCheckBox* CBAltS = nullptr;
    TQuarvoLabel* LBAltS = nullptr;
    TQuarvoSpinEdit* REScaleAlt = nullptr;
    QGroupBox* GBP = nullptr;
    TQuarvoSpinEdit* ST4REPosX = nullptr;
    TQuarvoSpinEdit* ST4REPosY = nullptr;
    QGroupBox* GBPage = nullptr;
    TQuarvoCheckBox* CBKPage = nullptr;
    TQuarvoLabel* ST4Min = nullptr;
    TQuarvoLabel* ST4LBMinT = nullptr;

private:
    void HorScaleChange();
    void VerScaleChange();
    void AltScaleCheck();
    void AltScaleChange();
    void PositionChange();
    void PageChange();
};

} // namespace quarvo
