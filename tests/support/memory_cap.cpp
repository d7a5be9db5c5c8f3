#include "support/memory_cap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace rubble {
namespace {

/// Set in the child, so that it runs the body where the parent starts the child.
constexpr const char* kChildMark = "RUBBLEYARD_CAPPED_CHILD";
char kChildSetting[] = "RUBBLEYARD_CAPPED_CHILD=1";

}  // namespace

bool RunsWithinMemory(std::size_t bytes, const std::function<void()>& body) {
    if (std::getenv(kChildMark)) {
        body();
        return true;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    std::vector<char*> environment{kChildSetting};
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);
    std::string program = "capped";
    char* arguments[]{program.data(), filter.data(), nullptr};
    const pid_t child = fork();
    if (child == 0) {
        // Only what is safe after a fork in a program that may have threads: no allocation before the exec.
        if (kMemoryCapped) {
            const rlimit cap{bytes, bytes};
            setrlimit(RLIMIT_DATA, &cap);
        }
        execve("/proc/self/exe", arguments, environment.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rubble
