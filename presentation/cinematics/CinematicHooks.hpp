#pragma once
// What cinematic steps ask of scene objects of higher subsystems, which implement these
// interfaces (the level world's deployable platform).

namespace Brem {

/// A platform that deploys to its target position and scale over its deploy time when
/// activated (a component of the level world).
class IDeployablePlatform {
public:
    virtual ~IDeployablePlatform() = default;
    /// Seconds the deployment takes.
    virtual float DeployTime() const = 0;
    virtual void Activate() = 0;
};

}  // namespace Brem
