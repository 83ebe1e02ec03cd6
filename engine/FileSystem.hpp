#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A file operation that failed. The message names the operation, the path and the system's
/// reason; `Path()` gives the path alone.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view what, const std::filesystem::path& path, std::string_view reason = {});
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A file that is longer than a reader accepts. The file itself may be fine: it is neither
/// damaged nor moved by the refusal.
class FileTooLargeError : public FileError {
public:
    FileTooLargeError(const std::filesystem::path& path, std::uint64_t length, std::uint64_t limit);
    std::uint64_t Length() const { return length_; }
    std::uint64_t Limit() const { return limit_; }

private:
    std::uint64_t length_;
    std::uint64_t limit_;
};

/// File operations of the engine. Everything that fails throws FileError, except where a bool
/// result is documented. Main thread only.
class FileSystem {
public:
    /// The longest file read whole unless a reader gives its own limit: far beyond any file the
    /// game reads, and small enough that a runaway or hostile file cannot take the memory.
    static constexpr std::uint64_t DefaultMaxReadBytes = std::uint64_t{64} << 20;

    static bool Exists(const std::filesystem::path& path);
    static bool IsDirectory(const std::filesystem::path& path);
    /// Whether `path`, with every symbolic link on the way followed, lies inside `folder` (links
    /// followed too). A path that is not there yet is judged by the part of it that is.
    static bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder);

    /// The whole file; FileTooLargeError when it is longer than `maxBytes`.
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path,
                                                  std::uint64_t maxBytes = DefaultMaxReadBytes);
    static std::string ReadAllText(const std::filesystem::path& path, std::uint64_t maxBytes = DefaultMaxReadBytes);

    /// Creates or truncates the file and writes `bytes` into it (not durable: see WriteDurable).
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    /// Appends `text` to the file, creating it when missing; the file is closed on return.
    static void AppendText(const std::filesystem::path& path, std::string_view text);

    /// Replaces the file as a whole so that a crash at any moment leaves either the old or the new
    /// file, never a partial one: writes a temporary file in the same folder, flushes it to disk,
    /// renames it over the target and flushes the folder. On failure the temporary file is removed
    /// and the target is untouched.
    static void WriteDurable(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void WriteDurable(const std::filesystem::path& path, std::string_view text);

    /// Deletes a file or an empty folder; returns false when there was nothing to delete.
    static bool Delete(const std::filesystem::path& path);
    /// Moves (renames) a file, replacing an existing file at `to`.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Move, except that no file at `from` (it may have gone just now) moves nothing and
    /// returns false.
    static bool MoveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Creates the folder and any missing parents; an existing folder is not an error.
    static void CreateDirectory(const std::filesystem::path& path);
    /// Flushes the folder's entries to disk (fsync), so that files created, renamed or deleted in
    /// it stay so after a power loss.
    static void FlushFolder(const std::filesystem::path& folder);

    static std::uint64_t Length(const std::filesystem::path& path);
    /// Sets the file's length (cutting it or padding it with zero bytes).
    static void Truncate(const std::filesystem::path& path, std::uint64_t length);

    /// A new random file name without a folder, of the form "k3j2h4x1.tmp" (8 lower-case
    /// letters or digits, a dot, 3 more).
    static std::string RandomFileName();
    /// Whether `name` is `prefix` followed by a name of RandomFileName's form.
    static bool IsRandomFileName(std::string_view name, std::string_view prefix);
    /// Removes the files of `folder` named `prefix` + a random file name: the temporary files
    /// that interrupted writes of one store left behind (WriteDurable's are "." + the target's
    /// name + "."). Call it only while no write of that store is under way. Files that cannot be
    /// removed are left; returns how many were removed.
    static int RemoveTemporaryFiles(const std::filesystem::path& folder, std::string_view prefix);
    /// The prefix of WriteDurable's temporary files for `target`.
    static std::string DurableTemporaryPrefix(const std::filesystem::path& target);
};

/// An open file for reading and writing at a position. Closed by its destructor.
class FileStream {
public:
    enum class Mode {
        OpenOrCreate,  ///< open an existing file, or create an empty one
        Create,        ///< create the file, or truncate an existing one
        Open,          ///< open an existing file (FileError when missing)
        Append,        ///< open or create, every write goes to the end
    };

    FileStream(const std::filesystem::path& path, Mode mode);
    ~FileStream();
    FileStream(FileStream&& other) noexcept;
    FileStream& operator=(FileStream&& other) noexcept;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsOpen() const { return fd_ >= 0; }

    std::uint64_t Length() const;
    /// Sets the length; the position is kept (it may then lie past the end).
    void SetLength(std::uint64_t length);
    std::uint64_t Position() const { return position_; }
    void Seek(std::uint64_t position) { position_ = position; }

    /// Reads up to `buffer.size()` bytes at the position; returns how many were read (0 at the end).
    std::size_t Read(std::span<std::uint8_t> buffer);
    /// Reads from the position to the end; FileTooLargeError when that is more than `maxBytes`.
    std::vector<std::uint8_t> ReadToEnd(std::uint64_t maxBytes = FileSystem::DefaultMaxReadBytes);
    /// Writes all of `bytes` at the position (at the end in Append mode).
    void Write(std::span<const std::uint8_t> bytes);
    void Write(std::string_view text);
    /// Flushes what was written to the disk (fsync).
    void Flush();
    /// Closes the file; further use throws FileError. Closing twice is harmless.
    void Close();

private:
    void RequireOpen(std::string_view what) const;

    std::filesystem::path path_;
    int fd_ = -1;
    bool append_ = false;
    std::uint64_t position_ = 0;
};

}  // namespace Engine
