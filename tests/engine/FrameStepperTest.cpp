/*
 * Feeds FrameStepper with made-up frame times and counts what the world does with them. A call to
 * Advance turns real time into fixed steps of a sixtieth of a second, keeps the remainder for the
 * next call and draws at most once. FrameCounter, added to the world as a system, records the
 * frames, physics steps, draws and time deltas that the tests compare with the returned step
 * count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/FrameStepper.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

/// Counts the world frames (input polls), the physics steps and the frames drawn, and the game
/// time each frame was given.
class FrameCounter : public WorldSystem {
public:
    void OnFrameBegin(World& world) override {
        ++frames;
        deltas.push_back(world.GetTime().deltaTime);
    }
    void OnFixedStep(World&, float) override { ++fixedSteps; }
    void OnRender(World&) override { ++draws; }

    int frames = 0;
    int fixedSteps = 0;
    int draws = 0;
    std::vector<float> deltas;
};

/// Asks the world to quit in its `quitAt`-th frame.
class QuitAt : public Component {
public:
    int quitAt = 0;
    int seen = 0;

protected:
    void Update() override {
        // Counts first and compares afterwards, so quitAt 2 asks to quit in the second update, and
        // the default 0 never does.
        if (++seen == quitAt) GetWorld().RequestQuit();
    }
};

class FrameStepperTest : public TestSupport::EngineFixture {
protected:
    FrameStepperTest() { counter = world->AddSystem<FrameCounter>(); }
    FrameCounter* counter = nullptr;
};

TEST_F(FrameStepperTest, EveryDisplayRateGetsSixtyStepsASecondDrawingTheLatestOnly) {
    struct Case {
        int fps;
        int maxStepsInAFrame;
    };
    // At 30 a second, a frame is worth two steps. At 45 it is worth one and a third, so some
    // frames run two. At 144 only 60 of the frames run a step, and the others draw nothing.
    for (const Case c : {Case{30, 2}, Case{60, 1}, Case{144, 1}, Case{45, 2}}) {
        SCOPED_TRACE(c.fps);
        World w;
        auto* count = w.AddSystem<FrameCounter>();
        FrameStepper stepper(w);
        int mostInAFrame = 0, presentedWithAStep = 0;
        for (int f = 0; f < c.fps; ++f) {
            const int ran = stepper.Advance(1.0 / c.fps);
            mostInAFrame = std::max(mostInAFrame, ran);
            presentedWithAStep += ran > 0;
        }
        EXPECT_EQ(count->frames, 60) << "one second of real time is sixty world frames";
        EXPECT_EQ(stepper.StepsRun(), 60);
        EXPECT_EQ(mostInAFrame, c.maxStepsInAFrame);
        EXPECT_EQ(count->draws, presentedWithAStep) << "one picture per presented frame that moved on";
        EXPECT_EQ(count->fixedSteps, 60) << "one physics step in every world frame";
        // Exact equality is right here: the world is given the constant step and not the measured
        // frame time.
        for (float d : count->deltas) ASSERT_EQ(d, static_cast<float>(FrameStepper::DefaultStep));
        EXPECT_NEAR(w.GetTime().time, 1.0, 1e-5);
        EXPECT_EQ(stepper.DroppedSeconds(), 0.0);
    }
}

TEST_F(FrameStepperTest, ASlowMachineCatchesUpToTheCapThenDropsTheRest) {
    FrameStepper stepper(*world);
    // A tenth of a second is caught up at once ...
    EXPECT_EQ(stepper.Advance(0.1), 6);
    EXPECT_EQ(counter->draws, 1);
    EXPECT_EQ(stepper.DroppedSeconds(), 0.0);
    // ... a quarter of a second (a dragged window, a debugger) is not: the game slows down.
    EXPECT_EQ(stepper.Advance(0.25), FrameStepper::DefaultMaxStepsPerFrame);
    // A quarter of a second is 15 steps. Six are run and the other nine, 0.15 seconds, are
    // dropped.
    EXPECT_NEAR(stepper.DroppedSeconds(), 0.25 - 6 / 60.0, 1e-9);
    EXPECT_EQ(counter->draws, 2);
    // Nothing of the dropped time is run later.
    EXPECT_EQ(stepper.Advance(1 / 60.0), 1);
    // The three calls ran 6, 6 and 1 steps. Had the dropped time been kept, the last call would
    // have run more than one.
    EXPECT_EQ(counter->frames, 13);
}

TEST_F(FrameStepperTest, PartOfAStepWaitsForTheNextFrameAndNonsenseTimesRunNothing) {
    FrameStepper stepper(*world);
    EXPECT_EQ(stepper.Advance(0.01), 0);
    EXPECT_NEAR(stepper.SecondsUntilNextStep(), 1 / 60.0 - 0.01, 1e-12);
    EXPECT_EQ(counter->draws, 0) << "nothing new to show";
    // Two hundredths of a second have now come in, more than the 0.0167 of one step, so one step
    // runs and about 0.0033 is kept.
    EXPECT_EQ(stepper.Advance(0.01), 1);
    for (double t : {-1.0, 0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(stepper.Advance(t), 0) << t;
    EXPECT_EQ(counter->frames, 1);
}

TEST_F(FrameStepperTest, AQuitOrTheStepLimitEndsTheFramesStepsAtOnce) {
    SceneObject* o = world->CreateObject("quitter");
    o->AddComponent<QuitAt>()->quitAt = 2;
    FrameStepper stepper(*world);
    // A tenth of a second holds six steps, but the request made in the second one ends the loop.
    EXPECT_EQ(stepper.Advance(0.1), 2) << "no step after the one that asked to quit";
    EXPECT_EQ(stepper.Advance(0.1), 0);

    World w;
    auto* count = w.AddSystem<FrameCounter>();
    FrameStepper limited(w);
    // The second argument limits the steps of this call: four of the six that are due.
    EXPECT_EQ(limited.Advance(0.1, 4), 4);
    EXPECT_EQ(count->draws, 1) << "the last step run is drawn";
}

TEST_F(FrameStepperTest, AFrameWithoutAWindowIsOneDrawnStep) {
    FrameStepper stepper(*world);
    for (int i = 0; i < 3; ++i) stepper.StepOnce();
    EXPECT_EQ(counter->frames, 3);
    EXPECT_EQ(counter->draws, 3);
    EXPECT_EQ(counter->fixedSteps, 3);
    EXPECT_EQ(stepper.StepsRun(), 3);
}

}  // namespace
