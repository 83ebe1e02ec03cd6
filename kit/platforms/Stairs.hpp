#pragma once
#include <cstdint>
#include <vector>

#include "character/core/Platform.hpp"
#include "character/worldkit/KitObjects.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/platforms/PlatformTypes.hpp"

namespace Stridekit {

/// A flight of stairs along a two-point edge collider. A character on the stairs movement, or
/// falling onto them, lands on them; one walking on the ground passes through, except at an end
/// step where it mounts them when facing along them (and, as configured, pressing up at the
/// bottom or down at the top). A character that stood on them in the frame before stays on them
/// (a walker without the stairs movement walks them like a slope, keeping its ground). The
/// character engine's stairs movement walks it from step to step with the step data.
class Stairs : public Platform, public IStairs {
public:
    int32_t stepCount = 5;
    /// How close a foot ray must be to the character's x to count.
    float ignoreColliderDistance = 0.25f;
    StairCollisionType topMountType = StairCollisionType::ALWAYS;
    StairCollisionType bottomMountType = StairCollisionType::ALWAYS;
    /// (run, rise) of one step; zero while the collider does not define stairs.
    Engine::Vec2 stepSize;
    /// +1 when the stairs rise to the right, -1 when they fall.
    float stepDirection = 0;
    /// World ends of the edge collider.
    Engine::Vec2 leftPoint;
    Engine::Vec2 rightPoint;

    void Init() override;
    bool IgnoreCollision(Character& character, const BasicRaycast& ray) override;
    /// Remembers the character whose feet the stairs hold.
    bool CustomCollide(PlatformCollisionArgs& args) override;

    Engine::Vec2 StepSize() const override { return stepSize; }
    float StepDirection() const override { return stepDirection; }
    int LastStep() const override { return stepCount; }
    int GetStepForPosition(Engine::Vec2 position) override { return GetStepForPosition(position.x, position.y); }
    /// The step (from 1 at the left) under x; -1 outside the stairs.
    int GetStepForPosition(float x, float y);
    /// The middle of that step's tread.
    Engine::Vec2 GetPositionForStep(int step) override;
    /// Whether a character at the bottom may mount the stairs.
    bool ShouldStartClimb(Character& character, const BasicRaycast* ray = nullptr);
    /// Whether a character at the top may mount the stairs.
    bool ShouldStartDescent(Character& character, const BasicRaycast* ray = nullptr);

    static void Describe(Engine::TypeBuilder<Stairs>& t) {
        t.Field("stepCount", &Stairs::stepCount)
            .Field("ignoreColliderDistance", &Stairs::ignoreColliderDistance)
            .Field("topMountType", &Stairs::topMountType)
            .Field("bottomMountType", &Stairs::bottomMountType);
    }

private:
    bool Valid() const { return stepSize.x > 0 && stepCount > 0; }
    /// The answers that mounting from either end share (steps 1 to 3 of each).
    int SharedMountAnswer(Character& character, StairCollisionType mountType) const;
    /// The character's feet were on the stairs this frame or the one before.
    bool StoodOnRecently(const Character& character) const;

    struct Rider {
        Engine::Handle<Character> character;
        int64_t frame = 0;
    };
    std::vector<Rider> riders_;
};

}  // namespace Stridekit
