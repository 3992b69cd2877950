#include "analyses/ui/KernelPageSupport.h"
#include "analyses/ui/TQFRM_OstrelO_AnalyseExecute.h"
#include "analyses/ui/TQFRM_OstrelO_Analyse_ExeResults.h"

namespace quarvo {

void RegisterKernelPages() {
    RegisterPropertyFrameClass(TQFRM_OstrelO_AnalyseExecute::Class());
    RegisterPropertyFrameClass(TQFRM_OstrelO_Analyse_ExeResults::Class());
}

} // namespace quarvo
