#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GameStart.hpp"
#include "WakeUp.hpp"
#include "engine/Input.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/IResourceService.hpp"
#include "services/util/EnumUtils.hpp"
#include "services/util/SharedTypes.hpp"

namespace {

using namespace Engine;
using namespace Brem;
using namespace Brem::Services;

// The hero's face is the top block of skin in his art: the head is drawn five pixels high.
const Color32 kSkin(0xF2, 0xC4, 0x9B, 255);
constexpr int kHeadRows = 5;

using Pixels = std::vector<std::pair<int, int>>;

// The shipped gameplay scene, drawn every frame as the window shows it, with the hero up and
// standing beside his bed where nothing else is drawn over him.
class CarriedItems : public TestSupport::PlayedGameplay, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(TestSupport::StartGame(*world, TempDir(), systems));
        systems.render->drawWithoutPresenter = true;
        // An ending asked for would close the screen over the hero: recorded instead.
        Core::Provide<IEndingService>([e = endings] { return e; });
        ASSERT_TRUE(LoadGameplay());
        Step();
        ASSERT_TRUE(AppTests::GetUp(*world, Keys(), [this] { Step(); }));
        Step(10);
        // Turned the way the case asks with a tap of the arrow, as a player turns.
        Press(GetParam() ? KeyCode::RightArrow : KeyCode::LeftArrow, 2);
        Step(30);
    }
    /// The skin pixels of the drawn frame in the hero's head: the top rows of skin.
    Pixels Face() const {
        const Framebuffer& frame = systems.render->GetFramebuffer();
        int top = -1;
        Pixels skin;
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x)
                if (frame.GetPixel(x, y) == kSkin) {
                    if (top < 0) top = y;
                    if (y < top + kHeadRows) skin.emplace_back(x, y);
                }
        return skin;
    }
    std::shared_ptr<TestSupport::RecordingEndings> endings = std::make_shared<TestSupport::RecordingEndings>();
    /// How many of `face` a frame drawn now leaves showing.
    int Showing(const Pixels& face) const {
        const Framebuffer& frame = systems.render->GetFramebuffer();
        int shown = 0;
        for (auto [x, y] : face) shown += frame.GetPixel(x, y) == kSkin;
        return shown;
    }
};

// Every kind of item, carried alone, rides where it leaves the whole face showing, whichever
// way the hero faces (the items do not turn with him, so a place beside the head is over the
// face one way or the other). Each frame is drawn twice, without and with the carried items.
TEST_P(CarriedItems, NoCarriedItemCoversTheHerosFace) {
    auto resources = Core::Get<IResourceService>();
    SceneObject& items = hero->ItemsContainer()->Owner();
    std::string covering;
    for (ItemTypes kind : EnumUtils<ItemTypes>::Values()) {
        if (kind == ItemTypes::None) continue;
        ASSERT_NE(hero->ActivateSkill(*resources->GetItem(kind)), nullptr);
        Step(2);
        items.SetActive(false);
        systems.render->Render(*world);
        const Pixels face = Face();
        ASSERT_GE(face.size(), 12u) << "the hero's face is on screen with " << EnumUtils<ItemTypes>::ToString(kind);
        items.SetActive(true);
        systems.render->Render(*world);
        if (Showing(face) != static_cast<int>(face.size())) covering += EnumUtils<ItemTypes>::ToString(kind) + " ";
        hero->RemoveTreasure(kind);
        Step(2);
    }
    EXPECT_TRUE(endings->finalized.empty()) << "one item at a time weighs nothing that ends the run";
    EXPECT_EQ(covering, "") << "facing " << (GetParam() ? "right" : "left");
}

INSTANTIATE_TEST_SUITE_P(Facing, CarriedItems, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Right" : "Left"; });

}  // namespace
