#pragma once
#include "services/container/BootstrapperUtils.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

/// The streaming-chat service of the editions that ask for one. This platform has no chat
/// connection: it warns once when built and answers as the null service. The chat bot's
/// credentials are installation settings that nothing here reads.
class TwitchService : public Services::DummyStreamerService {
public:
    TwitchService() {
        Services::Bootstrapper::Utils::WarningWrongService<TwitchService, Services::DummyStreamerService>();
    }
};

}  // namespace Brem
