#pragma once
#include <vector>

#include "engine/serialization/TypeRegistry.hpp"
#include "kit/enemies/EnemyState.hpp"
#include "kit/enemies/movement/EnemyMovement.hpp"

namespace Stridekit {

/// One row of a distributor's table: the movement that serves a state.
struct EnemyStateToMovement {
    EnemyState state = EnemyState::DEFAULT;
    Engine::Handle<EnemyMovement> movement;

    static void Describe(Engine::TypeBuilder<EnemyStateToMovement>& t) {
        t.Field("state", &EnemyStateToMovement::state).Field("movement", &EnemyStateToMovement::movement);
    }
};

/// Routes each of the enemy's states to its own movement. Rows are tried in table order: every
/// row of the enemy's state gets the frame in turn until one handles it; a state without a row
/// leaves the current movement in place without running it. A movement still finishing (its
/// LosingControl answers true) keeps the frame until it lets go.
class EnemyMovement_Distributor : public EnemyMovement {
public:
    std::vector<EnemyStateToMovement> statesToMovements;

    static const MovementInfo& Info();

    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;
    EnemyMovement* Init(Enemy& enemy) override;
    bool DoMove() override;
    void DoDamage(DamageInfo* info) override;
    void DoDeath(DamageInfo* info) override;
    void HitCharacter(Character* character, DamageInfo* info) override;
    void SwitchDirection() override;
    virtual EnemyMovement* CurrentMovement() const { return currentMovement.Get(); }

    EnemyMovement* DefaultMovement() const { return defaultMovement.Get(); }
    const std::vector<Engine::Handle<EnemyMovement>>& UniqueMovements() const { return uniqueMovements; }

    static void Describe(Engine::TypeBuilder<EnemyMovement_Distributor>& t) {
        t.Field("statesToMovements", &EnemyMovement_Distributor::statesToMovements);
    }

protected:
    /// Makes the movement of the last row of that state current (kept when there is none).
    void TakeLastRowOf(EnemyState state);

    Engine::Handle<EnemyMovement> currentMovement;
    Engine::Handle<EnemyMovement> defaultMovement;
    std::vector<Engine::Handle<EnemyMovement>> uniqueMovements;
};

}  // namespace Stridekit
