/*
 * Runs the gallery screen: it counts and lists the endings, describes the selected one in a panel
 * and starts its replay. Awake fetches the services and wires the grid, buttons and events. Start
 * has the grid filled, during which newly unlocked cells call back into AddCellToSequence, so the
 * sequence has to exist by then. Cells report selection into endingSelected_ and statusSelected_,
 * from which RedrawPanel writes the panel, and endingToPlay_ is derived from them for PlayEnding.
 * With onlyView_ set, the next run starts by itself after the sequence.
 */
#include "run/gallery/GalleryController.hpp"

#include <array>

#include "engine/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "run/endings/EndingData.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/EndingsGridController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/log/ILogService.hpp"
#include "services/log/LogValue.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using namespace Services;

namespace {

// A localized format with its arguments; a format that does not take them is reported and the
// arguments are shown as they are.
std::string Formatted(const std::string& format, const std::string& term, std::initializer_list<LogValue> values) {
    try {
        return FormatComposite(format, LogArgs(values.begin(), values.size()));
    } catch (const FormatError&) {
        Core::Log()->Error("Gallery: the text '{0}' ({1}) does not take its {2} values", format, term,
                           static_cast<int>(values.size()));
        // Values are joined with single spaces, so 3 and 20 read as "3 20".
        std::string plain;
        for (const LogValue& v : values) plain += (plain.empty() ? "" : " ") + v.Format("");
        return plain;
    }
}

}  // namespace

void GalleryController::Describe(Engine::TypeBuilder<GalleryController>& t) {
    t.Field("endingsUnlockedText", &GalleryController::endingsUnlockedText)
        .Field("endingsCountMessage", &GalleryController::endingsCountMessage)
        .Field("optionsButton", &GalleryController::optionsButton)
        .Field("charactersButton", &GalleryController::charactersButton)
        .Field("endingTitle", &GalleryController::endingTitle)
        .Field("endingHint", &GalleryController::endingHint)
        .Field("scrollController", &GalleryController::scrollController)
        .Field("timeBetweenFrameFalling", &GalleryController::timeBetweenFrameFalling)
        .Field("delayPlayWhenNoInteractable", &GalleryController::delayPlayWhenNoInteractable)
        .Field("endingTitleBase", &GalleryController::endingTitleBase)
        .Field("endingHintBase", &GalleryController::endingHintBase)
        .Field("comingSoonMessage", &GalleryController::comingSoonMessage)
        .Field("lockedMessage", &GalleryController::lockedMessage)
        .Field("lockedColor", &GalleryController::lockedColor)
        .Field("unlockedColor", &GalleryController::unlockedColor)
        .Field("soonColor", &GalleryController::soonColor);
}

void GalleryController::Awake() {
    progression_ = Core::Get<IProgressionService>();
    endingService_ = Core::Get<IEndingService>();
    optionsService_ = Core::Get<IOptionsService>();
    session_ = Core::Get<ISessionService>();
    localization_ = Core::Get<ILocalizationService>();
    canvasGroup_ = Engine::Handle<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
    if (EndingsGridController* grid = scrollController.Get()) grid->Setup(*this);

    if (Engine::Button* options = optionsButton.Get())
        options->onClick.AddListener([this] {
            optionsService_->DisplayOptions();
            // Keeps the gallery from taking input behind the options; the handler of
            // E_OnOptionsClosed turns it on again.
            SetCanvasGroupOn(false);
        });
    if (Engine::Button* characters = charactersButton.Get())
        characters->onClick.AddListener([this] {
            Core::Get<SkinSelectorService>()->TryDisplay();
            SetCanvasGroupOn(false);
        });
    Events::Subscribe<E_SkinSelectionClosed>(&Owner(), std::function<void()>([this] {
        SetCanvasGroupOn(true);
        if (Engine::Button* characters = charactersButton.Get()) characters->Select();
    }));
    Events::Subscribe<E_OnOptionsClosed>(&Owner(), std::function<void()>([this] {
        SetCanvasGroupOn(true);
        if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->ClearSelection();
        if (Engine::Button* options = optionsButton.Get())
            StartRoutine(SelectNextFrame(Engine::Handle<Engine::SceneObject>(&options->Owner())));
    }));
    localized_ = localization_->AddOnLocalizeEvent([this] {
        // The record's strings are refreshed first because RedrawPanel reads its title and hint.
        if (endingSelected_) endingSelected_->ForceRefreshStrings();
        RedrawPanel();
    });

    onlyView_ = Core::Get<ISceneService>()->GalleryOnlyView();
    if (onlyView_ && canvasGroup_) {
        canvasGroup_->interactable = false;
        canvasGroup_->blocksRaycasts = false;
    }
}

Engine::Routine GalleryController::SelectNextFrame(Engine::Handle<Engine::SceneObject> target) {
    co_await Engine::NextFrame{};
    // Both are looked up after the wait, since the target may have been destroyed in the meantime.
    if (Engine::EventSystem* system = Engine::EventSystem::Current(); system && target)
        system->SetSelected(target.Get());
}

void GalleryController::SetCanvasGroupOn(bool on) {
    if (Engine::CanvasGroup* group = canvasGroup_.Get()) {
        group->interactable = on;
        group->blocksRaycasts = on;
    }
}

void GalleryController::Start() {
    const int total = static_cast<int>(progression_->GetAllEndings().size());
    if (Engine::TextLabel* header = endingsUnlockedText.Get())
        header->SetText(Formatted(endingsCountMessage, "endingsCountMessage",
                                  {LogValue(progression_->UnlockedEndingsCount()), LogValue(total)}));
    if (Engine::TextLabel* title = endingTitle.Get()) title->SetText("");
    if (Engine::TextLabel* hint = endingHint.Get()) hint->SetText("");

    endingsUnlockedSequence_ = Engine::Tweens::NewSequence();
    endingsUnlockedSequence_.SetTarget(this);
    // Counts the cells queued so far; the grid's filling raises it through AddCellToSequence.
    endingsUnlockedCounter_ = 0;
    if (EndingsGridController* grid = scrollController.Get()) {
        grid->FillEndingsGrid(progression_->GetAllEndings());
        // Back from a replay the player goes on from the ending he chose rather than from the
        // menu's first button.
        EndingCellController* replayed = ReplayedEnding() == EndingTypes::None ? nullptr : grid->GetCell(ReplayedEnding());
        // An ending without a cell, or with an inactive one, leaves the selection alone.
        if (replayed && !onlyView_ && replayed->Owner().ActiveInHierarchy())
            StartRoutine(SelectNextFrame(Engine::Handle<Engine::SceneObject>(&replayed->Owner())));
        // Cleared even if no cell was selected, so that a later visit does not return to an old
        // replay.
        ReplayedEnding() = EndingTypes::None;
    }
    endingsUnlockedSequence_.OnComplete([this] {
        // The scrolls and falls are started by callbacks and are not part of the sequence, so the
        // delay already runs while the last cell is still scrolling or falling. Three cells spaced
        // 1 second apart reach their callbacks at 0.5, 1.5 and 2.5 s, and the delay counts from
        // 2.5 s.
        if (onlyView_) StartRoutine(PlayNextRunAfterDelay());
    });
}

Engine::Routine GalleryController::PlayNextRunAfterDelay() {
    co_await Engine::WaitSeconds{delayPlayWhenNoInteractable};
    GalleryMenu::PlayGame();
}

void GalleryController::OnDestroy() {
    // The listener captures this, so it must not outlive the gallery. The service is null if Awake
    // never ran.
    if (localization_ && localized_ != 0) localization_->RemoveOnLocalizeEvent(localized_);
}

void GalleryController::AddCellToSequence(EndingCellController& cell) {
    // Each cell starts one interval after the one before: with 1.5 seconds the third starts at 3.0
    // s and scrolls at 3.5 s. ScrollToEnding itself runs right now, as only the step it returns is
    // deferred.
    endingsUnlockedSequence_.Insert(static_cast<double>(timeBetweenFrameFalling) * endingsUnlockedCounter_,
                                    ScrollToEnding(cell));
    ++endingsUnlockedCounter_;
}

Engine::Sequence GalleryController::ScrollToEnding(EndingCellController& cell) {
    // Hiding and marking happen while the step is built, not when it plays. Once marked, the
    // ending counts as already fallen at the next Setup, even if the player leaves before its turn
    // comes.
    cell.Hide();
    session_->SetDiscovered(cell.Ending());
    // The callback runs later, when the cell, grid or gallery may be gone, so it holds handles and
    // tests each one.
    Engine::Handle<EndingCellController> target(&cell);
    Engine::Handle<EndingsGridController> grid = scrollController;
    Engine::Handle<GalleryController> self(this);
    const EndingTypes ending = cell.Ending();
    Engine::Sequence step = Engine::Tweens::NewSequence();
    step.AppendInterval(0.5);
    // The scroll is made when the step gets there, from where the grid is then.
    step.AppendCallback([target, grid, self, ending] {
        // The gallery that only shows what a run unlocked has no selection: its panel tells of
        // the ending falling into place, rather than staying empty.
        if (GalleryController* gallery = self.Get(); gallery && gallery->onlyView_ && target) {
            gallery->SetSelectedState(target->GetEndingData(), target->Status());
            gallery->RedrawPanel();
        }
        Engine::Tween scroll = grid ? grid->MoveToEnding(ending) : Engine::Tween{};
        // Without a grid or a cell to scroll to there is no scroll whose end could start the fall.
        // The cell has to fall at once, or it would stay at scale 0.
        if (!scroll) {
            if (target) target->Emphasize();
            return;
        }
        // Also when a scroll asked for meanwhile takes over from this one.
        scroll.OnKill([target] {
            if (target) target->Emphasize();
        });
    });
    return step;
}

void GalleryController::SelectEnding(std::shared_ptr<EndingData> ending, CellStatus cellStatus) {
    SetSelectedState(std::move(ending), cellStatus);
    // Works on the state stored just above, so it has to come second. A null ending gives None,
    // scrolls nowhere and leaves the panel as it was.
    SetEndingToPlay();
    if (EndingsGridController* grid = scrollController.Get(); grid && endingSelected_)
        grid->MoveToEnding(endingSelected_->endingType);
    RedrawPanel();
}

void GalleryController::SetSelectedState(std::shared_ptr<EndingData> ending, CellStatus status) {
    endingSelected_ = std::move(ending);
    statusSelected_ = status;
}

void GalleryController::SetEndingToPlay() {
    // A locked, hinted or coming-soon ending gives None, which PlayEnding refuses, so a double
    // click on such a cell does nothing.
    endingToPlay_ =
        endingSelected_ && statusSelected_ == CellStatus::Unlocked ? endingSelected_->endingType : EndingTypes::None;
}

// Only the replay is withdrawn; endingSelected_ stays, so the panel goes on describing the last
// ending.
void GalleryController::DeselectEnding() { endingToPlay_ = EndingTypes::None; }

EndingTypes& GalleryController::ReplayedEnding() {
    // Static, so that the choice outlives this gallery while the ending plays: PlayEnding writes
    // it, and the Start of the next gallery reads and resets it through the reference.
    static EndingTypes replayed = EndingTypes::None;
    return replayed;
}

void GalleryController::PlayEnding() {
    // The flag makes a further double click harmless while the chosen ending is loading.
    if (playingEnding_ || endingToPlay_ == EndingTypes::None) return;
    playingEnding_ = true;
    ReplayedEnding() = endingToPlay_;
    EndingCinematicConfiguration configuration;
    configuration.ending = endingToPlay_;
    configuration.skippable = true;
    configuration.timeScale = 1;
    endingService_->LoadEnding(configuration, true, {});
}

std::string GalleryController::GetEndingTitleText(const std::string& title, CellStatus status) const {
    if (status == CellStatus::Unlocked) return title;
    // This message is a localization term to look up, whereas lockedMessage is returned as it
    // stands.
    if (status == CellStatus::ComingSoon) return localization_->GetLocalizedString(comingSoonMessage);
    return lockedMessage;
}

std::string GalleryController::GetEndingHintText(const std::string& hint, CellStatus status) const {
    // A hinted ending reveals its hint here while GetEndingTitleText still withholds its title.
    return status == CellStatus::Unlocked || status == CellStatus::Hint ? hint : lockedMessage;
}

void GalleryController::RedrawPanel() {
    // Before the first selection the panel keeps the empty texts from Start, also when the
    // language changes.
    if (!endingSelected_) return;
    const EndingTypes ending = endingSelected_->endingType;
    // None has no place in the catalogue, so it gets 0 without asking the progression.
    const int number = ending == EndingTypes::None ? 0 : progression_->GetEndingNumber(ending);
    if (Engine::TextLabel* title = endingTitle.Get()) {
        // The number is argument 0 and the title argument 1: a format "{0}. {1}" shows the
        // unlocked ending number 7 as "7." followed by its title, and a locked one as "7."
        // followed by lockedMessage.
        title->SetText(
            Formatted(localization_->GetLocalizedString(endingTitleBase), endingTitleBase,
                      {LogValue(number), LogValue(GetEndingTitleText(endingSelected_->Title(), statusSelected_))}));
        if (statusSelected_ == CellStatus::Hint || statusSelected_ == CellStatus::Locked) title->color = lockedColor;
        else if (statusSelected_ == CellStatus::ComingSoon) title->color = soonColor;
        else title->color = unlockedColor;
    }
    // The hint format takes a single value, so an argument {1} in its translation would end in the
    // plain fallback of Formatted.
    if (Engine::TextLabel* hint = endingHint.Get())
        hint->SetText(Formatted(localization_->GetLocalizedString(endingHintBase), endingHintBase,
                                {LogValue(GetEndingHintText(endingSelected_->Hint(), statusSelected_))}));
}

}  // namespace Brem
