#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class CanvasGroup;
class RectTransform;
class UIImage;
}  // namespace Engine

namespace Brem {

/// A panel over a shadow, shown by sliding down into place and fading in, and hidden by the
/// reverse.
class PopupController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PopupController>& t);

    Engine::Handle<Engine::UIImage> backgroundShadow;
    Engine::Handle<Engine::RectTransform> panel;

    void Show();
    void Hide();

    Engine::Vec2 OriginalPanelPosition() const { return originalPanelPosition_; }

protected:
    void Awake() override;

private:
    Engine::Vec2 originalPanelPosition_;
    Engine::CanvasGroup* panelCanvasGroup_ = nullptr;
};

}  // namespace Brem
