/*
 * Works out an angle from the active movement in each Update and turns the object towards it about
 * a pivot, at a limited speed. Start looks up the parents for a character first and for another
 * mob second; without a character the target stays 0, which is upright.
 */
#include "character/movements/special/SwimDirectionRotator.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/core/IMob.hpp"
#include "character/movements/special/SpecialMovement_DirectionalSwim.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void SwimDirectionRotator::Start() {
    if (Character* c = GetComponentInParent<Character>()) {
        character = c;
        owner = c;
    } else if (IMob* mob = GetComponentInParent<IMob>()) {
        owner = mob;  // an enemy: never swims, so it is only kept upright
    } else {
        Engine::Console::Warning("Unable to find a character or enemy for velocity driven rotator");
    }
    ownerComponent = dynamic_cast<Engine::Component*>(owner);
}

void SwimDirectionRotator::Update() {
    // owner is a raw pointer, so the handle to the same object tells when it is gone.
    if (!ownerComponent.Get()) owner = nullptr;
    targetRotation = 0;
    Character* c = character.Get();
    const auto* swim = c ? dynamic_cast<const SpecialMovement_DirectionalSwim*>(c->ActiveMovement()) : nullptr;
    if (swim && (rotateOnSurface || !swim->OnSurface())) {
        const Engine::Vec2 f = swim->SwimFacingDirection();
        // With x before y the angle is measured from up: facing (0, 1) gives 0 and (1, 0) gives
        // 90.
        targetRotation = std::atan2(f.x, f.y) * 57.29578f;
    }
    Engine::Transform& t = GetTransform();
    // A swimmer on the surface still counts as swimming here, so it turns upright gradually.
    if (snapImmediately && !swim) {
        t.SetLocalRotation(0);
        return;
    }
    // Negated because local rotation grows counter-clockwise. Wrapping picks the shorter way: from
    // 170 to -90 is -260, which becomes 100.
    float delta = std::fmod(-targetRotation - t.LocalRotation(), 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    else if (delta <= -180.0f) delta += 360.0f;
    const float step = rotationSpeed * TimeManager::FrameTime();
    delta = std::clamp(delta, -step, step);
    if (delta == 0) return;
    // The pivot turns with the object, so that it stays in place from frame to frame.
    t.RotateAround(t.Position2D() + t.TransformDirection({rotationPoint.x, rotationPoint.y}), delta);
}

void SwimDirectionRotator::Describe(Engine::TypeBuilder<SwimDirectionRotator>& t) {
    t.Field("rotationSpeed", &SwimDirectionRotator::rotationSpeed)
        .Field("rotateOnSurface", &SwimDirectionRotator::rotateOnSurface)
        .Field("snapImmediately", &SwimDirectionRotator::snapImmediately)
        .Field("rotationPoint", &SwimDirectionRotator::rotationPoint);
}

}  // namespace Stridekit
