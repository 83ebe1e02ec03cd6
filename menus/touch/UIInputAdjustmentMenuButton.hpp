#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class Button;
class UIImage;
}  // namespace Engine

namespace Brem {

/// A button of the adjustment menu: its click acts on the touch-control service, and does
/// nothing on an edition without touch controls.
class UIInputAdjustmentMenuButton : public Engine::Component {
public:
    virtual void OnClick() = 0;

protected:
    void Awake() override { OnWake(); }
    virtual void OnWake();
    Engine::Handle<Engine::Button> button;
};

/// Switches the adjustment mode on (or off, with `activate` false).
class UIInputAdjustmentActivator : public UIInputAdjustmentMenuButton {
public:
    static void Describe(Engine::TypeBuilder<UIInputAdjustmentActivator>& t);
    bool activate = true;
    void OnClick() override;
};

/// Puts the default layout back.
class UIInputAdjustmentResetToDefault : public UIInputAdjustmentMenuButton {
public:
    static void Describe(Engine::TypeBuilder<UIInputAdjustmentResetToDefault>& t);
    void OnClick() override;
};

/// The icon of a control mode.
struct ModeSprites {
    Services::UIInputMode mode = Services::UIInputMode::Bottom;
    Engine::SpriteRef sprite;
    static void Describe(Engine::TypeBuilder<ModeSprites>& t);
};

/// Cycles the control mode and shows the current one's icon.
class UIInputAdjustmentModeSwitcher : public UIInputAdjustmentMenuButton {
public:
    static void Describe(Engine::TypeBuilder<UIInputAdjustmentModeSwitcher>& t);
    Engine::Handle<Engine::UIImage> image;
    std::vector<ModeSprites> modes;
    void OnClick() override;
    int CurrentIndex() const { return currentIndex_; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void ShowIcon(Services::UIInputMode mode);
    int currentIndex_ = 0;
    EventToken dataChanged_ = 0;
    bool subscribed_ = false;
};

/// Gives its button the selection (for keyboard and pad navigation) when the adjustment mode
/// is switched on (`onActive`) or off: the selection is cleared at once and the button takes it
/// in the next frame.
class UIInputAdjustmentHighlightOnEvent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIInputAdjustmentHighlightOnEvent>& t);
    bool onActive = true;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::Button> button_;
};

/// The touch controls' canvas: shown only on editions that have touch controls.
class UIControlsManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIControlsManager>& t);

protected:
    void Awake() override;
};

}  // namespace Brem
