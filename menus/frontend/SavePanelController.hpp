#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class SceneObject;
}

namespace Brem::Services {
class ISaveSlotService;
}

namespace Brem {

class SaveSlotController;

/// The title's save-slot panel: numbers and fills its child slots, and gives the extra slot
/// that never saves the number after them. The companion skin tool's button launches the tool
/// (its launcher calls "OnToolClosed" on this object when the tool exits).
class SavePanelController : public Engine::Component {
public:
    /// A slot template; the panel's slots are its children in the scene.
    Engine::Handle<SaveSlotController> slotPrefab;
    Engine::Handle<SaveSlotController> slotWithoutSave;
    Engine::Handle<Engine::SceneObject> heroToolButton;

    static void Describe(Engine::TypeBuilder<SavePanelController>& t);

    void LoadSlots();
    void SetSlotNotSaveable(int lastSlot);
    void MakeAllSlotsNotSaveable();
    void OnToolClosed();

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<Services::ISaveSlotService> saveService_;
};

}  // namespace Brem
