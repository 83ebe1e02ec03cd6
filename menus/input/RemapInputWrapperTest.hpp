#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}
namespace Stridekit::Wrappers {
class RemapInputWrapper;
}

namespace Brem {

/// A developer's bench for the input map: logs what the mapped input source of its object reads
/// every frame while `debugInputWrapper` is set, and the key names of each new keyboard layout.
class RemapInputWrapperTest : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RemapInputWrapperTest>& t);

    bool debugInputWrapper = false;
    Services::KeyboardTypes keyboardType = Services::KeyboardTypes::ZX;
    Services::JoystickTypes joystickType = Services::JoystickTypes::TypeA;

    /// For scene wiring: write the input service's layouts.
    void OnKeyboardTypeChanged(Services::KeyboardTypes type);
    void OnJoystickTypeChanged(Services::JoystickTypes type);
    /// Logs "MOVE: ", "JUMP: ", "ACTION: " and "PAUSE: " lines, each with its keys joined by ", ".
    void PrintButtons(const Services::KeyboardInputActions& actions);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Stridekit::Wrappers::RemapInputWrapper* inputWrapper = nullptr;
    std::shared_ptr<Services::IInputService> input;
    std::string sb;
    EventToken layoutToken_ = 0;
};

}  // namespace Brem
