// The ports of network tests that run side by side: a base one process was
// given is not given to another until the first has ended, however it ended.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fakes/FreePorts.h"

namespace {

// Runs in a forked child: finds a base, writes it to the pipe, and waits to
// be killed.
[[noreturn]] void HoldABaseUntilKilled(int pipeOut) {
    const int base = FindFreePortBase();
    const ssize_t written = ::write(pipeOut, &base, sizeof base);
    if (written != static_cast<ssize_t>(sizeof base)) ::_exit(1);
    for (;;) ::pause();
}

}  // namespace

TEST(FreePortsTest, ABaseHeldByARunningTestIsGivenToNoOtherUntilItEnds) {
    const int own = FindFreePortBase();
    ASSERT_GT(own, 0);
    EXPECT_TRUE(ClaimPortBase(own)) << "a process may use its own base again";

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) HoldABaseUntilKilled(pipeEnds[1]);
    ::close(pipeEnds[1]);
    int held = -1;
    const ssize_t read = ::read(pipeEnds[0], &held, sizeof held);
    ::close(pipeEnds[0]);
    if (read != static_cast<ssize_t>(sizeof held) || held <= 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        FAIL() << "the child found no base";
    }
    // The child inherited this process's locks, yet was given a base of
    // its own.
    EXPECT_NE(held, own);
    EXPECT_FALSE(ClaimPortBase(held));

    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(ClaimPortBase(held)) << "a killed process lets go of its base";
}
