// The eases' end points and shapes, and animation curves used as eases.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

float Ev(Ease e, float t) { return Easing::Evaluate(e, t); }

TEST(TweenEaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walking the enum means an ease added later is checked here without editing the test.
    for (Ease e : EnumUtils<Ease>::Values()) {
        SCOPED_TRACE(EnumUtils<Ease>::ToString(e));
        EXPECT_NEAR(Ev(e, 0), 0, 1e-6f);
        EXPECT_NEAR(Ev(e, 1), 1, 1e-6f);
    }
}

TEST(TweenEaseTest, InEasesStartSlowlyOutEasesEndSlowlyInOutEasesAreSymmetric) {
    // Each row must be in the order In, Out, InOut, since the checks pick them by index. Back and
    // Elastic go outside 0 to 1 and have their own test.
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic}, {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint}, {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(EnumUtils<Ease>::ToString(f[0]));
        // For the Quad row at t = 0.25: In gives 0.0625, below t; Out at 0.75 gives 0.9375, above
        // it; InOut at 0.125 gives 0.03125, half of In.
        for (float t : {0.1f, 0.25f, 0.4f}) {
            EXPECT_LT(Ev(f[0], t), t);
            EXPECT_GT(Ev(f[1], 1 - t), 1 - t);
            // Out is In turned about the middle; InOut is In and then Out, each over half the time.
            EXPECT_NEAR(Ev(f[1], t), 1 - Ev(f[0], 1 - t), 1e-5f);
            EXPECT_NEAR(Ev(f[2], t) + Ev(f[2], 1 - t), 1, 1e-5f);
            EXPECT_NEAR(Ev(f[2], t / 2), Ev(f[0], t) / 2, 1e-5f);
        }
        EXPECT_NEAR(Ev(f[2], 0.5f), 0.5f, 1e-5f);
    }
}

TEST(TweenEaseTest, KnownValuesOfThePolynomialAndExponentialEases) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // Worked by hand: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, InExpo at 0.5 is 2 to the power
    // -5 = 0.03125, and OutBounce first touches the end at 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f}, {Ease::InSine, 1.0f / 3, 1 - std::cos(Pi / 6)},
        {Ease::InCirc, 0.6f, 0.2f},      {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::Default, 0.5f, 0.75f},  // the library's default: OutQuad
    };
    for (const Case& c : cases) EXPECT_NEAR(Ev(c.ease, c.t), c.value, 1e-5f) << EnumUtils<Ease>::ToString(c.ease);
}

TEST(TweenEaseTest, BackOvershootsByItsOvershootAndElasticSwingsBeyondTheEnd) {
    // Finds the lowest or highest value over 1001 samples, both ends included. A peak can fall
    // between samples, so the callers compare with a tolerance or a loose bound.
    auto extreme = [](Ease e, float overshoot, float period, bool lowest) {
        float best = lowest ? 1e9f : -1e9f;
        for (int i = 0; i <= 1000; ++i) {
            const float v = Easing::Evaluate(e, static_cast<float>(i) / 1000, overshoot, period);
            best = lowest ? std::min(best, v) : std::max(best, v);
        }
        return best;
    };
    EXPECT_NEAR(extreme(Ease::InBack, kDefaultOvershoot, 0, true), -0.1f, 0.001f);  // the classic 10 % dip
    EXPECT_NEAR(extreme(Ease::OutBack, kDefaultOvershoot, 0, false), 1.1f, 0.001f);
    // The usual Back polynomial t * t * ((s + 1) * t - s) with s = 3 is lowest at t = 0.5, where
    // it gives -0.25.
    EXPECT_LT(extreme(Ease::InBack, 3, 0, true), -0.2f);   // more overshoot, a deeper dip
    EXPECT_GT(extreme(Ease::InBack, 0, 0, true), -1e-6f);  // none: no dip at all
    EXPECT_GT(extreme(Ease::OutElastic, 1, 0.3f, false), 1.3f);
    EXPECT_GT(extreme(Ease::OutElastic, 2, 0.3f, false), extreme(Ease::OutElastic, 1, 0.3f, false));
    EXPECT_LT(extreme(Ease::InElastic, 1, 0.3f, true), -0.3f);
    // A longer period swings fewer times: count the crossings of the end.
    auto crossings = [](float period) {
        int n = 0;
        float prev = 0;
        for (int i = 1; i <= 2000; ++i) {
            const float v = Easing::Evaluate(Ease::OutElastic, static_cast<float>(i) / 2000, 1, period) - 1;
            // A crossing is a change of sign of v, which has the end value 1 taken off. The first
            // sample is skipped because prev is still its initial 0, not a sampled value.
            if ((prev < 0) != (v < 0) && i > 1) ++n;
            prev = v;
        }
        return n;
    };
    EXPECT_GT(crossings(0.1f), crossings(0.5f));
    for (Ease e : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce})
        for (int i = 0; i <= 100; ++i) {
            const float v = Ev(e, static_cast<float>(i) / 100);
            EXPECT_GE(v, -1e-6f);
            EXPECT_LE(v, 1 + 1e-6f);
        }
}

TEST(TweenEaseTest, AnEaseAsAFunctionGivesTheSameValues) {
    // The overshoot is bound here, so the function takes the time alone.
    const EaseFunction f = Easing::FunctionOf(Ease::OutBack, 3);
    EXPECT_FLOAT_EQ(f(0.3f), Easing::Evaluate(Ease::OutBack, 0.3f, 3));
    EXPECT_FLOAT_EQ(ApplyEase(Easing::FunctionOf(Ease::InQuad), 0.5f), 0.25f);
}

TEST(AnimationCurveTest, KeysGiveValuesAndTangentsShapeTheCurveBetween) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);  // held before the first key
    EXPECT_FLOAT_EQ(line.Evaluate(3), 4);   // and after the last
    // EaseInOut is flat at both keys, so it follows 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125
    // = 0.15625.
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);
    AnimationCurve step;
    // The later key goes in first, so a front key with time 0 shows that AddKey sorts.
    step.AddKey({1, 5, 0, INFINITY});
    step.AddKey({0, 2, 0, INFINITY});  // kept in time order
    EXPECT_FLOAT_EQ(step.Keys().front().time, 0);
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2);  // an infinite tangent holds the value up to the key
    EXPECT_FLOAT_EQ(step.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurveTest, ACurveAsAnEaseRunsOverItsOwnKeys) {
    // Values above 1 pass through unclamped, so a curve can overshoot. A curve without keys
    // evaluates to 0 by itself, but as an ease it returns t, so a tween using it still reaches its
    // end.
    const AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {2, 1, 0, 0}});
    EXPECT_FLOAT_EQ(Easing::Evaluate(curve, 0), 0);
    EXPECT_FLOAT_EQ(Easing::Evaluate(curve, 0.25f), 1.2f);  // t 0.25 is the curve's 0.5
    EXPECT_FLOAT_EQ(Easing::Evaluate(curve, 1), 1);
    EXPECT_FLOAT_EQ(Easing::Evaluate(AnimationCurve(), 0.3f), 0.3f);  // no keys: linear
}

class TweenCurveEase : public TestSupport::EngineFixture {};

TEST_F(TweenCurveEase, ATweenEasedByACurveFollowsIt) {
    dt = 0.25f;
    Transform& t = world->CreateObject("T")->GetTransform();
    // Two steps of 0.25 s reach the key at 0.5 with value 1.2, so x is 10 * 1.2 = 12, past the
    // target, before it settles at 10.
    Tweens::MoveX(t, 10, 1).SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}}));
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 12);
    Step(2);
    EXPECT_FLOAT_EQ(t.Position().x, 10);
}

}  // namespace
