#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Promise.hpp"
#include "services/contracts/PlatformServices.hpp"

namespace Brem {

/// The records of one collection by id, in the order they were added (a record stored again
/// under its id keeps its place).
class SkinDictionary {
public:
    std::shared_ptr<Services::SkinData> Find(std::uint64_t id) const;
    bool Contains(std::uint64_t id) const { return Find(id) != nullptr; }
    void Set(std::uint64_t id, std::shared_ptr<Services::SkinData> data);
    bool Remove(std::uint64_t id);
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    const std::vector<std::pair<std::uint64_t, std::shared_ptr<Services::SkinData>>>& Entries() const {
        return entries_;
    }

private:
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Services::SkinData>>> entries_;
};

class SkinCollectionUtils {
public:
    /// The identity of a record under a source.
    static Services::SkinDataInfo Wrap(Services::SkinSourceType source, std::shared_ptr<Services::SkinData> data) {
        return Services::SkinDataInfo(source, std::move(data));
    }
};

/// The skins of one source, answered through promises.
class SkinCollection {
public:
    virtual ~SkinCollection() = default;

    virtual Engine::Promise<std::vector<Services::SkinDataInfo>> AllAvailableSkins() = 0;
    virtual Engine::Promise<int> AvailableCount() = 0;
    virtual Engine::Promise<std::uint64_t> RandomID() = 0;
    virtual Engine::Promise<bool> Remove(std::uint64_t id) = 0;
    virtual Engine::Promise<void> Refresh() = 0;
    /// Stores the skin that `skinRequest` delivers and resolves with it.
    virtual Engine::Promise<Services::SkinDataInfo> SetAsync(std::uint64_t id,
                                                             Engine::Promise<Services::SkinDataInfo> skinRequest) = 0;
    virtual Services::SkinSourceType SourceType() const = 0;
    virtual Engine::Promise<Services::SkinDataInfo> Get(std::uint64_t ID) = 0;
    virtual void Set(std::uint64_t id, Engine::Promise<Services::SkinDataInfo> skinRequest) = 0;

    Engine::Promise<Services::SkinDataInfo> operator[](std::uint64_t ID) { return Get(ID); }

    /// The identity of the record stored under the id (no record when there is none).
    Services::SkinDataInfo Wrap(std::uint64_t ID) const;
    Services::SkinDataInfo Wrap(std::shared_ptr<Services::SkinData> data) const {
        return SkinCollectionUtils::Wrap(SourceType(), std::move(data));
    }

protected:
    SkinDictionary dictionary;
};

}  // namespace Brem
