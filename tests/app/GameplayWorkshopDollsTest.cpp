#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameStart.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/text/TextLabel.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "world/interactables/TreasureTextManager.hpp"
#include "world/progress/ProgressDetectors.hpp"

namespace {

using namespace Engine;
using namespace Brem;

// The straw dolls behind the workshop's landing, hugged with the hug item as a player does: the
// item picked up on the way right, then back to the dolls.
class GameplayWorkshopDolls : public TestSupport::PlayedRunLevel {
protected:
    bool HasControl() const { return hero->InputState() == HeroInputState::Enabled; }
    bool Goal() { return Core::Get<Services::IOptionalProgressionService>()->IsUnlocked("HUG_THE_DOLLS"); }
    OnHugNotifyOptionalProgression* Doll(int n) {
        SceneObject* o = world->Find("Progress/Straw Dolls/Doll " + std::to_string(n));
        return o ? o->GetComponent<OnHugNotifyOptionalProgression>() : nullptr;
    }
    /// Walks left past the dolls already hugged, to within a hug's reach of doll `n`, and hugs
    /// with the action button, the hug played out.
    void HugNextDollWalkingLeft(int n) {
        const float x = Doll(n)->GetTransform().Position2D().x;
        const float passed = n > 1 ? Doll(n - 1)->GetTransform().Position2D().x - 0.3f : x + 4;
        Hold(KeyCode::LeftArrow);
        Step(2);
        ASSERT_TRUE(StepUntil([&] { return At().x < passed; }, 8)) << "at x " << At().x;
        Let(KeyCode::LeftArrow);
        Step(10);
        Press(KeyCode::X);
        Step(5);
        ASSERT_TRUE(StepUntil([&] { return HasControl(); }, 10)) << "the hug is over";
        Step(5);
    }
};

TEST_F(GameplayWorkshopDolls, HuggingAllThreeWalkingBackReachesTheGoalAndAnnouncesIt) {
    Place({188, 0});
    Hold(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return hero->HasItem(ItemTypes::MrHugs); }, 6));
    Let(KeyCode::RightArrow);
    ASSERT_TRUE(StepUntil([&] { return HasControl(); }, 4)) << "the pick-up is over";
    for (int n = 1; n <= 3; ++n) ASSERT_NE(Doll(n), nullptr) << n;

    HugNextDollWalkingLeft(1);
    HugNextDollWalkingLeft(2);
    EXPECT_FALSE(Goal()) << "two dolls of three";
    EXPECT_TRUE(Doll(1)->hugged && Doll(2)->hugged && !Doll(3)->hugged);
    HugNextDollWalkingLeft(3);
    EXPECT_TRUE(Goal());
    EXPECT_TRUE(endings->finalized.empty()) << "no doll ends the run";
    ASSERT_NE(TreasureTextManager::Instance(), nullptr);
    EXPECT_EQ(TreasureTextManager::Instance()->text.Get()->text, "Every doll hugged. They will not forget you.");
}

}  // namespace
