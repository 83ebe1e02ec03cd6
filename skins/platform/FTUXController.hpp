#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Promise.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

namespace Services {
class IDataBase;
class IEventService;
}  // namespace Services

/// The first-time-user funnel: finds out once per process whether this is the game's first
/// launch (main-database key "firstTime"), sends the funnel's start, and then hands every step
/// raised on the bus (E_FTUX) to analytics until Play is pressed in the gallery. Its object is
/// kept across scene loads and it listens again on each new scene's bus; a second controller
/// (a scene holding one loaded again) leaves the funnel to the first.
class FTUXController : public Engine::Component {
public:
    static constexpr const char* FIRST_TIME_KEY = "firstTime";

    /// The process-wide state of the funnel.
    static Services::FTUXPlayerDataStates State();
    static void SetState(Services::FTUXPlayerDataStates state);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The stored first-launch flag (true when none is stored). A database may answer later.
    virtual Engine::Promise<bool> LoadFirstTime();

private:
    void Listen();
    void OnStep(Services::FTUXEventTypes type);
    void End();

    std::shared_ptr<Services::IAnalyticsService> analyticsService_;
    std::shared_ptr<Services::IDataBase> dataBase_;
    std::shared_ptr<Services::IEventService> events_;
    int sceneLoadedHandler_ = -1;
    bool duplicate_ = false;
    bool ended_ = false;
};

}  // namespace Brem
