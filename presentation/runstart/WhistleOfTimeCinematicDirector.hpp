#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "services/util/SharedTypes.hpp"
#include "services/util/TextWriter.hpp"

namespace Engine {
class ScreenTransition;
class SceneObject;
class TextLabel;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class IProgressionService;
class ISessionService;
class SceneAsyncLoader;
}  // namespace Services

/// The between-runs screen, shown after an ending while the hero holds a respawn at a whistle
/// pedestal. It types its message on a dark screen and puts on the last ending's skin when that
/// ending asks for it on this screen. While the respawn has been used fewer than `maxUses` times
/// in a row, it loads the gameplay scene behind the message and shows it once the screen has
/// closed (the hero comes back at the pedestal); after that, the respawn is given up and the run
/// ends in `blackHoleEnding` instead, unlocked before its ending scene loads.
class WhistleOfTimeCinematicDirector : public Engine::Component {
public:
    /// Typing speed of the message, characters per second.
    static constexpr float TextSpeed = 15;

    Engine::Handle<Engine::TextLabel> message;
    /// Term of the message.
    std::string text;
    /// Hold after the message is complete, seconds of game time.
    float delayAfterText = 3;
    /// Respawn uses in a row that still bring the hero back.
    int maxUses = 3;
    Engine::Handle<Engine::SceneObject> tornado;
    EndingTypes blackHoleEnding = EndingTypes::None;

    static void Describe(Engine::TypeBuilder<WhistleOfTimeCinematicDirector>& t);

    /// Clears the message label.
    void Initialize();

    /// The hero comes back in this pass (decided when the screen wakes).
    bool TornadoInvoked() const { return tornadoInvoked_; }
    const TextWriter* Writer() const { return textWriter_ ? &*textWriter_ : nullptr; }
    const std::shared_ptr<Services::SceneAsyncLoader>& LoadingOperation() const { return loadingOperation_; }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine MessageRoutine();
    void ApplyLastEndingSkin();
    void ShowLoadedScene();

    Engine::Handle<Engine::ScreenTransition> cameraTransitions_;
    std::optional<TextWriter> textWriter_;
    std::shared_ptr<Services::SceneAsyncLoader> loadingOperation_;
    bool tornadoInvoked_ = false;
    bool shown_ = false;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<Services::ISessionService> session_;
};

}  // namespace Brem
