#pragma once
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

/// Where the carried princess jumps down from the hero: she says her line and jumps along the
/// path on the side the hero came from, then stands where she landed. Once only.
class PrincessJumpArea : public TriggerArea {
public:
    /// Localization term of her line.
    std::string princessMessaje;
    /// The jumping princess; its first child is the landed one.
    Engine::Handle<Engine::SceneObject> princessJumping;
    /// Units per second along the path.
    float velocity = 1;
    std::vector<Engine::Vec3> rightPoints{{373.11f, 8.311598f, 0}, {374.6f, 7.404415f, 0}};
    std::vector<Engine::Vec3> leftPoints{{367.7178f, 8.311598f, 0}, {365.956f, 7.404415f, 0}};

    static void Describe(Engine::TypeBuilder<PrincessJumpArea>& t);

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
