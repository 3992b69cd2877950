/*
 * Registers four page classes itself and leaves the sign colour, vector sign and symbol pages to
 * their own functions, so a single call to RegisterLegendPages covers them together.
 */
#include "pages/legends/RegisterLegendPages.h"

#include "pages/legends/TQFRM_LegendPages.h"
#include "pages/legends/TQFRM_MergedSign.h"
#include "pages/legends/TQFRM_SignColors.h"
#include "pages/legends/TQFRM_SymbolPages.h"
#include "pages/legends/TQFRM_VectorSignPages.h"

namespace quarvo {

void RegisterLegendPages() {
    for (TQ3PropertyFrameClass page : {TQFRM_LegendOptions::Class(), TQFRM_LegendItemStructure::Class(),
                                       TQFRM_LegendMacro::Class(), TQFRM_MergedSign::Class()})
        RegisterPropertyFrameClass(page);
    RegisterSignColorPages();
    RegisterVectorSignPages();
    RegisterSymbolPages();
}

} // namespace quarvo
