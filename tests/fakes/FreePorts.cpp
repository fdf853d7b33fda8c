#include "fakes/FreePorts.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace {

constexpr int kLowestBase = 10000;
constexpr int kTries = 500;
// Bases lie this far apart, so that two tests probing at once rarely
// overlap.
constexpr int kBaseStep = 16;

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

}  // namespace

int FindFreePortBase(int span) {
    const int highest = EphemeralStart() - span - 1;
    const int slots = (highest - kLowestBase) / kBaseStep;
    if (slots <= 0) return -1;
    std::random_device seed;
    std::mt19937 draw(seed());
    std::uniform_int_distribution<int> pick(0, slots - 1);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int base = kLowestBase + pick(draw) * kBaseStep;
        bool free = true;
        for (int port = base; port <= base + span && free; ++port) free = CanBind(port);
        if (free) return base;
    }
    return -1;
}
