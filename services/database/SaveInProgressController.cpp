#include "services/database/SaveInProgressController.hpp"

#include <random>
#include <utility>
#include <vector>

#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem::Services {

namespace {

Engine::Handle<SaveInProgressController> g_instance;

/// Actions at given moments of unscaled time, owned by the world so that they outlive the
/// indicator that scheduled them. Checked once per frame after the frame's routines.
class SaveTimeline : public Engine::WorldSystem {
public:
    struct Entry {
        double at;
        std::function<void()> action;
        bool isSave;  // a write, which must happen even if the world ends first
    };

    ~SaveTimeline() override { CompleteSaves(); }

    void Schedule(double at, std::function<void()> action, bool isSave) {
        entries_.push_back({at, std::move(action), isSave});
    }

    void OnLateFrameEnd(Engine::World& world) override {
        const double now = world.GetTime().unscaledTime;
        // An action may schedule more; take the due ones out first, in the order scheduled.
        std::vector<Entry> due;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->at <= now) {
                due.push_back(std::move(*it));
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& e : due) e.action();
    }

    void CompleteSaves() {
        std::vector<Entry> saves;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->isSave) {
                saves.push_back(std::move(*it));
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& e : saves) e.action();
    }

private:
    std::vector<Entry> entries_;
};

SaveTimeline& TimelineOf(Engine::World& world) {
    if (auto* t = world.GetSystem<SaveTimeline>()) return *t;
    return *world.AddSystem<SaveTimeline>();
}

float RandomBetween(float min, float max) {
    static std::mt19937 engine{std::random_device{}()};
    if (!(max > min)) return min;
    // Both ends count: the upper end is reached by nextafter.
    std::uniform_real_distribution<float> pick(min, std::nextafter(max, max + 1.0f));
    return std::min(pick(engine), max);
}

}  // namespace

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

void SaveInProgressController::CompletePendingSaves() {
    if (Engine::World* world = Engine::World::Current())
        if (auto* t = world->GetSystem<SaveTimeline>()) t->CompleteSaves();
}

void SaveInProgressController::Start() {
    g_instance = this;
    Hide();
    displaySaveSwitch_ = std::make_unique<StateSwitch>([this] { DisplaySequence(); }, nullptr, SwitchStates::Off);
}

bool SaveInProgressController::IsDisplaying() const {
    return displaySaveSwitch_ && displaySaveSwitch_->CurrentState() == SwitchStates::On;
}

void SaveInProgressController::ShowSaveInProgress(std::function<void()> saveBehaviour) {
    if (displaySaveSwitch_ && displaySaveSwitch_->CurrentState() == SwitchStates::Off) {
        saveBehaviour_ = std::move(saveBehaviour);
        timeDisplaying_ = RandomBetween(minTimeToDisplayIcon, maxTimeToDisplayIcon);
        displaySaveSwitch_->TurnOn();
        return;
    }
    if (saveBehaviour) saveBehaviour();
}

void SaveInProgressController::DisplaySequence() {
    PlayEatingAnimation();
    SaveTimeline& timeline = TimelineOf(GetWorld());
    const double start = GetWorld().GetTime().unscaledTime;
    PlayFade(true);
    if (saveBehaviour_) timeline.Schedule(start + timeDisplaying_ * 0.5, std::move(saveBehaviour_), true);
    saveBehaviour_ = nullptr;
    Engine::Handle<SaveInProgressController> self(this);
    timeline.Schedule(
        start + timeDisplaying_,
        [self] {
            if (SaveInProgressController* c = self.Get()) {
                c->PlayFade(false);
                c->displaySaveSwitch_->TurnOff();
            }
        },
        false);
}

void SaveInProgressController::Describe(Engine::TypeBuilder<SaveInProgressController>& t) {
    t.Field("minTimeToDisplayIcon", &SaveInProgressController::minTimeToDisplayIcon)
        .Field("maxTimeToDisplayIcon", &SaveInProgressController::maxTimeToDisplayIcon);
}

}  // namespace Brem::Services
