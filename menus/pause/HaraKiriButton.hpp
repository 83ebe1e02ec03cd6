#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Button;
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class PauseMenuController;

/// The pause menu's self-destruction: shown once the hero has carried the sword, it ends the run
/// with the suicide ending. Once shown it stays in its place; without the sword it is only
/// switched off, and comes back where it was.
class HaraKiriButton : public Engine::Component {
public:
    Engine::Handle<PauseMenuController> pauseMenu;
    /// Where the button waits, hidden, from its shown place.
    Engine::Vec2 originOffset{99, 0};
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::RectTransform> rectTransform;

    static void Describe(Engine::TypeBuilder<HaraKiriButton>& t);

    bool AvailableToDisplay() const { return avaliableToDisplay_; }
    void SetAvailableToDisplay(bool available);
    bool Displayed() const { return displayed_; }
    Engine::Vec2 TargetPosition() const { return targetPosition_; }

protected:
    void Start() override { Initialize(); }

private:
    void Initialize();
    void TryDisplay();

    bool displayed_ = false;
    bool initialized_ = false;
    Engine::Vec2 targetPosition_{};
    bool avaliableToDisplay_ = false;
};

}  // namespace Brem
