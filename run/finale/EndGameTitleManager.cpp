/*
 * Shows a localized title card by fading a canvas group in, holding it and fading it out again.
 * The static entry forwards to the manager that woke last, and does nothing without one. A single
 * sequence carries the whole card, so a new card first finishes the one before it.
 */
#include "run/finale/EndGameTitleManager.hpp"

#include <algorithm>

#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Brem {

namespace {

Engine::Handle<EndGameTitleManager>& TheInstance() {
    static Engine::Handle<EndGameTitleManager> instance;
    return instance;
}

}  // namespace

void EndGameTitleManager::Describe(Engine::TypeBuilder<EndGameTitleManager>& t) {
    t.Field("text", &EndGameTitleManager::text)
        .Field("fadeInTime", &EndGameTitleManager::fadeInTime)
        .Field("fadeOutTime", &EndGameTitleManager::fadeOutTime)
        .Field("keyTest", &EndGameTitleManager::keyTest)
        .Field("timeTest", &EndGameTitleManager::timeTest);
}

EndGameTitleManager* EndGameTitleManager::Instance() { return TheInstance().Get(); }

void EndGameTitleManager::ShowTitle(const std::string& term, float time) {
    if (EndGameTitleManager* manager = Instance()) manager->DoShowTitle(term, time);
}

void EndGameTitleManager::ShowTestTitle() { DoShowTitle(keyTest, timeTest); }

void EndGameTitleManager::Awake() {
    TheInstance() = Engine::Handle<EndGameTitleManager>(this);
    group_ = GetComponent<Engine::CanvasGroup>();
    if (!group_) group_ = Owner().AddComponent<Engine::CanvasGroup>();
}

// The card starts invisible, and each sequence ends at alpha 0 again.
void EndGameTitleManager::Start() {
    if (Engine::CanvasGroup* group = group_.Get()) group->SetAlpha(0);
}

void EndGameTitleManager::OnDestroy() { sequence_.Kill(); }

void EndGameTitleManager::DoShowTitle(const std::string& term, float time) {
    if (Engine::Localize* label = text.Get()) label->SetTerm(term);
    // Brings a card still showing to its end, so two sequences never drive the same alpha.
    sequence_.Complete();
    Engine::CanvasGroup* group = group_.Get();
    if (!group) return;
    // A card shorter than its two fades holds for no time rather than a negative one.
    const float hold = std::max(0.0f, time - (fadeInTime + fadeOutTime));
    sequence_ = Engine::Tweens::NewSequence();
    sequence_.Append(Engine::Tweens::Fade(*group, 1, fadeInTime))
        .AppendInterval(hold)
        .Append(Engine::Tweens::Fade(*group, 0, fadeOutTime));
    sequence_.SetTarget(this);
}

}  // namespace Brem
