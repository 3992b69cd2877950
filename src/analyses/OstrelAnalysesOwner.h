// The owners of an object's analyses: an analysis execution (811), a ground mass (804) and a foundation (810). The
// analyses and their model norms reach their owner only through this interface, found on the parent chain by class
// number in that order; where no owner is found they count as outside a generator and rebuild nothing.
#pragma once

#include "analyses/TQClass_Ostrel_Analyses.h"

namespace quarvo {

class TQ_Quarvo;

class IOstrelAnalysesOwner {
public:
    virtual ~IOstrelAnalysesOwner() = default;
    // The owner is entered by the user (not a result of the kernel).
    virtual bool IsGenerator() const = 0;
    // The owner rebuilds its parameter lists from the chosen norms.
    virtual void PrepareProperties() = 0;
    // The process type of the owner's analyses; only an analysis execution has post-processing ones.
    virtual TOstrelAnalysisProcessType AnalysisProcessType() const { return TOstrelAnalysisProcessType::ganltp_basic; }
};

inline constexpr quint16 OstrelAnalyseExecuteClassNumber = 811;
inline constexpr quint16 OstrelGroundMassClassNumber = 804;
inline constexpr quint16 OstrelFoundationClassNumber = 810;

// The first of an execution, a ground mass and a foundation on the object's parent chain (in that order), as its
// owner interface; none.
IOstrelAnalysesOwner* FindOstrelAnalysesOwner(const TQ_Quarvo* AObject);
// The owner of that class number on the parent chain, as its owner interface; none.
IOstrelAnalysesOwner* OstrelAnalysesOwnerOfClass(const TQ_Quarvo* AObject, quint16 AClassNumber);

} // namespace quarvo
