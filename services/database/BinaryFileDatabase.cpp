#include "services/database/BinaryFileDatabase.hpp"

#include "engine/Console.hpp"
#include "engine/FileSystem.hpp"
#include "engine/Json.hpp"
#include "services/database/SaveFileFormat.hpp"

namespace Brem::Services {

namespace fs = std::filesystem;

BinaryFileDatabase::BinaryFileDatabase(const std::string& path, bool usesOverlay)
    : AbstractDatabase<BinaryMetadata>(BinaryMetadata{{}, path}, usesOverlay) {
    Open();
}

BinaryFileDatabase::~BinaryFileDatabase() { CompletePendingWrite(); }

fs::path BinaryFileDatabase::BackupPath() const { return fs::path(Metadata().folder()) / backupFolder; }

fs::path BinaryFileDatabase::BackupFilePath() const { return BackupPath() / (oldFilePrefix + Metadata().name()); }

void BinaryFileDatabase::OnPreLoad() {
    CreateBackupDirectory();
    // Nothing writes while the database opens: temporary files beside it are what writes cut
    // short (a crash, a kill) left behind.
    Engine::FileSystem::RemoveTemporaryFiles(Metadata().folder(), TemporaryPrefix());
}

std::string BinaryFileDatabase::TemporaryPrefix() const { return Metadata().name() + "."; }

void BinaryFileDatabase::CreateBackupDirectory() {
    try {
        Engine::FileSystem::CreateDirectory(BackupPath());
    } catch (const std::exception& e) {
        // Reading does not need the folder; the write path tries again.
        Engine::Console::Warning(std::string(warningPrefix) + e.what());
    }
}

DatabaseCache::Map BinaryFileDatabase::Load() { return LoadData(FilePath()); }

std::vector<std::uint8_t> BinaryFileDatabase::ReadFile(const fs::path& path) {
    if (!Engine::FileSystem::Exists(path)) {
        // As the first start does: the file is made, empty.
        Engine::FileStream created(path, Engine::FileStream::Mode::OpenOrCreate);
        return {};
    }
    // Read-only is enough to read: a save file without write permission is still the player's.
    Engine::FileStream file(path, Engine::FileStream::Mode::Open);
    return file.ReadToEnd(MaxFileBytes);
}

DatabaseCache::Map BinaryFileDatabase::LoadData(const fs::path& path) {
    const bool isBackup = path == BackupFilePath();
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFile(path);
    } catch (const Engine::FileError& e) {
        // Not a damaged file but one that cannot be read now, or is too large to read: it may be
        // the player's progress, so it is neither set aside nor written over.
        if (unreadable_.empty()) unreadable_ = e.what();
        Engine::Console::Warning(std::string(warningPrefix) + "cannot read the save (" + e.what() +
                                 "); it is left as it is, and nothing is saved until the game starts again");
        // The backup's entries are still worth having for this session.
        return isBackup ? DatabaseCache::Map{} : LoadData(BackupFilePath());
    }
    if (bytes.empty()) {
        if (isBackup) return {};
        databaseFileIsGood_ = false;
        return LoadData(BackupFilePath());
    }
    try {
        return SaveFileFormat::Decode(bytes);
    } catch (const std::exception& e) {
        Engine::Console::Warning(std::string(warningPrefix) + e.what());
        if (!isBackup) {
            databaseFileIsGood_ = false;
            return LoadData(BackupFilePath());
        }
        // While some file could not be read nothing is moved: the database writes nothing.
        if (unreadable_.empty()) SetAsideCorruptedBackup();
        return {};
    }
}

void BinaryFileDatabase::SetAsideCorruptedBackup() {
    const fs::path backup = BackupFilePath();
    // An earlier corrupted file keeps its name; this one takes the first free name after it.
    fs::path target = backup.string() + corruptedSuffix;
    for (int n = 1; Engine::FileSystem::Exists(target) && n <= 1000; ++n)
        target = backup.string() + corruptedSuffix + "_" + std::to_string(n);
    try {
        Engine::FileSystem::Move(backup, target);
    } catch (const std::exception& e) { Engine::Console::Warning(std::string(warningPrefix) + e.what()); }
}

void BinaryFileDatabase::OnPreSave() { SetCacheOnly(encodingKey, utf8Tag); }

fs::path BinaryFileDatabase::NewTemporaryPath() const {
    fs::path folder = Metadata().folder();
    fs::path temp;
    do {
        temp = folder / (TemporaryPrefix() + Engine::FileSystem::RandomFileName());
    } while (Engine::FileSystem::Exists(temp));
    return temp;
}

void BinaryFileDatabase::Step(WriteStep step) {
    if (writeStepHook_) writeStepHook_(step);
}

void BinaryFileDatabase::WriteFile(const fs::path& path, const std::string& body) {
    std::vector<std::uint8_t> bytes = SaveFileFormat::Encode(body);
    Engine::FileStream file(path, Engine::FileStream::Mode::Create);
    file.Write(bytes);
    Step(WriteStep::TemporaryWritten);
    file.Flush();
    file.Close();
    Step(WriteStep::TemporaryFlushed);
}

void BinaryFileDatabase::ChangeToOriginalFilename(const fs::path& provisionalName, bool& installed) {
    const fs::path path = FilePath();
    if (databaseFileIsGood_ && Engine::FileSystem::Exists(path)) {
        Engine::FileSystem::CreateDirectory(BackupPath());
        // The move replaces the old backup in one step. It needs no flush of its own: should it
        // be lost in a power cut, the backup is simply one write older, and the flush of the
        // data folder below commits it on journalling file systems anyway.
        Engine::FileSystem::Move(path, BackupFilePath());
        Step(WriteStep::BackupMoved);
    }
    Engine::FileSystem::Move(provisionalName, path);
    installed = true;
    Step(WriteStep::Installed);
    Engine::FileSystem::FlushFolder(Metadata().folder());
}

bool BinaryFileDatabase::SaveBytes(const std::string& body) {
    if (!unreadable_.empty()) {
        Engine::Console::Warning(std::string(warningPrefix) + "not saved: the save could not be read at the start (" +
                                 unreadable_ + "), so nothing is written over it");
        return false;
    }
    fs::path temp;
    try {
        temp = NewTemporaryPath();
        Step(WriteStep::CreateTemporary);
        WriteFile(temp, body);
    } catch (const std::exception& e) {
        Engine::Console::Warning(e.what());
        if (!temp.empty()) {
            try {
                Engine::FileSystem::Delete(temp);
            } catch (const std::exception&) {}
        }
        return false;
    }
    bool installed = false;
    try {
        ChangeToOriginalFilename(temp, installed);
    } catch (const std::exception& e) {
        Engine::Console::Warning(e.what());
        if (installed) {
            // Only the last flush failed: the new file is in place and complete, so it may become
            // the backup of the next write; this one still counts as failed and is done again.
            databaseFileIsGood_ = true;
        } else {
            try {
                Engine::FileSystem::Delete(temp);
            } catch (const std::exception&) {}
        }
        return false;
    }
    databaseFileIsGood_ = true;
    return true;
}

}  // namespace Brem::Services
