/*
 * Runs a small force simulation for one body: a pull to a centre, a push away from the listed
 * targets and a drag against its speed. Start records the starting place, picks a random speed and
 * switches the simulation on after a delay; from then on Update moves the transform frame by
 * frame. MoveToCollectPosition drops the centre, which turns the pull towards the starting place
 * and lets Update finish, snap the gem there and disable the component.
 */
#include "world/interactables/TetraGemAnimation.hpp"

#include <cmath>
#include <random>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

namespace {
// Draws points in the square from -1 to 1 until one lies in the circle, which spreads them evenly
// over its area: (0.9, 0.9) has squared length 1.62 and is drawn again, (0.6, 0.6) with 0.72 is
// kept. The generator is static, so gems continue one sequence instead of each repeating the same
// first draw.
Engine::Vec2 RandomInsideUnitCircle() {
    static std::mt19937 engine{Engine::Repeatable::Seed()};
    std::uniform_real_distribution<float> unit(-1, 1);
    for (;;) {
        const Engine::Vec2 p{unit(engine), unit(engine)};
        if (p.SqrLength() <= 1) return p;
    }
}
}  // namespace

void TetraGemAnimation::Describe(Engine::TypeBuilder<TetraGemAnimation>& t) {
    t.Field("centerTarget", &TetraGemAnimation::centerTarget)
        .Field("targets", &TetraGemAnimation::targets)
        .Field("mass", &TetraGemAnimation::mass)
        .Field("gravity", &TetraGemAnimation::gravity)
        .Field("averageRadius", &TetraGemAnimation::averageRadius)
        .Field("friction", &TetraGemAnimation::friction)
        .Field("initialSpeed", &TetraGemAnimation::initialSpeed)
        .Field("pullToCenter", &TetraGemAnimation::pullToCenter)
        .Field("maxRadius", &TetraGemAnimation::maxRadius)
        .Field("maxTimeToRelax", &TetraGemAnimation::maxTimeToRelax)
        .Field("delayAfterSimulation", &TetraGemAnimation::delayAfterSimulation)
        .Field("disableLineRenderers", &TetraGemAnimation::disableLineRenderers);
}

void TetraGemAnimation::Start() {
    trailRenderer = GetComponent<Engine::Renderer>();
    position = GetTransform().Position2D();
    startPosition = GetTransform().LocalPosition().xy();
    speed = RandomInsideUnitCircle() * initialSpeed;
    Engine::Handle<TetraGemAnimation> self(this);
    Engine::Tweens::NewSequence().SetTarget(this).InsertCallback(delayAfterSimulation, [self] {
        if (TetraGemAnimation* a = self.Get()) a->StartSimulation();
    });
}

void TetraGemAnimation::Update() {
    if (!enableSimulation) return;
    const float dt = Engine::Time::DeltaTime();
    const Engine::Vec2 own = GetTransform().Position2D();
    Engine::SceneObject* centreObject = centerTarget.Get();
    Engine::Transform* centre = centreObject ? &centreObject->GetTransform() : nullptr;
    accel = {0, 0};
    // startPosition is a local position, so the way home is measured in local space, while the way
    // to a centre is measured between world positions.
    const Engine::Vec2 d = centre ? centre->Position2D() - own : startPosition - GetTransform().LocalPosition().xy();
    const float dd = d.SqrLength();
    // dd is a squared distance, so the default 0.5 is reached at about 0.71 units. The pull grows
    // with that square and with the number of targets: at distance 1, with gravity 100, four
    // targets, mass 1 and pullToCenter 1, it is 400. With no targets it is zero.
    if (dd >= averageRadius)
        accel = accel + d.Normalized() * (dd * gravity * static_cast<float>(targets.size()) * pullToCenter / mass);
    if (centre)
        for (const auto& target : targets)
            if (Engine::SceneObject* other = target.Get()) {
                const Engine::Vec2 e = other->GetTransform().Position2D() - own;
                // e is not normalized, so the push grows with distance: 200 at distance 2 with
                // gravity 100 and mass 1. Targets closer than the threshold do not push.
                if (e.SqrLength() >= averageRadius) accel = accel - e * (gravity / mass);
            }
    accel = accel - speed * friction;
    // The new speed is used for this frame's step, which keeps a spring-like motion steadier than
    // stepping with the old one.
    speed = speed + accel * dt;
    position = position + speed * dt;
    LimitPosition();
    GetTransform().SetPosition({position.x, position.y, 0});
    // While a centre exists the motion has no end; the checks below apply only after the release.
    if (centre) return;
    const Engine::Vec2 local = GetTransform().LocalPosition().xy();
    isInRelaxedPosition = (local - startPosition).Length() < RelaxedDistance;
    // The time limit counts from MoveToCollectPosition and ends the motion even if the gem keeps
    // swinging past its starting place.
    if (isInRelaxedPosition || Engine::Time::TimeSinceStart() - relaxStartTimestamp > maxTimeToRelax) {
        const float z = GetTransform().LocalPosition().z;
        GetTransform().SetLocalPosition({startPosition.x, startPosition.y, z});
        if (disableLineRenderers)
            if (Engine::Renderer* trail = trailRenderer.Get()) trail->SetEnabled(false);
        enableSimulation = false;
        SetEnabled(false);
    }
}

// Only the position is clamped, the speed stays. Around a centre at (0, 0) with maxRadius 0.8, the
// position (3, 4) has length 5 and becomes (0.48, 0.64). Without a centre there is no limit, so
// the gem can travel home from anywhere.
void TetraGemAnimation::LimitPosition() {
    Engine::SceneObject* centre = centerTarget.Get();
    if (!centre) return;
    const Engine::Vec2 c = centre->GetTransform().Position2D();
    const Engine::Vec2 off = position - c;
    if (off.Length() > maxRadius) position = c + off.Normalized() * maxRadius;
}

void TetraGemAnimation::MoveToCollectPosition() {
    relaxStartTimestamp = Engine::Time::TimeSinceStart();
    centerTarget = {};
    friction = 1;
    pullToCenter *= 2;
}

}  // namespace Brem
