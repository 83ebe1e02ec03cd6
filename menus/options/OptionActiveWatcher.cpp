/*
 * Forwards enabling and disabling to optional callbacks, passing the object's sibling index as it
 * is at that moment.
 */
#include "menus/options/OptionActiveWatcher.hpp"

#include "engine/SceneObject.hpp"

namespace Brem {

void OptionActiveWatcher::OnEnable() {
    if (onEnable) onEnable(Owner().GetTransform().GetSiblingIndex());
}

void OptionActiveWatcher::OnDisable() {
    if (onDisable) onDisable(Owner().GetTransform().GetSiblingIndex());
}

}  // namespace Brem
