// The error lines of what a call raises, for tests that compare a refusal's message.
#pragma once

#include "base/EQuarvoError.h"

#include <QString>

namespace quarvo::test {

// The error lines of what AFn raises; empty when it raises nothing.
template <class Fn>
QString ErrorText(Fn&& AFn) {
    try {
        AFn();
    } catch (const EQuarvoError& E) {
        return E.Errors().Text();
    }
    return QString();
}

} // namespace quarvo::test
