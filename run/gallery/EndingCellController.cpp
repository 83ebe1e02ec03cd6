/*
 * Drives one gallery cell: waking fetches the services, Setup fixes the status and the images
 * shown, and a newly unlocked cell hands itself to the gallery, which hides it and later lets it
 * fall. fallComplete_ joins these paths: it starts from the session's discovered flag, is set when
 * the fall ends, and until then keeps Highlight from making the cell hop. Setup uses the services
 * without a check, so Awake must have run before it.
 */
#include "run/gallery/EndingCellController.hpp"

#include <random>

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/endings/EndingData.hpp"
#include "run/gallery/GalleryController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/util/DoubleClickEvent.hpp"

namespace Brem {

using namespace Services;

namespace {

void Show(const Engine::Handle<Engine::UIImage>& image, bool shown) {
    if (Engine::UIImage* i = image.Get()) i->Owner().SetActive(shown);
}

float RandomTilt() {
    // The fixed seed gives the same series of tilts in each run of the program, and all cells draw
    // from this one generator. A draw of 7 becomes 7 or -7 degrees by the parity of the next
    // number, so a tilt is never smaller than 5 either way.
    static std::minstd_rand random(20190321u);
    std::uniform_real_distribution<float> degrees(5, 10);
    const float d = degrees(random);
    return random() % 2 ? d : -d;
}

}  // namespace

void EndingCellController::Describe(Engine::TypeBuilder<EndingCellController>& t) {
    t.Field("highlighter", &EndingCellController::highlighter)
        .Field("preview", &EndingCellController::preview)
        .Field("background", &EndingCellController::background)
        .Field("hintIcon", &EndingCellController::hintIcon)
        .Field("hintIconAnimated", &EndingCellController::hintIconAnimated)
        .Field("frame", &EndingCellController::frame)
        .Field("nail", &EndingCellController::nail)
        .Field("shadow", &EndingCellController::shadow);
}

void EndingCellController::Awake() {
    Selectable::Awake();
    progression_ = Core::Get<IProgressionService>();
    session_ = Core::Get<ISessionService>();
    if (Engine::UIImage* h = highlighter.Get()) h->SetAlpha(0);
    DoubleClickEvent* doubleClick = GetComponent<DoubleClickEvent>();
    if (!doubleClick) doubleClick = Owner().AddComponent<DoubleClickEvent>();
    doubleClick_ = Engine::Handle<DoubleClickEvent>(doubleClick);
}

std::optional<bool> EndingCellController::IsUnlocked() const {
    if (!progression_) return std::nullopt;
    return progression_->IsEndingUnlocked(ending_);
}

void EndingCellController::Setup(EndingTypes ending, GalleryController& gallery, CellStatus cellStatus) {
    ending_ = ending;
    cellStatus_ = cellStatus;
    galleryController_ = Engine::Handle<GalleryController>(&gallery);
    // Read before the cell can join the sequence below, because AddCellToSequence marks the ending
    // as discovered at once.
    fallComplete_ = session_->IsDiscovered(ending);
    endingData_ = progression_->GetEndingData(ending);
    if (Engine::UIImage* picture = preview.Get(); picture && endingData_) picture->sprite = endingData_->endingPic;
    if (DoubleClickEvent* doubleClick = doubleClick_.Get())
        doubleClick->AddOnDoubleClick([g = galleryController_] {
            // Plays what the gallery has selected, not this cell's own ending, and does nothing
            // once the gallery is gone.
            if (g) g->PlayEnding();
        });
    if (Engine::UIImage* b = background.Get()) {
        // Taken before a fall or hop moves the background, so that both have a fixed place to
        // return to.
        restPosition_ = b->GetTransform().LocalPosition();
        restKnown_ = true;
    }

    Show(background, false);
    // The gallery scales the background to 0 here, before the next line shows it, so the picture
    // is not seen at full size ahead of its fall.
    if (cellStatus == CellStatus::Unlocked && !fallComplete_) gallery.AddCellToSequence(*this);
    if (cellStatus == CellStatus::Unlocked || cellStatus == CellStatus::Hint) Show(background, true);

    if (cellStatus == CellStatus::Hint) {
        // The background's object stays active and only its image is disabled, whereas the frame's
        // whole object goes.
        if (Engine::UIImage* b = background.Get()) b->SetEnabled(false);
        Show(frame, false);
    }
    if (Engine::UIImage* s = shadow.Get()) s->SetEnabled(cellStatus == CellStatus::Unlocked);
    if (Engine::UIImage* n = nail.Get()) n->SetEnabled(cellStatus == CellStatus::Unlocked);

    const bool hint = cellStatus == CellStatus::Hint;
    // On first sight the still icon stays off and the animated mark follows 0.7 seconds later;
    // once the hint is marked as discovered, a later Setup shows the still icon straight away.
    const bool hintSeen = hint && session_->IsHintDiscovered(ending);
    Show(hintIcon, hintSeen);
    Show(hintIconAnimated, false);
    if (hint && !hintSeen) {
        StartRoutine(ShowAnimatedHint());
        session_->SetHintDiscovered(ending);
    }
}

Engine::Routine EndingCellController::ShowAnimatedHint() {
    co_await Engine::WaitSeconds{HintIconDelay};
    Show(hintIconAnimated, true);
}

void EndingCellController::Start() {
    const std::optional<bool> unlocked = IsUnlocked();
    Show(preview, unlocked.value_or(false));
}

void EndingCellController::Hide() {
    if (Engine::UIImage* b = background.Get()) b->GetTransform().SetLocalScale({0, 0, 1});
}

void EndingCellController::Emphasize() { FallAnimation(); }

Engine::Sequence EndingCellController::FallAnimation() {
    Engine::Sequence fall = Engine::Tweens::NewSequence();
    fall.SetTarget(this);
    Engine::UIImage* b = background.Get();
    // With nothing to animate the cell counts as in place at once.
    if (!b) {
        fallComplete_ = true;
        return fall;
    }
    Engine::Transform& t = b->GetTransform();
    const Engine::Vec3 rest = restKnown_ ? restPosition_ : t.LocalPosition();
    t.SetLocalPosition({rest.x, rest.y + 100, rest.z});
    t.SetLocalRotation(30);
    // The parts overlap: growth runs from 0 to 0.5 s, the drop from 0.25 to 1.75 s and the swing
    // from 0.75 to 2.75 s, so fallComplete_ is set after 2.75 seconds.
    fall.Insert(0, Engine::Tweens::Scale(t, 1, 0.5).SetEase(Engine::Ease::OutBack))
        .Insert(0.25, Engine::Tweens::LocalMoveY(t, rest.y, 1.5).SetEase(Engine::Ease::OutBounce))
        .Insert(0.75, Engine::Tweens::LocalRotate(t, 0, 2).SetEase(Engine::Ease::OutElastic))
        .OnComplete([this] { fallComplete_ = true; });
    return fall;
}

void EndingCellController::Highlight(bool enable) {
    if (Engine::UIImage* h = highlighter.Get()) Engine::Tweens::Fade(*h, enable ? 1.0f : 0.0f, 0.1);
    // The fallComplete_ test also protects a running fall, whose tweens the KillTarget below would
    // otherwise stop.
    if (!enable || !fallComplete_ || cellStatus_ != CellStatus::Unlocked) return;
    Engine::UIImage* b = background.Get();
    if (!b) return;
    Engine::Transform& t = b->GetTransform();
    // Selecting the cell again in mid-hop must not stack tweens or take a raised position as the
    // start, so the old ones are ended and the rest position restored.
    Engine::Tweens::KillTarget(t);
    const Engine::Vec3 rest = restKnown_ ? restPosition_ : t.LocalPosition();
    t.SetLocalPosition(rest);
    Engine::Tweens::LocalJump(t, rest, 10, 1, 0.25);
    Engine::Tweens::LocalRotate(t, RandomTilt(), 0.125).SetEase(Engine::Ease::OutQuad);
    // Starts when the tilt ends, at 0.125 s, and is upright again at 0.375 s.
    Engine::Tweens::LocalRotate(t, 0, 0.25).SetEase(Engine::Ease::OutBack).SetDelay(0.125);
}

void EndingCellController::OnSelect(Engine::BaseEventData& e) {
    Selectable::OnSelect(e);
    Highlight(true);
    if (GalleryController* gallery = galleryController_.Get()) gallery->SelectEnding(endingData_, cellStatus_);
}

void EndingCellController::OnDeselect(Engine::BaseEventData& e) {
    Selectable::OnDeselect(e);
    Highlight(false);
    if (GalleryController* gallery = galleryController_.Get()) gallery->DeselectEnding();
}

void EndingCellController::OnPointerDown(Engine::PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (DoubleClickEvent* doubleClick = doubleClick_.Get()) doubleClick->OnPointerDown();
}

}  // namespace Brem
