// Runs a program of this build as a child process and measures it from the outside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nasibar::tools {

struct ChildRun {
    double seconds = 0;      // wall time from just before the spawn to the end point of the run
    double cpuSeconds = 0;   // the child's user and system time, over its whole life
    long peakMemoryKiB = 0;  // the child's peak resident set (ru_maxrss); see below
    int exitStatus = -1;     // the exit status, or -1 when it did not exit normally
    std::string error;       // why the run could not be made or did not reach its end point
};

// The kernel counts into a child's ru_maxrss the peak resident set of the process it was spawned
// from, up to the moment it starts its program: its peak memory means something only when it
// exceeds the spawning process's own peak (getrusage of RUSAGE_SELF).

// Runs `program` with `arguments`, standard input read from `inputFile`, standard output thrown
// away; `seconds` ends when the child has exited.
ChildRun runToExit(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& inputFile);

// Runs `program` with `arguments`, standard input from /dev/null; `seconds` ends when the child
// has written the line `line` on its standard output. Then waits for it to exit.
ChildRun runUntilLine(const std::string& program, const std::vector<std::string>& arguments,
                      std::string_view line);

}  // namespace nasibar::tools
