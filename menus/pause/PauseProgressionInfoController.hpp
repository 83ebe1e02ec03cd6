#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class TextLabel;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class IProgressionService;
}

/// The pause menu's progress: the endings unlocked out of 100, and the slot's play time with
/// the running run.
class PauseProgressionInfoController : public Engine::Component {
public:
    static constexpr const char* EndingsFormat = "{0}/100";

    Engine::Handle<Engine::TextLabel> endingsUnlocked;
    Engine::Handle<Engine::TextLabel> timePlaying;

    static void Describe(Engine::TypeBuilder<PauseProgressionInfoController>& t);

    void Refresh();

private:
    std::shared_ptr<Services::IProgressionService> progression_;
};

}  // namespace Brem
