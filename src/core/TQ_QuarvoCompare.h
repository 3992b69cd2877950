// Compare information that a comparison of two object trees attaches to the objects it compares.
#pragma once

namespace quarvo {

class TQ_QuarvoCompare {
public:
    virtual ~TQ_QuarvoCompare() = default;
};

} // namespace quarvo
