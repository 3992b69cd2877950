// The labelling pages of a well-construction column: what is labelled with which standard, depth alignment and font
// (the well text), one of the five text columns with its macro and tick alignment, and the piezometers.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_Piezometer;
class TQClass_Piezometers;
class TQClass_QuarvoObject;
class TQClass_WellTableText;
class TQClass_WellText;
class TQClass_WellTextOptions;
class TQFRM_FontBasic;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// The options of the well text: DrawDepth, AbsoluteDepth, DrawData (202), UseObjectAngle, TextTRC, DepthAlign (203);
// the font through "SubFrameFont".
class TQFRM_WellText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WellText, TQ3PropertyFrame)
public:
    explicit TQFRM_WellText(QWidget* AOwner);
    // The common connection, the owning element and its loaded object, the font to the sub-page.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_WellText* Text() const;
    TQClass_WellTextOptions* Options() const;
    // "to Datum" and "Adjust inclination" only with the depth labelled; the latter never while the element draws
    // the borehole inclined.
    void SetStatus();
    void SetCurrentLabel();

    TQClass_GraphicElementar* GraphicElementar = nullptr;
    TQClass_QuarvoObject* CurrentObject = nullptr;

    TQuarvoLabel* LBLeftText;
    TQuarvoCheckBox* CBDepth;
    TQuarvoCheckBox* CBDepthAbs;
    TQuarvoCheckBox* CBAngle;
    TQuarvoCheckBox* CBData;
    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* LBSelNorm;
    TQuarvoLabel* LBAusr;
    TQuarvoRadioButton* RBAlignAuto;
    TQuarvoRadioButton* RBTop;
    TQuarvoRadioButton* RBCenter;
    TQuarvoRadioButton* RBBottom;
    TQuarvoLabel* LBFont;
    TQFRM_FontBasic* SubFrameFont;

private:
    // Inclined drawing of the owning element.
    bool AngleInGraphic() const;
};

// One text column: DrawText, TextType, TextMacro (one CR per line break) and TickAlign, each 203.
class TQFRM_WellTableText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WellTableText, TQ3PropertyFrame)
public:
    explicit TQFRM_WellTableText(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_WellTableText* Column() const;
    // Memo and build button with the user macro; the tick group off for the filter information.
    void SetStatus();
    // The macro editor on the memo's text; on OK the memo takes the result.
    void BTCreateClick();

    TQuarvoGroupBox* GBArt;
    TQuarvoCheckBox* CBDrawText;
    TQuarvoRadioButton* RBDefault;
    TQuarvoRadioButton* RBUser;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;
    TQuarvoGroupBox* GBAlign;
    TQuarvoRadioButton* RBAAuto;
    TQuarvoRadioButton* RBARand;
    TQuarvoRadioButton* RBAMitte;

private:
    void TypeClick();
};

// AutoOffsets (1, 201).
class TQFRM_WellPiezometers : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WellPiezometers, TQ3PropertyFrame)
public:
    explicit TQFRM_WellPiezometers(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_Piezometers* Piezometers() const;

    TQuarvoCheckBox* CBAutoRTDist;
};

// DrawPiezometer (1, 203) and PiezometerOffset (2, tenths of a millimetre, 201).
class TQFRM_WellPiezo : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_WellPiezo, TQ3PropertyFrame)
public:
    explicit TQFRM_WellPiezo(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_Piezometer* Piezometer() const;

    TQuarvoCheckBox* CBDrawRT;
    TQuarvoLabel* LBAbst;
    TQuarvoSpinEdit* EDAbst;
};

} // namespace quarvo
