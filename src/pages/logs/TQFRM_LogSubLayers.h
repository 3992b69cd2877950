// The pages of a log's components (sub-layers): whether they are drawn and whose object type's settings are edited
// (TQClass_SubLayers), the component areas and symbols of the object types that have them, and the restriction on
// which sub-layers count. Lengths are stored in tenths of a millimetre and shown in millimetres.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_SubLayers;
class TQClass_SubLayersAreas;
class TQClass_SubLayersSymbols;
class TQClass_SubLayersVELTANParams;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// DrawSubLayers (1, posts 203) and the object type whose settings apply (ConfigType, 2, posts nothing).
class TQFRM_LogSubLayers : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogSubLayers, TQ3PropertyFrame)
public:
    explicit TQFRM_LogSubLayers(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SubLayers* SubLayers() const;

    TQuarvoCheckBox* CBDrawSubLayers;
    TQuarvoLabel* LBConfig;
    TQuarvoCBDropDownList* CBLocTypes;
};

// The areas of the five area classes: DrawLayers (1) and XOffset (4); both post 201, also for an object of another
// class, which is never written.
class TQFRM_LogSubLayersArea : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogSubLayersArea, TQ3PropertyFrame)
public:
    explicit TQFRM_LogSubLayersArea(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The object when it is of one of the five area classes; none otherwise.
    TQClass_SubLayersAreas* Areas() const;

    TQuarvoCheckBox* CBDrawSubLayersAreas;
    TQuarvoLabel* LBOffset;
    TQuarvoSpinEdit* EDOffset;
};

// The symbols of the two symbol classes: DrawSymbols (1), XWide (3), YWide (4), XOffset (5); each posts 201.
class TQFRM_LogSubLayersSymbol : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogSubLayersSymbol, TQ3PropertyFrame)
public:
    explicit TQFRM_LogSubLayersSymbol(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    // The object when it is of one of the two symbol classes; none otherwise.
    TQClass_SubLayersSymbols* Symbols() const;

    TQuarvoCheckBox* CBDrawSymbols;
    TQuarvoLabel* LBS;
    TQuarvoLabel* LBX;
    TQuarvoSpinEdit* EDX;
    TQuarvoLabel* LBY;
    TQuarvoSpinEdit* EDY;
    TQuarvoLabel* LBOffset;
    TQuarvoSpinEdit* EDOffset;
};

// The restriction (TQClass_SubLayersVELTANParams): MaxAnzahl (1), MinProzent (2), MinBlockHeight (3, whole
// millimetres); each posts 203.
class TQFRM_LogSubLayersPADRUNParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LogSubLayersPADRUNParams, TQ3PropertyFrame)
public:
    explicit TQFRM_LogSubLayersPADRUNParams(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SubLayersVELTANParams* Params() const;

    TQuarvoLabel* LB0;
    TQuarvoLabel* LB1;
    TQuarvoSpinEdit* EDAnzahl;
    TQuarvoLabel* LB2;
    TQuarvoSpinEdit* EDMenge;
    TQuarvoLabel* LB3;
    TQuarvoSpinEdit* EDHeight;
};

} // namespace quarvo
