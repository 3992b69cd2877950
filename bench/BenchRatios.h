// The console table of a benchmark program, followed by one line per pair of benchmarks that gives the time of the
// measured path divided by the time of its reference measured in the same run ("ratio to <reference> = N.NN"), or,
// for a pair that says so, the reference's time divided by the path's (a speed as a share of the reference's). With
// --benchmark_repetitions the medians are compared.
#pragma once

#include "../tests/support/RegisterAllClassIds.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace quarvo::bench {

struct TRatioPair {
    const char* Name;
    const char* Reference;
    const char* ReferenceLabel;   // how the ratio line names the reference
    bool ReferenceOverTime = false;
};

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit TRatioReporter(std::vector<TRatioPair> APairs) : FPairs(std::move(APairs)) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0)
                FTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                FTimes[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(reports);
    }

    void PrintRatios() const {
        for (const TRatioPair& pair : FPairs) {
            const auto time = FTimes.find(pair.Name);
            const auto reference = FTimes.find(pair.Reference);
            if (time == FTimes.end() || reference == FTimes.end() || reference->second <= 0 || time->second <= 0)
                continue;
            const double ratio =
                pair.ReferenceOverTime ? reference->second / time->second : time->second / reference->second;
            std::printf("%-36s ratio to %s = %.3f\n", pair.Name, pair.ReferenceLabel, ratio);
        }
        std::fflush(stdout);
    }

private:
    std::vector<TRatioPair> FPairs;
    std::map<std::string, double> FTimes;
};

// Runs the benchmarks selected on the command line and prints the ratio lines after the table.
inline int RunWithRatios(int argc, char** argv, std::vector<TRatioPair> Pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter(std::move(Pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

// RunWithRatios with flags that stand before those of the command line, which override them: for example
// repetitions in random order, whose medians are compared, so that a change of the machine's load meets both sides of
// a ratio alike.
inline int RunWithRatios(int argc, char** argv, std::vector<TRatioPair> Pairs, const std::vector<std::string>& Flags) {
    std::vector<std::string> flags(Flags);
    std::vector<char*> args{argv[0]};
    for (std::string& flag : flags) args.push_back(flag.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    return RunWithRatios(int(args.size()) - 1, args.data(), std::move(Pairs));
}

// The class registrations of every folder, as the program's start-up does them.
using quarvo::test::RegisterAllClassIds;

} // namespace quarvo::bench
