#pragma once
// What world objects offer the hero: things to interact with, things used at close range by the
// action button, and things shown in the pick-up animation.

#include <functional>

#include "engine/Math.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brem {

/// A world object the hero acts on with the action button while it is in reach. It makes itself
/// the hero's interactable when the hero enters or stays in its volume and clears it when the
/// hero leaves or after use.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool IsInteractionAvailable() = 0;
    virtual void Interact() = 0;
};

/// A world object the action button uses at close range (a bed, a telephone cabin): it ends its
/// activity on a frame where `deactivateCondition` holds.
class IActivable {
public:
    virtual ~IActivable() = default;
    virtual void Activate(Engine::SceneObject& requester, std::function<bool()> deactivateCondition) = 0;
};

/// Something shown in the hero's pick-up animation (a treasure, a hint paper).
class IPickable {
public:
    virtual ~IPickable() = default;
    virtual Engine::Transform& PickTransform() = 0;
    /// The item whose name the banner shows; None for no banner.
    virtual ItemTypes ItemToDisplay() = 0;
    /// The animation brought it to the hero (a treasure then gives its item).
    virtual void OnItemPicked() = 0;
    virtual void OnAnimationEnded() = 0;
};

/// Where the hook ray hit.
struct HookPoint {
    Engine::Vec3 impactPosition;
};

}  // namespace Brem
