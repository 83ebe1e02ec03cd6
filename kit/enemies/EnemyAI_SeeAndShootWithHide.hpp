#pragma once
#include "character/common/HandlerList.hpp"
#include "kit/enemies/EnemyAI_SeeAndShoot.hpp"

namespace Stridekit {

class DamageInfoEventArgs;

/// A see-and-shoot enemy that hides for `hideStateTime` seconds whenever it is hurt, and sees
/// nothing while it hides.
class EnemyAI_SeeAndShootWithHide : public EnemyAI_SeeAndShoot {
public:
    float hideStateTime = 5;

    EnemyState Decide() override;
    bool Sense() override;
    void Init(Enemy& enemy) override;
    void Damaged() override { hideStateTimer = hideStateTime; }
    /// The enemy's Damaged event.
    virtual void EnemyDamaged(Engine::Component& sender, const DamageInfoEventArgs& args);

    float HideStateTimer() const { return hideStateTimer; }

    static void Describe(Engine::TypeBuilder<EnemyAI_SeeAndShootWithHide>& t) {
        t.Field("hideStateTime", &EnemyAI_SeeAndShootWithHide::hideStateTime);
    }

protected:
    void Update() override;
    /// Listening again when a pooled enemy comes back.
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();

    float hideStateTimer = 0;

private:
    int damagedId_ = 0;
};

}  // namespace Stridekit
