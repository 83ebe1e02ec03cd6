/*
 * Blinks the child objects by switching them active and inactive from a timed sequence. ShowHint
 * starts it and holds the showing flag until the last step; Start leaves the dots hidden, and
 * OnDestroy kills a sequence still running.
 */
#include "world/interactables/LeversHint.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void LeversHint::Start() { HideDots(); }

void LeversHint::OnDestroy() { blink_.Kill(); }

void LeversHint::SetDots(bool shown) {
    for (Engine::Transform* child : GetTransform().Children()) child->Owner().SetActive(shown);
}

void LeversHint::DisplayDots() { SetDots(true); }

void LeversHint::HideDots() { SetDots(false); }

void LeversHint::ShowHint() {
    // A request during a blink is dropped, so two sequences do not toggle the same dots.
    if (showing) return;
    Engine::Console::Info("Show hint");
    showing = true;
    Engine::Handle<LeversHint> self(this);
    auto dots = [self](bool shown) {
        return [self, shown] {
            if (LeversHint* h = self.Get()) h->SetDots(shown);
        };
    };
    blink_ = Engine::Tweens::NewSequence();
    // The dots are lit from 0 to 0.333, 0.666 to 1 and 1.333 to 1.666 seconds; the flag clears at
    // the last switch-off.
    blink_.InsertCallback(0, dots(true))
        .InsertCallback(0.333, dots(false))
        .InsertCallback(0.666, dots(true))
        .InsertCallback(1, dots(false))
        .InsertCallback(1.333, dots(true))
        .InsertCallback(1.666, dots(false))
        .InsertCallback(1.666, [self] {
            if (LeversHint* h = self.Get()) h->showing = false;
        });
}

}  // namespace Brem
