/*
 * Lets the player leaf through the available skins with a pair of arrows while the wardrobe holds
 * the controls. Taking control swaps in the open picture and then grows the arrows; a press steps
 * currentSkinIndex and hands the skin at that place to the skin service; giving control back
 * shrinks the arrows and settles a promise once they are gone. The arrows' transforms are shared
 * by all these animations, so each new one first kills what still runs on them.
 */
#include "skins/skins/SkinWardrobe.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "skins/skins/SkinComponent.hpp"

namespace Brem {

namespace {
constexpr double kArrowScaleTime = 0.35;
constexpr double kNudgeTime = 0.125;
constexpr float kNudge = 0.125f;
constexpr float kArrowX = 0.5f, kArrowY = 1.25f;
}  // namespace

void SkinWardrobe::Describe(Engine::TypeBuilder<SkinWardrobe>& t) {
    t.Field("leftArrow", &SkinWardrobe::leftArrow)
        .Field("rightArrow", &SkinWardrobe::rightArrow)
        .Field("openSprite", &SkinWardrobe::openSprite)
        .Field("closedSprite", &SkinWardrobe::closedSprite)
        .Field("heroSkinComponent", &SkinWardrobe::heroSkinComponent)
        .Field("currentSkinIndex", &SkinWardrobe::currentSkinIndex);
}

std::shared_ptr<Services::IHeroSkinsService> SkinWardrobe::SkinService() {
    return Core::Get<Services::IHeroSkinsService>();
}

void SkinWardrobe::Awake() {
    Pilotable::Awake();
    spriteRenderer_ = Engine::Handle<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
    // The arrows are hidden by a scale of zero, which AfterGetControl later grows to 1. Either
    // arrow may be unset.
    for (Engine::SceneObject* arrow : {leftArrow.Get(), rightArrow.Get()})
        if (arrow) arrow->GetTransform().SetLocalScale({0, 0, 0});
}

void SkinWardrobe::Start() {
    Pilotable::Start();
    SetSkinIndex();
}

void SkinWardrobe::SetSkinIndex() {
    // Start runs this so that the first press steps from the skin already worn. When that skin is
    // not listed the index is 0, and a right press then picks place 1.
    const int index = GetSkinIndex(SkinService()->Current().ID);
    currentSkinIndex = index == -1 ? 0 : index;
}

int SkinWardrobe::GetSkinIndex(std::uint64_t skinID) const {
    const auto& available = SkinService()->AllAvailable();
    for (int i = 0; i < static_cast<int>(available.Count()); ++i)
        if (available[i].ID == skinID) return i;
    return -1;
}

void SkinWardrobe::SetSkinByIndex(int newIndex) {
    auto skins = SkinService();
    const auto& available = skins->AllAvailable();
    const int n = static_cast<int>(available.Count());
    if (n == 0) return;  // nothing to put on (every slot lists at least the normal skin)
    // This wraps to the far end and is no modulo: with 3 skins, -1 gives 2 and 3 gives 0, but 7
    // gives 0 as well.
    if (newIndex < 0) newIndex = n - 1;
    else if (newIndex >= n) newIndex = 0;
    currentSkinIndex = newIndex;
    skins->Set(available[newIndex]);
}

void SkinWardrobe::Show(const Engine::SpriteRef& sprite) {
    // Without a live renderer the wardrobe still works, only its picture stays the same.
    if (Engine::SpriteRenderer* renderer = spriteRenderer_.Get()) renderer->sprite = sprite;
}

Engine::Promise<void> SkinWardrobe::BeforeGetControl() {
    Engine::Console::Info("Wardrove opened");
    Show(openSprite);
    return Engine::Promise<void>::Resolved();
}

void SkinWardrobe::AfterGetControl() {
    for (Engine::SceneObject* arrow : {leftArrow.Get(), rightArrow.Get()}) {
        if (!arrow) continue;
        // A closing animation may still be shrinking the arrow when the wardrobe is opened again,
        // and the two would pull the scale in opposite directions.
        Engine::Tweens::KillTarget(arrow->GetTransform());
        Engine::Tweens::Scale(arrow->GetTransform(), 1.0f, kArrowScaleTime).SetEase(Engine::Ease::OutBack);
    }
}

void SkinWardrobe::Nudge(Engine::SceneObject* arrow, float restX, float by) {
    if (!arrow) return;
    Engine::Transform& t = arrow->GetTransform();
    Engine::Tweens::KillTarget(t);
    // The move below is relative, so it must start from the resting place. Without this reset, a
    // press during a nudge would start from wherever the killed one stopped, and the arrow would
    // drift.
    t.SetLocalPosition({restX, kArrowY, 0});
    // Two yoyo loops are one way out and one way back: the right arrow goes from 0.5 to 0.625 and
    // returns, 0.125 seconds each way.
    Engine::Tweens::LocalMoveX(t, by, kNudgeTime).SetRelative().SetLoops(2, Engine::LoopType::Yoyo);
}

void SkinWardrobe::OnLeftPressed() {
    SetSkinByIndex(currentSkinIndex - 1);
    Nudge(leftArrow.Get(), -kArrowX, -kNudge);
}

void SkinWardrobe::OnRightPressed() {
    SetSkinByIndex(currentSkinIndex + 1);
    Nudge(rightArrow.Get(), kArrowX, kNudge);
}

Engine::Promise<void> SkinWardrobe::BeforeReturnControl() {
    Engine::Console::Info("Wardrove closed");
    Show(closedSprite);
    Engine::Promise<void> closed;
    Engine::SceneObject* left = leftArrow.Get();
    Engine::SceneObject* right = rightArrow.Get();
    for (Engine::SceneObject* arrow : {left, right})
        if (arrow) Engine::Tweens::KillTarget(arrow->GetTransform());
    // Nothing waits for the right arrow: it shrinks for the same time as the left one, whose end
    // settles the promise.
    if (right) Engine::Tweens::Scale(right->GetTransform(), 0.0f, kArrowScaleTime).SetEase(Engine::Ease::InBack);
    // With no left arrow there is no animation to settle the promise, so it is resolved here;
    // otherwise whoever waits for the closing would wait for ever.
    if (!left) {
        closed.Resolve();
        return closed;
    }
    Engine::Tweens::Scale(left->GetTransform(), 0.0f, kArrowScaleTime)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([closed]() mutable { closed.Resolve(); });
    return closed;
}

}  // namespace Brem
