#pragma once
#include <memory>
#include <string>

#include "presentation/cinematics/CinematicStepBase.hpp"

namespace Brem {

namespace Services {
class IEventService;
}

/// The opening narration of a run: the calendar as its header (year and day of the days the
/// slot's endings have let pass), the run's opening text, and a key prompt that shows only when
/// the text was read before (when a key may skip the wake-up). Done once the narration box
/// reports the text typed; a skip stops the box at once.
class ViriAwakenCinematicStep : public CinematicStepBase {
public:
    /// A year of the calendar; its first day is day 1.
    static constexpr int DaysPerYear = 360;

    /// Term of the header's format: "{0}" is the year, "{1}" the day.
    std::string timePassedKey;
    /// Term of the footer prompt.
    std::string pressAnyKey;
    bool NarrationFinished = false;

    bool IsDone() override { return NarrationFinished; }
    void RunStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<ViriAwakenCinematicStep>& t);

    /// The header for `daysPassed` days: the translated format with year and day put in.
    std::string Header(int daysPassed) const;

private:
    std::shared_ptr<Services::IEventService> events_;
    bool listening_ = false;
};

}  // namespace Brem
