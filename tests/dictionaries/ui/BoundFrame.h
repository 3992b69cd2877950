// A property frame made without parent, bound to the object and filled, as the frame handler does it.
#pragma once

#include "core/TQ_Quarvo.h"

#include <memory>

namespace quarvo::test {

template <class F> std::unique_ptr<F> Bound(TQ_Quarvo* AObject) {
    auto Frame = std::make_unique<F>(nullptr);
    Frame->SetPropertyClassObject(AObject, nullptr);
    Frame->SetupEdits();
    return Frame;
}

} // namespace quarvo::test
