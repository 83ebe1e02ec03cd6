/*
 * Registers the asset's one field with the type registry, under the name it is serialized by.
 */
#include "menus/input/KeyboardDistributionData.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void KeyboardDistributionData::Describe(Engine::TypeBuilder<KeyboardDistributionData>& t) {
    t.Field("keyboardCorrespondency", &KeyboardDistributionData::keyboardCorrespondency);
}

}  // namespace Brem
