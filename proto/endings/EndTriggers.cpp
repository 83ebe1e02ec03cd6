/*
 * Gives the end triggers one shared course: an entry passes the condition, latches the trigger,
 * runs the opening hook and then asks GameManager for the ending, directly or through a delayed
 * call. The concrete triggers supply the delay, the ending and, where needed, a condition or hook.
 */
#include "proto/endings/EndTriggers.hpp"

#include "character/movements/air/AirMovement_Variable.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "proto/endings/GameManager.hpp"
#include "proto/hero/Hero.hpp"

namespace Proto {

void FirstEntryEndTrigger::OnTriggerEnter2D(Engine::Collider2D&) {
    // A failed condition leaves the flag unset, so a hero who comes back later can still open the
    // trigger.
    if (open || !Condition()) return;
    open = true;
    OnOpen();
    // The delayed call finds its method by this string, so renaming LoadEnding means changing it
    // here too.
    if (Delay() > 0) Invoke("LoadEnding", Delay());
    else LoadEnding();
}

void FirstEntryEndTrigger::LoadEnding() { GameManager::LoadEnding(Ending()); }

namespace {
template <class T> void DescribeOpen(Engine::TypeBuilder<T>& t) { t.Field("open", &T::open); }
}  // namespace

void AnvilEndTrigger::Describe(Engine::TypeBuilder<AnvilEndTrigger>& t) { DescribeOpen(t); }
void StairsEndTrigger::Describe(Engine::TypeBuilder<StairsEndTrigger>& t) { DescribeOpen(t); }
void LavaPitEndTrigger::Describe(Engine::TypeBuilder<LavaPitEndTrigger>& t) { DescribeOpen(t); }
void PrincessEndTrigger::Describe(Engine::TypeBuilder<PrincessEndTrigger>& t) { DescribeOpen(t); }
void CliffEnding::Describe(Engine::TypeBuilder<CliffEnding>& t) { DescribeOpen(t); }
void TreasureChest::Describe(Engine::TypeBuilder<TreasureChest>& t) {
    t.Field("openSprite", &TreasureChest::openSprite).Field("open", &TreasureChest::open);
}

bool StairsEndTrigger::Condition() const {
    const Hero* hero = Hero::Current();
    const Stridekit::AirMovement_Variable* air = hero ? hero->airMovement.Get() : nullptr;
    // Hero::ApplyWeight lowers this height as treasures are added; with no hero or air movement
    // the entry does not count.
    return air && air->maxJumpHeight <= kMaxJumpHeight;
}

EndingTypes PrincessEndTrigger::Ending() const {
    const Hero* hero = Hero::Current();
    // Runs after the delay, so a shield gained during that second still counts.
    return hero && hero->HasSkill(SkillTypes::Shield) ? EndingTypes::PrincessNoEquipment : EndingTypes::Princess;
}

void TreasureChest::OnOpen() {
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->sprite = openSprite;
}

}  // namespace Proto
