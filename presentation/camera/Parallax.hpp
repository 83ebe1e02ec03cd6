#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class Camera;
class SceneObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// Distant backgrounds drawn in layers that follow the camera, each by its weight scaled down by
/// the camera's zoom: a layer sits at (camera position − offset) × weight ÷ orthographic size ×
/// `baseWeight`, so a layer of weight 0 stays at the origin and a zoomed-out camera moves every
/// layer less.
class Parallax : public Engine::Component {
public:
    /// After the camera rig has placed the camera (900) and the linked cameras (920).
    static constexpr int ExecutionOrder = 950;

    struct ParallaxLayer {
        Engine::Handle<Engine::SceneObject> layer;
        float weight = 0;
        Engine::Vec2 offset{};

        static void Describe(Engine::TypeBuilder<ParallaxLayer>& t);
    };

    /// Kept for the scene files; every layer follows on both axes.
    bool useX = true;
    bool useY = true;
    std::vector<ParallaxLayer> layers;
    /// The camera followed: the camera rig's game camera when not set.
    Engine::Handle<Engine::Camera> cam;
    float baseWeight = 1;
    /// Where GenerateBackgrounds takes its pieces from.
    Engine::Handle<Engine::SceneObject> oldBackgrounds;

    // --- scene-editing commands ---
    /// Appends one layer per child of its object (weight 0, offset 0).
    void FillWitchChildren();
    /// Destroys every child of each child of its object.
    void RemoveAssets();
    /// Copies each piece below the children of `oldBackgrounds` into the layer whose number
    /// ends the name of the piece's physics layer.
    void GenerateBackgrounds();
    /// Gives the sprite renderers below each child a sorting order by the child's place.
    void OderLayers();

    static void Describe(Engine::TypeBuilder<Parallax>& t);

protected:
    void Awake() override;
    void LateUpdate() override;
};

/// Distant backgrounds in layers that each move by their speed times the camera's way from the
/// layer's reference point: speed 1 keeps a layer with the camera, 0 leaves it in place.
class Parallax1 : public Engine::Component {
public:
    /// After the camera rig has placed the camera.
    static constexpr int ExecutionOrder = 950;

    struct ParallaxLayer {
        Engine::Handle<Engine::SceneObject> layer;
        float speed = 0;

        static void Describe(Engine::TypeBuilder<ParallaxLayer>& t);
    };

    std::vector<ParallaxLayer> layers;
    /// The layers' reference point.
    Engine::Vec3 rootPosition{};
    /// The camera followed: the camera rig's game camera's object when not set.
    Engine::Handle<Engine::SceneObject> cameraTransform;
    Engine::Handle<Engine::SceneObject> oldBackgrounds;

    /// Per layer: `rootPosition` − the layer's position when it started.
    const std::vector<Engine::Vec3>& InitialPositions() const { return initialPostions_; }
    /// The last camera offset computed.
    Engine::Vec3 RootOffset() const { return rootOffset_; }

    // --- scene-editing commands ---
    void FillWitchChildren();
    void RemoveAssets();
    void GenerateBackgrounds();
    /// Makes six empty children "Layer0" to "Layer5".
    void GenerateLayers();

    static void Describe(Engine::TypeBuilder<Parallax1>& t);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<Engine::Vec3> initialPostions_;
    Engine::Vec3 rootOffset_{};
};

}  // namespace Brem
