// The pages of a picture's effects: the switch of all effects (TQFRM_PictureEffects, 216, which also shows or hides
// the four effect nodes), the shadow (217; its offsets 202 and its transparency 201), the colouring (218), the
// vignette (219), the transparency (220), and the URL option of the picture's data source (203).
//
// The track bars show their value in the label above them: the text, " (", the value read back from the object
// after storing, and "):".
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QSlider;

namespace quarvo {

class TQuarvoCheckBox;
class TQuarvoGDIComboBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_PictureEffects : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureEffects, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureEffects(QWidget* AOwner);
    void SetupEdits() override;
    TQuarvoCheckBox* CBUseEffects = nullptr;
};

class TQFRM_PictureEffectShadow : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureEffectShadow, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureEffectShadow(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoCheckBox* CBDrawShadow = nullptr;
    TQuarvoLabel* LBS = nullptr;
    TQuarvoSpinEdit* EDX = nullptr;
    TQuarvoSpinEdit* EDY = nullptr;
    TQuarvoLabel* LBT = nullptr;
    QSlider* TBAlpha = nullptr;
    TQuarvoLabel* LBC = nullptr;
    TQuarvoGDIComboBox* ColorBox = nullptr;

private:
    void ShowValueLabel();
};

class TQFRM_PictureEffectColoring : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureEffectColoring, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureEffectColoring(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoCheckBox* CBColoring = nullptr;
    TQuarvoLabel* LBHue = nullptr;
    QSlider* TBHue = nullptr;
    TQuarvoLabel* LBSat = nullptr;
    QSlider* TBSat = nullptr;
    TQuarvoLabel* LBBri = nullptr;
    QSlider* TBBri = nullptr;

private:
    void ShowValueLabels();
};

class TQFRM_PictureEffectVignette : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureEffectVignette, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureEffectVignette(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoCheckBox* CBDrawVignette = nullptr;
    TQuarvoLabel* LBD = nullptr;
    TQuarvoSpinEdit* EDD = nullptr;
    TQuarvoLabel* LBP = nullptr;
};

class TQFRM_PictureEffectTransparency : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureEffectTransparency, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureEffectTransparency(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoCheckBox* CBUseTransparency = nullptr;
    TQuarvoLabel* LBT = nullptr;
    QSlider* TBTransp = nullptr;

private:
    void ShowValueLabel();
};

class TQFRM_PictureCreateFromURL : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PictureCreateFromURL, TQ3PropertyFrame)
public:
    explicit TQFRM_PictureCreateFromURL(QWidget* AOwner);
    void SetupEdits() override;
    TQuarvoCheckBox* CBCreate = nullptr;
};

// A track bar's value label: the text, " (", the value and "):".
QString EffectValueLabel(quint16 AText, int AValue);

void RegisterPictureEffectPages();

} // namespace quarvo
