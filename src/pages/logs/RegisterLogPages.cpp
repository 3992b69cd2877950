/*
 * Makes the log pages known to the frame registry by their classes and connects the query windows
 * to the dictionary code search.
 */
#include "pages/logs/RegisterLogPages.h"

#include "pages/logs/TDlgQueryCode.h"
#include "pages/logs/TQFRM_LogDataSource.h"
#include "pages/logs/TQFRM_LogLayerQuery.h"
#include "pages/logs/TQFRM_LogLayers.h"
#include "pages/logs/TQFRM_LogSubLayers.h"
#include "queries/ui/QueryWindowHooks.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

void RegisterLogPages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_LogDataSource::Class(), TQFRM_LogDrawType::Class(), TQFRM_LogTableType::Class(),
          TQFRM_LogLayers::Class(), TQFRM_LogMainLayers::Class(), TQFRM_LogSign::Class(),
          TQFRM_LogSignLevel::Class(), TQFRM_LogSubLayers::Class(), TQFRM_LogSubLayersArea::Class(),
          TQFRM_LogSubLayersSymbol::Class(), TQFRM_LogSubLayersPADRUNParams::Class(), TQFRM_LogLayerQuery::Class(),
          TQFRM_LogLayerSingleQuery::Class(), TQFRM_LogLayerQueryOperation::Class(),
          TQFRM_LogLayerQueryGeothermic::Class()})
        RegisterPropertyFrameClass(Frame);
    // The query windows call the search through this slot, so they need no include of the dialog;
    // it has to be filled before they offer the search.
    QueryWindowHooks().ShowDictionaryCodes = ShowDictionaryCodeSearch;
}

} // namespace quarvo
