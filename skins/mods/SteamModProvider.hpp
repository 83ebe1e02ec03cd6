#pragma once
#include "services/container/BootstrapperUtils.hpp"
#include "skins/mods/DummyModProvider.hpp"

namespace Brem {

/// The store edition's content service, absent on this platform: it warns once when built and
/// answers as the null service.
class SteamModProvider : public DummyModProvider {
public:
    SteamModProvider() { Services::Bootstrapper::Utils::WarningWrongService<SteamModProvider, DummyModProvider>(); }
};

}  // namespace Brem
