#include "fakes/FreePorts.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <string>

namespace {

constexpr int kLowestBase = 10000;
constexpr int kTries = 500;
// Bases lie this far apart, so that the ports of two bases never overlap.
constexpr int kBaseStep = 16;
static_assert(kNetPortsAboveBase < kBaseStep);

// Outgoing connections take ports from the system's range: a test's
// listening ports stay below it.
int EphemeralStart() {
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int low = 32768;
    if (!(range >> low) || low <= kLowestBase + 2 * kBaseStep) low = 32768;
    return low;
}

bool CanBind(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return bound;
}

bool CanBindAll(int base, int span) {
    for (int port = base; port <= base + span; ++port) {
        if (!CanBind(port)) return false;
    }
    return true;
}

// A probe only shows that the ports are free now. A test's programs listen
// on them seconds later, and a test running beside it may probe the same
// base in between: one of the two hosts would then fail to listen. So a
// base is also claimed by a lock on a file of its own, held until the
// claiming process ends (the system lets go of it even when the process is
// killed). A base another process holds is passed over. This process's own
// bases are offered again: they belong to its earlier tests, and the probe
// still shows whether their programs have let go of them.
class CPortClaims {
public:
    bool Claim(int base) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A forked child shares its parent's locks but owns none of them.
        if (m_owner != ::getpid()) {
            m_held.clear();
            m_owner = ::getpid();
        }
        if (m_held.count(base)) return true;
        const std::string path = Folder() + "/" + std::to_string(base);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // Without a folder to lock in, the probe alone decides.
        if (fd < 0) return true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        // The descriptor stays open: closing it would end the claim.
        m_held.insert(base);
        return true;
    }

private:
    static std::string Folder() {
        const char* tmp = std::getenv("TMPDIR");
        const std::string folder =
            std::string(tmp && *tmp ? tmp : "/tmp") + "/mercavo-test-ports";
        ::mkdir(folder.c_str(), 0777);
        return folder;
    }

    std::mutex m_mutex;
    pid_t m_owner = ::getpid();
    std::set<int> m_held;
};

CPortClaims& Claims() {
    static CPortClaims claims;
    return claims;
}

}  // namespace

bool ClaimPortBase(int base) {
    return Claims().Claim(base);
}

int FindFreePortBase(int span) {
    const int highest = EphemeralStart() - span - 1;
    const int slots = (highest - kLowestBase) / kBaseStep;
    if (slots <= 0 || span >= kBaseStep) return -1;
    std::random_device seed;
    std::mt19937 draw(seed());
    std::uniform_int_distribution<int> pick(0, slots - 1);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int base = kLowestBase + pick(draw) * kBaseStep;
        if (ClaimPortBase(base) && CanBindAll(base, span)) return base;
    }
    return -1;
}
