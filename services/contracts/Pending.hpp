#pragma once
// Stand-ins for implementations that arrive with later subsystems. Each carries the name of the
// class the start-up will build once it exists, implements its interface with neutral answers
// at once, and is replaced in the provider list (and then removed from here) when the real
// class lands.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Input.hpp"
#include "engine/TypeNamespace.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/LaterServices.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem::Services::Pending {

inline const Engine::TypeNamespace kTypeNamespace{"Brem::Services::Pending"};

}  // namespace Brem::Services::Pending
