// The pages of a multiple selection of elements: TQFRM_MultiSelection joins the layer part and the drawing-order
// part of the element pages (taken by name, so that the page holds only its bevel without them);
// TQFRM_MultiSelectionGroup offers the five group operations, each enabled by its test on the selection with a
// status line giving the count or the reason. Neither writes a property: the buttons post 260, 261, 262, 264 and 265
// for the graphics window to carry out.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <array>

namespace quarvo {

class TQClass_MultiSelectedObjects;
class TQuarvoBevel;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;

class TQFRM_MultiSelection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MultiSelection, TQ3PropertyFrame)
public:
    explicit TQFRM_MultiSelection(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoPanel* FramePanel = nullptr;
    TQuarvoBevel* BV1 = nullptr;
    // None when the element pages are not registered.
    TQ3PropertyFrame* OtherLayerFrame = nullptr;
    TQ3PropertyFrame* ZReiheFrame = nullptr;
};

class TQFRM_MultiSelectionGroup : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_MultiSelectionGroup, TQ3PropertyFrame)
public:
    // The rows in their order on the page.
    enum TRow { rowGroup, rowDGroup, rowJoin, rowSperre, rowEntSperre };
    struct TRowControls {
        TQuarvoSpeedButton* Button = nullptr;
        TQuarvoLabel* Caption = nullptr;
        TQuarvoLabel* Status = nullptr;
    };

    explicit TQFRM_MultiSelectionGroup(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_MultiSelectedObjects* Selection() const;

    std::array<TRowControls, 5> Rows{};
    TQuarvoSpeedButton* btn_Group = nullptr;
    TQuarvoSpeedButton* btn_DGroup = nullptr;
    TQuarvoSpeedButton* btn_Join = nullptr;
    TQuarvoSpeedButton* btn_Sperre = nullptr;
    TQuarvoSpeedButton* btn_EntSperre = nullptr;

private:
    void ShowRow(TRow ARow, bool APossible, quint16 AStatus, int ACount);
};

void RegisterMultiSelectionPages();

} // namespace quarvo
