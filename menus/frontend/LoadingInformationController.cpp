/*
 * Fills the two texts of the loading screen: the time passed since the last ending, and the share
 * of players who unlocked as many endings. Start runs SetStrings once, which reads progress,
 * session, previous scene and localization from the services. The percentage goes through
 * FormatPercentage and then WrapPercentage before it replaces the placeholder in the localized
 * sentence. Either label may be absent and is then skipped.
 */
#include "menus/frontend/LoadingInformationController.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "menus/pause/InsideGameTime.hpp"
#include "run/endings/EndingData.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using namespace Services;

void LoadingInformationController::Describe(Engine::TypeBuilder<LoadingInformationController>& t) {
    t.Field("timeInLastRun", &LoadingInformationController::timeInLastRun)
        .Field("playersEndingsUnlockedPercentage", &LoadingInformationController::playersEndingsUnlockedPercentage)
        .Field("percentageColor", &LoadingInformationController::percentageColor)
        .Field("endingRepeatedTimeKey", &LoadingInformationController::endingRepeatedTimeKey)
        .Field("playersPercentageKey", &LoadingInformationController::playersPercentageKey)
        .Field("timePassedKey", &LoadingInformationController::timePassedKey)
        .Field("yearsLaterKey", &LoadingInformationController::yearsLaterKey)
        .Field("monthsLaterKey", &LoadingInformationController::monthsLaterKey)
        .Field("weeksLaterKey", &LoadingInformationController::weeksLaterKey)
        .Field("daysLaterKey", &LoadingInformationController::daysLaterKey)
        .Field("noDaysKey", &LoadingInformationController::noDaysKey);
}

std::string LoadingInformationController::FormatPercentage(float percentage) {
    // Hundredths, a half going to the even one (the default rounding mode of nearbyint).
    const double hundredths = std::nearbyint(static_cast<double>(percentage) * 100.0);
    // to_chars writes the same whatever the locale of the process.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, hundredths / 100.0, std::chars_format::fixed, 2);
    std::string out(text, written.ptr);
    // The shortest form: no trailing zeros, no point without decimals; never a comma.
    while (!out.empty() && out.back() == '0') out.pop_back();
    // The point stops the loop above from eating zeros of the whole part: 100 is written "100.00",
    // cut to "100." and ends as "100", while "12.50" ends as "12.5".
    if (!out.empty() && out.back() == '.') out.pop_back();
    // A tiny negative value such as -0.001 rounds to negative zero, which would otherwise show its
    // sign.
    if (out == "-0") out = "0";
    return out;
}

std::string LoadingInformationController::WrapPercentage(const std::string& value, Engine::Color color) {
    // Clamping keeps each channel within 0 to 255, so it fits two hex digits; the whole colour
    // then needs six characters and the terminator. For example, (1, 0.5, 0) gives "FF8000", and
    // "12.5" becomes "<color=#FF8000>12.5%</color>".
    auto byte = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return std::string("<color=#") + hex + ">" + value + "%</color>";
}

void LoadingInformationController::Start() { SetStrings(); }

void LoadingInformationController::SetStrings() {
    auto progression = Core::Get<IProgressionService>();
    auto session = Core::Get<ISessionService>();
    auto scenes = Core::Get<ISceneService>();
    auto localization = Core::Get<ILocalizationService>();
    const int unlocked = progression->UnlockedEndingsCount();

    if (Engine::TextLabel* time = timeInLastRun.Get()) {
        std::string text;
        // With no ending unlocked there is no last ending to describe, so the label is set to an
        // empty text.
        if (unlocked > 0) {
            const EndingData& last = progression->EndingUnlockedInLastRun();
            const SceneData previous = scenes->SceneBeforeLoading();
            // The repeated-ending text needs both signs: its initial text was already read, and
            // the player has just come from a main ending scene. Otherwise the days passed are
            // shown.
            if (session->IsInitialTextReaded(last.endingType) && previous.type == SceneTypes::Ending &&
                previous.family == SceneFamilies::Main)
                text = localization->GetLocalizedString(endingRepeatedTimeKey);
            else
                text = InsideGameTime::MinimizedDaysString(
                    last.amountOfDaysPassed, {localization->GetLocalizedString(noDaysKey),
                                              localization->GetLocalizedString(daysLaterKey),
                                              localization->GetLocalizedString(weeksLaterKey),
                                              localization->GetLocalizedString(monthsLaterKey),
                                              localization->GetLocalizedString(yearsLaterKey)});
        }
        time->SetText(text);
    }

    if (Engine::TextLabel* share = playersEndingsUnlockedPercentage.Get()) {
        if (unlocked > 0) {
            const float p = Core::Get<IStatisticService>()->PlayersEndingsUnlockedPercentage(unlocked);
            std::string text = localization->GetLocalizedString(playersPercentageKey);
            const size_t at = text.find("{0}");
            const std::string wrapped = WrapPercentage(FormatPercentage(p), percentageColor);
            // Only the first placeholder is replaced; a translation without one is shown
            // unchanged, without the percentage.
            if (at != std::string::npos) text.replace(at, 3, wrapped);
            share->SetText(text);
        } else {
            // Before the first ending there is no share to report, so the label carries the
            // loading text.
            share->SetText(localization->GetLocalizedString(loadingKey));
        }
    }
}

}  // namespace Brem
