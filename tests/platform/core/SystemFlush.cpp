#include "SystemFlush.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>

namespace {

std::atomic<int> g_fileFlushes{0};
std::atomic<int> g_folderFlushes{0};

// The one file or folder whose next flush fails, by device and inode.
std::mutex g_failMutex;
dev_t g_failDevice = 0;
ino_t g_failInode = 0;
int g_failError = 0;

bool FlushFails(const struct stat& st) {
    std::lock_guard<std::mutex> lock(g_failMutex);
    if (g_failError == 0 || st.st_dev != g_failDevice || st.st_ino != g_failInode) return false;
    errno = std::exchange(g_failError, 0);
    return true;
}

// Counts the flush of the descriptor and passes it to the system's own
// function of that name.
int Flush(int fd, const char* name) {
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (known && FlushFails(st)) return -1;
    using FlushFunction = int (*)(int);
    const auto system = reinterpret_cast<FlushFunction>(::dlsym(RTLD_NEXT, name));
    if (!system) {
        errno = ENOSYS;
        return -1;
    }
    const int result = system(fd);
    if (result == 0 && known) ++(S_ISDIR(st.st_mode) ? g_folderFlushes : g_fileFlushes);
    return result;
}

}  // namespace

extern "C" int fsync(int fd) {
    return Flush(fd, "fsync");
}

extern "C" int fdatasync(int fd) {
    return Flush(fd, "fdatasync");
}

namespace system_flush {

SCounts Counts() {
    return {g_fileFlushes.load(), g_folderFlushes.load()};
}

void FailNextFlushOf(const std::string& path, int error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return;
    std::lock_guard<std::mutex> lock(g_failMutex);
    g_failDevice = st.st_dev;
    g_failInode = st.st_ino;
    g_failError = error;
}

}  // namespace system_flush
