/*
 * Hands the enemy's frame and events to other movements chosen from a table by state. Init
 * prepares the movements and picks the default, which is current until DoMove or an event selects
 * another. Frames go through the rows in table order, while damage, death and hits go to the last
 * row of their state. Animation and facing are read from whichever movement is current.
 */
#include "kit/enemies/movement/EnemyMovement_Distributor.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/EnumNames.hpp"
#include "kit/enemies/Enemy.hpp"

namespace Stridekit {

const MovementInfo& EnemyMovement_Distributor::Info() {
    static const MovementInfo info("Movement Distributor", "Gives each enemy state its own movement.");
    return info;
}

EnemyMovement* EnemyMovement_Distributor::Init(Enemy& owner) {
    enemy = &owner;
    defaultMovement = nullptr;
    int defaultRows = 0;
    for (const EnemyStateToMovement& row : statesToMovements) {
        if (row.state == EnemyState::DEFAULT) ++defaultRows;
        EnemyMovement* m = row.movement.Get();
        if (!m) {
            Engine::Console::Error("The state " + Engine::EnumUtils<EnemyState>::ToString(row.state) +
                                   " does not have a movement assigned.");
            continue;
        }
        // A distributor in its own table would hand the frame to itself for ever.
        if (m == this) continue;
        m->Init(owner);
        // The first DEFAULT row with a usable movement wins, so an empty row ahead of it does not
        // block it.
        if (row.state == EnemyState::DEFAULT && !defaultMovement.Get()) defaultMovement = m;
    }
    if (defaultRows == 0) Engine::Console::Error("You must have a move assigned to the DEFAULT enemy state");
    else if (defaultRows > 1)
        Engine::Console::Warning("You have more than one move assigned to the ANY state, only the first will be used.");
    currentMovement = defaultMovement;
    uniqueMovements.clear();
    for (const EnemyStateToMovement& row : statesToMovements) {
        EnemyMovement* m = row.movement.Get();
        if (!m || m == this) continue;
        const Engine::Handle<EnemyMovement> handle(m);
        // A movement may serve several states, yet it must be listed once: SwitchDirection runs
        // over this list, and two turns of the same movement would cancel out.
        if (std::find(uniqueMovements.begin(), uniqueMovements.end(), handle) == uniqueMovements.end())
            uniqueMovements.push_back(handle);
    }
    return this;
}

AnimationState EnemyMovement_Distributor::GetAnimationState() const {
    const EnemyMovement* m = currentMovement.Get();
    return m ? m->GetAnimationState() : AnimationState::NONE;
}

int EnemyMovement_Distributor::FacingDirection() const {
    const EnemyMovement* m = currentMovement.Get();
    return m ? m->FacingDirection() : 0;
}

// Returns true when a row's movement handled the frame or the previous one is still finishing. A
// row that answers false passes the frame on to the next row of the same state.
bool EnemyMovement_Distributor::DoMove() {
    Enemy* owner = enemy.Get();
    if (!owner) return false;
    EnemyMovement* previous = currentMovement.Get();
    const EnemyState state = owner->State();
    for (const EnemyStateToMovement& row : statesToMovements) {
        if (row.state != state) continue;
        EnemyMovement* m = row.movement.Get();
        if (!m || m == this) continue;
        if (m != previous) {
            // The old movement is asked again on each frame until it answers false. Until then it
            // stays current and the new one is neither told it gains control nor run.
            if (previous && previous->LosingControl()) return true;
            m->GainingControl();
            currentMovement = m;
        }
        if (m->DoMove()) return true;
    }
    // Reached when no row handled the frame. The default steps in only if there is no current
    // movement; otherwise the current one stays, without an extra run.
    if (!currentMovement.Get()) {
        currentMovement = defaultMovement;
        EnemyMovement* fallback = currentMovement.Get();
        return fallback ? fallback->DoMove() : false;
    }
    return false;
}

// The search stops at the last row of the state even if that row has no movement, and the current
// one is then kept. The switch is immediate: LosingControl is not asked, so a hit or death does
// not wait for a movement to finish.
void EnemyMovement_Distributor::TakeLastRowOf(EnemyState state) {
    for (auto row = statesToMovements.rbegin(); row != statesToMovements.rend(); ++row) {
        if (row->state != state) continue;
        if (EnemyMovement* m = row->movement.Get(); m && m != this) currentMovement = m;
        return;
    }
}

void EnemyMovement_Distributor::DoDamage(DamageInfo* info) {
    TakeLastRowOf(EnemyState::DAMAGED);
    if (EnemyMovement* m = currentMovement.Get()) m->DoDamage(info);
}

void EnemyMovement_Distributor::DoDeath(DamageInfo* info) {
    TakeLastRowOf(EnemyState::DEAD);
    if (EnemyMovement* m = currentMovement.Get()) m->DoDeath(info);
}

void EnemyMovement_Distributor::HitCharacter(Character* character, DamageInfo* info) {
    TakeLastRowOf(EnemyState::HITTING);
    if (EnemyMovement* m = currentMovement.Get()) m->HitCharacter(character, info);
}

// Turns movements that are not current too, so they already have the new direction when their
// state comes up.
void EnemyMovement_Distributor::SwitchDirection() {
    for (const auto& handle : uniqueMovements)
        if (EnemyMovement* m = handle.Get()) m->SwitchDirection();
}

}  // namespace Stridekit
