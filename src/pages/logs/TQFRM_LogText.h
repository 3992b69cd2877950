// The pages of a log's texts: what is written beside the column and how it is placed (TQFRM_LogTextOptions, on the
// options of a TQClass_LogText), and the kind of text with its text macro (TQFRM_LogTextMacro).
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_Log;
class TQClass_LogTextMacro;
class TQClass_LogTextOptions;
class TQClass_QuarvoObject;
class TQuarvoButton;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// DrawDepth (2), AbsoluteDepth (3), SetDecimals (10), Decimals (11), DrawData (4), TextOnLayerBottomOnly (8) and
// TextAlignTRC (6) post 202; UseObjectAngle (9) 201; DepthRelatedComponents (5) and TextTRC (1) 203. Depth
// related remarks put the text on top of the layer. An element that draws the inclination shows "Adjust
// inclination" checked and disabled; a log drawn as a table disables the depth group.
class TQFRM_LogTextOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogTextOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_LogTextOptions(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogTextOptions* Options() const;
    // The enabled states from the stored options, the log's drawing type and the element's inclination.
    void SetStatus();

    TQClass_GraphicElementar* GraphicElementar = nullptr;
    TQClass_QuarvoObject* CurrentObject = nullptr;
    TQClass_Log* Log = nullptr;

    TQuarvoLabel* LBLeftText;
    TQuarvoCheckBox* CBDepth;
    TQuarvoCheckBox* CBDepthAbs;
    TQuarvoCheckBox* CBAngle;
    TQuarvoCheckBox* CBSetDec;
    TQuarvoSpinEdit* EdDecimals;
    TQuarvoCheckBox* CBData;
    TQuarvoCheckBox* CBComp;
    TQuarvoCheckBox* CBOnlyBottom;
    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* LBSelNorm;
    TQuarvoLabel* LBAusr;
    TQuarvoRadioButton* RBAlignAuto;
    TQuarvoRadioButton* RBTop;
    TQuarvoRadioButton* RBCenter;
    TQuarvoRadioButton* RBBottom;

private:
    bool ElementUsesAngle() const;
    void SetCurrentLabel();
};

// TextType (1) by four buttons, TextMacro (2) in the memo (a CR per line break), IgnoreBackSlashInDBFields (3,
// inverted), IgnoreUnknownFields (5), Reduce (4); each posts 203. Any type but the user macro replaces the macro by
// the log's default one; memo and macro editor are enabled only for the user macro.
class TQFRM_LogTextMacro : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogTextMacro, TQ3PropertyFrame)
public:
    explicit TQFRM_LogTextMacro(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_LogTextMacro* Macro() const;
    // The default macro of the drawing log for the current type; empty without a drawing log.
    QString DefaultMacro() const;

    TQuarvoGroupBox* GBArt;
    TQuarvoRadioButton* RBKlar;
    TQuarvoRadioButton* RBCode;
    TQuarvoRadioButton* RBDIN;
    TQuarvoRadioButton* RBUser;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;
    TQuarvoCheckBox* CBUseBS;
    TQuarvoLabel* LBUseBS;
    TQuarvoCheckBox* CBIgnoreUnkown;
    TQuarvoLabel* LBIgnoreUnkown;
    TQuarvoCheckBox* CBReduce;
    TQuarvoLabel* LBReduce;

private:
    void SetStatus();
    void TypeClick();
};

void RegisterLogTextPages();

} // namespace quarvo
