/*
 * Checks how an item moves between its idle look, its active look and being hidden, and who holds
 * the hero's input meanwhile. Use swaps the item's own sprite for its active object and, with
 * removeControlWhileInUse set, disables the input; Withdraw undoes both, whether called directly
 * or by the timer that actionDuration sets. Several tests stress that pairing: a disable taken by
 * a use is released once, even when a pick, a removal or MakeUnavailable comes between. Tests move
 * time on with Step, so a timer is checked by running enough frames to pass it.
 */
#include <gtest/gtest.h>

#include "GameplayFixture.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

// An item shows itself in one of two places, its own SpriteRenderer or its active object. The two
// helpers read them separately, so a test can tell idle (drawn, not active) from in use (the
// reverse) and from hidden (neither).
class CharacterItemTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        BuildScene();
        Step(5);
    }
    // An item without a sprite renderer counts as not drawn, the same as one whose renderer is
    // disabled.
    static bool Drawn(const CharacterItem& item) {
        const auto* sprite = item.GetComponent<Engine::SpriteRenderer>();
        return sprite && sprite->Enabled();
    }
    static bool ActiveShown(const CharacterItem& item) {
        return item.ActiveObject() && item.ActiveObject()->ActiveSelf();
    }
};

TEST_F(CharacterItemTest, AUseShowsTheActiveLookUntilAWithdrawShowsTheIdleOneAgain) {
    // A plain item: no time limit of its own.
    CharacterItem* sword = Give(ItemTypes::Gem);
    ASSERT_NE(sword->ActiveObject(), nullptr);
    EXPECT_TRUE(Drawn(*sword));
    EXPECT_FALSE(ActiveShown(*sword));
    sword->Use();
    EXPECT_TRUE(sword->InUse());
    EXPECT_FALSE(Drawn(*sword));
    EXPECT_TRUE(ActiveShown(*sword));
    Step(100);
    EXPECT_TRUE(sword->InUse()) << "no time limit: in use until withdrawn";
    sword->Withdraw();
    EXPECT_FALSE(sword->InUse());
    EXPECT_TRUE(Drawn(*sword));
    EXPECT_FALSE(ActiveShown(*sword));
}

TEST_F(CharacterItemTest, ATimedUseEndsByItselfAndASecondUseMeanwhileIsIgnored) {
    CharacterItem* bag = Give(ItemTypes::Bag);
    bag->actionDuration = 0.5f;
    bag->Use();
    Step(10);
    bag->Use();  // ignored: a second withdraw is not scheduled
    // The first use is over within these 26 steps. A timer started by the ignored use, ten steps
    // later, would be due within 36, which falls inside the 20 steps run below and would end the
    // third use.
    Step(16);
    EXPECT_FALSE(bag->InUse());
    bag->actionDuration = 0;
    bag->Use();
    Step(20);
    EXPECT_TRUE(bag->InUse()) << "the ignored use left no timer behind";
}

// Both the cancel event and the 0.2 s timer try to end the use while withdrawing is prevented.
// Neither attempt is made up for once the prevention is lifted, so MakeAvailable is called to end
// the use.
TEST_F(CharacterItemTest, APreventedWithdrawKeepsTheItemInUse) {
    CharacterItem* bag = Give(ItemTypes::Bag);
    bag->actionDuration = 0.2f;
    bag->PreventWithdraw(true);
    bag->Use();
    Events::Trigger<E_CancelAction>();
    Step(20);
    EXPECT_TRUE(bag->InUse());
    bag->PreventWithdraw(false);
    bag->MakeAvailable();
    EXPECT_FALSE(bag->InUse());
}

TEST_F(CharacterItemTest, AnItemThatTakesControlGivesItBackWhenWithdrawn) {
    CharacterItem* shovel = Give(ItemTypes::Shovel);
    shovel->removeControlWhileInUse = true;
    shovel->Use();
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
    shovel->Withdraw();
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    shovel->Withdraw();  // not in use: nothing, and no extra end of a disable
    // A disable that the item does not own. The idle Withdraw after it must not release it, and a
    // surplus release left by the Withdraw before it would show here too.
    hero->Manipulator().DisableInput();
    shovel->Withdraw();
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
}

TEST_F(CharacterItemTest, AnUnavailableItemIsHiddenWithoutTheWithdrawsReactions) {
    CharacterItem* shovel = Give(ItemTypes::Shovel);
    shovel->removeControlWhileInUse = true;
    shovel->Use();
    hero->MakeItemUnavailable(ItemTypes::Shovel);
    EXPECT_FALSE(shovel->InUse());
    EXPECT_FALSE(Drawn(*shovel));
    EXPECT_FALSE(ActiveShown(*shovel));
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled) << "the input is not touched";
    // The use already ended when the item became unavailable, so making it available finds nothing
    // to withdraw and leaves it hidden. It takes a new Use and a withdraw to bring the idle sprite
    // back.
    hero->MakeItemAvailable(ItemTypes::Shovel);  // a withdraw of an item not in use: nothing
    EXPECT_FALSE(Drawn(*shovel));
    shovel->Use();
    hero->WithdrawItem(ItemTypes::Shovel);
    EXPECT_TRUE(Drawn(*shovel));
}

TEST_F(CharacterItemTest, AnItemWithoutChildrenHasNoActiveLook) {
    CharacterItem* sword = Give(ItemTypes::Sword);
    // Destroyed at once rather than at the end of a frame, because Use follows with no Step
    // between and has to find the active object already gone.
    world->DestroyImmediate(sword->ActiveObject());
    sword->Use();
    EXPECT_TRUE(sword->InUse());
    EXPECT_FALSE(Drawn(*sword));
}

TEST_F(CharacterItemTest, ASacrificedItemIsLaidOutInFront) {
    CharacterItem* gem = Give(ItemTypes::Gem);
    // Hides the item first, so that the last check proves PrepareToSacrifice turns the sprite on
    // again by itself.
    gem->MakeUnavailable();
    gem->PrepareToSacrifice();
    EXPECT_EQ(gem->GetTransform().LocalPosition().x, 0);
    EXPECT_EQ(gem->GetComponent<Engine::SpriteRenderer>()->sortingOrder, 100);
    EXPECT_TRUE(Drawn(*gem));
}

TEST_F(CharacterItemTest, EveryKindHasATemplateWhoseItemIsOfThatKind) {
    for (int k = 1; k <= 29; ++k) {
        const auto kind = static_cast<ItemTypes>(k);
        SCOPED_TRACE(EnumUtils<ItemTypes>::ToString(kind));
        CharacterItem* item = Give(kind);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemType(), kind);
        // Each kind is taken away before the next is given, so the hero never carries more than
        // one item of this loop.
        hero->RemoveTreasure(kind);
        Step();
    }
}

/// Something picked up in the level (the pick-up animation takes the control for 2.14 s).
class Loot : public Engine::Component, public IPickable {
public:
    Engine::Transform& PickTransform() override { return GetTransform(); }
    ItemTypes ItemToDisplay() override { return ItemTypes::None; }
    void OnItemPicked() override {}
    void OnAnimationEnded() override {}
};

// Two holds on the input overlap: the use lets go after 0.5 s and the pick after 2.14 s. The input
// has to stay disabled until the later one ends, so the item's withdraw may release its own hold
// but not simply enable the input.
TEST_F(CharacterItemTest, AUseReturnsControlOnceWhenAPickOverlapsIt) {
    CharacterItem* shovel = Give(ItemTypes::Shovel);
    shovel->removeControlWhileInUse = true;
    shovel->actionDuration = 0.5f;
    shovel->Use();
    hero->Pick(*world->CreateObject("Loot")->AddComponent<Loot>(), false);
    Step(30);
    EXPECT_FALSE(shovel->InUse());
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled) << "the pick still holds it";
    Step(90);
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
    // Nothing is left open or given back twice: one more disable holds.
    hero->Manipulator().DisableInput();
    shovel->Withdraw();
    Step(30);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled);
}

TEST_F(CharacterItemTest, AnItemLostDuringItsUseGivesControlBackAndItsTimerDoesNothing) {
    CharacterItem* shovel = Give(ItemTypes::Shovel);
    shovel->removeControlWhileInUse = true;
    shovel->actionDuration = 1;
    shovel->Use();
    hero->RemoveTreasure(ItemTypes::Shovel);
    Step();
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "the control comes back with the item gone";
    hero->Manipulator().DisableInput();  // a knock-back, say
    // Runs past the full 1 s of the use, so a withdraw still pending for the removed item would
    // come due here and release the disable made just above.
    Step(70);
    EXPECT_EQ(hero->InputState(), HeroInputState::Disabled) << "the lost item's pending withdraw did nothing";
}

TEST_F(CharacterItemTest, AnItemMadeUnavailableDuringItsUseGivesControlBackOnceOnItsNextWithdraw) {
    CharacterItem* shovel = Give(ItemTypes::Shovel);
    shovel->removeControlWhileInUse = true;
    shovel->Use();
    shovel->MakeUnavailable();
    shovel->Use();  // takes no second hold
    // MakeUnavailable left the first use's hold in place and the second Use added none, so this
    // single Withdraw is enough to enable the input.
    shovel->Withdraw();
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
}

}  // namespace
