#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "FakeInput.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace CharacterTests {

/// The shape of a test character's body: 1 wide and 2 tall with its origin at its feet. The rays
/// are listed in the order the character gets them.
struct BodyOptions {
    /// x of each foot ray at the bottom.
    std::vector<float> feet{-0.4f, 0.0f, 0.4f};
    /// Heights of the side rays: one on the left (x -0.5) and one on the right (x 0.5) for each.
    std::vector<float> sides{1.0f};
    /// x of each head ray at the top.
    std::vector<float> heads{0.0f};
    /// Ray lengths; 0 keeps a ray's own.
    float feetLength = 0;
    float sideLength = 0;
    float headLength = 0;
    /// A scripted input, on an object of its own made before the character's.
    bool input = true;
    const char* name = "Character";
};

template <class C, class G = Stridekit::Gravity> struct Body {
    Engine::SceneObject* object = nullptr;
    C* character = nullptr;
    FakeInput* input = nullptr;
    G* gravity = nullptr;
    Stridekit::BaseCollisions* collisions = nullptr;
};

inline std::shared_ptr<Stridekit::BasicRaycast> BodyRay(Engine::Vec2 extent, float length) {
    auto ray = std::make_shared<Stridekit::BasicRaycast>();
    ray->SetExtent(extent);
    if (length > 0) ray->SetLength(length);
    return ray;
}

/// Builds a character of class C in one batch: the character with its rays and input, gravity
/// G and the collision resolver, then whatever `rest` adds to the character's object (its
/// movements, in the order they are to be chosen). Nothing wakes before all of it is there.
template <class C, class G = Stridekit::Gravity>
Body<C, G> BuildBody(Engine::World& world, Engine::Vec2 position, const BodyOptions& options,
                     const std::function<void(Engine::SceneObject&, C&)>& rest = {}) {
    Body<C, G> body;
    if (options.input) body.input = world.CreateObject("Input")->AddComponent<FakeInput>();
    body.object = world.CreateObject(options.name);
    body.object->GetTransform().SetPosition(Engine::Vec3(position));
    world.BeginBatch();
    body.character = body.object->template AddComponent<C>();
    Stridekit::Character& c = *body.character;
    for (float x : options.feet) c.feetColliders.push_back(BodyRay({x, 0}, options.feetLength));
    for (float y : options.sides) {
        c.leftColliders.push_back(BodyRay({-0.5f, y}, options.sideLength));
        c.rightColliders.push_back(BodyRay({0.5f, y}, options.sideLength));
    }
    for (float x : options.heads) c.headColliders.push_back(BodyRay({x, 2}, options.headLength));
    if (body.input) c.input = body.input;
    body.gravity = body.object->template AddComponent<G>();
    body.collisions = body.object->template AddComponent<Stridekit::BaseCollisions>();
    if (rest) rest(*body.object, *body.character);
    world.EndBatch();
    return body;
}

}  // namespace CharacterTests
