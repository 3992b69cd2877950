// The pages of a log's document pictures: scaling, horizontal detail and alignment of the pictures
// (TQFRM_LogBoreholeDocuments, on TQClass_LogBoreholeDocuments) and the header taken from the document
// (TQFRM_LogBoreholeDocumentsHeader). Both offer editing in a dialog without immediate graphic update.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QSlider;

namespace quarvo {

class TQClass_LogBoreholeDocuments;
class TQClass_LogBoreholeDocumentsHeader;
class TQuarvoCaptionPanel;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// MaxWidthScale (1), AlignFull (9), DisplayStatic (2), PosLeft/PosRight (3, 4) and Align (7) post 202; CutLeft (6),
// by track bar or edit, posts 201. The detail position ranges from 0 to the run-time MaxCutLeft, which the log sets
// while it draws: a refresh with code 7 after a repaint takes the new range.
class TQFRM_LogBoreholeDocuments : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogBoreholeDocuments, TQ3PropertyFrame)
public:
    explicit TQFRM_LogBoreholeDocuments(QWidget* AOwner);
    void SetupEdits() override;
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogBoreholeDocuments* Documents() const;

    TQuarvoCheckBox* cbx_MaxWidthScale;
    TQuarvoCheckBox* cbx_AlignFull;
    TQuarvoCheckBox* cbx_DisplayStatic;
    TQuarvoLabel* lbl_PosLeft;
    TQuarvoSpinEdit* tbx_PosLeft;
    TQuarvoLabel* lbl_PosRight;
    TQuarvoSpinEdit* tbx_PosRight;
    TQuarvoLabel* lbl_CutLeft;
    QSlider* TrackCutLeft;
    TQuarvoLabel* lbl_CutLeft2;
    TQuarvoSpinEdit* tbx_CutLeft;
    TQuarvoCaptionPanel* pan_Align;
    TQuarvoRadioButton* rbt_AlignLeft;
    TQuarvoRadioButton* rbt_AlignCenter;
    TQuarvoRadioButton* rbt_AlignRight;

private:
    void SetupDetail();
    void SetStatus();
    void ShowTrackPosition(int APosition);
};

// DrawHeader (1) and RepeatHeader (2) post 201; UserSelection (3) and PosTop/PosBottom (4, 5) 202.
class TQFRM_LogBoreholeDocumentsHeader : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogBoreholeDocumentsHeader, TQ3PropertyFrame)
public:
    explicit TQFRM_LogBoreholeDocumentsHeader(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_LogBoreholeDocumentsHeader* Header() const;

    TQuarvoCheckBox* cbx_DrawHeader;
    TQuarvoCheckBox* cbx_RepeatHeader;
    TQuarvoCheckBox* cbx_UserSelection;
    TQuarvoLabel* lbl_PosTop;
    TQuarvoSpinEdit* tbx_PosTop;
    TQuarvoLabel* lbl_PosBottom;
    TQuarvoSpinEdit* tbx_PosBottom;
    TQuarvoLabel* lbl_Pixel;

private:
    void SetStatus();
};

void RegisterLogDocumentPages();

} // namespace quarvo
