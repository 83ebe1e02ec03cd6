#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameSystems.hpp"
#include "app/ProviderList.hpp"
#include "app/TypeList.hpp"
#include "app/testlevel/ToneSound.hpp"
#include "character/core/Character.hpp"
#include "character/core/Movement.hpp"
#include "character/health/CharacterHealth.hpp"
#include "engine/Application.hpp"
#include "engine/FrameStepper.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/serialization/JsonSceneSource.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/container/GameInitializer.hpp"
#include "support/EngineFixture.hpp"
#include "GameStart.hpp"

namespace TestSupport {

/// The shipped test level as the executable plays it: every type registered, the project's
/// layers, the game's systems (input through the input map, physics, silent audio), the
/// start-up, then the level of the build list; every frame is the game's fixed step of 1/60 s.
/// The hero is driven by keys as a player drives it.
class PlayedLevel : public EngineFixture {
protected:
    PlayedLevel() {
        Brem::Core::Reset();
        dt = static_cast<float>(Engine::FrameStepper::DefaultStep);
    }
    ~PlayedLevel() override { Brem::Core::Reset(); }
    void SetUp() override {
        ASSERT_TRUE(StartGame(*world, TempDir(), systems));
        world->LoadSceneImmediate("Scenes/TestLevel");
        Engine::SceneObject* o = world->Find("Hero");
        ASSERT_NE(o, nullptr);
        hero = o->GetComponent<Stridekit::Character>();
        health = o->GetComponent<Stridekit::CharacterHealth>();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(health, nullptr);
        Step();  // everything has started
    }
    void TearDown() override {
        Engine::Application::SetPersistentDataPath({});
        Engine::Resources::ClearCache();
        Engine::LayerMask::ResetToDefaults();
    }

    /// The keys of the game: run is held while walking, punch is pressed.
    static constexpr Engine::KeyCode RunKey = Engine::KeyCode::LeftShift;
    static constexpr Engine::KeyCode PunchKey = Engine::KeyCode::X;
    static constexpr Engine::KeyCode JumpKey = Engine::KeyCode::Z;

    Engine::ScriptedInput& Keys() { return systems.input->State().Script(); }
    /// Presses a key for a number of frames, then lets it go.
    void Press(Engine::KeyCode key, int frames = 1) {
        Keys().PressKey(key);
        Step(frames);
        Keys().ReleaseKey(key);
    }
    Engine::Vec2 At() const { return hero->GetTransform().Position2D(); }
    /// Puts the hero somewhere (at rest) and lets it settle.
    void Place(Engine::Vec2 where, int settle = 10) {
        hero->GetTransform().SetPosition(Engine::Vec3(where));
        hero->SetVelocity({});
        Step(settle);
    }
    /// Whether the feet found ground in this frame's feet pass (no leeway).
    bool OnTheGround() const { return hero->GroundedFootCount() > 0; }
    template <class T> T* Movement() const { return world->Find("Hero")->GetComponentInChildren<T>(); }
    template <class T> bool InControl() const { return dynamic_cast<T*>(hero->ActiveMovement()) != nullptr; }
    App::ToneSound* Sound(const std::string& name) const {
        Engine::SceneObject* o = world->Find("Hero/Sounds/" + name);
        return o ? o->GetComponent<App::ToneSound>() : nullptr;
    }
    Engine::Bounds BoundsOf(const std::string& path) const {
        return world->Find(path)->GetComponent<Engine::Collider2D>()->GetBounds();
    }
    /// Steps until `done` holds (at most `frames` frames); whether it did.
    template <class F> bool StepUntil(F&& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// Where the hero is and what it does, for failure messages.
    std::string Where() const {
        const Stridekit::Movement* m = hero->ActiveMovement();
        return "at (" + std::to_string(At().x) + ", " + std::to_string(At().y) + ") moving (" +
               std::to_string(hero->Velocity().x) + ", " + std::to_string(hero->Velocity().y) + ") in " +
               std::string(Stridekit::AsString(hero->GetAnimationState())) + " under " +
               (m ? m->TypeName() : std::string("nothing"));
    }
    /// No errors and no warnings were reported.
    void ExpectNoErrors() const {
        for (const Engine::ConsoleEntry& e : console.Entries()) {
            EXPECT_NE(e.level, Engine::ConsoleLevel::Error) << e.text;
            EXPECT_NE(e.level, Engine::ConsoleLevel::Warning) << e.text;
        }
    }

    App::GameSystems systems;
    Stridekit::Character* hero = nullptr;
    Stridekit::CharacterHealth* health = nullptr;
};

}  // namespace TestSupport
