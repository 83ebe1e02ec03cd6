#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Localize;
}  // namespace Engine

namespace Brem {

namespace Services {
class IInputService;
struct ButtonLayout;
}  // namespace Services

/// Labels the four face buttons of a gamepad picture with the actions of the current gamepad
/// layout, and follows every change of it.
class ControllerButtonLayoutView : public Engine::Component {
public:
    static constexpr const char* LOCALIZATION_PATH = "ui/options/controls/{0}";

    Engine::Handle<Engine::Localize> topButton;
    Engine::Handle<Engine::Localize> rightButton;
    Engine::Handle<Engine::Localize> leftButton;
    Engine::Handle<Engine::Localize> bottomButton;

    /// The term of an action's label ("ui/options/controls/" and the action in lower case).
    static std::string TermOf(const std::string& action);
    void SetLayout(const Services::ButtonLayout& layout);

    static void Describe(Engine::TypeBuilder<ControllerButtonLayoutView>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Services::IInputService> input_;
    EventToken token_ = 0;
};

}  // namespace Brem
