/*
 * Runs a complete playable hero with its art on a child object and checks what the player would
 * see and hear while it walks left and stops. Simulated input moves the character, the character
 * publishes its state, and the animator, the step sound and the sprite's scale follow from that.
 * The fixture builds everything and lets it settle, so a test starts from a standing hero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/animation/AnimatorAnimationBridge_2D.hpp"
#include "character/animation/EngineSpriteDirectionFacer.hpp"
#include "character/animation/SoundEffect_Bridge.hpp"
#include "character/common/TimeManager.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "fakes/BridgeRig.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::MakeStates;
using CharacterTests::PlayableCharacter;

namespace {

// Stands in for a real sound and counts the plays.
class CountedSound : public Engine::Component, public ISoundEffect {
public:
    int plays = 0;
    void Play() override { ++plays; }
};

// A hero as the game builds one, with its art on a child: the published states reach the
// animator, the sound and the sprite through the bridges and the facer.
class AnimationBridgeCharacterTest : public TestSupport::EngineFixture {
protected:
    AnimationBridgeCharacterTest() {
        world->CreateObject("TimeManager")->AddComponent<TimeManager>();
        CharacterTests::FlatFloor(*world);
        step = world->CreateObject("StepSound")->AddComponent<CountedSound>();
        hero = PlayableCharacter::Make<>(*world, {0, 0}, [this](Engine::SceneObject& o) {
            auto* sounds = o.AddComponent<SoundEffect_Bridge>();
            // The sound must exist before this callback runs, because the mapping stores its
            // pointer; that is why step is created before the hero.
            sounds->mappings.push_back({AnimationState::WALK, step, 0.25f, 0, AnimationState::NONE});
            Engine::SceneObject* art = world->CreateObject("Art");
            // The art is parented before the bridge and the facer are added, so a search up
            // through the parents from either one reaches the hero.
            art->GetTransform().SetParent(&o.GetTransform(), false);
            animator = art->AddComponent<Engine::Animator>();
            animator->SetRuntimeController(MakeStates({"IDLE", "WALK", "JUMP", "AIRBORNE", "FALL"}));
            bridge = art->AddComponent<AnimatorAnimationBridge_2D>();
            facer = art->AddComponent<EngineSpriteDirectionFacer>();
        });
        Step(3);
    }
    std::string Shown() const { return std::string(animator->GetCurrentStateInfo(0).name); }

    PlayableCharacter hero;
    CountedSound* step = nullptr;
    Engine::Animator* animator = nullptr;
    AnimatorAnimationBridge_2D* bridge = nullptr;
    EngineSpriteDirectionFacer* facer = nullptr;
};

TEST_F(AnimationBridgeCharacterTest, WalkingLeftShowsTheWalkMirroredWithStepsUntilTheHeroStops) {
    ASSERT_EQ(Shown(), "IDLE");
    hero.input->horizontalDigital = -1;
    hero.input->horizontal = -1;
    Step(3);
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::WALK);
    EXPECT_EQ(Shown(), "WALK");
    EXPECT_EQ(facer->GetTransform().LocalScale().x, -1);
    // 30 frames of 0.02 s are 0.6 s, enough for at least two steps at an interval of 0.25 s.
    Step(30);
    EXPECT_GE(step->plays, 2);

    hero.input->horizontalDigital = 0;
    hero.input->horizontal = 0;
    Step(3);
    EXPECT_EQ(Shown(), "IDLE");
    // The count is taken after the stop has reached the bridge, so only steps played while
    // standing would change it.
    const int steps = step->plays;
    Step(30);
    EXPECT_EQ(step->plays, steps);
    EXPECT_EQ(facer->GetTransform().LocalScale().x, -1);  // still faces the way it went
}

}  // namespace
