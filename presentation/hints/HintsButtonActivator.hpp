#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Selectable;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class IProgressionService;
}

/// Keeps the pause menu's hints button usable only while the hints page would have a row.
class HintsButtonActivator : public Engine::Component {
public:
    Engine::Handle<Engine::Selectable> button;
    std::shared_ptr<Services::IProgressionService> progression;

    static void Describe(Engine::TypeBuilder<HintsButtonActivator>& t);

    /// Interactable exactly when an ending has its hint and is not unlocked.
    void Recheck();

protected:
    void Start() override;
};

}  // namespace Brem
