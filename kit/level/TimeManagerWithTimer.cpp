/*
 * Runs a countdown that ends in one kill of the scene's characters. Awake hooks ResetTimer to the
 * level manager's scene-load and respawn events, Update counts down, and killSent_ keeps the kill
 * from repeating until a reset clears it.
 */
#include "kit/level/TimeManagerWithTimer.hpp"

#include <algorithm>
#include <limits>

#include "character/health/CharacterHealth.hpp"
#include "engine/World.hpp"
#include "kit/level/LevelManager.hpp"

namespace Stridekit {

TimeManagerWithTimer::TimeManagerWithTimer() { maximumFrameTime = std::numeric_limits<float>::max(); }

void TimeManagerWithTimer::Awake() {
    TimeManager::Awake();
    if (LevelManager* manager = LevelManager::Instance()) {
        levelManager_ = manager;
        // The handler holds a handle, not this, so an event raised after the timer is destroyed
        // does nothing.
        const Engine::Handle<TimeManagerWithTimer> self(this);
        auto reset = [self](Engine::Component&, const SceneEventArgs&) {
            if (TimeManagerWithTimer* t = self.Get()) t->ResetTimer();
        };
        sceneLoadedId_ = manager->SceneLoaded.Add(reset);
        respawnedId_ = manager->Respawned.Add(reset);
    }
    ResetTimer();
}

void TimeManagerWithTimer::OnDestroy() {
    Unsubscribe();
    TimeManager::OnDestroy();
}

void TimeManagerWithTimer::Unsubscribe() {
    if (LevelManager* manager = levelManager_.Get()) {
        if (sceneLoadedId_ != 0) manager->SceneLoaded.Remove(sceneLoadedId_);
        if (respawnedId_ != 0) manager->Respawned.Remove(respawnedId_);
    }
    sceneLoadedId_ = respawnedId_ = 0;
}

void TimeManagerWithTimer::Update() {
    // Once the kill is sent, time added by AddTime does not restart the countdown; only ResetTimer
    // does.
    if (Paused() || killSent_) return;
    timer_ -= FrameTime();
    if (timer_ <= 0) {
        timer_ = 0;
        KillAllCharacters();
    }
}

float TimeManagerWithTimer::AddTime(float extraTime) {
    // With maxTime 60 and 50 left, adding 20 gives 60 and taking 80 gives 0. The inner max keeps
    // the upper bound from falling below the lower, which std::clamp does not allow.
    timer_ = std::clamp(timer_ + extraTime, 0.0f, std::max(maxTime, 0.0f));
    return timer_;
}

void TimeManagerWithTimer::ResetTimer() {
    // The corrections are written back to the fields: a limit and maximum of 0 both become 1.
    if (timeLimit < 1) timeLimit = 1;
    timer_ = timeLimit;
    if (maxTime < timeLimit) maxTime = timeLimit;
    killSent_ = false;
}

void TimeManagerWithTimer::KillAllCharacters() {
    healths_.clear();
    GetWorld().FindObjectsOfType<CharacterHealth>(healths_);
    expiry_ = DamageInfo(0, DamageType::TIME_EXPIRED, {0, 0});
    // Marked first: a death that respawns at once resets the timer inside Kill, and that reset
    // must stand.
    killSent_ = true;
    // A kill can destroy things; each health is looked up again before it is told.
    std::vector<Engine::Handle<CharacterHealth>> targets(healths_.begin(), healths_.end());
    for (const auto& h : targets)
        if (CharacterHealth* health = h.Get()) health->Kill(&expiry_);
}

}  // namespace Stridekit
