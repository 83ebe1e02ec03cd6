/*
 * Ties the hero's fate to a moving platform on the same object. Start finds the movement and
 * registers two listeners; the start of a move blocks input, and its end fires the effects and
 * removes the hero. OnDestroy takes the listeners off again.
 */
#include "world/hazards/TrollPlatform.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventBindings.hpp"
#include "world/setpieces/IPlatformMovement.hpp"

namespace Brem {

void TrollPlatform::Describe(Engine::TypeBuilder<TrollPlatform>& t) { t.Field("sound", &TrollPlatform::sound); }

void TrollPlatform::Start() {
    // The interface is found by casting each component; if several match, the last one wins.
    for (const auto& c : Owner().Components())
        if (auto* movement = dynamic_cast<IPlatformMovement*>(c.get())) movement_ = movement;
    if (!movement_) {
        Engine::Console::Error("TrollPlatform: " + Owner().Name() + " has no moving platform");
        return;
    }
    // The listeners hold a handle, not this, so a late call finds nothing instead of a dead
    // object.
    Engine::Handle<TrollPlatform> self(this);
    startListener_ = movement_->AddOnMoveStart([self] {
        if (TrollPlatform* p = self.Get()) p->OnMoveStart();
    });
    endListener_ = movement_->AddOnMoveEnd([self] {
        if (TrollPlatform* p = self.Get()) p->OnMoveEnd();
    });
}

void TrollPlatform::OnDestroy() {
    // Null when Start found no movement, and then nothing was registered.
    if (!movement_) return;
    movement_->RemoveMovementListener(startListener_);
    movement_->RemoveMovementListener(endListener_);
    movement_ = nullptr;
}

void TrollPlatform::OnMoveStart() {
    if (Hero* hero = Hero::Instance()) hero->SetInputState(HeroInputState::Blocked);
}

void TrollPlatform::OnMoveEnd() {
    // Sound, event and ending come before the hero check, so they go off even without a hero.
    if (Engine::AudioSource* s = sound.Get()) s->Play();
    if (auto* triggerer = GetComponent<Services::EventServiceTriggerer>()) triggerer->TriggerEvent();
    if (auto* launcher = GetComponent<EndLauncher>()) launcher->LaunchEnding();
    Hero* hero = Hero::Instance();
    if (!hero) return;
    if (Engine::SceneObject* gore = hero->GetGoreParticles(Hero::GoreParticles::human))
        Engine::Templates::Instantiate(*gore, nullptr, hero->GetTransform().Position());
    hero->Owner().SetActive(false);
}

}  // namespace Brem
