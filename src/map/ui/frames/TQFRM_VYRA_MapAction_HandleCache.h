// The page of a database's map cache (action 1525): the cache file with its size and its cached layers (name,
// creating map, creation and last use as stored), or text 10353 when the database has no cache file.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_VYRA_MapAction_HandleCache;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_VYRA_MapAction_HandleCache : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_VYRA_MapAction_HandleCache, TQ3PropertyFrame)
public:
    explicit TQFRM_VYRA_MapAction_HandleCache(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_VYRA_MapAction_HandleCache* Action() const;
    // The list from the cache's layer statistics, read again.
    void PrepareCacheItemsList();
    // No action.
    void Btn_OkClick() {}

    TQuarvoLabel* LB_StoragePath;
    TQuarvoLabel* LB_StorageSize;
    TQuarvoPanel* Panel_ListView;
    TQuarvoCxTreeList* FCacheItemsList;
    TQuarvoPanel* Panel_Bottom;
    TQuarvoButton* Btn_Back = nullptr;
};

} // namespace quarvo
