/*
 * Turns the campaign service's readiness into a cinematic in the scene and reports back when it
 * has been shown. Awake fetches the service and subscribes to the events, then Start announces the
 * run and makes the first attempt to build the cinematic. A killed developer leads to another
 * attempt, which does nothing while an instance exists. Whichever comes first, the shot or the
 * end, counts the cinematic off, and the end also destroys it.
 */
#include "skins/cardgame/CardGameCampaignCinematicController.hpp"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "skins/cardgame/ShotgunDevsCinematicStageController.hpp"

namespace Brem {

void CardGameCampaignCinematicController::Describe(Engine::TypeBuilder<CardGameCampaignCinematicController>& t) {
    t.Field("cinematicPrefab", &CardGameCampaignCinematicController::cinematicPrefab)
        .Field("linkHost", &CardGameCampaignCinematicController::linkHost);
}

void CardGameCampaignCinematicController::Awake() {
    // Fetched before the subscriptions, because their handlers use the service without testing it
    // for null.
    service = Core::Get<Services::ICardGameCampaignService>();
    // The callbacks hold a handle instead of `this`, so one that runs after the component is gone
    // finds null and does nothing.
    Engine::Handle<CardGameCampaignCinematicController> self(this);
    Services::Events::Subscribe<Services::CardGameCampaign_OnDeadDeveloper>(&Owner(), std::function<void()>([self] {
        if (auto* c = self.Get()) c->ActivateIfReady();
    }));
    Services::Events::Subscribe<Services::DevsShotgunPassURLEvent>(
        &Owner(), std::function<void(const Services::DevsShotgunPassURLEvent&)>(
                      [self](const Services::DevsShotgunPassURLEvent& e) {
                          if (auto* c = self.Get()) c->OpenLink(e.url);
                      }));
    Services::Events::Subscribe<Services::DevsShotgunBadEndEvent>(&Owner(), std::function<void()>([self] {
        if (auto* c = self.Get()) c->Shoot();
    }));
}

void CardGameCampaignCinematicController::Start() {
    // The order matters: NotifyNewRun may raise the ready flag that ActivateIfReady reads on the
    // next line.
    service->NotifyNewRun();
    ActivateIfReady();
}

void CardGameCampaignCinematicController::ActivateIfReady() {
    // A second kill during a cinematic builds nothing. With 2 owed, the running one is counted
    // off, 1 stays owed and the flag is cleared, so the other waits for a later run.
    if (!service->CinematicReady() || cinematicInstance.Get() || !cinematicPrefab) return;
    Engine::SceneObject* made = Engine::Templates::Instantiate(*cinematicPrefab, &GetTransform());
    if (!made) return;
    cinematicInstance = made;
    notified_ = false;
    // Looked up once per instance and kept as a handle, so Shoot simply skips the stage if it is
    // missing or gone.
    stageController = made->GetComponentInChildren<ShotgunDevsCinematicStageController>(true);
    if (CinematicManager* manager = made->GetComponentInChildren<CinematicManager>(true)) {
        manager_ = manager;
        Engine::Handle<CardGameCampaignCinematicController> self(this);
        completeToken_ = manager->OnCinematicComplete.Add([self] {
            if (auto* c = self.Get()) c->OnCinematicComplete();
        });
    }
}

// Both Shoot and OnCinematicComplete come through here. Without the flag, a cinematic that is shot
// and then ends would be counted off twice.
void CardGameCampaignCinematicController::NotifyOnce() {
    if (notified_) return;
    notified_ = true;
    service->NotifyCinematicTriggered();
}

void CardGameCampaignCinematicController::Shoot() {
    NotifyOnce();
    if (ShotgunDevsCinematicStageController* stage = stageController.Get()) stage->Shoot();
}

void CardGameCampaignCinematicController::OnCinematicComplete() {
    NotifyOnce();
    // The token and the handle are cleared along with the instance, so the next cinematic starts
    // with a subscription of its own.
    if (CinematicManager* manager = manager_.Get()) manager->OnCinematicComplete.Remove(completeToken_);
    manager_ = nullptr;
    completeToken_ = 0;
    if (Engine::SceneObject* made = cinematicInstance.Get()) GetWorld().Destroy(made);
    cinematicInstance = nullptr;
}

bool CardGameCampaignCinematicController::IsLinkOnHost(const std::string& url, const std::string& host) {
    if (host.empty() || !Engine::Application::IsWebURL(url)) return false;
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    const std::size_t start = scheme + 3;
    // The authority ends at the first '/', '?' or '#', or at the end of the text if there is none.
    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos) end = url.size();
    std::string authority = url.substr(start, end - start);
    // A user part ("host@elsewhere") would send the browser to the part after the '@'.
    if (authority.find('@') != std::string::npos) return false;
    // The port is dropped before comparing: "Host:8080/page" gives "Host:8080", then "Host", which
    // matches "host". The whole name must match, so a subdomain is refused.
    if (const std::size_t colon = authority.find(':'); colon != std::string::npos) authority.resize(colon);
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    return lower(authority) == lower(host);
}

bool CardGameCampaignCinematicController::OpenLink(const std::string& url) {
    if (!IsLinkOnHost(url, linkHost)) {
        Engine::Console::Warning("CardGameCampaignCinematicController: not a page of " + linkHost + ", not opened: " + url);
        return false;
    }
    return LinkOpener()(url);
}

// Returns a reference to one static function shared by the whole program, so an assignment through
// it replaces the opener for later links too.
std::function<bool(const std::string&)>& CardGameCampaignCinematicController::LinkOpener() {
    static std::function<bool(const std::string&)> opener = [](const std::string& url) {
        return Engine::Application::OpenURL(url);
    };
    return opener;
}

}  // namespace Brem
