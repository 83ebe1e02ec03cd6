#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

class IEndingCinematic;

/// Turns the moment an ending happens into a request to the run director. Level objects, the
/// hero's death and the ending triggers look it up on the object concerned and launch it.
class EndLauncher : public Engine::Component {
public:
    EndingTypes ending = EndingTypes::None;
    /// Seconds before the director settles the ending; negative means the usual 0.5.
    float overrideDelay = -1;
    /// Block the hero's input when the ending is requested.
    bool blockInput = false;

    static void Describe(Engine::TypeBuilder<EndLauncher>& t) {
        t.Field("ending", &EndLauncher::ending)
            .Field("overrideDelay", &EndLauncher::overrideDelay)
            .Field("blockInput", &EndLauncher::blockInput);
    }

    /// The ending is unlocked in the current slot.
    bool IsUnlocked() const;
    /// Plays the attached cinematic and requests the ending when it has finished; without one,
    /// requests the ending at once.
    void LaunchEnding();
    /// Requests the ending from the run director (blocking the hero's input first if asked).
    void RunEnding();
    /// The cinematic played before the ending: the first on this object or its children when
    /// the component woke; none while it does not exist.
    IEndingCinematic* Cinematic() const;

protected:
    void Awake() override;

private:
    IEndingCinematic* cinematicManager_ = nullptr;
    // The component behind the cinematic, so that a destroyed one reads as none.
    Engine::Handle<Engine::Component> cinematicHost_;
};

}  // namespace Brem
