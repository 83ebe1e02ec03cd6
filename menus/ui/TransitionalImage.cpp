/*
 * Hands the transition amount to the image's material whenever that material is prepared.
 */
#include "menus/ui/TransitionalImage.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void TransitionalImage::Describe(Engine::TypeBuilder<TransitionalImage>& t) {
    t.Field("amount", &TransitionalImage::amount);
}

// The property name has to match the shader's letter for letter.
void TransitionalImage::PrepareMaterial(Engine::Material& m) { m.SetFloat("_Ammount", amount); }

}  // namespace Brem
