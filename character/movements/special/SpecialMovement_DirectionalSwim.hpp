#pragma once
#include <array>
#include <cstdint>
#include "character/core/MovementParameters.hpp"
#include "engine/EnumNames.hpp"

#include "character/movements/special/SpecialMovement_Swim.hpp"

namespace Stridekit {

/// How a directional swimmer makes its strokes.
PIXELRUN_ENUM(DirectionalSwimType, int32_t,
    AUTO_STROKE = 0,
    JUMP_TO_STROKE = 1,
    SWIM_PLUS_STROKE = 2
)

/// The description the configuration shows for a swim type.
const char* GetDescription(DirectionalSwimType type);

/// A swim in any direction of the analog input, with a surface mode in which the swimmer cannot
/// rise further and a jump press takes it out of the water.
class SpecialMovement_DirectionalSwim : public SpecialMovement_Swim {
public:
    /// Below this speed the facing of a swimmer that does not face its input is straight up.
    static constexpr float MinSpeedForRotate = 0.5f;

    static const MovementInfo& Info();

    // Its own starting values of the swimming members it shares with the plain swim.
    SpecialMovement_DirectionalSwim() {
        swimGravity = DefaultSwimGravity;
        strokeAcceleration = DefaultStrokeAcceleration;
    }

    bool faceInHeldDirection = false;
    DirectionalSwimType swimType = DirectionalSwimType::AUTO_STROKE;
    /// The gentle swimming speed.
    float swimSpeed = 0;

    Movement* Init(Character& character) override;
    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(SpecialMovement_DirectionalSwim, (SwimGravity, 0, swimGravity, 0.0f),
                            (SwimTerminalVelocity, 1, swimTerminalVelocity), (StrokeSpeed, 2, strokeSpeed),
                            (StrokeAcceleration, 3, strokeAcceleration, Engine::Vec2{5.0f, 0.0f}),
                            (MaxSpeedInX, 4, maxSpeedInX), (XAcceleration, 5, xAcceleration), (Drag, 6, drag),
                            (UseGroundMovementWhenGrounded, 7, useGroundMovementWhenGrounded),
                            (FaceInHeldDirection, 8, faceInHeldDirection), (SwimType, 9, swimType),
                            (SwimSpeed, 10, swimSpeed))

    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsSpecialMove() override { return WantsToSwim(); }
    bool ForceMaintainControl() override { return WantsToSwim(); }
    void DoMove() override;
    void LosingControl() override;
    void SurfaceSwim() override { isOnSurface = true; }

    /// The normalised analog input; zero without input.
    virtual Engine::Vec2 SwimDirection() const;
    /// The direction a sprite turned by the swim should point at.
    virtual Engine::Vec2 SwimFacingDirection() const;
    virtual bool IsStroking() const;

    float LimitVelocityTimer() const { return limitVelocityTimer; }

protected:
    void Update() override;
    /// Swimming, unless a jump press on the surface takes the swimmer out.
    bool WantsToSwim() const;

    float limitVelocityTimer = 0;
};

}  // namespace Stridekit
