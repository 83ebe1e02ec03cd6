#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace TestSupport {

/// A small file system of its own (tmpfs) mounted on a folder for one test: a disk that fills
/// up after a few kilobytes, or a folder that cannot be written at all (a read-only mount; file
/// permissions would not stop root). Mounting needs root: where it cannot be done, Mounted() is
/// false and Why() says why, for the test to skip with. Unmounted by the destructor.
class MountedFolder {
public:
    MountedFolder(std::filesystem::path where, std::size_t bytes);
    ~MountedFolder();
    MountedFolder(const MountedFolder&) = delete;
    MountedFolder& operator=(const MountedFolder&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const std::filesystem::path& Path() const { return where_; }

    /// Mounts it again read-only, what was written kept; false (and Why()) when it cannot.
    bool MakeReadOnly();
    /// Writes a filler file until the disk is full; returns its path.
    std::filesystem::path Fill();

private:
    std::filesystem::path where_;
    std::size_t bytes_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace TestSupport
