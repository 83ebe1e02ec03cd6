// What each kind of tween drives and how: paths, punches, shakes, jumps, colours and the
// properties registered by component types, engine objects and getter-setter values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenPathShape.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class TweenKindsTest : public TestSupport::EngineFixture {
protected:
    TweenKindsTest() { dt = 0.125f; }
    Transform& Make(const char* name = "T") { return world->CreateObject(name)->GetTransform(); }
};

// ---------------------------------------------------------------- paths

TEST(TweenPathShapeTest, ALinearPathIsItsSegmentsMeasuredExactly) {
    TweenPathShape shape;
    const Vec3 points[] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    // The lengths are 3 + 4 = 7 and PointAt takes a fraction of that: 5/7 lies 2 units into the
    // second segment, at (3, 2). The 10 samples per segment asked for are not used, as straight
    // segments need just their 3 points.
    shape.Build(PathType::Linear, 10, points, 3, false);
    EXPECT_FLOAT_EQ(shape.Length(), 7);
    EXPECT_EQ(shape.SampleCount(), 3u);
    const Vec3 corner = shape.PointAt(3.0f / 7);
    EXPECT_NEAR(corner.x, 3, 1e-5f);
    EXPECT_NEAR(corner.y, 0, 1e-5f);
    const Vec3 p = shape.PointAt(5.0f / 7);
    EXPECT_NEAR(p.x, 3, 1e-5f);
    EXPECT_NEAR(p.y, 2, 1e-5f);
}

TEST(TweenPathShapeTest, ACatmullRomPathPassesThroughItsPointsSampledTenTimesASegment) {
    TweenPathShape shape;
    const Vec3 points[] = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 1}};
    shape.Build(PathType::CatmullRom, 10, points, 4, false);
    EXPECT_EQ(shape.SampleCount(), 31u);
    for (size_t i = 0; i < 3; ++i) {
        // Parameter 0 gives the start of segment i, so the loop covers three points. The last
        // point starts no segment and is reached as segment 2 at 1.
        const Vec3 at = TweenPathShape::CatmullRom(shape.Points(), i, 0);
        EXPECT_NEAR((at - points[i]).Length(), 0, 1e-5f);
    }
    EXPECT_NEAR((TweenPathShape::CatmullRom(shape.Points(), 2, 1) - points[3]).Length(), 0, 1e-5f);
    // A curve through the points is longer than the straight segments, and bends above them.
    EXPECT_GT(shape.Length(), 2 * std::sqrt(8.0f) * 1.5f);
    const Vec3 bend = TweenPathShape::CatmullRom(shape.Points(), 0, 0.5f);
    EXPECT_GT(std::fabs(bend.x - bend.y), 0.05f);  // off the straight line from (0, 0) to (2, 2)
    EXPECT_NEAR(shape.PointAt(1).z, 1, 1e-5f);
}

TEST_F(TweenKindsTest, APathTweenGoesThroughItsPointsAtConstantSpeed) {
    dt = 1.0f / 60;
    Transform& t = Make();
    // The path begins at the object's position, here the origin, so the list holds just the points
    // to come.
    const std::vector<Vec3> points{{4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    Tween tw = Tweens::Path(t, points, 3, PathType::CatmullRom).SetEase(Ease::Linear);
    std::vector<float> steps;
    Vec3 last = t.Position();
    bool nearCorner = false;
    for (int i = 0; i < 180; ++i) {
        Step();
        const Vec3 p = t.Position();
        // With linear easing the distance covered in a step is the speed. Stepping evenly through
        // the curve's own parameter would speed up and slow down within a segment; measuring by
        // length keeps the steps alike.
        steps.push_back((p - last).Length());
        if ((p - Vec3{4, 4, 0}).Length() < 0.1f) nearCorner = true;
        last = p;
    }
    EXPECT_TRUE(nearCorner);
    EXPECT_NEAR(t.Position().x, 0, 1e-5f);
    EXPECT_NEAR(t.Position().y, 4, 1e-5f);
    const auto [lo, hi] = std::minmax_element(steps.begin() + 1, steps.end());
    EXPECT_LT(*hi / *lo, 1.05f) << "the speed varies by more than 5 %";
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenKindsTest, ASideScrollerPathKeepsTheDepthAndFacesAlongThePath) {
    Transform& t = Make();
    t.SetPosition({0, 0, 7});
    // The points carry z -3, yet the object keeps its own 7, as this path mode leaves the depth
    // alone. The path is 4 units long, so a quarter of the second covers 1.
    const std::vector<Vec3> points{{2, 0, -3}, {2, 2, -3}};
    Tweens::Path(t, points, 1, PathType::Linear, PathMode::SideScroller2D).SetEase(Ease::Linear).SetLookAhead(0.01f);
    Step(2);  // a quarter: on the first segment, heading along +x
    EXPECT_FLOAT_EQ(t.Position().z, 7);
    EXPECT_NEAR(t.Rotation(), 0, 1e-3f);
    Step(4);  // three quarters: going up
    EXPECT_NEAR(t.Position().x, 2, 1e-5f);
    EXPECT_NEAR(t.Rotation(), 90, 1e-3f);
    Step(2);
    EXPECT_NEAR(t.Rotation(), 90, 1e-3f);  // at the end it keeps facing the way it came
}

TEST_F(TweenKindsTest, ASpeedBasedPathTakesItsTimeFromItsLength) {
    Transform& t = Make();
    const std::vector<Vec3> points{{3, 0, 0}, {3, 3, 0}};
    // SetSpeedBased turns the 2 from seconds into units per second. The path is 3 + 3 = 6 units
    // long, so it lasts 3 s, and the first 8 steps cover 2 units.
    Tween tw = Tweens::Path(t, points, 2, PathType::Linear).SetSpeedBased().SetEase(Ease::Linear);
    Step(8);
    EXPECT_DOUBLE_EQ(tw.Duration(), 3);
    EXPECT_NEAR(t.Position().x, 2, 1e-5f);
    Step(16);
    EXPECT_NEAR(t.Position().y, 3, 1e-5f);
}

TEST_F(TweenKindsTest, ALocalPathMovesInItsParentsSpace) {
    Transform& parent = Make("Parent");
    parent.SetPosition({10, 0, 0});
    SceneObject* child = world->CreateObject("Child", &parent);
    // The point is in the parent's space: the child ends at local (0, 2), and its world x is still
    // the parent's 10. Read as a world point, it would have pulled x to 0.
    const std::vector<Vec3> points{{0, 2, 0}};
    Tweens::LocalPath(child->GetTransform(), points, 0.5).SetEase(Ease::Linear);
    Step(4);
    EXPECT_FLOAT_EQ(child->GetTransform().LocalPosition().y, 2);
    EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 10);
}

// ---------------------------------------------------------------- punches, shakes, jumps

TEST_F(TweenKindsTest, PunchesGoTowardsThePunchAndEndWhereTheyStarted) {
    struct Case {
        const char* what;
        float elasticity;
    };
    // Elasticity decides how far the swing goes past the start on the other side. With 1, a punch
    // of 1 up from y = 1 also dips below 0.5; with 0 it does not go under 1.
    for (Case c : {Case{"elastic", 1}, Case{"not elastic", 0}}) {
        SCOPED_TRACE(c.what);
        Transform& t = Make();
        t.SetPosition({1, 1, 0});
        t.SetLocalScale({2, 2, 2});
        t.SetRotation(30);
        Tweens::PunchPosition(t, {0, 1, 0}, 1, 4, c.elasticity).SetEase(Ease::Linear);
        Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 1, 4, c.elasticity).SetEase(Ease::Linear);
        Tweens::PunchRotation(t, 20, 1, 4, c.elasticity).SetEase(Ease::Linear);
        float highest = -1e9f, lowest = 1e9f;
        for (int i = 0; i < 64; ++i) {
            // Steps of 1/64 s catch peaks between the fixture's coarser steps, and 64 of them add
            // up to exactly the 1 s duration.
            world->Step(1.0f / 64);
            highest = std::max(highest, t.Position().y);
            lowest = std::min(lowest, t.Position().y);
        }
        EXPECT_GT(highest, 1.8f);
        if (c.elasticity == 0) EXPECT_GE(lowest, 1 - 1e-5f);
        else EXPECT_LT(lowest, 0.5f);
        EXPECT_FLOAT_EQ(t.Position().y, 1);
        EXPECT_FLOAT_EQ(t.Position().x, 1);
        EXPECT_FLOAT_EQ(t.LocalScale().x, 2);
        EXPECT_FLOAT_EQ(t.Rotation(), 30);
    }
}

TEST_F(TweenKindsTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
    Transform& t = Make();
    t.SetPosition({5, 5, 0});
    // Each axis has its own strength. The directions are drawn at random, so the checks while it
    // shakes are bounds rather than exact positions.
    Tweens::ShakePosition(t, 1, {0.5f, 0.25f, 0}, 20, 90).SetEase(Ease::Linear);
    Tweens::ShakeRotation(t, 1, 15, 20);
    float farX = 0, farY = 0, turn = 0;
    int moved = 0;
    Vec3 last = t.Position();
    for (int i = 0; i < 64; ++i) {
        world->Step(1.0f / 64);
        const Vec3 p = t.Position();
        farX = std::max(farX, std::fabs(p.x - 5));
        farY = std::max(farY, std::fabs(p.y - 5));
        turn = std::max(turn, std::fabs(t.Rotation()));
        if ((p - last).Length() > 1e-4f) ++moved;
        last = p;
    }
    EXPECT_LE(farX, 0.5f + 1e-5f);
    EXPECT_LE(farY, 0.25f + 1e-5f);
    // The upper bounds alone would pass for an object that stays still; this check and the count
    // of moved steps rule that out.
    EXPECT_GT(farX + farY, 0.2f);
    EXPECT_LE(turn, 15 + 1e-4f);
    EXPECT_GT(moved, 40);
    EXPECT_FLOAT_EQ(t.Position().x, 5);
    EXPECT_FLOAT_EQ(t.Position().y, 5);
    EXPECT_FLOAT_EQ(t.Rotation(), 0);
}

TEST_F(TweenKindsTest, AShakeDrawsFromTheRandomSourceItIsGiven) {
    // Always 0.5: the first jolt points at 180 degrees, then every one turns round exactly.
    Transform& t = Make();
    // The arguments after the strength are 4 jolts, 90 degrees of randomness, no snapping and no
    // fading. One jolt lasts 0.25 s, or 2 steps, and the last of the four returns to the start.
    Tweens::ShakePosition(t, 1, {1, 1, 0}, 4, 90, false, false).SetEase(Ease::Linear).SetRandomSource([] {
        return 0.5f;
    });
    Step(2);  // at the first jolt: (-1, 0)
    EXPECT_NEAR(t.LocalPosition().x, -1, 1e-5f);
    EXPECT_NEAR(t.LocalPosition().y, 0, 1e-5f);
    Step(2);  // the second: (1, 0)
    EXPECT_NEAR(t.LocalPosition().x, 1, 1e-5f);
    Step(4);
    EXPECT_NEAR(t.LocalPosition().x, 0, 1e-6f);

    // The world's source serves every shake that has none of its own.
    int draws = 0;
    Tweens::SetRandomSource([&] {
        ++draws;
        return 0.25f;
    });
    // Five jolts in 8 steps, the last going back to the start. Four draws show that the source is
    // asked per jolt, not per step.
    Tweens::ShakeRotation(t, 1, 10, 5);
    Step(8);
    EXPECT_EQ(draws, 4);  // the first angle and three turns for the four jolts inside
}

TEST_F(TweenKindsTest, AFadingShakeShrinksAndAFixedOneDoesNot) {
    auto peaks = [&](bool fadeOut) {
        Transform& t = Make();
        // Zero randomness and a source of 0 keep the jolts on the x axis. They switch sides, hence
        // the fabs on each peak.
        Tweens::ShakePosition(t, 1, {1, 0, 0}, 4, 0, false, fadeOut).SetEase(Ease::Linear).SetRandomSource([] {
            return 0.0f;
        });
        std::vector<float> out;
        for (int i = 0; i < 4; ++i) {
            Step(2);
            out.push_back(std::fabs(t.LocalPosition().x));
        }
        return out;
    };
    // Peaks come every 0.25 s, and fading scales them by the time left: 0.75, 0.5, 0.25 and 0. The
    // fixed shake holds 1 until its last jolt, which returns to the start and so is not compared.
    const auto faded = peaks(true);
    EXPECT_NEAR(faded[0], 0.75f, 1e-5f);
    EXPECT_NEAR(faded[1], 0.5f, 1e-5f);
    EXPECT_NEAR(faded[2], 0.25f, 1e-5f);
    EXPECT_NEAR(faded[3], 0, 1e-5f);
    const auto fixed = peaks(false);
    EXPECT_NEAR(fixed[0], 1, 1e-5f);
    EXPECT_NEAR(fixed[2], 1, 1e-5f);
}

TEST_F(TweenKindsTest, ASnappingShakeWritesWholeNumbers) {
    Transform& t = Make();
    t.SetPosition({3, 3, 0});
    Tweens::ShakePosition(t, 1, {2, 2, 0}, 10, 90, true);
    for (int i = 0; i < 8; ++i) {
        Step();
        EXPECT_FLOAT_EQ(t.Position().x, std::round(t.Position().x));
    }
}

TEST_F(TweenKindsTest, AJumpHopsToItsEndAtTheHeightAsked) {
    Transform& t = Make();
    // Two hops of height 2 in 1 s. The height is added to the straight line from start to end, so
    // the first top, at a quarter of the way, is at 0.25 + 2.
    Tweens::Jump(t, {4, 1, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Step(2);  // the top of the first hop: a quarter of the way
    EXPECT_FLOAT_EQ(t.Position().x, 1);
    EXPECT_FLOAT_EQ(t.Position().y, 0.25f + 2);
    Step(2);  // between the hops: on the line
    EXPECT_FLOAT_EQ(t.Position().y, 0.5f);
    Step(4);
    EXPECT_FLOAT_EQ(t.Position().x, 4);
    EXPECT_FLOAT_EQ(t.Position().y, 1);
}

// ---------------------------------------------------------------- colours and properties

TEST_F(TweenKindsTest, ASpritesColourAndAlphaTween) {
    auto* sprite = world->CreateObject("S")->AddComponent<SpriteRenderer>();
    sprite->color = {1, 1, 1, 1};
    Tweens::Color(*sprite, {0, 0.5f, 1, 1}, 0.5).SetEase(Ease::Linear);
    Step(4);
    EXPECT_FLOAT_EQ(sprite->color.r, 0);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);
    Tweens::Fade(*sprite, 0, 0.5).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.g, 0.5f);  // only the alpha moves
}

// Stand-ins for user-interface types, which register their own properties.
class FakeImage : public Component {
public:
    Engine::Color color{1, 1, 1, 1};
    float fill = 1;
    Vec2 anchored{};
};
class FakeGroup : public Component {
public:
    float alpha = 1;
};
class FancyImage : public FakeImage {};

TEST_F(TweenKindsTest, ComponentTypesTheLibraryDoesNotKnowPlugInTheirProperties) {
    // Each entry pairs a getter, which supplies the start value, with a setter, which unpacks the
    // TweenValue in the form the field needs. The entries must be in place before the tweens below
    // ask for them.
    TweenProperties::Register<FakeImage>(
        TweenProperty::Color, [](FakeImage& i) { return i.color; },
        [](FakeImage& i, const TweenValue& v) { i.color = v.ToColor(); });
    TweenProperties::Register<FakeImage>(
        TweenProperty::FillAmount, [](FakeImage& i) { return i.fill; },
        [](FakeImage& i, const TweenValue& v) { i.fill = v.Float(); });
    TweenProperties::Register<FakeImage>(
        TweenProperty::AnchoredPosition, [](FakeImage& i) { return i.anchored; },
        [](FakeImage& i, const TweenValue& v) { i.anchored = v.ToVec2(); });
    TweenProperties::Register<FakeGroup>(
        TweenProperty::Alpha, [](FakeGroup& g) { return g.alpha; },
        [](FakeGroup& g, const TweenValue& v) { g.alpha = v.Float(); });

    SceneObject* o = world->CreateObject("UI");
    auto* image = o->AddComponent<FancyImage>();  // served through its base's entries
    auto* group = o->AddComponent<FakeGroup>();
    // FakeImage has no Alpha entry, so its fade goes through Color and leaves r at 1; FakeGroup
    // has Alpha and fades through that. At half time the image's alpha has gone from 1 to 0.75,
    // its fill to 0.5 and its y to 4.
    Tweens::Fade(*image, 0.5f, 0.5).SetEase(Ease::Linear);
    Tweens::Fill(*image, 0, 0.5).SetEase(Ease::Linear);
    Tweens::AnchorPositionY(*image, 8, 0.5).SetEase(Ease::Linear);
    Tweens::Fade(*group, 0, 0.5).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(image->color.a, 0.75f);
    EXPECT_FLOAT_EQ(image->color.r, 1);
    EXPECT_FLOAT_EQ(image->fill, 0.5f);
    EXPECT_FLOAT_EQ(image->anchored.y, 4);
    EXPECT_FLOAT_EQ(image->anchored.x, 0);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    // The y tween is stopped at 4, or it would go on writing the position the jump drives. The
    // single step is half of the jump's 0.25 s: 4 + 2 on the line, plus the full height of 10.
    Tweens::KillTarget(*image);
    Tweens::JumpAnchorPosition(*image, {0, 8}, 10, 1, 0.25).SetEase(Ease::Linear);
    Step(1);
    EXPECT_FLOAT_EQ(image->anchored.y, 4 + 2 + 10);  // half way up and at the top of the hop

    // FakeGroup registered Alpha but no FillAmount, so the call gives back an inactive tween and a
    // warning that names the property.
    Tween none = Tweens::Fill(*group, 1, 1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "FillAmount"));
}

// ---------------------------------------------------------------- engine objects

TEST_F(TweenKindsTest, CameraSizeAudioVolumePitchAndCutoffTween) {
    SceneObject* o = world->CreateObject("Thing");
    auto* camera = o->AddComponent<Camera>();
    auto* source = o->AddComponent<AudioSource>();
    // The filter sits on the same object as the source, so its cutoff shapes the source's
    // HighFrequencyGain, checked at the end. The cutoff starts at 22000, and half way to 600 is
    // 11300.
    auto* filter = o->AddComponent<AudioLowPassFilter>();
    camera->orthographicSize = 10;
    Tweens::OrthoSize(*camera, 5, 0.5).SetEase(Ease::Linear);
    Tweens::Volume(*source, 0, 0.5).SetEase(Ease::Linear);
    Tweens::Pitch(*source, 2, 0.5).SetEase(Ease::Linear);
    Tweens::Cutoff(*filter, 600, 0.5).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    EXPECT_FLOAT_EQ(filter->cutoffFrequency, (22000 + 600) / 2.0f);
    Step(2);
    EXPECT_FLOAT_EQ(filter->cutoffFrequency, 600);
    EXPECT_NEAR(source->HighFrequencyGain(), AudioLowPassFilter::HighFrequencyGain(600), 1e-6f);
}

TEST_F(TweenKindsTest, MixerVolumesTweenInDecibels) {
    auto mixer = std::make_shared<AudioMixer>();
    auto music = mixer->AddGroup("Music");
    mixer->ExposeVolume("MusicVolume", music);
    Tweens::MixerVolume(music, -20, 0.5).SetEase(Ease::Linear);
    Step(4);
    EXPECT_FLOAT_EQ(music->VolumeDecibels(), -20);
    // The value moves in decibels, not in linear gain: half way from -20 to 0 is -10.
    Tweens::MixerParameter(mixer, "MusicVolume", 0, 0.5).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(music->VolumeDecibels(), -10);
    // The mixer's address serves as the id of the parameter tween. One is killed: the group's
    // tween has already finished.
    EXPECT_EQ(Tweens::Kill(TweenId(static_cast<const void*>(mixer.get()))), 1);
    Tween none = Tweens::MixerParameter(mixer, "Nope", 0, 1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "'Nope'"));
}

TEST_F(TweenKindsTest, AnyValueTweensThroughAGetterAndASetter) {
    float f = 0;
    Vec2 v2{};
    Vec3 v3{};
    Engine::Color c{0, 0, 0, 1};
    // The getters give the start values and the setters write through captured references, so the
    // variables must outlive the steps that run the tweens.
    Tweens::To([&] { return f; }, [&](float x) { f = x; }, 4.0f, 0.5).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{2, 4}, 0.5).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vec3 x) { v3 = x; }, Vec3{0, 0, 8}, 0.5).SetEase(Ease::Linear);
    Tweens::ToAlpha([&] { return c; }, [&](Engine::Color x) { c = x; }, 0, 0.5).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FLOAT_EQ(f, 2);
    EXPECT_FLOAT_EQ(v2.y, 2);
    EXPECT_FLOAT_EQ(v3.z, 4);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0);
    auto* filter = world->CreateObject("F")->AddComponent<AudioLowPassFilter>();
    // Field takes a pointer to the member in place of a getter and a setter. Four steps are its
    // full 0.5 s.
    Tweens::Field(*filter, &AudioLowPassFilter::cutoffFrequency, 1000.0f, 0.5).SetEase(Ease::Linear);
    Step(4);
    EXPECT_FLOAT_EQ(filter->cutoffFrequency, 1000);
}

}  // namespace
