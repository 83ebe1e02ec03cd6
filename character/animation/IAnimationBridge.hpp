#pragma once

namespace Engine {
class Animator;
}

namespace Stridekit {

/// A component that turns a mob's animation states into something shown or heard. Facers and
/// level code call Reset after they changed the driven animation behind the bridge's back.
class IAnimationBridge {
public:
    virtual ~IAnimationBridge() = default;
    /// Brings the driven animation back in step with the bridge's current state.
    virtual void Reset() = 0;
    /// The engine animator the bridge drives, or null.
    virtual Engine::Animator* GetAnimator() const = 0;
};

}  // namespace Stridekit
