// nasibar-sweep: every case the entry window can produce with the counts "1" and "2", under each of
// the four schools, through the whole calculation and report, each checked for what must hold
// whatever the rules decide, each school's division compared with the Hanafi one, and each line's
// reason and the working of the division proved on the case and its sub-cases.
//
//   nasibar-sweep [--school NAME] [--threads N] [--every K] [--compare-reports]
//
// Prints how many cases ran, how long they took, for each assertion how many cases failed it and
// the first of them in the words of nasibar-report, and for each school how many of its divisions
// differ from the Hanafi ones, by the row of the schools' table that explains them. Exit status 1
// when any case failed.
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

using namespace nasibar;
using namespace nasibar::sweep;

// What the command line decides. readOptions fills it before any thread starts, and the threads
// then read it through a const reference, so it needs no lock.
struct Options {
    SchoolChoice schools;  // all four by default
    unsigned threads = 0;  // 0: one per core
    // The step between case numbers. It must stay at least 1, since sweepCases divides by it;
    // readOptions refuses 0.
    CaseNumber every = 1;
    bool compareReports = false;
};

// The text is a literal, so data() ends in a null character and can go to fputs and to %s.
constexpr std::string_view usage =
    "usage: nasibar-sweep [--school NAME] [--threads N] [--every K] [--compare-reports]\n"
    "  --school NAME      only the school NAME (hanafi, maliki, shafii or hanbali); all four by\n"
    "                     default\n"
    "  --threads N        run on N threads; one per core by default (and with 0)\n"
    "  --every K          only every K-th case, for a quick slice of the whole space\n"
    "  --compare-reports  run every case a second time, stage by stage (not only where a\n"
    "                     notice or a correction shows), report included, which must be the\n"
    "                     calculation's byte for byte (slower)\n";

// Succeeds when the whole text was consumed: "12x" stops at the x and an empty text leaves end at
// its start, so both are refused. A number too large comes back as ULONG_MAX, which the upper
// bounds in readOptions turn away.
bool readCount(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 10);
    return end != text && *end == '\0';
}

// Nothing on success; otherwise the exit status.
std::optional<int> readOptions(int argc, char** argv, Options& options) {
    // An option counts as recognised only together with a usable value. If the value is missing or
    // out of range, its condition is false and the word falls through to the error at the end,
    // with status 2.
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        unsigned long value = 0;
        if (word == "--help" || word == "-h") {
            std::fputs(usage.data(), stdout);
            return 0;
        }
        if (word == "--compare-reports") {
            options.compareReports = true;
        } else if (word == "--school" && i + 1 < argc && schoolNamed(argv[i + 1])) {
            // The default has all four schools chosen, so they are cleared first. When the option
            // is repeated, the last school wins.
            options.schools.chosen.fill(false);
            options.schools.chosen[static_cast<std::size_t>(*schoolNamed(argv[i + 1]))] = true;
            ++i;
        } else if (word == "--threads" && i + 1 < argc && readCount(argv[i + 1], value) &&
                   value <= 1024) {
            options.threads = static_cast<unsigned>(value);
            ++i;
        } else if (word == "--every" && i + 1 < argc && readCount(argv[i + 1], value) &&
                   value >= 1 && value <= caseCount) {
            // The upper bound lets the value fit CaseNumber and leaves at least case 0 in the
            // slice.
            options.every = static_cast<CaseNumber>(value);
            ++i;
        } else {
            std::fprintf(stderr, "nasibar-sweep: unknown or incomplete option: %s\n%s", argv[i],
                         usage.data());
            return 2;
        }
    }
    // hardware_concurrency may return 0 when the number of cores is unknown; at least one thread
    // is needed, as the tallies are sized by this number.
    if (options.threads == 0) {
        options.threads = std::max(1u, std::thread::hardware_concurrency());
    }
    return std::nullopt;
}

// The cases are handed out in blocks, so that the threads share the work evenly.
Tally sweepCases(const Options& options) {
    constexpr CaseNumber block = 4096;
    // Rounded up, so that the last partial step counts: with K = 1000, 4194304 cases give 4195,
    // the last being number 4194000. The sum stays below 2^32 for K up to caseCount.
    const CaseNumber cases = (caseCount + options.every - 1) / options.every;
    // The next index not yet handed out. Each thread overshoots the end once before it stops, by
    // one block, so even 1024 threads keep the counter far from wrapping.
    std::atomic<CaseNumber> next{0};
    // One tally per thread, so counting needs no lock. The vector is not resized while the threads
    // run, which keeps their references valid.
    std::vector<Tally> tallies(options.threads);

    const auto work = [&](Tally& tally) {
        CaseChecker checker(options.schools, options.compareReports);
        for (CaseNumber from = next.fetch_add(block); from < cases; from = next.fetch_add(block)) {
            const CaseNumber to = std::min(cases, from + block);
            for (CaseNumber i = from; i < to; ++i) {
                // The index runs over the slice; multiplying by the step gives the case number.
                checker.check(i * options.every, tally);
            }
        }
    };
    // A single thread does the work on the calling thread, without starting another.
    if (options.threads == 1) {
        work(tallies[0]);
    } else {
        std::vector<std::thread> threads;
        for (Tally& tally : tallies) {
            // std::thread copies its arguments, so std::ref is needed for the counts to land in
            // the vector. The copied lambda still refers to the one shared counter.
            threads.emplace_back(work, std::ref(tally));
        }
        // Joining comes before the merge: until then a thread may still be writing its tally, and
        // the counter it uses lives in this function.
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

// Prints one line per bucket and one column per chosen school other than the Hanafi, which is the
// measure and has no column.
void printBuckets(const Options& options, const Tally& tally) {
    bool compared = false;
    for (const SchoolRow& row : schoolCatalogue) {
        compared = compared || (row.school != School::Hanafi && options.schools.has(row.school));
    }
    if (!compared) {
        std::printf("no other school compared with the Hanafi one\n");
        return;
    }
    std::printf(
        "parts that differ from the Hanafi parts of the same case, by the row of the schools' "
        "table whose heirs the case has\n(differing / cases with those heirs; - where the row "
        "does not concern the school):\n");
    // The widths 44 and 22 recur in the rows below and must change together, or the headings no
    // longer stand over their figures.
    std::printf("%-44s", "");
    for (const SchoolRow& row : schoolCatalogue) {
        if (row.school != School::Hanafi && options.schools.has(row.school)) {
            std::printf("%22s", row.name.data());
        }
    }
    std::printf("\n");
    for (std::size_t b = 0; b < bucketCount; ++b) {
        std::printf("%-44s", bucketNames[b].data());
        for (const SchoolRow& row : schoolCatalogue) {
            // The same schools are skipped as in the heading, so the columns match.
            if (row.school == School::Hanafi || !options.schools.has(row.school)) {
                continue;
            }
            const auto s = static_cast<std::size_t>(row.school);
            // The dash sets a row that does not concern the school apart from a count of 0.
            if (!bucketHolds(static_cast<Bucket>(b), row.school)) {
                std::printf("%22s", "-");
                continue;
            }
            const BucketCount& c = tally.buckets[s][b];
            // Two 64-bit numbers of up to 20 digits, the " / " and the null character take 44
            // characters.
            char cell[48];
            std::snprintf(cell, sizeof cell, "%llu / %llu",
                          static_cast<unsigned long long>(c.differing),
                          static_cast<unsigned long long>(c.cases));
            std::printf("%22s", cell);
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Tests whether a status is there, not its value: --help gives status 0 and must end the
    // program too.
    if (const auto status = readOptions(argc, argv, options)) {
        return *status;
    }

    const auto wallStart = std::chrono::steady_clock::now();
    // std::clock measures the processor time of the whole process, so with several threads it can
    // exceed the wall time.
    const std::clock_t cpuStart = std::clock();
    const Tally tally = sweepCases(options);
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    std::string schools;
    for (const SchoolRow& row : schoolCatalogue) {
        if (options.schools.has(row.school)) {
            schools += schools.empty() ? "" : ", ";
            schools += row.name;
        }
    }
    std::printf(
        "nasibar-sweep: every set of the 19 check-box classes x no spouse, husband, one "
        "wife, two wives x every count \"1\", every count \"2\"; estate 1000; %s\n",
        schools.c_str());
    std::printf("cases: %llu", static_cast<unsigned long long>(tally.cases));
    if (options.every != 1) {
        std::printf(" (one in %u of the %u of each school)", options.every, caseCount);
    }
    std::printf("\nrun a second time, stage by stage: %llu%s\n",
                static_cast<unsigned long long>(tally.stagedRuns),
                options.compareReports ? " (every case), reports compared byte for byte"
                                       : " (where a notice or a correction shows)");
    // The rate and the time per case are given as 0 when their divisor is 0.
    std::printf(
        "time: %.2f s wall, %.2f s CPU, %u thread%s, %.0f cases/s (%.3f us of CPU a case)\n", wall,
        cpu, options.threads, options.threads == 1 ? "" : "s",
        wall > 0 ? static_cast<double>(tally.cases) / wall : 0.0,
        tally.cases ? cpu * 1e6 / static_cast<double>(tally.cases) : 0.0);
    std::printf("failed  assertion (first: the failing case with the fewest heirs)\n");
    for (std::size_t a = 0; a < assertionCount; ++a) {
        std::printf("%6llu  %s\n", static_cast<unsigned long long>(tally.failed[a]),
                    assertionNames[a].data());
        // The first failure is read only when the count shows that there was one. The temporary
        // string from caseWords lives until printf returns.
        if (tally.failed[a] != 0) {
            const FirstFailure& first = tally.first[a];
            std::printf("        first: %s\n        found: %s\n",
                        caseWords(first.number, first.school).c_str(), first.detail.c_str());
        }
    }
    printBuckets(options, tally);
    const bool passed = tally.allPassed();
    std::printf("%s\n", passed ? "all cases passed" : "SOME CASES FAILED");
    return passed ? 0 : 1;
}
