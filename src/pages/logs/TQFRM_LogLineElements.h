// The pages of a log column's drawn line elements: the centre and termination lines (TQFRM_LogLines), the plasticity
// line (TQFRM_LogPlasticity) and the filter sections (TQFRM_LogFilters). The owned lines are edited by line
// sub-pages, which post their own codes.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_LogFilters;
class TQClass_LogLines;
class TQClass_LogPlasticity;
class TQFRM_BasicLineHorz;
class TQuarvoBevel;
class TQuarvoCheckBox;
class TQuarvoLabel;

// DrawLines (1) posts 201; it is the only switch of both lines.
class TQFRM_LogLines : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogLines, TQ3PropertyFrame)
public:
    explicit TQFRM_LogLines(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_LogLines* Lines() const;

    TQuarvoCheckBox* CBDrawLines;
    TQuarvoLabel* LBCenter;
    TQFRM_BasicLineHorz* SubFrameCenter;
    TQuarvoBevel* BV2;
    TQuarvoLabel* LBBottom;
    TQFRM_BasicLineHorz* SubFrameBottom;
};

// DrawPlasticity (1) and ShowInLegend (3) post 201; the legend box is enabled only while the line is drawn.
class TQFRM_LogPlasticity : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogPlasticity, TQ3PropertyFrame)
public:
    explicit TQFRM_LogPlasticity(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogPlasticity* Plasticity() const;

    TQuarvoCheckBox* CBDrawPlasticity;
    TQuarvoCheckBox* CBLegend;
    TQuarvoLabel* LBType;
    TQFRM_BasicLineHorz* SubFrameType;

private:
    void SetStatus();
};

// DrawFilters (1) posts 201.
class TQFRM_LogFilters : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogFilters, TQ3PropertyFrame)
public:
    explicit TQFRM_LogFilters(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_LogFilters* Filters() const;

    TQuarvoCheckBox* CBDrawFilters;
};

void RegisterLogLineElementPages();

} // namespace quarvo
