// A property frame made without a frame handler, bound to the object and filled, as the frame registry would.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <memory>

namespace quarvo::test {

template <class Frame> std::unique_ptr<Frame> BoundFrame(TQ_Quarvo* AObject) {
    auto frame = std::make_unique<Frame>(nullptr);
    frame->SetPropertyClassObject(AObject, nullptr);
    frame->SetupEdits();
    return frame;
}

} // namespace quarvo::test
