#pragma once
// What the services need of the run, hero and endings: the interfaces the start-up registers.
// Their implementations come with the run; until then the provider list registers stand-ins.

namespace Brem::Services {

/// The killable developer characters; their names, lower-cased, complete the term
/// "parameters/developers/" + name.
enum class Developer { Orvel = 0, Quessan = 1, Tobrek = 2, Ferrow = 3, Ilket = 4 };

/// The non-player characters killed in the current gameplay scene.
class IGameplaySceneService {
public:
    virtual ~IGameplaySceneService() = default;
};

/// The developers killed in the current save slot.
class IKilledDevsService {
public:
    virtual ~IKilledDevsService() = default;
    /// How many developers were killed in the current slot.
    virtual int Count() const = 0;
};

/// Per-slot progression: unlocked endings, milestones, hints, play time.
class IProgressionService {
public:
    virtual ~IProgressionService() = default;
    /// The number of endings unlocked in the current slot; never fails.
    virtual int UnlockedEndingsCount() const = 0;
};

/// Per-slot secondary goals.
class IOptionalProgressionService {
public:
    virtual ~IOptionalProgressionService() = default;
};

/// The in-memory play session.
class ISessionService {
public:
    virtual ~ISessionService() = default;
    /// True when every ending unlocked in the slot was discovered this session (also when none is).
    virtual bool HasAllEndingsUnlockedDiscovered() const = 0;
    /// True while the session holds a respawn state.
    virtual bool HasRespawn() const = 0;
    virtual void IncreaseRespawnUses() = 0;
    virtual void ResetRespawnData() = 0;
    virtual void ResetRespawnUses() = 0;
};

/// Ends a run with an ending and hands over to the ending scene.
class IEndingService {
public:
    virtual ~IEndingService() = default;
};

}  // namespace Brem::Services
