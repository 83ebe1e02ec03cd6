#pragma once
// What the services need of the prototype mini-game.

namespace Brem::Services {

/// The prototype mini-game's flow.
class IPrototypeService {
public:
    virtual ~IPrototypeService() = default;
};

}  // namespace Brem::Services
