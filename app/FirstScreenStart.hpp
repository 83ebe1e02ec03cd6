#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

/// Stands in for the first-screen panels and the title screen until the menus exist: on its
/// first frame it chooses save slot 0 and starts the game there, as the title screen's slot
/// choice will (through the loading screen into a run, or to the gallery once the slot has an
/// ending).
class FirstScreenStart : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FirstScreenStart>&) {}

protected:
    void Start() override;
};

}  // namespace App
