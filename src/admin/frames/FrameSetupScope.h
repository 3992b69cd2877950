// Marks a property frame as filling its controls for the scope: the flag is set now and cleared at the end, so
// that the edit handlers, which pass while it is set, work again afterwards.
#pragma once

namespace quarvo {

class TFrameSetupScope {
public:
    explicit TFrameSetupScope(bool& AInSetup) : FInSetup(AInSetup) { FInSetup = true; }
    ~TFrameSetupScope() { FInSetup = false; }
    TFrameSetupScope(const TFrameSetupScope&) = delete;
    TFrameSetupScope& operator=(const TFrameSetupScope&) = delete;

private:
    bool& FInSetup;
};

} // namespace quarvo
