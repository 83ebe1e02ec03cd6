/*
 * Scene behaviour for the arcade cabinet, driven from outside: the engine calls Awake and Update,
 * and a scene timer reaches TriggerTimeout by its registered message name. The title music finds
 * its audio source in Awake and polls it in Update. Registration ties these classes and their
 * fields to the names that scene data uses.
 */
#include "services/scenes/ArcadeModeComponents.hpp"

#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem::Services {

void ArcadeModeTimeout::TriggerTimeout() {
    auto scenes = Core::Get<ISceneService>();
    // Family and role must both match, so a title scene of the Prototype family is still left for
    // the title.
    if (scenes->CurrentScene() == SceneData{SceneFamilies::Main, SceneTypes::Title}) return;
    scenes->GoToTitle();
}

void ArcadeModeTitleMusic::Awake() {
    audioSource_ = Engine::Handle<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
}

void ArcadeModeTitleMusic::Update() {
    Engine::AudioSource* source = audioSource_.Get();
    // The count stands still while the source plays, and nothing happens when there is no source.
    if (!source || source->IsPlaying()) return;
    playTimer_ += Engine::Time::UnscaledDeltaTime();
    if (playTimer_ >= timeBetweenPlays) {
        playTimer_ = 0;
        source->Play();
    }
}

void ArcadeModeInstantiator::Awake() {
    // The template is optional: without one the component wakes and makes nothing.
    if (prefab) Engine::Templates::Instantiate(*prefab);
}

void RegisterArcadeModeTypes() {
    // RegisterSceneTypes calls this too, so a repeated call has to be harmless.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::TypeRegistry;
    TypeRegistry::Component<ArcadeModeTimeout>("ArcadeModeTimeout");
    // Called by a timer of the scene: a delayed call or an event bound in the scene's data.
    Engine::Messages::Register<ArcadeModeTimeout>("TriggerTimeout", &ArcadeModeTimeout::TriggerTimeout);
    TypeRegistry::Component<ArcadeModeTitleMusic>("ArcadeModeTitleMusic");
    TypeRegistry::Component<ArcadeModeInstantiator>("ArcadeModeInstantiator");
    TypeRegistry::Component<ArcadeModePanicButons>("ArcadeModePanicButons");
}

void ArcadeModeTitleMusic::Describe(Engine::TypeBuilder<ArcadeModeTitleMusic>& t) {
    t.Field("timeBetweenPlays", &ArcadeModeTitleMusic::timeBetweenPlays);
}

void ArcadeModeInstantiator::Describe(Engine::TypeBuilder<ArcadeModeInstantiator>& t) {
    t.Field("prefab", &ArcadeModeInstantiator::prefab);
}

}  // namespace Brem::Services
