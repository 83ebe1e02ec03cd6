#pragma once
#include <cstdint>

#include "character/core/AnimationState.hpp"
#include "character/core/Platform.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A platform that offers an animator-driven acrobatic move: a character on it that meets the
/// move's checks plays `movement` and is carried onto `targetPosition`.
class SpecialMovementPlatform : public Platform {
public:
    static void Describe(Engine::TypeBuilder<SpecialMovementPlatform>& t) {
        t.Field("movement", &SpecialMovementPlatform::movement)
            .Field("targetPosition", &SpecialMovementPlatform::targetPosition)
            .Field("requiredFacingDirection", &SpecialMovementPlatform::requiredFacingDirection);
    }

    AnimationState movement = AnimationState::IDLE;
    Engine::Vec3 targetPosition;
    /// The way the character must face to take the move.
    int32_t requiredFacingDirection = 0;
};

}  // namespace Stridekit
