/*
 * Spawns a program with its standard streams redirected, times it on the steady clock and collects
 * its exit status, CPU time and peak memory from the kernel. Both entry points take the same path:
 * queue the redirections, note the start, spawn, wait for the end point, reap. They differ in that
 * end point, which is the child's exit in one and a line read from a pipe in the other. Failures
 * come back as text in the ChildRun's error rather than as exceptions.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace nasibar::tools {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Joins whole seconds and microseconds: 1 s and 250000 µs give 1.25.
double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Owns the list of descriptor changes that the child makes, in the order they were added, before
// its program starts. Not copyable, since two copies would destroy the same list twice.
class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;

    void open(int fd, const char* path, int flags) {
        posix_spawn_file_actions_addopen(&actions_, fd, path, flags, 0);
    }
    void duplicate(int from, int to) { posix_spawn_file_actions_adddup2(&actions_, from, to); }
    void close(int fd) { posix_spawn_file_actions_addclose(&actions_, fd); }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

// Spawns the child; its pid, or -1 with `run.error` set.
pid_t spawn(const std::string& program, const std::vector<std::string>& arguments,
            const FileActions& actions, ChildRun& run) {
    // The pointers borrow the strings of program and arguments, which outlive the call. The list
    // starts with the program itself as argv[0] and must end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int result =
        posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
    // posix_spawn returns its error number instead of setting errno, so the text is made from
    // result.
    if (result != 0) {
        run.error = program + ": " + std::strerror(result);
        return -1;
    }
    return pid;
}

// Waits for the child and records its status, CPU time and peak memory.
void reap(pid_t pid, ChildRun& run) {
    int status = 0;
    rusage usage{};
    // A signal can interrupt the wait, which is then simply repeated; another failure leaves
    // exitStatus at -1.
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            run.error = std::string("wait4: ") + std::strerror(errno);
            return;
        }
    }
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakMemoryKiB = usage.ru_maxrss;
    // An error already set by the caller stays, as it says more than the exit status: a missing
    // line is reported as such even if the child also failed.
    if (run.error.empty() && run.exitStatus != 0) {
        run.error = "exit status " + std::to_string(run.exitStatus);
    }
}

}  // namespace

ChildRun runToExit(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& inputFile) {
    ChildRun run;
    FileActions actions;
    actions.open(STDIN_FILENO, inputFile.c_str(), O_RDONLY);
    actions.open(STDOUT_FILENO, "/dev/null", O_WRONLY);
    const auto start = Clock::now();
    const pid_t pid = spawn(program, arguments, actions, run);
    if (pid < 0) {
        return run;
    }
    reap(pid, run);
    run.seconds = secondsSince(start);
    return run;
}

ChildRun runUntilLine(const std::string& program, const std::vector<std::string>& arguments,
                      std::string_view line) {
    ChildRun run;
    int pipeEnds[2];
    // Close-on-exec keeps both original ends out of the child's program. The copy that duplicate
    // makes on standard output does not inherit the flag and stays open there.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        run.error = std::string("pipe: ") + std::strerror(errno);
        return run;
    }
    FileActions actions;
    actions.open(STDIN_FILENO, "/dev/null", O_RDONLY);
    actions.duplicate(pipeEnds[1], STDOUT_FILENO);
    const auto start = Clock::now();
    // Right after the spawn this process gives up its own write end; while it held one, read would
    // never report the end of the output and a child that exits early would leave the loop
    // hanging.
    const pid_t pid = spawn(program, arguments, actions, run);
    ::close(pipeEnds[1]);
    if (pid < 0) {
        ::close(pipeEnds[0]);
        return run;
    }

    // With the line end included and a match only at the start or after a line end, "shown" is not
    // found in "not shown" or "shown again".
    const std::string wanted = std::string(line) + '\n';
    std::string output;
    bool seen = false;
    char buffer[256];
    while (!seen) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        // Output gathers across reads because the line may arrive in pieces, such as "sho" and
        // then "wn\n".
        output.append(buffer, static_cast<std::size_t>(n));
        seen = output.starts_with(wanted) || output.find('\n' + wanted) != std::string::npos;
    }
    run.seconds = secondsSince(start);
    if (!seen) {
        run.error = program + " ended without the line \"" + std::string(line) + "\"";
    }
    ::close(pipeEnds[0]);  // the rest of its output goes nowhere
    reap(pid, run);
    return run;
}

}  // namespace nasibar::tools
