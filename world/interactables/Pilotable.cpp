/*
 * Moves the hero's controls to this object and back, with hooks for derived classes around both
 * handovers. Entering the trigger offers the object to the hero, and Interact toggles between
 * GetControl and ReturnControl. Each handover waits for the promise of its Before hook, then
 * changes the hero's input mode and calls the After hook. InUse gates Update, so presses reach the
 * object only between the two.
 */
#include "world/interactables/Pilotable.hpp"

#include "character/input/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void Pilotable::Describe(Engine::TypeBuilder<Pilotable>&) {}

void Pilotable::Awake() { collider = GetComponent<Engine::Collider2D>(); }

void Pilotable::Start() {
    if (Hero* hero = Hero::Instance()) input = hero->manualInput;
}

void Pilotable::OnTriggerEnter2D(Engine::Collider2D& other) {
    Hero* hero = Hero::Instance();
    if (hero && &other.Owner() == &hero->Owner()) hero->SetInteractable(this);
}

void Pilotable::OnTriggerExit2D(Engine::Collider2D& other) {
    Hero* hero = Hero::Instance();
    if (hero && &other.Owner() == &hero->Owner()) hero->SetInteractable(nullptr);
}

void Pilotable::BaseInteraction() {
    if (InUse) ReturnControl();
    else GetControl();
}

void Pilotable::GetControl() {
    openTime = Engine::Time::TimeSinceStart();
    if (Engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
    // The promise may resolve after this object is destroyed, so the callback holds a handle and
    // checks it instead of capturing this.
    Engine::Handle<Pilotable> self(this);
    BeforeGetControl().Then([self] {
        Pilotable* p = self.Get();
        if (!p) return;
        if (Hero* hero = Hero::Instance()) hero->EnableAutomaticInput();
        p->InUse = true;
        p->AfterGetControl();
    });
}

void Pilotable::ReturnControl() {
    // Cleared before the promise resolves, so Update stops reading presses at once and a second
    // press cannot start another return.
    InUse = false;
    Engine::Handle<Pilotable> self(this);
    BeforeReturnControl().Then([self] {
        Pilotable* p = self.Get();
        if (!p) return;
        if (Engine::Collider2D* c = p->collider.Get()) c->SetEnabled(true);
        if (Hero* hero = Hero::Instance()) hero->ReturnPlayerControl();
        p->AfterReturnControl();
    });
}

void Pilotable::Update() {
    // The time runs from the call to GetControl, so waiting for its promise counts too: a press
    // 0.1 seconds after the call is skipped, one at 0.2 is read.
    if (!InUse || !(Engine::Time::TimeSinceStart() - openTime > IgnoreTime)) return;
    // Start may have run before there was a hero, so the lookup is repeated until it succeeds.
    if (!input.Get())
        if (Hero* hero = Hero::Instance()) input = hero->manualInput;
    Stridekit::Input* in = input.Get();
    if (!in) return;
    const int axis = in->HorizontalAxisDigital();
    // Comparing with the last frame turns a held direction into one call: the readings 0, 1, 1, 0,
    // 1 give two right presses, and a jump from 1 to -1 gives a left press at once.
    if (axis == 1 && previousHorizontalAxis != 1) OnRightPressed();
    if (axis == -1 && previousHorizontalAxis != -1) OnLeftPressed();
    previousHorizontalAxis = axis;
    if (in->ActionButton() == Stridekit::ButtonState::DOWN || in->RunButton() == Stridekit::ButtonState::DOWN ||
        in->JumpButton() == Stridekit::ButtonState::DOWN)
        ReturnControl();
}

void Pilotable::OnDestroy() {
    if (!InUse) return;
    InUse = false;
    // The object goes with its scene: its hooks cannot run any more, the hero still needs his
    // controls.
    if (Hero* hero = Hero::Instance()) hero->ReturnPlayerControl();
}

}  // namespace Brem
