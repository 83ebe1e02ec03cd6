#pragma once
#include <array>
#include <string>

#include "character/input/ButtonState.hpp"
#include "character/input/Input.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit {
class EscapeKeyHandler;
}

namespace Stridekit::Extras {

class UIBasicMenu;
class UIMenuItem_SwitchInputType;

/// Rebinds one key or axis of the character input: confirming starts a capture (after a short
/// delay, so the confirming press is not taken) that binds the next key pressed, or for an axis
/// the stick pushed one way and then the other (the second push decides whether the axis is
/// reversed). Escape cancels. With RESTORE_DEFAULT_KEYS it reloads the stored default bindings.
class UIMenuItem_KeyConfig : public UIMenuItem {
public:
    static constexpr float checkForKeyDelayTime = 0.1f;
    /// The engine's controller axes examined while capturing an axis.
    static const std::array<std::string, 16> axisList;

    KeyType keyType = KeyType::UP;
    int actionKeyNumber = 0;
    Engine::Handle<Stridekit::Input> input;

    bool CheckingForKey() const { return checkingForKey; }

    std::string Title() override;
    std::string ExtraInfo() override;
    bool IsActive() override;
    void DoAction() override;

    static void Describe(Engine::TypeBuilder<UIMenuItem_KeyConfig>& t) {
        t.Field("keyType", &UIMenuItem_KeyConfig::keyType)
            .Field("actionKeyNumber", &UIMenuItem_KeyConfig::actionKeyNumber)
            .Field("input", &UIMenuItem_KeyConfig::input);
    }

protected:
    void Start() override;
    void Update() override;

    virtual void CheckForKey();
    virtual void CheckForAxis();

    bool checkingForKey = false;
    float upLeftValue = 0;
    float checkForKeyDelayTimer = 0;
    Engine::Handle<UIBasicMenu> menu;
    Engine::Handle<UIMenuItem_SwitchInputType> switchInputMenuItem;
    Engine::Handle<EscapeKeyHandler> escHandler;

private:
    bool IsAxisKind() const { return keyType == KeyType::VERTICAL_AXIS || keyType == KeyType::HORIZONTAL_AXIS; }
    /// Capturing ends: the menu shows the bindings and takes input again.
    void EndCapture();
    void SetEscapeHandlerEnabled(bool enabled);

    bool enableEscapeHandler_ = false;
};

}  // namespace Stridekit::Extras
