#pragma once
#include <cstdint>
#include <string>

#include "engine/Console.hpp"
#include "services/container/TypeName.hpp"

namespace Brem::Services::Bootstrapper {

/// Helpers of the start-up and of the services it registers.
class Utils {
public:
    static constexpr const char* DataFileName = "data.sav";
    static constexpr const char* OptionsFileName = "options.sav";
    static constexpr std::int64_t DataFileSize = 32768;
    static constexpr std::int64_t OptionsFileSize = 16384;

    /// The application's persistent data folder + "/" + `fileName`; `fileName` must be a plain
    /// file name (std::invalid_argument for one with a folder part or "..").
    static std::string GenerateSavePath(const std::string& fileName);

    /// The console warning of a service whose platform is absent, written by its constructor.
    template <class TService, class TReplacement> static void WarningWrongService() {
        Engine::Console::Warning(WrongServiceText(TypeOf<TService>().Name(), TypeOf<TReplacement>().Name()));
    }
    static std::string WrongServiceText(const std::string& service, const std::string& replacement);

    /// Keeps the screen from dimming or sleeping while the game runs.
    static void ProvideToSpecificPlatform();
};

}  // namespace Brem::Services::Bootstrapper
