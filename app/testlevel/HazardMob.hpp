#pragma once
#include "character/core/IMob.hpp"
#include "engine/Component.hpp"

namespace App {

/// Makes a level hazard the mob behind its hits, standing in for the world kit's deadly objects:
/// a still body (no movement, no gravity, always grounded) that the Hazard on the same object
/// names as the causer, so that the hero's death finds the ending launcher on that object.
class HazardMob : public Engine::Component, public Stridekit::IMob {
public:
    Stridekit::AnimationState GetAnimationState() const override { return Stridekit::AnimationState::IDLE; }
    int FacingDirection() const override { return 0; }
    int LastFacedDirection() const override { return 0; }
    Engine::Vec2 Velocity() const override { return {}; }
    Engine::Vec2 PreviousVelocity() const override { return {}; }
    float SlopeTargetRotation() const override { return 0; }
    float SlopeActualRotation() const override { return 0; }
    float PreviousRotation() const override { return 0; }
    float IgnoredSlope() const override { return -1; }
    void SetIgnoredSlope(float) override {}
    float MinSideAngle() const override { return 0; }
    int ZLayer() const override { return 0; }
    void SetZLayer(int) override {}
    bool Grounded() const override { return true; }
    int GroundLayer() const override { return -1; }
    float Gravity() const override { return 0; }
    float Friction() const override { return 0; }
    void SetFriction(float) override {}
    void SetVelocityX(float) override {}
    void SetVelocityY(float) override {}
    void Translate(float, float, bool) override {}
    bool IsColliderIgnored(const Engine::Collider2D*) const override { return false; }
    AnimationHandlers::Id AddChangeAnimationStateHandler(AnimationHandlers::Handler handler) override {
        return changes_.Add(std::move(handler));
    }
    bool RemoveChangeAnimationStateHandler(AnimationHandlers::Id id) override { return changes_.Remove(id); }

private:
    AnimationHandlers changes_;
};

}  // namespace App
