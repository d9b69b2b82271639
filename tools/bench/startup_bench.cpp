// How long the desktop program takes from its start to the first paint of the title window, and
// how much memory it holds by then, side by side with the smallest Qt Widgets program
// (nasibar-bare-window), so that the ratio comes from one run on one machine in one state:
//
//   nasibar-startup-bench
//
// Every iteration starts both programs with --exit-when-shown, one after the other, the one that
// goes first alternating, and times each from just before its spawn to the moment its "shown"
// line is read; the peak memory is the child's ru_maxrss. The counters are medians over the
// iterations: nasibar_ms and bare_ms, their ratio, nasibar_MiB and bare_MiB and theirs. The
// benchmark's own time is nasibar's.
//
// The programs run on the display the environment gives (DISPLAY or WAYLAND_DISPLAY); without one
// QT_QPA_PLATFORM becomes "offscreen", unless it is set already. The platform is printed with the
// benchmark's context.

#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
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

struct Measures {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;

    void add(const ChildRun& run) {
        milliseconds.push_back(run.seconds * 1e3);
        mebibytes.push_back(static_cast<double>(run.peakMemoryKiB) / 1024.0);
    }
};

bool runOnce(benchmark::State& state, const char* program, Measures* measures, double* seconds) {
    const ChildRun run = runUntilLine(program, {"--exit-when-shown"}, "shown");
    if (!run.error.empty()) {
        state.SkipWithError(run.error.c_str());
        return false;
    }
    if (measures) {
        measures->add(run);
    }
    if (seconds) {
        *seconds = run.seconds;
    }
    return true;
}

void startUp(benchmark::State& state) {
    // One start of each outside the measures: the libraries and fonts into the page cache.
    if (!runOnce(state, NASIBAR_PROGRAM, nullptr, nullptr) ||
        !runOnce(state, NASIBAR_BARE_WINDOW_PROGRAM, nullptr, nullptr)) {
        return;
    }
    Measures nasibar;
    Measures bare;
    bool nasibarFirst = true;
    for (auto _ : state) {
        double seconds = 0;
        const bool ok = nasibarFirst
                            ? runOnce(state, NASIBAR_PROGRAM, &nasibar, &seconds) &&
                                  runOnce(state, NASIBAR_BARE_WINDOW_PROGRAM, &bare, nullptr)
                            : runOnce(state, NASIBAR_BARE_WINDOW_PROGRAM, &bare, nullptr) &&
                                  runOnce(state, NASIBAR_PROGRAM, &nasibar, &seconds);
        if (!ok) {
            return;
        }
        state.SetIterationTime(seconds);
        nasibarFirst = !nasibarFirst;
    }
    const double nasibarMs = median(nasibar.milliseconds);
    const double bareMs = median(bare.milliseconds);
    const double nasibarMiB = median(nasibar.mebibytes);
    const double bareMiB = median(bare.mebibytes);
    state.counters["nasibar_ms"] = nasibarMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["time_ratio"] = nasibarMs / bareMs;
    state.counters["nasibar_MiB"] = nasibarMiB;
    state.counters["bare_MiB"] = bareMiB;
    state.counters["memory_ratio"] = nasibarMiB / bareMiB;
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
        platform = "the display's own (QT_QPA_PLATFORM left alone)";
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
