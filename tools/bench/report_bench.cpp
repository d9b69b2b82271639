// Measures the batch mode of nasibar-report on generated cases, one core, no subprocess:
//
//   nasibar-report-bench                       the benchmarks; items_per_second is cases per second
//   nasibar-report-bench --generate N          prints N generated batch lines instead, to time the
//                                              program itself:
//       nasibar-report-bench --generate 1000000 > cases.txt
//       time nasibar-report --batch < cases.txt > /dev/null

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>

#include "case_generator.h"
#include "tools/batch.h"
#include "tools/case_output.h"
#include "tools/case_words.h"

namespace {

using namespace nasibar;
using namespace nasibar::tools;

constexpr std::size_t casesPerRun = 10'000;

// An output that keeps nothing: the batch's own work, without the cost of a pipe.
class DiscardingBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

const std::string& cases() {
    static const std::string text = generatedCases(casesPerRun);
    return text;
}

void wholeBatch(benchmark::State& state) {
    CaseWordsReader reader;
    const NumberFormat format;
    DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        std::istringstream in(cases());
        runBatch(in, out, reader, format);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * casesPerRun));
}
BENCHMARK(wholeBatch)->Unit(benchmark::kMillisecond);

// The stages of one line, to see where the time goes.
std::vector<std::string> caseLines() {
    std::vector<std::string> lines;
    std::istringstream in(cases());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

void splitWords(benchmark::State& state) {
    const auto lines = caseLines();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& line = lines[i++ % lines.size()];
        benchmark::DoNotOptimize(batchLineWords(line));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(splitWords);

void readWords(benchmark::State& state) {
    std::vector<QStringList> words;
    for (const auto& line : caseLines()) {
        words.push_back(batchLineWords(line));
    }
    CaseWordsReader reader;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.read(words[i++ % words.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(readWords);

std::vector<CaseInput> caseInputs() {
    std::vector<CaseInput> inputs;
    CaseWordsReader reader;
    for (const auto& line : caseLines()) {
        auto read = reader.read(batchLineWords(line));
        inputs.push_back(std::get<CaseRequest>(read).input);
    }
    return inputs;
}

void calculate(benchmark::State& state) {
    const auto inputs = caseInputs();
    const NumberFormat format;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculateFresh(inputs[i++ % inputs.size()], format));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(calculate);

void writeJson(benchmark::State& state) {
    std::vector<CaseOutcome> outcomes;
    const NumberFormat format;
    for (const auto& input : caseInputs()) {
        outcomes.push_back(calculateFresh(input, format));
    }
    JsonWriter json;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(json.outcome(outcomes[i++ % outcomes.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(writeJson);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0) {
        const std::string text = generatedCases(std::stoul(argv[2]));
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
