// A property page of the administration on an object, as the frame handler makes it: bound, then filled. Without a
// handler the page posts nothing and refreshes no tree node.
#pragma once

#include "core/TQ_Quarvo.h"

#include <memory>

namespace quarvo::test {

template <class TFrame> std::unique_ptr<TFrame> PageOn(TQ_Quarvo& AObject) {
    auto Frame = std::make_unique<TFrame>(nullptr);
    Frame->SetPropertyClassObject(&AObject, nullptr);
    Frame->SetupEdits();
    return Frame;
}

} // namespace quarvo::test
