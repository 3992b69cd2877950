// The set-up bracket of a property page: the page's setup flag is set while the bracket lives and cleared when it
// ends, also when filling the controls raised, so that the change handlers act again afterwards.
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
