/*
 * Runs a show that its own tween animations push forward: Start hangs a callback on the animations
 * of the four looping steps, and the end of one animation picks the next step through NextStep.
 * Each round draws one sprite out of the list at random, and an empty list leads to End, which
 * gets no callback, so the loop stops there. The item's own sequence in sacrifice_ runs beside the
 * Sacrifice animation and does not decide when that step ends.
 */
#include "world/setpieces/SacrificeEveryItemLogic.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

void SacrificeEveryItemLogic::Describe(Engine::TypeBuilder<SacrificeEveryItemLogic>& t) {
    using S = SacrificeEveryItemLogic;
    t.Field("sacrificeSpriteRenderer", &S::sacrificeSpriteRenderer)
        .Field("sacrificeMaxDistance", &S::sacrificeMaxDistance)
        .Field("sacrificeTime", &S::sacrificeTime)
        .Field("delayBetweenSacrificeAnimation", &S::delayBetweenSacrificeAnimation)
        .Field("finalScaleItem", &S::finalScaleItem)
        .Field("sacrificeSteps", &S::sacrificeSteps)
        .Field("spritesToSacrifice", &S::spritesToSacrifice)
        .Field("currentStep", &S::currentStep);
}

Engine::TweenAnimation* SacrificeEveryItemLogic::StepAnimation(SacrificeItemStates step) const {
    const auto it = sacrificeSteps.find(step);
    return it != sacrificeSteps.end() ? it->second.Get() : nullptr;
}

void SacrificeEveryItemLogic::Start() {
    Engine::Handle<SacrificeEveryItemLogic> self(this);
    // The callback keeps a handle and not the bare pointer, so an animation that outlives this
    // component does nothing. A step without an animation gets no callback, and the loop halts on
    // reaching it.
    auto hook = [this, self](SacrificeItemStates step, std::function<void(SacrificeEveryItemLogic&)> then) {
        if (Engine::TweenAnimation* animation = StepAnimation(step))
            animation->onComplete.push_back([self, then] {
                if (SacrificeEveryItemLogic* logic = self.Get()) then(*logic);
            });
    };
    hook(SacrificeItemStates::GoToInside, [](SacrificeEveryItemLogic& l) { l.PrepareSacrifice(); });
    hook(SacrificeItemStates::Sacrifice, [](SacrificeEveryItemLogic& l) { l.NextStep(SacrificeItemStates::GoToOutside); });
    hook(SacrificeItemStates::GoToOutside, [](SacrificeEveryItemLogic& l) { l.NextStep(SacrificeItemStates::Wait); });
    hook(SacrificeItemStates::Wait, [](SacrificeEveryItemLogic& l) { l.NextStep(SacrificeItemStates::GoToInside); });
    // The callbacks are hung first, so the end of the very first animation is already heard.
    NextStep(currentStep);
    if (Engine::SpriteRenderer* renderer = sacrificeSpriteRenderer.Get()) renderer->GetTransform().SetLocalScale({0, 0, 0});
}

void SacrificeEveryItemLogic::NextStep(SacrificeItemStates step) {
    // Switching off comes before switching on: when both steps are the same, as in Start, the
    // object still ends up shown.
    if (Engine::TweenAnimation* current = StepAnimation(currentStep)) current->Owner().SetActive(false);
    if (Engine::TweenAnimation* next = StepAnimation(step)) {
        next->Owner().SetActive(true);
        next->Restart();
    }
    currentStep = step;
}

void SacrificeEveryItemLogic::PrepareSacrifice() {
    Engine::SpriteRenderer* renderer = sacrificeSpriteRenderer.Get();
    // The check comes after the entrance, so two sprites give two full rounds and a third entrance
    // that goes to End.
    if (spritesToSacrifice.empty() || !renderer) {
        NextStep(SacrificeItemStates::End);
        return;
    }
    SetNextSprite();
    SacrificeItemBehaviour(*renderer);
    NextStep(SacrificeItemStates::Sacrifice);
}

void SacrificeEveryItemLogic::SetNextSprite() {
    Engine::SpriteRenderer* renderer = sacrificeSpriteRenderer.Get();
    if (spritesToSacrifice.empty() || !renderer) return;
    const int count = static_cast<int>(spritesToSacrifice.size());
    // With four sprites a draw of 0.6 gives 2.4, so index 2; the clamp keeps a draw of exactly 1
    // from pointing past the last sprite.
    const int index = std::min(count - 1, static_cast<int>(WorldRandom::Range(0, 1) * count));
    renderer->sprite = spritesToSacrifice[static_cast<size_t>(index)];
    spritesToSacrifice.erase(spritesToSacrifice.begin() + index);
}

void SacrificeEveryItemLogic::SacrificeItemBehaviour(Engine::SpriteRenderer& spriteRenderer) {
    // Whole degrees from 0 to 179 keep the sine from going negative, so the item flies sideways or
    // up in local space. At 90 degrees and distance 3 it ends at about (0, 3).
    const float degrees = std::floor(WorldRandom::Range(0, 179.999f));
    const float radians = degrees * 3.14159265f / 180;
    const Engine::Vec3 end{std::cos(radians) * sacrificeMaxDistance, std::sin(radians) * sacrificeMaxDistance, 0};
    spriteRenderer.color = Engine::Color::White();
    Engine::Transform& t = spriteRenderer.GetTransform();
    t.SetLocalPosition({0, 0, 0});
    // An unfinished earlier flight would otherwise move the same transform at the same time.
    sacrifice_.Kill();
    sacrifice_ = Engine::Tweens::NewSequence();
    sacrifice_.Append(Engine::Tweens::Scale(t, finalScaleItem, 0.3 * sacrificeTime).SetEase(Engine::Ease::OutBack));
    sacrifice_.AppendInterval(delayBetweenSacrificeAnimation);
    sacrifice_.Append(Engine::Tweens::LocalMove(t, end, 0.7 * sacrificeTime).SetEase(Engine::Ease::InQuad));
    // The fade starts with the flight, waits and ends with it. For a time of 1 and a delay of 0.2:
    // growth 0 to 0.3, flight 0.5 to 1.2, fade 0.7 to 1.2.
    sacrifice_.Join(Engine::Tweens::Fade(spriteRenderer, 0, 0.5 * sacrificeTime).SetDelay(0.2 * sacrificeTime));
    Engine::Transform* target = &t;
    Engine::Handle<Engine::SpriteRenderer> handle(&spriteRenderer);
    sacrifice_.OnComplete([handle, target] {
        // Zero scale hides the item and lets the next round grow from nothing.
        if (handle.Get()) target->SetLocalScale({0, 0, 0});
    });
}

}  // namespace Brem
