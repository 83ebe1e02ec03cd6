#pragma once
#include "engine/Object.hpp"
#include "engine/ui/Selectable.hpp"

namespace Brem {

/// A selectable whose up, down, left and right neighbours are set in code; a direction left
/// unset falls back to the automatic navigation. It also takes pointer clicks.
class CustomSelectable : public Engine::Selectable, public Engine::IPointerClickHandler {
public:
    Engine::Handle<Engine::Selectable> upSelectable;
    Engine::Handle<Engine::Selectable> downSelectable;
    Engine::Handle<Engine::Selectable> leftSelectable;
    Engine::Handle<Engine::Selectable> rightSelectable;

    Engine::Selectable* FindSelectableOnUp() override;
    Engine::Selectable* FindSelectableOnDown() override;
    Engine::Selectable* FindSelectableOnLeft() override;
    Engine::Selectable* FindSelectableOnRight() override;
    void OnPointerClick(Engine::PointerEventData& e) override { (void)e; }
};

}  // namespace Brem
