#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/testlevel/Hazard.hpp"
#include "app/testlevel/LevelManager.hpp"
#include "app/testlevel/RespawnPoint.hpp"
#include "app/testlevel/TrainingDummy.hpp"
#include "character/health/IHurtable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "support/EngineFixture.hpp"

namespace {

using namespace Engine;

// The test level's own pieces, each on its own in a scene built by code.
class TestLevelPieces : public TestSupport::EngineFixture {
protected:
    SceneObject* Object(const char* name, Vec2 at, Transform* parent = nullptr) {
        SceneObject* o = world->CreateObject(name, parent);
        o->GetTransform().SetPosition(Vec3(at));
        return o;
    }
};

// Something that counts the hits it takes, on a box collider.
class Target : public Component, public Stridekit::IHurtable {
public:
    void Damage(Stridekit::DamageInfo* info) override {
        ++hits;
        last = *info;
    }
    Stridekit::IMob* Mob() override { return nullptr; }
    int hits = 0;
    Stridekit::DamageInfo last;
};

TEST_F(TestLevelPieces, AHazardHurtsWhatEntersItAndKeepsHurtingWhileItStays) {
    world->BeginBatch();
    SceneObject* spikes = Object("Spikes", {0, 0});
    auto* area = spikes->AddComponent<BoxCollider2D>();
    area->SetSize({2, 1});
    area->SetIsTrigger(true);
    auto* hazard = spikes->AddComponent<App::Hazard>();
    hazard->amount = 2;
    hazard->damageType = Stridekit::DamageType::FIRE;
    SceneObject* victim = Object("Victim", {-5, 0});
    victim->AddComponent<BoxCollider2D>();
    auto* target = victim->AddComponent<Target>();
    world->EndBatch();
    Step(3);
    EXPECT_EQ(target->hits, 0) << "out of reach";

    victim->GetTransform().SetPosition(Vec3(Vec2{-1, 0.25f}));
    Step();
    ASSERT_GE(target->hits, 1);
    EXPECT_EQ(target->last.Amount(), 2);
    EXPECT_EQ(target->last.GetDamageType(), Stridekit::DamageType::FIRE);
    EXPECT_EQ(target->last.Direction(), (Vec2{1, -0.25f})) << "towards the hazard, for a knock-back away from it";
    const int entered = target->hits;
    Step(5);
    EXPECT_GT(target->hits, entered) << "a hurt box's health decides how often hits count";

    hazard->SetEnabled(false);
    const int before = target->hits;
    Step(5);
    EXPECT_EQ(target->hits, before) << "a switched-off hazard hurts nothing";
}

TEST_F(TestLevelPieces, TheDummyCountsHitsAndRocksAwayFromThemThenSettles) {
    auto* dummy = Object("Dummy", {0, 0})->AddComponent<App::TrainingDummy>();
    Step();
    struct Case {
        Vec2 direction;  // from the dummy towards the striker
        int side;
        float leanSign;  // of the rotation right after the hit
    };
    const Case cases[] = {{{-1, 0.5f}, -1, -1}, {{2, 0}, 1, 1}, {{0, 1}, 1, 1}};  // straight above: the side before
    int hits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction.x);
        Stridekit::DamageInfo info(3, Stridekit::DamageType::PHYSICAL, c.direction);
        dummy->Damage(&info);
        ++hits;
        EXPECT_EQ(dummy->Hits(), hits);
        EXPECT_EQ(dummy->DamageTaken(), 3 * hits);
        EXPECT_EQ(dummy->LastHitSide(), c.side);
        EXPECT_TRUE(dummy->Reacting());
        Step();
        EXPECT_EQ(std::signbit(dummy->GetTransform().LocalRotation()), c.leanSign < 0);
        EXPECT_NE(dummy->GetTransform().LocalRotation(), 0);
        Step(static_cast<int>(dummy->reactionTime / dt) + 2);
        EXPECT_FALSE(dummy->Reacting());
        EXPECT_EQ(dummy->GetTransform().LocalRotation(), 0) << "upright again";
    }
}

TEST_F(TestLevelPieces, TheLevelManagerRespawnsAtTheReachedPointElseTheDefaultElseTheFirst) {
    world->BeginBatch();
    auto* manager = Object("LevelManager", {0, 0})->AddComponent<App::LevelManager>();
    world->EndBatch();
    EXPECT_EQ(manager->Current(), nullptr) << "a scene without respawn points";
    EXPECT_EQ(Stridekit::ILevelManager::Instance(), manager) << "the scene's own manager is the one in use";

    world->BeginBatch();
    auto* first = Object("First", {1, 0})->AddComponent<App::RespawnPoint>();
    auto* fallback = Object("Default", {2, 0})->AddComponent<App::RespawnPoint>();
    auto* checkpoint = Object("Checkpoint", {3, 0})->AddComponent<App::RespawnPoint>();
    world->EndBatch();
    EXPECT_EQ(manager->Current(), first) << "without a default, the first";
    fallback->isDefault = true;
    EXPECT_EQ(manager->Current(), fallback);
    manager->SetActive(*checkpoint);
    EXPECT_EQ(manager->Current(), checkpoint);
    manager->ClearRespawns();
    EXPECT_EQ(manager->Current(), fallback);
    manager->SetActive(*checkpoint);
    world->Destroy(&checkpoint->Owner());
    Step();
    EXPECT_EQ(manager->Current(), fallback) << "a reached point that is gone no longer counts";
}

}  // namespace
