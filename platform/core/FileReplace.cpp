#include "platform/core/FileReplace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/FileError.h"
#include "platform/core/Profile.h"
#include "platform/core/Utf8Text.h"

namespace {

int64_t g_spaceLeftForTests = -1;
int g_renameErrorForTests = 0;

// As many links as the system itself follows in one name.
constexpr int kMostLinksFollowed = 40;
// A fresh random name is taken by another file this rarely.
constexpr int kUniqueNameTries = 100;
constexpr size_t kRandomSuffixLength = 6;
// Old bytes are copied through a buffer of this size.
constexpr size_t kCopyChunk = 1 << 16;
// Where the old bytes of a file written where it is are kept when the
// file's own folder takes no new file (SetSpareFolder); "" is the user's
// configuration folder.
std::string g_spareFolder;
// How a save whose file was replaced but whose folder did not reach the
// disk is told: the file holds the new bytes, and may not after a power cut.
constexpr const char* kReplacedNotFlushed = "replaced, but its flush to the disk failed: ";

std::string ReplaceFailure(int error) {
    return CFileError::Words(error, CFileError::writing);
}

// The folder part of a path with its trailing '/'; "" for a bare name.
std::string FolderOfPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The text of a symbolic link; false (errno set) when it cannot be read.
bool ReadLinkText(const std::string& link, std::string& text) {
    std::vector<char> buffer(PATH_MAX);
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (length < 0) return false;
    if (static_cast<size_t>(length) >= buffer.size()) {
        errno = ENAMETOOLONG;
        return false;
    }
    text.assign(buffer.data(), static_cast<size_t>(length));
    return true;
}

// The name the file is written under: a symbolic link at the name's last
// step is followed to the name it holds (which need not exist yet), so that
// the link stays and the file it names takes the bytes. "" (errno set) for
// a chain of links that does not end.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int followed = 0; followed < kMostLinksFollowed; ++followed) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string text;
        // A link that cannot be read is left to the write, which tells why.
        if (!ReadLinkText(current, text)) return current;
        current = !text.empty() && text.front() == '/' ? text : FolderOfPath(current) + text;
    }
    errno = ELOOP;
    return "";
}

bool IsRefusal(int error) {
    return error == EACCES || error == EPERM;
}

// "" when the saver may write over the file; else why not. Only a regular
// file is ever written: a pipe, a device or a socket under the name stays
// what it is. The read-only mark is read from the file itself for root, as
// the system would let root write it all the same; anyone else may write
// exactly what the system lets him write (through his group as well), and
// his own file without its owner's write right is the read-only mark.
std::string RefusalToWrite(const std::string& target, const struct stat& old) {
    if (S_ISDIR(old.st_mode)) return CFileError::kIsFolder;
    if (!S_ISREG(old.st_mode)) return CFileError::kNotRegularFile;
    const bool ownerMayWrite = (old.st_mode & S_IWUSR) != 0;
    if (::geteuid() == 0) return ownerMayWrite ? "" : CFileError::kReadOnlyFile;
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return "";
    const int error = errno;
    if (IsRefusal(error) && old.st_uid == ::geteuid() && !ownerMayWrite)
        return CFileError::kReadOnlyFile;
    return ReplaceFailure(error);
}

// Whether a write takes new room on the disk (which the tests' full disk
// refuses) or overwrites bytes that already have theirs.
enum class ERoom { taken, had };

// The whole block, in as many writes as the system takes; "" or the reason.
std::string WriteAllBytes(int fd, const uint8_t* data, size_t size, ERoom room = ERoom::taken) {
    const bool counted = room == ERoom::taken && g_spaceLeftForTests >= 0;
    while (size > 0) {
        size_t chunk = size;
        if (counted) {
            if (g_spaceLeftForTests == 0) return ReplaceFailure(ENOSPC);
            chunk = std::min<size_t>(chunk, static_cast<size_t>(g_spaceLeftForTests));
        }
        const ssize_t written = ::write(fd, data, chunk);
        if (written < 0) {
            if (errno == EINTR) continue;
            return ReplaceFailure(errno);
        }
        if (counted) g_spaceLeftForTests -= written;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return "";
}

// Copies every byte of one file, from its start, to the other at its
// present place; `copied` counts them. "" or the reason.
std::string CopyBytes(int from, int to, off_t& copied, ERoom room) {
    std::vector<uint8_t> buffer(kCopyChunk);
    copied = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), copied);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return CFileError::Words(errno, CFileError::reading);
        if (got == 0) return "";
        if (std::string reason = WriteAllBytes(to, buffer.data(), static_cast<size_t>(got), room);
            !reason.empty())
            return reason;
        copied += got;
    }
}

// The written bytes reach the disk before anything counts on them.
std::string SyncFile(int fd) {
    return ::fsync(fd) == 0 ? "" : ReplaceFailure(errno);
}

// The rename reaches the disk: without it a power cut may leave the folder
// with neither the old file nor the new one. A folder that cannot be opened
// for it (one we may write but not list) or a file system that keeps no
// such order is no failure of the save.
std::string SyncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return "";
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    const int error = errno;
    ::close(fd);
    return synced ? "" : ReplaceFailure(error);
}

std::string RandomSuffix() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    uint8_t random[kRandomSuffixLength] = {};
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
        // No random bytes yet (early at boot): the clock and the process.
        static std::atomic<uint64_t> counter{0};
        uint64_t mixed =
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (static_cast<uint64_t>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15u);
        for (uint8_t& byte : random) {
            byte = static_cast<uint8_t>(mixed);
            mixed = mixed * 6364136223846793005u + 1442695040888963407u;
        }
    }
    std::string suffix;
    for (uint8_t byte : random) suffix += kLetters[byte % (sizeof kLetters - 1)];
    return suffix;
}

// A new file of a name no other file has: the folder, the prefix, six
// random letters and the tail. Its descriptor (open to read and write) and
// name, or -1 (errno set).
int CreateUnique(const std::string& folder, const char* prefix, const std::string& tail,
                 mode_t mode, std::string& name) {
    for (int tries = 0; tries < kUniqueNameTries; ++tries) {
        name = folder + prefix + RandomSuffix() + tail;
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The rights a copy of a file is made with: its owner's reading and writing
// at most, and of those only what the file gives its owner, so that no copy
// is more open than the file at any moment, whoever is given it later. A
// new file is made with the rights it keeps (the user's mask applies).
mode_t CopyMode(const struct stat* old) {
    return old ? old->st_mode & (S_IRUSR | S_IWUSR) : 0666;
}

int RenameOver(const std::string& from, const std::string& to) {
    if (g_renameErrorForTests != 0) return g_renameErrorForTests;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// How writing aside ended: written, not allowed (the file is then written
// where it is, when it may be), or failed for the reason.
enum class EAside { written, notAllowed, failed };
struct SAsideResult {
    EAside outcome;
    std::string reason;
};

// The new file takes the old one's owner and group before its first byte
// (a file written to changes neither) and its mode after its last, as
// giving a file away clears the bits that run it as its owner. false when
// the system does not allow it.
bool TakeOwner(int fd, const struct stat& old) {
    return ::fchown(fd, old.st_uid, old.st_gid) == 0;
}

bool TakeMode(int fd, const struct stat& old) {
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes the bytes to a temporary file beside the target and renames it
// over the target; the temporary file is gone again on every failure. A
// folder that does not reach the disk after the rename is told as such.
SAsideResult WriteAside(const std::string& target, const uint8_t* data, size_t size,
                        const struct stat* old) {
    const std::string folder = FolderOfPath(target);
    std::string temporary;
    const int fd =
        CreateUnique(folder, CFileReplace::kTemporaryPrefix, "", CopyMode(old), temporary);
    if (fd < 0) {
        const int error = errno;
        return {IsRefusal(error) ? EAside::notAllowed : EAside::failed, ReplaceFailure(error)};
    }
    SAsideResult result{EAside::written, ""};
    if (old && !TakeOwner(fd, *old)) result = {EAside::notAllowed, ReplaceFailure(EPERM)};
    if (result.reason.empty()) result.reason = WriteAllBytes(fd, data, size);
    if (result.reason.empty() && old && !TakeMode(fd, *old))
        result = {EAside::notAllowed, ReplaceFailure(errno)};
    if (result.reason.empty()) result.reason = SyncFile(fd);
    if (::close(fd) != 0 && result.reason.empty()) result.reason = ReplaceFailure(errno);
    if (result.reason.empty()) {
        if (const int error = RenameOver(temporary, target); error != 0)
            result = {IsRefusal(error) ? EAside::notAllowed : EAside::failed,
                      ReplaceFailure(error)};
    }
    if (!result.reason.empty()) {
        ::unlink(temporary.c_str());
        if (result.outcome == EAside::written) result.outcome = EAside::failed;
        return result;
    }
    const std::string unflushed = SyncFolder(folder);
    return {EAside::written, unflushed.empty() ? "" : kReplacedNotFlushed + unflushed};
}

// Room for the whole file is taken before its bytes are touched, so that a
// full disk leaves it as it was. A file system that cannot take room ahead
// is written all the same.
std::string ReserveRoom(int fd, size_t size) {
    if (g_spaceLeftForTests >= 0 && static_cast<uint64_t>(g_spaceLeftForTests) < size)
        return ReplaceFailure(ENOSPC);
    if (size == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0)
        return "";
    const int error = errno;
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? ReplaceFailure(error) : "";
}

// A copy of a file's old bytes, on the disk while the file is written
// where it is.
struct SKeptCopy {
    int fd = -1;
    std::string name;
    off_t size = 0;
};

// The end of a kept copy's name: the file's own name, cut at a whole
// character to what a folder takes, so that a person sees whose it is.
std::string KeptNameTail(const std::string& target) {
    const size_t room = NAME_MAX - std::strlen(CFileReplace::kKeptPrefix) - kRandomSuffixLength - 1;
    return "-" + CutAtCharacter(target.substr(target.rfind('/') + 1), room);
}

// A kept copy made beside the file, or, where its folder takes no new file,
// among the user's settings; its descriptor, or -1 with the reason.
int CreateKeptCopy(const std::string& target, const struct stat& old, std::string& name,
                   std::string& reason) {
    const std::string tail = KeptNameTail(target);
    int fd =
        CreateUnique(FolderOfPath(target), CFileReplace::kKeptPrefix, tail, CopyMode(&old), name);
    if (fd >= 0 || !IsRefusal(errno)) {
        if (fd < 0) reason = ReplaceFailure(errno);
        return fd;
    }
    const std::string settings =
        (g_spareFolder.empty() ? CProfile::ConfigFolder() : g_spareFolder) + "/";
    std::error_code made;
    std::filesystem::create_directories(settings, made);
    fd = CreateUnique(settings, CFileReplace::kKeptPrefix, tail, CopyMode(&old), name);
    if (fd < 0) reason = ReplaceFailure(errno) + ", keeping its old bytes in " + settings;
    return fd;
}

void DropKeptCopy(SKeptCopy& kept) {
    ::close(kept.fd);
    ::unlink(kept.name.c_str());
    kept = {};
}

// Copies the file's bytes aside and flushes the copy and its name to the
// disk, so that they outlast the program and a power cut. "" or the reason.
std::string KeepOldBytes(int file, const std::string& target, const struct stat& old,
                         SKeptCopy& kept) {
    std::string reason;
    kept.fd = CreateKeptCopy(target, old, kept.name, reason);
    if (kept.fd < 0) return reason;
    reason = CopyBytes(file, kept.fd, kept.size, ERoom::taken);
    if (reason.empty()) reason = SyncFile(kept.fd);
    if (reason.empty()) reason = SyncFolder(FolderOfPath(kept.name));
    if (!reason.empty()) DropKeptCopy(kept);
    return reason;
}

// The kept bytes over the file again, where they had their room.
bool PutBackOldBytes(int file, const SKeptCopy& kept) {
    off_t copied = 0;
    return ::lseek(file, 0, SEEK_SET) == 0 &&
           CopyBytes(kept.fd, file, copied, ERoom::had).empty() &&
           ::ftruncate(file, kept.size) == 0 && SyncFile(file).empty();
}

std::string WriteNewBytes(int fd, const uint8_t* data, size_t size) {
    std::string reason = WriteAllBytes(fd, data, size);
    if (reason.empty() && ::ftruncate(fd, static_cast<off_t>(size)) != 0)
        reason = ReplaceFailure(errno);
    if (reason.empty()) reason = SyncFile(fd);
    return reason;
}

// Writes over the open file: its old bytes are kept aside first and put
// back when the write fails on the way; where even that fails, the reason
// names the copy that holds them.
std::string WriteOpenFileInPlace(int fd, const std::string& target, const uint8_t* data,
                                 size_t size) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return ReplaceFailure(errno);
    if (!S_ISREG(now.st_mode)) return CFileError::kNotRegularFile;
    ::flock(fd, LOCK_EX);
    SKeptCopy kept;
    if (std::string reason = KeepOldBytes(fd, target, now, kept); !reason.empty()) return reason;
    std::string reason = ReserveRoom(fd, size);
    if (reason.empty()) {
        reason = WriteNewBytes(fd, data, size);
        if (!reason.empty() && !PutBackOldBytes(fd, kept)) {
            ::close(kept.fd);
            return reason + "; its old bytes are kept in " + kept.name;
        }
    }
    DropKeptCopy(kept);
    return reason;
}

// Writes the bytes over the file where it is: its names, owner, group and
// mode stay. Two saves of it at once take turns. It is opened without
// waiting, so that a pipe that took the name since it was looked at never
// holds the save.
std::string WriteInPlace(const std::string& target, const uint8_t* data, size_t size) {
    const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ReplaceFailure(errno);
    const std::string reason = WriteOpenFileInPlace(fd, target, data, size);
    ::close(fd);
    return reason;
}

}  // namespace

std::string CFileReplace::FailureText(const std::string& path, const std::string& reason) {
    if (reason.rfind(kReplacedNotFlushed, 0) == 0) return path + " was " + reason + ".";
    return "Could not save " + path + ": " + reason + ".";
}

std::string CFileReplace::WriteOrExplain(const std::string& path, const std::string& text) {
    const std::string reason = Write(path, text);
    return reason.empty() ? reason : FailureText(path, reason);
}

void CFileReplace::SetSpaceLeftForTests(int64_t bytes) {
    g_spaceLeftForTests = bytes < 0 ? -1 : bytes;
}

void CFileReplace::SetSpareFolder(const std::string& folder) {
    g_spareFolder = folder;
}

void CFileReplace::SetRenameErrorForTests(int error) {
    g_renameErrorForTests = error;
}

std::string CFileReplace::Write(const std::string& path, const void* data, size_t size) {
    const std::string target = FollowLinks(path);
    if (target.empty()) return ReplaceFailure(errno);
    const auto* bytes = static_cast<const uint8_t*>(data);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (std::string refusal = RefusalToWrite(target, old); !refusal.empty()) return refusal;
    }
    // A file with other names is written where it is: a new file would
    // take this name from it and leave the others with the old bytes.
    if (replacing && old.st_nlink > 1) return WriteInPlace(target, bytes, size);
    const SAsideResult aside = WriteAside(target, bytes, size, replacing ? &old : nullptr);
    if (aside.outcome == EAside::notAllowed && replacing) return WriteInPlace(target, bytes, size);
    return aside.reason;
}
