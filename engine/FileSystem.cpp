/*
 * Wraps POSIX descriptors and std::filesystem calls so that most failures surface as FileError
 * with the operation, path and reason in one message. Whole-file reads, plain writes and appends
 * go through a short-lived FileStream, which keeps its own position instead of relying on the
 * kernel's, except when appending. Durable writes bypass FileStream and work on a raw descriptor,
 * because the order write, flush, close, rename, flush folder is what makes the replacement
 * survive a crash. The temporary names they use come from the same helpers that the later sweep
 * for leftovers matches against, so those helpers must change together.
 */
#include "engine/FileSystem.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// An empty reason leaves out the colon: "Not a file name 'a/'" against "Cannot open file 'a.txt':
// it is a folder".
std::string Describe(std::string_view what, const fs::path& path, std::string_view reason) {
    std::string message(what);
    message += " '";
    message += path.string();
    message += "'";
    if (!reason.empty()) {
        message += ": ";
        message += reason;
    }
    return message;
}

// Takes the error as a value, so a caller that has to clean up first can save errno before another
// system call overwrites it.
[[noreturn]] void ThrowErrno(std::string_view what, const fs::path& path, int error) {
    throw FileError(what, path, std::strerror(error));
}

[[noreturn]] void ThrowCode(std::string_view what, const fs::path& path, const std::error_code& ec) {
    throw FileError(what, path, ec.message());
}

// One write may accept fewer bytes than asked: of 10 bytes the first call may take 6, and the next
// starts 6 further on with 4 left. It writes at the descriptor's own offset, which suits a fresh
// file and append mode. An empty input makes no system call.
void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const fs::path& path) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot write file", path, errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowErrno("Cannot open folder", folder, errno);
    if (::fsync(fd) != 0) {
        // Saved before close, which may set errno itself.
        int error = errno;
        ::close(fd);
        ThrowErrno("Cannot flush folder", folder, error);
    }
    ::close(fd);
}

// A view, not a copy: the text must stay alive while the span is in use.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

FileError::FileError(std::string_view what, const fs::path& path, std::string_view reason)
    : std::runtime_error(Describe(what, path, reason)), path_(path) {}

namespace {
// Divides by 1024 until the value drops below it or TB is reached. 1536 becomes "1.5 KB", while
// 1048576 divides evenly and becomes "1 MB" without a decimal.
std::string Size(std::uint64_t bytes) {
    const char* units[] = {"bytes", "KB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes);
    int unit = 0;
    while (value >= 1024 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    char text[48];
    if (unit == 0) std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
    else if (value == static_cast<double>(static_cast<std::uint64_t>(value)))
        std::snprintf(text, sizeof text, "%.0f %s", value, units[unit]);
    else std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}
}  // namespace

FileTooLargeError::FileTooLargeError(const fs::path& path, std::uint64_t length, std::uint64_t limit)
    : FileError("Cannot read file", path, "it is " + Size(length) + ", larger than the " + Size(limit) + " allowed"),
      length_(length),
      limit_(limit) {}

bool FileSystem::Exists(const fs::path& path) {
    std::error_code ec;
    // An error while looking, such as a folder that may not be searched, also gives false and is
    // not thrown.
    return fs::exists(path, ec);
}

bool FileSystem::IsInside(const fs::path& path, const fs::path& folder) {
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path root = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Both paths are resolved first, so that links and ".." cannot hide where they lead. From
    // /data/saves, /data/saves/a.txt is "a.txt" and counts as inside, while /data/other/a.txt is
    // "../other/a.txt" and does not. The folder itself gives "." and counts as inside. Whole
    // components are compared, so a file called "..a" is not mistaken for a step up.
    const fs::path rel = resolved.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

bool FileSystem::IsDirectory(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::vector<std::uint8_t> FileSystem::ReadAllBytes(const fs::path& path, std::uint64_t maxBytes) {
    // Open mode, so that reading a missing file throws instead of creating an empty one.
    FileStream stream(path, FileStream::Mode::Open);
    return stream.ReadToEnd(maxBytes);
}

std::string FileSystem::ReadAllText(const fs::path& path, std::uint64_t maxBytes) {
    auto bytes = ReadAllBytes(path, maxBytes);
    return std::string(bytes.begin(), bytes.end());
}

void FileSystem::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    FileStream stream(path, FileStream::Mode::Create);
    stream.Write(bytes);
    // Closed by hand because the destructor ignores a failing close, and the caller would take the
    // write for complete.
    stream.Close();
}

void FileSystem::WriteAllText(const fs::path& path, std::string_view text) { WriteAllBytes(path, AsBytes(text)); }

void FileSystem::AppendText(const fs::path& path, std::string_view text) {
    FileStream stream(path, FileStream::Mode::Append);
    stream.Write(text);
    stream.Close();
}

void FileSystem::WriteDurable(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // A path that ends in a slash has no file name, so there is nothing to rename over.
    if (path.filename().empty()) throw FileError("Not a file name", path);
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";

    // The temporary file lives beside the target so that the rename stays on one file system
    // and therefore replaces the target in one step.
    fs::path temp;
    int fd = -1;
    // Only a name that is already taken is worth another try; a different error would come back
    // with the next name too, so it throws at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        std::string name = DurableTemporaryPrefix(path);
        name += RandomFileName();
        temp = folder / name;
        // O_EXCL makes the open fail on an existing name, so another file is never overwritten or
        // shared. The process's umask still narrows the 0666 permissions.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) ThrowErrno("Cannot create file", temp, errno);
    }
    if (fd < 0) throw FileError("Cannot create a temporary file in", folder, "every chosen name exists");

    try {
        WriteFully(fd, bytes.data(), bytes.size(), temp);
        // The contents must reach the disk before the rename does; otherwise a crash could leave
        // the target's name on incomplete data.
        if (::fsync(fd) != 0) ThrowErrno("Cannot flush file", temp, errno);
        int rc = ::close(fd);
        // Cleared before the result is checked, so that the handler below does not close the same
        // descriptor again.
        fd = -1;
        if (rc != 0) ThrowErrno("Cannot close file", temp, errno);
        if (::rename(temp.c_str(), path.c_str()) != 0) ThrowErrno("Cannot replace file", path, errno);
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    // Without this the rename itself may be lost on a crash, bringing back the old file.
    SyncFolder(folder);
}

void FileSystem::WriteDurable(const fs::path& path, std::string_view text) { WriteDurable(path, AsBytes(text)); }

bool FileSystem::Delete(const fs::path& path) {
    std::error_code ec;
    // A missing path is not an error for remove: it returns false and leaves the code clear.
    bool removed = fs::remove(path, ec);
    if (ec) ThrowCode("Cannot delete", path, ec);
    return removed;
}

void FileSystem::Move(const fs::path& from, const fs::path& to) {
    if (!MoveIfPresent(from, to)) throw FileError("Cannot move missing file", from);
}

bool FileSystem::MoveIfPresent(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    // No such file: the source, unless the folder it goes to is missing. (Whether the source is
    // there now says nothing: it may have been made again since.)
    const fs::path folder = to.parent_path().empty() ? fs::path(".") : to.parent_path();
    // A separate code, so that the rename's own error is still there for the message below.
    std::error_code missing;
    if (ec == std::errc::no_such_file_or_directory && fs::is_directory(folder, missing)) return false;
    throw FileError("Cannot move", from, "to '" + to.string() + "': " + ec.message());
}

void FileSystem::CreateDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) ThrowCode("Cannot create folder", path, ec);
    if (!fs::is_directory(path, ec)) throw FileError("Cannot create folder", path, "a file is in the way");
}

void FileSystem::FlushFolder(const fs::path& folder) { SyncFolder(folder.empty() ? fs::path(".") : folder); }

std::uint64_t FileSystem::Length(const fs::path& path) {
    std::error_code ec;
    // On failure the returned size is a meaningless huge number, so the code must be checked
    // before it is used.
    auto size = fs::file_size(path, ec);
    if (ec) ThrowCode("Cannot read the length of", path, ec);
    return size;
}

void FileSystem::Truncate(const fs::path& path, std::uint64_t length) {
    std::error_code ec;
    fs::resize_file(path, length, ec);
    if (ec) ThrowCode("Cannot set the length of", path, ec);
}

std::string FileSystem::RandomFileName() {
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Seeded once, on the first call, and shared by later calls; drawing a name changes its state.
    static std::mt19937_64 engine{std::random_device{}()};
    // The array holds 36 characters and a closing null, so sizeof is 37 and the last usable index
    // is 35.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(alphabet) - 2);
    std::string name;
    for (int i = 0; i < 8; ++i) name += alphabet[pick(engine)];
    name += '.';
    for (int i = 0; i < 3; ++i) name += alphabet[pick(engine)];
    return name;
}

// With the prefix ".a.dat." the name ".a.dat.k3j2h4x1.tmp" leaves 12 characters with the dot at
// index 8, and matches. The lengths and character ranges must follow RandomFileName, or leftovers
// would no longer be recognised.
bool FileSystem::IsRandomFileName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    if (name.size() != 12 || name[8] != '.') return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i != 8 && !((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

int FileSystem::RemoveTemporaryFiles(const fs::path& folder, std::string_view prefix) {
    int removed = 0;
    std::error_code ec;
    // A folder that cannot be opened sets the code, so the loop does not run and the result is 0.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || !IsRandomFileName(it->path().filename().string(), prefix)) continue;
        // Uses the entry's own code, so one file that cannot be removed does not end the sweep.
        if (fs::remove(it->path(), entryError)) ++removed;
    }
    return removed;
}

// For "saves/a.dat" this gives ".a.dat.", without the folder.
std::string FileSystem::DurableTemporaryPrefix(const fs::path& target) {
    // Appended step by step: GCC 12 warns falsely about the chained concatenation when optimising.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

// ---------------------------------------------------------------------------------------------

FileStream::FileStream(const fs::path& path, Mode mode) : path_(path), append_(mode == Mode::Append) {
    int flags = O_RDWR | O_CLOEXEC;
    switch (mode) {
        case Mode::OpenOrCreate: flags |= O_CREAT; break;
        case Mode::Create: flags |= O_CREAT | O_TRUNC; break;
        case Mode::Open: break;
        // Replaces the flags instead of adding to them: an appending stream is write-only, so
        // reading from it throws.
        case Mode::Append: flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC; break;
    }
    if (mode == Mode::Open) {
        // Opening read-write would fail on a read-only file that we only mean to read.
        fd_ = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        // The stream still counts as open after this fallback, but a later write to it throws.
        if (fd_ < 0 && (errno == EACCES || errno == EROFS)) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } else {
        fd_ = ::open(path.c_str(), flags, 0666);
    }
    if (fd_ < 0) ThrowErrno("Cannot open file", path, errno);
    struct stat info {};
    // The destructor does not run when a constructor throws, so the descriptor has to be closed
    // here.
    if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw FileError("Cannot open file", path, "it is a folder");
    }
}

FileStream::~FileStream() {
    if (fd_ >= 0) ::close(fd_);
}

FileStream::FileStream(FileStream&& other) noexcept
    : path_(std::move(other.path_)), fd_(other.fd_), append_(other.append_), position_(other.position_) {
    // Leaves the source closed, so that one stream alone owns the descriptor.
    other.fd_ = -1;
}

FileStream& FileStream::operator=(FileStream&& other) noexcept {
    if (this != &other) {
        // The file held until now is closed first, or its descriptor would leak; an error from
        // that close is ignored.
        if (fd_ >= 0) ::close(fd_);
        path_ = std::move(other.path_);
        fd_ = other.fd_;
        append_ = other.append_;
        position_ = other.position_;
        other.fd_ = -1;
    }
    return *this;
}

void FileStream::RequireOpen(std::string_view what) const {
    if (fd_ < 0) throw FileError(what, path_, "the file is closed");
}

std::uint64_t FileStream::Length() const {
    RequireOpen("Cannot read the length of");
    struct stat info {};
    if (::fstat(fd_, &info) != 0) ThrowErrno("Cannot read the length of", path_, errno);
    return static_cast<std::uint64_t>(info.st_size);
}

void FileStream::SetLength(std::uint64_t length) {
    RequireOpen("Cannot set the length of");
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0) ThrowErrno("Cannot set the length of", path_, errno);
}

// Keeps reading until the buffer is full or the file ends, so a short count means the end was
// reached. The position moves only after success; a throw leaves it where it was.
std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
    RequireOpen("Cannot read file");
    std::size_t total = 0;
    while (total < buffer.size()) {
        ssize_t n = ::pread(fd_, buffer.data() + total, buffer.size() - total, static_cast<off_t>(position_ + total));
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot read file", path_, errno);
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    position_ += total;
    return total;
}

std::vector<std::uint8_t> FileStream::ReadToEnd(std::uint64_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    const std::uint64_t length = Length();
    // A position past the end would wrap round in the unsigned subtraction, so it counts as
    // nothing left.
    const std::uint64_t left = length > position_ ? length - position_ : 0;
    // Told before anything is read, so that a huge file costs no memory.
    if (left > maxBytes) throw FileTooLargeError(path_, length, maxBytes);
    bytes.resize(static_cast<std::size_t>(left));
    // Cuts the buffer to what was really read, in case the file has become shorter meanwhile.
    bytes.resize(Read(bytes));
    // The file may have grown since its length was read.
    std::uint8_t chunk[4096];
    for (std::size_t n; (n = Read(chunk)) > 0;) {
        // The final length is unknown here, so the error reports the position reached so far.
        if (bytes.size() + n > maxBytes) throw FileTooLargeError(path_, position_, maxBytes);
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

void FileStream::Write(std::span<const std::uint8_t> bytes) {
    RequireOpen("Cannot write file");
    if (append_) {
        WriteFully(fd_, bytes.data(), bytes.size(), path_);
        // O_APPEND chose the place of the write, so the position is taken from the file's length
        // afterwards; an earlier Seek has no effect on where the bytes go.
        position_ = Length();
        return;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Writes at an explicit offset; after a Seek past the end, the gap reads back as zero
        // bytes.
        ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(position_ + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("Cannot write file", path_, errno);
        }
        done += static_cast<std::size_t>(n);
    }
    position_ += done;
}

void FileStream::Write(std::string_view text) { Write(AsBytes(text)); }

void FileStream::Flush() {
    RequireOpen("Cannot flush file");
    if (::fsync(fd_) != 0) ThrowErrno("Cannot flush file", path_, errno);
}

void FileStream::Close() {
    if (fd_ < 0) return;
    int rc = ::close(fd_);
    // Forgotten even when close fails: the number may soon belong to another file, which a second
    // close would hit.
    fd_ = -1;
    if (rc != 0 && errno != EINTR) ThrowErrno("Cannot close file", path_, errno);
}

}  // namespace Engine
