/*
 * Counts the hurt boxes inside a trigger, switching the scene's letterbox on with the first to
 * enter and off with the last to leave.
 */
#include "app/testlevel/LetterboxZone.hpp"

#include "character/health/CharacterHurtBox.hpp"
#include "engine/physics/Collider2D.hpp"
#include "presentation/camera/LetterboxController.hpp"

namespace App {

void LetterboxZone::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.GetComponent<Stridekit::CharacterHurtBox>()) return;
    if (inside_++ == 0)
        if (Brem::LetterboxController* letterbox = Brem::LetterboxController::Instance()) letterbox->Activate();
}

void LetterboxZone::OnTriggerExit2D(Engine::Collider2D& other) {
    // An exit without a counted entry must not make the count negative, or the next entry would
    // not activate the bars.
    if (!other.GetComponent<Stridekit::CharacterHurtBox>() || inside_ == 0) return;
    if (--inside_ == 0)
        if (Brem::LetterboxController* letterbox = Brem::LetterboxController::Instance()) letterbox->Deactivate();
}

}  // namespace App
