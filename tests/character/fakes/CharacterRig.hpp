#pragma once
#include <memory>
#include <vector>

#include "CharacterBody.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/core/Movement.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"

namespace CharacterTests {

/// A character whose collision resolver, gravity and active movement the test wires directly
/// (the character's own start-up chooses them in the game).
class TestCharacter : public Stridekit::Character {
public:
    void Bind(Stridekit::Gravity* g, Stridekit::BaseCollisions* resolver, Stridekit::Movement* active) {
        gravity = g;
        baseMovement = resolver;
        movements.clear();
        if (active) movements.emplace_back(active);
        activeMovement = active ? 0 : -1;
        if (g) g->Init(*this);
        if (resolver) resolver->Init(*this);
        if (active) active->Init(*this);
    }

protected:
    // The test drives the passes itself: no start-up search and no per-frame update.
    void Init() override {}
    void Update() override {}
};

class TestMovement : public Stridekit::Movement {
public:
    bool preventXVelocityReset = false;
    bool PreventXVelocityReset() const override { return preventXVelocityReset; }
};

/// A character 1 wide and 2 tall standing on its origin: three feet at the bottom, one ray on
/// each side at half height, one head ray at the top.
struct CharacterRig {
    TestCharacter* character = nullptr;
    Stridekit::Gravity* gravity = nullptr;
    Stridekit::BaseCollisions* collisions = nullptr;
    TestMovement* movement = nullptr;

    static CharacterRig Make(Engine::World& world, Engine::Vec2 position, int rayLayers = 1, int passthrough = 0) {
        CharacterRig rig;
        BodyOptions shape;
        shape.feet = {0.4f, -0.4f, 0.0f};
        shape.input = false;
        auto body = BuildBody<TestCharacter>(world, position, shape, [&](Engine::SceneObject& o, TestCharacter& c) {
            c.layerMask = rayLayers;
            c.geometryLayerMask = rayLayers & ~passthrough;
            c.passthroughLayerMask = passthrough;
            rig.movement = o.AddComponent<TestMovement>();
        });
        rig.character = body.character;
        rig.gravity = body.gravity;
        rig.collisions = body.collisions;
        rig.character->Bind(rig.gravity, rig.collisions, rig.movement);
        return rig;
    }

    Engine::Vec2 Position() const { return character->GetTransform().Position2D(); }
};

/// A static box with its top edge at `top`, on a layer.
inline Engine::BoxCollider2D* MakeBox(Engine::World& world, Engine::Vec2 center, Engine::Vec2 size, int layer = 0,
                                      const char* name = "Box") {
    Engine::SceneObject* o = world.CreateObject(name);
    o->SetLayer(layer);
    o->GetTransform().SetPosition(Engine::Vec3(center));
    auto* box = o->AddComponent<Engine::BoxCollider2D>();
    box->SetSize(size);
    return box;
}

/// A floor from x -10 to 10 whose top is at `top`.
inline Engine::BoxCollider2D* MakeFloor(Engine::World& world, float top, int layer = 0, const char* name = "Floor") {
    return MakeBox(world, {0, top - 0.5f}, {20, 1}, layer, name);
}

}  // namespace CharacterTests
