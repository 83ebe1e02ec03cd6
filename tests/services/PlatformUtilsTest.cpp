/*
 * Checks the platform helpers on a Linux build, and the start-up step that tells the window to
 * keep the screen awake.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/platform/PlatformId.hpp"
#include "engine/platform/ScreenSleep.hpp"
#include "services/container/BootstrapperUtils.hpp"
#include "services/util/PlatformUtils.hpp"

using namespace Brem;

namespace {

TEST(PlatformUtils, OnlyThePlatformTheGameRunsOnChecks) {
    // This code base is built and tested on Linux.
    EXPECT_EQ(PlatformUtils::Platform(), Engine::PlatformId::Linux);
    for (Engine::PlatformId p : Engine::EnumUtils<Engine::PlatformId>::Values())
        EXPECT_EQ(PlatformUtils::CheckPlatform(p), p == Engine::PlatformId::Linux)
            << Engine::EnumUtils<Engine::PlatformId>::AsString()[static_cast<size_t>(p)];
}

TEST(StartUpUtils, ProvideToSpecificPlatformKeepsTheScreenAwake) {
    std::vector<bool> asked;
    // Sleep is allowed at first, so the false expected below can only come from the start-up step.
    Engine::ScreenSleep::SetAllowed(true);  // as the system's own setting would have it
    Engine::ScreenSleep::SetHandler([&](bool allowed) { asked.push_back(allowed); });
    Services::Bootstrapper::Utils::ProvideToSpecificPlatform();
    EXPECT_FALSE(Engine::ScreenSleep::Allowed());
    EXPECT_EQ(asked, (std::vector<bool>{true, false})) << "the window is told to keep the screen awake";
    // The handler holds a reference to the local vector and is kept outside this test, so it must
    // be detached before the vector goes.
    Engine::ScreenSleep::SetHandler(nullptr);
}

}  // namespace
