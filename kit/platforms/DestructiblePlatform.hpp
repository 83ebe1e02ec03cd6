#pragma once
#include <cstdint>

#include "character/core/Damage.hpp"
#include "character/common/HandlerList.hpp"
#include "character/core/Platform.hpp"
#include "character/health/IHurtable.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A platform that hit boxes and projectiles can wear down and destroy (standing on it does
/// nothing to it). It is destroyed once; later hits are ignored.
class DestructiblePlatform : public Platform, public IHurtable {
public:
    int32_t health = 1;
    /// Seconds from destruction to removal.
    float destroyDelay = 0;
    /// Also raise `Damaged` for the killing blow.
    bool sendDamageOnDestroy = false;

    HandlerList<DamageInfoEventArgs> Damaged;
    HandlerList<DamageInfoEventArgs> Destroyed;

    void Init() override { Platform::Init(); }
    void Damage(DamageInfo* info) override;
    IMob* Mob() override { return nullptr; }
    virtual void OnDamaged(DamageInfo* info);
    virtual void OnDestroyed(DamageInfo* info);
    bool IsDestroyed() const { return destroyed_; }

    static void Describe(Engine::TypeBuilder<DestructiblePlatform>& t) {
        t.Field("health", &DestructiblePlatform::health)
            .Field("destroyDelay", &DestructiblePlatform::destroyDelay)
            .Field("sendDamageOnDestroy", &DestructiblePlatform::sendDamageOnDestroy);
    }

protected:
    virtual void DoDestroy(DamageInfo* info);
    virtual void DoDamage(DamageInfo* info);
    virtual void DestroyAfterDelay(DamageInfo* info);

    DamageInfoEventArgs damageEventArgs;

private:
    bool destroyed_ = false;
};

}  // namespace Stridekit
