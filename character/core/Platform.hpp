#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/EventRecords.hpp"
#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class AdditionalCondition;
class BasicRaycast;
class Character;
class IMob;
class Movement;

PIXELRUN_ENUM(PlatformActivationType, int32_t,
    NONE = 0,
    ACTIVATE_ON_START = 1,
    ACTIVATE_ON_STAND = 2,
    ACTIVATE_ON_LEAVE = 4
)

PIXELRUN_ENUM(PlatformDeactivationType, int32_t,
    NONE = 0,
    DEACTIVATE_ON_EXTENT = 1,
    DEACTIVATE_ON_STAND = 2,
    DEACTIVATE_ON_LEAVE = 4
)

/// One collision message to a platform, refilled by the collision resolver for every message.
struct PlatformCollisionArgs {
    IMob* Character = nullptr;
    BasicRaycast* RaycastCollider = nullptr;
    /// Negative inside the character's outline, positive within the look-ahead.
    float Penetration = 0;
};

/// Base of every platform: a collider the character's rays hit can carry one to take part in the
/// collision. It can refuse hits through its conditions, react to being touched, carry the
/// character as a passenger, set the friction the character feels and veto movements.
class Platform : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Platform>& t);

    PlatformActivationType automaticActivation = PlatformActivationType::NONE;
    PlatformDeactivationType automaticDeactivation = PlatformDeactivationType::NONE;
    /// -1: the platform sets no friction.
    float friction = -1;
    /// True: a failing condition lets the character pass through. False: the collision is
    /// ignored only when every condition holds.
    bool conditionsEnableCollisions = true;

    HandlerList<CharacterEventArgs> PlatformActivated;
    HandlerList<CharacterEventArgs> PlatformDeactivated;
    HandlerList<CharacterEventArgs> Fired;

    virtual void OnPlatformActivated(IMob* character);
    virtual void OnPlatformDeactivated(IMob* character);
    virtual void OnFired(IMob* character);
    virtual bool Activated() const { return activated_; }
    virtual void SetActivated(bool activated) { activated_ = activated; }
    virtual float Friction() const { return friction; }
    virtual void Init();
    virtual void Activate(IMob* mob);
    virtual void Deactivate(IMob* mob);
    /// Whether the character's ray passes through this platform (asked for every candidate hit).
    virtual bool IgnoreCollision(Character& character, const BasicRaycast& ray);
    /// The collision message: true makes this platform the character's parent platform.
    virtual bool Collide(PlatformCollisionArgs& args);
    /// Told when the mob (a character or an enemy) becomes a child of this platform.
    virtual void Parent(IMob&) {}
    /// Told when the mob stops being a child of this platform.
    virtual void UnParent(IMob&) {}
    /// True takes the movement out of the character's choice while on or at this platform.
    virtual bool SkipMovement(Character&, Movement&) { return false; }
    virtual bool IsMultiplayerReady() const { return false; }
    virtual bool CustomCollide(PlatformCollisionArgs&) { return false; }

    /// A feet ray's hit sets the character's friction to this platform's.
    void BaseCollide(PlatformCollisionArgs& args);

protected:
    void Start() override { Init(); }

    CharacterEventArgs characterEventArgs;
    std::vector<Engine::Handle<AdditionalCondition>> conditions;
    bool conditionsGathered = false;

private:
    void Raise(HandlerList<CharacterEventArgs>& event, IMob* character);
    bool activated_ = false;
};

}  // namespace Stridekit
