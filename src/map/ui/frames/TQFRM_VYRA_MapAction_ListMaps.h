// The page of the stored maps of a database (action 1355): the maps with their pictures, filtered by a search text
// that ignores case; "Open map" and a double-click open the chosen map at its document node.
//
// The list reads after the set-up step has returned, on the user-interface thread (the database connection belongs
// to it): until then the caption shows "Search...". An error of the read reaches the error dialog and leaves the list
// empty; an error while the pictures are made is dropped and the list shown without them.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace quarvo {

class TQClass_VYRA_MapAction_ListMaps;
class TQuarvoButton;
class TQuarvoCaptionPanel;
class TQuarvoEdit;
class TQuarvoImage;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_VYRA_MapAction_ListMaps : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapAction_ListMaps, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapAction_ListMaps(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_MapAction_ListMaps* Action() const;

    // The rows of the info table whose upper-case name holds the filter (all for an empty one); the selection is
    // forgotten.
    void FillMapList(const QString& AFilter);
    void UpdateControls();
    void Edit_SearchChange();
    void ListView1SelectItem(QTreeWidgetItem* AItem, bool ASelected);
    // Opens the selected map; nothing without a selection.
    void ListView1DblClick();
    QTreeWidgetItem* SelectedItem() const { return FSelectedItem; }

    TQuarvoPanel* Panel_Top;
    TQuarvoLabel* LB_Search;
    TQuarvoImage* Img_Search;
    TQuarvoEdit* Edit_Search;
    TQuarvoCaptionPanel* Panel_LayerList;
    QTreeWidget* ListView1;
    TQuarvoButton* Btn_Ok;
    TQuarvoPanel* Panel_Bottom;
    TQuarvoButton* Btn_Back = nullptr;

private:
    void LoadMapList();
    QTreeWidgetItem* FSelectedItem = nullptr;
};

} // namespace quarvo
