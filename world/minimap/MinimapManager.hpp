#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class Tilemap;
}

namespace Brem {

/// The level's map: it turns world positions into pixels of the baked map picture. The picture
/// itself is baked beforehand from the level's six tilemaps (DrawMap); the running game only
/// shows `minimapSprite`.
class MinimapManager : public Engine::Component, public Services::IMinimapManager {
public:
    /// A flood fill of the baked picture: the region of `coordinate`'s colour around it turns
    /// `toColor`.
    struct PaintBucketPoint {
        int x = 0;
        int y = 0;
        Engine::Color toColor = Engine::Color::White();

        static void Describe(Engine::TypeBuilder<PaintBucketPoint>& t) {
            t.Field("x", &PaintBucketPoint::x).Field("y", &PaintBucketPoint::y).Field("toColor", &PaintBucketPoint::toColor);
        }
    };

    Engine::Handle<Engine::Tilemap> backTilemap;
    /// Also the map's grid and bounds.
    Engine::Handle<Engine::Tilemap> solidTilemap;
    Engine::Handle<Engine::Tilemap> removableTilemap;
    Engine::Handle<Engine::Tilemap> frontTilemap;
    Engine::Handle<Engine::Tilemap> coversTilemap;
    Engine::Handle<Engine::Tilemap> liquidTilemap;
    Engine::SpriteRef minimapSprite;
    /// The cells the map shows, from the lower-left corner of the solid tilemap's cells.
    Engine::Rect minimapCutArea{0, 0, 500, 200};
    Engine::Color solidColor = Engine::Color::White();
    Engine::Color passableColor = Engine::Color::Black();
    Engine::Color trajectoryColor{1, 0.92f, 0.016f, 1};
    Engine::Color currentPointColor{0, 1, 0, 1};
    std::vector<PaintBucketPoint> paintBucketPoints;

    static MinimapManager* instance;

    static void Describe(Engine::TypeBuilder<MinimapManager>& t);

    /// The map pixel (x right, y up, in the cut picture) of a world position; (0, 0) when the
    /// level has no map.
    static Engine::Vec2 WorldToMapPosition(Engine::Vec2 world);
    /// The baked picture as PNG bytes.
    std::vector<std::uint8_t> DrawMap();
    /// The baked picture that the pause menu shows under the markers.
    std::shared_ptr<const Engine::Sprite> MinimapSprite() const override { return minimapSprite; }
    /// The baked picture (rows from the top, like any image).
    Engine::Image DrawMapImage() const;

    /// Floods the 4-connected region of the seed's colour with `toColor`; nothing when the seed
    /// lies outside or already has that colour. Coordinates are map pixels (y up).
    static void FloodFill(Engine::Image& picture, int x, int y, Engine::Color32 toColor);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Brem
