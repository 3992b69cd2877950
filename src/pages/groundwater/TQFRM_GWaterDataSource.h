// The data source of a groundwater element (TQClass_GWaterSource): the layer table the levels are read from and,
// inside a multi-object frame, the number of the object.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_GWaterSource;
class TQuarvoCBDropDown;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;

// DataSource (1), the identifier in the last square brackets of the chosen or typed entry, and MFrameObjIndex (2)
// post 203. The list, the table in use and the object's name hint come from the graphic element above the source;
// without one the list stays empty and the object number disabled.
class TQFRM_GWaterDataSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GWaterDataSource, TQ3PropertyFrame)
public:
    explicit TQFRM_GWaterDataSource(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_GWaterSource* Source() const;

    TQClass_GraphicElementar* GraphicElementar = nullptr;

    TQuarvoLabel* LBTab;
    TQuarvoCBDropDown* CBSources;
    TQuarvoLabel* LBAuto;
    TQuarvoLabel* LBSelTab;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;

private:
    void RefreshCurrentTable();
    void RefreshHints();
};

} // namespace quarvo
