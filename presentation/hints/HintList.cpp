/*
 * Builds the hints page from the progression service's endings and keeps track of which row is
 * marked. Initialize subscribes to the pick-up events, which switch marking on or off and append
 * rows; FillHints makes the first rows once. Marking a row looks up its ending's position marker,
 * stores it in the static currentMarker and announces it with E_NewEndingMark. The order of hints
 * must match the rows' order under content, because rows identify themselves by sibling index.
 */
#include "presentation/hints/HintList.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "presentation/hints/HintElement.hpp"
#include "run/endings/EndingData.hpp"
#include "run/endings/EndingPointsManager.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

using namespace Services;

Engine::Handle<EndingPositionMarker> HintList::currentMarker;

namespace {

/// Where the page starts its slide, below its place.
constexpr float kShowFromY = -450;
constexpr float kShowTime = 0.3f;

}  // namespace

void HintList::Describe(Engine::TypeBuilder<HintList>& t) {
    t.Field("hintElementBase", &HintList::hintElementBase)
        .Field("backButton", &HintList::backButton)
        .Field("controller", &HintList::controller)
        .Field("viewport", &HintList::viewport)
        .Field("content", &HintList::content)
        .Field("scrollTweener", &HintList::scrollTweener);
}

void HintList::Awake() { Initialize(); }

void HintList::Setup() { Initialize(); }

// Awake, Setup and ShowHintsMenu all lead here, in whichever order they come; the flag keeps the
// subscriptions and the back button's listener from being added twice.
void HintList::Initialize() {
    if (initialized) return;
    initialized = true;
    SceneSingleton<IHintList>::Register(*this);
    progression = Core::Get<IProgressionService>();
    events = Core::Get<IEventService>();
    Engine::Handle<HintList> self(this);
    auto selection = [self](bool picked) {
        if (HintList* list = self.Get()) list->SetHintSelectionActive(picked);
    };
    events->Subscribe<E_MapPicked>(&Owner(), [selection](const E_MapPicked& e) { selection(e.picked); });
    events->Subscribe<E_CompassPicked>(&Owner(), [selection](const E_CompassPicked& e) { selection(e.picked); });
    events->Subscribe<E_HintPicked>(&Owner(), [self](const E_HintPicked&) {
        if (HintList* list = self.Get()) list->AddNewHint();
    });
    if (Engine::Button* back = backButton.Get())
        back->onClick.AddListener([self] {
            if (HintList* list = self.Get())
                if (IPauseMenuController* menu = list->controller.Get()) menu->TogglePause();
        });
}

Engine::Component* HintList::CurrentMarker() const { return currentMarker.Get(); }

void HintList::ShowHintsMenu() {
    Owner().SetActive(true);
    Initialize();
    if (!filled_) FillHints();
    Engine::Transform& t = GetTransform();
    // The page jumps to y = -450 and slides to 0 in 0.3 seconds. Unscaled time lets it move even
    // when game time is stopped, and the back button is selected only once the slide is complete.
    t.SetLocalPosition({0, kShowFromY, 0});
    Engine::Handle<HintList> self(this);
    Engine::Tweens::LocalMoveY(t, 0, kShowTime)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeDomain(Engine::TimeDomain::Unscaled)
        .OnComplete([self] {
            if (HintList* list = self.Get())
                if (Engine::Button* back = list->backButton.Get()) back->Select();
        });
}

// Reads progression, so Initialize must have run before any row is made.
bool HintList::Listed(const EndingData& ending) const {
    return ending.endingType != EndingTypes::None && progression->HasHint(ending.endingType) &&
           !progression->IsEndingUnlocked(ending.endingType);
}

void HintList::FillHints() {
    filled_ = true;
    hints.clear();
    for (const auto& ending : progression->GetAllEndings())
        if (ending && Listed(*ending)) AddHint(ending);
    VerticalLayoutScrollTweener::Data data;
    data.viewport = viewport.Get();
    data.content = content.Get();
    scrollTweener.Setup(data);
}

void HintList::AddHint(const std::shared_ptr<EndingData>& ending) {
    HintElement* base = hintElementBase.Get();
    Engine::RectTransform* parent = content.Get();
    if (!base || !parent) return;
    Engine::SceneObject* copy = Engine::Templates::Instantiate(base->Owner(), &parent->GetTransform());
    // The copy is activated explicitly, so the template itself can stay inactive in the scene.
    copy->SetActive(true);
    auto* row = copy->GetComponent<HintElement>();
    row->Setup(ending, this);
    // A row added while marking is on has to show its search button at once, like the rows already
    // there.
    row->ActivateHintSearchButton(markHints);
    hints.emplace_back(row);
}

void HintList::AddNewHint() {
    // Before the first fill there is nothing to append to; FillHints will read the collected hints
    // itself.
    if (!filled_) return;
    const auto& all = progression->GetAllEndings();
    size_t from = 0;
    // The last row's ending number serves as the index to search from: after a row with number 4,
    // all[4] is the first one tested. The max keeps a negative number from turning into a huge
    // index. One call adds at most one row.
    if (!hints.empty())
        if (HintElement* last = hints.back().Get(); last && last->Data)
            from = static_cast<size_t>(std::max(0, progression->GetEndingNumber(last->Data->endingType)));
    for (size_t i = from; i < all.size(); ++i)
        if (all[i] && Listed(*all[i])) {
            AddHint(all[i]);
            break;
        }
    // If marking was switched on while the list was empty, no row could be marked then, so the
    // first row to arrive is marked now.
    if (markHints && markedHint < 0 && hints.size() == 1) MarkHint(0);
}

void HintList::SetHintSelectionActive(bool active) {
    // The map or compass can be picked up before the page was ever shown, so the rows may still
    // have to be made.
    if (!filled_) FillHints();
    for (const auto& h : hints)
        if (HintElement* row = h.Get()) row->ActivateHintSearchButton(active);
    // This must be set before MarkHint(0), which returns at once while marking is off. Switching
    // off leaves markedHint and currentMarker as they were.
    markHints = active;
    if (active && !hints.empty()) MarkHint(0);
}

void HintList::MarkHint(int index) {
    if (!markHints || index < 0 || index >= static_cast<int>(hints.size())) return;
    // The old mark is cleared before the new one is set, so marking the same index again still
    // leaves its mark on.
    if (markedHint >= 0 && markedHint < static_cast<int>(hints.size()))
        if (HintElement* previous = hints[static_cast<size_t>(markedHint)].Get()) previous->SetMarkActive(false);
    markedHint = index;
    HintElement* row = hints[static_cast<size_t>(index)].Get();
    if (!row) return;
    row->SetMarkActive(true);
    // The marker may be null, for a row without data for instance; the event is raised all the
    // same, with an empty handle.
    currentMarker = Engine::Handle<EndingPositionMarker>(
        row->Data ? EndingPointsManager::GetMarker(row->Data->endingType) : nullptr);
    E_NewEndingMark mark;
    mark.marker = Engine::Handle<Engine::Component>(currentMarker.Get());
    events->Trigger<E_NewEndingMark>(mark);
}

void HintList::PointToHint(Engine::Transform& childTransform) {
    auto* rect = childTransform.Owner().GetComponent<Engine::RectTransform>();
    // A row without a RectTransform counts as having no height.
    const float height = rect ? rect->GetRect().height : 0;
    scrollTweener.GetScrollTween(childTransform.LocalPosition().y, height).SetTimeDomain(Engine::TimeDomain::Unscaled);
}

}  // namespace Brem
