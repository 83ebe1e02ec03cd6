#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Opens the options menu over another screen. `Open` is what every screen calls; the
/// component does it for a screen made of scene data (the kit's pause menu sends it the
/// message "OpenOptions"), and keeps that screen's own menu from reading the player's input
/// until the options close.
class OptionsMenuOpener : public Engine::Component {
public:
    /// The screen's menu (a kit menu component) that waits while the options are open.
    Engine::Handle<Engine::Component> menu;
    /// The screen the options were opened over: when it goes away (the game is unpaused by its
    /// own key), the options it opened close with it.
    Engine::Handle<Engine::SceneObject> screen;

    /// Shows the options menu; `onClosed` runs once, when it next closes (after the databases
    /// were persisted). Nothing happens while the menu is already shown.
    static void Open(std::function<void()> onClosed = {});
    /// The options menu is showing.
    static bool IsOpen();

    void OpenOptions();

    static void Describe(Engine::TypeBuilder<OptionsMenuOpener>& t);

protected:
    void Update() override;

private:
    bool opened_ = false;
};

}  // namespace Brem
