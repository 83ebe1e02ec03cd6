#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tween.hpp"
#include "run/gallery/CellStatus.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class Button;
class CanvasGroup;
}  // namespace Engine

namespace Brem {

class EndingCellController;
class EndingData;
class EndingsGridController;

namespace Services {
class IEndingService;
class ILocalizationService;
class IOptionsService;
class IProgressionService;
class ISessionService;
}  // namespace Services

/// The endings gallery: every ending of the catalogue as a cell of a scrolling grid, with the
/// count of unlocked endings, and the number, title and hint of the selected one. Endings
/// unlocked since the gallery was last shown fall into place one after the other,
/// `timeBetweenFrameFalling` seconds apart; an unlocked ending can be replayed. Shown straight
/// after a run's ending (the view-only form), the gallery takes no input and starts the next
/// run through the gallery menu `delayPlayWhenNoInteractable` seconds after the last cell fell.
class GalleryController : public Engine::Component {
public:
    /// Header: the unlocked count out of the catalogue's size.
    Engine::Handle<Engine::TextLabel> endingsUnlockedText;
    std::string endingsCountMessage = "{0}/{1}";
    /// Open the options menu and the skin selector (the menus' own; none until they exist).
    Engine::Handle<Engine::Button> optionsButton;
    Engine::Handle<Engine::Button> charactersButton;
    /// The number and title, and the hint, of the selected ending.
    Engine::Handle<Engine::TextLabel> endingTitle;
    Engine::Handle<Engine::TextLabel> endingHint;
    Engine::Handle<EndingsGridController> scrollController;
    float timeBetweenFrameFalling = 1;
    float delayPlayWhenNoInteractable = 1.5f;
    /// Localization terms: the title ({0} number, {1} title), the hint ({0}) and the title of an
    /// ending not in this build.
    std::string endingTitleBase = "gallery/endingtitle";
    std::string endingHintBase = "gallery/endinghint";
    std::string comingSoonMessage = "gallery/comingsoon";
    /// Title and hint of a locked ending.
    std::string lockedMessage = "???";
    Engine::Color lockedColor{0.55f, 0.55f, 0.6f, 1};
    Engine::Color unlockedColor{1, 0.95f, 0.8f, 1};
    Engine::Color soonColor{0.5f, 0.75f, 1, 1};

    /// Selects an ending: stores it, scrolls the grid to its cell and shows its texts.
    void SelectEnding(std::shared_ptr<EndingData> ending, CellStatus cellStatus);
    /// No ending to replay.
    void DeselectEnding();
    /// The two halves of a selection without scrolling: store it, then the ending to replay is
    /// the selection when it is unlocked, else None.
    void SetSelectedState(std::shared_ptr<EndingData> ending, CellStatus status);
    void SetEndingToPlay();
    /// Replays the ending to play (a double click on its cell, the menu's submit); once only.
    void PlayEnding();
    /// Adds a newly unlocked cell to the falling sequence, `timeBetweenFrameFalling` after the
    /// one before.
    void AddCellToSequence(EndingCellController& cell);
    /// The falling step of one cell: the cell is hidden and its ending marked discovered now;
    /// when the step runs it waits half a second, scrolls the grid to the cell and lets it fall.
    Engine::Sequence ScrollToEnding(EndingCellController& cell);
    /// The title and the hint shown for a cell status.
    std::string GetEndingTitleText(const std::string& title, CellStatus status) const;
    std::string GetEndingHintText(const std::string& hint, CellStatus status) const;

    EndingTypes EndingToPlay() const { return endingToPlay_; }
    const std::shared_ptr<EndingData>& EndingSelected() const { return endingSelected_; }
    CellStatus StatusSelected() const { return statusSelected_; }
    bool PlayingEnding() const { return playingEnding_; }
    int EndingsUnlockedCounter() const { return endingsUnlockedCounter_; }
    /// The ending this gallery last replayed, kept across the replay's scenes: the gallery it
    /// comes back to selects its cell once (None when nothing waits).
    static EndingTypes& ReplayedEnding();
    /// The view-only form: shown straight after a run's ending.
    bool OnlyView() const { return onlyView_; }
    const Engine::Sequence& EndingsUnlockedSequence() const { return endingsUnlockedSequence_; }

    static void Describe(Engine::TypeBuilder<GalleryController>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetCanvasGroupOn(bool on);
    void RedrawPanel();
    Engine::Routine PlayNextRunAfterDelay();
    Engine::Routine SelectNextFrame(Engine::Handle<Engine::SceneObject> target);

    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<Services::IEndingService> endingService_;
    std::shared_ptr<Services::IOptionsService> optionsService_;
    std::shared_ptr<Services::ISessionService> session_;
    std::shared_ptr<Services::ILocalizationService> localization_;
    Engine::Handle<Engine::CanvasGroup> canvasGroup_;
    Engine::Sequence endingsUnlockedSequence_;
    EndingTypes endingToPlay_ = EndingTypes::None;
    std::shared_ptr<EndingData> endingSelected_;
    CellStatus statusSelected_ = CellStatus::Undefined;
    bool playingEnding_ = false;
    bool onlyView_ = false;
    int endingsUnlockedCounter_ = 0;
    EventToken localized_ = 0;
};

}  // namespace Brem
