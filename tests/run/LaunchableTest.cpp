/*
 * Checks the hero's cannon shot from loading to landing, and the ending that follows a failed
 * shot. `Shoot` fills a sequence with the loading animation, and a callback placed after it starts
 * the flight; the tests then step frames and look at the hero, the trail, the pause and the input.
 * Times are counted in frames of 1/60 second, so the numbers passed to `Step` are chosen to fall
 * between the moments being checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayFixture.hpp"
#include "engine/animation/AnimationCurve.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/HeroLaunchable.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// The hero with its launchable, and a cannon that drives it the way the level's cannon does.
class LaunchableTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        dt = 1.0f / 60;  // the game's own frame step
        // Set before `BuildScene`, which makes the hero, so that the hero has the component when
        // it is asked for it below.
        addToHero = [](Engine::SceneObject& o) { o.AddComponent<HeroLaunchable>(); };
        BuildScene();
        Step(5);
        launchable = hero->Launchable();
        cannon = world->CreateObject("Cannon");
        cannon->GetTransform().SetPosition({3, 0, 0});
        trail = world->CreateObject("Trail");
        // Starts inactive, so that a test can tell that the flight switched it on.
        trail->SetActive(false);
    }

    /// One shot: the loading animation, then (at its end) the flight, then a short rest.
    Engine::Sequence Shoot(std::vector<Engine::Vec3> path, float time) {
        hero->Manipulator().DisableInput();  // the cannon takes the input itself
        if (GameplayDirector* d = GameplayDirector::Instance()) d->SetPauseDisabled(true);
        points = std::move(path);
        Engine::Sequence s = Engine::Tweens::NewSequence();
        launchable->PutInCannon(s, cannon->GetTransform());
        // Runs frames after `Shoot` has returned, when the `path` parameter is gone; that is why
        // the path is kept in `points` and the sequence is captured by value.
        s.AppendCallback([this, s, time] {
            launchable->Launch(s, points, time, trail, curve);
            launchable->ResetScale();
        });
        s.AppendInterval(0.2);
        return s;
    }

    HeroLaunchable* launchable = nullptr;
    Engine::SceneObject* cannon = nullptr;
    Engine::SceneObject* trail = nullptr;
    // Holds the path of the latest shot. The next `Shoot` replaces it, so a shot must be over
    // before another one starts.
    std::vector<Engine::Vec3> points;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
};

TEST_F(LaunchableTest, ACannonShotFliesItsPathAndGivesControlBackOnLanding) {
    ASSERT_NE(launchable, nullptr);
    Shoot({{3, 1, 0}, {8, 5, 0}, {14, 0.5f, 0}}, 1);
    // No frame has passed yet: the hero is hidden by the call to `PutInCannon` itself, not by the
    // animation.
    EXPECT_FALSE(hero->Sprite()->Enabled()) << "the real hero is hidden while it is loaded";
    // Frame 62 is just past one second, with the flight under way; frame 82 is still within the
    // one second flight, and by frame 142 it has ended.
    Step(62);
    EXPECT_TRUE(hero->Launched());
    EXPECT_TRUE(trail->ActiveSelf());
    Step(20);
    EXPECT_TRUE(hero->Sprite()->Enabled()) << "shown once the cannon is done, for most of the flight";
    Step(60);
    EXPECT_FALSE(hero->Launched());
    EXPECT_NEAR(hero->GetTransform().Position().x, 14, 1e-3);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    EXPECT_FALSE(director->PauseDisabled());
    EXPECT_FALSE(trail->ActiveSelf()) << "the trail goes with the flight";
}

TEST_F(LaunchableTest, TheEndOfTheFlightIsToldBeforePauseAndInputComeBack) {
    std::vector<std::string> seen;
    // The callback notes pause and input at the moment it is told. Both still off means that it
    // ran before control was handed back, and a single entry means one call for the flight.
    const int id = hero->AddOnLaunchableEndCallback([&] {
        seen.push_back(std::string(director->PauseDisabled() ? "pause off" : "pause on") + ", input " +
                       (hero->InputState() == HeroInputState::Enabled ? "on" : "off"));
    });
    Shoot({{3, 1, 0}, {6, 2, 0}}, 0.5f);
    Step(200);
    EXPECT_EQ(seen, std::vector<std::string>{"pause off, input off"});
    hero->RemoveOnLaunchableEndCallback(id);
    Shoot({{3, 1, 0}, {6, 2, 0}}, 0.5f);
    Step(200);
    EXPECT_EQ(seen.size(), 1u) << "removed";
}

TEST_F(LaunchableTest, ADummyWithAChildIsSortedBehindTheCannonChildToo) {
    struct Case {
        bool withChild;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.withChild);
        Engine::SceneObject* dummy = world->CreateObject("Dummy");
        auto* own = dummy->AddComponent<Engine::SpriteRenderer>();
        Engine::SpriteRenderer* child = nullptr;
        if (c.withChild)
            child = world->CreateObject("Hat", &dummy->GetTransform())->AddComponent<Engine::SpriteRenderer>();
        launchable->dummy = dummy;
        // Built without `Shoot`, so no flight follows and the scale that the loading leaves behind
        // stays until `ResetScale` is called by hand.
        Engine::Sequence s = Engine::Tweens::NewSequence();
        launchable->PutInCannon(s, cannon->GetTransform());
        EXPECT_TRUE(dummy->ActiveSelf());
        Step(2);
        // Loading moves the dummy from 4 to -3 and its child from 3 to -4: both drop by 7, so the
        // child stays one behind.
        EXPECT_EQ(own->sortingOrder, 4);
        if (child) { EXPECT_EQ(child->sortingOrder, 3); }
        Step(40);
        EXPECT_EQ(own->sortingOrder, -3);
        if (child) { EXPECT_EQ(child->sortingOrder, -4); }
        Step(40);
        EXPECT_EQ(dummy->GetTransform().LocalScale().x, 0);
        launchable->ResetScale();
        EXPECT_EQ(dummy->GetTransform().LocalScale().x, 1);
        world->Destroy(dummy);
        // Lets the destroyed dummy go before the next case makes its own.
        Step();
    }
}

TEST_F(LaunchableTest, AFailedShotEndsTheRunWithTheFaultyCannonAfterHalfASecond) {
    launchable->OnCannonFail();
    // Half a second is 30 frames: after 25 nothing may have ended, after 40 the ending must be
    // there exactly once.
    Step(25);
    EXPECT_TRUE(endings->finalized.empty());
    Step(15);
    ASSERT_EQ(endings->finalized.size(), 1u);
    EXPECT_EQ(endings->finalized[0].configuration.ending, EndingTypes::FaultyCannonShot);
}

}  // namespace
