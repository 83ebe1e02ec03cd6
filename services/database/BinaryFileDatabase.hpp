#pragma once
#include <filesystem>
#include <functional>
#include <string>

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
/// Reading: an empty file uses the backup; an unreadable file logs "File Database: " + the
/// reason and uses the backup; an unreadable backup is set aside under its name + "_corrupted"
/// and the database starts empty.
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

protected:
    void OnPreLoad() override;
    DatabaseCache::Map Load() override;
    void OnPreSave() override;
    bool SaveBytes(const std::string& body) override;

private:
    void CreateBackupDirectory();
    DatabaseCache::Map LoadData(const std::filesystem::path& path);
    void WriteFile(const std::filesystem::path& path, const std::string& body);
    void ChangeToOriginalFilename(const std::filesystem::path& provisionalName, bool& installed);
    void SetAsideCorruptedBackup();
    std::filesystem::path NewTemporaryPath() const;
    void Step(WriteStep step);

    WriteStepHook writeStepHook_;
    // False while the database file is not what the entries were read from (it was empty or
    // unreadable): it must not be moved over the backup.
    bool databaseFileIsGood_ = true;
};

}  // namespace Brem::Services
