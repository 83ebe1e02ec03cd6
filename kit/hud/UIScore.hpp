#pragma once
#include <string>

#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/scores/ScoreTypes.hpp"

namespace Stridekit {
class ScoreManager;
}

namespace Stridekit::Extras {

/// A score that counts up (or down) to its new value in steps of 1000, 100, 10 and 1 (the
/// largest that fits what remains, above ten times the step), one step every `delay` seconds of
/// scaled time. A change to 0, or a delay of 0, shows the new value at once.
class UIScore : public Engine::Component {
public:
    std::string scoreType;
    float delay = 0.1f;
    Engine::Handle<Engine::TextLabel> counterText;
    int currentValue = 0;
    int targetValue = 0;

    virtual void UpdateText();
    virtual void HandleScoreChanged(ScoreManager& sender, const ScoreEventArgs& args);
    virtual void SetTarget(int value);

    static void Describe(Engine::TypeBuilder<UIScore>& t) {
        t.Field("scoreType", &UIScore::scoreType).Field("delay", &UIScore::delay);
    }

protected:
    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;
    virtual void Init();
    virtual Engine::Routine CountToTarget();

private:
    ScoreManager* manager_ = nullptr;
    HandlerList<ScoreEventArgs, ScoreManager>::Id changedId_ = 0;
    Engine::RoutineId countRoutine_ = 0;
};

}  // namespace Stridekit::Extras
