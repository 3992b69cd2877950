// The property frame of a ground-description layer or sub-layer: depths in the view unit of the description, the
// ground unit and unit symbol (main layers), the kind of interbedding and the layer description text. A text the
// user wrote stays his: later changes of the layer's data only mark it as due for checking (BTUser); every other
// text is generated anew after each change. A bottom-depth change of a main layer reaches the next layer's text.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_UGL_Borehole;
class TQClass_UGL_Description;
class TQClass_UGL_Layer;
class TQClass_UGL_LayerData;
class TQClass_UGL_SubLayer;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;

class TQFRM_UGL_Layer : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_UGL_Layer, TQ3PropertyFrame)
public:
    explicit TQFRM_UGL_Layer(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Invalid for an empty interbedding code or one the interbedding dictionary rejects (5864).
    bool FrameIsValid(bool ShowErrorMessage) override;

    TQClass_UGL_Layer* Layer() const;
    TQClass_UGL_SubLayer* SubLayer() const;
    TQClass_UGL_Description* Description() const;

    TQClass_UGL_LayerData* ParentLayerData = nullptr;
    TQClass_UGL_Borehole* ParentUGL_Borehole = nullptr;
    bool IsMainLayer = false;

    TQuarvoPanel* DepthPanel;
    TQuarvoPanel* RadioPanel;
    TQuarvoRadioButton* RBAt;
    TQuarvoRadioButton* RBFromTo;
    TQuarvoPanel* FromPanel;
    TQuarvoLabel* LBFrom;
    TQuarvoSpinEdit* EDOK;
    TQuarvoLabel* LBm2;
    TQuarvoPanel* ToPanel;
    TQuarvoLabel* LBTo;
    TQuarvoSpinEdit* EDUK;
    TQuarvoLabel* LBm1;
    TQuarvoPanel* GroundUnitPanel;
    TQuarvoLabel* LBGUnit;
    TQuarvoEdit* EDGroundUnit;
    TQuarvoLabel* LBUSYM;
    TQuarvoButtonEdit* EDUnitSymbol;
    TQuarvoPanel* InterPanel;
    TQuarvoLabel* LB3;
    TQuarvoButtonEdit* EDInter;
    TQuarvoPanel* DescriptionPanel;
    TQuarvoButton* BTDesc;
    TQuarvoButton* BTUser;
    TQuarvoLabel* LBAuto;
    TQuarvoButton* BTXML;
    TQuarvoMemo* MDescription;
    TQuarvoPanel* SubLayerOptionPanel;
    TQuarvoCheckBox* CBPlotToGraphic;
    TQuarvoCheckBox* CBTransparentGraphic;

    void RBAtClick();
    void EDOKChange();
    void EDUKChange();
    void EDGroundUnitChange();
    void EDUnitSymbolChange();
    void EDInterChange();
    // The code search of the unit-symbol dictionary (one code) from the edit's text; OK puts the chosen code in.
    void EDUnitSymbolButtonClick();
    // The code search of the interbedding dictionary (several codes); "no" is passed wholly selected. OK puts the
    // returned text and selection in.
    void EDInterButtonClick();
    void MDescriptionChange();
    void BTDescClick();
    void BTUserClick();
    void CBPlotToGraphicClick();
    void CBTransparentGraphicClick();
    // A save dialog asks for the file name; then WriteDebugXMLFiles.
    void BTXMLClick();
    // Per translation standard 0, 8, 9, 31, 22, 25, 6, 2 and 42: the object's ground-description XML for it, as
    // AFileName without its extension + "_" + the number + ".xml". Nothing without an enclosing description.
    void WriteDebugXMLFiles(const QString& AFileName) const;

private:
    bool IsSampleDescription() const;
    bool UserDefined() const;
    bool MustCalc() const;
    QString DescriptionText() const;
    void ShowAtMode();
    void ShowDescriptionStatus();
    // The text checked (generated anew, or marked as due when user-written) and shown; then status, caption, 296.
    void AfterDataChange();
    void ShowDepth(TQuarvoSpinEdit& AEdit, double AValue, bool ADefined);
    // Red font on every control whose value differs from the compared object of the same class.
    void MarkCompareDifferences();
};

} // namespace quarvo
