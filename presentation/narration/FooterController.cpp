/*
 * Shows the footer as a prompt line or an option list and fades the whole of it in and out.
 * Content and visibility are separate: SetInteractions picks and fills one of the two parts, while
 * SetVisible(bool) runs the fade and switches the footer's object on or off. One tween is shared
 * by both directions, so a new fade replaces the one before it.
 */
#include "presentation/narration/FooterController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/localization/Localize.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "presentation/narration/NarrativeInteractionOptionsController.hpp"

namespace Brem {

void FooterController::Describe(Engine::TypeBuilder<FooterController>& t) {
    t.Field("playerInteractionMessajeKey", &FooterController::playerInteractionMessajeKey)
        .Field("options", &FooterController::options)
        .Field("canvasGroup", &FooterController::canvasGroup)
        .Field("visible", &FooterController::visible);
}

void FooterController::Awake() { Group(); }

// Looks the group up on first use and keeps it, so callers need not wait for Awake. It returns
// null when the object has no canvas group, and SetVisible then switches without a fade.
Engine::CanvasGroup* FooterController::Group() {
    // The footer usually starts hidden, with its object inactive and not yet awake.
    if (!canvasGroup) canvasGroup = GetComponent<Engine::CanvasGroup>();
    return canvasGroup.Get();
}

void FooterController::SetVisible(bool value) {
    if (value == visible) return;
    // The flag flips when a fade starts, not when it ends. A repeated call during the fade leaves
    // it running, and an opposite call replaces it.
    visible = value;
    // A fade the other way that has not ended must not finish later over this one (hiding a
    // footer that is being shown again).
    fade_.Kill();
    Engine::CanvasGroup* group = Group();
    if (value) {
        // The object must be active before the fade in, as the fade out leaves it inactive.
        Owner().SetActive(true);
        if (!group) {
            if (NarrativeInteractionOptionsController* list = options.Get()) list->SelectFirst();
            return;
        }
        fade_ = Engine::Tweens::Fade(*group, 1, FadeTime).OnComplete([this] {
            // The first option is selected only at the end of the fade, together with the input
            // flags that let it be used.
            if (NarrativeInteractionOptionsController* list = options.Get()) list->SelectFirst();
            if (Engine::CanvasGroup* g = Group()) {
                g->interactable = true;
                g->blocksRaycasts = true;
            }
        });
    } else {
        if (!group) {
            Owner().SetActive(false);
            return;
        }
        fade_ = Engine::Tweens::Fade(*group, 0, FadeTime).OnComplete([this] {
            if (Engine::CanvasGroup* g = Group()) {
                g->interactable = false;
                g->blocksRaycasts = false;
            }
            // Deactivation waits for the end of the fade; done earlier, the footer would disappear
            // at once.
            Owner().SetActive(false);
        });
    }
}

void FooterController::SetInteractions(const std::vector<Services::NarrationInteractionData>& entries,
                                       bool forceOptions) {
    if (entries.empty()) return;
    // One entry without forceOptions gives the prompt; one entry with it, or two entries, gives
    // the list.
    if (entries.size() == 1 && !forceOptions) DisplayMessage(entries.front());
    else DisplayOptions(entries);
}

void FooterController::DisplayMessage(const Services::NarrationInteractionData& entry) {
    SetVisible(FooterElements::PlayerInteraction);
    if (Engine::Localize* prompt = playerInteractionMessajeKey.Get()) {
        prompt->termSuffix = entry.suffix;
        prompt->termPrefix = entry.prefix;
        prompt->SetTerm(entry.textKey);
    }
}

void FooterController::DisplayOptions(const std::vector<Services::NarrationInteractionData>& entries) {
    SetVisible(FooterElements::Options);
    if (NarrativeInteractionOptionsController* list = options.Get()) list->Setup(entries);
}

void FooterController::SetVisible(FooterElements element) {
    if (NarrativeInteractionOptionsController* list = options.Get())
        list->Owner().SetActive(element == FooterElements::Options);
    if (Engine::Localize* prompt = playerInteractionMessajeKey.Get())
        prompt->Owner().SetActive(element == FooterElements::PlayerInteraction);
}

}  // namespace Brem
