#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class TextLabel;
}

namespace Brem {

/// The loading screen's two lines: how much time passed in the story since the last ending,
/// and the share of players who unlocked as many endings.
class LoadingInformationController : public Engine::Component {
public:
    static constexpr const char* loadingKey = "ui/loading/loading";

    Engine::Handle<Engine::TextLabel> timeInLastRun;
    Engine::Handle<Engine::TextLabel> playersEndingsUnlockedPercentage;
    Engine::Color percentageColor = Engine::Color::White();
    std::string endingRepeatedTimeKey;
    std::string playersPercentageKey;
    std::string timePassedKey;
    std::string yearsLaterKey;
    std::string monthsLaterKey;
    std::string weeksLaterKey;
    std::string daysLaterKey;
    std::string noDaysKey;

    static void Describe(Engine::TypeBuilder<LoadingInformationController>& t);

    void SetStrings();

    /// The share as the screen writes it: rounded to two decimals (a half to the even digit),
    /// with a point whatever the language ("12.5", "33.33", "50").
    static std::string FormatPercentage(float percentage);
    /// "<color=#RRGGBB>{value}%</color>".
    static std::string WrapPercentage(const std::string& value, Engine::Color color);

protected:
    void Start() override;
};

}  // namespace Brem
