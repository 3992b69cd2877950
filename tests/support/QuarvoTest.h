// The base fixture of every test that touches global state, and the reset it runs.
#pragma once

#include <QString>
#include <gtest/gtest.h>

namespace testing {
// Puts every process-wide variable of the library back to its start value (with the test settings: English,
// no busy window, fixed format settings), empties the user-interface bridge and clears the registry file.
void ResetGlobalState();
} // namespace testing

namespace quarvo::test {
// The folder of tests/fixtures.
QString FixturePath(const QString& Name);
} // namespace quarvo::test

class QuarvoTest : public ::testing::Test {
protected:
    void SetUp() override { ::testing::ResetGlobalState(); }
};
