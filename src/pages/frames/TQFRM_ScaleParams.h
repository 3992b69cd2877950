// The pages of the scales: the vertical scale of an object frame or section (scale 1 : n, how it adapts, the
// displayed interval, the page break and the dynamic ground level) and the bar settings of a map's scale bar
// (main divisions, alignment). Every handler writes one property and posts 206 (scale) or 207 (interval) on the
// scale page, 201 (divisions) or 202 (alignment) on the bar page; nothing runs while a page fills its controls.
// The interval and the page break are edited in their pop-ups only, never typed into the page.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_LoadedQuarvoObject;
class TQClass_ScaleBar;
class TQClass_ScaleParams;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoNumericEdit;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_ScaleParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ScaleParams, TQ3PropertyFrame)
public:
    explicit TQFRM_ScaleParams(QWidget* AOwner);
    // In this order: scale, "Auto correct", "Fit to page", the field list of the frame's first object (its general
    // data), the field, the interval, the paper unit, the automatic end into RangeTo while AutoRange is on (posting
    // nothing), the page break, the ground level; then SetStatus.
    void SetupEdits() override;
    // Kind 2 loads the page again; other kinds as the base.
    void RefreshPropertyFrameData(int Param) override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ScaleParams* Params() const;

    // The enable rules: a "read from" field disables scale, "Auto correct" and "Fit to page"; otherwise the scale
    // needs "Fit to page" off and the two need both page-break modes off; the two page-break modes exclude each
    // other; the scale steps by 10.
    void SetStatus();
    // The deepest element of the nearest enclosing group; 0 without one.
    double AutoRangeEnd() const;
    // The interval pop-up below the interval label; whatever it answers, the values go back into the object and
    // the page, 207 is posted and the focus returns to the property tree.
    void ExecuteRangeDialog(quint8 ADefField);
    // The page-break pop-up below the page-break label: a change is stored with 206; a refusal with no stored
    // depth switches the break off without a post.
    void ExecutePageWrap();
    // The number dialog on the scale: OK stores the rounded value, reloads the page and posts 206.
    void REScaleClick();

    TQuarvoGroupBox* GBScale;
    TQuarvoLabel* LBPaperUnit;
    TQuarvoCBDropDownList* ddl_ScalePaperUnit;
    TQuarvoLabel* LBScale;
    TQuarvoSpinEdit* REScale;
    TQuarvoLabel* LBScaleUnit;
    TQuarvoCheckBox* CBFitToPage;
    TQuarvoCheckBox* CBAutoScale;
    TQuarvoLabel* LBHeadFields;
    TQuarvoCBDropDown* CBHeadFields;
    TQuarvoGroupBox* GBRange;
    TQuarvoLabel* LBRange;
    TQuarvoLabel* LBVon;
    TQuarvoNumericEdit* REVon;
    TQuarvoLabel* LBBis;
    TQuarvoNumericEdit* REBis;
    TQuarvoCheckBox* CBAutoRange;
    TQuarvoLabel* LBBreak;
    TQuarvoCheckBox* CBUserBreak;
    TQuarvoLabel* LBAt;
    TQuarvoNumericEdit* REBreak;
    TQuarvoCheckBox* CBAutoBreak;
    TQuarvoCheckBox* CBNullBase;

private:
    // The loaded first object of the enclosing frame, for the field list; none without one.
    TQClass_LoadedQuarvoObject* FFirstObject = nullptr;
};

class TQFRM_ScaleBar : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ScaleBar, TQ3PropertyFrame)
public:
    explicit TQFRM_ScaleBar(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_ScaleBar* Bar() const;

    TQuarvoLabel* LBDividers;
    TQuarvoSpinEdit* ED_DividerCount;
    TQuarvoGroupBox* GBAlign;
    TQuarvoRadioButton* RBLeft;
    TQuarvoRadioButton* RBRight;
};

} // namespace quarvo
