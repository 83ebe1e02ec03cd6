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
    RollForwardCutWrite();
    // Nothing writes while the database opens: temporary files beside it are what writes cut
    // short (a crash, a kill) left behind.
    Engine::FileSystem::RemoveTemporaryFiles(Metadata().folder(), TemporaryPrefix());
}

void BinaryFileDatabase::RollForwardCutWrite() {
    // A write stopped between its two moves leaves no database file: the previous one is the
    // backup by then, and the new one, whole and flushed, is still under its temporary name.
    // The newest temporary file that reads as a save is that new file and is put in place; one
    // that does not read (a write stopped sooner) stays for the clean-up.
    std::error_code ec;
    if (Engine::FileSystem::Exists(FilePath()) || fs::is_symlink(FilePath(), ec)) return;
    fs::path newest;
    fs::file_time_type newestTime{};
    fs::directory_iterator it(Metadata().folder().empty() ? fs::path(".") : fs::path(Metadata().folder()), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        const fs::path candidate = it->path();
        if (!it->is_regular_file(entryError) ||
            !Engine::FileSystem::IsRandomFileName(candidate.filename().string(), TemporaryPrefix()))
            continue;
        const fs::file_time_type time = fs::last_write_time(candidate, entryError);
        if (entryError || (!newest.empty() && time <= newestTime)) continue;
        try {
            Engine::FileStream file(candidate, Engine::FileStream::Mode::Open);
            (void)SaveFileFormat::Decode(file.ReadToEnd(MaxFileBytes));
        } catch (const std::exception&) {
            continue;
        }
        newest = candidate;
        newestTime = time;
    }
    if (newest.empty()) return;
    try {
        Engine::FileSystem::Move(newest, FilePath());
        Engine::FileSystem::FlushFolder(Metadata().folder());
        Engine::Console::Warning(std::string(warningPrefix) + "the last save was cut short before it was put in place; " +
                                 newest.filename().string() + " is complete and is now " + FilePath().string());
    } catch (const std::exception& e) { Engine::Console::Warning(std::string(warningPrefix) + e.what()); }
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
        // A damaged file is set aside, so that the next write does not replace it and the player
        // (or whoever looks into it) still has it; while some file could not be read nothing is
        // moved, as the database writes nothing then.
        std::string what = std::string(warningPrefix) + path.string() + " is damaged (" + e.what() + ")";
        DatabaseCache::Map entries;
        if (!isBackup) {
            databaseFileIsGood_ = false;
            // The backup is read first: should it be unreadable, nothing is to be moved.
            entries = LoadData(BackupFilePath());
        }
        const fs::path aside = unreadable_.empty() ? SetAsideCorrupted(path, what) : fs::path();
        what += aside.empty() ? "; it is left as it is" : "; it is set aside as " + aside.string();
        what += isBackup ? " and the game starts without saved data" : " and the backup is used";
        Engine::Console::Warning(what);
        return entries;
    }
}

fs::path BinaryFileDatabase::SetAsideCorrupted(const fs::path& file, std::string& what) {
    // An earlier corrupted file keeps its name; this one takes the first free name after it.
    fs::path target = file.string() + corruptedSuffix;
    for (int n = 1; Engine::FileSystem::Exists(target) && n <= 1000; ++n)
        target = file.string() + corruptedSuffix + "_" + std::to_string(n);
    try {
        Engine::FileSystem::Move(file, target);
        return target;
    } catch (const std::exception& e) {
        what += "; it cannot be set aside: " + std::string(e.what());
        return {};
    }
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
