/*
 * Hands out one capped frame clock and one pause flag to the whole game. The Count functions wrap
 * that clock into waits for routines, so those timers stop during a pause whatever the engine's
 * time scale is. The flag and the instance handle are static and outlive any scene object, which
 * is why waking a manager resets the flag. A pause sets the flag, then tells the menu, the time
 * scale and the handlers; an unpause asks the menu first and changes nothing if it refuses.
 */
#include "character/common/TimeManager.hpp"

#include <algorithm>

#include "character/worldkit/IUIPauseMenu.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {
const EventArgs kEmptyArgs;
}

TimeManager* TimeManager::MakeInstance() {
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    Engine::SceneObject* object = world->CreateObject("TimeManager");
    TimeManager* made = object->AddComponent<TimeManager>();  // its Awake makes it the instance
    instance_ = made;
    return made;
}

void TimeManager::SetInstance(TimeManager* manager) { instance_ = manager; }

// A manager about to be destroyed counts as gone, so Instance() replaces it at once instead of
// handing out a dying one.
TimeManager* TimeManager::SafeInstance() {
    TimeManager* current = instance_.Get();
    return current && !current->IsDestroyRequested() ? current : nullptr;
}

float TimeManager::FrameTime() {
    // The instance is asked for first: a scene without a time manager gets a new one, whose
    // waking clears a pause left over from the scene before.
    TimeManager* manager = Instance();
    if (paused_) return 0;
    const float frame = Engine::Time::DeltaTime();
    // With a cap of 0.033 a frame of 0.2 s counts as 0.033 s: after a hitch timers run late rather
    // than jump ahead.
    return std::min(frame, manager ? manager->maximumFrameTime : DefaultMaximumFrameTime);
}

// The wait keeps the address of `timer`, so the variable must outlive the wait.
Engine::WaitClockTime TimeManager::CountDown(float& timer, std::function<bool()> alsoWhile) {
    return {&TimeManager::FrameTime, &timer, 0, true, std::move(alsoWhile)};
}

Engine::WaitClockTime TimeManager::CountUp(float& elapsed, float until, std::function<bool()> alsoWhile) {
    return {&TimeManager::FrameTime, &elapsed, until, false, std::move(alsoWhile)};
}

Engine::WaitClockTime TimeManager::CountUpWhile(float& elapsed, std::function<bool()> keepOn) {
    // Infinity is never reached by counting, so only `keepOn` can end this wait.
    return {&TimeManager::FrameTime, &elapsed, std::numeric_limits<float>::infinity(), false, std::move(keepOn)};
}

float TimeManager::MaxFrameTime() {
    TimeManager* manager = Instance();
    return manager ? manager->maximumFrameTime : DefaultMaximumFrameTime;
}

void TimeManager::Awake() {
    // A second manager is reported but still takes over below, and its waking ends a running
    // pause.
    if (SafeInstance() && SafeInstance() != this)
        Engine::Console::Error("More than one TimeManager found in the scene.");
    instance_ = this;
    paused_ = false;
}

void TimeManager::Start() {
    auto* menu = GetWorld().FindObjectOfType<Extras::IUIPauseMenu>();
    pauseMenu_ = dynamic_cast<Engine::Component*>(menu);
}

void TimeManager::OnDestroy() {
    // An older manager destroyed after a newer one took over must not clear the newer one's
    // handle.
    if (instance_.Get() == this) instance_ = nullptr;
}

Extras::IUIPauseMenu* TimeManager::PauseMenu() const {
    Engine::Component* c = pauseMenu_.Get();
    return c && !c->IsDestroyRequested() ? dynamic_cast<Extras::IUIPauseMenu*>(c) : nullptr;
}

void TimeManager::Pause(bool setTimeScale) {
    // The flag is set before the menu and the handlers run, so they already see Paused() as true.
    paused_ = true;
    if (Extras::IUIPauseMenu* menu = PauseMenu()) menu->Pause();
    if (setTimeScale) Engine::Time::SetTimeScale(0);
    OnGamePaused();
}

bool TimeManager::PauseMenuAllowsUnPause() {
    Extras::IUIPauseMenu* menu = PauseMenu();
    return !menu || menu->UnPause();
}

void TimeManager::DoUnPause(bool setTimeScale, float timeScale) {
    if (!PauseMenuAllowsUnPause()) return;
    paused_ = false;
    if (setTimeScale) Engine::Time::SetTimeScale(timeScale);
    OnGameUnPaused();
}

// The scale goes back to 1, not to its value before the pause; to return to slow motion at 0.5,
// call the float overload.
void TimeManager::UnPause(bool setTimeScale) { DoUnPause(setTimeScale, 1.0f); }

void TimeManager::UnPause(float newTimeScale) { DoUnPause(true, newTimeScale); }

void TimeManager::TogglePause(bool setTimeScale) {
    if (paused_) UnPause(setTimeScale);
    else Pause(setTimeScale);
}

void TimeManager::OnGamePaused() {
    if (GamePaused.HasHandlers()) GamePaused.Raise(*this, kEmptyArgs);
}

void TimeManager::OnGameUnPaused() {
    if (GameUnPaused.HasHandlers()) GameUnPaused.Raise(*this, kEmptyArgs);
}

void TimeManager::Describe(Engine::TypeBuilder<TimeManager>& t) {
    t.Field("maximumFrameTime", &TimeManager::maximumFrameTime);
}

}  // namespace Stridekit
