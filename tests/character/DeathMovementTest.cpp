/*
 * Checks which movement plays a character's death and that it keeps control until a respawn. The
 * hero carries health, a directly placed hurt reaction and, if a test asks for it, a selector that
 * makes a separate death reaction from a class name and values. Damage goes in through the health
 * component, and the tests then compare the character's active movement with the hurt and the
 * death reaction. When there is no usable death reaction, the hurt reaction has to play the death
 * as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/DamageMovement.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/health/HealthTypes.hpp"
#include "character/movements/damage/DamageMovementTypes.hpp"
#include "character/movements/damage/DamageMovement_AnimationOnly.hpp"
#include "character/movements/damage/DamageMovement_AnimationPerDamageType.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "fakes/PlayableCharacter.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::PlayableCharacter;
using Engine::ConsoleLevel;

namespace {

// The pointers below refer to components of the current hero and are dead once it is destroyed,
// until MakeHero sets them again.
class DeathMovementTest : public TestSupport::EngineFixture {
protected:
    DeathMovementTest() {
        RegisterHealthTypes();
        RegisterDamageMovementTypes();
    }

    /// A hero with health, a hurt reaction of 0.1 s placed directly, and, unless `deathType` is
    /// empty, a death selector naming `deathType` with `deathData`.
    void MakeHero(const std::string& deathType, MovementData deathData = {}) {
        CharacterTests::FlatFloor(*world);
        hero = PlayableCharacter::Make(*world, {0, 0}, [&](Engine::SceneObject& o) {
            health = o.AddComponent<CharacterHealth>();
            // Ten health lets a hit of 2 hurt and a hit of 20 kill.
            health->startingHealth = health->maxHealth = 10;
            health->startingLives = health->maxLives = 3;
            hurt = o.AddComponent<DamageMovement_AnimationOnly>();
            hurt->animationLength = 0.1f;
            if (!deathType.empty()) {
                selector = o.AddComponent<DeathMovement>();
                selector->movementType = deathType;
                selector->movementData = std::move(deathData);
            }
        });
        Step();
    }

    PlayableCharacter hero;
    CharacterHealth* health = nullptr;
    DamageMovement_AnimationOnly* hurt = nullptr;
    // Stays null when MakeHero is given no death type.
    DeathMovement* selector = nullptr;
};

TEST_F(DeathMovementTest, HurtsGoToTheDamageMovementAndTheDeathToTheSelectedOne) {
    MakeHero("DamageMovement_AnimationOnly", {MovementVariable(0.1f), MovementVariable(false)});
    Movement* death = selector->Implementation();
    ASSERT_NE(death, nullptr);
    // Both reactions are of the same class here, so only the address tells which one is in
    // control.
    ASSERT_NE(death, hurt);

    DamageInfo hit(2, DamageType::PHYSICAL, {1, 0});
    health->Damage(&hit);
    EXPECT_EQ(hero.character->ActiveMovement(), hurt);
    // Ten frames are 0.2 s, twice the length of the hurt.
    Step(10);
    EXPECT_TRUE(hero.GroundInControl()) << "the hurt gives control back";

    health->Kill();
    Step();
    EXPECT_EQ(hero.character->ActiveMovement(), death);
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::DEATH);
    EXPECT_EQ(hero.character->AnimationPriority(), 100);
    // Six seconds against a reaction time of 0.1 s: only the death flag can still be holding
    // control.
    Step(300);
    EXPECT_EQ(hero.character->ActiveMovement(), death) << "a death keeps control";

    // The respawn is what ends the hold; waiting alone did not.
    hero.character->Respawn();
    Step();
    EXPECT_TRUE(hero.GroundInControl());
}

TEST_F(DeathMovementTest, WithoutADeathMovementTheDamageMovementPlaysTheDeath) {
    MakeHero("");
    health->Kill();
    // One second is ten times the hurt's length, so a plain hurt would have let go by now.
    Step(50);
    EXPECT_EQ(hero.character->ActiveMovement(), hurt);
    EXPECT_TRUE(hurt->IsDeath());
    EXPECT_EQ(hero.character->GetAnimationState(), AnimationState::DEATH);
}

TEST_F(DeathMovementTest, ASelectorNamingNoDamageMovementIsRefusedAndTheDamageMovementStandsIn) {
    // Names a ground movement, so the selector reports an error and the death goes to the hurt
    // reaction.
    MakeHero("GroundMovement_Digital");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error,
                                 "A death movement must name a damage movement class: GroundMovement_Digital"));
    health->Kill();
    Step(50);
    EXPECT_EQ(hero.character->ActiveMovement(), hurt);
    EXPECT_TRUE(hurt->IsDeath());
}

TEST_F(DeathMovementTest, EveryReactionKeepsControlForGoodOnDeath) {
    struct Case {
        const char* type;
        MovementData data;
    };
    // The per-type reaction gets no rows and the others short times, so none of them could hold
    // control this long as a plain hurt.
    const std::vector<Case> cases = {
        {"DamageMovement_AnimationOnly", {MovementVariable(0.1f), MovementVariable(true)}},
        {"DamageMovement_RandomAnimation", {MovementVariable(0.1f), MovementVariable(false)}},
        {"DamageMovement_AnimationPerDamageType", {}},
        {"DamageMovement_AnimationWithBobble", {MovementVariable(0.5f)}},
        {"DamageMovement_ExplosiveForce",
         {MovementVariable(Engine::Vec2{5, 10}), MovementVariable(false), MovementVariable(0.1f),
          MovementVariable(5.0f), MovementVariable(true), MovementVariable(true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MakeHero(c.type, c.data);
        auto* death = dynamic_cast<DamageMovement*>(selector->Implementation());
        ASSERT_NE(death, nullptr);
        // 20 damage against 10 health: the death comes from an ordinary hit here, not from a call
        // to Kill.
        DamageInfo hit(20, DamageType::FIRE, {1, 0});
        health->Damage(&hit);
        Step(250);  // 5 s, far past every reaction's own time
        EXPECT_EQ(hero.character->ActiveMovement(), death);
        EXPECT_TRUE(death->IsDeath());
        // The reaction must still ask to keep control, not merely be active because nothing else
        // took over.
        EXPECT_TRUE(death->ForceMaintainControl());
        world->DestroyImmediate(&hero.character->Owner());
    }
}

}  // namespace
