#include "ui/frames/TQuarvoFrameClasses.h"

#include "core/TQ_Quarvo.h"

namespace quarvo {

void TQuarvoFrameClasses::RegisterClass(TQ_QuarvoClass TheType, TQ3PropertyFrameClass TheFrame) {
    auto Entry = std::make_unique<TQuarvoFrameClass>();
    Entry->TheType = TheType;
    Entry->TheFrame = TheFrame;
    Add(std::move(Entry));
}

TQ3PropertyFrameClass TQuarvoFrameClasses::FindClassType(TQ_QuarvoClass AType) const {
    for (int i = 0; i < Count(); ++i)
        if (At(i)->TheType == AType) return At(i)->TheFrame;
    return nullptr;
}

TQ3PropertyFrameClass TQuarvoFrameClasses::FindClass(const TQ_Quarvo* ForType, TQ_Quarvo* ReferenzType) const {
    return ForType ? FindClassType(ForType->GetFrameClass(ReferenzType)) : nullptr;
}

TQuarvoFrameClasses& QuarvoFrameClasses() {
    static TQuarvoFrameClasses Registry;
    return Registry;
}

} // namespace quarvo
