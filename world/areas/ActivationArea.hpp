#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/RunServices.hpp"
#include "world/areas/SwitchArea.hpp"

namespace Brem {

/// An area that changes the level each time it fires (it ignores `used`, `target` and
/// `messageToSend`): it switches objects off and on, sends "Activate_" on, clears tiles,
/// runs the scene's callbacks and removes a camera room. The message "Activate_" fires it too,
/// so activation areas chain.
class ActivationArea : public SwitchArea {
public:
    /// An editor aid: lines to the targets.
    bool drawLines = false;
    std::vector<Engine::Handle<Engine::SceneObject>> itemsToDeactivate;
    std::vector<Engine::Handle<Engine::SceneObject>> itemsToActivate;
    std::vector<Engine::Handle<Engine::SceneObject>> itemsToSendActivateMessage;
    Engine::SceneEvent delegates;
    /// Cells of the removable tilemap cleared (and recorded for the respawn).
    std::vector<TileCell> tilesToRemove;
    /// Index of a room of the camera rig removed; negative: none.
    int roomToRemove = -1;

    static void Describe(Engine::TypeBuilder<ActivationArea>& t);

    void UseSwitch() override;
    /// The by-name message "Activate_".
    void Activate_() { UseSwitch(); }
    /// For the scene's events.
    void Activate() { UseSwitch(); }
};

}  // namespace Brem
