/*
 * Starts tweens on positions, mobs, colours and rotation, steps the world by a known number of
 * frames and compares the result with the value worked out by hand. A tween is given a mode, a
 * target and either a duration or a speed, and calls back when it arrives. The tests check the
 * value on the way, the Active flag and the number of callbacks, since a tween that is stopped or
 * refused must not call back later. Refused requests are recognised by their console messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "character/core/IMob.hpp"
#include "engine/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/effects/ColorTweener.hpp"
#include "kit/effects/IMobPositionTweener.hpp"
#include "kit/effects/PositionTweener.hpp"
#include "kit/effects/RotationBySpeedTweener.hpp"

using namespace Stridekit;
using Engine::Vec3;

namespace {

class TweenersTest : public KitTests::KitFixture {
protected:
    TweenersTest() { Step(); }  // the clock has a frame time from here on

    // Puts the tweener on a new object of its own, so that the tests can pass the tweener's own
    // transform as the target to move.
    template <class T> T* Tweener(const std::string& name, Engine::Vec2 at = {0, 0}) {
        return Object(name, at)->AddComponent<T>();
    }
    static float X(const Engine::Component& c) { return c.GetTransform().Position().x; }
};

// A distance of 4 at speed 2 takes 2 s. Half way, linear gives 4 * 0.5 = 2 and easing gives 4 *
// 0.25 * (3 - 1) = 2 as well, so both cases expect the same value.
TEST_F(TweenersTest, ARateTweenTakesDistanceOverSpeed) {
    struct Case {
        TweenMode mode;
        float atOneSecond;
    };
    for (const Case c : {Case{TweenMode::LINEAR, 2.0f}, Case{TweenMode::EASE_IN_OUT, 2.0f}}) {
        auto* tweener = Tweener<PositionTweener>("Mover");
        int calls = 0;
        tweener->TweenWithRate(c.mode, tweener->GetTransform(), {4, 0, 0}, 2, [&](Engine::Transform&, Vec3 at) {
            ++calls;
            EXPECT_EQ(at, Vec3(4, 0, 0));
        });
        EXPECT_TRUE(tweener->Active);
        EXPECT_FLOAT_EQ(tweener->time, 2.0f);
        Step(Frames(1));
        EXPECT_NEAR(X(*tweener), c.atOneSecond, 0.01f) << "half way after half the time";
        // Stops two frames short of the 2 s, where the tween must still be running. The three
        // steps that follow go one frame past the end.
        Step(Frames(1) - 2);
        EXPECT_TRUE(tweener->Active);
        EXPECT_LT(X(*tweener), 4.0f);
        Step(3);  // the frame after the last one of the 2 s places it
        EXPECT_FALSE(tweener->Active);
        EXPECT_EQ(tweener->GetTransform().Position(), Vec3(4, 0, 0)) << "exactly at the end";
        EXPECT_EQ(calls, 1);
        // More steps after the arrival, to show that the callback does not repeat.
        Step(5);
        EXPECT_EQ(calls, 1);
    }
}

// After 0.5 s of 2 s a quarter of the time is gone: linear has covered 2 of 8 units, the eased one
// only 8 * 0.15625 = 1.25.
TEST_F(TweenersTest, EasingIsSlowAtTheEnds) {
    auto* linear = Tweener<PositionTweener>("Linear");
    auto* eased = Tweener<PositionTweener>("Eased");
    linear->TweenWithTime(TweenMode::LINEAR, linear->GetTransform(), {8, 0, 0}, 2);
    eased->TweenWithTime(TweenMode::EASE_IN_OUT, eased->GetTransform(), {8, 0, 0}, 2);
    Step(Frames(0.5f));
    EXPECT_NEAR(X(*linear), 2.0f, 0.01f);
    EXPECT_NEAR(X(*eased), 8 * (0.0625f * (3 - 0.5f)), 0.02f);  // t² (3 − 2t) at t = 1/4
}

// The game tween runs 0.25 s, stands still for 0.5 s and runs 0.5 s more, reaching 0.75. The menu
// tween also moves during the pause, so it has 0.75 by then and is done before the last check.
// This must hold whether or not the pause touches the time scale.
TEST_F(TweenersTest, APausedKitFreezesGameTimeTweensButNotEngineTimeOnes) {
    for (bool stopTheClock : {false, true}) {
        auto* game = Tweener<PositionTweener>("Game");
        auto* menu = Tweener<PositionTweener>("Menu");
        menu->UseGameTime = false;
        game->TweenWithTime(TweenMode::LINEAR, game->GetTransform(), {1, 0, 0}, 1);
        menu->TweenWithTime(TweenMode::LINEAR, menu->GetTransform(), {1, 0, 0}, 1);
        Step(Frames(0.25f));
        TimeManager::Instance()->Pause(stopTheClock);
        Step(Frames(0.5f));
        EXPECT_NEAR(X(*game), 0.25f, 0.02f) << "frozen, time scale touched: " << stopTheClock;
        EXPECT_NEAR(X(*menu), 0.75f, 0.02f) << "still moving, time scale touched: " << stopTheClock;
        // Takes the same flag as the Pause before it, so that the pause is undone in kind and the
        // next round starts with a running clock.
        TimeManager::Instance()->UnPause(stopTheClock);
        Step(Frames(0.5f));
        EXPECT_NEAR(X(*game), 0.75f, 0.02f);
        EXPECT_FALSE(menu->Active);
    }
}

TEST_F(TweenersTest, SnapArrivesAtOnceAndANewTweenStopsTheRunningOne) {
    auto* tweener = Tweener<PositionTweener>("Mover");
    std::vector<Vec3> done;
    auto record = [&](Engine::Transform&, Vec3 at) { done.push_back(at); };
    tweener->TweenWithTime(TweenMode::LINEAR, tweener->GetTransform(), {10, 0, 0}, 1, record);
    Step(Frames(0.5f));
    // Replaces a tween that is half way to x = 10. The snap places the object and calls back
    // within the call, and the old tween's callback must stay silent for the second that follows.
    tweener->TweenWithRate(TweenMode::SNAP, tweener->GetTransform(), {0, 3, 0}, 1, record);
    EXPECT_EQ(tweener->GetTransform().Position(), Vec3(0, 3, 0));
    EXPECT_FALSE(tweener->Active);
    Step(Frames(1));
    EXPECT_EQ(done, std::vector<Vec3>{Vec3(0, 3, 0)}) << "the stopped tween never finishes";

    // A tween started from the callback of the one that ends goes on.
    tweener->TweenWithTime(TweenMode::LINEAR, tweener->GetTransform(), {1, 3, 0}, 0.1f,
                           [&](Engine::Transform& t, Vec3) {
                               tweener->TweenWithTime(TweenMode::LINEAR, t, {1, 5, 0}, 0.1f, record);
                           });
    Step(Frames(0.3f));
    EXPECT_EQ(tweener->GetTransform().Position(), Vec3(1, 5, 0));
    EXPECT_EQ(done.size(), 2u);
}

// A speed of zero would make distance over speed infinite. Both calls must leave the tweener idle,
// which the ten steps confirm.
TEST_F(TweenersTest, BadModesAndSpeedsAreReportedAndNothingMoves) {
    auto* tweener = Tweener<PositionTweener>("Mover");
    tweener->TweenWithTime(static_cast<TweenMode>(7), tweener->GetTransform(), {1, 0, 0}, 1);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "No tween function available for mode: 7"));
    tweener->TweenWithRate(TweenMode::LINEAR, tweener->GetTransform(), {1, 0, 0}, 0);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Can't tween with speed of zero"));
    Step(10);
    EXPECT_FALSE(tweener->Active) << "a move that could never arrive is not left running";
    EXPECT_EQ(X(*tweener), 0.0f);
}

// The 3 units at speed 6 take 0.5 s, and the steps add up to one frame more than that. The
// velocity is checked after the first step because the mob is moved through its own movement, not
// by writing its transform.
TEST_F(TweenersTest, TheMobTweenerMovesAMobThroughItsOwnMoves) {
    KitTests::Hero hero = MakeHero();
    auto* tweener = hero.object->AddComponent<IMobPositionTweener>();
    int calls = 0;
    tweener->TweenWithRate(TweenMode::LINEAR, *hero.character, {3, 0, 0}, 6, [&](IMob& mob, Vec3) {
        ++calls;
        // The callback gets the mob through its interface, so the character is converted to IMob
        // before the addresses are compared.
        EXPECT_EQ(&mob, static_cast<IMob*>(hero.character));
    });
    Step();
    EXPECT_NEAR(hero.character->Velocity().x, 6, 1e-4f) << "its velocity says where it goes";
    Step(Frames(0.5f));
    EXPECT_NEAR(hero.object->GetTransform().Position().x, 3, 1e-4f) << "3 units at 6 a second";
    EXPECT_FALSE(tweener->Active);
    EXPECT_EQ(calls, 1);

    tweener->TweenWithTime(TweenMode::LINEAR, *hero.character, {3, 0, 0}, 1);
    EXPECT_FALSE(tweener->Active) << "already there: arrives at once";
    tweener->TweenWithTime(TweenMode::LINEAR, *hero.character, {9, 0, 0}, 0);
    EXPECT_EQ(hero.object->GetTransform().Position().x, 9) << "no time: arrives at once";
}

// Each case holds a call and the warning it must cause. Easing is refused here although the
// position tweener accepts it, and a mob that is not a Component is refused as well.
TEST_F(TweenersTest, TheMobTweenerReportsWhatItCannotDo) {
    KitTests::Hero hero = MakeHero();
    auto* tweener = hero.object->AddComponent<IMobPositionTweener>();
    struct Case {
        const char* text;
        std::function<void()> call;
    };
    KitTests::MobStub loose;
    const Case cases[] = {
        {"Can't tween with speed of zero",
         [&] {
             tweener->TweenWithRate(TweenMode::LINEAR, *hero.character, {1, 0, 0}, 0);
         }},
        {"IMobPositionTweener doesn't now how to tween a target that isn't a Component",
         [&] {
             tweener->TweenWithRate(TweenMode::LINEAR, loose, {1, 0, 0}, 1);
         }},
        {"No tween function available for mode: EASE_IN_OUT",
         [&] {
             tweener->TweenWithRate(TweenMode::EASE_IN_OUT, *hero.character, {1, 0, 0}, 1);
         }},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy the check.
        console.Clear();
        c.call();
        EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, c.text)) << c.text;
        EXPECT_FALSE(tweener->Active) << c.text;
    }
    // Steps on after the refusals, in case one of them left a move behind that would only show
    // later.
    Step(5);
    EXPECT_EQ(hero.object->GetTransform().Position().x, 0);
}

TEST_F(TweenersTest, AColourFadeWithNoTimeFinishesAtOnce) {
    auto* sprite = Object("Sprite")->AddComponent<Engine::SpriteRenderer>();
    auto* tweener = sprite->Owner().AddComponent<ColorTweener>();
    int calls = 0;
    for (TweenMode mode : {TweenMode::SNAP, TweenMode::LINEAR, TweenMode::EASE_IN_OUT}) {
        // The alpha is taken from the mode, so the target changes from round to round and a colour
        // left over from the last one cannot pass.
        const Engine::Color target(0.2f, 0.4f, 0.6f, static_cast<float>(mode) / 4);
        tweener->TweenWithTime(mode, *sprite, target, 0, [&](Engine::Component&, Engine::Color) { ++calls; });
        EXPECT_EQ(sprite->color, target) << static_cast<int>(mode);
        EXPECT_FALSE(tweener->Active);
    }
    EXPECT_EQ(calls, 3);

    tweener->TweenWithTime(TweenMode::LINEAR, *sprite, Engine::Color(1, 1, 1, 1), 1);
    Step(Frames(0.5f));
    // The fade starts from the colour the loop left behind, whose alpha is 0.5 from EASE_IN_OUT,
    // the last mode. Half way to 1 makes 0.75. Changing the order of the modes in the loop would
    // change this start value.
    EXPECT_NEAR(sprite->color.a, 0.5f + 0.5f * 0.5f, 0.02f) << "alpha fades too";
    tweener->TweenWithRate(TweenMode::LINEAR, *sprite, Engine::Color(), 1);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "ColorTweener does not support tween by rate"));
}

// The vector is a turning rate here, not a target: 90 degrees a second for 2 s makes 180. Stepping
// 2.2 s shows that the spin ends by itself and does not run on to 198.
TEST_F(TweenersTest, TheSpinTurnsAtItsRateForItsTime) {
    auto* tweener = Tweener<RotationBySpeedTweener>("Spinner");
    int calls = 0;
    tweener->TweenWithTime(TweenMode::LINEAR, tweener->GetTransform(), {0, 0, 90}, 2,
                           [&](Engine::Transform&, Vec3) { ++calls; });
    Step(Frames(2.2f));
    EXPECT_NEAR(tweener->GetTransform().Rotation(), 180, 2) << "90 degrees a second for 2 seconds";
    EXPECT_EQ(calls, 1);

    tweener->TweenWithTime(TweenMode::LINEAR, tweener->GetTransform(), {0, 0, 10}, 5);
    // Started while the first spin is still running, which brings a warning here, whereas the
    // position tweener replaces its running tween.
    tweener->TweenWithTime(TweenMode::LINEAR, tweener->GetTransform(), {0, 0, 10}, 5);
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Warning, "You should stop the active tween before starting a new one"));
    // Ends the spin first, so that the last check on Active tells whether one of the two refused
    // calls started something.
    tweener->Stop();
    tweener->TweenWithTime(TweenMode::SNAP, tweener->GetTransform(), {0, 0, 10}, 5);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "RotationBySpeedTweener doesn't support TweenMode.SNAP"));
    tweener->TweenWithRate(TweenMode::LINEAR, tweener->GetTransform(), {0, 0, 10}, 5);
    EXPECT_TRUE(
        console.Contains(Engine::ConsoleLevel::Error, "You can't tween with rate on the RotationBySpeedTweener."));
    EXPECT_FALSE(tweener->Active);
}

}  // namespace
