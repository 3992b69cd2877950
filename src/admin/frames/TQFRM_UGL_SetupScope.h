// The setup flag of a ground-description frame set for a scope and cleared on every way out of it.
#pragma once

namespace quarvo {

class TUGLSetupScope {
public:
    explicit TUGLSetupScope(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
    ~TUGLSetupScope() { FFlag = false; }
    TUGLSetupScope(const TUGLSetupScope&) = delete;
    TUGLSetupScope& operator=(const TUGLSetupScope&) = delete;

private:
    bool& FFlag;
};

} // namespace quarvo
