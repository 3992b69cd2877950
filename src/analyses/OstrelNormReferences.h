// The parameter references that the chosen norms of an object's analyses ask for, merged into one list per value
// set, and the value set rebuilt from them.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace quarvo {

class TQ_Quarvo;
class TQClass_InputPropertiesValues;
class TQClass_InputPropertyRefs;
class TQClass_Ostrel_Analyse_Norm;
class TQClass_OstrelO_Analyses;

// The reference lists one norm gives for a value set (none, one or several).
using TOstrelNormRefsPicker =
    std::function<void(const TQClass_Ostrel_Analyse_Norm& Norm, std::vector<const TQClass_InputPropertyRefs*>& Refs)>;

// The current norms of every model norm of every analysis, in order (a norm may come more than once), as copies held
// by the returned collection; an empty collection without analyses.
std::unique_ptr<TQ_Quarvo> CurrentNormsOf(const TQClass_OstrelO_Analyses* AAnalyses);

// For each norm in order, the references the picker gives: the first list without duplicates of the referenced GUID,
// the second in full. The first list then computes its automatic types from the second, and the value set is rebuilt
// from the configuration's input properties of AConfigObject, the first list and the unit system
// (tipvpo_RemoveNotUsed); without any reference the set is emptied. Nothing without a value set.
void PrepareValuesFromNorms(TQClass_InputPropertiesValues* AValues, const TQ_Quarvo& ANorms,
                            const TOstrelNormRefsPicker& APicker, const TQ_Quarvo* AConfigObject,
                            const QString& AUnitSystemGUID);

} // namespace quarvo
