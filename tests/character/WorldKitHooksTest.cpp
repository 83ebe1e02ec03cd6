/*
 * Checks how the level manager and score manager interfaces get their instances through static
 * factories, and that the base condition lets its owner act. With no factory set, asking for an
 * instance yields null and logs a console error. Once a test installs a lambda, Instance or
 * GetInstanceForType goes through it, and the test counts or stores what was made.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "character/worldkit/AdditionalCondition.hpp"
#include "character/worldkit/KitServices.hpp"
#include "support/EngineFixture.hpp"

using namespace Stridekit;

namespace {

class FakeLevelManager : public Engine::Component, public ILevelManager {
public:
    void ClearRespawns() override {}
    void Respawn(Character&) override {}
};

class FakeScore : public IScoreManager {
public:
    int resets = 0;
    void ResetScore() override { ++resets; }
};

class WorldKitHooks : public TestSupport::EngineFixture {
protected:
    // The factories are static and outlive a test, while the lambdas installed here may capture a
    // test's locals by reference. Resetting both keeps a later test from calling into variables
    // that are gone, and lets each test start with no factory.
    ~WorldKitHooks() override {
        ILevelManager::SetFactory(nullptr);
        IScoreManager::SetFactory(nullptr);
    }
};

TEST_F(WorldKitHooks, LevelManagerIsFoundOrMadeThroughTheKitsFactory) {
    EXPECT_EQ(ILevelManager::Instance(), nullptr);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "No LevelManager can be made"));

    int made = 0;
    ILevelManager::SetFactory([&](Engine::SceneObject& object) -> ILevelManager* {
        ++made;
        return object.AddComponent<FakeLevelManager>();
    });
    ILevelManager* first = ILevelManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(dynamic_cast<Engine::Component*>(first)->Owner().Name(), "LevelManager");
    // The second call must return the component made by the first, so the factory's count stays at
    // 1.
    EXPECT_EQ(ILevelManager::Instance(), first) << "the scene's manager is found again";
    EXPECT_EQ(made, 1);
}

TEST_F(WorldKitHooks, SceneLevelManagerWinsOverTheFactory) {
    // Placed before any lookup, so the factory has no reason to run; its lambda fails the test if
    // it does.
    auto* placed = world->CreateObject("Placed")->AddComponent<FakeLevelManager>();
    ILevelManager::SetFactory([](Engine::SceneObject&) -> ILevelManager* {
        ADD_FAILURE() << "nothing should be made";
        return nullptr;
    });
    EXPECT_EQ(ILevelManager::Instance(), placed);
}

TEST_F(WorldKitHooks, ScoreKeepersComeFromTheKitPerType) {
    EXPECT_EQ(IScoreManager::GetInstanceForType("coins"), nullptr);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "No ScoreManager can be made"));
    std::map<std::string, std::unique_ptr<FakeScore>> keepers;
    IScoreManager::SetFactory([&](const std::string& type) -> IScoreManager* {
        // The map's operator[] inserts an empty pointer for a new type, which the next line fills.
        // A repeated type finds its keeper again, so the reset count and the pointer compared
        // below belong to one object.
        auto& k = keepers[type];
        if (!k) k = std::make_unique<FakeScore>();
        return k.get();
    });
    IScoreManager::GetInstanceForType("coins")->ResetScore();
    EXPECT_EQ(keepers.at("coins")->resets, 1);
    EXPECT_EQ(IScoreManager::GetInstanceForType("coins"), keepers.at("coins").get());
}

TEST_F(WorldKitHooks, BaseConditionAlwaysLetsTheOwnerAct) {
    auto* condition = world->CreateObject("C")->AddComponent<AdditionalCondition>();
    EXPECT_TRUE(condition->CheckCondition(nullptr, ConditionAsker{}));
    EXPECT_TRUE(condition->CheckCondition(nullptr, ConditionAsker{static_cast<Engine::Component*>(condition)}));
}

}  // namespace
