#pragma once
#include <functional>
#include <memory>

#include "services/contracts/RunServices.hpp"

namespace Brem {

/// The one place where reaching an ending becomes permanent (see IEndingService). It keeps no
/// state but the configuration of the ending being shown, and looks up the services it needs
/// each time it needs them.
class EndingProvider : public Services::IEndingService {
public:
    std::shared_ptr<Services::EndingCinematicConfiguration> CinematicConfiguration() const override {
        return cinematicConfiguration_;
    }
    void FinalizeRun(float runTime, Services::EndingCinematicConfiguration configuration, bool useTransition) override;
    void LoadEnding(Services::EndingCinematicConfiguration configuration, bool useTransition,
                    std::function<void()> onTransitionEnded = {}) override;

private:
    std::shared_ptr<Services::EndingCinematicConfiguration> cinematicConfiguration_;
};

}  // namespace Brem
