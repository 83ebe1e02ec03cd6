/*
 * Checks the inventory and what feeds or reads it. Direct calls on ItemManager come first; then a
 * hero walks into items lying in the scene, blocks and spawners pay out, and HUD widgets show the
 * counts. The Items fixture builds a hero with a configured inventory, and Pickups and
 * PayingBlocks extend it with trigger items and blocks that are hit from below. Listen is called
 * after the inventory exists, and often after some preparation, so that `raised` holds just the
 * events of the calls being tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EnemyFixture.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "character/persistence/XmlSerializer.hpp"
#include "engine/Preferences.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/hud/UIStackableItemCounter.hpp"
#include "kit/hud/UIStackable_PercentageBar.hpp"
#include "kit/items/Item.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/items/ItemsToLives.hpp"
#include "kit/items/RandomItemSpawner.hpp"
#include "kit/items/StackableItem.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"
#include "kit/persistence/PersistableObject.hpp"
#include "kit/persistence/PersistableObjectManager.hpp"
#include "kit/platforms/SpawnOnHeadbutt.hpp"
#include "kit/powerups/PowerUpManager.hpp"
#include "kit/util/KitRandom.hpp"

using namespace Stridekit;
using namespace KitTests;

namespace {

/// One event an inventory raised.
struct Raised {
    std::string event;
    ItemClass itemClass;
    std::string type;
    int amount;
    // Compares all four fields, so an expected list checks the order, class, type and amount of
    // the events together.
    bool operator==(const Raised&) const = default;
};

class Items : public EnemyFixture {
protected:
    /// A hero whose inventory holds coins (max 10, start 8) and gems (max 100, start 0).
    ItemManager* Inventory(Hero& hero, Engine::Vec2 at = {0, 0}, const std::string& name = "Hero",
                           const std::function<void(ItemManager&)>& setUp = {}) {
        // The new hero is written back through the reference, which gives the caller its
        // character, health and object.
        hero = MakeHero(at, 3, false, name);
        world->BeginBatch();
        auto* manager = hero.object->AddComponent<ItemManager>();
        manager->collectibleItems = {{"coin", 10, 8}, {"gem", 100, 0}};
        // Runs last inside the batch, so a test can change the default rows or switch on saving,
        // loading and listeners before the manager's first frame.
        if (setUp) setUp(*manager);
        world->EndBatch();
        Step();
        return manager;
    }

    /// Records every event of the inventory.
    void Listen(ItemManager& m) {
        // Builds one handler per event name. The handler keeps only the pointer to the name, which
        // is sound because string literals live as long as the program, and it writes into this
        // fixture, which must outlive any event.
        auto add = [this](const char* name) {
            return [this, name](Engine::Component&, const ItemEventArgs& a) {
                raised.push_back({name, a.itemClass, a.Type, a.Amount});
            };
        };
        m.ItemCollected.Add(add("collected"));
        m.ItemConsumed.Add(add("consumed"));
        m.ItemDepleted.Add(add("depleted"));
        m.ItemMaxUpdated.Add(add("max"));
    }

    std::vector<Raised> raised;
};

TEST_F(Items, CollectingPastTheLimitFillsTheStackAndReportsWhatWasTaken) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    Listen(*m);
    // The stack holds 8 of 10, so only 2 of the 5 coins fit; the return value and the event both
    // carry the 2 taken, not the 5 offered.
    EXPECT_EQ(m->CollectItem(ItemClass::STACKABLE, "coin", 5), 2);
    EXPECT_EQ(m->ItemCount("coin"), 10);
    EXPECT_EQ(m->CollectItem(ItemClass::STACKABLE, "coin", 5), 0) << "a full stack takes nothing";
    EXPECT_EQ(m->ItemCount("coin"), 10);
    // A full stack still raises "collected", with amount 0, so a listener cannot take the event
    // alone as proof of a gain.
    EXPECT_EQ(raised, (std::vector<Raised>{{"collected", ItemClass::STACKABLE, "coin", 2},
                                           {"collected", ItemClass::STACKABLE, "coin", 0}}));
}

TEST_F(Items, AStackAboveALoweredMaximumKeepsWhatItHolds) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    m->SetItemMax("coin", 5);
    // The room left would be 5 - 8 = -3; the answer must be 0, neither a negative amount nor a cut
    // of the 8 coins down to the new maximum.
    EXPECT_EQ(m->CollectItem(ItemClass::STACKABLE, "coin", 1), 0);
    EXPECT_EQ(m->ItemCount("coin"), 8);
}

TEST_F(Items, ATypeNoRowNamesHoldsOne) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    EXPECT_EQ(m->ItemMax("feather"), 1);
    // With no row for the type the maximum falls back to 1, so 1 of the 3 offered is taken and a
    // stack is created for it.
    EXPECT_EQ(m->CollectItem(ItemClass::STACKABLE, "feather", 3), 1);
    EXPECT_EQ(m->ItemCount("feather"), 1);
    // A class left open becomes stackable only for a configured type.
    EXPECT_EQ(m->CollectItem(ItemClass::NONE, "gem", 4), 4);
    EXPECT_EQ(m->ItemCount("gem"), 4);
    Listen(*m);
    // The call answers 1 although nothing is stored, so its result does not prove that the
    // inventory holds the item.
    EXPECT_EQ(m->CollectItem(ItemClass::NONE, "note", 1), 1);
    EXPECT_FALSE(m->HasItem("note")) << "an item of no class is announced but not kept";
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(Items, ASingleItemIsHeldOnceAndConsumingItRemovesIt) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    EXPECT_EQ(m->CollectItem(ItemClass::KEY, "red key", 1), 1);
    Listen(*m);
    // Unlike a full stack, which reports an amount of 0, a single item already held is refused
    // without an event.
    EXPECT_EQ(m->CollectItem(ItemClass::KEY, "red key", 1), 0);
    EXPECT_TRUE(raised.empty()) << "collecting a held single item raises nothing";
    EXPECT_EQ(m->ConsumeItem("red key", 1), 1);
    // Consuming a single item reports the class NONE, not the KEY it was collected as. "depleted"
    // follows "consumed" and carries the amount 0.
    EXPECT_EQ(raised, (std::vector<Raised>{{"consumed", ItemClass::NONE, "red key", 1},
                                           {"depleted", ItemClass::NONE, "red key", 0}}));
    EXPECT_EQ(m->ConsumeItem("red key", 1), 0) << "nothing more to consume";
}

TEST_F(Items, ConsumingMoreThanHeldTakesWhatThereIsThenReportsDepleted) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    m->SetItemCount("gem", 2);
    Listen(*m);
    // Asking for 3 with 2 held takes the 2, and "consumed" reports what was taken. "depleted"
    // comes second, once the count is 0.
    EXPECT_EQ(m->ConsumeItem("gem", 3), 2);
    EXPECT_EQ(m->ItemCount("gem"), 0);
    EXPECT_EQ(raised, (std::vector<Raised>{{"consumed", ItemClass::STACKABLE, "gem", 2},
                                           {"depleted", ItemClass::STACKABLE, "gem", 0}}));
}

TEST_F(Items, SetItemCountCapsAtTheMaximumAndAddsUnheldTypes) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    Listen(*m);
    // The return value is the count after capping, not the change: 50 becomes 10 for coins, and 3
    // becomes 1 for a type without a row.
    EXPECT_EQ(m->SetItemCount("coin", 50), 10);
    EXPECT_EQ(m->ItemCount("coin"), 10);
    EXPECT_EQ(m->SetItemCount("shell", 3), 1);
    EXPECT_EQ(m->ItemCount("shell"), 1);
    // Setting a count raises no event, even when it changes the stack.
    EXPECT_TRUE(raised.empty());
}

TEST_F(Items, MaximaChangeOnlyForConfiguredTypes) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    Listen(*m);
    // The answer is the new maximum, 10 + 5 = 15. A type without a row stays at its fallback of 1
    // and gains no row.
    EXPECT_EQ(m->IncreaseItemMax("coin", 5), 15);
    EXPECT_EQ(m->IncreaseItemMax("shell", 5), 1);
    m->SetItemMax("gem", 5);
    m->SetItemMax("shell", 5);
    EXPECT_EQ(m->ItemMax("shell"), 1);
    // The event's amount is the new maximum rather than the increase, and the two calls for
    // "shell" leave no trace.
    EXPECT_EQ(raised, (std::vector<Raised>{{"max", ItemClass::STACKABLE, "coin", 15},
                                           {"max", ItemClass::STACKABLE, "gem", 5}}));
}

TEST_F(Items, GetItemsListsSingleItemsThenStacks) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    m->CollectItem(ItemClass::KEY, "key", 1);
    m->CollectItem(ItemClass::SINGLE, "map", 1);
    // Single items come before stacks and count as 1 each. A configured stack is listed even when
    // it holds 0.
    EXPECT_EQ(m->GetItems(), (std::vector<ItemAndCount>{{"key", 1}, {"map", 1}, {"coin", 8}, {"gem", 0}}));
}

TEST_F(Items, TheInventoryIsStoredUnderItsKeyAndComesBack) {
    {
        Hero hero;
        ItemManager* m = Inventory(hero, {0, 0}, "Hero", [](ItemManager& manager) { manager.saveOnChange = true; });
        m->CollectItem(ItemClass::STACKABLE, "gem", 7);
        m->CollectItem(ItemClass::KEY, "key", 1);
        // The first hero has to be gone before the second is made: with two characters in the
        // scene the record's key would carry the character's name, and the second inventory would
        // look elsewhere.
        world->Destroy(hero.object);
        Step();
    }
    const std::string text = Engine::Preferences::GetString("SK.Persistent.ItemManagerData");
    ASSERT_FALSE(text.empty());
    // The cast throws if the text does not turn back into an ItemData, so a wrong type fails the
    // test here.
    const auto stored = std::any_cast<ItemData>(XmlSerializer::Deserialize(typeid(ItemData), text));
    EXPECT_EQ(stored.items, std::vector<std::string>{"key"});
    // Stack ids and counts are stored as two parallel lists: the entry at each position belongs
    // together, here coin with 8 and gem with 7.
    EXPECT_EQ(stored.stackableItemCountsIds, (std::vector<std::string>{"coin", "gem"}));
    EXPECT_EQ(stored.stackableItemCountsCounts, (std::vector<int32_t>{8, 7}));

    // The next scene's inventory that loads on start takes it back and announces it.
    int loaded = 0;
    Hero again;
    ItemManager* m = Inventory(again, {0, 0}, "Hero", [&](ItemManager& manager) {
        manager.loadOnStart = true;
        // The listener is attached inside the batch because loading happens on start; added after
        // Inventory returns, it would miss the event.
        manager.Loaded.Add([&](Engine::Component&, const EventArgs&) { ++loaded; });
    });
    // The gem row starts at 0, so the 7 can only have come from the stored record.
    EXPECT_EQ(m->ItemCount("gem"), 7);
    EXPECT_TRUE(m->HasItem("key"));
    EXPECT_EQ(loaded, 1);
}

TEST_F(Items, EachCharacterKeepsItsOwnInventoryRecord) {
    Hero a, b;
    ItemManager* first = Inventory(a, {0, 0}, "Anna", [](ItemManager& m) { m.saveOnChange = true; });
    ItemManager* second = Inventory(b, {5, 0}, "Bert", [](ItemManager& m) { m.saveOnChange = true; });
    // Each collection is saved at once because of saveOnChange. The amounts differ, 1 and 2, so
    // that the two records must differ as well.
    first->CollectItem(ItemClass::STACKABLE, "gem", 1);
    second->CollectItem(ItemClass::STACKABLE, "gem", 2);
    // With more than one character present, the name of the character's object is appended to the
    // plain key.
    EXPECT_EQ(first->Identifier(), "ItemManagerData_Anna");
    EXPECT_EQ(second->Identifier(), "ItemManagerData_Bert");
    EXPECT_NE(Engine::Preferences::GetString("SK.Persistent.ItemManagerData_Anna"),
              Engine::Preferences::GetString("SK.Persistent.ItemManagerData_Bert"));

    // A loader's identifier names the record, whatever else is in the scene.
    Engine::SceneObject* l = Object("Loader");
    world->BeginBatch();
    auto* loader = l->AddComponent<CharacterLoader>();
    loader->character = a.character;
    loader->characterId = "p1";
    world->EndBatch();
    // The identifier is worked out when asked for: the same inventory answered
    // "ItemManagerData_Anna" before the loader was tied to its character. A change like this also
    // changes where its data is looked up.
    EXPECT_EQ(first->Identifier(), "ItemManagerData_p1");
}

TEST_F(Items, ALoneCharacterUsesThePlainKey) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    EXPECT_EQ(m->Identifier(), "ItemManagerData");
}

/// The level's way: a coin's trigger volume touched by the hero's hurt box.
class Pickups : public Items {
protected:
    // Puts a trigger box of one unit on an object and adds the item to it. The collider goes on
    // first because an item without one only warns and can't be collected.
    template <class T = Item>
    T* Lying(const std::string& name, Engine::Vec2 at, const std::function<void(T&)>& setUp = {}) {
        Engine::SceneObject* o = Object(name, at);
        world->BeginBatch();
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({1, 1});
        box->SetIsTrigger(true);
        T* item = o->AddComponent<T>();
        if (setUp) setUp(*item);
        world->EndBatch();
        return item;
    }

    /// Walks the hero (with its hurt box) over to x, a tenth of a unit a frame.
    void WalkTo(Hero& hero, float x) {
        // Moves to the right only: a hero already at or past x stays put and gets a single frame.
        // Tests that repeat a walk set the position back themselves.
        while (hero.object->GetTransform().Position().x < x) {
            Engine::Vec3 p = hero.object->GetTransform().Position();
            // Small steps keep the hurt box from jumping over a one-unit trigger between two
            // frames.
            p.x += 0.1f;
            hero.object->GetTransform().SetPosition(p);
            Step();
        }
        // One more frame after arriving, so that a touch made by the last step is handled before
        // the caller checks.
        Step();
    }
};

TEST_F(Pickups, ACoinTouchedByTheHeroGoesIntoItsInventoryAndDisappears) {
    Hero hero;
    ItemManager* m = Inventory(hero, {-3, 0});
    // The stack would start at 8 of 10 and take only 2 more; from 0 both pickups fit, 1 + 5 = 6.
    m->SetItemCount("coin", 0);
    TriggerChild<CharacterHurtBox>(*hero.character, "HurtBox", {1, 2}, {0, 1});
    // The coin leaves its class unset and the bag sets it, so exactly one warning is expected, and
    // the coin must still be collected as a stack.
    auto* coin = Lying<StackableItem>("Coin", {0, 1}, [](StackableItem& c) {
        c.type = "coin";
        c.amount = 1;
    });
    auto* bag = Lying<StackableItem>("Bag", {2, 1}, [](StackableItem& c) {
        c.type = "coin";
        c.amount = 5;
        c.itemClass = ItemClass::STACKABLE;
    });
    Step();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"StackableItems should have the item class STACKABLE, updating"});
    WalkTo(hero, 3);
    EXPECT_EQ(m->ItemCount("coin"), 6);
    EXPECT_FALSE(coin->Owner().ActiveSelf());
    EXPECT_FALSE(bag->Owner().ActiveSelf());
}

TEST_F(Pickups, ATakenItemIsRememberedAndAListenerDecidesWhatBecomesOfIt) {
    Hero hero;
    ItemManager* m = Inventory(hero, {-3, 0});
    TriggerChild<CharacterHurtBox>(*hero.character, "HurtBox", {1, 2}, {0, 1});
    Item* key = Lying<Item>("Key", {0, 1}, [](Item& k) {
        k.type = "key";
        k.itemClass = ItemClass::KEY;
        // The persistence component goes on inside the batch, with its guid, so it is complete
        // before the item's first frame.
        auto* p = k.Owner().AddComponent<PersistableObject>();
        p->guid = "key-1";
    });
    std::vector<std::string> heard;
    key->CollectItem.Add([&](Engine::Component&, const ItemEventArgs& a) { heard.push_back(a.Type); });
    WalkTo(hero, 1);
    EXPECT_TRUE(m->HasItem("key"));
    EXPECT_EQ(heard, std::vector<std::string>{"key"});
    // The coins in the test above were switched off when taken. A listener on CollectItem takes
    // over that decision, so the key stays active here.
    EXPECT_TRUE(key->Owner().ActiveSelf()) << "with a listener the item stays until the listener acts";
    // The stored state turns false on collection although the object is still active, so it
    // records the taking and not what is visible.
    EXPECT_FALSE(PersistableObjectManager::Instance()->GetState("key-1", false).state);

    // Collected once only, until reset.
    WalkTo(hero, 3);
    // The walk to 3 has carried the hurt box clear of the key, and this puts the hero back on its
    // left, so the next walk is a fresh touch and not a lasting one.
    hero.object->GetTransform().SetPosition({-3, 0, 0});
    Step(2);
    WalkTo(hero, 1);
    EXPECT_EQ(heard.size(), 1u);
    // Reset makes the item collectable again, and the following walk raises the second event.
    key->Reset();
    hero.object->GetTransform().SetPosition({-3, 0, 0});
    Step(2);
    WalkTo(hero, 1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Pickups, AHealthItemHealsInsteadOfBeingKept) {
    Hero hero;
    ItemManager* m = Inventory(hero, {-3, 0});
    TriggerChild<CharacterHurtBox>(*hero.character, "HurtBox", {1, 2}, {0, 1});
    // 10 - 4 = 6, and 3 from the heart make 9. That stays below the maximum, so the whole amount
    // shows.
    hero.health->Damage(4);
    Lying<ItemHealth>("Heart", {0, 1}, [](ItemHealth& h) {
        h.type = "heart";
        h.amount = 3;
    });
    WalkTo(hero, 1);
    EXPECT_EQ(hero.health->CurrentHealth(), 9);
    EXPECT_FALSE(m->HasItem("heart"));
}

TEST_F(Pickups, AnItemWithoutColliderSaysSoAndIsNeverCollected) {
    Engine::SceneObject* o = Object("Loose");
    o->AddComponent<Item>();
    Step();
    EXPECT_EQ(Warnings(), std::vector<std::string>{"An Item must be on the same Object as a Collider"});
}

TEST_F(Items, ItemsBecomeLivesAtTheThreshold) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    // The row's maximum is raised before the count is set; the other way round, 99 would be cut to
    // 10.
    m->collectibleItems[0].max = 100;
    m->SetItemCount("coin", 99);
    // The converter sits on a child of the hero, with neither the inventory nor the health
    // assigned, so it must find both by itself.
    Engine::SceneObject* child = world->CreateObject("Converter", &hero.object->GetTransform());
    auto* converter = child->AddComponent<ItemsToLives>();
    converter->itemType = "coin";
    Step();
    const int lives = hero.health->CurrentLives();
    // The coin that brings the stack from 99 to 100 is traded for one life, and the count drops
    // back to 0 within the same call.
    m->CollectItem(ItemClass::STACKABLE, "coin", 1);
    EXPECT_EQ(hero.health->CurrentLives(), lives + 1);
    EXPECT_EQ(m->ItemCount("coin"), 0);
}

TEST_F(Items, ASpawnerSpawnsPerHitUntilItsNumberIsUsedUp) {
    auto coin = Template("SpawnedCoin", R"({"name": "Spawned Coin", "components": [{"type": "BoxCollider2D"}]})");
    Engine::SceneObject* o = Object("Chest", {4, 2});
    auto* spawner = o->AddComponent<RandomItemSpawner>();
    spawner->itemTemplates = {coin};
    spawner->numberToSpawn = 3;
    spawner->spawnsPerHit = 2;
    auto count = [&] {
        std::vector<Engine::BoxCollider2D*> found;
        // Box colliders serve as a marker for spawned coins; the chest has none, so the number
        // found is the number spawned.
        world->FindObjectsOfType<Engine::BoxCollider2D>(found);
        return static_cast<int>(found.size());
    };
    EXPECT_TRUE(spawner->Spawn());
    EXPECT_EQ(count(), 2);
    // The result tells whether anything is left, not whether something was spawned: this call puts
    // out the last of the 3 and already answers false.
    EXPECT_FALSE(spawner->Spawn());
    EXPECT_EQ(count(), 3);
    EXPECT_FALSE(spawner->Spawn());
    EXPECT_EQ(count(), 3);
}

TEST_F(Pickups, APowerUpItemGrantsItsPowerUpAndIsKept) {
    Hero hero;
    ItemManager* m = Inventory(hero, {-3, 0});
    TriggerChild<CharacterHurtBox>(*hero.character, "HurtBox", {1, 2}, {0, 1});
    Engine::SceneObject* o = world->CreateObject("PowerUps", &hero.object->GetTransform());
    world->BeginBatch();
    auto* powerUps = o->AddComponent<PowerUpManager>();
    // The response's type must equal the item's type, since that name links the pickup to the
    // power-up it grants.
    PowerUpResponse wings;
    wings.type = "wings";
    powerUps->responses = {wings};
    world->EndBatch();
    Lying<PowerUp>("Feather", {0, 1}, [](PowerUp& p) {
        p.type = "wings";
        p.itemClass = ItemClass::POWER_UP;
    });
    WalkTo(hero, 1);
    EXPECT_TRUE(powerUps->IsActive("wings"));
    EXPECT_TRUE(m->HasItem("wings"));
}

TEST_F(Pickups, ATimeBoostAddsToTheLevelTimerUpToItsMaximum) {
    Engine::SceneObject* clock = Object("Clock");
    world->BeginBatch();
    auto* timer = clock->AddComponent<TimeManagerWithTimer>();
    timer->timeLimit = 10;
    timer->maxTime = 12;
    world->EndBatch();
    Hero hero;
    Inventory(hero, {-3, 0});
    TriggerChild<CharacterHurtBox>(*hero.character, "HurtBox", {1, 2}, {0, 1});
    auto* hourglass = Lying<TimeBoost>("Hourglass", {0, 1}, [](TimeBoost& t) {
        t.type = "hourglass";
        t.amount = 5;
    });
    // Starts at a value the clock would not show, so a pickup that never happens fails the check.
    float atCollection = -1;
    // The time is read inside the event because the clock runs on during the rest of the walk.
    // With a bit over 9 s left, adding 5 passes 14 and is held at 12.
    hourglass->CollectItem.Add([&](Engine::Component&, const ItemEventArgs&) { atCollection = timer->CurrentTime(); });
    Step();
    EXPECT_TRUE(Warnings().empty());
    WalkTo(hero, 1);
    EXPECT_FLOAT_EQ(atCollection, 12) << "9 and a bit left plus 5, clamped to the timer's maximum";
}

TEST_F(Pickups, TheHudCounterShowsTheCoinsTheHeroPicksUp) {
    Hero hero;
    ItemManager* m = Inventory(hero, {-3, 0});
    m->SetItemCount("coin", 0);
    TriggerChild<CharacterHurtBox>(*hero.character, "HurtBox", {1, 2}, {0, 1});
    Lying<StackableItem>("Coin", {0, 1}, [](StackableItem& c) {
        c.type = "coin";
        c.itemClass = ItemClass::STACKABLE;
        c.amount = 3;
    });
    Engine::SceneObject* o = Object("Coins");
    auto* text = o->AddComponent<Engine::TextLabel>();
    world->BeginBatch();
    auto* counter = o->AddComponent<Extras::UIStackableItemCounter>();
    counter->itemType = "coin";
    // The inventory is given to the counter directly, so it needs no search for one.
    counter->SetItemManager(m);
    world->EndBatch();
    Step();
    EXPECT_EQ(text->text, "0");
    WalkTo(hero, 1);
    EXPECT_EQ(text->text, "3");
    // The label drops from 3 to 2 without a frame between, so the counter follows the inventory's
    // events.
    m->ConsumeItem("coin", 1);
    EXPECT_EQ(text->text, "2");
}

/// Question blocks that pay out through the inventory or a spawner, hit from below.
class PayingBlocks : public Items {
protected:
    SpawnOnHeadbutt* Block(int32_t numberToSpawn) {
        Engine::SceneObject* o = Object("Question Block", {0, 3});
        world->BeginBatch();
        o->AddComponent<Engine::BoxCollider2D>()->SetSize({1, 1});
        // Each call points `renderer` at the newest block, so a sprite check can refer only to the
        // block made last.
        renderer = o->AddComponent<Engine::SpriteRenderer>();
        renderer->sprite = Engine::Sprites::Solid(8, 8, Engine::Color32(200, 0, 0));
        auto* block = o->AddComponent<SpawnOnHeadbutt>();
        block->numberToSpawn = numberToSpawn;
        block->spawningStoppedSprite = spent;
        world->EndBatch();
        return block;
    }

    /// One head ray of `character` against the block, then frames until its bump is over.
    void Headbutt(SpawnOnHeadbutt& block, Character& character) {
        // The hit is built by hand as a HEAD ray, so the hero needs no jump and no position under
        // the block.
        BasicRaycast head;
        head.SetRaycastType(RaycastType::HEAD);
        PlatformCollisionArgs args;
        args.Character = &character;
        args.RaycastCollider = &head;
        EXPECT_FALSE(block.Collide(args)) << "a block never carries";
        // Waits for the bump to end so that the next hit meets a block at rest; the limit of 60
        // frames stops the loop if it never does.
        for (int i = 0; i < 60 && block.isInNudge; ++i) Step();
    }

    Engine::SpriteRenderer* renderer = nullptr;
    const Engine::SpriteRef spent = Engine::Sprites::Solid(8, 8, Engine::Color32(100, 0, 0));
};

TEST_F(PayingBlocks, ABlockGivesItsItemToTheHittersInventoryOncePerPayingHit) {
    Hero hero;
    ItemManager* m = Inventory(hero);
    Listen(*m);
    // The coin lies far below the hero, out of reach, so gems can arrive only through the block.
    Engine::SceneObject* coinObject = Object("Block Coin", {0, -20});
    world->BeginBatch();
    coinObject->AddComponent<Engine::BoxCollider2D>()->SetIsTrigger(true);
    auto* coin = coinObject->AddComponent<StackableItem>();
    coin->itemClass = ItemClass::STACKABLE;
    // Gems are used because their row allows 100; coins start at 8 of 10 and could not take two
    // payouts of 5.
    coin->type = "gem";
    coin->amount = 5;
    world->EndBatch();
    SpawnOnHeadbutt* block = Block(2);
    block->itemToAdd = coin;
    Step();
    Headbutt(*block, *hero.character);
    EXPECT_EQ(m->ItemCount("gem"), 5);
    EXPECT_NE(renderer->sprite, spent);
    Headbutt(*block, *hero.character);
    EXPECT_EQ(m->ItemCount("gem"), 10);
    EXPECT_EQ(renderer->sprite, spent) << "spent after its last payout";
    Headbutt(*block, *hero.character);
    EXPECT_EQ(m->ItemCount("gem"), 10) << "a spent block only bumps";
    // Three hits leave two events: the spent block does not even offer the item, which would have
    // raised one.
    EXPECT_EQ(raised, (std::vector<Raised>{{"collected", ItemClass::STACKABLE, "gem", 5},
                                           {"collected", ItemClass::STACKABLE, "gem", 5}}));
    EXPECT_TRUE(coinObject->ActiveSelf()) << "the block's item stays where it is";

    // This hero has no inventory, so the payout has nowhere to go and the block warns. The exact
    // list also shows that the earlier hits raised no warning.
    Hero bare = MakeHero({5, 0}, 3, false, "Bare");
    SpawnOnHeadbutt* other = Block(1);
    other->itemToAdd = coin;
    Step();
    Headbutt(*other, *bare.character);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Tried to add an item but the item manager was not found"});
}

TEST_F(PayingBlocks, ABlockThrowsItemsOutOfItsSpawnerUntilEitherRunsOut) {
    // The template carries a circle collider because the blocks have box colliders, so counting
    // circles counts only thrown coins.
    auto coin = Template("BlockCoin", R"({"name": "Block Coin", "components": [{"type": "CircleCollider2D"}]})");
    auto thrown = [&] {
        std::vector<Engine::CircleCollider2D*> found;
        world->FindObjectsOfType<Engine::CircleCollider2D>(found);
        return static_cast<int>(found.size());
    };
    Hero hero = MakeHero({0, 0}, 3, false);
    SpawnOnHeadbutt* block = Block(3);
    auto* spawner = block->Owner().AddComponent<RandomItemSpawner>();
    spawner->itemTemplates = {coin};
    spawner->numberToSpawn = 10;
    block->randomItemSpawner = spawner;
    Step();
    // On its first frame the block overwrites the spawner's 10 with its own 3, so both run out on
    // the same hit.
    EXPECT_EQ(spawner->numberToSpawn, 3) << "the spawner pays as often as the block";
    for (int hit = 1; hit <= 3; ++hit) {
        Headbutt(*block, *hero.character);
        EXPECT_EQ(thrown(), hit);
    }
    EXPECT_EQ(renderer->sprite, spent);
    Headbutt(*block, *hero.character);
    EXPECT_EQ(thrown(), 3) << "a spent block only bumps";

    // A spawner whose templates run out spends the block early.
    SpawnOnHeadbutt* early = Block(3);
    auto* once = early->Owner().AddComponent<RandomItemSpawner>();
    once->itemTemplates = {coin};
    // The single template leaves the list with the first spawn, so the spawner is empty after one
    // hit although the block could pay 3 times.
    once->removeFromListOnSpawn = true;
    early->randomItemSpawner = once;
    Step();
    Headbutt(*early, *hero.character);
    EXPECT_EQ(thrown(), 4);
    // The block drops its remaining payouts to 0 when the spawner has nothing more; the total
    // stays at 3 + 1 = 4 coins.
    EXPECT_EQ(early->spawnsRemaining, 0);
    EXPECT_EQ(renderer->sprite, spent) << "spent when its spawner is";
    Headbutt(*early, *hero.character);
    EXPECT_EQ(thrown(), 4);
}

TEST_F(Items, HudWidgetsCountFromTheInventorySetInTheSceneNotTheFirstOne) {
    Hero decoyHero;
    // The decoy is made first and holds a different count, so a widget that searched for an
    // inventory would show 1 and a fill of 0.1 instead of 5 and 0.5.
    ItemManager* decoy = Inventory(decoyHero, {-5, 0}, "Decoy");  // the first inventory in the scene
    Hero hero;
    ItemManager* m = Inventory(hero, {5, 0});
    decoy->SetItemCount("coin", 1);
    m->SetItemCount("coin", 5);
    Engine::SceneObject* o = Object("Coins");
    auto* text = o->AddComponent<Engine::TextLabel>();
    Engine::SceneObject* barObject = Object("CoinBar");
    auto* image = barObject->AddComponent<Engine::UIImage>();
    world->BeginBatch();
    auto* counter = o->AddComponent<Extras::UIStackableItemCounter>();
    counter->itemType = "coin";
    // The field is assigned inside the batch, before the widget's first frame, so the search that
    // would warn is never needed.
    counter->itemManager = m;
    auto* bar = barObject->AddComponent<Extras::UIStackable_PercentageBar>();
    bar->itemType = "coin";
    bar->useFill = true;
    bar->itemManager = m;
    world->EndBatch();
    Step();
    EXPECT_EQ(text->text, "5");
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f) << "5 of at most 10";
    const std::vector<std::string> w = Warnings();
    EXPECT_EQ(std::find(w.begin(), w.end(), "No ItemManager assigned, using the first one found."), w.end())
        << "an assigned inventory needs no search";
    m->ConsumeItem("coin", 1);
    EXPECT_EQ(text->text, "4");
}

}  // namespace
