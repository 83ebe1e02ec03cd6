/*
 * Drives the skin bench component inside a small world and compares what it draws with what the
 * skin service reports. The fixture builds the service, unlocks two skins and refreshes the list
 * before the bench exists, so each test starts with three available skins. Tests set the bench's
 * fields, call one of its actions and then inspect the tester sprite, the instanced objects or the
 * console.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroSkinsFixture.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "skins/skins/SkinServiceTest.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// The bench on an object with a sprite renderer, over the standard skin service with Bald (1)
/// and Plumber (12) unlocked besides Normal.
class SkinBench : public SkinsTests::SkinsFixture {
protected:
    void SetUp() override {
        UseStandardSkins();
        Skins();
        Progression().UnlockEnding(EndingTypes::GetIntoThePipe);
        Progression().UnlockEnding(EndingTypes::CaughtByOwnBomb);
        Skins().Refresh();
        Engine::SceneObject* o = world->CreateObject("Bench");
        // Both components are added and boxSprite is set within one batch, ahead of the first
        // frame that Step runs.
        world->BeginBatch();
        tester = o->AddComponent<Engine::SpriteRenderer>();
        bench = o->AddComponent<SkinServiceTest>();
        bench->boxSprite = Engine::Sprites::Solid(1, 1, {255, 255, 255, 255});
        world->EndBatch();
        Step();
    }
    // at() throws when the sprite is missing, so a skin without a preview fails the test instead
    // of comparing as empty.
    Engine::SpriteRef Preview(const SkinDataInfo& skin) { return skin.Sprites()->at("Viri_Stand"); }

    Engine::SpriteRenderer* tester = nullptr;
    SkinServiceTest* bench = nullptr;
};

TEST_F(SkinBench, TheTesterShowsTheCurrentSkinAndFollowsItsChanges) {
    EXPECT_EQ(tester->sprite, Preview(Skins().Current()));
    bench->unlockableSkin = HeroSkinTypes::Bald;
    bench->SetUnlockableSkin();
    EXPECT_EQ(Skins().Current().ID, 1u);
    // No Step comes between the change and this check, so the tester has to follow within the call
    // itself.
    EXPECT_EQ(tester->sprite, Preview(Skins().Current()));
}

TEST_F(SkinBench, TheAvailableListIsDrawnOneTransparentPreviewEachAndRedrawnOnChange) {
    bench->GetAllSkinsAvailable();
    const auto& drawn = bench->InstancedSkins();
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        Engine::SceneObject* o = drawn[i].Get();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Name(), Skins().AllAvailable()[i].Name());
        // The previews stand in a row one unit apart from x = 4, so three skins take 4, 5 and 6.
        EXPECT_EQ(o->GetTransform().Position(), (Engine::Vec3{4.0f + static_cast<float>(i), 0, 0}));
        auto* renderer = o->GetComponent<Engine::SpriteRenderer>();
        EXPECT_EQ(renderer->sprite, Preview(Skins().AllAvailable()[i]));
        EXPECT_EQ(renderer->color.a, 0.0f);
    }
    // A further unlock brings the three skins to four, and the bench must redraw without being
    // called again.
    Progression().UnlockEnding(EndingTypes::CrushedByOwnStuff);
    Step();
    EXPECT_EQ(bench->InstancedSkins().size(), 4u);
}

TEST_F(SkinBench, ThePixelsOfTheAddressedSkinsPreviewAreDrawnFromTheBottomRowUp) {
    bench->sourceType = SkinSourceType::Unlockable;
    bench->ID = 1;
    bench->TestGetPixels();
    const Engine::SpriteRef preview = Skins().AllAvailable()[1].Sprites()->at("Viri_Stand");
    const int w = preview->rect.width, h = preview->rect.height;
    const auto& drawn = bench->InstancedSkins();
    ASSERT_EQ(static_cast<int>(drawn.size()), w * h);
    // Only the corners of the order are sampled. In a 4 by 3 preview they are 0, 3, 4 and 11: the
    // ends of the bottom row, the start of the next row and the last pixel.
    for (int i : {0, w - 1, w, w * h - 1}) {
        SCOPED_TRACE(i);
        Engine::SceneObject* o = drawn[i].Get();
        EXPECT_EQ(o->Name(), "pixel" + std::to_string(i));
        EXPECT_EQ(o->GetTransform().Position(), (Engine::Vec3{static_cast<float>(i % w), static_cast<float>(i / w), 0}));
        // Objects count rows upwards while the image is read with the row mirrored. With w = 4 and
        // h = 3, object 4 stands at (0, 1) and reads row 3 - 1 - 1 = 1, and object 11 reads row 0.
        const Engine::Color32 pixel = preview->PixelAt(i % w, h - 1 - i / w);
        EXPECT_EQ(o->GetComponent<Engine::SpriteRenderer>()->color, pixel.ToColor());
    }
}

TEST_F(SkinBench, ANewCatalogueSkinThatCannotBeHadIsAWarning) {
    bench->GetRandomNewAndSet();
    Step();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Random new skins is not suported"));
    EXPECT_EQ(Skins().Current().ID, 0u) << "nothing was put on";
}

}  // namespace
