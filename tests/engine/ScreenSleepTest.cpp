/*
 * Checks that the setting for letting the screen sleep reaches whatever handler is attached, and
 * is remembered while there is none. The fixture's handler records each request, so the tests can
 * compare the full sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/ScreenSleep.hpp"

using namespace Engine;

namespace {

// Stands in for the window: records what it was asked to do with the screen saver.
class ScreenSleepSeam : public ::testing::Test {
protected:
    ~ScreenSleepSeam() override {
        // The handler captures this fixture, so it is detached before `asked` is destroyed and
        // before the setting is reset.
        ScreenSleep::SetHandler(nullptr);
        ScreenSleep::SetAllowed(false);
    }
    void AttachWindow() {
        ScreenSleep::SetHandler([this](bool allowed) { asked.push_back(allowed); });
    }
    std::vector<bool> asked;
};

TEST_F(ScreenSleepSeam, TheScreenIsKeptAwakeUnlessSleepIsAllowed) {
    EXPECT_FALSE(ScreenSleep::Allowed());
    AttachWindow();
    EXPECT_EQ(asked, std::vector<bool>{false}) << "a new window takes the setting at once";
    ScreenSleep::SetAllowed(true);
    ScreenSleep::SetAllowed(false);
    // The first false comes from attaching, the other two values from the calls above.
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));
}

TEST_F(ScreenSleepSeam, ASettingMadeWithoutAWindowReachesTheNextOne) {
    ScreenSleep::SetAllowed(true);
    EXPECT_TRUE(ScreenSleep::Allowed());
    AttachWindow();
    EXPECT_EQ(asked, std::vector<bool>{true});
    ScreenSleep::SetHandler(nullptr);  // the window closes
    ScreenSleep::SetAllowed(false);
    EXPECT_EQ(asked, std::vector<bool>{true}) << "a closed window is asked nothing";
    EXPECT_FALSE(ScreenSleep::Allowed());
}

}  // namespace
