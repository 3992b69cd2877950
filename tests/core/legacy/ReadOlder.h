// Reads one older-generation object from bytes for the tests of core/legacy.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/legacy/QL3_SClasses.h"
#include "platform/ScopedValue.h"

#include <gtest/gtest.h>

namespace quarvo::test {

// One object of class T (nullptr for none or another class), read in StreamStringMode 0; the test fails when the
// object does not use every byte.
template <class T> std::unique_ptr<T> ReadOlder(const QByteArray& Bytes) {
    ScopedValue mode(StreamStringMode, quint8(0));
    TQuarvoStream stream(Bytes);
    TSReader reader(stream);
    std::unique_ptr<T> object = GetAs<T>(reader);
    EXPECT_EQ(stream.Position(), stream.Size());
    return object;
}

} // namespace quarvo::test
