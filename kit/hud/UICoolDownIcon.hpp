#pragma once
#include "character/attacks/BasicAttacks.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"

namespace Stridekit::Extras {

/// An attack's cool-down: while it runs the main image is tinted `clearColor` and the fill
/// image fills as the cool-down passes; ready, the main image is white and the fill full.
class UICoolDownIcon : public Engine::Component {
public:
    static constexpr Engine::Color clearColor{1, 1, 1, 0.5f};

    Engine::Handle<Engine::UIImage> fillImage;
    Engine::Handle<Engine::UIImage> mainImage;
    Engine::Handle<BasicAttacks> attackMovement;
    int attackIndex = 0;

    virtual void UpdateImage();

    static void Describe(Engine::TypeBuilder<UICoolDownIcon>& t) {
        t.Field("fillImage", &UICoolDownIcon::fillImage)
            .Field("mainImage", &UICoolDownIcon::mainImage)
            .Field("attackMovement", &UICoolDownIcon::attackMovement)
            .Field("attackIndex", &UICoolDownIcon::attackIndex);
    }

protected:
    void Start() override { Init(); }
    void Update() override { UpdateImage(); }
    virtual void Init() { UpdateImage(); }
};

}  // namespace Stridekit::Extras
