/*
 * Turns the name and title pairs read from the document's service into unchecked list rows that
 * share the one document pointer; the list is not cleared first, so a repeated call adds the rows
 * again.
 */
#include "map/convert/ui/GetWMSLayerInfo.h"

#include "database/object/TQClass_DocumentsOfObject.h"
#include "map/kernel/TGIS_LayerWeb.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"

namespace quarvo {

bool GetWMSLayerInfo(TQClass_DocumentItem* ADoc, TQuarvoListView* AListView) {
    if (!ADoc || !AListView) return false;
    for (const auto& [name, title] : TGIS_LayerWMS::ReadSubLayers(ADoc->ADC_FILE())) {
        TQuarvoTreeNode* item = AListView->AddObject(name, ADoc);
        item->SetTexts(1, title);
        item->SetHasCheckBox(true);
        item->SetCheckState(Qt::Unchecked);
    }
    return false;
}

} // namespace quarvo
