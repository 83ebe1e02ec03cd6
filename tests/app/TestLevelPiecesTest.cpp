#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/testlevel/TrainingDummy.hpp"
#include "engine/SceneObject.hpp"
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

}  // namespace
