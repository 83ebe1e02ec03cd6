#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class AudioSource;
}  // namespace Engine

namespace Brem::Services {

/// Sends the cabinet back to the title screen when a timer set up in the scene calls it; on the
/// main game's title screen it does nothing.
class ArcadeModeTimeout : public Engine::Component {
public:
    void TriggerTimeout();
};

/// Plays the title music again after `timeBetweenPlays` seconds of silence, counted in real time
/// (so a paused game still counts).
class ArcadeModeTitleMusic : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ArcadeModeTitleMusic>& t);

    float timeBetweenPlays = 60;

    float PlayTimer() const { return playTimer_; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Handle<Engine::AudioSource> audioSource_;
    float playTimer_ = 0;
};

/// Makes one instance of its object template when it wakes.
class ArcadeModeInstantiator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ArcadeModeInstantiator>& t);

    std::shared_ptr<Engine::ObjectTemplate> prefab;

protected:
    void Awake() override;
};

/// Marks the cabinet's panic buttons; no behaviour of its own.
class ArcadeModePanicButons : public Engine::Component {};

/// Registers the arcade components with the type registry (once).
void RegisterArcadeModeTypes();

}  // namespace Brem::Services
