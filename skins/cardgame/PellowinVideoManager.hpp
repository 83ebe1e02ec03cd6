#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace Brem {

class Platform;
class PellowinPlayButtonReset;
class SlidesPlayer;

/// The level's screen that plays the card game's slide video when its button is pressed. The
/// video pauses with the game; played to its end, it opens the grate beside it (once: the grate
/// is a platform that moves once) and makes the button usable again a second later.
class PellowinVideoManager : public Engine::Component {
public:
    /// How long after the end the button is usable again, in game seconds.
    static constexpr float ButtonResetDelay = 1;

    Engine::Handle<SlidesPlayer> video;
    Engine::Handle<PellowinPlayButtonReset> button;
    Engine::Handle<Engine::SpriteRenderer> videoFlash;
    Engine::Handle<Platform> finalGrate;

    static void Describe(Engine::TypeBuilder<PellowinVideoManager>& t);

    void PlayVideo();
    void StopVideo();
    /// The video's end.
    void OpenTheGrateToTheUltimateAndTheMostEpicEndingYouHaveEverSeen();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowFlash(bool shown);
    Engine::Routine ResetButtonLater();

    EventToken finishedToken_ = 0;
};

}  // namespace Brem
