// Steering the write steps of a commit in tests (bc::set_write_fault_hook): listing them, failing
// one, and killing the writer at one.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/files.h"

namespace testsupport {

// The steps `work` writes through, in order.
inline std::vector<std::string> steps_of(const std::function<void()>& work) {
    std::vector<std::string> steps;
    bc::set_write_fault_hook([&](const std::string& stage) {
        steps.push_back(stage);
        return true;
    });
    work();
    bc::set_write_fault_hook(nullptr);
    return steps;
}

// Runs `work` with its step `at` (counted from 0) failing as a real I/O error would.
inline void failing_at(size_t at, const std::function<void()>& work) {
    size_t seen = 0;
    bc::set_write_fault_hook([&](const std::string&) { return seen++ != at; });
    work();
    bc::set_write_fault_hook(nullptr);
}

// Runs `work` in a child process that is killed (SIGKILL) at its step `at`; false when the work
// had fewer steps and ended by itself.
inline bool killed_at(size_t at, const std::function<void()>& work) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        size_t seen = 0;
        bc::set_write_fault_hook([&](const std::string&) {
            if (seen++ == at) ::kill(::getpid(), SIGKILL);
            return true;
        });
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return child > 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace testsupport
