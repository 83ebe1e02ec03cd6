#pragma once
#include "engine/physics/Joint2D.hpp"

namespace Engine {

/// Lets this body turn about the anchor, which stays on the connected body's anchor (a swinging
/// rope section, a door on its hinge, a wheel). Angles are in degrees, counter-clockwise: the
/// joint's angle is how far this body has turned relative to the connected body (or the world)
/// since the joint was made. Limits keep that angle between `LowerAngle` and `UpperAngle`; a
/// motor drives it at `MotorSpeed` degrees a second with at most `MaxMotorTorque`.
class HingeJoint2D : public Joint2D {
public:
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    float MotorSpeed() const { return motorSpeed_; }
    void SetMotorSpeed(float degreesPerSecond);
    float MaxMotorTorque() const { return maxMotorTorque_; }
    /// Negative values are taken as 0.
    void SetMaxMotorTorque(float torque);

    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    float LowerAngle() const { return lowerAngle_; }
    float UpperAngle() const { return upperAngle_; }
    /// Limits given the wrong way round are swapped.
    void SetLimits(float lowerDegrees, float upperDegrees);

    /// The joint's angle and how fast it changes (degrees, degrees a second); 0 while the joint
    /// is not in the simulation.
    float JointAngle() const;
    float JointSpeed() const;

    static void Describe(TypeBuilder<HingeJoint2D>& t);

protected:
    void Build(PhysicsDetail::JointContext& context) override;

private:
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 359;
};

}  // namespace Engine
