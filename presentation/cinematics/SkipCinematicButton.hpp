#pragma once
#include "engine/ui/Button.hpp"

namespace Brem {

/// The skip button of cinematics: interactable while a skippable cinematic plays (it follows
/// E_SetSkipButton); a click (or the submit key while it is selected) raises E_SkipCinematic and
/// makes it non-interactable at once. A CanvasGroup on its object hides it while it is not
/// interactable.
class SkipCinematicButton : public Engine::Button {
public:
    static void Describe(Engine::TypeBuilder<SkipCinematicButton>&) {}

    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    void ShowButton(bool visible) { SetVisible(visible); }
    void TriggerSkipCinematicEvent();

protected:
    void Awake() override;

private:
    void ShowLook();

    bool visible_ = false;
};

}  // namespace Brem
