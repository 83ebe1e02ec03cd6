#pragma once
#include "engine/ui/Button.hpp"

namespace Brem {

/// The skip button of cinematics: interactable while a skippable cinematic plays (it follows
/// E_SetSkipButton); a click raises E_SkipCinematic and makes it non-interactable at once.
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
    bool visible_ = false;
};

}  // namespace Brem
