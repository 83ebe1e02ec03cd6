#pragma once
#include <memory>
#include <string>

namespace Brem {

class SpriteModService;

/// The seasonal events: the sprite-mod set of the season that is on now. The start-up registers
/// none, and nothing looks one up.
class IGameEventService {
public:
    virtual ~IGameEventService() = default;
    /// The set of the active season, "" when none is.
    virtual std::string currentEvent() const = 0;
    /// The season's set is shown now.
    virtual bool enabled() const = 0;
    /// Shows (true) or takes off (false) the season's set.
    virtual void SetEnabled(bool value) = 0;
    /// A season is on.
    virtual bool hasEventActive() const = 0;
};

/// No seasons.
class DummyGameEventService : public IGameEventService {
public:
    std::string currentEvent() const override { return ""; }
    bool enabled() const override { return false; }
    void SetEnabled(bool) override {}
    bool hasEventActive() const override { return false; }
};

/// Reads the seasons ("EventsSeasons") when built and shows the set of the one on now through
/// the sprite mods. Failures are logged and leave the sprites as they were.
class GameEventService : public IGameEventService {
public:
    /// Uses the registered sprite-mod service.
    GameEventService();
    /// Uses the given one (nullptr: none).
    explicit GameEventService(std::shared_ptr<SpriteModService> mods);

    std::string currentEvent() const override { return currentEvent_; }
    bool enabled() const override;
    void SetEnabled(bool value) override;
    bool hasEventActive() const override { return !currentEvent_.empty(); }

private:
    void Build();
    void Apply();
    SpriteModService* Mods();

    std::shared_ptr<SpriteModService> mods_;
    bool lookUpMods_ = false;
    std::string currentEvent_;
};

}  // namespace Brem
