#pragma once
#include <memory>
#include <string>

#include "engine/Object.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

namespace Services {
class IEventService;
}
class NarrationOptionLauncher;

/// Asks a launcher's question in the narration box; with `waitForOption` the cinematic goes on
/// once the box is told to vanish (an option was chosen). The flag stays set once heard, so a
/// later play of the same step does not wait again.
class NarrationOptionsCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<NarrationOptionLauncher> launcher;
    bool waitForOption = false;
    bool done = false;

    bool IsDone() override { return !waitForOption || done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<NarrationOptionsCinematicStep>& t);

private:
    bool listening_ = false;
};

/// Narrates a text in the box and waits for the box to report a narration finished (any one
/// heard after the step first ran). Skipped, it stops the box at once.
class NarrativeCinematiStep : public CinematicStepBase {
public:
    /// The text as it is shown.
    std::string text;
    bool NarrationFinished = false;
    std::shared_ptr<Services::IEventService> events;

    bool IsDone() override { return NarrationFinished; }
    void RunStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<NarrativeCinematiStep>& t);

private:
    bool listening_ = false;
};

}  // namespace Brem
