/*
 * Moves background layers in step with a camera, in two variants that share the helpers for
 * finding the rig's camera, clearing layers and copying pieces. `Parallax` recomputes each
 * position from the camera, offset, weight and zoom alone. `Parallax1` first records a reference
 * point per layer in Start, and LateUpdate moves the layers relative to those points. The editing
 * commands fill the `layers` list and the objects below it; the list must be filled before
 * GenerateBackgrounds can find its targets.
 */
#include "presentation/camera/Parallax.hpp"

#include <string>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

namespace {

Engine::Camera* RigCamera() {
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    return rig ? rig->GameCamera() : nullptr;
}

// Goes exactly two levels down, so the layer objects themselves stay and remain valid in `layers`.
void DestroyGrandchildren(Engine::SceneObject& owner) {
    for (Engine::Transform* child : owner.GetTransform().Children())
        for (Engine::Transform* grandchild : child->Children()) owner.GetWorld().Destroy(&grandchild->Owner());
}

/// Copies each piece below the children of `source` under the layer object that `layerAt`
/// gives for the number ending the name of the piece's physics layer; the copy is on layer 0
/// and keeps the piece's name.
template <class LayerAt> void CopyPieces(Engine::SceneObject* source, LayerAt&& layerAt) {
    if (!source) return;
    // The pieces are gathered before the first copy is made, because each copy is parented to a
    // layer and could otherwise change a child list while it is being walked.
    std::vector<Engine::SceneObject*> pieces;
    for (Engine::Transform* child : source->GetTransform().Children())
        for (Engine::Transform* piece : child->Children()) pieces.push_back(&piece->Owner());
    for (Engine::SceneObject* piece : pieces) {
        const std::string& layerName = Engine::LayerMask::LayerToName(piece->Layer());
        if (layerName.empty()) continue;
        // Only the last character counts: a layer name ending in "3" gives 3, and one ending in
        // "12" gives 2. Pieces whose layer name is empty or ends in something other than a digit
        // are skipped.
        const char digit = layerName.back();
        if (digit < '0' || digit > '9') continue;
        Engine::SceneObject* target = layerAt(digit - '0');
        if (!target) continue;
        const Engine::Transform& from = piece->GetTransform();
        Engine::SceneObject* copy = Engine::Templates::Instantiate(*piece, &target->GetTransform(), from.Position());
        copy->GetTransform().SetRotation(from.Rotation());
        copy->SetLayer(0);
        std::string name = copy->Name();
        // Removes every "(Clone)" in the name, 7 characters at a time, including those a piece
        // already carried from earlier copying.
        for (size_t at; (at = name.find("(Clone)")) != std::string::npos;) name.erase(at, 7);
        copy->SetName(name);
    }
}

}  // namespace

void Parallax::ParallaxLayer::Describe(Engine::TypeBuilder<ParallaxLayer>& t) {
    t.Field("layer", &ParallaxLayer::layer)
        .Field("weight", &ParallaxLayer::weight)
        .Field("offset", &ParallaxLayer::offset);
}

void Parallax::Describe(Engine::TypeBuilder<Parallax>& t) {
    t.Field("useX", &Parallax::useX)
        .Field("useY", &Parallax::useY)
        .Field("layers", &Parallax::layers)
        .Field("cam", &Parallax::cam)
        .Field("baseWeight", &Parallax::baseWeight)
        .Field("oldBackgrounds", &Parallax::oldBackgrounds);
}

// A camera set in the scene is kept. If there is no rig either, `cam` stays empty and LateUpdate
// does nothing, as the lookup is not repeated.
void Parallax::Awake() {
    if (!cam.Get()) cam = Engine::Handle<Engine::Camera>(RigCamera());
}

void Parallax::LateUpdate() {
    const Engine::Camera* camera = cam.Get();
    // Guards the division below; written as a negated comparison, it also rejects a size that is
    // not a number.
    if (!camera || !(camera->orthographicSize > 0)) return;
    const Engine::Vec3 position = camera->GetTransform().Position();
    const float scale = baseWeight / camera->orthographicSize;
    // Walks from last to first, so if two entries name the same object, the one nearer the front
    // decides its final position.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        Engine::SceneObject* layer = it->layer.Get();
        if (!layer) continue;
        const Engine::Vec3 from = position - Engine::Vec3{it->offset.x, it->offset.y, 0};
        // With the camera at (10, 4), offset (2, 0), weight 0.5, `baseWeight` 1 and size 5, the
        // scale is 0.2 and the layer lands at x 0.8, y 0.4. The camera's z is multiplied by the
        // same 0.1.
        layer->GetTransform().SetPosition(from * (it->weight * scale));
    }
}

// Appends without clearing the list, so running it twice lists each child twice.
void Parallax::FillWitchChildren() {
    for (Engine::Transform* child : GetTransform().Children())
        layers.push_back(ParallaxLayer{Engine::Handle<Engine::SceneObject>(&child->Owner()), 0, {}});
}

void Parallax::RemoveAssets() { DestroyGrandchildren(Owner()); }

void Parallax::GenerateBackgrounds() {
    CopyPieces(oldBackgrounds.Get(), [this](int n) -> Engine::SceneObject* {
        // The number is an index into `layers`, so a single digit reaches the first ten entries at
        // most; a number past the end gives nullptr and the piece is skipped.
        return n < static_cast<int>(layers.size()) ? layers[static_cast<size_t>(n)].layer.Get() : nullptr;
    });
}

void Parallax::OderLayers() {
    // Later siblings get higher orders, and the whole set is shifted below zero: with three
    // children the orders are -300, -299 and -298. All renderers under one child share its order.
    const std::vector<Engine::Transform*>& children = GetTransform().Children();
    const int count = static_cast<int>(children.size());
    std::vector<Engine::SpriteRenderer*> renderers;
    for (Engine::Transform* child : children) {
        renderers.clear();
        child->Owner().GetComponentsInChildren(renderers, true);
        for (Engine::SpriteRenderer* renderer : renderers)
            renderer->sortingOrder = child->GetSiblingIndex() - count * 100;
    }
}

void Parallax1::ParallaxLayer::Describe(Engine::TypeBuilder<ParallaxLayer>& t) {
    t.Field("layer", &ParallaxLayer::layer).Field("speed", &ParallaxLayer::speed);
}

void Parallax1::Describe(Engine::TypeBuilder<Parallax1>& t) {
    t.Field("layers", &Parallax1::layers)
        .Field("rootPosition", &Parallax1::rootPosition)
        .Field("cameraTransform", &Parallax1::cameraTransform)
        .Field("oldBackgrounds", &Parallax1::oldBackgrounds);
}

void Parallax1::Awake() {
    if (!cameraTransform.Get())
        if (Engine::Camera* camera = RigCamera())
            cameraTransform = Engine::Handle<Engine::SceneObject>(&camera->Owner());
}

// Runs in two passes so that every reference point is taken from the untouched scene, before any
// layer is moved. Entries without an object keep a zero vector, which keeps the indices aligned
// with `layers`.
void Parallax1::Start() {
    initialPostions_.assign(layers.size(), Engine::Vec3{});
    for (size_t i = 0; i < layers.size(); ++i)
        if (Engine::SceneObject* layer = layers[i].layer.Get())
            initialPostions_[i] = rootPosition - layer->GetTransform().Position();
    for (size_t i = 0; i < layers.size(); ++i) {
        Engine::SceneObject* layer = layers[i].layer.Get();
        if (!layer) continue;
        const Engine::Vec3 d = layer->GetTransform().Position() - initialPostions_[i];
        const float speed = layers[i].speed;
        // Only x and y are scaled by the speed; z comes out as the layer's own z again.
        layer->GetTransform().SetPosition(initialPostions_[i] + Engine::Vec3{d.x * speed, d.y * speed, d.z});
    }
}

void Parallax1::LateUpdate() {
    const Engine::SceneObject* camera = cameraTransform.Get();
    if (!camera) return;
    const Engine::Vec3 position = camera->GetTransform().Position();
    // The second bound leaves out layers added after Start, which have no reference point.
    for (size_t i = 0; i < layers.size() && i < initialPostions_.size(); ++i) {
        Engine::SceneObject* layer = layers[i].layer.Get();
        if (!layer) continue;
        rootOffset_ = position - initialPostions_[i];
        const float speed = layers[i].speed;
        // With a reference x of 2, a camera x of 12 and speed 0.5, the offset is 10 and the layer
        // goes to x 7. The camera's z is added in full, whatever the speed.
        layer->GetTransform().SetPosition(initialPostions_[i] +
                                          Engine::Vec3{rootOffset_.x * speed, rootOffset_.y * speed, position.z});
    }
}

void Parallax1::FillWitchChildren() {
    for (Engine::Transform* child : GetTransform().Children())
        layers.push_back(ParallaxLayer{Engine::Handle<Engine::SceneObject>(&child->Owner()), 0});
}

void Parallax1::RemoveAssets() { DestroyGrandchildren(Owner()); }

void Parallax1::GenerateBackgrounds() {
    CopyPieces(oldBackgrounds.Get(), [this](int n) -> Engine::SceneObject* {
        return n < static_cast<int>(layers.size()) ? layers[static_cast<size_t>(n)].layer.Get() : nullptr;
    });
}

// Creates the objects only; FillWitchChildren must run afterwards to enter them in `layers`. Each
// further call adds another six.
void Parallax1::GenerateLayers() {
    for (int i = 0; i < 6; ++i) GetWorld().CreateObject("Layer" + std::to_string(i), &GetTransform());
}

}  // namespace Brem
