/*
 * Tests the action bar buttons against a hero with a fake pad, a fake inventory and a fixed attack
 * list. A test gets a button from the fixture, fills in its fields while a batch is still open,
 * ends the batch and steps the world so the button starts. Input then arrives as clicks or as pad
 * states, and the results are read from the item count, the visible look, the event counter and
 * the fakes.
 */
#include <gtest/gtest.h>

#include <string>

#include "KitFixture.hpp"
#include "KitUIFakes.hpp"
#include "character/attacks/BasicAttacks.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/activation/ActivationGroup.hpp"
#include "kit/hud/UIActionBarButton_Activation.hpp"
#include "kit/hud/UIActionBarButton_Attack.hpp"
#include "kit/hud/UIActionBarButton_ConsumeItem.hpp"
#include "kit/hud/UIActivationGroupInteraction.hpp"

using namespace Stridekit;
using namespace Stridekit::Extras;
using KitTests::FakeGroup;
using KitTests::FakeInventory;
using KitTests::PadInput;

namespace {

/// Attacks that only hold their list; the character engine does not drive them here.
class ListedAttacks : public BasicAttacks {
protected:
    // These empty overrides replace the ones in BasicAttacks, so stepping the world runs none of
    // its start-up or frame code and the list the fixture assigns stays as it is.
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

class ActionBar : public KitTests::KitFixture {
protected:
    ActionBar() {
        hero = MakeHero();
        input = hero.object->AddComponent<PadInput>();
        hero.character->input = input;
        // The inventory sits on a child of the hero, and no test hands it to a button. A button
        // that is given only the character has to reach it from there.
        Engine::SceneObject* bag = Object("Bag");
        bag->GetTransform().SetParent(&hero.object->GetTransform());
        inventory = bag->AddComponent<FakeInventory>();
        attacks = hero.object->AddComponent<ListedAttacks>();
        BasicAttackData punch;
        punch.name = "Punch";
        BasicAttackData bow;
        bow.name = "Bow";
        bow.ammoType = "arrow";
        bow.actionButtonIndex = 1;
        attacks->attacks = {punch, bow};
        // Starts the hero's components before a test makes its button, so the button meets a
        // finished character.
        Step();
    }
    ~ActionBar() override {
        // The pause test ends with time still paused. It is undone here, while the fixture's world
        // still exists, because a derived destructor runs before its base's.
        if (TimeManager::Paused())
            if (TimeManager* clock = TimeManager::SafeInstance()) clock->UnPause(false);
    }

    /// A button with its three looks as child objects.
    template <class T> T* Button(const std::string& name) {
        Engine::SceneObject* o = Object(name);
        // The batch is still open when this helper returns. The caller must set the remaining
        // fields and then call EndBatch, so that the button starts with its complete setup.
        world->BeginBatch();
        T* button = o->AddComponent<T>();
        // Each pair joins a name suffix to the member that receives the object: for "Bow" the
        // children are BowDisabled, BowEnabled and BowActive.
        for (auto [look, field] : {std::pair{"Disabled", &UIActionBarButton::disabledContent},
                                   std::pair{"Enabled", &UIActionBarButton::enabledContent},
                                   std::pair{"Active", &UIActionBarButton::activeContent}}) {
            Engine::SceneObject* content = Object(name + look);
            content->GetTransform().SetParent(&o->GetTransform());
            button->*field = content;
        }
        Engine::SceneObject* count = Object(name + "Count");
        count->GetTransform().SetParent(&o->GetTransform());
        button->itemCountText = count->AddComponent<Engine::TextLabel>();
        // T needs this counter, which Counted adds to the kit's button types.
        button->activated = 0;
        return button;
    }
    // Joins the names of all looks that are on, so comparing with one name also proves the others
    // are off. Two at once would give "enabledactive", and none gives an empty string.
    static std::string Look(const UIActionBarButton& b) {
        std::string shown;
        if (b.disabledContent->ActiveSelf()) shown += "disabled";
        if (b.enabledContent->ActiveSelf()) shown += "enabled";
        if (b.activeContent->ActiveSelf()) shown += "active";
        return shown;
    }
    // Calls the click handler directly, so no pointer position or event dispatch takes part.
    void Click(UIActionBarButton& b) {
        Engine::PointerEventData data(nullptr);
        b.OnPointerClick(data);
    }

    KitTests::Hero hero;
    PadInput* input = nullptr;
    FakeInventory* inventory = nullptr;
    ListedAttacks* attacks = nullptr;
};

/// Counts a button's Activated events.
template <class Base> class Counted : public Base {
public:
    int activated = 0;

protected:
    void Awake() override {
        // The override hides the kit button's own Awake, which therefore has to be called here or
        // the button would miss its set-up.
        Base::Awake();
        // Activated belongs to a base that depends on the template parameter, so the name is only
        // found through this->.
        this->Activated.Add([this](Engine::Component&, const EventArgs&) { ++activated; });
    }
};
using AttackButton = Counted<UIActionBarButton_Attack>;
using ConsumeButton = Counted<UIActionBarButton_ConsumeItem>;
using ActivationButton = Counted<UIActionBarButton_Activation>;

TEST_F(ActionBar, AttackButtonCountsItsAmmunitionDisabledAtNoneAndEnabledAgainOnPickup) {
    inventory->counts["arrow"] = 1;
    auto* button = Button<AttackButton>("Bow");
    button->character = hero.character;
    button->attackName = "Bow";
    world->EndBatch();
    Step();
    EXPECT_EQ(button->actionButton, 1) << "the attack's action button presses the button";
    EXPECT_EQ(button->itemId, "arrow");
    EXPECT_EQ(button->itemCountText->text, "1");
    EXPECT_EQ(Look(*button), "enabled");

    // No frame is stepped between a change of the stock and the checks after it, so the button has
    // to react to the inventory's change itself rather than on its next update.
    inventory->ConsumeItem("arrow", 1);
    EXPECT_EQ(button->itemCountText->text, "0");
    EXPECT_EQ(Look(*button), "disabled");
    inventory->Collect("arrow", 3);
    EXPECT_EQ(button->itemCountText->text, "3");
    EXPECT_EQ(Look(*button), "enabled");
}

TEST_F(ActionBar, AttackButtonPressesTheAttacksActionButtonAndNothingWhilePausedUnlessAllowed) {
    auto* button = Button<AttackButton>("Bow");
    button->character = hero.character;
    button->attackName = "Bow";
    world->EndBatch();
    Step();

    Click(*button);
    EXPECT_EQ(button->activated, 1);
    EXPECT_EQ(input->GetActionButtonState(1), ButtonState::DOWN);
    Step();

    TimeManager::Instance()->Pause(false);
    // Emptied after pausing, so that from here on the log holds only presses forced while time
    // stands still.
    input->forcedLog.clear();
    Click(*button);
    input->actions[1] = ButtonState::DOWN;  // the player's own button is held back as well
    Step();
    // Released before clicks are allowed again, so that the click alone accounts for the second
    // activation.
    input->actions.clear();
    EXPECT_EQ(button->activated, 1);
    EXPECT_TRUE(input->forcedLog.empty());

    button->canClickWhenPaused = true;
    Click(*button);
    EXPECT_EQ(button->activated, 2);
    EXPECT_EQ(input->forcedLog, std::vector<int>{1});
}

TEST_F(ActionBar, AttackButtonForAnAttackThatIsNotThereWarnsAndSwitchesItselfOff) {
    auto* button = Button<AttackButton>("Sword");
    button->character = hero.character;
    // The fixture's list holds only Punch and Bow, so this name has no match.
    button->attackName = "Sword";
    world->EndBatch();
    Step();
    EXPECT_FALSE(button->Owner().ActiveSelf());
    EXPECT_NE(std::find(Warnings().begin(), Warnings().end(), "Couldn't find an attack with the name Sword"),
              Warnings().end());
}

TEST_F(ActionBar, ConsumeButtonUsesOneItemPerPress) {
    inventory->counts["potion"] = 2;
    auto* button = Button<ConsumeButton>("Potion");
    button->character = hero.character;
    button->item = "potion";
    button->actionButton = 2;
    world->EndBatch();
    Step();
    // One item goes by the pad and one by a click: 2 becomes 1 after this press, and 1 becomes 0
    // after the click, which also disables the button. Both routes raise Activated, hence the
    // count of 2.
    input->actions[2] = ButtonState::DOWN;
    Step();
    input->actions.clear();
    EXPECT_EQ(inventory->counts["potion"], 1);
    EXPECT_EQ(button->itemCountText->text, "1");
    Click(*button);
    EXPECT_EQ(inventory->counts["potion"], 0);
    EXPECT_EQ(Look(*button), "disabled");
    EXPECT_EQ(button->activated, 2);
}

TEST_F(ActionBar, ActivationButtonActivatesItsItemAndOnlyDeactivatesWithAllowDeactivate) {
    Engine::SceneObject* holder = Object("Weapons");
    holder->GetTransform().SetParent(&hero.object->GetTransform());
    auto* group = holder->AddComponent<FakeGroup>();
    group->character = hero.character;
    auto* button = Button<ActivationButton>("B");
    button->character = hero.character;
    button->groupName = "Weapons";
    button->activationItemId = "b";
    button->actionButton = -1;
    world->EndBatch();
    Step(2);  // it sets up one frame after its start
    EXPECT_EQ(Look(*button), "enabled");

    Click(*button);
    EXPECT_TRUE(group->IsActive("b"));
    EXPECT_EQ(Look(*button), "active");
    EXPECT_TRUE(button->isActive);

    Click(*button);
    EXPECT_TRUE(group->IsActive("b")) << "an active item ignores clicks without allowDeactivate";

    // The flag takes effect on a button that is already running: the same click that was ignored
    // above now switches the item off.
    button->allowDeactivate = true;
    Click(*button);
    EXPECT_FALSE(group->IsActive("b"));
    EXPECT_EQ(Look(*button), "enabled");

    // The group is changed directly here, without the button. Activating "a" leaves this button's
    // look alone because its item is "b".
    group->Activate("a");
    EXPECT_EQ(Look(*button), "enabled");
    group->Activate("b");
    EXPECT_EQ(Look(*button), "active") << "the look follows the group";
}

TEST_F(ActionBar, ActivationButtonUsesTheGroupSetInTheSceneWhateverItsName) {
    auto* button = Button<ActivationButton>("B");  // opens the batch the group joins
    auto* group = hero.object->AddComponent<ActivationGroup>();
    // This name differs from the button's groupName, so a lookup by name could not connect the
    // two; only the direct reference can.
    group->groupName = "levers";
    group->items = {"a", "b"};
    button->group = group;
    button->groupName = "nothing of that name";
    button->activationItemId = "b";
    button->actionButton = -1;
    world->EndBatch();
    Step(2);  // it sets up one frame after its start
    EXPECT_TRUE(button->Owner().ActiveSelf()) << "a button with its group does not look for one by name";
    EXPECT_EQ(Look(*button), "enabled");

    Click(*button);
    EXPECT_TRUE(group->IsActive("b"));
    EXPECT_EQ(Look(*button), "active");
}

TEST_F(ActionBar, GroupInteractionPressedNextAndPreviousInOneFrameGoesToTheNextOnly) {
    Engine::SceneObject* holder = Object("Weapons");
    holder->GetTransform().SetParent(&hero.object->GetTransform());
    auto* group = holder->AddComponent<FakeGroup>();
    world->BeginBatch();
    auto* cycler = Object("Cycler")->AddComponent<UIActivationGroupInteraction>();
    cycler->character = hero.character;
    cycler->groupName = "Weapons";
    cycler->actionButtonNext = 3;
    cycler->actionButtonPrev = 4;
    world->EndBatch();
    Step();
    // Both are pressed in the same frame, and only next may count.
    input->actions[3] = ButtonState::DOWN;
    input->actions[4] = ButtonState::DOWN;
    Step();
    EXPECT_EQ(group->nexts, 1);
    EXPECT_EQ(group->previouses, 0);
    // Next is now held rather than newly pressed while previous still reads DOWN, so previous gets
    // its turn. This also shows that its button was wired up all along.
    input->actions[3] = ButtonState::HELD;
    Step();
    EXPECT_EQ(group->nexts, 1);
    EXPECT_EQ(group->previouses, 1);
}

}  // namespace
