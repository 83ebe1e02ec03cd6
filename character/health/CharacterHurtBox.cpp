/*
 * Decides whether a hit that reaches a character's hurt box is passed on to its CharacterHealth.
 * The plain box checks its enabled flag and hands the hit to Take, which either kills or damages.
 * The blocking box overrides the record form of Damage and calls Take only when one of its tests
 * lets the hit through. Character, invulnerability and mob are all read through the health handle,
 * so Start has to resolve that handle before anything else can work.
 */
#include "character/health/CharacterHurtBox.hpp"

#include <algorithm>
#include <cstdio>

#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/input/ButtonState.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

// --- CharacterHurtBox ---

Character* CharacterHurtBox::GetCharacter() const {
    CharacterHealth* h = health.Get();
    return h ? h->GetCharacter() : nullptr;
}

bool CharacterHurtBox::IsInvulnerable() const {
    const CharacterHealth* h = health.Get();
    return h && h->IsInvulnerable();
}

IMob* CharacterHurtBox::Mob() { return GetCharacter(); }

// The blocking box does not override this form, so damage given as a bare amount skips the
// blocking tests.
void CharacterHurtBox::Damage(int32_t amount) {
    if (!Enabled()) return;
    if (CharacterHealth* h = health.Get()) h->Damage(amount);
}

void CharacterHurtBox::Damage(DamageInfo* info) {
    if (!Enabled()) return;
    Take(info);
}

void CharacterHurtBox::Take(DamageInfo* info) {
    CharacterHealth* h = health.Get();
    if (!h || !info) return;
    // An AUTO_KILL hit goes to Kill, so its amount plays no part.
    if (info->GetDamageType() == DamageType::AUTO_KILL) h->Kill();
    else h->Damage(info);
}

void CharacterHurtBox::FindHealth() {
    if (!health) health = GetComponentInParent<CharacterHealth>();
    if (!health) Engine::Console::Error("Unable to find CharacterHealth for CharacterHurtBox");
}

void CharacterHurtBox::Start() { FindHealth(); }

// --- CharacterBlockingHurtBox ---

void CharacterBlockingHurtBox::Start() {
    // The health must be found first, because GetCharacter below reads the character from it. A
    // block already set is kept.
    FindHealth();
    if (!BlockingAttack()) {
        if (Character* c = GetCharacter())
            block = dynamic_cast<Engine::Component*>(c->Owner().GetComponentInChildren<IBlockAttack>());
    }
}

IBlockAttack* CharacterBlockingHurtBox::BlockingAttack() const {
    Engine::Component* component = block.Get();
    if (!component) return nullptr;
    if (auto* attack = dynamic_cast<IBlockAttack*>(component)) return attack;
    // A reference given by object names the object's first component; the blocking attack
    // may be another one on it.
    return component->Owner().GetComponent<IBlockAttack>();
}

// A hit gets through when its type is unblockable, when the button test fails, or when no blocking
// attack stops it. With actionButton 0 and the button up, IsBlocking is false and the hit is
// taken. With actionButton -1, IsBlocking is skipped, and with it the direction test, so the
// blocking attack alone decides.
void CharacterBlockingHurtBox::Damage(DamageInfo* info) {
    if (!Enabled() || !info) return;
    const bool unblockable =
        std::find(unblockableTypes.begin(), unblockableTypes.end(), info->GetDamageType()) != unblockableTypes.end();
    bool taken = unblockable;
    if (!taken && actionButton >= 0 && !IsBlocking(info)) taken = true;
    if (!taken) {
        IBlockAttack* attack = BlockingAttack();
        if (!attack || !attack->IsBlocking(info)) taken = true;
    }
    if (taken) Take(info);
}

bool CharacterBlockingHurtBox::IsBlocking(DamageInfo* info) {
    Character* c = GetCharacter();
    Input* input = c ? c->GetInput() : nullptr;
    // Without a character or an input nothing can be held, so the answer is false and the hit gets
    // through.
    if (!info || !input || input->GetActionButtonState(actionButton) == ButtonState::NONE) return false;
    // The angle is worked out relative to the way the character last faced; Covers then weighs it
    // against the block direction and the vertical input.
    const float angle = BlockDirectionRule::HitAngle(info->Direction(), c->LastFacedDirection());
    char text[48];
    std::snprintf(text, sizeof text, "Angle:%g", static_cast<double>(angle));
    Engine::Console::Info(text);
    return BlockDirectionRule::Covers(blockDirection, angle, input->VerticalAxisDigital());
}

void CharacterHurtBox::Describe(Engine::TypeBuilder<CharacterHurtBox>& t) {
    t.Field("health", &CharacterHurtBox::health);
}

void CharacterBlockingHurtBox::Describe(Engine::TypeBuilder<CharacterBlockingHurtBox>& t) {
    t.Field("actionButton", &CharacterBlockingHurtBox::actionButton)
        .Field("blockDirection", &CharacterBlockingHurtBox::blockDirection)
        .Field("block", &CharacterBlockingHurtBox::block)
        .Field("unblockableTypes", &CharacterBlockingHurtBox::unblockableTypes);
}

}  // namespace Stridekit
