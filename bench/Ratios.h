// What the benchmarks share: Google Benchmark started with the runs of every
// benchmark interleaved at random, so that a load on the machine weighs on
// both sides of a ratio alike, and the console's report keeping each
// benchmark's median, for the goals printed as ratios at the end of the run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

// benchmark::Initialize, with random interleaving unless the command line
// says otherwise (its options come after ours, and a later one wins).
inline void initializeInterleaved(int argc, char** argv)
{
    static std::vector<char*> arguments(argv, argv + argc);
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
    }
    // The median of `of` over that of `against` (each "Name/args", as the
    // report names a benchmark), beside its goal of at most `most`; nothing
    // when either did not run.
    void ratio(const char* goal, const std::string& of, const std::string& against, double most) const
    {
        if (const std::optional<double> r = between(of, against))
            std::printf("%-58s %6.3f  (goal: at most %.2f) %s\n", goal, *r, most, *r <= most ? "met" : "NOT MET");
    }
    // The same for a ratio that has no goal but tells what one can be.
    void reference(const char* what, const std::string& of, const std::string& against) const
    {
        if (const std::optional<double> r = between(of, against))
            std::printf("%-58s %6.3f  (no goal: for reference)\n", what, *r);
    }

private:
    std::optional<double> between(const std::string& of, const std::string& against) const
    {
        const auto a = medians_.find(of), b = medians_.find(against);
        if (a == medians_.end() || b == medians_.end() || b->second <= 0)
            return std::nullopt;
        return a->second / b->second;
    }

    std::map<std::string, double> medians_;
};
