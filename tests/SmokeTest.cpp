/*
 * Resets Global and checks two defaults: no test play, vehicle -1.
 */
#include <gtest/gtest.h>

#include "core/Global.h"

TEST(Global, DefaultsAreTheBuildSwitchesOff) {
    Global::ResetToDefaults();
    EXPECT_FALSE(Global::isTestPlay);
    EXPECT_EQ(Global::selectedVehicleID, -1);
}
