#pragma once
// What the services and the run need of the prototype mini-game: its service and its endings.

#include <array>

#include "engine/EnumNames.hpp"
#include "engine/TypeNamespace.hpp"

namespace Proto {

inline const Engine::TypeNamespace kTypeNamespace{"Proto"};

/// The prototype mini-game's endings. The names also serve as the ids of the secondary goals
/// that reaching them counts for.
enum class EndingTypes : int {
    None = 0,
    Anvil = 1,
    Stairs = 2,
    Princess = 3,
    Dragon = 4,
    Treasure = 5,
    Fishing = 6,
    LavaPit = 7,
    Cliff = 8,
    PrincessNoEquipment = 9
};

}  // namespace Proto

template <> struct Engine::EnumInfo<Proto::EndingTypes> {
    static constexpr std::array<Engine::EnumEntry<Proto::EndingTypes>, 10> entries{
        {{Proto::EndingTypes::None, "None"},
         {Proto::EndingTypes::Anvil, "Anvil"},
         {Proto::EndingTypes::Stairs, "Stairs"},
         {Proto::EndingTypes::Princess, "Princess"},
         {Proto::EndingTypes::Dragon, "Dragon"},
         {Proto::EndingTypes::Treasure, "Treasure"},
         {Proto::EndingTypes::Fishing, "Fishing"},
         {Proto::EndingTypes::LavaPit, "LavaPit"},
         {Proto::EndingTypes::Cliff, "Cliff"},
         {Proto::EndingTypes::PrincessNoEquipment, "PrincessNoEquipment"}}};
};

namespace Brem::Services {

/// The prototype mini-game's flow.
class IPrototypeService {
public:
    virtual ~IPrototypeService() = default;
    /// Enters the mini-game: its scene family and its loading scene.
    virtual void Initialize() {}
};

}  // namespace Brem::Services
