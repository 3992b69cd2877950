// The inclination page of a vertical scale (TQClass_ScaleParamsAngle): the data field that holds the angle, chosen
// from the field names of the element's site object or typed, the adjusted display and whether 0° is vertical or
// horizontal. Everything is stored in the nearest scale above the bound object, and every change posts 207.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QComboBox;

namespace quarvo {

class TQClass_LoadedQuarvoObject;
class TQClass_ScaleParams;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoRadioButton;

class TQFRM_ScaleParamsAngle : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ScaleParamsAngle, TQ3PropertyFrame)
public:
    explicit TQFRM_ScaleParamsAngle(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoLabel* LBAngle = nullptr;
    QComboBox* CBAngle = nullptr;
    TQuarvoRadioButton* RBVer = nullptr;
    TQuarvoRadioButton* RBHor = nullptr;
    TQuarvoCheckBox* CBUseAngle = nullptr;

    // The nearest scale above the bound object; not owned.
    TQClass_ScaleParams* ScaleParams = nullptr;
    // The loaded site object of the nearest graphic element above the scale; none without element. Not owned.
    TQClass_LoadedQuarvoObject* CurrentObject = nullptr;
};

void RegisterScaleAnglePage();

} // namespace quarvo
