// Compare information that a comparison of two object trees attaches to the objects it compares and to the
// elements of the two result trees it builds.
#pragma once

#include <QtGlobal>

namespace quarvo {

class TQ_Quarvo;

// The state of a compared object or of a result element.
enum class TClassCompareState : quint8 {
    ccmpst_Unknown,                  // no compare information
    ccmpst_SameClass,                // equal on both sides
    ccmpst_SameClassChildsDifferent, // own properties equal, some child differs
    ccmpst_SameClassPropsDifferent,  // own properties differ
    ccmpst_NewClass,                 // only on this side (the top of such a subtree)
    ccmpst_NewChildClass,            // below a ccmpst_NewClass element
    ccmpst_MissingClass,             // only on the other side (the top of such a subtree)
    ccmpst_MissingChildClass,        // below a ccmpst_MissingClass element
    ccmpst_DifferentItemsOrder,      // a collection whose items are all equal but stand in another order
};

// Owned by the object whose compare information it is; the references do not own.
class TQ_QuarvoCompare {
public:
    // The four fields of Source.
    void Assign(const TQ_QuarvoCompare& Source);

    // For a compared object its counterpart on the other side; for a result element the compared object of the
    // other side.
    TQ_Quarvo* FCompareClass = nullptr;
    // The counterpart's result element (for a result element: its counterpart in the other result tree).
    TQ_Quarvo* FCompareResultClass = nullptr;
    // For a compared object: its own result element.
    TQ_Quarvo* FMyCompareResultClass = nullptr;
    TClassCompareState FCompareState = TClassCompareState::ccmpst_Unknown;
};

inline void TQ_QuarvoCompare::Assign(const TQ_QuarvoCompare& Source) {
    FCompareClass = Source.FCompareClass;
    FCompareResultClass = Source.FCompareResultClass;
    FMyCompareResultClass = Source.FMyCompareResultClass;
    FCompareState = Source.FCompareState;
}

} // namespace quarvo
