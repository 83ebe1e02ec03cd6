/*
 * Polls the hero's skills until the anvil turns up, then switches off the collider and plays a
 * randomised fall made of tweens that run side by side. The broken flag lets this happen once.
 */
#include "proto/endings/FragileGround.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "proto/hero/Hero.hpp"
#include "world/WorldRandom.hpp"

namespace Proto {

void FragileGround::Describe(Engine::TypeBuilder<FragileGround>& t) { t.Field("broken", &FragileGround::broken); }

// The hero is looked up once, so it must be awake before this Start.
void FragileGround::Start() { hero = Hero::Current(); }

void FragileGround::Update() {
    const Hero* h = hero.Get();
    if (broken || !h || !h->HasSkill(SkillTypes::Anvil)) return;
    broken = true;
    Collapse();
}

void FragileGround::Collapse() {
    using Brem::WorldRandom;
    if (auto* box = GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(false);
    const float h = WorldRandom::Range(0, 5);
    const float d = WorldRandom::Range(0.5f, 1);
    Engine::Transform& t = GetTransform();
    const Engine::Vec3 start = t.Position();
    const float shift = static_cast<float>(WorldRandom::RangeInt(-5, 5));
    const float angle = 360.0f * WorldRandom::Range(0, 1);
    const float k = WorldRandom::Range(0.5f, 2);
    Engine::Tweens::MoveX(t, start.x + shift, 2 * d);
    Engine::Tweens::Scale(t, 0.0f, 1.5 * d);
    Engine::Tweens::Rotate(t, angle, 2 * d).SetEase(Engine::Ease::OutExpo);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The hop and the fall last d each, matching the 2 * d of the sideways move. With h = 4, k = 2
    // and d = 0.5, the piece rises 4 in half a second and ends 8 below its start at 1 s, having
    // shrunk to nothing at 0.75 s.
    s.Append(Engine::Tweens::MoveY(t, start.y + h, d).SetEase(Engine::Ease::OutQuad));
    s.Append(Engine::Tweens::MoveY(t, start.y - h * k, d).SetEase(Engine::Ease::InQuad));
    s.SetTarget(&Owner());
}

}  // namespace Proto
