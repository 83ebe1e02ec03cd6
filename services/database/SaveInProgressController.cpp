/*
 * Shows a saving indicator while a write is pending, and runs the write halfway through the
 * display. A save goes to the started indicator, which picks a display time, hands the write to a
 * store owned by the world and schedules a tween sequence that later runs it by number. When there
 * is no indicator, or it is not started or already displaying, the write runs at once. Start has
 * to run before an indicator can hold a write.
 */
#include "services/database/SaveInProgressController.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <random>
#include <utility>
#include <vector>

#include "engine/Console.hpp"
#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UISystem.hpp"

namespace Brem::Services {

namespace {

// g_instance is set by Start and receives the saves; g_placed is set on placement, so a second
// placement finds the indicator even before it has started.
Engine::Handle<SaveInProgressController> g_instance;
Engine::Handle<SaveInProgressController> g_placed;

/// The writes that displays hold, owned by the world so that they outlive the indicator that
/// took them, and carried out when the world ends (the game quits) if their time has not come.
class PendingSaves : public Engine::WorldSystem {
public:
    ~PendingSaves() override { RunAll(); }

    // Numbers start at 1, which leaves 0 free to mean that there is no write.
    int Add(std::function<void()> save) {
        saves_.push_back({++last_, std::move(save)});
        return last_;
    }
    /// Runs the write of that number, if it is still waiting.
    void Run(int id) {
        auto it = std::find_if(saves_.begin(), saves_.end(), [id](const Entry& e) { return e.id == id; });
        // A number may be gone already, for instance after RunAll; the late callback then does
        // nothing, so no write runs twice.
        if (it == saves_.end()) return;
        // The write is moved out and its entry erased before the call, since it may add another
        // write and so invalidate the iterator.
        std::function<void()> save = std::move(it->save);
        saves_.erase(it);
        save();
    }
    void RunAll() {
        // A write may hand over another one: take them out first, in the order they came.
        std::vector<Entry> due = std::move(saves_);
        saves_.clear();
        for (Entry& e : due) e.save();
    }

    static PendingSaves& Of(Engine::World& world) {
        if (auto* s = world.GetSystem<PendingSaves>()) return *s;
        return *world.AddSystem<PendingSaves>();
    }

private:
    struct Entry {
        int id;
        std::function<void()> save;
    };
    std::vector<Entry> saves_;
    int last_ = 0;
};

float RandomBetween(float min, float max) {
    // Only the display's length: it must not move the seeds of the generators that the play
    // depends on, whenever the first save of the process is shown.
    static std::mt19937 engine{Engine::Repeatable::IndependentSeed(0x5a7e1dcau)};
    // Equal or reversed bounds give min, as the distribution needs a range that is not empty.
    if (!(max > min)) return min;
    // Both ends count: the upper end is reached by nextafter.
    std::uniform_real_distribution<float> pick(min, std::nextafter(max, max + 1.0f));
    return std::min(pick(engine), max);
}

}  // namespace

// An indicator already marked for destruction counts as absent, so it is not given a write.
SaveInProgressController* SaveInProgressController::Instance() {
    SaveInProgressController* c = g_instance.Get();
    if (!c || c->IsDestroyRequested()) return nullptr;
    return c;
}

void SaveInProgressController::DisplaySaveInProgress(std::function<void()> saveBehaviour) {
    if (SaveInProgressController* c = Instance()) {
        c->ShowSaveInProgress(std::move(saveBehaviour));
        return;
    }
    if (saveBehaviour) saveBehaviour();
}

// Displays keep running; their callbacks later find their numbers gone. Writes handed over during
// this call stay waiting.
void SaveInProgressController::CompletePendingSaves() {
    if (Engine::World* world = Engine::World::Current())
        if (auto* s = world->GetSystem<PendingSaves>()) s->RunAll();
}

// Reuses the indicator placed earlier if it is alive and belongs to this world. Failures are
// logged and give nullptr rather than an exception, because saving works without an indicator.
SaveInProgressController* SaveInProgressController::PlaceOnGlobalCanvas(Engine::World& world) {
    if (SaveInProgressController* c = g_placed.Get(); c && !c->IsDestroyRequested() && &c->GetWorld() == &world)
        return c;
    try {
        Engine::Canvas& canvas = Engine::UISystem::Require(world).GlobalCanvas();
        Engine::SceneObject* o = Engine::Templates::Instantiate(IndicatorTemplate, &canvas.GetTransform());
        SaveInProgressController* c = o ? o->GetComponent<SaveInProgressController>() : nullptr;
        if (!c) {
            Engine::Console::Warning(std::string("No saving indicator: ") +
                                     (o ? "the template has no SaveInProgressController: " : "no object template at ") +
                                     IndicatorTemplate + "; saves are written at once");
            // An object without the component is removed, so that it does not stay on the canvas.
            if (o) world.Destroy(o);
            return nullptr;
        }
        g_placed = c;
        return c;
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("No saving indicator, saves are written at once: ") + e.what());
        return nullptr;
    }
}

void SaveInProgressController::Start() {
    g_instance = this;
    animator = GetComponentInChildren<Engine::Animator>(true);
    fadeAnimation = GetComponent<Engine::TweenAnimation>();
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(0);
    // Until this switch exists, ShowSaveInProgress runs writes directly.
    displaySaveSwitch_ = std::make_unique<StateSwitch>([this] { DisplaySequence(); }, nullptr, SwitchStates::Off);
}

bool SaveInProgressController::IsDisplaying() const {
    return displaySaveSwitch_ && displaySaveSwitch_->CurrentState() == SwitchStates::On;
}

void SaveInProgressController::ShowSaveInProgress(std::function<void()> saveBehaviour) {
    if (displaySaveSwitch_ && displaySaveSwitch_->CurrentState() == SwitchStates::Off) {
        // The write and the duration are set before TurnOn, because DisplaySequence, the switch's
        // on action, reads both.
        saveBehaviour_ = std::move(saveBehaviour);
        timeDisplaying_ = RandomBetween(minTimeToDisplayIcon, maxTimeToDisplayIcon);
        displaySaveSwitch_->TurnOn();
        return;
    }
    // Reached while a display is on or before Start: the write runs now and no second display is
    // queued.
    if (saveBehaviour) saveBehaviour();
}

// With a display time of 2 seconds, the fade in starts at 0, the write runs at 1, and the fade out
// starts at 2, when the switch also goes off and the next save can be displayed.
void SaveInProgressController::DisplaySequence() {
    if (Engine::Animator* a = animator.Get()) a->Play(MinionEatingAnimation, -1, 0);
    Engine::World* world = &GetWorld();
    const int save = saveBehaviour_ ? PendingSaves::Of(*world).Add(std::move(saveBehaviour_)) : 0;
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    saveBehaviour_ = nullptr;
    // The callbacks may outlive the indicator, so they hold a handle and check it instead of
    // capturing this.
    const Engine::Handle<SaveInProgressController> self(this);
    display_ = Engine::Tweens::NewSequence();
    // Unscaled time keeps a changed game time scale from delaying the write.
    display_.SetTimeDomain(Engine::TimeDomain::Unscaled)
        .InsertCallback(0,
                        [self] {
                            if (SaveInProgressController* c = self.Get())
                                if (Engine::TweenAnimation* fade = c->fadeAnimation.Get()) fade->PlayForward();
                        })
        .InsertCallback(timeDisplaying_ * 0.5,
                        [world, save] {
                            // Goes through the world and the number, not the indicator, so the
                            // write still happens if the indicator has been destroyed.
                            if (save == 0) return;
                            if (auto* saves = world->GetSystem<PendingSaves>()) saves->Run(save);
                        })
        .InsertCallback(timeDisplaying_, [self] {
            if (SaveInProgressController* c = self.Get()) {
                if (Engine::TweenAnimation* fade = c->fadeAnimation.Get()) fade->PlayBackwards();
                c->displaySaveSwitch_->TurnOff();
            }
        });
}

// Just the two time bounds are serialized; Start looks up the component references itself.
void SaveInProgressController::Describe(Engine::TypeBuilder<SaveInProgressController>& t) {
    t.Field("minTimeToDisplayIcon", &SaveInProgressController::minTimeToDisplayIcon)
        .Field("maxTimeToDisplayIcon", &SaveInProgressController::maxTimeToDisplayIcon);
}

}  // namespace Brem::Services
