/*
 * Listens for progression changes from Awake until OnDestroy and, at each one, asks the service
 * about the listed goals before recolouring the sprite.
 */
#include "run/optional/OptionalProgressionGameplayHint.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

void OptionalProgressionGameplayHint::Awake() {
    renderer_ = GetComponent<Engine::SpriteRenderer>();
    progression_ = Core::Get<Services::IProgressionService>();
    progressionChanged_ = progression_->AddOnProgressionValueChanged([this](int v) { Refresh(v); });
}

void OptionalProgressionGameplayHint::Start() { Refresh(); }

void OptionalProgressionGameplayHint::OnDestroy() {
    // The listener captures `this`, so it must be removed before the component is gone.
    if (progression_) progression_->RemoveOnProgressionValueChanged(progressionChanged_);
}

void OptionalProgressionGameplayHint::Refresh(int) {
    auto optional = Core::Get<Services::IOptionalProgressionService>();
    // The first locked id ends the check; an empty list passes it and takes the colour at once.
    for (const std::string& id : ids)
        if (!optional->IsUnlocked(id)) return;
    if (renderer_) renderer_->color = unlockedColor;
}

}  // namespace Brem
