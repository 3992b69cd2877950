// An object written to a binary class stream and read back into a new instance, for the store-and-load tests.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"

#include <memory>

namespace quarvo::test {

template <class T> std::unique_ptr<T> Reloaded(T& ASource) {
    TQuarvoStream stream;
    ASource.SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    auto back = CreateRoot<T>();
    back->LoadQuarvoClassFromStream(stream);
    return back;
}

} // namespace quarvo::test
