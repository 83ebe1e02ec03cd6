#pragma once
#include <string>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "run/GameplayFixture.hpp"
#include "run/hero/HeroLaunchable.hpp"
#include "run/items/Damage.hpp"
#include "services/container/EngineService.hpp"
#include "world/WorldTypes.hpp"

namespace WorldTests {

/// The run's small scene at 60 frames a second, with the hero's body volume (what level objects
/// feel the hero by), the world's types and the project's "Destroyable" layer.
class WorldFixture : public RunTests::GameplayFixture {
protected:
    void SetUp() override {
        dt = 1.0f / 60;
        Engine::LayerMask::SetLayerName(20, "Destroyable");
        Brem::Core::Provide<Brem::EngineService>([] { return std::make_shared<Brem::EngineService>(); });
        Brem::Core::Get<Brem::EngineService>();
        Brem::RegisterWorldTypes();
        addToHero = [](Engine::SceneObject& o) {
            auto* body = o.AddComponent<Engine::BoxCollider2D>();
            body->SetIsTrigger(true);
            body->SetSize({0.7f, 1.7f});
            body->SetOffset({0, 0.9f});
            o.AddComponent<Brem::HeroLaunchable>();
        };
        BuildScene();
        Step(5);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    void PlaceHero(float x) {
        hero->GetTransform().SetPosition({x, 0, 0});
        character->SetVelocity({});
        Step(2);
    }
    std::vector<Brem::EndingTypes> Endings() const {
        std::vector<Brem::EndingTypes> out;
        for (const auto& call : endings->finalized) out.push_back(call.configuration.ending);
        return out;
    }
    /// A hit of a weapon of the hero.
    Brem::Damage Hit(Brem::ItemTypes item) const {
        Brem::Damage damage;
        damage.ID = Brem::Damage::NewID();
        damage.amount = 1;
        damage.item = item;
        damage.source = Engine::Handle<Engine::SceneObject>(heroObject);
        return damage;
    }
    /// A trigger volume at (x, y) of the size given.
    Engine::SceneObject* TriggerAt(const std::string& name, Engine::Vec2 at, Engine::Vec2 size,
                                   Engine::Transform* parent = nullptr) {
        Engine::SceneObject* o = world->CreateObject(name, parent);
        o->GetTransform().SetPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<Engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize(size);
        return o;
    }
};

}  // namespace WorldTests
