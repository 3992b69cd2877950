// A calculated-field formula for the tests: active, overwriting, into the destination field.
#pragma once

#include "tables/TQClass_CalcFormulas.h"

namespace quarvo::test {

inline TQClass_CalcFormula* AddCalcFormula(TQClass_CalcFormulas* AFormulas, const char* ADestination,
                                           const char* AFormula) {
    auto* formula = AFormulas->AddClassToCollection<TQClass_CalcFormula>();
    formula->SetDestination(QLatin1String(ADestination));
    formula->SetFormula(QLatin1String(AFormula));
    formula->SetActive(true);
    formula->SetOverwrite(true);
    return formula;
}

} // namespace quarvo::test
