// Installs a ManualClock for the length of one test, so time moves only when the test says.
#pragma once

#include "stage/time/Clock.h"

#include <gtest/gtest.h>

namespace stage::test {

class ManualClockTest : public ::testing::Test {
protected:
    ManualClockTest() { Clock::setInstance(&clock); }
    // The members of a derived fixture are gone by now; later tests must not find this clock.
    ~ManualClockTest() override { Clock::setInstance(nullptr); }
    ManualClock clock;
};

} // namespace stage::test
