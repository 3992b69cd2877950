// The pages of a layout list: the list itself (the standard list), its layouts (add, duplicate, delete, exchange),
// one layout with its name and thumbnail, the hint of a document that cannot be edited, and a layout group or report
// (its name and the ids of its layouts). They change the model and refresh the tree; none posts a change code.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

namespace quarvo {

class TQClass_Graphic;
class TQClass_LayoutCollection;
class TQClass_LayoutList;
class TQClass_NamedIDList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;

// The standard list is given up only by choosing another one: the box cannot be unticked here.
class TQFRM_LayoutList : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LayoutList, TQ3PropertyFrame)
public:
    explicit TQFRM_LayoutList(QWidget* AOwner);
    void SetupEdits() override;
    void CBDefClick();

    TQuarvoLabel* LBHint;
    TQuarvoCheckBox* CBDef;
};

// The last layout of a list is never deleted. A layout file that fails to load leaves the list as it was.
class TQFRM_LayoutCollection : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LayoutCollection, TQ3PropertyFrame)
public:
    explicit TQFRM_LayoutCollection(QWidget* AOwner);
    void SetupEdits() override;
    void UpdateButtons();
    void Btn_AddClick();
    void Btn_DuplicateClick();
    void Btn_DeleteClick();
    void Btn_ExchangeClick();
    TQClass_LayoutCollection* Collection() const;
    TQClass_LayoutList* List() const;

    TQuarvoLabel* LBLayouts;
    TQuarvoListView* LayoutView;
    TQuarvoSpeedButton* Btn_Add;
    TQuarvoSpeedButton* Btn_Duplicate;
    TQuarvoSpeedButton* Btn_Delete;
    TQuarvoSpeedButton* Btn_Exchange;

private:
    void BuildList();
    void ListRefresh();
    void SelectLayout(const TQClass_Graphic* ALayout);
};

// The thumbnail of the bound document.
class TQFRM_GraphicPreview : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicPreview, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicPreview(QWidget* AOwner);
    void SetupEdits() override;
    TQuarvoImage* Image;
};

class TQFRM_GraphicLayout : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_GraphicLayout, TQ3PropertyFrame)
public:
    explicit TQFRM_GraphicLayout(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;

    TQuarvoLabel* lbl_Description;
    TQuarvoEdit* tbx_Description;
    TQFRM_GraphicPreview* CollectionFrame;
};

class TQFRM_HintGraphicReadOnly : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_HintGraphicReadOnly, TQ3PropertyFrame)
public:
    explicit TQFRM_HintGraphicReadOnly(QWidget* AOwner);
    TQuarvoLabel* LBHint;
};

// A group or report of a layout list: an id may stand twice; deleting removes the first occurrence of each selected
// id.
class TQFRM_LayoutGroup : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_LayoutGroup, TQ3PropertyFrame)
public:
    explicit TQFRM_LayoutGroup(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    void UpdateButtons();
    void SB_AddClick();
    void SB_DeleteClick();
    void MoveClick(int ADirection);
    // A drag inside the list ended over the position.
    void DropAt(int ADropIndex);

    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBLayouts;
    TQuarvoListView* LayoutView;
    TQuarvoSpeedButton* SB_Add;
    TQuarvoSpeedButton* SB_Delete;
    TQuarvoSpeedButton* SB_Up;
    TQuarvoSpeedButton* SB_Down;
    TQClass_NamedIDList* NamedIDs = nullptr;

private:
    void BuildList();
    // The list built again with the entries at the positions selected.
    void ShowMoved(const std::vector<int>& AIndexes);
};

void RegisterLayoutListPages();

} // namespace quarvo
