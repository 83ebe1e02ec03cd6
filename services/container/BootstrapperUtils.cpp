#include "services/container/BootstrapperUtils.hpp"

#include <stdexcept>

#include "engine/Application.hpp"
#include "engine/platform/ScreenSleep.hpp"

namespace Brem::Services::Bootstrapper {

std::string Utils::GenerateSavePath(const std::string& fileName) {
    // Only a plain file name: a name from an edition asset must not reach outside the data folder.
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
        fileName.find('\\') != std::string::npos || fileName.find('\0') != std::string::npos)
        throw std::invalid_argument("Not a plain file name for the data folder: '" + fileName + "'");
    return Engine::Application::PersistentDataPath().string() + "/" + fileName;
}

std::string Utils::WrongServiceText(const std::string& service, const std::string& replacement) {
    return "You are using " + service + " in incompatible platform! Using " + replacement + " insthead";
}

void Utils::ProvideToSpecificPlatform() { Engine::ScreenSleep::SetAllowed(false); }

}  // namespace Brem::Services::Bootstrapper
