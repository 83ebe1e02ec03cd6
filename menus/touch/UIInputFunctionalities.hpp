#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "menus/touch/UIInputEventReceiver.hpp"
#include "menus/touch/UIInputInactivityDetector.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class CanvasGroup;
}

namespace Brem {

/// A control group that stops and resumes taking touches on the service's requests. On an
/// edition without touch controls its object is switched off and it listens to nothing.
class UIInputFunctionalities
    : public UIInputEventReceiver<Services::E_UIInputFunctionality, Services::UIInputFunctionality> {
public:
    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    void OnWake() override;
    virtual void OnAwake() {}
    Services::UIInputFunctionality GetKeyFromEvent(const Services::E_UIInputFunctionality& e) const override {
        return e.functionality;
    }
    Services::UIInputType GetInputTypeFromEvent(const Services::E_UIInputFunctionality& e) const override {
        return e.inputType;
    }
    void FillEventDictionary(std::map<Services::UIInputFunctionality, std::function<void()>>& events) override;
};

/// The movement axis and the action buttons: taking touches or not.
class UIControlsFunctionalities : public UIInputFunctionalities {
public:
    static void Describe(Engine::TypeBuilder<UIControlsFunctionalities>& t);
    Services::UIInputType InputType() const override { return Services::UIInputType::Controls; }
    void Enable() override;
    void Disable() override;

protected:
    void OnWake() override;

private:
    Engine::Handle<Engine::CanvasGroup> canvasGroup_;
};

/// The on-screen pause button: hidden in gamepad mode, and more visible after a moment without
/// input (it fades in on inactivity and out again at the next input).
class UIPauseFunctionalities : public UIInputFunctionalities {
public:
    static void Describe(Engine::TypeBuilder<UIPauseFunctionalities>& t);
    Services::UIInputType InputType() const override { return Services::UIInputType::Pause; }
    void Enable() override {}
    void Disable() override {}

    UIInputInactivityDetector inactivityDetector;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    EventToken dataChanged_ = 0;
    bool subscribed_ = false;
};

}  // namespace Brem
