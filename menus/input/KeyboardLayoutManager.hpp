#pragma once
#include <string>
#include <vector>

#include "engine/inputmap/ControllerMap.hpp"
#include "menus/input/LayoutManager.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

/// The keyboard layouts: each one's record holds the names of the keys bound to move, jump,
/// action and pause in player 0's keyboard map of that layout (under the category that the
/// input map's controller layout 0 names).
class KeyboardLayoutManager : public LayoutManager<Services::KeyboardTypes, Services::KeyboardInputActions> {
public:
    KeyboardLayoutManager() { Initialize(); }

    /// The identifier names of the map's key elements bound to the action, in map order, without
    /// spaces and in lower case ("rightarrow").
    static std::vector<std::string> GetButtonNames(const Engine::ControllerMap& map, int actionId);

protected:
    /// Empty arrays when the layout has no keyboard map.
    Services::KeyboardInputActions GenerateData(Services::KeyboardTypes type) override;
};

}  // namespace Brem
