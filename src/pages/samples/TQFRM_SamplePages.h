// The pages of a sample column: which samples are shown, graphic or tabular drawing, the options of the graphic
// drawing, the label options and the label macro.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_QuarvoObject;
class TQClass_SampleDrawType;
class TQClass_SampleGraphic;
class TQClass_SampleSourceOptions;
class TQClass_SampleTextMacro;
class TQClass_SampleTextOptions;
class TQuarvoButton;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

// Probenarten (1), ProbenartenExl (2), ProbenartenField (3, empty for the default field), MFrameObjIndex (5, 1 to
// 65,000), SampleBeginField (6), SampleEndField (7); each 203.
class TQFRM_SampleSourceOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SampleSourceOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_SampleSourceOptions(QWidget* AOwner);
    // The common connection, the owning element and its current object.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SampleSourceOptions* Source() const;
    void SetHints();

    TQClass_GraphicElementar* GraphicElementar = nullptr;
    TQClass_QuarvoObject* CurrentObject = nullptr;
    // The first primary sign field of the current object's samples table; empty without an object.
    QString DefaultField;

    TQuarvoLabel* LBSed;
    TQuarvoLabel* LBArt;
    TQuarvoEdit* EDArten;
    TQuarvoLabel* LBField;
    TQuarvoCBDropDown* CBFields;
    TQuarvoRadioButton* RBInc;
    TQuarvoRadioButton* RBEx;
    TQuarvoLabel* LBSam;
    TQuarvoLabel* LBSamBeg;
    TQuarvoCBDropDown* CBSampleBeg;
    TQuarvoLabel* LBSamEnd;
    TQuarvoCBDropDown* CBSampleEnd;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;
};

// DrawType (1) and AutoXWide (2), each 202; a changed kind rebuilds the child nodes first.
class TQFRM_SampleDrawType : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SampleDrawType, TQ3PropertyFrame)
public:
    explicit TQFRM_SampleDrawType(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SampleDrawType* DrawType() const;

    TQuarvoImage* ImgGraphic;
    TQuarvoRadioButton* RBGraphic;
    TQuarvoImage* ImgTable;
    TQuarvoRadioButton* RBTable;
    TQuarvoCheckBox* CBAutoX;
};

// The graphic drawing (the options' SampleGraphic): SampleTRC (203 after its libraries loaded), colours, tags and
// intervals (201), legend and box (202), the symbol field (203).
class TQFRM_SampleGraphicOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SampleGraphicOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_SampleGraphicOptions(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SampleGraphic* Graphic() const;
    void SetCurrentLabel();

    TQClass_QuarvoObject* CurrentObject = nullptr;
    QString DefaultField;

    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* LBSelNorm;
    TQuarvoCheckBox* CBDrawColors;
    TQuarvoCheckBox* CBDrawTicks;
    TQuarvoCheckBox* CBDrawIntervall;
    TQuarvoCheckBox* CBLegend;
    TQuarvoLabel* LBKast;
    TQuarvoLabel* LBWidth;
    TQuarvoSpinEdit* EdWidth;
    TQuarvoLabel* LBHeight;
    TQuarvoSpinEdit* EDHeight;
    TQuarvoCheckBox* CBIntv;
    TQuarvoLabel* LBField;
    TQuarvoCBDropDown* CBFields;

private:
    void StandardChange();
};

// The label options (the text's SampleTextOptions): TextTRC (203, no library loaded), DrawData (202),
// AllowOverlapping (201), TextAlignTRC (202).
class TQFRM_SampleText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SampleText, TQ3PropertyFrame)
public:
    explicit TQFRM_SampleText(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SampleTextOptions* Options() const;
    void SetCurrentLabel();

    TQClass_QuarvoObject* CurrentObject = nullptr;

    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* LBSelNorm;
    TQuarvoLabel* LBLeftText;
    TQuarvoCheckBox* CBData;
    TQuarvoCheckBox* CBOverlapp;
    TQuarvoLabel* LBAusr;
    TQuarvoRadioButton* RBTop;
    TQuarvoRadioButton* RBCenter;
    TQuarvoRadioButton* RBBottom;
};

// TextType (1) and TextMacro (2), each 203; "Standard" writes the column's default macro.
class TQFRM_SampleTextMacro : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SampleTextMacro, TQ3PropertyFrame)
public:
    explicit TQFRM_SampleTextMacro(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SampleTextMacro* Macro() const;
    void SetStatus();
    void BTCreateClick();

    TQuarvoGroupBox* GBArt;
    TQuarvoRadioButton* RBDefault;
    TQuarvoRadioButton* RBUser;
    TQuarvoMemo* TextMemo;
    TQuarvoButton* BTCreate;

private:
    void TypeClick();
};

void RegisterSamplePages();

} // namespace quarvo
