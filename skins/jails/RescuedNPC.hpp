#pragma once
#include <string>

#include "engine/Object.hpp"
#include "engine/Promise.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "world/characters/NPC.hpp"

namespace Engine {
class ParticleSystem;
}

namespace Brem {

class DisplayChat;

/// The figure freed from a skin jail: a character of the level that, once its skin has
/// installed, wears it, greets the hero in its balloon and is announced in the banner. Killing it
/// uninstalls the skin again (a skin that had not arrived yet is then ignored).
class RescuedNPC : public NPC {
public:
    PIXELRUN_NESTED_ENUM(RescueState, int, InPrison = 0, WaitingSubscription = 1, Subscribed = 2, Killed = 3)

    static constexpr const char* NewHeroJoins = "narrations/newherojoins";
    static constexpr const char* NewHeroLeft = "narrations/newheroleft";
    static constexpr const char* SomeoneKey = "general/someone";
    /// The balloon's text while the skin is still on its way.
    static constexpr const char* WaitingText = "I am\n error.";
    /// The sprite of the skin the figure shows.
    static constexpr const char* StandSprite = "Viri_Stand";

    /// Set by its cage: the skin's installation.
    Engine::Promise<Services::SkinDataInfo> onSubscribeSkin;
    Services::SkinDataInfo skin;
    /// The balloon line's term: a format with {0} = the skin's name and {1} = its author.
    std::string chatKey;
    Engine::Handle<DisplayChat> chat;
    Engine::Handle<Engine::ParticleSystem> loadingParticles;
    std::shared_ptr<Services::IHeroSkinsService> skinDB;
    RescueState state = RescueState::InPrison;

    static void Describe(Engine::TypeBuilder<RescuedNPC>& t);

    /// Called by its cage when it opens.
    void OnRecruit();
    /// The by-name message "OnKill" that a killed character sends to its own object.
    void OnKill();
    void RefreshChat(const Services::SkinDataInfo& s);
    void OnSpritesLoaded(const Services::SpriteDictionary& sprites);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSkinArrived(const Services::SkinDataInfo& s);
    void Show(const Services::SpriteDictionary& sprites);
    void StopListening();

    EventToken spritesToken_ = 0;
    Observable<Services::SpriteDictionary>* listened_ = nullptr;
    /// Keeps the skin's record (and so the listened sprites) alive while listened to.
    std::shared_ptr<Services::SkinData> listenedData_;
};

}  // namespace Brem
