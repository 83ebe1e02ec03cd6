#pragma once
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
class CanvasGroup;
class Localize;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class NarrativeInteractionOptionsController;

/// The narration box's footer: either one prompt line (prefix + translated term + suffix) or a
/// list of options. It fades in and out with its canvas group; it can be used and hit by the
/// pointer only once it has faded in.
class FooterController : public Engine::Component {
public:
    PIXELRUN_NESTED_ENUM(FooterElements, int, PlayerInteraction = 0, Options = 1)

    /// The prompt label's localize component.
    Engine::Handle<Engine::Localize> playerInteractionMessajeKey;
    Engine::Handle<NarrativeInteractionOptionsController> options;
    /// The footer's canvas group (the one on its object unless set).
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    bool visible = false;

    /// Seconds of the fade in and out.
    static constexpr float FadeTime = 0.8f;

    static void Describe(Engine::TypeBuilder<FooterController>& t);

    bool Visible() const { return visible; }
    /// Fades in or out; the same value again does nothing.
    void SetVisible(bool value);
    /// No entries keep the footer as it is; one entry is a prompt unless `forceOptions`;
    /// otherwise an option list.
    void SetInteractions(const std::vector<Services::NarrationInteractionData>& entries, bool forceOptions);
    void DisplayMessage(const Services::NarrationInteractionData& entry);
    void DisplayOptions(const std::vector<Services::NarrationInteractionData>& entries);
    /// Shows the prompt or the option list, not both.
    void SetVisible(FooterElements element);
    void Vanish() { SetVisible(false); }

protected:
    void Awake() override;

private:
    Engine::CanvasGroup* Group();

    Engine::Tween fade_;
};

}  // namespace Brem
