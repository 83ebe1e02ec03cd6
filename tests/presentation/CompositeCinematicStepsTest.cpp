#include <gtest/gtest.h>

#include "CinematicFixture.hpp"
#include "presentation/cinematics/CompositeCinematicSteps.hpp"
#include "presentation/cinematics/GeneralCinematicSteps.hpp"

namespace CinematicTests {
namespace {

using namespace Brem;
using namespace Brem::Services;

/// A requirement whose answer the test sets.
class FlagRequirement : public ITriggerRequirement {
public:
    explicit FlagRequirement(bool value) : holds(value) {}
    bool holds;
    int checks = 0;
    bool CheckRequirement() override {
        ++checks;
        return holds;
    }
};

using CompositeSteps = CinematicFixture;

TEST_F(CompositeSteps, AFailedConditionNeverStartsItsStepAndIsDecidedOnce) {
    auto requirement = Make<FlagRequirement>(false);
    auto wrapped = Recorder("w", 1);
    auto conditional = Make<ConditionalCinematicStep>();
    conditional->requirements = {requirement};
    conditional->cinematicStep = wrapped;
    CinematicManager* m = Cinematic({conditional});
    m->Play();
    EXPECT_FALSE(m->Playing()) << "done at its first check";
    requirement->holds = true;
    m->Play();
    EXPECT_TRUE(journal->empty()) << "no awake, run, update or end of the wrapped step";
    EXPECT_EQ(requirement->checks, 1) << "checked when the steps woke, not when they ran";
}

TEST_F(CompositeSteps, AConditionalDelayWaitsItsFullTimeFromTheConditionalsStart) {
    auto first = Recorder("a", 10);
    auto delay = Make<DelayCinematicStep>();
    delay->delay = 0.5f;
    auto conditional = Make<ConditionalCinematicStep>();
    conditional->requirements = {Make<FlagRequirement>(true)};
    conditional->cinematicStep = delay;
    CinematicManager* m = Cinematic({first, conditional});
    m->Play();
    Step(9);
    ASSERT_EQ(first->ends, 1);
    int frames = 0;
    while (m->Playing() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
}

TEST_F(CompositeSteps, AnIterativeStepStartsItsNextSubStepInTheFrameThePreviousOneEnded) {
    auto iterative = Make<IterativeCinematicStep>();
    iterative->cinematicSteps = {Recorder("a", 2), Recorder("b", 2)};
    CinematicManager* m = Cinematic({iterative});
    journal->clear();
    m->Play();
    EXPECT_EQ(*journal, (Journal{"a Run", "a Update", "a IsDone"}));
    journal->clear();
    Step();
    EXPECT_EQ(*journal, (Journal{"a Update", "a IsDone", "a End", "b Run", "b Update", "b IsDone"}));
    journal->clear();
    Step();
    EXPECT_EQ(*journal, (Journal{"b Update", "b IsDone", "b End"}));
    EXPECT_FALSE(m->Playing());
}

TEST_F(CompositeSteps, AnyEndsOnTheFirstDoneSubStepAndEndsEveryOne) {
    auto quick = Recorder("a", 1);
    auto slow = Recorder("b", -1);
    auto parallel = Make<ParallelCinematicStep>();
    parallel->endStepCondition = ParallelStepEndingCondition::Any;
    parallel->cinematicSteps = {quick, slow};
    CinematicManager* m = Cinematic({parallel});
    m->Play();
    EXPECT_FALSE(m->Playing());
    EXPECT_EQ(quick->ends, 1);
    EXPECT_EQ(slow->ends, 1) << "ended without finishing";
    EXPECT_EQ(slow->updates, 1);
}

TEST_F(CompositeSteps, AllWaitsForEverySubStepAndUpdatesOnlyUnfinishedOnes) {
    auto quick = Recorder("a", 1);
    auto slow = Recorder("b", 3);
    auto parallel = Make<ParallelCinematicStep>();
    parallel->cinematicSteps = {quick, slow};
    CinematicManager* m = Cinematic({parallel});
    m->Play();
    Step();
    EXPECT_TRUE(m->Playing());
    Step();
    EXPECT_FALSE(m->Playing());
    EXPECT_EQ(quick->updates, 1) << "a finished sub-step is not updated again";
    EXPECT_EQ(slow->updates, 3);
}

TEST_F(CompositeSteps, ParallelStepsThatCannotWaitAreDoneAtOnce) {
    struct Case {
        ParallelStepEndingCondition condition;
        bool withSubStep;
    };
    // All with no sub-steps; TriggerOnly with one that never ends; Any with none, which could
    // never see a sub-step finish.
    for (const Case& c :
         {Case{ParallelStepEndingCondition::All, false}, Case{ParallelStepEndingCondition::TriggerOnly, true},
          Case{ParallelStepEndingCondition::Any, false}}) {
        SCOPED_TRACE(static_cast<int>(c.condition));
        auto parallel = Make<ParallelCinematicStep>();
        parallel->endStepCondition = c.condition;
        if (c.withSubStep) parallel->cinematicSteps = {Recorder("x", -1)};
        CinematicManager* m = Cinematic({parallel});
        m->Play();
        EXPECT_FALSE(m->Playing());
    }
}

TEST_F(CompositeSteps, AnUndefinedEndConditionRaisesItsError) {
    auto parallel = Make<ParallelCinematicStep>();
    parallel->endStepCondition = ParallelStepEndingCondition::Undefined;
    CinematicManager* m = Cinematic({parallel});
    m->Play();
    EXPECT_TRUE(console.Contains(Engine::ConsoleLevel::Error, "End step condition is undefined"));
}

TEST_F(CompositeSteps, ASkipDrainsAnIterativeStepInOneFrame) {
    auto a = Recorder("a", -1);
    auto b = Recorder("b", -1);
    auto c = Recorder("c", -1);
    auto iterative = Make<IterativeCinematicStep>();
    iterative->cinematicSteps = {a, b, c};
    CinematicManager* m = Cinematic({iterative});
    closeAtOnce = true;
    m->Play();
    Step(2);
    journal->clear();
    Events::Trigger<E_SkipCinematic>();
    Step();
    EXPECT_EQ(*journal, (Journal{"a Update", "a IsDone", "a End skipped", "b Run", "b Update", "b IsDone",
                                 "b End skipped", "c Run", "c Update", "c IsDone", "c End skipped", "screen opens"}));
    EXPECT_FALSE(m->Playing());
}

TEST_F(CompositeSteps, ASafeEndKeepsUpdatingItsSubStepsInTheBackgroundAndEndsThemAgain) {
    auto background = Recorder("a", 5);
    auto parallel = Make<ParallelCinematicStep>();
    parallel->endStepCondition = ParallelStepEndingCondition::TriggerOnly;
    parallel->safeEnd = true;
    parallel->cinematicSteps = {background};
    auto next = Recorder("n", 10);
    CinematicManager* m = Cinematic({parallel, next});
    m->Play();
    EXPECT_EQ(background->ends, 1) << "ended by the manager when the parallel step ended";
    EXPECT_EQ(next->runs, 1) << "the cinematic went on at once";
    Step(4);
    EXPECT_EQ(background->updates, 5);
    EXPECT_EQ(background->ends, 2) << "ended again once done";
    Step(10);
    EXPECT_EQ(background->updates, 5);
    EXPECT_FALSE(m->Playing());
}

TEST_F(CompositeSteps, ASafeEndUpdatesItsSubStepsOnceAFrameAlsoWhileTheManagerWaitsForThem) {
    auto slow = Recorder("a", 6);
    auto parallel = Make<ParallelCinematicStep>();
    parallel->endStepCondition = ParallelStepEndingCondition::All;
    parallel->safeEnd = true;
    parallel->cinematicSteps = {slow};
    CinematicManager* m = Cinematic({parallel});
    m->Play();
    for (int frame = 0; frame < 3; ++frame) {
        const int before = slow->updates;
        Step();
        EXPECT_EQ(slow->updates, before + 1) << "frame " << frame;
    }
    Step(10);
    EXPECT_EQ(slow->updates, 6) << "no update once it is done";
    EXPECT_FALSE(m->Playing());
}

}  // namespace
}  // namespace CinematicTests
