#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

class ChatData;

/// A volume (the trigger collider on its object) in which a speaker talks through the speech
/// balloon while the hero stands inside: a signpost, a villager. The message is a term of the
/// localization tables, or a fixed text; it is built on first use and kept. A `playOnce` balloon
/// talks at the first visit only, and stays readable for a while after the hero leaves.
class DisplayChat : public Engine::Component, public Engine::ITriggerListener {
public:
    std::string textToDisplay;
    /// The message's term.
    std::string localizedString;
    /// The balloon is shown for this area (the hero is inside).
    bool visible = false;
    Engine::Handle<Engine::AudioSource> audioSource;
    /// Who speaks (this object when not set).
    Engine::Handle<Engine::SceneObject> speaker;
    /// What must hold for the speaker to talk (all of them; none: always).
    RequirementList chatRequirements;
    std::string isKeyPrefix;
    bool playOnce = false;
    /// A playOnce balloon's reading time, in seconds (0 or less: from its length).
    float overridePlayOnceTime = 0;
    /// Show `textToDisplay` rather than the term.
    bool useString = false;
    /// Handed to the message: run before the balloon reads it again in a new language.
    Engine::SceneEvent onLocalizationChange;
    int numberOfPlays = 0;

    static void Describe(Engine::TypeBuilder<DisplayChat>& t);

    /// The message, built on first use.
    std::shared_ptr<ChatData> GetChatData();
    Engine::SceneObject* GetRequester() const;
    virtual std::string GetString();
    /// Whether every requirement holds (none: true).
    bool FullfillsRequirements();
    /// Shows the message (and plays the sound).
    void DisplayDialog();
    /// Asks the balloon to hide the message once read, for messages up to villagers'.
    void HideMessage();
    /// The built message takes the current text.
    void RefreshChatDataString();
    const std::string& TextToDisplay() const { return textToDisplay; }
    void SetTextToDisplay(std::string text);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;
    /// Drops the built message, so that the next showing builds it again.
    void ForgetChatData() { chatData_.reset(); }

private:
    std::shared_ptr<ChatData> chatData_;
};

}  // namespace Brem
