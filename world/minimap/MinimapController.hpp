#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class RectTransform;
class UIImage;
class Image;
}  // namespace Engine

namespace Brem {

class EndingPositionMarker;
class GemMarker;
class Hero;

/// The pause menu's map: it shows the level's baked picture and places the hero, the marked
/// ending, the gems still in the level and the jails over it. Markers never touch the map's
/// edges; gem markers may stand up to 15 % of the width right of it.
class MinimapController : public Services::IMinimapController {
public:
    Engine::Handle<Engine::UIImage> map;
    Engine::Handle<Engine::RectTransform> endingMark;
    Engine::Handle<Engine::RectTransform> heroMark;
    Engine::Handle<Engine::RectTransform> textureTransform;
    Engine::Handle<Engine::UIImage> heroImage;
    Engine::Handle<EndingPositionMarker> currentMarker;
    std::vector<Engine::Handle<Engine::RectTransform>> gemMarkerPivots;
    std::vector<Engine::Handle<GemMarker>> gemMarkerComponents;

    static void Describe(Engine::TypeBuilder<MinimapController>& t);

    void Refresh() override;
    void ChangeEndingMark(EndingPositionMarker* marker);
    void PutHero(Hero& hero);
    void PutGems();
    void PutJail(Engine::RectTransform& marker, Engine::Vec2 position);
    void PlaceMarker(Engine::RectTransform& marker, Engine::Vec3 world);
    void PlaceGemMarker(Engine::RectTransform& marker, Engine::Vec3 world);
    Engine::Vec2 GetMapPosition(Engine::Vec3 world) const;
    Engine::Vec2 GetGemMapPosition(Engine::Vec3 world) const;
    /// The picture of the map image's sprite; none without one.
    const Engine::Image* mapTexture() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void RefreshEndingMark();
    Engine::Vec2 MapPosition(Engine::Vec3 world, Engine::Vec2 xRange, Engine::Vec2 yRange) const;
};

}  // namespace Brem
