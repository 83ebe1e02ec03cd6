#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Application.hpp"
#include "services/database/DatabaseCache.hpp"
#include "services/database/DatabaseUtils.hpp"
#include "services/database/IDataBase.hpp"
#include "services/database/SaveInProgressController.hpp"

namespace Brem::Services {

/// The common base of the databases that keep their entries somewhere (TMetadata says where):
/// the cache, the "db_" key rule, the version entry and the dirty flag. A caller's id `x` is
/// stored as "db_x".
///
/// Writes: `Set` only changes the cache and marks the database dirty; `Persist` writes when it
/// is dirty, through the saving indicator when the database uses the overlay; key removal writes
/// at once. A write that fails leaves the database dirty, so that the next `Persist` tries again.
template <class TMetadata> class AbstractDatabase : public IOptionsDatabase {
    static_assert(std::is_base_of_v<IDatabaseMetadata, TMetadata>, "TMetadata must be an IDatabaseMetadata");

public:
    static constexpr const char* VersionKey = "db_gameversion";

    // The typed loads of IDataBase stay visible beside the protected Load() of the entries.
    using IDataBase::Load;

    AbstractDatabase(const AbstractDatabase&) = delete;
    AbstractDatabase& operator=(const AbstractDatabase&) = delete;

    Engine::Promise<bool> HasEntry(const std::string& id) const override {
        return cache_.HasEntry(DatabaseUtils::GetDbId(id));
    }
    std::vector<std::string> FindEntriesWith(const std::string& v) const override { return cache_.FindEntriesWith(v); }
    void RemoveKeys(const std::vector<std::string>& keys) override {
        cache_.Remove(keys);
        WriteNow();
    }
    void RemoveFormattedKey(const std::string& id) override {
        cache_.Remove(DatabaseUtils::GetDbId(id));
        WriteNow();
    }

    void Persist() override {
        if (!dirty_) return;
        if (!usesOverlay_) {
            Save();
            return;
        }
        // The indicator may run the write later, possibly after this database is gone; the
        // token tells the write whether it still has a database to write.
        ++pendingWrites_;
        std::weak_ptr<int> token = alive_;
        SaveInProgressController::DisplaySaveInProgress([this, token] {
            if (token.expired()) return;
            if (pendingWrites_ > 0) --pendingWrites_;
            Save();
        });
    }

    /// Writes the whole cache now. Returns false when the write failed; the database then stays
    /// dirty.
    bool Save() {
        if (!Write()) return false;
        dirty_ = false;
        return true;
    }

    /// Sets an entry under `key` as given (no "db_") to the JSON text of `value`, without
    /// marking the database dirty: it reaches the disk with the next write.
    void SetCacheOnly(const std::string& key, const std::string& value) { cache_.Set(key, value); }

    bool IsDirty() const { return dirty_; }
    bool UsesOverlay() const { return usesOverlay_; }
    /// Whether a write handed to the saving indicator has not run yet.
    bool HasPendingWrite() const { return pendingWrites_ > 0; }
    const TMetadata& Metadata() const { return metadata_; }
    const DatabaseCache& Cache() const { return cache_; }

protected:
    AbstractDatabase(TMetadata metadata, bool usesOverlay)
        : metadata_(std::move(metadata)), usesOverlay_(usesOverlay) {}

    /// Opens the database: OnPreLoad, the cache over Load(), then the version entry. A derived
    /// class calls it at the end of its constructor (virtual calls made while the base is being
    /// built would not reach the derived class).
    void Open() {
        OnPreLoad();
        cache_ = DatabaseCache(Load());
        SetCacheOnly(versionKey_, Engine::Application::Version());
    }

    /// Runs a write that the saving indicator still holds, so that it is not lost when the
    /// database goes away first (quit). A derived class calls it in its destructor.
    void CompletePendingWrite() {
        alive_.reset();
        if (pendingWrites_ > 0) {
            pendingWrites_ = 0;
            Save();
        }
    }

    virtual void OnPreLoad() {}
    /// The stored entries: stored key -> JSON text.
    virtual DatabaseCache::Map Load() = 0;
    /// Called before the body of a write is made.
    virtual void OnPreSave() {}
    /// Writes the body; false when it could not be written.
    virtual bool SaveBytes(const std::string& body) = 0;

    DatabaseCache& MutableCache() { return cache_; }

    void SetJson(const std::string& id, std::string json) override {
        cache_.SetJson(DatabaseUtils::GetDbId(id), std::move(json));
        dirty_ = true;
    }
    const DatabaseCache* LoadSource(const std::string& id, std::string& storedKey) const override {
        storedKey = DatabaseUtils::GetDbId(id);
        return &cache_;
    }

private:
    bool Write() {
        OnPreSave();
        return SaveBytes(cache_.Bytes());
    }
    void WriteNow() {
        // A removal that did not reach the disk must be written by the next Persist, or the
        // removed keys would come back at the next start.
        if (!Write()) dirty_ = true;
    }

    TMetadata metadata_;
    std::string versionKey_ = VersionKey;
    DatabaseCache cache_;
    bool usesOverlay_ = false;
    bool dirty_ = false;
    int pendingWrites_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Brem::Services
