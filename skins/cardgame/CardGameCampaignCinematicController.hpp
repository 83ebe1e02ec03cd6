#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem {

class CinematicManager;
class ShotgunDevsCinematicStageController;

/// In the gameplay scene: makes the campaign's cinematic when one is owed (at the start of the run,
/// or the moment a developer is killed), makes the stage shoot on the dialogue's bad end, and
/// opens the card game's page on the dialogue's link command.
class CardGameCampaignCinematicController : public Engine::Component {
public:
    /// Holds the campaign's CinematicManager (playing when it wakes) and the stage.
    std::shared_ptr<Engine::ObjectTemplate> cinematicPrefab;
    /// The one host whose pages the dialogue may open (http or https only).
    std::string linkHost;
    std::shared_ptr<Services::ICardGameCampaignService> service;
    Engine::Handle<Engine::SceneObject> cinematicInstance;
    Engine::Handle<ShotgunDevsCinematicStageController> stageController;

    static void Describe(Engine::TypeBuilder<CardGameCampaignCinematicController>& t);

    void ActivateIfReady();
    void Shoot();
    void OnCinematicComplete();
    /// Opens `url` when it is an http or https address on `linkHost`; true when it was opened.
    bool OpenLink(const std::string& url);
    /// Whether `url` is an http or https address whose host is `host` (any case).
    static bool IsLinkOnHost(const std::string& url, const std::string& host);
    /// What opens an accepted link (the system browser; tests record instead).
    static std::function<bool(const std::string&)>& LinkOpener();

protected:
    void Awake() override;
    void Start() override;

private:
    /// Counts the current cinematic off once, whether it ends or is shot first.
    void NotifyOnce();

    Engine::Handle<CinematicManager> manager_;
    EventToken completeToken_ = 0;
    bool notified_ = false;
};

}  // namespace Brem
