#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/animation/AnimationCurve.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem::Services {
class IProgressionService;
}

namespace Brem {

class LoadingScreen;

/// The game's loading scene: puts on the skin the last ending asks for on the loading screen,
/// makes the screen stay longer the further the player has come, and starts the load.
class LoadingDirector : public Engine::Component {
public:
    float minimumLoadTime = 5;
    /// The share of `minimumLoadTime` the screen stays, by progress (hundreds of points).
    Engine::AnimationCurve loadingDelayProgression;

    static void Describe(Engine::TypeBuilder<LoadingDirector>& t);

    /// The screen's minimum time for a progress value. The progress is divided by 100 as a
    /// whole number, so every value below 100 reads the curve at 0 and 100 to 199 at 1.
    static float DelayFor(const Engine::AnimationCurve& curve, int progressionValue, float minimumLoadTime);

protected:
    void Start() override;

private:
    std::shared_ptr<Services::IProgressionService> progressionService_;
    LoadingScreen* loadingScreen_ = nullptr;
};

}  // namespace Brem
