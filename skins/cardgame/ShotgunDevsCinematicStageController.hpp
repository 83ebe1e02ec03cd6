#pragma once
#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "presentation/cinematics/SetPieceHooks.hpp"

namespace Engine {
class AudioSource;
}

namespace Brem {

class ShotgunDevController;

/// When the developers start and when the last one has finished.
struct AnimationTimeMeasurer {
    float totalDelay = 0;
    float MaxAnimationTime = 0;
    void Reset() { *this = {}; }
};

/// The set of the card-game campaign's cinematic: the living developers walk or drop into view
/// one after another in random order, and leave the same way; the bad end closes the screen, fires
/// the shotgun and leaves the run without an ending.
class ShotgunDevsCinematicStageController : public Engine::Component, public IShotgunDevsCinematicStageController {
public:
    /// The pause after the screen has closed, and after the shot's clip, before the run ends.
    static constexpr float ShotDelay = 0.5f;
    static constexpr float AfterShotDelay = 0.3f;

    bool disableOnStart = true;
    /// Copied into every developer's `showAnyway`.
    bool showAll = false;
    Engine::Vec2 developerAnimationDurationRange{0.8f, 1.3f};
    Engine::Vec2 delayBetweenAnimations{0.4f, 0.6f};
    std::vector<Engine::Handle<ShotgunDevController>> shotgunDevs;
    Engine::Handle<Engine::AudioSource> shootSound;
    Engine::Sequence sequence;
    AnimationTimeMeasurer timeMeasurer;

    static void Describe(Engine::TypeBuilder<ShotgunDevsCinematicStageController>& t);

    void Show() override;
    void Hide() override;
    void Shoot();
    void ShuffleDevs();
    void PrepareSequence();
    void Animate(const std::function<void(ShotgunDevController&, float)>& animateDev,
                 std::function<void()> onAnimationComplete);
    bool Animating() const override { return animating_; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool animating_ = false;
    bool shot_ = false;
    bool animatedOnce_ = false;
    Engine::Sequence shotSequence_;
};

}  // namespace Brem
