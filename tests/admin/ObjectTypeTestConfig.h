// A test with a program configuration: the one of the process when there is one, else its own for the test.
// Modal dialogs go to ExecModalHandler, which is emptied afterwards.
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {

class ObjectTypeConfigTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        if (!QuarvoConfig) {
            QuarvoConfig = CreateRoot<TQClass_QuarvoConfig>().release();
            FOwnConfig = true;
        }
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        if (FOwnConfig) {
            delete QuarvoConfig;
            QuarvoConfig = nullptr;
        }
        QuarvoTest::TearDown();
    }

private:
    bool FOwnConfig = false;
};

} // namespace quarvo::test
