/*
 * Checks the visual and scene effects by setting each one up on a new object, starting it, running
 * frames and reading back colours, positions, active flags and console messages. A helper
 * configures an effect inside a batch, so its fields are in place before it wakes; this matters
 * for effects that play on waking. Expected durations follow from distance and speed or from set
 * times, with some spare frames added. Other tests look at an effect interrupted, restarted,
 * paused or refused, where it must leave its target in a known state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/platform/DeviceInfo.hpp"
#include "engine/platform/PlatformId.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/cameras/CameraZone.hpp"
#include "kit/cameras/PlatformCamera.hpp"
#include "kit/effects/ColorTweener.hpp"
#include "kit/effects/FX_DisableAfterDelay.hpp"
#include "kit/effects/FX_FadeToColour.hpp"
#include "kit/effects/FX_Flash.hpp"
#include "kit/effects/FX_ImpartForce2D.hpp"
#include "kit/effects/FX_MoveTo.hpp"
#include "kit/effects/FX_Shake.hpp"
#include "kit/effects/FX_SnapTo.hpp"
#include "kit/effects/FX_SpinningObject.hpp"
#include "kit/effects/FX_UIFadeToColour.hpp"
#include "kit/effects/MultiPlatformEnabler.hpp"
#include "kit/effects/MultiPlatformScaler.hpp"

using namespace Stridekit;
using namespace Stridekit::Extras;
using Engine::Color;
using Engine::Vec3;

namespace {

// The colours are compared exactly, so an effect has to end on the very value it was given or
// found, not merely near it.
const Color kRed(1, 0, 0, 1);
const Color kClear(1, 1, 1, 0);

/// Counts its effects.
class CountingEffect : public FX_Base {
public:
    int runs = 0;
    // Counts the calls that really reach the effect, so a start that was refused can be told from
    // one that ran.
    void DoEffect() override { ++runs; }
};

class EffectsTest : public KitTests::KitFixture {
protected:
    EffectsTest() { Step(); }

    /// An effect made on a new object, set up before it wakes.
    template <class T>
    T* Effect(const std::string& name, std::function<void(T&)> setUp = {}, Engine::Vec2 at = {0, 0}) {
        Engine::SceneObject* o = Object(name, at);
        // Waking waits for EndBatch, so setUp can still set playOnAwake or switch the effect off
        // and have it count. An effect that plays on waking has therefore already started when
        // this returns.
        world->BeginBatch();
        T* fx = o->AddComponent<T>();
        // An empty function is skipped, as calling one would throw.
        if (setUp) setUp(*fx);
        world->EndBatch();
        return fx;
    }
    // The object gets a renderer but no effect, so a test can pass it as a target and compare its
    // colour later.
    Engine::SpriteRenderer* Sprite(const std::string& name, Color color = kRed) {
        auto* s = Object(name)->AddComponent<Engine::SpriteRenderer>();
        s->color = color;
        return s;
    }
};

TEST_F(EffectsTest, AShakeEndsWhereItStartedAfterElevenSteps) {
    FX_Shake* shake = Effect<FX_Shake>(
        "Camera", [](FX_Shake& s) { s.returnToOriginalX = s.returnToOriginalY = s.returnToOriginalZ = true; }, {3, 4});
    shake->StartEffect();
    float furthest = 0;
    int frames = 0;
    // The limit of 200 frames ends the loop even if the shake never does, and the duration check
    // below then fails instead of the test hanging.
    while (shake->Shaking() && frames < 200) {
        Step();
        ++frames;
        const Engine::Vec2 p = shake->GetTransform().Position2D();
        furthest = std::max(furthest, (p - Engine::Vec2(3, 4)).Length());
    }
    EXPECT_GT(furthest, 0.1f) << "it did shake";
    EXPECT_LE(furthest, 0.71f) << "never beyond the shake amount";
    // Eleven steps of 0.033 s make about 0.363 s. The tolerance allows for frames that do not line
    // up with those steps.
    EXPECT_NEAR(frames * dt, 0.36f, 0.03f) << "0.85 per 0.033 s step: eleven steps";
    EXPECT_EQ(shake->GetTransform().Position(), Vec3(3, 4, 0));
}

TEST_F(EffectsTest, AShakeStartedDuringAnotherKeepsTheFirstRestingPlace) {
    Engine::SceneObject* target = Object("Target", {1, 1});
    FX_Shake* shake = Effect<FX_Shake>("Shaker", [&](FX_Shake& s) {
        s.shakeTarget = target;
        s.returnToOriginalX = s.returnToOriginalY = true;
    });
    shake->StartEffect();
    Step(3);
    // The target is away from (1, 1) at this moment. Taking its present place as the resting place
    // would leave it displaced for good, so the second start must keep the first one's position.
    shake->StartEffect();
    EXPECT_EQ(shake->OriginalPosition(), Vec3(1, 1, 0));
    // A second is well beyond the 0.36 s or so that a shake lasts, so the restarted one is over
    // too.
    Step(Frames(1));
    EXPECT_FALSE(shake->Shaking());
    EXPECT_EQ(target->GetTransform().Position(), Vec3(1, 1, 0));
    EXPECT_EQ(shake->GetTransform().Position(), Vec3(0, 0, 0)) << "only the target moves";

    // With no amount to shake by there is nothing to wear off, so the effect must notice this and
    // end by itself.
    FX_Shake* nothing = Effect<FX_Shake>("Still", [](FX_Shake& s) { s.shakeAmount = {}; });
    nothing->StartEffect();
    Step(2);
    EXPECT_FALSE(nothing->Shaking()) << "a shake of nothing is over at once";
}

TEST_F(EffectsTest, AShakenPlatformCameraIsSwitchedOffUntilTheShakeEnds) {
    Engine::SceneObject* view = Object("Main Camera", {2, 2});
    // Both cameras are added in one batch, so neither wakes before the other is on the object.
    world->BeginBatch();
    view->AddComponent<Engine::Camera>();
    auto* camera = view->AddComponent<PlatformCamera>();
    world->EndBatch();
    FX_Shake* shake = Effect<FX_Shake>("Quake", [&](FX_Shake& s) {
        // The z axis is left out here, yet the view still ends at z = 0, so the shake does not
        // move it along z.
        s.shakeTarget = view;
        s.returnToOriginalX = s.returnToOriginalY = true;
    });
    Step();
    shake->StartEffect();
    // The effect finds the platform camera on its target when it starts; the test does not set
    // zoneCamera.
    EXPECT_EQ(shake->zoneCamera.Get(), camera);
    EXPECT_FALSE(camera->Enabled()) << "the camera would pull the view back to its zone";
    Step(3);
    // The camera is already off at this point. A restart that took this for its normal state would
    // leave it off after the shake.
    shake->StartEffect();
    EXPECT_FALSE(camera->Enabled()) << "still off through a restarted shake";
    Step(Frames(1));
    EXPECT_FALSE(shake->Shaking());
    EXPECT_TRUE(camera->Enabled()) << "on again once the shake is over";
    EXPECT_EQ(view->GetTransform().Position(), Vec3(2, 2, 0));
}

TEST_F(EffectsTest, AFlashEndsOnTheOriginalColour) {
    Engine::SpriteRenderer* sprite = Sprite("Hero");
    FX_Flash* flash = Effect<FX_Flash>("Flash", [&](FX_Flash& f) {
        f.fadeTarget = sprite;
        f.invisibleColour = kClear;
        // Showing and hiding for 0.1 s each gives about ten phases in the total of 1 s. The test
        // asks for at least eight, which leaves room for phases that end between frames.
        f.visibleTime = 0.1f;
        f.invisibleTime = 0.1f;
        f.totalTime = 1;
    });
    flash->StartEffect();
    std::vector<bool> shown;
    for (int i = 0; i < Frames(1.2f); ++i) {
        Step();
        // Adds an entry when the visible state differs from the last one, so the size of the list
        // is the number of phases and not of frames.
        if (shown.empty() || shown.back() != (sprite->color == kRed)) shown.push_back(sprite->color == kRed);
    }
    EXPECT_GE(shown.size(), 8u) << "it took turns";
    EXPECT_EQ(sprite->color, kRed);

    // Started again while the flash colour shows: the colour before the first flash comes back.
    flash->StartEffect();
    while (sprite->color == kRed) Step();
    // The sprite shows the flash colour now, so an effect that noted the current colour at each
    // start would end on kClear.
    flash->StartEffect();
    Step(Frames(1.2f));
    EXPECT_EQ(sprite->color, kRed);

    // Switched off in the middle: not left in the flash colour either.
    flash->StartEffect();
    while (sprite->color == kRed) Step();
    // No frame runs between this and the check, so the colour has to be put back by the switching
    // off itself.
    flash->SetEnabled(false);
    EXPECT_EQ(sprite->color, kRed);
}

TEST_F(EffectsTest, AFlashOfSomethingWithoutColourIsReported) {
    auto* box = Object("Box")->AddComponent<Engine::BoxCollider2D>();
    FX_Flash* flash = Effect<FX_Flash>("Flash", [&](FX_Flash& f) { f.fadeTarget = box; });
    flash->StartEffect();
    // The match stops at the bracket, so whatever the message adds after the object's name is left
    // open.
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "FX_Flash does not not know how to flash Box ("));
}

TEST_F(EffectsTest, FadesWithNoTimeFinishAtOnce) {
    Engine::SpriteRenderer* sprite = Sprite("Sprite");
    FX_FadeToColour* fade = Effect<FX_FadeToColour>("Fade", [&](FX_FadeToColour& f) {
        f.fadeTarget = sprite;
        f.fadeColour = kClear;
        f.tweenMode = TweenMode::LINEAR;
    });
    // No fade time is set, and the colour is checked without a Step, so the whole fade must be
    // done within this call.
    fade->StartEffect();
    EXPECT_EQ(sprite->color, kClear);
    // An assertion, because the next line goes through the pointer and a missing tweener has to
    // stop the test here.
    ASSERT_NE(fade->GetComponent<ColorTweener>(), nullptr) << "a tweener is added";
    EXPECT_TRUE(fade->GetComponent<ColorTweener>()->useGameTime);

    Engine::SceneObject* panel = Object("Panel");
    auto* a = Object("A")->AddComponent<Engine::SpriteRenderer>();
    auto* b = Object("B")->AddComponent<Engine::TextLabel>();
    // The children are put under the panel before the fade is started, as it gathers them from
    // there when it has no targets of its own. A sprite and a text label show that both kinds are
    // found.
    a->Owner().GetTransform().SetParent(&panel->GetTransform());
    b->Owner().GetTransform().SetParent(&panel->GetTransform());
    world->BeginBatch();
    auto* ui = panel->AddComponent<FX_UIFadeToColour>();
    ui->fadeColour = Color(0, 0, 0, 0.5f);
    world->EndBatch();
    ui->StartEffect();
    EXPECT_EQ(a->color, Color(0, 0, 0, 0.5f)) << "every tinted child, without targets";
    EXPECT_EQ(b->color, Color(0, 0, 0, 0.5f));
}

TEST_F(EffectsTest, UIEffectsRunWhileTheGameIsPausedWithTimeStopped) {
    Engine::SpriteRenderer* sprite = Sprite("Menu");
    FX_UIFadeToColour* fade = Effect<FX_UIFadeToColour>("Fade", [&](FX_UIFadeToColour& f) {
        f.targets = {sprite};
        f.fadeColour = kClear;
        f.fadeTime = 0.5f;
    });
    FX_UIMoveTo* slide = Effect<FX_UIMoveTo>("Slide", [](FX_UIMoveTo& m) {
        // Two units at 4 a second take 0.5 s, the same as the fade, so 0.7 s is enough for each of
        // the three effects when its clock runs.
        m.targetPosition = {0, 2, 0};
        m.moveSpeed = 4;
        m.tweenMode = TweenMode::LINEAR;
    });
    FX_MoveTo* door = Effect<FX_MoveTo>("Door", [](FX_MoveTo& m) {
        m.targetPosition = {0, 2, 0};
        m.moveSpeed = 4;
        m.tweenMode = TweenMode::LINEAR;
    });
    Step();
    TimeManager::Instance()->Pause(true);
    // Without a time scale of 0 the checks below would prove nothing, so the test stops here if
    // the pause did not take.
    ASSERT_EQ(Engine::Time::TimeScale(), 0.0f);
    fade->StartEffect();
    slide->StartEffect();
    door->StartEffect();
    Step(Frames(0.7f));
    EXPECT_EQ(sprite->color, kClear) << "the menu's fade ran on real time";
    EXPECT_EQ(slide->GetTransform().Position(), Vec3(0, 2, 0)) << "the menu's move ran on real time";
    EXPECT_EQ(door->GetTransform().Position(), Vec3(0, 0, 0)) << "the level's move waits for the game";
    // The level's move was started during the pause and is not started again: it kept waiting and
    // now needs its own 0.5 s of game time.
    TimeManager::Instance()->UnPause(true);
    Step(Frames(0.7f));
    EXPECT_EQ(door->GetTransform().Position(), Vec3(0, 2, 0));
}

TEST_F(EffectsTest, AFadeOnAwakeWithoutTargetsIsRefused) {
    // The message comes while Effect wakes the component, so no frame is needed. The earlier panel
    // fade also had no targets but was started by hand, which is allowed.
    Effect<FX_UIFadeToColour>("Fade", [](FX_UIFadeToColour& f) { f.playOnAwake = true; });
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "FX_UIFadeToColour can't play on awake without targets"));
}

TEST_F(EffectsTest, DisableAfterDelaySwitchesItsListsAfterScaledTime) {
    Engine::SceneObject* hidden = Object("Hidden");
    hidden->SetActive(false);
    auto* sprite = Sprite("Shown");
    // This one starts by itself on waking, while the other needs StartEffect. Both wait 0.5 s, so
    // the checks at about 0.4 s and 0.6 s fall on either side of the switch.
    FX_DisableAfterDelay* on = Effect<FX_DisableAfterDelay>("On", [&](FX_DisableAfterDelay& f) {
        f.delay = 0.5f;
        f.objects = {hidden};
        f.playOnAwake = true;
    });
    FX_DisableAfterDelay* off = Effect<FX_DisableAfterDelay>("Off", [&](FX_DisableAfterDelay& f) {
        f.delay = 0.5f;
        // Here the listed component is switched off; the effect above leaves disable alone and so
        // turns its object on.
        f.disable = true;
        f.components = {sprite};
    });
    off->StartEffect();
    Step(Frames(0.4f));
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(sprite->Enabled());
    Step(Frames(0.2f));
    EXPECT_TRUE(hidden->ActiveSelf()) << "disable false re-activates";
    EXPECT_FALSE(sprite->Enabled());
    (void)on;
}

TEST_F(EffectsTest, EffectsPlayOnAwakeOrWhenEnabledAsAsked) {
    CountingEffect* awake = Effect<CountingEffect>("Awake", [](CountingEffect& e) { e.playOnAwake = true; });
    EXPECT_EQ(awake->runs, 1);
    // Switched off before waking, the effect saves its playOnAwake run for the first time it is
    // enabled. Later switching must not repeat it.
    CountingEffect* later = Effect<CountingEffect>("Later", [](CountingEffect& e) {
        e.playOnAwake = true;
        e.SetEnabled(false);
    });
    EXPECT_EQ(later->runs, 0);
    later->SetEnabled(true);
    EXPECT_EQ(later->runs, 1) << "played when it was first enabled";
    later->SetEnabled(false);
    later->SetEnabled(true);
    EXPECT_EQ(later->runs, 1) << "once";
    // With playWhenEnabled each switching on counts: one run when it wakes enabled and one when it
    // is enabled again make 2.
    CountingEffect* each = Effect<CountingEffect>("Each", [](CountingEffect& e) { e.playWhenEnabled = true; });
    each->SetEnabled(false);
    each->SetEnabled(true);
    EXPECT_EQ(each->runs, 2);

    // Even an empty callback is refused for this effect, and the effect does not run without it:
    // the count stays at 2.
    each->StartEffect([] {});
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "This effect doesn't support call backs"));
    EXPECT_EQ(each->runs, 2);

    // A snap plays on waking even while switched off.
    FX_SnapTo* snap = Effect<FX_SnapTo>("Snap",
                                        [](FX_SnapTo& s) {
                                            // Being relative, the target is added to the starting
                                            // place: (2, 0) plus (1, 1) gives (3, 1). The position
                                            // is checked without a Step, so the snap happens on
                                            // waking.
                                            s.targetPosition = {1, 1, 0};
                                            s.isRelative = true;
                                            s.playOnAwake = true;
                                            s.SetEnabled(false);
                                        },
                                        {2, 0});
    EXPECT_EQ(snap->GetTransform().Position(), Vec3(3, 1, 0));
}

TEST_F(EffectsTest, MovesAndSpinsGoTheirWay) {
    FX_MoveTo* move = Effect<FX_MoveTo>("Mover",
                                        [](FX_MoveTo& m) {
                                            m.targetPosition = {2, 0, 0};
                                            m.isRelative = true;
                                            m.moveSpeed = 4;
                                            m.tweenMode = TweenMode::EASE_IN_OUT;
                                        },
                                        {1, 1});
    // This frame fixes (1, 1) as the base of the relative move, so it has to run before the object
    // is put elsewhere.
    Step();
    move->GetTransform().SetPosition({5, 5, 0});
    move->StartEffect();
    // From (5, 5) to (3, 1) is the root of 4 + 16, about 4.47 units, which takes some 1.12 s; the
    // rest is spare.
    Step(Frames(1.3f));  // 4.5 units at 4 a second
    EXPECT_EQ(move->GetTransform().Position(), Vec3(3, 1, 0)) << "relative to where it was on its first frame";

    FX_SpinningObject* spin = Effect<FX_SpinningObject>("Spinner", [](FX_SpinningObject& s) {
        // 45 degrees a second for 2 s make 90. The extra 0.2 s shows that the turning stops, and
        // the tolerance covers the last frame's step.
        s.rotationSpeed = {0, 0, 45};
        s.rotationTime = 2;
        s.tweenMode = TweenMode::LINEAR;
    });
    spin->StartEffect();
    Step(Frames(2.2f));
    EXPECT_NEAR(spin->GetTransform().Rotation(), 90, 1.5f);
}

TEST_F(EffectsTest, AForceFollowsTheWayTheMobFaces) {
    // The physics system has to be in the world before the crate's body is used.
    Engine::PhysicsSystem::Require(*world);
    auto* mob = Object("Mob")->AddComponent<KitTests::MobComponent>();
    // Facing left turns the sideways part of the force round: 4 becomes -4, and an impulse changes
    // the velocity by force over mass, hence -4 / mass.
    mob->lastFaced = -1;
    Engine::SceneObject* crate = Object("Crate");
    crate->GetTransform().SetParent(&mob->GetTransform());
    world->BeginBatch();
    crate->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
    auto* body = crate->AddComponent<Engine::Rigidbody2D>();
    auto* push = crate->AddComponent<FX_ImpartForce2D>();
    push->force = {4, 2};
    push->forceMode = Engine::ForceMode2D::Impulse;
    world->EndBatch();
    const float mass = body->Mass();
    push->StartEffect();
    EXPECT_NEAR(body->Velocity().x, -4 / mass, 1e-4f);
    // The second push goes the way it is written, +4 / mass, and cancels the first, so the
    // sideways velocity returns to 0.
    push->relativeToMobDirection = false;
    push->StartEffect();
    EXPECT_NEAR(body->Velocity().x, 0, 1e-4f);

    Effect<FX_ImpartForce2D>("Bodiless")->StartEffect();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "FX_ImpartForce2D needs a Rigidbody2D"));
}

TEST_F(EffectsTest, TheEnablerSwitchesTheFirstOrEveryMatch) {
    const Engine::PlatformId here = Engine::CurrentPlatform();
    // Has to differ from the platform the test runs on, so Linux takes over when that is Switch
    // itself.
    const Engine::PlatformId elsewhere =
        here == Engine::PlatformId::Switch ? Engine::PlatformId::Linux : Engine::PlatformId::Switch;
    struct Case {
        MultiPlatformEnablerType kind;
        std::vector<bool> activeAfter;
    };
    // Targets 1 and 2 are the matches, and 0, 3 and 4 are not. The first-match kinds change target
    // 1 alone, the others change both, and the rest keep the state they started in.
    const Case cases[] = {
        {MultiPlatformEnablerType::ENABLE_FIRST_MATCH, {false, true, false, false, false}},
        {MultiPlatformEnablerType::ENABLE_ALL_MATCHES, {false, true, true, false, false}},
        {MultiPlatformEnablerType::DISABLE_FIRST_MATCH, {true, false, true, true, true}},
        {MultiPlatformEnablerType::DISABLE_ALL_MATCHES, {true, false, false, true, true}},
    };
    for (const Case& c : cases) {
        // Relies on the order of the enum, with the disabling kinds after the enabling ones.
        // Targets start in the opposite state to the one a match gives, so that each change can be
        // seen.
        const bool startActive = c.kind >= MultiPlatformEnablerType::DISABLE_FIRST_MATCH;
        std::vector<Engine::SceneObject*> targets;
        for (int i = 0; i < 5; ++i) {
            targets.push_back(Object("Target " + std::to_string(i)));
            targets.back()->SetActive(startActive);
        }
        auto condition = [&](int i) {
            MultiPlatformEnablerCondition k;
            k.target = targets[static_cast<size_t>(i)];
            return k;
        };
        std::vector<MultiPlatformEnablerCondition> conditions(5);
        conditions[0] = condition(0);
        conditions[0].usePlatform = true;
        conditions[0].platform = elsewhere;
        conditions[1] = condition(1);
        conditions[1].usePlatform = true;
        conditions[1].platform = here;
        // Both the platform and the device type are asked for here, and both hold, so the
        // condition matches.
        conditions[1].useDeviceType = true;
        conditions[1].deviceType = Engine::CurrentDeviceType();
        conditions[2] = condition(2);
        // The forced match wins over the large screen demand, which target 3 has on its own and
        // fails.
        conditions[2].forceMatch = true;
        conditions[2].largeScreen = true;
        conditions[3] = condition(3);
        conditions[3].largeScreen = true;
        conditions[4] = condition(4);
        // A pattern that can't be read counts as no match and gives a warning, rather than
        // stopping the conditions before it from working.
        conditions[4].modelStringRegex = "(unclosed";
        // The enabler is not started by the test: it goes through its conditions on waking, inside
        // this call.
        Effect<MultiPlatformEnabler>("Enabler", [&](MultiPlatformEnabler& e) {
            e.enablerType = c.kind;
            e.conditions = conditions;
        });
        for (size_t i = 0; i < targets.size(); ++i)
            EXPECT_EQ(targets[i]->ActiveSelf(), c.activeAfter[i]) << static_cast<int>(c.kind) << " target " << i;
    }
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "The device model pattern '(unclosed'"));

    Engine::SceneObject* big = Object("Big");
    big->GetTransform().SetLocalScale({2, 2, 1});
    MultiPlatformEnablerCondition always;
    always.forceMatch = true;
    always.target = big;
    // Copied from the other condition, so it has the same target; the scale would be applied twice
    // if it matched as well.
    MultiPlatformEnablerCondition never = always;
    never.forceMatch = false;
    never.usePlatform = true;
    never.platform = elsewhere;
    Effect<MultiPlatformScaler>("Scaler", [&](MultiPlatformScaler& s) {
        s.scalingFactor = {0.5f, 3, 1};
        s.conditions = {always, never};
    });
    // One application multiplies each axis: 2 x 0.5 = 1, 2 x 3 = 6 and 1 x 1 = 1. A second one
    // would have given (0.5, 18, 1).
    EXPECT_EQ(big->GetTransform().LocalScale(), Vec3(1, 6, 1));
}

}  // namespace
