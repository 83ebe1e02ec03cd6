/*
 * Mounts a tmpfs of a chosen size on a folder and detaches it in the destructor. A failed mount
 * leaves its reason in why_, and mounted_ is set only once the first mount has succeeded.
 */
#include "support/MountedFolder.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace TestSupport {

namespace {
std::string Options(std::size_t bytes) { return "size=" + std::to_string(bytes) + ",mode=0777"; }
}  // namespace

MountedFolder::MountedFolder(std::filesystem::path where, std::size_t bytes) : where_(std::move(where)), bytes_(bytes) {
    std::error_code ec;
    std::filesystem::create_directories(where_, ec);
    if (::geteuid() != 0) {
        why_ = "mounting a small file system needs root";
        return;
    }
    if (::mount("tmpfs", where_.c_str(), "tmpfs", 0, Options(bytes_).c_str()) != 0) {
        why_ = std::string("cannot mount a small file system here: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

MountedFolder::~MountedFolder() {
    // Detaches even if a file in the folder is still open.
    if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
}

bool MountedFolder::MakeReadOnly() {
    if (!mounted_) return false;
    // A remount changes the flags in place, so the files stay.
    if (::mount("tmpfs", where_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, Options(bytes_).c_str()) != 0) {
        why_ = std::string("cannot mount the small file system read-only: ") + std::strerror(errno);
        return false;
    }
    return true;
}

std::filesystem::path MountedFolder::Fill() {
    const std::filesystem::path filler = where_ / "filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return filler;
    const std::vector<char> block(4096, 'x');
    // Ends at the first failed or empty write, which comes once the mount's size is used up. A
    // short write goes round again.
    for (;;) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
    }
    ::close(fd);
    return filler;
}

}  // namespace TestSupport
