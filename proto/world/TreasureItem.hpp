#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "proto/hero/SkillTypes.hpp"

namespace Engine {
class ObjectTemplate;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// A treasure floating in place until the hero touches it; then it hands itself to the hero,
/// which turns it into a skill.
class TreasureItem : public Engine::Component, public Engine::ITriggerListener {
public:
    static constexpr float kParticlesDelay = 1.0f;

    SkillTypes skill = SkillTypes::Sword;
    float amplitude = 0.05f;
    float floatSpeed = 1;
    std::string localizedNameToDisplay;
    Engine::Vec3 startPosition;
    bool picked = false;
    std::shared_ptr<Engine::ObjectTemplate> itemCollectedParticlesPrefab;

    static void Describe(Engine::TypeBuilder<TreasureItem>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void DisplayParticles();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Proto
