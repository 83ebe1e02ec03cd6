#pragma once
#include <vector>

#include "character/animation/BridgeLinks.hpp"
#include "character/core/AnimationState.hpp"
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// A rotation in three dimensions, as a unit quaternion. Yaw turns about the vertical axis
/// (y): 0 shows the model's back, 180 its front, 90 its right side pointing right.
struct Rotation3 {
    float w = 1, x = 0, y = 0, z = 0;

    static Rotation3 Yaw(float degrees);
    static Rotation3 AboutZ(float degrees);
    Rotation3 operator*(const Rotation3& o) const;
    Rotation3 Inverse() const { return {w, -x, -y, -z}; }
    /// The angle of the rotation from a to b, in degrees (0 to 180).
    static float Angle(const Rotation3& a, const Rotation3& b);
    /// Turns from `from` towards `to` by at most `maxDegrees`, along the shorter way.
    static Rotation3 RotateTowards(const Rotation3& from, const Rotation3& to, float maxDegrees);
    /// The yaw of a rotation about the vertical axis alone, in (-180, 180].
    float YawDegrees() const;
};

/// Turns a 3D model (a descendant of the mob) about the vertical axis to face where the mob
/// goes: listed animation states face back, forward, right or left; otherwise the side last
/// faced, or the viewer when the mob faces nowhere. The turn goes at most `rotationSpeed`
/// degrees a second and passes through the front rather than the back.
///
/// The engine's transforms turn only about z, so the model's rotation is kept here, for the
/// model renderer to read.
class ModelRotationDirectionFacer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ModelRotationDirectionFacer>& t);

    /// Degrees about the vertical axis added to every target.
    float rotationOffset = 0;
    /// Cancels the parent's rotation about z, so the model stays upright on slopes.
    bool dontRotateInZ = false;
    std::vector<AnimationState> faceBackAnimations;
    std::vector<AnimationState> faceForwardAnimations;
    std::vector<AnimationState> faceRightAnimations;
    std::vector<AnimationState> faceLeftAnimations;
    /// Degrees per second.
    float rotationSpeed = 360;

    /// The model's rotation relative to its parent.
    const Rotation3& LocalModelRotation() const { return localRotation_; }
    void SetLocalModelRotation(const Rotation3& r) { localRotation_ = r; }
    /// The facing chosen from the mob's state (before offset and parent correction).
    const Rotation3& TargetRotation() const { return targetRotation; }

protected:
    void Start() override;
    void Update() override;

private:
    MobLink character;
    Rotation3 targetRotation;
    Rotation3 localRotation_;
};

}  // namespace Stridekit
