// The label page of a data-sequence column's depth axis (TQClass_DepthAxisText): labels on or off, relative to the
// datum, following the object's inclination, their decimals and their font. "to Datum" and "Adjust inclination" are
// enabled only while labels are drawn; in an element that draws with the borehole angle "Adjust inclination" shows
// checked and stays disabled, and the stored flag is left as it is.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_DepthAxisText;
class TQClass_GraphicElementar;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

class TQFRM_DepthAxisText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_DepthAxisText, TQ3PropertyFrame)
public:
    explicit TQFRM_DepthAxisText(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_DepthAxisText* Text() const;

    TQuarvoCheckBox* CBDrawText;
    TQuarvoCheckBox* CBAbsTiefe;
    TQuarvoCheckBox* CBAngle;
    TQuarvoLabel* LBKomma;
    TQuarvoSpinEdit* EdKomma;
    TQuarvoLabel* LBFont;
    TQ3PropertyFrame* SubFrameFont = nullptr;
    // The nearest enclosing graphic element of the edited object.
    TQClass_GraphicElementar* ParentElementar = nullptr;

private:
    void UpdateEnabling();
    bool ElementUsesAngle() const;
};

} // namespace quarvo
