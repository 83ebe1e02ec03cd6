/*
 * Finds the edition data for the start-up. The constructor loads the tags and joins the base name
 * from them; the lookup then tries the asset of that name and falls back to the vanilla one.
 * Loading goes through the environment's functions, and a load that throws a standard exception
 * ends as a null pointer, so callers test for null.
 */
#include "services/container/BootstrapperSelector.hpp"

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/serialization/Resources.hpp"

namespace Brem::Services::Bootstrapper {

std::string TagsAssetPath() { return std::string(Constants::BOOTSTRAPPERS_DATA_PATH) + Constants::TAGS_PATH; }

AbstractBootstrapperSelector::AbstractBootstrapperSelector(SelectorEnvironment environment)
    : environment_(std::move(environment)) {
    // Each function is filled in on its own, so a test may replace one and keep the engine's
    // answer for the other. Calling an empty std::function would throw.
    if (!environment_.load)
        environment_.load = [](const std::string& path) { return Engine::Resources::LoadResource(path); };
    if (!environment_.isTelevisionDevice)
        environment_.isTelevisionDevice = [] { return Engine::Application::IsTelevisionDevice(); };
}

std::shared_ptr<Engine::Resource> AbstractBootstrapperSelector::Load(const std::string& path) const {
    try {
        return environment_.load(path);
    } catch (const std::exception& e) {
        // A malformed asset counts as a missing one, with the reason on the console.
        Engine::Console::Error(e.what());
        return nullptr;
    }
}

bool AbstractBootstrapperSelector::TryGetBootstrapperData(const std::string& dataName, std::shared_ptr<Data>& data) {
    // The cast also gives null for a resource of another type, so that counts as not found, and
    // `data` is overwritten even then.
    data = std::dynamic_pointer_cast<Data>(
        Load(std::string(Constants::BOOTSTRAPPERS_DATA_PATH) + Constants::PLATFORMS_PATH + dataName));
    return data != nullptr;
}

GenericBootstrapperSelector::GenericBootstrapperSelector(SelectorEnvironment environment)
    : AbstractBootstrapperSelector(std::move(environment)) {
    tags_ = std::dynamic_pointer_cast<BootstrapperTags>(Load(TagsAssetPath()));
    if (!tags_) {
        Engine::Console::Error("FATAL: Bootstrapper tags not found on " + TagsAssetPath());
        return;
    }
    // Platform and mode are empty here, so a device tag "Phone" would give "PhoneChineseOnly". The
    // television tag is not part of it: DataName adds that at lookup time, since a virtual call in
    // this constructor would not reach the derived class.
    dataName_ = DataDeviceName() + DataPlatformName() + DataModeName() + Language();
}

std::string GenericBootstrapperSelector::DataDeviceName() const { return tags_ ? tags_->android : ""; }

std::shared_ptr<Data> GenericBootstrapperSelector::GetBotstrapperData() {
    if (!tags_) return nullptr;
    std::string name = DataName();
    std::shared_ptr<Data> data;
    if (TryGetBootstrapperData(name, data)) {
        Engine::Console::Info("Using " + name + " bootstrapper");
        return data;
    }
    // Second and last attempt. A null result from here means that neither the named edition nor
    // the vanilla one could be loaded.
    Engine::Console::Error("Providers data not found, using " + tags_->vanilla + " provider");
    if (TryGetBootstrapperData(tags_->vanilla, data)) return data;
    Engine::Console::Error("FATAL: Vanilla data not found, the game probably has fatal errors or not working");
    return nullptr;
}

std::string AndroidBootstrapperSelector::TryGetAndroidTVString() const {
    // The tags are tested first, so without them the device is not asked and the suffix is empty.
    return tags_ && Environment().isTelevisionDevice() ? tags_->androidTV : "";
}

std::unique_ptr<AbstractBootstrapperSelector> BootstrapperSelectorFactory::InternalInstantiate(
    SelectorEnvironment environment) {
    return std::make_unique<AndroidBootstrapperSelector>(std::move(environment));
}

std::unique_ptr<AbstractBootstrapperSelector> BootstrapperSelectorFactory::Instantiate(
    bool, SelectorEnvironment environment) {
    return InternalInstantiate(std::move(environment));
}

}  // namespace Brem::Services::Bootstrapper
