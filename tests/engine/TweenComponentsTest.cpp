// The tween animation and path components as a scene file gives them: played on their own or
// when asked, forwards and backwards, with their completion handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Application.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/tween/TweenPath.hpp"
#include "engine/tween/Tweens.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class TweenComponents : public TestSupport::EngineFixture {
protected:
    // A step of 0.125 s is exact in binary, so 4 steps make exactly 0.5 s and tweens end on a
    // whole step.
    TweenComponents() { dt = 0.125f; }
    // Types are registered before the scene loads because the JSON names its components by type.
    // The cache is cleared here and in TearDown so that nothing loaded under this content path
    // reaches another test.
    void SetUp() override {
        RegisterEngineTypes();
        Application::SetContentPath(TempDir());
        Resources::ClearCache();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before LoadSceneImmediate reads it.
        std::ofstream(TempDir() / "Tweens.json") << R"({"objects": [
            {"name": "Sign", "components": [
                {"type": "SpriteRenderer", "color": [1, 1, 1, 0]},
                {"type": "TweenAnimation", "animationType": "Fade", "endFloat": 1, "duration": 0.5,
                 "ease": "Linear", "autoPlay": false, "tweenId": "SignFade"}]},
            {"name": "Pulse", "components": [
                {"type": "TweenAnimation", "animationType": "Scale", "endValue": [2, 2, 1], "duration": 0.25,
                 "loops": -1, "loopType": "Yoyo",
                 "easeCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]}}]},
            {"name": "Slide", "position": [0, -4], "components": [
                {"type": "TweenAnimation", "animationType": "Move", "endValue": [0, 4], "isRelative": true,
                 "isFrom": true, "duration": 0.5, "ease": "Linear"}]},
            {"name": "Bird", "position": [1, 1, 5], "components": [
                {"type": "TweenPath", "waypoints": [[3, 1], [3, 3]], "duration": 1, "pathType": "Linear",
                 "pathMode": "SideScroller2D", "orientToPath": true, "ease": "Linear"}]}
        ]})";
        world->SetSceneSource(std::make_shared<JsonSceneSource>());
        world->LoadSceneImmediate("Tweens");
    }
    void TearDown() override {
        Resources::ClearCache();
        Application::SetContentPath({});
    }

    // Find's result is used unchecked, so the name must be one of the objects in the scene above.
    template <class T> T* On(const char* name) { return world->Find(name)->GetComponent<T>(); }
};

TEST_F(TweenComponents, APreparedFadeShowsForwardsAndHidesBackwards) {
    auto* sprite = On<SpriteRenderer>("Sign");
    auto* fade = On<TweenAnimation>("Sign");
    int shown = 0;
    fade->onComplete.push_back([&] { ++shown; });
    // These 4 steps cover the whole 0.5 s duration: a fade that had played by itself would already
    // be at alpha 1.
    Step(4);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);  // not played on its own
    fade->PlayForward();
    Step(2);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening("SignFade"));
    Step(2);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(fade->GetTween().IsActive());  // kept, to be played backwards
    fade->PlayBackwards();
    Step(4);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_FALSE(fade->IsPlaying());
    // Complete jumps to the forward end. The backwards run and this call together add one
    // completion, taking shown from 1 to 2.
    fade->Complete();
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    EXPECT_EQ(shown, 2);
}

TEST_F(TweenComponents, AutoPlayingAnimationsStartWithTheirObject) {
    Transform& pulse = world->Find("Pulse")->GetTransform();
    Transform& slide = world->Find("Slide")->GetTransform();
    EXPECT_FLOAT_EQ(slide.Position().y, -4);  // nothing happens before their first frame
    Step(1);  // made as the objects start, they move in that frame; a curve ease of a straight line
    EXPECT_FLOAT_EQ(pulse.LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(slide.Position().y, -1);  // a relative From starts 4 up from where it was
    // At 0.375 s the Yoyo is halfway through its second loop, from 2 back to 1, giving 1.5. The
    // slide runs from 0 to -4 and is three quarters through, at -3.
    Step(2);
    EXPECT_FLOAT_EQ(pulse.LocalScale().x, 1.5f);  // on its way back
    EXPECT_FLOAT_EQ(slide.Position().y, -3);
    Step(1);
    EXPECT_FLOAT_EQ(slide.Position().y, -4);
    EXPECT_TRUE(On<TweenAnimation>("Pulse")->IsPlaying());
}

TEST_F(TweenComponents, APathComponentFliesItsObjectAndReportsItsEnds) {
    auto* path = On<TweenPath>("Bird");
    Transform& bird = world->Find("Bird")->GetTransform();
    int started = 0, arrived = 0;
    path->onStart.push_back([&] { ++started; });
    path->onComplete.push_back([&] { ++arrived; });
    // The path starts at the object's own (1, 1) and runs 2 units right and 2 up. Eight steps fill
    // its 1 s, so step 4 is at (3, 1) and step 8 at (3, 3), heading up at 90 degrees.
    Step(1);  // it began with the object; the first update starts it
    EXPECT_EQ(started, 1);
    Step(3);  // half of the length: the corner
    EXPECT_NEAR(bird.Position().x, 3, 1e-5f);
    EXPECT_FLOAT_EQ(bird.Position().z, 5);
    Step(4);
    EXPECT_NEAR(bird.Position().y, 3, 1e-5f);
    EXPECT_NEAR(bird.Rotation(), 90, 1e-3f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(path->Waypoints().size(), 2u);
    path->Play();  // again, from where it is
    Step(8);
    EXPECT_EQ(arrived, 2);
}

TEST_F(TweenComponents, AnAnimationWithNothingToDriveWarnsAndDoesNothing) {
    SceneObject* o = world->CreateObject("Empty");
    auto* a = o->AddComponent<TweenAnimation>();
    // The object has no component that offers a fill. autoPlay is off so that PlayForward is what
    // asks for the tween.
    a->animationType = TweenAnimationType::Fill;
    a->autoPlay = false;
    a->PlayForward();
    EXPECT_FALSE(a->GetTween().IsActive());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "nothing to Fill"));
}

TEST_F(TweenComponents, DestroyingTheComponentEndsItsTween) {
    auto* fade = On<TweenAnimation>("Sign");
    fade->PlayForward();
    // The handle is copied first because the component must not be used after it is destroyed. The
    // copy can still be asked and reports an inactive tween.
    Tween tw = fade->GetTween();
    world->Destroy(fade);
    Step();
    EXPECT_FALSE(tw.IsActive());
}

}  // namespace
