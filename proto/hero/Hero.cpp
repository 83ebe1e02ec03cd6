/*
 * Ties the hero's skills to its items, its attacks and its weight. A button press in Update goes
 * through Attack, which gathers what the surroundings allow, lets ChooseAttack pick a skill and
 * uses the item object named after it. Picking up a treasure locks input, plays a timed sequence
 * and ends in ActivateSkill, which also recomputes speed and jump height. The count of running
 * pick-ups decides when input may come back, both for the sequence and for items that release
 * control.
 */
#include "proto/hero/Hero.hpp"

#include <algorithm>

#include "character/core/AnimationState.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_Variable.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "proto/items/CharacterItem.hpp"
#include "proto/screen/TreasureTextManager.hpp"
#include "proto/world/Breakables.hpp"
#include "proto/world/Markers.hpp"

namespace Proto {

void Hero::Describe(Engine::TypeBuilder<Hero>& t) {
    t.Field("currentSkills", &Hero::currentSkills)
        .Field("ItemsContainer", &Hero::ItemsContainer)
        .Field("lastCheckPoint", &Hero::lastCheckPoint)
        .Field("isSwimming", &Hero::isSwimming);
}

void Hero::Awake() {
    // The hero that wakes last becomes the current one, which the end triggers and the fragile
    // ground look up.
    current_ = this;
    character = GetComponent<Stridekit::Character>();
    groundMovement = GetComponentInChildren<Stridekit::GroundMovement_Digital>(true);
    airMovement = GetComponentInChildren<Stridekit::AirMovement_Variable>(true);
    animator = GetComponentInChildren<Engine::Animator>(true);
    spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void Hero::OnEnable() {
    if (Engine::Animator* a = animator.Get()) a->Play("IDLE");
}

void Hero::OnDestroy() {
    shieldSequence.Kill();
}

void Hero::Update() {
    Stridekit::Character* c = character.Get();
    // Disabled input also blocks attacks, so a hero in the middle of a pick-up cannot strike.
    if (!c || !c->InputEnabled()) return;
    Stridekit::Input* input = c->GetInput();
    if (input && input->RunButton() == Stridekit::ButtonState::DOWN) Attack();
}

bool Hero::HasSkill(SkillTypes skill) const {
    return std::find(currentSkills.begin(), currentSkills.end(), skill) != currentSkills.end();
}

void Hero::Attack() {
    const Stridekit::Character* c = character.Get();
    const bool grounded = c && c->Grounded();
    // The shovel's ground test and the hook's ray only matter for a hero that owns them.
    const bool diggable = HasSkill(SkillTypes::Shovel) && grounded && IsDiggable();
    HookSurface* surface = HasSkill(SkillTypes::Hook) ? IsHookSurfaceAvailable() : nullptr;
    const std::optional<SkillTypes> choice = ChooseAttack(currentSkills, grounded, diggable, surface != nullptr);
    if (!choice) return;
    switch (*choice) {
        // The surface travels as a handle inside std::any. A cast out of std::any needs the exact
        // type, so the hook item has to ask for Engine::Handle<HookSurface>, not for a pointer.
        case SkillTypes::Hook: UseItem(SkillTypes::Hook, Engine::Handle<HookSurface>(surface)); break;
        case SkillTypes::Shield: {
            // A press while the shield is up lowers it at once and raises it for a fresh spell.
            shieldSequence.Kill(true);
            // Completing the old sequence above has already run its Unshield, so this raise comes
            // after the lowering and is not undone by it.
            Shield();
            const Engine::Handle<Hero> self(this);
            shieldSequence = Engine::Tweens::NewSequence();
            shieldSequence.InsertCallback(kShieldTime, [self] {
                if (Hero* me = self.Get()) me->Unshield();
            });
            shieldSequence.SetTarget(&Owner());
            break;
        }
        default: UseItem(*choice); break;
    }
}

bool Hero::IsDiggable() const {
    // Without the sword, whatever the hero stands on counts. With it, a Diggable is needed one
    // unit below the hero's position: at (3, 5) the point tested is (3, 4).
    if (!HasSkill(SkillTypes::Sword)) return true;
    const Engine::Vec2 below = GetTransform().Position2D() - Engine::Vec2{0, 1};
    std::vector<Engine::Collider2D*> hits;
    Engine::Physics2D::OverlapPointAll(below, Engine::AllLayers, hits);
    return std::any_of(hits.begin(), hits.end(),
                       [](Engine::Collider2D* h) { return h->Owner().GetComponent<Diggable>() != nullptr; });
}

HookSurface* Hero::IsHookSurfaceAvailable() const {
    const Stridekit::Character* c = character.Get();
    const int mask = c ? static_cast<int>(c->layerMask) : Engine::AllLayers;
    // The ray goes straight up and reports a single hit, so a collider without a HookSurface that
    // is hit first hides a surface behind it.
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::Raycast(GetTransform().Position2D(), Engine::Vec2{0, 1}, kHookReach, mask);
    Engine::Collider2D* collider = hit.Collider();
    return collider ? collider->Owner().GetComponent<HookSurface>() : nullptr;
}

void Hero::ForEachItem(SkillTypes skill, bool activeOnly,
                       const std::function<void(CharacterItem&)>& action) const {
    std::vector<CharacterItem*> items;
    // Items are gathered before the action runs, so an action that switches objects on or off does
    // not disturb the walk.
    Owner().GetComponentsInChildren<CharacterItem>(items, !activeOnly);
    // The link between a skill and its item is the object's name, which must equal the enum
    // value's text; a renamed object is silently skipped.
    const std::string name = Engine::EnumUtils<SkillTypes>::ToString(skill);
    for (CharacterItem* item : items)
        if (item->Owner().Name() == name) action(*item);
}

// Uses the first active match and ignores further ones. Returns null when there is none, in which
// case nothing happens.
CharacterItem* Hero::UseItem(SkillTypes skillType, const std::any& data) {
    CharacterItem* found = nullptr;
    ForEachItem(skillType, true, [&found](CharacterItem& item) {
        if (!found) found = &item;
    });
    if (found) found->Use(data);
    return found;
}

void Hero::WithdrawItem(SkillTypes skillType) {
    ForEachItem(skillType, true, [](CharacterItem& item) { item.Withdraw(); });
}

void Hero::Shield() {
    if (HasSkill(SkillTypes::Shield)) UseItem(SkillTypes::Shield);
}

// A shield skill removed while the shield is up fails this test, so the timed call then withdraws
// nothing.
void Hero::Unshield() {
    if (HasSkill(SkillTypes::Shield)) WithdrawItem(SkillTypes::Shield);
}

void Hero::PickTreasure(Engine::SceneObject& treasure, SkillTypes skillType, const std::string& nameToDisplayKey) {
    if (Stridekit::Character* c = character.Get()) c->SetInputEnabled(false);
    // Pick-ups can overlap. With two running, the first to finish lowers the count to 1 and input
    // stays off; the second brings it to 0 and hands input back.
    ++pickUps_;
    // Read once, so the treasure's path is fixed from here and does not follow a hero that is
    // moved meanwhile.
    const Engine::Vec3 at = GetTransform().Position();
    const Engine::Handle<Hero> self(this);
    const Engine::Handle<Engine::SceneObject> item(&treasure);
    Engine::Transform& t = treasure.GetTransform();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The steps run in order: 1 s of rising, the message, a 1 s pause, 0.5 s of sinking into the
    // hero. The skill therefore arrives about 2.5 s after the touch.
    s.AppendCallback([self] {
        if (Hero* me = self.Get(); me && me->character)
            me->character->ForceAnimation(Stridekit::AnimationState::PICKUP, 2.0f);
    });
    s.Append(Engine::Tweens::Move(t, at + Engine::Vec3{0, 1, 0}, 1.0).SetEase(Engine::Ease::OutQuad));
    // The key is captured by copy, since the caller's string may be gone when this runs a second
    // later.
    s.AppendCallback([nameToDisplayKey] {
        if (!nameToDisplayKey.empty()) TreasureTextManager::DisplayMessage(nameToDisplayKey);
    });
    s.AppendInterval(1.0);
    s.Append(Engine::Tweens::Move(t, at + Engine::Vec3{0, 0, 0.5f}, 0.5).SetEase(Engine::Ease::InQuad));
    // Comes before input is released, so the hero already has its new weight when it can move
    // again.
    s.AppendCallback([self, skillType] {
        if (Hero* me = self.Get()) me->ActivateSkill(skillType);
    });
    s.AppendCallback([self] {
        Hero* me = self.Get();
        if (!me) return;
        me->pickUps_ = std::max(0, me->pickUps_ - 1);
        if (me->pickUps_ == 0 && me->character) me->character->SetInputEnabled(true);
    });
    // Destroyed last, because the tweens above still move the treasure's transform.
    s.AppendCallback([item] {
        if (Engine::SceneObject* o = item.Get()) o->GetWorld().Destroy(o);
    });
    // The pick-up belongs to the hero: a scene that ends takes it along.
    s.SetTarget(&Owner());
}

void Hero::ActivateSkill(SkillTypes skillType) {
    // Duplicates are kept: a skill picked up twice is listed twice and weighs twice, and
    // RemoveTreasure takes off one entry and one weight.
    currentSkills.push_back(skillType);
    // Passing false includes inactive items, so an item can be made available while its object is
    // switched off.
    ForEachItem(skillType, false, [](CharacterItem& item) { item.MakeAvailable(); });
    AddWeight();
}

void Hero::RemoveTreasure(SkillTypes skillType) {
    auto it = std::find(currentSkills.begin(), currentSkills.end(), skillType);
    // A skill the hero does not have must leave the weight alone, or the hero would become lighter
    // than its load.
    if (it == currentSkills.end()) return;
    currentSkills.erase(it);
    ForEachItem(skillType, false, [](CharacterItem& item) { item.MakeUnavailable(); });
    RemoveWeight();
}

void Hero::AddWeight() {
    ++weight_;
    ApplyWeight();
}

void Hero::RemoveWeight() {
    --weight_;
    ApplyWeight();
}

void Hero::ApplyWeight() {
    Stridekit::GroundMovement_Digital* ground = groundMovement.Get();
    Stridekit::AirMovement_Variable* air = airMovement.Get();
    // The starting values are read once, before the first change is applied. Reading them again
    // later would take already reduced values as the base and count earlier treasures twice.
    if (!basesRead_) {
        baseSpeed_ = ground ? ground->speed : 0;
        baseMaxJump_ = air ? air->maxJumpHeight : 0;
        basesRead_ = true;
    }
    // Each treasure takes its share off what the scene started with. However many there are, the
    // hero never walks backwards nor jumps below the ground: both stop at zero, and taking a
    // treasure away gives back exactly what it took.
    if (ground) ground->speed = std::max(baseSpeed_ - kSpeedPerTreasure * static_cast<float>(weight_), 0.0f);
    if (air) {
        // Worked out from the base each time. Say the base is 3 and the share 0.5: weight 7 gives
        // -0.5, held at 0, and going back to weight 5 gives 0.5. Adding shares back to the clamped
        // 0 would give 1 instead.
        air->maxJumpHeight = std::max(baseMaxJump_ - kJumpPerTreasure * static_cast<float>(weight_), 0.0f);
        // Stays a fixed span below the maximum until it reaches zero; with a span of 2, a maximum
        // of 1.5 gives a minimum of 0.
        air->minJumpHeight = std::max(air->maxJumpHeight - kJumpSpan, 0.0f);
        // Called last so that it works with both new heights.
        air->RefreshJumpSpeed();
    }
}

void Hero::ItemReleasesControl() {
    // An item that finishes during a pick-up must not unlock the hero early; the last pick-up to
    // end does that.
    if (pickUps_ > 0) return;
    if (Stridekit::Character* c = character.Get()) c->SetInputEnabled(true);
}

void Hero::SaveCheckPoint() { lastCheckPoint = GetTransform().Position(); }

// Moves the hero and nothing else: skills and weight stay. Until the first SaveCheckPoint, the
// target is the serialized lastCheckPoint.
void Hero::Respawn() { GetTransform().SetPosition(lastCheckPoint); }

void Hero::SetVisible(bool visible) {
    if (Engine::SceneObject* items = ItemsContainer.Get()) items->SetActive(visible);
    // The hero's own object stays active while hidden, so the animation is frozen through its
    // speed; showing the hero sets the speed to 1, whatever it was before.
    if (Engine::Animator* a = animator.Get()) a->speed = visible ? 1.0f : 0.0f;
    if (Engine::SpriteRenderer* r = spriteRenderer.Get()) r->SetEnabled(visible);
}

}  // namespace Proto
