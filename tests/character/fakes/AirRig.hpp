#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "CharacterBody.hpp"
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

    static std::unique_ptr<AirRig> Make(Engine::World& world, Vec2 position,
                                        const std::function<void(Engine::SceneObject&)>& first,
                                        const std::function<void(Engine::SceneObject&)>& air,
                                        bool airBeforeWalk = false) {
        auto rig = std::make_unique<AirRig>();
        BodyOptions shape;
        shape.feetLength = shape.headLength = 0.5f;
        shape.sideLength = 0.4f;
        auto body = BuildBody<LiveCharacter>(world, position, shape, [&](Engine::SceneObject& o, LiveCharacter&) {
            if (airBeforeWalk) air(o);
            if (first) first(o);
            rig->walk = o.AddComponent<GroundMovement_Digital>();
            rig->walk->speed = 5;
            if (!airBeforeWalk) air(o);
        });
        rig->character = body.character;
        rig->input = body.input;
        Character& c = *rig->character;
        AirRig* raw = rig.get();
        c.ChangeAnimationState.Add(
            [raw](Engine::Component&, const AnimationEventArgs& e) { raw->published.push_back(e.State()); });
        return rig;
    }

    Vec2 Position() const { return character->GetTransform().Position2D(); }
    void Jump(ButtonState state) { input->jump = state; }
};

}  // namespace CharacterTests
