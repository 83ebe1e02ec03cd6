#pragma once
#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Button;
class CanvasGroup;
class Localize;
class TweenAnimation;
}  // namespace Engine

namespace Brem {

/// One button of a confirmation panel: what it does and its label's term.
struct PopupPanelButton {
    std::function<void()> action;
    std::string labelKey;
};

/// What a confirmation panel asks and answers.
struct PopupPanelData {
    PopupPanelButton accept;
    PopupPanelButton cancel;
    std::string descriptionKey;
};

/// The confirmation panel: a description with accept and cancel buttons. Cancel runs its
/// action and closes the panel; accept runs its action and leaves the panel to its caller.
class PopupPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PopupPanel>& t);

    Engine::Handle<Engine::TweenAnimation> tween;
    Engine::Handle<Engine::Button> cancelButton;
    Engine::Handle<Engine::Button> acceptButton;
    Engine::Handle<Engine::Localize> acceptText;
    Engine::Handle<Engine::Localize> cancelText;
    Engine::Handle<Engine::Localize> description;

    /// Writes the terms and binds the buttons to the record's actions. Setting it again replaces
    /// the actions; the buttons keep one listener each.
    void SetData(PopupPanelData data);
    /// Plays the show animation from the start, makes the panel answer input and selects the
    /// cancel button (the safe choice has the focus).
    void Display();
    /// What a click of the cancel button does.
    void Cancel();

protected:
    void Awake() override;

private:
    void OnCancelClicked();
    void SetInteractable(bool on);

    Engine::CanvasGroup* canvasGroup_ = nullptr;
    PopupPanelData data_;
    bool listening_ = false;
};

}  // namespace Brem
