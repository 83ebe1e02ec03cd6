/*
 * Plays the wardrobe in a running scene: the tests set input fields, step the world and read the
 * worn skin, the door sprite, the arrows and the hero's controls. The order of calls matters.
 * ThreeSkins and any Skins().Set that should decide the starting index come before PlaceWardrobe,
 * since the wardrobe takes its index from the skin worn when it is placed. Open follows, and only
 * then do Tap and the jump press act on the wardrobe.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "run/GameplayFixture.hpp"
#include "skins/mods/DummyModProvider.hpp"
#include "skins/skins/HeroSkinsProvider.hpp"
#include "skins/skins/SkinWardrobe.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Stridekit::ButtonState;

/// The run's small scene with the standard skin service over the shipped skins, a wardrobe on the
/// floor at x 4 and the hero beside it, inside its trigger.
class Wardrobe : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        // The frame counts in the tests rest on this step: 0.15 s is 9 frames and Step(30) is half
        // a second.
        dt = 1.0f / 60;
        Core::Provide<IModService>([] { return std::make_shared<DummyModProvider>(); });
        Core::Provide<IHeroSkinsService>([] { return std::make_shared<HeroSkinsProvider>(); });
        // Has to be set before BuildScene, which makes the hero. The box is a trigger, so it can
        // overlap the wardrobe's without either pushing the other.
        addToHero = [](Engine::SceneObject& o) {
            auto* body = o.AddComponent<Engine::BoxCollider2D>();
            body->SetIsTrigger(true);
            body->SetSize({0.7f, 1.7f});
            body->SetOffset({0, 0.9f});
        };
        BuildScene();
        Step(5);
    }

    /// Unlocks endings whose skins are Bald (1) and Plumber (12): with Normal, three skins.
    void ThreeSkins() {
        Progression().UnlockEnding(EndingTypes::GetIntoThePipe);
        Progression().UnlockEnding(EndingTypes::CaughtByOwnBomb);
        Skins().Refresh();
        // A fatal failure leaves only this helper, not the calling test, which would go on with
        // the wrong list.
        ASSERT_EQ(Ids(), (std::vector<std::uint64_t>{0, 1, 12}));
    }

    void PlaceWardrobe() {
        Engine::SceneObject* o = world->CreateObject("Wardrobe");
        o->GetTransform().SetPosition({4, 0, 0});
        world->BeginBatch();
        o->AddComponent<Engine::SpriteRenderer>()->sprite = closed;
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({2, 3});
        box->SetOffset({0, 1.5f});
        left = world->CreateObject("Left Arrow", &o->GetTransform());
        right = world->CreateObject("Right Arrow", &o->GetTransform());
        // Positions are relative to the wardrobe at x 4, which puts the arrows at x 3.5 and 4.5.
        left->GetTransform().SetLocalPosition({-0.5f, 1.25f, 0});
        right->GetTransform().SetLocalPosition({0.5f, 1.25f, 0});
        wardrobe = o->AddComponent<SkinWardrobe>();
        wardrobe->leftArrow = left;
        wardrobe->rightArrow = right;
        wardrobe->openSprite = open;
        wardrobe->closedSprite = closed;
        world->EndBatch();
        // The hero's box then spans x 3.85 to 4.55, inside the wardrobe's 3 to 5. The steps after
        // it let the overlap be noticed, so that the wardrobe becomes what the hero can interact
        // with.
        hero->GetTransform().SetPosition({4.2f, 0, 0});
        Step(3);
    }

    IHeroSkinsService& Skins() { return *Core::Get<IHeroSkinsService>(); }
    std::vector<std::uint64_t> Ids() {
        std::vector<std::uint64_t> ids;
        for (const auto& skin : Skins().AllAvailable()) ids.push_back(skin.ID);
        return ids;
    }
    std::uint64_t Worn() { return Skins().Current().ID; }

    // Down for one frame and released for the next, so two calls in a row count as two presses.
    // Each call costs 2 frames.
    void Press(ButtonState& button) {
        button = ButtonState::DOWN;
        Step();
        button = ButtonState::NONE;
        Step();
    }
    /// The hero interacts, and the wardrobe's first moment passes.
    void Open() {
        Press(input->action);
        // With the 2 frames of Press this makes 14, about 0.23 s, which is past the 0.15 s in
        // which presses are ignored.
        Step(12);
    }
    // 1 is right and -1 is left. The return to 0 separates the taps, so each one moves the index
    // by one.
    void Tap(int axis) {
        input->horizontalDigital = axis;
        Step();
        input->horizontalDigital = 0;
        Step();
    }
    Engine::SpriteRef Shown() { return wardrobe->GetComponent<Engine::SpriteRenderer>()->sprite; }

    Engine::SpriteRef open = Engine::Sprites::Solid(16, 24, {10, 10, 10, 255}, {0.5f, 0}, "Open");
    Engine::SpriteRef closed = Engine::Sprites::Solid(16, 24, {90, 60, 30, 255}, {0.5f, 0}, "Closed");
    SkinWardrobe* wardrobe = nullptr;
    Engine::SceneObject* left = nullptr;
    Engine::SceneObject* right = nullptr;
};

TEST_F(Wardrobe, RightPressesGoThroughTheListAndWrapLeftFromTheFirstGivesTheLast) {
    ThreeSkins();
    PlaceWardrobe();
    ASSERT_EQ(hero->Interactable(), wardrobe);
    Open();
    ASSERT_TRUE(wardrobe->InUse);
    std::vector<std::uint64_t> worn;
    for (int i = 0; i < 3; ++i) {
        Tap(1);
        worn.push_back(Worn());
    }
    // From index 0 the taps reach 1, 2 and then 0 again, which are the ids 1, 12 and 0.
    EXPECT_EQ(worn, (std::vector<std::uint64_t>{1, 12, 0}));
    Tap(-1);
    EXPECT_EQ(Worn(), 12u) << "left from the first skin puts on the last";
    EXPECT_EQ(Stored<std::uint64_t>("heroSkinSelected", 999), 12u) << "kept in the slot";
}

TEST_F(Wardrobe, OpeningShowsTheArrowsAndTheOpenDoorClosingHidesThemAndGivesTheControlsBack) {
    ThreeSkins();
    PlaceWardrobe();
    EXPECT_EQ(left->GetTransform().LocalScale(), (Engine::Vec3{0, 0, 0})) << "hidden while idle";
    Open();
    // Gives the arrows time to grow to full size; they are hidden by a scale of 0.
    Step(30);
    EXPECT_EQ(Shown(), open);
    EXPECT_EQ(left->GetTransform().LocalScale(), (Engine::Vec3{1, 1, 1}));
    EXPECT_EQ(right->GetTransform().LocalScale(), (Engine::Vec3{1, 1, 1}));
    EXPECT_EQ(character->input.Get(), automatic) << "the hero stands still under script";
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Info, "Wardrove opened"));

    Press(input->jump);
    // The door closes at once, while the arrows shrink over the following frames and the controls
    // come back only after that.
    EXPECT_EQ(Shown(), closed);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Info, "Wardrove closed"));
    EXPECT_EQ(character->input.Get(), automatic) << "not before the arrows have gone";
    Step(30);
    EXPECT_EQ(left->GetTransform().LocalScale(), (Engine::Vec3{0, 0, 0}));
    EXPECT_EQ(right->GetTransform().LocalScale(), (Engine::Vec3{0, 0, 0}));
    EXPECT_EQ(character->input.Get(), input) << "the player's controls are back";
    EXPECT_FALSE(wardrobe->InUse);
}

TEST_F(Wardrobe, PressesInTheFirstMomentAfterOpeningAreIgnored) {
    ThreeSkins();
    PlaceWardrobe();
    Press(input->action);  // two frames: within 0.15 s of opening
    Tap(1);
    EXPECT_EQ(Worn(), 0u);
    // About 14 frames have now passed since the press. The ignored tap was not saved up: the next
    // one leads to 1, not 12.
    Step(10);
    Tap(1);
    EXPECT_EQ(Worn(), 1u);
}

TEST_F(Wardrobe, WithOnlyTheNormalSkinEveryPressPutsItOnAgain) {
    PlaceWardrobe();
    ASSERT_EQ(Ids(), std::vector<std::uint64_t>{0});
    int announced = 0;
    // Subscribed once the wardrobe stands, so only the two taps are counted. With a single skin
    // both directions wrap from index 0 back to 0.
    Skins().AddOnSpritesChange([&](const SpriteDictionary&) { ++announced; });
    Open();
    Tap(1);
    Tap(-1);
    EXPECT_EQ(Worn(), 0u);
    EXPECT_EQ(announced, 2) << "each press sets the skin again";
}

TEST_F(Wardrobe, ASkinThatIsNotListedStartsTheIndexAtTheFirstSkin) {
    ThreeSkins();
    Skins().Set(HeroSkinTypes::Super);  // a transformation: never listed
    PlaceWardrobe();
    EXPECT_EQ(wardrobe->currentSkinIndex, 0);
    Open();
    // Counts on from the fallback index: 0 becomes 1, which is Bald, and the super form is taken
    // off.
    Tap(1);
    EXPECT_EQ(Worn(), 1u);
}

TEST_F(Wardrobe, TheIndexStartsAtTheCurrentSkinAndIgnoresChangesMadeElsewhereWhileIdle) {
    ThreeSkins();
    Skins().Set(HeroSkinTypes::Bald);
    PlaceWardrobe();
    EXPECT_EQ(wardrobe->currentSkinIndex, 1);
    // The worn skin changes but the index stays at 1, so the tap goes to index 2, id 12. An index
    // read again on opening would have given id 1.
    Skins().Set(HeroSkinTypes::Normal);
    Open();
    Tap(1);
    EXPECT_EQ(Worn(), 12u) << "the next after the skin last put on here";
}

}  // namespace
