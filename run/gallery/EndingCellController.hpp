#pragma once
#include <memory>
#include <optional>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIImage.hpp"
#include "run/gallery/CellStatus.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

class DoubleClickEvent;
class EndingData;
class GalleryController;

namespace Services {
class IProgressionService;
class ISessionService;
}  // namespace Services

/// One cell of the endings gallery: the ending's picture on its background (with frame, nail
/// and shadow) when unlocked, a hint mark when its hint is known, nothing otherwise. Selecting
/// it selects its ending in the gallery; a double click replays it. A newly unlocked cell waits
/// hidden for its turn to fall into place.
class EndingCellController : public Engine::Selectable {
public:
    Engine::Handle<Engine::UIImage> highlighter;
    Engine::Handle<Engine::UIImage> preview;
    Engine::Handle<Engine::UIImage> background;
    Engine::Handle<Engine::UIImage> hintIcon;
    Engine::Handle<Engine::UIImage> hintIconAnimated;
    Engine::Handle<Engine::UIImage> frame;
    Engine::Handle<Engine::UIImage> nail;
    Engine::Handle<Engine::UIImage> shadow;

    /// Seconds before a hint seen for the first time shows its animated mark.
    static constexpr float HintIconDelay = 0.7f;

    void Setup(EndingTypes ending, GalleryController& gallery, CellStatus cellStatus);
    /// Fades the highlighter in or out; a cell in its place that is unlocked also hops.
    void Highlight(bool enable);
    /// The background at scale 0, waiting to fall in.
    void Hide();
    /// The fall into place.
    void Emphasize();
    /// The fall as a sequence: it grows, drops from 100 units above and swings upright; at its
    /// end the cell is in its place.
    Engine::Sequence FallAnimation();

    EndingTypes Ending() const { return ending_; }
    const std::shared_ptr<EndingData>& GetEndingData() const { return endingData_; }
    CellStatus Status() const { return cellStatus_; }
    bool FallComplete() const { return fallComplete_; }
    /// No value before the progression is known (the cell has not woken), else whether the
    /// ending is unlocked.
    std::optional<bool> IsUnlocked() const;
    bool shouldDisplayCell() const { return cellStatus_ == CellStatus::Unlocked || cellStatus_ == CellStatus::Hint; }

    void OnSelect(Engine::BaseEventData& e) override;
    void OnDeselect(Engine::BaseEventData& e) override;
    void OnPointerDown(Engine::PointerEventData& e) override;

    static void Describe(Engine::TypeBuilder<EndingCellController>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine ShowAnimatedHint();

    EndingTypes ending_ = EndingTypes::None;
    std::shared_ptr<EndingData> endingData_;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<Services::ISessionService> session_;
    Engine::Handle<GalleryController> galleryController_;
    Engine::Handle<DoubleClickEvent> doubleClick_;
    CellStatus cellStatus_ = CellStatus::Undefined;
    bool fallComplete_ = false;
    Engine::Vec3 restPosition_{};
    bool restKnown_ = false;
};

}  // namespace Brem
