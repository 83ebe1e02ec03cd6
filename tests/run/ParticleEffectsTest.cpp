/*
 * Checks, in a live scene, how a component on the hero turns E_ParticleFX events into running or
 * stopped particle systems and into its set of activated types. SetUp hangs five systems under the
 * hero and hands them to the component; the tests then raise events through Fx and look at both
 * the systems and the set. The position in systems is the link between the two: 0 and 1 are water,
 * 2 and 3 lava, 4 blood.
 */
#include <gtest/gtest.h>

#include "GameplayFixture.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "run/hero/ParticleEffects.hpp"

namespace {

using namespace Brem;

class ParticleEffectsTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        BuildScene();
        world->BeginBatch();
        effects = heroObject->AddComponent<ParticleEffects>();
        for (const char* name : {"Splash", "InWater", "SplashLava", "InLava", "Blood"}) {
            Engine::SceneObject* o = world->CreateObject(name, &heroObject->GetTransform());
            auto* p = o->AddComponent<Engine::ParticleSystem>();
            // With play on awake off and a rate of zero, particles come only from what the
            // component does, which lets the blood test expect exactly 2.
            p->playOnAwake = false;
            p->rateOverTime = 0;
            systems.push_back(p);
        }
        effects->splashWater = systems[0];
        effects->inWater = systems[1];
        effects->splashLava = systems[2];
        effects->inLava = systems[3];
        effects->bloodSplatParticles = {systems[4]};
        world->EndBatch();
        Step();
    }
    void Fx(ParticlesType type, bool play) { Services::Events::Trigger<E_ParticleFX>(E_ParticleFX{type, play}); }
    ParticleEffects* effects = nullptr;
    std::vector<Engine::ParticleSystem*> systems;
};

TEST_F(ParticleEffectsTest, AreasSwitchTheirEffectsOnAndOff) {
    Fx(ParticlesType::SplashWater, true);
    Fx(ParticlesType::InWater, true);
    EXPECT_TRUE(systems[0]->IsPlaying());
    EXPECT_TRUE(systems[1]->IsPlaying());
    Fx(ParticlesType::InWater, false);
    EXPECT_FALSE(systems[1]->IsEmitting());
    EXPECT_TRUE(effects->ParticlesActivated().contains(ParticlesType::SplashWater));
    EXPECT_FALSE(effects->ParticlesActivated().contains(ParticlesType::InWater));
}

TEST_F(ParticleEffectsTest, OnlyTheSuperFormStaysInLavaVisibly) {
    // The type is recorded as activated although its system stays still; the same event starts the
    // system once isSuperViri is set.
    Fx(ParticlesType::InLava, true);
    EXPECT_FALSE(systems[3]->IsPlaying());
    EXPECT_TRUE(effects->ParticlesActivated().contains(ParticlesType::InLava));
    hero->isSuperViri = true;
    Fx(ParticlesType::InLava, true);
    EXPECT_TRUE(systems[3]->IsPlaying());
}

TEST_F(ParticleEffectsTest, FootstepsLeaveBloodOnlyBetweenItsOnAndOff) {
    effects->PlayFootstepBloodParticles();
    EXPECT_EQ(systems[4]->ParticleCount(), 0);
    Fx(ParticlesType::Blood, true);
    effects->PlayFootstepBloodParticles();
    effects->PlayFootstepBloodParticles();
    EXPECT_EQ(systems[4]->ParticleCount(), 2);
    Fx(ParticlesType::Blood, false);
    effects->PlayFootstepBloodParticles();
    EXPECT_EQ(systems[4]->ParticleCount(), 2);
}

}  // namespace
