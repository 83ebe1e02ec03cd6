#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/IMob.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Component.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimatorController.hpp"

namespace CharacterTests {

/// A mob whose every answer the test sets; SetState publishes a change as a character does.
class FakeMob : public Engine::Component, public Stridekit::IMob {
public:
    Stridekit::AnimationState state = Stridekit::AnimationState::IDLE;
    int facing = 1;
    int lastFaced = 1;
    Engine::Vec2 velocity;
    int groundLayer = -1;
    float slopeRotation = 0;
    AnimationHandlers ChangeAnimationState;

    /// Publishes a change to `next` (with the state before it as the previous state).
    void SetState(Stridekit::AnimationState next, int priority = 0, const std::string* overrideState = nullptr) {
        const Stridekit::AnimationState previous = state;
        state = next;
        args_.UpdateAnimationEventArgs(next, previous, overrideState, priority);
        ChangeAnimationState.Raise(*this, args_);
    }
    /// Publishes a change with every field given.
    void Raise(Stridekit::AnimationState next, Stridekit::AnimationState previous, int priority,
               const std::string* overrideState = nullptr) {
        state = next;
        args_.UpdateAnimationEventArgs(next, previous, overrideState, priority);
        ChangeAnimationState.Raise(*this, args_);
    }

    Stridekit::AnimationState GetAnimationState() const override { return state; }
    int FacingDirection() const override { return facing; }
    int LastFacedDirection() const override { return lastFaced; }
    Engine::Vec2 Velocity() const override { return velocity; }
    Engine::Vec2 PreviousVelocity() const override { return velocity; }
    float SlopeTargetRotation() const override { return slopeRotation; }
    float SlopeActualRotation() const override { return slopeRotation; }
    float PreviousRotation() const override { return 0; }
    float IgnoredSlope() const override { return -1; }
    void SetIgnoredSlope(float) override {}
    float MinSideAngle() const override { return 50; }
    int ZLayer() const override { return 0; }
    void SetZLayer(int) override {}
    bool Grounded() const override { return groundLayer >= 0; }
    int GroundLayer() const override { return groundLayer; }
    float Gravity() const override { return -9.8f; }
    float Friction() const override { return -1; }
    void SetFriction(float) override {}
    void SetVelocityX(float x) override { velocity.x = x; }
    void SetVelocityY(float y) override { velocity.y = y; }
    void Translate(float, float, bool) override {}
    bool IsColliderIgnored(const Engine::Collider2D*) const override { return false; }
    AnimationHandlers::Id AddChangeAnimationStateHandler(AnimationHandlers::Handler handler) override {
        return ChangeAnimationState.Add(std::move(handler));
    }
    bool RemoveChangeAnimationStateHandler(AnimationHandlers::Id id) override {
        return ChangeAnimationState.Remove(id);
    }

private:
    Stridekit::AnimationEventArgs args_;
};

/// A character that neither starts up nor updates: the test publishes its states and sets the
/// side it faces.
class BridgeCharacter : public Stridekit::Character {
public:
    int lastFaced = 1;
    int LastFacedDirection() const override { return lastFaced; }
    void SetPriority(int priority) { animationPriority = priority; }

protected:
    void Init() override {}
    void Update() override {}
};

/// A projectile aimer that aims where the test says.
class FakeAimer : public Engine::Component, public Stridekit::IProjectileAimer {
public:
    Engine::Vec2 direction{1, 0};
    Engine::Vec2 GetAimDirection(Stridekit::IMob&) override { return direction; }
    Engine::Vec2 GetAimOffset(Stridekit::IMob&) override { return {}; }
};

/// An animator controller with one state per name, each showing `frames` placeholder frames
/// at 10 frames a second (so one pass takes frames / 10 seconds).
inline Engine::AnimatorControllerRef MakeStates(const std::vector<std::string>& names, int frames = 10,
                                                bool loop = true) {
    auto controller = std::make_shared<Engine::AnimatorController>("Test");
    for (const std::string& name : names)
        controller->AddState(
            name, Engine::MakePlaceholderClip(name, frames, Engine::Color32{200, 100, 50, 255}, 10.0f, loop));
    return controller;
}

}  // namespace CharacterTests
