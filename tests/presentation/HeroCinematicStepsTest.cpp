/*
 * Plays the hero's cinematic steps in a simulated world and checks what they do to his position,
 * input key, looks and items. Each test makes its steps, hands them in playing order to Cinematic,
 * calls Play and then advances frame by frame, by Step or by PlayThrough. A step starts inside
 * Play, so several tests check its result before a single frame has passed. Times are checked as
 * frame counts at 60 frames a second, mostly with a frame or more of slack for rounding.
 */
#include <gtest/gtest.h>

#include "CinematicFixture.hpp"
#include "character/core/Character.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/cinematics/GeneralCinematicSteps.hpp"
#include "presentation/cinematics/HeroCinematicSteps.hpp"

namespace CinematicTests {
namespace {

using namespace Brem;
using Stridekit::AutomaticInputKey;

class HeroSteps : public CinematicFixture {
protected:
    // The offset counts from where the hero stands at the time of the call, and the point has no
    // parent, so it stays put while he walks. Make it after he has moved to the place the test
    // starts from.
    Engine::SceneObject* Point(Engine::Vec2 offset) {
        Engine::SceneObject* o = world->CreateObject("Point");
        const Engine::Vec3 at = hero->GetTransform().Position();
        o->GetTransform().SetPosition({at.x + offset.x, at.y + offset.y, at.z});
        return o;
    }
    /// Steps while the cinematic plays (at most `limit` frames), calling `each` after every frame.
    int PlayThrough(CinematicManager* m, const std::function<void()>& each = {}, int limit = 1200) {
        // Reaching the limit is not reported as a failure: the count then equals the limit and the
        // cinematic still plays, so a caller that needs the end has to check Playing() itself. A
        // cinematic that finished inside Play gives 0.
        int frames = 0;
        while (m->Playing() && frames < limit) {
            Step();
            ++frames;
            // An empty std::function throws when called, and empty is the default here.
            if (each) each();
        }
        return frames;
    }
};

TEST_F(HeroSteps, AnInputStepHoldsItsKeyForItsUnscaledTimeThenLetsGo) {
    auto input = Make<InputCinematicStep>();
    input->stepKey = AutomaticInputKey::Jump;
    EXPECT_EQ(input->ToString(), "Input Step: Do Jump");
    CinematicManager* m = Cinematic({input});
    // Half speed tells the two clocks apart: 60 frames are one real second but only half a second
    // of game time, so a step counting game time would need 120.
    Engine::Time::SetTimeScale(0.5f);
    m->Play();
    bool heldThroughout = true;
    const int frames = PlayThrough(m, [&] {
        // The callback also runs after the frame that ends the cinematic, when the key is already
        // released, so only frames that still play are judged.
        if (m->Playing() && automatic->currentKey != AutomaticInputKey::Jump) heldThroughout = false;
    });
    Engine::Time::SetTimeScale(1);
    EXPECT_TRUE(heldThroughout);
    EXPECT_EQ(frames, 60) << "a second of real time, not of the slowed game";
    EXPECT_EQ(automatic->currentKey, AutomaticInputKey::None);
}

TEST_F(HeroSteps, AWalkHoldsTheKeyTowardsItsTargetUntilWithinTheTolerance) {
    struct Case {
        const char* what;
        Engine::Vec2 offset;
        AutomaticInputKey key;
    };
    // Only the horizontal distance picks the key: the point 2 above has a distance of 0 in x, so
    // it gets no key, just like the one 0.05 away.
    for (const Case& c : {Case{"3 to the left", {-3, 0}, AutomaticInputKey::Left},
                          Case{"0.05 to the right: stands still", {0.05f, 0}, AutomaticInputKey::None},
                          Case{"straight above: never reached", {0, 2}, AutomaticInputKey::None}}) {
        SCOPED_TRACE(c.what);
        auto walk = Make<WalkTowardsCinematicStep>();
        // Made anew in each pass, because the first case leaves the hero about 3 further left.
        Engine::SceneObject* target = Point(c.offset);
        walk->target = target;
        CinematicManager* m = Cinematic({walk});
        const float startX = hero->GetTransform().Position().x;
        m->Play();
        // Read before any Step, so the key has to be set when the walk starts and not in its first
        // update.
        EXPECT_EQ(automatic->currentKey, c.key) << "from the first frame";
        bool onlyThatKey = true;
        const int frames = PlayThrough(m, [&] {
            const AutomaticInputKey k = automatic->currentKey;
            // No key is accepted as well, since the walk may let go before the cinematic ends.
            // Only a key in the wrong direction fails.
            if (k != c.key && k != AutomaticInputKey::None) onlyThatKey = false;
        });
        EXPECT_TRUE(onlyThatKey);
        EXPECT_FALSE(m->Playing()) << "no walk holds the cinematic for good";
        // 59 frames are just under a second, which leaves one frame for rounding. The cases that
        // stand still have to last as long.
        EXPECT_GE(frames, 59) << "at least its duration";
        EXPECT_EQ(automatic->currentKey, AutomaticInputKey::None);
        const float x = hero->GetTransform().Position().x;
        if (c.key == AutomaticInputKey::None) EXPECT_NEAR(x, startX, 1e-3f);
        else EXPECT_NEAR(x, target->GetTransform().Position().x, 0.15f);
        // The next case should not inherit the input state this walk left behind.
        hero->EnableManualInput();
    }
}

TEST_F(HeroSteps, TheSurpriseShowsTheMarkHopsAndEndsOnTime) {
    Engine::SceneObject* mark = world->CreateObject("Mark", &hero->GetTransform());
    // Hidden from the start, so it can only become active through the step.
    mark->SetActive(false);
    hero->exclamationMark = mark;
    // Lets the hero settle, so that the height stored as ground is his resting height and the hop
    // is measured from there.
    Step(10);
    ASSERT_TRUE(character->Grounded());
    const float ground = hero->GetTransform().Position().y;
    auto surprise = Make<SurpriseHeroCinematicStep>();
    CinematicManager* m = Cinematic({surprise});
    m->Play();
    int frames = 0;
    // Stays -1 if the mark never shows, which then fails the lower bound of 12 below.
    int shownAt = -1;
    float highest = ground;
    // Counts its own frames because the callback of PlayThrough is not told which frame it is in.
    while (m->Playing() && frames < 200) {
        Step();
        ++frames;
        if (shownAt < 0 && mark->ActiveSelf()) shownAt = frames;
        highest = std::max(highest, hero->GetTransform().Position().y);
    }
    // 0.2 s at 60 frames a second is 12 frames, and one more is allowed for rounding.
    EXPECT_GE(shownAt, 12) << "in the first update after 0.2 seconds";
    EXPECT_LE(shownAt, 13);
    EXPECT_NEAR(highest - ground, 1.5f, 0.2f);
    // 0.7 s gives 42 frames by the same sum.
    EXPECT_GE(frames, 42) << "more than 0.7 seconds";
    EXPECT_LE(frames, 43);
    EXPECT_FALSE(mark->ActiveSelf()) << "its end hides the mark";
    // Half a second more, as the cinematic's end does not wait for the hero to land.
    Step(30);
    EXPECT_NEAR(hero->GetTransform().Position().y, ground, 0.05f) << "back down";
}

TEST_F(HeroSteps, AHideStepWithHideOffShowsTheHero) {
    // Hidden first, so that an enabled renderer at the end proves the step did it.
    hero->SetVisible(false);
    auto show = Make<HideHeroCinematicStep>();
    show->hide = false;
    CinematicManager* m = Cinematic({show});
    m->Play();
    EXPECT_TRUE(art->GetComponent<Engine::SpriteRenderer>()->Enabled());
}

TEST_F(HeroSteps, ATeleportedHeroWaitsForTheGround) {
    Engine::SceneObject* up = Point({2, 3});
    auto teleport = Make<TeleportHeroCinematicStep>();
    teleport->destination = up;
    // The character counts as grounded for its leeway after it left the ground.
    auto settle = Make<DelayCinematicStep>();
    // 12 frames, which outlast that leeway. Without the pause the ground step could pass at once
    // on a stale grounded state.
    settle->delay = 0.2f;
    auto ground = Make<WaitToGroundCinematicStep>();
    CinematicManager* m = Cinematic({teleport, settle, ground});
    m->Play();
    EXPECT_NEAR(hero->GetTransform().Position().x, up->GetTransform().Position().x, 1e-4f);
    // By the 14th frame the 12 of the delay are over, so it is the ground step that keeps the
    // cinematic playing.
    Step(14);
    EXPECT_TRUE(m->Playing()) << "in the air";
    EXPECT_FALSE(character->Grounded());
    PlayThrough(m, {}, 240);
    EXPECT_FALSE(m->Playing());
    EXPECT_TRUE(character->Grounded());
}

TEST_F(HeroSteps, AWalkToAPointEndsFacingTheOtherPoint) {
    auto move = Make<MoveHorizontallyToCinematicStep>();
    // The two points lie on opposite sides: he walks right to +2 and must then turn left towards
    // -5, so the last key differs from the walking key.
    move->to = Point({2, 0});
    move->faceToPoint = true;
    move->point = Point({-5, 0});
    CinematicManager* m = Cinematic({move});
    m->Play();
    AutomaticInputKey last = automatic->currentKey;
    PlayThrough(
        m,
        [&] {
            // The key is released in the end, so the last one that was not None is kept to tell
            // which way he turned.
            if (automatic->currentKey != AutomaticInputKey::None) last = automatic->currentKey;
        },
        600);
    EXPECT_FALSE(m->Playing());
    EXPECT_NEAR(hero->GetTransform().Position().x, move->to.Get()->GetTransform().Position().x, 0.1f);
    EXPECT_EQ(last, AutomaticInputKey::Left) << "turned to the point on the left once there";
}

TEST_F(HeroSteps, ThePizzaStepWaitsForTheHandOver) {
    ASSERT_NE(Give(ItemTypes::Pizza), nullptr);
    auto give = Make<GivePizzaCinematicStep>();
    give->to = Point({2, 1});
    CinematicManager* m = Cinematic({give});
    m->Play();
    EXPECT_TRUE(m->Playing());
    PlayThrough(m, {}, 600);
    EXPECT_FALSE(m->Playing());
    EXPECT_TRUE(give->given);
    EXPECT_FALSE(hero->HasItem(ItemTypes::Pizza)) << "handed over";
}

TEST_F(HeroSteps, WithoutAPizzaTheHandOverDoesNotHoldTheCinematic) {
    auto give = Make<GivePizzaCinematicStep>();
    give->to = Point({1, 0});
    CinematicManager* m = Cinematic({give});
    m->Play();
    // No frame has passed: without the item the step ends inside Play and leaves a message on the
    // console.
    EXPECT_FALSE(m->Playing());
    EXPECT_TRUE(console.Contains("no pizza"));
}

TEST_F(HeroSteps, TheTripFliesLandsOnTheFaceSlidesAndLies) {
    Step(10);
    ASSERT_TRUE(character->Grounded());
    const Engine::Vec3 start = hero->GetTransform().Position();
    Engine::SceneObject* dustObject = world->CreateObject("Dust");
    // Kept inactive until its settings are in place. With playing on wake and emission both off,
    // the particles counted later come from the step alone, and a lifetime of 5 s keeps them alive
    // beyond the two seconds of the trip.
    dustObject->SetActive(false);
    auto* dust = dustObject->AddComponent<Engine::ParticleSystem>();
    dust->playOnAwake = false;
    dust->emissionEnabled = false;
    dust->startLifetime = Engine::ParticleRange{5};
    dustObject->SetActive(true);
    auto trip = Make<ViriTripOnCinematicStep>();
    // The checks below follow from these values: 1 + 0.5 + 0.5 s make 120 frames, the width 2 and
    // the slide 1 make 3 units in x, and the flight of 1 s less 0.2 puts the face-plant at 0.8 s.
    trip->flyingTime = 1;
    trip->height = 1;
    trip->width = 2;
    trip->slidingTime = 0.5f;
    trip->RelativeSlidingMovement = 1;
    trip->delayAfterEnd = 0.5f;
    trip->faceplantTimeAdded = 0.2f;
    trip->dustParticles = dust;
    CinematicManager* m = Cinematic({trip});
    m->Play();
    struct Seen {
        double at;
        Stridekit::AnimationState animation;
        int particles;
    };
    std::vector<Seen> seen;
    float highest = start.y;
    int frames = PlayThrough(m, [&] {
        highest = std::max(highest, hero->GetTransform().Position().y);
        // Entry i is taken after frame i + 1. So seen[50] is 0.85 s into the trip and seen[56] is
        // 0.95 s, one on each side of the puff at 0.9 s.
        seen.push_back({seen.size() / 60.0, character->GetAnimationState(), dust->ParticleCount()});
    });
    // Flight 1 s, slide 0.5 s and 0.5 s on the ground, all on game time.
    EXPECT_GE(frames, 119);
    EXPECT_LE(frames, 122);
    EXPECT_TRUE(trip->done);
    EXPECT_NEAR(highest - start.y, 1, 0.15f) << "up by its height in the middle of the flight";
    EXPECT_NEAR(hero->GetTransform().Position().x - start.x, 3, 0.15f) << "its width and then its slide";
    ASSERT_GE(seen.size(), 110u);
    EXPECT_EQ(seen[30].animation, Stridekit::AnimationState::GLIDE) << "flying";
    EXPECT_EQ(seen[60].animation, Stridekit::AnimationState::CUSTOM_0) << "the face-plant from 0.8 s";
    EXPECT_EQ(seen[110].animation, Stridekit::AnimationState::CUSTOM_0) << "lying until the end";
    EXPECT_EQ(seen[50].particles, 0);
    EXPECT_EQ(seen[56].particles, 50) << "one puff of dust at 0.9 s";
}

TEST_F(HeroSteps, ARemoveStepTakesTheItemAwayAndGoesOn) {
    ASSERT_NE(Give(ItemTypes::Pizza), nullptr);
    auto take = Make<RemoveItemCinematicStep>();
    take->item = ItemTypes::Pizza;
    CinematicManager* m = Cinematic({take});
    m->Play();
    EXPECT_FALSE(m->Playing());
    EXPECT_FALSE(hero->HasItem(ItemTypes::Pizza));
}

TEST_F(HeroSteps, ASkinStepPutsTheSkinOn) {
    auto skin = Make<SetSkinCinematicStep>();
    skin->skin = HeroSkinTypes::Bald;
    CinematicManager* m = Cinematic({skin});
    m->Play();
    // Comparing the whole list also shows that the skin was put on once and no other with it.
    EXPECT_EQ(skins->set, std::vector<HeroSkinTypes>{HeroSkinTypes::Bald});
}

}  // namespace
}  // namespace CinematicTests
