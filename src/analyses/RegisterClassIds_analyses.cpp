/*
 * Makes the analysis classes known to the program in one call. It first pairs each class with its
 * number, then runs the registration functions for commands, pages and the post-processing frame,
 * binds the template source and finally enters the load and free functions of the configuration in
 * the system library's hook table. Nothing is loaded here; the configuration is handled when the
 * hooks are called.
 */
#include "analyses/RegisterClassIds_analyses.h"

#include "analyses/OstrelTemplateSource.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyse_ExeResults.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_AnalyseRefs.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "analyses/grain/TFunc_EditGrainConfiguration.h"
#include "analyses/grain/TQFRM_RegressionSettings.h"
#include "analyses/ui/KernelPageSupport.h"
#include "analyses/ui/TFunc_EditOstrelConfiguration.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"

namespace quarvo {

void RegisterClassIds_analyses() {
    // Each number occurs once in this list, and a new class has to keep it so. The numbers do not
    // follow the order of the lines: 813 stands before 811, and 1069 between 1091 and 1092. Search
    // the whole list before choosing one; a gap such as 805 does not prove that the number is free
    // elsewhere.
    RegisterQuarvoClass(TQClass_Ostrel_FoundationType::Class(), 624);
    RegisterQuarvoClass(TQClass_Ostrel_FoundationTypes::Class(), 625);
    RegisterQuarvoClass(TQClass_Ostrel_FoundationClass::Class(), 626);
    RegisterQuarvoClass(TQClass_Ostrel_FoundationClasses::Class(), 665);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_FD::Class(), 681);
    RegisterQuarvoClass(TQClass_Ostrel_Config::Class(), 793);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_Norm::Class(), 796);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_Norms::Class(), 797);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_Model::Class(), 798);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_Models::Class(), 799);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse::Class(), 800);
    RegisterQuarvoClass(TQClass_Ostrel_Analyses::Class(), 801);
    RegisterQuarvoClass(TQClass_OstrelO_GroundUnit::Class(), 802);
    RegisterQuarvoClass(TQClass_OstrelO_GroundUnits::Class(), 803);
    RegisterQuarvoClass(TQClass_OstrelO_GroundMass::Class(), 804);
    RegisterQuarvoClass(TQClass_OstrelO_Analyse::Class(), 806);
    RegisterQuarvoClass(TQClass_OstrelO_Analyses::Class(), 807);
    RegisterQuarvoClass(TQClass_OstrelO_ModelNorm::Class(), 808);
    RegisterQuarvoClass(TQClass_OstrelO_ModelNorms::Class(), 809);
    RegisterQuarvoClass(TQClass_OstrelO_Foundation::Class(), 810);
    RegisterQuarvoClass(TQClass_OstrelO_Foundations::Class(), 813);
    RegisterQuarvoClass(TQClass_OstrelO_AnalyseExecute::Class(), 811);
    RegisterQuarvoClass(TQClass_OstrelO_Analyse_ExeResult::Class(), 1093);
    RegisterQuarvoClass(TQClass_OstrelO_Analyse_ExeResults::Class(), 1094);
    RegisterQuarvoClass(TQClass_Ostrel_ParameterTranslation::Class(), 977);
    RegisterQuarvoClass(TQClass_Ostrel_ParameterTranslations::Class(), 978);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_FD_Type::Class(), 989);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_ExeResultType::Class(), 1091);
    RegisterQuarvoClass(TQClass_OstrelO_Coordinates::Class(), 1069);
    RegisterQuarvoClass(TQClass_Ostrel_Analyse_ExeResultTypes::Class(), 1092);
    RegisterQuarvoClass(TQClass_Ostrel_AnalyseRef::Class(), 1216);
    RegisterQuarvoClass(TQClass_Ostrel_AnalyseRefs::Class(), 1217);
    RegisterQuarvoClass(TQClass_Ostrel_Workflow::Class(), 1218);
    RegisterQuarvoClass(TQClass_Ostrel_InputObject::Class(), 1219);
    RegisterQuarvoClass(TQClass_Ostrel_InputObjects::Class(), 1220);
    RegisterQuarvoClass(TQClass_Ostrel_DrivingSystem::Class(), 1221);
    RegisterQuarvoClass(TQClass_Ostrel_DrivingSystems::Class(), 1222);
    RegisterOstrelConfigCommand();
    RegisterKernelPages();
    RegisterGrainConfigurationCommands();
    RegisterRegressionSettingsPages();
    // The frame class is registered by class alone, without a number, through a different function
    // from the classes above.
    RegisterFrameKeyClass(TQFrame_OstrelO_AnalysePostProcessing::Class());
    // Stores the address of a static object, so a repeated call sets the same pointer again.
    BindOstrelTemplateSource();
    // The reference matters: with a copy of the table, the two entries below would be lost when
    // the function returns.
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    // Just the function addresses are stored. An entry already present under the same key is
    // replaced, so the last registration wins.
    hooks[TSystemLibraryHook::slh_LoadOstrelConfig] = &LoadOstrelConfig;
    hooks[TSystemLibraryHook::slh_FreeOstrelConfig] = &FreeOstrelConfig;
}

} // namespace quarvo
