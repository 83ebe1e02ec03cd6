#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}
namespace Stridekit {
class EngineInput;
}

namespace Brem {

namespace Services {
class IOptionsService;
}

/// Gives the keyboard input source on its object the names of its jump and run buttons for the
/// chosen keyboard layout ("WASD.Jump"), at start and each time the options menu closes.
class ControlsOptionReceiver : public Engine::Component {
public:
    /// The base names of the two buttons.
    std::string jumpButton;
    std::string runButton;

    void AssignNames();

    static void Describe(Engine::TypeBuilder<ControlsOptionReceiver>& t);

protected:
    void Awake() override;

private:
    Engine::Handle<Stridekit::EngineInput> input_;
    std::shared_ptr<Services::IOptionsService> optionsService_;
};

}  // namespace Brem
