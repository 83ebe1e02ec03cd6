#pragma once
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/common/TimeManager.hpp"
#include "character/core/Damage.hpp"
#include "character/core/EventRecords.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

class CharacterHealth;
class LevelManager;

/// The kit's frame clock with a level countdown: the timer runs down by the kit's frame time
/// (so it stands still while the kit is paused) and, when it runs out, kills every character
/// of the scene once with TIME_EXPIRED. Each scene load and respawn reported by the level
/// manager starts it again. Frame times are not capped.
class TimeManagerWithTimer : public TimeManager {
public:
    /// Seconds the timer starts with; raised to 1 when below.
    float timeLimit = 0;
    /// The most the timer can hold.
    float maxTime = 0;

    TimeManagerWithTimer();

    float CurrentTime() const { return timer_; }
    bool KillSent() const { return killSent_; }
    /// Adds (or with a negative amount takes) seconds, kept between 0 and maxTime; returns the
    /// new time left.
    float AddTime(float extraTime);
    void ResetTimer();
    void KillAllCharacters();

    static void Describe(Engine::TypeBuilder<TimeManagerWithTimer>& t) {
        t.Field("timeLimit", &TimeManagerWithTimer::timeLimit).Field("maxTime", &TimeManagerWithTimer::maxTime);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    float timer_ = 0;
    bool killSent_ = false;
    Engine::Handle<LevelManager> levelManager_;
    HandlerList<SceneEventArgs>::Id sceneLoadedId_ = 0;
    HandlerList<SceneEventArgs>::Id respawnedId_ = 0;
    DamageInfo expiry_;
    std::vector<CharacterHealth*> healths_;
};

}  // namespace Stridekit
