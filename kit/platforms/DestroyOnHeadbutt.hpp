#pragma once
#include "character/core/Damage.hpp"
#include "character/common/HandlerList.hpp"
#include "character/core/Platform.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A block that breaks when a character hits it from below: it vanishes at once, briefly hurts
/// whatever stands on it through its damage collider, and is removed after a delay.
class DestroyOnHeadbutt : public Platform {
public:
    /// How long the damage collider stays enabled.
    static constexpr float DamageTime = 0.15f;

    /// Seconds from the headbutt to removal.
    float destroyDelay = 1;
    /// Hidden at the headbutt.
    Engine::Handle<Engine::SceneObject> visibleComponent;
    /// True: destroy the scene object at the end; false: deactivate it.
    bool destroy = false;
    /// Enabled for a moment at the headbutt to hurt what stands on the block.
    Engine::Handle<Engine::Collider2D> damageCollider;
    bool isbeingDestroyed = false;

    HandlerList<DamageInfoEventArgs> Destroyed;

    void Init() override;
    bool CustomCollide(PlatformCollisionArgs& args) override;
    virtual void DoMove() {}
    virtual void OnDestroyed(DamageInfo* info);
    virtual void DoHeadbutt(Character& character);

    static void Describe(Engine::TypeBuilder<DestroyOnHeadbutt>& t) {
        t.Field("destroyDelay", &DestroyOnHeadbutt::destroyDelay)
            .Field("visibleComponent", &DestroyOnHeadbutt::visibleComponent)
            .Field("destroy", &DestroyOnHeadbutt::destroy)
            .Field("damageCollider", &DestroyOnHeadbutt::damageCollider);
    }

protected:
    virtual Engine::Routine DoNudge(Character* character);

    DamageInfoEventArgs damageEventArgs;

private:
    DamageInfo damageInfo_;
};

}  // namespace Stridekit
