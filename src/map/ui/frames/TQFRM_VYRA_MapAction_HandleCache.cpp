/*
 * Shows where the map cache is stored, how large it is and which layers it holds. SetupEdits gets
 * the cache database from the bound action, fills the labels and, if the storage file is in order,
 * has PrepareCacheItemsList rebuild the list from freshly loaded statistics. The frame only
 * displays this data; the bottom panel is built by a shared helper that reaches the action through
 * a callback.
 */
#include "map/ui/frames/TQFRM_VYRA_MapAction_HandleCache.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "map/layers/TMapCacheDatabase.h"
#include "map/model/TQClass_VYRA_MapAction.h"
#include "map/ui/frames/MapActionFrameSupport.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapAction_HandleCache)

TQFRM_VYRA_MapAction_HandleCache::TQFRM_VYRA_MapAction_HandleCache(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_StoragePath(new TQuarvoLabel(this)), LB_StorageSize(new TQuarvoLabel(this)),
      Panel_ListView(new TQuarvoPanel(this)), FCacheItemsList(new TQuarvoCxTreeList(Panel_ListView)) {
    SetAlignClient(true);
    LB_StoragePath->setObjectName(QStringLiteral("LB_StoragePath"));
    LB_StorageSize->setObjectName(QStringLiteral("LB_StorageSize"));
    Panel_ListView->setObjectName(QStringLiteral("Panel_ListView"));
    FCacheItemsList->setObjectName(QStringLiteral("FCacheItemsList"));
    LB_StoragePath->clear();
    LB_StorageSize->clear();
    // The rows are all direct children of the root, so the space for expand marks is not needed.
    FCacheItemsList->setRootIsDecorated(false);
    // The order of these calls fixes the column numbers: 0 to 3 are the indexes
    // PrepareCacheItemsList passes to SetTexts, so both places have to change together.
    FCacheItemsList->AddColumn(QStringLiteral("Name"), 40);
    FCacheItemsList->AddColumn(QStringLiteral("Creator Map"), 90);
    FCacheItemsList->AddColumn(QStringLiteral("Created"), 60);
    FCacheItemsList->AddColumn(QStringLiteral("Last use"), 60);
    FCacheItemsList->SimpleView();
    FCacheItemsList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A callback is passed rather than a pointer, because the bound action can differ from one use
    // of the panel to the next.
    Panel_Bottom = MakeMapActionBottomPanel(
        this, [this] { return Action(); }, Btn_Back);

    auto* list = new QVBoxLayout(Panel_ListView);
    list->setContentsMargins(0, 0, 0, 0);
    list->addWidget(FCacheItemsList);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LB_StoragePath);
    outer->addWidget(LB_StorageSize);
    outer->addWidget(Panel_ListView, 1);
    outer->addWidget(Panel_Bottom);
}

TQClass_VYRA_MapAction_HandleCache* TQFRM_VYRA_MapAction_HandleCache::Action() const {
    return dynamic_cast<TQClass_VYRA_MapAction_HandleCache*>(FPropQuarvo);
}

void TQFRM_VYRA_MapAction_HandleCache::SetupEdits() {
    FInSetup = true;
    // Resets the flag on every way out, including the early return without a cache and an
    // exception. A flag left set would make the frame look as if it were still loading.
    const auto done = qScopeGuard([this] { FInSetup = false; });
    TQClass_VYRA_MapAction_HandleCache* action = Action();
    TMapCacheDatabase* cache = action ? action->CacheDatabase() : nullptr;
    if (!cache) return;
    if (cache->StorageFileOK()) {
        LB_StoragePath->setText(cache->StorageFileName());
        LB_StorageSize->setText(GetTextFmt(10352, {FormatByteSize(cache->StorageSize())}));
        PrepareCacheItemsList();
    } else {
        LB_StoragePath->setText(GetText(10353));
        LB_StorageSize->clear();
    }
}

void TQFRM_VYRA_MapAction_HandleCache::PrepareCacheItemsList() {
    // Clearing first lets the method run repeatedly without doubling rows, and leaves an empty
    // list when there is no cache.
    FCacheItemsList->Root()->DeleteChildren();
    TQClass_VYRA_MapAction_HandleCache* action = Action();
    TMapCacheDatabase* cache = action ? action->CacheDatabase() : nullptr;
    if (!cache) return;
    // Reloaded before the loop, so the rows come from the current statistics and not from an
    // earlier load.
    cache->ReloadLayerStatistics();
    for (const auto& statistic : cache->LayerStatistics()) {
        TQuarvoCxTreeListNode* node = FCacheItemsList->Root()->AddChild();
        node->SetImageIndex(210);
        node->SetTexts(0, statistic->Name);
        node->SetTexts(1, statistic->CreatorMap);
        node->SetTexts(2, statistic->Created);
        node->SetTexts(3, statistic->LastUse);
    }
}

} // namespace quarvo
