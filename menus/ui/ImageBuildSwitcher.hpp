#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/platform/PlatformId.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// An image whose picture depends on the platform the game runs on (a controller's buttons, a
/// store badge): the picture of the running platform, else the fallback when there is one.
class ImageBuildSwitcher : public Engine::Component {
public:
    /// One platform's picture.
    struct PlatformImage {
        Engine::PlatformId platform = Engine::PlatformId::Linux;
        Engine::SpriteRef sprite;

        static void Describe(Engine::TypeBuilder<PlatformImage>& t);
    };

    std::vector<PlatformImage> images;
    Engine::SpriteRef fallback;

    static void Describe(Engine::TypeBuilder<ImageBuildSwitcher>& t);

    /// The picture for the platform (none keeps the image as it is).
    Engine::SpriteRef SpriteFor(Engine::PlatformId platform) const;

protected:
    void Awake() override;
};

}  // namespace Brem
