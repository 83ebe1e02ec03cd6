/*
 * Finds a huggable target ahead of the hero and plays a timed sequence that carries the hero over
 * to it. OnUse asks FindTarget for a collider; with none it plays the failure sound and pose and
 * stops there. Otherwise it saves the character's collision masks, falling limit and sprite order,
 * overrides them, and builds the sequence. The callback at the sequence's end puts everything back
 * and allows pausing again. The callbacks work on handles and copied values, since the item or the
 * target may be gone before they run.
 */
#include "run/items/CharacterItem_MrHugs.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "character/core/AnimationState.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

using Services::IHuggable;
using Stridekit::AnimationState;

namespace {

void SetPauseDisabled(bool disabled) {
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(disabled);
}

}  // namespace

void CharacterItem_MrHugs::Describe(Engine::TypeBuilder<CharacterItem_MrHugs>& t) {
    t.Field("hugHeight", &CharacterItem_MrHugs::hugHeight)
        .Field("validHugDuration", &CharacterItem_MrHugs::validHugDuration)
        .Field("failedHugDuration", &CharacterItem_MrHugs::failedHugDuration)
        .Field("failedHugSound", &CharacterItem_MrHugs::failedHugSound)
        .Field("validHugSound", &CharacterItem_MrHugs::validHugSound)
        .Field("hearthParticle", &CharacterItem_MrHugs::hearthParticle)
        .Field("collisionMask", &CharacterItem_MrHugs::collisionMask)
        .Field("maxHugDistance", &CharacterItem_MrHugs::maxHugDistance)
        .Field("hugOffset", &CharacterItem_MrHugs::hugOffset);
}

void CharacterItem_MrHugs::Heart(Engine::Vec3 at) const {
    if (!hearthParticle) return;
    Engine::SceneObject* fx = Engine::Templates::Instantiate(*hearthParticle, nullptr, at);
    // The effect is left in the world without a parent, so it has to be removed here, after three
    // seconds.
    GetWorld().Destroy(fx, 3);
}

// Returns the first collider that passes every test, in the order the overlap query delivers them,
// which need not be the nearest. Distances are measured from the centre, which OnUse puts
// hugOffset ahead of the hero, and not from the hero itself.
Engine::Collider2D* CharacterItem_MrHugs::FindTarget(Engine::Vec2 centre, float facing) const {
    std::vector<Engine::Collider2D*> found;
    Engine::Physics2D::OverlapBoxAll(centre, {2 * maxHugDistance - 1, 3}, 0, Engine::AllLayers, found);
    for (Engine::Collider2D* c : found) {
        if (!c) continue;
        const Engine::Vec2 v = c->GetTransform().Position2D() - centre;
        // The sign of the horizontal offset must match the facing of 1 or -1; a collider exactly
        // level with the centre yields 0 and is passed over.
        if ((v.x > 0 ? 1.0f : v.x < 0 ? -1.0f : 0.0f) != facing) continue;
        // With a maxHugDistance of 6, a target has to be less than 6 away sideways and less than 3
        // up or down.
        if (!(std::abs(v.x) < maxHugDistance) || !(std::abs(v.y) < maxHugDistance * 0.5f)) continue;
        IHuggable* huggable = c->GetComponentInParent<IHuggable>();
        if (!huggable) continue;
        // A huggable that cannot be reached through obstacles needs a clear line: any hit on
        // collisionMask between the centre and the collider rules it out, and the search goes on.
        if (!huggable->CanPassObstacles()) {
            const float length = std::sqrt(v.x * v.x + v.y * v.y);
            if (length > 0 && Engine::Physics2D::Raycast(centre, v * (1 / length), length, collisionMask).Collider())
                continue;
        }
        return c;
    }
    return nullptr;
}

void CharacterItem_MrHugs::OnUse(const std::any&) {
    Hero* hero = OwnerHero();
    if (!hero) return;
    Heart(GetTransform().Position() + Engine::Vec3{0, 0.5f, 0});
    Stridekit::Character* character = hero->GetCharacter();
    const float f = hero->FacingScaleX() < 0 ? -1.0f : 1.0f;
    const Engine::Vec3 from = hero->GetTransform().Position();
    const Engine::Vec2 centre = from.xy() + Engine::Vec2{f * hugOffset, 0};
    Engine::Collider2D* found = FindTarget(centre, f);
    IHuggable* huggable = found ? found->GetComponentInParent<IHuggable>() : nullptr;
    Engine::SceneObject* target = huggable ? huggable->HugTarget() : nullptr;
    if (!target) {
        if (Engine::AudioSource* sound = failedHugSound.Get()) sound->Play();
        // Both outcomes set actionDuration for this use; here it is the fixed short one, and
        // nothing of the hero has been overridden yet.
        actionDuration = failedHugDuration;
        if (character) character->ForceAnimation(AnimationState::IDLE_BALANCE, actionDuration);
        return;
    }
    // The collider stays off until the closing callback, which also sends the matching OnHugEnd.
    found->SetEnabled(false);
    target->SendMessage("OnHugStart");
    Engine::Console::Info("Found hug target: " + target->Name());
    const Engine::Vec3 to = target->GetTransform().Position();
    // The hero stops 0.25 short of the target, and each unit of way adds a second. A target 2.25
    // away gives L = 2 and, with a validHugDuration of 2, an actionDuration of 4.
    const float L = std::abs(to.x - from.x) - 0.25f;
    actionDuration = L + validHugDuration;
    const float D = actionDuration;
    if (character) character->ForceAnimation(AnimationState::GLIDE, D);
    SetPauseDisabled(true);
    if (Engine::AudioSource* sound = validHugSound.Get()) sound->Play();

    // Through everything and without falling for the hug's length.
    if (character) {
        // The values have to be saved before they are zeroed, or the closing callback would
        // restore zeros.
        previousGeometryLayers = character->geometryLayerMask;
        previousPassthroughLayers = character->passthroughLayerMask;
        previousLayerMask = character->layerMask;
        previousTerminalVelocity = character->terminalVelocity;
        character->geometryLayerMask = 0;
        character->passthroughLayerMask = 0;
        character->layerMask = 0;
        character->terminalVelocity = 0;
    }
    Engine::SpriteRenderer* sprite = hero->Sprite();
    const int previousOrder = sprite ? sprite->sortingOrder : 0;
    if (sprite) sprite->sortingOrder = SortingOrderDuringHug;

    // The hug belongs to the hero: it plays out (and puts the hero back) even when the item is
    // lost meanwhile.
    Engine::Handle<CharacterItem_MrHugs> self(this);
    Engine::Handle<Hero> heroHandle(hero);
    Engine::Handle<Engine::SceneObject> targetHandle(target);
    Engine::Handle<Engine::Collider2D> targetCollider(found);
    Engine::Handle<Engine::SpriteRenderer> spriteHandle(sprite);
    Engine::Handle<Stridekit::Character> characterHandle(character);
    // Copies for the closing callback, which cannot read the item's fields once the item is gone.
    const int geometry = previousGeometryLayers, passthrough = previousPassthroughLayers, mask = previousLayerMask;
    const float terminal = previousTerminalVelocity;
    const bool hadCharacter = character != nullptr;
    const Engine::Vec3 itemAt = GetTransform().Position();
    Engine::Transform& h = hero->GetTransform();
    const float endX = from.x + f * L;
    const float endY = to.y + 0.125f;
    // With D = 4, the hero moves sideways during seconds 0 to 2, rises during the first of them
    // and comes down during the second, then stays with the target from 2 to 4. The top of the arc
    // is hugHeight above the higher of the two starting positions.
    hug_ = Engine::Tweens::NewSequence();
    hug_.SetTarget(hero);
    hug_.Insert(0, Engine::Tweens::MoveX(h, endX, D * 0.5).SetEase(Engine::Ease::Linear));
    hug_.Insert(0, Engine::Tweens::MoveY(h, std::max(from.y + hugHeight, to.y + hugHeight), D * 0.25)
                       .SetEase(Engine::Ease::OutQuad));
    hug_.Insert(D * 0.25, Engine::Tweens::MoveY(h, endY, D * 0.25).SetEase(Engine::Ease::InQuad));
    // Moving to the point already reached holds the hero in place for the second half.
    hug_.Insert(D * 0.5, Engine::Tweens::Move(h, {endX, endY, from.z}, D * 0.5));
    // The interface pointer cannot tell whether its object still exists, so a handle to the same
    // object as a component is kept beside it and checked before the call.
    hug_.InsertCallback(D * 0.25,
                        [huggableHost = Engine::Handle<Engine::Component>(dynamic_cast<Engine::Component*>(huggable)),
                         huggable, isComponent = dynamic_cast<Engine::Component*>(huggable) != nullptr] {
                            if (!isComponent || huggableHost.Get()) huggable->Hug();
                        });
    hug_.InsertCallback(D * 0.5, [self, characterHandle, targetHandle, itemAt, D] {
        if (Stridekit::Character* c = characterHandle.Get()) c->ForceAnimation(AnimationState::GRAB, D * 0.5f);
        CharacterItem_MrHugs* item = self.Get();
        Engine::SceneObject* t = targetHandle.Get();
        // The heart appears halfway between the item's position at the start of the hug and the
        // target's present one, half a unit up: x = 0 and x = 4 give x = 2.
        if (item && t) item->Heart((itemAt + t->GetTransform().Position()) * 0.5f + Engine::Vec3{0, 0.5f, 0});
    });
    // Each handle is checked on its own, so losing the target or the sprite does not keep the
    // character from getting its masks and falling limit back.
    hug_.InsertCallback(D, [spriteHandle, previousOrder, targetCollider, targetHandle, characterHandle, hadCharacter,
                            geometry, passthrough, mask, terminal] {
        if (Engine::SpriteRenderer* s = spriteHandle.Get()) s->sortingOrder = previousOrder;
        if (Engine::Collider2D* c = targetCollider.Get()) c->SetEnabled(true);
        if (Engine::SceneObject* t = targetHandle.Get()) t->SendMessage("OnHugEnd");
        if (Stridekit::Character* c = characterHandle.Get(); c && hadCharacter) {
            c->geometryLayerMask = geometry;
            c->passthroughLayerMask = passthrough;
            c->layerMask = mask;
            c->terminalVelocity = terminal;
        }
        SetPauseDisabled(false);
    });
}

}  // namespace Brem
