#include "app/testlevel/TrainingDummy.hpp"

#include <cmath>

#include "character/core/Damage.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

void TrainingDummy::Start() { renderer_ = GetComponentInChildren<Engine::SpriteRenderer>(); }

void TrainingDummy::Damage(Stridekit::DamageInfo* info) {
    ++hits_;
    if (info) {
        damageTaken_ += info->Amount();
        // The record points from the dummy towards the striker; it rocks the other way.
        const float dx = info->Direction().x;
        lastSide_ = dx < 0 ? -1 : (dx > 0 ? 1 : lastSide_);
    }
    timer_ = reactionTime;
}

void TrainingDummy::Update() {
    if (timer_ <= 0) return;
    timer_ -= GetWorld().GetTime().deltaTime;
    const float t = timer_ > 0 ? timer_ / reactionTime : 0;
    // A damped rock: leans away from the blow, swings back once and settles upright.
    const float angle = lean * t * std::sin((1 - t) * 9.4248f + 1.5708f) * static_cast<float>(lastSide_);
    GetTransform().SetLocalRotation(timer_ > 0 ? angle : 0);
    if (renderer_) {
        const bool flash = timer_ > 0 && static_cast<int>(timer_ * 20) % 2 == 0;
        renderer_->color = flash ? Engine::Color{1, 0.55f, 0.55f, 1} : Engine::Color::White();
    }
}

void TrainingDummy::Describe(Engine::TypeBuilder<TrainingDummy>& t) {
    t.Field("reactionTime", &TrainingDummy::reactionTime).Field("lean", &TrainingDummy::lean);
}

}  // namespace App
