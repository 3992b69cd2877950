// The small pages of layout elements: the position page of a group with its group buttons, the anchor of all
// selected elements at once, the attribute record of a line, the data-source options of an object frame and a legend
// label as plain text.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

namespace quarvo {

class TQClass_MultiSelectedObjects;
class TQClass_GraphicElementar;
class TQFRM_BasicRectPos;
class TQuarvoBevel;
class TQuarvoButton;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoSpeedButton;

// The buttons only post their codes: the graphics window dissolves, locks or unlocks.
class TQFRM_SimpleGroupOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SimpleGroupOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_SimpleGroupOptions(QWidget* AOwner);

    TQuarvoSpeedButton* BTDGroup;
    TQuarvoLabel* LB2;
    TQuarvoSpeedButton* BTSperre;
    TQuarvoLabel* LB3;
    TQuarvoSpeedButton* BTEntSperre;
    TQuarvoLabel* LB4;
};

class TQFRM_SimpleGroupPos : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SimpleGroupPos, TQ3PropertyFrame)
public:
    explicit TQFRM_SimpleGroupPos(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQFRM_BasicRectPos* SubFramePos;
    TQuarvoBevel* BV1;
    TQFRM_SimpleGroupOptions* SubFrameGrp;
};

// Anchor types 0 to 8 in the order of the buttons; the dynamic box applies the first selected element's anchor
// again.
class TQFRM_MultiAnchorsGroup : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MultiAnchorsGroup, TQ3PropertyFrame)
public:
    explicit TQFRM_MultiAnchorsGroup(QWidget* AOwner);
    void SetupEdits() override;
    void AnchorClick(int AType);
    void cbx_dynamicClick();
    TQClass_MultiSelectedObjects* Selection() const;

    TQuarvoGroupBox* GBAnchors;
    std::array<TQuarvoSpeedButton*, 9> AnchorButtons{};
    TQuarvoCheckBox* cbx_dynamic;
};

// The attribute record of a line or polyline in the input mask of its attribute structure; 293 on OK.
class TQFRM_GraphicElementAttributes : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicElementAttributes, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicElementAttributes(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void BTAttrClick();
    bool CanAttribute() const;

    TQuarvoButton* BTAttr;
    TQClass_GraphicElementar* Element = nullptr;
};

class TQFRM_ObjectFrameLinkOptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_ObjectFrameLinkOptions, TQ3PropertyFrame)
public:
    explicit TQFRM_ObjectFrameLinkOptions(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* LBC;
    TQuarvoCheckBox* CBDB;
    TQuarvoCheckBox* CBPRJ;
};

class TQFRM_LegendMacroAsText : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LegendMacroAsText, TQ3PropertyFrame)
public:
    explicit TQFRM_LegendMacroAsText(QWidget* AOwner);
    void SetupEdits() override;

    TQuarvoLabel* LBLegend;
    TQuarvoEdit* EDLegend;
};

void RegisterGroupOptionPages();

} // namespace quarvo
