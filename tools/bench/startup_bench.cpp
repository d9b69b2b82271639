// How long the desktop program takes from its start to the first paint of the title window, and
// how much memory it holds by then, side by side with the smallest Qt Widgets program
// (nasibar-bare-window), so that the ratio comes from one run on one machine in one state:
//
//   nasibar-startup-bench
//
// Every iteration starts, one after the other, nasibar, the bare window and the bare window with
// one label of Arabic text (nasibar-bare-window --with-label: what the first text costs any
// program, the font database and one font), all with --exit-when-shown; the one that goes first
// turns from iteration to iteration. Each is timed from just before its spawn to the moment its
// "shown" line is read; its peak memory is its ru_maxrss (which holds only while it exceeds this
// benchmark's own peak, a few MiB: the kernel counts the spawning process's into it). The counters
// are medians over the iterations: nasibar_ms, bare_ms and label_ms, the ratios time_ratio (nasibar
// to the bare window) and label_time_ratio (nasibar to the labelled one), and likewise nasibar_MiB,
// bare_MiB, label_MiB, memory_ratio and label_memory_ratio. The benchmark's own time is nasibar's.
//
// The programs run on the display the environment gives (DISPLAY or WAYLAND_DISPLAY); without one
// QT_QPA_PLATFORM becomes "offscreen", unless it is set already. The platform is printed with the
// benchmark's context.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

using namespace nasibar::tools;

constexpr int iterations = 20;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long ownPeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Program {
    const char* path;
    std::vector<std::string> arguments;
    std::vector<double> milliseconds{};
    std::vector<double> mebibytes{};

    // One start; false (and the benchmark skipped) when it fails.
    bool run(benchmark::State& state, bool measured) {
        const ChildRun child = runUntilLine(path, arguments, "shown");
        if (!child.error.empty()) {
            state.SkipWithError(child.error.c_str());
            return false;
        }
        if (child.peakMemoryKiB <= ownPeakMemoryKiB()) {
            state.SkipWithError(
                "a child's peak memory is no more than this benchmark's own, which "
                "the kernel counts into it: it cannot be told apart");
            return false;
        }
        if (measured) {
            milliseconds.push_back(child.seconds * 1e3);
            mebibytes.push_back(static_cast<double>(child.peakMemoryKiB) / 1024.0);
        }
        return true;
    }
};

void startUp(benchmark::State& state) {
    std::array<Program, 3> programs{{
        {NASIBAR_PROGRAM, {"--exit-when-shown"}},
        {NASIBAR_BARE_WINDOW_PROGRAM, {"--exit-when-shown"}},
        {NASIBAR_BARE_WINDOW_PROGRAM, {"--exit-when-shown", "--with-label"}},
    }};
    // One start of each outside the measures: the libraries and fonts into the page cache.
    for (auto& program : programs) {
        if (!program.run(state, false)) {
            return;
        }
    }
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            if (!programs[(first + i) % programs.size()].run(state, true)) {
                return;
            }
        }
        state.SetIterationTime(programs[0].milliseconds.back() / 1e3);
        first = (first + 1) % programs.size();
    }
    const auto& [nasibar, bare, label] = programs;
    const double nasibarMs = median(nasibar.milliseconds);
    const double bareMs = median(bare.milliseconds);
    const double labelMs = median(label.milliseconds);
    const double nasibarMiB = median(nasibar.mebibytes);
    const double bareMiB = median(bare.mebibytes);
    const double labelMiB = median(label.mebibytes);
    state.counters["nasibar_ms"] = nasibarMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["label_ms"] = labelMs;
    state.counters["time_ratio"] = nasibarMs / bareMs;
    state.counters["label_time_ratio"] = nasibarMs / labelMs;
    state.counters["nasibar_MiB"] = nasibarMiB;
    state.counters["bare_MiB"] = bareMiB;
    state.counters["label_MiB"] = labelMiB;
    state.counters["memory_ratio"] = nasibarMiB / bareMiB;
    state.counters["label_memory_ratio"] = nasibarMiB / labelMiB;
}

// The platform the children get, as a line of the benchmark's context.
std::string choosePlatform() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    std::string platform;
    if (set("QT_QPA_PLATFORM")) {
        platform = std::string(std::getenv("QT_QPA_PLATFORM")) + " (QT_QPA_PLATFORM as set)";
    } else if (set("DISPLAY") || set("WAYLAND_DISPLAY")) {
        platform = "the display's own (";
        for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
            if (set(name)) {
                platform += std::string(name) + "=" + std::getenv(name) + ", ";
            }
        }
        platform += "QT_QPA_PLATFORM left alone)";
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        platform = "offscreen (no DISPLAY or WAYLAND_DISPLAY: QT_QPA_PLATFORM=offscreen)";
    }
    // Both programs alike get a private runtime folder when there is none, which spares each
    // start the toolkit's warning about it.
    if (!set("XDG_RUNTIME_DIR")) {
        const std::string folder = std::string(NASIBAR_BENCH_DATA_DIR) + "/runtime";
        mkdir(folder.c_str(), 0700);
        chmod(folder.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    return platform;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::AddCustomContext("platform", choosePlatform());
    benchmark::RegisterBenchmark("startUp", startUp)
        ->UseManualTime()
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
