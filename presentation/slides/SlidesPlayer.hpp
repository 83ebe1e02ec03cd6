#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "presentation/slides/SlidesData.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class AudioSource;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// Plays a slide show on the sprite renderer of its object, timed by the audio source beside
/// it: the next picture shows once the clip's play position has passed its time. Serves as a
/// video inside a level, played, paused, resumed and stopped from outside.
class SlidesPlayer : public Engine::Component {
public:
    PIXELRUN_NESTED_ENUM(States, int, Stop = 0, Playing = 1, Paused = 2)

    /// Raised when the clip has ended while playing, after the picture is hidden.
    MulticastEvent<> OnFinished;
    std::shared_ptr<SlidesData> slideshow;

    /// From Stop only: shows the first slide and plays the clip.
    void Play();
    /// From Playing only.
    void Pause();
    /// From Paused only.
    void Unpause();
    /// From any state: hides the picture and stops the clip.
    void Stop();

    States State() const { return state_; }
    int NextStep() const { return nextStep_; }
    int TotalSteps() const { return totalSteps_; }

    static void Describe(Engine::TypeBuilder<SlidesPlayer>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show(const Slide& slide);

    Engine::Handle<Engine::SpriteRenderer> renderer_;
    Engine::Handle<Engine::AudioSource> audio_;
    States state_ = States::Stop;
    int nextStep_ = 0;
    int totalSteps_ = 0;
    /// The next slide, looked up once and kept until it is shown.
    std::optional<Slide> currentSlide_;
};

}  // namespace Brem
