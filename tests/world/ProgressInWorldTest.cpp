/*
 * Checks that scene components show, hide, destroy or report as progress changes through endings,
 * milestones, picked items, typed codes, hits and hugs. A typical test builds sleeping objects
 * with On, fills in their fields and calls Wake. It then changes progress through a service, an
 * event or a message sent by name, and reads an active flag or a recording double. The key and
 * skin doubles are shared between the test and the service container, so both sides see the same
 * state. Many reactions are checked with no frame stepped in between, which ties them to the
 * notification itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "run/EndingFakes.hpp"
#include "run/NullHeroSkins.hpp"
#include "run/RunEvents.hpp"
#include "run/RunFixture.hpp"
#include "run/items/Damage.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "world/WorldTypes.hpp"
#include "world/arena/GameplayArenaZoneService.hpp"
#include "world/progress/AlterWithProgress.hpp"
#include "world/progress/CheatCodes.hpp"
#include "world/progress/Milestones.hpp"
#include "world/progress/OnEndingUnlock.hpp"
#include "world/progress/ProgressDetectors.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;
using Engine::SceneObject;

/// Keys that went down this frame, by name, as the input service reports them.
class TypedKeys : public IInputService {
public:
    // Nothing here clears the set between frames: a name stays down until the test assigns a new
    // set or empties it.
    std::set<std::string> down;
    bool AnyKeyDown() const override { return !down.empty(); }
    bool AnyDown() const override { return !down.empty(); }
    bool GetKeyDown(std::string_view key) const override { return down.count(std::string(key)) > 0; }
    KeyboardInputActions KeyboardActions() const override { return {}; }
    // Layout listeners are dropped and the token is always 0, so code under test gets no layout
    // change from this double.
    EventToken AddOnKeyboardLayoutChange(std::function<void(const KeyboardInputActions&)>) override { return 0; }
    bool RemoveOnKeyboardLayoutChange(EventToken) override { return false; }
};

// Keeps both the skin in force and the history of Set calls, so a test can tell "set again to the
// same skin" from "not set". Writing `current` directly chooses a starting skin without leaving a
// trace in the history.
class Skins : public RunTests::NullHeroSkins {
public:
    HeroSkinTypes current = HeroSkinTypes::Normal;
    std::vector<HeroSkinTypes> set;
    SkinDataInfo Current() const override { return SkinDataInfo(current); }
    Engine::Promise<void> Set(HeroSkinTypes skin) override {
        set.push_back(skin);
        current = skin;
        return Engine::Promise<void>::Resolved();
    }
    // Forwards to the overload above, so a skin asked for by record or by type lands in the same
    // history.
    Engine::Promise<void> Set(const SkinDataInfo& skin) override { return Set(skin.HeroSkinTypesID()); }
    void Refresh() override {}
};

// Records the key and display time of each message shown by localization key. The callback
// argument is dropped, so nothing that waits for the message to end will go on.
class Banner : public Engine::Component, public ITreasureTextManager {
public:
    std::vector<std::pair<std::string, float>> shown;
    void DisplayMessage(ItemTypes) override {}
    void DisplayMessageByLocalizationKey(const std::string& key, float overrideTime, std::function<void()>,
                                         const std::vector<std::string>&) override {
        shown.emplace_back(key, overrideTime);
    }
    // Registration happens on waking, so the banner has to be awake before a component looks for
    // the scene's text manager.
    void Awake() override { SceneSingleton<ITreasureTextManager>::Register(*this); }
};

// Stands on a parent object as the kill manager a child reports to, and counts the reports.
class KillCounter : public Engine::Component, public IKillProgressionManager {
public:
    int progressed = 0;
    void Progress() override { ++progressed; }
};

class ProgressInWorld : public RunTests::RunFixture {
protected:
    ProgressInWorld() {
        RegisterWorldTypes();
        // Captures a copy of the shared pointer, so the provider hands out the very object the
        // test changes. The members have initialisers and are therefore built before this body
        // runs.
        Core::Provide<IInputService>([k = keys] { return k; });
        Core::Provide<IHeroSkinsService>([s = skins] { return s; });
    }

    IProgressionService& Progress() { return *Core::Get<IProgressionService>(); }
    /// A component on a new object that wakes on the next Wake(), with its fields set by then as a
    /// scene file sets them.
    template <class T> T* On(const std::string& name) {
        SceneObject* object = world->CreateObject(name);
        // Switched off before the component is added. On an active object it could wake with its
        // default fields, before the test has set them.
        object->SetActive(false);
        asleep.push_back(object);
        return object->AddComponent<T>();
    }
    /// Wakes the objects made since the last call and runs their first frame.
    void Wake() {
        // Objects wake in the order they were made and share one first frame.
        for (SceneObject* object : asleep) object->SetActive(true);
        // Emptied so that a later Wake leaves these objects alone. Otherwise it would switch back
        // on the ones their components have hidden since.
        asleep.clear();
        Step();
    }
    /// Types the letters of `word` one frame each.
    void Type(const std::string& word) {
        for (char c : word) {
            // Assigning replaces the whole set, so exactly one key is down per frame. "GO-FAST"
            // gives G, O, Minus, F, A, S, T over seven frames.
            keys->down = {c == '-' ? std::string("Minus") : std::string(1, c)};
            Step();
        }
        // Releases the last key and runs a frame without input. Left in the set, that key would
        // count as typed again on the next Step.
        keys->down.clear();
        Step();
    }
    // Compares the whole text, so an expected count of 1 rules out a repeated entry as well as a
    // missing one.
    int ConsoleCount(const std::string& text) const {
        int n = 0;
        for (const Engine::ConsoleEntry& e : console.Entries()) n += e.text == text ? 1 : 0;
        return n;
    }

    std::vector<SceneObject*> asleep;
    std::shared_ptr<TypedKeys> keys = std::make_shared<TypedKeys>();
    std::shared_ptr<Skins> skins = std::make_shared<Skins>();
};

TEST_F(ProgressInWorld, PercentUnlockerIsShownOnOneSideOfItsValue) {
    // The unlock value is left at its default, and the neighbours 124 and 125 pin it down: 125 is
    // the first value on the "from" side. Each side is tried with both settings of the flag.
    const struct {
        bool fromValueOn;
        int value;
        bool active;
    } cases[] = {{false, 124, true}, {false, 125, false}, {true, 124, false}, {true, 125, true}};
    for (const auto& c : cases) {
        auto* unlocker = On<PercentUnlocker>("Sign");
        unlocker->showIfMoreThanEqualsValue = c.fromValueOn;
        Wake();
        // Called directly with the number, so the test need not earn that much progress first.
        unlocker->CheckAvailability(c.value);
        EXPECT_EQ(unlocker->Owner().ActiveSelf(), c.active) << c.fromValueOn << " " << c.value;
    }
}

TEST_F(ProgressInWorld, PercentUnlockerFollowsTheProgressionValue) {
    auto* below = On<PercentUnlocker>("Below");
    // With a threshold of 1, a single ending is enough to cross it.
    below->unlockAt = 1;
    auto* from = On<PercentUnlocker>("From");
    from->unlockAt = 1;
    from->showIfMoreThanEqualsValue = true;
    Wake();
    // Stops here if the profile does not start empty, since both signs would then begin on the
    // wrong side of 1.
    ASSERT_EQ(Progress().ProgressionValue(), 0);
    EXPECT_TRUE(below->Owner().ActiveSelf());
    EXPECT_FALSE(from->Owner().ActiveSelf());

    Progress().UnlockEnding(EndingTypes::HugDragon);
    // A lower bound is enough: how much one ending is worth does not matter, as long as it reaches
    // the threshold of 1.
    ASSERT_GE(Progress().ProgressionValue(), 1);
    EXPECT_FALSE(below->Owner().ActiveSelf());
    EXPECT_TRUE(from->Owner().ActiveSelf());
}

TEST_F(ProgressInWorld, AMilestoneShowsItsObjectWhenAchievedButAShownOneWaitsForNothing) {
    auto* shown = On<AlterWithMilestone>("ShownUntilAchieved");
    shown->alterationType = ProgressAlterationType::HideIfTrue;
    shown->milestoneType = MilestoneTypes::KillAllCats;
    // The alteration type keeps its default, which displays the object once the condition is true
    // and hides it until then.
    auto* hidden = On<AlterWithMilestone>("HiddenUntilAchieved");
    hidden->milestoneType = MilestoneTypes::KillAllCats;
    auto* prevented = On<AlterWithMilestone>("Prevented");
    prevented->milestoneType = MilestoneTypes::KillAllCats;
    // Same setup as the hidden object but for this flag, so a difference after the unlock can come
    // from nothing else.
    prevented->preventMilestoneEvent = true;
    Wake();
    EXPECT_TRUE(shown->Owner().ActiveSelf());
    EXPECT_FALSE(hidden->Owner().ActiveSelf());
    EXPECT_FALSE(prevented->Owner().ActiveSelf());

    // The hidden object is inactive at this point and no frame follows, so its return shows that
    // its listener works while the object is off.
    Progress().UnlockMilestone(MilestoneTypes::KillAllCats);
    EXPECT_TRUE(shown->Owner().ActiveSelf()) << "a HideIfTrue left shown does not listen";
    EXPECT_TRUE(hidden->Owner().ActiveSelf());
    EXPECT_FALSE(prevented->Owner().ActiveSelf());
}

TEST_F(ProgressInWorld, AnItemBroughtBackAtRespawnShowsItsObject) {
    auto* display = On<AlterWithItemPickedInLastRun>("Display");
    display->item = ItemTypes::Shovel;
    auto* hide = On<AlterWithItemPickedInLastRun>("Hide");
    hide->item = ItemTypes::Shovel;
    hide->alterationType = ProgressAlterationType::HideIfTrue;
    Wake();
    EXPECT_FALSE(display->Owner().ActiveSelf());
    EXPECT_TRUE(hide->Owner().ActiveSelf());

    // The wrong item goes first: it shows that the component compares the item and does not react
    // to the mere event.
    Events::Trigger<E_SetItemPicked>({ItemTypes::Sword});
    EXPECT_FALSE(display->Owner().ActiveSelf()) << "another item";
    Events::Trigger<E_SetItemPicked>({ItemTypes::Shovel});
    EXPECT_TRUE(display->Owner().ActiveSelf());
    EXPECT_FALSE(hide->Owner().ActiveSelf());
}

TEST_F(ProgressInWorld, AnEndingDecidesOnceAndDestroyIfTrueGoesWhateverItsState) {
    // Unlocked before the components wake, because they read the ending's state once at their
    // start.
    Progress().UnlockEnding(EndingTypes::HugDragon);
    auto* display = On<AlterWithEnding>("Display");
    display->endingType = EndingTypes::HugDragon;
    auto* hide = On<AlterWithEnding>("Hide");
    hide->endingType = EndingTypes::HugDragon;
    hide->alterationType = ProgressAlterationType::HideIfTrue;
    auto* locked = On<AlterWithEnding>("Locked");
    // Default display type with a locked ending: the plain counterpart of `display`, expected
    // hidden.
    locked->endingType = EndingTypes::StabElder;
    auto* destroy = On<AlterWithEnding>("Destroy");
    destroy->endingType = EndingTypes::StabElder;
    // Uses the same locked ending as `locked`, so its removal cannot be explained by the ending
    // being reached.
    destroy->alterationType = ProgressAlterationType::DestroyIfTrue;
    Wake();
    // One more frame, so that a destruction requested during waking has taken effect before the
    // lookup.
    Step();
    EXPECT_TRUE(display->Owner().ActiveSelf());
    EXPECT_FALSE(hide->Owner().ActiveSelf());
    EXPECT_FALSE(locked->Owner().ActiveSelf());
    // Looked up by name, because `destroy` points into the object that is gone.
    EXPECT_EQ(world->Find("Destroy"), nullptr) << "destroyed though its ending is locked";
}

TEST_F(ProgressInWorld, RequirementListsDecideAndAreCheckedAgainOnTheirSources) {
    // An empty list counts as fulfilled: the default type therefore shows its object, and
    // HideIfTrue hides it.
    auto* empty = On<AlterWithRestrictions>("Empty");
    auto* emptyHidden = On<AlterWithRestrictions>("EmptyHidden");
    emptyHidden->alterationType = ProgressAlterationType::HideIfTrue;
    auto* onValue = On<AlterWithRestrictionsOnProgressionValueChanged>("OnValue");
    // One requirement object is shared by three components that differ in what makes them look
    // again: a changed progression value, a timer or an event.
    auto ending = std::make_shared<EndingUnlockedRequirement>();
    ending->endingType = EndingTypes::HugDragon;
    onValue->restrictions = {ending};
    auto* repeated = On<AlterWithRestrictions>("Repeated");
    repeated->restrictions = {ending};
    // The period in seconds between checks. This component gets no other cue, so it may stay out
    // of date for up to that long.
    repeated->checkRepeatedly = 0.5f;
    auto* onEvent = On<AlterWithEvent>("OnEvent");
    onEvent->restrictions = {ending};
    onEvent->eventType = std::make_shared<LoweredBridgeEvent>();
    Wake();
    EXPECT_TRUE(empty->Owner().ActiveSelf());
    EXPECT_FALSE(emptyHidden->Owner().ActiveSelf());
    EXPECT_FALSE(onValue->Owner().ActiveSelf());
    EXPECT_FALSE(repeated->Owner().ActiveSelf());
    EXPECT_FALSE(onEvent->Owner().ActiveSelf());

    Progress().UnlockEnding(EndingTypes::HugDragon);
    EXPECT_TRUE(onValue->Owner().ActiveSelf()) << "the value changed";
    EXPECT_FALSE(onEvent->Owner().ActiveSelf()) << "no event yet";
    // The ending has been unlocked since the step above; the event is just the cue to check the
    // list again.
    Events::Trigger<E_LoweredBridge>();
    EXPECT_TRUE(onEvent->Owner().ActiveSelf());
    EXPECT_FALSE(repeated->Owner().ActiveSelf());
    // 31 frames are about 0.517 s, a little over the period of 0.5 s. Exactly 30 would leave the
    // outcome to rounding in the summed frame times.
    Step(31);  // half a second of frames at 1/60 s
    EXPECT_TRUE(repeated->Owner().ActiveSelf()) << "checked again after its period, though hidden";
}

TEST_F(ProgressInWorld, AnEndingWatcherReportsItsConditionAndReverse) {
    // Left at its default ending, which the expectation below names None. It must end up hidden,
    // not shown for lack of a condition.
    auto* none = On<ActiveObjectOnEndingUnlock>("None");
    auto* watched = On<ActiveObjectOnEndingUnlock>("Watched");
    watched->unlockWithEnding = EndingTypes::HugDragon;
    auto* reverse = On<ActiveObjectOnEndingUnlock>("Reverse");
    reverse->unlockWithEnding = EndingTypes::HugDragon;
    reverse->reverse = true;
    std::vector<bool> sent;
    auto* events = On<EventOnEndingUnlock>("Events");
    events->unlockWithEnding = EndingTypes::HugDragon;
    // The listener is added before Wake so that the report made on waking is recorded too.
    events->onEndingUnlocked.AddListener([&](bool v) { sent.push_back(v); });
    Wake();
    EXPECT_FALSE(none->Owner().ActiveSelf()) << "None is never a true condition";
    EXPECT_FALSE(watched->Owner().ActiveSelf());
    EXPECT_TRUE(reverse->Owner().ActiveSelf());

    Progress().UnlockEnding(EndingTypes::StabElder);
    EXPECT_FALSE(watched->Owner().ActiveSelf()) << "another ending repeats the condition";
    Progress().UnlockEnding(EndingTypes::HugDragon);
    EXPECT_TRUE(watched->Owner().ActiveSelf());
    EXPECT_FALSE(reverse->Owner().ActiveSelf());
    // One report per cue: false on waking, false when StabElder is unlocked, true when HugDragon
    // is.
    EXPECT_EQ(sent, (std::vector<bool>{false, false, true}));
}

TEST_F(ProgressInWorld, DisableEndingSwitchesTheMassacreOffInTheArenaOnce) {
    Core::Provide<ISceneService>([] { return std::make_shared<RunTests::RecordingScenes>(); });
    // The test keeps its own pointer to the service it provides, so it can set the switch and read
    // what the component did to it.
    auto arena = std::make_shared<GameplayArenaZoneService>();
    Core::Provide<GameplayArenaZoneService>([arena] { return arena; });
    arena->SetEnableMassacreEnding(true);
    auto* disable = On<DisableEnding>("Switch");
    disable->endingType = EndingTypes::HundredMinionsMassacre;
    Wake();
    world->Find("Switch")->SendMessage("Activate_");
    EXPECT_FALSE(arena->EnableMassacreEnding());
    EXPECT_TRUE(disable->triggered);
    // Turned on again by hand. Without this, a second activation that still acted would leave the
    // same false value and go unseen.
    arena->SetEnableMassacreEnding(true);
    world->Find("Switch")->SendMessage("Activate_");
    EXPECT_TRUE(arena->EnableMassacreEnding()) << "the second activation changes nothing";
}

// ---------------------------------------------------------------- cheat codes

class Cheats : public ProgressInWorld {
protected:
    void SetUp() override {
        // Made before the codes, because Entry takes the address of this component's object.
        actions = On<CheatActions>("Actions");
        cheats = On<CheatCodes>("Cheats");
        // Room for the longest code: "GO-FAST" has seven characters, so one stray letter in front
        // of it still fits.
        cheats->maxBufferCapacity = 8;
        cheats->cheatCodes = {Entry("ZUBRA", "UnlockZubraSkin"), Entry("GO-FAST", "GottaGoFast")};
        Events::Subscribe<E_GottaGoFast>(listener, std::function<void()>([this] { ++fast; }));
        Wake();
    }
    CheatCodeEntry Entry(const std::string& code, const std::string& method) {
        CheatCodeEntry e;
        e.code = code;
        // The action is a target object plus a method name, as a scene file would store it. The
        // name is plain text, so a misspelt one still compiles.
        e.action.calls.push_back({Engine::Handle<SceneObject>(&actions->Owner()), method});
        return e;
    }
    CheatActions* actions = nullptr;
    CheatCodes* cheats = nullptr;
    int fast = 0;
};

TEST_F(Cheats, ATypedCodeFiresOnceLogsAndEmptiesTheBuffer) {
    // The buffer grows to "XQZUBRA", whose last five letters are the code. A match therefore needs
    // the code at the end of the buffer, not a buffer equal to it.
    Type("XQZUBRA");
    EXPECT_EQ(skins->set, std::vector<HeroSkinTypes>{HeroSkinTypes::Zubra}) << "letters before the code do not matter";
    EXPECT_EQ(ConsoleCount("Cheat Code ZUBRA activated!!"), 1);
    EXPECT_TRUE(cheats->buffer.empty());
    // Had the buffer kept its text, it would now read "XQZUBRAA". A lone "A" proves it was emptied
    // by the match.
    Type("A");
    EXPECT_EQ(cheats->buffer, "A") << "earlier letters cannot combine with later ones";

    // The "A" is still there, so the buffer reaches "AGO-FAST", eight characters, exactly the
    // capacity.
    Type("GO-FAST");
    EXPECT_EQ(fast, 1) << "the minus key types '-'";
}

TEST_F(Cheats, OtherKeysAreIgnoredAndAnEmptyCapacityNeverMatches) {
    // Both names are longer than one letter, like "Minus", but unlike it they add nothing to the
    // buffer.
    keys->down = {"Digit1"};
    Step();
    keys->down = {"Space"};
    Step();
    EXPECT_TRUE(cheats->buffer.empty());

    // Changed after waking, so the component has to read the capacity as it goes. With room for no
    // letters, the five typed ones cannot build up to a code.
    cheats->maxBufferCapacity = 0;
    Type("ZUBRA");
    EXPECT_TRUE(skins->set.empty());
    EXPECT_TRUE(cheats->buffer.empty());
}

TEST_F(Cheats, AnEnteredCodeMatchesInAnyCaseAndLeavesTheBuffer) {
    Type("ZU");
    // An entered code arrives as one event and bypasses the typed buffer. The half-typed "ZU" must
    // survive it.
    Events::Trigger<CheatCodes::Messages::E_ApplyCheatCode>({"zubra"});
    EXPECT_EQ(skins->set, std::vector<HeroSkinTypes>{HeroSkinTypes::Zubra});
    // The log carries the entry's own spelling, "ZUBRA", not the "zubra" that was entered.
    EXPECT_EQ(ConsoleCount("Cheat Code ZUBRA activated!!"), 1);
    EXPECT_EQ(cheats->buffer, "ZU");
    // Four of the five letters. The skin history stays at one entry, so a prefix is not taken for
    // the code.
    Events::Trigger<CheatCodes::Messages::E_ApplyCheatCode>({"zubr"});
    EXPECT_EQ(skins->set.size(), 1u) << "only the whole word";
}

TEST_F(Cheats, ASkinCodeChangesNothingInTheSuperForm) {
    // Written straight into the double, so the history stays empty and an entry in it could come
    // only from the cheat.
    skins->current = HeroSkinTypes::Super;
    Type("ZUBRA");
    EXPECT_TRUE(skins->set.empty());
    EXPECT_EQ(ConsoleCount("Cheat Code ZUBRA activated!!"), 1) << "the code itself was recognised";
}

// ---------------------------------------------------------------- milestones and group goals

TEST_F(ProgressInWorld, AGroupUnlocksItsGoalWhenItsLastChildReports) {
    auto* banner = On<Banner>("Banner");
    SceneObject* group = world->CreateObject("Grass");
    // The tufts are in place before the manager is added and has its first frame, because the
    // manager takes its total from its children.
    for (int i = 0; i < 3; ++i) world->CreateObject("Tuft", &group->GetTransform());
    auto* manager = group->AddComponent<MilestoneProgressionManager>();
    manager->id = "TOWER_LIBRARY";
    manager->text = "treasure/grass";
    manager->overrideTextTime = 2;
    Wake();
    // Everything below relies on this total: reports one and two must leave the goal locked, and
    // report three must unlock it.
    ASSERT_EQ(manager->totalGrass, 3);
    auto& optional = *Core::Get<IOptionalProgressionService>();
    group->SendMessage("Progress");
    group->SendMessage("Progress");
    EXPECT_FALSE(optional.IsUnlocked("TOWER_LIBRARY"));
    EXPECT_TRUE(banner->shown.empty());
    group->SendMessage("Progress");
    EXPECT_TRUE(optional.IsUnlocked("TOWER_LIBRARY"));
    // A single entry, with the key and the time of 2 seconds passed through as configured.
    EXPECT_EQ(banner->shown, (std::vector<std::pair<std::string, float>>{{"treasure/grass", 2.0f}}));
}

TEST_F(ProgressInWorld, AGroupWhoseGoalIsReachedIsGoneUnlessItStays) {
    // Reached before either manager exists, so both find their goal already unlocked at their
    // start.
    Core::Get<IOptionalProgressionService>()->Unlock("TOWER_LIBRARY");
    SceneObject* gone = world->CreateObject("Gone");
    gone->AddComponent<MilestoneProgressionManager>()->id = "TOWER_LIBRARY";
    SceneObject* stays = world->CreateObject("Stays");
    auto* staying = stays->AddComponent<MilestoneProgressionManager>();
    staying->id = "TOWER_LIBRARY";
    // Overrides the default, under which `gone` vanishes.
    staying->disappearIfUnlocked = false;
    staying->messageOnUnlock = MilestoneProgressionManager::MessageType::Narration;
    staying->text = "narrations/killallcats";
    int narrations = 0;
    Events::Subscribe<E_Narrate>(
        listener, std::function<void(const std::shared_ptr<E_Narrate>&)>([&](const std::shared_ptr<E_Narrate>& e) {
            ++narrations;
            EXPECT_TRUE(e->text.has_value());
        }));
    // These objects were not made with On, so there is nobody to wake; just the frame that Wake
    // runs matters here.
    Wake();
    EXPECT_FALSE(gone->ActiveSelf());
    EXPECT_TRUE(stays->ActiveSelf());
    // With no children the total is 0, so one report is enough. The goal was known already, yet
    // the announcement is made again.
    staying->Progress();
    EXPECT_EQ(narrations, 1) << "no children: the first report unlocks and announces again";
}

TEST_F(ProgressInWorld, AKilledChildTellsItsParentsCounterAndIsNotHitAgain) {
    SceneObject* group = world->CreateObject("Cats");
    auto* counter = group->AddComponent<KillCounter>();
    SceneObject* cat = world->CreateObject("Cat", &group->GetTransform());
    auto* collider = cat->AddComponent<Engine::BoxCollider2D>();
    cat->AddComponent<OnDamageNotifyKillProgression>();
    // Gives the components their first frame before the hit arrives.
    Step();
    cat->SendMessage("OnDamage");
    EXPECT_EQ(counter->progressed, 1);
    // The switched-off collider is what keeps further blows from reaching the cat, so the kill
    // cannot be counted twice.
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(ProgressInWorld, AMilestoneTriggererAchievesItsMilestone) {
    // The milestone is not set here, so the expectation below also fixes the component's default,
    // PickSwordFromGuardCorpse.
    auto* triggerer = On<MilestoneTriggerer>("Corpse");
    Wake();
    int achieved = 0;
    Listen<E_MilestoneAchieved>([&](const E_MilestoneAchieved&) { ++achieved; });
    // Sent twice: the service, which already knows the milestone by then, must not announce it a
    // second time.
    triggerer->Owner().SendMessage("Trigger");
    triggerer->Owner().SendMessage("Trigger");
    EXPECT_TRUE(Progress().IsMilestoneUnlocked(MilestoneTypes::PickSwordFromGuardCorpse));
    EXPECT_EQ(achieved, 1) << "a known milestone is not achieved again";
}

// ---------------------------------------------------------------- detectors

/// Counts the "OnCut" messages its object receives.
class CutTarget : public Engine::Component {
public:
    int cuts = 0;
    // Has to be registered under its name before a message can reach it; the rope test does that.
    void OnCut() { ++cuts; }
};

// Fills in just the item; the record's other fields keep their defaults, so tests using it depend
// on the weapon alone.
Damage Hit(ItemTypes item) {
    Damage d;
    d.item = item;
    return d;
}

TEST_F(ProgressInWorld, TheFourthCatKilledAchievesTheMilestoneAndEachLaterOneNarratesAgain) {
    std::vector<CatKillDetector*> cats;
    for (int i = 0; i < 5; ++i) cats.push_back(On<CatKillDetector>("Cat"));
    // The count is static, shared by the cats and able to outlive a scene. A stale 7 is planted
    // before Wake to show that waking resets it: without a reset the first kill would already be
    // past the fourth.
    CatKillDetector::catKillCount = 7;
    Wake();
    int narrations = 0;
    Events::Subscribe<E_Narrate>(
        listener, std::function<void(const std::shared_ptr<E_Narrate>&)>([&](const std::shared_ptr<E_Narrate>& e) {
            ++narrations;
            EXPECT_TRUE(e->text.has_value());
        }));
    for (int i = 0; i < 3; ++i) cats[i]->Owner().SendMessage("OnKill");
    EXPECT_EQ(narrations, 0) << "the count starts from 0 in each scene";
    EXPECT_FALSE(Progress().IsMilestoneUnlocked(MilestoneTypes::KillAllCats));
    cats[3]->Owner().SendMessage("OnKill");
    EXPECT_EQ(narrations, 1);
    EXPECT_TRUE(Progress().IsMilestoneUnlocked(MilestoneTypes::KillAllCats));
    cats[4]->Owner().SendMessage("OnKill");
    EXPECT_EQ(narrations, 2);
}

TEST_F(ProgressInWorld, ADeveloperHitTwiceIsReportedOnce) {
    auto* developer = On<DeveloperHurtReceiver>("Developer");
    developer->dev = Developer::Tobrek;
    Wake();
    std::vector<Developer> reported;
    Core::Get<IKilledDevsService>()->AddOnKilledDeveloper([&](Developer d) { reported.push_back(d); });
    // The record travels inside std::any, so the receiver gets it only by asking for exactly the
    // type Damage.
    developer->Owner().SendMessage("OnDamage", std::any(Hit(ItemTypes::Sword)));
    // A different weapon for the second hit, so the single report cannot depend on the item being
    // the same.
    developer->Owner().SendMessage("OnDamage", std::any(Hit(ItemTypes::Boomerang)));
    EXPECT_EQ(reported, std::vector<Developer>{Developer::Tobrek});
}

TEST_F(ProgressInWorld, HitsWithinTheDelayCountOnceAndTheLastSwordHitAsksForTheEnding) {
    auto* creature = On<SadismDetector>("Creature");
    creature->endingAtZeroHealth = EndingTypes::HugDragon;
    Wake();
    // Puts the first hit well clear of the scene's start, so that the delay between hits cannot
    // swallow it.
    Step(60);  // a second into the scene
    auto hit = [&](ItemTypes item) { creature->Owner().SendMessage("OnDamage", std::any(Hit(item))); };
    hit(ItemTypes::Boomerang);
    // 12 frames at 1/60 s. The first hit has brought health to 9, and this second one falls inside
    // the delay.
    Step(12);  // 0.2 s
    hit(ItemTypes::Boomerang);
    EXPECT_EQ(creature->health, 9) << "0.2 s after the last counted hit";
    // Now 30 frames, or 0.5 s, after the last hit that counted.
    Step(18);  // 0.3 s
    hit(ItemTypes::Boomerang);
    EXPECT_EQ(creature->health, 8);
    // The scene has no run director, so a request for the ending shows up as this warning, which
    // the test uses as proof of the request.
    const std::string asked = "No run director in the scene: ending HugDragon is not loaded";
    for (int i = 0; i < 8; ++i) {
        // 18 frames, or 0.3 s, between hits is enough for each to count. Eight of them take health
        // from 8 to 0.
        Step(18);
        hit(ItemTypes::Boomerang);
    }
    EXPECT_EQ(creature->health, 0);
    EXPECT_FALSE(console.Contains(Engine::ConsoleLevel::Warning, asked)) << "no sword hit yet";
    Step(18);
    // Health is already 0 and the boomerang did not ask for the ending, so what decides is the
    // sword.
    hit(ItemTypes::Sword);
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, asked)) << "the run director is asked for the ending";
}

TEST_F(ProgressInWorld, OnlyTheSwordCutsARopeOnceAndTheRopeGoes) {
    auto* target = On<CutTarget>("Bridge");
    auto* rope = On<RopeCutDetector>("Rope");
    rope->target = Engine::Handle<SceneObject>(&target->Owner());
    // Done before the first blow: the rope tells its target by method name, and the name must be
    // known by then.
    Engine::Messages::Register<CutTarget>("OnCut", &CutTarget::OnCut);
    Wake();
    rope->Owner().SendMessage("OnDamage", std::any(Hit(ItemTypes::Boomerang)));
    EXPECT_EQ(target->cuts, 0);
    rope->Owner().SendMessage("OnDamage");  // without a record: the sword
    // Comes in the same frame as the blow before it, while the rope still exists. The rope itself
    // must remember that it has been cut.
    rope->Owner().SendMessage("OnDamage", std::any(Hit(ItemTypes::Sword)));
    EXPECT_EQ(target->cuts, 1) << "two blows in one frame cut once";
    // The removal takes effect with the frame. After it `rope` must not be used, hence the lookup
    // by name.
    Step();
    EXPECT_EQ(world->Find("Rope"), nullptr);
}

TEST_F(ProgressInWorld, AHuggedChildCountsOnceForItsGroup) {
    SceneObject* group = world->CreateObject("Friends");
    std::vector<SceneObject*> children;
    for (int i = 0; i < 2; ++i) {
        children.push_back(world->CreateObject("Friend", &group->GetTransform()));
        children.back()->AddComponent<OnHugNotifyOptionalProgression>();
    }
    auto* manager = group->AddComponent<MilestoneProgressionManager>();
    manager->id = "TOWER_ROOFTOP";
    // No announcement, so the test needs neither a banner nor a narration listener.
    manager->messageOnUnlock = MilestoneProgressionManager::MessageType::None;
    Wake();
    auto& optional = *Core::Get<IOptionalProgressionService>();
    children[0]->SendMessage("OnHugEnd");
    // The group needs two reports. If a repeated hug counted, this one would unlock the goal with
    // the second friend still waiting.
    children[0]->SendMessage("OnHugEnd");
    EXPECT_FALSE(optional.IsUnlocked("TOWER_ROOFTOP")) << "the same friend twice";
    children[1]->SendMessage("OnHugEnd");
    EXPECT_TRUE(optional.IsUnlocked("TOWER_ROOFTOP"));
}

}  // namespace
