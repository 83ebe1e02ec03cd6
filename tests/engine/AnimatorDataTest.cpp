/*
 * Writes animation clips, a controller and an override controller as JSON files into a temporary
 * folder and checks that an animator plays what is loaded from them. The fixture points the
 * content path at that folder before the test loads anything and clears the resource cache on both
 * sides. The test then follows one object from its start state through a transition to a
 * controller swap.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Application.hpp"
#include "engine/animation/AnimationTypes.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorOverrideController.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/Resources.hpp"
#include "support/EngineFixture.hpp"

using namespace Engine;

namespace {

class AnimatorDataTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        RegisterAnimationTypes();
        Write("Anim/Walk", R"({"type": "AnimationClip", "name": "Walk", "frameRate": 10, "loop": true,
            "frames": [{"solid": [1, 0, 0, 1], "size": [2, 2]}, {"solid": [0, 1, 0, 1], "size": [2, 2]}],
            "events": [{"time": 0.1, "functionName": "Step"}]})");
        Write("Anim/Idle", R"({"type": "AnimationClip", "name": "Idle", "frameRate": 10,
            "frames": [{"solid": [0, 0, 1, 1], "size": [2, 2]}]})");
        Write("Anim/WalkLeft", R"({"type": "AnimationClip", "name": "WalkLeft", "frameRate": 10,
            "frames": [{"solid": [0, 0, 0, 1], "size": [2, 2]}, {"solid": [0.2, 0.2, 0.2, 1], "size": [2, 2]}]})");
        // IDLE is the default although WALK is listed first, so the start state shows that the
        // default is read. The transition to SWIM names a missing state: it must be reported while
        // the rest stays usable.
        Write("Anim/Hero", R"({"type": "AnimatorController", "name": "Hero", "defaultState": "IDLE",
            "states": [{"name": "WALK", "clip": "Anim/Walk"}, {"name": "IDLE", "clip": "Anim/Idle"}],
            "parameters": [{"name": "Moving", "parameterType": 2}],
            "transitions": [
                {"from": "IDLE", "to": "WALK", "conditions": [{"mode": 0, "parameter": "Moving"}]},
                {"from": "IDLE", "to": "SWIM"}
            ]})");
        Write("Anim/HeroLeft", R"({"type": "AnimatorOverrideController", "name": "HeroLeft",
            "base": "Anim/Hero", "overrides": {"Walk": "Anim/WalkLeft"}})");
        Application::SetContentPath(TempDir());
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        Application::SetContentPath({});
    }
    void Write(const std::string& path, const std::string& json) {
        // "Anim/Walk" becomes Anim/Walk.json under the temporary folder. The parent folder is
        // created first because an output stream does not create folders.
        std::filesystem::path file = TempDir() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
};

TEST_F(AnimatorDataTest, ControllersReadFromDataPlayTheirStatesAndTransitions) {
    auto controller = Resources::Load<RuntimeAnimatorController>("Anim/Hero");
    ASSERT_NE(controller, nullptr);
    SceneObject* o = world->CreateObject("Hero");
    auto* renderer = o->AddComponent<SpriteRenderer>();
    Animator* a = o->AddComponent<Animator>();
    a->SetRuntimeController(controller);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("IDLE"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "no such state 'SWIM'"));
    a->SetBool("Moving", true);
    a->Advance(0.02f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("WALK"));
    EXPECT_NEAR(a->GetCurrentStateInfo().length, 0.2f, 1e-6f);
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->PixelAt(0, 0), Color32(255, 0, 0, 255));

    // The transition entered WALK at time 0, so 0.1 s of its 0.2 s is halfway. The swap keeps that
    // point and shows WalkLeft's second frame, whose 0.2 grey is 51 of 255.
    a->Advance(0.1f);
    a->SetRuntimeController(Resources::Load<RuntimeAnimatorController>("Anim/HeroLeft"));
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("WALK"));
    EXPECT_EQ(renderer->sprite->PixelAt(0, 0), Color32(51, 51, 51, 255));
    EXPECT_TRUE(a->GetBool("Moving"));
}

}  // namespace
