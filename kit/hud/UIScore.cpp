/*
 * Shows a score in a text label and moves the displayed number towards a new value step by step.
 * Awake subscribes to the manager found for scoreType, and Init copies its current score without
 * counting. Later changes pass through HandleScoreChanged to SetTarget, which writes the value
 * directly or starts CountToTarget.
 */
#include "kit/hud/UIScore.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/scores/ScoreManager.hpp"

namespace Stridekit::Extras {

void UIScore::Awake() {
    manager_ = ScoreManager::GetInstanceForType(scoreType);
    if (manager_)
        changedId_ = manager_->ScoreChanged.Add(
            [this](ScoreManager& sender, const ScoreEventArgs& args) { HandleScoreChanged(sender, args); });
}

void UIScore::OnDestroy() {
    // Score managers live for the whole process; the widget does not.
    if (manager_ && changedId_ != 0) manager_->ScoreChanged.Remove(changedId_);
    changedId_ = 0;
}

void UIScore::Init() {
    counterText = GetComponent<Engine::TextLabel>();
    if (!counterText) Engine::Console::Warning("UIScore needs to be on the same scene object as a text component.");
    currentValue = manager_ ? manager_->Score() : 0;
    targetValue = currentValue;
    UpdateText();
}

void UIScore::UpdateText() {
    if (Engine::TextLabel* text = counterText.Get()) text->SetText(std::to_string(currentValue));
}

void UIScore::HandleScoreChanged(ScoreManager&, const ScoreEventArgs& args) { SetTarget(args.Current); }

void UIScore::SetTarget(int value) {
    // Stopping the earlier count keeps two routines from moving currentValue together. The
    // displayed number is left as it is, so a new count continues from there.
    if (countRoutine_ != 0) StopRoutine(countRoutine_);
    countRoutine_ = 0;
    targetValue = value;
    if (value != 0 && delay != 0 && IsActiveAndEnabled()) {
        countRoutine_ = StartRoutine(CountToTarget());
        return;
    }
    currentValue = value;
    UpdateText();
}

Engine::Routine UIScore::CountToTarget() {
    while (currentValue != targetValue) {
        // The step is chosen anew on each pass: 0 to 2500 takes 1 step of 1000, 13 of 100, 18 of
        // 10 and 20 of 1, without overshooting.
        const int d = targetValue - currentValue;
        int step;
        if (d > 2000) step = 1000;
        else if (d > 200) step = 100;
        else if (d > 20) step = 10;
        else if (d > 0) step = 1;
        else if (d < -2000) step = -1000;
        else if (d < -200) step = -100;
        else if (d < -20) step = -10;
        else step = -1;
        currentValue += step;
        UpdateText();
        co_await Engine::WaitSeconds{delay};
    }
    countRoutine_ = 0;
}

}  // namespace Stridekit::Extras
