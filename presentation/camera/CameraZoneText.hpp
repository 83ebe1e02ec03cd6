#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem {

namespace Services {
class ILocalizationService;
}

/// The room label: shows the translated name of the room the camera moves into ("rooms/" + the
/// room's id), translated again on every change of language and when the options close. It
/// shows by sliding up into its place and fading in, and hides by sliding down by its own
/// height and fading out in half that time.
class CameraZoneText : public Engine::Component {
public:
    /// Slides to its place (shown) or down by its height (hidden) over `time` seconds of game
    /// time and fades in or out over half of it; at once for 0.
    void SetVisibleText(bool value, float time);
    /// Puts the translation of the current room's name in the label.
    void RefreshText();

    /// The id of the current room; none before the first room is entered.
    const std::optional<std::string>& CurrentZone() const { return currentZone_; }
    /// How far hiding slides the label (minus its height).
    float Displacement() const { return displacement_; }
    Engine::TextLabel* Label() const { return cameraZone_.Get(); }
    Engine::CanvasGroup* Group() const { return group_.Get(); }
    Engine::RectTransform* Rect() const { return rectTransform_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::TextLabel> cameraZone_;
    Engine::Handle<Engine::CanvasGroup> group_;
    Engine::Handle<Engine::RectTransform> rectTransform_;
    std::shared_ptr<Services::ILocalizationService> localization_;
    EventToken localizeToken_ = 0;
    std::optional<std::string> currentZone_;
    float displacement_ = 0;
};

}  // namespace Brem
