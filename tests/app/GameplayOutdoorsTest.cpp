#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/container/Core.hpp"
#include "support/EngineFixture.hpp"
#include "world/setpieces/BigDoorSwitch.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

using TestSupport::RecordingEndings;

// The outdoors of the shipped gameplay scene with the princess in the hero's arms (no route brings
// her there yet), played through the keyboard at 60 frames a second.
class GameplayOutdoorsWithThePrincess : public TestSupport::PlayedRunLevel {
protected:
    /// Puts the hero at rest somewhere with the princess carried (in his arms before he gets
    /// there, so that the desert gate's plate feels her weight from his first step on it).
    void CarryThePrincessAt(Vec2 where) {
        hero->Respawn(where, {ItemTypes::Princess});
        character->SetVelocity({});
        Step(10);
    }
    bool Carries(ItemTypes kind) const {
        for (const auto& item : hero->currentItems)
            if (item.Get() && item.Get()->ItemType() == kind) return true;
        return false;
    }
    bool Ended() const { return !endings->finalized.empty(); }

};

TEST_F(GameplayOutdoorsWithThePrincess, OffTheGorgesRimBothFallToTheWaterfallsFoot) {
    CarryThePrincessAt({1090, 0});
    ASSERT_TRUE(Carries(ItemTypes::Princess));
    Hold(KeyCode::LeftArrow);
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 5)) << At().x << ", " << At().y;
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::FallIntoWaterfallWithPrincess});
}

TEST_F(GameplayOutdoorsWithThePrincess, AJumpIntoTheBigChestPutsHerInside) {
    CarryThePrincessAt({1102, 0});
    ASSERT_TRUE(Carries(ItemTypes::Princess));
    Press(KeyCode::Z, 20);
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 3)) << At().y;
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::FakePrincessInsideChest});
}

TEST_F(GameplayOutdoorsWithThePrincess, HerWeightHoldsTheDesertGateOpenAndCarryingHerThroughSlamsIt) {
    SceneObject* gate = world->Find("Level World/Desert Gate Works/Desert Gate");
    ASSERT_NE(gate, nullptr);
    auto* plate = world->Find("Level World/Desert Gate Works/Desert Plate")->GetComponent<BigDoorSwitch>();
    ASSERT_NE(plate, nullptr);
    const float shut = gate->GetTransform().Position().y;

    CarryThePrincessAt({1141, 2.6f});
    ASSERT_TRUE(Carries(ItemTypes::Princess));
    ASSERT_TRUE(StepUntil([&] { return plate->holdTheDoor; }, 12))
        << "the gate rises all the way and holds: " << At().x << ", " << At().y << " gate "
        << gate->GetTransform().Position().y << " push " << plate->pushAvailable;
    EXPECT_NEAR(gate->GetTransform().Position().y, shut + 4, 0.05f);
    EXPECT_FALSE(Ended()) << "standing on the plate ends nothing";

    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return Ended(); }, 4)) << At().x;
    Let(KeyCode::RightArrow);
    EXPECT_EQ(endings->finalized, std::vector<EndingTypes>{EndingTypes::PrincessToDesertGate});
    StepSeconds(0.5f);
    EXPECT_NEAR(gate->GetTransform().Position().y, shut, 0.05f) << "the gate has slammed shut";
}

}  // namespace
