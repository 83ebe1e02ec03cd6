#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/database/AbstractDatabase.hpp"
#include "services/database/IDataBase.hpp"

namespace Brem::Services {

/// Where a file database lives: the full path of its file.
struct BinaryMetadata : IDatabaseMetadata {
    std::string path;

    /// The file-name part of the path ("data.sav").
    std::string name() const { return std::filesystem::path(path).filename().string(); }
    /// The folder part of the path.
    std::string folder() const { return std::filesystem::path(path).parent_path().string(); }
};

/// The database kept in one save file (see SaveFileFormat) with one backup of the previous file
/// in the folder "Backup" beside it, named "old_" + the file's name.
///
/// Reading: an empty file uses the backup; a damaged file is set aside under its name +
/// "_corrupted" (then "_corrupted_1", ... so that no earlier copy is replaced), a warning
/// "File Database: " names it and the reason, and the backup is used; when the backup is
/// damaged too it is set aside the same way and the database starts empty.
///
/// A file that cannot be read now (permissions, no descriptors left, a folder in its place) or
/// that is larger than MaxFileBytes is not damaged: it may hold the player's progress. Then
/// nothing is set aside, the entries come from the backup when that can be read (else the
/// database starts empty), a warning says so, and every write of this session is refused with a
/// warning, so that no file that could not be read is written over.
///
/// Opening the database finishes a write that was stopped between its two moves (no database
/// file, and a temporary file that reads as a whole save: it is put in place) and removes the
/// temporary files that other interrupted writes left beside it.
///
/// Writing: the body goes to a new temporary file in the same folder, which is flushed to disk;
/// then the database file becomes the backup and the temporary file becomes the database file,
/// and the folders are flushed. At every moment the database file or the backup is a complete
/// earlier file. A write that fails at any step removes its temporary file and leaves both files
/// as they were. After a start that had to use the backup, the next write leaves the backup in
/// place instead of putting the database file there, so the backup is always a readable file.
class BinaryFileDatabase : public AbstractDatabase<BinaryMetadata> {
public:
    static constexpr const char* utf8Tag = "UTF8";
    static constexpr const char* asciiTag = "ASCII";
    static constexpr const char* oldFilePrefix = "old_";
    static constexpr const char* backupFolder = "Backup";
    static constexpr const char* encodingKey = "db_encoding";
    static constexpr const char* corruptedSuffix = "_corrupted";
    static constexpr const char* warningPrefix = "File Database: ";
    /// The largest save file that is read (the game's saves hold a few kilobytes).
    static constexpr std::uint64_t MaxFileBytes = std::uint64_t{64} << 20;

    /// The steps of a write, in order, for tests that stop or fail a write part-way.
    enum class WriteStep {
        CreateTemporary,   ///< before the temporary file is made
        TemporaryWritten,  ///< the bytes are written, not yet flushed
        TemporaryFlushed,  ///< the temporary file is on disk and closed
        BackupMoved,       ///< the previous file is now the backup
        Installed,         ///< the temporary file is now the database file
    };
    using WriteStepHook = std::function<void(WriteStep)>;

    BinaryFileDatabase(const std::string& path, bool usesOverlay);
    ~BinaryFileDatabase() override;

    // The typed loads stay visible beside the protected Load() of the entries.
    using IDataBase::Load;

    std::filesystem::path FilePath() const { return Metadata().path; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path BackupFilePath() const;

    /// Called at each step of every write; a hook that throws makes that step fail. For tests.
    void SetWriteStepHook(WriteStepHook hook) { writeStepHook_ = std::move(hook); }
    /// Why a file of the database could not be read when it opened; empty when all could be.
    /// While it is set the database writes nothing.
    const std::string& UnreadableReason() const { return unreadable_; }

protected:
    void OnPreLoad() override;
    DatabaseCache::Map Load() override;
    void OnPreSave() override;
    bool SaveBytes(const std::string& body) override;

private:
    void CreateBackupDirectory();
    DatabaseCache::Map LoadData(const std::filesystem::path& path);
    std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);
    std::string TemporaryPrefix() const;
    void WriteFile(const std::filesystem::path& path, const std::string& body);
    void ChangeToOriginalFilename(const std::filesystem::path& provisionalName, bool& installed);
    void RollForwardCutWrite();
    /// Moves a damaged file to its name + "_corrupted" (or the first free name after it); the
    /// new path, or empty (and why added to `what`) when it cannot be moved.
    std::filesystem::path SetAsideCorrupted(const std::filesystem::path& file, std::string& what);
    std::filesystem::path NewTemporaryPath() const;
    void Step(WriteStep step);

    WriteStepHook writeStepHook_;
    // False while the database file is not what the entries were read from (it was empty or
    // unreadable): it must not be moved over the backup.
    bool databaseFileIsGood_ = true;
    std::string unreadable_;
};

}  // namespace Brem::Services
