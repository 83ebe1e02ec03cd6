#pragma once
// Services of this subsystem that are built later (resources, localization, scene flow): their
// interfaces as the start-up names them, until their own folders hold them.

namespace Brem::Services {

/// Resources by kind: items, palettes.
class IResourceService {
public:
    virtual ~IResourceService() = default;
};

/// Localized texts by term and language.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
};

/// The per-slot character names put into texts.
class ILocalizationParametersService {
public:
    virtual ~ILocalizationParametersService() = default;
};

/// Scene flow between the game's scenes.
class ISceneService {
public:
    virtual ~ISceneService() = default;
};

}  // namespace Brem::Services
