/*
 * Enters the page classes of the kernel objects in the property-frame registry, one descriptor at
 * a time, and leaves the definition pages to RegisterKernelDefinitionPages.
 */
#include "analyses/ui/KernelPageSupport.h"
#include "analyses/ui/TQFRM_OstrelO_AnalyseExecute.h"
#include "analyses/ui/TQFRM_OstrelO_Analyse_ExeResults.h"
#include "analyses/ui/TQFRM_OstrelO_AnalysePages.h"
#include "analyses/ui/TQFRM_OstrelO_GroundPages.h"
#include "analyses/ui/TQFRM_Ostrel_DefinitionPages.h"

namespace quarvo {

// The registry is also what CreateNamedSubFrame searches by class name; a class that was not
// registered gives no sub-page there.
void RegisterKernelPages() {
    RegisterPropertyFrameClass(TQFRM_OstrelO_AnalyseExecute::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_Analyse_ExeResults::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_GroundMass::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_GroundUnit::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_Coordinates::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_Foundation::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_Analyse::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_ModelNorms::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_ModelNorm::Class());
    RegisterKernelDefinitionPages();
}

} // namespace quarvo
