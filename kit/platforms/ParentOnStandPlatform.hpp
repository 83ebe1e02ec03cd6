#pragma once
#include "character/core/Platform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A platform that carries what stands on it: a character whose feet (or, if asked, head) touch
/// it becomes a child of the platform, so every move of the platform moves the rider. Standing
/// on and leaving turn into activation and deactivation; while activated the platform runs its
/// motion (`DoMove`) once a frame.
class ParentOnStandPlatform : public Platform {
public:
    /// Runs before the characters, so that their collision passes see the platform where it
    /// stands this frame.
    static constexpr int ExecutionOrder = -100;

    /// Also carry a character that hits the platform with its head (spelled so in content).
    bool parentOnHeadCollission = false;

    bool CustomCollide(PlatformCollisionArgs& args) override;
    void Parent(IMob& mob) override;
    void UnParent(IMob& mob) override;
    /// One frame of the platform's motion, run while it is activated.
    virtual void DoMove() {}

    /// Logs `message` as an error when the object is scaled (riders would be scaled with it).
    bool CheckUnitScale(const char* message) const;

    static void Describe(Engine::TypeBuilder<ParentOnStandPlatform>& t) {
        t.Field("parentOnHeadCollission", &ParentOnStandPlatform::parentOnHeadCollission);
    }

protected:
    void Update() override;
};

/// The scale message of the platforms that move their riders.
inline constexpr const char* MovingPlatformScaleMessage =
    "Moving platforms should have a scale of (1,1,1). If you wish to make them larger change the size of the "
    "collider and make the visual component a child of the platform.";

}  // namespace Stridekit
