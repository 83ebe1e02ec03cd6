#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/serialization/Resource.hpp"
#include "services/container/Data.hpp"

namespace Brem::Services::Bootstrapper {

/// What the selectors ask of the platform; tests replace it.
struct SelectorEnvironment {
    /// Loads a resource by path; empty when there is none. By default the engine's resources.
    std::function<std::shared_ptr<Engine::Resource>(const std::string&)> load;
    /// Whether the device is a television. By default the engine's answer.
    std::function<bool()> isTelevisionDevice;
};

/// Chooses the edition data at start-up.
class AbstractBootstrapperSelector {
public:
    explicit AbstractBootstrapperSelector(SelectorEnvironment environment);
    virtual ~AbstractBootstrapperSelector() = default;

    /// The chosen edition data (empty when none could be loaded).
    virtual std::shared_ptr<Data> Bootstrapper() = 0;
    /// False when the selector cannot name an edition at all (its tags are missing): the start-up
    /// must stop.
    virtual bool CanSelect() const { return true; }
    /// Loads "Data/Bootstrapper/Platforms/" + `dataName`; true when one was found.
    virtual bool TryGetBootstrapperData(const std::string& dataName, std::shared_ptr<Data>& data);

protected:
    std::shared_ptr<Engine::Resource> Load(const std::string& path) const;
    const SelectorEnvironment& Environment() const { return environment_; }

private:
    SelectorEnvironment environment_;
};

/// Names the edition from the tags: device, platform, mode and language joined.
class GenericBootstrapperSelector : public AbstractBootstrapperSelector {
public:
    /// Loads the tags asset; when it is missing, writes the FATAL error and TagsFound() is false.
    explicit GenericBootstrapperSelector(SelectorEnvironment environment);

    bool CanSelect() const override { return tags_ != nullptr; }
    const BootstrapperTags* Tags() const { return tags_.get(); }

    std::string DataDeviceName() const;
    std::string DataPlatformName() const { return ""; }
    std::string DataModeName() const { return ""; }
    std::string Language() const { return "ChineseOnly"; }
    virtual std::string DataName() const { return dataName_; }

    std::shared_ptr<Data> Bootstrapper() override { return GetBotstrapperData(); }

protected:
    std::shared_ptr<Data> GetBotstrapperData();

    std::shared_ptr<BootstrapperTags> tags_;
    std::string dataName_;
};

/// The selector of this build: the television tag follows the name on television devices.
class AndroidBootstrapperSelector : public GenericBootstrapperSelector {
public:
    using GenericBootstrapperSelector::GenericBootstrapperSelector;
    std::string DataName() const override { return dataName_ + TryGetAndroidTVString(); }
    std::string TryGetAndroidTVString() const;
};

class BootstrapperSelectorFactory {
public:
    static std::unique_ptr<AbstractBootstrapperSelector> InternalInstantiate(SelectorEnvironment environment = {});
    /// Ignores `useEditor`: there is one selector.
    static std::unique_ptr<AbstractBootstrapperSelector> Instantiate(bool useEditor,
                                                                     SelectorEnvironment environment = {});
};

/// "Data/Bootstrapper/BootstrapperTags".
std::string TagsAssetPath();

}  // namespace Brem::Services::Bootstrapper
