/*
 * Drives a ParticleEffect_Bridge with a fake mob's animation states and checks which particle
 * systems it starts, stops, leaves behind or copies. The fixture puts the mob and the bridge on
 * one object; a test hangs particle systems below it with Dust, describes them with Map, and calls
 * Step so that the bridge takes its mappings in. After that SetState or Raise reaches the bridge
 * at once, while repeated effects need further steps. Mappings therefore go in before a bridge's
 * first Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/animation/ParticleEffect_Bridge.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "fakes/BridgeRig.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;
using CharacterTests::FakeMob;
using Engine::ConsoleLevel;
using Engine::Vec3;

namespace {

class ParticleBridgeTest : public TestSupport::EngineFixture {
protected:
    ParticleBridgeTest() {
        Engine::RegisterEngineTypes();
        world->CreateObject("TimeManager")->AddComponent<TimeManager>();
        Engine::SceneObject* o = world->CreateObject("Mob");
        // The mob stands away from the origin so that a local offset cannot pass for a world
        // position: an effect 0.5 beside it is at x = 10.5.
        o->GetTransform().SetPosition({10, 2, 0});
        mob = o->AddComponent<FakeMob>();
        bridge = o->AddComponent<ParticleEffect_Bridge>();
    }
    /// A particle system on a child of the mob, `offset` from it.
    Engine::ParticleSystem* Dust(Vec3 offset = {0.5f, 0, 0}, const char* name = "Dust") {
        Engine::SceneObject* d = world->CreateObject(name);
        d->GetTransform().SetParent(&mob->GetTransform(), false);
        d->GetTransform().SetLocalPosition(offset);
        // The batch holds waking back until EndBatch, so playOnAwake is already false by then.
        // Otherwise the system could start by itself and the IsPlaying checks would prove nothing.
        world->BeginBatch();
        auto* ps = d->AddComponent<Engine::ParticleSystem>();
        ps->playOnAwake = false;
        world->EndBatch();
        return ps;
    }
    // Appends to the bridge's vector and returns a reference into it. The next call may reallocate
    // the vector, so the reference is good only within the same statement.
    ParticleEffectMapping& Map(AnimationState state, Engine::ParticleSystem* ps, ParticleEffectType type,
                               bool isStop = false, float repeat = 0) {
        ParticleEffectMapping m;
        m.state = state;
        m.particleSystem = ps;
        m.effectType = type;
        m.isStop = isStop;
        m.repeatInterval = repeat;
        bridge->mappings.push_back(m);
        return bridge->mappings.back();
    }
    // Compares the owner's whole name, so "Puff(Clone)" counts the copies and leaves out the
    // source "Puff".
    size_t Copies(const std::string& name) const {
        std::vector<Engine::ParticleSystem*> all;
        world->FindObjectsOfType(all);
        size_t n = 0;
        for (auto* ps : all)
            if (ps->Owner().Name() == name) ++n;
        return n;
    }

    FakeMob* mob = nullptr;
    ParticleEffect_Bridge* bridge = nullptr;
};

TEST_F(ParticleBridgeTest, MeasuresEachOffsetAndWarnsAboutSenselessMappings) {
    Map(AnimationState::JUMP, Dust({0.5f, -1, 0}), ParticleEffectType::ATTACHED_TO_CHARACTER);
    Map(AnimationState::JUMP, nullptr, ParticleEffectType::ATTACHED_TO_CHARACTER);
    Map(AnimationState::LAND, Dust(), ParticleEffectType::ATTACHED_TO_CHARACTER, true, 0.5f);
    Map(AnimationState::LAND, Dust(), ParticleEffectType::INSTANTIATE_NEW_INSTANCE, true);
    Step();
    // The child stands at (10.5, 1, 0) and the mob at (10, 2, 0), which gives (0.5, -1, 0).
    EXPECT_EQ(bridge->mappings[0].offset, (Vec3{0.5f, -1, 0}));
    EXPECT_EQ(console.Count("No particle system attached"), 1u);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning,
                                 "It doesnt make sense for a STOP particle system effect to be repeated"));
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Warning,
                         "It doesnt make sense for a STOP particle system effect to also INSTANTIATE_NEW_INSTANCE. "));
    EXPECT_EQ(bridge->GetAnimator(), nullptr);
}

TEST_F(ParticleBridgeTest, AnAttachedEffectRestartsWhereItStandsAndAStopMappingStopsIt) {
    Engine::ParticleSystem* ps = Dust();
    Map(AnimationState::WALK, ps, ParticleEffectType::ATTACHED_TO_CHARACTER);
    Map(AnimationState::IDLE, ps, ParticleEffectType::ATTACHED_TO_CHARACTER, true);
    Step();
    mob->SetState(AnimationState::WALK);
    EXPECT_TRUE(ps->IsPlaying());
    // Ten steps of 0.02 s bring the effect to about 0.2 s, so the time of 0 further down can only
    // come from a restart.
    Step(10);
    ASSERT_GT(ps->Time(), 0.1f);
    // No mapping answers JUMP; it only makes the second WALK a change of state again.
    mob->SetState(AnimationState::JUMP);
    mob->SetState(AnimationState::WALK);
    EXPECT_FLOAT_EQ(ps->Time(), 0);  // from the start of a pass
    EXPECT_EQ(ps->GetTransform().Parent(), &mob->GetTransform());
    mob->SetState(AnimationState::IDLE);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleBridgeTest, ADetachedEffectIsLeftBehindMirroredWithTheFacing) {
    for (int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        Engine::ParticleSystem* ps = Dust();
        bridge->mappings.clear();
        Map(AnimationState::JUMP, ps, ParticleEffectType::DETACHED_FROM_CHARACTER);
        // A destroyed component goes at the end of a frame, hence the Step before its successor is
        // added. The new bridge then measures the offset of this round's effect in its own first
        // Step.
        world->Destroy(bridge);
        Step();
        bridge = mob->Owner().AddComponent<ParticleEffect_Bridge>();
        Map(AnimationState::JUMP, ps, ParticleEffectType::DETACHED_FROM_CHARACTER);
        Step();
        mob->lastFaced = facing;
        // In the second round the mob is still in JUMP from the first, so IDLE has to come
        // between.
        mob->SetState(AnimationState::IDLE);
        mob->SetState(AnimationState::JUMP);
        EXPECT_EQ(ps->GetTransform().Parent(), nullptr);
        // Facing 1 gives x = 10.5 and facing -1 gives 9.5.
        EXPECT_EQ(ps->GetTransform().Position(), (Vec3{10 + 0.5f * facing, 2, 0}));
        EXPECT_TRUE(ps->IsPlaying());
        mob->GetTransform().Translate({3, 0, 0});
        EXPECT_EQ(ps->GetTransform().Position(), (Vec3{10 + 0.5f * facing, 2, 0}));
        // Back to x = 10, which the next round's expected positions build on.
        mob->GetTransform().Translate({-3, 0, 0});
    }
}

TEST_F(ParticleBridgeTest, ANewInstanceIsACopyThatPlaysWhileTheSourceIsLeftAlone) {
    Engine::ParticleSystem* ps = Dust({0.5f, 0, 0}, "Puff");
    Map(AnimationState::LAND, ps, ParticleEffectType::INSTANTIATE_NEW_INSTANCE);
    Step();
    mob->SetState(AnimationState::LAND);
    mob->SetState(AnimationState::IDLE);
    mob->SetState(AnimationState::LAND);
    // One copy for each entry into LAND; the IDLE between them makes the second entry count.
    ASSERT_EQ(Copies("Puff(Clone)"), 2u);
    auto* copy = world->Find("Puff(Clone)")->GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(copy->IsPlaying());
    EXPECT_EQ(copy->GetTransform().Position(), (Vec3{10.5f, 2, 0}));
    EXPECT_EQ(copy->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleBridgeTest, RepeatedEffectsFollowTheStateAndStopWithIt) {
    Engine::ParticleSystem* ps = Dust({0, 0, 0}, "Step");
    Map(AnimationState::WALK, ps, ParticleEffectType::INSTANTIATE_NEW_INSTANCE, false, 0.2f);
    Step();
    mob->SetState(AnimationState::WALK);
    // The change of state alone makes no copy when an interval is set; the first one comes with
    // the next step.
    EXPECT_EQ(Copies("Step(Clone)"), 0u);
    Step();
    EXPECT_EQ(Copies("Step(Clone)"), 1u);
    Step(25);  // half a second: two more, each at least 0.2 s after the one before
    EXPECT_EQ(Copies("Step(Clone)"), 3u);
    mob->SetState(AnimationState::IDLE);
    // 0.4 s is twice the interval, long enough for another copy to appear if the repeat were still
    // running.
    Step(20);
    EXPECT_EQ(Copies("Step(Clone)"), 3u);
}

TEST_F(ParticleBridgeTest, OnlyTheMatchingMappingsPlay) {
    Engine::ParticleSystem* splash = Dust({0, 0, 0}, "Splash");
    Engine::ParticleSystem* dust = Dust({0, 0, 0}, "Dust");
    Engine::ParticleSystem* other = Dust({0, 0, 0}, "Other");
    // The mapping holds a bit mask and the mob a layer number: layer 4 matches bit 4, layer 0 does
    // not.
    Map(AnimationState::LAND, splash, ParticleEffectType::ATTACHED_TO_CHARACTER).groundLayer = 1 << 4;
    Map(AnimationState::LAND, dust, ParticleEffectType::ATTACHED_TO_CHARACTER).previousState = AnimationState::FALL;
    // The state matches, but 7 is no known effect type, so nothing is played.
    Map(AnimationState::LAND, other, static_cast<ParticleEffectType>(7));
    Step();
    mob->groundLayer = 0;
    mob->Raise(AnimationState::LAND, AnimationState::FALL, 0);
    EXPECT_FALSE(splash->IsPlaying());
    EXPECT_TRUE(dust->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    // Stopped by hand so that the last check can show that a LAND coming from JUMP does not start
    // it again.
    dust->Stop();
    mob->groundLayer = 4;
    mob->Raise(AnimationState::LAND, AnimationState::JUMP, 0);
    EXPECT_TRUE(splash->IsPlaying());
    EXPECT_FALSE(dust->IsPlaying());
}

TEST_F(ParticleBridgeTest, WithoutAMobItReportsIt) {
    world->CreateObject("Lonely")->AddComponent<ParticleEffect_Bridge>();
    Step();
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error,
                                 "Particle Effect Animation Bridge unable to find Character or Enemy reference"));
}

}  // namespace
