/*
 * Supplies the kit tests with a world stepped at 60 frames per second and with simple replacements
 * for input, mobs and characters. The fixture points the preferences at a temporary folder,
 * empties them and registers the component types before a test body runs; its destructor drops the
 * world first and clears the store afterwards. Tests build scene objects through Object and
 * MakeHero, turn seconds into steps with Frames and read logged problems back through Warnings.
 * The fakes answer from plain fields or constants, so a test controls what the kit reads through
 * the Input and IMob interfaces.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/CharacterTypes.hpp"
#include "character/core/Character.hpp"
#include "character/core/IMob.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/health/HealthTypes.hpp"
#include "character/input/Input.hpp"
#include "engine/Application.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/KitTypes.hpp"
#include "support/EngineFixture.hpp"

namespace KitTests {

using Stridekit::ButtonState;

/// An input source whose buttons the test sets; everything else reads as nothing.
class FakeInput : public Stridekit::Input {
public:
    // A state stays as the test wrote it. Nothing here turns a press into a hold or a release
    // after a frame, so a test that needs such a change must write the next state itself.
    ButtonState jump = ButtonState::NONE;
    ButtonState action = ButtonState::NONE;

    float HorizontalAxis() override { return 0; }
    int HorizontalAxisDigital() override { return 0; }
    ButtonState HorizontalAxisState() override { return ButtonState::NONE; }
    float VerticalAxis() override { return 0; }
    int VerticalAxisDigital() override { return 0; }
    ButtonState VerticalAxisState() override { return ButtonState::NONE; }
    float AltHorizontalAxis() override { return 0; }
    int AltHorizontalAxisDigital() override { return 0; }
    ButtonState AltHorizontalAxisState() override { return ButtonState::NONE; }
    float AltVerticalAxis() override { return 0; }
    int AltVerticalAxisDigital() override { return 0; }
    ButtonState AltVerticalAxisState() override { return ButtonState::NONE; }
    ButtonState JumpButton() override { return jump; }
    ButtonState RunButton() override { return ButtonState::NONE; }
    ButtonState PauseButton() override { return ButtonState::NONE; }
    ButtonState ActionButton() override { return action; }
    bool AnyKey() override { return false; }
    // Slot 0 shares its field with ActionButton, so the two cannot disagree; any other index,
    // negative ones included, reads NONE.
    ButtonState GetActionButtonState(int i) override { return i == 0 ? action : ButtonState::NONE; }
    void ForceButtonState(int, ButtonState) override {}
    // Rebinding, saving and loading store nothing, and those that return a bool report failure. A
    // test of key capture therefore needs a StandardInput instead of this class.
    bool SetAxis(Stridekit::KeyType, const std::string&, bool) override { return false; }
    bool SetKey(Stridekit::KeyType, Stridekit::KeyCode) override { return false; }
    bool SetKey(Stridekit::KeyType, Stridekit::KeyCode, int) override { return false; }
    Stridekit::KeyCode GetKeyForType(Stridekit::KeyType, int) override { return Stridekit::KeyCode::None; }
    std::string GetAxisForType(Stridekit::KeyType) override { return {}; }
    bool SaveInputData() override { return false; }
    bool LoadInputData(const std::string&) override { return false; }
    void LoadInputData(const Stridekit::StandardInputData&) override {}
};

/// A mob with fixed answers (facing `lastFaced`); as such no component.
class MobStub : public Stridekit::IMob {
public:
    // Backs both direction getters, so one write turns the mob for callers of either.
    int lastFaced = 1;
    Stridekit::AnimationState GetAnimationState() const override { return Stridekit::AnimationState::IDLE; }
    int FacingDirection() const override { return lastFaced; }
    int LastFacedDirection() const override { return lastFaced; }
    Engine::Vec2 Velocity() const override { return {}; }
    Engine::Vec2 PreviousVelocity() const override { return {}; }
    float SlopeTargetRotation() const override { return 0; }
    float SlopeActualRotation() const override { return 0; }
    float PreviousRotation() const override { return 0; }
    float IgnoredSlope() const override { return 0; }
    void SetIgnoredSlope(float) override {}
    float MinSideAngle() const override { return 0; }
    int ZLayer() const override { return 0; }
    void SetZLayer(int) override {}
    bool Grounded() const override { return true; }
    int GroundLayer() const override { return -1; }
    float Gravity() const override { return 0; }
    float Friction() const override { return 0; }
    void SetFriction(float) override {}
    // The setters drop their values while both velocity getters return zero, so the mob stays at
    // rest whatever the code under test applies to it.
    void SetVelocityX(float) override {}
    void SetVelocityY(float) override {}
    void Translate(float, float, bool) override {}
    bool IsColliderIgnored(const Engine::Collider2D*) const override { return false; }
    // The handler is not kept and each caller gets the id 0, so no animation change is announced
    // and removing a handler reports false.
    AnimationHandlers::Id AddChangeAnimationStateHandler(AnimationHandlers::Handler) override { return 0; }
    bool RemoveChangeAnimationStateHandler(AnimationHandlers::Id) override { return false; }
};

/// The same on a scene object.
class MobComponent : public Engine::Component, public MobStub {};

/// A character that neither moves nor collides by itself: the kit only needs it to be there,
/// to die, to respawn and to announce that it leaves the scene.
class StillCharacter : public Stridekit::Character {
protected:
    // Neither override calls the base class, so the work Character does in Init and Update does
    // not happen for this type.
    void Init() override {}
    void Update() override {}
};

/// A character with a health (10 points, `lives` of 5 lives); a death respawns it at once
/// through the level manager while lives are left.
struct Hero {
    // These pointers own nothing. The object lives in the world and the components on the object,
    // so a Hero must not be used after either is destroyed.
    Engine::SceneObject* object = nullptr;
    StillCharacter* character = nullptr;
    Stridekit::CharacterHealth* health = nullptr;
};

/// A headless world at the game's fixed step with the kit registered and an empty preferences
/// store in a temporary data folder.
class KitFixture : public TestSupport::EngineFixture {
protected:
    KitFixture() {
        // Must agree with the 60 in Frames: at this step Frames(0.2f) gives 12 steps for 0.2
        // seconds, and with another dt the same count would last a different time.
        dt = 1.0f / 60.0f;
        Engine::Application::SetPersistentDataPath(TempDir());
        Engine::Preferences::DeleteAll();
        Stridekit::RegisterCharacterTypes();
        Stridekit::RegisterHealthTypes();
        Stridekit::RegisterKitTypes();
    }
    ~KitFixture() override {
        // The world goes first, so a preference written by a component during teardown is still
        // removed by the next line, while the temporary folder is in force. The path is static and
        // would outlive this test, which is why it is reset at the end.
        world.reset();
        Engine::Preferences::DeleteAll();
        Engine::Application::SetPersistentDataPath({});
    }

    Engine::SceneObject* Object(const std::string& name, Engine::Vec2 position = {0, 0}) {
        Engine::SceneObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(Engine::Vec3(position));
        return o;
    }

    Hero MakeHero(Engine::Vec2 position = {0, 0}, int lives = 3, bool respawnOnDeath = true,
                  const std::string& name = "Hero") {
        Hero hero;
        hero.object = Object(name, position);
        // Both components are added and configured inside one batch, so the health values and
        // death actions are in place by the time EndBatch runs. Nothing compares lives with the
        // fixed maxLives, so callers should stay within 5.
        world->BeginBatch();
        hero.character = hero.object->AddComponent<StillCharacter>();
        hero.health = hero.object->AddComponent<Stridekit::CharacterHealth>();
        hero.health->startingHealth = 10;
        hero.health->maxHealth = 10;
        hero.health->startingLives = lives;
        hero.health->maxLives = 5;
        // With respawnOnDeath false no action is added here, which lets a test look at a death
        // that is not followed by this respawn.
        if (respawnOnDeath) {
            Stridekit::DeathAction respawn;
            respawn.actionType = Stridekit::DeathActionType::RESPAWN;
            hero.health->deathActions.push_back(respawn);
        }
        world->EndBatch();
        return hero;
    }

    /// Seconds of game time as whole frames.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    std::vector<std::string> Warnings() const {
        // Gathers the text of each entry above or below Info level in console order, so errors are
        // included along with warnings.
        std::vector<std::string> out;
        for (const auto& e : console.Entries())
            if (e.level != Engine::ConsoleLevel::Info) out.push_back(e.text);
        return out;
    }
};

}  // namespace KitTests
