// nasibar-sweep: every case the entry window can produce with the counts "1" and "2", through the
// whole calculation and report, each checked for what must hold whatever the rules decide.
//
//   nasibar-sweep [--threads N] [--every K] [--compare-reports]
//
// Prints how many cases ran, how long they took and, for each assertion, how many cases failed it
// and the first of them in the words of nasibar-report. Exit status 1 when any case failed.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/sweep/case_checks.h"
#include "tools/sweep/case_space.h"

namespace {

using namespace nasibar::sweep;

struct Options {
    unsigned threads = 0;  // 0: one per core
    CaseNumber every = 1;
    bool compareReports = false;
};

constexpr std::string_view usage =
    "usage: nasibar-sweep [--threads N] [--every K] [--compare-reports]\n"
    "  --threads N        run on N threads; one per core by default (and with 0)\n"
    "  --every K          only every K-th case, for a quick slice of the whole space\n"
    "  --compare-reports  run every case a second time, stage by stage (not only where the\n"
    "                     awl notice shows), report included, which must be the\n"
    "                     calculation's byte for byte (slower)\n";

bool readCount(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 10);
    return end != text && *end == '\0';
}

// Nothing on success; otherwise the exit status.
std::optional<int> readOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        unsigned long value = 0;
        if (word == "--help" || word == "-h") {
            std::fputs(usage.data(), stdout);
            return 0;
        }
        if (word == "--compare-reports") {
            options.compareReports = true;
        } else if (word == "--threads" && i + 1 < argc && readCount(argv[i + 1], value) &&
                   value <= 1024) {
            options.threads = static_cast<unsigned>(value);
            ++i;
        } else if (word == "--every" && i + 1 < argc && readCount(argv[i + 1], value) &&
                   value >= 1 && value <= caseCount) {
            options.every = static_cast<CaseNumber>(value);
            ++i;
        } else {
            std::fprintf(stderr, "nasibar-sweep: unknown or incomplete option: %s\n%s", argv[i],
                         usage.data());
            return 2;
        }
    }
    if (options.threads == 0) {
        options.threads = std::max(1u, std::thread::hardware_concurrency());
    }
    return std::nullopt;
}

// The cases are handed out in blocks, so that the threads share the work evenly.
Tally sweep(const Options& options) {
    constexpr CaseNumber block = 4096;
    const CaseNumber cases = (caseCount + options.every - 1) / options.every;
    std::atomic<CaseNumber> next{0};
    std::vector<Tally> tallies(options.threads);

    const auto work = [&](Tally& tally) {
        CaseChecker checker(options.compareReports);
        for (CaseNumber from = next.fetch_add(block); from < cases; from = next.fetch_add(block)) {
            const CaseNumber to = std::min(cases, from + block);
            for (CaseNumber i = from; i < to; ++i) {
                checker.check(i * options.every, tally);
            }
        }
    };
    if (options.threads == 1) {
        work(tallies[0]);
    } else {
        std::vector<std::thread> threads;
        for (Tally& tally : tallies) {
            threads.emplace_back(work, std::ref(tally));
        }
        for (std::thread& t : threads) {
            t.join();
        }
    }
    Tally total;
    for (const Tally& tally : tallies) {
        total.merge(tally);
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const auto status = readOptions(argc, argv, options)) {
        return *status;
    }

    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const Tally tally = sweep(options);
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::printf(
        "nasibar-sweep: every set of the 19 check-box classes x no spouse, husband, one "
        "wife, two wives x every count \"1\", every count \"2\"; estate 1000\n");
    std::printf("cases: %llu", static_cast<unsigned long long>(tally.cases));
    if (options.every != 1) {
        std::printf(" (one in %u of the %u)", options.every, caseCount);
    }
    std::printf("\nrun a second time, stage by stage, for the first count of the shares: %llu%s\n",
                static_cast<unsigned long long>(tally.stagedRuns),
                options.compareReports ? " (every case), reports compared byte for byte"
                                       : " (where the awl notice shows)");
    std::printf(
        "time: %.2f s wall, %.2f s CPU, %u thread%s, %.0f cases/s (%.3f us of CPU a case)\n", wall,
        cpu, options.threads, options.threads == 1 ? "" : "s",
        wall > 0 ? static_cast<double>(tally.cases) / wall : 0.0,
        tally.cases ? cpu * 1e6 / static_cast<double>(tally.cases) : 0.0);
    std::printf("failed  assertion (first: the failing case with the fewest heirs)\n");
    for (std::size_t a = 0; a < assertionCount; ++a) {
        std::printf("%6llu  %s\n", static_cast<unsigned long long>(tally.failed[a]),
                    assertionNames[a].data());
        if (tally.failed[a] != 0) {
            const FirstFailure& first = tally.first[a];
            std::printf("        first: %s\n        found: %s\n", caseWords(first.number).c_str(),
                        first.detail.c_str());
        }
    }
    const bool passed = tally.allPassed();
    std::printf("%s\n", passed ? "all cases passed" : "SOME CASES FAILED");
    return passed ? 0 : 1;
}
