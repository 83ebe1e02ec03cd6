/*
 * Builds a single tween sequence from random numbers when the piece starts, and destroys the
 * object when that sequence completes.
 */
#include "world/setpieces/BridgeDebris.hpp"

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

float BridgeDebris::Random(float min, float max) { return std::uniform_real_distribution<float>(min, max)(random_); }

void BridgeDebris::Start() {
    // Seeding must precede the first draw, and the order of the draws decides which value each
    // motion gets.
    random_.seed(Engine::Repeatable::Seed());
    const float r = Random(1, 2);
    const float d = Random(0.5f, 2);
    Engine::Transform& body = GetTransform();
    const Engine::Vec3 start = body.Position();
    using Engine::Ease;
    using Engine::Tweens;
    // With d = 1 and r = 1.5, the piece rises 1.5 in half a second, is 3 below its start at 1
    // second and shrinks to nothing from 0.95 on; the sideways drift lasts longest and ends the
    // sequence at 2.5.
    sequence_ = Tweens::NewSequence();
    sequence_.Insert(0, Tweens::MoveX(body, start.x + Random(-5, 5), 2.5 * d).SetEase(Ease::Linear));
    sequence_.Insert(0, Tweens::Rotate(body, Random(-90, 90), d).SetEase(Ease::OutQuad));
    sequence_.Insert(0, Tweens::MoveY(body, start.y + r, d / 2).SetEase(Ease::OutQuad));
    sequence_.Insert(d / 2, Tweens::MoveY(body, start.y - 2 * r, d / 2).SetEase(Ease::InQuad));
    sequence_.Insert(0.95 * d, Tweens::Scale(body, 0.0f, 0.05 * d).SetEase(Ease::InQuad));
    flight_ = 2.5 * d;
    Engine::Handle<Engine::SceneObject> self(&Owner());
    sequence_.OnComplete([self] {
        if (Engine::SceneObject* o = self.Get()) o->GetWorld().Destroy(o);
    });
}

// Stops the tweens from moving a transform whose object is going away.
void BridgeDebris::OnDestroy() { sequence_.Kill(); }

}  // namespace Brem
