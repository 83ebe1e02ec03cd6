#pragma once
#include <memory>

#include "engine/tween/Tween.hpp"
#include "run/items/CharacterItem.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
}  // namespace Engine

namespace Brem {

/// The hug item: the hero looks for a huggable character ahead, glides over to it through
/// everything and hugs it; with nobody to hug it stands there for a moment.
class CharacterItem_MrHugs : public CharacterItem {
public:
    static constexpr int SortingOrderDuringHug = 60;

    float hugHeight = 0.5f;
    float validHugDuration = 2;
    float failedHugDuration = 0.5f;
    Engine::Handle<Engine::AudioSource> failedHugSound;
    Engine::Handle<Engine::AudioSource> validHugSound;
    std::shared_ptr<Engine::ObjectTemplate> hearthParticle;
    /// What blocks the line to a target.
    int collisionMask = 0;
    float maxHugDistance = 6;
    float hugOffset = 3;

    /// The hero character's values kept during a hug.
    int previousGeometryLayers = 0;
    int previousPassthroughLayers = 0;
    int previousLayerMask = 0;
    float previousTerminalVelocity = 0;

    static void Describe(Engine::TypeBuilder<CharacterItem_MrHugs>& t);

    /// The running hug (inactive after a failed one).
    const Engine::Sequence& HugSequence() const { return hug_; }

protected:
    void OnUse(const std::any& data) override;

private:
    Engine::Collider2D* FindTarget(Engine::Vec2 centre, float facing) const;
    void Heart(Engine::Vec3 at) const;

    Engine::Sequence hug_;
};

}  // namespace Brem
