#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/testlevel/Hazard.hpp"
#include "app/testlevel/LevelManager.hpp"
#include "app/testlevel/RespawnPoint.hpp"
#include "app/testlevel/RopeSection.hpp"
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

// A rope of an anchor two units long over three pieces of one unit, hanging from (5, 10).
class RopeTest : public TestLevelPieces {
protected:
    RopeTest() {
        SceneObject* rope = Object("Rope", {0, 0});
        world->BeginBatch();
        const float tops[] = {10, 8, 7, 6};
        for (int i = 0; i < 4; ++i) {
            const float length = i == 0 ? 2.0f : 1.0f;
            SceneObject* o = Object("Piece", {5, tops[i] - length / 2}, &rope->GetTransform());
            o->AddComponent<BoxCollider2D>()->SetSize({0.5f, length});
            pieces.push_back(o->AddComponent<App::RopeSection>());
        }
        pieces[0]->isAnchor = true;
        world->EndBatch();
    }
    std::vector<App::RopeSection*> pieces;
};

TEST_F(RopeTest, PiecesKnowTheirNeighboursAndLengths) {
    EXPECT_EQ(pieces[0]->SectionAbove(), nullptr);
    EXPECT_EQ(pieces[0]->SectionBelow(), pieces[1]);
    EXPECT_EQ(pieces[2]->SectionAbove(), pieces[1]);
    EXPECT_EQ(pieces[3]->SectionBelow(), nullptr);
    EXPECT_TRUE(pieces[0]->IsAnchor());
    EXPECT_FALSE(pieces[1]->IsAnchor());
    EXPECT_FALSE(pieces[1]->UsedFixedPosition());
    EXPECT_FLOAT_EQ(pieces[0]->Length(), 2.0f);
    EXPECT_FLOAT_EQ(pieces[3]->Length(), 1.0f);
    pieces[3]->GetTransform().SetLocalScale({1, 2, 1});
    EXPECT_FLOAT_EQ(pieces[3]->Length(), 2.0f) << "a stretched piece is longer";
}

TEST_F(RopeTest, PositionsAlongAPieceMapToPointsOnTheRope) {
    struct Case {
        int piece;
        Vec2 character;
        float position;  // along the piece, 0 at its lower end
    };
    const Case cases[] = {
        {2, {5, 6.5f}, 0.5f}, {2, {6, 6.25f}, 0.25f}, {2, {5, 2}, 0}, {2, {5, 9}, 1}, {0, {5, 9.5f}, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character.y);
        EXPECT_FLOAT_EQ(pieces[static_cast<size_t>(c.piece)]->GetPositionForCharacterPosition(c.character), c.position);
    }
    struct Point {
        int piece;
        float position, handOffset;
        Vec2 expected;
    };
    const Point points[] = {
        {2, 0.5f, 0, {5, 6.5f}},     {2, 0.5f, 1.0f, {5, 7.5f}},  // the hands, a unit up, in the piece above
        {3, 0.0f, 3.5f, {5, 8.5f}},                               // up through two pieces into the anchor
        {1, 0.5f, -3.5f, {5, 4.0f}},                              // below the lowest piece the rope's line goes on
        {0, 1.0f, 5.0f, {5, 15.0f}},                              // above the anchor the rope goes on straight
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.handOffset);
        const Vec2 at = pieces[static_cast<size_t>(p.piece)]->GetCharacterPositionForPosition(p.position, p.handOffset);
        EXPECT_NEAR(at.x, p.expected.x, 1e-5f);
        EXPECT_NEAR(at.y, p.expected.y, 1e-5f);
        EXPECT_EQ(pieces[static_cast<size_t>(p.piece)]->GetCharacterRotationForPosition(p.position, p.handOffset), 0);
    }
}

TEST_F(RopeTest, ATiltedPieceMeasuresAlongItsOwnLength) {
    pieces[3]->GetTransform().SetRotation(90);  // lying along x, its lower end to the right
    const Vec2 centre = pieces[3]->GetTransform().Position2D();
    EXPECT_NEAR(pieces[3]->GetPositionForCharacterPosition(centre + Vec2{0.5f, 0}), 0.0f, 1e-5f);
    EXPECT_NEAR(pieces[3]->GetPositionForCharacterPosition(centre + Vec2{-0.25f, 3}), 0.75f, 1e-5f);
    const Vec2 at = pieces[3]->GetCharacterPositionForPosition(0.5f, 0);
    EXPECT_NEAR(at.x, centre.x, 1e-5f);
    EXPECT_NEAR(at.y, centre.y, 1e-5f);
    EXPECT_FLOAT_EQ(pieces[3]->GetCharacterRotationForPosition(0.5f, 0), 90);
}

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
