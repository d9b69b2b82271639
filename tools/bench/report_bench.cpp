// How fast a case is calculated and reported, and how many cases per second nasibar-report's batch
// mode gets through, on one core:
//
//   nasibar-report-bench                 the benchmarks; items_per_second is cases per second
//   nasibar-report-bench --generate N    prints N batch lines of the benchmarks' mix instead
//
// calculateAndReport is the calculate command alone on the mix of case_generator.h: the entry
// window's input already read, one case record and one results record kept from case to case, as
// in the running program; its time is the time of one case. calculateFresh builds a new record
// and results for every case, as nasibar-report does for each line. The stages (splitWords,
// readWords, writeJson) show where the rest of a batch line's time goes; wholeBatch is runBatch in
// this process; batchProgram runs nasibar-report --batch itself on a file of a million lines.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "calculation/calculation.h"
#include "case_generator.h"
#include "child_process.h"
#include "tools/batch.h"
#include "tools/case_output.h"
#include "tools/case_words.h"

namespace {

using namespace nasibar;
using namespace nasibar::tools;

// Enough different cases that the branches of one case do not teach the processor the next.
constexpr std::size_t mixSize = 4096;
constexpr std::size_t batchLines = 10'000;
constexpr std::size_t batchFileLines = 1'000'000;

// An output that keeps nothing: the batch's own work, without the cost of a pipe.
class DiscardingBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::vector<std::string> wordsOf(const std::string& line) {
    return std::get<std::vector<std::string>>(batchLineWords(line));
}

std::vector<CaseInput> inputsOf(const std::vector<std::string>& lines) {
    std::vector<CaseInput> inputs;
    for (const auto& line : lines) {
        inputs.push_back(std::get<CaseRequest>(readCaseWords(wordsOf(line))).input);
    }
    return inputs;
}

// The inputs, or an empty list (and the benchmark skipped) when one of them fails its checks: the
// mix is meant to be calculated to the end.
std::vector<CaseInput> checkedInputs(benchmark::State& state,
                                     const std::vector<std::string>& lines) {
    auto inputs = inputsOf(lines);
    Calculation record{};
    ResultsRecord results;
    const NumberFormat format;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (const auto message = runCalculation(inputs[i], record, results, format)) {
            state.SkipWithError(("the mix's case \"" + lines[i] + "\" fails its checks").c_str());
            return {};
        }
    }
    return inputs;
}

void calculateAndReport(benchmark::State& state, const std::vector<std::string>& lines) {
    const auto inputs = checkedInputs(state, lines);
    if (inputs.empty()) {
        return;
    }
    const NumberFormat format;
    Calculation record{};
    ResultsRecord results;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(runCalculation(inputs[i], record, results, format));
        benchmark::DoNotOptimize(results.report.data());
        benchmark::ClobberMemory();
        i = i + 1 == inputs.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void calculateFreshMix(benchmark::State& state) {
    const auto inputs = checkedInputs(state, caseMix(mixSize));
    if (inputs.empty()) {
        return;
    }
    const NumberFormat format;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculateFresh(inputs[i], format));
        i = i + 1 == inputs.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// The stages of one batch line: its words split (splitWords) and read (readWords), its
// calculation (calculateFresh) and its JSON (writeJson).
void splitWords(benchmark::State& state) {
    const auto lines = caseMix(mixSize);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(batchLineWords(lines[i]));
        i = i + 1 == lines.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void readWords(benchmark::State& state) {
    std::vector<std::vector<std::string>> words;
    for (const auto& line : caseMix(mixSize)) {
        words.push_back(wordsOf(line));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readCaseWords(words[i]));
        i = i + 1 == words.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void writeJson(benchmark::State& state) {
    std::vector<CaseOutcome> outcomes;
    const NumberFormat format;
    for (const auto& input : inputsOf(caseMix(mixSize))) {
        outcomes.push_back(calculateFresh(input, format));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(outcomeJson(outcomes[i]));
        i = i + 1 == outcomes.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void wholeBatch(benchmark::State& state) {
    const std::string text = caseMixText(batchLines);
    const NumberFormat format;
    DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        std::istringstream in(text);
        runBatch(in, out, format);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * batchLines));
}

// The batch file in this build's folder, written when it is missing or differs from what the
// generator makes now.
std::string batchFile() {
    const std::string path = std::string(NASIBAR_BENCH_DATA_DIR) + "/batch-cases-" +
                             std::to_string(batchFileLines) + ".txt";
    const std::string text = caseMixText(batchFileLines);
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        const std::string old{std::istreambuf_iterator<char>(existing), {}};
        if (old == text) {
            return path;
        }
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
}

// nasibar-report --batch as a child process, standard input from the file, standard output to
// /dev/null; items_per_second is cases per second of wall time, cpu_cases_per_second per second of
// the child's own CPU time (what it would reach on a core of its own).
void batchProgram(benchmark::State& state) {
    static const std::string path = batchFile();
    double cpuSeconds = 0;
    for (auto _ : state) {
        const ChildRun run = runToExit(NASIBAR_REPORT_PROGRAM, {"--batch"}, path);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        cpuSeconds += run.cpuSeconds;
    }
    const auto cases = static_cast<double>(state.iterations() * batchFileLines);
    state.SetItemsProcessed(static_cast<std::int64_t>(cases));
    state.counters["cpu_cases_per_second"] = cases / cpuSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0) {
        const std::string text = caseMixText(std::stoul(argv[2]));
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }

    // In this order: the whole mix, each of its groups alone, then the rest.
    benchmark::RegisterBenchmark("calculateAndReport/mix", calculateAndReport, caseMix(mixSize));
    for (const MixGroup group : allMixGroups) {
        benchmark::RegisterBenchmark(
            ("calculateAndReport/" + std::string(mixGroupName(group))).c_str(), calculateAndReport,
            caseMix(group, mixSize));
    }
    benchmark::RegisterBenchmark("calculateFresh", calculateFreshMix);
    benchmark::RegisterBenchmark("splitWords", splitWords);
    benchmark::RegisterBenchmark("readWords", readWords);
    benchmark::RegisterBenchmark("writeJson", writeJson);
    benchmark::RegisterBenchmark("wholeBatch", wholeBatch)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("batchProgram", batchProgram)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
