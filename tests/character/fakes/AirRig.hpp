#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "FakeInput.hpp"
#include "LiveCharacterRig.hpp"
#include "character/core/AnimationState.hpp"
#include "character/core/BaseCollisions.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/core/Gravity.hpp"
#include "character/movements/ground/GroundMovement_Digital.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace CharacterTests {

using namespace Stridekit;
using Engine::Vec2;

/// A character 1 wide and 2 tall with its origin at the bottom (three feet, one ray on each side
/// at half height, one head ray), a scripted input and gravity -20: first the movements
/// `first` adds, then the digital walk at speed 5 as the default ground movement and the
/// default air movement `air` adds (the air movement before the walk when `airBeforeWalk`).
struct AirRig {
    LiveCharacter* character = nullptr;
    FakeInput* input = nullptr;
    GroundMovement_Digital* walk = nullptr;
    std::vector<AnimationState> published;

    static std::unique_ptr<BasicRaycast> Ray(Vec2 extent, float length) {
        auto ray = std::make_unique<BasicRaycast>();
        ray->SetExtent(extent);
        ray->SetLength(length);
        return ray;
    }

    static std::unique_ptr<AirRig> Make(Engine::World& world, Vec2 position,
                                        const std::function<void(Engine::SceneObject&)>& first,
                                        const std::function<void(Engine::SceneObject&)>& air,
                                        bool airBeforeWalk = false) {
        auto rig = std::make_unique<AirRig>();
        rig->input = world.CreateObject("Input")->AddComponent<FakeInput>();
        Engine::SceneObject* o = world.CreateObject("Character");
        o->GetTransform().SetPosition(Engine::Vec3(position));
        world.BeginBatch();
        rig->character = o->AddComponent<LiveCharacter>();
        Character& c = *rig->character;
        c.input = rig->input;
        for (float x : {-0.4f, 0.0f, 0.4f}) c.feetColliders.push_back(Ray({x, 0}, 0.5f));
        c.leftColliders.push_back(Ray({-0.5f, 1}, 0.4f));
        c.rightColliders.push_back(Ray({0.5f, 1}, 0.4f));
        c.headColliders.push_back(Ray({0, 2}, 0.5f));
        o->AddComponent<Gravity>();
        o->AddComponent<BaseCollisions>();
        if (airBeforeWalk) air(*o);
        if (first) first(*o);
        rig->walk = o->AddComponent<GroundMovement_Digital>();
        rig->walk->speed = 5;
        if (!airBeforeWalk) air(*o);
        world.EndBatch();
        AirRig* raw = rig.get();
        c.ChangeAnimationState.Add(
            [raw](Engine::Component&, const AnimationEventArgs& e) { raw->published.push_back(e.State()); });
        return rig;
    }

    Vec2 Position() const { return character->GetTransform().Position2D(); }
    void Jump(ButtonState state) { input->jump = state; }
};

}  // namespace CharacterTests
