#include "platform/core/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/core/FileError.h"

namespace {

int64_t g_spaceLeftForTests = -1;

std::string WriteFailure(int error) {
    return CFileError::Words(error, CFileError::writing);
}

// The whole block, in as many writes as the system takes; "" or the reason.
std::string WriteAllBytes(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        size_t chunk = size;
        if (g_spaceLeftForTests >= 0) {
            if (g_spaceLeftForTests == 0) return WriteFailure(ENOSPC);
            chunk = std::min<size_t>(chunk, static_cast<size_t>(g_spaceLeftForTests));
        }
        const ssize_t written = ::write(fd, data, chunk);
        if (written < 0) {
            if (errno == EINTR) continue;
            return WriteFailure(errno);
        }
        if (g_spaceLeftForTests >= 0) g_spaceLeftForTests -= written;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return "";
}

// The new file takes the place of the old one under the old one's mode,
// owner and group. Only a privileged user may give a file away; anyone
// else keeps at least its group where he belongs to it.
void KeepModeAndOwner(int fd, const struct stat& old) {
    ::fchmod(fd, old.st_mode & 07777);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
}

}  // namespace

std::string CFileReplace::FailureText(const std::string& path, const std::string& reason) {
    return "Could not save " + path + ": " + reason + ".";
}

std::string CFileReplace::TemporaryName(const std::string& path) {
    return path + ".saving";
}

void CFileReplace::SetSpaceLeftForTests(int64_t bytes) {
    g_spaceLeftForTests = bytes < 0 ? -1 : bytes;
}

std::string CFileReplace::Write(const std::string& path, const void* data, size_t size) {
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    if (replacing && S_ISDIR(old.st_mode)) return CFileError::kIsFolder;
    // The mark is read from the file itself: the system would let a
    // privileged user write it all the same.
    if (replacing && (old.st_mode & S_IWUSR) == 0) return CFileError::kReadOnlyFile;
    const std::string temporary = TemporaryName(path);
    // A program ended during its save may have left the temporary file;
    // anything else of that name is not taken over.
    struct stat left {};
    if (::lstat(temporary.c_str(), &left) == 0 && S_ISREG(left.st_mode))
        ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return WriteFailure(errno);
    std::string reason = WriteAllBytes(fd, static_cast<const uint8_t*>(data), size);
    if (reason.empty() && replacing) KeepModeAndOwner(fd, old);
    if (::close(fd) != 0 && reason.empty()) reason = WriteFailure(errno);
    if (reason.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
        reason = WriteFailure(errno);
    if (!reason.empty()) ::unlink(temporary.c_str());
    return reason;
}
