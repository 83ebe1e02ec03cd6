/*
 * Plays the whole shot as one tween sequence, started when a hero enters the trigger. A dummy
 * takes the hidden hero's place and hops into the cannon, the cannon swells and snaps back, and a
 * single callback then sets off the effects and shows the hero, which flies along the path's
 * points. The callbacks look their handles up again when they run, so a piece that has gone by
 * then is skipped.
 */
#include "proto/world/Cannon.hpp"

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/TweenPath.hpp"
#include "engine/tween/Tweens.hpp"
#include "proto/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Proto {

void Cannon::Describe(Engine::TypeBuilder<Cannon>& t) {
    t.Field("heroDummy", &Cannon::heroDummy)
        .Field("ps", &Cannon::ps)
        .Field("trail", &Cannon::trail)
        .Field("path", &Cannon::path)
        .Field("fired", &Cannon::fired);
}

void Cannon::OnTriggerEnter2D(Engine::Collider2D& other) {
    Brem::Core::Log()->Debug("Entered cannon");
    Hero* hero = other.Owner().GetComponent<Hero>();
    // The once-only check is made here and not in Fire, so any other caller of Fire has to test
    // the flag itself.
    if (hero && !fired) Fire(*hero);
}

// The sequence scales the cannon's own transform, so it must not run on after the cannon is gone.
void Cannon::OnDestroy() { sequence.Kill(); }

void Cannon::Fire(Hero& hero) {
    // Set before the sequence starts, so that entering the trigger again during the load does not
    // fire a second time.
    fired = true;
    pathPoints.clear();
    if (Engine::TweenPath* p = path.Get()) pathPoints = p->Waypoints();
    Engine::SceneObject* dummy = heroDummy.Get();
    if (dummy) {
        // The dummy appears exactly where the hero stood, so the swap is not seen as a jump.
        dummy->GetTransform().SetPosition(hero.GetTransform().Position());
        dummy->SetActive(true);
    }
    hero.SetVisible(false);

    const Engine::Handle<Cannon> self(this);
    const Engine::Handle<Hero> heroHandle(&hero);
    const Engine::Handle<Engine::SceneObject> dummyHandle(dummy);
    // Makes a callback that gives the dummy's sprite a drawing order: 3 for the rise, -3 for the
    // drop, which takes it from the front to the back.
    auto sortDummy = [dummyHandle](int order) {
        return [dummyHandle, order] {
            if (Engine::SceneObject* d = dummyHandle.Get())
                if (auto* r = d->GetComponentInChildren<Engine::SpriteRenderer>()) r->sortingOrder = order;
        };
    };
    const Engine::Vec3 mouth = GetTransform().Position();
    Engine::Transform& own = GetTransform();
    // In seconds from the start: load until 1, swell until 2.5, snap back until 2.6, when the shot
    // goes off, flight until 7.6, trail off at 10.6. Without path points the flight falls out and
    // the trail goes off at 5.6.
    sequence = Engine::Tweens::NewSequence();
    sequence.AppendCallback(sortDummy(3));
    if (dummy) {
        Engine::Transform& d = dummy->GetTransform();
        // For a cannon at (4, 2, 0) the dummy rises to (4.75, 3.25, 0) and then drops to (4, 2.5,
        // 1).
        sequence.Append(Engine::Tweens::Move(d, mouth + Engine::Vec3{0.75f, 1.25f, 0}, 0.5).SetEase(Engine::Ease::OutQuad));
        sequence.AppendCallback(sortDummy(-3));
        sequence.Append(Engine::Tweens::Move(d, mouth + Engine::Vec3{0, 0.5f, 1}, 0.5).SetEase(Engine::Ease::InQuad));
        sequence.Join(Engine::Tweens::Scale(d, 0.5f, 0.5));
    } else {
        sequence.AppendCallback(sortDummy(-3));
        // Stands in for the two half-second moves, so the shot comes at the same time without a
        // dummy.
        sequence.AppendInterval(1.0);
    }
    sequence.Append(Engine::Tweens::ScaleX(own, 1.5f, 1.5));
    // 1.5 times two thirds is 1, so from scale 1 the cannon grows wide and flat but ends with the
    // same area.
    sequence.Join(Engine::Tweens::ScaleY(own, 0.6666667f, 1.5));
    sequence.Append(Engine::Tweens::Scale(own, 1.0f, 0.1).SetEase(Engine::Ease::OutBack));
    sequence.AppendCallback([self, heroHandle, dummyHandle] {
        Cannon* me = self.Get();
        if (!me) return;
        if (Engine::ParticleSystem* p = me->ps.Get()) p->Emit(kParticles);
        if (auto* sound = me->GetComponent<Engine::AudioSource>()) sound->Play();
        if (Engine::SceneObject* t = me->trail.Get()) t->SetActive(true);
        if (Engine::SceneObject* d = dummyHandle.Get()) d->GetTransform().SetLocalScale({1, 1, 1});
        if (Engine::CameraRig* rig = Engine::CameraRig::Instance())
            if (auto* shaker = rig->Owner().GetComponent<Engine::CameraShaker>()) shaker->Shake(0);
        if (Hero* h = heroHandle.Get()) h->SetVisible(true);
    });
    if (!pathPoints.empty()) {
        sequence.Append(Engine::Tweens::Path(hero.GetTransform(), pathPoints, kFlightTime, Engine::PathType::Linear,
                                             Engine::PathMode::Full3D, 10)
                            .SetEase(Engine::Ease::OutQuad));
        // The trail takes the same points in the same 5 s, but on a curve through them where the
        // hero goes in straight lines.
        if (Engine::SceneObject* t = trail.Get())
            sequence.Join(Engine::Tweens::Path(t->GetTransform(), pathPoints, kFlightTime, Engine::PathType::CatmullRom,
                                               Engine::PathMode::Full3D, 10)
                              .SetEase(Engine::Ease::OutQuad));
    }
    sequence.AppendCallback([heroHandle] {
        if (Hero* h = heroHandle.Get()) h->SetVisible(true);
    });
    sequence.AppendInterval(3.0);
    sequence.AppendCallback([self] {
        if (Cannon* me = self.Get())
            if (Engine::SceneObject* t = me->trail.Get()) t->SetActive(false);
    });
}

}  // namespace Proto
