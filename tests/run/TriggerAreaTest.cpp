/*
 * Exercises trigger areas, the requirements that gate them and the endings they launch, in a
 * stepped test world. Tests place colliders by setting positions, advance physics with Step, and
 * then read the counters of small doubles or the list of endings the fixture recorded. The
 * requirement tests call the checks directly, without moving a collider. The fixtures build on
 * each other: plain areas first, then a hero with a body collider that can walk into ending
 * triggers, then endings offered to the action button. One step is 0.02 s, so waits are written as
 * step counts, such as 75 steps for 1.5 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameplayFixture.hpp"
#include "engine/Time.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "run/endings/ActionableEnding.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/endings/EndTrigger.hpp"
#include "run/endings/IEndingCinematic.hpp"
#include "run/triggers/TriggerArea.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/util/PlatformUtils.hpp"

namespace {

using namespace Brem;
using namespace Brem::Services;

/// A requirement whose answer the test sets; it counts its checks and its log calls.
class SwitchRequirement : public ITriggerRequirement {
public:
    explicit SwitchRequirement(bool a = true) : answer(a) {}
    bool answer;
    int checks = 0;
    int logs = 0;
    bool CheckRequirement() override {
        // Counted before answering, so a failed check counts as much as a passed one.
        ++checks;
        return answer;
    }
    // Ignores the flag and writes nothing, so console text seen in a test that uses this double
    // comes from somewhere else.
    void Log(bool) override { ++logs; }
};

/// An area that counts its actions.
class CountingArea : public TriggerArea {
public:
    int enters = 0, stays = 0, exits = 0;
    // Time of each stay action in order, read from the engine clock so that it can be subtracted
    // from the area's enterTime.
    std::vector<double> stayTimes;

protected:
    void OnTriggerEnterAction(Engine::Collider2D&) override { ++enters; }
    void OnTriggerStayAction(Engine::Collider2D&) override {
        ++stays;
        stayTimes.push_back(Engine::Time::TimeSinceStart());
    }
    void OnTriggerExitAction(Engine::Collider2D&) override { ++exits; }
};

class TriggerAreaTest : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        BuildScene();
        Step(5);
    }

    /// An area of 2 x 2 units at x = 10 with the given kind of trigger.
    CountingArea* MakeArea(TriggerType type, float stayTime = -1, RequirementList requirements = {}) {
        Engine::SceneObject* o = world->CreateObject("Area");
        o->GetTransform().SetPosition({10, 5, 0});
        // Box and area are added and configured as one batch, so the type, stay time and
        // requirements are already in place when the batch ends. Setting them after EndBatch would
        // let the area start with its defaults.
        world->BeginBatch();
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        auto* area = o->AddComponent<CountingArea>();
        area->triggerType = type;
        area->stayTime = stayTime;
        // The list is moved but its entries are shared pointers, so the caller's own pointers
        // still reach the same requirement objects.
        area->triggerRequirements = std::move(requirements);
        world->EndBatch();
        return area;
    }
    /// A small collider somewhere (far from the area until moved in).
    Engine::SceneObject* MakeVisitor(const std::string& name) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition({30, 5, 0});
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
        return o;
    }
    // Sets the position directly, with no travel between the two points. The area notices the
    // change only in a later Step, so each move must be followed by at least one.
    static void MoveTo(Engine::SceneObject* o, float x) { o->GetTransform().SetPosition({x, 5, 0}); }
};

TEST_F(TriggerAreaTest, AnEnterAndExitAreaActsOnEntryAndExitAndNeverOnStay) {
    CountingArea* area = MakeArea(TriggerType::EnterAndExit);
    Engine::SceneObject* visitor = MakeVisitor("Visitor");
    MoveTo(visitor, 10);
    // Twenty steps inside give a stay action many chances to run, which makes the later check for
    // 0 stays meaningful.
    Step(20);
    MoveTo(visitor, 30);
    Step(2);
    EXPECT_EQ(area->enters, 1);
    EXPECT_EQ(area->exits, 1);
    EXPECT_EQ(area->stays, 0);
}

TEST_F(TriggerAreaTest, AStayAreaWithoutAWaitActsOnEveryStepAndNeverOnEntryOrExit) {
    CountingArea* area = MakeArea(TriggerType::Stay, -1);
    Engine::SceneObject* visitor = MakeVisitor("Visitor");
    MoveTo(visitor, 10);
    // The first of the 11 steps registers the entry and the other 10 each give one stay, hence the
    // 10 expected below. The two steps after leaving add none.
    Step(11);
    MoveTo(visitor, 30);
    Step(2);
    EXPECT_EQ(area->enters, 0);
    EXPECT_EQ(area->exits, 0);
    EXPECT_EQ(area->stays, 10) << "one stay per physics step after the entry step";
}

// The wait belongs to the area and not to each collider: a single enterTime is overwritten by an
// entry or exit of any visitor. The test reads that field after each change and measures the first
// stay against it.
TEST_F(TriggerAreaTest, AStayAreaWaitsItsStayTimeFromTheLastEntryOrExitOfAnyCollider) {
    CountingArea* area = MakeArea(TriggerType::Stay, 2);
    Engine::SceneObject* first = MakeVisitor("First");
    Engine::SceneObject* second = MakeVisitor("Second");
    MoveTo(first, 10);
    Step();
    // Read after one step, because the entry is registered during the step and not by the move
    // itself.
    const double entered = area->enterTime;
    Step(75);  // 1.5 s
    EXPECT_EQ(area->stays, 0);
    // At 10.5 the second box covers 10.25 to 10.75, still inside the area.
    MoveTo(second, 10.5f);  // restarts the wait for both
    Step();
    const double restarted = area->enterTime;
    EXPECT_GT(restarted, entered);
    // By now the first visitor has been inside for about 3 s, longer than the 2 s wait. Still
    // having no stays shows that the second entry reset the clock for it as well.
    Step(75);
    EXPECT_EQ(area->stays, 0);
    // These 30 steps bring the time since the restart to 2.1 s, just past the wait.
    Step(30);
    // An assertion that ends the test, because front() on an empty vector below would be
    // undefined.
    ASSERT_GT(area->stays, 0);
    // The wait must be strictly exceeded, and the first action may come at most one step later.
    // The small extra term absorbs rounding in the summed step times.
    EXPECT_GT(area->stayTimes.front() - restarted, 2.0);
    EXPECT_LE(area->stayTimes.front() - restarted, 2.0 + dt + 1e-6);

    // A collider leaving restarts the wait for the one still inside.
    MoveTo(second, 30);
    Step();
    // Taken after the exit step, so that stays made while both were inside do not count against
    // the new wait.
    const int before = area->stays;
    EXPECT_GT(area->enterTime, restarted);
    Step(90);  // 1.8 s
    EXPECT_EQ(area->stays, before);
    // 90 and 30 steps make 2.4 s since the exit, past the 2 s wait.
    Step(30);
    EXPECT_GT(area->stays, before);
}

// An area evaluates its whole list on each attempt and does not stop at a failure, unlike the list
// helpers tested in ListsOfRequirementsStopAtTheFirstFailure. A requirement that counts or has
// side effects is therefore asked even behind a failed one.
TEST_F(TriggerAreaTest, RequirementsAreCheckedEveryTimeAndAllOfThemEvenAfterAFailure) {
    auto gate = std::make_shared<SwitchRequirement>(false);
    auto after = std::make_shared<SwitchRequirement>(true);
    CountingArea* area = MakeArea(TriggerType::Stay, -1, {gate, after});
    Engine::SceneObject* visitor = MakeVisitor("Visitor");
    MoveTo(visitor, 10);
    Step(6);
    EXPECT_EQ(area->stays, 0);
    // Compared with each other and not with a fixed number, so the test does not depend on how
    // often an area asks per step.
    EXPECT_EQ(after->checks, gate->checks) << "every requirement is asked";
    gate->answer = true;  // becomes true with the visitor inside: no new entry needed
    // The visitor is already inside, so there is no entry step to subtract: 5 steps give exactly 5
    // stays, where an area entered afresh would give 4.
    Step(5);
    EXPECT_EQ(area->stays, 5);
    gate->answer = false;
    // Closing the gate stops the stays at once, so the count remains 5.
    Step(5);
    EXPECT_EQ(area->stays, 5);
}

TEST_F(TriggerAreaTest, AnAreaWithoutRequirementsOrWithAnEmptyListActs) {
    CountingArea* none = MakeArea(TriggerType::EnterAndExit);
    EXPECT_TRUE(none->RequirementsAreMet());
    none->triggerRequirements = RequirementList{};
    EXPECT_TRUE(none->RequirementsAreMet());
}

// A null entry makes the whole list fail but does not cut the check short: the valid requirement
// before it is still asked on both calls. Only the report is limited to one per area, so a stay
// area would not fill the console on every step.
TEST_F(TriggerAreaTest, AnEmptyEntryIsReportedOnceAndNeverMet) {
    auto fine = std::make_shared<SwitchRequirement>(true);
    CountingArea* area = MakeArea(TriggerType::Stay, -1, {fine, nullptr});
    EXPECT_FALSE(area->RequirementsAreMet());
    EXPECT_FALSE(area->RequirementsAreMet());
    EXPECT_EQ(console.Count("Trigger area Area has an empty entry in its requirements"), 1u);
    EXPECT_EQ(fine->checks, 2);
}

// Table test: each row builds one requirement and compares its answer with a single prepared game
// state. The state is set up once, before the table runs, and later changes to it are checked
// separately after the loop.
TEST_F(TriggerAreaTest, EachRequirementKindAnswersFromTheGameAsItIsNow) {
    struct Case {
        const char* name;
        // A factory and not a finished object, so the requirement is created at the moment of its
        // check, after the game state has been prepared.
        std::function<std::shared_ptr<ITriggerRequirement>()> requirement;
        bool expected;
    };
    auto item = [](ItemTypes kind, bool reverse) {
        auto r = std::make_shared<ItemTypeRequirement>();
        r->item = kind;
        r->reverse = reverse;
        return r;
    };
    auto count = [](int n) {
        auto r = std::make_shared<ItemCountRequirement>();
        r->itemCount = n;
        return r;
    };
    auto jump = [](float lo, float hi) {
        auto r = std::make_shared<JumpHeightRequirement>();
        r->minJumpHeight = lo;
        r->maxJumpHeight = hi;
        return r;
    };
    auto ending = [](EndingTypes e, bool reverse) {
        auto r = std::make_shared<EndingUnlockedRequirement>();
        r->endingType = e;
        r->reverse = reverse;
        return r;
    };
    auto endingCount = [](int n, ComparatorType cmp) {
        auto r = std::make_shared<EndingCountRequirement>();
        r->endingsUnlockedCount = n;
        r->comparation = cmp;
        return r;
    };
    auto milestone = [](MilestoneTypes m, bool reverse) {
        auto r = std::make_shared<MilestoneRequirement>();
        r->milestoneType = m;
        r->reverse = reverse;
        return r;
    };
    auto facing = [](bool left) {
        auto r = std::make_shared<HeroFacingRequirement>();
        r->left = left;
        return r;
    };
    auto language = [](std::vector<std::string> codes) {
        auto r = std::make_shared<LexLanguageRequirement>();
        for (auto& c : codes) r->languages.push_back(LexLanguageSelector{c});
        return r;
    };
    auto mono = [](bool m) {
        auto r = std::make_shared<MonoLanguageRequirement>();
        r->monolanguage = m;
        return r;
    };
    auto scene = [](std::vector<SceneData> scenes, bool reverse) {
        auto r = std::make_shared<OnSceneRequirement>();
        r->scene = std::move(scenes);
        r->reverse = reverse;
        return r;
    };
    auto build = [](BuildModeRequirement::ModeTags tag) {
        auto r = std::make_shared<BuildModeRequirement>();
        r->mode = tag;
        return r;
    };
    auto platform = [](std::vector<Engine::PlatformId> main, std::vector<Engine::PlatformId> extra) {
        auto r = std::make_shared<EnginePlatformRequirement>();
        r->platforms = std::move(main);
        r->aditionalPlatforms = std::move(extra);
        return r;
    };
    auto optional = [](std::string id) {
        auto r = std::make_shared<HasOptionalProgressionUnlocked>();
        r->id = std::move(id);
        return r;
    };
    const Engine::PlatformId here = PlatformUtils::Platform();
    // Must differ from the platform the test runs on. Switch serves for all others, and when the
    // test itself runs on Switch, Linux takes its place.
    const Engine::PlatformId elsewhere =
        here == Engine::PlatformId::Switch ? Engine::PlatformId::Linux : Engine::PlatformId::Switch;
    const SceneData gameplay{SceneFamilies::Main, SceneTypes::Gameplay};
    const SceneData title{SceneFamilies::Main, SceneTypes::Title};
    // Same scene type as the current scene but another family, so a match on the type alone would
    // wrongly pass the row that uses it.
    const SceneData protoGameplay{SceneFamilies::Prototype, SceneTypes::Gameplay};
    // Language and monolanguage are read from the running service, so the expected answers hold
    // whatever the localization tables contain.
    const std::string current = Core::Get<ILocalizationService>()->CurrentLanguage();
    const bool monolanguage = Core::Get<ILocalizationService>()->Monolanguage();

    // The game now: the hero carries the sword and faces right at its full jump, one ending
    // (PickupAnvil) is unlocked, no milestone, no secondary goal, in the gameplay scene.
    Give(ItemTypes::Sword);
    // Exactly 10, so that the row with bounds 0 to 10 tests that the upper bound is inclusive.
    air->maxJumpHeight = 10;
    Progression().UnlockEnding(EndingTypes::PickupAnvil);

    // The lambdas capture the builders and scene values by reference, so the table must not
    // outlive this test body. Expected answers follow from one item and one unlocked ending:
    // count(1) holds because 1 reaches 1, endingCount(1, MoreThan) fails because 1 is not above 1,
    // and endingCount(3, LessThan) holds because 1 is below 3. An empty language, scene or
    // platform list matches nothing, and reverse then turns the empty scene list into true.
    const std::vector<Case> cases = {
        {"carries the sword", [&] { return item(ItemTypes::Sword, false); }, true},
        {"not carrying the sword, reversed", [&] { return item(ItemTypes::Sword, true); }, false},
        {"no shield, reversed", [&] { return item(ItemTypes::Shield, true); }, true},
        {"at least no items", [&] { return count(0); }, true},
        {"at least one item", [&] { return count(1); }, true},
        {"at least two items", [&] { return count(2); }, false},
        {"a jump of exactly 10 within the default bounds", [&] { return jump(0, 10); }, true},
        {"a jump above 9.5", [&] { return jump(9.5f, 100); }, true},
        {"a jump below 9", [&] { return jump(0, 9); }, false},
        {"an unlocked ending", [&] { return ending(EndingTypes::PickupAnvil, false); }, true},
        {"a locked ending", [&] { return ending(EndingTypes::StayAfk, false); }, false},
        {"a locked ending, reversed", [&] { return ending(EndingTypes::StayAfk, true); }, true},
        {"one ending unlocked", [&] { return endingCount(1, ComparatorType::Equals); }, true},
        {"more than one unlocked", [&] { return endingCount(1, ComparatorType::MoreThan); }, false},
        {"100 or more unlocked", [&] { return endingCount(100, ComparatorType::MoreThanEquals); }, false},
        {"fewer than 3 unlocked", [&] { return endingCount(3, ComparatorType::LessThan); }, true},
        {"a milestone not achieved", [&] { return milestone(MilestoneTypes::CannonUsed, false); }, false},
        {"a milestone not achieved, reversed", [&] { return milestone(MilestoneTypes::CannonUsed, true); }, true},
        {"facing right", [&] { return facing(false); }, true},
        {"facing left", [&] { return facing(true); }, false},
        {"the current language listed",
         [&] {
             return language({"xx", current});
         },
         true},
        {"another language", [&] { return language({"xx"}); }, false},
        {"no languages", [&] { return language({}); }, false},
        {"one language only, as the tables say", [&] { return mono(monolanguage); }, true},
        {"several languages, as the tables say", [&] { return mono(!monolanguage); }, false},
        {"in the gameplay scene",
         [&] {
             return scene({title, gameplay}, false);
         },
         true},
        {"in the gameplay scene, reversed", [&] { return scene({gameplay}, true); }, false},
        {"the prototype's gameplay is another family", [&] { return scene({protoGameplay}, false); }, false},
        {"no scenes listed", [&] { return scene({}, false); }, false},
        {"no scenes listed, reversed", [&] { return scene({}, true); }, true},
        {"not the arcade build", [&] { return build(BuildModeRequirement::ModeTags::NotArcade); }, true},
        {"the arcade build", [&] { return build(BuildModeRequirement::ModeTags::ArcadeMode); }, false},
        {"the debug build", [&] { return build(BuildModeRequirement::ModeTags::DebugMode); }, false},
        {"a mode out of range", [&] { return build(static_cast<BuildModeRequirement::ModeTags>(9)); }, false},
        {"this platform", [&] { return platform({here}, {}); }, true},
        {"this platform in the additional list", [&] { return platform({elsewhere}, {here}); }, true},
        {"another platform", [&] { return platform({elsewhere}, {}); }, false},
        {"no platforms", [&] { return platform({}, {}); }, false},
        {"a secondary goal not reached", [&] { return optional("CHICKEN_TO_THE_BARN"); }, false},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since every row fails at the same statement.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.requirement()->CheckRequirement(), c.expected);
    }
    // Facing follows the sign of both scales together. Art -1 with hero 1 gives left, art -1 with
    // hero -1 cancels out to right, and a hero scale of 0 gives a product that is not negative,
    // which also counts as right.
    art->GetTransform().SetLocalScale({-1, 1, 1});  // the art mirrored: facing left
    EXPECT_TRUE(facing(true)->CheckRequirement());
    hero->GetTransform().SetLocalScale({-1, 1, 1});  // and the hero's object mirrored back
    EXPECT_TRUE(facing(false)->CheckRequirement());
    hero->GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_TRUE(facing(false)->CheckRequirement()) << "a scale of 0 faces right";
    EXPECT_FALSE(facing(true)->CheckRequirement());
    // The same kind of requirement was false in the table and is true now, so the answer is read
    // from the current progress.
    Progression().UnlockMilestone(MilestoneTypes::CannonUsed);
    EXPECT_TRUE(milestone(MilestoneTypes::CannonUsed, false)->CheckRequirement());
}

// The counterpart of a requirement list: it needs one success where a list needs all. That also
// flips the empty case, which is false here and true for a list.
TEST_F(TriggerAreaTest, AnAlternativeHoldsWhenOneOfItsRequirementsDoesAndStopsThere) {
    DisyuntiveRequirement none;
    EXPECT_FALSE(none.CheckRequirement()) << "an empty alternative is false";
    auto no = std::make_shared<SwitchRequirement>(false);
    auto yes = std::make_shared<SwitchRequirement>(true);
    auto later = std::make_shared<SwitchRequirement>(true);
    DisyuntiveRequirement any;
    any.requirements = {no, yes, later};
    EXPECT_TRUE(any.CheckRequirement());
    // The second entry already decided the result, so the third is never asked.
    EXPECT_EQ(later->checks, 0);
    // A null entry counts as not met and is reported as an error. It does not make the alternative
    // true, and since the other entry fails too, the result is false.
    any.requirements = {no, nullptr};
    EXPECT_FALSE(any.CheckRequirement());
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "DisyuntiveRequirement has an empty entry"));
}

// Two evaluators with the same early stop but different handling of null. AllRestrictionsSatisfied
// treats a null entry as a failure, while TriggerRequirementCollection steps over it and goes on.
TEST_F(TriggerAreaTest, ListsOfRequirementsStopAtTheFirstFailure) {
    auto yes = std::make_shared<SwitchRequirement>(true);
    auto no = std::make_shared<SwitchRequirement>(false);
    auto later = std::make_shared<SwitchRequirement>(true);
    EXPECT_TRUE(TriggerRequirementUtils::AllRestrictionsSatisfied({}));
    EXPECT_FALSE(TriggerRequirementUtils::AllRestrictionsSatisfied({yes, no, later}));
    EXPECT_EQ(later->checks, 0);
    EXPECT_FALSE(TriggerRequirementUtils::AllRestrictionsSatisfied({yes, nullptr}));
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "A requirement list has an empty entry"));

    TriggerRequirementCollection collection({yes, nullptr, no, later}, true);
    // Removes earlier output, so that the text looked for below can only come from this check.
    console.Clear();
    EXPECT_FALSE(collection.Check()) << "an empty entry is skipped; the failure ends the check";
    // Exactly 1 although this object also took part in the two helper calls above, so only the
    // collection logs its requirements.
    EXPECT_EQ(yes->logs, 1);
    EXPECT_EQ(no->logs, 1) << "the failing one is logged too";
    EXPECT_EQ(later->checks, 0);
    // The switch double writes nothing in Log, so this word is written by the collection itself.
    EXPECT_TRUE(console.Contains("False"));
    TriggerRequirementCollection empty;
    EXPECT_TRUE(empty.Check());
}

TEST_F(TriggerAreaTest, AnOptionalGoalWritesItsAnswerWhenDebugging) {
    HasOptionalProgressionUnlocked goal;
    goal.id = "CHICKEN_TO_THE_BARN";
    goal.Log(false);
    // With the flag off nothing is written, so the word found after the second call must come from
    // that call.
    EXPECT_FALSE(console.Contains("False"));
    goal.Log(true);
    EXPECT_TRUE(console.Contains("False"));
}

/// The hero with a body collider, so that it enters ending triggers.
class EndTriggerTest : public TriggerAreaTest {
protected:
    // Replaces the base SetUp and does not call it, because the body collider has to be added
    // through the callback while the scene is being built.
    void SetUp() override {
        BuildScene([this] {
            auto* body = heroObject->AddComponent<Engine::BoxCollider2D>();
            body->SetSize({0.7f, 1.7f});
            body->SetOffset({0, 0.9f});
            body->SetIsTrigger(true);
        });
        Step(5);
    }
    // The box covers x from 5 to 7 and y from 0 to 2. The trigger has no ending of its own: the
    // ending is set on the EndLauncher placed on the same object.
    EndTrigger* MakeEnd(EndingTypes ending, bool fall, TriggerType type = TriggerType::EnterAndExit) {
        Engine::SceneObject* o = world->CreateObject("End");
        o->GetTransform().SetPosition({6, 1, 0});
        world->BeginBatch();
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        o->AddComponent<EndLauncher>()->ending = ending;
        auto* end = o->AddComponent<EndTrigger>();
        end->isFallEnding = fall;
        end->triggerType = type;
        world->EndBatch();
        return end;
    }
    // The hero's body reaches from about 0.05 to 1.75 above its position, so standing at (6, 0)
    // puts it inside the trigger. The 30 steps make 0.6 s, enough to outlast the usual half-second
    // delay before an ending is requested.
    void WalkIn() {
        hero->GetTransform().SetPosition({6, 0, 0});
        Step(30);
    }
    // Endings in the order they were requested. Tests compare the whole list, so an ending
    // requested twice fails as surely as a wrong one.
    std::vector<EndingTypes> Finalized() const {
        std::vector<EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }
};

// Item and fall flag must both apply for the ending to be skipped. The next two tests each remove
// one of them and expect the ending to run.
TEST_F(EndTriggerTest, AFallTriggerLetsAHeroWithTheChickenPass) {
    MakeEnd(EndingTypes::JumpOffTheCliff, true);
    Give(ItemTypes::Chicken);
    WalkIn();
    EXPECT_TRUE(endings->finalized.empty());
    EXPECT_EQ(console.Count("Ending was not triggered because of chicken item: JumpOffTheCliff"), 1u);
}

TEST_F(EndTriggerTest, AFallTriggerEndsTheRunOfAHeroWithoutTheChicken) {
    MakeEnd(EndingTypes::JumpOffTheCliff, true);
    WalkIn();
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::JumpOffTheCliff});
    EXPECT_EQ(console.Count("Ending triggered, running ending: JumpOffTheCliff"), 1u);
}

TEST_F(EndTriggerTest, TheChickenOnlyMattersToFalls) {
    MakeEnd(EndingTypes::FallIntoSpikes, false);
    Give(ItemTypes::Chicken);
    WalkIn();
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::FallIntoSpikes});
}

TEST_F(EndTriggerTest, SomethingElseEnteringLaunchesNothing) {
    MakeEnd(EndingTypes::FallIntoSpikes, false);
    Engine::SceneObject* rock = MakeVisitor("Rock");
    // MoveTo would keep the rock at y = 5, above this trigger, so the position is set in full.
    rock->GetTransform().SetPosition({6, 1, 0});
    Step(30);
    EXPECT_TRUE(endings->finalized.empty());
}

// An overrideDelay of 0 is a real value and means no delay, while a negative one such as -3
// selects the usual half second.
TEST_F(EndTriggerTest, ALauncherUsesItsOwnDelayOrTheUsualHalfSecond) {
    EndLauncher* launcher = world->CreateObject("Launcher")->AddComponent<EndLauncher>();
    launcher->ending = EndingTypes::PickupAnvil;
    launcher->overrideDelay = 0;
    launcher->blockInput = true;
    launcher->LaunchEnding();
    // Checked before any step: input is blocked by the launch call itself and not when the ending
    // is finally requested.
    EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
    Step(2);
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::PickupAnvil});

    // Builds a second world within one test. The order matters, since SetUp builds the scene on
    // the services provided just before it. Pointers into the old world must be fetched again, and
    // the recorded endings start empty, which the check below relies on.
    Restart();
    ProvideGameplayServices();
    SetUp();
    launcher = world->CreateObject("Launcher")->AddComponent<EndLauncher>();
    launcher->ending = EndingTypes::PickupAnvil;
    launcher->overrideDelay = -3;
    launcher->LaunchEnding();
    // 20 steps are 0.4 s, still short of the half second, and the next 10 bring it to 0.6 s.
    Step(20);
    EXPECT_TRUE(endings->finalized.empty());
    Step(10);
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::PickupAnvil});
    EXPECT_EQ(hero->InputState(), HeroInputState::Enabled);
}

// The object is added outside a batch, so the launcher starts at once with no ending set and the
// warning is there without a step.
TEST_F(EndTriggerTest, ALauncherWithoutAnEndingSaysSo) {
    world->CreateObject("Forgotten")->AddComponent<EndLauncher>();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Warning, "Ending is not set for end trigger: Forgotten"));
}

/// A cinematic that ends when the test says so.
class HeldCinematic : public Engine::Component, public IEndingCinematic {
public:
    int plays = 0;
    std::function<void()> finish;
    void PlayCinematic(std::function<void()> onCinematicFinished) override {
        ++plays;
        finish = std::move(onCinematicFinished);
    }
};

TEST_F(EndTriggerTest, ALauncherWithACinematicRequestsItsEndingOnlyWhenTheCinematicHasFinished) {
    struct Case {
        const char* where;
        bool onChild;
    };
    for (const Case& c : {Case{"on the launcher's object", false}, Case{"on a child", true}}) {
        SCOPED_TRACE(c.where);
        Engine::SceneObject* o = world->CreateObject("Launcher");
        world->BeginBatch();
        // The launcher has to find a cinematic both on its own object and on a child, so each pass
        // places it in one of the two.
        Engine::SceneObject* host = c.onChild ? world->CreateObject("Cinematic", &o->GetTransform()) : o;
        auto* cinematic = host->AddComponent<HeldCinematic>();
        auto* launcher = o->AddComponent<EndLauncher>();
        launcher->ending = EndingTypes::HugBoulder;
        launcher->overrideDelay = 0;
        launcher->blockInput = true;
        world->EndBatch();
        EXPECT_EQ(launcher->Cinematic(), cinematic);

        // The count is compared with its value before the launch, so a message left from the first
        // pass cannot satisfy the second.
        const size_t logged = console.Count("Running cinematic ending: HugBoulder");
        launcher->LaunchEnding();
        EXPECT_EQ(cinematic->plays, 1);
        EXPECT_EQ(console.Count("Running cinematic ending: HugBoulder"), logged + 1);
        // 1.2 s with an override delay of 0: without the cinematic the ending would have been
        // requested long before.
        Step(60);
        EXPECT_TRUE(endings->finalized.empty()) << "nothing is requested while the cinematic plays";
        EXPECT_EQ(hero->InputState(), HeroInputState::Enabled) << "the input is blocked with the request";

        ASSERT_TRUE(cinematic->finish);
        // Stands for the end of the cinematic. Only this call blocks the input and requests the
        // ending.
        cinematic->finish();
        EXPECT_EQ(hero->InputState(), HeroInputState::Blocked);
        Step(2);
        EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::HugBoulder});

        Restart();
        ProvideGameplayServices();
        SetUp();
    }
}

// Covers both orders of loss. If the cinematic goes first, the launcher behaves as though it never
// had one. If the launcher goes first, the callback still held by the cinematic must do nothing
// when called.
TEST_F(EndTriggerTest, ALauncherWhoseCinematicIsGoneRequestsAtOnceAndAFinishAfterTheLauncherIsGoneDoesNothing) {
    Engine::SceneObject* o = world->CreateObject("Launcher");
    world->BeginBatch();
    Engine::SceneObject* child = world->CreateObject("Cinematic", &o->GetTransform());
    child->AddComponent<HeldCinematic>();
    auto* launcher = o->AddComponent<EndLauncher>();
    launcher->ending = EndingTypes::HugBoulder;
    launcher->overrideDelay = 0;
    world->EndBatch();
    world->Destroy(child);
    Step();
    EXPECT_EQ(launcher->Cinematic(), nullptr);
    launcher->LaunchEnding();
    Step(2);
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::HugBoulder});
    EXPECT_EQ(console.Count("Running cinematic ending: HugBoulder"), 0u);

    Restart();
    ProvideGameplayServices();
    SetUp();
    o = world->CreateObject("Launcher");
    world->BeginBatch();
    auto* cinematic = o->AddComponent<HeldCinematic>();
    launcher = o->AddComponent<EndLauncher>();
    launcher->ending = EndingTypes::HugBoulder;
    world->EndBatch();
    launcher->LaunchEnding();
    // Destroys only the launcher component, so the cinematic on the same object survives and can
    // still call back.
    world->Destroy(launcher);
    Step();
    cinematic->finish();
    // Longer than the usual half-second delay, so a late request would show up here.
    Step(60);
    EXPECT_TRUE(endings->finalized.empty());
}

/// Something else the hero may be about to use.
class Door : public Engine::Component, public IInteractable {
public:
    bool IsInteractionAvailable() override { return true; }
    void Interact() override {}
};

/// An ending offered to the action button at x = 6, where the hero walks in.
class ActionableEndingTest : public EndTriggerTest {
protected:
    // The zero delay lets tests see the ending within two steps of the action. The final step runs
    // before the area is returned, so tests start with an area that has already been through one
    // update.
    ActionableEnding* MakeActionable(EndingTypes ending, bool triggerOnce = false, RequirementList requirements = {}) {
        Engine::SceneObject* o = world->CreateObject("Altar");
        o->GetTransform().SetPosition({6, 1, 0});
        world->BeginBatch();
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetIsTrigger(true);
        auto* launcher = o->AddComponent<EndLauncher>();
        launcher->ending = ending;
        launcher->overrideDelay = 0;
        auto* area = o->AddComponent<ActionableEnding>();
        area->triggerOnce = triggerOnce;
        area->triggerRequirements = std::move(requirements);
        world->EndBatch();
        Step();
        return area;
    }
    void WalkOut() {
        hero->GetTransform().SetPosition({20, 0, 0});
        Step(10);
    }
};

// Only the combination of both flags withholds the offer. The third case expects an offer although
// the second one unlocked the same ending, so it also depends on the restart giving a fresh slot.
TEST_F(ActionableEndingTest, TriggerOnceOffersNothingInASlotWhereTheEndingIsUnlocked) {
    struct Case {
        bool triggerOnce;
        bool unlocked;
        bool offered;
    };
    for (const Case& c :
         {Case{false, false, true}, Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "triggerOnce " << c.triggerOnce << ", unlocked " << c.unlocked);
        // Unlocked before the area is made, so the area finds the ending already unlocked when it
        // starts.
        if (c.unlocked) Progression().UnlockEnding(EndingTypes::TakeTheDayOff);
        ActionableEnding* area = MakeActionable(EndingTypes::TakeTheDayOff, c.triggerOnce);
        EXPECT_EQ(area->IsActionable(), c.offered);
        WalkIn();
        EXPECT_EQ(hero->Interactable(), c.offered ? area : nullptr);
        Tap(&RunTests::ScriptInput::action);
        Step(2);
        EXPECT_EQ(endings->finalized.size(), c.offered ? 1u : 0u);

        Restart();
        ProvideGameplayServices();
        SetUp();
    }
}

TEST_F(ActionableEndingTest, TheActionButtonRunsTheSceneEventLaunchesTheEndingAndLetsGo) {
    ActionableEnding* area = MakeActionable(EndingTypes::TakeTheDayOff);
    std::vector<std::string> order;
    // The listener notes whether an ending was already requested when it ran, which turns the
    // order of the two events into text that can be compared.
    area->onAction.AddListener(
        [&] { order.push_back(endings->finalized.empty() ? "action" : "action after the ending"); });
    WalkIn();
    ASSERT_EQ(hero->Interactable(), area);
    Tap(&RunTests::ScriptInput::action);
    EXPECT_EQ(order, std::vector<std::string>{"action"});
    // The offer is gone before the ending is requested, so a second press cannot run the same
    // interaction again.
    EXPECT_EQ(hero->Interactable(), nullptr);
    EXPECT_TRUE(art->GetComponent<Engine::SpriteRenderer>()->Enabled()) << "the hero stays visible by default";
    Step(2);
    EXPECT_EQ(Finalized(), std::vector<EndingTypes>{EndingTypes::TakeTheDayOff});
}

TEST_F(ActionableEndingTest, DissapearHeroHidesTheHeroWhenTheInteractionRuns) {
    ActionableEnding* area = MakeActionable(EndingTypes::TakeTheDayOff);
    area->dissapearHero = true;
    WalkIn();
    EXPECT_TRUE(art->GetComponent<Engine::SpriteRenderer>()->Enabled());
    Tap(&RunTests::ScriptInput::action);
    EXPECT_FALSE(art->GetComponent<Engine::SpriteRenderer>()->Enabled());
}

// On exit the area clears the hero's interactable only if it is still the area itself. Clearing it
// regardless would take away an offer that something else made in the meantime.
TEST_F(ActionableEndingTest, LeavingTheAreaTakesTheOfferBackButLeavesAnotherInteractableAlone) {
    ActionableEnding* area = MakeActionable(EndingTypes::TakeTheDayOff);
    WalkIn();
    ASSERT_EQ(hero->Interactable(), area);
    WalkOut();
    EXPECT_EQ(hero->Interactable(), nullptr);

    WalkIn();
    auto* door = world->CreateObject("Door")->AddComponent<Door>();
    // Replaces the area's offer while the hero is still inside it.
    hero->SetInteractable(door);
    WalkOut();
    EXPECT_EQ(hero->Interactable(), door);
}

// Requirements are applied at the moment of entry. A hero who enters while they fail gets no
// offer, so the test walks out and in again after opening the gate, unlike a stay area, which
// picks up the change by itself.
TEST_F(ActionableEndingTest, TheOfferFollowsTheAreaRequirements) {
    auto gate = std::make_shared<SwitchRequirement>(false);
    ActionableEnding* area = MakeActionable(EndingTypes::TakeTheDayOff, false, {gate});
    EXPECT_FALSE(area->IsInteractionAvailable());
    WalkIn();
    EXPECT_EQ(hero->Interactable(), nullptr) << "an unmet requirement keeps the hero's entry from counting";
    WalkOut();
    gate->answer = true;
    EXPECT_TRUE(area->IsInteractionAvailable());
    WalkIn();
    EXPECT_EQ(hero->Interactable(), area);
}

// With no launcher there is no ending to look up, so triggerOnce cannot withhold the offer. The
// event still runs and the offer is still cleared, and 40 steps, 0.8 s, pass without an ending.
TEST_F(ActionableEndingTest, AnAreaWithoutALauncherStillRunsItsEventAndLetsGo) {
    Engine::SceneObject* o = world->CreateObject("Lever");
    o->GetTransform().SetPosition({6, 1, 0});
    world->BeginBatch();
    auto* box = o->AddComponent<Engine::BoxCollider2D>();
    box->SetSize({2, 2});
    box->SetIsTrigger(true);
    auto* area = o->AddComponent<ActionableEnding>();
    area->triggerOnce = true;
    world->EndBatch();
    int actions = 0;
    area->onAction.AddListener([&] { ++actions; });
    Step();
    EXPECT_TRUE(area->IsActionable());
    WalkIn();
    Tap(&RunTests::ScriptInput::action);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(hero->Interactable(), nullptr);
    Step(40);
    EXPECT_TRUE(endings->finalized.empty());
}

}  // namespace
