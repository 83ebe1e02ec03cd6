/*
 * Carries a freed figure from its waiting line to a worn skin and, when it is killed, to the
 * removal of that skin. OnRecruit hangs OnSkinArrived on the installation promise; that handler
 * stores the record, follows its sprites, fills the balloon and raises the banner. The state field
 * decides what still runs: an arrival counts only in WaitingSubscription, and OnKill uninstalls
 * only from Subscribed. Callbacks that touch the figure hold a handle to it, so one that fires
 * after its destruction does nothing.
 */
#include "skins/jails/RescuedNPC.hpp"

#include <cctype>
#include <exception>

#include "engine/SceneObject.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "presentation/balloons/DisplayChat.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "world/interactables/TreasureTextManager.hpp"

namespace Brem {

void RescuedNPC::Describe(Engine::TypeBuilder<RescuedNPC>& t) {
    t.Field("chatKey", &RescuedNPC::chatKey)
        .Field("chat", &RescuedNPC::chat)
        .Field("loadingParticles", &RescuedNPC::loadingParticles);
}

void RescuedNPC::Awake() {
    NPC::Awake();
    skinDB = Core::Get<Services::IHeroSkinsService>();
}

void RescuedNPC::OnDestroy() { StopListening(); }

void RescuedNPC::OnRecruit() {
    state = RescueState::WaitingSubscription;
    if (DisplayChat* balloon = chat.Get()) {
        balloon->useString = true;
        balloon->SetTextToDisplay(WaitingText);
    }
    Engine::Handle<RescuedNPC> self(this);
    onSubscribeSkin
        .Then([self](const Services::SkinDataInfo& s) {
            if (RescuedNPC* npc = self.Get()) npc->OnSkinArrived(s);
        })
        .Catch([](const std::exception_ptr&) {
            // The installation failed: the figure stays as it is, with its waiting line.
        });
}

void RescuedNPC::OnSkinArrived(const Services::SkinDataInfo& s) {
    // Killed while the skin was on its way: the late skin is ignored.
    if (state != RescueState::WaitingSubscription) return;
    skin = s;
    if (Engine::ParticleSystem* particles = loadingParticles.Get()) {
        particles->rateOverTime = 0;
        particles->looping = false;
    }
    // The listening fields have room for one subscription, so an earlier one is dropped before
    // they are overwritten.
    StopListening();
    if (Observable<Services::SpriteDictionary>* sprites = s.ObservableSprites()) {
        listened_ = sprites;
        listenedData_ = s.data;
        Engine::Handle<RescuedNPC> self(this);
        spritesToken_ = sprites->onValueChanged.Add([self](const Services::SpriteDictionary& d) {
            if (RescuedNPC* npc = self.Get()) npc->OnSpritesLoaded(d);
        });
    }
    RefreshChat(s);
    // Covers sprites that were loaded before the listener was added; when there are none yet, the
    // picture waits for OnSpritesLoaded.
    if (const Services::SpriteDictionary* sprites = s.Sprites()) Show(*sprites);
    if (auto* banner = Services::ITreasureTextManager::Instance())
        banner->DisplayMessageByLocalizationKey(NewHeroJoins, -1, {}, {s.Name()});
    state = RescueState::Subscribed;
}

void RescuedNPC::StopListening() {
    // Removal comes before listenedData_ is released, because that may be the last reference to
    // the record holding the observable. Clearing the fields makes a repeated call harmless, as
    // when OnKill is followed by OnDestroy.
    if (listened_) listened_->onValueChanged.Remove(spritesToken_);
    listened_ = nullptr;
    listenedData_.reset();
    spritesToken_ = 0;
}

void RescuedNPC::OnSpritesLoaded(const Services::SpriteDictionary& sprites) { Show(sprites); }

void RescuedNPC::Show(const Services::SpriteDictionary& sprites) {
    auto it = sprites.find(StandSprite);
    // A dictionary without the stand sprite leaves the current picture in place.
    if (it == sprites.end()) return;
    if (Engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->sprite = it->second;
}

void RescuedNPC::RefreshChat(const Services::SkinDataInfo& s) {
    const std::string name = s.Name();
    std::string author = s.Owner();
    // With neither a name nor an author there is nothing to fill in, so the balloon keeps its
    // present text.
    if (name.empty() && author.empty()) return;
    auto localization = Core::Get<Services::ILocalizationService>();
    if (author == "[unknown]") {
        author = localization->GetLocalizedString(SomeoneKey);
        // A localized "someone" becomes "Someone". The cast to unsigned char is needed because
        // toupper is undefined for negative char values.
        if (!author.empty()) author[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(author[0])));
    }
    if (DisplayChat* balloon = chat.Get()) {
        balloon->useString = true;
        // With the format "{0} by {1}", a skin "Knight" of an unknown author would read "Knight by
        // Someone".
        balloon->SetTextToDisplay(
            TreasureTextManager::FormatPositional(localization->GetLocalizedString(chatKey), {name, author}));
    }
}

void RescuedNPC::OnKill() {
    // A figure killed while still waiting skips both the uninstall and the farewell, since its
    // skin was never announced.
    if (state == RescueState::Subscribed) {
        // A failed uninstall is swallowed; the banner and the state change do not wait for the
        // result.
        skinDB->Unsubscribe(skin.ID).Catch([](const std::exception_ptr&) {});
        if (auto* banner = Services::ITreasureTextManager::Instance())
            banner->DisplayMessageByLocalizationKey(NewHeroLeft, -1, {}, {skin.Name()});
    }
    // Set whatever the state was before, so a promise that settles later is turned away by
    // OnSkinArrived and a second OnKill does not unsubscribe again.
    state = RescueState::Killed;
    StopListening();
}

}  // namespace Brem
