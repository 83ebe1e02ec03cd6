/*
 * Keeps the room label's text and position up to date. Room changes store the zone id and refresh
 * the text, while language changes and closing the options translate the stored id again. Showing
 * and hiding run separately from this, so the text also updates while the label is hidden.
 */
#include "presentation/camera/CameraZoneText.hpp"

#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

using namespace Services;

void CameraZoneText::Awake() {
    cameraZone_ = Engine::Handle<Engine::TextLabel>(GetComponentInChildren<Engine::TextLabel>(true));
    group_ = Engine::Handle<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
    rectTransform_ = Engine::Handle<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    localization_ = Core::Get<ILocalizationService>();
    Engine::Handle<CameraZoneText> self(this);
    if (localization_)
        localizeToken_ = localization_->AddOnLocalizeEvent([self] {
            if (CameraZoneText* me = self.Get()) me->RefreshText();
        });
    // Measured once here: a height of 40 gives -40 as the hidden position, and later size changes
    // are not followed.
    if (Engine::RectTransform* rect = rectTransform_.Get()) displacement_ = -rect->Size().y;
    Events::Subscribe<E_OnOptionsClosed>(&Owner(), [self] {
        if (CameraZoneText* me = self.Get()) me->RefreshText();
    });
    Events::Subscribe<E_CameraOnRoomEnter>(&Owner(), [self](const E_CameraOnRoomEnter& e) {
        CameraZoneText* me = self.Get();
        if (!me) return;
        me->currentZone_ = e.name;
        me->RefreshText();
    });
}

void CameraZoneText::OnDestroy() {
    if (localization_ && localizeToken_ != 0) localization_->RemoveOnLocalizeEvent(localizeToken_);
    localizeToken_ = 0;
}

void CameraZoneText::RefreshText() {
    Engine::TextLabel* label = cameraZone_.Get();
    if (!label || !localization_) return;
    // Before the first room is entered, the service is asked with an empty id.
    label->SetText(localization_->GetLocalizedCameraZone(currentZone_.value_or(std::string())));
}

void CameraZoneText::SetVisibleText(bool value, float time) {
    Engine::RectTransform* rect = rectTransform_.Get();
    Engine::CanvasGroup* group = group_.Get();
    const float y = value ? 0 : displacement_;
    const float alpha = value ? 1 : 0;
    // A new request takes over from a running one.
    if (rect) Engine::Tweens::KillTarget(*rect);
    if (group) Engine::Tweens::KillTarget(*group);
    // The running tweens are already stopped at this point, so none can overwrite the values set
    // at once.
    if (time <= 0) {
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        if (group) group->SetAlpha(alpha);
        return;
    }
    if (rect) Engine::Tweens::AnchorPositionY(*rect, y, time);
    // A time of 0.3 slides for 0.3 seconds and fades for 0.15.
    if (group) Engine::Tweens::Fade(*group, alpha, time * 0.5f);
}

}  // namespace Brem
