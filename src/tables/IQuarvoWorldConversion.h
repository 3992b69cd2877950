// The conversion of world coordinates to device pixels as the table code needs it for chart series, without knowing
// the graphics classes: the world coordinate system of the graphics (TWO_System) implements it.
#pragma once

#include "platform/ClassInfo.h"

namespace quarvo {

class IQuarvoWorldConversion {
public:
    QUARVO_INTERFACE(IQuarvoWorldConversion, "{5B0C2F7E-8D4A-4E51-9C3B-2A7F61D0E4B9}")
    // The device x and y of a world x and y.
    virtual int ConWX(double X) const = 0;
    virtual int ConWY(double Y) const = 0;

protected:
    ~IQuarvoWorldConversion() = default;
};

} // namespace quarvo
