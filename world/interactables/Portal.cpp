/*
 * Offers itself to the hero while he stands in the trigger, and teleports him with a two-part
 * tween sequence. Interact locks pause and input and starts the closing transition; the first
 * callback moves the hero and starts the opening one, and the second gives everything back. The
 * camera rooms' automatic activation is a shared setting, switched off for a named room and on
 * again at the end. The teleporting_ flag spans the whole sequence and blocks a second start.
 */
#include "world/interactables/Portal.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

namespace {
void SetPauseDisabled(bool disabled) {
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(disabled);
}
}  // namespace

void Portal::Describe(Engine::TypeBuilder<Portal>& t) {
    t.Field("destination", &Portal::destination)
        .Field("centerOnRoom", &Portal::centerOnRoom)
        .Field("hasAccess", &Portal::hasAccess);
}

void Portal::Awake() {
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) rooms = rig->GetComponent<Engine::CameraRooms>();
    audioSource = GetComponent<Engine::AudioSource>();
    Engine::Handle<Portal> self(this);
    Services::Events::Subscribe<Services::E_ShotgunPicked>(&Owner(), std::function<void()>([self] {
        if (Portal* p = self.Get()) p->DeactivateAccess();
    }));
    Services::Events::Subscribe<Services::E_EndingTriggered>(&Owner(), [self](const Services::E_EndingTriggered&) {
        if (Portal* p = self.Get()) p->DeactivateAccess();
    });
}

void Portal::DeactivateAccess() {
    hasAccess = false;
    if (Hero* hero = Hero::Instance()) hero->SetInteractable(nullptr);
}

void Portal::OnTriggerStay2D(Engine::Collider2D& other) {
    Hero* hero = Hero::Instance();
    if (!hasAccess || !hero || &other.Owner() != &hero->Owner()) return;
    // This runs repeatedly while the hero stays, so the portal takes the offer back if something
    // else replaced or cleared it; the comparison avoids setting it again when nothing changed.
    if (hero->Interactable() != this) hero->SetInteractable(this);
}

void Portal::OnTriggerExit2D(Engine::Collider2D& other) {
    Hero* hero = Hero::Instance();
    // Without access there is nothing to withdraw, since DeactivateAccess has already cleared the
    // offer.
    if (!hasAccess || !hero || &other.Owner() != &hero->Owner()) return;
    hero->SetInteractable(nullptr);
}

void Portal::SetAutomaticRooms(bool on) {
    // The rig may not have existed yet in Awake, so an empty handle is looked up again here.
    if (!rooms.Get())
        if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) rooms = rig->GetComponent<Engine::CameraRooms>();
    if (Engine::CameraRooms* r = rooms.Get()) r->automaticActivation = on;
}

void Portal::Interact() {
    Hero* hero = Hero::Instance();
    if (!hero || teleporting_) return;
    teleporting_ = true;
    if (Engine::AudioSource* a = audioSource.Get()) a->Play();
    // Pause and input are locked at 0 seconds, the hero moves at 0.5, and both locks are lifted at
    // 1.
    SetPauseDisabled(true);
    hero->SetInputState(HeroInputState::Disabled);
    Services::Events::Trigger<Services::E_VisibleCameraZone>(Services::E_VisibleCameraZone{false});
    Services::Events::Trigger<Services::E_CameraTransitionExit>(Services::E_CameraTransitionExit{{}, false});

    Engine::Handle<Portal> self(this);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(this);
    s.AppendInterval(HalfTime);
    s.AppendCallback([self] {
        Portal* p = self.Get();
        Hero* h = Hero::Instance();
        if (!p || !h) return;
        // The move happens between the closing and opening transitions. With no destination the
        // hero stays where he is, but the screen still opens again.
        if (Engine::SceneObject* to = p->destination.Get()) h->GetTransform().SetPosition(to->GetTransform().Position());
        Services::E_CameraTransitionEnter enter;
        // The receiver of the event decides when this runs, so it checks the portal handle anew
        // and does not reuse p.
        enter.OnTransitionEnterStarted = [self] {
            Portal* portal = self.Get();
            if (!portal || portal->centerOnRoom.empty()) return;
            // Automatic activation goes off before the room is entered, so that it does not
            // compete with the named room; the last callback turns it on again.
            portal->SetAutomaticRooms(false);
            if (Engine::CameraRooms* r = portal->rooms.Get()) r->EnterRoom(portal->centerOnRoom, false);
        };
        Services::Events::Trigger<Services::E_CameraTransitionEnter>(enter);
    });
    s.AppendInterval(HalfTime);
    s.AppendCallback([self] {
        Portal* p = self.Get();
        // Pause, the camera zone and the hero's input do not depend on the portal, so they are
        // restored outside the check on its handle.
        SetPauseDisabled(false);
        Services::Events::Trigger<Services::E_VisibleCameraZone>(Services::E_VisibleCameraZone{true});
        if (p) {
            p->SetAutomaticRooms(true);
            p->teleporting_ = false;
        }
        if (Hero* h = Hero::Instance()) h->SetInputState(HeroInputState::Enabled);
    });
}

}  // namespace Brem
