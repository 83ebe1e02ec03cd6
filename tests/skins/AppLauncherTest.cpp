/*
 * Checks the launcher of an external tool where there is no tool to start: running it reports the
 * tool as closed straight away, so a caller waiting for that event is not left hanging.
 */
#include <gtest/gtest.h>

#include "HeroSkinsFixture.hpp"
#include "engine/SceneObject.hpp"
#include "skins/mods/AppLauncher.hpp"

namespace {

using namespace Brem;

class AppLaunching : public SkinsTests::SkinsFixture {};

TEST_F(AppLaunching, WithoutAToolRunningReportsItClosedAtOnce) {
    auto* launcher = world->CreateObject("Hero Creator")->AddComponent<AppLauncher>();
    EXPECT_TRUE(launcher->Initialized()) << "ready from its first wake";
    int closed = 0;
    launcher->onAppClosed.AddListener([&] { ++closed; });
    launcher->Run();
    EXPECT_EQ(closed, 1);
    Step(3);
    EXPECT_EQ(closed, 1) << "nothing more while it polls";
}

TEST_F(AppLaunching, TheNullLauncherClosesOncePerRun) {
    auto tool = AppLauncherFactory::GetInstance("Tools/HeroCreator", "");
    int closed = 0;
    tool->AddOnAppClosed([&] { ++closed; });
    // Polling alone must not report a close, because nothing was run yet.
    tool->Update();
    EXPECT_EQ(closed, 0);
    tool->Run();
    tool->Run();
    EXPECT_EQ(closed, 2);
}

}  // namespace
