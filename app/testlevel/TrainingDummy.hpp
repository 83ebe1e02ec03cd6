#pragma once
#include <cstdint>

#include "character/health/IHurtable.hpp"
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class SpriteRenderer;
}  // namespace Engine

namespace App {

/// The test level's enemy dummy: a target on a post that takes any number of hits. Each hit that
/// reaches it (through a trigger collider on its object) is counted, and it rocks away from the
/// blow and flashes for `reactionTime` seconds; hits that land while it still reacts count too.
class TrainingDummy : public Engine::Component, public Stridekit::IHurtable {
public:
    static void Describe(Engine::TypeBuilder<TrainingDummy>& t);

    float reactionTime = 0.4f;
    /// The largest lean of the rock, in degrees.
    float lean = 20;

    void Damage(Stridekit::DamageInfo* info) override;
    /// A dummy is no mob: nobody's own hit box spares it.
    Stridekit::IMob* Mob() override { return nullptr; }

    int Hits() const { return hits_; }
    int32_t DamageTaken() const { return damageTaken_; }
    /// The damage of the last hit, and the side it came from (-1 left, 1 right, 0 none yet).
    int LastHitSide() const { return lastSide_; }
    bool Reacting() const { return timer_ > 0; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::SpriteRenderer* renderer_ = nullptr;
    float timer_ = 0;
    int hits_ = 0;
    int32_t damageTaken_ = 0;
    int lastSide_ = 0;
};

}  // namespace App
