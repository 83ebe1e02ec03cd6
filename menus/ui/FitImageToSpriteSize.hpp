#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Keeps its image's size in proportion to its sprite's pixel size: a sprite of
/// `originalPixelSize` pixels is shown `originalDelta` large.
class FitImageToSpriteSize : public Engine::Component {
public:
    Engine::Vec2 originalPixelSize{10, 10};
    Engine::Vec2 originalDelta{100, 100};
    Engine::Handle<Engine::UIImage> image;

    static void Describe(Engine::TypeBuilder<FitImageToSpriteSize>& t);

    /// The size for a sprite of `pixels` pixels.
    Engine::Vec2 SizeFor(Engine::Vec2 pixels) const;

protected:
    void Update() override;
};

}  // namespace Brem
