/*
 * Collects the parameter references that norms ask for and rebuilds a value set from them.
 * CurrentNormsOf supplies a collection of norms in the form that PrepareValuesFromNorms walks
 * through; there a picker chooses the lists of each norm, and copies of their references are
 * merged before the value set is prepared.
 */
#include "analyses/OstrelNormReferences.h"

#include "analyses/OstrelClassSupport.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "core/TQClass_StringList.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"

namespace quarvo {

std::unique_ptr<TQ_Quarvo> CurrentNormsOf(const TQClass_OstrelO_Analyses* AAnalyses) {
    std::unique_ptr<TQ_Quarvo> Norms = CreateRoot(TQClass_QuarvoCollection::Class());
    if (AAnalyses) AAnalyses->GetNormConfigs(Norms.get());
    return Norms;
}

void PrepareValuesFromNorms(TQClass_InputPropertiesValues* AValues, const TQ_Quarvo& ANorms,
                            const TOstrelNormRefsPicker& APicker, const TQ_Quarvo* AConfigObject,
                            const QString& AUnitSystemGUID) {
    if (!AValues) return;
    auto First = CreateRoot<TQClass_InputPropertyRefs>();
    auto Summary = CreateRoot<TQClass_InputPropertyRefs>();
    // Searches what has been inserted so far, so the first reference to a GUID is the one that is
    // kept.
    auto Listed = [&First](const QString& AGUID) {
        for (int i = 0; i < First->Count(); ++i)
            if (const TQClass_InputPropertyRef* Ref = First->Ref(i); Ref && Ref->GUID() == AGUID) return true;
        return false;
    };
    std::vector<const TQClass_InputPropertyRefs*> Lists;
    for (int n = 0; n < ANorms.Count(); ++n) {
        const auto* Norm = dynamic_cast<const TQClass_Ostrel_Analyse_Norm*>(ANorms.At(n));
        if (!Norm) continue;
        // The vector is reused, so without this the lists of earlier norms could be counted again.
        Lists.clear();
        APicker(*Norm, Lists);
        for (const TQClass_InputPropertyRefs* Refs : Lists) {
            if (!Refs) continue;
            for (int r = 0; r < Refs->Count(); ++r) {
                const TQClass_InputPropertyRef* Ref = Refs->Ref(r);
                if (!Ref) continue;
                // Copies are inserted because the lists belong to the norms. Two norms asking for
                // a, b and b, c give First a, b, c and Summary a, b, b, c.
                if (!Listed(Ref->GUID())) First->Insert(Ref->CreateRootClassCopy());
                Summary->Insert(Ref->CreateRootClassCopy());
            }
        }
    }
    // Has to follow the loop, since it needs the repeated references of all norms.
    First->CalculateAutomaticType(*Summary);
    // The value set takes an empty reference list for no list at all and would then offer every parameter of the
    // configuration; norms that name no parameter leave the set empty.
    const TQClass_Ostrel_Config* Config = First->Count() > 0 ? OstrelConfigOf(AConfigObject) : nullptr;
    AValues->PrepareFromConfig(Config ? Config->InputProperties() : nullptr, First.get(), AUnitSystemGUID,
                               {TIpvPrepareOption::tipvpo_RemoveNotUsed});
}

} // namespace quarvo
