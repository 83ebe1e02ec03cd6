/*
 * Builds a keyboard layout's record of key names from player 0's keyboard map. GenerateData finds
 * the map and calls GetButtonNames once per action; the base class stores the result and asks
 * again when a controller comes or goes.
 */
#include "menus/input/KeyboardLayoutManager.hpp"

#include <algorithm>
#include <cctype>

#include "menus/input/RemapConsts.hpp"

namespace Brem {

std::vector<std::string> KeyboardLayoutManager::GetButtonNames(const Engine::ControllerMap& map, int actionId) {
    std::vector<std::shared_ptr<Engine::ActionElementMap>> elements;
    map.ElementMapsWithAction(actionId, Engine::ControllerElementType::Button, elements);
    std::vector<std::string> names;
    names.reserve(elements.size());
    for (const auto& e : elements) {
        std::string name = e->ElementIdentifierName();
        std::erase(name, ' ');
        // Taking unsigned char keeps bytes above 127 non-negative, as tolower requires.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        names.push_back(std::move(name));
    }
    return names;
}

Services::KeyboardInputActions KeyboardLayoutManager::GenerateData(Services::KeyboardTypes type) {
    namespace Consts = RemapConsts::RemapActionConsts;
    if (!player) return {};
    // The map's layout is looked up by the enum value's own name, so the KeyboardTypes names must
    // match those in the configuration.
    const auto map = player->GetMap(Engine::ControllerType::Keyboard, 0, Consts::Layout::DEFAULT_NAME(),
                                    Engine::EnumUtils<Services::KeyboardTypes>::ToString(type));
    if (!map) return {};
    return {GetButtonNames(*map, Consts::Action::MOVE), GetButtonNames(*map, Consts::Action::JUMP),
            GetButtonNames(*map, Consts::Action::ACTION), GetButtonNames(*map, Consts::Action::PAUSE)};
}

}  // namespace Brem
