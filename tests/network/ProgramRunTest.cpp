// The child-process runner the program tests stand on: a run started again
// after one that ended is a run of its own. The virtual display tries the
// next number with the same runner when a server ends at once (its number
// taken by a test beside it); had the first end stood for the second run,
// every number would be tried while the servers kept running.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "fakes/ProgramRun.h"
#include "fakes/TempFolder.h"

namespace {

TEST(ProgramRunTest, ARunStartedAgainEndsWhenItsOwnProgramEnds) {
    CTempFolder folder;
    const std::string log = (folder.Path() / "stderr.log").string();
    CProgramRun run;
    int code = 0;
    ASSERT_TRUE(run.Start("/bin/sh", {"-c", "exit 3"}, {}, log));
    ASSERT_TRUE(run.Wait(20000, &code));
    EXPECT_EQ(code, 3);

    ASSERT_TRUE(run.Start("/bin/sleep", {"30"}, {}, log));
    EXPECT_FALSE(run.Wait(0, &code)) << "the first run's end taken for the second's";
    run.Kill();
    ASSERT_TRUE(run.Wait(20000, &code));
    EXPECT_EQ(code, 128 + SIGKILL);
}

}  // namespace
