#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Button;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class PauseMenuController;

/// A page of the pause menu. Its object's active flag is whether it shows; when it comes up it
/// selects its button.
class PauseMenuElement : public Engine::Component {
public:
    Engine::Handle<Engine::Button> selectedButton;

    static void Describe(Engine::TypeBuilder<PauseMenuElement>& t);

    virtual bool Displayed() const;
    virtual void SetDisplayed(bool displayed);
    virtual void Setup(PauseMenuController& controller) = 0;

protected:
    void OnEnable() override;
};

/// The pause menu's main page, with its continue (cancel) and exit (confirm) buttons.
class PauseMainElement : public PauseMenuElement {
public:
    Engine::Handle<Engine::Button> cancelButton;
    Engine::Handle<Engine::Button> confirmButton;

    static void Describe(Engine::TypeBuilder<PauseMainElement>& t);

    void Setup(PauseMenuController&) override {}
};

}  // namespace Brem
