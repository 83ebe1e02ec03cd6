#pragma once
#include "engine/ui/UIImage.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// A picture whose material drives a transition: every time its material is prepared for
/// drawing, the material's "_Ammount" is set to `amount` (a tween or an animation moves it),
/// on the picture's own copy, so two pictures sharing one material each show their own amount.
class TransitionalImage : public Engine::UIImage {
public:
    float amount = 0.5f;

    static void Describe(Engine::TypeBuilder<TransitionalImage>& t);

protected:
    void PrepareMaterial(Engine::Material& m) override;
};

}  // namespace Brem
