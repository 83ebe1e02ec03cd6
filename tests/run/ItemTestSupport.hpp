#pragma once
#include <string>
#include <vector>

#include "GameplayFixture.hpp"
#include "engine/Messages.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "run/items/Damage.hpp"

namespace RunTests {

/// A level object that records the hits and breaks it is told of.
class HitRecorder : public Engine::Component {
public:
    std::vector<Brem::Damage> hits;
    int breaks = 0;
    void OnDamage(const Brem::Damage& d) { hits.push_back(d); }
    void Break() { ++breaks; }

    static void RegisterMessages() {
        static bool done = false;
        if (done) return;
        done = true;
        Engine::Messages::Register<HitRecorder>("OnDamage", &HitRecorder::OnDamage);
        Engine::Messages::Register<HitRecorder>("Break", &HitRecorder::Break);
    }
};

/// A box that records hits, at `at` (its centre) with a solid collider of `size`.
inline HitRecorder* MakeTarget(Engine::World& world, const std::string& name, Engine::Vec2 at,
                               Engine::Vec2 size = {0.5f, 0.5f}, Engine::Transform* parent = nullptr) {
    HitRecorder::RegisterMessages();
    Engine::SceneObject* o = world.CreateObject(name, parent);
    o->GetTransform().SetPosition({at.x, at.y, 0});
    o->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    return o->AddComponent<HitRecorder>();
}

}  // namespace RunTests
